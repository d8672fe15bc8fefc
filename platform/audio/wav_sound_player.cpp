#include "platform/audio/wav_sound_player.h"

#include <memory>
#include <optional>
#include <vector>

#include <SDL.h>

#include "platform/audio/audio_format.h"

namespace platform::audio {

namespace {

struct WavDeleter {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};
struct StreamDeleter {
  void operator()(SDL_AudioStream* stream) const { SDL_FreeAudioStream(stream); }
};

// The file's samples in the mixer's format, or nothing.
std::optional<std::vector<float>> LoadWav(const char* path) {
  SDL_AudioSpec spec{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path, &spec, &raw, &length) == nullptr) return std::nullopt;
  const std::unique_ptr<Uint8, WavDeleter> samples(raw);
  const std::unique_ptr<SDL_AudioStream, StreamDeleter> stream(
      SDL_NewAudioStream(spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kSampleRate));
  if (stream == nullptr || SDL_AudioStreamPut(stream.get(), samples.get(), static_cast<int>(length)) != 0 ||
      SDL_AudioStreamFlush(stream.get()) != 0) {
    return std::nullopt;
  }
  std::vector<float> converted(static_cast<std::size_t>(SDL_AudioStreamAvailable(stream.get())) / sizeof(float));
  const int got = SDL_AudioStreamGet(stream.get(), converted.data(), static_cast<int>(converted.size() * sizeof(float)));
  if (got < 0) return std::nullopt;
  converted.resize(static_cast<std::size_t>(got) / sizeof(float));
  return converted;
}

}  // namespace

int WavSoundPlayer::sndPlaySoundA(const char* path, std::uint32_t flags) {
  if (path == nullptr || flags != SND_ASYNC) return 0;
  std::optional<std::vector<float>> samples = LoadWav(path);
  if (!samples) return 0;
  mixer_.StartEffect(std::move(*samples));
  return 1;
}

}  // namespace platform::audio
