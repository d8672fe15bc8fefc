#pragma once

#include <cstdint>

namespace platform {

// A colour as red + 256·green + 65536·blue, top byte zero. Canvases store their
// pixels in this form, and raster operations work on it bit for bit.
using Colour = std::uint32_t;

constexpr Colour Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
  return Colour{red} | Colour{green} << 8 | Colour{blue} << 16;
}
constexpr std::uint8_t RedOf(Colour c) { return c & 0xFF; }
constexpr std::uint8_t GreenOf(Colour c) { return (c >> 8) & 0xFF; }
constexpr std::uint8_t BlueOf(Colour c) { return (c >> 16) & 0xFF; }

constexpr Colour kBlack = Rgb(0, 0, 0);
constexpr Colour kWhite = Rgb(255, 255, 255);

// The runtime's 16-colour palette: 0 black … 15 white. An index outside 0–15
// is the caller's fault; it yields black.
Colour PaletteColour(int index);

}  // namespace platform
