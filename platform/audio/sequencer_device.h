#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform::audio {

// One song opened on the sequencer. Positions are in song-pointer units
// (sixteenth notes). Called on the window's thread only.
class SequencerDevice {
 public:
  // Stops the song and frees everything it holds.
  virtual ~SequencerDevice() = default;
  // The song's end.
  virtual std::uint32_t Length() const = 0;
  // Plays from `from` (at most Length()) and returns at once.
  virtual void Play(std::uint32_t from) = 0;
  // Stops the song where it is; a stopped song stays stopped.
  virtual void Stop() = 0;
  // Where the song is: 0 before it first plays, held while stopped, and held
  // at Length() once the song has ended.
  virtual std::uint32_t Position() const = 0;
};

// Opens songs from files.
class SequencerDriver {
 public:
  virtual ~SequencerDriver() = default;
  // Null when the file is missing, unreadable or not a song that can play.
  virtual std::unique_ptr<SequencerDevice> Open(const std::string& path) = 0;
};

}  // namespace platform::audio
