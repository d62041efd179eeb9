#pragma once
// The credits animation: the slides stand still, then dissolve one into the
// next, endlessly, one step per timer tick.
//
// FadeLevel is the next slide's weight in the mix. It climbs by 10 per step;
// negative levels hold the current slide still. Above 255 the next slide
// becomes the current one and the level drops to -285, so after the first
// slide (from -105: 11 still steps) every slide stands still for 30 steps and
// dissolves over 25.
#include <cstdint>

#include "credits/CreditsState.h"
#include "credits/SlideProjector.h"

class CreditsRoll {
 public:
  static constexpr std::int16_t FirstLevel = -105;
  static constexpr std::int16_t LevelAfterChange = -285;
  static constexpr std::int16_t LevelStep = 10;
  static constexpr int TickMilliseconds = 60;

  CreditsRoll(CreditsState& state, SlideProjector& projector)
      : state_(state), projector_(projector) {}

  // Starts at slide 1 and shows it at once; does nothing while running.
  void StartCredits();
  // One animation step; does nothing unless running.
  void ShowCreditsFrame();
  // Stops the timer and releases the three bitmaps; does nothing unless running.
  void StopCredits();
  void tmrMain_Timer();

  std::int16_t FadeLevel() const { return fadeLevel_; }
  std::int16_t SlideNumber() const { return slideNumber_; }

 private:
  CreditsState& state_;
  SlideProjector& projector_;
  std::int16_t fadeLevel_ = FirstLevel;
  std::int16_t slideNumber_ = 1;
};
