#include "platform/sdl/sdl_event_loop.h"

#include "platform/sdl/key_codes.h"
#include "platform/sdl/quit_signals.h"

namespace platform {

namespace {

constexpr Uint64 kTimerIntervalMs = 1;
// How often the loop looks at the window system. Each look costs several
// calls to the X server; every few timer events is soon enough for a key.
constexpr Uint64 kLookIntervalMs = 4;

void Dispatch(const SDL_Event& event, SdlWindow& window, SdlPresenter& presenter, WindowEvents& events) {
  switch (event.type) {
    case SDL_KEYUP:  // every key release is the window's, whatever has the focus
      if (const auto key_code = VirtualKeyOf(event.key.keysym.sym)) {
        events.KeyUp(*key_code, ShiftStateOf(event.key.keysym.mod));
      }
      return;
    case SDL_QUIT:
      events.Close();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.windowID != window.id()) return;
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) events.Close();
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        presenter.Repaint();
      }
      return;
    default:
      return;
  }
}

}  // namespace

void RunEventLoop(SdlWindow& window, SdlWindowRuntime& runtime, SdlPresenter& presenter, WindowEvents& events) {
  events.Load();
  Uint64 next_timer = SDL_GetTicks64() + kTimerIntervalMs;
  Uint64 next_look = 0;
  while (!runtime.ended()) {
    if (TakeQuitSignal()) {
      events.Close();
      continue;
    }
    if (SDL_GetTicks64() >= next_timer) {
      events.Timer();
      next_timer = SDL_GetTicks64() + kTimerIntervalMs;
    }
    if (SDL_GetTicks64() >= next_look) {
      SDL_PumpEvents();
      next_look = SDL_GetTicks64() + kLookIntervalMs;
    }
    SDL_Event event;
    while (!runtime.ended() && SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
      Dispatch(event, window, presenter, events);
    }
    const Uint64 now = SDL_GetTicks64();
    if (!runtime.ended() && now < next_timer) SDL_Delay(static_cast<Uint32>(next_timer - now));
  }
}

}  // namespace platform
