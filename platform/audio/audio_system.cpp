/*
 * Warns once on stderr when the members, built before this body runs, found no SoundFont.
 */
#include "platform/audio/audio_system.h"

#include <cstdio>

namespace platform::audio {

AudioSystem::AudioSystem() {
  if (!has_sound_font_) {
    std::fputs("pekaro: no General MIDI SoundFont could be loaded; the song plays silently\n", stderr);
  }
}

}  // namespace platform::audio
