#pragma once

#include <cstdint>
#include <thread>

#include "platform/audio/mixer.h"

namespace platform::audio {

// Drives the mixer from SDL's audio device, or, when no device can be opened,
// from a thread of its own that renders in real time and throws the samples
// away, so that the song still plays, silently, and its position still moves.
class AudioOutput {
 public:
  // Starts at once; says once on stderr when it falls back to silence.
  explicit AudioOutput(Mixer& mixer);
  // Stops the output: once it returns, the mixer is never called again.
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Whether the samples reach a sound device.
  bool audible() const { return device_ != 0; }

 private:
  static void OnDeviceNeedsSamples(void* self, std::uint8_t* stream, int length);
  static void RenderSilently(std::stop_token stop, Mixer& mixer);

  Mixer& mixer_;
  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 when silent
  std::jthread silent_clock_;
};

}  // namespace platform::audio
