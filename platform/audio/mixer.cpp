/*
 * Sums the synth's output and the rest of one effect under one mutex, which also keeps effect
 * replacement and player changes from overlapping a render.
 */
#include "platform/audio/mixer.h"

#include <algorithm>

#include "platform/audio/audio_format.h"

namespace platform::audio {

void Mixer::Render(float* out, int frames) {
  const std::size_t samples = static_cast<std::size_t>(frames) * kChannels;
  std::lock_guard lock(mutex_);
  synth_.Render(out, frames);
  // Once the effect is used up, effect_played_ equals its size and nothing more is added.
  const std::size_t effect_samples = std::min(samples, effect_.size() - effect_played_);
  for (std::size_t i = 0; i < effect_samples; ++i) out[i] += effect_[effect_played_ + i];
  effect_played_ += effect_samples;
  for (std::size_t i = 0; i < samples; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

void Mixer::StartEffect(std::vector<float> samples) {
  {
    std::lock_guard lock(mutex_);
    effect_.swap(samples);
    effect_played_ = 0;
  }
  // `samples` now holds the replaced effect; it is freed here, outside the lock.
}

}  // namespace platform::audio
