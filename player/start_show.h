#pragma once

#include <cstdint>

namespace player {

struct MainForm;

// The load handler: takes the display, lays out the window and starts the song.
void StartShow(MainForm& form);
// Stops and closes the song, gives the display back and ends the program. The
// caller returns at once after it.
void QuitShow(MainForm& form);
// The key-release handler: Escape (27) ends the show.
void OnKeyUp(MainForm& form, std::int16_t key_code, std::int16_t shift);

}  // namespace player
