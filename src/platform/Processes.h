#pragma once
// Starting the game and watching its process.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

class Process {
 public:
  enum class WaitResult { Ended, Timeout, Failed };

  virtual ~Process() = default;
  virtual std::uint32_t Id() = 0;
  // Waits for the process to end, at most `milliseconds`.
  virtual WaitResult Wait(std::uint32_t milliseconds) = 0;
  // GetExitCodeProcess: 259 while it runs; nothing when it cannot be read.
  virtual std::optional<std::uint32_t> ExitCode() = 0;
  // Gives the process handle back; true when that succeeded.
  virtual bool Close() = 0;
};

class Processes {
 public:
  virtual ~Processes() = default;
  // Starts the executable at `path` (and nothing else: a path with blanks
  // cannot start another program), in the current directory, normal
  // priority, handles inherited. Nothing when it cannot be started.
  virtual std::unique_ptr<Process> Create(const std::string& path) = 0;
  // Starts the executable through the shell with a window style (1: normal
  // window with the focus); its process id, or nothing when it fails.
  virtual std::optional<std::uint32_t> Shell(const std::string& path, int windowStyle) = 0;
  // Opens a running process to read its exit code; nothing when it cannot.
  virtual std::unique_ptr<Process> Open(std::uint32_t processId) = 0;
};
