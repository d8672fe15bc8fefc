// The song and the sound effect, which the program reads from its own folder:
// the song's length and tempo are the show's clock, and the sound must be a
// short plain PCM file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path SourceAsset(const char* name) {
  const char* dir = std::getenv("PEKARO_SOURCE_DIR");
  return (dir ? fs::path(dir) : fs::path(".")) / "assets" / name;
}

std::vector<std::uint8_t> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Reads fields from a byte buffer. Reading past the end marks the reader
// failed and yields zeros, so a cut-off file cannot be read as a good one.
class ByteReader {
 public:
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool failed() const { return failed_; }
  bool at_end() const { return at_ == bytes_.size(); }

  std::uint8_t Peek() { return Take(1) ? bytes_[at_] : 0; }
  std::uint32_t Big(int size) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : Next(size)) value = value << 8 | byte;
    return value;
  }
  std::uint32_t Little(int size) {
    std::uint32_t value = 0, shift = 0;
    for (std::uint8_t byte : Next(size)) value |= std::uint32_t{byte} << shift, shift += 8;
    return value;
  }
  // A MIDI variable-length quantity: 7 bits a byte, high bit set on all but the last.
  std::uint32_t VarLen() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint8_t byte = static_cast<std::uint8_t>(Big(1));
      value = value << 7 | (byte & 0x7F);
      if (byte < 0x80) return value;
    }
    failed_ = true;
    return 0;
  }
  std::string Tag() {
    const auto bytes = Next(4);
    return {bytes.begin(), bytes.end()};
  }
  void Skip(std::size_t size) { Next(size); }
  ByteReader Sub(std::size_t size) {
    ByteReader sub(Next(size));
    sub.failed_ = failed_;
    return sub;
  }

 private:
  bool Take(std::size_t size) {
    if (bytes_.size() - at_ >= size) return true;
    failed_ = true;
    at_ = bytes_.size();
    return false;
  }
  std::span<const std::uint8_t> Next(std::size_t size) {
    if (!Take(size)) return {};
    const auto bytes = bytes_.subspan(at_, size);
    at_ += size;
    return bytes;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool failed_ = false;
};

struct Song {
  int format = 0;
  int declared_tracks = 0;
  int tracks = 0;
  int division = 0;  // ticks per quarter note when positive
  std::uint64_t end_tick = 0;
  std::set<std::uint32_t> tempos;  // microseconds per quarter note
  std::set<std::uint64_t> melody_instrument_ticks;
};

std::optional<Song> ReadSong(std::span<const std::uint8_t> bytes) {
  ByteReader file(bytes);
  if (file.Tag() != "MThd") return std::nullopt;
  ByteReader header = file.Sub(file.Big(4));
  Song song;
  song.format = static_cast<int>(header.Big(2));
  song.declared_tracks = static_cast<int>(header.Big(2));
  song.division = static_cast<std::int16_t>(header.Big(2));
  while (!file.at_end() && !file.failed()) {
    const std::string tag = file.Tag();
    ByteReader track = file.Sub(file.Big(4));
    if (tag != "MTrk") continue;
    ++song.tracks;
    std::uint64_t tick = 0;
    std::uint8_t status = 0;
    while (!track.at_end() && !track.failed()) {
      tick += track.VarLen();
      if (track.Peek() & 0x80) status = static_cast<std::uint8_t>(track.Big(1));
      if (status == 0) return std::nullopt;  // running status with nothing to run on
      if (status == 0xFF) {
        const std::uint32_t kind = track.Big(1);
        ByteReader data = track.Sub(track.VarLen());
        if (kind == 0x51) song.tempos.insert(data.Big(3));
      } else if (status == 0xF0 || status == 0xF7) {
        track.Skip(track.VarLen());
      } else {
        const int kind = status & 0xF0;
        track.Skip(kind == 0xC0 || kind == 0xD0 ? 1 : 2);
        if (status == 0xC0) song.melody_instrument_ticks.insert(tick);
      }
    }
    if (track.failed()) return std::nullopt;
    song.end_tick = std::max(song.end_tick, tick);
  }
  if (file.failed()) return std::nullopt;
  return song;
}

struct Sound {
  std::uint32_t format = 0, channels = 0, rate = 0, byte_rate = 0, block_align = 0, bits = 0;
  std::optional<std::uint32_t> data_bytes;
};

std::optional<Sound> ReadSound(std::span<const std::uint8_t> bytes) {
  ByteReader file(bytes);
  if (file.Tag() != "RIFF") return std::nullopt;
  ByteReader riff = file.Sub(file.Little(4));
  if (riff.Tag() != "WAVE") return std::nullopt;
  Sound sound;
  while (!riff.at_end() && !riff.failed()) {
    const std::string tag = riff.Tag();
    const std::uint32_t size = riff.Little(4);
    ByteReader chunk = riff.Sub(size);
    if (size % 2 && !riff.at_end()) riff.Skip(1);  // chunks are padded to an even length
    if (tag == "fmt ") {
      sound.format = chunk.Little(2);
      sound.channels = chunk.Little(2);
      sound.rate = chunk.Little(4);
      sound.byte_rate = chunk.Little(4);
      sound.block_align = chunk.Little(2);
      sound.bits = chunk.Little(2);
      if (chunk.failed()) return std::nullopt;
    } else if (tag == "data") {
      sound.data_bytes = size;
    }
  }
  if (riff.failed() || file.failed()) return std::nullopt;
  return sound;
}

constexpr int kFinalCurtainLastItem = 1943;  // song position of the show's last item
constexpr int kSpareBars = 3;

TEST(Song, IsAPpqnFileThatPlaysPastTheFinalCurtain) {
  const auto song = ReadSong(ReadFile(SourceAsset("Bgm.Mid")));
  ASSERT_TRUE(song) << "not a readable Standard MIDI File";
  EXPECT_LE(song->format, 1);
  EXPECT_EQ(song->tracks, song->declared_tracks);
  // The show's clock counts sixteenth notes: ticks / (division / 4).
  ASSERT_GT(song->division, 0) << "timed in SMPTE frames, not in ticks per quarter note";
  const double sixteenths = static_cast<double>(song->end_tick) * 4 / song->division;
  EXPECT_GT(sixteenths, kFinalCurtainLastItem + kSpareBars * 16);

  // One character is typed per sixteenth: 6 to 8 a second read comfortably.
  ASSERT_FALSE(song->tempos.empty());
  for (std::uint32_t microseconds_per_quarter : song->tempos) {
    const double sixteenth_seconds = microseconds_per_quarter / 4e6;
    EXPECT_GE(sixteenth_seconds, 1.0 / 8);
    EXPECT_LE(sixteenth_seconds, 1.0 / 6);
  }
}

TEST(Song, TurnsItsSectionsWhereTheScenesBegin) {
  const auto song = ReadSong(ReadFile(SourceAsset("Bgm.Mid")));
  ASSERT_TRUE(song && song->division >= 4);
  // A new section changes the melody's instrument. The clock reads whole
  // sixteenths, so the change belongs to the position it falls within.
  const std::uint64_t ticks_per_sixteenth = static_cast<std::uint64_t>(song->division) / 4;
  for (std::uint64_t start : {22, 272, 450, 716, 1190, 1584, 1934}) {
    const auto change = song->melody_instrument_ticks.lower_bound(start * ticks_per_sixteenth);
    const bool within = change != song->melody_instrument_ticks.end() && *change < (start + 1) * ticks_per_sixteenth;
    EXPECT_TRUE(within) << "no section begins at " << start;
  }
}

TEST(SoundEffect, IsSixteenBitPcmShorterThanOneSecond) {
  const auto sound = ReadSound(ReadFile(SourceAsset("Sound1.wav")));
  ASSERT_TRUE(sound) << "not a readable WAV file";
  EXPECT_EQ(sound->format, 1u) << "not PCM";
  EXPECT_EQ(sound->bits, 16u);
  ASSERT_GE(sound->channels, 1u);
  EXPECT_EQ(sound->block_align, sound->channels * 2);
  ASSERT_GT(sound->rate, 0u);
  EXPECT_EQ(sound->byte_rate, sound->rate * sound->block_align);
  ASSERT_TRUE(sound->data_bytes) << "no data chunk";
  EXPECT_EQ(*sound->data_bytes % sound->block_align, 0u);
  const double seconds = static_cast<double>(*sound->data_bytes) / sound->byte_rate;
  EXPECT_GT(seconds, 0.0);
  EXPECT_LT(seconds, 1.0);
}

TEST(Media, LiesBesideTheProgram) {
  const fs::path program_dir = PEKARO_PROGRAM_DIR;
  for (const char* name : {"Bgm.Mid", "Sound1.wav"}) {
    const auto beside = ReadFile(program_dir / name);
    EXPECT_FALSE(beside.empty()) << name << " is missing from " << program_dir;
    EXPECT_EQ(beside, ReadFile(SourceAsset(name))) << name << " differs from the one in assets/";
  }
}

}  // namespace
