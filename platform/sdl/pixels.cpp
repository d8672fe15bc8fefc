/*
 * Bridges canvases to SDL: it converts twips to pixels and blits a canvas's colour array onto a
 * surface by wrapping the array in a surface that does not own it.
 */
#include "platform/sdl/pixels.h"

#include <cmath>

namespace platform {

// std::lround rounds a half away from zero.
int PixelsOfTwips(int twips) { return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel)); }

SdlSurfacePtr WrapPixels(const std::vector<Colour>& pixels, int width, int height) {
  // SDL only reads through this surface.
  void* data = const_cast<Colour*>(pixels.data());
  // 32 bits a pixel, with rows packed at a pitch of width × 4 and no padding; XBGR8888 keeps red
  // in the low bits, as Colour does.
  return SdlSurfacePtr(
      SDL_CreateRGBSurfaceWithFormatFrom(data, width, height, 32, width * 4, SDL_PIXELFORMAT_XBGR8888));
}

SDL_Rect DrawCanvas(SDL_Surface* target, const Canvas& canvas, int x, int y) {
  SDL_Rect area{x, y, canvas.width(), canvas.height()};
  const SdlSurfacePtr image = WrapPixels(canvas.pixels(), canvas.width(), canvas.height());
  // A failed wrap or blit returns a zero-size rectangle, which callers read as nothing drawn.
  if (image == nullptr || SDL_BlitSurface(image.get(), nullptr, target, &area) != 0) return {};
  return area;  // the blit leaves the clipped area here
}

}  // namespace platform
