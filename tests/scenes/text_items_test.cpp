// Text items: which character of the line each item prints, into which cell
// of which layout, and what a text step with a reveal draws first.
#include <gtest/gtest.h>

#include <string>

#include "player/put_cell.h"
#include "scenes/layouts.h"
#include "scenes/line_characters.h"
#include "scenes/step_machinery.h"
#include "tests/support/form_fixture.h"

namespace {

using scenes::Cell;
using scenes::Layout;

// One layout check: the cell, as column and row, that item `item` of `layout` lands in.
struct LayoutCase {
  const char* name;
  Layout layout;
  int item;
  Cell cell;
};

class LayoutTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayoutTest, PutsItemInItsCell) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(scenes::CellOf(c.layout, c.item), c.cell);
}

// The expected cells fit Wrap(width, row, first column) as column = first + item % width and row =
// row + item / width; for Wrap(8, 4, 9), item 8 gives 9 + 0 and 4 + 1. Split puts its first n
// items on the row from column 0 and the rest on the next row from its third argument, so
// Split(12, 2, 2) item 26 is at column 2 + 14 = 16. Stair's second row starts at column 1, so
// Stair(15, 6) item 24 is at column 1 + 9 = 10.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutTest,
    testing::Values(LayoutCase{"wrap_last_of_row", scenes::Wrap(17, 1), 16, {16, 1}},
                    LayoutCase{"wrap_next_row", scenes::Wrap(17, 1), 17, {0, 2}},
                    LayoutCase{"wrap_into_column_17", scenes::Wrap(18, 7), 17, {17, 7}},
                    LayoutCase{"wrap_from_column_9", scenes::Wrap(8, 4, 9), 7, {16, 4}},
                    LayoutCase{"wrap_from_column_9_next_row", scenes::Wrap(8, 4, 9), 8, {9, 5}},
                    LayoutCase{"row", scenes::Row(5, 1), 15, {16, 5}},
                    LayoutCase{"split_first_part", scenes::Split(12, 0, 1), 11, {11, 0}},
                    LayoutCase{"split_second_part", scenes::Split(12, 0, 1), 12, {1, 1}},
                    LayoutCase{"split_second_part_end", scenes::Split(12, 2, 2), 26, {16, 3}},
                    LayoutCase{"split_from_column_0", scenes::Split(11, 3, 0), 11, {0, 4}},
                    LayoutCase{"stair_end_of_first_row", scenes::Stair(15, 6), 14, {14, 6}},
                    LayoutCase{"stair_second_row", scenes::Stair(15, 6), 15, {1, 7}},
                    LayoutCase{"stair_last", scenes::Stair(15, 6), 24, {10, 7}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineCharactersTest, CountsCharactersNotBytes) {
  // The line holds 「, あ, a space, a, 」 and one stray byte, six characters in all.
  const std::string line = "「あ a」\xFF";  // a malformed byte counts as one character
  EXPECT_EQ(scenes::CharacterCount(line), 6);
  EXPECT_EQ(scenes::CharacterAt(line, 0), "「");
  EXPECT_EQ(scenes::CharacterAt(line, 2), " ");
  EXPECT_EQ(scenes::CharacterAt(line, 4), "」");
  // The stray byte comes back as U+FFFD. An index past the end, or any index into an empty line,
  // gives an empty string.
  EXPECT_EQ(scenes::CharacterAt(line, 5), "\uFFFD");
  EXPECT_EQ(scenes::CharacterAt(line, 6), "");
  EXPECT_EQ(scenes::CharacterAt("", 0), "");
}

class TextStepTest : public testing::Test {
 protected:
  // Both fixtures need the same base font size so that PutCell draws the expected cells the way
  // the step draws them. Song position 1000 is past every item of a step that starts at 100.
  void SetUp() override {
    fixture.form.show.BaseFontSize = 20;
    expected.form.show.BaseFontSize = 20;
    fixture.form.show.MusicPos = 1000;
  }
  // Compares the whole pixel buffers of the two stages.
  bool SameStage() { return fixture.form.picMAIN.pixels() == expected.form.picMAIN.pixels(); }

  testing_support::FormFixture fixture;
  testing_support::FormFixture expected;  // drawn by hand
};

TEST_F(TextStepTest, ItemPrintsTheNextCharacterIntoItsCell) {
  constexpr scenes::Step kStep = scenes::TextStep(100, 4, scenes::Stair(2, 1), 17, 6);
  // Stair(2, 1) puts items 0 and 1 on row 1 at columns 0 and 1, and items 2 and 3 on row 2 at
  // columns 1 and 2. The expected cells are drawn with the same 17 and 6 the step was given.
  EXPECT_TRUE(scenes::DrawDueItems(fixture.form, kStep, "あいうえ"));
  player::PutCell(expected.form, "あ", 17, 6, 0, 1);
  player::PutCell(expected.form, "い", 17, 6, 1, 1);
  player::PutCell(expected.form, "う", 17, 6, 1, 2);
  player::PutCell(expected.form, "え", 17, 6, 2, 2);
  EXPECT_TRUE(SameStage());
  EXPECT_EQ(fixture.os.presenter.presents, 4);
}

TEST_F(TextStepTest, MissingCharactersPrintNothingButTheItemsStillCount) {
  constexpr scenes::Step kStep = scenes::TextStep(100, 3, scenes::Wrap(17, 1), 15);
  // The line has one character for three items. Items 1 and 2 print nothing, but Tick still
  // reaches 3 and each item still refreshes.
  EXPECT_TRUE(scenes::DrawDueItems(fixture.form, kStep, "あ"));
  player::PutCell(expected.form, "あ", 15, 0, 0, 1);
  EXPECT_TRUE(SameStage());
  EXPECT_EQ(fixture.form.show.Tick, 3);
  EXPECT_EQ(fixture.os.presenter.presents, 3);
}

// The reveal used below: it paints the whole 640×480 stage white and ignores the item number.
void CoverStage(player::MainForm& form, int) { form.picMAIN.Box(0, 0, 639, 479, platform::kWhite); }

TEST_F(TextStepTest, RevealIsDrawnAfterTheCharacterAndBeforeTheRefresh) {
  constexpr scenes::Step kStep = scenes::TextStep(100, 1, scenes::Wrap(17, 1), 0, 0, CoverStage);
  // The frame is all white, so the reveal ran after the character was drawn and before the refresh
  // that captured the frame.
  scenes::DrawDueItems(fixture.form, kStep, "あ");
  EXPECT_EQ(fixture.os.presenter.last_frame, std::vector<platform::Colour>(640 * 480, platform::kWhite))
      << "the reveal covers the character, and the refresh shows both";
}

}  // namespace
