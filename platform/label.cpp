/*
 * Keeps a label's twip size in step with its caption: each change of typeface or font size
 * remeasures the caption's advances and the typeface's line height.
 */
#include "platform/label.h"

#include "platform/typeface.h"
#include "platform/utf8.h"

namespace platform {

void Label::AttachTypeface(Typeface* typeface) {
  typeface_ = typeface;
  AutoSize();
}

void Label::SetFontSize(double points) {
  font_size_ = points;
  AutoSize();
}

int Label::WidthPixels() const {
  if (typeface_ == nullptr) return 0;
  int width = 0;
  for (char32_t character : DecodeUtf8(caption_)) width += typeface_->GlyphAt(character, font_size_).advance;
  return width;
}

void Label::AutoSize() {
  rect.Width = WidthPixels() * kTwipsPerPixel;
  // With no typeface, both width and height become 0.
  rect.Height = typeface_ != nullptr ? typeface_->LineHeight(font_size_) * kTwipsPerPixel : 0;
}

}  // namespace platform
