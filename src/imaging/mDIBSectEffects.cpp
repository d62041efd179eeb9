#include "imaging/mDIBSectEffects.h"

#include <algorithm>
#include <stdexcept>

#include "imaging/ByteGrid.h"

namespace {

// How many pixels of a row a grid holds from column 0.
std::int32_t PixelsInRow(const ByteGrid& grid, std::int32_t row) {
  return row < grid.Rows() ? grid.Stride() / 3 : 0;
}

// x / 255 in 16 bits: the compiler turns it into a vectorised multiply.
std::uint8_t DivideBy255(std::uint16_t x) { return static_cast<std::uint8_t>(x / std::uint16_t{255}); }

}  // namespace

void CrossFade(const cDIBSection& first, const cDIBSection& second, cDIBSection& dest,
               std::int32_t level) {
  const std::uint16_t in = static_cast<std::uint16_t>(std::clamp(level, 0, 255));
  const std::uint16_t out = 255 - in;
  const ByteGrid a(first), b(second), d(dest);
  const std::int32_t pixels = first.width();
  for (std::int32_t r = 0; r < a.Rows(); ++r) {
    const std::int32_t fit =
        std::min({pixels, PixelsInRow(b, r), PixelsInRow(d, r)});
    if (fit > 0) {
      const std::uint8_t* pa = a.Span(r, 0, fit * 3);
      const std::uint8_t* pb = b.Span(r, 0, fit * 3);
      std::uint8_t* pd = d.Span(r, 0, fit * 3);
      // Each byte is read before it is written, so dest may alias a source.
      for (std::int32_t i = 0; i < fit * 3; ++i) {
        pd[i] = DivideBy255(static_cast<std::uint16_t>(in * pb[i] + out * pa[i]));
      }
    }
    if (fit < pixels) throw std::out_of_range("cross-fade outside a bitmap");
  }
}
