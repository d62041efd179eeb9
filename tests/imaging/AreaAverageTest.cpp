/*
 * Checks AreaAverage, which resizes one cDIBSection's pixels into another, using checkerboard,
 * solid, gradient and same-size inputs. Each test builds bitmaps on in-memory surfaces through
 * Make and fills them with the DibPixels helpers. It then runs AreaAverage and reads pixels back
 * by picture coordinates, where y = 0 is the top row. Padding bytes are preset to 0xEE, so a test
 * can see that no write goes past a scan line's last pixel.
 */
#include "imaging/AreaAverage.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/posix/MemorySurfaces.h"
#include "support/DibPixels.h"

namespace {

class AreaAverageTest : public testing::Test {
 protected:
  // Asserts that Create returns -1, the success value throughout these tests, and returns the
  // bitmap by value, so cDIBSection has to be movable or copyable with its surfaces reference
  // kept.
  cDIBSection Make(int w, int h) {
    cDIBSection dib(surfaces);
    EXPECT_EQ(dib.Create(w, h), -1);
    return dib;
  }
  MemorySurfaces surfaces;
};

// Picks black or white by the parity of x + y, so every 2 x 2 block holds two of each: a mean of
// 127.5, which the halving case expects as 128.
Pixel Checker(int x, int y) { return (x + y) % 2 ? Pixel{255, 255, 255} : Pixel{0, 0, 0}; }

TEST_F(AreaAverageTest, CheckerboardHalvedIsGreyAndSolidStaysExact) {
  // Pairs of source and destination sizes: two exact halvings, a 1024 x 768 to 640 x 480
  // non-integer ratio, odd sizes, and an enlargement from 3 x 3 to 8 x 7.
  const std::pair<int, int> sizes[][2] = {{{640, 480}, {320, 240}}, {{1024, 768}, {640, 480}},
                                          {{7, 5}, {3, 2}}, {{3, 3}, {8, 7}}};
  for (const auto& [from, to] : sizes) {
    cDIBSection source = Make(from.first, from.second), dest = Make(to.first, to.second);
    FillPixels(source, Checker);
    FillPadding(dest, 0xEE);
    AreaAverage(source, dest);
    // Only exact halvings have a known grey, because other ratios mix black and white in uneven
    // shares; for those, only the padding and solid checks apply.
    if (from.first == 2 * to.first && from.second == 2 * to.second) {
      for (int y = 0; y < dest.Height(); ++y) {
        for (int x = 0; x < dest.width(); ++x) ASSERT_EQ(GetPixel(dest, x, y), (Pixel{128, 128, 128}));
      }
    }
    EXPECT_TRUE(PaddingIs(dest, 0xEE));

    // A uniform source must come back unchanged at every ratio, so weights that don't sum to one,
    // or drift from rounding, would show here.
    const Pixel solid{17, 200, 93};
    FillPixels(source, [&](int, int) { return solid; });
    AreaAverage(source, dest);
    for (int y = 0; y < dest.Height(); ++y) {
      for (int x = 0; x < dest.width(); ++x) ASSERT_EQ(GetPixel(dest, x, y), solid) << x << "," << y;
    }
  }
}

TEST_F(AreaAverageTest, PartlyCoveredPixelsCountByTheirShare) {
  cDIBSection source = Make(3, 1), dest = Make(2, 1);
  // Blue is 0, 90 and 180 across the three source columns.
  FillPixels(source, [](int x, int) { return Pixel{std::uint8_t(90 * x), 0, 0}; });
  AreaAverage(source, dest);
  // Each destination pixel covers 1.5 source pixels: (0 + 0.5 * 90) / 1.5 and (0.5 * 90 + 180) / 1.5.
  EXPECT_EQ(GetPixel(dest, 0, 0).b, 30);
  EXPECT_EQ(GetPixel(dest, 1, 0).b, 150);
}

TEST_F(AreaAverageTest, EqualSizesCopyExactlyAndRowsKeepTheirPlace) {
  cDIBSection source = Make(5, 4), dest = Make(5, 4), tall = Make(1, 2);
  FillPixels(source, [](int x, int y) { return Pixel{std::uint8_t(x * 50), std::uint8_t(y * 60), std::uint8_t(x ^ y)}; });
  AreaAverage(source, dest);
  // The comparison spans SizeImage bytes, so padding bytes are compared as well as pixels.
  EXPECT_EQ(0, std::memcmp(source.DIBSectionBitsPtr(), dest.DIBSectionBitsPtr(), source.SizeImage()));
  AreaAverage(source, tall);  // top half of the picture -> top pixel
  // Source green is y * 60 over four rows, and rows are not flipped by the bottom-up layout: the
  // top pixel averages rows 0 and 1, (0 + 60) / 2 = 30, and the bottom one averages rows 2 and 3,
  // (120 + 180) / 2 = 150.
  EXPECT_EQ(GetPixel(tall, 0, 0).g, 30);
  EXPECT_EQ(GetPixel(tall, 0, 1).g, 150);
}

}  // namespace
