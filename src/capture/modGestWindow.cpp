/*
 * Finds the game's window by walking the top-level windows down the Z order and matching process
 * ids, keeps it in the shared state, and tests whether a window is in front.
 */
#include "capture/modGestWindow.h"

#include "platform/Windows.h"

WindowRef modGestWindow::FindProcessWindow(std::uint32_t processId) {
  for (WindowRef w = windows_.TopWindow(); w != 0; w = windows_.NextWindow(w)) {
    if (windows_.WindowProcessId(w) == processId) return w;
  }
  return NoWindow;
}

WindowRef modGestWindow::TrackGameWindow(std::uint32_t processId) {
  state_.GameProcessId = processId;
  state_.GameWindow = FindProcessWindow(processId);
  return state_.GameWindow;
}

bool modGestWindow::IsWindowInFront(WindowRef window) {
  if (window == 0) return false;
  const auto show = windows_.ShowCommand(window);
  // A show state that cannot be read counts as not in front.
  if (!show || *show == Windows::ShowMinimized) return false;
  return windows_.ForegroundWindow() == window;
}
