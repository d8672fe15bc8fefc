#include "platform/sdl/sdl_video.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace platform {

namespace {

bool Lists(std::string_view list, std::string_view name) {
  while (!list.empty()) {
    const std::string_view::size_type comma = list.find(',');
    if (list.substr(0, comma) == name) return true;
    if (comma == std::string_view::npos) break;
    list.remove_prefix(comma + 1);
  }
  return false;
}

}  // namespace

bool ReachesDisplay(std::string_view driver, const char* requested) {
  const bool draws_nowhere = driver == "offscreen" || driver == "dummy";
  return !draws_nowhere || (requested != nullptr && Lists(requested, driver));
}

bool SdlVideo::Start(std::string& error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("no display can be used: ") + SDL_GetError();
    return false;
  }
  started_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (driver == nullptr || !ReachesDisplay(driver, std::getenv("SDL_VIDEODRIVER"))) {
    error = "no display could be reached (is DISPLAY or WAYLAND_DISPLAY set?)";
    return false;
  }
  // X11 takes the window's pixels straight into shared memory. SDL would
  // otherwise go through OpenGL, which on a machine without a graphics card
  // costs a core's worth of software rendering for each refresh.
  if (std::string_view(driver) == "x11") SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return true;
}

SdlVideo::~SdlVideo() {
  if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace platform
