// The sound effect: loaded, converted and mixed over the song.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/audio/mixer.h"
#include "platform/audio/song_synth.h"
#include "platform/audio/wav_sound_player.h"
#include "tests/audio/midi_writer.h"

namespace {

using namespace platform::audio;
using testing_support::Bytes;
using testing_support::TempFile;

// Writes the low `size` bytes of `value`, least significant first. A negative sample cast to
// uint32 keeps its two's-complement low bytes, so -8192 at 16 bits is written as 0x00, 0xE0.
void AppendLittleEndian(Bytes& out, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// A PCM WAV file of `frames` frames, every sample `value`.
Bytes Wav(int channels, int rate, int bits, int frames, std::int32_t value, std::uint16_t format_tag = 1) {
  Bytes data;
  // Each sample takes bits / 8 bytes. An 8-bit value such as 192 is written as-is, and unsigned
  // 8-bit WAV reads it as 64 above its midpoint of 128.
  for (int i = 0; i < frames * channels; ++i) AppendLittleEndian(data, static_cast<std::uint32_t>(value), bits / 8);
  Bytes wav = {'R', 'I', 'F', 'F'};
  // The RIFF size counts everything after itself: 36 bytes from "WAVE" through the data length,
  // plus the data.
  AppendLittleEndian(wav, static_cast<std::uint32_t>(36 + data.size()), 4);
  wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  AppendLittleEndian(wav, 16, 4);
  AppendLittleEndian(wav, format_tag, 2);
  AppendLittleEndian(wav, static_cast<std::uint32_t>(channels), 2);
  AppendLittleEndian(wav, static_cast<std::uint32_t>(rate), 4);
  // The byte rate and block align follow from the layout. For 16-bit stereo at 44100 that gives
  // 44100 * 2 * 16 / 8 = 176400 bytes a second and 4-byte frames.
  AppendLittleEndian(wav, static_cast<std::uint32_t>(rate * channels * bits / 8), 4);
  AppendLittleEndian(wav, static_cast<std::uint32_t>(channels * bits / 8), 2);
  AppendLittleEndian(wav, static_cast<std::uint32_t>(bits), 2);
  wav.insert(wav.end(), {'d', 'a', 't', 'a'});
  AppendLittleEndian(wav, static_cast<std::uint32_t>(data.size()), 4);
  wav.insert(wav.end(), data.begin(), data.end());
  return wav;
}

// `wav` with the chunk length at byte `offset` replaced by an absurd one.
Bytes WithAbsurdLength(Bytes wav, std::size_t offset) {
  // Writes 0xF0, 0xFF, 0xFF, 0xFF, which reads little-endian as 0xFFFFFFF0, far beyond any file
  // these tests write.
  for (std::size_t i = 0; i < 4; ++i) wav[offset + i] = i == 0 ? 0xF0 : 0xFF;
  return wav;
}
// These are offsets in Wav's fixed layout. The format length follows "RIFF", the size, "WAVE" and
// "fmt " at byte 16. The data length is the last four bytes of the 44-byte header, at byte 40.
constexpr std::size_t kFormatLengthAt = 16, kDataLengthAt = 40;

// The mixer over a synth with no SoundFont and no song: silence, so every
// sample heard is the effect's.
class SoundPlayerTest : public testing::Test {
 protected:
  std::vector<float> Render(int frames) {
    // The buffer is prefilled with 99, so any sample the mixer fails to write counts as heard
    // rather than as silence.
    std::vector<float> out(static_cast<std::size_t>(frames) * kChannels, 99.0f);
    mixer.Render(out.data(), frames);
    return out;
  }
  // Renders `frames` frames: how many are not silent (an empty synth is off
  // zero by a hair only), and the sample of both channels in the middle of them.
  struct Heard {
    int frames = 0;
    float left = 0, right = 0;
  };
  Heard Listen(int frames) {
    const std::vector<float> out = Render(frames);
    Heard heard;
    for (int i = 0; i < frames; ++i) {
      if (std::abs(out[2 * i]) > 1e-5f || std::abs(out[2 * i + 1]) > 1e-5f) ++heard.frames;
    }
    // Samples the middle of the first heard.frames frames. That is the middle of the sound only
    // when the sound starts at frame 0 and has no gaps, as these tests arrange. With nothing
    // heard, it reads frame 0.
    const auto middle = static_cast<std::size_t>(heard.frames / 2);
    heard.left = out[2 * middle];
    heard.right = out[2 * middle + 1];
    return heard;
  }

  SongSynth synth;
  Mixer mixer{synth};
  // The player mixes into the same mixer that Render draws from, so its sound is what Listen
  // hears.
  WavSoundPlayer player{mixer};
};

TEST_F(SoundPlayerTest, PlaysFilesOfEveryLayoutAtTheMixersRate) {
  const struct {
    const char* name;
    Bytes wav;
    float value;
    int frames;  // at the mixer's rate
  } cases[] = {
      {"16-bit stereo at 44100", Wav(2, 44100, 16, 4410, 16384), 0.5f, 4410},
      {"16-bit mono at 44100", Wav(1, 44100, 16, 1000, -8192), -0.25f, 1000},
      {"8-bit mono at 22050", Wav(1, 22050, 8, 2205, 192), 0.5f, 4410},
  };
  // Expected values: 16384 / 32768 = 0.5 and -8192 gives -0.25. The 8-bit 192 gives (192 - 128) /
  // 128 = 0.5, and its 2205 frames at 22050 are 0.1 s, which is 4410 frames at the mixer's rate.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFile file("effect.wav", c.wav);
    ASSERT_EQ(player.sndPlaySoundA(file.path().c_str(), platform::SND_ASYNC), 1);
    // 2000 extra frames let the sound end inside the window, so its length can be counted. They
    // also leave the player idle before the next case.
    const Heard heard = Listen(c.frames + 2000);
    // Resampling may blur the edges by a few frames, and ripple a little.
    EXPECT_NEAR(heard.frames, c.frames, 40);
    EXPECT_NEAR(heard.left, c.value, 5e-3);
    EXPECT_NEAR(heard.right, c.value, 5e-3);
  }
}

TEST_F(SoundPlayerTest, ASecondSoundReplacesOneStillPlaying) {
  const TempFile first("first.wav", Wav(2, 44100, 16, 44100, 8192));
  const TempFile second("second.wav", Wav(2, 44100, 16, 1000, -16384));
  ASSERT_EQ(player.sndPlaySoundA(first.path().c_str(), platform::SND_ASYNC), 1);
  EXPECT_EQ(Listen(500).frames, 500);
  // The first sound is one second at 0.25. After 500 of its frames, a 1000-frame sound at -0.5
  // takes its place.
  ASSERT_EQ(player.sndPlaySoundA(second.path().c_str(), platform::SND_ASYNC), 1);
  const Heard heard = Listen(3000);
  EXPECT_EQ(heard.frames, 1000) << "the first sound does not come back";
  EXPECT_NEAR(heard.left, -0.5f, 1e-3);
}

TEST_F(SoundPlayerTest, AFileThatCannotPlayPlaysNothingAndFails) {
  Bytes cut_in_format = Wav(2, 44100, 16, 10, 100);
  // Keeps 30 bytes: the 20 bytes before the format body and 10 of the format chunk's 16.
  cut_in_format.resize(30);
  const struct {
    const char* name;
    Bytes bytes;
  } files[] = {
      {"empty", {}},
      {"wrong magic", Bytes{'R', 'I', 'F', 'X', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}},
      {"cut inside the format chunk", cut_in_format},
      {"absurd format chunk length", WithAbsurdLength(Wav(2, 44100, 16, 10, 100), kFormatLengthAt)},
      {"unknown encoding", Wav(2, 44100, 16, 10, 100, 0x1234)},
      {"no channels", Wav(0, 44100, 16, 10, 100)},
      {"a song, not a sound", testing_support::MidiFile(0, 96, {testing_support::Track({}, 10)})},
  };
  // A one-second sound at 0.25 plays through every failure below. The last check shows that none
  // of the failures stopped it.
  const TempFile playing("playing.wav", Wav(2, 44100, 16, 44100, 8192));
  ASSERT_EQ(player.sndPlaySoundA(playing.path().c_str(), platform::SND_ASYNC), 1);
  for (const auto& f : files) {
    SCOPED_TRACE(f.name);
    const TempFile file("bad.wav", f.bytes);
    EXPECT_EQ(player.sndPlaySoundA(file.path().c_str(), platform::SND_ASYNC), 0);
  }
  EXPECT_EQ(player.sndPlaySoundA(std::filesystem::temp_directory_path().c_str(), platform::SND_ASYNC), 0);
  EXPECT_EQ(player.sndPlaySoundA("/nonexistent/Sound1.wav", platform::SND_ASYNC), 0);
  EXPECT_EQ(player.sndPlaySoundA(nullptr, platform::SND_ASYNC), 0);
  // Flags of 0 ask for synchronous play, which is refused even for a good file.
  EXPECT_EQ(player.sndPlaySoundA(playing.path().c_str(), 0), 0) << "only asynchronous play is offered";
  const Heard heard = Listen(100);
  EXPECT_EQ(heard.frames, 100) << "the sound already playing goes on";
  EXPECT_NEAR(heard.left, 0.25f, 1e-3);
}

TEST_F(SoundPlayerTest, ADataChunkLongerThanTheFilePlaysWhatItHolds) {
  const TempFile file("cut.wav", WithAbsurdLength(Wav(2, 44100, 16, 1000, 16384), kDataLengthAt));
  ASSERT_EQ(player.sndPlaySoundA(file.path().c_str(), platform::SND_ASYNC), 1);
  // The data length claims 0xFFFFFFF0 bytes, but only 1000 frames follow, and exactly those play.
  EXPECT_EQ(Listen(3000).frames, 1000);
}

TEST_F(SoundPlayerTest, WithoutASoundTheMixIsSilent) { EXPECT_EQ(Listen(1000).frames, 0); }

}  // namespace
