#pragma once
// The three NASCAR games keep their display settings alike in "app.ini";
// only the executable differs.
#include <string>

#include "games/GameDisplayInfo.h"

class FileSystem;

GameDisplayInfo ReadNascarDisplayInfo(FileSystem& files, const std::string& folder, const std::string& executable);
