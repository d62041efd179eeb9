#pragma once
// The file system seam on a POSIX system, for the native build: "\" maps to
// "/", names compare without regard to case as on Windows, and a name that
// starts with "." counts as hidden.
#include "platform/FileSystem.h"

class PosixFileSystem final : public FileSystem {
 public:
  Entry Stat(const std::string& path) override;
  std::optional<std::string> ReadAll(const std::string& path) override;
  bool Append(const std::string& path, std::string_view bytes) override;
  bool WriteAll(const std::string& path, std::string_view bytes) override;
  bool Delete(const std::string& path) override;
  bool AnyMatch(const std::string& pattern) override;

  // The POSIX path for a Windows path, each component resolved without
  // regard to case where such an entry exists.
  static std::string Resolve(const std::string& windowsPath);
};
