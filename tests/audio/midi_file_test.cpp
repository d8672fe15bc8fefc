// Which song files the sequencer takes, and what it reads from their headers.
#include "platform/audio/midi_file.h"

#include <gtest/gtest.h>

#include <random>

#include "tests/audio/midi_writer.h"

namespace {

using platform::audio::MidiSong;
using platform::audio::ReadMidiSong;
using namespace testing_support;

// Joins byte strings end to end, in the order given.
Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

// A track whose body is given byte for byte.
Bytes RawTrack(Bytes body) { return Chunk("MTrk", body); }

// A zero delta followed by the end-of-track meta event, used to close hand-built track bodies.
const Bytes kEnd = {0x00, 0xFF, 0x2F, 0x00};

struct GoodCase {
  const char* name;
  Bytes file;
  int format, tracks, ppqn;
  std::int32_t end_tick;
};

// end_tick is the sum of a track's deltas up to its end-of-track event, and for files with several
// tracks it is the largest such sum across them.
TEST(MidiFileTest, ReadsHeaderAndLatestTrackEnd) {
  const GoodCase cases[] = {
      {"format 0", MidiFile(0, 96, {Track(Notes(48, 400), 480)}), 0, 1, 96, 480},
      {"format 1, later end in the second track",
       MidiFile(1, 480, {Track({Tempo(0, 400000)}, 100), Track(Notes(240, 2000), 2000)}), 1, 2, 480, 2000},
      {"bytes after the end of track are ignored", MidiFile(0, 96, {RawTrack({0x10, 0xFF, 0x2F, 0x00, 0x99, 0x99})}), 0,
       1, 96, 16},
      {"sysex, text meta and running status",
       MidiFile(0, 120, {RawTrack({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xFF, 0x01, 0x02, 'h',  'i',  0x00, 0xC0,
                                   0x05, 0x00, 0x90, 0x3C, 0x40, 0x81, 0x00, 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})}),
       0, 1, 120, 128},
      {"trailing data after the last track", Concat({MidiFile(0, 96, {Track({}, 3)}), Bytes{0xDE, 0xAD}}), 0, 1, 96, 3},
      {"127 tracks", MidiFile(1, 96, std::vector<Bytes>(127, Track({}, 9))), 1, 127, 96, 9},
  };
  for (const GoodCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<MidiSong> song = ReadMidiSong(c.file);
    ASSERT_TRUE(song.has_value());
    EXPECT_EQ(song->format, c.format);
    EXPECT_EQ(song->track_count, c.tracks);
    EXPECT_EQ(song->ppqn, c.ppqn);
    EXPECT_EQ(song->end_tick, c.end_tick);
  }
}

TEST(MidiFileTest, RefusesWhatThePlayerCannotPlay) {
  const Bytes good_track = Track(Notes(48, 400), 480);
  Bytes misstated_header = Header(0, 1, 96);
  // Byte 7 is the low byte of the header's four-byte length, after the "MThd" id and three zero
  // bytes; setting it to 7 claims one more byte than the six the header actually holds.
  misstated_header[7] = 7;
  Bytes long_header = Header(0, 1, 96);
  // This header states its length of 8 correctly and really has two extra bytes, so it is refused
  // for its size rather than for an inconsistency.
  long_header[7] = 8;
  long_header.insert(long_header.end(), {0, 0});
  Bytes absurd_length = MidiFile(0, 96, {good_track});
  Bytes longest_deltas;  // nine deltas of the largest size: past 2^31 ticks
  for (int i = 0; i < 9; ++i) {
    AppendVariableLength(longest_deltas, 0x0FFFFFFF);
    // Each delta needs an event after it, and a program change with its own status byte serves
    // without relying on running status.
    longest_deltas.insert(longest_deltas.end(), {0xC0, 0x01});
  }
  longest_deltas.insert(longest_deltas.end(), kEnd.begin(), kEnd.end());
  // At one tick a quarter, 2^30 + 1 ticks fit the tick counter but end at
  // 2^32 + 4 sixteenths, past the 32-bit position.
  std::vector<TimedEvent> far_events;
  // 0x0FFFFFFF is the largest delta a four-byte variable-length number holds, so the distance is
  // covered in four steps; 4 × 0x0FFFFFFF equals 2^30 − 4, leaving a final delta of 5 to the end
  // tick.
  for (std::int64_t k = 1; k <= 4; ++k) far_events.push_back({k * 0x0FFFFFFF, {0xC0, 0x01}});
  const Bytes past_the_position = MidiFile(0, 1, {Track(far_events, (std::int64_t{1} << 30) + 1)});
  // The header chunk takes bytes 0-13, the track id takes bytes 14-17, and bytes 18-21 hold the
  // track's length, which is set here to 0xFFFFFFFF.
  absurd_length[18] = absurd_length[19] = absurd_length[20] = absurd_length[21] = 0xFF;
  const struct {
    const char* name;
    Bytes file;
  } cases[] = {
      {"empty", {}},
      {"wrong magic", Concat({Chunk("RIFF", {0, 0, 0, 1, 0, 96}), good_track})},
      {"header cut short", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0}},
      {"header longer than six bytes", Concat({long_header, good_track})},
      {"header length misstated", Concat({misstated_header, good_track})},
      {"SMPTE division", MidiFile(0, 0xE728, {good_track})},
      {"division 0", MidiFile(0, 0, {good_track})},
      {"format 2", MidiFile(2, 96, {good_track})},
      {"format 0 with two tracks", MidiFile(0, 96, {good_track, good_track})},
      {"no tracks", MidiFile(1, 96, {})},
      {"fewer tracks than the header says", Concat({Header(1, 2, 96), good_track})},
      {"128 tracks", MidiFile(1, 96, std::vector<Bytes>(128, Track({}, 1)))},
      {"absurd chunk length", absurd_length},
      {"another chunk before a track", Concat({Header(0, 1, 96), Chunk("XFIH", {1, 2, 3}), good_track})},
      {"another chunk between tracks", Concat({Header(1, 2, 24), Track({}, 5), Chunk("XFIH", {}), Track({}, 7)})},
      {"track without an end", MidiFile(0, 96, {RawTrack({0x00, 0x90, 0x3C, 0x40})})},
      {"empty track", MidiFile(0, 96, {RawTrack({})})},
      {"running status with no status before", MidiFile(0, 96, {RawTrack({0x00, 0x3C, 0x40, 0x00, 0xFF, 0x2F, 0x00})})},
      {"running status across a meta event", MidiFile(0, 96,
                                                      {RawTrack({0x00, 0x90, 0x3C, 0x40, 0x00, 0xFF, 0x01, 0x00, 0x00,
                                                                 0x3C, 0x00, 0x00, 0xFF, 0x2F, 0x00})})},
      {"data byte above 127", MidiFile(0, 96, {RawTrack({0x00, 0x90, 0x3C, 0xC0, 0x00, 0xFF, 0x2F, 0x00})})},
      {"escaped bytes (F7)", MidiFile(0, 96, {RawTrack({0x00, 0xF7, 0x01, 0xF8, 0x00, 0xFF, 0x2F, 0x00})})},
      {"system common status in a file", MidiFile(0, 96, {RawTrack({0x00, 0xF2, 0x00, 0x00, 0x00, 0xFF, 0x2F, 0x00})})},
      {"tempo of zero", MidiFile(0, 96, {RawTrack({0x00, 0xFF, 0x51, 0x03, 0, 0, 0, 0x00, 0xFF, 0x2F, 0x00})})},
      {"tempo of four bytes",
       MidiFile(0, 96, {RawTrack({0x00, 0xFF, 0x51, 0x04, 7, 0xA1, 0x20, 0, 0x00, 0xFF, 0x2F, 0x00})})},
      {"tempo of two bytes", MidiFile(0, 96, {RawTrack({0x00, 0xFF, 0x51, 0x02, 7, 0xA1, 0x00, 0xFF, 0x2F, 0x00})})},
      {"end of track with data", MidiFile(0, 96, {RawTrack({0x00, 0xFF, 0x2F, 0x01, 0x00})})},
      {"meta length past the track",
       MidiFile(0, 96, {RawTrack({0x00, 0xFF, 0x01, 0x7F, 'a', 0x00, 0xFF, 0x2F, 0x00})})},
      {"sysex length past the track",
       MidiFile(0, 96, {RawTrack({0x00, 0xF0, 0x8F, 0xFF, 0xFF, 0x7F, 0x00, 0xFF, 0x2F, 0x00})})},
      {"five-byte delta time", MidiFile(0, 96, {RawTrack({0x81, 0x80, 0x80, 0x80, 0x00, 0xFF, 0x2F, 0x00})})},
      {"song longer than the tick counter", MidiFile(0, 96, {RawTrack(longest_deltas)})},
      {"song longer than the position counts", past_the_position},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(ReadMidiSong(c.file).has_value());
  }
}

TEST(MidiFileTest, EveryCutOfAGoodFileIsRefused) {
  const Bytes file = MidiFile(1, 96, {Track({Tempo(0, 600000), Tempo(96, 300000)}, 200), Track(Notes(24, 300), 300)});
  ASSERT_TRUE(ReadMidiSong(file).has_value());
  // Every strict prefix is tried, from the empty file up to one byte short of the whole file, and
  // each must be refused.
  for (std::size_t size = 0; size < file.size(); ++size) {
    SCOPED_TRACE(size);
    EXPECT_FALSE(ReadMidiSong(std::span(file.data(), size)).has_value());
  }
}

// Damaged files must be read without reading out of bounds; the sanitizers
// watch this loop.
TEST(MidiFileTest, SurvivesRandomDamage) {
  const Bytes file = MidiFile(1, 96, {Track({Tempo(0, 600000)}, 200), Track(Notes(24, 300), 300)});
  // The fixed seed makes the same sequence of damage happen on every run, so any failure can be
  // reproduced.
  std::mt19937 random(1234);
  for (int round = 0; round < 5000; ++round) {
    Bytes damaged = file;
    const int changes = 1 + static_cast<int>(random() % 4);
    // Overwrites one to four bytes at random places; the same place may be hit twice.
    for (int i = 0; i < changes; ++i) damaged[random() % damaged.size()] = static_cast<std::uint8_t>(random());
    const std::optional<MidiSong> song = ReadMidiSong(damaged);
    // Damage may still leave a file that parses; such a file must keep the same bounds a good file
    // has.
    if (song) {
      EXPECT_GT(song->ppqn, 0);
      EXPECT_GE(song->end_tick, 0);
    }
  }
}

TEST(MidiFileTest, ConvertsTicksToSixteenths) {
  // With 90 ticks to a quarter, a sixteenth is 90 / 4 = 22.5 ticks.
  const MidiSong song{1, 1, 90, 0};  // a sixteenth is 22.5 ticks
  // Ticks convert to a sixteenth by rounding down: 22 / 22.5 = 0.98 gives 0, 23 gives 1, and 45
  // gives 2.
  EXPECT_EQ(song.SongPointerFromTicks(22), 0u);
  EXPECT_EQ(song.SongPointerFromTicks(23), 1u);
  EXPECT_EQ(song.SongPointerFromTicks(45), 2u);
  // Going the other way rounds up: sixteenth 1 begins at tick 22.5, which gives 23, so converting
  // that tick back gives 1 again.
  EXPECT_EQ(song.TicksFromSongPointer(1), 23);
  EXPECT_EQ(song.TicksFromSongPointer(2), 45);
}

}  // namespace
