/*
 * Reads and writes the main window's settings as section/key text pairs through ProfileStrings.
 * LoadSettings pushes each value into a control, and those controls' events run the window's own
 * handlers. It then repeats or corrects what those handlers changed, so the order of the steps
 * matters. SaveSettings reads the same controls back under the same keys.
 */
#include "settings/SettingsFile.h"

#include "common/NumberText.h"
#include "platform/ProfileStrings.h"
#include "ui/PathLookup.h"
#include "ui/frmMain.h"

namespace {

// Index i holds the key for GamePaths[i], so the loops below expect GamePaths to have no more than
// four entries.
constexpr const char* GameKeys[] = {"GPLEXE", "N4EXE", "N2002EXE", "N2003EXE"};

// One settings file: its path and the service that reads and writes it.
class SettingsIni {
 public:
  SettingsIni(ProfileStrings& profile, std::string file) : profile_(profile), file_(std::move(file)) {}
  std::string Text(const char* section, const char* key, const std::string& defaultValue) {
    return profile_.Get(section, key, defaultValue, file_);
  }
  // The text is read first, with the default as text, and then turned into its leading integer.
  std::int32_t Number(const char* section, const char* key, const char* defaultValue) {
    return NumberText::LeadingInteger(Text(section, key, defaultValue));
  }
  void Write(const char* section, const char* key, const std::string& value) {
    profile_.Write(section, key, value, file_);
  }
  // Numbers are stored as decimal text, such as -1 for no selection.
  void Write(const char* section, const char* key, std::int32_t value) { Write(section, key, std::to_string(value)); }

 private:
  ProfileStrings& profile_;
  std::string file_;
};

}  // namespace

std::string WithSeparator(const std::string& folder) {
  // Examples: "C:\" stays as it is, "C:\Prog" becomes "C:\Prog\", and an empty folder becomes "\".
  return !folder.empty() && folder.back() == '\\' ? folder : folder + "\\";
}

std::string SettingsFilePath(const std::string& programFolder) { return WithSeparator(programFolder) + "Karvelo.ini"; }


void LoadSettings(frmMain& form, ProfileStrings& profile) {
  // The folder with its separator serves as the default for the save file and the frames folder.
  const std::string folder = WithSeparator(form.ProgramFolder());
  SettingsIni ini(profile, SettingsFilePath(form.ProgramFolder()));

  // SetListIndex refuses a stored index that the filled list lacks, such as 7, and the combo stays
  // at -1; a valid index raises Click while GamePaths is still empty, so the path is set again
  // further down.
  form.cmbGame.SetListIndex(ini.Number("GAMES", "GAMES", "-1"));
  // Called directly, because the enabling of the path controls runs only on LostFocus.
  form.cmbGame_LostFocus();

  // Missing keys give empty paths.
  for (std::size_t i = 0; i < form.GamePaths.size(); ++i) form.GamePaths[i] = ini.Text("PATHS", GameKeys[i], "");

  const int game = form.cmbGame.ListIndex();
  // With no game chosen the path field is emptied.
  form.txtPathEXE.SetText(game >= 0 ? form.GamePaths[static_cast<std::size_t>(game)] : "");
  // A path whose game resolution cannot be read is dropped and not shown.
  if (!form.LoadGameResolution()) form.txtPathEXE.SetText("");
  // Tag holds the accepted path, so the next LostFocus does not check it again.
  form.txtPathEXE.Tag = form.txtPathEXE.Text();

  form.dlgMain().FileName = ini.Text("PATHS", "SAVE", folder + "Karvelo.avi");

  form.txtPathDirTemp.SetText(ini.Text("PATHS", "FOLDERFRAMES", folder));
  // An empty text counts as found, so only a folder that cannot be found is cleared.
  if (!FolderLookup(form.Files(), form.txtPathDirTemp.Text())) form.txtPathDirTemp.SetText("");
  form.txtPathDirTemp.Tag = form.txtPathDirTemp.Text();

  // A stored value outside 0..2 is refused, and the box keeps the value LoadGameResolution set.
  form.chkAspectFix.SetValue(ini.Number("RESOLUTION", "ASPECTFIX", "1"));
  // The keys are read in their order, but the stored sizes are put in after
  // the video format: choosing the format recomputes the heights, which
  // would otherwise drift from what was saved at every start.
  const std::string width = ini.Text("RESOLUTION", "WIDTH", "640");
  const std::string height = ini.Text("RESOLUTION", "HEIGHT", "480");
  // The default -1 leaves no rate chosen, which keeps Start disabled.
  form.cmbFramesSec.SetListIndex(ini.Number("RESOLUTION", "REFRESH", "-1"));

  const std::int32_t format = ini.Number("RESOLUTION", "VIDEOFORMAT", "3");
  // A stored format outside 0..3, or an option that is disabled, falls back to format 3.
  const bool usable = format >= 0 && format <= 3 && form.optFormatoVideo[format].Enabled();
  form.optFormatoVideo[usable ? format : 3].SetValue(true);
  form.LoadDestinationSize(width, height);

  // Any nonzero stored value counts as checked.
  form.chkAvi.SetValue(ini.Number("CAPTURE", "AVI", "0") == 0 ? vbUnchecked : vbChecked);
  const bool frames = ini.Number("CAPTURE", "FRAMES", "0") != 0;
  form.chkFrames.SetValue(frames ? vbChecked : vbUnchecked);
  // Done here as well as in chkFrames_Click, because SetValue raises no Click when the box already
  // holds the stored value.
  for (Control* c : std::initializer_list<Control*>{&form.lblPrefisso, &form.txtPrefisso, &form.lblFramesQuality,
                                                   &form.sldFramesQuality})
    c->SetEnabled(frames);

  // A disabled prefix field is left empty, whatever the file holds.
  form.txtPrefisso.SetText(form.txtPrefisso.Enabled() ? ini.Text("CAPTURE", "FRAMEPREFIX", DefaultFramePrefix) : "");
  if (form.sldFramesQuality.Enabled())
    form.sldFramesQuality.SetValue(ini.Number("CAPTURE", "FRAMEQUALITY", "70"));
  else
    form.sldFramesQuality.SetValue(5);
  // Called directly, because Change does not fire when the slider already held the value, and the
  // caption must still show it.
  form.sldFramesQuality_Change();

  form.txtDelay1.SetText(ini.Text("DELAYS", "1", "80"));
  form.txtDelay2.SetText(ini.Text("DELAYS", "2", "0"));
  form.txtDelay3.SetText(ini.Text("DELAYS", "3", "0"));
}

void SaveSettings(frmMain& form, ProfileStrings& profile) {
  SettingsIni ini(profile, SettingsFilePath(form.ProgramFolder()));
  // -1 is written when no game is chosen.
  ini.Write("GAMES", "GAMES", form.cmbGame.ListIndex());
  for (std::size_t i = 0; i < form.GamePaths.size(); ++i) ini.Write("PATHS", GameKeys[i], form.GamePaths[i]);
  ini.Write("PATHS", "SAVE", form.dlgMain().FileName);
  ini.Write("PATHS", "FOLDERFRAMES", form.txtPathDirTemp.Text());
  ini.Write("RESOLUTION", "WIDTH", form.txtLargh.Text());
  ini.Write("RESOLUTION", "HEIGHT", form.txtAltezza.Text());
  ini.Write("RESOLUTION", "ASPECTFIX", form.chkAspectFix.Value());
  ini.Write("RESOLUTION", "REFRESH", form.cmbFramesSec.ListIndex());
  // The loop runs downward, so the lowest selected index wins; 4 is written when none is selected,
  // and loading turns 4 into format 3.
  int format = 4;
  for (int i = 3; i >= 0; --i)
    if (form.optFormatoVideo[i].Value()) format = i;
  ini.Write("RESOLUTION", "VIDEOFORMAT", format);
  ini.Write("CAPTURE", "AVI", form.chkAvi.Value());
  ini.Write("CAPTURE", "FRAMES", form.chkFrames.Value());
  ini.Write("CAPTURE", "FRAMEPREFIX", form.txtPrefisso.Text());
  ini.Write("CAPTURE", "FRAMEQUALITY", form.sldFramesQuality.Value());
  ini.Write("DELAYS", "1", form.txtDelay1.Text());
  ini.Write("DELAYS", "2", form.txtDelay2.Text());
  ini.Write("DELAYS", "3", form.txtDelay3.Text());
}
