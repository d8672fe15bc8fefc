// The song played through the output in real time: on SDL's dummy audio
// driver, and in silence when no audio device opens at all.
#include "platform/audio/audio_output.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/audio/audio_system.h"
#include "platform/audio/fluid_sequencer.h"
#include "platform/audio/sequencer_commands.h"
#include "tests/audio/midi_writer.h"

namespace {

using namespace platform::audio;
using namespace std::chrono_literals;
using testing_support::TempFile;

long Position(platform::MediaControl& media) {
  char reply[256];
  EXPECT_EQ(media.mciSendStringA("status x position", reply, sizeof reply, nullptr), 0u);
  return std::stol(reply);
}

// Waits, for a few seconds at most, until the song has moved past `position`.
bool MovesPast(platform::MediaControl& media, long position) {
  for (auto waited = 0ms; waited < 5s; waited += 10ms) {
    if (Position(media) > position) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

std::string SongPath() {
  const char* source = std::getenv("PEKARO_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/assets/";
}

class AudioOutputTest : public testing::TestWithParam<const char*> {};

TEST_P(AudioOutputTest, ClocksTheSongInRealTimeAndStopsForGood) {
  setenv("SDL_AUDIODRIVER", GetParam(), 1);
  const TempFile file("song.mid", testing_support::MidiFile(0, 96, {testing_support::Track({}, 96 * 600)}));
  SongSynth synth;
  Mixer mixer{synth};
  FluidSequencerDriver driver{synth, mixer};
  SequencerCommands media{driver};
  ASSERT_EQ(media.mciSendStringA(("open \"" + file.path() + "\" type sequencer alias x").c_str(), nullptr, 0, nullptr),
            0u);
  ASSERT_EQ(media.mciSendStringA("play x from 0", nullptr, 0, nullptr), 0u);
  {
    AudioOutput output(mixer);
    EXPECT_EQ(output.audible(), std::string(GetParam()) == "dummy");
    EXPECT_TRUE(MovesPast(media, 2));
  }
  const long stopped_at = Position(media);
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(Position(media), stopped_at) << "nothing renders once the output is gone";
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioOutputTest, testing::Values("dummy", "no-such-driver"));

// The pieces as the program puts them together, with the show's own song and
// sound.
TEST(AudioSystemTest, PlaysTheShowsSongAndSound) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  AudioSystem audio;
  const std::string open = "open \"" + SongPath() + "Bgm.Mid\" type sequencer alias x";
  ASSERT_EQ(audio.media().mciSendStringA(open.c_str(), nullptr, 0, nullptr), 0u);
  ASSERT_EQ(audio.media().mciSendStringA("play x from 0", nullptr, 0, nullptr), 0u);
  EXPECT_TRUE(MovesPast(audio.media(), 0));
  EXPECT_EQ(audio.sound().sndPlaySoundA((SongPath() + "Sound1.wav").c_str(), platform::SND_ASYNC), 1);
  EXPECT_EQ(audio.media().mciSendStringA("stop x", nullptr, 0, nullptr), 0u);
  EXPECT_EQ(audio.media().mciSendStringA("close x", nullptr, 0, nullptr), 0u);
}

}  // namespace
