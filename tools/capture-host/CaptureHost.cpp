// A stand-in for the main window's Start command: runs one capture run with
// the real Win32 services and the settings given on the command line, then
// quits. End-to-end tests and benchmarks drive it like the real program.
//
//   capture-host.exe /exe:PATH [/avi:PATH] [/fps:18] [/size:640x480]
//     [/format:0] [/grab:20] [/save:0] [/adv:0] [/fullscreen]
//     [/frames:FOLDER\PREFIX] [/quality:90] [/log:PATH] [/codec]
#include "capture/GestLog.h"
#include "capture/modMain.h"

#include <windows.h>
#include <shellapi.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32KeyPushLibrary.h"
#include "platform/win32/Win32Keyboard.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32Surfaces.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32Video.h"
#include "platform/win32/Win32Windows.h"
#include "TestCompressor.h"

namespace {

class HostWindow final : public CaptureWindow {
 public:
  HostWindow(HWND window, std::string exe) : window_(window), exe_(std::move(exe)) {}
  WindowRef Handle() override { return reinterpret_cast<WindowRef>(window_); }
  std::string PathEXE() override { return exe_; }
  void SetEnabled(bool enabled) override { EnableWindow(window_, enabled); }
  FileDialog& dlgMain() override { return dialog_; }

 private:
  HWND window_;
  std::string exe_;
  FileDialog dialog_;
};

// "/name:value" arguments; quotes around an argument are taken off.
std::vector<std::string> Arguments() {
  std::vector<std::string> args;
  int count = 0;
  LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
  for (int i = 1; i < count; ++i) {
    char text[2048];
    WideCharToMultiByte(CP_ACP, 0, wide[i], -1, text, sizeof text, nullptr, nullptr);
    args.emplace_back(text);
  }
  LocalFree(wide);
  return args;
}

std::string Option(const std::vector<std::string>& args, const std::string& name, const std::string& fallback = "") {
  const std::string key = "/" + name + ":";
  for (const auto& a : args) {
    if (a.rfind(key, 0) == 0) return a.substr(key.size());
    if (a == "/" + name) return "1";
  }
  return fallback;
}

std::int16_t Number(const std::vector<std::string>& args, const std::string& name, int fallback) {
  const std::string text = Option(args, name);
  return static_cast<std::int16_t>(text.empty() ? fallback : std::atoi(text.c_str()));
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  const auto args = Arguments();
  WNDCLASSA cls{};
  cls.lpfnWndProc = DefWindowProcA;
  cls.hInstance = instance;
  cls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  cls.lpszClassName = "KarveloCaptureHost";
  RegisterClassA(&cls);
  HWND window = CreateWindowA(cls.lpszClassName, "Karvelo capture host", WS_OVERLAPPEDWINDOW, 0, 0, 320, 200,
                              nullptr, nullptr, instance, nullptr);
  ShowWindow(window, SW_SHOWNORMAL);

  if (!Option(args, "codec").empty()) InstallTestCompressor();

  Win32Clock clock;
  Win32Dialogs dialogs;
  Win32FileSystem files;
  Win32Keyboard keyboard;
  Win32KeyPushLibrary keyPush;
  Win32Processes processes;
  Win32Surfaces surfaces;
  Win32System system;
  Win32Video video;
  Win32Windows windows;
  GestLog log(files, clock);
  log.LogPath = Option(args, "log");
  std::int16_t creditsState = 0;
  modMain capture({clock, dialogs, files, keyboard, keyPush, processes, surfaces, system, video, windows}, log,
                  creditsState);

  HostWindow host(window, Option(args, "exe"));
  host.dlgMain().FileName = Option(args, "avi");
  CaptureSettings settings;
  settings.MainWindow = &host;
  settings.CreateAvi = Option(args, "avi").empty() ? 0 : -1;
  settings.VideoFormat = Number(args, "format", 0);
  const std::string size = Option(args, "size", "640x480");
  settings.Width = static_cast<std::int16_t>(std::atoi(size.c_str()));
  settings.Height = static_cast<std::int16_t>(std::atoi(size.c_str() + size.find('x') + 1));
  settings.FramesPerSecond = Number(args, "fps", 18);
  settings.GrabDelay = Number(args, "grab", 20);
  settings.SaveDelay = Number(args, "save", 0);
  settings.AdvanceDelay = Number(args, "adv", 0);
  settings.FullScreen = Option(args, "fullscreen").empty() ? 0 : -1;
  const std::string frames = Option(args, "frames");
  settings.SaveFrames = frames.empty() ? 0 : -1;
  const auto slash = frames.find_last_of('\\');
  settings.FramesFolder = slash == std::string::npos ? "" : frames.substr(0, slash + 1);
  settings.FramePrefix = slash == std::string::npos ? frames : frames.substr(slash + 1);
  settings.FrameQuality = Number(args, "quality", 90);

  capture.RunCapture(settings);
  capture.StopCapture();
  DestroyWindow(window);
  return 0;
}
