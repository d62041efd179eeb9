// karvelo.exe: the program's entry. It makes the services once, the main
// window with its view and credits page, loads the window and runs its
// messages until the window is gone.
// The capture engine's own names (VK_F1 ...) come before the system's macros.
#include "capture/GestLog.h"
#include "capture/modMain.h"

#include <windows.h>
#include <commctrl.h>

#include <string>

#include "credits/Credits.h"
#include "credits/win32/CreditsArt.h"
#include "credits/win32/InstalledFonts.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32Dialogs.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32KeyPushLibrary.h"
#include "platform/win32/Win32Keyboard.h"
#include "platform/win32/Win32Processes.h"
#include "platform/win32/Win32ProfileStrings.h"
#include "platform/win32/Win32Surfaces.h"
#include "platform/win32/Win32System.h"
#include "platform/win32/Win32Video.h"
#include "platform/win32/Win32Windows.h"
#include "ui/frmMain.h"
#include "ui/win32/MainWindowView.h"

namespace {

// The capture run as the window's Start command and unload use it.
class CaptureEngine final : public CaptureCommands {
 public:
  explicit CaptureEngine(modMain& run) : run_(run) {}
  void RunCapture(const CaptureSettings& settings) override { run_.RunCapture(settings); }
  void StopCapture() override { run_.StopCapture(); }

 private:
  modMain& run_;
};

// The executable's folder, ending in "\" only when it is a drive root.
std::string ProgramFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  folder.erase(folder.find_last_of('\\') + 1);
  if (folder.size() > 3 && folder.back() == '\\') folder.pop_back();
  return folder;
}

// The logo on the credits page, drawn at its box's size.
void PaintLogo(HBITMAP logo, HWND box, HDC dc) {
  if (!logo) return;
  AutoDeleteDC memory(CreateCompatibleDC(dc));
  ScopedSelectObject select(memory.Get(), logo);
  BITMAP info;
  GetObject(logo, sizeof info, &info);
  RECT r;
  GetClientRect(box, &r);
  SetStretchBltMode(dc, COLORONCOLOR);
  StretchBlt(dc, 0, 0, r.right, r.bottom, memory.Get(), 0, 0, info.bmWidth, info.bmHeight, SRCCOPY);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR arguments, int show) {
  INITCOMMONCONTROLSEX controls{sizeof controls, ICC_TAB_CLASSES | ICC_UPDOWN_CLASS | ICC_BAR_CLASSES |
                                                     ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES};
  InitCommonControlsEx(&controls);

  Win32Clock clock;
  Win32Dialogs dialogs;
  Win32FileSystem files;
  Win32Keyboard keyboard;
  Win32KeyPushLibrary keyPush;
  Win32Processes processes;
  Win32ProfileStrings profile;
  Win32Surfaces surfaces;
  Win32System system;
  Win32Video video;
  Win32Windows windows;
  GestLog log(files, clock);
  CreditsState creditsState;
  modMain capture({clock, dialogs, files, keyboard, keyPush, processes, surfaces, system, video, windows}, log,
                  creditsState.Value);
  CaptureEngine engine(capture);

  frmMain form(MainWindowServices{files, dialogs, profile, system, log, engine, creditsState, ProgramFolder(),
                                  arguments ? arguments : ""});
  MainWindowView view(form, instance);
  view.Create();
  Credits credits(form, creditsState, surfaces, clock, LoadCreditsBackgrounds(), IsFontInstalled);
  form.AttachCredits(credits);
  const AutoDeleteObject logo = LoadCreditsLogo();
  form.picLogo.Paint = [&](std::uintptr_t dc) {
    PaintLogo(static_cast<HBITMAP>(logo.Get()), view.WindowOf(form.picLogo), reinterpret_cast<HDC>(dc));
  };

  form.Form_Load();
  view.Show(show);

  MSG msg;
  while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
    if (view.PreTranslate(msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
  form.picLogo.Paint = nullptr;
  return static_cast<int>(msg.wParam);
}
