#pragma once

#include <SDL2/SDL.h>

#include <vector>

#include "platform/canvas.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

// Twips on the window to whole pixels, the nearest.
int PixelsOfTwips(int twips);

// An SDL surface over pixels held elsewhere (red in the low byte, as canvases
// and pictures keep them). The pixels must outlive the surface; null if SDL
// cannot make one.
SdlSurfacePtr WrapPixels(const std::vector<Colour>& pixels, int width, int height);

// Copies `canvas` into `target` with its top-left pixel at (x, y), cut off at
// the target's edges. Returns the part of the target that was drawn (empty if
// none).
SDL_Rect DrawCanvas(SDL_Surface* target, const Canvas& canvas, int x, int y);

}  // namespace platform
