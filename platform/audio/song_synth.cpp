/*
 * Wraps one FluidSynth synthesizer set to the mixer's sample rate, with its players timed by
 * rendered samples. Construction aborts the program when the synth cannot be made.
 * LoadGeneralMidiSoundFont loads the first usable SoundFont, and Render fills the mixer's buffer.
 */
#include "platform/audio/song_synth.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"

namespace platform::audio {

namespace {

constexpr std::array<const char*, 4> kDebianSoundFonts = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf3/default-GM.sf3",
};

bool IsFile(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(path, error);
}

}  // namespace

// A null settings object leaves synth_ null too, so both failures end in the same abort.
SongSynth::SongSynth() : settings_(new_fluid_settings()) {
  if (settings_ != nullptr) {
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", kSampleRate);
    // Players follow the rendered samples: the song's position is the audio's.
    fluid_settings_setstr(settings_.get(), "player.timing-source", "sample");
    // FluidSynth's default gain (0.2) leaves the song some 20 dB under the
    // sound effect; at 0.8 the song's loudest chord still stays below full scale.
    fluid_settings_setnum(settings_.get(), "synth.gain", 0.8);
    synth_.reset(new_fluid_synth(settings_.get()));
  }
  if (synth_ == nullptr) {
    std::fputs("pekaro: FluidSynth cannot create a synthesizer\n", stderr);
    std::abort();
  }
}

bool SongSynth::LoadGeneralMidiSoundFont() {
  char* setting = nullptr;
  std::vector<std::string> candidates;
  if (fluid_settings_dupstr(settings_.get(), "synth.default-soundfont", &setting) == FLUID_OK && setting != nullptr) {
    candidates.emplace_back(setting);
  }
  fluid_free(setting);
  // FluidSynth's configured default is tried before the fixed paths; an empty setting is skipped
  // by IsFile.
  candidates.insert(candidates.end(), kDebianSoundFonts.begin(), kDebianSoundFonts.end());
  for (const std::string& path : candidates) {
    if (IsFile(path) && fluid_synth_sfload(synth_.get(), path.c_str(), 1) != FLUID_FAILED) return true;
  }
  return false;
}

void SongSynth::Render(float* out, int frames) {
  // Left samples go to offset 0 and right samples to offset 1, each with a stride of two floats,
  // so one buffer gets interleaved stereo; frame 3 lands at out[6] and out[7].
  fluid_synth_write_float(synth_.get(), frames, out, 0, kChannels, out, 1, kChannels);
}

}  // namespace platform::audio
