#include "platform/audio/fluid_sequencer.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/audio/midi_file.h"

namespace platform::audio {

namespace {

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return bytes;
}

struct PlayerDeleter {
  void operator()(fluid_player_t* player) const { delete_fluid_player(player); }
};

// A song on FluidSynth's player. The player exists only while the song plays:
// every play starts a fresh one, since a player that has finished cannot be
// started again. Its tick is written on the output's thread, in the player's
// tick callback, and read on the window's thread through an atomic.
class FluidSequencer final : public SequencerDevice {
 public:
  FluidSequencer(SongSynth& synth, Mixer& mixer, std::vector<std::uint8_t> file, MidiSong song)
      : synth_(synth), mixer_(mixer), file_(std::move(file)), song_(song) {}
  ~FluidSequencer() override { Stop(); }

  std::uint32_t Length() const override { return song_.SongPointerFromTicks(song_.end_tick); }

  void Play(std::uint32_t from) override {
    const std::int64_t from_tick = std::min<std::int64_t>(song_.TicksFromSongPointer(from), song_.end_tick);
    auto rendering = mixer_.HoldRendering();
    ReleasePlayer();
    player_.reset(new_fluid_player(synth_.get()));
    tick_.store(static_cast<int>(from_tick), std::memory_order_relaxed);
    if (player_ == nullptr) return;
    fluid_player_set_tick_callback(player_.get(), &FluidSequencer::OnTick, this);
    fluid_player_add_mem(player_.get(), file_.data(), file_.size());
    if (from_tick > 0) fluid_player_seek(player_.get(), static_cast<int>(from_tick));
    fluid_player_play(player_.get());
  }

  void Stop() override {
    auto rendering = mixer_.HoldRendering();
    ReleasePlayer();
  }

  std::uint32_t Position() const override {
    // After the last event the player's tick runs on while notes die away;
    // the song's position stops at its end.
    const int tick = std::min(tick_.load(std::memory_order_relaxed), song_.end_tick);
    return song_.SongPointerFromTicks(std::max(tick, 0));
  }

 private:
  static int OnTick(void* self, int tick) {
    static_cast<FluidSequencer*>(self)->tick_.store(tick, std::memory_order_relaxed);
    return FLUID_OK;
  }

  // Deletes the player and silences every note it left sounding. Called with
  // rendering held.
  void ReleasePlayer() {
    if (player_ == nullptr) return;
    player_.reset();
    fluid_synth_system_reset(synth_.get());
  }

  SongSynth& synth_;
  Mixer& mixer_;
  const std::vector<std::uint8_t> file_;
  const MidiSong song_;
  std::unique_ptr<fluid_player_t, PlayerDeleter> player_;
  std::atomic<int> tick_{0};
};

}  // namespace

std::unique_ptr<SequencerDevice> FluidSequencerDriver::Open(const std::string& path) {
  std::optional<std::vector<std::uint8_t>> file = ReadWholeFile(path);
  if (!file) return nullptr;
  const std::optional<MidiSong> song = ReadMidiSong(*file);
  if (!song) return nullptr;
  return std::make_unique<FluidSequencer>(synth_, mixer_, std::move(*file), *song);
}

}  // namespace platform::audio
