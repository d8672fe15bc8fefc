#pragma once

#include <SDL2/SDL.h>

#include <memory>
#include <string>

#include "platform/canvas.h"
#include "platform/picture.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

// The show's one window: borderless, kept out of the task bar, with its
// caption, icon and invisible pointer. It is created hidden and, once shown,
// covers the screen: full screen in a display mode it has taken, or full
// screen over the desktop as it is.
class SdlWindow {
 public:
  // Null, with the reason in `error`, if SDL cannot make the window.
  static std::unique_ptr<SdlWindow> Create(const std::string& caption, const Picture& icon, std::string& error);

  SDL_Window* get() const { return window_.get(); }
  Uint32 id() const { return SDL_GetWindowID(window_.get()); }
  int DisplayIndex() const;
  bool shown() const { return shown_; }

  // Goes full screen in `mode`, one of the display's own modes, and shows
  // itself: under SDL a display mode lasts only while a full-screen window
  // holds it. Returns once the display has switched.
  void TakeMode(const SDL_DisplayMode& mode);
  // Leaves the mode it took, so the desktop has its own mode back.
  void ReturnToDesktop();
  // Shows the window over the whole screen, in front, with its pointer.
  // `frame` is where it lies should it ever leave full screen.
  void Show(const ControlRect& frame);

 private:
  SdlWindow(SdlWindowPtr window, SdlCursorPtr pointer) : window_(std::move(window)), pointer_(std::move(pointer)) {}

  SdlWindowPtr window_;
  SdlCursorPtr pointer_;
  bool shown_ = false;
};

}  // namespace platform
