#pragma once

#include <string>
#include <string_view>

namespace platform {

// Whether SDL's video driver `driver` shows anything to a person. SDL falls
// back to a driver that draws nowhere when it reaches no display; that is
// only right when SDL_VIDEODRIVER (`requested`, null if unset; a comma list)
// asked for it.
bool ReachesDisplay(std::string_view driver, const char* requested);

// SDL's video for as long as this object lives.
class SdlVideo {
 public:
  SdlVideo() = default;
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;
  ~SdlVideo();

  // Starts SDL's video with SDL's own signal handlers off (the program
  // catches the signals itself). Fails, saying why, when SDL cannot start or
  // reaches no display.
  bool Start(std::string& error);

 private:
  bool started_ = false;
};

}  // namespace platform
