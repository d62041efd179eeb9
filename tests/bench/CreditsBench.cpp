// One step of the credits animation (cross-fade of two 302 x 180 slides and
// the 1:1 paint onto the view's persistent image) on memory surfaces. The
// figure on GDI comes from the Wine test GdiCredits.StepTime.
#include <benchmark/benchmark.h>

#include "credits/CreditSlides.h"
#include "credits/CreditsRoll.h"
#include "credits/CreditsScreen.h"
#include "imaging/posix/MemorySurfaces.h"
#include "ui/frmMain.h"

namespace {

class IdleClock final : public Clock {
 public:
  LocalTime Now() override { return {}; }
  void Sleep(std::int32_t) override {}
  void DoEvents() override {}
};

PictureList NoiseBackgrounds(MemorySurfaces& surfaces) {
  PictureList list;
  for (int k = 0; k < 9; ++k) {
    cDIBSection picture(surfaces);
    picture.Create(300, 178);
    picture.RandomiseBits(0);
    list.AddCopy(surfaces, picture);
  }
  return list;
}

void BM_CreditsStep(benchmark::State& state) {
  MemorySurfaces surfaces;
  IdleClock clock;
  Form me{nullptr, "bench"};
  PictureBox picCredits{nullptr};
  Timer tmrMain{nullptr};
  picCredits.SetBounds({0, 300, 302 * 15, 180 * 15});
  CreditsState credits;
  CreditsScreen screen(picCredits, tmrMain, me, surfaces, clock, NoiseBackgrounds(surfaces),
                       [](std::string_view) { return true; });
  BuildCreditSlides(screen);
  CreditsRoll roll(credits, screen);
  roll.StartCredits();
  for (auto _ : state) roll.ShowCreditsFrame();
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CreditsStep)->Unit(benchmark::kMicrosecond);

}  // namespace
