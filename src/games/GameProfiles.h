#pragma once
// The four games in the order of the main window's game list, with the
// names that list shows.
#include <array>
#include <string>

#include "games/GameDisplayInfo.h"

class FileSystem;

struct GameProfile {
  const char* Name;
  const char* Executable;
  bool (*IsInstalled)(FileSystem&, const std::string& folder);
  GameDisplayInfo (*ReadDisplayInfo)(FileSystem&, const std::string& folder);
};

// Index 0 Grand Prix Legends, 1 NASCAR Racing 4, 2 NR2002, 3 NR2003.
const std::array<GameProfile, 4>& GameProfiles();
