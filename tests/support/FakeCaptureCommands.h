#pragma once
// The capture engine as the main window sees it: records every run's
// settings and every stop.
#include <vector>

#include "support/CallLog.h"
#include "ui/frmMain.h"

class FakeCaptureCommands final : public CaptureCommands {
 public:
  explicit FakeCaptureCommands(CallLog* log = nullptr) : log_(log) {}

  std::vector<CaptureSettings> runs;
  int stops = 0;

  void RunCapture(const CaptureSettings& settings) override {
    if (log_) log_->Add("RunCapture");
    runs.push_back(settings);
  }
  void StopCapture() override {
    if (log_) log_->Add("StopCapture");
    ++stops;
  }

 private:
  CallLog* log_;
};
