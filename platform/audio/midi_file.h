#pragma once

#include <cstdint>
#include <optional>
#include <span>

namespace platform::audio {

// What the sequencer needs to know of a Standard MIDI File besides its events.
struct MidiSong {
  int format = 0;
  int track_count = 0;
  int ppqn = 0;               // ticks per quarter note, from the header
  std::int32_t end_tick = 0;  // the latest end-of-track event of all tracks

  // A sixteenth note is ppqn / 4 ticks; a position is truncated.
  std::uint32_t SongPointerFromTicks(std::int64_t ticks) const { return static_cast<std::uint32_t>(ticks * 4 / ppqn); }
  // The first tick at which the position reads `song_pointer`.
  std::int64_t TicksFromSongPointer(std::uint32_t song_pointer) const {
    return (static_cast<std::int64_t>(song_pointer) * ppqn + 3) / 4;
  }
};

// Reads the header and checks every track of a file that FluidSynth's player
// is to play. Returns nothing for anything the player cannot play as written:
// a bad header, SMPTE timing, format 2, more tracks than the player reads
// (127), another chunk where a track should be, a chunk or event running past
// its end, a track without its end, an escape (F7) event or an unknown status
// byte, running status after a meta or system exclusive event, a data byte
// above 127, a tempo of 0, a meta event of the wrong length, or a song longer
// than the player's tick counter or than a 32-bit position in sixteenths. What
// it takes, the player plays to the same end tick.
std::optional<MidiSong> ReadMidiSong(std::span<const std::uint8_t> file);

}  // namespace platform::audio
