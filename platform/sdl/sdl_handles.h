/*
 * Gives SDL windows, surfaces and cursors unique_ptr ownership. One deleter overloads its call
 * operator for each pointer type, so each alias picks the matching SDL free function, and
 * unique_ptr never calls it for null.
 */
#pragma once

#include <SDL2/SDL.h>

#include <memory>

namespace platform {

// SDL objects that free themselves.
struct SdlDeleter {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Cursor* cursor) const { SDL_FreeCursor(cursor); }
};
using SdlWindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using SdlSurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using SdlCursorPtr = std::unique_ptr<SDL_Cursor, SdlDeleter>;

}  // namespace platform
