/*
 * Implements both the slide canvas and the projector on one persistent image shown in picCredits.
 * Slides are drawn onto that image and copied into imlCredits. During the animation, three
 * cross-fade bitmaps are loaded from that list, mixed into an output and painted back onto the
 * same image. picCredits' Paint handler, installed in the constructor, shows the image.
 */
#include "credits/CreditsScreen.h"

#include "common/NumberText.h"
#include "imaging/mDIBSectEffects.h"
#include "ui/frmMain.h"

CreditsScreen::CreditsScreen(PictureBox& picCredits, Timer& tmrMain, const Form& form,
                             Surfaces& surfaces, Clock& clock, PictureList imlImages,
                             FontInstalled fontInstalled)
    : picCredits_(picCredits),
      tmrMain_(tmrMain),
      form_(form),
      surfaces_(surfaces),
      clock_(clock),
      imlImages_(std::move(imlImages)),
      fontInstalled_(std::move(fontInstalled)),
      image_(surfaces) {
  // The handler captures this, so it must not outlive the screen.
  picCredits_.Paint = [this](std::uintptr_t dc) {
    image_.PaintPicture(dc, 0, 0, -1, -1, 0, 0, RopSrcCopy);
  };
}

// Clearing the handler keeps picCredits from calling into a destroyed screen.
CreditsScreen::~CreditsScreen() { picCredits_.Paint = nullptr; }

// The view's outer size in pixels, from its size in twips.
int CreditsScreen::OuterWidth() {
  // For example, 4530 twips at 15 twips per pixel give 302 pixels.
  return NumberText::RoundHalfEven(picCredits_.Bounds().Width / form_.TwipsPerPixelX);
}

int CreditsScreen::OuterHeight() const {
  return NumberText::RoundHalfEven(picCredits_.Bounds().Height / form_.TwipsPerPixelY);
}

int CreditsScreen::TextWidth(std::string_view text) {
  return surfaces_.TextWidth(image_.hdc(), font_, text);
}

void CreditsScreen::DrawText(std::string_view text, int x, int y) {
  surfaces_.PrintText(image_.hdc(), font_, x, y, text, colour_);
}

void CreditsScreen::SetBackground(int number) {
  // The image is re-created at the view's outer size first, so every slide has that size even when
  // the background is smaller.
  image_.Create(OuterWidth(), OuterHeight());
  const BitmapRef background = imlImages_.Picture(number);
  const std::optional<SurfaceSize> size = surfaces_.GetBitmapSize(background);
  const Held dc = surfaces_.CreateMemoryDC();
  // Without a bitmap size or a memory DC, the image stays as Create left it.
  if (!size || !dc) return;
  // The selection is declared after the DC, so it is undone before the DC is released.
  const Held selection = surfaces_.SelectObject(dc->Get(), background);
  surfaces_.BitBlt(image_.hdc(), 0, 0, size->Width, size->Height, dc->Get(), 0, 0, RopSrcCopy);
}

void CreditsScreen::SetFont(const FontSpec& font) {
  font_ = font;
  // Only the face can change; size and styles stay as given.
  font_.Name = PresentFace(font.Name, fontInstalled_);
}

void CreditsScreen::AppendSlide() {
  imlCredits_.AddCopy(surfaces_, image_);
  // Invalidation makes the view show the slide just drawn.
  picCredits_.Invalidate();
}

void CreditsScreen::NewBitmaps() {
  current_ = std::make_unique<cDIBSection>(surfaces_);
  next_ = std::make_unique<cDIBSection>(surfaces_);
  output_ = std::make_unique<cDIBSection>(surfaces_);
}

// Picture uses at(number - 1), so a number outside 1..Count throws std::out_of_range.
void CreditsScreen::LoadCurrent(int number) { current_->CreateFromPicture(imlCredits_.Picture(number)); }

void CreditsScreen::LoadNext(int number) { next_->CreateFromPicture(imlCredits_.Picture(number)); }

void CreditsScreen::CreateOutput() { output_->Create(current_->width(), current_->Height()); }

void CreditsScreen::ShowMix(int level) {
  CrossFade(*current_, *next_, *output_, level);
  // The mix is painted onto the persistent image, which the Paint handler shows after the
  // invalidation.
  output_->PaintPicture(image_.hdc(), 0, 0, OuterWidth(), OuterHeight(), 0, 0, RopSrcCopy);
  picCredits_.Invalidate();
}

void CreditsScreen::DropBitmaps() {
  current_.reset();
  next_.reset();
  output_.reset();
}

void CreditsScreen::EnableTimer(bool enabled) { tmrMain_.SetEnabled(enabled); }

void CreditsScreen::SetTimerInterval(int milliseconds) { tmrMain_.SetInterval(milliseconds); }
