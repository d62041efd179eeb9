/*
 * Drives HotKeys::PollHotKeys with a fake keyboard and checks how function keys change
 * CaptureState. A key held down is remembered in HotKeyState and acts on the first poll after its
 * release, one key at a time, in a fixed query order. F1 to F7 start recording at a speed, F8
 * pauses, and F9 turns matrix mode on. Starts beep, and so does a pause while recording.
 * FlushKeyStates clears earlier presses but keeps a key already awaiting release.
 */
#include "capture/HotKeys.h"

#include <gtest/gtest.h>

#include "support/FakeKeyboard.h"

namespace {

// Windows virtual-key codes: F1 is 112 and the others follow in order.
constexpr int F1 = 112, F4 = 115, F5 = 116, F7 = 118, F8 = 119, F9 = 120;

class HotKeysTest : public testing::Test {
 protected:
  void Poll(int passes = 1) {
    // Tests poll twice after a tap, one poll to note the key and one to act on it.
    for (int i = 0; i < passes; ++i) hotKeys.PollHotKeys(state);
  }

  FakeKeyboard keyboard;
  HotKeys hotKeys{keyboard};
  CaptureState state;
};

TEST_F(HotKeysTest, AKeyActsOnTheFirstPassAfterItsRelease) {
  keyboard.Hold(F1);
  Poll(4);
  EXPECT_EQ(state.Recording, 0);
  // Holding the key only records it; recording starts after the release.
  EXPECT_EQ(hotKeys.HotKeyState, F1);
  keyboard.Release(F1);
  Poll();
  EXPECT_EQ(state.Recording, -1);
  EXPECT_EQ(state.SpeedIndex, 0);
  EXPECT_EQ(state.MatrixMode, 0);
  EXPECT_EQ(hotKeys.HotKeyState, 0);
  EXPECT_EQ(keyboard.beeps, 1);
}

TEST_F(HotKeysTest, EachStartKeySetsItsSpeed) {
  // F1 to F7 give speed indices 0 to 6, and each start beeps once.
  for (int key = F1; key <= F7; ++key) {
    keyboard.Tap(key);
    Poll(2);
    EXPECT_EQ(state.SpeedIndex, key - F1);
    EXPECT_EQ(state.Recording, -1);
  }
  EXPECT_EQ(keyboard.beeps, 7);
}

TEST_F(HotKeysTest, QueriesInOrderAndTakesOneKeyAtATime) {
  Poll();
  // Each pass queries F8 first, then F1 to F7, then F9.
  EXPECT_EQ(keyboard.queries, (std::vector<int>{F8, F1, F1 + 1, F1 + 2, F4, F5, F5 + 1, F7, F9}));

  keyboard.Hold(F1);
  keyboard.Hold(F5);
  Poll();
  // With two keys down, the one queried first is taken, and the other waits until the first has
  // been released and acted on.
  EXPECT_EQ(hotKeys.HotKeyState, F1);
  keyboard.Release(F1);
  Poll();
  EXPECT_EQ(state.SpeedIndex, 0);
  Poll();  // F5 is looked at only now
  EXPECT_EQ(hotKeys.HotKeyState, F5);
  keyboard.Release(F5);
  Poll();
  EXPECT_EQ(state.SpeedIndex, 4);
}

TEST_F(HotKeysTest, PauseBeepsOnlyWhenRecording) {
  keyboard.Tap(F8);
  Poll(2);
  EXPECT_EQ(state.Recording, 0);
  // F8 while not recording gives no beep; below, the F4 start and the F8 pause during recording
  // give the two beeps.
  EXPECT_EQ(keyboard.beeps, 0);

  keyboard.Tap(F4);
  Poll(2);
  keyboard.Tap(F8);
  Poll(2);
  EXPECT_EQ(state.Recording, 0);
  EXPECT_EQ(keyboard.beeps, 2);
  EXPECT_EQ(state.SpeedIndex, 3);  // a pause keeps the speed
}

TEST_F(HotKeysTest, MatrixModeComesWithF9AndGoesWithAnyOtherStart) {
  keyboard.Tap(F1);
  Poll(2);
  keyboard.Tap(F9);
  Poll(2);
  // F9 records at normal speed, index 3, with matrix mode on.
  EXPECT_EQ(state.SpeedIndex, 3);
  EXPECT_EQ(state.MatrixMode, -1);
  EXPECT_EQ(state.Recording, -1);
  keyboard.Tap(F1);
  Poll(2);
  EXPECT_EQ(state.MatrixMode, 0);
  EXPECT_EQ(state.SpeedIndex, 0);
}

TEST_F(HotKeysTest, FlushForgetsEarlierPresses) {
  keyboard.Tap(F4);
  hotKeys.FlushKeyStates();
  // Flushing queries all 256 key codes once, and the tapped F4 then never acts.
  EXPECT_EQ(keyboard.queries.size(), 256u);
  Poll(3);
  EXPECT_EQ(state.Recording, 0);
  EXPECT_EQ(hotKeys.HotKeyState, 0);
}

TEST_F(HotKeysTest, KeyAwaitingReleaseActsAtOnceInTheNextRun) {
  keyboard.Hold(F5);
  Poll();
  keyboard.Release(F5);
  // The run ends here; the next run flushes and starts with recording off.
  hotKeys.FlushKeyStates();
  state.Recording = 0;
  // The flush keeps a key that was awaiting release, so it acts on the first poll of the next run.
  EXPECT_EQ(hotKeys.HotKeyState, F5);
  Poll();
  EXPECT_EQ(state.Recording, -1);
  EXPECT_EQ(state.SpeedIndex, 4);
}

}  // namespace
