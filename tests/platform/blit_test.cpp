/*
 * Tests BitBlt onto Canvas in three ways. Each raster operation is checked on uniform canvases.
 * Clipping is checked with a source whose pixels encode their own coordinates. Two cases show when
 * nothing is drawn. PixelsFollow compares every stage pixel with a rule of its coordinates, so
 * each test states the expected colour everywhere, not only inside the copied rectangle.
 */
#include "platform/blit.h"

#include <gtest/gtest.h>

#include "platform/canvas.h"
#include "tests/support/pixel_rule.h"

namespace {

using platform::BitBlt;
using platform::Canvas;
using platform::Colour;
using platform::Rgb;
using testing_support::PixelsFollow;

// `dest` fills the stage and `source` fills the source. `result` is the colour expected at every
// stage pixel afterwards.
struct RopCase {
  const char* name;
  std::uint32_t rop;
  Colour dest, source, result;
};

class RasterOpTest : public ::testing::TestWithParam<RopCase> {};

TEST_P(RasterOpTest, CombinesEveryPixelBitForBit) {
  const RopCase& c = GetParam();
  Canvas stage(4, 3, c.dest);
  Canvas source(4, 3, c.source);
  // A source not marked persistent draws nothing, so every source here is marked.
  source.SetPersistentImage(true);
  EXPECT_NE(BitBlt(stage, 0, 0, 4, 3, source, 0, 0, c.rop), 0);
  EXPECT_TRUE(PixelsFollow(stage, [&](int, int) { return c.result; }));
}

constexpr Colour kRed = Rgb(255, 0, 0);
constexpr Colour kTeal = Rgb(0, 128, 128);
constexpr Colour kMixed = Rgb(0xF0, 0x0F, 0x3C);
constexpr Colour kOther = Rgb(0x33, 0xFF, 0x81);

// Worked bits for and_bits: F0&33=30, 0F&FF=0F and 3C&81=00. For or_bits: F0|33=F3, 0F|FF=FF and
// 3C|81=BD. The last lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Modes, RasterOpTest,
    ::testing::Values(RopCase{"copy", platform::SRCCOPY, kMixed, kOther, kOther},
                      RopCase{"and_white_keeps", platform::SRCAND, kMixed, platform::kWhite, kMixed},
                      RopCase{"and_black_blackens", platform::SRCAND, kMixed, platform::kBlack, platform::kBlack},
                      RopCase{"and_bits", platform::SRCAND, kMixed, kOther, Rgb(0x30, 0x0F, 0x00)},
                      RopCase{"or_black_keeps", platform::SRCPAINT, kTeal, platform::kBlack, kTeal},
                      RopCase{"or_red_over_black", platform::SRCPAINT, platform::kBlack, kRed, kRed},
                      RopCase{"or_bits", platform::SRCPAINT, kMixed, kOther, Rgb(0xF3, 0xFF, 0xBD)}),
    [](const auto& info) { return std::string(info.param.name); });

// A source canvas whose pixel at (x, y) encodes its position, so a test can tell
// which source pixel landed where.
Canvas NumberedSource(int width, int height) {
  Canvas source(width, height, 0);
  for (int y = 0; y < height; ++y) {
    // Red holds x and green holds y. A blue of 1 keeps every source pixel different from kStage,
    // so any copied pixel is visible.
    for (int x = 0; x < width; ++x) source.Set(x, y, Rgb(static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), 1));
  }
  source.SetPersistentImage(true);
  return source;
}

constexpr Colour kStage = Rgb(9, 9, 9);

struct ClipCase {
  const char* name;
  int x, y, width, height, sx, sy;
};

class BlitClipTest : public ::testing::TestWithParam<ClipCase> {};

// Every stage pixel either received exactly the source pixel that maps onto it
// (when that lies inside both the rectangle and the source picture) or is untouched.
TEST_P(BlitClipTest, CopiesOnlyWhereSourceAndStageBothExist) {
  const ClipCase& c = GetParam();
  const Canvas source = NumberedSource(6, 5);
  Canvas stage(10, 8, kStage);
  BitBlt(stage, c.x, c.y, c.width, c.height, source, c.sx, c.sy, platform::SRCCOPY);
  EXPECT_TRUE(PixelsFollow(stage, [&](int x, int y) {
    // Maps a stage pixel back to its source pixel. In the "inside" case, stage (3, 2) takes source
    // (3-2+1, 2-1+1) = (2, 2).
    const int u = x - c.x + c.sx;
    const int v = y - c.y + c.sy;
    const bool in_rect = x >= c.x && y >= c.y && x < c.x + c.width && y < c.y + c.height;
    return in_rect && source.Contains(u, v) ? source.At(u, v) : kStage;
  }));
}

// Zero width and negative height give an empty rectangle, so those cases expect an untouched
// stage. source_rows_above maps stage rows 1 to 3 to source rows -3 to -1, so those rows keep
// kStage.
INSTANTIATE_TEST_SUITE_P(Clipping, BlitClipTest,
                         ::testing::Values(ClipCase{"inside", 2, 1, 3, 2, 1, 1},
                                           ClipCase{"past_right_and_bottom", 7, 6, 6, 5, 0, 0},
                                           ClipCase{"before_left_and_top", -2, -3, 6, 5, 0, 0},
                                           ClipCase{"source_rows_below_the_picture", 0, 0, 6, 8, 0, 2},
                                           ClipCase{"source_rows_above_the_picture", 1, 1, 4, 6, 0, -3},
                                           ClipCase{"source_columns_past_the_picture", 0, 0, 10, 3, 3, 0},
                                           ClipCase{"source_wholly_outside", 0, 0, 4, 4, 20, 20},
                                           ClipCase{"zero_width", 0, 0, 0, 4, 0, 0},
                                           ClipCase{"negative_height", 0, 0, 4, -4, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BlitTest, ReleasedSourceDrawsNothing) {
  Canvas source = NumberedSource(6, 5);
  source.SetPersistentImage(false);
  Canvas stage(10, 8, kStage);
  // The source was released, so AND and OR draw nothing either.
  for (std::uint32_t rop : {platform::SRCCOPY, platform::SRCAND, platform::SRCPAINT}) {
    BitBlt(stage, 0, 0, 6, 5, source, 0, 0, rop);
  }
  EXPECT_TRUE(PixelsFollow(stage, [](int, int) { return kStage; }));
}

TEST(BlitTest, UnknownRasterOperationFailsAndDrawsNothing) {
  const Canvas source = NumberedSource(6, 5);
  Canvas stage(10, 8, kStage);
  // An operation code the blitter does not recognise returns 0 and leaves the stage unchanged.
  EXPECT_EQ(BitBlt(stage, 0, 0, 6, 5, source, 0, 0, 0x00550009), 0);
  EXPECT_TRUE(PixelsFollow(stage, [](int, int) { return kStage; }));
}

}  // namespace
