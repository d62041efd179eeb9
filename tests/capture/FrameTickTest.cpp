/*
 * Exercises FrameTick::CaptureTick, which per tick grabs the game window, stores the frame, waits
 * and pushes the advance key, with every outside service faked. TickBench wires the fakes, a real
 * trace file and one CaptureState into the modules in the order they depend on each other. Each
 * test edits the state and the fakes, calls CaptureTick, then reads the shared CallLog and the
 * state. Captures are counted by the SAVE delay sleep, and the trace test compares the file line
 * by line within the 40-column message field. A last test checks the zero-padded names
 * FrameFileName builds.
 */
#include "capture/FrameTick.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "capture/FrameFiles.h"
#include "capture/GameWindowGrab.h"
#include "capture/GestLog.h"
#include "capture/modGestWindow.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/CallLog.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/FakeKeyPush.h"
#include "support/FakeSurfaces.h"
#include "support/FakeSystem.h"
#include "support/FakeVideo.h"
#include "support/FakeWindows.h"
#include "support/TempFolder.h"
#include "video/AviWriter.h"

namespace {

// Fake window handles; Game belongs to process GamePid, and Other belongs to process 5, as set in
// TickBench.
constexpr WindowRef Game = 0x70;
constexpr WindowRef Other = 0x80;
constexpr std::uint32_t GamePid = 77;

// The tick with every seam faked; the trace goes to a real file.
struct TickBench {
  // Members are built in declaration order, and trace, gestWindow, grab, avi and tick keep
  // references to the members above them, so a new fake must be declared before the modules that
  // take it.
  TempFolder folder;
  CallLog log;
  FakeWindows windows{&log};
  FakeClock clock{&log};
  FakeKeyPush keyPush{log};
  FakeSurfaces surfaces;
  FakeVideo video{log};
  FakeDialogs dialogs;
  FakeSystem system;
  PosixFileSystem files;
  GestLog trace{files, clock};
  CaptureState state;
  modGestWindow gestWindow{windows, state};
  GameWindowGrab grab{windows, trace, state};
  AviWriter avi{{video, dialogs, files, system, surfaces, trace}, state};
  FrameTick tick{{windows, gestWindow, grab, avi, trace, keyPush, clock, surfaces, files}, state};

  TickBench() {
    // Other lies above Game in the Z order; Game's rectangle is 648 x 506, and the third value, 1,
    // is what the cases write back as showCmd for a window that is not minimised.
    windows.zOrder = {{Other, 5, 1, {}}, {Game, GamePid, 1, {0, 0, 648, 506}}};
    windows.foreground = Game;
    // Speed index 3 at 18 fps marks every eighth position (1, 9, 17, …), so a tick starting at
    // position 1 captures once; Recording -1 means on and 0 off.
    state.Patterns = BuildSpeedPatterns(18);
    state.Recording = -1;
    state.SpeedIndex = 3;
    state.PatternPosition = 1;
    state.FrameCounter = 1;
    state.GameProcessId = GamePid;
    state.Width = 64;
    state.Height = 48;
  }

  // Valid only while SaveDelay is 7 and no other wait lasts 7 ms, since it counts "Sleep 7"
  // entries.
  long Captures() const { return log.Count("Sleep 7"); }  // the SAVE delay marks each capture
  std::vector<std::string> TraceLines() {
    std::vector<std::string> lines;
    std::ifstream in(folder.Path() / "trace.txt");
    for (std::string line; std::getline(in, line);) {
      // The trace message is padded to 40 columns, so the first 40 characters are cut and trailing
      // spaces dropped; an all-space field gives npos + 1 = 0 and becomes empty.
      std::string message = line.substr(0, 40);
      message.erase(message.find_last_not_of(' ') + 1);
      lines.push_back(message);
    }
    return lines;
  }
};

TEST(FrameTick, FocusAndPauseDecideCapturesAndKeyPush) {
  struct Case {
    const char* what;
    bool recording, inFront, fullScreen, minimised, pending;
    long captures, pushes;
    bool pendingAfter;
  };
  // Speed index 0 at 18 fps marks every odd position: two captures per tick.
  const Case cases[] = {
      {"recording off", false, true, false, false, false, 0, 0, false},
      {"not in front", true, false, false, false, false, 0, 0, false},
      {"minimised though foreground", true, true, false, true, false, 0, 0, false},
      {"in front, key owed", true, true, false, false, true, 0, 1, false},
      {"in front", true, true, false, false, false, 2, 1, false},
      {"full screen, not in front", true, false, true, false, false, 2, 1, false},
      {"recording off, key owed", false, true, false, false, true, 0, 0, true},
  };
  // Each case gets a fresh bench so no fake or counter carries over; with speed index 0 a tick
  // covers positions 1 to 4 and captures at 1 and 3.
  for (const Case& c : cases) {
    TickBench bench;
    bench.state.Recording = c.recording ? -1 : 0;
    bench.state.SpeedIndex = 0;
    bench.state.SaveDelay = 7;
    bench.state.FullScreen = c.fullScreen ? -1 : 0;
    bench.state.AdvancePending = c.pending ? -1 : 0;
    bench.windows.foreground = c.inFront ? Game : Other;
    // Minimising targets Game, entry 1 of the Z order; being the foreground window is then not
    // enough to count as in front.
    bench.windows.zOrder[1].showCmd = c.minimised ? Windows::ShowMinimized : 1;
    bench.tick.CaptureTick();
    EXPECT_EQ(bench.Captures(), c.captures) << c.what;
    EXPECT_EQ(bench.log.Count("PushKeys {NUMPAD6}"), c.pushes) << c.what;
    // An owed key is cleared only by pushing it: with recording off it stays owed, and the tick
    // that pushes it captures nothing.
    EXPECT_EQ(bench.state.AdvancePending != 0, c.pendingAfter) << c.what;
    const bool moved = c.captures > 0;
    // A tick covers four positions, so a capturing tick moves from 1 to 5; a tick without captures
    // leaves the position at 1, even when it pushes the owed key.
    EXPECT_EQ(bench.state.PatternPosition, moved ? 5 : 1) << c.what;
  }
}

TEST(FrameTick, FullScreenGrabsTheForegroundWindow) {
  TickBench bench;
  bench.state.FullScreen = -1;
  bench.state.SpeedIndex = 0;
  bench.windows.foreground = Other;
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.state.GameWindow, Other);
  // In full screen the window in front becomes the game window, and the test expects two
  // SetTopmost calls on it during the tick.
  EXPECT_EQ(bench.log.Count("SetTopmost " + std::to_string(Other)), 2);
}

TEST(FrameTick, GrabOfAWindowThatIsGoneStoresNothing) {
  // Full screen grabs whatever is in front; here a window that has closed.
  TickBench bench;
  bench.state.FullScreen = -1;
  bench.state.SaveDelay = 7;
  bench.state.CreateAvi = -1;
  bench.state.AviOpen = -1;
  // 0x99 is in no Z order entry and was never added to the fake surfaces: one SetTopmost call, no
  // SAVE delay, no stream write, and neither counter moves.
  bench.windows.foreground = 0x99;
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.log.Count("SetTopmost " + std::to_string(0x99)), 1);
  EXPECT_EQ(bench.Captures(), 0);
  EXPECT_TRUE(bench.log.Starting("StreamWrite").empty());
  EXPECT_EQ(bench.state.FrameCounter, 1);
  EXPECT_EQ(bench.state.LostFrames, 0);
}

TEST(FrameTick, TickAtTheEndOfThePatternWrapsToItsStart) {
  TickBench bench;
  bench.state.Patterns[3] = std::string(144, ' ');
  bench.state.Patterns[3][142] = 'X';  // position 143
  bench.state.Patterns[3][1] = 'X';    // position 2
  bench.state.Patterns[3][2] = 'X';    // position 3: not reached
  bench.state.SaveDelay = 7;
  // From 143 the tick reads 143, 144, 1 and 2, wrapping after 144: it captures at 143 and 2, the
  // position ends at 3, and FrameCounter goes from 1 to 3.
  bench.state.PatternPosition = 143;
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.Captures(), 2);
  EXPECT_EQ(bench.state.PatternPosition, 3);
  EXPECT_EQ(bench.state.FrameCounter, 3);
}

TEST(FrameTick, KeyOwedAfterLostFocusIsPushedOnceEvenAcrossPause) {
  TickBench bench;
  bench.state.SpeedIndex = 0;
  bench.state.SaveDelay = 7;
  bench.state.AdvanceDelay = 5;
  // The user clicks another window during the "ADV." delay.
  bench.clock.onSleep = [&](std::int32_t ms) {
    if (ms == 5) bench.windows.foreground = Other;
  };
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.Captures(), 2);
  EXPECT_EQ(bench.log.Count("PushKeys {NUMPAD6}"), 0);
  EXPECT_NE(bench.state.AdvancePending, 0);
  bench.clock.onSleep = nullptr;

  bench.tick.CaptureTick();  // still away: nothing at all
  bench.state.Recording = 0;  // F8
  bench.windows.foreground = Game;
  // Back in front but paused: no capture, and the key stays owed.
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.Captures(), 2);
  EXPECT_NE(bench.state.AdvancePending, 0);

  bench.state.Recording = -1;  // F1 again: only the owed key
  // Recording again and in front: this tick pushes only the owed key, captures nothing and leaves
  // the position at 5.
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.Captures(), 2);
  EXPECT_EQ(bench.log.Count("PushKeys {NUMPAD6}"), 1);
  EXPECT_EQ(bench.state.AdvancePending, 0);
  EXPECT_EQ(bench.state.PatternPosition, 5);

  bench.tick.CaptureTick();  // and then on as before
  // Captures at 5 and 7, the odd positions of speed 0, and the position moves on to 9.
  EXPECT_EQ(bench.Captures(), 4);
  EXPECT_EQ(bench.state.PatternPosition, 9);
}

TEST(FrameTick, TraceOfOneCapture) {
  TickBench bench;
  // Setting LogPath turns tracing on; with an empty path GestLog writes nothing.
  bench.trace.LogPath = (bench.folder.Path() / "trace.txt").string();
  // Registers the game window with the fake surfaces, as both tests that store a frame do.
  bench.surfaces.AddWindow(Game, {0, 0, 648, 506});
  bench.state.SaveFrames = -1;
  bench.state.FramesFolder = bench.folder.Folder();
  bench.state.FramePrefix = "race";
  bench.state.CreateAvi = -1;
  bench.state.AviOpen = -1;
  bench.tick.CaptureTick();  // position 1 holds "X" at normal speed
  // The message is cut to the 40-column field, the same cut TraceLines makes.
  const std::string frame = "Save Frame (" + bench.folder.Folder() + "race0001.jpg)";
  // Each step logs one line before it runs and one after, so a step that never returns leaves its
  // opening line last in the trace.
  std::vector<std::string> expected = {"Create CDIB", "CDIB Created", "SetWindowPos", "SetWindowPos Created",
                                       "Cdib.CreateFromWindow", "LoadPictureBlit", "LoadPictureBlit made",
                                       "Cdib.CreateFromWindow made", "Delay2", "Delay2 terminated",
                                       frame.substr(0, 40), "Save Frame terminated", "Writeframe",
                                       "Writeframe executed", "Delay3", "Delay3 terminated", "PushKey",
                                       "PushKey executed"};
  EXPECT_EQ(bench.TraceLines(), expected);
  // One capture moves FrameCounter from 1 to 2, and the frame took number 0001.
  EXPECT_EQ(bench.state.FrameCounter, 2);
  EXPECT_EQ(bench.state.LostFrames, 0);
  // The JPEG is written to disk under the four-digit name that FrameFileName builds.
  EXPECT_TRUE(PosixFileSystem().Stat(bench.folder.Folder() + "race0001.jpg").exists);
}

TEST(FrameTick, MatrixModePushesTheBar) {
  TickBench bench;
  bench.state.MatrixMode = -1;
  bench.tick.CaptureTick();
  // Matrix mode pushes "|" instead of {NUMPAD6}, and makes only that one push.
  EXPECT_EQ(bench.log.Starting("PushKeys"), std::vector<std::string>{"PushKeys |"});
}

TEST(FrameTick, NoStoreStillGrabsAndWaits) {
  TickBench bench;
  bench.state.SaveDelay = 7;
  bench.state.AdvanceDelay = 9;
  bench.tick.CaptureTick();
  // With neither frames nor AVI stored, the grab still happens and both delays run, 7 ms then 9
  // ms.
  EXPECT_EQ(bench.log.Starting("Sleep"), (std::vector<std::string>{"Sleep 7", "Sleep 9"}));
  EXPECT_TRUE(bench.log.Starting("StreamWrite").empty());
}

TEST(FrameTick, FrameThatCannotBeSavedIsCountedLost) {
  TickBench bench;
  bench.surfaces.AddWindow(Game, {0, 0, 648, 506});
  bench.state.SaveFrames = -1;
  // A subfolder that does not exist, written with a backslash separator, makes the save fail.
  bench.state.FramesFolder = bench.folder.Folder() + "missing\\";
  bench.state.FramePrefix = "race";
  bench.tick.CaptureTick();
  EXPECT_EQ(bench.state.LostFrames, 1);
  // The failed frame is counted in LostFrames but still takes its number, so FrameCounter reaches
  // 2.
  EXPECT_EQ(bench.state.FrameCounter, 2);
}

TEST(FrameFiles, NamesHaveAtLeastFourDigits) {
  EXPECT_EQ(FrameFileName("C:\\Frames\\", "race", 1), "C:\\Frames\\race0001.jpg");
  // Numbers over four digits are not cut: 10000 keeps all five digits.
  EXPECT_EQ(FrameFileName("C:\\Frames\\", "race", 10000), "C:\\Frames\\race10000.jpg");
  // The folder is used as given with no separator added, and an empty prefix leaves only the
  // number.
  EXPECT_EQ(FrameFileName("C:\\Frames", "", 42), "C:\\Frames0042.jpg");
}

}  // namespace
