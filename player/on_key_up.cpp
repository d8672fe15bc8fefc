/*
 * Ends the show when Escape is released; other keys and modifiers are ignored.
 */
#include "player/main_form.h"
#include "player/start_show.h"

namespace player {

namespace {
constexpr std::int16_t kEscape = 27;
}

void OnKeyUp(MainForm& form, std::int16_t key_code, std::int16_t) {
  if (key_code == kEscape) QuitShow(form);
}

}  // namespace player
