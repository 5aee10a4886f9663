// Benchmark of a season: a New Game league played silently from week 1 to the awards through
// Season > Simulate Games (the week board, the game-day driver and the engine), logs off.
#include <benchmark/benchmark.h>

#include "DriverBench.h"

namespace {

void BM_SilentSeason(benchmark::State& state) {
    if (!turf::bench::Staged(state)) return;
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        turf::bench::DriverLeague league;
        turf::driver::Driver& driver = league.driver;
        state.ResumeTiming();
        driver.SimulateSeason();
        state.PauseTiming();
        games = 0;
        const CGridletView& v = driver.View();
        for (int t = 0; t < v.m_teamCount; ++t) {
            for (int s = 0; s < kSeasonSlots; ++s) games += v.m_pSchedule->Slot(t, s)[ss::kRating] > 0;
            for (int r = 0; r < kPlayoffSlots; ++r)
                games += v.m_pSchedule->PlayoffSlot(t, r)[ss::kRating] > 0;
        }
        state.ResumeTiming();
    }
    state.counters["games"] = games / 2;
}
BENCHMARK(BM_SilentSeason)->Unit(benchmark::kMillisecond);

}  // namespace
