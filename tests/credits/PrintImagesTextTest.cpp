/*
 * Tests PrintImagesText, which stamps a text in the outline colour at every offset of a grid
 * around its position, optionally adds a highlight stamp, and then draws the text itself. It also
 * tests BuildCreditSlides, which draws fifteen slides, each on a numbered background. The fake
 * canvas logs every call and paints each character as a one-pixel-wide column, which makes the
 * painted extents measurable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "credits/CreditSlides.h"
#include "support/FakeSlideCanvas.h"

namespace {

// The three colours differ from each other, so Extent can tell the outline, the text and the
// highlight apart.
constexpr Colour In = Rgb(255, 0, 0);
constexpr Colour Out = Rgb(17, 17, 17);
constexpr Colour Spec = Rgb(255, 255, 255);

struct Box {
  // The box starts inverted, so the first matching pixel sets all four sides. A colour that is
  // never painted leaves the box unchanged.
  int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};

// Scans every pixel, growing the box to the smallest one that encloses all pixels of the given
// colour.
Box Extent(const FakeSlideCanvas& canvas, Colour colour) {
  Box box;
  for (int y = 0; y < canvas.height; ++y) {
    for (int x = 0; x < canvas.width; ++x) {
      if (canvas.At(x, y) != colour) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x),
             std::max(box.bottom, y)};
    }
  }
  return box;
}

// A ten-character text at (20, 10): its own pixels are the block
// x 20..29, y 10..15.
constexpr std::string_view Text = "0123456789";

TEST(PrintImagesText, OutlineWithDropShadowReachesOneUpLeftAndTwoDownRight) {
  FakeSlideCanvas canvas(60, 40);
  // The outline width of 1 is added to each of the left, up, right and down extents (0, 0, 1, 1).
  // The outline therefore reaches 1 left and up and 2 right and down: x 19..31, y 9..17.
  PrintImagesText(canvas, Text, 20, 10, 1, In, Out, 0, 0, 1, 1);

  EXPECT_EQ(Extent(canvas, In), (Box{20, 10, 29, 15}));
  EXPECT_EQ(Extent(canvas, Out), (Box{19, 9, 31, 17}));
  EXPECT_EQ(canvas.textColour, In);
}

TEST(PrintImagesText, HighlightSitsOneLeftAndTheOutlineReachesTwoLeft) {
  FakeSlideCanvas canvas(60, 40);
  // Passing a highlight colour adds a stamp one pixel left of the text, at x 19, and pushes the
  // outline one further left, to x 18.
  PrintImagesText(canvas, Text, 20, 10, 1, In, Out, 0, 0, 1, 1, Spec);

  EXPECT_EQ(Extent(canvas, In), (Box{20, 10, 29, 15}));
  EXPECT_EQ(Extent(canvas, Spec), (Box{19, 10, 19, 15}));
  EXPECT_EQ(Extent(canvas, Out), (Box{18, 9, 31, 17}));
  EXPECT_EQ(canvas.textColour, In);
}

TEST(PrintImagesText, WithoutHighlightOnlyOutlineAndText) {
  FakeSlideCanvas canvas(60, 40);
  // Width 1 gives the offsets -1..1 in both directions, nine stamps from 19,9 to 21,11. With no
  // highlight, the tenth call is the text at its own position.
  PrintImagesText(canvas, "ab", 20, 10, 1, In, Out, 0, 0, 0, 0);

  // 3 x 3 outline stamps, then the text; nothing in between.
  ASSERT_EQ(canvas.calls.size(), 10u);
  EXPECT_EQ(canvas.calls.front(), "DrawText ab 19,9");
  EXPECT_EQ(canvas.calls[8], "DrawText ab 21,11");
  EXPECT_EQ(canvas.calls.back(), "DrawText ab 20,10");
}

TEST(PrintImagesText, WideOutlineAndOneSidedExtents) {
  FakeSlideCanvas canvas(60, 40);
  // Reach is width plus each extent: 2+3 left gives 15, 2+1 up gives 7, 2+0 right gives 31, and
  // 2+4 down gives 21.
  PrintImagesText(canvas, Text, 20, 10, 2, In, Out, 3, 1, 0, 4);

  EXPECT_EQ(Extent(canvas, Out), (Box{15, 7, 31, 21}));
}

TEST(PrintImagesText, PositionCodes) {
  struct Case {
    std::int16_t posX;
    int textWidth;
    int expectedX;
  };
  // PosLeft places the text at 5. PosCentre uses (302 - width) / 2 with halves to even. PosRight
  // uses 302 - 10 - width, so a text of width 320 starts at -28. Any other value, negative
  // included, is used as given, and y passes through unchanged.
  const Case cases[] = {
      {PosLeft, 40, 5},
      {PosCentre, 40, 131},    // (302 - 40) / 2
      {PosCentre, 11, 146},    // 145.5: the half goes to the even neighbour
      {PosCentre, 13, 144},    // 144.5
      {PosRight, 40, 252},     // ends 10 pixels before the outer width of 302
      {PosRight, 320, -28},    // wider than the view: starts left of it
      {0, 40, 0},
      {-4, 40, -4},            // not a code: used as it comes
      {77, 40, 77},
  };
  for (const Case& c : cases) {
    FakeSlideCanvas canvas;
    const std::string text(c.textWidth, 'x');
    PrintImagesText(canvas, text, c.posX, -3, 1, In, Out, 0, 0, 0, 0);
    EXPECT_EQ(canvas.calls.back(), "DrawText " + text + " " + std::to_string(c.expectedX) + ",-3")
        << "aiPosX " << c.posX << ", width " << c.textWidth;
  }
}

// Replays the call log to check the build order. A background comes first or straight after an
// AppendSlide. Every slide has text drawn before it is appended, and no text comes between an
// append and the next background. A SetFont follows only a text or a background.
TEST(BuildCreditSlides, FifteenSlidesOnTheirBackgroundsWithTheFontSetBeforeEachLine) {
  FakeSlideCanvas canvas;
  BuildCreditSlides(canvas);

  std::vector<int> backgrounds;
  int appended = 0;
  bool drawnSinceBackground = false;
  std::string lastCall;
  for (const std::string& call : canvas.calls) {
    if (call.starts_with("SetBackground")) {
      EXPECT_TRUE(lastCall.empty() || lastCall == "AppendSlide") << "background over a slide";
      // Position 14 skips "SetBackground" plus its blank, leaving the background number.
      backgrounds.push_back(std::stoi(call.substr(14)));
      drawnSinceBackground = false;
    } else if (call == "AppendSlide") {
      EXPECT_TRUE(drawnSinceBackground);
      ++appended;
    } else if (call.starts_with("DrawText")) {
      EXPECT_FALSE(lastCall == "AppendSlide") << "text drawn after its slide was taken";
      drawnSinceBackground = true;
    } else if (call.starts_with("SetFont")) {
      EXPECT_TRUE(lastCall.starts_with("DrawText") || lastCall.starts_with("SetBackground"));
    }
    lastCall = call;
  }
  EXPECT_EQ(appended, CreditSlideCount);
  EXPECT_EQ(backgrounds, (std::vector<int>{1, 2, 6, 6, 3, 7, 7, 4, 9, 3, 8, 2, 6, 7, 5}));
  // Ending on AppendSlide means nothing drawn is left out of a slide.
  EXPECT_EQ(canvas.calls.back(), "AppendSlide");
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "SetFont Verdana 32 B"),
            canvas.calls.end());
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "SetFont Times New Roman 20"),
            canvas.calls.end());
  EXPECT_NE(std::find(canvas.calls.begin(), canvas.calls.end(), "SetFont Verdana 18 B I U"),
            canvas.calls.end());
}

}  // namespace
