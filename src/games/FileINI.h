#pragma once
// Reads one value from a racing game's own configuration file, with the
// game's own spacing spelled out in the section and key asked for.
#include <string>

class FileSystem;

std::string ReadIniValue(FileSystem& files, const std::string& file, const std::string& section,
                         const std::string& key, const std::string& defaultValue);
