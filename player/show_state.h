#pragma once

#include <cstdint>
#include <string>

namespace player {

// The values through which the player core and the scene scripts work
// together. All zero (the text empty) when the window is created.
struct ShowState {
  std::uint8_t SceneNo = 0;       // the scene that is playing, 0 to 5
  std::uint8_t StepNo = 0;        // the current scene's step; 0 sets the scene up
  std::int32_t Tick = 0;          // items done in the current step, or a tick count
  std::int32_t MusicPos = 0;      // the song position read by the current timer event
  std::uint8_t BaseFontSize = 0;  // points of the text grid
  std::string AppDir;             // the program's folder, ending in a separator
};

}  // namespace player
