// Tests of a new league's potentials, first contracts and stars.
#include <gtest/gtest.h>

#include "support/PlayerTestLeague.h"

using testleague::League;
using testleague::RawFor;
using testleague::Script;

namespace {

// The top raw value. With it as every draw, each rand lands at its upper end, as the FirstContract
// tests rely on.
constexpr int kTop = sys::kRandMax;

// Sets every attribute field to one value. The fixture sets 510, and kOverall then comes out as
// 510.
void SetAllAttributes(PlayerRecord& p, int value) {
    for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) p[f] = value;
}

TEST(DraftPickNumber, Codes) {
    struct Case {
        int code;
        int pick;
    };
    // From the cases: codes 101 to 149 give code − 100, and codes 1 to 9 give 30·code − 15 (3 →
    // 75, 8 → 225). Code 12 stays at 255, 150 gives 35, 200 gives 100 and 0 gives 285.
    const Case cases[] = {{101, 1}, {132, 32}, {149, 49}, {150, 35}, {1, 15},   {3, 75},
                          {8, 225}, {9, 255},  {12, 255}, {0, 285},  {200, 100}};
    for (const Case& c : cases) EXPECT_EQ(CGridletView::DraftPickNumber(c.code), c.pick) << "code " << c.code;
}

struct PotentialCase {
    const char* name;
    int position, experience, draftCode, attributes;
    // Script hands these raws out in order. Each case also checks that exactly this many draws
    // were used, no more and no fewer.
    std::vector<int> raws;  // the bonus draw rand(0, 10), then the potential draw
    int potential;
};

TEST(InitialPotential, ByDevelopmentStage) {
    // A raw that turns on the bonus draw. With it, the undrafted rookie's top potential rises from
    // 30 to 80.
    const int bonus = RawFor(0, 10, 1);
    // clang-format off
    const PotentialCase cases[] = {
        // Undrafted, rated 380 or less, first season: q 0, base 0, drawn from 1 to 30 (80 with the bonus).
        {"undrafted rookie, low", kPosWR, 1, 0, 300, {0, 0}, 1},
        {"undrafted rookie, high", kPosWR, 1, 0, 300, {0, kTop}, 30},
        {"undrafted rookie, bonus", kPosWR, 1, 0, 300, {bonus, kTop}, 80},
        // First pick rated 500 (q 50, base 100): young, drawn from 50 to 99.
        {"first pick, young, low", kPosQB, 2, 101, 500, {0, 0}, 50},
        {"first pick, young, high", kPosQB, 2, 101, 500, {0, kTop}, 99},
        // In his prime (QB: 6 to 12 seasons): from q to mid, mid = 100 limited to 99.
        {"first pick, prime", kPosQB, 8, 101, 500, {0, kTop}, 99},
        // Undrafted in his prime: mid = q is raised to q + 10.
        {"undrafted, prime, low", kPosQB, 8, 0, 500, {0, 0}, 50},
        {"undrafted, prime, high", kPosQB, 8, 0, 500, {0, kTop}, 60},
        // Past the peak limit: 10 points less for every season beyond it, at least 1.
        {"QB past his peak", kPosQB, 15, 101, 500, {0}, 30},
        {"kicker long past his peak", kPosK, 30, 0, 500, {0}, 1},
        {"kicker at his peak limit", kPosK, 16, 0, 620, {0}, 100},
    };
    // clang-format on
    for (const PotentialCase& c : cases) {
        // Each case gets a fresh one-player league, so no field carries over from the case before
        // it.
        League league(1);
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = c.position;
        p[pl::kExperience] = c.experience;
        p[pl::kDraftCode] = c.draftCode;
        SetAllAttributes(p, c.attributes);
        Script script(c.raws);
        league.view.AssignInitialPotential(0, 1);
        EXPECT_EQ(p[pl::kPotential], c.potential) << c.name;
        EXPECT_EQ(script.Used(), static_cast<int>(c.raws.size())) << c.name;
    }
}

// A player of team 1 under a first contract: all draws at their top or at their bottom.
class FirstContract : public ::testing::Test {
protected:
    // league is declared before p, so the reference binds into a player that already exists.
    League league{1};
    PlayerRecord& p = league.Player(0);

    // The player is a first pick (code 101), a QB of team 1 in his sixth season with 60 starts and
    // rated 510. His cap charge of 1000 is the pay that the contract splits.
    void SetUp() override {
        p[pl::kPosition] = kPosQB;
        p[pl::kTeam] = 1;
        p[pl::kExperience] = 6;
        p[pl::kAllTimeStarts] = 60;
        p[pl::kDraftCode] = 101;
        p[pl::kCapCharge] = 1000;
        SetAllAttributes(p, 510);
    }
    void Assign(int raw) {
        // With no listed raws, every draw returns raw, so one call puts all the draws at the same
        // end.
        Script script({}, raw);
        league.view.AssignInitialContracts(0, 1);
    }
};

TEST_F(FirstContract, TopTierContractAtTheTopOfEveryDraw) {
    Assign(kTop);
    EXPECT_EQ(p[pl::kOverall], 510);
    EXPECT_EQ(p[pl::kContractYears], 7);
    // At the top the pay of 1000 splits 700 bonus and 300 salary. Later seasons grow by 10 points
    // a year, from 70 % for k = 2 up to 120 % = 1200 for k = 7.
    EXPECT_EQ(p[pl::kBonus], 700);
    EXPECT_EQ(p[pl::kSalary], 300);
    const int seasons[6] = {700, 800, 900, 1000, 1100, 1200};  // (10k + 50) % of the pay, k = 2..7
    for (int k = 2; k <= 7; ++k) EXPECT_EQ(p[pl::kBonus + k], seasons[k - 2]) << "season " << k;
    EXPECT_EQ(p[pl::kCapCharge], 1000);
}

TEST_F(FirstContract, BottomOfEveryDraw) {
    Assign(0);
    EXPECT_EQ(p[pl::kContractYears], 1);
    // At the bottom the split reverses to 400 bonus and 600 salary, still 1000 in all, for a
    // single season.
    EXPECT_EQ(p[pl::kBonus], 400);
    EXPECT_EQ(p[pl::kSalary], 600);
    EXPECT_EQ(p[pl::kCapCharge], 1000);
}

TEST_F(FirstContract, SalariesNeverFallBelowTheMinimum) {
    // At top draws a charge of 20 gives a bonus of 14 (70 %), a salary held at 16 and season 2
    // raised from 14 to 16. Season 7 is 24, which is 120 %. The charge is then rebuilt as 14 + 16
    // = 30.
    p[pl::kCapCharge] = 20;
    Assign(kTop);
    EXPECT_EQ(p[pl::kSalary], 16);  // 30 % of 20
    EXPECT_EQ(p[pl::kBonus], 14);
    EXPECT_EQ(p[pl::kBonus + 2], 16);  // 70 % of 20
    EXPECT_EQ(p[pl::kBonus + 7], 24);
    EXPECT_EQ(p[pl::kCapCharge], 30);
}

TEST_F(FirstContract, TierSetsTheLongestContract) {
    struct Case {
        const char* name;
        int position, experience, starts, draftCode, attributes, years;
    };
    // clang-format off
    const Case cases[] = {
        {"rare starter", kPosQB, 6, 47, 101, 510, 2},   // under 8 starts a season: tier 1
        {"undrafted LB", kPosLB, 5, 50, 0, 400, 3},      // x > 3: tier 2
        {"undrafted LB, rated", kPosLB, 5, 50, 0, 510, 5},  // and rating over 500: tier 3
        {"undrafted DE, rated", kPosDE, 5, 50, 0, 510, 7},  // DE or DT over 3 seasons: tier 4
        {"undrafted rookie", kPosLB, 1, 0, 0, 510, 2},   // no starts counted in a first season
    };
    // clang-format on
    for (const Case& c : cases) {
        // Only these fields change between cases, and team 1 stays from SetUp. Assign re-scripts
        // the draws for each case.
        p[pl::kPosition] = c.position;
        p[pl::kExperience] = c.experience;
        p[pl::kAllTimeStarts] = c.starts;
        p[pl::kDraftCode] = c.draftCode;
        SetAllAttributes(p, c.attributes);
        Assign(kTop);
        EXPECT_EQ(p[pl::kContractYears], c.years) << c.name;
    }
}

TEST_F(FirstContract, RookiesSignByTheirPick) {
    struct Case {
        int draftCode;
        int shortest;
        int longest;
    };
    // Each row gives the contract length at bottom draws and at top draws for a rookie with no
    // starts. For example, code 105 gives 5 or 6 seasons and code 0 gives 1 or 2.
    const Case cases[] = {{105, 5, 6}, {110, 4, 6}, {2, 3, 5}, {4, 3, 4}, {6, 2, 4}, {9, 2, 4}, {0, 1, 2}};
    p[pl::kExperience] = 1;
    p[pl::kAllTimeStarts] = 0;
    for (const Case& c : cases) {
        p[pl::kDraftCode] = c.draftCode;
        Assign(0);
        EXPECT_EQ(p[pl::kContractYears], c.shortest) << "code " << c.draftCode;
        Assign(kTop);
        EXPECT_EQ(p[pl::kContractYears], c.longest) << "code " << c.draftCode;
    }
    // A rookie drafted fifth signs for 5 or 6 seasons whatever the draws.
    p[pl::kDraftCode] = 105;
    // A seeded generator replaces the script. The cap charge is put back to 1000 after every run
    // so each run starts from the same input.
    sys::Srand(9);
    for (int n = 0; n < 200; ++n) {
        league.view.AssignInitialContracts(0, 1);
        EXPECT_TRUE(p[pl::kContractYears] == 5 || p[pl::kContractYears] == 6);
        p[pl::kCapCharge] = 1000;
    }
}

TEST_F(FirstContract, FreeAgentsEndWithoutAContract) {
    p[pl::kTeam] = kTeamCodeFreeAgent;
    Assign(kTop);
    // A free agent ends with every field from kContractYears through kUnused143 at zero and no cap
    // charge, yet his overall is still computed as 510.
    for (int f = pl::kContractYears; f <= pl::kUnused143; ++f) EXPECT_EQ(p[f], 0) << "int " << f;
    EXPECT_EQ(p[pl::kCapCharge], 0);
    EXPECT_EQ(p[pl::kOverall], 510);
}

struct StarCase {
    const char* name;
    int position, experience, rating;
    std::vector<int> raws;
    int star;
    int draws;
};

TEST(Stars, NewLeague) {
    // qbHit satisfies only the QB's first draw, as the "RB, no luck" case shows, while hit
    // satisfies the general draw. A rating of 541 qualifies and 540 draws nothing.
    const int qbHit = RawFor(0, 3, 1), hit = RawFor(0, 10, 5);
    // clang-format off
    const StarCase cases[] = {
        {"QB, first draw", kPosQB, 4, 541, {qbHit, 0}, 1, 2},
        {"QB, general draw", kPosQB, 4, 541, {0, hit}, 1, 2},
        {"QB, no luck", kPosQB, 9, 600, {0, 0}, 0, 2},
        {"RB, general draw", kPosRB, 4, 541, {hit}, 1, 1},
        {"RB, no luck", kPosRB, 4, 541, {qbHit}, 0, 1},
        {"rated too low", kPosQB, 4, 540, {}, 0, 0},
        {"too young", kPosLB, 3, 600, {}, 0, 0},
    };
    // clang-format on
    for (const StarCase& c : cases) {
        League league(1);
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = c.position;
        p[pl::kExperience] = c.experience;
        p[pl::kOverall] = c.rating;
        // Any draw beyond the listed raws returns kTop. The draws count proves that no case
        // reaches one.
        Script script(c.raws, kTop);
        league.view.MarkStarPlayers(0, 1);
        EXPECT_EQ(p[pl::kStar], c.star) << c.name;
        EXPECT_EQ(script.Used(), c.draws) << c.name;
    }
}

TEST(Stars, ExcludedPositionsAndStarsStay) {
    // None of these positions uses a draw or becomes a star, even at a rating of 600 with a
    // default raw that hits for RB.
    for (int position : {kPosP, kPosK, kPosTE, kPosFB, kPosS, kPosC, kPosG}) {
        League league(1);
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = position;
        p[pl::kExperience] = 4;
        p[pl::kOverall] = 600;
        Script script({}, RawFor(0, 10, 5));
        league.view.MarkStarPlayers(0, 1);
        league.view.MarkNewStarPlayers(0, 1);
        EXPECT_EQ(p[pl::kStar], 0) << "position " << position;
        EXPECT_EQ(script.Used(), 0);
    }
    // A kicker who is already a star keeps the mark through both passes.
    League league(1);
    PlayerRecord& p = league.Player(0);
    p[pl::kPosition] = kPosK;
    p[pl::kStar] = 1;
    league.view.MarkStarPlayers(0, 1);
    league.view.MarkNewStarPlayers(0, 1);
    EXPECT_EQ(p[pl::kStar], 1);
}

TEST(Stars, Rollover) {
    // The rollover pass only draws for fourth-season players rated above 520. A raw giving 5 from
    // rand(0, 9) hits, while one giving 4 misses.
    const int hit = RawFor(0, 9, 5);
    // clang-format off
    const StarCase cases[] = {
        {"fourth season", kPosCB, 4, 521, {hit}, 1, 1},
        {"fourth season, no luck", kPosCB, 4, 521, {RawFor(0, 9, 4)}, 0, 1},
        {"fifth season", kPosCB, 5, 600, {}, 0, 0},
        {"rated too low", kPosCB, 4, 520, {}, 0, 0},
        {"QB", kPosQB, 4, 530, {RawFor(0, 3, 1), 0}, 1, 2},
    };
    // clang-format on
    for (const StarCase& c : cases) {
        League league(1);
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = c.position;
        p[pl::kExperience] = c.experience;
        p[pl::kOverall] = c.rating;
        // Unlisted draws return 0 here, the opposite of the new-league cases.
        Script script(c.raws, 0);
        league.view.MarkNewStarPlayers(0, 1);
        EXPECT_EQ(p[pl::kStar], c.star) << c.name;
        EXPECT_EQ(script.Used(), c.draws) << c.name;
    }
}

TEST(Stars, AboutAThirdOfQualifyingQuarterbacks) {
    constexpr int kCount = 4000;
    League league(kCount);
    for (int i = 0; i < kCount; ++i) {
        league.Player(i)[pl::kPosition] = kPosQB;
        league.Player(i)[pl::kExperience] = 6;
        league.Player(i)[pl::kOverall] = 560;
    }
    sys::Srand(2024);
    league.view.MarkStarPlayers(0, kCount);
    int stars = 0;
    for (int i = 0; i < kCount; ++i) stars += league.Player(i)[pl::kStar];
    // The expected share reads as a hit on the first draw (1 in 4) or else on the general draw (1
    // in 11). That gives 1 − 0.75 · 10/11 ≈ 0.318, and the test allows 0.03 either way.
    EXPECT_NEAR(stars / static_cast<double>(kCount), 1.0 - 0.75 * 10.0 / 11.0, 0.03);
}

}  // namespace
