#pragma once

#include "platform/canvas.h"
#include "platform/typeface.h"

namespace testing_support {

// `text` printed on a fresh canvas of `background` at (x, y), `points` and `ink`.
inline platform::Canvas Printed(platform::Typeface* typeface, int width, int height, platform::Colour background,
                                const char* text, double points, int x, int y, platform::Colour ink) {
  platform::Canvas canvas(width, height, background);
  canvas.AttachTypeface(typeface);
  canvas.ForeColor = ink;
  canvas.FontSize = points;
  canvas.CurrentX = x;
  canvas.CurrentY = y;
  canvas.Print(text);
  return canvas;
}

}  // namespace testing_support
