/*
 * Maps a typed character's item number to its cell in the text grid, with one rule per layout
 * kind; the scene scripts' text steps call it once per character.
 */
#include "scenes/layouts.h"

namespace scenes {

Cell CellOf(const Layout& layout, int item) {
  switch (layout.kind) {
    case Layout::Kind::kWrap:
      // Wrap(17, 1), item 20: column 0 + 20 % 17 = 3, row 1 + 20 / 17 = 2.
      return {layout.column + item % layout.width, layout.first_row + item / layout.width};
    case Layout::Kind::kRow:
      return {layout.column + item, layout.first_row};
    case Layout::Kind::kSplit:
      if (item < layout.width) return {item, layout.first_row};
      return {layout.column + item - layout.width, layout.first_row + 1};
    case Layout::Kind::kStair:
      // Stair(15, 6), item 17: row 6 + 17 / 15 = 7, column 1 + 17 % 15 = 3, so each row begins one
      // column further right.
      return {item / layout.width + item % layout.width, layout.first_row + item / layout.width};
  }
  return {};
}

}  // namespace scenes
