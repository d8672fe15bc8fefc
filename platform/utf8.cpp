/*
 * Decodes UTF-8 into code points, giving U+FFFD for each lead byte or sequence it cannot accept.
 */
#include "platform/utf8.h"

namespace platform {

std::u32string DecodeUtf8(std::string_view text) {
  constexpr char32_t kReplacement = 0xFFFD;
  std::u32string out;
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t code = 0;
    char32_t least = 0;  // the smallest code point the sequence may encode
    if (lead < 0x80) {
      code = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, code = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, code = lead & 0x0F, least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, code = lead & 0x07, least = 0x10000;
    } else {
      out += kReplacement;
      ++i;
      continue;
    }
    std::size_t next = i + 1;
    bool ok = true;
    for (int k = 0; k < extra; ++k, ++next) {
      if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      code = (code << 6) | (static_cast<unsigned char>(text[next]) & 0x3F);
    }
    // Rejects overlong forms (C0 80 decodes to 0, below least 0x80), surrogates and values past
    // U+10FFFF.
    if (!ok || code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
      out += kReplacement;
      // A complete but invalid sequence is skipped whole; a cut-off one skips only its lead, so E3
      // 41 gives U+FFFD then A.
      i = ok ? next : i + 1;
      continue;
    }
    out += code;
    i = next;
  }
  return out;
}

}  // namespace platform
