#pragma once

#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_window_runtime.h"
#include "platform/window_events.h"

namespace platform {

// Delivers the window's events until the program ends: Load first, then key
// releases, a close request for the window manager's close or a quit signal,
// and the timer every millisecond. One handler runs at a time; a timer event
// that falls due while a handler runs comes once, after it. Between timer
// events the loop sleeps, never spins; it takes in the window system's events
// every few milliseconds.
void RunEventLoop(SdlWindow& window, SdlWindowRuntime& runtime, SdlPresenter& presenter, WindowEvents& events);

}  // namespace platform
