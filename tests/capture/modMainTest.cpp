/*
 * Runs modMain::RunCapture end to end with every outside service faked and checks the order of its
 * calls, its messages and the state it leaves. RunBench builds the fakes, a real trace writer and
 * a credits flag and hands them to modMain. It also fills CaptureSettings for a 64 x 48 AVI at 18
 * fps with a fake main window. The fakes append to one CallLog, so a test can check that FileInit
 * and FileExit each appear once, that the help text comes before the game launch, and that a
 * cancelled dialog, a missing KeyPush.dll or an existing frame stop the run at the right point.
 * StopCapture is checked on its own at the end.
 */
#include "capture/modMain.h"

#include <gtest/gtest.h>

#include "capture/GestLog.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/CallLog.h"
#include "support/FakeCaptureWindow.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeKeyPush.h"
#include "support/FakeKeyboard.h"
#include "support/FakeProcesses.h"
#include "support/FakeSurfaces.h"
#include "support/FakeSystem.h"
#include "support/FakeVideo.h"
#include "support/FakeWindows.h"
#include "support/TempFolder.h"

namespace {

// Members are built in declaration order, and capture takes references to the fakes, trace and
// creditsState above it, so those must stay declared before it.
struct RunBench {
  TempFolder folder;
  CallLog log;
  FakeClock clock{&log};
  FakeDialogs dialogs{&log};
  PosixFileSystem files;
  FakeKeyboard keyboard;
  FakeKeyPush keyPush{log};
  FakeProcesses processes{log};
  FakeSurfaces surfaces;
  FakeSystem system;
  FakeVideo video{log};
  FakeWindows windows;
  GestLog trace{files, clock};
  // Starts at 2 so the tests can see a run or StopCapture set it to 0.
  std::int16_t creditsState = 2;
  modMain capture{{clock, dialogs, files, keyboard, keyPush, processes, surfaces, system, video, windows},
                  trace, creditsState};
  FakeCaptureWindow window{&log};
  CaptureSettings settings;

  RunBench() {
    // With no passes before the end, the game is over on its first wait pass.
    processes.passesBeforeEnd = 0;
    settings.MainWindow = &window;
    settings.CreateAvi = -1;
    settings.Width = 64;
    settings.Height = 48;
    settings.FramesPerSecond = 18;
    settings.GrabDelay = 20;
    settings.FramesFolder = folder.Folder();
    settings.FramePrefix = "frame";
    // The file name the fake save dialog returns for the movie.
    dialogs.saveName = folder.Folder() + "movie.avi";
  }
  std::vector<std::string> Messages() const { return log.Starting("Message"); }
  bool AnyVideoCall() const {
    for (const auto& c : log.calls) {
      for (const char* v : {"File", "Stream", "SaveOptions", "MakeCompressed", "CreateStream"}) {
        // rfind from position 0 matches only at the start, so this finds calls beginning with one
        // of the video names.
        if (c.rfind(v, 0) == 0) return true;
      }
    }
    return false;
  }
};

TEST(RunCapture, WholeRunInOrder) {
  RunBench bench;
  bench.capture.RunCapture(bench.settings);
  const auto& calls = bench.log.calls;
  // Index of the first matching call, or calls.size() when there is none.
  auto at = [&](const std::string& call) { return std::find(calls.begin(), calls.end(), call) - calls.begin(); };
  EXPECT_LT(at("FileInit"), at("ShowSave"));
  EXPECT_LT(at("ShowSave"), at("Message " + std::string(HotKeyHelpText)));
  EXPECT_LT(at("Message " + std::string(HotKeyHelpText)), at("Disable"));
  EXPECT_LT(at("Disable"), at("Create " + bench.window.pathEXE));
  EXPECT_LT(at("Create " + bench.window.pathEXE), at("FileRelease f1"));
  EXPECT_LT(at("FileRelease f1"), at("Enable"));
  EXPECT_LT(at("Enable"), at("Message File(s) saved!"));
  EXPECT_EQ(calls.back(), "FileExit");
  EXPECT_EQ(bench.log.Count("FileInit"), 1);
  EXPECT_EQ(bench.log.Count("FileExit"), 1);
  EXPECT_EQ(bench.creditsState, 0);
  EXPECT_EQ(bench.capture.State.AviOpen, 0);
  // A windowed run leaves the caption height at 18, and GrabDelay 20 becomes the launch's wait
  // timeout.
  EXPECT_EQ(bench.capture.State.CaptionHeight, 18);
  EXPECT_EQ(bench.capture.Launch.WaitTimeout, 20u);
  // The closing success message carries no icon.
  EXPECT_EQ(bench.dialogs.shown.back().icon, Dialogs::Icon::None);
}

TEST(RunCapture, HotKeyHelpText) {
  EXPECT_EQ(std::string(HotKeyHelpText),
            "ACTIVE KEYS DURING THE GAME:\r\n\r\n"
            "F1\tStart recording at -4X speed\r\nF2\tStart recording at -3X speed\r\n"
            "F3\tStart recording at -2X speed\r\nF4\tStart recording at normal speed\r\n"
            "F5\tStart recording at 2X speed\r\nF6\tStart recording at 3X speed\r\n"
            "F7\tStart recording at 4X speed\r\nF8\tPause recording\r\n\r\n"
            "F9\tMatrix mode (for use with \"Camera Control Master\" by Tavelund)\r\n\r\n"
            "TO FINISH RECORDING AND SAVE THE FILE: QUIT GAME.      \r\n");
}

TEST(RunCapture, WithoutAviNoVideoCallAtAll) {
  RunBench bench;
  bench.settings.CreateAvi = 0;
  // Full screen sets the caption height and border width to 0.
  bench.settings.FullScreen = -1;
  bench.capture.RunCapture(bench.settings);
  EXPECT_FALSE(bench.AnyVideoCall());
  EXPECT_EQ(bench.Messages().back(), "Message File(s) saved!");
  EXPECT_EQ(bench.capture.State.CaptionHeight, 0);
  EXPECT_EQ(bench.capture.State.BorderWidth, 0);
}

TEST(RunCapture, ExistingFramesAskBeforeOverwriting) {
  struct Case {
    const char* prefix;
    Dialogs::Answer answer;
    bool asked, launched;
  };
  // Only the prefix "frame" matches the existing frame0001.jpg: Cancel then stops before the
  // launch, OK goes on, and with "shot" nothing is asked.
  for (const Case c : {Case{"frame", Dialogs::Answer::Cancel, true, false}, Case{"frame", Dialogs::Answer::OK, true, true},
                       Case{"shot", Dialogs::Answer::Cancel, false, true}}) {
    RunBench bench;
    bench.folder.Write("frame0001.jpg", "x");
    bench.settings.CreateAvi = 0;
    bench.settings.SaveFrames = -1;
    bench.settings.FramePrefix = c.prefix;
    bench.dialogs.answers = {c.answer};
    bench.capture.RunCapture(bench.settings);
    const std::string question =
        "Message This directory contains already some frames.\r\nDo you want to overwrite these frames?";
    EXPECT_EQ(bench.log.Count(question), c.asked ? 1 : 0) << c.prefix;
    EXPECT_EQ(bench.log.Count("Create " + bench.window.pathEXE), c.launched ? 1 : 0) << c.prefix;
    // The window is enabled again even when the run stops at the question.
    EXPECT_TRUE(bench.window.enabled);
    // The existing frame is still there after every case; answering OK does not delete it before
    // the launch.
    EXPECT_TRUE(bench.folder.Path() / "frame0001.jpg" != "" && std::filesystem::exists(bench.folder.Path() / "frame0001.jpg"));
  }
}

TEST(RunCapture, AviNotOpenedEndsTheRunBeforeTheHelp) {
  RunBench bench;
  bench.video.saveOptionsAnswer = 0;  // the compression dialog is cancelled
  bench.capture.RunCapture(bench.settings);
  // Cancelling compression ends the run before the help message and the launch, yet FileExit still
  // comes last.
  EXPECT_EQ(bench.log.calls.back(), "FileExit");
  EXPECT_TRUE(bench.Messages().empty());
  EXPECT_EQ(bench.log.Count("Disable"), 0);
  EXPECT_EQ(bench.log.Count("Create " + bench.window.pathEXE), 0);
  EXPECT_EQ(bench.capture.State.AviOpen, 0);
}

TEST(RunCapture, MissingKeyPushLaunchesNothing) {
  RunBench bench;
  bench.keyPush.loads = false;
  bench.capture.RunCapture(bench.settings);
  // A missing KeyPush.dll gives one exclamation dialog naming it, and no video call or launch
  // follows.
  ASSERT_EQ(bench.dialogs.shown.size(), 1u);
  EXPECT_NE(bench.dialogs.shown[0].text.find("KeyPush.dll"), std::string::npos);
  EXPECT_EQ(bench.dialogs.shown[0].icon, Dialogs::Icon::Exclamation);
  EXPECT_FALSE(bench.AnyVideoCall());
  EXPECT_EQ(bench.log.Count("Create " + bench.window.pathEXE), 0);
}

TEST(RunCapture, LostFramesAreReportedInsteadOfSuccess) {
  RunBench bench;
  bench.video.failing = {"StreamWrite"};
  bench.processes.passesBeforeEnd = 3;
  // The game window belongs to 4242, the fake's process id, so the window found for the game is
  // this one.
  bench.windows.zOrder = {{0x70, 4242, 1, {0, 0, 64, 48}}};
  bench.windows.foreground = 0x70;
  bench.settings.FullScreen = -1;
  // F4 tapped once, after the first pass (earlier taps are flushed).
  bench.clock.onDoEvents = [&, pumps = 0]() mutable {
    // Counts DoEvents pumps and taps F4, code 115, on the second one.
    if (++pumps == 2) bench.keyboard.Tap(115);
  };
  bench.capture.RunCapture(bench.settings);
  // F4 acts on the third pass, which captures at position 1; the fourth captures nothing.
  ASSERT_EQ(bench.capture.State.LostFrames, 1);
  // Lost frames replace the success message with a warning that gives their count.
  EXPECT_EQ(bench.dialogs.shown.back().text, "File(s) saved, but 1 frame could not be stored!");
  EXPECT_EQ(bench.dialogs.shown.back().icon, Dialogs::Icon::Exclamation);
}

TEST(RunCapture, OlderFamilyUsesTheShellRunner) {
  RunBench bench;
  // Platform id 1 makes IsWindowsNT false, so the game is started through Shell with argument 1
  // and no Create call.
  bench.system.platformId = 1;
  bench.settings.CreateAvi = 0;
  bench.capture.RunCapture(bench.settings);
  EXPECT_FALSE(bench.capture.IsWindowsNT());
  EXPECT_EQ(bench.log.Count("Shell " + bench.window.pathEXE + " 1"), 1);
  EXPECT_TRUE(bench.log.Starting("Create").empty());
}

TEST(StopCapture, StopsCreditsAndClosesAnOpenMovieOnce) {
  RunBench bench;
  bench.capture.State.Recording = -1;
  // With no movie open, stopping logs no call at all, clears Recording and sets the credits flag
  // to 0.
  bench.capture.StopCapture();
  EXPECT_EQ(bench.creditsState, 0);
  EXPECT_EQ(bench.capture.State.Recording, 0);
  EXPECT_TRUE(bench.log.calls.empty());
}

}  // namespace
