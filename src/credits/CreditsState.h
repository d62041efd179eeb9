#pragma once
// Whether the credits animation runs. The window's load and unload and the
// end of a capture stop it by setting Value to Stopped; the timer's ticks then
// do nothing until the animation is started again.
#include <cstdint>

struct CreditsState {
  static constexpr std::int16_t Stopped = 0;
  static constexpr std::int16_t Running = 2;

  std::int16_t Value = Stopped;
};
