#pragma once

#include <memory>
#include <string>

#include "platform/audio/mixer.h"
#include "platform/audio/sequencer_device.h"
#include "platform/audio/song_synth.h"

namespace platform::audio {

// Opens Standard MIDI Files as songs played by FluidSynth's player on `synth`,
// whose samples `mixer` renders. Both must outlive every song opened.
class FluidSequencerDriver final : public SequencerDriver {
 public:
  FluidSequencerDriver(SongSynth& synth, Mixer& mixer) : synth_(synth), mixer_(mixer) {}

  // Reads the whole file and checks it before anything is created: a file
  // that fails holds nothing open.
  std::unique_ptr<SequencerDevice> Open(const std::string& path) override;

 private:
  SongSynth& synth_;
  Mixer& mixer_;
};

}  // namespace platform::audio
