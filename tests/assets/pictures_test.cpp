// The pictures built into the program, checked for what the effects that blit
// them rely on: sizes, stored depths, the banner's bands, the sprite's mask,
// the backgrounds and the dot lattice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <ostream>
#include <set>
#include <string>
#include <utility>

#include "assets/pictures.h"
#include "platform/colour.h"
#include "platform/picture.h"

namespace {

using platform::Colour;
using platform::kBlack;
using platform::kWhite;
using platform::Picture;

constexpr Colour kRed = platform::Rgb(255, 0, 0);

Colour At(const Picture& picture, int x, int y) {
  return picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
}

// Inclusive pixel bounds.
struct Rect {
  int left, top, right, bottom;
  bool operator==(const Rect&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rect& r) {
  return out << "columns " << r.left << "-" << r.right << ", rows " << r.top << "-" << r.bottom;
}

// The smallest rectangle within `region` that holds all its pixels that are
// not black; `right` < `left` when there are none.
Rect InkBox(const Picture& picture, Rect region) {
  Rect box{region.right + 1, region.bottom + 1, region.left - 1, region.top - 1};
  for (int y = region.top; y <= region.bottom; ++y) {
    for (int x = region.left; x <= region.right; ++x) {
      if (At(picture, x, y) == kBlack) continue;
      box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x), std::max(box.bottom, y)};
    }
  }
  return box;
}

bool Contains(const Rect& outer, const Rect& inner) {
  return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
         inner.bottom <= outer.bottom;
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
  const Picture& banner = work_[0];
  for (Colour c : banner.pixels) ASSERT_TRUE(c == kBlack || c == kWhite) << std::hex << c;

  // The title is copied from rows 1-90 and each line as a 33-row band from
  // rows 97, 130 and 163; the rows between must stay black.
  for (int row : {0, 90, 91, 92, 93, 94, 95, 96, 126, 127, 128, 129, 159, 160, 161, 162}) {
    EXPECT_EQ(InkBox(banner, {0, row, 285, row}).right, -1) << "row " << row << " has lettering";
  }
  struct Band {
    const char* name;
    Rect rows;     // the band, full width
    Rect allowed;  // where its lettering may lie
  };
  const std::array<Band, 4> bands = {{
      {"title", {0, 1, 285, 89}, {1, 1, 284, 89}},
      {"first line", {0, 97, 285, 125}, {90, 97, 277, 125}},
      {"second line", {0, 130, 285, 158}, {90, 130, 277, 158}},
      {"third line", {0, 163, 285, 192}, {90, 163, 277, 192}},
  }};
  for (const Band& band : bands) {
    SCOPED_TRACE(band.name);
    const Rect ink = InkBox(banner, band.rows);
    ASSERT_LE(ink.left, ink.right) << "no lettering";
    EXPECT_TRUE(Contains(band.allowed, ink)) << ink << " reaches outside " << band.allowed;
  }
  // The lines begin at the same column, near 90, so they line up on the stage.
  for (const Band& line : {bands[1], bands[2], bands[3]}) {
    EXPECT_LE(InkBox(banner, line.rows).left, 92) << line.name;
  }
}

TEST_F(WorkPictures, SpriteRightHalfIsTheMaskOfItsLeftHalf) {
  const Picture& sprite = work_[6];
  constexpr int kHalf = 271;
  ASSERT_EQ(sprite.width, 2 * kHalf);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < kHalf; ++x) {
      const Colour image = At(sprite, x, y);
      ASSERT_TRUE(image == kRed || image == kBlack) << "image pixel (" << x << ", " << y << ") is " << std::hex << image;
      ASSERT_EQ(At(sprite, kHalf + x, y), image == kRed ? kBlack : kWhite) << "mask at (" << x << ", " << y << ")";
    }
  }
  // The lettering spans the whole half.
  EXPECT_EQ(InkBox(sprite, {0, 0, kHalf - 1, sprite.height - 1}), (Rect{0, 0, kHalf - 1, sprite.height - 1}));
}

TEST_F(WorkPictures, IllustrationsStandOnTheirBackgrounds) {
  // Scene 0's picture is revealed on a white stage, the others on black.
  const std::array<std::pair<int, Colour>, 4> backgrounds = {{{1, kWhite}, {2, kBlack}, {3, kBlack}, {4, kBlack}}};
  for (const auto& [index, background] : backgrounds) {
    const Picture& picture = work_[index];
    const int right = picture.width - 1, bottom = picture.height - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {right, 0}, {0, bottom}, {right, bottom}}) {
      EXPECT_EQ(At(picture, x, y), background) << "picture " << index << " at (" << x << ", " << y << ")";
    }
  }
  // Its whole border is white, so no edge shows against the white stage.
  const Picture& first = work_[1];
  for (int x = 0; x < first.width; ++x) {
    ASSERT_EQ(At(first, x, 0), kWhite) << "column " << x;
    ASSERT_EQ(At(first, x, first.height - 1), kWhite) << "column " << x;
  }
  for (int y = 0; y < first.height; ++y) {
    ASSERT_EQ(At(first, 0, y), kWhite) << "row " << y;
    ASSERT_EQ(At(first, first.width - 1, y), kWhite) << "row " << y;
  }
}

TEST_F(WorkPictures, CompanionTopTwoRowsAreBlack) {
  // A dissolve blackens the two stage rows over them; the picture must look
  // whole afterwards.
  const Picture& companion = work_[4];
  EXPECT_EQ(InkBox(companion, {0, 0, companion.width - 1, 1}).right, -1);
  EXPECT_NE(InkBox(companion, {0, 2, companion.width - 1, companion.height - 1}).right, -1);
}

TEST_F(WorkPictures, DotMaskIsBlackExactlyOnTheLatticeOfThrees) {
  const Picture& mask = work_[5];
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const bool on_lattice = x % 3 == 0 && y % 3 == 0;
      ASSERT_EQ(At(mask, x, y), on_lattice ? kBlack : kWhite) << "at (" << x << ", " << y << ")";
    }
  }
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
