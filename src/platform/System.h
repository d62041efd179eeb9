#pragma once
// Facts about the running system.
#include <cstdint>

class System {
 public:
  static constexpr int CxFrame = 32;
  static constexpr int CyFrame = 33;
  static constexpr int CySize = 31;
  static constexpr std::uint32_t PlatformWin32Nt = 2;  // VER_PLATFORM_WIN32_NT

  virtual ~System() = default;
  // GetVersionExA's platform id; 0 when the call fails.
  virtual std::uint32_t PlatformId() = 0;
  virtual std::int32_t GetSystemMetrics(int index) = 0;
  // Makes the program's own folder the current directory (and drive) again.
  virtual void RestoreProgramFolder() = 0;
};
