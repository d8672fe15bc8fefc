/*
 * Stops and closes the song, restores the saved display mode and ends the program; nothing runs
 * after EndProgram.
 */
#include "platform/media_control.h"
#include "platform/window_runtime.h"
#include "player/main_form.h"
#include "player/start_show.h"

namespace player {

void QuitShow(MainForm& form) {
  form.os.media.mciSendStringA("stop x", nullptr, 0, nullptr);
  form.os.media.mciSendStringA("close x", nullptr, 0, nullptr);
  form.os.display.ChangeDisplaySettingsA(&form.display.SavedMode, 0);
  form.os.window.EndProgram();
}

}  // namespace player
