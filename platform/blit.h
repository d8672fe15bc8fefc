#pragma once

#include <cstdint>

namespace platform {

class Canvas;

// Raster operations of BitBlt, with the values the show passes.
constexpr std::uint32_t SRCCOPY = 0x00CC0020;   // destination = source
constexpr std::uint32_t SRCPAINT = 0x00EE0086;  // destination = destination OR source
constexpr std::uint32_t SRCAND = 0x008800C6;    // destination = destination AND source

// Copies, ANDs or ORs the source rectangle (sx, sy, width, height) of `source`
// onto `dest` at (x, y), pixel for pixel. Pixels whose source lies outside the
// source picture, or whose destination lies outside `dest`, are left alone. A
// source whose persistent image is off draws nothing. Returns non-zero when the
// operation was understood (whether or not anything was drawn).
int BitBlt(Canvas& dest, int x, int y, int width, int height, const Canvas& source, int sx, int sy,
           std::uint32_t rop);

}  // namespace platform
