// Benchmark of the rollover's passes over a New Game league of 30 teams: stadiums, staff, the
// players' aging with retirements and the hall of fame, and the veterans' development.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "fixtures/NewGameLeague.h"
#include "platform/Crt.h"

namespace {

// The arrays the passes change, kept so that every iteration starts from the same league.
struct Snapshot {
    std::vector<PlayerRecord> players;
    std::vector<CoachRecord> coaches;
    std::vector<ScoutRecord> scouts;
    std::vector<StadiumRecord> stadiums;
    std::unique_ptr<CGameInfo> info;

    explicit Snapshot(const CGridletView& v)
        : players(v.m_pPlayers.get(), v.m_pPlayers.get() + v.m_playerCount),
          coaches(v.m_pCoaches.get(), v.m_pCoaches.get() + v.m_coachCount),
          scouts(v.m_pScouts.get(), v.m_pScouts.get() + v.m_scoutCount),
          stadiums(v.m_pStadiums.get(), v.m_pStadiums.get() + kMaxTeams),
          info(std::make_unique<CGameInfo>(*v.m_pGameInfo)) {}

    template <class Record>
    static void Put(const std::vector<Record>& from, std::unique_ptr<Record[]>& to, int& count) {
        count = static_cast<int>(from.size());
        to = std::make_unique<Record[]>(from.size());
        std::copy(from.begin(), from.end(), to.get());
    }
    void Restore(CGridletView& v) const {
        Put(players, v.m_pPlayers, v.m_playerCount);
        Put(coaches, v.m_pCoaches, v.m_coachCount);
        Put(scouts, v.m_pScouts, v.m_scoutCount);
        std::copy(stadiums.begin(), stadiums.end(), v.m_pStadiums.get());
        *v.m_pGameInfo = *info;
        v.m_pHallOfFame.reset();
        v.m_hallOfFameCount = 0;
        v.PointLeagueLogic(v.m_leagueLogic);
    }
};

void BM_YearEndPasses(benchmark::State& state) {
    engine_fixture::NewGameLeague league;
    CGridletView& v = league.view;
    // The league as the rollover hands it to the passes: the new year, a draft order (worst to
    // best in index order) and a season played by everyone on a team.
    CGameInfo& info = *v.m_pGameInfo;
    info[gi::kYear] += 1;
    for (int t = 0; t < v.m_teamCount; ++t) info.DraftOrder(0, t) = t;
    for (int i = 0; i < v.m_playerCount; ++i) {
        PlayerRecord& p = v.m_pPlayers[i];
        if (p[pl::kTeam] >= 1 && p[pl::kTeam] <= kMaxTeams) {
            p[pl::kSeaGames] = 16;
            p[pl::kSeaStarts] = 8;
        }
    }
    std::array<int, kMaxTeams> lastAttendance{};
    for (int t = 0; t < kMaxTeams; ++t)
        lastAttendance[static_cast<std::size_t>(t)] = v.m_pStadiums[t][sd::kLastAttendance];
    const Snapshot snapshot(v);
    const int players = v.m_playerCount;

    sys::Srand(1998);
    for (auto _ : state) {
        state.PauseTiming();
        snapshot.Restore(v);
        state.ResumeTiming();
        v.RollOverStadiums(lastAttendance);
        v.RollOverStaff();
        v.RollOverPlayers();
        v.DevelopPlayers();
        benchmark::DoNotOptimize(v.m_playerCount);
    }
    state.counters["players"] = players;
    state.counters["retired"] = players - v.m_playerCount;
}
BENCHMARK(BM_YearEndPasses)->Unit(benchmark::kMillisecond);

}  // namespace
