#pragma once

#include <string>
#include <string_view>

namespace platform {

// Decodes UTF-8 into code points. A byte that does not start a well-formed
// sequence decodes to U+FFFD, so no input is read past its end.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace platform
