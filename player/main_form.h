#pragma once

#include <array>

#include "platform/canvas.h"
#include "platform/display_settings.h"
#include "platform/platform.h"
#include "platform/label.h"
#include "player/show_state.h"

namespace player {

struct MainForm;
using SceneScript = void (*)(MainForm&);
// PlayScene0 … PlayScene5, in order.
using SceneTable = std::array<SceneScript, 6>;

// picWORK(5), the dot mask: part of every scene's canvas set, and the one
// canvas whose persistent image is on when the window is created.
constexpr int kDotMask = 5;

// The display-mode state shared by start-up and shutdown. All zero at start.
struct DisplayModeState {
  std::int32_t DeskBits = 0;
  std::int32_t DeskWidth = 0;
  std::int32_t DeskHeight = 0;
  std::int32_t ModeIndex = 0;
  platform::DEVMODE ModeBuf{};
  platform::DEVMODE SavedMode{};
};

// The show's one window, frmMAIN: its controls, the show state and the
// platform it runs on.
struct MainForm {
  MainForm(platform::Platform& os, const std::array<platform::Picture, 7>& pictures, SceneTable scenes);

  platform::Platform& os;
  SceneTable scenes;
  ShowState show;
  DisplayModeState display;
  platform::ControlRect frame;        // the window itself, in twips
  platform::Canvas picMAIN;           // the stage
  std::array<platform::Canvas, 7> picWORK;
  platform::Label lblTest;
};

}  // namespace player
