#include "platform/win32/Win32Processes.h"

#include <windows.h>

#include <vector>

#include "platform/win32/ScopedWin.h"

namespace {

class Win32Process final : public Process {
 public:
  Win32Process(HANDLE process, std::uint32_t id) : process_(process), id_(id) {}
  std::uint32_t Id() override { return id_; }
  WaitResult Wait(std::uint32_t milliseconds) override {
    switch (WaitForSingleObject(process_.Get(), milliseconds)) {
      case WAIT_TIMEOUT: return WaitResult::Timeout;
      case WAIT_OBJECT_0: return WaitResult::Ended;
      default: return WaitResult::Failed;
    }
  }
  std::optional<std::uint32_t> ExitCode() override {
    DWORD code = 0;
    if (!GetExitCodeProcess(process_.Get(), &code)) return std::nullopt;
    return code;
  }
  bool Close() override { return process_ && CloseHandle(process_.Release()) != 0; }

 private:
  AutoCloseHandle process_;
  std::uint32_t id_;
};

// The executable is named as the application, and quoted on the command
// line, so a path with blanks ("C:\Program Files\...") cannot start
// "C:\Program.exe" instead.
std::optional<PROCESS_INFORMATION> Start(const std::string& path, const STARTUPINFOA& startup) {
  std::string quoted = "\"" + path + "\"";
  std::vector<char> commandLine(quoted.begin(), quoted.end());
  commandLine.push_back('\0');
  STARTUPINFOA info = startup;
  PROCESS_INFORMATION process{};
  if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, TRUE, NORMAL_PRIORITY_CLASS, nullptr,
                      nullptr, &info, &process)) {
    return std::nullopt;
  }
  return process;
}

}  // namespace

std::unique_ptr<Process> Win32Processes::Create(const std::string& path) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  const auto started = Start(path, startup);
  if (!started) return nullptr;
  AutoCloseHandle thread(started->hThread);
  return std::make_unique<Win32Process>(started->hProcess, started->dwProcessId);
}

std::optional<std::uint32_t> Win32Processes::Shell(const std::string& path, int windowStyle) {
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESHOWWINDOW;
  startup.wShowWindow = static_cast<WORD>(windowStyle);
  const auto started = Start(path, startup);
  if (!started) return std::nullopt;
  AutoCloseHandle process(started->hProcess), thread(started->hThread);
  return started->dwProcessId;
}

std::unique_ptr<Process> Win32Processes::Open(std::uint32_t processId) {
  HANDLE process = OpenProcess(PROCESS_QUERY_INFORMATION, FALSE, processId);
  if (!process) return nullptr;
  return std::make_unique<Win32Process>(process, processId);
}
