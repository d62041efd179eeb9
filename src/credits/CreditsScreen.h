#pragma once
// The credits view as the slides and the animation see it: picCredits with
// its persistent image, the background and slide lists, the three bitmaps of
// the cross-fade and tmrMain.
//
// The view has no border: its drawing surface, and so every slide, has the
// view's outer size of 302 x 180. A 300 x 178 background leaves a black
// strip of two pixels at the right and at the bottom.
#include <memory>

#include "credits/FontFallback.h"
#include "credits/PictureList.h"
#include "credits/SlideCanvas.h"
#include "credits/SlideProjector.h"
#include "imaging/cDIBSection.h"
#include "platform/Clock.h"
#include "ui/Controls.h"

class Form;

class CreditsScreen final : public SlideCanvas, public SlideProjector {
 public:
  // `imlImages` holds the nine backgrounds; `form` gives the screen's
  // twips per pixel. The screen paints its persistent image whenever
  // picCredits asks for it.
  CreditsScreen(PictureBox& picCredits, Timer& tmrMain, const Form& form, Surfaces& surfaces,
                Clock& clock, PictureList imlImages, FontInstalled fontInstalled);
  ~CreditsScreen() override;

  const PictureList& imlCredits() const { return imlCredits_; }
  // What picCredits shows: its persistent image.
  const cDIBSection& Image() const { return image_; }
  // The three bitmaps of the cross-fade; null while stopped.
  const cDIBSection* CurrentSlide() const { return current_.get(); }
  const cDIBSection* NextSlide() const { return next_.get(); }
  const cDIBSection* Output() const { return output_.get(); }

  // SlideCanvas
  int OuterWidth() override;
  int TextWidth(std::string_view text) override;
  void SetTextColour(Colour colour) override { colour_ = colour; }
  void DrawText(std::string_view text, int x, int y) override;
  void SetBackground(int number) override;
  void SetFont(const FontSpec& font) override;
  void AppendSlide() override;

  // SlideProjector
  int SlideCount() override { return imlCredits_.Count(); }
  void NewBitmaps() override;
  void LoadCurrent(int number) override;
  void LoadNext(int number) override;
  void CreateOutput() override;
  void ShowMix(int level) override;
  void DropBitmaps() override;
  void EnableTimer(bool enabled) override;
  void SetTimerInterval(int milliseconds) override;
  void DoEvents() override { clock_.DoEvents(); }

 private:
  int OuterHeight() const;

  PictureBox& picCredits_;
  Timer& tmrMain_;
  const Form& form_;
  Surfaces& surfaces_;
  Clock& clock_;
  PictureList imlImages_;
  PictureList imlCredits_;
  FontInstalled fontInstalled_;
  cDIBSection image_;
  FontSpec font_;
  Colour colour_ = 0;
  std::unique_ptr<cDIBSection> current_, next_, output_;
};
