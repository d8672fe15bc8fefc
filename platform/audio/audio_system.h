#pragma once

#include "platform/audio/audio_output.h"
#include "platform/audio/fluid_sequencer.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sequencer_commands.h"
#include "platform/audio/song_synth.h"
#include "platform/audio/wav_sound_player.h"

namespace platform::audio {

// The song and the sound effect, put together in the one order that shuts
// them down safely: the members are destroyed in reverse, so the output stops
// first, then songs and their players go, and the synth goes last.
class AudioSystem {
 public:
  // Loads the SoundFont and starts the output; says on stderr what it had to
  // do without.
  AudioSystem();

  MediaControl& media() { return media_; }
  SoundPlayer& sound() { return sound_; }

 private:
  SongSynth synth_;
  const bool has_sound_font_ = synth_.LoadGeneralMidiSoundFont();  // before the output starts rendering
  Mixer mixer_{synth_};
  FluidSequencerDriver driver_{synth_, mixer_};
  SequencerCommands media_{driver_};
  WavSoundPlayer sound_{mixer_};
  AudioOutput output_{mixer_};  // declared last: the first to stop
};

}  // namespace platform::audio
