#include "platform/posix/PosixFileSystem.h"

#include <dirent.h>
#include <fnmatch.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>

namespace {

struct DirCloser {
  void operator()(DIR* d) const { closedir(d); }
};
using AutoCloseDir = std::unique_ptr<DIR, DirCloser>;

// The entry of `dir` whose name equals `name` without regard to case, or
// `name` itself when there is none.
std::string MatchName(const std::string& dir, const std::string& name) {
  AutoCloseDir d(opendir(dir.empty() ? "." : dir.c_str()));
  if (!d) return name;
  while (const dirent* e = readdir(d.get())) {
    if (strcasecmp(e->d_name, name.c_str()) == 0) return e->d_name;
  }
  return name;
}

std::string LastComponent(const std::string& path) {
  const auto slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::string PosixFileSystem::Resolve(const std::string& windowsPath) {
  std::string path = windowsPath;
  for (char& c : path) {
    if (c == '\\') c = '/';
  }
  std::string resolved;
  std::size_t start = 0;
  if (!path.empty() && path[0] == '/') {
    resolved = "/";
    start = 1;
  }
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string part = path.substr(start, end - start);
    if (!part.empty()) {
      struct stat st {};
      const std::string exact = resolved + part;
      const std::string dir = resolved.empty() ? "." : resolved;
      resolved += (stat(exact.c_str(), &st) == 0) ? part : MatchName(dir, part);
    }
    if (end < path.size()) resolved += '/';
    start = end + 1;
  }
  return resolved;
}

FileSystem::Entry PosixFileSystem::Stat(const std::string& path) {
  const std::string resolved = Resolve(path);
  struct stat st {};
  if (path.empty() || stat(resolved.c_str(), &st) != 0) return {};
  const std::string name = LastComponent(resolved);
  return {true, S_ISDIR(st.st_mode), !name.empty() && name[0] == '.', false};
}

std::optional<std::string> PosixFileSystem::ReadAll(const std::string& path) {
  const std::string resolved = Resolve(path);
  struct stat st {};
  if (stat(resolved.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
  std::ifstream in(resolved, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return content.str();
}

bool PosixFileSystem::Append(const std::string& path, std::string_view bytes) {
  std::ofstream out(Resolve(path), std::ios::binary | std::ios::app);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool PosixFileSystem::AnyMatch(const std::string& pattern) {
  const std::string resolved = Resolve(pattern);
  const auto slash = resolved.find_last_of('/');
  const std::string dir = slash == std::string::npos ? "." : resolved.substr(0, slash + 1);
  const std::string mask = LastComponent(resolved);
  AutoCloseDir d(opendir(dir.c_str()));
  if (!d) return false;
  while (const dirent* e = readdir(d.get())) {
    if (e->d_name[0] == '.' && mask[0] != '.') continue;
    if (fnmatch(mask.c_str(), e->d_name, FNM_CASEFOLD) == 0 && e->d_type != DT_DIR) return true;
  }
  return false;
}

bool PosixFileSystem::WriteAll(const std::string& path, std::string_view bytes) {
  std::ofstream out(Resolve(path), std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  return !out.fail();
}

bool PosixFileSystem::Delete(const std::string& path) {
  const std::string resolved = Resolve(path);
  // A read-only file cannot be deleted on Windows; here neither, even by root.
  struct stat st {};
  return stat(resolved.c_str(), &st) == 0 && (st.st_mode & S_IWUSR) && unlink(resolved.c_str()) == 0;
}
