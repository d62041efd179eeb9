/*
 * Starts a replay simulator as a child process in its own folder, finds its first visible
 * top-level window, and reads that window's client picture back for tests. The constructor waits
 * for input idle, then polls for the window for about five seconds. A failed start leaves the
 * window handle null, and later calls use whatever handle was found. GrabClient copies the client
 * area through a top-down 24-bit DIB section into a tightly packed buffer; ShownFrame decodes it
 * and WaitForFrame polls ShownFrame. Close posts WM_CLOSE and waits, and the destructor terminates
 * the process if it is still running and won't close.
 */
#include "ReplaySimProcess.h"

#include <cstring>

std::string TestExeFolder() {
  char path[MAX_PATH] = {};
  GetModuleFileNameA(nullptr, path, MAX_PATH);
  std::string folder(path);
  // Keeps everything up to and including the last backslash. If there is none, npos + 1 wraps to 0
  // and the result is empty.
  return folder.substr(0, folder.find_last_of('\\') + 1);
}

std::string DemoFolder(const std::string& game) { return TestExeFolder() + "demo\\" + game + "\\"; }

namespace {

struct WindowSearch {
  DWORD processId;
  HWND found;
};

BOOL CALLBACK FindVisibleWindow(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<WindowSearch*>(param);
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  if (pid == search->processId && IsWindowVisible(window)) {
    search->found = window;
    // Returning FALSE stops the enumeration at the first visible window of the process.
    return FALSE;
  }
  return TRUE;
}

}  // namespace

ReplaySimProcess::ReplaySimProcess(const std::string& folder, const std::string& exe, const std::string& arguments) {
  const std::string path = folder + exe;
  // The path is quoted so a folder with spaces stays one argument. CreateProcessA may write into
  // the command line, so a writable buffer is passed.
  std::string commandLine = "\"" + path + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, folder.c_str(),
                      &startup, &info)) {
    return;
  }
  // Only the process handle is kept; the thread handle is closed when the constructor ends.
  AutoCloseHandle thread(info.hThread);
  process_.Reset(info.hProcess);
  processId_ = info.dwProcessId;
  WaitForInputIdle(info.hProcess, 5000);
  // 200 tries at 25 ms each give the window about five seconds to appear.
  for (int i = 0; i < 200 && !window_; ++i) {
    WindowSearch search{processId_, nullptr};
    EnumWindows(FindVisibleWindow, reinterpret_cast<LPARAM>(&search));
    window_ = search.found;
    if (!window_) Sleep(25);
  }
}

ReplaySimProcess::~ReplaySimProcess() {
  if (process_ && WaitForSingleObject(process_.Get(), 0) == WAIT_TIMEOUT && !Close()) {
    TerminateProcess(process_.Get(), 1);
  }
}

bool ReplaySimProcess::BringToFront() {
  for (int i = 0; i < 100; ++i) {
    SetForegroundWindow(window_);
    if (GetForegroundWindow() == window_) return true;
    Sleep(20);
  }
  return false;
}

std::vector<std::uint8_t> ReplaySimProcess::GrabClient(int& width, int& height) const {
  RECT client{};
  GetClientRect(window_, &client);
  width = client.right;
  height = client.bottom;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3);
  // A zero or negative size returns an empty buffer without touching GDI.
  if (width <= 0 || height <= 0) return pixels;

  ScopedGetDC windowDc = ScopedGetDC::Client(window_);
  AutoDeleteDC memoryDc(CreateCompatibleDC(windowDc.Get()));
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = width;
  // A negative height makes the section top-down, so memory row 0 is the top row, as callers
  // expect.
  info.bmiHeader.biHeight = -height;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  AutoDeleteObject bitmap(CreateDIBSection(memoryDc.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  {
    ScopedSelectObject select(memoryDc.Get(), bitmap.Get());
    BitBlt(memoryDc.Get(), 0, 0, width, height, windowDc.Get(), 0, 0, SRCCOPY);
    GdiFlush();
  }
  // Scan lines of the section are padded to a multiple of 4 bytes. For example, width 641 gives
  // 1923 rounded up to 1924. The output buffer drops that padding.
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) & ~std::size_t{3};
  for (int y = 0; y < height; ++y) {
    std::memcpy(&pixels[static_cast<std::size_t>(y) * width * 3], static_cast<std::uint8_t*>(bits) + y * stride,
                static_cast<std::size_t>(width) * 3);
  }
  return pixels;
}

std::optional<std::uint32_t> ReplaySimProcess::ShownFrame() const {
  int width = 0, height = 0;
  const std::vector<std::uint8_t> pixels = GrabClient(width, height);
  if (width <= 0 || height <= 0) return std::nullopt;
  return DecodeFrameCode(width, height, [&](int x, int y) {
    const std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
    return Bgr{p[0], p[1], p[2]};
  });
}

bool ReplaySimProcess::WaitForFrame(std::uint32_t frame, int timeoutMs) const {
  // Checks every 20 ms, so the default 3000 ms allows 151 checks.
  for (int waited = 0; waited <= timeoutMs; waited += 20) {
    if (ShownFrame() == frame) return true;
    Sleep(20);
  }
  return false;
}

bool ReplaySimProcess::Close(int timeoutMs) {
  // A process that never started counts as closed.
  if (!process_) return true;
  PostMessageA(window_, WM_CLOSE, 0, 0);
  return WaitForSingleObject(process_.Get(), static_cast<DWORD>(timeoutMs)) == WAIT_OBJECT_0;
}
