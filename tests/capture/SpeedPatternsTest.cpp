/*
 * Checks the capture patterns BuildSpeedPatterns makes for a frame rate: one 144-position string
 * per speed, with X for a capture and a space otherwise. The first test checks the counts, the
 * characters and a capture at position 1 for ten rates. The second pins exact positions that come
 * from a running sum.
 */
#include "capture/SpeedPatterns.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Returns the 1-based positions holding X, numbered the same way the capture tests number pattern
// positions.
std::vector<int> Positions(const std::string& pattern) {
  std::vector<int> positions;
  for (int i = 0; i < PatternLength; ++i) {
    if (pattern[i] == 'X') positions.push_back(i + 1);
  }
  return positions;
}

TEST(BuildSpeedPatterns, CountOfCapturesForEveryRateAndSpeed) {
  // Each row holds the rate, then the capture count for speeds 0 to 6, which is the rate times 4,
  // 3, 2, 1, 1/2, 1/3 and 1/4 cut down to a whole number: at 15 fps, 7.5 gives 7 and 3.75 gives 3.
  const int table[10][8] = {
      {9, 36, 27, 18, 9, 4, 3, 2},         {12, 48, 36, 24, 12, 6, 4, 3},     {15, 60, 45, 30, 15, 7, 5, 3},
      {18, 72, 54, 36, 18, 9, 6, 4},       {21, 84, 63, 42, 21, 10, 7, 5},    {24, 96, 72, 48, 24, 12, 8, 6},
      {27, 108, 81, 54, 27, 13, 9, 6},     {30, 120, 90, 60, 30, 15, 10, 7},  {33, 132, 99, 66, 33, 16, 11, 8},
      {36, 144, 108, 72, 36, 18, 12, 9},
  };
  for (const auto& row : table) {
    const SpeedPatternTable patterns = BuildSpeedPatterns(static_cast<std::int16_t>(row[0]));
    for (int k = 0; k < SpeedCount; ++k) {
      ASSERT_EQ(patterns[k].size(), 144u);
      EXPECT_EQ(std::count(patterns[k].begin(), patterns[k].end(), 'X'), row[k + 1]) << "f=" << row[0] << " k=" << k;
      EXPECT_EQ(patterns[k].find_first_not_of("X "), std::string::npos);
      EXPECT_EQ(patterns[k][0], 'X');
    }
  }
}

TEST(BuildSpeedPatterns, SinglePrecisionRunningSumDecidesThePositions) {
  const SpeedPatternTable at18 = BuildSpeedPatterns(18);
  const std::vector<int> slow = Positions(at18[1]);
  const std::vector<int> slowStart(slow.begin(), slow.begin() + 17);
  // At 18 fps speed 1 has 54 captures, a step of 144 / 54 = 2.667; the running sums 2.667, 5.333
  // and 8 give positions 3, 6 and 9, the whole part plus one.
  EXPECT_EQ(slowStart, (std::vector<int>{1, 3, 6, 9, 11, 14, 17, 19, 22, 24, 27, 30, 32, 35, 38, 41, 43}));

  EXPECT_EQ(Positions(BuildSpeedPatterns(21)[3]),
            (std::vector<int>{1, 7, 14, 21, 28, 35, 42, 49, 55, 62, 69, 76, 83, 90, 96, 103, 110, 117, 124, 131, 138}));

  std::vector<int> odd, everyEighth;
  for (int p = 1; p <= 144; p += 2) odd.push_back(p);
  for (int p = 1; p <= 137; p += 8) everyEighth.push_back(p);
  EXPECT_EQ(Positions(at18[0]), odd);
  EXPECT_EQ(Positions(at18[3]), everyEighth);
  // Speed 6 at 18 fps makes four captures, one every 36 positions.
  EXPECT_EQ(Positions(at18[6]), (std::vector<int>{1, 37, 73, 109}));
  // At 36 fps speed 0 needs 144 captures, so every position is marked.
  EXPECT_EQ(BuildSpeedPatterns(36)[0], std::string(144, 'X'));
}

}  // namespace
