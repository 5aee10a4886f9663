// turf_gamesums: plays N seeded games of a New Game league, two in three with the game log and the
// box score on, and prints one line a game: its number, the 64-bit FNV-1a checksums of its game log,
// its box score (0 when none was written) and its outcome (scores, MVP, team statistics and the snaps); then
// one line with the checksum of the league's players, game info, team statistics and franchise totals after
// the last game. The games cover preseason, regular-season (the last week's rate records included) and
// playoff weeks, so every path through the game and its post-game books is checked. The test SeededGames.*
// compares the output with tests/fixtures/games300.sums: a change anywhere in the engine that alters one byte
// of a log, a box score or a booked statistic shows there.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

#include "fixtures/NewGameLeague.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"

namespace {

namespace fs = std::filesystem;

struct Fnv {
    std::uint64_t h = 1469598103934665603ULL;
    void Bytes(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            h ^= p[i];
            h *= 1099511628211ULL;
        }
    }
    void Int(std::int64_t v) { Bytes(&v, sizeof v); }
};

std::uint64_t FileSum(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "turf_gamesums: missing %s\n", path.c_str());
        std::exit(1);
    }
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Fnv f;
    f.Bytes(bytes.data(), bytes.size());
    return f.h;
}

// The week of game g: preseason, each regular-season week in turn and the playoffs.
int WeekOf(int g) {
    constexpr int kWeeks[] = {1, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25};
    return kWeeks[static_cast<std::size_t>(g) % std::size(kWeeks)];
}

}  // namespace

int main(int argc, char** argv) {
    const int games = argc > 1 ? std::atoi(argv[1]) : 300;
    engine_fixture::NewGameLeague league;
    ui::TestHost host;  // a silent game shows nothing
    ui::ScopedHost scoped(host);
    CGridletView& v = league.view;
    const int teams = v.m_teamCount;
    for (int g = 0; g < games; ++g) {
        const int home = g % teams;
        const int visitor =
            (home + 1 + g / teams) % teams == home ? (home + 2) % teams : (home + 1 + g / teams) % teams;
        (*v.m_pGameInfo)[gi::kWeek] = WeekOf(g);
        sys::Srand(static_cast<std::uint32_t>(5000 + g));
        GameSetup setup = league.Setup(home, visitor);
        setup.countDownInjuries = g % 2 == 0;
        // Every third game writes no files: a game plays the same whether or not its text is kept.
        const bool files = g % 3 != 2;
        setup.writeGameLog = files ? 1 : 0;
        setup.writeBoxScore = files ? 1 : 0;
        setup.gameLogNumber = g + 1;
        setup.boxScoreNumber = g + 1;
        setup.attendance = 300 + g;
        const GameOutcome o = PlayGame(setup);
        const fs::path log = league.universe / (o.gameLogName + ".glg");
        const fs::path box = league.universe / (o.boxScoreName + ".gbx");
        const std::uint64_t logSum = files ? FileSum(log) : 0;
        const std::uint64_t boxSum = files ? FileSum(box) : 0;
        Fnv out;
        for (int x : {o.homeScore, o.visitorScore, o.mvp, o.period, o.snaps, o.wroteGameLog, o.wroteBoxScore})
            out.Int(x);
        for (const auto& side : o.teamStats)
            for (int x : side) out.Int(x);
        std::printf("%03d %016llx %016llx %016llx\n", g, static_cast<unsigned long long>(logSum),
                    static_cast<unsigned long long>(boxSum), static_cast<unsigned long long>(out.h));
        if (files) {
            fs::remove(log);
            fs::remove(box);
        }
    }
    Fnv books;
    books.Bytes(v.m_pPlayers.get(), sizeof(PlayerRecord) * static_cast<std::size_t>(v.m_playerCount));
    books.Bytes(v.m_pGameInfo.get(), sizeof(CGameInfo));
    books.Bytes(v.m_pTeamStats.get(), sizeof(TeamStatRecord) * 42);
    if (v.m_pFranchiseTotals)
        books.Bytes(v.m_pFranchiseTotals.get(),
                    sizeof(FranchisePlayerTotals) * static_cast<std::size_t>(v.m_franchiseTotalsCount));
    std::printf("league %016llx\n", static_cast<unsigned long long>(books.h));
    return 0;
}
