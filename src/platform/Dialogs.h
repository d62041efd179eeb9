#pragma once
// The system's standard dialogs: message boxes with the program's title, and
// the common file dialogs.
#include <string>

#include "platform/WindowRef.h"

// The properties of the main window's common dialog. They persist between
// uses: a dialog opens pre-filled with the FileName the previous one left.
struct FileDialog {
  std::string DefaultExt;   // "avi": added when the typed name has none
  std::string DialogTitle;
  std::string Filter;       // "Description|pattern|Description|pattern..."
  std::string FileName;     // in: the pre-filled name; out: the name in the box
};

class Dialogs {
 public:
  enum class Buttons { OK, OKCancel, YesNo };
  enum class Icon { None, Information, Exclamation };
  enum class Answer { OK, Cancel, Yes, No };

  // The title of every message box.
  static constexpr const char* Title = "KARVELO";

  virtual ~Dialogs() = default;

  // A modal message box owned by `owner` (0: no owner), titled "KARVELO".
  virtual Answer ShowMessage(WindowRef owner, const std::string& text, Buttons buttons, Icon icon) = 0;

  // The file-save dialog. Asks nothing itself about existing files. After it
  // closes, dialog.FileName holds the chosen name when it was confirmed and
  // is left unchanged when it was cancelled.
  virtual void ShowSave(WindowRef owner, FileDialog& dialog) = 0;

  // The file-open dialog; FileName behaves as with ShowSave.
  virtual void ShowOpen(WindowRef owner, FileDialog& dialog) = 0;

  // The folder chooser (file-system folders only): the chosen folder's path
  // as the shell gives it (a drive root ends in "\", other folders do not),
  // or "" when cancelled.
  virtual std::string ChooseFolder(WindowRef owner, const std::string& title) = 0;
};
