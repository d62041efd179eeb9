#pragma once
// Scripted dialogs: message boxes answer from a queue (OK, or Yes, when it
// is empty), the save and open dialogs put a scripted name in the box, the
// folder chooser answers a scripted folder. Each call is logged as
// "Message <text>", "ShowSave", "ShowOpen" or "ChooseFolder <title>".
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/Dialogs.h"
#include "support/CallLog.h"

class FakeDialogs final : public Dialogs {
 public:
  struct Shown {
    WindowRef owner;
    std::string text;
    Buttons buttons;
    Icon icon;
  };

  explicit FakeDialogs(CallLog* log = nullptr) : log_(log) {}

  std::deque<Answer> answers;
  std::optional<std::string> saveName;  // nothing: the user cancels
  std::vector<Shown> shown;
  FileDialog lastSave;

  Answer ShowMessage(WindowRef owner, const std::string& text, Buttons buttons, Icon icon) override {
    if (log_) log_->Add("Message " + text);
    shown.push_back({owner, text, buttons, icon});
    if (answers.empty()) return buttons == Buttons::YesNo ? Answer::Yes : Answer::OK;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  void ShowSave(WindowRef, FileDialog& dialog) override {
    if (log_) log_->Add("ShowSave");
    if (saveName) dialog.FileName = *saveName;
    lastSave = dialog;
  }

  std::optional<std::string> openName;  // nothing: the user cancels
  FileDialog lastOpen;
  void ShowOpen(WindowRef, FileDialog& dialog) override {
    if (log_) log_->Add("ShowOpen");
    lastOpen = dialog;
    if (openName) dialog.FileName = *openName;
  }

  std::string folderChoice;  // empty: the user cancels
  std::string ChooseFolder(WindowRef, const std::string& title) override {
    if (log_) log_->Add("ChooseFolder " + title);
    return folderChoice;
  }

 private:
  CallLog* log_;
};
