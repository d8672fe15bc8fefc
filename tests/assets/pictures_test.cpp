// The pictures built into the program, checked for what the effects that blit
// them rely on: sizes, stored depths, the banner's bands, the sprite's mask,
// the backgrounds and the dot lattice.
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "assets/pictures.h"
#include "platform/canvas.h"
#include "platform/colour.h"
#include "platform/picture.h"
#include "tests/support/pixel_rule.h"

namespace {

using platform::Canvas;
using platform::Colour;
using platform::kBlack;
using platform::kWhite;
using platform::Picture;
using testing_support::BoundsWhere;
using testing_support::InkBounds;
using testing_support::PixelsFollow;

constexpr Colour kRed = platform::Rgb(255, 0, 0);

// A copy of the `width`×`height` part of `canvas` whose top-left pixel is (left, top).
Canvas Crop(const Canvas& canvas, int left, int top, int width, int height) {
  Canvas part(width, height, kBlack);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) part.Set(x, y, canvas.At(left + x, top + y));
  }
  return part;
}

class WorkPictures : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(assets::LoadWorkPictures(work_, error)) << error;
  }
  std::array<Picture, 7> work_;
};

TEST_F(WorkPictures, HaveTheirSizesAndStoredDepths) {
  struct Expected {
    int width, height, stored_bits;
  };
  const std::array<Expected, 7> expected = {{
      {286, 193, 1},   // banner
      {300, 349, 24},  // scene 0's illustration
      {300, 350, 24},  // epilogue
      {300, 350, 24},  // evening of drinking
      {300, 350, 24},  // companion
      {640, 480, 1},   // dot mask
      {542, 131, 8},   // sprite
  }};
  for (std::size_t i = 0; i < expected.size(); ++i) {
    SCOPED_TRACE("picture " + std::to_string(i));
    EXPECT_EQ(work_[i].width, expected[i].width);
    EXPECT_EQ(work_[i].height, expected[i].height);
    EXPECT_EQ(work_[i].stored_bits, expected[i].stored_bits);
    EXPECT_EQ(work_[i].pixels.size(), static_cast<std::size_t>(expected[i].width) * expected[i].height);
  }
}

TEST_F(WorkPictures, BannerLetteringStaysInsideItsBands) {
  const Canvas banner(work_[0]);
  ASSERT_EQ(banner.width(), 286);
  EXPECT_TRUE(BoundsWhere(banner, [](Colour c) { return c != kBlack && c != kWhite; }).empty());

  // The title is copied from rows 1-90 and each line as a 33-row band from
  // rows 97, 130 and 163: the rows between them must stay black.
  for (int row : {0, 90, 91, 92, 93, 94, 95, 96, 126, 127, 128, 129, 159, 160, 161, 162}) {
    EXPECT_TRUE(InkBounds(Crop(banner, 0, row, 286, 1), kBlack).empty()) << "row " << row << " has lettering";
  }
  struct Band {
    const char* name;
    int top, bottom;           // the band's rows
    int first_ink, last_ink;   // the columns its lettering may take
  };
  const std::array<Band, 4> bands = {{
      {"title", 1, 89, 1, 284},
      {"first line", 97, 125, 90, 277},
      {"second line", 130, 158, 90, 277},
      {"third line", 163, 192, 90, 277},
  }};
  for (const Band& band : bands) {
    SCOPED_TRACE(band.name);
    const auto ink = InkBounds(Crop(banner, 0, band.top, 286, band.bottom - band.top + 1), kBlack);
    ASSERT_FALSE(ink.empty()) << "no lettering";
    EXPECT_GE(ink.left, band.first_ink);
    EXPECT_LE(ink.right, band.last_ink);
    // The smaller lines begin together near column 90, so they line up on the stage.
    if (band.first_ink == 90) {
      EXPECT_LE(ink.left, 92);
    }
  }
}

TEST_F(WorkPictures, SpriteRightHalfIsTheMaskOfItsLeftHalf) {
  const Canvas sprite(work_[6]);
  ASSERT_EQ(sprite.width(), 542);
  const Canvas image = Crop(sprite, 0, 0, 271, sprite.height());
  const Canvas mask = Crop(sprite, 271, 0, 271, sprite.height());
  EXPECT_TRUE(BoundsWhere(image, [](Colour c) { return c != kRed && c != kBlack; }).empty())
      << "the image holds colours other than red and black";
  EXPECT_TRUE(PixelsFollow(mask, [&](int x, int y) { return image.At(x, y) == kRed ? kBlack : kWhite; }));
  // The lettering spans the whole half.
  const auto ink = InkBounds(image, kBlack);
  EXPECT_EQ(ink.left, 0);
  EXPECT_EQ(ink.top, 0);
  EXPECT_EQ(ink.right, 270);
  EXPECT_EQ(ink.bottom, 130);
}

TEST_F(WorkPictures, IllustrationsStandOnTheirBackgrounds) {
  // Scene 0's picture is revealed on a white stage, the others on black.
  const std::array<std::pair<int, Colour>, 4> backgrounds = {{{1, kWhite}, {2, kBlack}, {3, kBlack}, {4, kBlack}}};
  for (const auto& [index, background] : backgrounds) {
    const Canvas picture(work_[index]);
    const int right = picture.width() - 1, bottom = picture.height() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_EQ(picture.At(x, y), background) << "picture " << index << " at (" << x << ", " << y << ")";
    }
  }
  // Scene 0's picture has a wholly white border, so no edge shows on the stage.
  const Canvas first(work_[1]);
  const int width = first.width(), height = first.height();
  EXPECT_TRUE(InkBounds(Crop(first, 0, 0, width, 1), kWhite).empty()) << "top row";
  EXPECT_TRUE(InkBounds(Crop(first, 0, height - 1, width, 1), kWhite).empty()) << "bottom row";
  EXPECT_TRUE(InkBounds(Crop(first, 0, 0, 1, height), kWhite).empty()) << "left column";
  EXPECT_TRUE(InkBounds(Crop(first, width - 1, 0, 1, height), kWhite).empty()) << "right column";
}

TEST_F(WorkPictures, CompanionTopTwoRowsAreBlack) {
  // A dissolve blackens the two stage rows over them; the picture must look
  // whole afterwards.
  const Canvas companion(work_[4]);
  EXPECT_TRUE(InkBounds(Crop(companion, 0, 0, companion.width(), 2), kBlack).empty());
}

TEST_F(WorkPictures, DotMaskIsBlackExactlyOnTheLatticeOfThrees) {
  EXPECT_TRUE(PixelsFollow(Canvas(work_[5]), [](int x, int y) { return x % 3 == 0 && y % 3 == 0 ? kBlack : kWhite; }));
}

TEST(Icon, IsThirtyTwoSquareWithSixteenColours) {
  Picture icon;
  std::string error;
  ASSERT_TRUE(assets::LoadIcon(icon, error)) << error;
  EXPECT_EQ(icon.width, 32);
  EXPECT_EQ(icon.height, 32);
  EXPECT_EQ(icon.stored_bits, 4);
  EXPECT_LE(std::set<Colour>(icon.pixels.begin(), icon.pixels.end()).size(), 16u);
}

}  // namespace
