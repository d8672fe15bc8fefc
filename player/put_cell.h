#pragma once

#include <cstdint>
#include <string_view>

namespace player {

struct MainForm;

// Prints `text` (one character, in practice) into cell (col, row) of the text
// grid on the stage, at BaseFontSize + size_step points. Colour codes 0–15 are
// palette colours; 16 prints black over a white shadow and 17 white over a
// black shadow, the shadow first, 2 pixels right and down. Codes above 17 print
// nothing. Does not refresh the stage.
void PutCell(MainForm& form, std::string_view text, std::uint8_t colour_code, std::uint8_t size_step,
             std::int16_t col, std::int16_t row);

}  // namespace player
