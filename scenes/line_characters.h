#pragma once

#include <string>
#include <string_view>

namespace scenes {

// Character `index` (from 0) of a UTF-8 line, as UTF-8; empty when the line
// is shorter. A malformed byte counts as one character, as the stage prints it.
std::string CharacterAt(std::string_view line, int index);

// How many characters a UTF-8 line holds, counted as CharacterAt counts them.
int CharacterCount(std::string_view line);

}  // namespace scenes
