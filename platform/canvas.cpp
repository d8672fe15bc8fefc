/*
 * Draws into a row-major vector with one colour per pixel at index y·width+x. Every drawing clips
 * itself to the image before touching pixels, and only Refresh passes the image to the attached
 * presenter. Print takes glyph shapes and line height from the attached typeface at the canvas's
 * font size.
 */
#include "platform/canvas.h"

#include <cstdlib>

#include "platform/clip.h"
#include "platform/presenter.h"
#include "platform/typeface.h"
#include "platform/utf8.h"

namespace platform {

Canvas::Canvas(int width, int height, Colour background)
    : BackColor(background),
      width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height, background) {}

// Takes the picture's size and pixels; BackColor keeps its black default.
Canvas::Canvas(const Picture& picture)
    : width_(picture.width), height_(picture.height), pixels_(picture.pixels) {}

void Canvas::Cls() { std::fill(pixels_.begin(), pixels_.end(), BackColor); }

void Canvas::Refresh() {
  if (presenter_ != nullptr) presenter_->Present(*this);
}

void Canvas::Box(int x1, int y1, int x2, int y2, Colour c) {
  const PixelRect area = SpanBetween(x1, y1, x2, y2).Intersect({0, 0, width_, height_});
  for (int y = area.top; y < area.bottom; ++y) {
    std::fill_n(pixels_.begin() + static_cast<std::ptrdiff_t>(Index(area.left, y)), area.right - area.left, c);
  }
}

void Canvas::Line(int x1, int y1, int x2, int y2, Colour c) {
  if (x1 == x2 || y1 == y2) {  // the show's lines: one box of one pixel's width
    Box(x1, y1, x2, y2, c);
    return;
  }
  // Bresenham, end points included; pixels off the image are skipped.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // Bresenham's running error, with dy negative: x steps when twice the error reaches dy, and y
  // steps when it is at most dx.
  int error = dx + dy;
  for (int x = x1, y = y1;;) {
    if (Contains(x, y)) Set(x, y, c);
    if (x == x2 && y == y2) break;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

void Canvas::Print(std::string_view utf8) {
  // Without a typeface nothing is drawn and the pen does not move.
  if (typeface_ == nullptr) return;
  const PixelRect image{0, 0, width_, height_};
  int pen_x = CurrentX;
  for (char32_t character : DecodeUtf8(utf8)) {
    const Glyph& glyph = typeface_->GlyphAt(character, FontSize);
    const int left = pen_x + glyph.left;
    const int top = CurrentY + glyph.top;
    const PixelRect area = PixelRect{0, 0, glyph.width, glyph.height}.Offset(left, top).Intersect(image);
    for (int y = area.top; y < area.bottom; ++y) {
      for (int x = area.left; x < area.right; ++x) {
        if (glyph.Inked(x - left, y - top)) Set(x, y, ForeColor);
      }
    }
    pen_x += glyph.advance;
  }
  // The pen returns to column 0 one line lower, so successive Prints stack as lines.
  CurrentX = 0;
  CurrentY += typeface_->LineHeight(FontSize);
}

}  // namespace platform
