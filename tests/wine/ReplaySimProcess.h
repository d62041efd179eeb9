#pragma once
// Runs one demo installation's replay simulator for a test, and reads its
// picture back. The process is closed when the object goes.
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/win32/ScopedWin.h"
#include "support/FrameCode.h"

// The folder of the running test executable, ending in "\".
std::string TestExeFolder();

// The demo installation of one game ("GPL", "NR4", "NR2002", "NR2003"),
// ending in "\".
std::string DemoFolder(const std::string& game);

class ReplaySimProcess {
 public:
  // Starts `exe` in `folder` and waits for its window.
  ReplaySimProcess(const std::string& folder, const std::string& exe, const std::string& arguments = "/seconds:120");
  ~ReplaySimProcess();
  ReplaySimProcess(const ReplaySimProcess&) = delete;
  ReplaySimProcess& operator=(const ReplaySimProcess&) = delete;

  HWND Window() const { return window_; }
  DWORD ProcessId() const { return processId_; }

  // Brings the window to the front and waits until it is.
  bool BringToFront();

  // The client area's pixels, top row first, 3 bytes a pixel (B, G, R).
  std::vector<std::uint8_t> GrabClient(int& width, int& height) const;

  // The frame number shown now, read from the frame code.
  std::optional<std::uint32_t> ShownFrame() const;

  // Waits until the shown frame is `frame`, up to `timeoutMs`.
  bool WaitForFrame(std::uint32_t frame, int timeoutMs = 3000) const;

  // Asks the window to close and waits for the process to end.
  bool Close(int timeoutMs = 5000);

 private:
  AutoCloseHandle process_;
  DWORD processId_ = 0;
  HWND window_ = nullptr;
};
