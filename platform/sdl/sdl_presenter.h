#pragma once

#include "platform/presenter.h"
#include "platform/sdl/sdl_window.h"

namespace platform {

// Puts the stage on the window where the stage's geometry places it, at once:
// the window's pixels are handed to the display with no wait for its vertical
// blank. Around the stage the window is black.
class SdlPresenter final : public Presenter {
 public:
  explicit SdlPresenter(SdlWindow& window) : window_(window) {}
  void Present(const Canvas& stage) override;
  // Paints the whole window again: black, and the stage last presented.
  void Repaint();

 private:
  SdlWindow& window_;
  const Canvas* stage_ = nullptr;
};

}  // namespace platform
