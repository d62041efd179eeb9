/*
 * Runs the credits animation on the shared CreditsState. StartCredits loads slides 1 and 2, shows
 * the first frame and arms the timer. Each tick then shows one mix through ShowCreditsFrame, and
 * StopCredits disarms the timer and frees the bitmaps.
 */
#include "credits/CreditsRoll.h"

void CreditsRoll::StartCredits() {
  if (state_.Value != CreditsState::Stopped) return;
  // The timer is off while the bitmaps are set up, so no tick can mix half-loaded slides.
  projector_.EnableTimer(false);
  state_.Value = CreditsState::Running;
  projector_.NewBitmaps();
  projector_.LoadCurrent(1);
  projector_.LoadNext(2);
  // The output takes the current slide's size, so it must follow LoadCurrent.
  projector_.CreateOutput();
  fadeLevel_ = FirstLevel;
  slideNumber_ = 1;
  ShowCreditsFrame();
  // A tab change handled here may stop the animation again; the timer's
  // ticks then find it stopped and do nothing.
  projector_.DoEvents();
  projector_.SetTimerInterval(TickMilliseconds);
  projector_.EnableTimer(true);
}

void CreditsRoll::ShowCreditsFrame() {
  if (state_.Value != CreditsState::Running) return;
  projector_.ShowMix(fadeLevel_);
  fadeLevel_ += LevelStep;
  // Levels up to 255 only advance the mix; the step that passes 255 switches slides.
  if (fadeLevel_ <= 255) return;

  const int count = projector_.SlideCount();
  ++slideNumber_;
  fadeLevel_ = LevelAfterChange;
  if (slideNumber_ > count) slideNumber_ = 1;
  projector_.LoadCurrent(slideNumber_);
  // The next slide wraps too: with 15 slides, slide 15 is followed by slide 1.
  projector_.LoadNext(slideNumber_ < count ? slideNumber_ + 1 : 1);
}

void CreditsRoll::StopCredits() {
  if (state_.Value != CreditsState::Running) return;
  projector_.EnableTimer(false);
  state_.Value = CreditsState::Stopped;
  projector_.DropBitmaps();
}

void CreditsRoll::tmrMain_Timer() {
  if (state_.Value == CreditsState::Running) ShowCreditsFrame();
}
