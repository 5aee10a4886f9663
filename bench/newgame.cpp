// Benchmark of Game > New Game: a 30-team league built from fixture shipped files, rosters and depth charts
// included.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>

#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "shell/GridletView.h"

namespace {

namespace fs = std::filesystem;

using TempFolder = turf::test::ScratchFolder;

// One New Game per iteration, in a fresh view, with the same seed each time.
void BM_NewGame(benchmark::State& state) {
    TempFolder folder;
    const fs::path install = folder.path() / "install";
    const fs::path universe = folder.path() / "universe";
    turf::fixture::WriteShippedFiles(install);
    ui::TestHost host;  // New Game without an open game shows nothing; anything else fails
    ui::ScopedHost scoped(host);
    int players = 0;
    for (auto _ : state) {
        CGridletView view;
        turf::fixture::PrepareView(view, install, universe);
        view.m_newGameDialog = [](const NewGameOffer&) {
            return std::optional(NewGameSettings{5, 1, 1, "Bench Mark"});
        };
        sys::Srand(1998);
        view.NewGame();
        players = view.m_playerCount;
        benchmark::DoNotOptimize(view.m_pPlayers.get());
    }
    state.counters["players"] = players;
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMillisecond);

}  // namespace
