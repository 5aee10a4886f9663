// Benchmark of silent games: games of a New Game league played through the scoreboard without
// display, with the game logs and box scores off and on.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/PlayGame.h"
#include "fixtures/NewGameLeague.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/GridletView.h"

namespace {

namespace fs = std::filesystem;

void PlayGames(benchmark::State& state, bool logs) {
    res::RegisterDialogTemplates();
    ui::TestHost host;  // a silent game shows nothing; anything else fails
    ui::ScopedHost scoped(host);
    engine_fixture::NewGameLeague league;
    CGridletView& v = league.view;
    sys::Srand(2024);
    long long snaps = 0, games = 0, bytes = 0;
    const std::uint64_t drawsBefore = sys::RawDrawCount();
    int pair = 0;
    for (auto _ : state) {
        const int home = (2 * pair) % v.m_teamCount;
        const int visitor = (2 * pair + 1) % v.m_teamCount;
        ++pair;
        // The set-up of a season's game, with its injury countdown: each team's players count
        // their injury weeks down once a game it plays, as they do once a week in a season. Without
        // it the injuries of thousands of games pile up and never heal, a league no season reaches,
        // and a game's cost grows with the length of the run.
        GameSetup setup = league.Setup(home, visitor);
        if (logs) {
            setup.writeGameLog = 1;
            setup.writeBoxScore = 1;
            // A season gives every logged game the next file numbers, so each game creates its
            // two files; the files of number 1 are removed after each game (below, untimed) so
            // that every game creates them anew too, rather than truncating and overwriting them.
            setup.gameLogNumber = 1;
            setup.boxScoreNumber = 1;
            setup.folder = league.universe;
        }
        const GameOutcome o = PlayGame(setup);
        snaps += o.snaps;
        ++games;
        if (logs) {
            state.PauseTiming();
            const fs::path log = league.universe / (o.gameLogName + ".glg");
            const fs::path box = league.universe / (o.boxScoreName + ".gbx");
            bytes += static_cast<long long>(fs::file_size(log) + fs::file_size(box));
            fs::remove(log);
            fs::remove(box);
            state.ResumeTiming();
        }
    }
    state.counters["games_per_s"] =
        benchmark::Counter(static_cast<double>(games), benchmark::Counter::kIsRate);
    state.counters["snaps_per_game"] = static_cast<double>(snaps) / static_cast<double>(std::max(games, 1LL));
    state.counters["draws_per_game"] =
        static_cast<double>(sys::RawDrawCount() - drawsBefore) / static_cast<double>(std::max(games, 1LL));
    if (logs)
        state.counters["bytes_per_game"] =
            static_cast<double>(bytes) / static_cast<double>(std::max(games, 1LL));
}

void BM_SilentGame(benchmark::State& state) {
    PlayGames(state, false);
}
void BM_SilentGameWithLogs(benchmark::State& state) {
    PlayGames(state, true);
}
BENCHMARK(BM_SilentGame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SilentGameWithLogs)->Unit(benchmark::kMicrosecond);

}  // namespace
