// Tests of the amateur draft class: generation by position and talent tier, and the prospects' ratings.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/PlayerTestLeague.h"

using testleague::League;
using testleague::RawFor;
using testleague::Script;

namespace {

// Scripting kTop as a raw value makes a draw return the top of its range, while raw 0 returns the
// bottom.
constexpr int kTop = sys::kRandMax;

// Draws of one prospect before his talent tier: height and weight (two each), last and first name
// (two each), birth year (two) and a college from the first band (three), all raw 0.
constexpr int kDrawsBeforeTier = 13;

// With seed 42, the 250 prospects come out sorted by position, all in the draft pool as first-year
// players with no cap charge or draft code, and born 21 to 25 years before the league year.
TEST(DraftClass, ClassIsOrderedByPositionWithItsBaseRecord) {
    League league(250);
    // The seed makes the class reproducible, so the fixed counts and the values checked below hold
    // only for this seed.
    sys::Srand(42);
    // The first argument is the index of the first record to fill and the second is the count, as
    // the later call with (2, 3) filling players 2 to 4 shows.
    league.view.GenerateDraftClass(0, 250);
    int quarterbacks = 0;
    std::set<int> ids;
    for (int i = 0; i < 250; ++i) {
        const PlayerRecord& p = league.Player(i);
        quarterbacks += p[pl::kPosition] == kPosQB;
        // Collecting the ids in a set lets the size check at the end prove that all 250 are
        // distinct.
        ids.insert(p[pl::kId]);
        if (i > 0) {
            EXPECT_GE(p[pl::kPosition], league.Player(i - 1)[pl::kPosition]);
        }
        EXPECT_EQ(p[pl::kTeam], kTeamCodeDraftPool);
        EXPECT_EQ(p[pl::kExperience], 1);
        EXPECT_EQ(p[pl::kCapCharge], 0);
        EXPECT_EQ(p[pl::kDraftCode], 0);
        EXPECT_GE(p[pl::kBirthYear], testleague::kYear - 25);
        EXPECT_LE(p[pl::kBirthYear], testleague::kYear - 21);
        // Every int from 48 up to the end of the record must stay 0 for a new prospect.
        for (int f = 48; f < kPlayerInts; ++f) EXPECT_EQ(p[f], 0) << "int " << f;
    }
    // 250 × 7.2 % = 18 quarterbacks fill slots 0 to 17, so slot 18 holds the first running back.
    EXPECT_EQ(quarterbacks, 18);
    EXPECT_EQ(league.Player(18)[pl::kPosition], kPosRB);
    EXPECT_EQ(ids.size(), 250u);

    // Fillers below 380 are not lifted by the tier.
    const PlayerRecord& qb = league.Player(0);
    // Filler attributes keep fixed values below 380 (320, 300, 340), whatever tier the prospect
    // drew.
    EXPECT_EQ(qb[pl::kBreakaway], 320);
    EXPECT_EQ(qb[pl::kRunBlocking], 300);
    const PlayerRecord& s = league.Player(249);
    EXPECT_EQ(s[pl::kPassRush], 340);
    EXPECT_EQ(s[pl::kFieldGoals], 320);
}

// One talent tier case: the value the tier draw rand(0, 219) is scripted to give, the raw value
// taken by every attribute draw after it, and the two attributes that result.
struct TierCase {
    const char* name;
    int tierDraw;
    int attributeRaw;
    int passShort;  // base 400
    int scramble;   // base 450
};

// The rows trace how the tier shifts an attribute's range. passShort (base 400) spans 375–425 in
// the lowest tier, with 375 raised to 380, and 495–560 in the best tier, that is +95 to +160.
// scramble (base 450) moves the same way, 425–475 and 545–610. Draw 7 falls into the 8–15 tier
// (+25 to +105), while draw 6 reaches +125 at the top.
TEST(DraftClass, TalentTierLiftsEveryAttributeOf380OrMore) {
    // clang-format off
    const TierCase cases[] = {
        {"lowest tier, bottom: 375 raised to 380", 219, 0, 380, 425},
        {"lowest tier, top", 219, kTop, 425, 475},
        {"best tier, bottom", 0, 0, 495, 545},
        {"best tier, top", 0, kTop, 560, 610},
        {"draw 7 takes the tier of 8-15, bottom", 7, 0, 425, 475},
        {"draw 7 takes the tier of 8-15, top", 7, kTop, 505, 555},
        {"draw 6, top", 6, kTop, 525, 575},
    };
    // clang-format on
    for (const TierCase& c : cases) {
        League league(1);
        // Thirteen raw-0 draws use up height, weight, names, birth year and college, so the
        // fourteenth draw is the tier.
        std::vector<int> raws(kDrawsBeforeTier, 0);
        raws.push_back(RawFor(0, 219, c.tierDraw));
        // Every draw after the listed raws takes attributeRaw, so all lifted attributes sit at the
        // same end of their ranges.
        Script script(raws, c.attributeRaw);
        league.view.GenerateDraftClass(0, 1);
        const PlayerRecord& qb = league.Player(0);
        ASSERT_EQ(qb[pl::kPosition], kPosQB);
        // College 1 confirms the draws before the tier were used up as counted; if
        // kDrawsBeforeTier were off, the tier value would land on another draw.
        EXPECT_EQ(qb[pl::kCollege], 1) << c.name;  // the draws before the tier went where expected
        EXPECT_EQ(qb[pl::kPassShort], c.passShort) << c.name;
        EXPECT_EQ(qb[pl::kScramble], c.scramble) << c.name;
        EXPECT_EQ(qb[pl::kBreakaway], 320) << c.name;
    }
}

// With the next id at 32766, the three new prospects receive 32766, then 2, then 4, because ids 1
// and 3 are still held by players 0 and 1.
TEST(DraftClass, NewIdsPassOverIdsStillHeld) {
    League league(5);
    league.Player(0)[pl::kId] = 1;
    league.Player(1)[pl::kId] = 3;
    league.Info()[gi::kNextPlayerId] = 32766;
    league.view.GenerateDraftClass(2, 3);
    EXPECT_EQ(league.Player(2)[pl::kId], 32766);
    EXPECT_EQ(league.Player(3)[pl::kId], 2);
    EXPECT_EQ(league.Player(4)[pl::kId], 4);
}

// A rating case: every attribute set to one value, the raws for c = rand(25, 99), the potential
// draw and the demand-percent draw, and the expected potential and demand.
struct RatingCase {
    const char* name;
    int attributes;
    std::vector<int> raws;  // c = rand(25, 99), the potential, the demand percent
    int potential;
    int demand;
};

// The rows trace the ranges. A prospect rated 620 gets potential 50–100 and demand 70–100. A
// prospect rated 380 gets potential from 0 up to c, so with c at its low end of 25 the top
// potential is 25. At 500, the raws {0, top, 0} give 50 rather than c's 25.
TEST(RateDraftProspects, PotentialAndDemand) {
    // clang-format off
    const RatingCase cases[] = {
        {"rated 620: from 50", 620, {0, 0, 0}, 50, 70},
        {"rated 620: to 100", 620, {0, kTop, kTop}, 100, 100},
        {"rated 380: from 0", 380, {kTop, 0, 0}, 0, 70},
        {"rated 380: to c", 380, {kTop, kTop, 0}, 99, 70},
        {"rated 380: c low", 380, {0, kTop, 0}, 25, 70},
        {"rated 500: q over c", 500, {0, kTop, 0}, 50, 70},
    };
    // clang-format on
    for (const RatingCase& c : cases) {
        League league(1);
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = kPosLB;
        // With every attribute equal, the overall rating must come out equal to that value, as
        // checked below.
        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) p[f] = c.attributes;
        Script script(c.raws);
        league.view.RateDraftProspects(0, 1);
        EXPECT_EQ(p[pl::kOverall], c.attributes) << c.name;
        EXPECT_EQ(p[pl::kPotential], c.potential) << c.name;
        EXPECT_EQ(p[pl::kDemandPercent], c.demand) << c.name;
    }
}

// Each class size is also its seed. Heights must fall within ±6 % and weights within ±16 % of the
// per-position bases; for example, a quarterback must weigh from 180 to 249 pounds (215 × 0.84 and
// 215 × 1.16, truncated).
TEST(DraftClass, SeededClassesStayInRange) {
    const int baseHeight[16] = {0, 75, 71, 72, 76, 72, 75, 76, 78, 74, 72, 75, 76, 74, 71, 72};
    const int baseWeight[16] = {0, 215, 213, 238, 254, 192, 293, 305, 312, 209, 194, 274, 293, 241, 190, 202};
    for (int count : {725, 763, 800}) {
        League league(count);
        sys::Srand(static_cast<unsigned>(count));
        league.view.GenerateDraftClass(0, count);
        league.view.RateDraftProspects(0, count);
        int positions[16] = {};
        for (int i = 0; i < count; ++i) {
            const PlayerRecord& p = league.Player(i);
            const int pos = p[pl::kPosition];
            ASSERT_TRUE(pos >= kPosQB && pos <= kPosS);
            ++positions[pos];
            const int inches = testleague::HeightInches(p[pl::kHeight]);
            // The cast truncates, so a quarterback's height bounds are 75 × 0.94 = 70.5 → 70 and
            // 75 × 1.06 = 79.5 → 79 inches.
            EXPECT_GE(inches, static_cast<int>(baseHeight[pos] * 0.94));
            EXPECT_LE(inches, static_cast<int>(baseHeight[pos] * 1.06));
            EXPECT_GE(p[pl::kWeight], static_cast<int>(baseWeight[pos] * 0.84));
            EXPECT_LE(p[pl::kWeight], static_cast<int>(baseWeight[pos] * 1.16));
            EXPECT_TRUE(p[pl::kCollege] >= 1 && p[pl::kCollege] <= 251);
            EXPECT_GT(p[pl::kFirstName], 0);
            EXPECT_GT(p[pl::kLastName], 0);
            for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) {
                const int v = p[f];
                // Fillers stay at 300-350; lifted attributes lie from 380 to the base (at most
                // 450) plus 160.
                EXPECT_TRUE((v >= 300 && v <= 350) || (v >= 380 && v <= 610)) << "int " << f << " = " << v;
            }
            EXPECT_TRUE(p[pl::kOverall] >= 370 && p[pl::kOverall] <= 610) << p[pl::kOverall];
            EXPECT_TRUE(p[pl::kPotential] >= 0 && p[pl::kPotential] <= 100);
            EXPECT_TRUE(p[pl::kDemandPercent] >= 70 && p[pl::kDemandPercent] <= 100);
        }
        // Shares: 7.2 % QB, 11.4 % LB, 2.8 % P, within one player of the share.
        EXPECT_NEAR(positions[kPosQB], count * 0.072, 1.5) << count;
        EXPECT_NEAR(positions[kPosLB], count * 0.114, 1.5) << count;
        EXPECT_NEAR(positions[kPosP], count * 0.028, 1.5) << count;
    }
}

}  // namespace
