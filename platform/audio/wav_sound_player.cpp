/*
 * Loads a WAV file with SDL and converts all of it at once to the mixer's float format, channel
 * count and rate. It then hands the samples to the mixer as an effect. Any failure on the way
 * makes the call return 0 without touching the mixer.
 */
#include "platform/audio/wav_sound_player.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "platform/audio/audio_format.h"

namespace platform::audio {

namespace {

struct WavDeleter {
  void operator()(Uint8* samples) const { SDL_FreeWAV(samples); }
};

// The file's samples in the mixer's format, or nothing. Converted in one go
// (SDL's streaming converter drops the tail of a resampled sound).
std::optional<std::vector<float>> LoadWav(const char* path) {
  SDL_AudioSpec spec{};
  Uint8* raw = nullptr;
  Uint32 length = 0;
  if (SDL_LoadWAV(path, &spec, &raw, &length) == nullptr) return std::nullopt;
  // From here the buffer is owned, so every early return frees it through SDL.
  const std::unique_ptr<Uint8, WavDeleter> samples(raw);
  SDL_AudioCVT cvt{};
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, static_cast<int>(spec.freq), AUDIO_F32SYS, kChannels,
                        kSampleRate) < 0) {
    return std::nullopt;
  }
  // Past 2 GiB after conversion, SDL's converter cannot count the bytes.
  if (cvt.len_mult <= 0 || length > static_cast<Uint32>(std::numeric_limits<int>::max() / cvt.len_mult)) {
    return std::nullopt;
  }
  const Uint32 frame_bytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  // Drops a trailing partial frame: 16-bit stereo gives frame_bytes 4, so a 1003-byte body
  // converts 1000 bytes.
  cvt.len = static_cast<int>(length - length % frame_bytes);
  // The converter works in place and needs len times len_mult bytes of room.
  std::vector<Uint8> work(static_cast<std::size_t>(cvt.len) * static_cast<std::size_t>(cvt.len_mult));
  std::copy_n(samples.get(), cvt.len, work.begin());
  cvt.buf = work.data();
  if (SDL_ConvertAudio(&cvt) != 0) return std::nullopt;
  // len_cvt is the converted size in bytes; only whole floats are copied out.
  std::vector<float> converted(static_cast<std::size_t>(cvt.len_cvt) / sizeof(float));
  std::memcpy(converted.data(), work.data(), converted.size() * sizeof(float));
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
