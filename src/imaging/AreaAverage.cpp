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

template <typename Sum>
void Average(const ByteGrid& source, const ByteGrid& dest, std::int32_t sourceWidth,
             std::int32_t destWidth, std::int32_t destHeight, const Taps& across, const Taps& up) {
  const Sum total = static_cast<Sum>(across.Total() * up.Total());
  std::vector<Sum> sums(static_cast<std::size_t>(destWidth) * 3);
  for (std::int32_t y = 0; y < destHeight; ++y) {
    std::fill(sums.begin(), sums.end(), Sum{0});
    for (std::int32_t t = up.first[y]; t < up.first[y + 1]; ++t) {
      const std::uint8_t* row = source.Span(up.index[t], 0, sourceWidth * 3);
      const Sum wy = up.weight[t];
      for (std::int32_t x = 0; x < destWidth; ++x) {
        Sum b = 0, g = 0, r = 0;
        for (std::int32_t k = across.first[x]; k < across.first[x + 1]; ++k) {
          const std::uint8_t* p = row + across.index[k] * 3;
          const Sum wx = across.weight[k];
          b += wx * p[0];
          g += wx * p[1];
          r += wx * p[2];
        }
        Sum* s = &sums[x * 3];
        s[0] += wy * b;
        s[1] += wy * g;
        s[2] += wy * r;
      }
    }
    std::uint8_t* out = dest.Span(y, 0, destWidth * 3);
    for (std::size_t i = 0; i < sums.size(); ++i) {
      out[i] = static_cast<std::uint8_t>((sums[i] + total / 2) / total);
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
