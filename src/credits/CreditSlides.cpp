/*
 * Draws outlined text lines and builds the credit slides from a fixed table of rows. Each row
 * starts a fresh image when it carries a background, sets its own font, and prints its text
 * through PrintImagesText; the last row of each slide appends the finished picture to the canvas's
 * slide list. A slide is the run of consecutive rows with one slide number, so the table must keep
 * each slide's rows together and in drawing order.
 */
#include "credits/CreditSlides.h"

#include <array>

#include "common/NumberText.h"

void PrintImagesText(TextSurface& aoPicture, std::string_view asTextToPrint, std::int16_t aiPosX,
                     std::int16_t aiPosY, std::int16_t aiWidth, Colour alInColor, Colour alOutColor,
                     std::int16_t aiLeft, std::int16_t aiTop, std::int16_t aiRight,
                     std::int16_t aiBottom, std::optional<Colour> alSpecularColor) {
  // A highlight is drawn only when a specular colour is given; it also widens the outline's left
  // side below.
  const bool highlight = alSpecularColor.has_value();
  int x0 = aiPosX;
  // PosLeft, PosCentre and PosRight are negative codes; any other value is taken as the x of the
  // text's left edge.
  if (aiPosX == PosLeft) {
    x0 = 5;
  } else if (aiPosX == PosCentre) {
    // Centring example: an outer width of 302 and a text width of 101 leave 201 free; 201 / 2.0 is
    // 100.5, which rounds half to even to 100.
    const int free = aoPicture.OuterWidth() - aoPicture.TextWidth(asTextToPrint);
    x0 = NumberText::RoundHalfEven(free / 2.0);
  } else if (aiPosX == PosRight) {
    // With the same numbers this gives 302 - 101 - 10 = 191, so the text ends 10 pixels before the
    // right edge.
    x0 = aoPicture.OuterWidth() - aoPicture.TextWidth(asTextToPrint) - 10;
  }
  const int y0 = aiPosY;

  // The highlight sits one pixel left of the text, so the outline reaches
  // one pixel further on that side to frame it.
  const int extraLeft = highlight ? 1 : 0;
  // The outline colour is set once for the whole stamping loop.
  aoPicture.SetTextColour(alOutColor);
  // Each offset in the rectangle stamps the whole text once. With width 1 and no extra sides this
  // is 3 x 3 = 9 stamps. With aiRight and aiBottom at 1 it is 4 x 4 = 16, reaching one pixel
  // further right and down.
  for (int y = y0 - aiWidth - aiTop; y <= y0 + aiWidth + aiBottom; ++y) {
    for (int x = x0 - aiWidth - aiLeft - extraLeft; x <= x0 + aiWidth + aiRight; ++x) {
      aoPicture.DrawText(asTextToPrint, x, y);
    }
  }
  // The highlight comes before the inner text, so the inner text covers it except where the
  // glyphs, shifted one pixel left, stick out.
  if (highlight) {
    aoPicture.SetTextColour(*alSpecularColor);
    aoPicture.DrawText(asTextToPrint, x0 - 1, y0);
  }
  // The inner text is drawn last so it lies on top of both the outline and the highlight.
  aoPicture.SetTextColour(alInColor);
  aoPicture.DrawText(asTextToPrint, x0, y0);
}

namespace {

// The people and places credited. The names are the program's own credits;
// the web address lies in a domain reserved for examples.
constexpr std::string_view Author = "Tomaso Brivelli";
constexpr std::string_view ConceptPartner = "Ada Quercioli";
constexpr std::string_view CommunityAddress = "racing.example.org";
constexpr std::string_view Team = "Scuderia Nebbia";
constexpr std::string_view Translator = "Wren Halloway";
constexpr std::string_view FirstTester = "Slipstream";
constexpr std::string_view SecondTesterGiven = "Oskar";
constexpr std::string_view SecondTesterFamily = "Lindqvaro";
constexpr std::string_view ThirdTester = "Ines Marbury";

// Face names as asked for; the canvas may replace a face that is not installed when SetFont is
// called.
constexpr std::string_view Verdana = "Verdana";
constexpr std::string_view TimesNewRoman = "Times New Roman";

// Bit flags combined with |; BuildCreditSlides tests each bit on its own to fill Bold, Italic and
// Underline.
enum Style : unsigned { Plain = 0, B = 1, I = 2, U = 4 };

// One row per drawn text line; apart from the slide grouping and the font, its fields are handed
// to PrintImagesText in order.
struct Line {
  // Rows with the same slide number next to each other end up on one picture.
  int slide;
  int background;  // 0: the line continues the slide above
  std::string_view text;
  std::string_view font;
  int size;
  unsigned style;
  // posX is a position code or an absolute x. posY may be negative (-3, -2) to start the text
  // slightly above the top edge. width is the outline's thickness on every side.
  std::int16_t posX, posY, width;
  Colour in, out;
  // Extra outline on one side each; most rows set only right and bottom, which gives a drop
  // shadow.
  std::int16_t left, top, right, bottom;
  std::optional<Colour> specular;
};

// Spelled out for rows that have no highlight.
constexpr std::optional<Colour> None = std::nullopt;

// clang-format off
const std::array<Line, 28> Slides = {{
  {1, 1, "KARVELO", Verdana, 32, B, PosCentre, -3, 1, Rgb(255, 0, 0), Rgb(34, 0, 0), 0, 0, 0, 0, Rgb(255, 221, 221)},
  {2, 2, "created by", Verdana, 14, I, PosRight, 124, 1, Rgb(128, 0, 0), Rgb(17, 0, 0), 0, 0, 1, 1, Rgb(224, 64, 64)},
  {2, 0, Author, Verdana, 18, B | I | U, PosRight, 142, 1, Rgb(192, 0, 0), Rgb(17, 0, 0), 0, 0, 1, 1, Rgb(255, 112, 112)},
  {3, 6, "concept by", Verdana, 10, B | I, PosRight, 0, 1, Rgb(0, 0, 128), Rgb(255, 255, 255), 0, 0, 0, 0, None},
  {3, 0, Author, Verdana, 12, B | I | U, PosRight, 16, 1, Rgb(11, 17, 255), Rgb(255, 255, 255), 0, 0, 0, 0, Rgb(106, 113, 250)},
  {3, 0, ConceptPartner, Verdana, 12, B | I | U, PosRight, 36, 1, Rgb(11, 17, 255), Rgb(255, 255, 255), 0, 0, 0, 0, Rgb(106, 113, 250)},
  {4, 6, "thanks to:", Verdana, 16, B | I, PosLeft, 148, 1, Rgb(0, 128, 1), Rgb(17, 26, 17), 0, 0, 2, 2, Rgb(64, 192, 64)},
  {5, 3, "PAPYRUS", Verdana, 22, B | I, PosRight, 0, 2, Rgb(255, 0, 0), Rgb(0, 0, 0), 0, 0, 0, 0, Rgb(255, 192, 192)},
  {5, 0, "for their great sims", Verdana, 14, Plain, PosLeft, 150, 1, Rgb(128, 0, 0), Rgb(0, 0, 0), 0, 0, 1, 1, Rgb(240, 64, 64)},
  {6, 7, CommunityAddress, Verdana, 18, B | I, PosCentre, -3, 1, Rgb(255, 150, 1), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 255, 255)},
  {7, 7, CommunityAddress, Verdana, 18, B | I, PosCentre, -3, 1, Rgb(255, 150, 1), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 255, 255)},
  {7, 0, "my Racing community", Verdana, 16, Plain, PosLeft, 147, 1, Rgb(198, 75, 0), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 255, 255)},
  {8, 4, "ALL", Verdana, 14, I, PosLeft, 20, 1, Rgb(170, 170, 170), Rgb(51, 51, 51), 0, 0, 0, 0, Rgb(255, 255, 255)},
  {8, 0, "developers", Verdana, 14, I, PosLeft, 40, 1, Rgb(170, 170, 170), Rgb(51, 51, 51), 0, 0, 0, 0, Rgb(255, 255, 255)},
  {8, 0, "that improve", Verdana, 14, I, PosLeft, 60, 1, Rgb(170, 170, 170), Rgb(51, 51, 51), 0, 0, 0, 0, Rgb(255, 255, 255)},
  {8, 0, "these products", Verdana, 14, I, PosLeft, 80, 1, Rgb(170, 170, 170), Rgb(51, 51, 51), 0, 0, 0, 0, Rgb(255, 255, 255)},
  {8, 0, "with their", Verdana, 14, I, PosLeft, 100, 1, Rgb(170, 170, 170), Rgb(51, 51, 51), 0, 0, 0, 0, Rgb(255, 255, 255)},
  {8, 0, "work", Verdana, 14, I, PosLeft, 120, 1, Rgb(170, 170, 170), Rgb(51, 51, 51), 0, 0, 0, 0, Rgb(255, 255, 255)},
  {9, 9, "my great team", Verdana, 12, I, PosRight, -2, 1, Rgb(251, 177, 1), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 255, 255)},
  {9, 0, Team, TimesNewRoman, 20, Plain, PosCentre, 142, 1, Rgb(251, 177, 1), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 255, 255)},
  {10, 3, Translator, Verdana, 12, I, PosRight, 4, 1, Rgb(0, 0, 255), Rgb(0, 0, 0), 0, 0, 1, 1, Rgb(128, 128, 255)},
  {10, 0, "for the Italian-English translation help", Verdana, 10, Plain, PosLeft, 152, 1, Rgb(0, 0, 192), Rgb(0, 0, 0), 0, 0, 1, 1, Rgb(96, 96, 240)},
  {11, 8, "Betatester", Verdana, 18, B, PosRight, 144, 1, Rgb(0, 128, 1), Rgb(17, 26, 17), 0, 0, 2, 2, Rgb(64, 192, 64)},
  {12, 2, FirstTester, Verdana, 16, B | I, PosRight, 148, 1, Rgb(255, 0, 0), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 160, 160)},
  {13, 6, SecondTesterGiven, Verdana, 16, B | I, PosRight, 1, 1, Rgb(255, 0, 0), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 160, 160)},
  {13, 0, SecondTesterFamily, Verdana, 16, B | I, PosRight, 24, 1, Rgb(255, 0, 0), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 160, 160)},
  {14, 7, ThirdTester, Verdana, 16, B | I, PosRight, 1, 1, Rgb(255, 0, 0), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 160, 160)},
  {15, 5, "THAT'S ALL, FOLKS", Verdana, 16, B, PosCentre, 150, 1, Rgb(192, 192, 192), Rgb(17, 17, 17), 0, 0, 1, 1, Rgb(255, 255, 255)},
}};
// clang-format on

}  // namespace

// Rows are taken in table order because each row draws over what the rows before it left on the
// same image.
void BuildCreditSlides(SlideCanvas& picCredits) {
  for (std::size_t i = 0; i < Slides.size(); ++i) {
    const Line& line = Slides[i];
    // SetBackground replaces the whole image, so only a slide's first row may carry a background.
    // Rows with 0 keep drawing onto the current slide.
    if (line.background != 0) picCredits.SetBackground(line.background);
    // The font is set again for every row, since rows of one slide differ in size and style.
    picCredits.SetFont({.Name = std::string(line.font),
                        .Points = line.size,
                        .Bold = (line.style & B) != 0,
                        .Italic = (line.style & I) != 0,
                        .Underline = (line.style & U) != 0});
    PrintImagesText(picCredits, line.text, line.posX, line.posY, line.width, line.in, line.out,
                    line.left, line.top, line.right, line.bottom, line.specular);
    // A slide ends at the table's last row or where the next row's slide number differs. The
    // table's 28 rows hold slide numbers 1 to 15 in runs, so 15 pictures are appended.
    const bool lastOfSlide = i + 1 == Slides.size() || Slides[i + 1].slide != line.slide;
    if (lastOfSlide) picCredits.AppendSlide();
  }
}
