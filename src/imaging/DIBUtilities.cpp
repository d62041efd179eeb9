// Noise fill and the clipboard copy.
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <random>

#include "games/GameDisplayInfo.h"
#include "imaging/ByteGrid.h"
#include "imaging/cDIBSection.h"

namespace {

// Uniform numbers 0 <= u < 1, seeded from the seconds since midnight (with
// their fraction), so two fills at one reading of the clock are the same.
class TimeSeededRandom {
 public:
  TimeSeededRandom() {
    using namespace std::chrono;
    const auto sinceMidnight = system_clock::now().time_since_epoch() % days(1);
    const double seconds = duration<double>(sinceMidnight).count();
    engine_.seed(static_cast<std::mt19937::result_type>(std::bit_cast<std::uint64_t>(seconds) >> 20));
  }

  // A draw scaled to 0..255, halves to even.
  std::uint8_t NextByte() {
    const float u = static_cast<float>(engine_() >> 8) * 0x1p-24f;
    return static_cast<std::uint8_t>(std::nearbyint(u * 255.0));
  }

 private:
  std::mt19937 engine_;
};

}  // namespace

void cDIBSection::RandomiseBits(std::int16_t bGray) {
  if (!bits_) return;
  const ByteGrid grid(*this);
  TimeSeededRandom random;
  const std::int32_t last = 3 * (width() - 1);
  if (bGray) {
    for (std::int32_t r = 0; r < Height(); ++r) {
      for (std::int32_t c = 0; c <= last; c += 3) {
        std::uint8_t* pixel = grid.Span(r, c, 3);
        pixel[0] = pixel[1] = pixel[2] = random.NextByte();
      }
    }
  } else {
    for (std::int32_t c = 0; c <= last; c += 3) {
      for (std::int32_t r = 0; r < Height(); ++r) {
        std::uint8_t* pixel = grid.Span(r, c, 3);
        pixel[0] = 0;
        pixel[1] = random.NextByte();
        pixel[2] = random.NextByte();
      }
    }
  }
}

std::int16_t cDIBSection::CopyToClipboard(std::int16_t bAsDIB) {
  if (bAsDIB) {
    surfaces_->RefuseDibOnClipboard();
    return VbFalse;
  }
  if (!dc_) return VbFalse;
  return surfaces_->CopyBitmapToClipboard(hdc(), width(), Height()) ? VbTrue : VbFalse;
}
