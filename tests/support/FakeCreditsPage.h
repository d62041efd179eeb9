#pragma once
// The credits page as the main window drives it: logs each call and keeps
// the animation's state the way the real page does.
#include "credits/CreditsState.h"
#include "support/CallLog.h"
#include "ui/frmMain.h"

class FakeCreditsPage final : public CreditsPage {
 public:
  FakeCreditsPage(CreditsState& state, CallLog& log) : state_(state), log_(log) {}

  void BuildCreditSlides() override { log_.Add("BuildCreditSlides"); }
  void StartCredits() override {
    log_.Add("StartCredits");
    state_.Value = CreditsState::Running;
  }
  void StopCredits() override {
    log_.Add("StopCredits");
    state_.Value = CreditsState::Stopped;
  }
  void tmrMain_Timer() override { log_.Add("tmrMain_Timer"); }

 private:
  CreditsState& state_;
  CallLog& log_;
};
