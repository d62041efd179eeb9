/*
 * Binds NR2003.exe to the shared installation test and the shared NASCAR reader, so this profile
 * differs from its siblings only in the executable name.
 */
#pragma once
// NASCAR Racing 2003 Season: "NR2003.exe".
#include "games/GameInstallation.h"
#include "games/GestNascarFamily.h"

namespace GestN2003 {
inline constexpr const char* Executable = "NR2003.exe";
inline bool IsInstalled(FileSystem& files, const std::string& folder) {
  return IsGameInstalled(files, folder, Executable);
}
inline GameDisplayInfo ReadDisplayInfo(FileSystem& files, const std::string& folder) {
  return ReadNascarDisplayInfo(files, folder, Executable);
}
}  // namespace GestN2003
