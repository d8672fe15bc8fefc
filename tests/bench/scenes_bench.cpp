// The cost of one item of each effect, and of a timer event that arrives so
// late that it draws a whole step with its refreshes: the heaviest single
// calls the scenes make.
#include <benchmark/benchmark.h>

#include "scenes/reveals.h"
#include "scenes/scene_table.h"
#include "scenes/transitions.h"
#include "tests/scenes/coded_pictures.h"
#include "tests/support/form_fixture.h"

namespace {

struct ReadyForm {
  ReadyForm() {
    for (platform::Canvas& canvas : fixture.form.picWORK) canvas.SetPersistentImage(true);
  }
  testing_support::FormFixture fixture{scenes::kSceneTable, testing_support::CodedPictures()};
};

void BM_Item(benchmark::State& state, void (*draw)(player::MainForm&, int), int item) {
  ReadyForm ready;
  for (auto _ : state) {
    draw(ready.fixture.form, item);
    benchmark::DoNotOptimize(ready.fixture.form.picMAIN.pixels().data());
  }
}
BENCHMARK_CAPTURE(
    BM_Item, MosaicReveal, [](player::MainForm& f, int i) { scenes::MosaicReveal(f, 4, 340, 136, i); }, 0);
BENCHMARK_CAPTURE(
    BM_Item, BlindReveal, [](player::MainForm& f, int i) { scenes::BlindReveal(f, 2, 330, 150, i); }, 0);
BENCHMARK_CAPTURE(BM_Item, BannerReveal, scenes::BannerReveal, 0);
BENCHMARK_CAPTURE(BM_Item, DotDissolve, scenes::DissolveStage, 0);
BENCHMARK_CAPTURE(BM_Item, LineCurtain, scenes::LineCurtain, 0);
BENCHMARK_CAPTURE(
    BM_Item, TileWipe, [](player::MainForm& f, int i) { scenes::TileWipe(f, 15, i); }, 0);

// One event long after the step's start: every item drawn and refreshed.
void BM_LateStep(benchmark::State& state, std::uint8_t scene, std::uint8_t step) {
  ReadyForm ready;
  player::ShowState& show = ready.fixture.form.show;
  for (auto _ : state) {
    show.SceneNo = scene;
    show.StepNo = step;
    show.Tick = 0;
    show.MusicPos = 100000;
    scenes::kSceneTable[scene](ready.fixture.form);
    benchmark::DoNotOptimize(ready.fixture.form.picMAIN.pixels().data());
  }
}
BENCHMARK_CAPTURE(BM_LateStep, mosaic_scene3_step10, 3, 10)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LateStep, dissolve_scene3_step13, 3, 13)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_LateStep, curtain_scene5_step7, 5, 7)->Unit(benchmark::kMillisecond);

}  // namespace
