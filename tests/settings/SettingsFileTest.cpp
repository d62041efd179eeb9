// The settings file: first run, a full round trip, and the values the load
// must take as the profile service hands them over.
#include <fstream>
#include <sstream>

#include "settings/SettingsFile.h"
#include "ui/MainWindowFixture.h"

namespace {

// Builds on the main-window fixture; IniText reads the settings file byte for byte, so line
// endings are compared too.
class SettingsTest : public MainWindowTest {
 protected:
  std::string IniText() {
    std::ifstream in(temp.Path() / "program" / "Karvelo.ini", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  std::string Stored(const char* section, const char* key) { return profile.Get(section, key, "<none>", IniPath()); }
};

TEST_F(SettingsTest, FirstRunTakesTheDefaultsAndExitWritesEveryKey) {
  // With no settings file, every control takes its first-run default.
  frmMain& f = Load();
  EXPECT_EQ(f.cmbGame.ListIndex(), -1);
  EXPECT_FALSE(f.txtPathEXE.Enabled());
  EXPECT_EQ(f.GamePaths, (std::array<std::string, 4>{}));
  EXPECT_EQ(f.txtPathDirTemp.Text(), programFolder + "\\");
  EXPECT_EQ(f.dlgMain().FileName, programFolder + "\\Karvelo.avi");
  EXPECT_EQ(f.txtLargh.Text(), "640");
  EXPECT_EQ(f.txtAltezza.Text(), "480");
  EXPECT_EQ(f.chkAspectFix.Value(), vbChecked);
  EXPECT_EQ(f.cmbFramesSec.ListIndex(), -1);
  EXPECT_TRUE(f.optFormatoVideo[3].Value());
  EXPECT_EQ(f.chkAvi.Value(), vbUnchecked);
  EXPECT_EQ(f.chkFrames.Value(), vbUnchecked);
  EXPECT_EQ(f.sldFramesQuality.Value(), 5);
  // The caption has two spaces before the number.
  EXPECT_EQ(f.lblFramesQuality.Caption(), "Quality  5%");
  EXPECT_FALSE(f.sldFramesQuality.Enabled());
  EXPECT_FALSE(f.txtPrefisso.Enabled());
  EXPECT_EQ(f.txtDelay1.Text(), "80");
  EXPECT_EQ(f.txtDelay2.Text(), "0");
  EXPECT_EQ(f.txtDelay3.Text(), "0");

  // Unloading saves every key, section by section, with empty paths for games that were never set.
  f.Unload();
  const std::string folder = programFolder + "\\";
  EXPECT_EQ(IniText(),
            "[GAMES]\r\nGAMES=-1\r\n"
            "[PATHS]\r\nGPLEXE=\r\nN4EXE=\r\nN2002EXE=\r\nN2003EXE=\r\nSAVE=" + folder + "Karvelo.avi\r\n"
            "FOLDERFRAMES=" + folder + "\r\n"
            "[RESOLUTION]\r\nWIDTH=640\r\nHEIGHT=480\r\nASPECTFIX=1\r\nREFRESH=-1\r\nVIDEOFORMAT=3\r\n"
            "[CAPTURE]\r\nAVI=0\r\nFRAMES=0\r\nFRAMEPREFIX=\r\nFRAMEQUALITY=5\r\n"
            "[DELAYS]\r\n1=80\r\n2=0\r\n3=0\r\n");
  // Unloading also stops the capture exactly once.
  EXPECT_EQ(log.Starting("StopCapture").size(), 1u);
}

TEST_F(SettingsTest, EveryKeySurvivesARoundTrip) {
  // The game is installed with an 800 x 600 resolution, so a stored width of 400 shows as 50
  // percent.
  const std::string game = InstallNR2003("nr", 800, 600);
  temp.MakeFolder("frames");
  const std::string frames = temp.Path().string() + "\\frames\\";
  WriteIni("[GAMES]\r\nGAMES=3\r\n[PATHS]\r\nGPLEXE=C:\\GPL\\gpl.exe\r\nN4EXE=n4\r\nN2002EXE=n2\r\nN2003EXE=" + game +
           "\r\nSAVE=D:\\movie.avi\r\nFOLDERFRAMES=" + frames +
           "\r\n[RESOLUTION]\r\nWIDTH=400\r\nHEIGHT=237\r\nASPECTFIX=0\r\nREFRESH=4\r\nVIDEOFORMAT=1\r\n"
           "[CAPTURE]\r\nAVI=1\r\nFRAMES=1\r\nFRAMEPREFIX=lap\r\nFRAMEQUALITY=88\r\n[DELAYS]\r\n1=120\r\n2=30\r\n3=40\r\n");
  // Loading and then unloading unchanged settings must reproduce the file byte for byte.
  const std::string before = IniText();
  frmMain& f = Load();
  EXPECT_EQ(f.cmbGame.ListIndex(), 3);
  EXPECT_TRUE(f.txtPathEXE.Enabled());
  EXPECT_EQ(f.txtPathEXE.Text(), game);
  EXPECT_EQ(f.txtPathEXE.Tag, game);
  EXPECT_EQ(f.txtLarghezzaGPL.Text(), "800");
  EXPECT_EQ(f.txtLargh.Text(), "400");
  EXPECT_EQ(f.txtAltezza.Text(), "237");
  EXPECT_EQ(f.txtPercLargh.Text(), "50");
  EXPECT_EQ(f.chkAspectFix.Value(), vbUnchecked);
  EXPECT_EQ(f.cmbFramesSec.ListIndex(), 4);
  EXPECT_TRUE(f.optFormatoVideo[1].Value());
  EXPECT_EQ(f.txtPrefisso.Text(), "lap");
  EXPECT_EQ(f.sldFramesQuality.Value(), 88);
  EXPECT_EQ(f.lblFramesQuality.Caption(), "Quality  88%");
  EXPECT_EQ(f.txtPathDirTemp.Tag, frames);
  f.Unload();
  EXPECT_EQ(IniText(), before);
}

TEST_F(SettingsTest, AnEmptyValueIsTheEmptyTextNotTheDefault) {
  // An empty GAMES counts as 0 and selects the first game; an empty WIDTH stays empty instead of
  // 640, while the missing HEIGHT still takes 480.
  WriteIni("[GAMES]\r\nGAMES=\r\n[RESOLUTION]\r\nWIDTH=\r\n");
  frmMain& f = Load();
  EXPECT_EQ(f.cmbGame.ListIndex(), 0);  // counts as 0: Grand Prix Legends
  EXPECT_EQ(f.txtLargh.Text(), "");
  EXPECT_EQ(f.txtAltezza.Text(), "480");
}

TEST_F(SettingsTest, RefusedValuesLeaveTheControlAsItWas) {
  // Out-of-range entries: GAMES 7 and REFRESH 10 leave no selection, AVI and FRAMES of 2 show as
  // checked, and quality 101 leaves the slider at 0 instead of the first-run 5.
  WriteIni("[GAMES]\r\nGAMES=7\r\n[RESOLUTION]\r\nREFRESH=10\r\nASPECTFIX=5\r\n[CAPTURE]\r\nAVI=2\r\nFRAMES=2\r\n"
           "FRAMEQUALITY=101\r\n");
  frmMain& f = Load();
  EXPECT_EQ(f.cmbGame.ListIndex(), -1);
  EXPECT_EQ(f.cmbFramesSec.ListIndex(), -1);
  EXPECT_EQ(f.chkAspectFix.Value(), vbChecked);  // as the game read left it
  EXPECT_EQ(f.chkAvi.Value(), vbChecked);
  EXPECT_EQ(f.chkFrames.Value(), vbChecked);
  EXPECT_EQ(f.txtPrefisso.Text(), DefaultFramePrefix);
  EXPECT_EQ(f.sldFramesQuality.Value(), 0);
  EXPECT_EQ(f.lblFramesQuality.Caption(), "Quality  0%");
}

TEST_F(SettingsTest, VideoFormatOutsideTheButtonsSelectsSixteenNinths) {
  // 4, -1 and 9 fall outside the four buttons and select index 3; non-numeric text reads as 0; " 1
  // " with spaces still selects 1.
  const std::pair<const char*, int> cases[] = {{"4", 3}, {"-1", 3}, {"9", 3}, {"text", 0}, {"2", 2}, {" 1 ", 1}};
  for (const auto& [stored, expected] : cases) {
    WriteIni(std::string("[RESOLUTION]\r\nVIDEOFORMAT=") + stored + "\r\n");
    frmMain& f = Load();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(f.optFormatoVideo[i].Value(), i == expected) << stored;
  }
}

TEST_F(SettingsTest, FramesOffEmptiesThePrefixAndSetsQualityFive) {
  // With frames off, the stored prefix and quality are not used: the prefix is emptied and the
  // quality set to 5, and those values are saved back.
  WriteIni("[CAPTURE]\r\nFRAMES=0\r\nFRAMEPREFIX=lap\r\nFRAMEQUALITY=90\r\n");
  frmMain& f = Load();
  EXPECT_EQ(f.txtPrefisso.Text(), "");
  EXPECT_EQ(f.sldFramesQuality.Value(), 5);
  f.Unload();
  EXPECT_EQ(Stored("CAPTURE", "FRAMEPREFIX"), "");
  EXPECT_EQ(Stored("CAPTURE", "FRAMEQUALITY"), "5");
}

TEST_F(SettingsTest, ARejectedGamePathIsKeptAndWrittenBack) {
  // A path to a missing executable is kept out of the text box but stays in GamePaths and is
  // written back unchanged on exit.
  const std::string gone = temp.Path().string() + "\\gone\\NR2003.exe";
  WriteIni("[GAMES]\r\nGAMES=3\r\n[PATHS]\r\nN2003EXE=" + gone + "\r\n");
  frmMain& f = Load();
  EXPECT_EQ(f.txtPathEXE.Text(), "");
  EXPECT_EQ(f.GamePaths[3], gone);
  f.Unload();
  EXPECT_EQ(Stored("PATHS", "N2003EXE"), gone);
}

TEST_F(SettingsTest, AMissingFramesFolderLoadsAndSavesEmpty) {
  // A frames folder that no longer exists loads as empty and is saved as empty.
  WriteIni("[PATHS]\r\nFOLDERFRAMES=" + temp.Path().string() + "\\removed\\\r\n");
  frmMain& f = Load();
  EXPECT_EQ(f.txtPathDirTemp.Text(), "");
  EXPECT_EQ(f.txtPathDirTemp.Tag, "");
  f.Unload();
  EXPECT_EQ(Stored("PATHS", "FOLDERFRAMES"), "");
}

TEST_F(SettingsTest, LongValuesComeBackCutTo254Characters) {
  // 300 characters are written and only the first 254 are read back.
  const std::string longPath(300, 'x');
  WriteIni("[PATHS]\r\nGPLEXE=" + longPath + "\r\n");
  EXPECT_EQ(Load().GamePaths[0], longPath.substr(0, 254));
}

TEST(SettingsFilePath, SitsBesideTheProgramWithOneSeparator) {
  // A trailing backslash is not doubled, and a path without one gets exactly one.
  EXPECT_EQ(SettingsFilePath("C:\\"), "C:\\Karvelo.ini");
  EXPECT_EQ(SettingsFilePath("C:\\Games\\Karvelo"), "C:\\Games\\Karvelo\\Karvelo.ini");
}

TEST(PosixProfileStrings, ReplacesInPlaceAndAppendsWhereTheServiceDoes) {
  TempFolder temp;
  // Section and key names match without regard to case. A replaced line loses the spaces around
  // '=', and a new key goes after the section's last key, before the blank line. A new section is
  // added at the end, and a missing file gives the default.
  const std::string file = temp.Write("a.ini", "; kept\r\n[One]\r\nx = 1\r\n\r\n[Two]\r\ny=2\r\n");
  PosixProfileStrings ini;
  ini.Write("one", "X", "10", file);
  ini.Write("One", "z", "3", file);
  ini.Write("Three", "w", "4", file);
  EXPECT_EQ(ini.Get("ONE", "x", "-", file), "10");
  EXPECT_EQ(ini.Get("Two", "missing", "-", file), "-");
  EXPECT_EQ(ini.Get("Two", "y", "-", temp.Path().string() + "/none.ini"), "-");
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), "; kept\r\n[One]\r\nx=10\r\nz=3\r\n\r\n[Two]\r\ny=2\r\n[Three]\r\nw=4\r\n");
}

}  // namespace
