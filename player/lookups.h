#pragma once

#include <cstdint>
#include <string>

namespace player {

// Colour tables: an index to red + 256·green + 65536·blue. An index outside a
// table gives 0.
std::int32_t PaletteEight(std::int16_t index);
std::int32_t PaletteFourteen(std::int16_t index);

// n from 4 to 15: n + 1 level digits in rising order, 0 to 7, the highest n − 7
// of them doubled from n = 8 on. Any other n gives the empty text.
std::string LevelRamp(std::int16_t n);

}  // namespace player
