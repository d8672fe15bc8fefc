/*
 * Checks two palettes and LevelRamp. The palettes map a small index to a colour packed as red +
 * 256·green + 65536·blue and give 0 outside their tables. LevelRamp builds a string of digits.
 */
#include "player/lookups.h"

#include <gtest/gtest.h>

namespace {

// Example: Rgb(0, 160, 0) = 160·256 = 40960.
constexpr std::int32_t Rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }

struct PaletteCase {
  std::int16_t index;
  std::int32_t eight, fourteen;
};

TEST(LookupsTest, PalettesMapIndicesAndGiveZeroOutsideTheirTables) {
  const PaletteCase cases[] = {
      {-1, 0, 0},
      {-32768, 0, 0},
      {0, Rgb(255, 255, 255), Rgb(255, 255, 255)},
      {1, 0, 0},
      {4, Rgb(255, 255, 0), Rgb(255, 255, 0)},
      {5, Rgb(0, 128, 0), Rgb(0, 160, 0)},
      {6, Rgb(255, 165, 0), Rgb(128, 0, 192)},
      {7, Rgb(255, 20, 147), Rgb(255, 128, 255)},
      {8, 0, Rgb(0, 255, 255)},
      {13, 0, Rgb(255, 160, 0)},
      {14, 0, 0},
      {32767, 0, 0},
  };
  for (const PaletteCase& c : cases) {
    EXPECT_EQ(player::PaletteEight(c.index), c.eight) << "index " << c.index;
    EXPECT_EQ(player::PaletteFourteen(c.index), c.fourteen) << "index " << c.index;
  }
}

TEST(LookupsTest, LevelRampWritesRisingDigitsWithTheTopOnesDoubled) {
  // For n from 4 to 15 the ramp has n + 1 digits rising 0 to 7. Past n = 7 the extra digits double
  // the top ones downward, so n = 9 gives "0123456677". Any n below 4 or above 15 gives an empty
  // string.
  const std::pair<std::int16_t, const char*> cases[] = {
      {-1, ""},          {3, ""},           {4, "01234"},          {7, "01234567"},
      {8, "012345677"},  {9, "0123456677"}, {10, "01234556677"},   {11, "012344556677"},
      {12, "0123344556677"}, {13, "01223344556677"}, {14, "011223344556677"},
      {15, "0011223344556677"}, {16, ""},   {32767, ""},
  };
  for (const auto& [n, expected] : cases) EXPECT_EQ(player::LevelRamp(n), expected) << "n " << n;
}

}  // namespace
