/*
 * Pins down how NumberText turns text into numbers. Parse accepts a text only when, with outer
 * blanks removed, all of it is one plain decimal number. ToInteger rounds a parsed value with
 * halves to even and clamps overflow to the int32 maximum. IntFloor rounds toward minus infinity,
 * and LeadingInteger reads whatever number a text begins with.
 */
#include "common/NumberText.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

// Only blanks are trimmed, so a leading tab fails. Hex, inf, nan, a comma, or an exponent with no
// digits all give an empty optional.
TEST(NumberText, WholeTextMustReadAsADecimalNumber) {
  struct Case {
    const char* text;
    std::optional<double> value;
  } const cases[] = {
      {"640", 640},   {" 640 ", 640}, {"-3", -3},     {"+7", 7},       {"12.5", 12.5},  {".5", 0.5},
      {"5.", 5},      {"1e3", 1000},  {"2.5E-1", 0.25}, {"", {}},      {" ", {}},       {"12a", {}},
      {"0x10", {}},   {"inf", {}},    {"nan", {}},    {"1e", {}},      {"--1", {}},     {"1 2", {}},
      {"\t5", {}},    {"1,5", {}},    {"-", {}},      {".", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(NumberText::Parse(c.text), c.value) << '"' << c.text << '"';
}

TEST(NumberText, IntegersRoundHalvesToEvenAndIntFloors) {
  // Halves go to the even neighbour: 799.5 rises to 800, 800.5 falls to 800, and -2.5 gives -2.
  EXPECT_EQ(NumberText::ToInteger("799.5"), 800);
  EXPECT_EQ(NumberText::ToInteger("800.5"), 800);
  EXPECT_EQ(NumberText::ToInteger("12.5"), 12);
  EXPECT_EQ(NumberText::ToInteger("13.5"), 14);
  EXPECT_EQ(NumberText::ToInteger("-2.5"), -2);
  EXPECT_EQ(NumberText::ToInteger("0.49"), 0);
  // 1e20 is far beyond int32, so the result clamps to 2147483647 rather than wrapping.
  EXPECT_EQ(NumberText::ToInteger("1e20"), 2147483647);
  // -0.5 floors to -1, where truncation would give 0.
  EXPECT_EQ(NumberText::IntFloor(-0.5), -1);
  EXPECT_EQ(NumberText::IntFloor(2.99), 2);
}

// Blanks inside the digits are skipped, so " 1 2" reads 12. Reading stops at the first other
// character, so "4e" gives 4. A text with no digits gives 0, and the result rounds like ToInteger,
// so 3.5 gives 4.
TEST(NumberText, LeadingIntegerReadsTheNumberATextBeginsWith) {
  const std::pair<const char*, std::int32_t> cases[] = {
      {"12", 12},    {" 1 2", 12}, {"-3", -3}, {"2.5", 2},  {"3.5", 4},   {"7abc", 7},
      {"abc", 0},    {"", 0},      {"-", 0},   {"1e2", 100}, {"4e", 4},   {"99999999999", 2147483647},
  };
  for (const auto& [text, expected] : cases) EXPECT_EQ(NumberText::LeadingInteger(text), expected) << text;
}
