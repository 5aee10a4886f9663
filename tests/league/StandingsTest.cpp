// Standings of small synthetic seasons: records, ranks, wild cards and the clinch and elimination marks.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "support/SeasonFixture.h"

namespace {

using season_fixture::SeasonFixture;

constexpr int kConferenceSize = 15;  // in the default league of six divisions of five

// Team t of the first conference meets team t + 15 of the second in every game, winning `wins`
// of `games` by `winMargin` points and losing the others by 10, home and away in turn.
void PlayPartnerGames(SeasonFixture& f, int t, int wins, int games, int winMargin) {
    for (int g = 0; g < games; ++g) {
        const bool win = g < wins;
        const int own = win ? 10 + winMargin : 10;
        const int opp = win ? 10 : 20;
        if (g % 2 == 0) {
            f.Play(t, t + kConferenceSize, own, opp);
        } else {
            f.Play(t + kConferenceSize, t, opp, own);
        }
    }
}

TEST(Standings, RecordsPercentagesAndPoints) {
    SeasonFixture f;
    f.Play(0, 1, 24, 10);  // division game
    f.Play(5, 0, 14, 14);  // conference game, a tie
    f.Play(2, 3, 20, 17);
    f.Play(2, 4, 21, 3);
    f.Play(1, 2, 30, 0);
    f.Schedule(0, 15);               // not played yet: counts nothing
    f.PlayExhibition(0, 15, 50, 0);  // exhibition: not in the regular standings
    f.SetWeek(10);
    f.ComputeStandings();

    const StandingsRow& t0 = f.Row(0);
    EXPECT_EQ(t0[sr::kWins], 1);
    EXPECT_EQ(t0[sr::kLosses], 0);
    EXPECT_EQ(t0[sr::kTies], 1);
    EXPECT_EQ(t0[sr::kPct], 750);  // (1000 + 500 + 1) / 2
    EXPECT_EQ(t0[sr::kDivWins], 1);
    EXPECT_EQ(t0[sr::kDivPct], 1000);
    EXPECT_EQ(t0[sr::kConfWins], 1);
    EXPECT_EQ(t0[sr::kConfTies], 1);
    EXPECT_EQ(t0[sr::kConfPct], 750);
    EXPECT_EQ(t0[sr::kPointsFor], 38);
    EXPECT_EQ(t0[sr::kPointsAgainst], 24);
    EXPECT_EQ(t0[sr::kScheduleStrength], 500);  // opponents 1 (1-1) and 5 (0-0-1)
    EXPECT_EQ(t0[sr::kZero12], 0);
    EXPECT_EQ(t0[sr::kDivisionId], 0);

    EXPECT_EQ(f.Row(2)[sr::kPct], 667);               // 2-1 rounds up
    EXPECT_EQ(f.Row(2)[sr::kScheduleStrength], 166);  // (0 + 0 + 500) / 3
    EXPECT_EQ(f.Row(5)[sr::kPct], 500);
    EXPECT_EQ(f.Row(15)[sr::kWins] + f.Row(15)[sr::kLosses], 0);
    EXPECT_EQ(f.Row(20)[sr::kDivisionId], 4);

    // The exhibition standings count the exhibition game alone, and mark nobody.
    f.ComputeStandings(false);
    EXPECT_EQ(f.Row(0)[sr::kWins], 1);
    EXPECT_EQ(f.Row(0)[sr::kTies], 0);
    EXPECT_EQ(f.Row(0)[sr::kPointsFor], 50);
    EXPECT_EQ(f.Row(15)[sr::kLosses], 1);
    EXPECT_EQ(f.Row(1)[sr::kWins] + f.Row(1)[sr::kLosses], 0);
    for (int t = 0; t < f.Teams(); ++t) {
        EXPECT_EQ(f.Row(t)[sr::kStatus], kStatusNoMark) << t;
        EXPECT_EQ(f.Row(t)[sr::kInPlayoffPosition], 0) << t;
    }
}

// The division order uses the net points of the division games, which exist only while the ranks
// are built; the rows keep the points scored and allowed afterwards.
TEST(Standings, DivisionOrderFromWorkingValues) {
    SeasonFixture f;
    f.Play(0, 2, 40, 10);   // division win by 30
    f.Play(1, 3, 13, 10);   // division win by 3
    f.Play(15, 0, 21, 20);  // non-conference losses by 1
    f.Play(16, 1, 21, 20);
    f.ComputeStandings();
    // 0 and 1: 1-1, level until the division net points (30 against 3). Then 4 (no games, net 0)
    // before 3 (-3) before 2 (-30).
    const int expectedRank[] = {1, 2, 5, 4, 3};
    for (int t = 0; t < 5; ++t) EXPECT_EQ(f.Row(t)[sr::kDivisionRank], expectedRank[t]) << t;
    EXPECT_EQ(f.Row(0)[sr::kPointsFor], 60);
    EXPECT_EQ(f.Row(0)[sr::kPointsAgainst], 31);
    EXPECT_EQ(f.Row(0)[sr::kInPlayoffPosition], 0);  // week 6: no marks yet
}

// Checks the shape of a computed table: every rank given once, leaders first, no team ahead of a
// team of its own division that finished above it.
void ExpectConsistentRanks(const SeasonFixture& f) {
    std::set<int> leagueRanks;
    std::map<int, std::set<int>> divisionRanks;
    for (int t = 0; t < f.Teams(); ++t) {
        const StandingsRow& r = f.Row(t);
        leagueRanks.insert(r[sr::kLeagueRank]);
        divisionRanks[r[sr::kDivisionId]].insert(r[sr::kDivisionRank]);
        if (r[sr::kDivisionRank] == 1) {
            EXPECT_LE(r[sr::kLeagueRank], 6) << t;
        }
        for (int u = 0; u < f.Teams(); ++u) {
            const StandingsRow& o = f.Row(u);
            if (o[sr::kDivisionId] == r[sr::kDivisionId] && o[sr::kDivisionRank] < r[sr::kDivisionRank]) {
                EXPECT_LT(o[sr::kLeagueRank], r[sr::kLeagueRank]) << u << " ahead of " << t;
            }
        }
    }
    EXPECT_EQ(static_cast<int>(leagueRanks.size()), f.Teams());
    EXPECT_EQ(*leagueRanks.begin(), 1);
    EXPECT_EQ(*leagueRanks.rbegin(), f.Teams());
    ASSERT_EQ(divisionRanks.size(), 6u);
    for (const auto& [id, ranks] : divisionRanks) {
        int size = 0;
        for (int t = 0; t < f.Teams(); ++t)
            size += (f.conference[t] - 1) * 3 + f.division[t] - 1 == id ? 1 : 0;
        EXPECT_EQ(static_cast<int>(ranks.size()), size) << "division " << id;
        EXPECT_EQ(*ranks.begin(), 1);
        EXPECT_EQ(*ranks.rbegin(), size);
    }
}

class StandingsLayouts : public ::testing::TestWithParam<std::vector<int>> {};

// Without games every order comes from the tie-breaks, down to their random steps.
TEST_P(StandingsLayouts, NoGamesPlayedRanksEveryTeamByTheDraws) {
    const std::vector<int>& sizes = GetParam();
    auto compute = [&](unsigned seed) {
        sys::Srand(seed);
        SeasonFixture f{sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]};
        f.ComputeStandings();
        std::vector<int> ranks;
        for (int t = 0; t < f.Teams(); ++t) {
            const StandingsRow& r = f.Row(t);
            EXPECT_EQ(r[sr::kWins] + r[sr::kLosses] + r[sr::kTies], 0);
            EXPECT_EQ(r[sr::kPct], 0);
            EXPECT_EQ(r[sr::kScheduleStrength], 0);
            EXPECT_EQ(r[sr::kStatus], kStatusNoMark);
            ranks.push_back(r[sr::kLeagueRank]);
        }
        ExpectConsistentRanks(f);
        return ranks;
    };
    EXPECT_EQ(compute(7), compute(7));
    EXPECT_NE(compute(7), compute(8));
}

TEST_P(StandingsLayouts, RandomSeasonKeepsEveryMarkConsistent) {
    const std::vector<int>& sizes = GetParam();
    for (int rounds : {2, 9, 16}) {
        sys::Srand(static_cast<unsigned>(rounds));
        SeasonFixture f{sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]};
        f.PlayRandomRounds(rounds, 100u + static_cast<unsigned>(rounds));
        f.SetWeek(5 + rounds);
        f.ComputeStandings();
        ExpectConsistentRanks(f);
        int inPosition[3] = {};
        for (int t = 0; t < f.Teams(); ++t) {
            const StandingsRow& r = f.Row(t);
            const int status = r[sr::kStatus];
            if (r[sr::kDivisionRank] == 1) {
                EXPECT_TRUE(status == kStatusDivisionLeader || status == kStatusDivisionClinched) << t;
            } else if (r[sr::kInPlayoffPosition] == 1) {
                EXPECT_TRUE(status == kStatusWildCard || status == kStatusWildCardClinched) << t;
            } else {
                EXPECT_TRUE(status == kStatusNoMark || status == kStatusEliminated) << t;
            }
            inPosition[f.conference[t]] += r[sr::kInPlayoffPosition];
            if (rounds == 16 && r[sr::kInPlayoffPosition] == 0) {
                EXPECT_EQ(status, kStatusEliminated) << t;
            }
        }
        EXPECT_EQ(inPosition[1], 6);
        EXPECT_EQ(inPosition[2], 6);
    }
}

INSTANTIATE_TEST_SUITE_P(Leagues, StandingsLayouts,
                         ::testing::Values(std::vector<int>{5, 5, 5, 5, 5, 5},
                                           std::vector<int>{5, 6, 7, 7, 6, 5},
                                           std::vector<int>{7, 7, 7, 7, 7, 7}));

// Records of the first conference after twelve games against partners of the second conference.
// Team:              0  1  2  3  4   5  6  7  8  9   10 11 12 13 14
const int kWins[] = {9, 5, 4, 3, 1, 11, 5, 4, 3, 2, 11, 10, 7, 3, 0};

SeasonFixture& TwelveGameSeason(SeasonFixture& f) {
    for (int t = 0; t < kConferenceSize; ++t) {
        // Team 6 wins by more than team 1, so it takes the last wild card of the 5-7 teams.
        PlayPartnerGames(f, t, kWins[t], 12, t == 6 ? 20 : 10);
    }
    return f;
}

TEST(Standings, PlayoffMarksAfterTwelveGames) {
    SeasonFixture f;
    TwelveGameSeason(f);
    f.SetWeek(17);
    f.ComputeStandings();

    // Conference 1: leaders 0 (90 points), 5 and 10 (110); wild cards 11 (100), 12 (70), 6 (50,
    // the cut line). Conference 2 mirrors the records: leaders 19, 24, 29; wild cards 18, 23, 28
    // (90 points each, the cut line).
    constexpr int L = kStatusDivisionLeader, C = kStatusDivisionClinched, W = kStatusWildCard;
    constexpr int K = kStatusWildCardClinched, N = kStatusNoMark, E = kStatusEliminated;
    const int expected[30] = {
        L, N, N, N, N,  // 1 can still reach 0's 90; 4's best of 50 equals the cut line
        C, W, N, N, N,  // no division rival can reach 5's 110
        L, K, W, N, E,  // 11 can still pass 10; nobody outside reaches 11's 100; 14's best is 40
        E, N, N, W, L,  // conference 2
        E, N, N, W, L,  //
        E, E, N, W, L,  // 27's best of 90 equals the cut line
    };
    const std::set<int> inPosition = {0, 5, 10, 11, 12, 6, 19, 24, 29, 18, 23, 28};
    for (int t = 0; t < 30; ++t) {
        EXPECT_EQ(f.Row(t)[sr::kStatus], expected[t]) << "team " << t;
        EXPECT_EQ(f.Row(t)[sr::kInPlayoffPosition], inPosition.count(t) ? 1 : 0) << "team " << t;
    }
    EXPECT_LT(f.Row(6)[sr::kLeagueRank], f.Row(1)[sr::kLeagueRank]);
}

TEST(Standings, NoMarksBeforeWeekSevenOrInTheExhibitionStandings) {
    for (bool regular : {true, false}) {
        for (int week : {6, 7, 17}) {
            if (regular && week != 6) continue;
            SeasonFixture f;
            TwelveGameSeason(f);
            f.SetWeek(week);
            f.ComputeStandings(regular);
            for (int t = 0; t < f.Teams(); ++t) {
                EXPECT_EQ(f.Row(t)[sr::kStatus], kStatusNoMark) << "week " << week << " team " << t;
                EXPECT_EQ(f.Row(t)[sr::kInPlayoffPosition], 0);
            }
        }
    }
    SeasonFixture f;
    TwelveGameSeason(f);
    f.SetWeek(7);
    f.ComputeStandings();
    EXPECT_EQ(f.Row(5)[sr::kStatus], kStatusDivisionClinched);
}

TEST(Standings, EndOfSeasonClinchesOrEliminatesEveryTeam) {
    // Team:             0   1  2  3  4   5   6  7  8  9   10  11 12 13 14
    const int wins[] = {12, 9, 7, 5, 4, 11, 10, 9, 6, 3, 13, 10, 8, 6, 2};
    SeasonFixture f;
    for (int t = 0; t < kConferenceSize; ++t) PlayPartnerGames(f, t, wins[t], 16, t == 7 ? 20 : 10);
    f.SetWeek(22);
    f.ComputeStandings();
    for (int t = 0; t < f.Teams(); ++t) {
        const StandingsRow& r = f.Row(t);
        if (r[sr::kDivisionRank] == 1) {
            EXPECT_EQ(r[sr::kStatus], kStatusDivisionClinched) << t;
        } else if (r[sr::kInPlayoffPosition] == 1) {
            EXPECT_EQ(r[sr::kStatus], kStatusWildCardClinched) << t;
        } else {
            EXPECT_EQ(r[sr::kStatus], kStatusEliminated) << t;
        }
    }
    // Teams 1 and 7 finish 9-7; team 7's bigger margins give it the last wild card, and team 1 is
    // out although its 90 points equal the cut line.
    EXPECT_EQ(f.Row(7)[sr::kStatus], kStatusWildCardClinched);
    EXPECT_EQ(f.Row(1)[sr::kStatus], kStatusEliminated);
    for (int t : {0, 5, 10}) EXPECT_EQ(f.Row(t)[sr::kDivisionRank], 1) << t;
    for (int t : {6, 11}) EXPECT_EQ(f.Row(t)[sr::kInPlayoffPosition], 1) << t;
}

TEST(Standings, PlayingAllSixteenGamesClinches) {
    // Teams 1 and 7 have a game left (9-6, best 100 points). Leader 0 and wild card 6 have played
    // all sixteen with 100 points: both are clinched although 1 and 7 can still draw level.
    struct Season {
        int team;
        int wins;
        int games;
    };
    const Season seasons[] = {{0, 10, 16},  {1, 9, 15},   {2, 3, 16},   {3, 3, 16},  {4, 2, 16},
                              {5, 12, 16},  {6, 10, 16},  {7, 9, 15},   {8, 3, 16},  {9, 2, 16},
                              {10, 13, 16}, {11, 12, 16}, {12, 11, 16}, {13, 3, 16}, {14, 2, 16}};
    SeasonFixture f;
    for (const Season& s : seasons) PlayPartnerGames(f, s.team, s.wins, s.games, 10);
    f.SetWeek(22);
    f.ComputeStandings();
    EXPECT_EQ(f.Row(0)[sr::kStatus], kStatusDivisionClinched);
    EXPECT_EQ(f.Row(6)[sr::kStatus], kStatusWildCardClinched);
    EXPECT_EQ(f.Row(1)[sr::kStatus], kStatusNoMark);
    EXPECT_EQ(f.Row(7)[sr::kStatus], kStatusNoMark);
    EXPECT_EQ(f.Row(2)[sr::kStatus], kStatusEliminated);
}

// A division of 4 or 8 teams cannot be ranked by these rules (the team table reader refuses such a
// league); the computation leaves that division unranked and stays within its tables.
TEST(Standings, UnrankableDivisionIsLeftUnranked) {
    for (const std::vector<int>& sizes :
         {std::vector<int>{4, 5, 5, 5, 5, 6}, std::vector<int>{8, 5, 5, 5, 5, 5}}) {
        sys::Srand(3);
        SeasonFixture f{sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]};
        f.PlayRandomRounds(4, 9);
        f.SetWeek(10);
        f.ComputeStandings();
        std::set<int> ranks;
        for (int t = 0; t < f.Teams(); ++t) {
            const StandingsRow& r = f.Row(t);
            if (t < sizes[0]) {
                EXPECT_EQ(r[sr::kDivisionRank], 0) << t;
                EXPECT_EQ(r[sr::kLeagueRank], 0) << t;
            } else {
                ranks.insert(r[sr::kLeagueRank]);
            }
        }
        EXPECT_EQ(static_cast<int>(ranks.size()), f.Teams() - sizes[0]);
        EXPECT_EQ(*ranks.begin(), 1);
        EXPECT_EQ(*ranks.rbegin(), f.Teams() - sizes[0]);
    }
}

// Opponent codes that name no team of the arrays are passed over instead of read out of bounds.
TEST(Standings, OpponentCodesOutsideTheLeagueAreSkipped) {
    SeasonFixture f;
    f.Play(0, 1, 20, 10);
    for (int code : {0, -5, 43, 1000}) {
        std::int32_t* slot = f.schedule.Slot(0, 10);
        slot[ss::kOpponent] = code;
        slot[ss::kOwnScore] = 7;
        slot[ss::kOppScore] = 7;
        slot[ss::kRating] = 150;
        f.SetWeek(10);
        f.ComputeStandings();
        EXPECT_EQ(f.Row(0)[sr::kTies], 1);
        EXPECT_EQ(f.Row(0)[sr::kScheduleStrength], 0);  // only team 1 (0-1) counts
        f.ComputePowerRatings();
        EXPECT_EQ(f.logic.m_powerMatrix[0][1], 217);  // the bad slot is no game of 0's list
    }
}

}  // namespace
