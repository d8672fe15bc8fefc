#pragma once

namespace platform {

class Canvas;

// Puts the stage's image on the screen. Present returns once the image has been
// handed over; it never waits for the display's vertical blank, because a late
// timer event may refresh the stage dozens of times in a row.
class Presenter {
 public:
  virtual ~Presenter() = default;
  virtual void Present(const Canvas& stage) = 0;
};

}  // namespace platform
