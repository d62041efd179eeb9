// Times the scaled copy of a 1024 x 768 window into a 640 x 480 cDIBSection
// (a 1:1 BitBlt, then area averaging) against GDI's own HALFTONE StretchBlt
// of the same rectangle, and shows what each makes of a one-pixel
// checkerboard. Prints figures; asserts nothing.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Surfaces.h"

namespace {

// The destination is 1.6 times smaller on both axes (1024 / 640 and 768 / 480), so each output
// pixel covers a 1.6 x 1.6 area of the source.
constexpr int kWidth = 1024, kHeight = 768, kDestWidth = 640, kDestHeight = 480;

// Upper half a one-pixel checkerboard, lower half a colour gradient.
LRESULT CALLBACK PictureProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Only WM_PAINT draws; every other message, including background erasing, gets the default
  // handling.
  if (message != WM_PAINT) return DefWindowProcA(window, message, wParam, lParam);
  PAINTSTRUCT paint;
  const HDC dc = BeginPaint(window, &paint);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // For y under 384, (x + y) % 2 alternates black and white pixel by pixel; below that, red
      // runs x / 4 up to 255, green y / 3 from 128 to 255 and blue (x + y) / 8 up to 223.
      const COLORREF c = y < kHeight / 2 ? ((x + y) % 2 ? RGB(255, 255, 255) : RGB(0, 0, 0))
                                         : RGB(x / 4, y / 3, (x + y) / 8);
      // SetPixelV sets one pixel per call, so painting is slow; main pumps messages before any
      // timing so this cost stays out of the figures.
      SetPixelV(dc, x, y, c);
    }
  }
  EndPaint(window, &paint);
  return 0;
}

// Runs the work the given number of times and returns the median: with 40 runs the sorted times
// are read at index 20, so a few slow runs don't move the figure.
double Milliseconds(const std::function<void()>& work, int runs) {
  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  std::vector<double> times;
  for (int i = 0; i < runs; ++i) {
    QueryPerformanceCounter(&start);
    work();
    // GdiFlush sends the GDI calls this thread has batched before the clock stops, so their cost
    // lands in this run.
    GdiFlush();
    QueryPerformanceCounter(&end);
    times.push_back(1000.0 * (end.QuadPart - start.QuadPart) / frequency.QuadPart);
  }
  std::sort(times.begin(), times.end());
  return times[times.size() / 2];
}

// Mean, lowest and highest green value over the checkerboard's image.
void Describe(const char* name, double ms, const cDIBSection& dib) {
  long sum = 0, count = 0;
  int low = 255, high = 0;
  const int stride = dib.BytesPerScanLine();
  // Destination rows under 240 come from source rows under 384, the checkerboard; four rows are
  // skipped at each end so the window edge and the join with the gradient stay out of the figures.
  for (int y = 4; y < kDestHeight / 2 - 4; ++y) {  // picture rows from the top
    // Picture row y is read from buffer row kDestHeight - 1 - y, treating the scan lines as stored
    // bottom to top; the stride from BytesPerScanLine steps over any row padding.
    const std::uint8_t* row = dib.DIBSectionBitsPtr() + static_cast<std::ptrdiff_t>(kDestHeight - 1 - y) * stride;
    for (int x = 0; x < kDestWidth; ++x) {
      // Offset 1 of each three-byte pixel is green in a 24-bit DIB's blue, green, red order; an
      // even mix of black and white averages to 127.5, so the mean and the low..high spread show
      // how evenly each method blended the one-pixel pattern.
      const int g = row[3 * x + 1];
      sum += g, ++count, low = std::min(low, g), high = std::max(high, g);
    }
  }
  std::printf("%-34s %7.2f ms  checkerboard mean %5.1f, range %d..%d\n", name, ms,
              static_cast<double>(sum) / count, low, high);
}

}  // namespace

int main() {
  WNDCLASSA windowClass{};
  windowClass.lpfnWndProc = PictureProc;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.lpszClassName = "KarveloBenchPicture";
  RegisterClassA(&windowClass);
  // A topmost popup at the screen origin, exactly the source size, so the grabbed rectangle holds
  // only the painted picture.
  const HWND window = CreateWindowExA(WS_EX_TOPMOST, windowClass.lpszClassName, "bench", WS_POPUP | WS_VISIBLE,
                                      0, 0, kWidth, kHeight, nullptr, nullptr, windowClass.hInstance, nullptr);
  UpdateWindow(window);
  MSG message;
  // About half a second of message pumping lets WM_PAINT run and finish before any grab is timed.
  for (int i = 0; i < 50; ++i) {
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
    Sleep(10);
  }

  Win32Surfaces surfaces;
  Win32FileSystem files;
  Win32Clock clock;
  GestLog log(files, clock);
  const WindowRef ref = reinterpret_cast<WindowRef>(window);
  constexpr int runs = 40;

  cDIBSection averaged(surfaces);
  const double ours = Milliseconds([&] {
    averaged.CreateFromWindow(ref, 0, 0, kWidth, kHeight, kDestWidth, kDestHeight, log);
  }, runs);

  cDIBSection halftone(surfaces);
  const double gdi = Milliseconds([&] {
    // Creating the destination is inside the timed work on every run, so its cost is part of the
    // GDI figure.
    halftone.Create(kDestWidth, kDestHeight);
    ScopedGetDC windowDC = ScopedGetDC::Window(window);
    const HDC dc = reinterpret_cast<HDC>(halftone.hdc());
    SetStretchBltMode(dc, HALFTONE);
    // The brush origin is reset after choosing HALFTONE, which GDI requires for that mode.
    SetBrushOrgEx(dc, 0, 0, nullptr);
    StretchBlt(dc, 0, 0, kDestWidth, kDestHeight, windowDC.Get(), 0, 0, kWidth, kHeight, SRCCOPY);
  }, runs);

  cDIBSection plain(surfaces);
  // A 1:1 grab of the whole window with no scaling gives a baseline for the cost of the copy
  // alone.
  const double copy = Milliseconds([&] {
    plain.CreateFromWindow(ref, 0, 0, kWidth, kHeight, kWidth, kHeight, log);
  }, runs);

  std::printf("1024 x 768 window -> 640 x 480, median of %d\n", runs);
  Describe("CreateFromWindow (BitBlt + average)", ours, averaged);
  Describe("GDI HALFTONE StretchBlt", gdi, halftone);
  std::printf("%-34s %7.2f ms\n", "1:1 CreateFromWindow 1024 x 768", copy);
  // The figures are only printed; the exit code is 0 whatever they are.
  DestroyWindow(window);
  return 0;
}
