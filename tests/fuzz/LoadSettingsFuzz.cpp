// Any bytes as "Karvelo.ini": the window loads them into its controls, which
// must come out in their ranges, and saves them back on exit.
#include <cstdlib>
#include <string>

#include "capture/GestLog.h"
#include "credits/CreditsState.h"
#include "platform/posix/PosixProfileStrings.h"
#include "support/CallLog.h"
#include "support/FakeCaptureCommands.h"
#include "support/FakeClock.h"
#include "support/FakeCreditsPage.h"
#include "support/FakeDialogs.h"
#include "support/FakeSystem.h"
#include "support/MemoryFileSystem.h"
#include "support/TempFolder.h"
#include "ui/frmMain.h"

namespace {

void Expect(bool holds) {
  if (!holds) std::abort();
}

// The settings file lives on disk, where the profile-string service reads
// it; everything else the window looks at is in memory: the program folder,
// a frames folder and one NASCAR 2003 installation the file may name.
struct Bench {
  TempFolder temp;
  std::string programFolder = temp.Path().string();
  MemoryFileSystem files;

  Bench() {
    files.AddFolder(programFolder);
    files.AddFolder("C:\\Frames");
    files.AddFolder("C:\\NR2003\\players");
    files.AddFolder("C:\\NR2003\\tracks");
    files.AddFile("C:\\NR2003\\NR2003.exe", "MZ");
    files.AddFile("C:\\NR2003\\app.ini", "[Graphics]\r\nwindowWidth=800\r\nwindowHeight=600\r\nfullScreen=0\r\n");
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Bench bench;
  bench.temp.Write("Karvelo.ini", std::string(reinterpret_cast<const char*>(data), size));

  CallLog log;
  PosixProfileStrings profile;
  FakeDialogs dialogs{&log};
  FakeSystem system{&log};
  FakeClock clock;
  GestLog trace{bench.files, clock};
  FakeCaptureCommands capture{&log};
  CreditsState creditsState;
  FakeCreditsPage credits{creditsState, log};
  frmMain form(MainWindowServices{bench.files, dialogs, profile, system, trace, capture, creditsState,
                                  bench.programFolder, ""});
  form.AttachCredits(credits);
  form.Form_Load();

  Expect(form.cmbGame.ListIndex() >= -1 && form.cmbGame.ListIndex() <= 3);
  Expect(form.cmbFramesSec.ListIndex() >= -1 && form.cmbFramesSec.ListIndex() <= 9);
  Expect(form.sldFramesQuality.Value() >= 0 && form.sldFramesQuality.Value() <= 100);
  int selected = 0;
  for (int i = 0; i < 4; ++i) selected += form.optFormatoVideo[i].Value() ? 1 : 0;
  Expect(selected == 1);
  Expect(dialogs.shown.empty());

  form.Unload();
  return 0;
}
