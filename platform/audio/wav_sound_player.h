#pragma once

#include "platform/audio/mixer.h"
#include "platform/sound_player.h"

namespace platform::audio {

// Plays WAV files through the mixer, over the song. Called on the window's
// thread.
class WavSoundPlayer final : public SoundPlayer {
 public:
  explicit WavSoundPlayer(Mixer& mixer) : mixer_(mixer) {}

  // Only SND_ASYNC is taken: the file is loaded and converted here, then
  // starts and this returns at once. Returns 0, leaving any sound that plays
  // alone, for a missing or unplayable file, a null path, or other flags.
  int sndPlaySoundA(const char* path, std::uint32_t flags) override;

 private:
  Mixer& mixer_;
};

}  // namespace platform::audio
