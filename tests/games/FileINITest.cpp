/*
 * Tests ReadIniValue, which scans a game's configuration file line by line for a key inside a
 * bracketed section. When it finds one, it returns the first word after the equal sign; otherwise,
 * or when the file cannot be read, it returns the given default. The table pins the rules the
 * games' files need. Case is ignored, but blanks in the section and key must agree. A key may
 * match inside a longer line, even a commented one. Only CR ends a line, and the first hit wins. A
 * bracket on a later line ends the section.
 */
#include "games/FileINI.h"

#include <gtest/gtest.h>

#include "platform/posix/PosixFileSystem.h"
#include "support/TempFolder.h"

namespace {

// Each case gives a file's content, the section and key to look for, and the expected value; "def"
// marks that the default came back.
struct Case {
  const char* name;
  const char* content;
  const char* section;
  const char* key;
  const char* expected;
};

// Each file's lines end in CR LF unless the case says otherwise.
const Case Cases[] = {
    {"plain value", "[Graphics]\r\nwindowWidth=800\r\n", "Graphics", "windowWidth", "800"},
    {"last line needs no terminator", "[Graphics]\r\nwindowWidth=800", "Graphics", "windowWidth", "800"},
    {"key only in an earlier section", "[Other]\r\nwindowWidth=1\r\n[Graphics]\r\nx=2\r\n", "Graphics",
     "windowWidth", "def"},
    {"key only in a later section", "[Graphics]\r\nx=2\r\n[Other]\r\nwindowWidth=1\r\n", "Graphics",
     "windowWidth", "def"},
    {"first occurrence counts", "[Graphics]\r\nwindowWidth=1\r\nwindowWidth=2\r\n", "Graphics", "windowWidth", "1"},
    {"case is ignored", "[ RASTERIZER ]\r\nFULLSCREEN = 0\r\n", " Rasterizer ", "fullScreen ", "0"},
    {"key blank must agree (missing)", "[ Driving Resolution ]\r\nwidth=640\r\n", " Driving Resolution ", "width ",
     "def"},
    {"key blank must agree (extra)", "[Graphics]\r\nwindowWidth =640\r\n", "Graphics", "windowWidth", "def"},
    {"section blanks must agree", "[Rasterizer]\r\nfullScreen = 0\r\n", " Rasterizer ", "fullScreen ", "def"},
    {"substring match after other words", "[ Driving Resolution ]\r\nmy width = 800\r\n", " Driving Resolution ",
     "width ", "800"},
    {"commented-out line still counts", "[Graphics]\r\n;windowWidth=1\r\nwindowWidth=2\r\n", "Graphics",
     "windowWidth", "1"},
    {"brackets in a value end the section", "[Graphics]\r\nwindowWidth=[1]\r\n", "Graphics", "windowWidth", "def"},
    {"brackets in either order end it", "[Graphics]\r\nname=]x[\r\nwindowWidth=3\r\n", "Graphics", "windowWidth",
     "def"},
    {"comment after blank is dropped", "[Graphics]\r\nwindowWidth=800 ; pixels\r\n", "Graphics", "windowWidth",
     "800"},
    {"comment after tab is dropped", "[Graphics]\r\nwindowWidth=800\t; pixels\r\n", "Graphics", "windowWidth",
     "800"},
    {"two words give the first", "[ Player ]\r\nlastPlayer = John Smith\r\n", " Player ", "lastPlayer ", "John"},
    {"blanks after the equal sign skipped", "[Graphics]\r\nwindowWidth=   640   \r\n", "Graphics", "windowWidth",
     "640"},
    {"nothing after the equal sign", "[Graphics]\r\nwindowWidth=\r\n", "Graphics", "windowWidth", ""},
    {"tab after the equal sign", "[Graphics]\r\nwindowWidth=\t640\r\n", "Graphics", "windowWidth", ""},
    {"tab after blanks after the equal sign", "[Graphics]\r\nwindowWidth=  \t640\r\n", "Graphics", "windowWidth",
     ""},
    {"LF alone is no line end", "[Graphics]\nwindowWidth=640\n", "Graphics", "windowWidth", "def"},
    {"CR alone is a line end", "[Graphics]\rwindowWidth=640\r", "Graphics", "windowWidth", "640"},
    {"header met again stays in section", "[Graphics]\r\n[Graphics]\r\nwindowWidth=7\r\n", "Graphics",
     "windowWidth", "7"},
    {"header line is never a key line", "[Graphics] windowWidth=9\r\nwindowWidth=7\r\n", "Graphics", "windowWidth",
     "7"},
    {"header anywhere in the line", "  x [Graphics] y\r\nwindowWidth=7\r\n", "Graphics", "windowWidth", "7"},
    {"no header", "windowWidth=7\r\n", "Graphics", "windowWidth", "def"},
    {"empty file", "", "Graphics", "windowWidth", "def"},
    {"section without the key", "[Graphics]\r\nfullScreen=1\r\n", "Graphics", "windowWidth", "def"},
};

// One folder serves all cases, and each Write replaces app.ini, so no case sees an earlier case's
// content.
TEST(ReadIniValue, ScansLinesAsTheGamesWriteThem) {
  PosixFileSystem files;
  TempFolder folder;
  for (const Case& c : Cases) {
    const std::string file = folder.Write("app.ini", c.content);
    // The default "def" tells "not found" apart from an empty value. A key with nothing after its
    // equal sign, or with a tab after optional blanks, gives "" rather than "def".
    EXPECT_EQ(ReadIniValue(files, file, c.section, c.key, "def"), c.expected) << c.name;
  }
}

TEST(ReadIniValue, UnreadableFilesGiveTheDefault) {
  PosixFileSystem files;
  TempFolder folder;
  folder.MakeFolder("sub");
  // A missing file, a folder, and an empty path are each unreadable, and each gives back the
  // default unchanged.
  EXPECT_EQ(ReadIniValue(files, folder.Folder() + "missing.ini", "Graphics", "x", "NonTrovato"), "NonTrovato");
  EXPECT_EQ(ReadIniValue(files, folder.Folder() + "sub", "Graphics", "x", "NonTrovato"), "NonTrovato");
  EXPECT_EQ(ReadIniValue(files, "", "Graphics", "x", "NonTrovato"), "NonTrovato");
}

}  // namespace
