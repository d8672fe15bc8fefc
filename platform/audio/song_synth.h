#pragma once

#include <fluidsynth.h>

#include <memory>

namespace platform::audio {

// FluidSynth's synthesizer with no audio driver of its own: the mixer pulls
// samples from it. Its MIDI file players count time by the samples it
// renders, never by a wall clock.
class SongSynth {
 public:
  // Aborts with a message if FluidSynth cannot create a synthesizer at all,
  // which happens only when memory runs out.
  SongSynth();

  // Loads a General MIDI SoundFont: FluidSynth's own default setting, then
  // the standard Debian paths, the first that loads. False if none does: the
  // synth then renders silence, and its players still run.
  bool LoadGeneralMidiSoundFont();

  // Renders `frames` interleaved stereo frames into `out`, overwriting it,
  // and moves every player on the synth forward by as many samples.
  void Render(float* out, int frames);

  fluid_synth_t* get() const { return synth_.get(); }

 private:
  struct SettingsDeleter {
    void operator()(fluid_settings_t* settings) const { delete_fluid_settings(settings); }
  };
  struct SynthDeleter {
    void operator()(fluid_synth_t* synth) const { delete_fluid_synth(synth); }
  };
  std::unique_ptr<fluid_settings_t, SettingsDeleter> settings_;
  std::unique_ptr<fluid_synth_t, SynthDeleter> synth_;  // declared after settings_: deleted first
};

}  // namespace platform::audio
