/*
 * Prints grid text onto the stage in a palette colour or over a shadow.
 */
#include "player/put_cell.h"

#include "player/main_form.h"

namespace player {

namespace {

constexpr int kCellPitch = 36;
constexpr int kGridLeft = 14;
constexpr int kGridTop = 12;
constexpr int kShadowOffset = 2;
constexpr std::uint8_t kBlackOverWhite = 16;
constexpr std::uint8_t kWhiteOverBlack = 17;

void PrintAt(platform::Canvas& stage, std::string_view text, int x, int y) {
  stage.CurrentX = x;
  stage.CurrentY = y;
  stage.Print(text);
}

}  // namespace

void PutCell(MainForm& form, std::string_view text, std::uint8_t colour_code, std::uint8_t size_step,
             std::int16_t col, std::int16_t row) {
  platform::Canvas& stage = form.picMAIN;
  // Cells are 36 pixels apart from (14, 12): col 2, row 3 lands at (86, 120).
  const int x = kCellPitch * col + kGridLeft;
  const int y = kCellPitch * row + kGridTop;
  // A sum of two uint8_t values, so it cannot overflow int.
  const int size = form.show.BaseFontSize + size_step;
  if (colour_code < kBlackOverWhite) {
    stage.ForeColor = platform::PaletteColour(colour_code);
    stage.FontSize = size;
    PrintAt(stage, text, x, y);
    return;
  }
  if (colour_code > kWhiteOverBlack) return;
  // s is 0 for code 16 and 1 for 17: 16 draws the shadow in palette 15 and the text in 0, 17 the
  // reverse.
  const int s = colour_code - kBlackOverWhite;
  stage.FontSize = size;
  stage.ForeColor = platform::PaletteColour(15 - 15 * s);
  PrintAt(stage, text, x + kShadowOffset, y + kShadowOffset);
  stage.ForeColor = platform::PaletteColour(15 * s);
  PrintAt(stage, text, x, y);
}

}  // namespace player
