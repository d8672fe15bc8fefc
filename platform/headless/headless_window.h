#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/window_runtime.h"

namespace platform {

// A window runtime whose screen and folder the test sets and whose calls it reads.
class HeadlessWindow final : public WindowRuntime {
 public:
  std::string ProgramFolder() override { return program_folder; }
  int ScreenWidth() override { return screen_width_pixels * kTwipsPerPixel; }
  int ScreenHeight() override { return screen_height_pixels * kTwipsPerPixel; }
  void ShowWindow(const ControlRect& frame) override { shown_at = frame; }
  void MessageBox(std::string_view text) override { messages.emplace_back(text); }
  void EndProgram() override { ++ends; }

  std::string program_folder = "/opt/show/";
  int screen_width_pixels = 640;
  int screen_height_pixels = 480;
  std::optional<ControlRect> shown_at;
  std::vector<std::string> messages;
  int ends = 0;
};

}  // namespace platform
