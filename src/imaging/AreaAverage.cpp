#include "imaging/AreaAverage.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>
#include <vector>

#include "imaging/ByteGrid.h"

namespace {

// The source pixels that one destination pixel covers along one axis, with
// the length of each overlap. A source pixel is `to` units long and a
// destination pixel `from` units, so every destination pixel's weights add
// up to `from`.
struct Taps {
  std::vector<std::int32_t> first;   // per destination pixel: its first tap
  std::vector<std::int32_t> index;   // per tap: the source pixel
  std::vector<std::uint32_t> weight; // per tap: the overlap

  Taps(std::int32_t from, std::int32_t to) {
    const std::int64_t g = std::gcd(from, to);
    const std::int64_t s = from / g, d = to / g;
    first.reserve(to + 1);
    for (std::int64_t x = 0; x < to; ++x) {
      first.push_back(static_cast<std::int32_t>(index.size()));
      const std::int64_t begin = x * s, end = (x + 1) * s;
      for (std::int64_t i = begin / d; i * d < end; ++i) {
        const std::int64_t overlap = std::min((i + 1) * d, end) - std::max(i * d, begin);
        if (overlap > 0) {
          index.push_back(static_cast<std::int32_t>(i));
          weight.push_back(static_cast<std::uint32_t>(overlap));
        }
      }
    }
    first.push_back(static_cast<std::int32_t>(index.size()));
  }

  std::uint64_t Total() const { return std::accumulate(weight.begin(), weight.begin() + first[1], std::uint64_t{0}); }
};

// Sums one source row across: each destination pixel's weighted bytes.
template <typename Sum>
void SumAcross(const std::uint8_t* row, const Taps& across, std::vector<Sum>& line) {
  const std::size_t destWidth = across.first.size() - 1;
  for (std::size_t x = 0; x < destWidth; ++x) {
    Sum b = 0, g = 0, r = 0;
    for (std::int32_t k = across.first[x]; k < across.first[x + 1]; ++k) {
      const std::uint8_t* p = row + across.index[k] * 3;
      const Sum w = across.weight[k];
      b += w * p[0];
      g += w * p[1];
      r += w * p[2];
    }
    line[x * 3] = b;
    line[x * 3 + 1] = g;
    line[x * 3 + 2] = r;
  }
}

template <typename Sum>
void Average(const ByteGrid& source, const ByteGrid& dest, std::int32_t sourceWidth,
             std::int32_t destWidth, std::int32_t destHeight, const Taps& across, const Taps& up) {
  // Dividing by the total weight through its reciprocal. A quotient that is
  // not an exact half lies at least 1 / (2 * total) from one, more than the
  // product's error plus kHalfUp's nudge for any total below 4e11; exact
  // halves go up.
  const double scale = 1.0 / static_cast<double>(across.Total() * up.Total());
  constexpr double kHalfUp = 0.5 + 1e-12;
  std::vector<Sum> sums(static_cast<std::size_t>(destWidth) * 3), line(sums.size());
  // Neighbouring destination rows share their boundary source row: it is
  // summed across once.
  std::int32_t lineRow = -1;
  for (std::int32_t y = 0; y < destHeight; ++y) {
    std::fill(sums.begin(), sums.end(), Sum{0});
    for (std::int32_t t = up.first[y]; t < up.first[y + 1]; ++t) {
      if (up.index[t] != lineRow) {
        lineRow = up.index[t];
        SumAcross(source.Span(lineRow, 0, sourceWidth * 3), across, line);
      }
      const Sum w = up.weight[t];
      for (std::size_t i = 0; i < sums.size(); ++i) sums[i] += w * line[i];
    }
    std::uint8_t* out = dest.Span(y, 0, destWidth * 3);
    for (std::size_t i = 0; i < sums.size(); ++i) {
      out[i] = static_cast<std::uint8_t>(static_cast<double>(sums[i]) * scale + kHalfUp);
    }
  }
}

}  // namespace

void AreaAverage(const cDIBSection& source, cDIBSection& dest) {
  const ByteGrid from(source), to(dest);
  if (from.Rows() == 0 || to.Rows() == 0) return;
  const Taps across(source.width(), dest.width()), up(source.Height(), dest.Height());
  const std::uint64_t total = across.Total() * up.Total();
  if (total * 255 + total / 2 <= std::numeric_limits<std::uint32_t>::max()) {
    Average<std::uint32_t>(from, to, source.width(), dest.width(), dest.Height(), across, up);
  } else {
    Average<std::uint64_t>(from, to, source.width(), dest.width(), dest.Height(), across, up);
  }
}
