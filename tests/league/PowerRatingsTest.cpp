// Power ratings from game results, depth-chart strength and their blend by week.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/SeasonFixture.h"

namespace {

using season_fixture::GameRating;
using season_fixture::SeasonFixture;

int Cell(const SeasonFixture& f, int t, int u) {
    return f.logic.m_powerMatrix[t][u];
}

TEST(PowerRatings, GameRatingsOfTheDriver) {
    EXPECT_EQ(GameRating(true, 13, 10), 194);
    EXPECT_EQ(GameRating(false, 10, 13), 111);
    EXPECT_EQ(GameRating(true, 80, 10), 297);
    EXPECT_EQ(GameRating(false, 80, 0), 301);
    EXPECT_EQ(GameRating(true, 7, 7), 150);
    EXPECT_EQ(GameRating(false, 7, 7), 155);
}

TEST(PowerRatings, WithoutRegularSeasonGamesEveryoneRates50) {
    SeasonFixture f;
    f.PlayExhibition(0, 1, 40, 0);
    f.Schedule(2, 3);
    for (int t = 0; t < f.Teams(); ++t) f.logic.m_powerMatrix[t][5] = 777;  // stale values are cleared
    f.ComputePowerRatings();
    for (int t = 0; t < f.Teams(); ++t) {
        EXPECT_EQ(f.Power(t), 50) << t;
        for (int u = 0; u < f.Teams(); ++u) EXPECT_EQ(Cell(f, t, u), 0);
    }
}

TEST(PowerRatings, TwoMeetingsAreAveraged) {
    struct Case {
        int first;
        int second;
        int cell;
    };
    // An odd sum goes up above 303 and down at or below it.
    for (const Case& c : {Case{160, 145, 153}, Case{150, 153, 151}, Case{200, 100, 150}}) {
        SeasonFixture f;
        f.PlayRated(0, 1, 20, 10, c.first, 120);
        f.PlayRated(1, 0, 10, 20, 120, c.second);
        f.ComputePowerRatings();
        EXPECT_EQ(Cell(f, 0, 1), c.cell) << c.first << " " << c.second;
    }
}

TEST(PowerRatings, OlderGamesFadeTowardEven) {
    SeasonFixture f;
    f.PlayRated(0, 1, 20, 10, 200, 100);
    f.Play(0, 2, 20, 10);
    f.Play(3, 0, 20, 10);
    f.Play(0, 4, 20, 10);
    f.ComputePowerRatings();
    EXPECT_EQ(Cell(f, 0, 1), 195);  // three places back: 200 - (48 x 3 + 15) / 30
    EXPECT_EQ(Cell(f, 0, 4), 217);  // the latest game keeps its rating
    EXPECT_EQ(Cell(f, 1, 0), 100);  // team 1's only game
}

TEST(PowerRatings, ChainsThroughCommonOpponents) {
    // A line 0-1-2-3-4, each lower-numbered team winning by 3 at home (194 against 111).
    SeasonFixture f;
    for (int t = 0; t < 4; ++t) f.Play(t, t + 1, 13, 10);
    f.ComputePowerRatings();
    EXPECT_EQ(Cell(f, 0, 1), 194);
    // Outward: 0-2 at level 1 (194 + 194 - 152 = 236), 0-3 at level 2 (278), 0-4 at level 3 (320
    // held to 303). Inward: 0-3 refined by 0-4 and 4's 111 against 3: 10000 + 2000 + 693 / 3;
    // then 0-2 by 0-3 and 3's 112 against 2 (faded one point): 10000 + 1000 + 580 / 3.
    EXPECT_EQ(Cell(f, 0, 4), 3303);
    EXPECT_EQ(Cell(f, 0, 3), 12231);
    EXPECT_EQ(Cell(f, 0, 2), 11193);
    EXPECT_EQ(f.Power(0), 56);  // above all four: (4 + 30) x 100 / 60
}

TEST(PowerRatings, SecondChainMergesIntoTheFirst) {
    // 0 beats 1 by 3 and 3 by 10; 1 beats 2 by 7; 3 beats 2 by 1 away.
    SeasonFixture f;
    f.Play(0, 1, 13, 10);
    f.Play(0, 3, 20, 10);
    f.Play(1, 2, 17, 10);
    f.Play(2, 3, 10, 11);
    f.ComputePowerRatings();
    EXPECT_EQ(Cell(f, 0, 1), 193);  // 194 faded one place back
    EXPECT_EQ(Cell(f, 0, 3), 217);
    // Through 1: 193 + 209 - 152 = 250; merged with 3's relation (217) and 3's 187 against 2:
    // weight 1, level 1, (217 + 250 + 187 + 1) / 3 = 218.
    EXPECT_EQ(Cell(f, 0, 2), 11218);
    EXPECT_EQ(f.Power(0), 55);
}

TEST(PowerRatings, TiesAndTheTopTeam) {
    {
        // A home tie rates 150, below even; the visitor's 155 is above it.
        SeasonFixture f;
        f.Play(0, 1, 7, 7);
        f.ComputePowerRatings();
        EXPECT_EQ(f.Power(0), 48);
        EXPECT_EQ(f.Power(1), 51);
        EXPECT_EQ(f.Power(2), 50);
    }
    {
        // Team 0 routs 1-16; they tie 17-29, so 0 stands above every other team.
        SeasonFixture f;
        for (int t = 1; t <= 16; ++t) f.Play(0, t, 80, 0);
        for (int t = 1; t <= 16; ++t) f.Play(t, 17 + (t - 1) % 13, 10, 10);
        f.ComputePowerRatings();
        EXPECT_EQ(f.Power(0), 98);  // (29 + 30) x 100 / 60
    }
}

TEST(PowerRatings, RandomSeasonsStayInRange) {
    for (const auto& sizes : {std::vector<int>{5, 5, 5, 5, 5, 5}, std::vector<int>{7, 7, 7, 7, 7, 7}}) {
        for (int rounds : {1, 3, 8, 16}) {
            SeasonFixture f{sizes[0], sizes[1], sizes[2], sizes[3], sizes[4], sizes[5]};
            f.PlayRandomRounds(rounds, 1000u + static_cast<unsigned>(rounds));
            f.ComputePowerRatings();
            int sum = 0;
            for (int t = 0; t < f.Teams(); ++t) {
                EXPECT_GE(f.Power(t), 0);
                EXPECT_LE(f.Power(t), 100);
                sum += f.Power(t);
                EXPECT_EQ(Cell(f, t, t), 0);
                for (int u = 0; u < f.Teams(); ++u) {
                    const int cell = Cell(f, t, u);
                    if (cell == 0) continue;
                    EXPECT_GT(cell, 0);
                    EXPECT_GE(cell % 1000, 1);
                    EXPECT_LE(cell % 1000, 303);
                    EXPECT_LE(cell % 10000 / 1000, 7);
                }
            }
            EXPECT_NEAR(sum / f.Teams(), 50, 10) << rounds << " rounds";
        }
    }
}

// ---- team strength ---------------------------------------------------------------------------------

class TeamStrength : public ::testing::Test {
protected:
    TeamStrength() : prefs(std::make_unique<CTeamPrefs>()) {
        logic.m_pTeamPrefs = prefs.get();
        logic.m_pGameInfo = &info;
    }

    // Puts a new player rated `overall` into slot `slot` of team 3's depth chart.
    void Put(int slot, int overall) {
        PlayerRecord p{};
        p[pl::kId] = 100 + static_cast<int>(players.size());
        p[pl::kOverall] = overall;
        players.push_back(p);
        prefs->DepthChart(3)[slot] = p[pl::kId];
    }

    int Strength() {
        logic.m_pPlayers = players.data();
        logic.m_playerCount = static_cast<int>(players.size());
        return logic.DepthChartStrength(3);
    }

    std::unique_ptr<CTeamPrefs> prefs;
    std::vector<PlayerRecord> players;
    CGameInfo info;
    CLeagueLogic logic;
};

const int kWeightedSlots[] = {0,  3,  6,  9,  12, 15, 16, 18, 21, 24, 27, 30, 33, 34,
                              42, 54, 55, 66, 69, 72, 75, 76, 78, 81, 45, 48, 57, 49};

TEST_F(TeamStrength, EmptyAndExtremeCharts) {
    EXPECT_EQ(Strength(), 1);  // no filled slot
    for (int slot : kWeightedSlots) Put(slot, 450);
    EXPECT_EQ(Strength(), 1);  // 450 counts as nothing
    players.clear();
    for (int slot : kWeightedSlots) Put(slot, 600);
    EXPECT_EQ(Strength(), 99);
}

TEST_F(TeamStrength, WeightedMeanOfTheFilledSlots) {
    Put(dc::kQB, 500);
    EXPECT_EQ(Strength(), 50);
    Put(dc::kK, 600);
    EXPECT_EQ(Strength(), 54);             // (20 x 50 + 1 x 150) / 21
    prefs->DepthChart(3)[dc::kRB] = 9999;  // no such player: adds nothing
    Put(dc::kQB + 1, 900);                 // a backup quarterback does not count
    EXPECT_EQ(Strength(), 54);
}

TEST_F(TeamStrength, TheFrontPlayedDecidesItsFourSlots) {
    Put(dc::kRDT + 1, 500);  // the 4-3 front's fourth slot
    Put(dc::kNT + 1, 560);   // the 3-4 front's fourth slot
    EXPECT_EQ(Strength(), 50);
    prefs->DepthChart(3)[dc::kFront] = 1;
    EXPECT_EQ(Strength(), 99);  // 110, held to 99
    Put(dc::kMLB, 470);         // a 4-3 slot: not counted in the 3-4
    Put(dc::kLILB, 460);        // (1 x 110 + 4 x 10) / 5
    EXPECT_EQ(Strength(), 30);
}

TEST_F(TeamStrength, BlendByWeek) {
    struct Case {
        int week;
        int result;
    };
    for (const Case& c : {Case{1, 40}, Case{7, 40}, Case{8, 50}, Case{9, 50}, Case{10, 55}, Case{11, 55},
                          Case{12, 58}, Case{22, 58}, Case{26, 58}}) {
        info[gi::kWeek] = c.week;
        EXPECT_EQ(logic.BlendTeamStrength(60, 40), c.result) << "week " << c.week;
    }
}

}  // namespace
