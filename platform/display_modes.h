#pragma once

namespace platform {

// One mode of the display: depth in bits per pixel, size in pixels, and the
// refresh rate in hertz (0 where the display does not tell).
struct DisplayMode {
  int bits = 0;
  int width = 0;
  int height = 0;
  int refresh = 0;
  bool operator==(const DisplayMode&) const = default;
};

// The display beneath the display settings calls: its own list of modes and
// its mode switching. One implementation talks to the real display, another
// holds whatever list a test gives it. Called on the window's thread.
class DisplayModes {
 public:
  virtual ~DisplayModes() = default;
  // The modes the display offers, in its own order; `At` takes 0 to Count() − 1.
  virtual int Count() = 0;
  virtual DisplayMode At(int index) = 0;
  // The mode in force, as the display reports it now (not as last asked for).
  virtual DisplayMode Current() = 0;
  // Puts one of the listed modes in force for this run.
  virtual void Set(const DisplayMode& mode) = 0;
  // Gives the desktop its own mode back.
  virtual void RestoreDesktop() = 0;
};

}  // namespace platform
