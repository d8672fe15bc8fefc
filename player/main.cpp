// The program: wires the show to the real platform and runs it until it ends.

#include <array>
#include <clocale>
#include <cstdio>
#include <memory>
#include <string>

#include "assets/pictures.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/steady_tick_count.h"
#include "platform/mode_settings.h"
#include "platform/platform.h"
#include "platform/sdl/quit_signals.h"
#include "platform/sdl/sdl_display_modes.h"
#include "platform/sdl/sdl_event_loop.h"
#include "platform/sdl/sdl_presenter.h"
#include "platform/sdl/sdl_video.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/sdl_window_runtime.h"
#include "platform/text/stage_typeface.h"
#include "player/main_form.h"
#include "player/show_events.h"
#include "scenes/scene_table.h"

namespace {

constexpr const char* kCaption = "ペカロ";
// The family asked of fontconfig; any installed Japanese fixed-pitch face that has あ is taken in
// its place.
constexpr const char* kStageFont = "ＭＳ ゴシック";

// Reports a start-up failure on stderr and gives exit status 1.
int Fail(const std::string& why) {
  std::fprintf(stderr, "pekaro: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main() {
  // The user's character set, so that X11 gets the caption right in the
  // window title that older window managers read.
  std::setlocale(LC_CTYPE, "");
  std::string error;
  // The typeface and pictures are loaded before any window is made, so a missing font or picture
  // ends the program with nothing shown.
  const std::unique_ptr<platform::Typeface> typeface = platform::OpenJapaneseTypeface(kStageFont, error);
  if (typeface == nullptr) return Fail(error);
  std::array<platform::Picture, 7> pictures;
  platform::Picture icon;
  if (!assets::LoadWorkPictures(pictures, error) || !assets::LoadIcon(icon, error)) return Fail(error);

  // Set up before the event loop runs, so SIGINT, SIGTERM and SIGHUP come to the show as Close.
  platform::CatchQuitSignals();
  platform::SdlVideo video;
  if (!video.Start(error)) return Fail(error);
  const std::unique_ptr<platform::SdlWindow> window = platform::SdlWindow::Create(kCaption, icon, error);
  if (window == nullptr) return Fail(error);
  platform::SdlPresenter presenter(*window);
  platform::SdlDisplayModes modes(*window, presenter);
  platform::ModeSettings display(modes);
  // Locals are destroyed in reverse order, so the typeface, window and presenter outlive every
  // object below that holds a reference to them.
  platform::SdlWindowRuntime runtime(*window, presenter, *typeface);

  platform::audio::AudioSystem audio;
  platform::audio::SteadyTickCount ticks;

  platform::Platform os{display, audio.media(), audio.sound(), ticks, runtime, *typeface, presenter};
  player::MainForm form(os, pictures, scenes::kSceneTable);
  player::ShowEvents events(form);
  // Returns once the program ends; the exit status comes from the runtime.
  platform::RunEventLoop(*window, runtime, presenter, events);
  return runtime.ExitStatus();
}
