// The transitions, pixel by pixel: tile wipe, dot dissolve (whole stage and
// the two rectangle forms of scenes 2 and 3) and line curtain.
#include "scenes/transitions.h"

#include <gtest/gtest.h>

#include "scenes/scene_table.h"
#include "tests/scenes/coded_pictures.h"
#include "tests/support/form_fixture.h"
#include "tests/support/pixel_rule.h"

namespace {

using platform::Colour;
using platform::kBlack;
using platform::kWhite;
using testing_support::PixelsFollow;

constexpr Colour kYellow = platform::Rgb(255, 255, 0);  // palette colour 14

class TransitionTest : public testing::Test {
 protected:
  // Each test starts on a white stage, so any pixel a transition leaves alone reads white.
  TransitionTest() {
    stage().BackColor = kWhite;
    stage().Cls();
  }
  platform::Canvas& stage() { return fixture.form.picMAIN; }
  player::MainForm& form() { return fixture.form; }

  // Built with the real scene table and the coded pictures, which the rectangle tests need in
  // order to run scenes 2 and 3.
  testing_support::FormFixture fixture{scenes::kSceneTable, testing_support::CodedPictures()};
};

TEST_F(TransitionTest, TileWipeItemAddsOneSquareToEachBlock) {
  // Colour 14, item 0: the stage is cut into 160-pixel blocks, and this item paints the first
  // square of each block.
  scenes::TileWipe(form(), 14, 0);
  // Boxes from (160a, 160b) to (160a + 32, 160b + 32), both corners painted.
  EXPECT_TRUE(PixelsFollow(stage(), [](int x, int y) { return x % 160 <= 32 && y % 160 <= 32 ? kYellow : kWhite; }));
}

TEST_F(TransitionTest, TileWipeFillsTheStage) {
  // Squares 32 pixels apart tile a 160-pixel block in 5 × 5 = 25 items. Colour 0 gives black.
  for (int i = 0; i < 25; ++i) scenes::TileWipe(form(), 0, i);
  EXPECT_TRUE(PixelsFollow(stage(), [](int, int) { return kBlack; }));
}

struct DissolveCase {
  int item;
  int dx, dy;
};

class DotDissolveItemTest : public TransitionTest, public testing::WithParamInterface<DissolveCase> {};

TEST_P(DotDissolveItemTest, BlackensOneDotPhaseOfTheWholeStage) {
  // Each item blackens one dot phase: every pixel at column offset dx and row offset dy in a grid
  // with three-pixel spacing.
  const auto [item, dx, dy] = GetParam();
  scenes::DissolveStage(form(), item);
  EXPECT_TRUE(PixelsFollow(stage(), [&](int x, int y) {
    return (x - dx) % 3 == 0 && (y - dy) % 3 == 0 && x >= dx && y >= dy ? kBlack : kWhite;
  }));
}

// The cases fit dx = item % 3 and dy = item / 3; item 5 gives (2, 1) and item 8 gives (2, 2).
INSTANTIATE_TEST_SUITE_P(Items, DotDissolveItemTest,
                         testing::Values(DissolveCase{0, 0, 0}, DissolveCase{1, 1, 0}, DissolveCase{4, 1, 1},
                                         DissolveCase{5, 2, 1}, DissolveCase{8, 2, 2}));

TEST_F(TransitionTest, DotDissolveTurnsTheStageBlack) {
  // The nine phases of a 3 × 3 grid together cover every pixel.
  for (int i = 0; i < 9; ++i) scenes::DissolveStage(form(), i);
  EXPECT_TRUE(PixelsFollow(stage(), [](int, int) { return kBlack; }));
}

TEST_F(TransitionTest, DotDissolveOfARectangleReachesPastItsUnevenBottom) {
  constexpr scenes::StageRect kBand[] = {{0, 0, 640, 130}};
  // Item 8 is phase (2, 2). Row 131 lies below the band's 130 rows yet is dotted, while row 134 is
  // not.
  scenes::DotDissolve(form(), kBand, 8);
  // Dots from (2, 2) on, down to row 2 + 129; the rightmost cut at 639.
  EXPECT_TRUE(PixelsFollow(stage(), [](int x, int y) {
    return x % 3 == 2 && y % 3 == 2 && y <= 131 ? kBlack : kWhite;
  }));
}

// The rectangle forms, as the scenes run them: everything turns black but
// the part of the illustration they keep.
struct KeptAreaCase {
  const char* name;
  std::uint8_t scene;
  std::uint8_t step;
  std::int32_t last_item_due;
  int kept_left, kept_right, kept_top;  // kept: kept_left ≤ x < kept_right, y ≥ kept_top
};

class RectangleDissolveTest : public TransitionTest, public testing::WithParamInterface<KeptAreaCase> {};

TEST_P(RectangleDissolveTest, KeepsOnlyThePictureArea) {
  const KeptAreaCase& c = GetParam();
  form().show.SceneNo = c.scene;
  form().show.StepNo = c.step;
  // With the song at the last item's due time, one call of the scene's function draws the step to
  // its end and moves on by one step, leaving the illustration area white.
  form().show.MusicPos = c.last_item_due;
  scenes::kSceneTable[c.scene](form());
  EXPECT_EQ(form().show.StepNo, c.step + 1);
  EXPECT_TRUE(PixelsFollow(stage(), [&](int x, int y) {
    return x >= c.kept_left && x < c.kept_right && y >= c.kept_top ? kWhite : kBlack;
  }));
}

INSTANTIATE_TEST_SUITE_P(Scenes, RectangleDissolveTest,
                         testing::Values(KeptAreaCase{"scene2_step8", 2, 8, 643, 0, 300, 132},
                                         KeptAreaCase{"scene3_step13", 3, 13, 1023, 378, 640, 156}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransitionTest, LineCurtainItemDrawsAShiftedLattice) {
  // Item i draws every vertical and horizontal line whose coordinate ends in digit i, ten pixels
  // apart. Cls between the two checks brings the stage back to white.
  scenes::LineCurtain(form(), 0);
  EXPECT_TRUE(PixelsFollow(stage(), [](int x, int y) { return x % 10 == 0 || y % 10 == 0 ? kBlack : kWhite; }));
  stage().Cls();
  scenes::LineCurtain(form(), 9);
  EXPECT_TRUE(PixelsFollow(stage(), [](int x, int y) { return x % 10 == 9 || y % 10 == 9 ? kBlack : kWhite; }));
}

TEST_F(TransitionTest, LineCurtainTurnsTheStageBlackCornerIncluded) {
  // Ten items cover every remainder mod 10, so the bottom-right pixel (639, 479) is blackened too,
  // by item 9.
  for (int i = 0; i < 10; ++i) scenes::LineCurtain(form(), i);
  EXPECT_TRUE(PixelsFollow(stage(), [](int, int) { return kBlack; }));
}

}  // namespace
