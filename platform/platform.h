#pragma once

namespace platform {

class DisplaySettings;
class MediaControl;
class Presenter;
class SoundPlayer;
class TickCount;
class Typeface;
class WindowRuntime;

// The facilities the show asks of the operating system and the window runtime.
// main() wires the real ones; tests wire the headless ones.
struct Platform {
  DisplaySettings& display;
  MediaControl& media;
  SoundPlayer& sound;
  TickCount& ticks;
  WindowRuntime& window;
  Typeface& typeface;
  Presenter& presenter;
};

}  // namespace platform
