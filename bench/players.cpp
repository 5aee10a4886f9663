// Benchmarks of player generation and valuation: a draft class, and every player valued by every team.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/Crt.h"
#include "shell/GridletView.h"

namespace {

constexpr int kTeams = 32;
constexpr int kPlayersPerTeam = 53;
constexpr int kFreeAgents = 250;
constexpr int kLeaguePlayers = kTeams * kPlayersPerTeam + kFreeAgents;  // 1,946
constexpr int kDraftClass = 760;
constexpr int kScouts = 45;

// A league made by the generation code: every player generated, spread, normalised and given a
// potential, the first players spread over the teams under contract, and one scout per team.
void BuildLeague(CGridletView& view, int extraPlayers) {
    view.m_nameCounts = {900, 40, 60, 20, 800, 700};
    view.m_pGameInfo = std::make_unique<CGameInfo>();
    CGameInfo& info = *view.m_pGameInfo;
    info[gi::kYear] = 2000;
    info[gi::kMinSalary] = 16;
    info[gi::kNextPlayerId] = 1;
    info[gi::kTeamCount] = kTeams;
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(kLeaguePlayers + extraPlayers);
    view.m_playerCount = 0;
    view.m_pScouts = std::make_unique<ScoutRecord[]>(kScouts);
    view.m_scoutCount = kScouts;

    sys::Srand(1998);
    view.CreateFreeAgents(0, kLeaguePlayers);
    view.m_playerCount = kLeaguePlayers;
    view.RandomizeAttributes(0, kLeaguePlayers);
    view.NormalizeGeneratedAttributes(0, kLeaguePlayers);
    view.AssignInitialPotential(0, kLeaguePlayers);
    // The pool is ordered by position: deal the players out in turn so every team gets each position.
    for (int i = 0; i < kTeams * kPlayersPerTeam; ++i) {
        view.m_pPlayers[i][pl::kTeam] = i % kTeams + 1;
        view.m_pPlayers[i][pl::kContractYears] = 2;
    }
    view.GenerateScouts(0, kScouts);
    for (int t = 0; t < kTeams; ++t) view.AssignRandomScout(t);

    CLeagueLogic& lg = view.m_leagueLogic;
    view.PointLeagueLogic(lg);
}

void BM_GenerateDraftClass(benchmark::State& state) {
    CGridletView view;
    BuildLeague(view, kDraftClass);
    for (auto _ : state) {
        view.GenerateDraftClass(kLeaguePlayers, kDraftClass);
        view.RateDraftProspects(kLeaguePlayers, kLeaguePlayers + kDraftClass);
        benchmark::DoNotOptimize(view.m_pPlayers[kLeaguePlayers][pl::kOverall]);
    }
    state.SetItemsProcessed(state.iterations() * kDraftClass);
}
BENCHMARK(BM_GenerateDraftClass)->Unit(benchmark::kMillisecond);

void BM_ValueLeagueForEveryTeam(benchmark::State& state) {
    CGridletView view;
    BuildLeague(view, 0);
    const CLeagueLogic& lg = view.m_leagueLogic;
    for (auto _ : state) {
        long long total = 0;
        for (int team = 0; team < kTeams; ++team)
            for (int i = 0; i < kLeaguePlayers; ++i) total += lg.PlayerValue(team, i, 0);
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * kTeams * kLeaguePlayers);
}
BENCHMARK(BM_ValueLeagueForEveryTeam)->Unit(benchmark::kMillisecond);

void BM_RosterStrengthChangeEveryTeam(benchmark::State& state) {
    CGridletView view;
    BuildLeague(view, 0);
    const CLeagueLogic& lg = view.m_leagueLogic;
    for (auto _ : state) {
        long long total = 0;
        for (int team = 0; team < kTeams; ++team)
            total += lg.RosterStrengthChange(team, kLeaguePlayers - 1, -1, team, -1);
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_RosterStrengthChangeEveryTeam)->Unit(benchmark::kMillisecond);

}  // namespace
