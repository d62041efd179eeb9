#pragma once
// The program's one window: a title picture, five tab pages and a File menu.
// Its controls are model controls (ui/Controls.h) and its handlers carry the
// names of the events they answer, so everything here runs the same in the
// native tests and behind the Win32 view.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "capture/CaptureSettings.h"
#include "games/GameDisplayInfo.h"
#include "platform/Dialogs.h"
#include "ui/Controls.h"

class FileSystem;
class GestLog;
class ProfileStrings;
class System;
struct CreditsState;

// The capture engine as the window starts and stops it.
class CaptureCommands {
 public:
  virtual ~CaptureCommands() = default;
  // Returns after the game has ended (or the run was given up).
  virtual void RunCapture(const CaptureSettings& settings) = 0;
  virtual void StopCapture() = 0;
};

// The credits page as the window drives it: the slides are built once while
// the window loads; the animation runs while the credits tab is shown, paced
// by tmrMain and drawn on picCredits.
class CreditsPage {
 public:
  virtual ~CreditsPage() = default;
  virtual void BuildCreditSlides() = 0;
  virtual void StartCredits() = 0;
  virtual void StopCredits() = 0;
  virtual void tmrMain_Timer() = 0;
};

struct MainWindowServices {
  FileSystem& files;
  Dialogs& dialogs;
  ProfileStrings& profile;
  System& system;
  GestLog& log;
  CaptureCommands& capture;
  CreditsState& creditsState;
  // The folder of the program's executable, without a trailing separator
  // unless it is a drive root ("C:\").
  std::string programFolder;
  // The arguments after the program's own name.
  std::string commandLine;
};

// The window itself: caption, outer size and position in twips, state.
class Form : public CaptionControl {
 public:
  using CaptionControl::CaptionControl;
  WindowRef Handle = 0;
  bool Minimized = false;
  // The screen's twips per pixel; the view measures them before the load.
  float TwipsPerPixelX = 15, TwipsPerPixelY = 15;
};

class frmMain final : public CaptureWindow {
 public:
  static constexpr int PageCount = 5;
  static constexpr int CreditsTab = 5;
  static constexpr int CaptureTab = 4;

  explicit frmMain(MainWindowServices services);

  // Must be given before Form_Load; the page draws on picCredits and keys
  // its animation to tmrMain.
  void AttachCredits(CreditsPage& credits) { credits_ = &credits; }

  // Window events.
  void Form_Load();
  void Form_Resize();
  // Runs Form_Unload once, then lets the view close the real window.
  void Unload();
  std::function<void()> CloseWindow;

  // CaptureWindow: what a capture run needs of the window.
  WindowRef Handle() override { return Me.Handle; }
  std::string PathEXE() override { return txtPathEXE.Text(); }
  void SetEnabled(bool enabled) override { Me.SetEnabled(enabled); }
  FileDialog& dlgMain() override { return dlgMain_; }

  // Operations other modules call.
  void InitMainWindow();
  double GetFormatRatio() const;
  std::int16_t LoadGameResolution();
  void SyncSizeFields(std::int16_t kind, std::optional<std::int16_t> v);
  void ApplyVideoFormat();
  // Puts stored sizes into the destination fields as they are; only the
  // percentages follow them (emptied while the source is unknown).
  void LoadDestinationSize(const std::string& width, const std::string& height);
  void FillFrameRates();
  std::int16_t CanStart() const;
  // Builds the record the Start command hands to the capture run.
  CaptureSettings ReadCaptureSettings();

  const std::string& ProgramFolder() const { return services_.programFolder; }
  FileSystem& Files() { return services_.files; }

  // The controls, in the window's order.
  Form Me{nullptr, "Karvelo vers. 2.1.a"};
  PictureBox imgTitolo{nullptr};
  TabStrip tabMain{nullptr,
                   {{"&Game Select", "Games available"},
                    {"&Paths", "Various Paths"},
                    {"&Resolution", "Resolution of final movie"},
                    {"&Capture", "Movie capture"},
                    {"Cr&edits", "Credits"}}};
  std::array<Frame, PageCount> frmTab{{{nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}, {nullptr, ""}}};

  Label lblGame{&frmTab[0], "Game"};
  ComboBox cmbGame{&frmTab[0]};

  Label lblPathEXE{&frmTab[1], "Path of game"};
  TextBox txtPathEXE{&frmTab[1]};
  Button cmdSfogliaEXE{&frmTab[1], "..."};
  Label lblPathDirTemp{&frmTab[1], "Path to save single frame in"};
  TextBox txtPathDirTemp{&frmTab[1]};
  Button cmdPathDirTemp{&frmTab[1], "..."};

  Frame frmFormatoCattura{&frmTab[2], "Video Format"};
  OptionArray optFormatoVideo{&frmFormatoCattura,
                              {"Full Screen", "Without Lower Band", "Without Upper Band", "16/9"}};
  Frame frmDimensioni{&frmTab[2], "Sizes"};
  CheckBox chkAspectFix{&frmDimensioni, "Mantain Aspect Ratio"};
  CheckBox chkFullScreen{&frmDimensioni, "Full Screen"};
  Label lblLarghezzaGPL{&frmDimensioni, "Orig. Width"};
  TextBox txtLarghezzaGPL{&frmDimensioni};
  Label lblAltezzaGPL{&frmDimensioni, "Orig. Height"};
  TextBox txtAltezzaGPL{&frmDimensioni};
  Label lblLargh{&frmDimensioni, "Dest. Width"};
  TextBox txtLargh{&frmDimensioni};
  UpDown updLargh{&frmDimensioni, txtLargh, 120, 1600, 10};
  Label lblAltezza{&frmDimensioni, "Dest. Height"};
  TextBox txtAltezza{&frmDimensioni};
  UpDown updAltezza{&frmDimensioni, txtAltezza, 80, 1200, 10};
  Label lblPercLargh{&frmDimensioni, "% Width"};
  TextBox txtPercLargh{&frmDimensioni};
  UpDown updPercLargh{&frmDimensioni, txtPercLargh, 10, 200, 1};
  Label lblPercAltezz{&frmDimensioni, "% Height"};
  TextBox txtPercAltezz{&frmDimensioni};
  UpDown updPercAltezz{&frmDimensioni, txtPercAltezz, 10, 200, 1};
  Frame frmAggiornamento{&frmTab[2], "Refresh"};
  Label lblFramesSec{&frmAggiornamento, "Frames/Sec"};
  ComboBox cmbFramesSec{&frmAggiornamento};
  Label lblDelays{&frmAggiornamento, "Delays"};
  Label lblDelay1{&frmAggiornamento, "GRAB"};
  TextBox txtDelay1{&frmAggiornamento};
  UpDown updDelay1{&frmAggiornamento, txtDelay1, 20, 6000, 10};
  Label lblDelay2{&frmAggiornamento, "SAVE"};
  TextBox txtDelay2{&frmAggiornamento};
  UpDown updDelay2{&frmAggiornamento, txtDelay2, 0, 6000, 10};
  Label lblDelay3{&frmAggiornamento, "ADV."};
  TextBox txtDelay3{&frmAggiornamento};
  UpDown updDelay3{&frmAggiornamento, txtDelay3, 0, 6000, 10};

  Frame frmAvi{&frmTab[3], "[" + std::string(44, ' ') + "]"};
  CheckBox chkAvi{&frmAvi, "Create AVI file"};
  Frame frmFrames{&frmTab[3], "[" + std::string(44, ' ') + "]"};
  CheckBox chkFrames{&frmFrames, "Save frames"};
  Label lblPrefisso{&frmFrames, "Filename prefix"};
  TextBox txtPrefisso{&frmFrames};
  Label lblFramesQuality{&frmFrames, "Quality"};
  Slider sldFramesQuality{&frmFrames, 0, 100};
  Button cmdStartEXE{&frmTab[3], "Start Game"};

  PictureBox picCredits{&frmTab[4]};
  PictureBox picLogo{&frmTab[4]};
  TextBox txtCopyright{&frmTab[4]};
  Label lblUpdate{&frmTab[4], "for updates visit:"};
  Label lblHomePage{&frmTab[4], "https://karvelo.example.org/"};

  Timer tmrMain{nullptr};
  FileDialog dlgExe;

  MenuItem mnuFile{nullptr, "&File"};
  MenuItem mnuLang{nullptr, "&Change Language"};
  MenuItem mnuExit{nullptr, "&Exit"};

  // The last accepted executable path of each game, in cmbGame's order.
  std::array<std::string, 4> GamePaths;

  // The range check of a spinner field against its spinner's limits.
  std::int16_t CheckFieldRange(const UpDown& spinner);

  // Handlers; the settings load calls some of them directly.
  void tabMain_Click();
  void mnuExit_Click();
  void Form_Unload();
  void cmbGame_Click();
  void cmbGame_LostFocus();
  void cmdSfogliaEXE_Click();
  void txtPathEXE_LostFocus();
  void cmdPathDirTemp_Click();
  void txtPathDirTemp_LostFocus();
  void CheckFramesFolder();
  void SizeField_Change(std::int16_t kind, const TextBox& field);
  void SpinnerField_LostFocus(UpDown& spinner);
  void chkAspectFix_Click();
  void chkAvi_Click();
  void chkFrames_Click();
  void sldFramesQuality_Change();
  void cmdStartEXE_Click();

 private:
  void PlaceControls();
  void WireEvents();
  void SetWindowSize();
  void ShowMessage(const std::string& text);

  MainWindowServices services_;
  CreditsPage* credits_ = nullptr;
  FileDialog dlgMain_;
  bool SyncBusy = false;
  bool unloaded_ = false;
};

// Typing filter of the numeric fields: digits, ".", Backspace and Tab pass.
void NumericField_KeyPress(std::int16_t& keyAscii);
