#pragma once

#include "platform/display_modes.h"
#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

// The modes of the display that holds the window, as SDL lists them (depth is
// the bits per pixel of each mode's format). Setting a mode other than the
// desktop's takes the window full screen in it; the mode in force is read back
// from SDL afterwards, so a display that accepts a mode and keeps its own
// shows as such.
class SdlDisplayModes final : public DisplayModes {
 public:
  SdlDisplayModes(SdlWindow& window, SdlPresenter& presenter) : window_(window), presenter_(presenter) {}

  int Count() override;
  DisplayMode At(int index) override;
  DisplayMode Current() override;
  void Set(const DisplayMode& mode) override;
  void RestoreDesktop() override;

 private:
  SdlWindow& window_;
  SdlPresenter& presenter_;
};

}  // namespace platform
