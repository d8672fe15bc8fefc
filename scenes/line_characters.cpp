/*
 * Picks one character out of a UTF-8 line by decoding the whole line to code points with
 * platform::DecodeUtf8 and re-encoding the chosen one; CharacterCount uses the same decoding, so
 * indexes and counts agree.
 */
#include "scenes/line_characters.h"

#include "platform/utf8.h"

namespace scenes {

namespace {

// Chooses one to four bytes by the code point's range; U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 |
// 0x29 = 0xA9.
std::string EncodeUtf8(char32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | code >> 6);
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | code >> 12);
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | code >> 18);
    out += static_cast<char>(0x80 | (code >> 12 & 0x3F));
    out += static_cast<char>(0x80 | (code >> 6 & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

}  // namespace

std::string CharacterAt(std::string_view line, int index) {
  const std::u32string characters = platform::DecodeUtf8(line);
  // The line is decoded again on every call. A negative or too-large index gives the empty string.
  if (index < 0 || static_cast<std::size_t>(index) >= characters.size()) return {};
  return EncodeUtf8(characters[static_cast<std::size_t>(index)]);
}

int CharacterCount(std::string_view line) { return static_cast<int>(platform::DecodeUtf8(line).size()); }

}  // namespace scenes
