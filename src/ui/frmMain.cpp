/*
 * Holds the main window's behaviour. The constructor places the controls and then ties their
 * events to the handlers below. Form_Load sizes the window, fills the lists, loads the settings
 * and shows the first page. The handlers share GamePaths, which keeps one executable path per
 * game; the Tag of each path field, which keeps its last accepted text; and SyncBusy, which lets
 * only the size field being edited drive the others. Unload saves the settings exactly once, and
 * Start turns the fields into a CaptureSettings for the capture service.
 */
#include "ui/frmMain.h"

#include <cstring>
#include <limits>
#include <string_view>

#include "capture/GestLog.h"
#include "common/NumberText.h"
#include "credits/CreditsState.h"
#include "games/GameProfiles.h"
#include "platform/FileSystem.h"
#include "platform/System.h"
#include "settings/SettingsFile.h"
#include "ui/PathLookup.h"

namespace {

// Bounds each index into GamePaths and GameProfiles, so valid indices run from 0 to 3.
constexpr int GameCount = 4;

bool IsGameIndex(int index) { return index >= 0 && index < GameCount; }

// Turns a computed size into whole-number text; for example, 640 * 0.75 gives "480".
std::string IntText(double value) { return std::to_string(NumberText::IntFloor(value)); }

// Text that does not parse counts as 0, which is why callers check IsNumeric or test for 0 before
// dividing.
double ValueOf(const TextBox& field) { return NumberText::Parse(field.Text()).value_or(0.0); }

// A number held as text as the Start command takes it: rounded, and only
// when it fits the 16-bit field it goes into.
std::optional<std::int16_t> ToInt16(std::string_view text) {
  const auto value = NumberText::ToInteger(text);
  // The 16-bit range is -32768..32767, so "40000" gives no value.
  if (!value || *value < std::numeric_limits<std::int16_t>::min() || *value > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(*value);
}

// The change value of a size field: its number, 0 when the text is none,
// nothing when the number does not fit 16 bits.
std::optional<std::int16_t> ChangeValue(const TextBox& field) {
  // An empty or non-numeric field gives 0 rather than no value.
  if (!NumberText::IsNumeric(field.Text())) return std::int16_t{0};
  return ToInt16(field.Text());
}

// The game's folder: the executable path without as many characters as the
// game's executable name has, whatever the file is actually called.
std::string GameFolder(const std::string& pathEXE, int gameIndex) {
  // Example: for an executable name of 7 characters, "C:\Games\xyz.exe" loses its last 7
  // characters and becomes "C:\Games\"; a path no longer than the name gives an empty folder.
  const std::size_t cut = std::strlen(GameProfiles()[static_cast<std::size_t>(gameIndex)].Executable);
  return pathEXE.size() > cut ? pathEXE.substr(0, pathEXE.size() - cut) : std::string();
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

}  // namespace

void NumericField_KeyPress(std::int16_t& keyAscii) {
  const bool digit = keyAscii >= '0' && keyAscii <= '9';
  // Digits, '.', backspace (8) and tab (9) pass; every other key becomes 0 and is dropped, so a
  // minus sign cannot be typed.
  if (!digit && keyAscii != '.' && keyAscii != 8 && keyAscii != 9) keyAscii = 0;
}

frmMain::frmMain(MainWindowServices services) : services_(std::move(services)) {
  // Placement runs before wiring, so the texts and values it sets here raise no handlers.
  PlaceControls();
  WireEvents();
}

void frmMain::PlaceControls() {
  // Every page has the same size, and InitMainWindow sizes the tab strip from page 0.
  for (auto& page : frmTab) page.SetBounds({0, 0, 5150, 4800});

  lblGame.SetBounds({100, 550, 2500, 250});
  cmbGame.SetBounds({105, 795, 4845, 315});

  lblPathEXE.SetBounds({150, 250, 2655, 250});
  txtPathEXE.SetBounds({100, 500, 4300, 288});
  cmdSfogliaEXE.SetBounds({4450, 500, 495, 288});
  lblPathDirTemp.SetBounds({150, 950, 3700, 250});
  txtPathDirTemp.SetBounds({100, 1200, 4300, 285});
  cmdPathDirTemp.SetBounds({4450, 1200, 495, 288});
  // The executable path controls stay disabled until a game is chosen; cmbGame_LostFocus enables
  // them.
  for (Control* c : std::initializer_list<Control*>{&lblPathEXE, &txtPathEXE, &cmdSfogliaEXE}) c->SetEnabled(false);

  frmFormatoCattura.SetBounds({100, 150, 4890, 900});
  optFormatoVideo[0].SetBounds({150, 250, 2000, 250});
  optFormatoVideo[1].SetBounds({2350, 250, 2000, 250});
  optFormatoVideo[2].SetBounds({150, 500, 2000, 250});
  optFormatoVideo[3].SetBounds({2350, 500, 2000, 250});
  frmDimensioni.SetBounds({100, 1100, 4890, 1800});
  chkAspectFix.SetBounds({150, 250, 2000, 250});
  chkFullScreen.SetBounds({3000, 250, 1500, 250});
  chkFullScreen.SetEnabled(false);
  lblLarghezzaGPL.SetBounds({200, 600, 1375, 250});
  txtLarghezzaGPL.SetBounds({200, 800, 940, 285});
  txtLarghezzaGPL.SetEnabled(false);
  lblAltezzaGPL.SetBounds({200, 1150, 1375, 250});
  txtAltezzaGPL.SetBounds({200, 1350, 940, 285});
  txtAltezzaGPL.SetEnabled(false);
  lblLargh.SetBounds({1750, 600, 1075, 250});
  txtLargh.SetBounds({1750, 800, 750, 285});
  updLargh.SetBounds({2501, 800, 240, 285});
  lblAltezza.SetBounds({1750, 1150, 1075, 250});
  txtAltezza.SetBounds({1750, 1350, 750, 285});
  updAltezza.SetBounds({2501, 1350, 240, 285});
  lblPercLargh.SetBounds({3150, 600, 1075, 250});
  txtPercLargh.SetBounds({3150, 800, 600, 285});
  updPercLargh.SetBounds({3751, 800, 240, 285});
  lblPercAltezz.SetBounds({3150, 1150, 1075, 250});
  txtPercAltezz.SetBounds({3150, 1350, 600, 285});
  updPercAltezz.SetBounds({3751, 1350, 240, 285});

  frmAggiornamento.SetBounds({100, 2950, 4890, 1700});
  lblFramesSec.SetBounds({150, 250, 1300, 250});
  cmbFramesSec.SetBounds({150, 500, 1050, 315});
  lblDelays.SetBounds({1450, 250, 1100, 250});
  lblDelay1.SetBounds({4050, 650, 800, 500});
  txtDelay1.SetBounds({2550, 500, 750, 285});
  // The tooltip ranges are only text; the check on leaving the field uses the spinner's own Min
  // and Max.
  txtDelay1.ToolTipText = "Range (60-6000)";
  updDelay1.SetBounds({3301, 500, 240, 285});
  lblDelay2.SetBounds({2500, 1050, 1100, 400});
  txtDelay2.SetBounds({1400, 1200, 750, 285});
  txtDelay2.ToolTipText = "Range (0-6000)";
  updDelay2.SetBounds({2151, 1200, 240, 285});
  lblDelay3.SetBounds({1200, 650, 800, 400});
  txtDelay3.SetBounds({3700, 1200, 750, 285});
  txtDelay3.ToolTipText = "Range (0-6000)";
  updDelay3.SetBounds({4451, 1200, 240, 285});

  frmAvi.SetBounds({100, 240, 4890, 800});
  chkAvi.SetBounds({250, 0, 1600, 255});
  frmFrames.SetBounds({100, 1200, 4890, 1600});
  chkFrames.SetBounds({250, 0, 1600, 255});
  lblPrefisso.SetBounds({1560, 480, 1305, 255});
  txtPrefisso.SetBounds({3000, 480, 1400, 285});
  // The frame prefix is limited to 4 characters.
  txtPrefisso.MaxLength = 4;
  lblFramesQuality.SetBounds({240, 840, 2295, 255});
  sldFramesQuality.SetBounds({120, 1080, 4575, 375});
  cmdStartEXE.SetBounds({2850, 4200, 2000, 400});
  // Start stays disabled until CanStart passes.
  cmdStartEXE.SetEnabled(false);

  // Width and height stay 0 here; InitMainWindow sizes the picture from pixels.
  picCredits.SetBounds({0, 300, 0, 0});
  picLogo.SetBounds({0, 3700, 1530, 975});
  txtCopyright.SetBounds({0, 3700, 2500, 850});
  txtCopyright.SetText(
      "Karvelo 2.1.a\r\nReplays into movies, frame by frame.\r\nBy the Karvelo developers.\r\n"
      "Write to: karvelo@example.org");
  lblUpdate.SetBounds({0, 3100, 1200, 195});
  lblHomePage.SetBounds({0, 3320, 3855, 280});

  // The timer stays off; the credits handlers drive its ticks.
  tmrMain.SetEnabled(false);
  tmrMain.SetInterval(800);
}

void frmMain::WireEvents() {
  tabMain.Click = [this] { tabMain_Click(); };
  mnuExit.Click = [this] { mnuExit_Click(); };
  tmrMain.Tick = [this] { credits_->tmrMain_Timer(); };

  cmbGame.Click = [this] { cmbGame_Click(); };
  cmbGame.LostFocus = [this] { cmbGame_LostFocus(); };
  cmdSfogliaEXE.Click = [this] { cmdSfogliaEXE_Click(); };
  txtPathEXE.LostFocus = [this] { txtPathEXE_LostFocus(); };
  cmdPathDirTemp.Click = [this] { cmdPathDirTemp_Click(); };
  txtPathDirTemp.LostFocus = [this] { txtPathDirTemp_LostFocus(); };

  txtLargh.Change = [this] { SizeField_Change(0, txtLargh); };
  txtAltezza.Change = [this] { SizeField_Change(1, txtAltezza); };
  txtPercLargh.Change = [this] { SizeField_Change(2, txtPercLargh); };
  txtPercAltezz.Change = [this] { SizeField_Change(3, txtPercAltezz); };
  // Each spinner's buddy drops keys that are not numeric and checks its range when focus leaves
  // it.
  for (UpDown* spinner : {&updLargh, &updAltezza, &updPercLargh, &updPercAltezz, &updDelay1, &updDelay2, &updDelay3}) {
    spinner->Buddy().KeyPress = NumericField_KeyPress;
    spinner->Buddy().LostFocus = [this, spinner] { SpinnerField_LostFocus(*spinner); };
  }
  chkAspectFix.Click = [this] { chkAspectFix_Click(); };
  // Selecting any format recomputes the heights; the index is not needed because GetFormatRatio
  // reads the options.
  optFormatoVideo.Click = [this](int) { ApplyVideoFormat(); };
  chkAvi.Click = [this] { chkAvi_Click(); };
  chkFrames.Click = [this] { chkFrames_Click(); };
  sldFramesQuality.Change = [this] { sldFramesQuality_Change(); };
  cmdStartEXE.Click = [this] { cmdStartEXE_Click(); };
}

// ---- The window -------------------------------------------------------------

void frmMain::Form_Load() {
  // Credits must be Stopped before the tab is selected at the end, so that tabMain_Click starts or
  // skips them correctly.
  services_.creditsState.Value = CreditsState::Stopped;
  // The lists must be filled before the settings load, or SetListIndex would refuse the stored
  // indices.
  InitMainWindow();
  LoadSettings(*this, services_.profile);
  services_.log.LogPath = ParseLogSwitch(services_.commandLine);
  // Select raises Click even though tab 1 is already selected, which applies page visibility and
  // the credits state.
  tabMain.Select(1);
}

void frmMain::InitMainWindow() {
  TwipsRect tab = tabMain.Bounds();
  tab.Left = 50;
  // Example: with a PageOffsetX of 50, the strip width is 50 + 5150 + 100 = 5300 and the form
  // width 2 * 50 + 5300 + 100 = 5500.
  tab.Width = tabMain.PageOffsetX + frmTab[0].Bounds().Width + 100;
  tabMain.SetBounds(tab);
  TwipsRect form = Me.Bounds();
  form.Width = 2 * tab.Left + tab.Width + 100;
  Me.SetBounds(form);

  TwipsRect title{0, 10, form.Width - 120, 0};
  // The title keeps a fixed width-to-height ratio; a width of 5380 gives a height of about 1526.
  title.Height = static_cast<float>(title.Width / 3.52625);
  imgTitolo.SetBounds(title);

  // The tab strip starts 50 twips below the title.
  tab.Top = title.Height + title.Top + 50;
  tab.Height = tabMain.PageOffsetY + frmTab[0].Bounds().Height + 100;
  tabMain.SetBounds(tab);
  for (auto& page : frmTab) {
    TwipsRect bounds = page.Bounds();
    bounds.Left = tabMain.ClientLeft();
    // The pages can be placed only after the strip's final bounds, because ClientLeft and
    // ClientTop are measured from them.
    bounds.Top = tabMain.ClientTop();
    page.SetBounds(bounds);
  }
  form.Height = tab.Top + tab.Height + 750;
  Me.SetBounds(form);

  TwipsRect credits = picCredits.Bounds();
  // A 302 by 180 pixel area, converted with the form's twips per pixel.
  credits.Width = 302 * Me.TwipsPerPixelX;
  credits.Height = 180 * Me.TwipsPerPixelY;
  // Centred across the width of page frmTab[4]; the labels and logo below share its left edge.
  credits.Left = (frmTab[4].Bounds().Width - credits.Width) / 2;
  picCredits.SetBounds(credits);
  for (Control* c : std::initializer_list<Control*>{&lblUpdate, &lblHomePage, &picLogo}) {
    TwipsRect bounds = c->Bounds();
    bounds.Left = credits.Left;
    c->SetBounds(bounds);
  }
  TwipsRect copyright = txtCopyright.Bounds();
  copyright.Left = picLogo.Bounds().Left + picLogo.Bounds().Width + 100;
  txtCopyright.SetBounds(copyright);

  // Raises ApplyVideoFormat, which returns at once while the game width is still empty.
  optFormatoVideo[3].SetValue(true);
  for (Control* c : std::initializer_list<Control*>{&lblPathDirTemp, &txtPathDirTemp, &cmdPathDirTemp})
    c->SetEnabled(true);
  FillFrameRates();
  cmbGame.Clear();
  for (const auto& game : GameProfiles()) cmbGame.AddItem(game.Name);
  // Empties every stored game path before the settings fill them.
  GamePaths = {};
  txtPathEXE.Tag = "";
  credits_->BuildCreditSlides();
}

void frmMain::SetWindowSize() {
  TwipsRect form = Me.Bounds();
  // Uses the same margins as InitMainWindow, so the form keeps fitting the tab strip.
  form.Width = 2 * tabMain.Bounds().Left + tabMain.Bounds().Width + 100;
  form.Height = tabMain.Bounds().Top + tabMain.Bounds().Height + 750;
  Me.SetBounds(form);
}

void frmMain::Form_Resize() {
  if (!Me.Minimized) SetWindowSize();
}

void frmMain::tabMain_Click() {
  // Credits start only on entering the credits tab while stopped, and stop only on leaving it
  // while running; any other state is left alone.
  if (services_.creditsState.Value == CreditsState::Stopped && tabMain.SelectedIndex() == CreditsTab)
    credits_->StartCredits();
  else if (services_.creditsState.Value == CreditsState::Running && tabMain.SelectedIndex() != CreditsTab)
    credits_->StopCredits();
  // Start is re-evaluated each time the capture tab is shown.
  if (tabMain.SelectedIndex() == CaptureTab) cmdStartEXE.SetEnabled(CanStart() != 0);
  // Tab indices start at 1 and pages at 0, so tab 1 shows frmTab[0].
  for (int i = 0; i < PageCount; ++i) frmTab[static_cast<std::size_t>(i)].SetVisible(i == tabMain.SelectedIndex() - 1);
}

void frmMain::mnuExit_Click() {
  if (services_.dialogs.ShowMessage(Me.Handle, "Are you sure to exit?", Dialogs::Buttons::YesNo,
                                    Dialogs::Icon::Information) == Dialogs::Answer::Yes)
    Unload();
}

void frmMain::Unload() {
  // Guards against a second unload, so settings are saved and the close is requested only once.
  if (unloaded_) return;
  unloaded_ = true;
  Form_Unload();
  if (CloseWindow) CloseWindow();
}

void frmMain::Form_Unload() {
  // Capture stops before the settings are saved.
  services_.capture.StopCapture();
  SaveSettings(*this, services_.profile);
}

void frmMain::ShowMessage(const std::string& text) {
  services_.dialogs.ShowMessage(Me.Handle, text, Dialogs::Buttons::OK, Dialogs::Icon::Exclamation);
}

// ---- Game and path selection --------------------------------------------------

double frmMain::GetFormatRatio() const {
  // Formats 1 and 2 give 430/640, format 3 gives 380/640, and format 0 or no selection gives
  // 480/640; for example, a width of 640 under format 3 gives a height of 380.
  if (optFormatoVideo[1].Value() || optFormatoVideo[2].Value()) return 430.0 / 640.0;
  if (optFormatoVideo[3].Value()) return 380.0 / 640.0;
  return 480.0 / 640.0;
}

// Returns VbTrue only when the chosen game and a valid program path yield a positive height. The
// source height is always recomputed from the width and the format ratio, for example 1024 under
// format 0 gives 768, rather than taken from the game. The sources are filled before the
// destination fields, so the Change handlers of those fields divide by the new sources.
std::int16_t frmMain::LoadGameResolution() {
  GameDisplayInfo info{GameNotInstalled, GameNotInstalled, VbFalse};
  const int game = cmbGame.ListIndex();
  // The path is the command line the game is started with, so it must name
  // the one program file itself: no pattern, no folder.
  if (IsGameIndex(game) && IsProgramFile(services_.files, txtPathEXE.Text()))
    info = GameProfiles()[static_cast<std::size_t>(game)].ReadDisplayInfo(services_.files,
                                                                          GameFolder(txtPathEXE.Text(), game));
  if (info.Height > 0) {
    txtLarghezzaGPL.SetText(std::to_string(info.Width));
    txtAltezzaGPL.SetText(IntText(info.Width * GetFormatRatio()));
    txtLargh.SetText(txtLarghezzaGPL.Text());
    txtAltezza.SetText(txtAltezzaGPL.Text());
    txtPercAltezz.SetText("100");
    txtPercLargh.SetText("100");
    chkFullScreen.SetValue(info.FullScreen ? vbChecked : vbUnchecked);
    chkAspectFix.SetValue(vbChecked);
    return VbTrue;
  }
  // On failure every size field is emptied, and both boxes are checked.
  for (TextBox* field : {&txtLarghezzaGPL, &txtAltezzaGPL, &txtLargh, &txtAltezza, &txtPercAltezz, &txtPercLargh})
    field->SetText("");
  chkFullScreen.SetValue(vbChecked);
  chkAspectFix.SetValue(vbChecked);
  return VbFalse;
}

void frmMain::cmbGame_Click() {
  const int game = cmbGame.ListIndex();
  // An index outside 0..3, including -1, empties the path.
  if (!IsGameIndex(game)) {
    txtPathEXE.SetText("");
    return;
  }
  txtPathEXE.SetText(GamePaths[static_cast<std::size_t>(game)]);
  // Neither Tag nor GamePaths is updated here; the stored path stays as it was.
  if (!LoadGameResolution()) txtPathEXE.SetText("");
}

void frmMain::cmbGame_LostFocus() {
  const bool chosen = cmbGame.ListIndex() >= 0;
  for (Control* c : std::initializer_list<Control*>{&txtPathEXE, &cmdSfogliaEXE, &lblPathEXE}) c->SetEnabled(chosen);
}

void frmMain::cmdSfogliaEXE_Click() {
  dlgExe.Filter = "*.exe | *.exe";
  services_.dialogs.ShowOpen(Me.Handle, dlgExe);
  const std::string chosen = dlgExe.FileName;
  // A blank choice, including a cancelled dialog, or one that matches no ordinary file empties
  // both the field and the dialog's name.
  if (Trim(chosen).empty() || !FileLookup(services_.files, chosen)) {
    txtPathEXE.SetText("");
    dlgExe.FileName = "";
  } else {
    txtPathEXE.SetText(chosen);
    // A path that differs from the last accepted one must also yield a game resolution.
    if (txtPathEXE.Text() != txtPathEXE.Tag && !LoadGameResolution()) {
      txtPathEXE.SetText("");
      dlgExe.FileName = "";
      ShowMessage("Wrong Path!");
    }
  }
  txtPathEXE.Tag = txtPathEXE.Text();
  if (IsGameIndex(cmbGame.ListIndex())) GamePaths[static_cast<std::size_t>(cmbGame.ListIndex())] = txtPathEXE.Text();
  // Runs after every dialog, whether the choice was accepted or not.
  services_.system.RestoreProgramFolder();
}

void frmMain::txtPathEXE_LostFocus() {
  // An unchanged path is not checked again, so the warning appears only once for each change.
  if (txtPathEXE.Text() == txtPathEXE.Tag) return;
  // Clearing a valid path also fails here and shows the warning.
  if (!LoadGameResolution()) {
    txtPathEXE.SetText("");
    ShowMessage("Path Errato!");
  }
  txtPathEXE.Tag = txtPathEXE.Text();
  if (IsGameIndex(cmbGame.ListIndex())) GamePaths[static_cast<std::size_t>(cmbGame.ListIndex())] = txtPathEXE.Text();
}

void frmMain::cmdPathDirTemp_Click() {
  const std::string folder = services_.dialogs.ChooseFolder(Me.Handle, "Choose Folder to save single frame in");
  // A cancelled choice leaves the field as it was.
  if (folder.empty()) return;
  // A separator is appended, so the stored folder always ends in "\".
  txtPathDirTemp.SetText(folder.back() == '\\' ? folder : folder + "\\");
  CheckFramesFolder();
}

void frmMain::txtPathDirTemp_LostFocus() { CheckFramesFolder(); }

void frmMain::CheckFramesFolder() {
  if (txtPathDirTemp.Text() == txtPathDirTemp.Tag) return;
  if (FolderLookup(services_.files, txtPathDirTemp.Text())) {
    txtPathDirTemp.Tag = txtPathDirTemp.Text();
  } else {
    // Tag keeps the old value on failure; the next check compares "" with it, finds "" acceptable
    // and stores it.
    txtPathDirTemp.SetText("");
    ShowMessage("Path Errato!");
  }
}

// ---- Resolution, timing and output fields -------------------------------------

void frmMain::SyncSizeFields(std::int16_t kind, std::optional<std::int16_t> v) {
  // The SetText calls below raise Change on the other size fields, and this guard turns that
  // re-entry into a no-op.
  if (SyncBusy) return;
  SyncBusy = true;
  const bool aspect = chkAspectFix.Value() == vbChecked;
  // Each row divides by one source dimension; a source that is no number or
  // zero, or a change value beyond 16 bits, leaves nothing to compute.
  const TextBox& divisor = (kind == 0 || kind == 2) ? txtLarghezzaGPL : txtAltezzaGPL;
  const bool usable = v && NumberText::IsNumeric(divisor.Text()) && ValueOf(divisor) != 0;
  const double W0 = ValueOf(txtLarghezzaGPL);
  const double H0 = ValueOf(txtAltezzaGPL);
  // Example with a source of 800x600 and the aspect box checked: typing a width of 400 (row 0)
  // gives 50% width, a height of 600 * 400 / 800 = 300 and 50% height; typing 50% width (row 2)
  // gives the same width of 400 and height of 300. When a row's inputs are unusable, the three
  // other size fields are emptied.
  switch (kind) {
    case 0:
      if (usable) {
        txtPercLargh.SetText(IntText(*v / W0 * 100));
        if (aspect) {
          txtAltezza.SetText(IntText(H0 * *v / W0));
          txtPercAltezz.SetText(txtPercLargh.Text());
        }
      } else {
        for (TextBox* field : {&txtPercLargh, &txtPercAltezz, &txtAltezza}) field->SetText("");
      }
      break;
    case 1:
      if (usable) {
        txtPercAltezz.SetText(IntText(*v / H0 * 100));
        if (aspect) {
          txtLargh.SetText(IntText(W0 * *v / H0));
          txtPercLargh.SetText(txtPercAltezz.Text());
        }
      } else {
        for (TextBox* field : {&txtPercLargh, &txtPercAltezz, &txtLargh}) field->SetText("");
      }
      break;
    case 2:
      if (usable) {
        txtLargh.SetText(IntText(*v * W0 / 100));
        if (aspect) {
          txtAltezza.SetText(IntText(H0 * ValueOf(txtLargh) / W0));
          txtPercAltezz.SetText(txtPercLargh.Text());
        }
      } else {
        for (TextBox* field : {&txtLargh, &txtPercAltezz, &txtAltezza}) field->SetText("");
      }
      break;
    case 3:
      if (usable) {
        txtAltezza.SetText(IntText(*v * H0 / 100));
        if (aspect) {
          txtLargh.SetText(IntText(W0 * ValueOf(txtAltezza) / H0));
          txtPercLargh.SetText(txtPercAltezz.Text());
        }
      } else {
        for (TextBox* field : {&txtPercLargh, &txtAltezza, &txtLargh}) field->SetText("");
      }
      break;
    default:
      break;
  }
  SyncBusy = false;
}

void frmMain::LoadDestinationSize(const std::string& width, const std::string& height) {
  // Set without checking, so the two SetText calls do not recompute each other; both stored sizes
  // survive as read.
  SyncBusy = true;
  txtLargh.SetText(width);
  txtAltezza.SetText(height);
  const auto percent = [](const TextBox& size, const TextBox& source) {
    const bool known = NumberText::IsNumeric(size.Text()) && NumberText::IsNumeric(source.Text()) && ValueOf(source) != 0;
    // Example: a size of 320 over a source of 640 gives "50"; an unknown or zero source gives an
    // empty percentage.
    return known ? IntText(ValueOf(size) / ValueOf(source) * 100) : std::string();
  };
  txtPercLargh.SetText(percent(txtLargh, txtLarghezzaGPL));
  txtPercAltezz.SetText(percent(txtAltezza, txtAltezzaGPL));
  SyncBusy = false;
}

void frmMain::SizeField_Change(std::int16_t kind, const TextBox& field) { SyncSizeFields(kind, ChangeValue(field)); }

void frmMain::ApplyVideoFormat() {
  if (!NumberText::IsNumeric(txtLarghezzaGPL.Text())) return;
  // Only the source height is recomputed; the source width stays as it is.
  txtAltezzaGPL.SetText(IntText(ValueOf(txtLarghezzaGPL) * GetFormatRatio()));
  if (NumberText::IsNumeric(txtPercAltezz.Text()))
    txtAltezza.SetText(IntText(ValueOf(txtAltezzaGPL) * ValueOf(txtPercAltezz) / 100));
}

std::int16_t frmMain::CheckFieldRange(const UpDown& spinner) {
  const auto value = NumberText::Parse(spinner.Buddy().Text());
  // VbTrue means the value was rejected; text that does not parse, including empty text, is
  // rejected, and a decimal within the range passes.
  if (value && spinner.Min() <= *value && *value <= spinner.Max()) return VbFalse;
  ShowMessage("Valore non valido");
  return VbTrue;
}

void frmMain::SpinnerField_LostFocus(UpDown& spinner) {
  // Focus goes back to the field until its value is in range.
  if (CheckFieldRange(spinner)) spinner.Buddy().SetFocus();
}

// Toggling the aspect box resynchronises the sizes from the width.
void frmMain::chkAspectFix_Click() { SyncSizeFields(0, ChangeValue(txtLargh)); }

void frmMain::chkAvi_Click() { cmdStartEXE.SetEnabled(CanStart() != 0); }

void frmMain::chkFrames_Click() {
  // A greyed box counts as on.
  const bool on = chkFrames.Value() != vbUnchecked;
  for (Control* c : std::initializer_list<Control*>{&lblPrefisso, &txtPrefisso, &lblFramesQuality, &sldFramesQuality})
    c->SetEnabled(on);
  cmdStartEXE.SetEnabled(CanStart() != 0);
}

void frmMain::sldFramesQuality_Change() {
  lblFramesQuality.SetCaption("Quality  " + std::to_string(sldFramesQuality.Value()) + "%");
}

void frmMain::FillFrameRates() {
  cmbFramesSec.Clear();
  // Builds 9, 12 ... 36 fps, so list index i stands for i * 3 + 9, which ReadCaptureSettings
  // relies on.
  for (int k = 0; k <= 9; ++k) cmbFramesSec.AddItem(std::to_string(k * 3 + 9) + " fps");
}

std::int16_t frmMain::CanStart() const {
  if (Trim(txtPathEXE.Text()).empty()) return VbFalse;
  const bool widthNumeric = NumberText::IsNumeric(txtLargh.Text());
  const bool heightNumeric = NumberText::IsNumeric(txtAltezza.Text());
  if (!widthNumeric || !heightNumeric) return VbFalse;
  if (cmbFramesSec.ListIndex() < 0) return VbFalse;
  // Example: frames checked with no folder while AVI is checked still fails at the next test,
  // because frames is not unchecked.
  const bool framesWithFolder = !Trim(txtPathDirTemp.Text()).empty() && chkFrames.Value() == vbChecked;
  if (!framesWithFolder && chkAvi.Value() != vbChecked) return VbFalse;
  // A greyed frames box is neither checked nor unchecked, so it can start nothing without a
  // folder.
  if (!framesWithFolder && chkFrames.Value() != vbUnchecked) return VbFalse;
  return VbTrue;
}

// ---- Start command ----------------------------------------------------------

CaptureSettings frmMain::ReadCaptureSettings() {
  CaptureSettings settings;
  settings.MainWindow = this;
  const int game = cmbGame.ListIndex();
  // Full screen is read again from the game at start; with no valid game the default of
  // CaptureSettings stays.
  if (IsGameIndex(game))
    settings.FullScreen = GameProfiles()[static_cast<std::size_t>(game)]
                              .ReadDisplayInfo(services_.files, GameFolder(txtPathEXE.Text(), game))
                              .FullScreen;
  settings.VideoFormat = 3;
  // Only options 0 to 2 are tested, so option 3 or no selection gives format 3.
  for (std::int16_t i = 2; i >= 0; --i)
    if (optFormatoVideo[i].Value()) settings.VideoFormat = i;
  settings.Width = ToInt16(txtLargh.Text()).value_or(640);
  // A height that does not fit 16 bits falls back to the width times the format ratio, rounded
  // half to even; for example, 640 under format 3 gives 380.
  settings.Height = ToInt16(txtAltezza.Text())
                        .value_or(static_cast<std::int16_t>(NumberText::RoundHalfEven(settings.Width * GetFormatRatio())));
  settings.FramesPerSecond =
      static_cast<std::int16_t>(cmbFramesSec.ListIndex() < 0 ? 18 : cmbFramesSec.ListIndex() * 3 + 9);
  // Any delay that does not fit 16 bits becomes 60.
  settings.GrabDelay = ToInt16(txtDelay1.Text()).value_or(60);
  settings.SaveDelay = ToInt16(txtDelay2.Text()).value_or(60);
  settings.AdvanceDelay = ToInt16(txtDelay3.Text()).value_or(60);
  settings.CreateAvi = chkAvi.Value() != vbUnchecked ? VbTrue : VbFalse;
  settings.SaveFrames = chkFrames.Value() != vbUnchecked ? VbTrue : VbFalse;
  settings.FramesFolder = txtPathDirTemp.Text();
  settings.FramePrefix = txtPrefisso.Text();
  settings.FrameQuality = static_cast<std::int16_t>(sldFramesQuality.Value());
  return settings;
}

void frmMain::cmdStartEXE_Click() { services_.capture.RunCapture(ReadCaptureSettings()); }
