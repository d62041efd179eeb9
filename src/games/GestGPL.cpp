/*
 * Reads Grand Prix Legends' display settings in three steps: the fullscreen flag from core.ini,
 * the last player's name from app.ini, then that player's driving resolution from
 * players\<name>\player.ini. A failed step returns early with its own marker in both sizes.
 */
#include "games/GestGPL.h"

#include "games/FileINI.h"
#include "games/GameInstallation.h"
#include "games/GameSize.h"

namespace GestGPL {

bool IsInstalled(FileSystem& files, const std::string& folder) {
  return IsGameInstalled(files, folder, Executable);
}

GameDisplayInfo ReadDisplayInfo(FileSystem& files, const std::string& folder) {
  // When the game is not installed nothing is read, so fullscreen is reported false.
  if (!IsInstalled(files, folder)) return {GameNotInstalled, GameNotInstalled, VbFalse};

  // Grand Prix Legends writes a blank inside each bracket and before each "=".
  const std::string fullScreen = ReadIniValue(files, folder + "core.ini", " Rasterizer ", "fullScreen ", "1");
  // A missing key yields "1", so an absent setting counts as full screen; any other text means
  // windowed.
  const std::int16_t isFullScreen = fullScreen == "1" ? VbTrue : VbFalse;

  const std::string player = ReadIniValue(files, folder + "app.ini", " Player ", "lastPlayer ", NotFound);
  // With no player name there is no player.ini to open, so both sizes carry PlayerNotFound.
  if (player == NotFound) return {PlayerNotFound, PlayerNotFound, isFullScreen};

  const std::string playerFile = folder + "players\\" + player + "\\player.ini";
  const std::string width = ReadIniValue(files, playerFile, " Driving Resolution ", "width ", NotFound);
  const std::string height = ReadIniValue(files, playerFile, " Driving Resolution ", "height ", NotFound);
  // A missing width or height stays NotFound and is judged by SizeFromTexts.
  return SizeFromTexts(width, height, isFullScreen);
}

}  // namespace GestGPL
