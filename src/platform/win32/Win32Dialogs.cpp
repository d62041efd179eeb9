#include "platform/win32/Win32Dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include "platform/win32/GestBrowseFolder.h"

#include <algorithm>
#include <vector>

namespace {

HWND AsWindow(WindowRef ref) { return reinterpret_cast<HWND>(ref); }

// "A|*.a|B|*.b" as the dialog wants it: parts ended by NUL, then one more NUL.
// Blanks around a part are dropped, so "*.exe | *.exe" matches "*.exe".
std::vector<char> FilterText(const std::string& filter) {
  std::vector<char> text;
  std::size_t start = 0;
  for (;;) {
    const std::size_t bar = std::min(filter.find('|', start), filter.size());
    std::size_t first = start, last = bar;
    while (first < last && filter[first] == ' ') ++first;
    while (last > first && filter[last - 1] == ' ') --last;
    text.insert(text.end(), filter.begin() + static_cast<std::ptrdiff_t>(first),
                filter.begin() + static_cast<std::ptrdiff_t>(last));
    text.push_back('\0');
    if (bar == filter.size()) break;
    start = bar + 1;
  }
  text.push_back('\0');
  return text;
}

// Shows the open or save dialog; the chosen name replaces FileName, which
// stays as it was when the user cancels.
void ShowFileDialog(WindowRef owner, FileDialog& dialog, BOOL(WINAPI* show)(LPOPENFILENAMEA), DWORD flags) {
  char name[MAX_PATH] = {};
  dialog.FileName.copy(name, sizeof name - 1);
  const std::vector<char> filter = FilterText(dialog.Filter);
  OPENFILENAMEA ofn{};
  ofn.lStructSize = sizeof ofn;
  ofn.hwndOwner = AsWindow(owner);
  ofn.lpstrFilter = filter.data();
  ofn.lpstrFile = name;
  ofn.nMaxFile = sizeof name;
  ofn.lpstrTitle = dialog.DialogTitle.empty() ? nullptr : dialog.DialogTitle.c_str();
  ofn.lpstrDefExt = dialog.DefaultExt.empty() ? nullptr : dialog.DefaultExt.c_str();
  ofn.Flags = flags;
  if (show(&ofn)) dialog.FileName = name;
}

}  // namespace

Dialogs::Answer Win32Dialogs::ShowMessage(WindowRef owner, const std::string& text, Buttons buttons, Icon icon) {
  UINT style = MB_OK;
  if (buttons == Buttons::OKCancel) style = MB_OKCANCEL;
  if (buttons == Buttons::YesNo) style = MB_YESNO;
  if (icon == Icon::Information) style |= MB_ICONINFORMATION;
  if (icon == Icon::Exclamation) style |= MB_ICONEXCLAMATION;
  switch (MessageBoxA(AsWindow(owner), text.c_str(), Title, style)) {
    case IDOK: return Answer::OK;
    case IDYES: return Answer::Yes;
    case IDNO: return Answer::No;
    default: return Answer::Cancel;
  }
}

void Win32Dialogs::ShowSave(WindowRef owner, FileDialog& dialog) {
  ShowFileDialog(owner, dialog, GetSaveFileNameA, OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR);
}

void Win32Dialogs::ShowOpen(WindowRef owner, FileDialog& dialog) {
  ShowFileDialog(owner, dialog, GetOpenFileNameA, OFN_HIDEREADONLY);
}

std::string Win32Dialogs::ChooseFolder(WindowRef owner, const std::string& title) {
  return GestBrowseFolder::ChooseFolder(AsWindow(owner), title);
}
