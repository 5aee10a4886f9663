// Benchmark of the year-end rollover: End Season on a 30-team New Game league whose season was played
// silently (untimed), the evaluation answered Continue; the auto-save is off (bench_saveload times
// saving). One part of the off-season's budget of half a second.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "tools/driver/Driver.h"

namespace {

void BM_RollOver(benchmark::State& state) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty()) {
        state.SkipWithError(("not staged: " + missing).c_str());
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        turf::test::ScratchFolder folder;
        turf::driver::Driver driver(turf::staged::StageDir(), folder.path() / "universe");
        turf::driver::NewGameOptions options;
        options.seed = 1998;
        options.team = 5;
        options.gmName = "Bench Mark";
        driver.NewGame(options);
        driver.SimulateSeason();
        driver.View().m_optAutoSave = 0;
        state.ResumeTiming();
        driver.EndSeason(false);
    }
}
BENCHMARK(BM_RollOver)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
