#include "platform/sdl/sdl_display_modes.h"

namespace platform {

namespace {

DisplayMode ModeOf(const SDL_DisplayMode& mode) {
  return {static_cast<int>(SDL_BITSPERPIXEL(mode.format)), mode.w, mode.h, mode.refresh_rate};
}

}  // namespace

int SdlDisplayModes::Count() {
  const int count = SDL_GetNumDisplayModes(window_.DisplayIndex());
  return count > 0 ? count : 0;
}

DisplayMode SdlDisplayModes::At(int index) {
  SDL_DisplayMode mode{};
  if (SDL_GetDisplayMode(window_.DisplayIndex(), index, &mode) != 0) return {};
  return ModeOf(mode);
}

DisplayMode SdlDisplayModes::Current() {
  SDL_DisplayMode mode{};
  if (SDL_GetCurrentDisplayMode(window_.DisplayIndex(), &mode) != 0) return {};
  return ModeOf(mode);
}

void SdlDisplayModes::Set(const DisplayMode& wanted) {
  SDL_DisplayMode desktop{};
  if (SDL_GetDesktopDisplayMode(window_.DisplayIndex(), &desktop) == 0 && ModeOf(desktop) == wanted) {
    RestoreDesktop();  // the desktop's own mode needs no window to hold it
    return;
  }
  for (int i = 0; i < Count(); ++i) {
    SDL_DisplayMode mode{};
    if (SDL_GetDisplayMode(window_.DisplayIndex(), i, &mode) == 0 && ModeOf(mode) == wanted) {
      window_.TakeMode(mode);
      // A display that accepts the mode and keeps its own: cover it as it is.
      const DisplayMode now = Current();
      if (now.width != mode.w || now.height != mode.h) window_.ReturnToDesktop();
      presenter_.Repaint();
      return;
    }
  }
}

void SdlDisplayModes::RestoreDesktop() { window_.ReturnToDesktop(); }

}  // namespace platform
