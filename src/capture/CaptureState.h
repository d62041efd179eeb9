#pragma once
// The capture engine's state, alive for the life of the program.
#include <cstdint>
#include <string>

#include "capture/SpeedPatterns.h"
#include "platform/WindowRef.h"

struct CaptureState {
  std::int16_t Recording = 0;   // booleans: -1 true, 0 false
  std::int16_t MatrixMode = 0;
  std::int16_t SpeedIndex = 0;  // 0..6
  std::int32_t PatternPosition = 0;
  std::int32_t FrameCounter = 0;
  std::int32_t AdvancePending = 0;
  SpeedPatternTable Patterns;

  std::int16_t Width = 0;
  std::int16_t Height = 0;
  std::int16_t VideoFormat = 0;
  std::int16_t CaptionHeight = 0;
  std::int16_t BorderHeight = 0;
  std::int16_t BorderWidth = 0;
  std::int16_t FullScreen = 0;
  std::int16_t GrabDelay = 0;
  std::int16_t SaveDelay = 0;
  std::int16_t AdvanceDelay = 0;
  std::int16_t SaveFrames = 0;
  std::string FramesFolder;
  std::string FramePrefix;
  std::int16_t FrameQuality = 0;
  std::int16_t CreateAvi = 0;
  std::int16_t AviOpen = 0;
  std::int32_t LostFrames = 0;  // captured frames that could not be stored, this run

  WindowRef GameWindow = 0;
  std::uint32_t GameProcessId = 0;
};
