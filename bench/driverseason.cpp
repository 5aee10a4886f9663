// Benchmark of a season: a New Game league played silently from week 1 to the awards through
// Season > Simulate Games (the week board, the game-day driver and the engine), logs off.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "tools/driver/Driver.h"

namespace {

void BM_SilentSeason(benchmark::State& state) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty()) {
        state.SkipWithError(("not staged: " + missing).c_str());
        return;
    }
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        turf::test::ScratchFolder folder;
        turf::driver::Driver driver(turf::staged::StageDir(), folder.path() / "universe");
        turf::driver::NewGameOptions options;
        options.seed = 1998;
        options.team = 5;
        options.gmName = "Bench Mark";
        driver.NewGame(options);
        state.ResumeTiming();
        driver.SimulateSeason();
        state.PauseTiming();
        games = 0;
        const CGridletView& v = driver.View();
        for (int t = 0; t < v.m_teamCount; ++t) {
            for (int s = 0; s < kSeasonSlots; ++s) games += v.m_pSchedule->Slot(t, s)[ss::kRating] > 0;
            for (int r = 0; r < kPlayoffSlots; ++r) games += v.m_pSchedule->PlayoffSlot(t, r)[ss::kRating] > 0;
        }
        state.ResumeTiming();
    }
    state.counters["games"] = games / 2;
}
BENCHMARK(BM_SilentSeason)->Unit(benchmark::kMillisecond);

}  // namespace
