#include "platform/label.h"

#include "platform/typeface.h"
#include "platform/utf8.h"

namespace platform {

int Label::WidthPixels() const {
  if (typeface_ == nullptr) return 0;
  int width = 0;
  for (char32_t character : DecodeUtf8(Caption)) width += typeface_->GlyphAt(character, FontSize).advance;
  return width;
}

}  // namespace platform
