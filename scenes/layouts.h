#pragma once

namespace scenes {

// A cell of the text grid.
struct Cell {
  int col = 0;
  int row = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// Where the characters of a text step go, item by item.
struct Layout {
  enum class Kind { kWrap, kRow, kSplit, kStair };
  Kind kind = Kind::kWrap;
  int width = 0;      // wrap and stair: cells per row; split: characters on the first row
  int first_row = 0;  // the row of the first character
  int column = 0;     // wrap and row: the first column; split: where the second row starts
};

// Rows of `width` cells from `first_row` down, each starting at `first_col`.
constexpr Layout Wrap(int width, int first_row, int first_col = 0) {
  return {Layout::Kind::kWrap, width, first_row, first_col};
}
// The whole line on `row`, from `first_col`.
constexpr Layout Row(int row, int first_col) { return {Layout::Kind::kRow, 0, row, first_col}; }
// `split` characters on `first_row` from column 0, the rest on the next row
// from `second_col`.
constexpr Layout Split(int split, int first_row, int second_col) {
  return {Layout::Kind::kSplit, split, first_row, second_col};
}
// Rows of `width` cells from `first_row` down, each one column further right.
constexpr Layout Stair(int width, int first_row) { return {Layout::Kind::kStair, width, first_row, 0}; }

// The cell of item `item` (0 and up).
Cell CellOf(const Layout& layout, int item);

}  // namespace scenes
