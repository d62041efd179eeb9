/*
 * Turns the two size texts into integers. If either text fails to convert, both sizes become
 * SizeNotNumeric; fullScreen passes through unchanged.
 */
#include "games/GameSize.h"

#include "common/NumberText.h"

GameDisplayInfo SizeFromTexts(const std::string& width, const std::string& height, std::int16_t fullScreen) {
  const auto w = NumberText::ToInteger(width);
  const auto h = NumberText::ToInteger(height);
  if (!w || !h) return {SizeNotNumeric, SizeNotNumeric, fullScreen};
  return {*w, *h, fullScreen};
}
