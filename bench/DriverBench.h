// The set-up the driver benchmarks share: the staged install folder (a benchmark without it is
// skipped) and a 30-team New Game league opened by the headless driver in a scratch folder.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "tools/driver/Driver.h"

namespace turf::bench {

// False, and the benchmark marked skipped, when the install folder is not staged.
inline bool Staged(benchmark::State& state) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty()) {
        state.SkipWithError(("not staged: " + missing).c_str());
        return false;
    }
    return true;
}

// A driver with a New Game league as franchise 5, its universe in a scratch folder of its own.
struct DriverLeague {
    explicit DriverLeague(std::uint32_t seed = 1998, int expansion = 1)
        : driver(turf::staged::StageDir(), folder.path() / "universe") {
        turf::driver::NewGameOptions options;
        options.seed = seed;
        options.team = 5;
        options.gmName = "Bench Mark";
        options.expansion = expansion;
        driver.NewGame(options);
    }
    turf::test::ScratchFolder folder;
    turf::driver::Driver driver;
};

}  // namespace turf::bench
