/*
 * Looks up a palette index in a fixed 16-entry colour table, returning black for any index outside
 * it.
 */
#include "platform/colour.h"

#include <array>

namespace platform {

Colour PaletteColour(int index) {
  static constexpr std::array<Colour, 16> kPalette = {
      Rgb(0, 0, 0),       Rgb(0, 0, 128),     Rgb(0, 128, 0),     Rgb(0, 128, 128),
      Rgb(128, 0, 0),     Rgb(128, 0, 128),   Rgb(128, 128, 0),   Rgb(192, 192, 192),
      Rgb(128, 128, 128), Rgb(0, 0, 255),     Rgb(0, 255, 0),     Rgb(0, 255, 255),
      Rgb(255, 0, 0),     Rgb(255, 0, 255),   Rgb(255, 255, 0),   Rgb(255, 255, 255),
  };
  // Negative indices and indices past 15 both fall back to black.
  if (index < 0 || index >= static_cast<int>(kPalette.size())) return kBlack;
  return kPalette[index];
}

}  // namespace platform
