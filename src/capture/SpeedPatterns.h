#pragma once
// The seven 144-position capture patterns, one per replay speed.
#include <array>
#include <cstdint>
#include <string>

constexpr int PatternLength = 144;
constexpr int SpeedCount = 7;
using SpeedPatternTable = std::array<std::string, SpeedCount>;

// Index 0 is -4X (four captures per replay frame at normal rate) ... 6 is 4X.
// Each pattern holds n "X" (n from the speed and the frame rate f, 9..36),
// spread with a single-precision running sum as the original recorder did,
// so the positions match its movies exactly.
SpeedPatternTable BuildSpeedPatterns(std::int16_t framesPerSecond);

// The number of captures pattern k holds at frame rate f.
std::int16_t CapturesPerPattern(int speedIndex, std::int16_t framesPerSecond);
