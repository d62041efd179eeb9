#pragma once
#include "platform/FileSystem.h"

class Win32FileSystem final : public FileSystem {
 public:
  Entry Stat(const std::string& path) override;
  std::optional<std::string> ReadAll(const std::string& path) override;
  bool Append(const std::string& path, std::string_view bytes) override;
  bool WriteAll(const std::string& path, std::string_view bytes) override;
  bool Delete(const std::string& path) override;
  bool AnyMatch(const std::string& pattern) override;
  std::optional<std::uint64_t> FreeBytes(const std::string& path) override;
};
