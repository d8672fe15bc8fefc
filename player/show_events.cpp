/*
 * Forwards each window event to its show handler, always with the MainForm given at construction.
 */
#include "player/show_events.h"

#include "player/clock_tick.h"
#include "player/start_show.h"

namespace player {

void ShowEvents::Load() { StartShow(form_); }
void ShowEvents::KeyUp(std::int16_t key_code, std::int16_t shift) { OnKeyUp(form_, key_code, shift); }
void ShowEvents::Timer() { ClockTick(form_); }
void ShowEvents::Close() { QuitShow(form_); }

}  // namespace player
