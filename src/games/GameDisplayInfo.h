#pragma once
#include <cstdint>

// What every game profile reads from a game's own files.
struct GameDisplayInfo {
  std::int32_t Width = 0;
  std::int32_t Height = 0;
  std::int16_t FullScreen = 0;  // -1 true, 0 false

  bool operator==(const GameDisplayInfo&) const = default;
};

// The codes carried by Width and Height when the size cannot be read.
constexpr std::int32_t GameNotInstalled = -1;
constexpr std::int32_t PlayerNotFound = -2;
constexpr std::int32_t SizeNotNumeric = -3;

constexpr std::int16_t VbTrue = -1;
constexpr std::int16_t VbFalse = 0;
