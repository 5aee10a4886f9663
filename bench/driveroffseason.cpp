// Benchmarks of the off-season and of a whole season cycle on a 30-team New Game league without
// expansion, the auto-save off (bench_saveload times saving). The off-season's phases together
// (End Season's rollover, Begin Free Agency Period, Begin Amateur Draft Period, the draft on the
// room's clock with the scout picking for the GM, Begin Training Camp) have a budget of half a
// second on one core; the cycle adds the silent season before them.
#include <benchmark/benchmark.h>

#include "DriverBench.h"

namespace {

void BM_OffSeason(benchmark::State& state) {
    if (!turf::bench::Staged(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        turf::bench::DriverLeague league(1998, 0);
        turf::driver::Driver& driver = league.driver;
        driver.SimulateSeason();
        driver.View().m_optAutoSave = 0;
        state.ResumeTiming();
        driver.NextSeason();
    }
}
BENCHMARK(BM_OffSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SeasonCycle(benchmark::State& state) {
    if (!turf::bench::Staged(state)) return;
    for (auto _ : state) {
        state.PauseTiming();
        turf::bench::DriverLeague league(1998, 0);
        turf::driver::Driver& driver = league.driver;
        driver.View().m_optAutoSave = 0;
        state.ResumeTiming();
        driver.Seasons(1);
    }
}
BENCHMARK(BM_SeasonCycle)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
