// The credits screen on memory surfaces: slides built from the right
// backgrounds, and the three cross-fade bitmaps held only while running.
// (Memory surfaces draw no text and do not stretch; the pictures themselves
// are checked on real GDI under Wine.)
#include "credits/CreditsScreen.h"

#include <gtest/gtest.h>

#include "credits/CreditSlides.h"
#include "credits/CreditsRoll.h"
#include "imaging/posix/MemorySurfaces.h"
#include "support/DibPixels.h"
#include "support/FakeClock.h"
#include "ui/frmMain.h"

namespace {

// Background k is one flat colour: blue k, green 10 k, red 20 k.
Pixel BackgroundColour(int k) {
  return {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(10 * k),
          static_cast<std::uint8_t>(20 * k)};
}

PictureList FlatBackgrounds(MemorySurfaces& surfaces) {
  PictureList list;
  for (int k = 1; k <= 9; ++k) {
    cDIBSection picture(surfaces);
    picture.Create(300, 178);
    FillPixels(picture, [k](int, int) { return BackgroundColour(k); });
    list.AddCopy(surfaces, picture);
  }
  return list;
}

class MemoryCreditsScreen : public testing::Test {
 protected:
  MemoryCreditsScreen() {
    picCredits.SetBounds({0, 300, 302 * 15, 180 * 15});
    BuildCreditSlides(screen);
  }

  MemorySurfaces surfaces;
  FakeClock clock;
  Form me{nullptr, "Credits test"};
  PictureBox picCredits{nullptr};
  Timer tmrMain{nullptr};
  CreditsState state;
  CreditsScreen screen{picCredits, tmrMain, me, surfaces, clock, FlatBackgrounds(surfaces),
                       [](std::string_view) { return true; }};
  CreditsRoll roll{state, screen};
};

TEST_F(MemoryCreditsScreen, EachSlideIsDrawnOnItsBackground) {
  const int expected[] = {1, 2, 6, 6, 3, 7, 7, 4, 9, 3, 8, 2, 6, 7, 5};
  ASSERT_EQ(screen.imlCredits().Count(), 15);
  EXPECT_EQ(screen.OuterWidth(), 302);
  for (int n = 1; n <= 15; ++n) {
    cDIBSection slide(surfaces);
    slide.CreateFromPicture(screen.imlCredits().Picture(n));
    ASSERT_EQ(slide.width(), 302);  // the view's size
    ASSERT_EQ(slide.Height(), 180);
    EXPECT_EQ(GetPixel(slide, 0, 0), BackgroundColour(expected[n - 1])) << "slide " << n;
    EXPECT_EQ(GetPixel(slide, 299, 177), BackgroundColour(expected[n - 1])) << "slide " << n;
    EXPECT_EQ(GetPixel(slide, 300, 10), Pixel{}) << "slide " << n;
    EXPECT_EQ(GetPixel(slide, 10, 178), Pixel{}) << "slide " << n;
  }
}

TEST_F(MemoryCreditsScreen, HoldsThreeBitmapsOnlyWhileRunning) {
  const auto dcs = surfaces.LiveDCs(), bitmaps = surfaces.LiveBitmaps();

  roll.StartCredits();
  EXPECT_EQ(surfaces.LiveDCs(), dcs + 3);
  EXPECT_EQ(surfaces.LiveBitmaps(), bitmaps + 3);
  EXPECT_TRUE(tmrMain.Enabled());
  EXPECT_EQ(tmrMain.Interval(), 60);

  for (int i = 0; i < 200; ++i) roll.tmrMain_Timer();  // through several slide changes
  EXPECT_EQ(surfaces.LiveBitmaps(), bitmaps + 3);

  roll.StopCredits();
  EXPECT_EQ(surfaces.LiveDCs(), dcs);
  EXPECT_EQ(surfaces.LiveBitmaps(), bitmaps);
  EXPECT_FALSE(tmrMain.Enabled());
}

TEST_F(MemoryCreditsScreen, MixesTheCurrentAndNextSlide) {
  roll.StartCredits();
  for (int i = 0; i < 23; ++i) roll.tmrMain_Timer();  // the frame at level 125
  // Slide 1 on background 1, slide 2 on background 2, mixed at 125 / 255.
  const Pixel a = BackgroundColour(1), b = BackgroundColour(2);
  const auto mixed = [](int p, int q) { return static_cast<std::uint8_t>((125 * q + 130 * p) / 255); };
  EXPECT_EQ(GetPixel(*screen.Output(), 10, 10), (Pixel{mixed(a.b, b.b), mixed(a.g, b.g), mixed(a.r, b.r)}));
}

}  // namespace
