// Benchmark of the year-end rollover: End Season on a 30-team New Game league whose season was played
// silently (untimed), the evaluation answered Continue; the auto-save is off (bench_saveload times
// saving). One part of the off-season's budget of half a second.
#include <benchmark/benchmark.h>

#include "DriverBench.h"

namespace {

void BM_RollOver(benchmark::State& state) {
    if (!turf::bench::Staged(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        turf::bench::DriverLeague league;
        turf::driver::Driver& driver = league.driver;
        driver.SimulateSeason();
        driver.View().m_optAutoSave = 0;
        state.ResumeTiming();
        driver.EndSeason(false);
    }
}
BENCHMARK(BM_RollOver)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
