#pragma once
#include "platform/Dialogs.h"

class Win32Dialogs final : public Dialogs {
 public:
  Answer ShowMessage(WindowRef owner, const std::string& text, Buttons buttons, Icon icon) override;
  void ShowSave(WindowRef owner, FileDialog& dialog) override;
  void ShowOpen(WindowRef owner, FileDialog& dialog) override;
  std::string ChooseFolder(WindowRef owner, const std::string& title) override;
};
