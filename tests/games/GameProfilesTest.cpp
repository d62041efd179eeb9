/*
 * Tests how a game is found in a folder and how its display size and full-screen flag are read.
 * IsInstalled needs folder text ending in a separator, the game's executable as a file, and
 * entries named players and tracks, with names compared without case. The profiles indexed 1 to 3
 * read app.ini's Graphics section. GestGPL follows app.ini's last player to that player's
 * player.ini for the size and takes the full-screen flag from core.ini. When the game is not
 * installed, the result is NotInstalled and no file is opened.
 */
#include <gtest/gtest.h>

#include "games/GameProfiles.h"
#include "games/GestGPL.h"
#include "games/GestN2002.h"
#include "games/GestN2003.h"
#include "games/GestNascar.h"
#include "platform/posix/PosixFileSystem.h"
#include "support/TempFolder.h"

namespace {

// ReadDisplayInfo returns this value when the folder fails IsInstalled, before any settings file
// is read.
constexpr GameDisplayInfo NotInstalled{-1, -1, VbFalse};

// A folder holding the executable and "players" and "tracks".
void Install(const TempFolder& folder, const std::string& exe) {
  // The executable holds only two bytes, since detection asks whether it exists as a file, not
  // what it contains.
  folder.Write(exe, "MZ");
  folder.MakeFolder("players");
  folder.MakeFolder("tracks");
}

// Players may be a plain file, but the executable must not be a folder. Only the game's own
// executable name counts, so a folder holding NR2003.exe fails for GestN2002.
TEST(IsInstalled, NeedsTheExecutableAsAFileAndBothFolders) {
  PosixFileSystem files;
  struct Case {
    const char* name;
    void (*build)(const TempFolder&);
    bool installed;
  } const cases[] = {
      {"complete", [](const TempFolder& f) { Install(f, "NR2002.exe"); }, true},
      {"names compare without case", [](const TempFolder& f) {
         // The comma operator runs the three setup calls left to right within one statement.
         f.Write("nr2002.EXE", "MZ"), f.MakeFolder("Players"), f.MakeFolder("TRACKS");
       }, true},
      {"players may be a file", [](const TempFolder& f) {
         f.Write("NR2002.exe", "MZ"), f.Write("players", ""), f.MakeFolder("tracks");
       }, true},
      {"no players", [](const TempFolder& f) { f.Write("NR2002.exe", "MZ"), f.MakeFolder("tracks"); }, false},
      {"no tracks", [](const TempFolder& f) { f.Write("NR2002.exe", "MZ"), f.MakeFolder("players"); }, false},
      {"executable is a folder", [](const TempFolder& f) {
         f.MakeFolder("NR2002.exe"), f.MakeFolder("players"), f.MakeFolder("tracks");
       }, false},
      {"other game's executable", [](const TempFolder& f) { Install(f, "NR2003.exe"); }, false},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    c.build(folder);
    EXPECT_EQ(GestN2002::IsInstalled(files, folder.Folder()), c.installed) << c.name;
  }
}

TEST(IsInstalled, FolderTextWithoutTrailingSeparatorFails) {
  PosixFileSystem files;
  TempFolder folder;
  Install(folder, "gpl.exe");
  EXPECT_TRUE(GestGPL::IsInstalled(files, folder.Folder()));
  // Folder() ends in the separator and Path().string() does not. Without the separator IsInstalled
  // fails, so folder text must keep its trailing separator.
  EXPECT_FALSE(GestGPL::IsInstalled(files, folder.Path().string()));
}

struct NascarCase {
  const char* name;
  const char* appIni;  // nullptr: no file
  GameDisplayInfo expected;
};

// The cases trace the rules. A missing app.ini gives -3,-3 and full screen. A missing fullScreen
// key counts as full screen, while any text other than 1 is windowed. A missing or non-numeric
// size gives -3 for both sizes. Fractions round halves to even, so 799.5 and 800.5 both give 800.
// Zero and negative sizes pass through as read.
TEST(NascarProfiles, ReadGraphicsSection) {
  const NascarCase cases[] = {
      {"windowed", "[Graphics]\r\nwindowWidth=800\r\nwindowHeight=600\r\nfullScreen=0\r\n", {800, 600, VbFalse}},
      {"no app.ini", nullptr, {-3, -3, VbTrue}},
      {"no full-screen key", "[Graphics]\r\nwindowWidth=800\r\nwindowHeight=600\r\n", {800, 600, VbTrue}},
      {"full-screen text other than 1", "[Graphics]\r\nwindowWidth=800\r\nwindowHeight=600\r\nfullScreen=yes\r\n",
       {800, 600, VbFalse}},
      {"height missing", "[Graphics]\r\nwindowWidth=800\r\nfullScreen=0\r\n", {-3, -3, VbFalse}},
      {"width not a number", "[Graphics]\r\nwindowWidth=wide\r\nwindowHeight=600\r\n", {-3, -3, VbTrue}},
      {"fractions round halves to even", "[Graphics]\r\nwindowWidth=799.5\r\nwindowHeight=800.5\r\n",
       {800, 800, VbTrue}},
      {"zero and negative pass unchanged", "[Graphics]\r\nwindowWidth=0\r\nwindowHeight=-5\r\n", {0, -5, VbTrue}},
      {"key with blank before = is not read", "[Graphics]\r\nwindowWidth =800\r\nwindowHeight=600\r\n",
       {-3, -3, VbTrue}},
  };
  PosixFileSystem files;
  // All three profiles must agree on every case. Each case installs that profile's own executable
  // in a fresh folder.
  for (const auto* profile : {&GameProfiles()[1], &GameProfiles()[2], &GameProfiles()[3]}) {
    for (const NascarCase& c : cases) {
      TempFolder folder;
      Install(folder, profile->Executable);
      if (c.appIni) folder.Write("app.ini", c.appIni);
      EXPECT_EQ(profile->ReadDisplayInfo(files, folder.Folder()), c.expected) << profile->Name << ": " << c.name;
    }
  }
}

// With tracks but no players, neither profile counts as installed, so the app.ini beside them is
// never read.
TEST(NascarProfiles, NotInstalledOpensNothing) {
  PosixFileSystem files;
  TempFolder folder;
  folder.Write("Nascar Racing 4.exe", "MZ");
  folder.MakeFolder("tracks");
  folder.Write("app.ini", "[Graphics]\r\nwindowWidth=800\r\nwindowHeight=600\r\n");
  EXPECT_EQ(GestNascar::ReadDisplayInfo(files, folder.Folder()), NotInstalled);
  EXPECT_EQ(GestN2003::ReadDisplayInfo(files, folder.Folder()), NotInstalled);
}

// A null file field means that file is not written. playerPath is relative to the game folder.
struct GplCase {
  const char* name;
  const char* coreIni;
  const char* appIni;
  const char* playerPath;
  const char* playerIni;
  GameDisplayInfo expected;
};

// With no core.ini the game counts as full screen, yet the size is still read. A missing last
// player or a missing app.ini gives -2,-2. The player name is cut at its first blank, so "Ann Lee"
// leads to a player file that does not exist and gives -3,-3. The size keys carry the game's
// blanks, so "width=1024" does not match and also gives -3,-3.
TEST(GestGPL, FindsTheSizeThroughTheLastPlayer) {
  const char* player = "[ Driving Resolution ]\r\nwidth = 1024\r\nheight = 768\r\n";
  const GplCase cases[] = {
      {"windowed", "[ Rasterizer ]\r\nfullScreen = 0\r\n", "[ Player ]\r\nlastPlayer = Ann\r\n",
       "players/Ann/player.ini", player, {1024, 768, VbFalse}},
      {"no core.ini: full screen, size still read", nullptr, "[ Player ]\r\nlastPlayer = Ann\r\n",
       "players/Ann/player.ini", player, {1024, 768, VbTrue}},
      {"no last player", "[ Rasterizer ]\r\nfullScreen = 0\r\n", "[ Player ]\r\nname = x\r\n", nullptr, nullptr,
       {-2, -2, VbFalse}},
      {"no app.ini", nullptr, nullptr, nullptr, nullptr, {-2, -2, VbTrue}},
      {"player name with a blank is cut", "[ Rasterizer ]\r\nfullScreen = 1\r\n",
       "[ Player ]\r\nlastPlayer = Ann Lee\r\n", "players/Ann Lee/player.ini", player, {-3, -3, VbTrue}},
      {"height missing", nullptr, "[ Player ]\r\nlastPlayer = Ann\r\n", "players/Ann/player.ini",
       "[ Driving Resolution ]\r\nwidth = 1024\r\n", {-3, -3, VbTrue}},
      {"keys written without the game's blanks", nullptr, "[ Player ]\r\nlastPlayer = Ann\r\n",
       "players/Ann/player.ini", "[ Driving Resolution ]\r\nwidth=1024\r\nheight=768\r\n", {-3, -3, VbTrue}},
  };
  PosixFileSystem files;
  for (const GplCase& c : cases) {
    TempFolder folder;
    Install(folder, "gpl.exe");
    if (c.coreIni) folder.Write("core.ini", c.coreIni);
    if (c.appIni) folder.Write("app.ini", c.appIni);
    // Writing a relative path creates the player's subfolder under players.
    if (c.playerPath) folder.Write(c.playerPath, c.playerIni);
    EXPECT_EQ(GestGPL::ReadDisplayInfo(files, folder.Folder()), c.expected) << c.name;
  }
}

// gpl.exe alone with tracks is not enough: without players the game reports NotInstalled.
TEST(GestGPL, NotInstalledWithoutPlayers) {
  PosixFileSystem files;
  TempFolder folder;
  folder.Write("gpl.exe", "MZ");
  folder.MakeFolder("tracks");
  EXPECT_EQ(GestGPL::ReadDisplayInfo(files, folder.Folder()), NotInstalled);
}

}  // namespace
