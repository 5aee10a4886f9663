// Tests of the attribute normalising of new players.
#include <gtest/gtest.h>

#include <vector>

#include "support/PlayerTestLeague.h"

using testleague::League;

namespace {

// A league of linebackers with every attribute at the filler 300 and one column set by the test.
struct ColumnLeague : League {
    ColumnLeague(int field, const std::vector<int>& values) : League(static_cast<int>(values.size())) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            PlayerRecord& p = Player(static_cast<int>(i));
            p[pl::kPosition] = kPosLB;
            for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) p[f] = 300;
            p[field] = values[i];
        }
    }
};

std::vector<int> Column(League& league, int field) {
    std::vector<int> out;
    for (int i = 0; i < league.view.m_playerCount; ++i) out.push_back(league.Player(i)[field]);
    return out;
}

struct NormalCase {
    const char* name;
    std::vector<int> before;
    std::vector<int> after;
};

TEST(NormalizeGeneratedAttributes, RescalesAroundFiveHundred) {
    // clang-format off
    const NormalCase cases[] = {
        // Mean 500, scales 83 either way: the extremes go to 620 and 380.
        {"even spread", {400, 500, 600}, {380, 500, 620}},
        // Values of 355 or less neither move nor count.
        {"fillers", {400, 500, 600, 355, 300}, {380, 500, 620, 355, 300}},
        // Mean (1230 + 1) / 3 = 410: up (500 - 410) x 100 / 120 = 75, down (410 - 360) x 100 / 120 = 41.
        {"lopsided", {360, 370, 500}, {379, 403, 620}},
        // A spread of one point gives scales of 0, which count as 1.
        {"spread of one", {400, 401}, {400, 500}},
        {"one player", {450}, {500}},
        {"equal values", {420, 420, 420}, {500, 500, 500}},
        // A column without any value above 355 is left as it is.
        {"only fillers", {300, 320, 355}, {300, 320, 355}},
    };
    // clang-format on
    for (const NormalCase& c : cases) {
        ColumnLeague league(pl::kPassRush, c.before);
        league.view.NormalizeGeneratedAttributes(0, league.view.m_playerCount);
        EXPECT_EQ(Column(league, pl::kPassRush), c.after) << c.name;
        EXPECT_EQ(Column(league, pl::kRunDefense), std::vector<int>(c.before.size(), 300)) << c.name;
    }
}

TEST(NormalizeGeneratedAttributes, OnlyTheRangeCountsAndGetsItsRating) {
    ColumnLeague league(pl::kPassRush, {900, 400, 500, 600, 100});
    league.Player(0)[pl::kOverall] = -1;
    league.Player(4)[pl::kOverall] = -1;
    league.view.NormalizeGeneratedAttributes(1, 4);
    EXPECT_EQ(Column(league, pl::kPassRush), (std::vector<int>{900, 380, 500, 620, 100}));
    EXPECT_EQ(league.Player(0)[pl::kOverall], -1);
    EXPECT_EQ(league.Player(4)[pl::kOverall], -1);
    for (int i = 1; i < 4; ++i)
        EXPECT_EQ(league.Player(i)[pl::kOverall], league.view.ComputeOverallRating(i));
    // LB: 37 % run defense (300) + 28 % pass rush + 35 % pass defense (300).
    EXPECT_EQ(league.Player(3)[pl::kOverall], (37 * 300 + 28 * 620 + 35 * 300) / 100);
}

TEST(NormalizeGeneratedAttributes, EmptyRangeChangesNothing) {
    ColumnLeague league(pl::kPassRush, {400, 600});
    league.view.NormalizeGeneratedAttributes(1, 1);
    EXPECT_EQ(Column(league, pl::kPassRush), (std::vector<int>{400, 600}));
}

}  // namespace
