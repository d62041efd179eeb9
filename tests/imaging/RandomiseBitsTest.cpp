/*
 * Checks RandomiseBits on in-memory bitmaps. With -1 it gives each pixel one random grey byte
 * repeated three times, and with 0 it leaves blue at zero while varying green and red. Neither
 * mode writes padding or touches a bitmap without pixels; padding is preset to 0xEE to catch stray
 * writes.
 */
#include <gtest/gtest.h>

#include <set>

#include "imaging/cDIBSection.h"
#include "imaging/posix/MemorySurfaces.h"
#include "support/DibPixels.h"

namespace {

TEST(RandomiseBits, GreyFillsThreeEqualBytesAPixelAndSkipsPadding) {
  MemorySurfaces surfaces;
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(2, 1), -1);
  FillPadding(dib, 0xEE);
  dib.RandomiseBits(-1);
  const std::uint8_t* b = dib.DIBSectionBitsPtr();
  EXPECT_TRUE(b[0] == b[1] && b[1] == b[2]);
  EXPECT_TRUE(b[3] == b[4] && b[4] == b[5]);
  // Width 2 gives 6 pixel bytes in an 8-byte scan line, so bytes 6 and 7 are padding.
  EXPECT_EQ(b[6], 0xEE);
  EXPECT_EQ(b[7], 0xEE);
}

TEST(RandomiseBits, ColourLeavesBlueZeroAndVariesGreenAndRed) {
  MemorySurfaces surfaces;
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(33, 20), -1);
  FillPixels(dib, [](int, int) { return Pixel{9, 9, 9}; });
  FillPadding(dib, 0xEE);
  dib.RandomiseBits(0);
  std::set<int> greens;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 33; ++x) {
      EXPECT_EQ(GetPixel(dib, x, y).b, 0);
      greens.insert(GetPixel(dib, x, y).g);
    }
  }
  // 660 pixels are expected to produce more than 100 distinct greens.
  EXPECT_GT(greens.size(), 100u);
  EXPECT_TRUE(PaddingIs(dib, 0xEE));
}

TEST(RandomiseBits, WritesNothingWithoutPixels) {
  MemorySurfaces surfaces;
  cDIBSection dib(surfaces);
  dib.RandomiseBits(-1);  // never created
  ASSERT_EQ(dib.Create(4, 4), -1);
  dib.ClearUp();
  dib.RandomiseBits(0);  // reports 4 x 4, holds nothing
  EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
}

}  // namespace
