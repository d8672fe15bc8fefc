#pragma once

#include <string>

#include "platform/canvas.h"

namespace platform {

class Typeface;

// A self-sizing label: whenever its font size or typeface changes, its width
// and height become its caption's, in twips.
class Label {
 public:
  Label(std::string caption_utf8, double font_size) : caption_(std::move(caption_utf8)), font_size_(font_size) {}

  void AttachTypeface(Typeface* typeface);
  void SetFontSize(double points);
  double FontSize() const { return font_size_; }
  // The caption's width in pixels at the font size: the sum of its characters' advances.
  int WidthPixels() const;

  ControlRect rect;  // geometry on the window, in twips

 private:
  void AutoSize();

  std::string caption_;
  double font_size_;
  Typeface* typeface_ = nullptr;
};

}  // namespace platform
