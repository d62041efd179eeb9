/*
 * A capture window made of public fields that a test sets and reads. Only SetEnabled logs
 * anything: "Enable" or "Disable", and only when a log is given.
 */
#pragma once
#include <string>

#include "capture/CaptureSettings.h"
#include "support/CallLog.h"

class FakeCaptureWindow final : public CaptureWindow {
 public:
  explicit FakeCaptureWindow(CallLog* log = nullptr) : log_(log) {}
  WindowRef handle = 0x1234;
  std::string pathEXE = "C:\\Games\\NR2003\\NR2003.exe";
  FileDialog dialog;
  bool enabled = true;

  WindowRef Handle() override { return handle; }
  std::string PathEXE() override { return pathEXE; }
  void SetEnabled(bool value) override {
    if (log_) log_->Add(value ? "Enable" : "Disable");
    enabled = value;
  }
  /* This returns a reference to the field, so whatever the code under test writes into the dialog
     stays visible to the test. */
  FileDialog& dlgMain() override { return dialog; }

 private:
  CallLog* log_;
};
