/*
 * Checks the two game runners and modGestWindow's window lookups against fakes that write every
 * call into one CallLog. RunnerServices bundles the fake processes, the fake clock, modGestWindow
 * and a callback that logs "Pass" on each wait pass. A test can then compare the exact
 * interleaving of launch, passes, waits and close. ShellAndWait reports success as a bool and
 * OpenAndWait as a code; each is run for a normal end and for a launch that fails, and OpenAndWait
 * also for an exit code that can't be read.
 */
#include "capture/GameRunners.h"

#include <gtest/gtest.h>

#include "capture/modGestWindow.h"
#include "support/CallLog.h"
#include "support/FakeClock.h"
#include "support/FakeProcesses.h"
#include "support/FakeWindows.h"

namespace {

struct RunnerBench {
  CallLog log;
  FakeProcesses processes{log};
  FakeClock clock{&log};
  FakeWindows windows;
  CaptureState state;
  modGestWindow gestWindow{windows, state};
  // The callback writes to log through this; log is declared first, so it exists before the
  // callback can run.
  RunnerServices services{processes, clock, gestWindow, [this]() { log.Add("Pass"); }};
};

TEST(ShellAndWait, OnePassPerTimeoutUntilTheGameEnds) {
  struct Case {
    std::uint32_t timeout, expectedWait;
  };
  // A timeout of 40 waits 40 ms per pass, and a timeout of 0 is replaced by 1000.
  for (const Case c : {Case{40, 40}, Case{0, 1000}}) {
    RunnerBench bench;
    // Two passes before the end give three passes in the log: the pass on which the game is found
    // ended is logged as well.
    bench.processes.passesBeforeEnd = 2;
    LaunchInfo launch{"C:\\Program Files\\NR2003\\NR2003.exe", c.timeout};
    EXPECT_TRUE(ShellAndWait(launch, bench.services));
    const std::string wait = "Wait " + std::to_string(c.expectedWait);
    const std::vector<std::string> pass = {"Pass", "DoEvents", wait, "DoEvents"};
    std::vector<std::string> expected = {"Create C:\\Program Files\\NR2003\\NR2003.exe"};
    for (int i = 0; i < 3; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("Close");
    EXPECT_EQ(bench.log.calls, expected);
    // 4242 is the fake's process id, stored both in the shared state and in the LaunchInfo passed
    // in.
    EXPECT_EQ(bench.state.GameProcessId, 4242u);
    EXPECT_EQ(launch.ProcessId, 4242u);
  }
}

TEST(ShellAndWait, GameThatCannotStartMakesOnePass) {
  RunnerBench bench;
  bench.processes.canStart = false;
  LaunchInfo launch{"C:\\nothing.exe", 20};
  // A failed start still makes one pass but records no process id and no game window.
  EXPECT_FALSE(ShellAndWait(launch, bench.services));
  EXPECT_EQ(bench.log.Count("Pass"), 1);
  EXPECT_EQ(bench.state.GameProcessId, 0u);
  EXPECT_EQ(bench.state.GameWindow, modGestWindow::NoWindow);
}

TEST(OpenAndWait, PollsTheExitCodeWithThePauseBetweenPasses) {
  struct Case {
    std::int16_t pause;
    bool sleeps;
  };
  // A positive pause sleeps that many ms between passes; 0 and -5 skip the sleep but keep both
  // DoEvents calls.
  for (const Case c : {Case{30, true}, Case{0, false}, Case{-5, false}}) {
    RunnerBench bench;
    bench.processes.passesBeforeEnd = 1;
    EXPECT_EQ(OpenAndWait("C:\\Games\\gpl.exe", c.pause, 1, bench.services), 0);
    std::vector<std::string> pass = {"ExitCode", "Pass", "DoEvents"};
    if (c.sleeps) pass.push_back("Sleep " + std::to_string(c.pause));
    pass.push_back("DoEvents");
    // The last argument, 1, is passed on to Shell; the exit code is read once before the loop and
    // once per pass, and one pass before the end gives two passes.
    std::vector<std::string> expected = {"Shell C:\\Games\\gpl.exe 1", "Open 4242", "ExitCode"};
    for (int i = 0; i < 2; ++i) expected.insert(expected.end(), pass.begin(), pass.end());
    expected.push_back("Close");
    EXPECT_EQ(bench.log.calls, expected) << c.pause;
  }
}

TEST(OpenAndWait, ShellFailureEndsWithCodeTwoBeforeAnyPass) {
  RunnerBench bench;
  bench.processes.canStart = false;
  // When Shell fails, the run ends with 2 before the first pass.
  EXPECT_EQ(OpenAndWait("C:\\nothing.exe", 20, 1, bench.services), 2);
  EXPECT_EQ(bench.log.Count("Pass"), 0);
}

TEST(OpenAndWait, UnreadableExitCodeStillEndsTheLoop) {
  // Whether or not the process can be opened, an unreadable exit code ends the loop after at most
  // one pass and still returns 0.
  for (bool canOpen : {false, true}) {
    RunnerBench bench;
    bench.processes.canOpen = canOpen;
    bench.processes.exitCodeReadable = false;
    EXPECT_EQ(OpenAndWait("C:\\Games\\gpl.exe", 20, 1, bench.services), 0);
    EXPECT_LE(bench.log.Count("Pass"), 1);
  }
}

TEST(GestWindow, FindsTheProcessWindowHighestInZOrder) {
  FakeWindows windows;
  CaptureState state;
  modGestWindow gest(windows, state);
  // Process 10 owns windows 1 and 3; window 1, the higher in the Z order, is returned.
  windows.zOrder = {{1, 10}, {2, 20}, {3, 10}};
  EXPECT_EQ(gest.TrackGameWindow(10), 1u);
  EXPECT_EQ(gest.FindProcessWindow(20), 2u);
  EXPECT_EQ(gest.TrackGameWindow(30), modGestWindow::NoWindow);
  // TrackGameWindow stores the process id even when no window of that process is found.
  EXPECT_EQ(state.GameProcessId, 30u);
  EXPECT_EQ(state.GameWindow, modGestWindow::NoWindow);

  windows.foreground = 1;
  EXPECT_TRUE(gest.IsWindowInFront(1));
  EXPECT_FALSE(gest.IsWindowInFront(2));
  // Neither 0 nor NoWindow counts as in front, and below, a minimised foreground window doesn't
  // either.
  EXPECT_FALSE(gest.IsWindowInFront(0));
  EXPECT_FALSE(gest.IsWindowInFront(modGestWindow::NoWindow));
  windows.zOrder[0].showCmd = Windows::ShowMinimized;
  EXPECT_FALSE(gest.IsWindowInFront(1));
}

}  // namespace
