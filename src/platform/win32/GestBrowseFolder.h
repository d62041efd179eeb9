#pragma once
// The shell's folder chooser.
#include <windows.h>

#include <string>

namespace GestBrowseFolder {
// Shows the folder dialog owned by `owner` with `title` above the tree;
// only file-system folders can be chosen. The chosen folder's path (a drive
// root ends in "\", other folders do not), or "" when the user cancels.
std::string ChooseFolder(HWND owner, const std::string& title);
}  // namespace GestBrowseFolder
