/*
 * Blits pixel by pixel with one of three raster operations. The rectangle is clipped in
 * destination coordinates. Each pixel then combines the destination's current colour with the
 * source pixel shifted back by (dx, dy).
 */
#include "platform/blit.h"

#include "platform/canvas.h"
#include "platform/clip.h"

namespace platform {

namespace {

Colour Apply(std::uint32_t rop, Colour dest, Colour source) {
  switch (rop) {
    case SRCAND: return dest & source;
    case SRCPAINT: return dest | source;
    // BitBlt rejects unknown operations first, so only SRCCOPY reaches this default.
    default: return source;
  }
}

}  // namespace

int BitBlt(Canvas& dest, int x, int y, int width, int height, const Canvas& source, int sx, int sy,
           std::uint32_t rop) {
  if (rop != SRCCOPY && rop != SRCAND && rop != SRCPAINT) return 0;
  if (!source.persistent_image()) return 1;
  // Work in destination coordinates: the requested rectangle, cut to the
  // destination and to where the source picture lies.
  const int dx = x - sx;
  const int dy = y - sy;
  // Example: x 10 and sx 2 give dx 8, so source column 0 lands on destination column 8 and the
  // source covers columns 8 up to 8 plus its width.
  const PixelRect area = PixelRect{x, y, x + width, y + height}
                             .Intersect({0, 0, dest.width(), dest.height()})
                             .Intersect(PixelRect{0, 0, source.width(), source.height()}.Offset(dx, dy));
  for (int row = area.top; row < area.bottom; ++row) {
    for (int col = area.left; col < area.right; ++col) {
      dest.Set(col, row, Apply(rop, dest.At(col, row), source.At(col - dx, row - dy)));
    }
  }
  return 1;
}

}  // namespace platform
