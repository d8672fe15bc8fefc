#pragma once

#include <cstdint>

namespace platform {

// What the window runtime delivers to the show, always on the window's thread
// and never nested: Load once before anything else, then key releases, timer
// events and requests to close until the program ends.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void Load() = 0;
  // A key release: its Windows virtual-key code (Escape is 27) and the
  // modifiers held (shift 1, ctrl 2, alt 4).
  virtual void KeyUp(std::int16_t key_code, std::int16_t shift) = 0;
  virtual void Timer() = 0;
  // The window manager or a signal (SIGINT, SIGTERM, SIGHUP) asks the program
  // to end.
  virtual void Close() = 0;
};

}  // namespace platform
