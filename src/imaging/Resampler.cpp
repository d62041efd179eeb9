// Bilinear resampling: the vertical blends are rounded before the horizontal
// one, and positions are single precision, so results match the format's
// worked values to the byte.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "imaging/ByteGrid.h"
#include "imaging/cDIBSection.h"

namespace {

// Nearest integer, halves to even (the default rounding mode).
double RoundHalfEven(double value) { return std::nearbyint(value); }

// Mixes a (weight 0) with b (weight 1) and rounds at once. For example, weight 0.5 on 10 and 13
// gives 11.5, which rounds to 12.
double Blend(double weight, double a, double b) {
  return RoundHalfEven((1.0 - weight) * a + weight * b);
}

}  // namespace

// Returns null when this object has no pixels or the new bitmap cannot be created (for example, a
// non-positive size). Equal sizes take one block copy from this DC; any other size goes through
// ResampleInto.
std::unique_ptr<cDIBSection> cDIBSection::Resample(std::int32_t lNewHeight,
                                                   std::int32_t lNewWidth) const {
  if (!bits_) return nullptr;
  auto result = std::make_unique<cDIBSection>(*surfaces_);
  if (!result->Create(lNewWidth, lNewHeight)) return nullptr;
  if (lNewWidth == width() && lNewHeight == Height()) {
    result->LoadPictureBlt(hdc(), 0, 0, -1, -1, RopSrcCopy);
  } else {
    ResampleInto(*result);
  }
  return result;
}

void cDIBSection::ResampleInto(cDIBSection& dest) const {
  const ByteGrid source(*this), target(dest);
  const std::int32_t destWidth = dest.width(), destHeight = dest.Height();
  // The scale divides width - 1 by the destination width. For example, source width 5 and
  // destination width 8 give 0.5, so x = 7 lands at 3.5 and reads source pixels 3 and 4, the last
  // pair.
  const float xScale = static_cast<float>((width() - 1.0) / destWidth);
  const float yScale = static_cast<float>((Height() - 1.0) / destHeight);
  for (std::int32_t y = 0; y < destHeight; ++y) {
    // The float scale is widened to double for the multiply, and the product is narrowed back to
    // float, keeping positions in single precision.
    const float yPos = static_cast<float>(static_cast<double>(yScale) * y);
    const std::int32_t iy = static_cast<std::int32_t>(std::floor(yPos));
    const float fy = yPos - static_cast<float>(iy);
    for (std::int32_t x = 0; x < destWidth; ++x) {
      const float xPos = static_cast<float>(static_cast<double>(xScale) * x);
      const std::int32_t ix = static_cast<std::int32_t>(std::floor(xPos));
      const float fx = xPos - static_cast<float>(ix);
      const std::int32_t e = 3 * ix;
      // Reads six bytes: the pixel at ix and its right-hand neighbour, in the row at iy and again
      // in the row above it.
      const std::uint8_t* low = source.Span(iy, e, 6);
      const std::uint8_t* high = source.Span(iy + 1, e, 6);
      std::uint8_t* out = target.Span(y, 3 * x, 3);
      for (int k = 0; k < 3; ++k) {
        const double left = Blend(fy, low[k], high[k]);
        const double right = Blend(fy, low[k + 3], high[k + 3]);
        const double value = Blend(fx, left, right);
        // The blends of bytes with weights in 0..1 stay within 0..255; the clamp only guards the
        // conversion to a byte.
        out[k] = static_cast<std::uint8_t>(std::clamp(value, 0.0, 255.0));
      }
    }
  }
}
