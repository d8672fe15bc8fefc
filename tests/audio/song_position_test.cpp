// The song's position on FluidSynth's player, rendered offline: it follows the
// audio frames rendered, through the song's tempo map.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/audio/fluid_sequencer.h"
#include "platform/audio/media_errors.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sequencer_commands.h"
#include "platform/audio/song_synth.h"
#include "tests/audio/midi_writer.h"

namespace {

using namespace platform::audio;
using namespace testing_support;

// The whole song path without an output: the test renders the frames itself.
// No SoundFont is loaded: the players run the same, in silence.
class OfflineSong {
 public:
  // Each command goes through the same string interface the player uses. The tests treat a result
  // of 0 as success. No reply buffer is passed, so a command that answers leaves nothing to read.
  platform::MCIERROR Send(const std::string& command) {
    return media.mciSendStringA(command.c_str(), nullptr, 0, nullptr);
  }

  // Registers the song under the alias x, which every later command in these tests names. The path
  // is quoted so that a path with spaces stays one argument.
  platform::MCIERROR Open(const std::string& path) { return Send("open \"" + path + "\" type sequencer alias x"); }

  // The tests compare this reply against sixteenth-note indexes counted from the song's start, so
  // it is read as a count of sixteenths.
  long Position() {
    char reply[256];
    EXPECT_EQ(media.mciSendStringA("status x position", reply, sizeof reply, nullptr), 0u);
    return std::stol(reply);
  }

  // Renders until `seconds` of audio have been rendered since play.
  void RenderUntil(double seconds) {
    // Renders whole blocks and then one partial block, so `frames` lands exactly on the target. A
    // target at or before the frames already rendered renders nothing, so calls only move forward.
    // `frames` counts from construction, not from play, so a test that renders before playing must
    // add that time to its targets.
    const auto target = static_cast<std::int64_t>(std::llround(seconds * kSampleRate));
    std::vector<float> block(kBlockFrames * kChannels);
    while (frames < target) {
      const int count = static_cast<int>(std::min<std::int64_t>(kBlockFrames, target - frames));
      mixer.Render(block.data(), count);
      frames += count;
    }
  }
  double Rendered() const { return static_cast<double>(frames) / kSampleRate; }

  // Members are built in declaration order, and each takes the one above it. The synth must
  // therefore stay above the mixer, the driver and the command layer that refer to it.
  SongSynth synth;
  Mixer mixer{synth};
  FluidSequencerDriver driver{synth, mixer};
  SequencerCommands media{driver};
  // Frames rendered since this object was built, across play, stop and replay.
  std::int64_t frames = 0;
};

// One song to build: MIDI format 0 or 1, ticks per quarter with tempo changes as (tick, tempo)
// pairs, and the tick where the note track ends.
struct PositionCase {
  const char* name;
  std::uint16_t format;
  TempoMap tempo;
  std::int64_t end_tick;
};

Bytes SongOf(const PositionCase& c) {
  // Format 0 puts the tempo events and the notes in one track, tempo events first. Format 1 gives
  // the tempo events a conductor track of their own.
  const std::vector<TimedEvent> notes = Notes(c.tempo.ppqn / 2, c.end_tick);
  if (c.format == 0) {
    std::vector<TimedEvent> all = c.tempo.Events();
    all.insert(all.end(), notes.begin(), notes.end());
    return MidiFile(0, static_cast<std::uint16_t>(c.tempo.ppqn), {Track(all, c.end_tick)});
  }
  // The conductor track ends at its last tempo change, before the song does.
  const std::int64_t conductor_end = c.tempo.changes.empty() ? 0 : c.tempo.changes.back().first;
  return MidiFile(1, static_cast<std::uint16_t>(c.tempo.ppqn),
                  {Track(c.tempo.Events(), conductor_end), Track(notes, c.end_tick)});
}

TEST(SongPositionTest, FollowsTheTempoMapThroughRenderedFrames) {
  const PositionCase cases[] = {
      {"format 0, 96 ticks a quarter, no tempo event", 0, {96, {}}, 96 * 16},
      {"format 0, 480 ticks, tempo change mid-song", 0, {480, {{0, 500000}, {480 * 4, 300000}}}, 480 * 12},
      {"format 1, 120 ticks, slower then faster",
       1,
       {120, {{0, 750000}, {120 * 3, 250000}, {120 * 7, 1000000}}},
       120 * 10},
      {"format 1, 90 ticks: a sixteenth is 22.5 ticks", 1, {90, {{0, 400000}, {135, 600000}}}, 90 * 8},
      {"format 1, 24 ticks", 1, {24, {{0, 500000}, {24 * 2 + 5, 200000}}}, 24 * 8},
  };
  for (const PositionCase& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFile file("position.mid", SongOf(c));
    OfflineSong song;
    ASSERT_EQ(song.Open(file.path()), 0u);
    ASSERT_EQ(song.Send("play x from 0"), 0u);
    // Sixteenths in the song are the end tick times 4 over the ticks per quarter. The first case
    // gives 1536 * 4 / 96 = 64. The 90-tick case gives 720 * 4 / 90 = 32, although its sixteenth
    // is not a whole tick.
    const auto last = static_cast<std::uint32_t>(c.end_tick * 4 / c.tempo.ppqn);
    for (std::uint32_t position = 0; position < last; ++position) {
      // Reading in the middle of each sixteenth leaves half a sixteenth of slack on either side.
      // Small differences between the player and the tempo map then cannot flip the count, while
      // an error of a whole sixteenth still fails.
      song.RenderUntil(c.tempo.MiddleOfSixteenth(position));
      ASSERT_EQ(song.Position(), position) << "after " << song.frames << " frames";
    }
  }
}

TEST(SongPositionTest, HoldsTheEndOnceTheSongIsOver) {
  // At 96 ticks a quarter, a sixteenth is 24 ticks, so the track ending at tick 200 stops 8 and a
  // third sixteenths in. The test expects that end to read 8.
  const TempoMap tempo{96, {{0, 500000}}};
  const TempFile file("short.mid", MidiFile(0, 96, {Track(Notes(48, 200), 200)}));  // ends at sixteenth 8
  OfflineSong song;
  ASSERT_EQ(song.Open(file.path()), 0u);
  ASSERT_EQ(song.Send("play x from 0"), 0u);
  song.RenderUntil(tempo.MiddleOfSixteenth(7));
  EXPECT_EQ(song.Position(), 7);
  // Past the end, through the player's grace time for fading notes and after.
  for (double seconds : {1.1, 1.5, 2.5, 3.5, 6.0}) {
    song.RenderUntil(seconds);
    EXPECT_EQ(song.Position(), 8) << "at " << seconds << " s";
  }
}

TEST(SongPositionTest, StopHoldsThePositionAndPlayStartsAgain) {
  const TempoMap tempo{96, {}};
  const TempFile file("replay.mid", MidiFile(0, 96, {Track(Notes(48, 96 * 8), 96 * 8)}));  // 32 sixteenths
  OfflineSong song;
  ASSERT_EQ(song.Open(file.path()), 0u);
  // An opened song reads 0 and stays at 0 through a second of rendering. Because `frames` keeps
  // counting from construction, every later target adds that second.
  EXPECT_EQ(song.Position(), 0);
  song.RenderUntil(1.0);
  EXPECT_EQ(song.Position(), 0) << "an opened song waits for play";

  ASSERT_EQ(song.Send("play x from 0"), 0u);
  song.RenderUntil(1.0 + tempo.MiddleOfSixteenth(5));
  EXPECT_EQ(song.Position(), 5);
  // Stop freezes the count through two more seconds of audio.
  ASSERT_EQ(song.Send("stop x"), 0u);
  song.RenderUntil(3.0);
  EXPECT_EQ(song.Position(), 5);

  // "from 20" moves the count at once, before any frame is rendered.
  ASSERT_EQ(song.Send("play x from 20"), 0u);
  EXPECT_EQ(song.Position(), 20);
  song.RenderUntil(3.0 + tempo.MiddleOfSixteenth(3));
  EXPECT_EQ(song.Position(), 23);

  // Played to its end, then again from the start.
  song.RenderUntil(8.0);
  // By 8.0 s the song is expected to be over and held at its 32nd sixteenth. A new play from 0
  // then restarts the count, measured from 8.0 s.
  EXPECT_EQ(song.Position(), 32);
  ASSERT_EQ(song.Send("play x from 0"), 0u);
  song.RenderUntil(8.0 + tempo.MiddleOfSixteenth(2));
  EXPECT_EQ(song.Position(), 2);
}

TEST(SongPositionTest, BadFilesOpenNothing) {
  const Bytes good = MidiFile(0, 96, {Track(Notes(48, 400), 400)});
  Bytes absurd_length = good;
  // Raises the high bytes of a chunk length, so the chunk claims far more bytes than the file
  // holds.
  absurd_length[18] = absurd_length[19] = absurd_length[20] = 0x7F;
  // Keeps only the first 30 bytes, so the file ends inside its track.
  const Bytes missing_chunk_end(good.begin(), good.begin() + 30);
  const struct {
    const char* name;
    Bytes bytes;
  } files[] = {
      {"empty", {}},
      {"truncated", missing_chunk_end},
      {"wrong magic", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96}},
      {"absurd chunk length", absurd_length},
      {"SMPTE timing", MidiFile(0, 0xE250, {Track(Notes(48, 400), 400)})},
  };
  const TempFile good_file("good.mid", good);
  OfflineSong song;
  // One OfflineSong takes every bad file in turn, so a failed open must leave no alias behind for
  // the next one.
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const TempFile file("bad.mid", f.bytes);
    EXPECT_EQ(song.Open(file.path()), kCannotOpenFile);
  }
  EXPECT_EQ(song.Open(std::filesystem::temp_directory_path().string()), kCannotOpenFile);
  EXPECT_EQ(song.Open("/nonexistent/Bgm.Mid"), kCannotOpenFile);
  // The prefilled reply shows that a status on an unknown alias writes nothing into the buffer.
  char reply[256] = "untouched";
  EXPECT_EQ(song.media.mciSendStringA("status x position", reply, sizeof reply, nullptr), kUnknownAlias);
  EXPECT_STREQ(reply, "untouched");
  EXPECT_EQ(song.Send("close x"), kUnknownAlias);

  // Nothing was left half-open: the good song opens and plays.
  ASSERT_EQ(song.Open(good_file.path()), 0u);
  ASSERT_EQ(song.Send("play x from 0"), 0u);
  song.RenderUntil(TempoMap{96, {}}.MiddleOfSixteenth(3));
  EXPECT_EQ(song.Position(), 3);
}

TEST(SongSoundTest, TheShowsSongSoundsWithTheGeneralMidiSoundFont) {
  OfflineSong song;
  // This test needs a loaded SoundFont and PEKARO_SOURCE_DIR. Without either it fails rather than
  // skips.
  ASSERT_TRUE(song.synth.LoadGeneralMidiSoundFont());
  const char* source = std::getenv("PEKARO_SOURCE_DIR");
  ASSERT_NE(source, nullptr);
  ASSERT_EQ(song.Open(std::string(source) + "/assets/Bgm.Mid"), 0u);
  ASSERT_EQ(song.Send("play x from 0"), 0u);
  // One second of audio: kSampleRate frames of kChannels samples each.
  std::vector<float> out(kSampleRate * kChannels);
  song.mixer.Render(out.data(), kSampleRate);
  double energy = 0;
  for (float sample : out) energy += static_cast<double>(sample) * sample;
  // Takes the root mean square over every sample of both channels. A value above 1e-3 counts as
  // audible.
  EXPECT_GT(std::sqrt(energy / static_cast<double>(out.size())), 1e-3) << "one second of the song is near silent";
}

}  // namespace
