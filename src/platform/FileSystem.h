#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// File system services the core needs. Paths are Windows paths ("\" as the
// separator); an implementation on another system maps them.
class FileSystem {
 public:
  struct Entry {
    bool exists = false;
    bool folder = false;
    bool hidden = false;
    bool system = false;
  };

  virtual ~FileSystem() = default;

  // What the path names; names compare without regard to case.
  virtual Entry Stat(const std::string& path) = 0;

  // The whole content of a file, or nothing when it cannot be read (missing,
  // a folder, no access).
  virtual std::optional<std::string> ReadAll(const std::string& path) = 0;

  // Appends bytes to a file, creating it when missing; false on any error.
  virtual bool Append(const std::string& path, std::string_view bytes) = 0;

  // Replaces a file's content with bytes, creating it when missing; false on
  // any error (a partly written file may then remain).
  virtual bool WriteAll(const std::string& path, std::string_view bytes) = 0;

  // Deletes a file; false when it could not be deleted (missing, read-only,
  // in use).
  virtual bool Delete(const std::string& path) = 0;

  // True when at least one file matches a pattern with "*" and "?" in its
  // last component.
  virtual bool AnyMatch(const std::string& pattern) = 0;

  // Bytes still free to the caller on the volume that would hold `path` (a
  // file that need not exist yet), or nothing when that cannot be told.
  virtual std::optional<std::uint64_t> FreeBytes(const std::string& /*path*/) { return std::nullopt; }
};
