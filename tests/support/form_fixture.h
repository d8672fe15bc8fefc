#pragma once

#include <array>

#include "platform/headless/headless_platform.h"
#include "player/main_form.h"

namespace testing_support {

// Plain pictures of the show's sizes: canvas n is filled with colour n + 1, so
// a test can tell which canvas a pixel came from.
inline std::array<platform::Picture, 7> PlainPictures() {
  constexpr std::array<std::array<int, 2>, 7> kSizes = {
      {{286, 193}, {300, 349}, {300, 350}, {300, 350}, {300, 350}, {640, 480}, {542, 131}}};
  std::array<platform::Picture, 7> pictures;
  for (std::size_t i = 0; i < pictures.size(); ++i) {
    auto& p = pictures[i];
    p.width = kSizes[i][0];
    p.height = kSizes[i][1];
    p.stored_bits = 24;
    p.pixels.assign(static_cast<std::size_t>(p.width) * p.height, static_cast<platform::Colour>(i + 1));
  }
  return pictures;
}

constexpr player::SceneTable kNoScenes = {};

// The show's window on the headless platform.
struct FormFixture {
  explicit FormFixture(player::SceneTable scenes = kNoScenes,
                       const std::array<platform::Picture, 7>& pictures = PlainPictures())
      : form(os.os, pictures, scenes) {}

  platform::HeadlessPlatform os;
  player::MainForm form;
};

}  // namespace testing_support
