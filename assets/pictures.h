#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "platform/picture.h"

namespace assets {

// The PNG files built into the program.
extern const std::span<const std::uint8_t> work0, work1, work2, work3, work4, work5, work6, icon;

// Decodes the seven pictures of the hidden canvases, index for index. Returns
// false and says which picture failed in `error`.
bool LoadWorkPictures(std::array<platform::Picture, 7>& out, std::string& error);

// Decodes the window's icon.
bool LoadIcon(platform::Picture& out, std::string& error);

}  // namespace assets
