// The statistics booked after a regular-season game: team totals, season and career lines, longest
// plays, the three record books, the rate records of the last week and the franchise totals.
#include <iterator>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Season year written into league info for every booked game; a record taken in one of these games
// is expected to carry this year.
constexpr int kYear = 2031;

// Bundles a league, a scoreboard opened at a chosen week and the franchise rows that the
// scoreboard books into through a raw pointer and a count.
struct BookingGame {
    EngineLeague league;
    std::unique_ptr<CScoreboardDlg> dlg;
    // The scoreboard's m_pFranchiseTotals points into this vector's buffer, so any push_back may
    // leave it dangling until AddFranchiseRow re-points it.
    std::vector<FranchisePlayerTotals> franchise;

    // Week 10 is the default because it lies inside weeks 6 to 22, the span the first test shows
    // being booked.
    explicit BookingGame(int week = 10) {
        league.info[gi::kYear] = kYear;
        dlg = MakeScoreboard(league, week);
    }
    PlayerRecord& Player(int line) { return dlg->PlayerOf(line); }
    GamePlayerLine& Line(int line) { return dlg->Line(line); }
    // A franchise row keyed on the player of a line.
    void AddFranchiseRow(int line) {
        // Value-initialised so every total starts at zero; the franchise expectations below
        // compare exact sums against that zero.
        FranchisePlayerTotals row{};
        const PlayerRecord& p = Player(line);
        // Copies the four identifying fields of the line's player, so the row matches that player
        // and no other.
        row[ft::kLastName] = p[pl::kLastName];
        row[ft::kFirstName] = p[pl::kFirstName];
        row[ft::kCollege] = p[pl::kCollege];
        row[ft::kWeight] = p[pl::kWeight];
        franchise.push_back(row);
        // Pointer and count are reset after every push, because push_back may move the buffer.
        dlg->m_pFranchiseTotals = franchise.data();
        dlg->m_franchiseTotalsCount = static_cast<int>(franchise.size());
    }
};

TEST(GameStatistics, OnlyRegularSeasonWeeksAreBooked) {
    // Weeks 6 and 22 are the first and last booked weeks; 5 and 23 sit one step outside the span
    // on each side.
    for (int week : {5, 6, 22, 23}) {
        SCOPED_TRACE(testing::Message() << "week " << week);
        BookingGame game(week);
        // The home side is made the human team so that the franchise row takes part in the
        // booking.
        game.league.info[gi::kHumanTeam] = kHomeTeam;
        const int rb = game.league.LineOf(kHomeTeam, kPosRB);
        game.AddFranchiseRow(rb);
        GamePlayerLine& g = game.Line(rb);
        g[gl::kPlayed] = g[gl::kStarted] = 1;
        g[gl::kRushes] = 20;
        g[gl::kRushYds] = 110;
        g[gl::kLongRun] = 31;
        // Team totals are read from the game state's per-side array, not summed from the player
        // lines.
        game.dlg->m_state.TeamStat(kHome, ts18::kRushes) = 20;
        game.dlg->m_state.Score(kHome) = 14;
        game.dlg->BookGameStatistics();

        const bool booked = week == 6 || week == 22;
        const PlayerRecord& p = game.Player(rb);
        EXPECT_EQ(game.league.teamStats[kHomeTeam][ts::kGames], booked ? 1 : 0);
        EXPECT_EQ(game.league.teamStats[kHomeTeam][ts::kRushes], booked ? 20 : 0);
        EXPECT_EQ(p[pl::kSeaRushYds], booked ? 110 : 0);
        EXPECT_EQ(p[pl::kCarRushYds], booked ? 110 : 0);
        EXPECT_EQ(p[pl::kSeaLongRun], booked ? 31 : 0);
        EXPECT_EQ(p[pl::kSeaGames], booked ? 1 : 0);
        // Rushing yards sit in row 4 of the single-game book and in row 5 of the season and career
        // books.
        EXPECT_EQ(game.league.info.GameRecord(4)[rb::kGameValue], booked ? 110 : 0);
        EXPECT_EQ(game.league.info.CareerRecord(5)[rb::kCarValue], booked ? 110 : 0);
        EXPECT_EQ(game.league.info.SeasonRecord(5)[rb::kSeaValue], booked ? 110 : 0);
        EXPECT_EQ(game.franchise[0][ft::kRushYds], booked ? 110 : 0);
        EXPECT_EQ(game.franchise[0][ft::kStarts], booked ? 1 : 0);
    }
}

TEST(GameStatistics, OpponentTotalsMirrorOwnTotalsAndPointsAreTheLatestGame) {
    BookingGame game;
    GameState& st = game.dlg->m_state;
    // The per-side team statistics are indexed from 1 to kItems; each side gets distinct values so
    // any mix-up between sides shows.
    for (int j = 1; j <= ts18::kItems; ++j) {
        st.TeamStat(kHome, j) = 10 + j;
        st.TeamStat(kVisitor, j) = 100 + j;
    }
    st.Score(kHome) = 24;
    st.Score(kVisitor) = 17;
    game.dlg->BookGameStatistics();
    st.Score(kHome) = 3;
    st.Score(kVisitor) = 9;
    // A second booking with a different score shows which totals add up and which are overwritten.
    game.dlg->BookGameStatistics();

    const TeamStatRecord& home = game.league.teamStats[kHomeTeam];
    const TeamStatRecord& visitor = game.league.teamStats[kVisitorTeam];
    EXPECT_EQ(home[ts::kGames], 2);
    EXPECT_EQ(visitor[ts::kGames], 2);
    // Ints 1 to 13 are the side's own totals. The opponent block starting at kOpponent repeats
    // them for the other side, so kOpponent - 1 + j maps own int j to its mirror; for example, j =
    // 1 maps to kOpponent itself.
    for (int j = 1; j <= 13; ++j) {
        // Latest points are replaced on each booking, so they are checked apart from the running
        // sums.
        if (j == ts::kLatestPoints) continue;
        EXPECT_EQ(home[j], 2 * (10 + j)) << j;
        EXPECT_EQ(visitor[j], 2 * (100 + j)) << j;
        EXPECT_EQ(visitor[ts::kOpponent - 1 + j], home[j]) << j;
        EXPECT_EQ(home[ts::kOpponent - 1 + j], visitor[j]) << j;
    }
    EXPECT_EQ(home[ts::kLatestPoints], 3);
    EXPECT_EQ(home[ts::kOppLatestPoints], 9);
    EXPECT_EQ(visitor[ts::kLatestPoints], 9);
    EXPECT_EQ(visitor[ts::kOppLatestPoints], 3);
    EXPECT_EQ(home[ts::kAllTimeWins], 0);  // the lasting ints are not the booking's
}

TEST(GameStatistics, SeasonAndCareerLinesAddEveryCountedStatistic) {
    BookingGame game;
    const int line = 50;
    GamePlayerLine& g = game.Line(line);
    // Each statistic gets its own index as its value, so a sum such as season int 93 = 7 shows
    // that line int 7 fed it.
    for (int k = gl::kPlayed; k <= gl::kAssists; ++k) g[k] = k;  // every statistic its own number
    PlayerRecord& p = game.Player(line);
    // Earlier games (40 career, 4 season) show that games are added rather than set: 4 + 5 = 9 for
    // the season and 40 + 5 = 45 for the career.
    p[pl::kCarGames] = 40;
    p[pl::kSeaGames] = 4;
    game.dlg->BookGameStatistics();

    // (line int, season int, career int) of the running totals.
    const int pairs[][3] = {
        {5, 150, 48},  {6, 151, 49},  {7, 93, 50},   {8, 94, 51},   {9, 95, 52},   {11, 97, 55},
        {12, 98, 56},  {13, 99, 57},  {14, 100, 58}, {15, 101, 59}, {16, 102, 60}, {18, 104, 63},
        {19, 105, 64}, {20, 106, 65}, {22, 108, 68}, {23, 109, 69}, {24, 110, 70}, {25, 111, 71},
        {26, 112, 72}, {27, 113, 73}, {28, 114, 74}, {29, 115, 75}, {30, 116, 76}, {31, 117, 77},
        {32, 118, 78}, {33, 119, 79}, {34, 120, 80}, {35, 121, 81}, {36, 122, 82}, {38, 124, 84},
        {39, 125, 85}, {40, 126, 86}, {41, 127, 87}, {43, 129, 90}, {44, 148, 91}, {45, 149, 92},
    };
    // Line ints 10, 17, 21, 37 and 42 are missing from this table because they are longest plays,
    // which are checked separately below.
    for (const auto& [k, season, career] : pairs) {
        const int before = k == 5 ? 4 : 0;
        EXPECT_EQ(p[season], before + k) << "line int " << k;
        EXPECT_EQ(p[career], (k == 5 ? 40 : 0) + k) << "line int " << k;
    }
    // The longest plays: (line longest, season, career).
    const int longest[][3] = {{10, 96, 54}, {17, 103, 62}, {21, 107, 67}, {37, 123, 83}, {42, 128, 89}};
    // Both longest values start at 0, so the larger of 0 and k is k itself.
    for (const auto& [k, season, career] : longest) {
        EXPECT_EQ(p[season], k);
        EXPECT_EQ(p[career], k);
    }
    // The high parts of the long career totals are the file's business.
    for (int high : {pl::kCarPassYdsHigh, pl::kCarRushYdsHigh, pl::kCarRecYdsHigh, pl::kCarPuntYdsHigh})
        EXPECT_EQ(p[high], 0);
}

TEST(GameStatistics, ALongestPlayCountsOnlyFromAGameWithSuchAPlay) {
    BookingGame game;
    struct Case {
        int rushes, longest, seasonBefore, seasonAfter, careerAfter;
    };
    // Every run lost yards: the season longest stays 0; no run: a stray longest is ignored.
    const Case cases[] = {{3, -2, 0, 0, 0}, {0, 9, 0, 0, 0}, {1, 12, 0, 12, 12}, {2, 8, 15, 15, 8}};
    // Each case uses its own line, 0 to 3, so a single booking covers all four.
    int line = 0;
    for (const Case& c : cases) {
        game.Line(line)[gl::kRushes] = c.rushes;
        game.Line(line)[gl::kRushYds] = c.longest;
        game.Line(line)[gl::kLongRun] = c.longest;
        game.Player(line)[pl::kSeaLongRun] = c.seasonBefore;
        ++line;
    }
    game.dlg->BookGameStatistics();
    for (int i = 0; i < line; ++i) {
        EXPECT_EQ(game.Player(i)[pl::kSeaLongRun], cases[i].seasonAfter) << i;
        EXPECT_EQ(game.Player(i)[pl::kCarLongRun], cases[i].careerAfter) << i;
    }
}

TEST(GameStatistics, OnlyAStrictlyGreaterValueTakesARecord) {
    // Rushing yards: single-game row 4, season row 5 and career row 5, each held with 150 since 1999.
    CGameInfo books;
    // Index 2 is the held value, 150; indexes 0 and 1 are holder ints that a tie must leave as
    // they are.
    for (std::int32_t* e : {books.GameRecord(4), books.SeasonRecord(5), books.CareerRecord(5)}) {
        e[0] = 900;
        e[1] = 901;
        e[2] = 150;
    }
    books.GameRecord(4)[rb::kGameYear] = 1999;
    books.SeasonRecord(5)[rb::kSeaYear] = 1999;
    books.CareerRecord(5)[rb::kCarYear] = 1999;
    // Each call starts a fresh game from a copy of the books, so the two plays don't see each
    // other's records.
    auto play = [&](int rushYards) {
        BookingGame game;
        game.league.info = books;
        // Copying the books replaced the whole info, so year and week are set again.
        game.league.info[gi::kYear] = kYear;
        game.league.info[gi::kWeek] = 10;
        const int back = 46 + game.league.LineOf(kHomeTeam, kPosRB);  // the visitor's first back
        game.Line(back)[gl::kRushes] = 20;
        game.Line(back)[gl::kRushYds] = rushYards;
        game.dlg->BookGameStatistics();
        return std::pair{game.league.info, game.Player(back)};
    };

    // 150 equals the held 150 and is not strictly greater, so the 1999 holder stays.
    auto tied = play(150).first;  // a tie keeps the older holder in all three books
    for (const std::int32_t* e : {tied.GameRecord(4), tied.SeasonRecord(5), tied.CareerRecord(5)}) {
        EXPECT_EQ(e[0], 900);
        EXPECT_EQ(e[2], 150);
    }
    EXPECT_EQ(tied.GameRecord(4)[rb::kGameYear], 1999);

    // 151 is strictly greater in all three books; the career total is just this game's 151,
    // because the back has no earlier yards.
    auto [info, p] = play(151);
    const std::int32_t* g = info.GameRecord(4);
    EXPECT_EQ(g[rb::kGameLastName], p[pl::kLastName]);
    EXPECT_EQ(g[rb::kGameFirstName], p[pl::kFirstName]);
    EXPECT_EQ(g[rb::kGameValue], 151);
    EXPECT_EQ(g[rb::kGameYear], kYear);
    EXPECT_EQ(g[rb::kGameTeam], kVisitorTeam);
    EXPECT_EQ(g[rb::kGameOpponent], kHomeTeam);
    const std::int32_t* season = info.SeasonRecord(5);
    EXPECT_EQ(season[rb::kSeaLastName], p[pl::kLastName]);
    EXPECT_EQ(season[rb::kSeaFirstName], p[pl::kFirstName]);
    EXPECT_EQ(season[rb::kSeaValue], 151);
    EXPECT_EQ(season[rb::kSeaYear], kYear);
    const std::int32_t* career = info.CareerRecord(5);
    EXPECT_EQ(career[rb::kCarLastName], p[pl::kLastName]);
    EXPECT_EQ(career[rb::kCarValue], 151);
    EXPECT_EQ(career[rb::kCarValueHigh], 0);  // the file's high half is not the booking's
    EXPECT_EQ(career[rb::kCarYear], kYear);
}

TEST(GameStatistics, RateRecordsNeed160AndOnlyTheLastWeek) {
    struct Case {
        int week, seasonRushes, gameRushes;
        bool yardsPerCarry;
    };
    const Case cases[] = {
        {22, 150, 9, false},   // 159 carries
        {22, 150, 10, true},   // 160 reached in this game
        {21, 200, 10, false},  // not the last week
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.week << ", " << c.seasonRushes + c.gameRushes);
        BookingGame game(c.week);
        const int rb = game.league.LineOf(kHomeTeam, kPosRB);
        game.Player(rb)[pl::kSeaRushes] = c.seasonRushes;
        game.Player(rb)[pl::kSeaRushYds] = 700;
        game.Line(rb)[gl::kRushes] = c.gameRushes;
        game.Line(rb)[gl::kRushYds] = 51;
        // The quarterback: a perfect season of 160 attempts once this game is in.
        const int qb = game.league.LineOf(kHomeTeam, kPosQB);
        PlayerRecord& q = game.Player(qb);
        // Season attempts are chosen so that, with the game's 10 attempts, the quarterback reaches
        // 160 in exactly the case where the back does (149 + 10 = 159, 150 + 10 = 160).
        q[pl::kSeaPassAtt] = 150 + c.gameRushes - 10;
        q[pl::kSeaPassComp] = q[pl::kSeaPassAtt];
        q[pl::kSeaPassYds] = 2000;
        q[pl::kSeaPassTd] = 30;
        game.Line(qb)[gl::kPassAtt] = 10;
        game.Line(qb)[gl::kPassComp] = 10;
        game.Line(qb)[gl::kPassYds] = 300;
        game.dlg->BookGameStatistics();

        const std::int32_t* ypc = game.league.info.SeasonRecord(7);
        const std::int32_t* rating = game.league.info.SeasonRecord(3);
        const int carries = c.seasonRushes + c.gameRushes;
        // 700 season yards plus 51 in the game give 751; times ten over 160 carries, 7510 / 160 =
        // 46 in integer division.
        EXPECT_EQ(ypc[rb::kSeaValue], c.yardsPerCarry ? 751 * 10 / carries : 0);
        EXPECT_EQ(ypc[rb::kSeaYear], c.yardsPerCarry ? kYear : 0);
        // 160 of 160 completed, 2300 yards and 30 touchdowns with no interceptions put every part
        // at its 2.375 cap, so the rating is 158.3, stored as 1583.
        EXPECT_EQ(rating[rb::kSeaValue], c.yardsPerCarry ? 1583 : 0);
    }
}

TEST(GameStatistics, PasserRatingIsTheStandardFormulaTimesTen) {
    struct Case {
        int att, comp, yds, td, ints, rating;
    };
    const Case cases[] = {
        {200, 120, 1500, 10, 5, 895},   // 89.58
        {160, 40, 300, 0, 40, 0},       // every part held at 0
        {400, 400, 8000, 80, 0, 1583},  // every part held at 2375
        {170, 100, 1190, 7, 9, 719},
    };
    for (const Case& c : cases) {
        BookingGame game(22);
        const int qb = 46;
        PlayerRecord& q = game.Player(qb);
        q[pl::kSeaPassAtt] = c.att;
        q[pl::kSeaPassComp] = c.comp;
        q[pl::kSeaPassYds] = c.yds;
        q[pl::kSeaPassTd] = c.td;
        q[pl::kSeaIntsThrown] = c.ints;
        game.dlg->BookGameStatistics();
        EXPECT_EQ(game.league.info.SeasonRecord(3)[rb::kSeaValue], c.rating) << c.att << " attempts";
    }
}

TEST(GameStatistics, EmptyLinesBookNothingForTheFirstPlayerOfTheLeague) {
    // Player 0 of the league plays for neither team, so the home side has an empty line 45; his
    // great career must not enter the books through it.
    EngineLeague league;
    league.players[0][pl::kTeam] = 9;
    league.players[0][pl::kCarRushYds] = 20000;
    league.players[0][pl::kSeaRushYds] = 2500;
    auto dlg = MakeScoreboard(league, 12);
    ASSERT_EQ(dlg->Line(45)[gl::kPosition], 0);
    dlg->BookGameStatistics();
    EXPECT_EQ(league.info.CareerRecord(5)[rb::kCarValue], 0);
    EXPECT_EQ(league.info.SeasonRecord(5)[rb::kSeaValue], 0);
    EXPECT_EQ(league.players[0][pl::kCarRushYds], 20000);
}

TEST(GameStatistics, FranchiseTotalsGrowForEveryRowOfAHumanTeamPlayer) {
    // Team 7 plays in neither game, so its franchise rows must stay at zero.
    for (int humanTeam : {kHomeTeam, kVisitorTeam, 7}) {
        SCOPED_TRACE(humanTeam);
        BookingGame game(15);
        game.league.info[gi::kHumanTeam] = humanTeam;
        const int line = humanTeam == kVisitorTeam ? 46 : 0;
        game.AddFranchiseRow(line);
        game.AddFranchiseRow(line);  // a duplicate key: both rows grow
        game.AddFranchiseRow(1);     // another player of the home team
        GamePlayerLine& g = game.Line(line);
        // Listed in the same order as totals below, so values[k] pairs with totals[k].
        const int values[][2] = {
            {gl::kStarted, 1},      {gl::kPassComp, 21}, {gl::kPassYds, 250}, {gl::kPassTd, 2},
            {gl::kRushes, 4},       {gl::kRushYds, 13},  {gl::kRushTd, 1},    {gl::kRec, 1},
            {gl::kRecYds, -3},      {gl::kRecTd, 1},     {gl::kDefInts, 1},   {gl::kTackles, 2},
            {gl::kSacksTimes10, 5}, {gl::kFgMade, 1},
        };
        for (const auto& [k, v] : values) g[k] = v;
        game.dlg->BookGameStatistics();

        const bool booked = humanTeam != 7;
        const int totals[] = {ft::kStarts,        ft::kPassComp, ft::kPassYds, ft::kPassTd,    ft::kRushes,
                              ft::kRushYds,       ft::kRushTd,   ft::kRec,     ft::kRecYds,    ft::kRecTd,
                              ft::kInterceptions, ft::kTackles,  ft::kSacks,   ft::kFieldGoals};
        for (int r = 0; r < 2; ++r)
            for (std::size_t k = 0; k < std::size(totals); ++k)
                EXPECT_EQ(game.franchise[static_cast<std::size_t>(r)][totals[k]], booked ? values[k][1] : 0)
                    << "row " << r << " total " << totals[k];
        // The high word of pass yards stays 0, since 250 fits in the low word.
        EXPECT_EQ(game.franchise[0][ft::kPassYdsHigh], 0);
        EXPECT_EQ(game.franchise[2][ft::kPassYds], 0);
    }
}

}  // namespace
