#pragma once
// The installation test that all four game profiles share.
#include <string>

class FileSystem;

// The folder (ending in "\") holds the executable as an ordinary file and
// entries named "players" and "tracks".
bool IsGameInstalled(FileSystem& files, const std::string& folder, const std::string& executable);
