/*
 * Blits the stage canvas onto the SDL window's surface at the stage's own offset and flushes that
 * part to the screen.
 */
#include "platform/sdl/sdl_presenter.h"

#include "platform/sdl/pixels.h"

namespace platform {

namespace {

SDL_Rect DrawStage(SDL_Surface* screen, const Canvas& stage) {
  // The stage position is kept in twips and converted to pixels; the border is then added in
  // pixels.
  return DrawCanvas(screen, stage, PixelsOfTwips(stage.rect.Left) + stage.border,
                    PixelsOfTwips(stage.rect.Top) + stage.border);
}

}  // namespace

void SdlPresenter::Present(const Canvas& stage) {
  // Kept so Repaint can draw it again; the canvas must outlive its use here.
  stage_ = &stage;
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (screen == nullptr) return;
  const SDL_Rect drawn = DrawStage(screen, stage);
  // Only the drawn rectangle is pushed to the screen; a stage lying wholly off the window pushes
  // nothing.
  if (drawn.w > 0 && drawn.h > 0) SDL_UpdateWindowSurfaceRects(window_.get(), &drawn, 1);
}

void SdlPresenter::Repaint() {
  SDL_Surface* screen = SDL_GetWindowSurface(window_.get());
  if (screen == nullptr) return;
  // The whole surface is painted black first, so anything outside the stage, from an old size or
  // mode, is wiped.
  SDL_FillRect(screen, nullptr, SDL_MapRGB(screen->format, 0, 0, 0));
  if (stage_ != nullptr) DrawStage(screen, *stage_);
  SDL_UpdateWindowSurface(window_.get());
}

}  // namespace platform
