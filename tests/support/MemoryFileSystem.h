#pragma once
// A file system held in memory: files and folders by Windows path, names
// compared without regard to case. Fast and hermetic, for fuzz targets and
// tests that need no real disk.
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "platform/FileSystem.h"

class MemoryFileSystem final : public FileSystem {
 public:
  void AddFile(const std::string& path, std::string content) { files_[Key(path)] = std::move(content); }
  void AddFolder(const std::string& path) { folders_.insert(Key(path)); }
  // What FreeBytes answers for every path; nothing: it cannot be told.
  std::optional<std::uint64_t> freeBytes;

  Entry Stat(const std::string& path) override {
    const std::string key = Key(path);
    if (files_.count(key)) return {true, false, false, false};
    if (folders_.count(key)) return {true, true, false, false};
    return {};
  }
  std::optional<std::string> ReadAll(const std::string& path) override {
    const auto it = files_.find(Key(path));
    if (it == files_.end()) return std::nullopt;
    return it->second;
  }
  bool Append(const std::string& path, std::string_view bytes) override {
    files_[Key(path)].append(bytes);
    return true;
  }
  bool WriteAll(const std::string& path, std::string_view bytes) override {
    files_[Key(path)] = std::string(bytes);
    return true;
  }
  bool Delete(const std::string& path) override { return files_.erase(Key(path)) > 0; }
  std::optional<std::uint64_t> FreeBytes(const std::string&) override { return freeBytes; }
  bool AnyMatch(const std::string& pattern) override {
    const std::string key = Key(pattern);
    const std::size_t slash = key.rfind('\\');
    const std::string folder = slash == std::string::npos ? "" : key.substr(0, slash + 1);
    const std::string name = key.substr(folder.size());
    for (const auto& [path, content] : files_) {
      if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
          path.find('\\', folder.size()) == std::string::npos && Matches(name, path.substr(folder.size())))
        return true;
    }
    return false;
  }

 private:
  // Folders are stored without their trailing separator, so "C:\x\" and
  // "C:\x" name the same one.
  static std::string Key(std::string path) {
    for (char& c : path) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (path.size() > 1 && path.back() == '\\') path.pop_back();
    return path;
  }
  // "*" stands for any run of characters, "?" for one character; the usual
  // two-cursor scan, which backtracks only to the last "*".
  static bool Matches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, star = std::string_view::npos, resume = 0;
    while (n < name.size()) {
      if (p < pattern.size() && pattern[p] == '*') {
        star = p++;
        resume = n;
      } else if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
        ++p, ++n;
      } else if (star != std::string_view::npos) {
        p = star + 1;
        n = ++resume;
      } else {
        return false;
      }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
  }

  std::map<std::string, std::string> files_;
  std::set<std::string> folders_;
};
