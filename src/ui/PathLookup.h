#pragma once
// The two path tests of the path fields. Wildcards in the text take part in
// the match.
#include <string>

class FileSystem;

// Some ordinary file (not a folder, not hidden or system) matches the text.
bool FileLookup(FileSystem& files, const std::string& text);

// Some file or folder matches the text; a text ending in "\" matches when
// that folder exists; the empty text counts as found.
bool FolderLookup(FileSystem& files, const std::string& text);

// The text names one existing ordinary file: no wildcard, not a folder, not
// hidden or system.
bool IsProgramFile(FileSystem& files, const std::string& text);
