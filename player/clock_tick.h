#pragma once

namespace player {

struct MainForm;

// The timer's handler: reads the song position into MusicPos, then runs the
// scene script that SceneNo names.
void ClockTick(MainForm& form);

}  // namespace player
