#include "scenes/scene_table.h"

namespace scenes {

// The scenes are not written yet: each script does nothing, so the show waits
// on a black stage while the song plays.
void PlayScene0(player::MainForm&) {}
void PlayScene1(player::MainForm&) {}
void PlayScene2(player::MainForm&) {}
void PlayScene3(player::MainForm&) {}
void PlayScene4(player::MainForm&) {}
void PlayScene5(player::MainForm&) {}

}  // namespace scenes
