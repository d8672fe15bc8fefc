#pragma once

#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_window.h"
#include "platform/typeface.h"
#include "platform/window_runtime.h"

namespace platform {

// The window runtime over SDL. The screen is the window's display in its mode
// in force; the program folder is the program file's own.
class SdlWindowRuntime final : public WindowRuntime {
 public:
  SdlWindowRuntime(SdlWindow& window, SdlPresenter& presenter, Typeface& typeface)
      : window_(window), presenter_(presenter), typeface_(typeface) {}

  std::string ProgramFolder() override;
  int ScreenWidth() override;
  int ScreenHeight() override;
  void ShowWindow(const ControlRect& frame) override;
  void MessageBox(std::string_view text) override;
  void EndProgram() override { ended_ = true; }

  bool ended() const { return ended_; }
  // 0 once the show has been on the screen; 1 when it ended before that, as
  // it does when it cannot start.
  int ExitStatus() const { return window_.shown() ? 0 : 1; }

 private:
  SdlWindow& window_;
  SdlPresenter& presenter_;
  Typeface& typeface_;
  bool ended_ = false;
};

}  // namespace platform
