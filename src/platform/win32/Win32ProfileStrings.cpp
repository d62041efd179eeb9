#include "platform/win32/Win32ProfileStrings.h"

#include <windows.h>

std::string Win32ProfileStrings::Get(const std::string& section, const std::string& key,
                                     const std::string& defaultValue, const std::string& file) {
  char buffer[BufferSize] = {};
  const DWORD length = GetPrivateProfileStringA(section.c_str(), key.c_str(), defaultValue.c_str(), buffer,
                                                BufferSize, file.c_str());
  return std::string(buffer, length);
}

void Win32ProfileStrings::Write(const std::string& section, const std::string& key, const std::string& value,
                                const std::string& file) {
  WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file.c_str());
}
