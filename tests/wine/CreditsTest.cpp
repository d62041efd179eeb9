// The credits on real GDI: slides drawn with the system's fonts from the
// built-in pictures, the first frame, a frame in mid-dissolve, what leaving
// gives back, and the time of one animation step.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "credits/CreditSlides.h"
#include "credits/CreditsRoll.h"
#include "credits/CreditsScreen.h"
#include "credits/win32/CreditsArt.h"
#include "credits/win32/InstalledFonts.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Surfaces.h"
#include "support/DibPixels.h"
#include "ui/frmMain.h"

namespace {

// Saves what a bitmap shows as a BMP file among the test run's artifacts.
void SaveArtifact(const cDIBSection& dib, const std::string& name) {
  const char* folder = std::getenv("KARVELO_ARTIFACTS");
  if (!folder) return;
  std::string path = std::string("Z:") + folder + "/" + name + ".bmp";
  for (char& c : path) c = c == '/' ? '\\' : c;
  BITMAPFILEHEADER file{};
  file.bfType = 0x4D42;
  file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
  file.bfSize = file.bfOffBits + dib.SizeImage();
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(&file), sizeof file);
  out.write(reinterpret_cast<const char*>(dib.DIBSectionBitmapInfoPtr()), sizeof(BITMAPINFOHEADER));
  out.write(reinterpret_cast<const char*>(dib.DIBSectionBitsPtr()), dib.SizeImage());
}

bool SamePixels(const cDIBSection& a, const cDIBSection& b) {
  if (a.width() != b.width() || a.Height() != b.Height()) return false;
  for (int y = 0; y < a.Height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (!(GetPixel(a, x, y) == GetPixel(b, x, y))) return false;
    }
  }
  return true;
}

int CountColour(const cDIBSection& dib, Pixel colour, int rows) {
  int n = 0;
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < dib.width(); ++x) n += GetPixel(dib, x, y) == colour;
  }
  return n;
}

class GdiCredits : public testing::Test {
 protected:
  GdiCredits() {
    picCredits.SetBounds({0, 300, 302 * me.TwipsPerPixelX, 180 * me.TwipsPerPixelY});
    BuildCreditSlides(screen);
  }

  // Picture `number` of the slide list as a bitmap of its own.
  std::unique_ptr<cDIBSection> Slide(int number) {
    auto slide = std::make_unique<cDIBSection>(surfaces);
    slide->CreateFromPicture(screen.imlCredits().Picture(number));
    return slide;
  }

  Win32Surfaces surfaces;
  Win32Clock clock;
  Form me{nullptr, "Credits test"};
  PictureBox picCredits{nullptr};
  Timer tmrMain{nullptr};
  CreditsState state;
  CreditsScreen screen{picCredits, tmrMain, me, surfaces, clock, LoadCreditsBackgrounds(),
                       IsFontInstalled};
  CreditsRoll roll{state, screen};
};

TEST_F(GdiCredits, SlidesCarryTheirTextOnTheirBackgrounds) {
  ASSERT_EQ(screen.imlCredits().Count(), CreditSlideCount);
  const auto slide1 = Slide(1);
  const cDIBSection& first = *slide1;
  ASSERT_EQ(first.width(), 302);  // the view's size
  ASSERT_EQ(first.Height(), 180);

  cDIBSection background(surfaces);
  background.CreateFromPicture(LoadCreditsBackgrounds().Picture(1));
  // The background's 300 x 178 at the top left, a black strip beside and below.
  for (int y = 0; y < 180; ++y) ASSERT_EQ(GetPixel(first, 300, y), Pixel{}) << y;
  for (int x = 0; x < 302; ++x) ASSERT_EQ(GetPixel(first, x, 179), Pixel{}) << x;
  for (int x = 0; x < 300; x += 7) {
    EXPECT_EQ(GetPixel(first, x, 120), GetPixel(background, x, 120)) << "below the text, at " << x;
  }
  // "KARVELO" in red at the top, with its pale highlight and dark outline.
  EXPECT_GT(CountColour(first, {0, 0, 255}, 45), 200);
  EXPECT_GT(CountColour(first, {221, 221, 255}, 45), 10);
  EXPECT_GT(CountColour(first, {0, 0, 34}, 45), 100);
  // No slide is a copy of the one before it (6 and 7 share a background
  // and a line, 7 has one more).
  for (int n = 2; n <= CreditSlideCount; ++n) {
    EXPECT_FALSE(SamePixels(*Slide(n - 1), *Slide(n))) << "slide " << n;
  }
  for (int n = 1; n <= CreditSlideCount; ++n) {
    SaveArtifact(*Slide(n), "credits-slide-" + std::string(n < 10 ? "0" : "") + std::to_string(n));
  }
}

TEST_F(GdiCredits, ChoosingTheTabShowsSlideOneAtOnce) {
  roll.StartCredits();

  EXPECT_TRUE(SamePixels(screen.Image(), *Slide(1)));
  EXPECT_TRUE(tmrMain.Enabled());
  EXPECT_EQ(tmrMain.Interval(), 60);
  SaveArtifact(screen.Image(), "credits-view-start");
}

TEST_F(GdiCredits, MidDissolveFrameIsTheCrossFadeOfTheTwoSlides) {
  roll.StartCredits();
  for (int i = 0; i < 23; ++i) roll.tmrMain_Timer();  // the frame at level 125
  ASSERT_EQ(roll.FadeLevel(), 135);

  const auto slide1 = Slide(1), slide2 = Slide(2);
  const cDIBSection &first = *slide1, &second = *slide2;
  const cDIBSection& output = *screen.Output();
  int differing = 0;
  for (int y = 0; y < first.Height(); ++y) {
    for (int x = 0; x < first.width(); ++x) {
      const Pixel a = GetPixel(first, x, y), b = GetPixel(second, x, y);
      const auto mixed = [](int p, int q) { return static_cast<std::uint8_t>((125 * q + 130 * p) / 255); };
      ASSERT_EQ(GetPixel(output, x, y), (Pixel{mixed(a.b, b.b), mixed(a.g, b.g), mixed(a.r, b.r)}))
          << "at " << x << "," << y;
      differing += !(a == b);
    }
  }
  EXPECT_GT(differing, 1000);  // the two slides really differ
  EXPECT_TRUE(SamePixels(screen.Image(), output));
  SaveArtifact(screen.Image(), "credits-view-mid-dissolve");
}

// Wine counts no GDI objects per process (GetGuiResources answers 0), so the
// handles themselves are asked whether they still name an object.
TEST_F(GdiCredits, LeavingTheTabReleasesTheThreeBitmaps) {
  roll.StartCredits();
  const cDIBSection* bitmaps[] = {screen.CurrentSlide(), screen.NextSlide(), screen.Output()};
  std::vector<HGDIOBJ> handles;
  for (const cDIBSection* dib : bitmaps) {
    handles.push_back(reinterpret_cast<HGDIOBJ>(dib->hdc()));
    handles.push_back(reinterpret_cast<HGDIOBJ>(dib->hDib()));
  }
  for (HGDIOBJ handle : handles) ASSERT_NE(GetObjectType(handle), 0u);
  for (int i = 0; i < 60; ++i) roll.tmrMain_Timer();  // past a slide change: re-created in place
  for (const cDIBSection* dib : {screen.CurrentSlide(), screen.NextSlide(), screen.Output()}) {
    handles.push_back(reinterpret_cast<HGDIOBJ>(dib->hdc()));
    handles.push_back(reinterpret_cast<HGDIOBJ>(dib->hDib()));
  }

  roll.StopCredits();

  EXPECT_EQ(screen.Output(), nullptr);
  EXPECT_FALSE(tmrMain.Enabled());
  for (HGDIOBJ handle : handles) EXPECT_EQ(GetObjectType(handle), 0u) << handle;
}

TEST(GdiCreditsFonts, EveryFaceTheSlidesAskForIsPresentOrHasALookAlike) {
  for (const char* face : {"Verdana", "Times New Roman"}) {
    const std::string chosen = PresentFace(face, IsFontInstalled);
    EXPECT_TRUE(IsFontInstalled(chosen)) << face << " -> " << chosen;
    std::printf("font %s -> %s\n", face, chosen.c_str());
  }
  EXPECT_FALSE(IsFontInstalled("No Such Face Karvelo"));
}

// Not a check: prints the time of one animation step (cross-fade of the
// 300 x 178 slides and the paint onto the view) for the benchmark figures.
TEST_F(GdiCredits, StepTime) {
  roll.StartCredits();
  constexpr int Steps = 2000;
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < Steps; ++i) roll.ShowCreditsFrame();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  std::printf("credits step: %.1f us per step over %d steps (slide changes included)\n",
              spent.count() / Steps, Steps);
  RecordProperty("MicrosecondsPerStep", static_cast<int>(spent.count() / Steps));
}

}  // namespace
