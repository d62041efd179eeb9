// The main window's Win32 view: every model control has its real window,
// the user's input reaches the model through the real notifications, the
// model's changes show, and the window keeps its computed size. Also the
// system's profile-string service as the settings rely on it.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>

#include "capture/GestLog.h"
#include "credits/CreditsState.h"
#include "platform/win32/Win32Clock.h"
#include "platform/win32/Win32FileSystem.h"
#include "platform/win32/Win32ProfileStrings.h"
#include "support/CallLog.h"
#include "support/FakeCaptureCommands.h"
#include "support/FakeCreditsPage.h"
#include "support/FakeDialogs.h"
#include "support/FakeSystem.h"
#include "ui/frmMain.h"
#include "ui/win32/MainWindowView.h"

namespace {

// The folder name carries the process id, so separate runs don't share a settings file. If the
// folder already exists, CreateDirectoryA's failure is ignored and the folder is reused.
std::string TempFolder() {
  char path[MAX_PATH] = {};
  GetTempPathA(MAX_PATH, path);
  std::string folder = std::string(path) + "karvelo-view-" + std::to_string(GetCurrentProcessId());
  CreateDirectoryA(folder.c_str(), nullptr);
  return folder;
}

// Text longer than 255 characters is cut off.
std::string Text(HWND window) {
  char text[256] = {};
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// Lets the window handle what is waiting, posted messages included.
void Pump() {
  MSG msg;
  while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageA(&msg);
  }
}

class MainWindowView_ : public testing::Test {
 protected:
  // The window exists before Form_Load, so the model's initial values reach real controls. Pumping
  // lets the show and its posted messages finish before any test looks.
  MainWindowView_() {
    view.Create();
    form.AttachCredits(credits);
    form.Form_Load();
    view.Show(SW_SHOWNORMAL);
    Pump();
  }
  ~MainWindowView_() override {
    form.CloseWindow = nullptr;
    DestroyWindow(view.Window());
    Pump();
    // RemoveDirectoryA only deletes an empty folder, so the settings file goes first.
    DeleteFileA((folder + "\\Karvelo.ini").c_str());
    RemoveDirectoryA(folder.c_str());
  }
  HWND Of(const Control& control) { return view.WindowOf(control); }

  std::string folder = TempFolder();
  CallLog log;
  Win32FileSystem files;
  Win32ProfileStrings profile;
  Win32Clock clock;
  FakeDialogs dialogs{&log};
  FakeSystem system{&log};
  GestLog trace{files, clock};
  FakeCaptureCommands capture{&log};
  CreditsState creditsState;
  FakeCreditsPage credits{creditsState, log};
  // The temporary folder is passed in as the form's folder, and the teardown deletes Karvelo.ini
  // from it.
  frmMain form{MainWindowServices{files, dialogs, profile, system, trace, capture, creditsState, folder, ""}};
  MainWindowView view{form, GetModuleHandleA(nullptr)};
};

TEST_F(MainWindowView_, EveryControlHasItsWindowAndOnlyTheFirstPageShows) {
  EXPECT_EQ(Text(view.Window()), "Karvelo vers. 2.1.a");
  for (const Control* c : std::initializer_list<const Control*>{
           &form.tabMain, &form.cmbGame, &form.txtPathEXE, &form.cmdSfogliaEXE, &form.txtPathDirTemp,
           &form.cmdPathDirTemp, &form.frmFormatoCattura, &form.optFormatoVideo[0], &form.optFormatoVideo[3],
           &form.frmDimensioni, &form.chkAspectFix, &form.chkFullScreen, &form.txtLarghezzaGPL, &form.txtAltezzaGPL,
           &form.txtLargh, &form.updLargh, &form.txtAltezza, &form.updAltezza, &form.txtPercLargh,
           &form.updPercLargh, &form.txtPercAltezz, &form.updPercAltezz, &form.frmAggiornamento,
           &form.cmbFramesSec, &form.txtDelay1, &form.updDelay1, &form.txtDelay2, &form.updDelay2, &form.txtDelay3,
           &form.updDelay3, &form.frmAvi, &form.chkAvi, &form.frmFrames, &form.chkFrames, &form.txtPrefisso,
           &form.sldFramesQuality, &form.cmdStartEXE, &form.picCredits, &form.picLogo, &form.txtCopyright,
           &form.imgTitolo})
    EXPECT_TRUE(IsWindow(Of(*c)));
  EXPECT_TRUE(IsWindowVisible(Of(form.frmTab[0])));
  // Only page 0 is visible; every other page frame starts hidden.
  for (int i = 1; i < frmMain::PageCount; ++i) EXPECT_FALSE(IsWindowVisible(Of(form.frmTab[i]))) << i;
  EXPECT_EQ(SendMessageA(Of(form.tabMain), TCM_GETITEMCOUNT, 0, 0), 5);
  EXPECT_EQ(SendMessageA(Of(form.cmbGame), CB_GETCOUNT, 0, 0), 4);
  EXPECT_EQ(SendMessageA(Of(form.cmbFramesSec), CB_GETCOUNT, 0, 0), 10);
  EXPECT_EQ(SendMessageA(Of(form.optFormatoVideo[3]), BM_GETCHECK, 0, 0), BST_CHECKED);
  EXPECT_FALSE(IsWindowEnabled(Of(form.txtPathEXE)));
  EXPECT_FALSE(IsWindowEnabled(Of(form.cmdStartEXE)));
  EXPECT_EQ(Text(Of(form.txtDelay1)), "80");
  EXPECT_EQ(SendMessageA(Of(form.sldFramesQuality), TBM_GETPOS, 0, 0), 5);

  // The tab control counts from 0 and the model from 1. Control tab 2 is therefore model tab 3,
  // whose frame is frmTab[2].
  TabCtrl_SetCurFocus(Of(form.tabMain), 2);  // the user picks "&Resolution"
  Pump();
  EXPECT_EQ(form.tabMain.SelectedIndex(), 3);
  EXPECT_TRUE(IsWindowVisible(Of(form.frmTab[2])));
  EXPECT_FALSE(IsWindowVisible(Of(form.frmTab[0])));
}

TEST_F(MainWindowView_, TypingAndTheSpinnerGoThroughTheModel) {
  form.tabMain.Select(3);
  form.txtLarghezzaGPL.SetText("640");
  form.txtAltezzaGPL.SetText("480");
  const HWND width = Of(form.txtLargh);
  SetFocus(width);
  SendMessageA(width, EM_SETSEL, 0, -1);
  // Keys go through WM_CHAR, so the edit's filter sees them. "32x0" becomes 320, and with 640 x
  // 480 the height follows as 320 * 480 / 640 = 240, which is 50 percent.
  for (char key : std::string("32x0")) SendMessageA(width, WM_CHAR, static_cast<WPARAM>(key), 0);
  EXPECT_EQ(form.txtLargh.Text(), "320");  // "x" dropped by the filter
  EXPECT_EQ(Text(Of(form.txtAltezza)), "240");
  EXPECT_EQ(Text(Of(form.txtPercLargh)), "50");

  // A click on the spinner's upper arrow.
  const HWND spinner = Of(form.updLargh);
  RECT r;
  GetClientRect(spinner, &r);
  // A point a quarter of the way down the client area lies on the upper arrow.
  const LPARAM top = MAKELPARAM(r.right / 2, r.bottom / 4);
  SendMessageA(spinner, WM_LBUTTONDOWN, MK_LBUTTON, top);
  SendMessageA(spinner, WM_LBUTTONUP, 0, top);
  Pump();
  EXPECT_EQ(Text(width), "330");
  // One step adds 10 to the width, making 330. Then 330 * 480 / 640 = 247.5 shows as 247.
  EXPECT_EQ(form.txtAltezza.Text(), "247");

  SendMessageA(Of(form.chkAvi), BM_CLICK, 0, 0);
  EXPECT_EQ(form.chkAvi.Value(), vbChecked);
  EXPECT_EQ(SendMessageA(Of(form.chkAvi), BM_GETCHECK, 0, 0), BST_CHECKED);
}

TEST_F(MainWindowView_, LeavingAFieldForAnotherControlChecksIt) {
  form.tabMain.Select(3);
  SetFocus(Of(form.txtDelay1));
  SetWindowTextA(Of(form.txtDelay1), "7");
  SetFocus(Of(form.txtDelay2));
  // The focus change posts the check, so pumping is needed before the dialog is recorded. A
  // rejected "7" keeps the focus in the field.
  Pump();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Valore non valido");
  EXPECT_EQ(GetFocus(), Of(form.txtDelay1));
}

TEST_F(MainWindowView_, AnyResizeSnapsBack) {
  RECT before, after;
  GetWindowRect(view.Window(), &before);
  SetWindowPos(view.Window(), nullptr, 0, 0, 900, 700, SWP_NOMOVE | SWP_NOZORDER);
  Pump();
  GetWindowRect(view.Window(), &after);
  EXPECT_EQ(after.right - after.left, before.right - before.left);
  EXPECT_EQ(after.bottom - after.top, before.bottom - before.top);
  // The outer width must match the form's width in twips converted to pixels, within a pixel of
  // rounding.
  EXPECT_NEAR(before.right - before.left, form.Me.Bounds().Width / form.Me.TwipsPerPixelX, 1);
}

TEST(Win32ProfileStrings_, BehavesAsTheSettingsRelyOn) {
  const std::string file = TempFolder() + "\\profile.ini";
  Win32ProfileStrings profile;
  // A missing key gives the default, but a written empty value reads back empty, not as the
  // default.
  EXPECT_EQ(profile.Get("S", "k", "dflt", file), "dflt");
  profile.Write("S", "k", "", file);
  EXPECT_EQ(profile.Get("S", "k", "dflt", file), "");
  profile.Write("S", "long", std::string(300, 'y'), file);
  // Section and key match regardless of case. A 300-character value reads back as 254 characters,
  // the length the settings can rely on.
  EXPECT_EQ(profile.Get("s", "LONG", "", file), std::string(254, 'y'));
  DeleteFileA(file.c_str());
}

}  // namespace
