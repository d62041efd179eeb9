#pragma once
// The main window on the native seams: a real program folder in a temporary
// folder, real files and settings, scripted dialogs, capture and credits.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "capture/GestLog.h"
#include "credits/CreditsState.h"
#include "platform/posix/PosixFileSystem.h"
#include "platform/posix/PosixProfileStrings.h"
#include "support/CallLog.h"
#include "support/FakeCaptureCommands.h"
#include "support/FakeClock.h"
#include "support/FakeCreditsPage.h"
#include "support/FakeDialogs.h"
#include "support/FakeSystem.h"
#include "support/TempFolder.h"
#include "ui/frmMain.h"

// Remembers what the view was asked to do for one control.
class BindingSpy final : public ControlBinding {
 public:
  int refreshes = 0;
  int focusRequests = 0;
  void Refresh() override { ++refreshes; }
  void Focus() override { ++focusRequests; }
};

// Types text at the end of a field key by key, each key through the field's
// KeyPress filter, as the user does.
inline void TypeInto(TextBox& field, const std::string& keys) {
  for (char key : keys) {
    const std::int16_t kept = field.FilterKey(static_cast<std::int16_t>(key));
    if (kept == 0) continue;
    std::string text = field.Text();
    if (kept == 8) {
      if (!text.empty()) text.pop_back();
    } else if (kept != 9) {
      text += static_cast<char>(kept);
    }
    field.SetText(text);
  }
}

class MainWindowTest : public testing::Test {
 protected:
  TempFolder temp;
  std::string programFolder = temp.Path().string() + "\\program";
  CallLog log;
  PosixFileSystem files;
  PosixProfileStrings profile;
  FakeDialogs dialogs{&log};
  FakeSystem system{&log};
  FakeClock clock;
  GestLog trace{files, clock};
  FakeCaptureCommands capture{&log};
  CreditsState creditsState;
  FakeCreditsPage credits{creditsState, log};
  std::string commandLine;
  std::unique_ptr<frmMain> form;

  MainWindowTest() { temp.MakeFolder("program"); }

  std::string IniPath() const { return programFolder + "\\Karvelo.ini"; }
  void WriteIni(const std::string& content) { temp.Write("program/Karvelo.ini", content); }

  // Makes the window and runs its load, as the program's entry does.
  frmMain& Load() {
    form = std::make_unique<frmMain>(MainWindowServices{files, dialogs, profile, system, trace, capture,
                                                        creditsState, programFolder, commandLine});
    form->AttachCredits(credits);
    form->Form_Load();
    return *form;
  }

  // A NASCAR 2003 installation with its display settings; its executable's
  // full path.
  std::string InstallNR2003(const std::string& dir, int width, int height, bool fullScreen = false) {
    temp.MakeFolder(dir + "/players");
    temp.MakeFolder(dir + "/tracks");
    temp.Write(dir + "/NR2003.exe", "MZ");
    temp.Write(dir + "/app.ini", "[Graphics]\r\nwindowWidth=" + std::to_string(width) + "\r\nwindowHeight=" +
                                     std::to_string(height) + "\r\nfullScreen=" + (fullScreen ? "1" : "0") + "\r\n");
    return temp.Path().string() + "\\" + dir + "\\NR2003.exe";
  }

  // Loads the window with a source of `width` x `height` read from a game.
  frmMain& LoadWithSource(int width, int height) {
    frmMain& f = Load();
    f.optFormatoVideo[0].SetValue(true);
    f.GamePaths[3] = InstallNR2003("game", width, height);
    f.cmbGame.SetListIndex(3);
    return f;
  }
};
