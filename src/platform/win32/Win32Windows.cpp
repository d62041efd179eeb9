/*
 * Implements the Windows interface over the Win32 API. A WindowRef is the HWND itself, cast in
 * each direction, so no table of handles is kept. Top-level windows are walked by calling
 * TopWindow once and then NextWindow on each result, which follows the Z order from top to bottom
 * until a null reference comes back.
 */
#include "platform/win32/Win32Windows.h"

#include <windows.h>

namespace {
// A null reference becomes a null HWND, and each call below receives that.
HWND AsWindow(WindowRef ref) { return reinterpret_cast<HWND>(ref); }
WindowRef AsRef(HWND window) { return reinterpret_cast<WindowRef>(window); }
}  // namespace

// The desktop's first child is the topmost top-level window.
WindowRef Win32Windows::TopWindow() { return AsRef(GetWindow(GetDesktopWindow(), GW_CHILD)); }

WindowRef Win32Windows::NextWindow(WindowRef window) { return AsRef(GetWindow(AsWindow(window), GW_HWNDNEXT)); }

std::uint32_t Win32Windows::WindowProcessId(WindowRef window) {
  // Stays 0 when the handle is invalid, so 0 means the process is not known.
  DWORD processId = 0;
  GetWindowThreadProcessId(AsWindow(window), &processId);
  return processId;
}

WindowRef Win32Windows::ForegroundWindow() { return AsRef(GetForegroundWindow()); }

std::optional<int> Win32Windows::ShowCommand(WindowRef window) {
  WINDOWPLACEMENT placement{};
  // GetWindowPlacement requires length to be set before the call.
  placement.length = sizeof placement;
  // A failed call gives no value rather than a default show state.
  if (GetWindowPlacement(AsWindow(window), &placement) <= 0) return std::nullopt;
  return static_cast<int>(placement.showCmd);
}

void Win32Windows::SetTopmost(WindowRef window) {
  // SWP_NOMOVE and SWP_NOSIZE make the zero position and size arguments ignored, so only the Z
  // order changes.
  SetWindowPos(AsWindow(window), HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

WindowRect Win32Windows::GetWindowRect(WindowRef window) {
  // Zeroed first, so a failed call returns an all-zero rectangle in screen coordinates.
  RECT r{};
  ::GetWindowRect(AsWindow(window), &r);
  return {r.left, r.top, r.right, r.bottom};
}

bool Win32Windows::IsWindow(WindowRef window) { return ::IsWindow(AsWindow(window)) != FALSE; }
