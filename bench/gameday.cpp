// Benchmark of the game-day driver: one week of a New Game league played on the week board (the
// engine, then attendance and gate, bookings, salaries, bets and the index files), with the game logs
// and box scores off and with both kept for every game. The engine alone is bench_games: the
// difference per game is the driver's own cost.
#include <benchmark/benchmark.h>

#include <memory>

#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"

namespace {

void BM_WeekOnTheBoard(benchmark::State& state) {
    const int files = static_cast<int>(state.range(0));
    int games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto league = std::make_unique<engine_fixture::NewGameLeague>(1998);
        league->view.m_optScoutsManage = 1;
        league->view.m_optGameLogs = files ? 2 : 0;
        league->view.m_optBoxScores = files ? 2 : 0;
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        host.OnDialog(CSimulateDlg::IDD, [](ui::Dialog& d) {
            d.Click(CSimulateDlg::kSimulateWeekId);
            d.Click(ui::IdOk);
        });
        state.ResumeTiming();
        league->view.OnSeasonSimulateGames();
        state.PauseTiming();
        games = league->view.m_teamCount / 2;
        league.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * games);
    state.counters["games"] = games;
}
BENCHMARK(BM_WeekOnTheBoard)->ArgName("files")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
