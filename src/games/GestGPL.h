#pragma once
// Grand Prix Legends: "gpl.exe"; its size is kept per player.
#include <string>

#include "games/GameDisplayInfo.h"

class FileSystem;

namespace GestGPL {
inline constexpr const char* Executable = "gpl.exe";
bool IsInstalled(FileSystem& files, const std::string& folder);
GameDisplayInfo ReadDisplayInfo(FileSystem& files, const std::string& folder);
}  // namespace GestGPL
