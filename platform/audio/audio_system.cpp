#include "platform/audio/audio_system.h"

#include <cstdio>

namespace platform::audio {

AudioSystem::AudioSystem() {
  if (!synth_.LoadGeneralMidiSoundFont()) {
    std::fputs("pekaro: no General MIDI SoundFont could be loaded; the song plays silently\n", stderr);
  }
}

}  // namespace platform::audio
