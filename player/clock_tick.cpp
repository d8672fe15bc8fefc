#include "player/clock_tick.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "platform/media_control.h"
#include "player/leading_number.h"
#include "player/main_form.h"

namespace player {

void ClockTick(MainForm& form) {
  std::array<char, 256> reply;
  reply.fill(' ');
  form.os.media.mciSendStringA("status x position", reply.data(), static_cast<std::uint32_t>(reply.size()), nullptr);
  // A failed request leaves the blanks alone, which read as 0.
  const auto end = std::find(reply.begin(), reply.end(), '\0');
  form.show.MusicPos =
      LeadingNumberToInt32(std::string_view(reply.data(), static_cast<std::size_t>(end - reply.begin())));

  if (form.show.SceneNo < form.scenes.size()) {
    const SceneScript script = form.scenes[form.show.SceneNo];
    if (script != nullptr) script(form);  // a table may leave a scene out: nothing runs
  }
}

}  // namespace player
