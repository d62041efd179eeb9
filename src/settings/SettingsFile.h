#pragma once
// The settings file "Karvelo.ini" beside the executable: every choice of the
// main window, read once while the window loads and written once when it
// unloads.
#include <cstdint>
#include <string>

class frmMain;
class ProfileStrings;

// The program's folder with its separator: a drive root keeps its single "\".
std::string WithSeparator(const std::string& folder);

// The full path of the settings file for the program's folder.
std::string SettingsFilePath(const std::string& programFolder);

// The prefix of single-frame files when the file names none.
inline constexpr const char* DefaultFramePrefix = "img_";

// Fills the window's controls from the file, one step at a time; a value a
// control refuses leaves that control as it was.
void LoadSettings(frmMain& form, ProfileStrings& profile);

// Writes the nineteen keys in their fixed order.
void SaveSettings(frmMain& form, ProfileStrings& profile);
