#include <gtest/gtest.h>

#include <cstring>

#include "imaging/cDIBSection.h"
#include "imaging/posix/MemorySurfaces.h"
#include "support/DibPixels.h"

namespace {

class ResamplerTest : public testing::Test {
 protected:
  // A source whose rows are given top first.
  cDIBSection Source(const std::vector<std::vector<Pixel>>& rows) {
    cDIBSection dib(surfaces);
    EXPECT_EQ(dib.Create(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())), -1);
    FillPixels(dib, [&](int x, int y) { return rows[y][x]; });
    return dib;
  }
  MemorySurfaces surfaces;
};

Pixel Grey(std::uint8_t v) { return {v, v, v}; }

TEST_F(ResamplerTest, SameSizeIsAnExactCopy) {
  for (auto [w, h] : {std::pair{1, 1}, {3, 2}}) {
    cDIBSection source(surfaces);
    ASSERT_EQ(source.Create(w, h), -1);
    FillPixels(source, [](int x, int y) { return Pixel{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x * 7 + y)}; });
    const auto copy = source.Resample(h, w);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->width(), w);
    EXPECT_EQ(0, std::memcmp(copy->DIBSectionBitsPtr(), source.DIBSectionBitsPtr(), source.SizeImage()));
  }
}

TEST_F(ResamplerTest, TwoByTwoToFourByFourRoundsEachBlendHalvesToEven) {
  // Grid row 0 is the bottom picture row: b00, b01 there, b10, b11 above.
  cDIBSection source(surfaces);
  ASSERT_EQ(source.Create(2, 2), -1);
  SetPixel(source, 0, 1, {0, 10, 11});    // row 0, column 0
  SetPixel(source, 1, 1, {0, 11, 12});    // row 0, column 1
  SetPixel(source, 0, 0, {255, 10, 11});  // row 1, column 0
  SetPixel(source, 1, 0, {255, 11, 12});  // row 1, column 1
  const auto dest = source.Resample(4, 4);
  ASSERT_TRUE(dest);
  auto at = [&](int row, int column) { return GetPixel(*dest, column, 3 - row); };
  EXPECT_EQ(at(0, 0), (Pixel{0, 10, 11}));
  // Row 0, column 2: fx = 0.5, fy = 0: 10.5 goes to 10, 11.5 to 12.
  EXPECT_EQ(at(0, 2), (Pixel{0, 10, 12}));
  // Row 2, column 2: fx = fy = 0.5; blue: 127.5 -> 128 on both sides, then 128.
  EXPECT_EQ(at(2, 2).b, 128);
  EXPECT_EQ(at(2, 0).b, 128);
}

TEST_F(ResamplerTest, DownscaleSamplesShortOfTheLastColumn) {
  cDIBSection source(surfaces);
  ASSERT_EQ(source.Create(640, 480), -1);
  FillPixels(source, [](int x, int) { return x == 637 ? Grey(200) : x == 639 ? Grey(255) : Grey(0); });
  const auto dest = source.Resample(240, 320);
  ASSERT_TRUE(dest);
  // xScale = 639 / 320: the last column samples 637.003, almost all column 637.
  EXPECT_EQ(GetPixel(*dest, 319, 100), Grey(199));
  EXPECT_EQ(GetPixel(*dest, 0, 0), Grey(0));
}

TEST_F(ResamplerTest, WidthOneFromThreeTakesColumnZeroOnly) {
  cDIBSection source = Source({{Grey(30), Grey(60), Grey(90)}, {Grey(30), Grey(60), Grey(90)}});
  const auto dest = source.Resample(2, 1);
  ASSERT_TRUE(dest);
  EXPECT_EQ(GetPixel(*dest, 0, 0), Grey(30));
  EXPECT_EQ(GetPixel(*dest, 0, 1), Grey(30));
}

TEST_F(ResamplerTest, OnePixelSourceFailsWhenTheSizeChanges) {
  for (auto [w, h] : {std::pair{5, 1}, {1, 5}}) {
    cDIBSection source(surfaces);
    ASSERT_EQ(source.Create(w, h), -1);
    EXPECT_THROW(source.Resample(3, 3), std::out_of_range);
    EXPECT_EQ(surfaces.LiveBitmaps(), 1u);  // the destination was dropped
  }
}

TEST_F(ResamplerTest, NoObjectWithoutPixelsOrForARefusedSize) {
  cDIBSection source(surfaces);
  EXPECT_EQ(source.Resample(2, 2), nullptr);  // never created
  ASSERT_EQ(source.Create(4, 4), -1);
  EXPECT_EQ(source.Resample(-2, 2), nullptr);
  source.ClearUp();
  EXPECT_EQ(source.Resample(2, 2), nullptr);  // reports 4 x 4, holds nothing
}

}  // namespace
