#pragma once
#include "platform/Processes.h"

class Win32Processes final : public Processes {
 public:
  std::unique_ptr<Process> Create(const std::string& path) override;
  std::optional<std::uint32_t> Shell(const std::string& path, int windowStyle) override;
  std::unique_ptr<Process> Open(std::uint32_t processId) override;
};
