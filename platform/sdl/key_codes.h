#pragma once

#include <SDL2/SDL.h>

#include <cstdint>
#include <optional>

namespace platform {

// The Windows virtual-key code of an SDL key: letters and digits as their
// upper-case characters, Escape 27, Enter 13, F1 112, and so on. Keys with no
// such code give nullopt.
std::optional<std::int16_t> VirtualKeyOf(SDL_Keycode key);

// The modifier state as the key events carry it: shift 1, ctrl 2, alt 4.
std::int16_t ShiftStateOf(Uint16 modifiers);

}  // namespace platform
