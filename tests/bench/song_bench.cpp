// The song clock: the cost of one position request (every timer event makes
// one), the cost of rendering the song, and how far the reported position
// strays from the audio rendered.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/audio/audio_format.h"
#include "platform/audio/fluid_sequencer.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sequencer_commands.h"
#include "platform/audio/song_synth.h"
#include "tests/audio/midi_writer.h"

namespace {

using namespace platform::audio;
using namespace testing_support;

struct Song {
  explicit Song(const std::string& path, bool with_sound) {
    if (with_sound && !synth.LoadGeneralMidiSoundFont()) std::fputs("no SoundFont: rendering silence\n", stderr);
    Send("open \"" + path + "\" type sequencer alias x");
    Send("play x from 0");
  }
  void Send(const std::string& command) {
    if (media.mciSendStringA(command.c_str(), nullptr, 0, nullptr) != 0)
      std::fprintf(stderr, "failed: %s\n", command.c_str());
  }
  long Position() {
    char reply[256];
    media.mciSendStringA("status x position", reply, sizeof reply, nullptr);
    return std::stol(reply);
  }
  void RenderBlock() {
    mixer.Render(block.data(), kBlockFrames);
    frames += kBlockFrames;
  }

  SongSynth synth;
  Mixer mixer{synth};
  FluidSequencerDriver driver{synth, mixer};
  SequencerCommands media{driver};
  std::vector<float> block = std::vector<float>(kBlockFrames * kChannels);
  std::int64_t frames = 0;
};

const std::string kShowSong = std::string(PEKARO_ASSETS) + "/Bgm.Mid";

void BM_StatusPositionRoundTrip(benchmark::State& state) {
  Song song(kShowSong, false);
  for (int i = 0; i < 100; ++i) song.RenderBlock();  // mid-song
  char reply[256];
  for (auto _ : state) {
    song.media.mciSendStringA("status x position", reply, sizeof reply, nullptr);
    benchmark::DoNotOptimize(reply);
  }
}
BENCHMARK(BM_StatusPositionRoundTrip);

// One second of the show's song with the General MIDI SoundFont; the time per
// iteration is the render cost of one second of song.
void BM_RenderOneSecondOfSong(benchmark::State& state) {
  Song song(kShowSong, true);
  constexpr int kBlocksPerSecond = kSampleRate / kBlockFrames;
  long last_position = -1;
  for (auto _ : state) {
    for (int i = 0; i < kBlocksPerSecond; ++i) song.RenderBlock();
    benchmark::DoNotOptimize(song.block.data());
    state.PauseTiming();
    // A second without a move means the song is over: only playing seconds count.
    if (const long position = song.Position(); position != last_position) {
      last_position = position;
    } else {
      song.Send("play x from 0");
      last_position = -1;
    }
    state.ResumeTiming();
  }
}
BENCHMARK(BM_RenderOneSecondOfSong)->Unit(benchmark::kMillisecond);

// For every sixteenth of a song with tempo changes: when the position read
// between blocks first reaches it, against the moment the rendered audio
// reaches it by the tempo map. Reported in milliseconds; a block is 11.6 ms.
void BM_PositionErrorAgainstRenderedAudio(benchmark::State& state) {
  const TempoMap tempo{96, {{0, 500000}, {96 * 40, 350000}, {96 * 90, 650000}}};
  constexpr std::int64_t kEnd = 96 * 120;
  const TempFile file("bench.mid", MidiFile(1, 96, {Track(tempo.Events(), 96 * 90), Track(Notes(48, kEnd), kEnd)}));
  std::vector<double> errors_ms;
  for (auto _ : state) {
    Song song(file.path(), false);
    const long last = kEnd * 4 / tempo.ppqn;
    long reached = 0;
    while (reached < last) {
      song.RenderBlock();
      for (const long now = song.Position(); reached < now;) {
        ++reached;
        const double due = tempo.SecondsAt(reached * tempo.ppqn / 4.0);
        errors_ms.push_back((static_cast<double>(song.frames) / kSampleRate - due) * 1000.0);
      }
    }
  }
  std::vector<double> magnitude(errors_ms.size());
  std::transform(errors_ms.begin(), errors_ms.end(), magnitude.begin(), [](double e) { return std::abs(e); });
  std::sort(magnitude.begin(), magnitude.end());
  state.counters["error_median_ms"] = magnitude[magnitude.size() / 2];
  state.counters["error_max_ms"] = magnitude.back();
  state.counters["early_max_ms"] = -std::min(0.0, *std::min_element(errors_ms.begin(), errors_ms.end()));
}
BENCHMARK(BM_PositionErrorAgainstRenderedAudio)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
