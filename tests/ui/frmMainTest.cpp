// The window's load, tabs, exit and resize; the game and path selection;
// the Start command.
#include "common/NumberText.h"
#include "ui/MainWindowFixture.h"

namespace {

std::vector<bool> VisiblePages(const frmMain& f) {
  std::vector<bool> visible;
  for (const auto& page : f.frmTab) visible.push_back(page.Visible());
  return visible;
}

TEST_F(MainWindowTest, LoadShowsOnlyTheFirstPageAndReadsTheLogSwitch) {
  commandLine = "-lZ:\\trace.txt";
  frmMain& f = Load();
  EXPECT_EQ(VisiblePages(f), (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(trace.LogPath, "Z:\\trace.txt");
  EXPECT_EQ(f.cmbGame.List(), (std::vector<std::string>{"Grand Prix Legends", "Nascar 4", "Nascar 2002 Season",
                                                        "Nascar 2003 Season"}));
  EXPECT_TRUE(f.optFormatoVideo[3].Value());
  EXPECT_EQ(log.Count("BuildCreditSlides"), 1);
  EXPECT_FALSE(f.cmdStartEXE.Enabled());
  EXPECT_FALSE(f.tmrMain.Enabled());
  EXPECT_EQ(f.tmrMain.Interval(), 800);
  EXPECT_EQ(f.Me.Caption(), "Karvelo vers. 2.1.a");

  commandLine = "/L x";
  EXPECT_EQ(Load().Me.Caption(), "Karvelo vers. 2.1.a");
  EXPECT_EQ(trace.LogPath, "");
}

TEST_F(MainWindowTest, LayoutFollowsTheTabStripsPageArea) {
  form = std::make_unique<frmMain>(MainWindowServices{files, dialogs, profile, system, trace, capture, creditsState,
                                                      programFolder, commandLine});
  frmMain& f = *form;
  f.AttachCredits(credits);
  f.tabMain.PageOffsetX = 30;
  f.tabMain.PageOffsetY = 345;
  f.Form_Load();
  EXPECT_FLOAT_EQ(f.tabMain.Bounds().Width, 30 + 5150 + 100);
  EXPECT_FLOAT_EQ(f.Me.Bounds().Width, 100 + 5280 + 100);
  EXPECT_FLOAT_EQ(f.imgTitolo.Bounds().Width, 5360);
  EXPECT_FLOAT_EQ(f.imgTitolo.Bounds().Height, static_cast<float>(5360 / 3.52625));
  EXPECT_FLOAT_EQ(f.tabMain.Bounds().Top, f.imgTitolo.Bounds().Height + 10 + 50);
  EXPECT_FLOAT_EQ(f.tabMain.Bounds().Height, 345 + 4800 + 100);
  EXPECT_FLOAT_EQ(f.Me.Bounds().Height, f.tabMain.Bounds().Top + f.tabMain.Bounds().Height + 750);
  EXPECT_FLOAT_EQ(f.frmTab[4].Bounds().Left, 80);
  EXPECT_FLOAT_EQ(f.frmTab[4].Bounds().Top, f.tabMain.Bounds().Top + 345);
  EXPECT_FLOAT_EQ(f.picCredits.Bounds().Width, 302 * 15);
  EXPECT_FLOAT_EQ(f.picCredits.Bounds().Left, (5150 - 4530) / 2.0f);
  EXPECT_FLOAT_EQ(f.txtCopyright.Bounds().Left, 310 + 1530 + 100);

  const TwipsRect computed = f.Me.Bounds();
  f.Me.SetBounds({0, 0, 9000, 2000});
  f.Form_Resize();
  EXPECT_EQ(f.Me.Bounds(), computed);
  f.Me.Minimized = true;
  f.Me.SetBounds({0, 0, 100, 100});
  f.Form_Resize();
  EXPECT_EQ(f.Me.Bounds().Width, 100);
}

TEST_F(MainWindowTest, CreditsRunOnlyWhileTheirTabIsShown) {
  frmMain& f = Load();
  f.tabMain.Select(5);
  f.tabMain.Select(5);
  EXPECT_EQ(log.Count("StartCredits"), 1);
  EXPECT_EQ(VisiblePages(f), (std::vector<bool>{false, false, false, false, true}));
  f.tabMain.Select(2);
  EXPECT_EQ(log.Count("StopCredits"), 1);
  f.tabMain.Select(5);
  EXPECT_EQ(log.Count("StartCredits"), 2);
  f.tmrMain.Tick();
  EXPECT_EQ(log.Count("tmrMain_Timer"), 1);
}

TEST_F(MainWindowTest, CaptureTabJudgesStartGame) {
  frmMain& f = LoadWithSource(640, 480);
  f.cmbFramesSec.SetListIndex(0);
  f.chkAvi.SetValue(vbChecked);
  f.txtPathEXE.SetText("");
  f.tabMain.Select(4);
  EXPECT_FALSE(f.cmdStartEXE.Enabled());
  f.txtPathEXE.SetText(f.GamePaths[3]);
  f.tabMain.Select(4);
  EXPECT_TRUE(f.cmdStartEXE.Enabled());
}

TEST_F(MainWindowTest, ExitAsksAndOnlyYesUnloads) {
  frmMain& f = Load();
  int closes = 0;
  f.CloseWindow = [&] { ++closes; };
  dialogs.answers = {Dialogs::Answer::No};
  f.mnuExit.RaiseClick();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Are you sure to exit?");
  EXPECT_EQ(dialogs.shown[0].buttons, Dialogs::Buttons::YesNo);
  EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Information);
  EXPECT_EQ(closes, 0);
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "program" / "Karvelo.ini"));

  dialogs.answers = {Dialogs::Answer::Yes};
  f.mnuExit.RaiseClick();
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(log.Starting("StopCapture").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(temp.Path() / "program" / "Karvelo.ini"));
  f.Unload();  // the close box after that: nothing runs twice
  EXPECT_EQ(capture.stops, 1);
}

TEST_F(MainWindowTest, ChangeLanguageDoesNothing) {
  frmMain& f = Load();
  f.mnuLang.RaiseClick();
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(capture.stops, 0);
}

// ---- Game and path selection --------------------------------------------------

TEST_F(MainWindowTest, GameListEnablesThePathControlsWhenLeft) {
  frmMain& f = Load();
  EXPECT_FALSE(f.txtPathEXE.Enabled());
  f.cmbGame.SetListIndex(1);
  EXPECT_FALSE(f.txtPathEXE.Enabled());
  f.cmbGame.RaiseLostFocus();
  EXPECT_TRUE(f.txtPathEXE.Enabled());
  EXPECT_TRUE(f.cmdSfogliaEXE.Enabled());
  EXPECT_TRUE(f.lblPathEXE.Enabled());
}

TEST_F(MainWindowTest, BrowsingAcceptsAGameAndReadsItsSize) {
  frmMain& f = Load();
  f.cmbGame.SetListIndex(3);
  const std::string exe = InstallNR2003("nr", 800, 600, true);
  dialogs.openName = exe;
  f.cmbGame.RaiseLostFocus();
  f.cmdSfogliaEXE.RaiseClick();
  EXPECT_EQ(dialogs.lastOpen.Filter, "*.exe | *.exe");
  EXPECT_EQ(f.txtPathEXE.Text(), exe);
  EXPECT_EQ(f.txtPathEXE.Tag, exe);
  EXPECT_EQ(f.GamePaths[3], exe);
  EXPECT_EQ(f.txtLarghezzaGPL.Text(), "800");
  EXPECT_EQ(f.txtAltezzaGPL.Text(), "475");  // 16/9: Int(800 x 380 / 640)
  EXPECT_EQ(f.txtLargh.Text(), "800");
  EXPECT_EQ(f.txtAltezza.Text(), "475");
  EXPECT_EQ(f.txtPercLargh.Text(), "100");
  EXPECT_EQ(f.txtPercAltezz.Text(), "100");
  EXPECT_EQ(f.chkAspectFix.Value(), vbChecked);
  EXPECT_EQ(f.chkFullScreen.Value(), vbChecked);
  EXPECT_TRUE(dialogs.shown.empty());
  EXPECT_EQ(log.calls.back(), "RestoreProgramFolder");
}

TEST_F(MainWindowTest, BrowsingAnotherProgramSaysWrongPath) {
  frmMain& f = Load();
  f.cmbGame.SetListIndex(3);
  dialogs.openName = temp.Write("elsewhere/NR2003.exe", "MZ");
  f.cmbGame.RaiseLostFocus();
  f.cmdSfogliaEXE.RaiseClick();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Wrong Path!");
  EXPECT_EQ(dialogs.shown[0].icon, Dialogs::Icon::Exclamation);
  EXPECT_EQ(f.txtPathEXE.Text(), "");
  EXPECT_EQ(f.txtPathEXE.Tag, "");
  EXPECT_EQ(f.GamePaths[3], "");
  EXPECT_EQ(f.dlgExe.FileName, "");
  EXPECT_EQ(f.txtLargh.Text(), "");
  EXPECT_EQ(f.chkFullScreen.Value(), vbChecked);
  EXPECT_EQ(f.chkAspectFix.Value(), vbChecked);
}

TEST_F(MainWindowTest, CancellingTheBrowseKeepsOnlyWhatTheDialogStillHolds) {
  frmMain& f = Load();
  f.cmbGame.SetListIndex(3);
  f.cmbGame.RaiseLostFocus();
  const std::string exe = InstallNR2003("nr", 640, 480);
  dialogs.openName = exe;
  f.cmdSfogliaEXE.RaiseClick();
  dialogs.openName.reset();  // cancelled: the dialog still holds the accepted name
  f.cmdSfogliaEXE.RaiseClick();
  EXPECT_EQ(f.txtPathEXE.Text(), exe);
  EXPECT_TRUE(dialogs.shown.empty());

  f.dlgExe.FileName = "";  // first use in a run: nothing held
  f.cmdSfogliaEXE.RaiseClick();
  EXPECT_EQ(f.txtPathEXE.Text(), "");
  EXPECT_EQ(f.GamePaths[3], "");
  EXPECT_TRUE(dialogs.shown.empty());

  dialogs.openName = temp.Path().string() + "\\nr\\gone.exe";  // a name that no longer exists
  f.cmdSfogliaEXE.RaiseClick();
  EXPECT_EQ(f.txtPathEXE.Text(), "");
  EXPECT_EQ(f.dlgExe.FileName, "");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowTest, TypedGamePathIsJudgedOnlyWhenChanged) {
  frmMain& f = Load();
  f.cmbGame.SetListIndex(3);
  const std::string exe = InstallNR2003("nr", 640, 480);
  f.txtPathEXE.SetText(exe);
  f.txtPathEXE.RaiseLostFocus();
  EXPECT_EQ(f.txtPathEXE.Tag, exe);
  EXPECT_EQ(f.GamePaths[3], exe);
  f.txtLargh.SetText("320");
  f.txtPathEXE.RaiseLostFocus();  // unchanged: not read again
  EXPECT_EQ(f.txtLargh.Text(), "320");
  EXPECT_TRUE(dialogs.shown.empty());

  f.txtPathEXE.SetText("");
  f.txtPathEXE.RaiseLostFocus();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Path Errato!");
  EXPECT_EQ(f.txtPathEXE.Tag, "");
  EXPECT_EQ(f.GamePaths[3], "");
  EXPECT_EQ(f.txtLargh.Text(), "");
}

TEST_F(MainWindowTest, TheExecutableNameIsCutByLengthAlone) {
  frmMain& f = Load();
  f.cmbGame.SetListIndex(3);
  InstallNR2003("nr", 640, 480);
  const std::string other = temp.Write("nr/launch.exe", "MZ");  // ten characters, like NR2003.exe
  f.txtPathEXE.SetText(other);
  f.txtPathEXE.RaiseLostFocus();
  EXPECT_EQ(f.txtPathEXE.Text(), other);
  EXPECT_EQ(f.txtLarghezzaGPL.Text(), "640");

  f.cmbGame.SetListIndex(0);  // Grand Prix Legends with a path of 7 characters: an empty folder
  f.txtPathEXE.SetText("gpl.exe");
  f.txtPathEXE.RaiseLostFocus();
  EXPECT_EQ(f.txtPathEXE.Text(), "");
}

TEST_F(MainWindowTest, AGamePathMustNameTheProgramFileItself) {
  frmMain& f = Load();
  f.cmbGame.SetListIndex(3);
  InstallNR2003("nr", 640, 480);
  const std::string folder = temp.Path().string() + "\\nr\\";
  for (const std::string& text : {folder + "NR200*.exe", folder + "NR200?.exe", folder + "tracks"}) {
    dialogs.shown.clear();
    f.txtPathEXE.SetText(text);
    f.txtPathEXE.RaiseLostFocus();
    ASSERT_EQ(dialogs.shown.size(), 1u) << text;
    EXPECT_EQ(dialogs.shown[0].text, "Path Errato!");
    EXPECT_EQ(f.GamePaths[3], "");
  }
}

TEST_F(MainWindowTest, PickingAGameSwapsInItsRememberedPath) {
  frmMain& f = Load();
  f.GamePaths[3] = InstallNR2003("nr", 640, 480);
  f.GamePaths[2] = temp.Path().string() + "\\missing\\NR2002.exe";
  f.txtPathEXE.Tag = "kept";
  f.cmbGame.SetListIndex(3);
  EXPECT_EQ(f.txtPathEXE.Text(), f.GamePaths[3]);
  f.cmbGame.SetListIndex(2);
  EXPECT_EQ(f.txtPathEXE.Text(), "");
  EXPECT_EQ(f.txtLargh.Text(), "");
  EXPECT_EQ(f.txtPathEXE.Tag, "kept");
  EXPECT_EQ(f.GamePaths[2], temp.Path().string() + "\\missing\\NR2002.exe");
  EXPECT_TRUE(dialogs.shown.empty());
}

TEST_F(MainWindowTest, ChoosingTheFramesFolder) {
  frmMain& f = Load();
  const std::string before = f.txtPathDirTemp.Text();
  dialogs.folderChoice = "";  // cancelled
  f.cmdPathDirTemp.RaiseClick();
  EXPECT_EQ(f.txtPathDirTemp.Text(), before);

  temp.MakeFolder("frames");
  dialogs.folderChoice = temp.Path().string() + "\\frames";
  f.cmdPathDirTemp.RaiseClick();
  EXPECT_EQ(f.txtPathDirTemp.Text(), dialogs.folderChoice + "\\");
  EXPECT_EQ(f.txtPathDirTemp.Tag, dialogs.folderChoice + "\\");
  EXPECT_EQ(log.Count("ChooseFolder Choose Folder to save single frame in"), 2);

  dialogs.folderChoice = temp.Path().string() + "\\";  // already ends in a separator, like a drive root
  f.cmdPathDirTemp.RaiseClick();
  EXPECT_EQ(f.txtPathDirTemp.Text(), dialogs.folderChoice);

  const std::string accepted = f.txtPathDirTemp.Tag;
  dialogs.folderChoice = temp.Path().string() + "\\gone";
  f.cmdPathDirTemp.RaiseClick();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, "Path Errato!");
  EXPECT_EQ(f.txtPathDirTemp.Text(), "");
  EXPECT_EQ(f.txtPathDirTemp.Tag, accepted);
}

TEST_F(MainWindowTest, TypedFramesFolder) {
  frmMain& f = Load();
  f.txtPathDirTemp.SetText(temp.Path().string() + "\\nowhere\\");
  f.txtPathDirTemp.RaiseLostFocus();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(f.txtPathDirTemp.Text(), "");
  f.txtPathDirTemp.RaiseLostFocus();  // the empty text is accepted quietly
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(f.txtPathDirTemp.Tag, "");
}

// ---- Start command ------------------------------------------------------------

TEST_F(MainWindowTest, StartHandsTheFieldsToTheCaptureRun) {
  frmMain& f = Load();
  f.GamePaths[3] = InstallNR2003("nr", 800, 600, true);
  f.cmbGame.SetListIndex(3);
  f.cmbFramesSec.SetListIndex(9);
  f.optFormatoVideo[1].SetValue(true);
  f.txtDelay1.SetText("12.5");
  f.txtDelay2.SetText("13.5");
  f.txtDelay3.SetText("");
  f.chkAvi.SetValue(vbChecked);
  f.chkFrames.SetValue(vbGrayed);
  f.txtPrefisso.SetText("shot");
  f.sldFramesQuality.SetValue(42);
  f.cmdStartEXE.SetEnabled(true);
  f.cmdStartEXE.RaiseClick();
  ASSERT_EQ(capture.runs.size(), 1u);
  const CaptureSettings& s = capture.runs[0];
  EXPECT_EQ(s.MainWindow, &f);
  EXPECT_EQ(s.FullScreen, VbTrue);
  EXPECT_EQ(s.VideoFormat, 1);
  EXPECT_EQ(s.Width, 800);
  EXPECT_EQ(s.Height, 537);  // Int(800 x 430 / 640)
  EXPECT_EQ(s.FramesPerSecond, 36);
  EXPECT_EQ(s.GrabDelay, 12);
  EXPECT_EQ(s.SaveDelay, 14);
  EXPECT_EQ(s.AdvanceDelay, 60);
  EXPECT_EQ(s.CreateAvi, VbTrue);
  EXPECT_EQ(s.SaveFrames, VbTrue);
  EXPECT_EQ(s.FramesFolder, f.txtPathDirTemp.Text());
  EXPECT_EQ(s.FramePrefix, "shot");
  EXPECT_EQ(s.FrameQuality, 42);
}

TEST_F(MainWindowTest, StartFallsBackForWhatItCannotRead) {
  frmMain& f = Load();
  struct Case {
    int format;
    std::int16_t height;
  };
  for (const Case c : {Case{0, 480}, Case{1, 430}, Case{2, 430}, Case{3, 380}}) {
    f.optFormatoVideo[c.format].SetValue(true);
    f.txtLargh.SetText("wide");
    f.txtAltezza.SetText("");
    f.txtDelay1.SetText("99999");
    const CaptureSettings s = f.ReadCaptureSettings();
    EXPECT_EQ(s.VideoFormat, c.format);
    EXPECT_EQ(s.Width, 640);
    EXPECT_EQ(s.Height, c.height);
    EXPECT_EQ(s.FramesPerSecond, 18);
    EXPECT_EQ(s.GrabDelay, 60);
    EXPECT_EQ(s.FullScreen, VbFalse);
    EXPECT_EQ(s.CreateAvi, VbFalse);
  }
  f.optFormatoVideo[0].SetValue(false);
  EXPECT_EQ(f.ReadCaptureSettings().VideoFormat, 3);  // none selected
}

}  // namespace
