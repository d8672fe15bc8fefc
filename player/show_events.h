#pragma once

#include "platform/window_events.h"

namespace player {

struct MainForm;

// Hands the window's events to the show's handlers: load to StartShow, key
// release to OnKeyUp, the timer to ClockTick, and a request to close to
// QuitShow, so that every way out gives the display and the song back.
class ShowEvents final : public platform::WindowEvents {
 public:
  explicit ShowEvents(MainForm& form) : form_(form) {}
  void Load() override;
  void KeyUp(std::int16_t key_code, std::int16_t shift) override;
  void Timer() override;
  void Close() override;

 private:
  MainForm& form_;
};

}  // namespace player
