/*
 * Binds "Nascar Racing 4.exe" to the shared installation test and NASCAR reader, so this profile
 * differs from its siblings only in the executable name.
 */
#pragma once
// NASCAR Racing 4: "Nascar Racing 4.exe".
#include "games/GameInstallation.h"
#include "games/GestNascarFamily.h"

namespace GestNascar {
inline constexpr const char* Executable = "Nascar Racing 4.exe";
inline bool IsInstalled(FileSystem& files, const std::string& folder) {
  return IsGameInstalled(files, folder, Executable);
}
inline GameDisplayInfo ReadDisplayInfo(FileSystem& files, const std::string& folder) {
  return ReadNascarDisplayInfo(files, folder, Executable);
}
}  // namespace GestNascar
