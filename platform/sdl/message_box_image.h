#pragma once

#include <string_view>

#include "platform/canvas.h"
#include "platform/clip.h"
#include "platform/typeface.h"

namespace platform {

// The message box as we draw it, in the stage's typeface so that Japanese text
// shows whatever fonts the X server has: one line of text over a centred OK
// button, in a 1-pixel frame (there may be no window manager to frame it).
struct MessageBoxImage {
  Canvas canvas;
  PixelRect button;  // where a click closes the box
};

MessageBoxImage DrawMessageBox(std::string_view text, Typeface& typeface);

}  // namespace platform
