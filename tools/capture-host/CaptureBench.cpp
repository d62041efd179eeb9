// Times one captured frame as the capture tick makes it: a new bitmap
// filled from a window (1:1, and scaled), then written to an AVI stream.
// Prints milliseconds per frame; a figure, not a test.
//
//   capture-bench.exe [FOLDER [TITLE]]
// The movies go to FOLDER (default the current one). With TITLE, the client
// area of that window (another process's, as a game's is) is grabbed 1:1 too.
#include "capture/GestLog.h"
#include "imaging/cDIBSection.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32Surfaces.h"
#include "platform/win32/Win32Video.h"

namespace {

constexpr int Frames = 200;

LRESULT CALLBACK Paint(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PAINT) {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(window, &ps);
    RECT r;
    GetClientRect(window, &r);
    for (int y = 0; y < r.bottom; y += 16) {
      HBRUSH brush = CreateSolidBrush(RGB(y % 256, (y * 3) % 256, 128));
      RECT band{0, y, r.right, y + 16};
      FillRect(dc, &band, brush);
      DeleteObject(brush);
    }
    EndPaint(window, &ps);
    return 0;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

struct Source {
  HWND window;
  int left, top, width, height;  // relative to the window rectangle
};

double Run(const std::string& folder, const Source& source, int destW, int destH) {
  Win32Surfaces surfaces;
  Win32FileSystem files;
  Win32Clock clock;
  GestLog log(files, clock);
  Win32Video video;
  video.FileInit();
  const std::string name = folder + "bench-" + std::to_string(source.width) + ".avi";
  DeleteFileA(name.c_str());
  AviFileRef file = 0;
  AviStreamRef stream = 0;
  video.FileOpen(file, name, Video::OpenWriteCreate);
  AviStreamHeader header;
  header.fccType = mmioFOURCC('v', 'i', 'd', 's');
  header.dwScale = 1;
  header.dwRate = 18;
  header.frameRight = destW;
  header.frameBottom = destH;
  video.CreateStream(file, stream, header);
  cDIBSection format(surfaces);
  format.Create(destW, destH);
  video.StreamSetFormat(stream, 0, format.DIBSectionBitmapInfoPtr(), format.SizeBitmapInfo());

  LARGE_INTEGER frequency, start, end;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&start);
  for (int i = 1; i <= Frames; ++i) {
    cDIBSection dib(surfaces);
    dib.CreateFromWindow(reinterpret_cast<WindowRef>(source.window), source.left, source.top, source.width,
                         source.height, destW, destH, log);
    video.StreamWrite(stream, i, 1, dib.DIBSectionBitsPtr(), dib.SizeImage(), Video::KeyFrame, nullptr);
  }
  QueryPerformanceCounter(&end);
  video.StreamRelease(stream);
  video.FileRelease(file);
  video.FileExit();
  DeleteFileA(name.c_str());
  return 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / frequency.QuadPart / Frames;
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : "";
  if (!folder.empty() && folder.back() != '\\') folder += '\\';
  WNDCLASSA cls{};
  cls.lpfnWndProc = Paint;
  cls.hInstance = GetModuleHandleA(nullptr);
  cls.lpszClassName = "KarveloBench";
  RegisterClassA(&cls);
  auto own = [](int width, int height) {
    HWND window = CreateWindowExA(WS_EX_TOPMOST, "KarveloBench", "bench", WS_POPUP | WS_VISIBLE, 0, 0, width,
                                  height, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    UpdateWindow(window);
    return Source{window, 0, 0, width, height};
  };
  for (const auto& [width, height] : {std::pair{640, 480}, std::pair{1024, 768}}) {
    const Source source = own(width, height);
    std::printf("grab+write %dx%d -> 640x480, own window: %.2f ms/frame\n", width, height,
                Run(folder, source, 640, 480));
    DestroyWindow(source.window);
  }
  if (argc > 2) {
    HWND game = FindWindowA(nullptr, argv[2]);
    if (!game) {
      std::printf("no window titled %s\n", argv[2]);
      return 1;
    }
    RECT outer, client;
    GetWindowRect(game, &outer);
    GetClientRect(game, &client);
    POINT origin{0, 0};
    ClientToScreen(game, &origin);
    const Source source{game, origin.x - outer.left, origin.y - outer.top, client.right, client.bottom};
    std::printf("grab+write %dx%d 1:1, another process's window: %.2f ms/frame\n", source.width, source.height,
                Run(folder, source, source.width, source.height));
  }
  return 0;
}
