// Copies between a cDIBSection and other DCs: windows, pictures, targets.
#include <gtest/gtest.h>

#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/DibPixels.h"
#include "support/FakeSurfaces.h"
#include "support/TempFolder.h"

namespace {

using Calls = std::vector<std::string>;

// A fixed clock gives log lines a known time, and Sleep and DoEvents return at once, so the trace
// can be compared with FormatLogLine output.
class NoonClock final : public Clock {
 public:
  LocalTime Now() override { return {2003, 5, 1, 12, 0, 0, 0}; }
  void Sleep(std::int32_t) override {}
  void DoEvents() override {}
};

class DIBCopiesTest : public testing::Test {
 protected:
  static constexpr WindowRef kGame = 0x1234;

  // log is built from files and clock, which works because those members are declared before log
  // below.
  DIBCopiesTest() : log(files, clock) {
    log.LogPath = folder.Folder() + "trace.txt";
    // A 10 x 8 window at (100, 50): blue = x, green = y, red = 7.
    MemorySurfaces::Bitmap& picture = surfaces.AddWindow(kGame, {100, 50, 110, 58});
    for (int y = 0; y < 8; ++y) {
      for (int x = 0; x < 10; ++x) {
        std::uint8_t* p = picture.Pixel(x, y);
        // Bytes are stored blue, green, red, in the same order as Pixel's fields.
        p[0] = std::uint8_t(x), p[1] = std::uint8_t(y), p[2] = 7;
      }
    }
  }

  // A missing log file reads as empty, so a test that logs nothing compares against "".
  std::string Trace() { return files.ReadAll(log.LogPath).value_or(""); }

  FakeSurfaces surfaces;
  PosixFileSystem files;
  NoonClock clock;
  TempFolder folder;
  GestLog log;
};

TEST_F(DIBCopiesTest, WindowRectangleOfTheDestinationSizeCopiesOneToOne) {
  cDIBSection dib(surfaces);
  // A 4 x 5 source rectangle at (2, 3) into a 4 x 5 destination needs no scaling and no
  // GetWindowRect call.
  dib.CreateFromWindow(kGame, 2, 3, 4, 5, 4, 5, log);
  ASSERT_EQ(dib.width(), 4);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 4; ++x) ASSERT_EQ(GetPixel(dib, x, y), (Pixel{std::uint8_t(x + 2), std::uint8_t(y + 3), 7}));
  }
  // Bottom-up: the first scan line in memory holds the rectangle's last row.
  EXPECT_EQ(dib.DIBSectionBitsPtr()[1], 3 + 4);
  EXPECT_EQ(surfaces.calls, (Calls{"GetWindowDC", "ReleaseDC"}));
  // A successful capture writes two trace lines: one before the copy and one after it.
  EXPECT_EQ(Trace(), FormatLogLine("LoadPictureBlit", clock.Now()) + FormatLogLine("LoadPictureBlit made", clock.Now()));
}

TEST_F(DIBCopiesTest, WholeWindowScaledIsAveragedNotStretchedByGdi) {
  cDIBSection dib(surfaces);
  // -1 for both source sides means the whole window, whose size comes from GetWindowRect: 10 x 8
  // halves to 5 x 4.
  dib.CreateFromWindow(kGame, 0, 0, -1, -1, 5, 4, log);
  // Each destination pixel is the mean of a 2 x 2 block, halves rounded up.
  EXPECT_EQ(GetPixel(dib, 0, 0), (Pixel{1, 1, 7}));  // (0 + 1) / 2
  // Pixel (4, 3) covers window columns 8 and 9 and rows 6 and 7.
  EXPECT_EQ(GetPixel(dib, 4, 3), (Pixel{9, 7, 7}));  // (8 + 9) / 2, (6 + 7) / 2
  EXPECT_EQ(surfaces.calls, (Calls{"GetWindowDC", "GetWindowRect", "ReleaseDC"}));
}

TEST_F(DIBCopiesTest, OneNegativeSourceSideTakesTheDestinationSide) {
  cDIBSection dib(surfaces);
  // Width -1 with height 3 takes the destination's width of 6, so the sizes match and no window
  // size is asked for; pixel (5, 2) comes from (1 + 5, 1 + 2).
  dib.CreateFromWindow(kGame, 1, 1, -1, 3, 6, 3, log);
  EXPECT_EQ(GetPixel(dib, 5, 2), (Pixel{6, 3, 7}));  // 1:1 from (1, 1)
  EXPECT_EQ(surfaces.calls, (Calls{"GetWindowDC", "ReleaseDC"}));
}

TEST_F(DIBCopiesTest, FailedCreateStillGivesTheWindowDCBack) {
  cDIBSection dib(surfaces);
  // A negative destination width is refused after the window DC is taken, and that DC is still
  // released; no trace line is written.
  dib.CreateFromWindow(kGame, 0, 0, 4, 4, -4, 4, log);
  EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
  EXPECT_EQ(surfaces.calls, (Calls{"GetWindowDC", "ReleaseDC"}));
  EXPECT_EQ(Trace(), "");
  EXPECT_EQ(surfaces.LiveDCs(), 0u);
}

TEST_F(DIBCopiesTest, NoWindowLeavesTheNewBitmapBlack) {
  cDIBSection dib(surfaces);
  dib.CreateFromWindow(0x999, 0, 0, 8, 8, 4, 4, log);
  ASSERT_NE(dib.DIBSectionBitsPtr(), nullptr);
  EXPECT_EQ(GetPixel(dib, 3, 3), (Pixel{0, 0, 0}));
  // Only the new bitmap's own DC remains live, so nothing from the missing window is left open.
  EXPECT_EQ(surfaces.LiveDCs(), 1u);
}

TEST_F(DIBCopiesTest, PaintPictureCopiesOneToOneAndStretchesWithTheTargetsMode) {
  cDIBSection source(surfaces), target(surfaces);
  ASSERT_EQ(source.Create(2, 2), -1);
  ASSERT_EQ(target.Create(6, 6), -1);
  FillPixels(source, [](int x, int y) { return Pixel{std::uint8_t(10 + x), std::uint8_t(20 + y), 30}; });
  // -1 sizes mean the source's own size, and a 1:1 copy at (3, 1) runs without any surface call;
  // column 2 stays black.
  source.PaintPicture(target.hdc(), 3, 1, -1, -1, 0, 0, RopSrcCopy);
  EXPECT_EQ(GetPixel(target, 3, 1), (Pixel{10, 20, 30}));
  EXPECT_EQ(GetPixel(target, 4, 2), (Pixel{11, 21, 30}));
  EXPECT_EQ(GetPixel(target, 2, 1), (Pixel{0, 0, 0}));
  EXPECT_TRUE(surfaces.calls.empty());
  // A change of size goes through StretchBlt with no SetHalftoneMode call, so the target DC's own
  // stretch mode applies.
  source.PaintPicture(target.hdc(), 0, 0, 6, 6, 0, 0, RopSrcCopy);
  EXPECT_EQ(surfaces.calls, (Calls{"StretchBlt"}));
}

TEST_F(DIBCopiesTest, OtherRasterOperationsScaleThroughGdiHalftone) {
  cDIBSection dib(surfaces), source(surfaces);
  ASSERT_EQ(source.Create(4, 4), -1);
  ASSERT_EQ(dib.Create(2, 2), -1);
  // With a raster operation other than SRCCOPY, halftone mode is set first and then StretchBlt
  // scales 4 x 4 into 2 x 2.
  dib.LoadPictureBlt(source.hdc(), 0, 0, 4, 4, 0x00EE0086 /* SRCPAINT */);
  EXPECT_EQ(surfaces.calls, (Calls{"SetHalftoneMode", "StretchBlt"}));
}

TEST_F(DIBCopiesTest, PictureIsCopiedAtItsOwnSizeBottomUp) {
  cDIBSection picture(surfaces);
  ASSERT_EQ(picture.Create(3, 2), -1);
  FillPixels(picture, [](int, int y) { return y == 0 ? Pixel{255, 255, 255} : Pixel{0, 0, 0}; });
  // A bitmap can be selected into one DC at a time: take it out of its own.
  MemorySurfaces::Bitmap* bitmap = reinterpret_cast<MemorySurfaces::Bitmap*>(picture.hDib());
  // A plain copy of the fake's bitmap record, held apart from picture's DC, so it can be handed to
  // CreateFromPicture.
  MemorySurfaces::Bitmap loose = *bitmap;
  cDIBSection dib(surfaces);
  dib.CreateFromPicture(reinterpret_cast<BitmapRef>(&loose));
  ASSERT_EQ(dib.width(), 3);
  ASSERT_EQ(dib.Height(), 2);
  const std::uint8_t* bits = dib.DIBSectionBitsPtr();
  // 9 bytes are 3 pixels of 3 channels each; the padding of the 12-byte line is not checked.
  for (int c = 0; c < 9; ++c) {
    EXPECT_EQ(bits[c], 0) << c;                            // first scan line: bottom row
    EXPECT_EQ(bits[dib.BytesPerScanLine() + c], 255) << c;  // last scan line: top row
  }
  // Any DC that CreateFromPicture opened for the picture has been released again.
  EXPECT_EQ(surfaces.LiveDCs(), 2u);  // only the two bitmaps' own DCs remain
}

TEST_F(DIBCopiesTest, ClipboardTakesABitmapButRefusesADib) {
  cDIBSection dib(surfaces);
  // With no bitmap, CopyToClipboard returns 0 before any clipboard call.
  EXPECT_EQ(dib.CopyToClipboard(0), 0);  // nothing to copy
  EXPECT_TRUE(surfaces.calls.empty());
  ASSERT_EQ(dib.Create(3, 3), -1);
  // Asking for DIB format with -1 is refused by the fake, and the refusal is returned as 0.
  EXPECT_EQ(dib.CopyToClipboard(-1), 0);
  EXPECT_EQ(surfaces.calls, (Calls{"RefuseDibOnClipboard"}));
  // Bitmap format succeeds and returns -1, the same success value Create uses.
  EXPECT_EQ(dib.CopyToClipboard(0), -1);
  // Turning clipboardTakes off makes the fake refuse the bitmap too, and that failure also returns
  // 0.
  surfaces.clipboardTakes = false;
  EXPECT_EQ(dib.CopyToClipboard(0), 0);
}

}  // namespace
