#pragma once
// Finds the game's top-level window from its process id and tells whether
// it is in front.
#include <cstdint>

#include "capture/CaptureState.h"
#include "platform/WindowRef.h"

class Windows;

class modGestWindow {
 public:
  static constexpr WindowRef NoWindow = static_cast<WindowRef>(-1);

  modGestWindow(Windows& windows, CaptureState& state) : windows_(windows), state_(state) {}

  // The process's window highest in the Z order, visible or not; NoWindow
  // when it has none.
  WindowRef FindProcessWindow(std::uint32_t processId);
  // Stores the process id and its window in the capture state.
  WindowRef TrackGameWindow(std::uint32_t processId);
  // The window is the foreground window and not minimised.
  bool IsWindowInFront(WindowRef window);

 private:
  Windows& windows_;
  CaptureState& state_;
};
