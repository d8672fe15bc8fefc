#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/colour.h"

namespace platform {

// A decoded picture: its pixels as colours, row by row from the top, and the
// depth it was stored at (1, 4, 8 or 24 bits per pixel).
struct Picture {
  int width = 0;
  int height = 0;
  int stored_bits = 0;
  std::vector<Colour> pixels;
};

// Decodes a PNG image held in memory. On failure returns false and says why in
// `error`; `out` is then left empty.
bool DecodePng(std::span<const std::uint8_t> png, Picture& out, std::string& error);

}  // namespace platform
