#pragma once
// Top-level windows of any process, as the capture engine tracks and grabs
// the game's window.
#include <cstdint>
#include <optional>

#include "platform/WindowRef.h"

struct WindowRect {
  std::int32_t left = 0, top = 0, right = 0, bottom = 0;
  bool operator==(const WindowRect&) const = default;
};

class Windows {
 public:
  static constexpr int ShowMinimized = 2;  // SW_SHOWMINIMIZED

  virtual ~Windows() = default;
  // The top-level window highest in the Z order, then the ones below it; 0
  // when there is none.
  virtual WindowRef TopWindow() = 0;
  virtual WindowRef NextWindow(WindowRef window) = 0;
  virtual std::uint32_t WindowProcessId(WindowRef window) = 0;
  virtual WindowRef ForegroundWindow() = 0;
  // The window's show state (GetWindowPlacement), or nothing when the call
  // fails (not a window).
  virtual std::optional<int> ShowCommand(WindowRef window) = 0;
  // Puts the window above all others that are not topmost, and keeps it there.
  virtual void SetTopmost(WindowRef window) = 0;
  // The outer rectangle, caption and frame included; empty when it is not a window.
  virtual WindowRect GetWindowRect(WindowRef window) = 0;
  // The window still exists.
  virtual bool IsWindow(WindowRef window) = 0;
};
