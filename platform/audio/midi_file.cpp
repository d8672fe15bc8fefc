#include "platform/audio/midi_file.h"

#include <algorithm>
#include <limits>

namespace platform::audio {

namespace {

// FluidSynth reads the track count's low byte as a signed character, so 127
// tracks is the most it plays.
constexpr int kMaxTracks = 127;
constexpr std::int64_t kMaxTick = std::numeric_limits<std::int32_t>::max();

// Reads bytes from a span and fails, rather than reading past its end.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool AtEnd() const { return pos_ == bytes_.size(); }
  std::size_t Remaining() const { return bytes_.size() - pos_; }

  bool Byte(std::uint8_t& out) {
    if (AtEnd()) return false;
    out = bytes_[pos_++];
    return true;
  }
  bool Peek(std::uint8_t& out) const {
    if (AtEnd()) return false;
    out = bytes_[pos_];
    return true;
  }
  bool BigEndian(int size, std::uint32_t& out) {
    if (Remaining() < static_cast<std::size_t>(size)) return false;
    out = 0;
    for (int i = 0; i < size; ++i) out = out << 8 | bytes_[pos_++];
    return true;
  }
  // A variable-length quantity: at most four bytes, seven bits each.
  bool VariableLength(std::uint32_t& out) {
    out = 0;
    for (int i = 0; i < 4; ++i) {
      std::uint8_t b = 0;
      if (!Byte(b)) return false;
      out = out << 7 | (b & 0x7F);
      if ((b & 0x80) == 0) return true;
    }
    return false;
  }
  bool Take(std::size_t size, std::span<const std::uint8_t>& out) {
    if (Remaining() < size) return false;
    out = bytes_.subspan(pos_, size);
    pos_ += size;
    return true;
  }
  bool Skip(std::size_t size) {
    std::span<const std::uint8_t> skipped;
    return Take(size, skipped);
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

bool DataBytes(ByteReader& track, int count) {
  for (int i = 0; i < count; ++i) {
    std::uint8_t b = 0;
    if (!track.Byte(b) || b > 0x7F) return false;
  }
  return true;
}

// The lengths that FluidSynth insists on for the meta events it interprets.
bool MetaLengthFits(std::uint8_t type, std::uint32_t length) {
  switch (type) {
    case 0x2F: return length == 0;  // end of track
    case 0x51: return length == 3;  // tempo
    case 0x54: return length == 5;  // SMPTE offset
    case 0x58: return length == 4;  // time signature
    case 0x59: return length == 2;  // key signature
    default: return true;
  }
}

// Returns the tick of the track's end-of-track event, or nothing. Running
// status carries over channel messages only.
std::optional<std::int64_t> ReadTrack(std::span<const std::uint8_t> chunk) {
  ByteReader track(chunk);
  std::int64_t tick = 0;
  std::uint8_t running_status = 0;
  while (true) {
    std::uint32_t delta = 0;
    std::uint8_t status = 0;
    if (!track.VariableLength(delta) || !track.Peek(status)) return std::nullopt;
    tick += delta;
    if (tick > kMaxTick) return std::nullopt;
    if (status & 0x80) {
      track.Byte(status);
    } else if (running_status != 0) {
      status = running_status;
    } else {
      return std::nullopt;
    }

    if (status < 0xF0) {
      running_status = status;
      const int data_count = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
      if (!DataBytes(track, data_count)) return std::nullopt;
      continue;
    }
    running_status = 0;
    // FluidSynth takes system exclusive messages whole, never the F7 escape.
    if (status == 0xF0) {
      std::uint32_t length = 0;
      if (!track.VariableLength(length) || !track.Skip(length)) return std::nullopt;
      continue;
    }
    if (status != 0xFF) return std::nullopt;
    std::uint8_t type = 0;
    std::uint32_t length = 0;
    std::span<const std::uint8_t> data;
    if (!track.Byte(type) || type > 0x7F || !track.VariableLength(length) || !MetaLengthFits(type, length) ||
        !track.Take(length, data)) {
      return std::nullopt;
    }
    if (type == 0x51 && data[0] == 0 && data[1] == 0 && data[2] == 0) return std::nullopt;
    if (type == 0x2F) return tick;  // FluidSynth ignores what follows in the chunk
  }
}

}  // namespace

std::optional<MidiSong> ReadMidiSong(std::span<const std::uint8_t> file) {
  ByteReader reader(file);
  std::span<const std::uint8_t> magic;
  std::uint32_t header_length = 0, format = 0, track_count = 0, division = 0;
  if (!reader.Take(4, magic) || !std::equal(magic.begin(), magic.end(), "MThd") ||
      !reader.BigEndian(4, header_length) || header_length != 6 || !reader.BigEndian(2, format) ||
      !reader.BigEndian(2, track_count) || !reader.BigEndian(2, division)) {
    return std::nullopt;
  }
  const bool format_fits = (format == 0 && track_count == 1) || (format == 1 && track_count >= 1);
  // Division with its top bit set counts SMPTE frames, which the player cannot follow.
  if (!format_fits || track_count > kMaxTracks || division == 0 || (division & 0x8000) != 0) return std::nullopt;

  MidiSong song;
  song.format = static_cast<int>(format);
  song.track_count = static_cast<int>(track_count);
  song.ppqn = static_cast<int>(division);
  std::int64_t end_tick = 0;
  for (std::uint32_t track = 0; track < track_count; ++track) {
    std::span<const std::uint8_t> id, chunk;
    std::uint32_t length = 0;
    // The standard lets other chunks stand between tracks, but FluidSynth's
    // player stops loading at one, so such a file cannot play.
    if (!reader.Take(4, id) || !std::equal(id.begin(), id.end(), "MTrk") || !reader.BigEndian(4, length) ||
        !reader.Take(length, chunk)) {
      return std::nullopt;
    }
    const std::optional<std::int64_t> track_end = ReadTrack(chunk);
    if (!track_end) return std::nullopt;
    end_tick = std::max(end_tick, *track_end);
  }
  // At fewer than four ticks a quarter, a song within the tick counter can
  // still end past the last position the 32-bit song pointer reads.
  if (end_tick * 4 / song.ppqn > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  song.end_tick = static_cast<std::int32_t>(end_tick);
  return song;
}

}  // namespace platform::audio
