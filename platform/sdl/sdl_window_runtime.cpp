/*
 * Answers the window runtime's questions from the SDL window, its presenter and the typeface.
 */
#include "platform/sdl/sdl_window_runtime.h"

#include "platform/sdl/message_box.h"
#include "platform/sdl/program_folder.h"

namespace platform {

namespace {

SDL_DisplayMode ModeInForce(const SdlWindow& window) {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(window.DisplayIndex(), &mode);
  return mode;
}

}  // namespace

std::string SdlWindowRuntime::ProgramFolder() { return ProgramFileFolder(); }

// Pixels of the mode in force times twips per pixel; if SDL cannot report the mode, the zeroed
// struct gives 0.
int SdlWindowRuntime::ScreenWidth() { return ModeInForce(window_).w * kTwipsPerPixel; }

int SdlWindowRuntime::ScreenHeight() { return ModeInForce(window_).h * kTwipsPerPixel; }

void SdlWindowRuntime::ShowWindow(const ControlRect& frame) {
  window_.Show(frame);
  // Repainting after the window is shown fills it black around the stage.
  presenter_.Repaint();
}

void SdlWindowRuntime::MessageBox(std::string_view text) {
  // The stage window's title serves as the box's caption.
  ShowMessageBox(SDL_GetWindowTitle(window_.get()), text, typeface_);
}

}  // namespace platform
