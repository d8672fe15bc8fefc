#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/headless/headless_display.h"
#include "platform/window_runtime.h"

namespace platform {

// A window runtime on a headless display: the screen is the display's mode in
// force; the test sets the folder and reads the calls.
class HeadlessWindow final : public WindowRuntime {
 public:
  explicit HeadlessWindow(HeadlessDisplay& display) : display_(display) {}

  std::string ProgramFolder() override { return program_folder; }
  int ScreenWidth() override { return display_.Current().width * kTwipsPerPixel; }
  int ScreenHeight() override { return display_.Current().height * kTwipsPerPixel; }
  void ShowWindow(const ControlRect& frame) override { shown_at = frame; }
  void MessageBox(std::string_view text) override { messages.emplace_back(text); }
  void EndProgram() override { ++ends; }

  std::string program_folder = "/opt/show";
  std::optional<ControlRect> shown_at;
  std::vector<std::string> messages;
  int ends = 0;

 private:
  HeadlessDisplay& display_;
};

}  // namespace platform
