#include "platform/win32/Win32Dialogs.h"

#include <windows.h>
#include <commdlg.h>

#include <algorithm>
#include <vector>

namespace {

HWND AsWindow(WindowRef ref) { return reinterpret_cast<HWND>(ref); }

// "A|*.a|B|*.b" as the dialog wants it: parts ended by NUL, then one more NUL.
std::vector<char> FilterText(const std::string& filter) {
  std::vector<char> text(filter.begin(), filter.end());
  std::replace(text.begin(), text.end(), '|', '\0');
  text.push_back('\0');
  text.push_back('\0');
  return text;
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
  ofn.Flags = OFN_HIDEREADONLY | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
  if (GetSaveFileNameA(&ofn)) dialog.FileName = name;
}
