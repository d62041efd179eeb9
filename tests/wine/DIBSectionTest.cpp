// cDIBSection on real GDI: its DIB section and DC, copies from another
// process's window, pictures, the clipboard, and what it gives back.
#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <string>
#include <thread>

#include "ReplaySimProcess.h"
#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Surfaces.h"
#include "support/DibPixels.h"

namespace {

// The members are built in declaration order, not initialiser order, so the log must stay declared
// after the file system and clock it is constructed from.
class GdiDIBSection : public testing::Test {
 protected:
  GdiDIBSection() : log(files, clock) {}
  Win32Surfaces surfaces;
  Win32FileSystem files;
  Win32Clock clock;
  GestLog log;  // off
};

// Under Wine this count is 0 on every call, so the comparisons that use it only check something on
// Windows.
DWORD GdiObjects() { return GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS); }

TEST_F(GdiDIBSection, IsADibSectionSelectedIntoItsOwnMemoryDC) {
  cDIBSection dib(surfaces);
  // Create answers -1 on success. 641 pixels at 3 bytes make 1923 bytes, and GDI pads each scan
  // line to the next multiple of 4, giving the 1924 checked below.
  ASSERT_EQ(dib.Create(641, 2), -1);
  const HDC dc = reinterpret_cast<HDC>(dib.hdc());
  const HBITMAP bitmap = reinterpret_cast<HBITMAP>(dib.hDib());
  EXPECT_EQ(GetObjectType(dc), static_cast<DWORD>(OBJ_MEMDC));
  EXPECT_EQ(GetCurrentObject(dc, OBJ_BITMAP), bitmap);
  DIBSECTION section{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof section, &section), static_cast<int>(sizeof section));
  EXPECT_EQ(section.dsBm.bmBits, dib.DIBSectionBitsPtr());
  EXPECT_EQ(section.dsBm.bmWidthBytes, 1924);
  EXPECT_EQ(section.dsBmih.biBitCount, 24);
  EXPECT_EQ(std::memcmp(dib.DIBSectionBitmapInfoPtr(), &section.dsBmih, sizeof(BITMAPINFOHEADER)), 0);

  // GDI drawing on the top row lands in the last scan line in memory.
  FillPadding(dib, 0xEE);
  RECT top{0, 0, 641, 1};
  FillRect(dc, &top, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  // GDI may batch drawing calls; flushing makes the fill reach the bits before they are read
  // directly.
  GdiFlush();
  // With 2 rows stored bottom-up, the top row starts at byte 1924. Its last pixel starts at 1924 +
  // 640 * 3, and byte 2 of that pixel is red, 255 for white. Byte 0 belongs to the bottom row,
  // which stays 0.
  EXPECT_EQ(dib.DIBSectionBitsPtr()[1924 + 640 * 3 + 2], 255);
  EXPECT_EQ(dib.DIBSectionBitsPtr()[0], 0);
  EXPECT_TRUE(PaddingIs(dib, 0xEE));
}

// A bitmap is held first, so the refused size must also let go of it. Width reports the refused -8
// as it was given.
TEST_F(GdiDIBSection, RefusedSizeHoldsNothing) {
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(8, 8), -1);
  EXPECT_EQ(dib.Create(-8, 8), 0);
  EXPECT_EQ(dib.hdc(), 0u);
  EXPECT_EQ(dib.hDib(), 0u);
  EXPECT_EQ(dib.DIBSectionBitsPtr(), nullptr);
  EXPECT_EQ(dib.width(), -8);
}

TEST_F(GdiDIBSection, ThousandsOfCreationsGiveEveryObjectBack) {
  const DWORD before = GdiObjects();  // Windows counts; Wine answers 0
  // Wine runs out of GDI handles after some 21,800 (measured with window
  // DCs): leaking one window DC per copy, or a DC and a bitmap per
  // creation, would make a later call here fail.
  for (int i = 0; i < 25000; ++i) {
    cDIBSection dib(surfaces);
    // Even cycles start from a held bitmap and odd cycles from none, so the failing copy is
    // checked in both states.
    if (i % 2 == 0) {
      ASSERT_EQ(dib.Create(16 + i % 7, 9), -1) << "cycle " << i;
    }
    dib.CreateFromWindow(0, 0, 0, 4, 4, -1, 4, log);  // a failed Create: the window DC's own path
  }
  // If handles had leaked, Wine's limit would make this valid copy fail and leave the bits null.
  cDIBSection last(surfaces);
  last.CreateFromWindow(0, 0, 0, 4, 4, 4, 4, log);
  EXPECT_NE(last.DIBSectionBitsPtr(), nullptr);
  EXPECT_EQ(GdiObjects(), before);
}

TEST_F(GdiDIBSection, PictureWithAWhiteTopRowIsStoredBottomUp) {
  const HWND desktop = GetDesktopWindow();
  AutoDeleteObject picture;
  {
    // The scope ends before the conversion, so the bitmap is deselected, the memory DC deleted and
    // the screen DC released first. Scoped objects unwind in reverse order.
    ScopedGetDC screen(desktop, GetDC(desktop));
    picture.Reset(CreateCompatibleBitmap(screen.Get(), 5, 4));  // a device-dependent bitmap
    AutoDeleteDC dc(CreateCompatibleDC(screen.Get()));
    ScopedSelectObject select(dc.Get(), picture.Get());
    RECT all{0, 0, 5, 4}, top{0, 0, 5, 1};
    FillRect(dc.Get(), &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    FillRect(dc.Get(), &top, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  }
  cDIBSection dib(surfaces);
  dib.CreateFromPicture(reinterpret_cast<BitmapRef>(picture.Get()));
  ASSERT_EQ(dib.width(), 5);
  ASSERT_EQ(dib.Height(), 4);
  GdiFlush();
  const std::uint8_t* bits = dib.DIBSectionBitsPtr();
  for (int c = 0; c < 15; ++c) {
    EXPECT_EQ(bits[c], 0) << c;
    EXPECT_EQ(bits[3 * dib.BytesPerScanLine() + c], 255) << c;
  }
}

// Each 2 x 2 block of the checkerboard holds two white and two black pixels, so its mean is 127.5.
// A copy that picked one source pixel would give 0 or 255, outside the 2.5 tolerance.
TEST_F(GdiDIBSection, ScaledCopyAveragesWhereHalftoneDoesNot) {
  cDIBSection board(surfaces);
  ASSERT_EQ(board.Create(64, 48), -1);
  FillPixels(board, [](int x, int y) { return (x + y) % 2 ? Pixel{255, 255, 255} : Pixel{0, 0, 0}; });
  cDIBSection half(surfaces);
  ASSERT_EQ(half.Create(32, 24), -1);
  half.LoadPictureBlt(board.hdc(), 0, 0, 64, 48, RopSrcCopy);
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 32; ++x) {
      const Pixel p = GetPixel(half, x, y);
      ASSERT_NEAR(p.g, 127.5, 2.5) << x << "," << y;
      ASSERT_TRUE(p.b == p.g && p.g == p.r);
    }
  }
}

// The simulator's client area, in the outer-window coordinates that
// CreateFromWindow takes.
struct ClientArea {
  int left, top, width, height;
};
// The screen position of the client origin minus the window's outer corner gives the client's
// offset inside the outer window. GetClientRect's origin is always 0,0, so its right and bottom
// are the size.
ClientArea ClientOf(HWND window) {
  RECT outer{}, client{};
  GetWindowRect(window, &outer);
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  return {origin.x - outer.left, origin.y - outer.top, client.right, client.bottom};
}

// Adapts the bitmap's pixels to the decoder's per-pixel reader.
std::optional<std::uint32_t> FrameIn(const cDIBSection& dib) {
  return DecodeFrameCode(dib.width(), dib.Height(), [&](int x, int y) {
    const Pixel p = GetPixel(dib, x, y);
    return Bgr{p.b, p.g, p.r};
  });
}

TEST_F(GdiDIBSection, CopiesTheSimulatorsWindowExactlyAndScaledWithAveraging) {
  ReplaySimProcess sim(DemoFolder("GPL"), "gpl.exe");
  ASSERT_NE(sim.Window(), nullptr);
  ASSERT_TRUE(sim.BringToFront());
  // Waiting for frame 0 makes both grabs see the same, known picture.
  ASSERT_TRUE(sim.WaitForFrame(0));
  const WindowRef window = reinterpret_cast<WindowRef>(sim.Window());
  const ClientArea area = ClientOf(sim.Window());
  ASSERT_EQ(area.width, 640);
  ASSERT_EQ(area.height, 480);

  cDIBSection exact(surfaces);
  exact.CreateFromWindow(window, area.left, area.top, area.width, area.height, 640, 480, log);
  int w = 0, h = 0;
  // The reference picture is read separately through the process helper, top row first and tightly
  // packed, so row y starts at y * w * 3.
  const std::vector<std::uint8_t> screen = sim.GrabClient(w, h);
  GdiFlush();
  for (int y = 0; y < h; ++y) {
    ASSERT_EQ(std::memcmp(PixelBytes(exact, 0, y), &screen[static_cast<std::size_t>(y) * w * 3], w * 3), 0)
        << "row " << y;
  }
  EXPECT_EQ(FrameIn(exact), 0u);
  const int band = FrameCode::BandHeight(480);
  EXPECT_EQ(GetPixel(exact, 320, 0), (Pixel{0, 0, 255}));
  EXPECT_EQ(GetPixel(exact, 320, band - 1), (Pixel{0, 0, 255}));
  // Pixel lists blue first, so {0,0,255} is red and {255,0,0} is blue. 479 - band + 1 is the first
  // row of the bottom band.
  EXPECT_EQ(GetPixel(exact, 320, 479 - band + 1), (Pixel{255, 0, 0}));

  cDIBSection scaled(surfaces);
  scaled.CreateFromWindow(window, area.left, area.top, area.width, area.height, 320, 240, log);
  ASSERT_EQ(scaled.width(), 320);
  EXPECT_EQ(FrameIn(scaled), 0u);
  // Inside the bands the colour stays pure; each pixel is its 2 x 2 block's mean.
  EXPECT_EQ(GetPixel(scaled, 100, 2), (Pixel{0, 0, 255}));
  EXPECT_EQ(GetPixel(scaled, 100, 237), (Pixel{255, 0, 0}));
  for (int y = 0; y < 240; y += 7) {
    for (int x = 0; x < 320; x += 5) {
      for (int k = 0; k < 3; ++k) {
        int sum = 0;
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) sum += PixelBytes(exact, 2 * x + dx, 2 * y + dy)[k];
        }
        // (sum + 2) / 4 is the mean rounded half up. For example, 255 + 255 + 0 + 0 = 510 gives
        // 512 / 4 = 128. Only every 7th row and 5th column are sampled.
        ASSERT_EQ(PixelBytes(scaled, x, y)[k], (sum + 2) / 4) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(sim.Close());
}

TEST_F(GdiDIBSection, ClipboardHoldsABitmapOfTheSameSize) {
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(37, 21), -1);
  // Argument 0 asks for a device bitmap; -1 asks for a DIB, which the later test shows is refused.
  ASSERT_EQ(dib.CopyToClipboard(0), -1);
  ASSERT_TRUE(OpenClipboard(nullptr));
  const HANDLE data = GetClipboardData(CF_BITMAP);
  BITMAP description{};
  const int got = data ? GetObjectA(data, sizeof description, &description) : 0;
  // The clipboard is closed before any assertion can end the test early, so it is not left open.
  CloseClipboard();
  ASSERT_NE(got, 0);
  EXPECT_EQ(description.bmWidth, 37);
  EXPECT_EQ(description.bmHeight, 21);
}

TEST_F(GdiDIBSection, BusyClipboardIsAFailure) {
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(4, 4), -1);
  AutoCloseHandle opened(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  AutoCloseHandle done(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  // Another thread opens the clipboard through a message-only window and keeps it open until
  // `done` is signalled. This makes the copy below meet a busy clipboard. The 10-second waits
  // bound the test if a step hangs.
  std::thread holder([&] {
    const HWND owner = CreateWindowA("STATIC", "holder", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    OpenClipboard(owner);
    SetEvent(opened.Get());
    WaitForSingleObject(done.Get(), 10000);
    CloseClipboard();
    DestroyWindow(owner);
  });
  WaitForSingleObject(opened.Get(), 10000);
  // `done` is only signalled after the copy, and the join waits for the holder to close the
  // clipboard and destroy its window.
  EXPECT_EQ(dib.CopyToClipboard(0), 0);
  SetEvent(done.Get());
  holder.join();
}

TEST_F(GdiDIBSection, DibOnTheClipboardIsRefusedWithAMessage) {
  cDIBSection dib(surfaces);
  ASSERT_EQ(dib.Create(4, 4), -1);
  std::atomic<bool> stop{false};
  std::string text;
  // The copy blocks inside a modal message box. This thread polls every 20 ms for a dialog-class
  // window with that title, reads the static text under ID 0xFFFF, and dismisses it with IDOK.
  // `stop` ends the polling if no box ever appears.
  std::thread answer([&] {
    while (!stop) {
      const HWND box = FindWindowA("#32770", "KARVELO");
      if (box) {
        char buffer[200] = {};
        GetDlgItemTextA(box, 0xFFFF, buffer, sizeof buffer);
        text = buffer;
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        return;
      }
      Sleep(20);
    }
  });
  EXPECT_EQ(dib.CopyToClipboard(-1), 0);
  stop = true;
  // `text` is only read after the join, so the thread's write is complete.
  answer.join();
  EXPECT_EQ(text, "I don't know how to put a DIB on the clipboard! Copy as bitmap instead!!!");
}

}  // namespace
