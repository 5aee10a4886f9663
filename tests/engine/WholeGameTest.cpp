// Whole games through the scoreboard: silent and watched, their files, overtime, and a thousand
// seeded games of a New Game league checked for sound totals and plausible football.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "support/EngineChecks.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;
namespace fs = std::filesystem;

// Plays a silent game of the set-up in a scoreboard the caller keeps, so its lines can be read.
void PlaySilent(CScoreboardDlg& dlg, const GameSetup& setup) {
    FillScoreboard(dlg, setup);
    dlg.DoModal();
}

TEST(WholeGame, AThousandSeededGamesStaySound) {
    NewGameLeague league;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    sys::Srand(2026);
    const int teams = league.view.m_teamCount;
    long long points = 0, attempts = 0, completions = 0;
    int games = 0;
    for (int g = 0; g < 1000; ++g) {
        const int home = g % teams;
        const int visitor =
            (g / teams + home + 1) % teams == home ? (home + 2) % teams : (g / teams + home + 1) % teams;
        CScoreboardDlg dlg;
        PlaySilent(dlg, league.Setup(home, visitor));
        ASSERT_TRUE(dlg.HasEnded());
        const auto problems = SnapProblems(dlg);
        ASSERT_TRUE(problems.empty()) << "game " << g << ": " << problems.front();
        ASSERT_LE(dlg.m_state[gs::kPeriod], 5) << "game " << g;
        ++games;
        points += dlg.m_state.Score(kHome) + dlg.m_state.Score(kVisitor);
        attempts +=
            dlg.m_state.TeamStat(kHome, ts18::kPassAtt) + dlg.m_state.TeamStat(kVisitor, ts18::kPassAtt);
        completions +=
            dlg.m_state.TeamStat(kHome, ts18::kPassComp) + dlg.m_state.TeamStat(kVisitor, ts18::kPassComp);
        if (g % 30 == 29) {
            CLeagueLogic& logic = league.view.m_leagueLogic;
            league.view.PointLeagueLogic(logic);
            for (int t = 0; t < teams; ++t) logic.BuildDepthChart(t);
        }
    }
    for (int i = 0; i < league.view.m_playerCount; ++i) {
        const PlayerRecord& p = league.view.m_pPlayers[i];
        ASSERT_GE(p[pl::kInjuryWeeks], 0) << "player " << i;
        for (int a = pl::kAttrFirst; a < pl::kAttrFirst + pl::kAttrCount; ++a) {
            ASSERT_GE(p[a], 0) << "player " << i << " attribute " << a;
            ASSERT_LE(p[a], 1000) << "player " << i << " attribute " << a;
        }
    }
    const double perTeamGame = static_cast<double>(points) / (2.0 * games);
    EXPECT_GE(perTeamGame, 10.0);
    EXPECT_LE(perTeamGame, 35.0);
    const double completionPct = 100.0 * static_cast<double>(completions) / static_cast<double>(attempts);
    EXPECT_GE(completionPct, 45.0);
    EXPECT_LE(completionPct, 70.0);
}

// One game of the fixture played with both files: the two texts and the period the game ended with.
struct GameWithFiles {
    std::string log, box;
    int period = 0;
};

// Plays one game of the fixture with both files, silent or watched.
GameWithFiles PlayGameWithFiles(bool watch, std::uint32_t seed, int week = 10) {
    EngineLeague league;
    league.info[gi::kWeek] = week;
    turf::test::ScratchFolder folder;
    GameSetup setup = league.Setup();
    setup.writeGameLog = setup.writeBoxScore = 1;
    setup.gameLogNumber = 42;
    setup.boxScoreNumber = 43;
    setup.folder = folder.path();
    setup.watch = watch ? 1 : 0;
    setup.closeWhenDone = 1;
    setup.timerInterval = 100;
    ui::TestHost host;
    host.OnDialog(CScoreboardDlg::IDD, [](ui::Dialog& d) {
        while (!d.HasEnded()) {
            d.FireTimer(CScoreboardDlg::kTimerId);
            const auto problems = SnapProblems(static_cast<CScoreboardDlg&>(d));
            if (!problems.empty()) throw std::runtime_error(problems.front());
        }
    });
    ui::ScopedHost scoped(host);
    res::RegisterDialogTemplates();
    sys::Srand(seed);
    CScoreboardDlg dlg;
    FillScoreboard(dlg, setup);
    dlg.DoModal();
    EXPECT_EQ(dlg.m_gameLogName, "00000042");
    return {ReadGameText(folder.path() / "00000042.glg"), ReadGameText(folder.path() / "00000043.gbx"),
            dlg.m_state[gs::kPeriod]};
}

// The game log and the box score of one game of the fixture.
std::pair<std::string, std::string> PlayWithFiles(bool watch, std::uint32_t seed, int week = 10) {
    GameWithFiles game = PlayGameWithFiles(watch, seed, week);
    return {std::move(game.log), std::move(game.box)};
}

TEST(WholeGame, OneSeedWritesTheSameFilesAndBothModesTheSameLog) {
    const auto first = PlayWithFiles(false, 77);
    const auto again = PlayWithFiles(false, 77);
    EXPECT_EQ(first, again);
    EXPECT_NE(first.first.find("Game Log: Visitown Guests at Homeville Hosts.\r\n"), std::string::npos);
    EXPECT_NE(first.second.find("Attendance: 62,300\r\n\r\n"), std::string::npos);
    const auto watched = PlayWithFiles(true, 77);
    EXPECT_EQ(WithoutMvpLine(watched.first), WithoutMvpLine(first.first));
}

TEST(WholeGame, AFileThatCannotBeCreatedLeavesTheOther) {
    EngineLeague league;
    GameSetup setup = league.Setup();
    turf::test::ScratchFolder folder;
    setup.writeGameLog = setup.writeBoxScore = 1;
    setup.gameLogNumber = 1;
    setup.boxScoreNumber = 2;
    setup.folder = folder.path();
    fs::create_directory(folder.path() / "00000001.glg");  // a folder where the log should go
    ui::TestHost host;
    host.OnMessage("Unable to save game log file. Game log will not be saved.", ui::IdOk);
    ui::ScopedHost scoped(host);
    res::RegisterDialogTemplates();
    CScoreboardDlg dlg;
    PlaySilent(dlg, setup);
    EXPECT_EQ(dlg.m_writeGameLog, 0);
    EXPECT_EQ(dlg.m_writeBoxScore, 1);
    EXPECT_TRUE(fs::is_regular_file(folder.path() / "00000002.gbx"));
}

TEST(WholeGame, FileNumbersBeyondEightDigitsWriteNothing) {
    EXPECT_EQ(CScoreboardDlg::FileNumberName(42), "00000042");
    EXPECT_EQ(CScoreboardDlg::FileNumberName(99999999), "99999999");
    EXPECT_EQ(CScoreboardDlg::FileNumberName(100000000), "");
}

// Games tied after regulation: one overtime period outside the playoffs, which may end tied;
// playoff overtimes follow one another until a score, the period held at 8.
TEST(WholeGame, OvertimeByWeek) {
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    res::RegisterDialogTemplates();
    int ties = 0, playoffOvertimes = 0;
    for (std::uint32_t seed = 1; seed <= 400; ++seed) {
        for (int week : {10, 24}) {
            EngineLeague league;
            league.info[gi::kWeek] = week;
            sys::Srand(seed);
            CScoreboardDlg dlg;
            PlaySilent(dlg, league.Setup());
            const bool tied = dlg.m_state.Score(kHome) == dlg.m_state.Score(kVisitor);
            if (week == 10) {
                EXPECT_LE(dlg.m_state[gs::kPeriod], 5);
                if (tied) {
                    EXPECT_EQ(dlg.m_state[gs::kPeriod], 5);
                    ++ties;
                }
            } else {
                EXPECT_FALSE(tied) << "a playoff game never ends tied (seed " << seed << ")";
                EXPECT_LE(dlg.m_state[gs::kPeriod], 8);
                if (dlg.m_state[gs::kPeriod] > 4) ++playoffOvertimes;
            }
        }
    }
    RecordProperty("ties", ties);
    RecordProperty("playoff_overtimes", playoffOvertimes);
}

// The line of a box score's line score that begins with the city: its period columns and its total.
struct LineScoreRow {
    std::vector<int> periods;
    int total = -1;
};

LineScoreRow LineScoreOf(const std::string& box, const std::string& city) {
    LineScoreRow row;
    const std::size_t at = box.find("\r\n" + city + "\t");
    if (at == std::string::npos) return row;
    const std::size_t start = at + 2 + city.size() + 1;
    std::istringstream cells(box.substr(start, box.find("\r\n", start) - start));
    std::string cell;
    bool total = false;
    while (std::getline(cells, cell, '\t')) {
        if (cell == "-")
            total = true;
        else if (total)
            row.total = std::stoi(cell);
        else
            row.periods.push_back(std::stoi(cell));
    }
    return row;
}

// The period after a game is the last one played, at most 8, silent or watched: a game decided in
// regulation ends with period 4, in the first overtime with 5, in the fourth (or, held at 8, a later)
// playoff overtime with 8. Its box score has a column for every period, and they add up to the score.
TEST(WholeGame, APlayedGameKeepsItsLastPeriodAndItsLineScoreAddsUp) {
    const struct {
        std::uint32_t seed;
        int week, period;
    } cases[] = {{1, 10, 4}, {16, 10, 5}, {5, 10, 5}, {971, 24, 8}, {1195, 24, 8}};
    for (const auto& c : cases) {
        for (bool watch : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "seed " << c.seed << (watch ? ", watched" : ", silent"));
            const GameWithFiles game = PlayGameWithFiles(watch, c.seed, c.week);
            EXPECT_EQ(game.period, c.period);
            for (const char* city : {"Visitown", "Homeville"}) {
                const LineScoreRow row = LineScoreOf(game.box, city);
                EXPECT_EQ(static_cast<int>(row.periods.size()), c.period) << city << "\n" << game.box;
                int sum = 0;
                for (int points : row.periods) sum += points;
                EXPECT_EQ(sum, row.total) << city << "\n" << game.box;
            }
        }
    }
}

// Game plans whose penalty weights lie far outside anything shipped: a kicking weight of 7,143 or
// more makes every kickoff, punt and field goal a foul. The game still ends. (The draws come from the
// classic generator with a limit, so that an endless replay fails the test instead of hanging it.)
TEST(WholeGame, GamePlansThatFoulEveryKickStillFinish) {
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    res::RegisterDialogTemplates();
    const struct {
        int weight;
        std::vector<int> ints;  // the game-plan ints set to the weight, for both teams
    } cases[] = {
        {7143, {gp::kPenaltyKicking}},
        {32767, {gp::kPenaltyKicking}},
        {-32768, {gp::kPenaltyKicking}},
        {32767, {gp::kPenaltyGeneral, gp::kPenaltyOffense, gp::kPenaltyDefense, gp::kPenaltyKicking}},
    };
    for (const auto& c : cases) {
        for (std::uint32_t seed : {3u, 8u}) {
            SCOPED_TRACE(::testing::Message()
                         << "weight " << c.weight << ", " << c.ints.size() << " ints, seed " << seed);
            EngineLeague league;
            for (int team : {kHomeTeam, kVisitorTeam})
                for (int n : c.ints) league.prefs.GamePlan(team)[n] = c.weight;
            std::uint32_t state = seed;
            long long draws = 0;
            sys::ScopedRandSource source([&] {
                if (++draws > 2'000'000) throw std::runtime_error("the game drew without end");
                state = state * 214013u + 2531011u;
                return static_cast<int>((state >> 16) & 0x7FFF);
            });
            CScoreboardDlg dlg;
            ASSERT_NO_THROW(PlaySilent(dlg, league.Setup()));
            EXPECT_TRUE(dlg.HasEnded());
            EXPECT_GE(dlg.m_state[gs::kPeriod], 4);
            const auto problems = SnapProblems(dlg);
            EXPECT_TRUE(problems.empty()) << problems.front();
        }
    }
}

}  // namespace
