/*
 * Checks whether a game folder holds a visible, ordinary executable and "players" and "tracks"
 * entries.
 */
#include "games/GameInstallation.h"

#include "platform/FileSystem.h"

bool IsGameInstalled(FileSystem& files, const std::string& folder, const std::string& executable) {
  // The folder is joined directly to each name, so it must end with its separator.
  const FileSystem::Entry exe = files.Stat(folder + executable);
  if (!exe.exists || exe.folder || exe.hidden || exe.system) return false;
  for (const char* entry : {"players", "tracks"}) {
    const FileSystem::Entry e = files.Stat(folder + entry);
    if (!e.exists) return false;
    // "players" and "tracks" may be folders with any attributes, or files that are neither hidden
    // nor system.
    if (!e.folder && (e.hidden || e.system)) return false;
  }
  return true;
}
