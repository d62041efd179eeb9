#pragma once
// A scripted game process: it runs for a given number of waits (or exit-code
// reads) and then ends. Every call is logged.
#include <memory>
#include <string>

#include "platform/Processes.h"
#include "support/CallLog.h"

class FakeProcesses final : public Processes {
 public:
  explicit FakeProcesses(CallLog& log) : log_(log) {}

  bool canStart = true;     // Create and Shell succeed
  bool canOpen = true;      // Open succeeds
  bool exitCodeReadable = true;
  std::uint32_t processId = 4242;
  int passesBeforeEnd = 3;  // waits that time out (or reads that say "running") before the end

  std::unique_ptr<Process> Create(const std::string& path) override {
    log_.Add("Create " + path);
    if (!canStart) return nullptr;
    return std::make_unique<Game>(*this);
  }
  std::optional<std::uint32_t> Shell(const std::string& path, int windowStyle) override {
    log_.Add("Shell " + path + " " + std::to_string(windowStyle));
    if (!canStart) return std::nullopt;
    return processId;
  }
  std::unique_ptr<Process> Open(std::uint32_t id) override {
    log_.Add("Open " + std::to_string(id));
    if (!canOpen) return nullptr;
    return std::make_unique<Game>(*this);
  }

 private:
  class Game final : public Process {
   public:
    explicit Game(FakeProcesses& owner) : owner_(owner), left_(owner.passesBeforeEnd) {}
    std::uint32_t Id() override { return owner_.processId; }
    WaitResult Wait(std::uint32_t milliseconds) override {
      owner_.log_.Add("Wait " + std::to_string(milliseconds));
      return left_-- > 0 ? WaitResult::Timeout : WaitResult::Ended;
    }
    std::optional<std::uint32_t> ExitCode() override {
      owner_.log_.Add("ExitCode");
      if (!owner_.exitCodeReadable) return std::nullopt;
      return left_-- >= 0 ? 259u : 0u;
    }
    bool Close() override {
      owner_.log_.Add("Close");
      return true;
    }

   private:
    FakeProcesses& owner_;
    int left_;
  };
  CallLog& log_;
};
