#include "platform/win32/Win32FileSystem.h"

#include "platform/win32/ScopedWin.h"

FileSystem::Entry Win32FileSystem::Stat(const std::string& path) {
  if (path.empty()) return {};
  const DWORD attributes = GetFileAttributesA(path.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) return {};
  return {true, (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0, (attributes & FILE_ATTRIBUTE_HIDDEN) != 0,
          (attributes & FILE_ATTRIBUTE_SYSTEM) != 0};
}

std::optional<std::string> Win32FileSystem::ReadAll(const std::string& path) {
  AutoCloseFile file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                 OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return std::nullopt;
  std::string content;
  char buffer[16384];
  DWORD got = 0;
  for (;;) {
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &got, nullptr)) return std::nullopt;
    if (got == 0) break;
    content.append(buffer, got);
  }
  return content;
}

bool Win32FileSystem::Append(const std::string& path, std::string_view bytes) {
  AutoCloseFile file(CreateFileA(path.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool Win32FileSystem::AnyMatch(const std::string& pattern) {
  WIN32_FIND_DATAA data;
  AutoFindClose find(FindFirstFileA(pattern.c_str(), &data));
  if (!find) return false;
  do {
    if (!(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) return true;
  } while (FindNextFileA(find.Get(), &data));
  return false;
}

bool Win32FileSystem::WriteAll(const std::string& path, std::string_view bytes) {
  AutoCloseFile file(CreateFileA(path.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                 FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) return false;
  DWORD written = 0;
  return WriteFile(file.Get(), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

bool Win32FileSystem::Delete(const std::string& path) { return DeleteFileA(path.c_str()) != 0; }

std::optional<std::uint64_t> Win32FileSystem::FreeBytes(const std::string& path) {
  const std::string folder = path.substr(0, path.find_last_of('\\') + 1);
  ULARGE_INTEGER available{};
  if (!GetDiskFreeSpaceExA(folder.empty() ? nullptr : folder.c_str(), &available, nullptr, nullptr))
    return std::nullopt;
  return available.QuadPart;
}
