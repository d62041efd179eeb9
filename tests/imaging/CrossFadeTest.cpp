/*
 * Checks CrossFade, which blends two cDIBSections into a third by a level meant to run from 0 to
 * 255. The cases pin down the weighting and truncation of each byte, how levels outside that range
 * act, and what happens when the destination is one of the sources. They also show which area gets
 * processed when sizes differ, and what happens when a source is smaller or empty. Solid fills a
 * bitmap with one grey, so a single expected byte describes every pixel.
 */
#include "imaging/mDIBSectEffects.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/posix/MemorySurfaces.h"
#include "support/DibPixels.h"

namespace {

class CrossFadeTest : public testing::Test {
 protected:
  cDIBSection Solid(int w, int h, std::uint8_t value) {
    cDIBSection dib(surfaces);
    EXPECT_EQ(dib.Create(w, h), -1);
    FillPixels(dib, [&](int, int) { return Pixel{value, value, value}; });
    return dib;
  }
  MemorySurfaces surfaces;
};

TEST_F(CrossFadeTest, WeightsAndTruncatesEveryByte) {
  struct Case {
    int level;
    std::uint8_t first, second, expected;
  };
  // Levels below 0 act as 0 and levels above 255 act as 255; level 5 between 100 and 200 lands at
  // 101.96 and truncates to 101, and level 1 from 255 to 0 gives 254.
  const Case cases[] = {
      {0, 10, 200, 10},   {-7, 10, 200, 10},   {255, 10, 200, 200}, {999, 10, 200, 200},
      {128, 0, 255, 128}, {1, 255, 0, 254},    {5, 100, 200, 101},
  };
  for (const Case& c : cases) {
    cDIBSection first = Solid(3, 2, c.first), second = Solid(3, 2, c.second), dest = Solid(3, 2, 7);
    // A sentinel in the padding shows that the blend writes only pixel bytes.
    FillPadding(dest, 0xEE);
    CrossFade(first, second, dest, c.level);
    for (int y = 0; y < 2; ++y) {
      for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(GetPixel(dest, x, y), (Pixel{c.expected, c.expected, c.expected})) << c.level;
      }
    }
    EXPECT_TRUE(PaddingIs(dest, 0xEE));
  }
}

TEST_F(CrossFadeTest, DestinationMayBeASource) {
  cDIBSection first = Solid(4, 3, 0), second = Solid(4, 3, 0), separate = Solid(4, 3, 0);
  FillPixels(first, [](int x, int y) { return Pixel{std::uint8_t(x * 40), std::uint8_t(y * 70), 9}; });
  FillPixels(second, [](int x, int y) { return Pixel{std::uint8_t(250 - x), 3, std::uint8_t(y * 60)}; });
  CrossFade(first, second, separate, 77);
  // Here the result is written into first while first is being read; matching the separate run
  // shows that each pixel is read before it is overwritten.
  CrossFade(first, second, first, 77);
  EXPECT_EQ(0, std::memcmp(first.DIBSectionBitsPtr(), separate.DIBSectionBitsPtr(), first.SizeImage()));
}

TEST_F(CrossFadeTest, WorksOnTheFirstSourcesAreaOnly) {
  cDIBSection first = Solid(2, 2, 100), second = Solid(3, 3, 200), dest = Solid(3, 3, 7);
  // The area is the first source's 2 x 2, walked from the start of memory, so on a 3-row
  // destination it covers picture rows 2 and 1 in columns 0 and 1; column 2 and the top row keep
  // 7.
  CrossFade(first, second, dest, 255);
  // The first source's 2 x 2 are the bottom two grid rows: picture rows 1, 2.
  EXPECT_EQ(GetPixel(dest, 1, 2), (Pixel{200, 200, 200}));
  EXPECT_EQ(GetPixel(dest, 2, 2), (Pixel{7, 7, 7}));
  EXPECT_EQ(GetPixel(dest, 0, 0), (Pixel{7, 7, 7}));
}

TEST_F(CrossFadeTest, SmallerSecondSourceFailsAtTheFirstPixelOutside) {
  cDIBSection first = Solid(3, 2, 0), second = Solid(2, 2, 255), dest = Solid(3, 2, 7);
  // No pixel is rolled back on the throw: bytes already blended stay written.
  EXPECT_THROW(CrossFade(first, second, dest, 255), std::out_of_range);
  // Grid row 0 (the bottom picture row): pixels 0 and 1 done, pixel 2 not.
  EXPECT_EQ(GetPixel(dest, 0, 1), (Pixel{255, 255, 255}));
  EXPECT_EQ(GetPixel(dest, 1, 1), (Pixel{255, 255, 255}));
  EXPECT_EQ(GetPixel(dest, 2, 1), (Pixel{7, 7, 7}));
  EXPECT_EQ(GetPixel(dest, 0, 0), (Pixel{7, 7, 7}));
}

TEST_F(CrossFadeTest, EmptyBitmapsAreNeverTouched) {
  cDIBSection first = Solid(2, 2, 1), second = Solid(2, 2, 2), dest = Solid(2, 2, 3);
  dest.ClearUp();
  // Each throw comes before any pixel is written, which is why first's (0, 0) still holds 1
  // afterwards; with first empty the area is zero, so no bounds are checked and nothing throws.
  EXPECT_THROW(CrossFade(first, second, dest, 100), std::out_of_range);
  second.ClearUp();
  EXPECT_THROW(CrossFade(first, second, first, 100), std::out_of_range);
  EXPECT_EQ(GetPixel(first, 0, 0), (Pixel{1, 1, 1}));
  first.ClearUp();
  CrossFade(first, second, dest, 100);  // no pixels to mix: nothing happens
}

}  // namespace
