/*
 * Tests PutCell, which prints one character in a grid cell of the stage. A colour code picks the
 * colour and any shadow, and a size step adds to the base size. Each expectation is built by
 * printing the same character on a larger offscreen canvas at the computed position, then
 * comparing ink boxes or pixels with the stage. Because the stage colour is in no palette, every
 * other colour on it came from printing.
 */
#include "player/put_cell.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/typeface.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pixel_rule.h"
#include "tests/support/printed.h"

namespace {

using platform::Canvas;
using platform::Colour;
using testing_support::InkBounds;
using testing_support::InkBox;

constexpr Colour kStage = platform::Rgb(1, 2, 3);  // in no palette
constexpr std::uint8_t kBase = 25;
constexpr const char* kCharacter = "あ";

class PutCellTest : public ::testing::Test {
 protected:
  // PutCell's size is BaseFontSize plus the step, so the base is fixed to kBase before each test,
  // and the stage is cleared to kStage.
  PutCellTest() {
    fixture.form.show.BaseFontSize = kBase;
    stage().BackColor = kStage;
    stage().Cls();
  }
  Canvas& stage() { return fixture.form.picMAIN; }

  // The character printed at (x, y) at `points` in `colour`, on a canvas
  // larger than the stage, so nothing of it is cut off.
  Canvas Printed(int x, int y, int points, Colour colour = platform::kWhite) {
    return testing_support::Printed(fixture.os.typeface.get(), 720, 560, kStage, kCharacter, points, x, y, colour);
  }
  // Ink box of the reference print, measured against kStage.
  InkBox Reference(int x, int y, int points) { return InkBounds(Printed(x, y, points), kStage); }

  InkBox BoundsOf(Colour colour) {
    return testing_support::BoundsWhere(stage(), [=](Colour c) { return c == colour; });
  }

  // The set of distinct colours on the stage, used to prove nothing else was drawn.
  std::set<Colour> Colours() { return {stage().pixels().begin(), stage().pixels().end()}; }

  testing_support::FormFixture fixture;
};

void ExpectSameBox(const InkBox& actual, const InkBox& expected) {
  EXPECT_FALSE(actual.empty());
  EXPECT_EQ(actual.left, expected.left);
  EXPECT_EQ(actual.top, expected.top);
  EXPECT_EQ(actual.right, expected.right);
  EXPECT_EQ(actual.bottom, expected.bottom);
}

struct CodeCase {
  std::uint8_t code;
  Colour character;
  bool shadowed;
  Colour shadow;
};

class ColourCodeTest : public PutCellTest, public ::testing::WithParamInterface<CodeCase> {};

// Each code prints the character in its colour in cell (3, 1), at (122, 48);
// the shadowed codes first print the shadow 2 pixels right and down.
TEST_P(ColourCodeTest, PrintsInItsColoursAtTheCell) {
  const CodeCase& c = GetParam();
  const std::uint8_t code = c.code;
  // Cell (3, 1) maps to (36·3 + 14, 36·1 + 12) = (122, 48).
  player::PutCell(fixture.form, kCharacter, code, 0, 3, 1);
  EXPECT_EQ(code, c.code) << "the caller's colour code is left as it was";
  const InkBox at_cell = Reference(122, 48, kBase);
  ExpectSameBox(BoundsOf(c.character), at_cell);
  if (c.shadowed) {
    // A shadowed code leaves exactly three colours: the stage, the character and its shadow.
    EXPECT_EQ(Colours(), (std::set<Colour>{kStage, c.character, c.shadow}));
    const InkBox shadow = BoundsOf(c.shadow);
    // The shadow's right and bottom edges lie 2 pixels beyond the character's.
    EXPECT_EQ(shadow.right, at_cell.right + 2);
    EXPECT_EQ(shadow.bottom, at_cell.bottom + 2);
  } else {
    EXPECT_EQ(Colours(), (std::set<Colour>{kStage, c.character}));
  }
}

std::vector<CodeCase> AllCodes() {
  std::vector<CodeCase> cases;
  // Codes 0 to 15 print in their palette colour with no shadow. Code 16 prints black over a white
  // shadow, and code 17 prints white over black.
  for (std::uint8_t code = 0; code < 16; ++code) cases.push_back({code, platform::PaletteColour(code), false, 0});
  cases.push_back({16, platform::kBlack, true, platform::kWhite});
  cases.push_back({17, platform::kWhite, true, platform::kBlack});
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Codes, ColourCodeTest, ::testing::ValuesIn(AllCodes()),
                         [](const auto& info) { return "code_" + std::to_string(info.param.code); });

TEST_F(PutCellTest, CharacterIsPrintedWholeOverItsShadow) {
  // With code 16, every pixel that the black character covers at (14, 12) must stay black on the
  // stage, so the shadow never overwrites it.
  player::PutCell(fixture.form, kCharacter, 16, 0, 0, 0);
  const Canvas character = Printed(14, 12, kBase, platform::kBlack);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (character.At(x, y) != platform::kBlack) continue;
      ASSERT_EQ(stage().At(x, y), platform::kBlack) << x << "," << y;
    }
  }
}

struct CellCase {
  std::int16_t col, row;
};

class CellPositionTest : public PutCellTest, public ::testing::WithParamInterface<CellCase> {};

// The stage shows exactly the part of the character, printed at the cell's
// corner, that lies on it: column 17 and row 12 are cut at the stage's edges.
TEST_P(CellPositionTest, CellTopLeftIsAt36ColPlus14And36RowPlus12) {
  const auto [col, row] = GetParam();
  // Code 15 prints white. For example, col 17 and row 12 map to (626, 444), near the stage's right
  // and bottom edges.
  player::PutCell(fixture.form, kCharacter, 15, 0, col, row);
  const Canvas expected = Printed(36 * col + 14, 36 * row + 12, kBase);
  EXPECT_TRUE(testing_support::PixelsFollow(stage(), [&](int x, int y) { return expected.At(x, y); }));
}

INSTANTIATE_TEST_SUITE_P(Cells, CellPositionTest,
                         ::testing::Values(CellCase{0, 0}, CellCase{5, 2}, CellCase{16, 0}, CellCase{17, 3},
                                           CellCase{0, 12}, CellCase{17, 12}),
                         [](const auto& info) {
                           return "col" + std::to_string(info.param.col) + "_row" + std::to_string(info.param.row);
                         });

TEST_F(PutCellTest, ColumnSeventeenIsCutAtTheStageEdge) {
  player::PutCell(fixture.form, kCharacter, 15, 0, 17, 0);
  const InkBox whole = Reference(626, 12, kBase);
  ASSERT_GT(whole.right, 639) << "the glyph must reach past the edge for this test to mean anything";
  // The ink stops at column 639, the stage's last column.
  EXPECT_EQ(BoundsOf(platform::kWhite).right, 639);
}

TEST_F(PutCellTest, SizeStepAppliesToItsOwnCallOnly) {
  // Step 6 prints at 31 points, and the next call with step 0 is back at 25.
  player::PutCell(fixture.form, kCharacter, 15, 6, 0, 0);
  ExpectSameBox(BoundsOf(platform::kWhite), Reference(14, 12, kBase + 6));
  stage().Cls();
  player::PutCell(fixture.form, kCharacter, 15, 0, 0, 0);
  ExpectSameBox(BoundsOf(platform::kWhite), Reference(14, 12, kBase));
}

TEST_F(PutCellTest, CodesAboveSeventeenPrintNothingAndNothingRefreshes) {
  // Codes 18 and 255 draw nothing. Code 17 does draw, but the presenter count stays 0.
  player::PutCell(fixture.form, kCharacter, 18, 0, 1, 1);
  player::PutCell(fixture.form, kCharacter, 255, 0, 1, 1);
  EXPECT_EQ(Colours(), std::set<Colour>{kStage});
  player::PutCell(fixture.form, kCharacter, 17, 0, 1, 1);
  EXPECT_EQ(fixture.os.presenter.presents, 0) << "printing leaves the refresh to its caller";
}

}  // namespace
