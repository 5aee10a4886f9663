// Benchmark of the free-agency period on a 30-team New Game league brought into the off-season:
// Begin Free Agency Period and Begin Amateur Draft Period, with the calls of the two league-logic
// services that dominate them (the roster-strength change and the player value).
#include <benchmark/benchmark.h>

#include <string>

#include "fixtures/OffSeasonLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/Crt.h"
#include "season/FreeAgency.h"
#include "tools/driver/Driver.h"

namespace {

enum class Step { FreeAgency, DraftPeriod };

void RunStep(benchmark::State& state, Step step) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty()) {
        state.SkipWithError(("not staged: " + missing).c_str());
        return;
    }
    RosterWorkCounts calls;
    for (auto _ : state) {
        state.PauseTiming();
        turf::test::ScratchFolder folder;
        turf::driver::Driver driver(turf::staged::StageDir(), folder.path() / "universe");
        turf::driver::NewGameOptions options;
        options.seed = 1998;
        options.team = 5;
        options.gmName = "Bench Mark";
        driver.NewGame(options);
        turf::test::EnterOffSeason(driver.View());
        if (step == Step::DraftPeriod) driver.BeginFreeAgency();
        sys::Srand(2024);
        RosterWorkCalls() = {};
        state.ResumeTiming();
        if (step == Step::FreeAgency)
            driver.BeginFreeAgency();
        else
            driver.BeginAmateurDraftPeriod();
        state.PauseTiming();
        calls = RosterWorkCalls();
        state.ResumeTiming();
    }
    state.counters["RosterStrengthChange"] = static_cast<double>(calls.rosterStrength);
    state.counters["PlayerValue"] = static_cast<double>(calls.playerValue);
}

void BM_BeginFreeAgency(benchmark::State& state) {
    RunStep(state, Step::FreeAgency);
}
void BM_BeginAmateurDraftPeriod(benchmark::State& state) {
    RunStep(state, Step::DraftPeriod);
}
BENCHMARK(BM_BeginFreeAgency)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_BeginAmateurDraftPeriod)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
