/*
 * Tests text drawing with a typeface loaded once for the whole suite. The tests cover glyph
 * metrics, which pixels Print paints, where a glyph lands relative to the pen position, clipping
 * at the canvas edges, where the pen goes after printing, how ink grows with point size, and how a
 * Label sizes itself. Most tests go through PrintOn, which prints one string in kInk on a kPaper
 * canvas so that the ink can be measured against the paper colour.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/label.h"
#include "platform/typeface.h"
#include "tests/support/pixel_rule.h"
#include "tests/support/printed.h"
#include "tests/support/stage_typeface.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::Rgb;
using testing_support::InkBounds;
using testing_support::PixelsFollow;

constexpr Colour kInk = Rgb(255, 255, 0);
constexpr Colour kPaper = Rgb(0, 0, 128);

class TextTest : public ::testing::Test {
 protected:
  // Runs once before any test. If the typeface fails to load, the assertion stops set-up and
  // reports the error text that the loader filled in.
  static void SetUpTestSuite() {
    std::string error;
    typeface_ = testing_support::StageTypeface(error);
    ASSERT_NE(typeface_, nullptr) << error;
  }

  Canvas PrintOn(int width, int height, const char* text, double points, int x, int y) {
    return testing_support::Printed(typeface_, width, height, kPaper, text, points, x, y, kInk);
  }

  static platform::Typeface* typeface_;
};

// Stays null until SetUpTestSuite runs.
platform::Typeface* TextTest::typeface_ = nullptr;

TEST_F(TextTest, FullWidthCharacterFitsTheGridAtTheBaseSize) {
  // At 25 points a full-width kana must advance between 30 and 34 pixels and carry some ink.
  const platform::Glyph& glyph = typeface_->GlyphAt(U'あ', 25);
  EXPECT_GE(glyph.advance, 30);
  EXPECT_LE(glyph.advance, 34);
  EXPECT_FALSE(glyph.ink.empty());
}

TEST_F(TextTest, PrintPaintsOnlyGlyphPixelsInTheForegroundColour) {
  Canvas canvas(80, 60, kPaper);
  // A checkered background shows that untouched pixels keep whatever was there.
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 80; ++x) canvas.Set(x, y, (x + y) % 2 ? kPaper : platform::kBlack);
  }
  // This copy is the reference for every pixel that Print does not turn into ink.
  const Canvas before = canvas;
  canvas.AttachTypeface(typeface_);
  canvas.ForeColor = kInk;
  canvas.FontSize = 25;
  canvas.CurrentX = 10;
  canvas.CurrentY = 10;
  canvas.Print("語");
  int inked = 0;
  // A pixel in the ink colour is counted and must stay ink; any other pixel must equal its value
  // before printing. The background holds only kPaper and black, so every kInk pixel came from
  // Print.
  EXPECT_TRUE(PixelsFollow(canvas, [&](int x, int y) {
    if (canvas.At(x, y) == kInk) {
      ++inked;
      return kInk;
    }
    return before.At(x, y);
  }));
  // Requiring more than 50 ink pixels keeps the rule above from passing when nothing is drawn.
  EXPECT_GT(inked, 50);
}

TEST_F(TextTest, GlyphLiesInItsCellBelowAndRightOfThePosition) {
  const Canvas at_origin = PrintOn(120, 100, "あ", 25, 0, 0);
  const Canvas moved = PrintOn(120, 100, "あ", 25, 37, 21);
  const auto a = InkBounds(at_origin, kPaper);
  const auto b = InkBounds(moved, kPaper);
  ASSERT_FALSE(a.empty());
  EXPECT_GE(a.left, 0);
  EXPECT_GE(a.top, 0);
  // Printed at the origin, the ink starts at or after 0 and reaches no further than 34 right and
  // 36 down.
  EXPECT_LE(a.right, 34);
  EXPECT_LE(a.bottom, 36);
  // Moving the position by (37, 21) moves the ink by exactly that much and keeps its width, so the
  // position only translates the glyph.
  EXPECT_EQ(b.left - a.left, 37);
  EXPECT_EQ(b.top - a.top, 21);
  EXPECT_EQ(b.right - b.left, a.right - a.left);
}

TEST_F(TextTest, PrintIsCutAtTheCanvasEdges) {
  const Canvas whole = PrintOn(200, 100, "あ", 25, 100, 50);
  const Canvas cut = PrintOn(110, 60, "あ", 25, 100, 50);
  // The smaller canvas must match the larger one over its whole area, so a glyph at (100, 50) is
  // cut at the edge, not shifted or squeezed.
  EXPECT_TRUE(PixelsFollow(cut, [&](int x, int y) { return whole.At(x, y); }));
  // A position far outside the canvas leaves no ink at all.
  const Canvas outside = PrintOn(50, 50, "あ", 25, -200, 500);
  EXPECT_TRUE(InkBounds(outside, kPaper).empty());
}

TEST_F(TextTest, PrintMovesThePositionToTheNextLine) {
  Canvas canvas = PrintOn(100, 100, "ab", 12, 30, 5);
  // From X 30 the pen returns to 0, and Y moves from 5 by exactly one line height at the size
  // printed.
  EXPECT_EQ(canvas.CurrentX, 0);
  EXPECT_EQ(canvas.CurrentY, 5 + typeface_->LineHeight(12));
}

TEST_F(TextTest, LargerSizesPaintLargerGlyphs) {
  const auto small = InkBounds(PrintOn(120, 120, "口", 10, 0, 0), kPaper);
  const auto large = InkBounds(PrintOn(120, 120, "口", 31, 0, 0), kPaper);
  // 31 points is over three times 10, so requiring more than twice the width leaves room for
  // rounding.
  EXPECT_GT(large.right - large.left, 2 * (small.right - small.left));
}

TEST_F(TextTest, LabelSizesItselfToItsCaption) {
  platform::Label label("あ", 27.75);
  EXPECT_EQ(label.WidthPixels(), 0) << "no typeface attached";
  label.AttachTypeface(typeface_);
  int previous = 0;
  // For sizes 1 to 99 the width never shrinks. The label's rect is in twips: the pixel width times
  // kTwipsPerPixel, and the line height times kTwipsPerPixel.
  for (int size = 1; size <= 99; ++size) {
    label.SetFontSize(size);
    const int width = label.WidthPixels();
    EXPECT_GE(width, previous) << "size " << size;
    EXPECT_EQ(label.rect.Width, width * platform::kTwipsPerPixel) << "size " << size;
    EXPECT_EQ(label.rect.Height, typeface_->LineHeight(size) * platform::kTwipsPerPixel) << "size " << size;
    previous = width;
  }
  label.SetFontSize(25);
  EXPECT_EQ(label.WidthPixels(), typeface_->GlyphAt(U'あ', 25).advance);
  platform::Label pair("ああ", 25);
  pair.AttachTypeface(typeface_);
  // Two characters measure exactly twice one advance, so no spacing is added between glyphs.
  EXPECT_EQ(pair.WidthPixels(), 2 * typeface_->GlyphAt(U'あ', 25).advance);
}

}  // namespace
