#pragma once

#include <cstdint>

namespace platform {

// What the window runtime delivers to the show, always on the window's thread
// and never nested: Load once before anything else, then key releases and timer
// events until the program ends.
class WindowEvents {
 public:
  virtual ~WindowEvents() = default;
  virtual void Load() = 0;
  virtual void KeyUp(std::int16_t key_code, std::int16_t shift) = 0;
  virtual void Timer() = 0;
};

}  // namespace platform
