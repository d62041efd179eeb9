#pragma once
// The credits page that frmMain drives: the slides built on its load, the
// animation started and stopped with its credits tab and paced by tmrMain.
#include "credits/CreditsRoll.h"
#include "credits/CreditsScreen.h"
#include "ui/frmMain.h"

class Credits final : public CreditsPage {
 public:
  Credits(frmMain& form, CreditsState& state, Surfaces& surfaces, Clock& clock,
          PictureList imlImages, FontInstalled fontInstalled)
      : screen_(form.picCredits, form.tmrMain, form.Me, surfaces, clock, std::move(imlImages),
                std::move(fontInstalled)),
        roll_(state, screen_) {}

  void BuildCreditSlides() override;
  void StartCredits() override { roll_.StartCredits(); }
  void StopCredits() override { roll_.StopCredits(); }
  void tmrMain_Timer() override { roll_.tmrMain_Timer(); }

 private:
  CreditsScreen screen_;
  CreditsRoll roll_;
};
