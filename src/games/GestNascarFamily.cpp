/*
 * After the named executable passes the installation test, reads the window size and fullscreen
 * flag from the Graphics section of the folder's app.ini.
 */
#include "games/GestNascarFamily.h"

#include "games/FileINI.h"
#include "games/GameInstallation.h"
#include "games/GameSize.h"

GameDisplayInfo ReadNascarDisplayInfo(FileSystem& files, const std::string& folder, const std::string& executable) {
  if (!IsGameInstalled(files, folder, executable)) return {GameNotInstalled, GameNotInstalled, VbFalse};
  const std::string appIni = folder + "app.ini";
  const std::string width = ReadIniValue(files, appIni, "Graphics", "windowWidth", NotFound);
  const std::string height = ReadIniValue(files, appIni, "Graphics", "windowHeight", NotFound);
  // An absent key yields "1", so a missing setting counts as full screen.
  const std::string fullScreen = ReadIniValue(files, appIni, "Graphics", "fullScreen", "1");
  return SizeFromTexts(width, height, fullScreen == "1" ? VbTrue : VbFalse);
}
