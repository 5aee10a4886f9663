// Benchmarks of long careers: 10 and 50 whole seasons in a row (Driver::Seasons: the silent season,
// then the off-season to the next exhibition weeks) on a 30-team New Game league with expansion on,
// and an expansion year's off-season alone. The auto-save is off (bench_saveload times saving).
//
// Counters of the long runs: the seconds per season of the first and of the last ten seasons and
// their ratio (a ratio well above 1 means something grows that slows every season), the growth of
// the peak resident memory over the run, the teams and players at the end, the records that grow
// by design (honours, season history, franchise totals, hall of fame, transactions kept) and the
// games played, with the calls of the two roster-work services that free agency and trades count.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include "DriverBench.h"
#include "season/FreeAgency.h"

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS"); 0 when it cannot be read.
long StatusKb(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) == 0) return std::stol(line.substr(field.size() + 1));
    }
    return 0;
}

// Resets the peak resident size to the present one, so that a run's peak is its own and not that
// of a run before it in the same process. False where the kernel does not allow it.
bool ResetPeakMemory() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    return static_cast<bool>(clear.flush());
}

// The games of the season on the schedule: each counted once, regular season and playoffs.
int GamesPlayed(const CGridletView& v) {
    int slots = 0;
    for (int t = 0; t < v.m_teamCount; ++t) {
        for (int s = 0; s < kSeasonSlots; ++s) slots += v.m_pSchedule->Slot(t, s)[ss::kRating] > 0;
        for (int r = 0; r < kPlayoffSlots; ++r) slots += v.m_pSchedule->PlayoffSlot(t, r)[ss::kRating] > 0;
    }
    return slots / 2;
}

int TransactionsKept(const CGameInfo& info) {
    int kept = 0;
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        kept += info[gi::kTransactions + gi::kTransactionInts * i + tr::kType] != kTransFree;
    }
    return kept;
}

double Mean(const std::vector<double>& v, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += v[i];
    return to > from ? sum / static_cast<double>(to - from) : 0;
}

void BM_LongRun(benchmark::State& state) {
    if (!turf::bench::Staged(state)) return;
    const int seasons = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        turf::bench::DriverLeague league(1998, 1);
        turf::driver::Driver& driver = league.driver;
        driver.View().m_optAutoSave = 0;
        const bool peakReset = ResetPeakMemory();
        const long peakBefore = StatusKb("VmHWM");
        const long rssBefore = StatusKb("VmRSS");
        const int teamsBefore = driver.View().m_teamCount;
        RosterWorkCalls() = {};
        std::vector<double> seconds, seasonGames;
        long long games = 0;
        using Clock = std::chrono::steady_clock;
        Clock::time_point seasonStart = Clock::now();
        auto hook = [&](const std::string& phase) {
            if (phase == "simulate") {
                seasonGames.push_back(GamesPlayed(driver.View()));
                games += static_cast<long long>(seasonGames.back());
            }
            if (phase != "camp") return;
            const Clock::time_point now = Clock::now();
            seconds.push_back(std::chrono::duration<double>(now - seasonStart).count());
            seasonStart = now;
        };
        state.ResumeTiming();
        seasonStart = Clock::now();
        try {
            driver.Seasons(seasons, hook);
        } catch (const turf::driver::DriverError& e) {
            state.SkipWithError(
                (std::string("season ") + std::to_string(seconds.size() + 1) + ": " + e.what()).c_str());
            return;
        }
        state.PauseTiming();
        const CGridletView& v = driver.View();
        const std::size_t n = seconds.size();
        const std::size_t ten = std::min<std::size_t>(10, n);
        const double first = Mean(seconds, 0, ten), last = Mean(seconds, n - ten, n);
        state.counters["s_per_season_first10"] = first;
        state.counters["s_per_season_last10"] = last;
        state.counters["last_over_first"] = first > 0 ? last / first : 0;
        // The same per game played: the league grows with its expansion teams, and so do its seasons.
        const double firstGames = Mean(seasonGames, 0, ten), lastGames = Mean(seasonGames, n - ten, n);
        if (firstGames > 0 && lastGames > 0 && first > 0)
            state.counters["per_game_last_over_first"] = (last / lastGames) / (first / firstGames);
        if (peakReset)
            state.counters["peak_rss_growth_MB"] =
                static_cast<double>(StatusKb("VmHWM") - peakBefore) / 1024.0;
        state.counters["rss_growth_MB"] = static_cast<double>(StatusKb("VmRSS") - rssBefore) / 1024.0;
        state.counters["teams_start"] = teamsBefore;
        state.counters["teams_end"] = v.m_teamCount;
        state.counters["players_end"] = v.m_playerCount;
        state.counters["honors"] = v.m_honorCount;
        state.counters["season_history"] = v.m_seasonHistoryCount;
        state.counters["franchise_totals"] = v.m_franchiseTotalsCount;
        state.counters["hall_of_fame"] = v.m_hallOfFameCount;
        state.counters["transactions"] = TransactionsKept(*v.m_pGameInfo);
        state.counters["games"] = static_cast<double>(games);
        state.counters["roster_strength_calls"] = static_cast<double>(RosterWorkCalls().rosterStrength);
        state.counters["player_value_calls"] = static_cast<double>(RosterWorkCalls().playerValue);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LongRun)->Arg(10)->Arg(50)->Iterations(1)->Unit(benchmark::kSecond);

// True at a completed season whose rollover brings expansion teams in.
bool ExpansionNext(const CGridletView& v) {
    const CGameInfo& info = *v.m_pGameInfo;
    if (info[gi::kExpansion] != 1) return false;
    for (int t = v.m_teamCount; t < kMaxTeams; ++t) {
        if (v.m_entryYear[static_cast<std::size_t>(t)] == info[gi::kYear] + 1) return true;
    }
    return false;
}

// The off-season of a year in which expansion teams join: End Season, free agency with the
// protection list and the expansion draft, the draft period, the draft and training camp.
void BM_ExpansionOffSeason(benchmark::State& state) {
    if (!turf::bench::Staged(state)) return;
    constexpr int kSeasonLimit = 30;
    for (auto _ : state) {
        state.PauseTiming();
        turf::bench::DriverLeague league(1998, 1);
        turf::driver::Driver& driver = league.driver;
        driver.View().m_optAutoSave = 0;
        int rolled = 0;
        for (;; ++rolled) {
            driver.SimulateSeason();
            if (ExpansionNext(driver.View())) break;
            if (rolled == kSeasonLimit) {
                state.SkipWithError("no expansion year within 30 seasons");
                return;
            }
            driver.NextSeason();
        }
        const int teamsBefore = driver.View().m_teamCount;
        bool expansionStage = false;
        int selections = 0;  // the joining teams' players after the expansion draft
        state.ResumeTiming();
        driver.NextSeason([&](const std::string& phase) {
            const CGridletView& v = driver.View();
            if (phase == "endseason") expansionStage = driver.Stage() == kStageOffSeasonExpansion;
            if (phase != "freeagency") return;
            for (int i = 0; i < v.m_playerCount; ++i) {
                const int code = v.m_pPlayers[i][pl::kTeam];
                selections += code > teamsBefore && code <= v.m_teamCount;
            }
        });
        state.PauseTiming();
        if (!expansionStage) {
            state.SkipWithError("End Season did not open an expansion off-season");
            return;
        }
        state.counters["seasons_before"] = rolled + 1;
        state.counters["teams_before"] = teamsBefore;
        state.counters["teams_after"] = driver.View().m_teamCount;
        state.counters["expansion_selections"] = selections;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ExpansionOffSeason)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
