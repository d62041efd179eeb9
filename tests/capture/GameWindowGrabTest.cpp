/*
 * Runs GrabRectangle over a table of window rectangles, frame sizes and video formats and compares
 * each result with a worked GrabSource. For each case the caption height, border sizes and format
 * are loaded into a fresh CaptureState before the call.
 */
#include "capture/GameWindowGrab.h"

#include <gtest/gtest.h>

namespace {

// caption, borderH, borderW and format are copied into CaptureState; format values 0 to 3 select
// the full picture, no lower band, no upper band, or both bands removed.
struct GrabCase {
  const char* what;
  WindowRect window;
  std::int16_t caption, borderH, borderW, format;
  GrabSource expected;
};

class GrabRectangleTest : public testing::TestWithParam<GrabCase> {};

TEST_P(GrabRectangleTest, CutsFrameCaptionAndBands) {
  const GrabCase& c = GetParam();
  CaptureState state;
  state.CaptionHeight = c.caption;
  state.BorderHeight = c.borderH;
  state.BorderWidth = c.borderW;
  state.VideoFormat = c.format;
  // For the 648 x 506 window: 648 - 2 x 4 = 640 wide and 506 - 18 - 2 x 4 = 480 high, starting at
  // (4, 22); format 1 gives height 430, 2 moves the top to 72, and 3 gives 380. With no window the
  // same subtractions give -8 x -26.
  EXPECT_EQ(GrabRectangle(c.window, state), c.expected) << c.what;
}

// A 648 x 506 window with frame 4 and caption 18 holds a 640 x 480 picture
// (band 50); a 1024 x 768 screen gives band 80; a picture 600 high gives
// band 62.5, whose halves go to the even neighbour.
INSTANTIATE_TEST_SUITE_P(
    WorkedValues, GrabRectangleTest,
    testing::Values(GrabCase{"window, full", {100, 50, 748, 556}, 18, 4, 4, 0, {4, 22, 640, 480}},
                    GrabCase{"window, no lower band", {100, 50, 748, 556}, 18, 4, 4, 1, {4, 22, 640, 430}},
                    GrabCase{"window, no upper band", {100, 50, 748, 556}, 18, 4, 4, 2, {4, 72, 640, 430}},
                    GrabCase{"window, 16/9", {100, 50, 748, 556}, 18, 4, 4, 3, {4, 72, 640, 380}},
                    GrabCase{"full screen, full", {0, 0, 1024, 768}, 0, 0, 0, 0, {0, 0, 1024, 768}},
                    GrabCase{"full screen, no lower band", {0, 0, 1024, 768}, 0, 0, 0, 1, {0, 0, 1024, 688}},
                    GrabCase{"full screen, no upper band", {0, 0, 1024, 768}, 0, 0, 0, 2, {0, 80, 1024, 688}},
                    GrabCase{"full screen, 16/9", {0, 0, 1024, 768}, 0, 0, 0, 3, {0, 80, 1024, 608}},
                    GrabCase{"600 high, no lower band", {0, 0, 800, 600}, 0, 0, 0, 1, {0, 0, 800, 538}},
                    GrabCase{"600 high, no upper band", {0, 0, 800, 600}, 0, 0, 0, 2, {0, 62, 800, 538}},
                    GrabCase{"600 high, 16/9", {0, 0, 800, 600}, 0, 0, 0, 3, {0, 62, 800, 475}},
                    GrabCase{"no window", {0, 0, 0, 0}, 18, 4, 4, 0, {4, 22, -8, -26}}));

}  // namespace
