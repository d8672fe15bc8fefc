#include "platform/audio/audio_output.h"

#include <SDL.h>

#include <array>
#include <chrono>
#include <cstdio>

#include "platform/audio/audio_format.h"

namespace platform::audio {

namespace {

SDL_AudioDeviceID OpenDevice(SDL_AudioCallback callback, void* userdata) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = kBlockFrames;
  wanted.callback = callback;
  wanted.userdata = userdata;
  // No changes allowed: SDL converts to the hardware's format behind our back.
  const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (device == 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  return device;
}

}  // namespace

AudioOutput::AudioOutput(Mixer& mixer) : mixer_(mixer) {
  device_ = OpenDevice(&AudioOutput::OnDeviceNeedsSamples, this);
  if (device_ != 0) {
    SDL_PauseAudioDevice(device_, 0);
    return;
  }
  std::fprintf(stderr, "pekaro: no audio output (%s); the song plays silently\n", SDL_GetError());
  silent_clock_ = std::jthread(&AudioOutput::RenderSilently, std::ref(mixer_));
}

AudioOutput::~AudioOutput() {
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);  // returns once the callback has finished for good
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // silent_clock_ asks its thread to stop and joins it.
}

void AudioOutput::OnDeviceNeedsSamples(void* self, std::uint8_t* stream, int length) {
  const int frames = length / static_cast<int>(sizeof(float) * kChannels);
  static_cast<AudioOutput*>(self)->mixer_.Render(reinterpret_cast<float*>(stream), frames);
}

void AudioOutput::RenderSilently(std::stop_token stop, Mixer& mixer) {
  const auto start = std::chrono::steady_clock::now();
  std::array<float, kBlockFrames * kChannels> discarded{};
  std::int64_t frames_rendered = 0;
  while (!stop.stop_requested()) {
    mixer.Render(discarded.data(), kBlockFrames);
    frames_rendered += kBlockFrames;
    // Each block is due when the frames before it would have been heard.
    std::this_thread::sleep_until(start + std::chrono::nanoseconds(frames_rendered * 1'000'000'000 / kSampleRate));
  }
}

}  // namespace platform::audio
