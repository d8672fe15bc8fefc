#pragma once

#include <cstdint>
#include <string_view>

namespace player {

// Reads the number that `text` begins with: blanks (spaces and tabs) skipped,
// then an optional sign, decimal digits with an optional fraction, and an
// optional exponent, stopping at the first character that cannot continue
// it. Rounds it to the nearest signed 32-bit integer, a value exactly halfway
// going to the even one; a number beyond that range gives the nearest end of
// it. A text that does not begin with a number gives 0. The decimal digits are
// taken exactly, so no binary fraction moves a value off its halfway point.
std::int32_t LeadingNumberToInt32(std::string_view text);

}  // namespace player
