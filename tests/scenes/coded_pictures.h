#pragma once

#include <array>
#include <functional>

#include "platform/canvas.h"
#include "platform/picture.h"

namespace testing_support {

// A colour that names its pixel: no two pixels of a picture up to 1024×1024
// share one, and none is black, white or pure red.
constexpr platform::Colour Coded(int x, int y) {
  return platform::Rgb(static_cast<std::uint8_t>(x & 0xFF), static_cast<std::uint8_t>(y & 0xFF),
                       static_cast<std::uint8_t>(0x80 | (x >> 8) | (y >> 8) << 2));
}

inline platform::Picture PictureOf(int width, int height, const std::function<platform::Colour(int, int)>& colour) {
  platform::Picture picture{width, height, 24, {}};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture.pixels.push_back(colour(x, y));
  }
  return picture;
}

// The sprite's lettering in this test set: a checkerboard of 7×5 cells.
constexpr bool SpriteLettering(int x, int y) { return (x / 7 + y / 5) % 2 == 0; }

// Pictures of the show's sizes in which each pixel of the banner and of the
// four illustrations names its own position; the dot mask as the show has it;
// and a sprite whose lettering is SpriteLettering, with its mask.
inline std::array<platform::Picture, 7> CodedPictures() {
  using platform::Colour;
  constexpr Colour kRed = platform::Rgb(255, 0, 0);
  return {
      PictureOf(286, 193, Coded),
      PictureOf(300, 349, Coded),
      PictureOf(300, 350, Coded),
      PictureOf(300, 350, Coded),
      PictureOf(300, 350, Coded),
      PictureOf(640, 480,
                [](int x, int y) { return x % 3 == 0 && y % 3 == 0 ? platform::kBlack : platform::kWhite; }),
      PictureOf(542, 131,
                [=](int x, int y) {
                  if (x < 271) return SpriteLettering(x, y) ? kRed : platform::kBlack;
                  return SpriteLettering(x - 271, y) ? platform::kBlack : platform::kWhite;
                }),
  };
}

}  // namespace testing_support
