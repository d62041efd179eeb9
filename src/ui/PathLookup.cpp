/*
 * Tests path text against the file system, treating a text with * or ? as a pattern and any other
 * text as one exact name.
 */
#include "ui/PathLookup.h"

#include "platform/FileSystem.h"

namespace {

bool HasWildcard(const std::string& text) { return text.find_first_of("*?") != std::string::npos; }

}  // namespace

bool IsProgramFile(FileSystem& files, const std::string& text) {
  if (HasWildcard(text)) return false;
  const FileSystem::Entry entry = files.Stat(text);
  // All four conditions must hold; a hidden or system file is refused even when it exists.
  return entry.exists && !entry.folder && !entry.hidden && !entry.system;
}

bool FileLookup(FileSystem& files, const std::string& text) {
  return HasWildcard(text) ? files.AnyMatch(text) : IsProgramFile(files, text);
}

bool FolderLookup(FileSystem& files, const std::string& text) {
  if (text.empty()) return true;
  // A trailing separator requires an existing folder, not a file.
  if (text.back() == '\\') return files.Stat(text).folder;
  if (HasWildcard(text)) return files.AnyMatch(text);
  // Either a file or a folder passes here, including hidden ones.
  return files.Stat(text).exists;
}
