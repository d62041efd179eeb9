#pragma once
// Turning the size texts a game profile read into a GameDisplayInfo.
#include <string>

#include "games/GameDisplayInfo.h"

// The default that marks a value the game's file does not hold.
inline constexpr const char* NotFound = "NonTrovato";

// Both texts numbers: their values rounded, halves to even; otherwise -3.
GameDisplayInfo SizeFromTexts(const std::string& width, const std::string& height, std::int16_t fullScreen);
