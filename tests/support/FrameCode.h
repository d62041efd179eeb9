#pragma once
// Reads the replay simulator's frame code back from a picture of its client
// area, as captured (possibly scaled, with bands cut away).
#include <cstdint>
#include <functional>
#include <optional>

#include "replay-sim/FrameCode.h"

struct Bgr {
  std::uint8_t b, g, r;
};

// `pixel(x, y)` gives the colour at column x of row y, top row 0. `centerY`
// is the code's vertical centre as a fraction of the height (0.5 for a full
// frame). Empty when a cell is neither clearly white nor clearly black.
inline std::optional<std::uint32_t> DecodeFrameCode(int width, int height,
                                                     const std::function<Bgr(int, int)>& pixel,
                                                     double centerY = 0.5) {
  const FrameCode::Layout layout(width, height);
  const int y = static_cast<int>(height * centerY);
  std::uint32_t frame = 0;
  for (int i = 0; i < FrameCode::Cells; ++i) {
    const int x = (layout.CellLeft(i) + layout.CellRight(i)) / 2;
    const Bgr c = pixel(x, y);
    const int level = (c.b + c.g + c.r) / 3;
    if (level > 190) {
      frame |= 1u << i;
    } else if (level > 64) {
      return std::nullopt;
    }
  }
  return frame;
}
