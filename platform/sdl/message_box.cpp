/*
 * Runs a modal message box. It draws the image once, opens a centred, always-on-top window of
 * exactly that size, and pumps SDL events itself until a key, an OK click or a close ends the box.
 * Events for any other window are taken off the queue and dropped. SDL's default pointer is shown
 * while the box is up and the previous one is put back after, and the window is destroyed when
 * `window` leaves scope.
 */
#include "platform/sdl/message_box.h"

#include <SDL2/SDL.h>

#include <string>

#include "platform/sdl/message_box_image.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_handles.h"

namespace platform {

namespace {

// Longest wait for one event, so a quit signal is noticed within about 100 ms even when no events
// arrive.
constexpr Uint32 kSignalCheckMs = 100;

void Paint(SDL_Window* window, const Canvas& image) {
  SDL_Surface* screen = SDL_GetWindowSurface(window);
  if (screen == nullptr) return;
  DrawCanvas(screen, image, 0, 0);
  SDL_UpdateWindowSurface(window);
}

bool Inside(const PixelRect& area, int x, int y) {
  return x >= area.left && x < area.right && y >= area.top && y < area.bottom;
}

bool ClosesBox(SDL_Keycode key) {
  return key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_SPACE || key == SDLK_ESCAPE;
}

}  // namespace

void ShowMessageBox(std::string_view caption, std::string_view text, Typeface& typeface) {
  const MessageBoxImage box = DrawMessageBox(text, typeface);
  const SdlWindowPtr window(SDL_CreateWindow(std::string(caption).c_str(), SDL_WINDOWPOS_CENTERED,
                                             SDL_WINDOWPOS_CENTERED, box.canvas.width(), box.canvas.height(),
                                             SDL_WINDOW_ALWAYS_ON_TOP));
  // If SDL cannot make the window, no box is shown and the call returns at once.
  if (window == nullptr) return;
  const Uint32 id = SDL_GetWindowID(window.get());
  SDL_Cursor* const previous_pointer = SDL_GetCursor();
  SDL_SetCursor(SDL_GetDefaultCursor());
  SDL_RaiseWindow(window.get());
  Paint(window.get(), box.canvas);

  bool pressed_on_button = false;
  bool open = true;
  // The quit flag is only looked at, not taken, so the caller's loop still sees it.
  while (open && !QuitSignalPending()) {
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, kSignalCheckMs)) continue;
    switch (event.type) {
      case SDL_QUIT:
        // Pushed back onto the queue so the quit request is not lost to the caller.
        SDL_PushEvent(&event);  // for the caller's loop, as with a quit signal
        open = false;
        break;
      case SDL_WINDOWEVENT:
        if (event.window.windowID != id) break;
        if (event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (event.window.event == SDL_WINDOWEVENT_EXPOSED) Paint(window.get(), box.canvas);
        break;
      case SDL_KEYDOWN:
        if (event.key.windowID == id && ClosesBox(event.key.keysym.sym)) open = false;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (event.button.windowID == id && event.button.button == SDL_BUTTON_LEFT) {
          // Remembered on press: a click closes the box only when both press and release fall
          // inside the button, so pressing OK and releasing elsewhere leaves it open.
          pressed_on_button = Inside(box.button, event.button.x, event.button.y);
        }
        break;
      case SDL_MOUSEBUTTONUP:
        if (event.button.windowID == id && event.button.button == SDL_BUTTON_LEFT && pressed_on_button &&
            Inside(box.button, event.button.x, event.button.y)) {
          open = false;
        }
        break;
      default:
        break;
    }
  }
  // Puts back the pointer that was in use before the box, which for the stage window is its
  // invisible one.
  SDL_SetCursor(previous_pointer);
}

}  // namespace platform
