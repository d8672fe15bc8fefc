#pragma once

#include <memory>

#include "platform/headless/headless_display.h"
#include "platform/headless/headless_media.h"
#include "platform/headless/headless_presenter.h"
#include "platform/headless/headless_sound.h"
#include "platform/headless/headless_window.h"
#include "platform/mode_settings.h"
#include "platform/platform.h"
#include "platform/typeface.h"

namespace platform {

// Every facility of the show with nothing real behind it but the font: the
// same canvases and text as the program, with modes, song position, tick count
// and window that a test sets and reads.
class HeadlessPlatform {
 public:
  // Aborts the test run with a message when no Japanese font is installed.
  HeadlessPlatform();

  HeadlessDisplay display_modes;
  ModeSettings display{display_modes};
  HeadlessMedia media;
  HeadlessSound sound;
  HeadlessTickCount ticks;
  HeadlessWindow window{display_modes};
  HeadlessPresenter presenter;
  std::unique_ptr<Typeface> typeface;
  Platform os;
};

}  // namespace platform
