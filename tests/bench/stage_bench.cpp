// The cost of typing one character into the grid, and of one refresh of the
// whole stage into the presenter: a catching-up timer event does both dozens of
// times in a row.
#include <benchmark/benchmark.h>

#include "player/put_cell.h"
#include "tests/support/form_fixture.h"

namespace {

void BM_PutCell(benchmark::State& state, std::uint8_t colour_code) {
  testing_support::FormFixture fixture;
  fixture.form.show.BaseFontSize = 25;
  player::PutCell(fixture.form, "語", colour_code, 0, 3, 4);  // the glyph is rendered once, then cached
  for (auto _ : state) {
    player::PutCell(fixture.form, "語", colour_code, 0, 3, 4);
    benchmark::DoNotOptimize(fixture.form.picMAIN.pixels().data());
  }
}
BENCHMARK_CAPTURE(BM_PutCell, plain, 15);
BENCHMARK_CAPTURE(BM_PutCell, shadowed, 17);

void BM_StageRefresh(benchmark::State& state) {
  testing_support::FormFixture fixture;
  for (auto _ : state) {
    fixture.form.picMAIN.Refresh();
    benchmark::DoNotOptimize(fixture.os.presenter.last_frame.data());
  }
}
BENCHMARK(BM_StageRefresh);

}  // namespace
