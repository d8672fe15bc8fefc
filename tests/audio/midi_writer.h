#pragma once

// Builds Standard MIDI Files for the tests, and tells from a song's tempo map
// where it should be after a given time.

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace testing_support {

using Bytes = std::vector<std::uint8_t>;

inline void AppendVariableLength(Bytes& out, std::uint32_t value) {
  Bytes reversed{static_cast<std::uint8_t>(value & 0x7F)};
  while ((value >>= 7) != 0) reversed.push_back(static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
  out.insert(out.end(), reversed.rbegin(), reversed.rend());
}

inline void AppendBigEndian(Bytes& out, std::uint32_t value, int size) {
  for (int shift = 8 * (size - 1); shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

inline Bytes Chunk(std::string_view id, const Bytes& body) {
  Bytes out(id.begin(), id.end());
  AppendBigEndian(out, static_cast<std::uint32_t>(body.size()), 4);
  out.insert(out.end(), body.begin(), body.end());
  return out;
}

inline Bytes Header(std::uint16_t format, std::uint16_t tracks, std::uint16_t division) {
  Bytes body;
  AppendBigEndian(body, format, 2);
  AppendBigEndian(body, tracks, 2);
  AppendBigEndian(body, division, 2);
  return Chunk("MThd", body);
}

struct TimedEvent {
  std::int64_t tick;
  Bytes message;  // a channel message with its status byte, or a whole meta event
};

inline TimedEvent Tempo(std::int64_t tick, std::uint32_t microseconds_per_quarter) {
  return {
      tick,
      {0xFF, 0x51, 0x03, static_cast<std::uint8_t>(microseconds_per_quarter >> 16),
       static_cast<std::uint8_t>(microseconds_per_quarter >> 8), static_cast<std::uint8_t>(microseconds_per_quarter)}};
}

// A short note every `spacing` ticks from 0 to `until`, on channel 0.
inline std::vector<TimedEvent> Notes(std::int64_t spacing, std::int64_t until) {
  std::vector<TimedEvent> notes;
  for (std::int64_t tick = 0; tick + spacing / 2 <= until; tick += spacing) {
    notes.push_back({tick, {0x90, 60, 90}});
    notes.push_back({tick + spacing / 2, {0x90, 60, 0}});
  }
  return notes;
}

// An MTrk chunk of `events` in tick order, ended at `end_tick`. Repeated
// channel statuses are left out: running status.
inline Bytes Track(std::vector<TimedEvent> events, std::int64_t end_tick) {
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.tick < b.tick; });
  Bytes body;
  std::int64_t now = 0;
  std::uint8_t running_status = 0;
  for (const TimedEvent& event : events) {
    AppendVariableLength(body, static_cast<std::uint32_t>(event.tick - now));
    now = event.tick;
    const std::uint8_t status = event.message.front();
    const bool channel_message = status < 0xF0;
    const bool skip_status = channel_message && status == running_status;
    running_status = channel_message ? status : 0;
    body.insert(body.end(), event.message.begin() + (skip_status ? 1 : 0), event.message.end());
  }
  AppendVariableLength(body, static_cast<std::uint32_t>(end_tick - now));
  body.insert(body.end(), {0xFF, 0x2F, 0x00});
  return Chunk("MTrk", body);
}

inline Bytes MidiFile(std::uint16_t format, std::uint16_t ppqn, const std::vector<Bytes>& tracks) {
  Bytes file = Header(format, static_cast<std::uint16_t>(tracks.size()), ppqn);
  for (const Bytes& track : tracks) file.insert(file.end(), track.begin(), track.end());
  return file;
}

// The tempo map of a song: tempo changes in tick order, 120 beats a minute
// before the first.
struct TempoMap {
  int ppqn;
  std::vector<std::pair<std::int64_t, std::uint32_t>> changes;  // tick, microseconds per quarter

  double SecondsAt(double tick) const {
    double seconds = 0, from = 0;
    std::uint32_t tempo = 500000;
    for (const auto& [at, next_tempo] : changes) {
      if (at >= tick) break;
      seconds += (static_cast<double>(at) - from) * tempo / 1e6 / ppqn;
      from = static_cast<double>(at);
      tempo = next_tempo;
    }
    return seconds + (tick - from) * tempo / 1e6 / ppqn;
  }
  // The middle of sixteenth `position` in time: the instant furthest from a
  // change of the reported position.
  double MiddleOfSixteenth(std::uint32_t position) const {
    const double sixteenth = ppqn / 4.0;
    return (SecondsAt(position * sixteenth) + SecondsAt((position + 1) * sixteenth)) / 2;
  }
  std::vector<TimedEvent> Events() const {
    std::vector<TimedEvent> events;
    for (const auto& [tick, tempo] : changes) events.push_back(Tempo(tick, tempo));
    return events;
  }
};

// A file of the test's own, removed with the object.
class TempFile {
 public:
  TempFile(std::string_view name, const Bytes& bytes)
      : path_(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
    std::ofstream(path_, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  ~TempFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace testing_support
