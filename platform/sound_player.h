#pragma once

#include <cstdint>

namespace platform {

constexpr std::uint32_t SND_ASYNC = 0x0001;

// Plays a short WAV file over the song. Called on the window's thread.
class SoundPlayer {
 public:
  virtual ~SoundPlayer() = default;
  // With SND_ASYNC, starts the sound and returns at once; a sound still
  // playing is replaced. Returns non-zero when the sound started.
  virtual int sndPlaySoundA(const char* path, std::uint32_t flags) = 0;
};

}  // namespace platform
