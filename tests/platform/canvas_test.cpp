/*
 * Tests Canvas drawing. Cls restores the background colour given at construction, and Refresh
 * passes the pixels to an attached presenter once per call. Box and Line paint both end points
 * inclusively and clip to the canvas. Each check covers the whole canvas through PixelsFollow.
 */
#include "platform/canvas.h"

#include <gtest/gtest.h>

#include "platform/headless/headless_presenter.h"
#include "tests/support/pixel_rule.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::kBlack;
using testing_support::PixelsFollow;

constexpr Colour kRed = platform::Rgb(255, 0, 0);
constexpr Colour kGrey = platform::Rgb(7, 8, 9);

// Inclusive on all four sides. When left > right, no pixel is inside, which box_wholly_outside
// uses to expect a blank canvas.
bool Inside(int x, int y, int left, int top, int right, int bottom) {
  return x >= left && x <= right && y >= top && y <= bottom;
}

TEST(CanvasTest, ClearFillsWithTheBackgroundColour) {
  Canvas canvas(5, 4, kGrey);
  canvas.Box(0, 0, 4, 3, kRed);
  canvas.Cls();
  EXPECT_TRUE(PixelsFollow(canvas, [](int, int) { return kGrey; }));
}

TEST(CanvasTest, RefreshHandsTheImageToThePresenterOnce) {
  Canvas canvas(3, 2, kBlack);
  canvas.Box(1, 1, 1, 1, kRed);
  canvas.Refresh();  // no presenter attached: nothing happens
  platform::HeadlessPresenter presenter;
  canvas.AttachPresenter(&presenter);
  canvas.Refresh();
  // presents is 1 after one attached refresh, so the refresh made before attaching was not kept
  // for later.
  ASSERT_EQ(presenter.presents, 1);
  EXPECT_EQ(presenter.last_frame, canvas.pixels());
}

struct ShapeCase {
  const char* name;
  bool is_box;
  int x1, y1, x2, y2;
  int left, top, right, bottom;  // the pixels expected painted, inclusive, after clipping to 20×10
};

class ShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// Lines and boxes paint both end points and nothing past the canvas.
TEST_P(ShapeTest, PaintsExactlyItsPixels) {
  const ShapeCase& c = GetParam();
  Canvas canvas(20, 10, kBlack);
  if (c.is_box) {
    canvas.Box(c.x1, c.y1, c.x2, c.y2, kRed);
  } else {
    canvas.Line(c.x1, c.y1, c.x2, c.y2, kRed);
  }
  EXPECT_TRUE(PixelsFollow(canvas, [&](int x, int y) {
    return Inside(x, y, c.left, c.top, c.right, c.bottom) ? kRed : kBlack;
  }));
}

// Corners given in either order paint the same box. Ends far past the 20×10 canvas are cut at
// column 19 or row 9.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeTest,
    ::testing::Values(ShapeCase{"box_includes_far_corner", true, 2, 3, 5, 6, 2, 3, 5, 6},
                      ShapeCase{"box_corners_either_way_round", true, 5, 6, 2, 3, 2, 3, 5, 6},
                      ShapeCase{"box_cut_at_right_and_bottom", true, 16, 8, 40, 40, 16, 8, 19, 9},
                      ShapeCase{"box_cut_at_left_and_top", true, -5, -5, 1, 1, 0, 0, 1, 1},
                      ShapeCase{"box_wholly_outside", true, 30, 0, 40, 5, 1, 1, 0, 0},
                      ShapeCase{"vertical_line_includes_end", false, 4, 0, 4, 9, 4, 0, 4, 9},
                      ShapeCase{"horizontal_line_includes_end", false, 0, 9, 19, 9, 0, 9, 19, 9},
                      ShapeCase{"line_past_the_bottom_edge", false, 3, 5, 3, 479, 3, 5, 3, 9},
                      ShapeCase{"line_past_the_right_edge", false, 15, 2, 639, 2, 15, 2, 19, 2},
                      ShapeCase{"single_point_line", false, 7, 7, 7, 7, 7, 7, 7, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CanvasTest, DiagonalLinePaintsBothEndsAndIsCutAtTheEdge) {
  Canvas canvas(10, 10, kBlack);
  // From (-3, -3) to (12, 12) only the diagonal is painted, x == y from 0 to 9, including both
  // clipped ends.
  canvas.Line(-3, -3, 12, 12, kRed);
  EXPECT_TRUE(PixelsFollow(canvas, [](int x, int y) { return x == y ? kRed : kBlack; }));
}

}  // namespace
