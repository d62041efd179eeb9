/*
 * Checks cDIBSection's header bookkeeping and its ownership of one DC and one bitmap on the
 * in-memory surfaces. Read gathers the size-dependent header fields into a Header. ExpectHeader
 * compares those fields and also those that stay fixed: a 44-byte BITMAPINFO, no resolution, no
 * palette entries, no compression. The tests cover an untouched object, Create's 24-bit header
 * with 4-byte-aligned scan lines, re-creation, refused and overflowing sizes, and release on
 * ClearUp and on destruction.
 */
#include "imaging/cDIBSection.h"

#include <gtest/gtest.h>

#include <cstring>

#include "imaging/posix/MemorySurfaces.h"

namespace {

struct Header {
  // The fields come in the same order as the brace initialisers passed to ExpectHeader.
  std::int32_t BitCount, Planes, SizeInfoHeader, SizeImage, BytesPerScanLine, Channels, Width,
      Height;
};

Header Read(const cDIBSection& dib) {
  return {dib.BitCount(), dib.Planes(),     dib.SizeInfoHeader(), dib.SizeImage(),
          dib.BytesPerScanLine(), dib.dib_channels(), dib.width(), dib.Height()};
}

void ExpectHeader(const cDIBSection& dib, const Header& want) {
  const Header got = Read(dib);
  EXPECT_EQ(got.BitCount, want.BitCount);
  EXPECT_EQ(got.Planes, want.Planes);
  EXPECT_EQ(got.SizeInfoHeader, want.SizeInfoHeader);
  EXPECT_EQ(got.SizeImage, want.SizeImage);
  EXPECT_EQ(got.BytesPerScanLine, want.BytesPerScanLine);
  EXPECT_EQ(got.Channels, want.Channels);
  EXPECT_EQ(got.Width, want.Width);
  EXPECT_EQ(got.Height, want.Height);
  EXPECT_EQ(dib.SizeBitmapInfo(), 44);
  EXPECT_EQ(dib.XPPM(), 0);
  EXPECT_EQ(dib.YPPM(), 0);
  EXPECT_EQ(dib.ClrUsed(), 0);
  EXPECT_EQ(dib.ClrImportant(), 0);
  EXPECT_EQ(dib.Compression(), 0);
}

class DIBSectionTest : public testing::Test {
 protected:
  MemorySurfaces surfaces;
};

TEST_F(DIBSectionTest, FreshObjectIsEmptyWithZeroHeader) {
  cDIBSection dib(surfaces);
  ExpectHeader(dib, {0, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(dib.hdc(), 0u);
  EXPECT_EQ(dib.hDib(), 0u);
  EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
  // All 44 bytes of the header block are zero before any Create.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(dib.DIBSectionBitmapInfoPtr());
  for (int i = 0; i < 44; ++i) EXPECT_EQ(bytes[i], 0) << i;
}

TEST_F(DIBSectionTest, CreateWritesTheHeaderAndPadsScanLines) {
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(1, 1), -1);
  // A 1 x 1 bitmap needs 3 bytes, padded to a 4-byte scan line: SizeImage is 4.
  ExpectHeader(dib, {24, 1, 40, 4, 4, 3, 1, 1});
  EXPECT_NE(dib.hdc(), 0u);
  EXPECT_NE(dib.hDib(), 0u);
  EXPECT_NE(dib.DIBSectionBitsPtr(), nullptr);

  ASSERT_EQ(dib.Create(641, 2), -1);
  // 641 x 3 = 1923 bytes rounds up to 1924 per line, and 2 lines make 3848.
  ExpectHeader(dib, {24, 1, 40, 3848, 1924, 3, 641, 2});
  const auto* header = &dib.DIBSectionBitmapInfoPtr()->bmiHeader;
  EXPECT_EQ(header->biSize, 40u);
  EXPECT_EQ(header->biSizeImage, 3848u);
}

TEST_F(DIBSectionTest, BytesPerScanLineRoundsThreeBytesAPixelUpToFour) {
  // Width times 3, rounded up to a multiple of 4: 4 x 3 = 12 stays, 5 x 3 = 15 becomes 16.
  const std::pair<int, int> cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {640, 1920}, {641, 1924}};
  cDIBSection dib(surfaces);
  for (auto [width, bytes] : cases) {
    ASSERT_EQ(dib.Create(width, 1), -1);
    EXPECT_EQ(dib.BytesPerScanLine(), bytes) << width;
  }
}

TEST_F(DIBSectionTest, CreateTwiceHoldsOneDCAndOneBitmap) {
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(10, 10), -1);
  // A second Create releases the first DC and bitmap, so one of each stays live.
  ASSERT_EQ(dib.Create(20, 5), -1);
  EXPECT_EQ(surfaces.LiveDCs(), 1u);
  EXPECT_EQ(surfaces.LiveBitmaps(), 1u);
  dib.ClearUp();
  EXPECT_EQ(surfaces.LiveDCs(), 0u);
  EXPECT_EQ(surfaces.LiveBitmaps(), 0u);
  EXPECT_EQ(dib.width(), 20);  // the header outlives the bitmap
  // 20 x 3 = 60 bytes per line over 5 lines.
  EXPECT_EQ(dib.SizeImage(), 5 * 60);
}

TEST_F(DIBSectionTest, RefusedSizeLeavesTheObjectEmptyReportingTheSize) {
  // A negative or zero side makes Create return 0 and drops the earlier 8 x 8 DC and bitmap, yet
  // width and height report the refused values.
  for (auto [w, h] : {std::pair{-5, 4}, {4, -5}, {0, 3}}) {
    cDIBSection dib(surfaces);
    ASSERT_EQ(dib.Create(8, 8), -1);
    EXPECT_EQ(dib.Create(w, h), 0);
    EXPECT_EQ(dib.hdc(), 0u);
    EXPECT_EQ(dib.hDib(), 0u);
    EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
    EXPECT_EQ(dib.width(), w);
    EXPECT_EQ(dib.Height(), h);
    EXPECT_EQ(surfaces.LiveDCs(), 0u);
    EXPECT_EQ(surfaces.LiveBitmaps(), 0u);
  }
}

TEST_F(DIBSectionTest, SizeBeyond32BitsIsAnOverflow) {
  cDIBSection dib(surfaces);
  // 0x7FFFFFFF pixels of 3 bytes, and 100000 rows of 300000 bytes, both exceed 32 bits; Create
  // throws and leaves no DC live.
  EXPECT_THROW(dib.Create(0x7FFFFFFF, 1), std::overflow_error);
  EXPECT_THROW(dib.Create(100000, 100000), std::overflow_error);
  EXPECT_EQ(dib.hdc(), 0u);
  EXPECT_EQ(surfaces.LiveDCs(), 0u);
}

TEST_F(DIBSectionTest, DestroyingReleasesEverything) {
  {
    cDIBSection dib(surfaces);
    ASSERT_EQ(dib.Create(3, 3), -1);
  }
  EXPECT_EQ(surfaces.LiveDCs(), 0u);
  EXPECT_EQ(surfaces.LiveBitmaps(), 0u);
}

}  // namespace
