// Tests of the season awards the week board gives when the season ends.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "res/DialogTemplates.h"
#include "season/Simulate.h"
#include "support/SeasonFixture.h"

using season_fixture::DrawScript;
using season_fixture::RawFor;

namespace {

// Registers the dialog templates during static initialisation, before any fixture builds a board;
// the bool exists only to run the call.
const bool kTemplates = (res::RegisterDialogTemplates(), true);

constexpr int kYear = 2003;
constexpr int kHuman = 3;

using Stats = std::vector<std::pair<int, int>>;  // PlayerRecord field, value

// A league of hand-made players on a week board at the end of the season.
struct Awards {
    std::unique_ptr<CGameInfo> info = std::make_unique<CGameInfo>();
    std::unique_ptr<CSchedule> schedule = std::make_unique<CSchedule>();
    // Indexed by team index. Players default to team code 1, whose figures the tests set in
    // stats[0].
    std::array<TeamStatRecord, kMaxTeams> stats{};
    std::array<HonorRecord, kHonorsPerSeason> honors{};
    std::array<SeasonHistoryRecord, 1> history{};
    std::vector<PlayerRecord> players;
    std::unique_ptr<CSimulateDlg> board = std::make_unique<CSimulateDlg>();

    Awards() {
        (*info)[gi::kYear] = kYear;
        (*info)[gi::kTeamCount] = 30;
        (*info)[gi::kHumanTeam] = kHuman;
        players.reserve(64);
    }
    int Add(int position, const Stats& fields, int teamCode = 1, int experience = 4) {
        PlayerRecord p{};
        // Ids start at 100, so an honor row holding a player's id is never 0, the value of an
        // empty row.
        p[pl::kId] = 100 + static_cast<int>(players.size());
        p[pl::kPosition] = position;
        p[pl::kTeam] = teamCode;
        p[pl::kExperience] = experience;
        for (const auto& [field, value] : fields) p[field] = value;
        players.push_back(p);
        return static_cast<int>(players.size()) - 1;
    }
    int Id(int player) const { return players[static_cast<std::size_t>(player)][pl::kId]; }
    int AwardsOf(int player) const { return players[static_cast<std::size_t>(player)][pl::kAwards]; }
    // Copies the fixture's pointers and counts into the board; call it after the last Add, since
    // players.data() may move.
    void Wire() {
        board->m_pGameInfo = info.get();
        board->m_pSchedule = schedule.get();
        board->m_pTeamStats = stats.data();
        board->m_pHonors = honors.data();
        board->m_honorCount = kHonorsPerSeason;
        board->m_pSeasonHistory = history.data();
        board->m_seasonHistoryCount = 1;
        board->m_pPlayers = players.data();
        board->m_playerCount = static_cast<int>(players.size());
    }
    void Choose() {
        Wire();
        board->ChooseSeasonAwards();
    }
    int Score(int player) {
        Wire();
        return board->PlayerSeasonScore(player);
    }
    // A negative player expects an all-zero row: an award place left empty.
    void ExpectHonor(int row, int player, int code) const {
        const HonorRecord expected = {player < 0 ? 0 : Id(player), player < 0 ? 0 : kYear,
                                      player < 0 ? 0 : code};
        EXPECT_EQ(honors[static_cast<std::size_t>(row)], expected) << "row " << row;
    }
    // One played (or, with rating 0, unplayed) game of the human's team.
    void Game(std::int32_t* slot, int own, int opp, int rating = 150) {
        slot[ss::kOwnScore] = own;
        slot[ss::kOppScore] = opp;
        slot[ss::kRating] = rating;
    }
};

TEST(SeasonScore, StatLines) {
    struct Case {
        const char* name;
        int position;
        Stats fields;
        int score;
    };
    // clang-format off
    const Case cases[] = {
        {"rusher", kPosRB, {{pl::kSeaRushes, 10}, {pl::kSeaRushYds, 50}, {pl::kSeaRushTd, 2}}, 20 + 100 + 70},
        {"receiver who fumbles", kPosWR,
         {{pl::kSeaRec, 5}, {pl::kSeaRecYds, 80}, {pl::kSeaRecTd, 1}, {pl::kSeaFumbles, 1}}, 25 + 160 + 40 - 35},
        {"returner and defender", kPosCB,
         {{pl::kSeaPuntRetTd, 1}, {pl::kSeaKickRetTd, 1}, {pl::kSeaFumRec, 2}, {pl::kSeaOtherTd, 1},
          {pl::kSeaSacks, 15}, {pl::kSeaDefInts, 2}, {pl::kSeaIntTd, 1}, {pl::kSeaTackles, 10},
          {pl::kSeaAssists, 4}},
         60 + 60 + 20 + 60 + 30 + 280 + 140 + 300 + 60},
        {"kicker, 20 of 25", kPosK, {{pl::kSeaFgMade, 20}, {pl::kSeaFgAtt, 25}}, 1600 - 200},
        {"punter", kPosP, {{pl::kSeaPuntYds, 4004}, {pl::kSeaPuntsIn20, 10}}, 800 + 250},
        {"passer, 20 of 30", kPosQB,
         {{pl::kSeaPassAtt, 30}, {pl::kSeaPassComp, 20}, {pl::kSeaPassYds, 250}, {pl::kSeaPassTd, 2},
          {pl::kSeaIntsThrown, 1}},
         180 - 90 + 156 + 90 - 55},
        {"quarterback without attempts", kPosQB, {{pl::kSeaRushes, 3}, {pl::kSeaRushYds, 10}}, 26},
        {"passing yards cut toward zero", kPosQB, {{pl::kSeaPassYds, -9}}, -5},
        {"guard with 14 starts: no line share", kPosG,
         {{pl::kSeaStarts, 14}, {pl::kRunBlocking, 50}, {pl::kPassBlocking, 50}}, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        Awards a;
        // Team rushing figures for team code 1. The line share in the next test draws on them, and
        // these stat lines must ignore them.
        a.stats[0][ts::kRushes] = 400;
        a.stats[0][ts::kRushYds] = 1800;
        const int p = a.Add(c.position, c.fields);
        // Declared but never scripted; the check below asserts that scoring these lines makes no
        // random draw.
        DrawScript noDraws;
        EXPECT_EQ(a.Score(p), c.score) << c.name;
        EXPECT_EQ(noDraws.Draws(), 0) << c.name;
    }
}

TEST(SeasonScore, LinemenWithMoreThan14StartsShareTheTeamsRunningGame) {
    struct Case {
        const char* name;
        int position, starts, teamCode, runBlocking, passBlocking;
        int drawRange;  // 0: no draw
        int drawn;
        int score;
    };
    // The guard and center get the same fixed 80 + 180 from their team's 400 rushes and 1800
    // yards, plus one draw whose range depends on their blocking; even with both ratings 0 the
    // range is 3 wide. Tackles at 14 starts, free agents and tight ends get nothing and draw
    // nothing.
    const Case cases[] = {
        {"guard, 15 starts", kPosG, 15, 1, 40, 60, 45, 7, 80 + 180 + 7},
        {"center, poor blocker: a range of at least 0..2", kPosC, 16, 1, 0, 0, 3, 2, 80 + 180 + 2},
        {"tackle, 14 starts", kPosT, 14, 1, 40, 60, 0, 0, 0},
        {"free-agent tackle", kPosT, 16, kTeamCodeFreeAgent, 40, 60, 0, 0, 0},
        {"tight end, 16 starts", kPosTE, 16, 1, 40, 60, 0, 0, 0},
    };
    for (const Case& c : cases) {
        Awards a;
        a.stats[0][ts::kRushes] = 400;
        a.stats[0][ts::kRushYds] = 1800;
        const int p = a.Add(c.position,
                            {{pl::kSeaStarts, c.starts},
                             {pl::kRunBlocking, c.runBlocking},
                             {pl::kPassBlocking, c.passBlocking}},
                            c.teamCode);
        // RawFor scripts the raw value that makes a draw over drawRange come out as `drawn`.
        DrawScript draws = c.drawRange > 0 ? DrawScript{RawFor(c.drawn, c.drawRange)} : DrawScript{};
        EXPECT_EQ(a.Score(p), c.score) << c.name;
        EXPECT_EQ(draws.Draws(), c.drawRange > 0 ? 1 : 0) << c.name;
    }
}

TEST(SeasonAwards, AllLeagueTeamsAndPlayersOfTheYear) {
    Awards a;
    // 40 touchdowns score 1800, 45 each.
    const int qbA = a.Add(kPosQB, {{pl::kSeaPassTd, 40}});      // 1800: first team, offensive player
    const int qbB = a.Add(kPosQB, {{pl::kSeaPassTd, 30}});      // 1350: second team
    const int qbC = a.Add(kPosQB, {{pl::kSeaPassTd, 20}});      // 900: nothing
    // Equal scores: the lower player index takes the first-team place and the other the second
    // team.
    const int rbFirst = a.Add(kPosRB, {{pl::kSeaRushTd, 10}});  // equal scores: the earlier wins
    const int rbSecond = a.Add(kPosRB, {{pl::kSeaRushTd, 10}});
    // Team code 2 and experience 1, which makes him eligible as a rookie.
    const int rookieWr = a.Add(kPosWR, {{pl::kSeaRecTd, 10}}, 2, 1);
    // 50000 yards score 10000, more than anyone else, yet a punter wins only his all-league place.
    const int punter = a.Add(kPosP, {{pl::kSeaPuntYds, 50000}});  // 10000: no player-of-the-year award
    // Three attempts with none made score below 0; this kicker and the next, at 0, both miss the
    // required score above 0.
    a.Add(kPosK, {{pl::kSeaFgAtt, 3}});                           // below 0: no kicker qualifies
    a.Add(kPosK, {});
    const int de = a.Add(kPosDE, {{pl::kSeaSacks, 200}});  // 400
    const int freeAgentLb = a.Add(kPosLB, {{pl::kSeaTackles, 5}}, kTeamCodeFreeAgent);
    const int rookieNoScore = a.Add(kPosCB, {}, 1, 1);
    a.Choose();

    EXPECT_EQ(a.board->m_seasonComplete, 1);
    a.ExpectHonor(0, qbA, 0);
    // Second-team rows sit 25 rows after the first team's and carry the code plus 15: row 0 code 0
    // goes to row 25 code 15, and row 12 to row 37.
    a.ExpectHonor(25, qbB, 15);
    a.ExpectHonor(1, rbFirst, 1);
    a.ExpectHonor(26, rbSecond, 16);
    a.ExpectHonor(4, rookieWr, 4);
    a.ExpectHonor(5, -1, 0);  // the second first-team receiver place stays empty
    a.ExpectHonor(11, punter, 8);
    a.ExpectHonor(12, -1, 0);  // no kicker above 0: an empty row, the layout keeps its places
    a.ExpectHonor(37, -1, 0);
    a.ExpectHonor(13, de, 10);
    a.ExpectHonor(17, freeAgentLb, 12);
    a.ExpectHonor(50, qbA, kAwardOffensivePlayer);
    a.ExpectHonor(51, de, kAwardDefensivePlayer);
    a.ExpectHonor(52, rookieWr, kAwardOffensiveRookie);
    a.ExpectHonor(53, -1, 0);  // the only defensive rookie scored nothing
    a.ExpectHonor(54, -1, 0);  // no championship game was played

    // Each honor adds one to the player's kAwards count: qbA, de and rookieWr each win two honors.
    const std::pair<int, int> counts[] = {{qbA, 2},         {qbB, 1},          {qbC, 0},    {rbFirst, 1},
                                          {rbSecond, 1},    {rookieWr, 2},     {punter, 1}, {de, 2},
                                          {freeAgentLb, 1}, {rookieNoScore, 0}};
    for (const auto& [player, awards] : counts) EXPECT_EQ(a.AwardsOf(player), awards) << "player " << player;
}

TEST(SeasonAwards, ChampionshipMvpOnlyForAPlayedGameAndAKnownPlayer) {
    struct Case {
        const char* name;
        int mvp;
        bool gamePlayed;
        bool booked;
    };
    const Case cases[] = {
        {"MVP of the championship game", 1, true, true},
        {"player index 0", 0, true, true},
        {"no MVP index", -1, true, false},
        {"index beyond the players", 2, true, false},
        {"no championship game played", 1, false, false},
    };
    for (const Case& c : cases) {
        Awards a;
        a.Add(kPosK, {});
        a.Add(kPosS, {});
        // Both finalists' slots are in playoff round 3 with a nonzero rating, which marks the
        // championship game as played.
        if (c.gamePlayed) {
            a.Game(a.schedule->PlayoffSlot(7, 3), 20, 17, 200);
            a.Game(a.schedule->PlayoffSlot(9, 3), 17, 20, 100);
        }
        a.board->m_lastGameMvp = c.mvp;
        a.Choose();
        a.ExpectHonor(54, c.booked ? c.mvp : -1, kAwardChampionshipMvp);
        // Only a booked MVP gains an award count; an index of -1 or one past the last player books
        // nothing.
        for (int p = 0; p < 2; ++p) EXPECT_EQ(a.AwardsOf(p), c.booked && p == c.mvp ? 1 : 0) << c.name;
    }
}

TEST(SeasonAwards, SeasonHistoryCountsRegularSeasonAndPlayoffGames) {
    for (bool humanChampion : {false, true}) {
        SCOPED_TRACE(humanChampion ? "the human's team won the title" : "another team won the title");
        Awards a;
        CSchedule& s = *a.schedule;
        for (int e = 0; e < kExhibitionSlots; ++e) a.Game(s.Slot(kHuman, e), 30, 0);  // not counted
        // Counted regular-season games: wins 21-14 and 24-3, losses 10-13 and 0-7, and a tie at
        // 17-17.
        a.Game(s.Slot(kHuman, 4), 21, 14);
        a.Game(s.Slot(kHuman, 5), 10, 13);
        a.Game(s.Slot(kHuman, 6), 17, 17);
        a.Game(s.Slot(kHuman, 7), 24, 3);
        a.Game(s.Slot(kHuman, 19), 0, 7);
        // Rating 0 marks the game unplayed, so its 9-0 score is not counted.
        a.Game(s.Slot(kHuman, 18), 9, 0, 0);  // not played
        // Playoffs count too: the 28-27 win and the 14-31 loss bring the totals to 3 wins and 3
        // losses.
        a.Game(s.PlayoffSlot(kHuman, 0), 28, 27);
        a.Game(s.PlayoffSlot(kHuman, 1), 14, 31);
        a.history[0][sh::kPlayoffProgress] = 2;
        a.board->m_lastWinner = humanChampion ? kHuman : 11;
        a.Choose();
        const SeasonHistoryRecord& h = a.history[0];
        EXPECT_EQ(h[sh::kYear], kYear);
        EXPECT_EQ(h[sh::kChampion], humanChampion ? kHuman : 11);
        EXPECT_EQ(h[sh::kWins], 3);
        EXPECT_EQ(h[sh::kLosses], 3);
        EXPECT_EQ(h[sh::kTies], 1);
        // Playoff progress is set to 5 when the human's team won the title; otherwise the stored 2
        // is left as it is.
        EXPECT_EQ(h[sh::kPlayoffProgress], humanChampion ? 5 : 2);
    }
}

}  // namespace
