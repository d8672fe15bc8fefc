#pragma once

#include <SDL2/SDL.h>

#include <array>
#include <cstdint>

#include "platform/sdl/sdl_handles.h"

namespace platform {

// A 32×32 pointer of 1 bit per pixel as the window's pointer record keeps it:
// an AND mask and an XOR mask, each 4 bytes a row, the leftmost pixel in the
// top bit. AND 1 with XOR 0 leaves the screen as it is.
struct PointerMasks {
  static constexpr int kSize = 32;
  static constexpr int kBytes = kSize * kSize / 8;
  std::array<std::uint8_t, kBytes> and_mask{};
  std::array<std::uint8_t, kBytes> xor_mask{};
};

// The window's pointer: AND mask all 1, XOR mask all 0, so no pixel shows.
PointerMasks InvisiblePointerMasks();

// The same pointer in SDL's terms: SDL's data bit is the complement of AND
// XOR XOR, and its mask bit the complement of AND (data 0 with mask 0 is
// transparent, data 1 with mask 0 inverts, mask 1 paints black or white).
struct SdlPointerBits {
  std::array<std::uint8_t, PointerMasks::kBytes> data{};
  std::array<std::uint8_t, PointerMasks::kBytes> mask{};
};
SdlPointerBits ToSdlPointer(const PointerMasks& masks);

SdlCursorPtr CreateInvisiblePointer();

}  // namespace platform
