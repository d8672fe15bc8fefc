#pragma once

#include <cstddef>
#include <mutex>
#include <vector>

#include "platform/audio/song_synth.h"

namespace platform::audio {

// Mixes the song's synth and one sound effect into the output stream. Render
// runs on the output's thread; the rest on the window's thread.
class Mixer {
 public:
  explicit Mixer(SongSynth& synth) : synth_(synth) {}

  // Fills `frames` interleaved stereo frames: the synth, with the sound
  // effect added on top, clipped to full scale.
  void Render(float* out, int frames);

  // Held while a song's player is created or deleted on the synth, so that
  // never happens in the middle of rendering.
  std::unique_lock<std::mutex> HoldRendering() { return std::unique_lock(mutex_); }

  // Starts `samples` (interleaved stereo at kSampleRate) from its beginning,
  // replacing a sound effect that is still playing.
  void StartEffect(std::vector<float> samples);

 private:
  SongSynth& synth_;
  std::mutex mutex_;
  std::vector<float> effect_;
  std::size_t effect_played_ = 0;  // samples of effect_ already mixed
};

}  // namespace platform::audio
