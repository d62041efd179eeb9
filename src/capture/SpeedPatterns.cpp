#include "capture/SpeedPatterns.h"

std::int16_t CapturesPerPattern(int speedIndex, std::int16_t f) {
  switch (speedIndex) {
    case 0: return static_cast<std::int16_t>(f * 4);
    case 1: return static_cast<std::int16_t>(f * 3);
    case 2: return static_cast<std::int16_t>(f * 2);
    case 3: return f;
    case 4: return static_cast<std::int16_t>(f / 2);
    case 5: return static_cast<std::int16_t>(f / 3);
    default: return static_cast<std::int16_t>(f / 4);
  }
}

SpeedPatternTable BuildSpeedPatterns(std::int16_t framesPerSecond) {
  SpeedPatternTable patterns;
  for (int k = 0; k < SpeedCount; ++k) {
    std::string pattern(PatternLength, ' ');
    const std::int16_t n = CapturesPerPattern(k, framesPerSecond);
    if (n > 0) {
      // Divided in double precision, then kept in single precision: the
      // rounding of step and of the running sum decides the positions.
      // volatile keeps an x87 build from holding them in extended precision.
      const volatile float step = static_cast<float>(144.0 / n);
      volatile float pos = 1.0f;
      while (pos <= 144.0f) {
        pattern[static_cast<std::size_t>(pos) - 1] = 'X';
        pos = pos + step;
      }
    }
    patterns[k] = std::move(pattern);
  }
  return patterns;
}
