#pragma once

#include <cstdint>
#include <vector>

namespace platform {

// One character's glyph, rendered monochrome. The bitmap's top-left pixel lies
// at (left, top) from the top-left corner of the character's cell, whose top is
// the font's ascent line.
struct Glyph {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;                   // pixels to the next character's cell
  std::vector<std::uint8_t> ink;     // width·height, row by row; 1 where painted
  bool Inked(int x, int y) const { return ink[static_cast<std::size_t>(y * width + x)] != 0; }
};

// The stage's font face. Sizes are in points at 96 pixels per inch. Called on
// the window's thread only; a returned glyph stays valid until the next call.
class Typeface {
 public:
  virtual ~Typeface() = default;
  virtual const Glyph& GlyphAt(char32_t character, double points) = 0;
  // Distance from one line of text to the next, pixels.
  virtual int LineHeight(double points) = 0;
};

}  // namespace platform
