// The replay simulator: a stand-in for a racing game playing a replay. Each
// VK_NUMPAD6 key-down, and each "|" character, steps the replay one frame.
// Its picture carries machine-readable marks: a pure red band on top, a pure
// blue band at the bottom and the frame number as a row of 16 cells.
//
// It finds its settings the way the real game keeps them: it recognises its
// installation by its own executable name and reads its size and screen mode
// through the game profiles.
//
// Command line: /frames:N quits once frame N is shown; /seconds:S quits after
// S seconds. Esc or closing the window quits too.
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "FrameCode.h"
#include "games/GameProfiles.h"
#include "platform/win32/ScopedWin.h"
#include "platform/win32/Win32FileSystem.h"

namespace {

constexpr char WindowClass[] = "KarveloReplaySim";
constexpr UINT_PTR QuitTimer = 1;

struct Settings {
  std::string title = "Replay";
  int width = 640;
  int height = 480;
  bool fullScreen = false;
  long frameLimit = -1;
  long secondsLimit = -1;
};

struct Rgb {
  std::uint8_t r, g, b;
};

// The back buffer: a top-down 24-bit DIB section in its own memory DC.
class Canvas {
 public:
  Canvas(int width, int height) : width_(width), height_(height), dc_(CreateCompatibleDC(nullptr)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.Reset(CreateDIBSection(dc_.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    bits_ = static_cast<std::uint8_t*>(bits);
    select_.emplace(dc_.Get(), bitmap_.Get());
  }

  HDC Dc() const { return dc_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }

  void Fill(int left, int top, int right, int bottom, Rgb c) {
    for (int y = std::max(top, 0); y < std::min(bottom, height_); ++y) {
      std::uint8_t* p = Row(y) + 3 * std::max(left, 0);
      for (int x = std::max(left, 0); x < std::min(right, width_); ++x, p += 3) {
        p[0] = c.b, p[1] = c.g, p[2] = c.r;
      }
    }
  }

  void Plot(int x, int y, Rgb c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = Row(y) + 3 * x;
    p[0] = c.b, p[1] = c.g, p[2] = c.r;
  }

 private:
  std::uint8_t* Row(int y) { return bits_ + static_cast<std::size_t>(y) * ((width_ * 3 + 3) & ~3); }

  int width_, height_;
  AutoDeleteDC dc_;
  AutoDeleteObject bitmap_;
  std::uint8_t* bits_ = nullptr;
  std::optional<ScopedSelectObject> select_;
};

// A car lapping an oval track: the scene moves visibly with every frame.
void DrawScene(Canvas& canvas, long frame) {
  const int w = canvas.Width(), h = canvas.Height();
  const int band = FrameCode::BandHeight(h);
  canvas.Fill(0, band, w, h - band, {46, 128, 52});  // grass

  const double cx = w / 2.0, cy = h / 2.0;
  const double outerX = w * 0.46, outerY = (h - 2 * band) * 0.46;
  const double innerX = outerX * 0.72, innerY = outerY * 0.62;
  for (int y = band; y < h - band; ++y) {
    for (int x = 0; x < w; ++x) {
      const double ox = (x - cx) / outerX, oy = (y - cy) / outerY;
      const double ix = (x - cx) / innerX, iy = (y - cy) / innerY;
      if (ox * ox + oy * oy <= 1.0 && ix * ix + iy * iy > 1.0) canvas.Plot(x, y, {96, 96, 100});
    }
  }

  // One lap every 120 frames, on the middle line of the track.
  const double angle = 2.0 * 3.14159265358979 * (frame % 120) / 120.0;
  const double laneX = (outerX + innerX) / 2, laneY = (outerY + innerY) / 2;
  const int carX = static_cast<int>(cx + laneX * std::cos(angle));
  const int carY = static_cast<int>(cy + laneY * std::sin(angle));
  const int size = std::max(4, w / 40);
  canvas.Fill(carX - size - 1, carY - size / 2 - 1, carX + size + 1, carY + size / 2 + 1, {20, 20, 20});
  canvas.Fill(carX - size, carY - size / 2, carX + size, carY + size / 2, {250, 200, 0});

  // The frame number in large digits, under the red band.
  GdiFlush();
  const int fontHeight = std::max(12, h / 8);
  AutoDeleteObject font(CreateFontA(-fontHeight, 0, 0, 0, FW_BOLD, 0, 0, 0, ANSI_CHARSET, 0, 0,
                                    NONANTIALIASED_QUALITY, 0, "Arial"));
  {
    ScopedSelectObject select(canvas.Dc(), font.Get());
    SetBkMode(canvas.Dc(), TRANSPARENT);
    SetTextColor(canvas.Dc(), RGB(255, 255, 255));
    const std::string text = std::to_string(frame);
    TextOutA(canvas.Dc(), w / 20, band + h / 40, text.c_str(), static_cast<int>(text.size()));
  }
  GdiFlush();
}

void DrawFrame(Canvas& canvas, long frame) {
  const int w = canvas.Width(), h = canvas.Height();
  const int band = FrameCode::BandHeight(h);
  DrawScene(canvas, frame);
  canvas.Fill(0, 0, w, band, {255, 0, 0});
  canvas.Fill(0, h - band, w, h, {0, 0, 255});
  // The code is drawn last, so nothing overlaps it.
  const FrameCode::Layout code(w, h);
  for (int i = 0; i < FrameCode::Cells; ++i) {
    const std::uint8_t v = code.CellIsWhite(i, static_cast<std::uint32_t>(frame)) ? 255 : 0;
    canvas.Fill(code.CellLeft(i), code.top, code.CellRight(i), code.bottom, {v, v, v});
  }
}

class ReplaySim {
 public:
  explicit ReplaySim(const Settings& settings) : settings_(settings), canvas_(settings.width, settings.height) {
    DrawFrame(canvas_, frame_);
  }

  void Advance(HWND window) {
    ++frame_;
    DrawFrame(canvas_, frame_);
    InvalidateRect(window, nullptr, FALSE);
    UpdateWindow(window);
    if (settings_.frameLimit >= 0 && frame_ >= settings_.frameLimit) PostMessageA(window, WM_CLOSE, 0, 0);
  }

  LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
      case WM_KEYDOWN:
        if (wParam == VK_NUMPAD6) Advance(window);
        if (wParam == VK_ESCAPE) PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
      case WM_CHAR:
        if (wParam == '|') Advance(window);
        return 0;
      case WM_TIMER:
        if (wParam == QuitTimer) PostMessageA(window, WM_CLOSE, 0, 0);
        return 0;
      case WM_ERASEBKGND:
        return 1;
      case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(window, &ps);
        BitBlt(dc, 0, 0, canvas_.Width(), canvas_.Height(), canvas_.Dc(), 0, 0, SRCCOPY);
        EndPaint(window, &ps);
        return 0;
      }
      case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
  }

 private:
  Settings settings_;
  Canvas canvas_;
  long frame_ = 0;
};

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* sim = reinterpret_cast<ReplaySim*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  return sim ? sim->Handle(window, message, wParam, lParam) : DefWindowProcA(window, message, wParam, lParam);
}

// The installation this copy of the simulator stands in: the game whose
// executable name it carries, read from the folder it lives in.
void ReadInstallation(Settings& settings) {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  const std::string exe = folder.substr(folder.find_last_of('\\') + 1);
  folder.resize(folder.size() - exe.size());

  Win32FileSystem files;
  for (const GameProfile& game : GameProfiles()) {
    if (_stricmp(exe.c_str(), game.Executable) != 0) continue;
    settings.title = std::string(game.Name) + " - Replay";
    const GameDisplayInfo info = game.ReadDisplayInfo(files, folder);
    if (info.Width > 0 && info.Height > 0) {
      settings.width = info.Width;
      settings.height = info.Height;
    }
    settings.fullScreen = info.FullScreen != 0 && info.Width != GameNotInstalled;
  }
}

void ReadCommandLine(Settings& settings, const char* arguments) {
  for (const char* p = arguments; (p = std::strchr(p, '/')) != nullptr; ++p) {
    if (_strnicmp(p, "/frames:", 8) == 0) settings.frameLimit = std::atol(p + 8);
    if (_strnicmp(p, "/seconds:", 9) == 0) settings.secondsLimit = std::atol(p + 9);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show) {
  Settings settings;
  ReadInstallation(settings);
  ReadCommandLine(settings, arguments);
  if (settings.fullScreen) {
    settings.width = GetSystemMetrics(SM_CXSCREEN);
    settings.height = GetSystemMetrics(SM_CYSCREEN);
  }

  WNDCLASSA cls{};
  cls.lpfnWndProc = WindowProc;
  cls.hInstance = instance;
  cls.hCursor = LoadCursor(nullptr, IDC_ARROW);
  cls.hIcon = LoadIcon(nullptr, IDI_APPLICATION);
  cls.lpszClassName = WindowClass;
  RegisterClassA(&cls);

  ReplaySim sim(settings);
  const DWORD style = settings.fullScreen ? WS_POPUP : (WS_OVERLAPPEDWINDOW & ~(WS_THICKFRAME | WS_MAXIMIZEBOX));
  RECT frame{0, 0, settings.width, settings.height};
  AdjustWindowRect(&frame, style, FALSE);
  const int x = settings.fullScreen ? 0 : 40, y = settings.fullScreen ? 0 : 40;
  HWND window = CreateWindowExA(settings.fullScreen ? WS_EX_TOPMOST : 0, WindowClass, settings.title.c_str(), style,
                                x, y, frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                                instance, &sim);
  ShowWindow(window, settings.fullScreen ? SW_SHOW : show);
  SetForegroundWindow(window);
  if (settings.secondsLimit >= 0) SetTimer(window, QuitTimer, static_cast<UINT>(settings.secondsLimit * 1000), nullptr);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  return 0;
}
