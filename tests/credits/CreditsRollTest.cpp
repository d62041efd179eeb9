#include "credits/CreditsRoll.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FakeSlideProjector.h"

using ::testing::ElementsAre;
using Frame = FakeSlideProjector::Frame;

namespace {

class CreditsRollTest : public ::testing::Test {
 protected:
  CreditsState state;
  FakeSlideProjector projector;
  CreditsRoll roll{state, projector};

  void Tick(int times) {
    for (int i = 0; i < times; ++i) roll.tmrMain_Timer();
  }
};

// The frames of one slide s: still at every level in [from, -5], then
// dissolving into the following slide at 5, 15, ..., 245, then the step at
// 255 that shows the following slide in full.
void AppendSlideFrames(std::vector<Frame>& frames, int s, int count, int from) {
  const int following = s < count ? s + 1 : 1;
  for (int level = from; level <= -5; level += 10) frames.push_back({s, following, level});
  for (int level = 5; level <= 245; level += 10) frames.push_back({s, following, level});
  frames.push_back({s, following, 255});
}

// What a frame shows, as CrossFade's clamping makes it.
int Picture(const Frame& f) {
  if (f.level <= 0) return f.current;
  if (f.level >= 255) return f.next;
  return -1;  // a mix
}

TEST_F(CreditsRollTest, StartShowsSlideOneAtOnceThenArmsTheTimer) {
  roll.StartCredits();

  EXPECT_EQ(state.Value, CreditsState::Running);
  EXPECT_THAT(projector.calls,
              ElementsAre("EnableTimer off", "NewBitmaps", "LoadCurrent 1", "LoadNext 2",
                          "CreateOutput", "ShowMix -105", "DoEvents", "SetTimerInterval 60",
                          "EnableTimer on"));
  EXPECT_EQ(roll.FadeLevel(), -95);
  EXPECT_EQ(roll.SlideNumber(), 1);
}

TEST_F(CreditsRollTest, WholeCycleAndWrapToSlideOne) {
  std::vector<Frame> expected;
  AppendSlideFrames(expected, 1, 15, -105);  // 11 still steps, then 25 dissolving
  for (int s = 2; s <= 15; ++s) AppendSlideFrames(expected, s, 15, -285);
  AppendSlideFrames(expected, 1, 15, -285);  // after slide 15, slide 1 again, dissolving into 2
  AppendSlideFrames(expected, 2, 15, -285);

  roll.StartCredits();
  Tick(static_cast<int>(expected.size()) - 1);

  ASSERT_EQ(projector.frames, expected);
  EXPECT_EQ(expected.size(), 37u + 16 * 55);
  // A slide change is seamless: the step after the one at 255 shows the
  // same slide, held still by a negative level.
  for (std::size_t i = 0; i + 1 < expected.size(); ++i) {
    if (expected[i].level == 255) {
      EXPECT_EQ(Picture(projector.frames[i]), Picture(projector.frames[i + 1])) << "frame " << i;
    }
  }
  // Slides are loaded only when they change: two at the start, two per change.
  const auto loads = std::count_if(projector.calls.begin(), projector.calls.end(), [](auto& c) {
    return c.starts_with("Load");
  });
  EXPECT_EQ(loads, 2 + 2 * 17);
  EXPECT_EQ(roll.SlideNumber(), 3);
}

TEST_F(CreditsRollTest, ChoosingTheTabAgainWhileRunningChangesNothing) {
  roll.StartCredits();
  Tick(40);
  const auto calls = projector.calls;
  const auto level = roll.FadeLevel();
  const auto slide = roll.SlideNumber();

  roll.StartCredits();

  EXPECT_EQ(projector.calls, calls);
  EXPECT_EQ(roll.FadeLevel(), level);
  EXPECT_EQ(roll.SlideNumber(), slide);
}

TEST_F(CreditsRollTest, LeavingReleasesTheBitmapsAndComingBackStartsAtSlideOne) {
  roll.StartCredits();
  Tick(100);
  ASSERT_EQ(roll.SlideNumber(), 3);
  projector.calls.clear();

  roll.StopCredits();
  EXPECT_THAT(projector.calls, ElementsAre("EnableTimer off", "DropBitmaps"));
  EXPECT_EQ(state.Value, CreditsState::Stopped);
  EXPECT_FALSE(projector.haveBitmaps);

  roll.StopCredits();  // leaving another page: nothing to stop
  Tick(3);             // a tick still queued: nothing to show
  EXPECT_EQ(projector.calls.size(), 2u);

  projector.frames.clear();
  roll.StartCredits();
  EXPECT_THAT(projector.frames, ElementsAre(Frame{1, 2, -105}));
  EXPECT_EQ(roll.SlideNumber(), 1);
}

TEST_F(CreditsRollTest, StoppedFromOutsideTheTicksDoNothingUntilTheNextStart) {
  roll.StartCredits();
  Tick(5);
  state.Value = CreditsState::Stopped;  // the end of a capture, or the window's unload
  const auto calls = projector.calls;

  Tick(10);
  roll.ShowCreditsFrame();

  EXPECT_EQ(projector.calls, calls);
  EXPECT_TRUE(projector.timerEnabled);  // left as it was

  roll.StartCredits();
  EXPECT_EQ(projector.frames.back(), (Frame{1, 2, -105}));
}

TEST_F(CreditsRollTest, TabLeftWhileStartingLeavesTheTimerIdle) {
  projector.onDoEvents = [this] { roll.StopCredits(); };

  roll.StartCredits();
  projector.onDoEvents = nullptr;
  const auto shown = projector.frames.size();
  Tick(5);

  EXPECT_EQ(state.Value, CreditsState::Stopped);
  EXPECT_FALSE(projector.haveBitmaps);
  EXPECT_EQ(projector.frames.size(), shown);
}

}  // namespace
