#include "platform/win32/Win32System.h"

#include <windows.h>

#include <string>

std::uint32_t Win32System::PlatformId() {
  OSVERSIONINFOA info{};
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExA(&info);
  return info.dwPlatformId;
}

std::int32_t Win32System::GetSystemMetrics(int index) { return ::GetSystemMetrics(index); }

void Win32System::RestoreProgramFolder() {
  char path[MAX_PATH] = {};
  const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return;
  std::string folder(path, length);
  folder.erase(folder.find_last_of('\\') + 1);
  SetCurrentDirectoryA(folder.c_str());
}
