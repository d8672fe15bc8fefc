/*
 * Builds the all-transparent 32×32 pointer in the window's AND/XOR form, then converts it to SDL's
 * data/mask form to create the cursor.
 */
#include "platform/sdl/invisible_pointer.h"

namespace platform {

PointerMasks InvisiblePointerMasks() {
  PointerMasks masks;
  masks.and_mask.fill(0xFF);
  masks.xor_mask.fill(0x00);
  return masks;
}

SdlPointerBits ToSdlPointer(const PointerMasks& masks) {
  SdlPointerBits bits;
  for (int i = 0; i < PointerMasks::kBytes; ++i) {
    // For the invisible pointer, AND 0xFF with XOR 0x00 gives data 0x00 and mask 0x00, which is
    // transparent in SDL.
    bits.data[i] = static_cast<std::uint8_t>(~(masks.and_mask[i] ^ masks.xor_mask[i]));
    bits.mask[i] = static_cast<std::uint8_t>(~masks.and_mask[i]);
  }
  return bits;
}

SdlCursorPtr CreateInvisiblePointer() {
  const SdlPointerBits bits = ToSdlPointer(InvisiblePointerMasks());
  // Hot spot at the top-left; the result is null if SDL cannot make the cursor.
  return SdlCursorPtr(
      SDL_CreateCursor(bits.data.data(), bits.mask.data(), PointerMasks::kSize, PointerMasks::kSize, 0, 0));
}

}  // namespace platform
