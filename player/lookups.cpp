/*
 * Maps small indexes to fixed colours through bounds-checked tables, and builds the level-digit
 * ramp for n from 4 to 15.
 */
#include "player/lookups.h"

#include <algorithm>
#include <array>

#include "platform/colour.h"

namespace player {

namespace {

using platform::Rgb;

template <std::size_t N>
std::int32_t Lookup(const std::array<platform::Colour, N>& table, std::int16_t index) {
  // Negative indexes are checked too, so any int16_t is accepted.
  if (index < 0 || static_cast<std::size_t>(index) >= N) return 0;
  return static_cast<std::int32_t>(table[static_cast<std::size_t>(index)]);
}

}  // namespace

std::int32_t PaletteEight(std::int16_t index) {
  static constexpr std::array<platform::Colour, 8> kTable = {
      Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(255, 0, 0),     Rgb(0, 0, 255),
      Rgb(255, 255, 0),   Rgb(0, 128, 0),   Rgb(255, 165, 0),   Rgb(255, 20, 147),
  };
  return Lookup(kTable, index);
}

std::int32_t PaletteFourteen(std::int16_t index) {
  static constexpr std::array<platform::Colour, 14> kTable = {
      Rgb(255, 255, 255), Rgb(0, 0, 0),     Rgb(255, 0, 0),     Rgb(0, 0, 255),   Rgb(255, 255, 0),
      Rgb(0, 160, 0),     Rgb(128, 0, 192), Rgb(255, 128, 255), Rgb(0, 255, 255), Rgb(128, 96, 0),
      Rgb(160, 0, 0),     Rgb(192, 128, 255), Rgb(160, 160, 160), Rgb(255, 160, 0),
  };
  return Lookup(kTable, index);
}

std::string LevelRamp(std::int16_t n) {
  constexpr int kLowest = 4;
  constexpr int kHighest = 15;
  constexpr int kTopDigit = 7;
  if (n < kLowest || n > kHighest) return {};
  std::string levels;
  // Example: n = 10 gives doubled_from 5, so digits 5 to 7 are written twice: 01234556677, eleven
  // digits.
  const int doubled_from = 2 * kTopDigit + 1 - n;  // from n = 8 on, the top n − 7 digits twice
  // Below 8 the loop stops at digit n: n = 5 gives 012345.
  for (int digit = 0; digit <= std::min<int>(n, kTopDigit); ++digit) {
    levels += static_cast<char>('0' + digit);
    if (n > kTopDigit && digit >= doubled_from) levels += static_cast<char>('0' + digit);
  }
  return levels;
}

}  // namespace player
