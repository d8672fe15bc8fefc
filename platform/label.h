#pragma once

#include <string>

#include "platform/canvas.h"

namespace platform {

class Typeface;

// A self-sizing label: its width is its caption's, in the label's font.
class Label {
 public:
  Label(std::string caption_utf8, double font_size) : Caption(std::move(caption_utf8)), FontSize(font_size) {}

  void AttachTypeface(Typeface* typeface) { typeface_ = typeface; }
  // The caption's width in pixels at FontSize: the sum of its characters' advances.
  int WidthPixels() const;

  std::string Caption;
  double FontSize;
  ControlRect rect;  // geometry on the window, in twips

 private:
  Typeface* typeface_ = nullptr;
};

}  // namespace platform
