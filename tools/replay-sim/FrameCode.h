#pragma once
// Where the replay simulator draws its frame code: 16 equal cells across the
// middle 80 % of the width, between 45 % and 55 % of the height; cell i from
// the left is white when bit i of the frame number is 1, black otherwise.
// Shared by the simulator and by the tests that read the code back.
#include <cstdint>

namespace FrameCode {

constexpr int Cells = 16;

struct Layout {
  int left, right, top, bottom;  // right and bottom exclusive

  explicit Layout(int width, int height)
      : left(width / 10), right(width - width / 10), top(height * 45 / 100), bottom(height * 55 / 100) {}

  int CellLeft(int i) const { return left + (right - left) * i / Cells; }
  int CellRight(int i) const { return left + (right - left) * (i + 1) / Cells; }
  bool CellIsWhite(int i, std::uint32_t frame) const { return ((frame >> i) & 1u) != 0; }
};

// The height of each pure band, top red and bottom blue.
constexpr int BandHeight(int height) { return height * 50 / 480; }

}  // namespace FrameCode
