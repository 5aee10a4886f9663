// Tests of the generation of a new league's players: names, colleges, size, ratings, free agents.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "support/PlayerTestLeague.h"

using testleague::League;
using testleague::RawFor;
using testleague::Script;

namespace {

// The largest raw value the sys generator gives. Fed to a draw, it picks the top of that draw's
// range, as 0 picks the bottom.
constexpr int kTop = sys::kRandMax;

TEST(OverallRating, KickerExampleAndWeightTable) {
    League league(1);
    PlayerRecord& k = league.Player(0);
    k[pl::kPosition] = kPosK;
    k[pl::kKickoffDistance] = 400;
    k[pl::kDeepKickoffs] = 400;
    k[pl::kFieldGoals] = 600;
    k[pl::kFgDistance] = 500;
    k[pl::kPassShort] = 625;  // not weighted for a kicker
    EXPECT_EQ(league.view.ComputeOverallRating(0), 555);

    // Rows are indexed by position and columns by field minus kAttrFirst, as the checks below use.
    const auto& w = league.view.m_positionWeights;
    // Row 0 belongs to no position and carries no weight.
    for (int j = 0; j < pl::kAttrCount; ++j) EXPECT_EQ(w[0][j], 0);
    // Each real position's row sums to 100, so the overall rating is a weighted mean on the
    // attributes' own scale.
    for (int pos = kPosQB; pos <= kPosS; ++pos) {
        int sum = 0;
        for (int j = 0; j < pl::kAttrCount; ++j) sum += w[pos][j];
        EXPECT_EQ(sum, 100) << "position " << pos;
    }
    EXPECT_EQ(w[kPosQB][pl::kPassDistance - pl::kAttrFirst], 31);
    EXPECT_EQ(w[kPosFB][pl::kRunBlocking - pl::kAttrFirst], 21);
    EXPECT_EQ(w[kPosS][pl::kPassDefense - pl::kAttrFirst], 68);

    // The division is made once on the sum: a guard of 401 and 400 rates 400 (40,050 / 100).
    PlayerRecord& g = league.Player(0);
    g[pl::kPosition] = kPosG;
    g[pl::kRunBlocking] = 401;
    g[pl::kPassBlocking] = 400;
    EXPECT_EQ(league.view.ComputeOverallRating(0), 400);
    // Raising the second value to 401 makes 40,100, which divides exactly to 401.
    g[pl::kPassBlocking] = 401;
    EXPECT_EQ(league.view.ComputeOverallRating(0), 401);
}

TEST(NameDraws, LastNameBlocks) {
    League league(0);
    struct Case {
        int c;
        int idRaw;
        int id;
    };
    // c is the block draw on 0-999 and idRaw the raw id draw. A c up to 593 picks the block 1-800
    // and 594 and up the block 1001-1700; idRaw 0 or kTop gives each block's first or last id.
    const Case cases[] = {{593, 0, 1}, {593, kTop, 800}, {594, 0, 1001}, {999, kTop, 1700}};
    for (const Case& c : cases) {
        // The two draws are given in order: the block draw, written through RawFor as the value c
        // on 0-999, then the raw id draw.
        Script script({RawFor(0, 999, c.c), c.idRaw});
        EXPECT_EQ(league.view.RandomLastNameId(), c.id) << "c " << c.c;
    }
}

TEST(NameDraws, FirstNameBlocksIncludingTheUnbandedDraw) {
    League league(0);
    struct Case {
        int position;
        int year;
        int c;
        int id;
    };  // the id draw takes its top value
    // clang-format off
    const Case cases[] = {
        {kPosQB, 1998, 0, 900},     {kPosQB, 1998, 1995, 900}, {kPosQB, 1998, 1996, 900},  // common block
        {kPosQB, 1998, 1997, 2060}, {kPosQB, 1998, 1998, 2060},                            // third block
        {kPosQB, 1998, 1999, 1040},                                                        // second block
        {kPosK, 2016, 4, 3020},     {kPosK, 2016, 5, 900},     {kPosK, 2015, 4, 900},  // kickers, 2016 on
        {kPosP, 2020, 0, 900},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The block draw runs 0-1999 and the id draw is held at kTop, so each case reports the
        // last id of its block. For a 1998 QB, up to 1996 is the common block, 1997-1998 the third
        // and 1999 the second. A kicker gets the 3020 block at c 4 only from 2016 on.
        Script script({RawFor(0, 1999, c.c), kTop});
        EXPECT_EQ(league.view.RandomFirstNameId(c.position, c.year), c.id) << "c " << c.c;
    }
}

TEST(NameDraws, CollegeBands) {
    League league(0);
    struct Case {
        int a;
        int b;
        int lowId;
        int highId;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 1, 10},        {0, 110, 1, 10},     {0, 111, 10, 21},    {878, 480, 33, 41},
        {500, 495, 41, 47},   {500, 496, 54, 66},  {500, 738, 88, 104}, {500, 739, 47, 54},
        {500, 786, 47, 54},   {500, 787, 76, 88},  {500, 991, 110, 111}, {500, 999, 111, 113},
        {879, 0, 112, 233},   {994, 0, 112, 233},  {995, 0, 250, 250},  {996, 0, 250, 250},
        {997, 0, 251, 251},   {998, 0, 251, 251},  {999, 0, 234, 249},
    };
    // clang-format on
    for (const Case& c : cases) {
        // a picks the group of bands and b the band within it. A value of a up to 878 leaves the
        // choice to b; 879-994 gives 112-233, 995-996 gives 250, 997-998 gives 251 and 999 gives
        // 234-249.
        const int a = RawFor(0, 999, c.a), b = RawFor(0, 999, c.b);
        {
            // The third draw at 0 or kTop yields the band's lowest or highest id.
            Script low({a, b, 0});
            EXPECT_EQ(league.view.RandomCollegeId(), c.lowId) << c.a << "/" << c.b;
        }
        {
            Script high({a, b, kTop});
            EXPECT_EQ(league.view.RandomCollegeId(), c.highId) << c.a << "/" << c.b;
        }
    }
}

TEST(SizeDraws, HeightsAndWeightsStayWithinTheirSpread) {
    League league(0);
    // A fixed seed keeps the drawn heights and weights the same from run to run.
    sys::Srand(11);
    const int baseHeight[16] = {0, 75, 71, 72, 76, 72, 75, 76, 78, 74, 72, 75, 76, 74, 71, 72};
    const int baseWeight[16] = {0, 215, 213, 238, 254, 192, 293, 305, 312, 209, 194, 274, 293, 241, 190, 202};
    for (int pos = kPosQB; pos <= kPosS; ++pos) {
        for (int n = 0; n < 300; ++n) {
            const int h = league.view.RandomHeight(pos);
            // Heights are coded as feet x 100 + inches, so the last two digits never reach 12; 510
            // is 5-10.
            EXPECT_LT(h % 100, 12);
            const int inches = testleague::HeightInches(h);
            // Each position's base may vary by 6% in height and 16% in weight, with the bounds
            // truncated to whole units.
            EXPECT_GE(inches, static_cast<int>(baseHeight[pos] * 0.94));
            EXPECT_LE(inches, static_cast<int>(baseHeight[pos] * 1.06));
            const int w = league.view.RandomWeight(pos);
            EXPECT_GE(w, static_cast<int>(baseWeight[pos] * 0.84));
            EXPECT_LE(w, static_cast<int>(baseWeight[pos] * 1.16));
        }
    }
    // 75 inches x 0.94 and x 1.06 cut to 70 and 79: a QB is 5-10 to 6-7.
    {
        Script low({0, 0});
        EXPECT_EQ(league.view.RandomHeight(kPosQB), 510);
    }
    {
        // A top first draw with a 0 second draw reaches the upper bound of 79 inches.
        Script high({RawFor(0, 1, 1), 0});
        EXPECT_EQ(league.view.RandomHeight(kPosQB), 607);
    }
}

TEST(FreeAgents, PoolIsOrderedByPositionWithItsBaseRecord) {
    League league(250);
    sys::Srand(5);
    // Fills records 0-249 with free agents from a fixed seed.
    league.view.CreateFreeAgents(0, 250);

    int quarterbacks = 0;
    for (int i = 0; i < 250; ++i) quarterbacks += league.Player(i)[pl::kPosition] == kPosQB;
    // With this seed the pool holds 17 quarterbacks. They are sorted first, so the running backs
    // start at record 17.
    EXPECT_EQ(quarterbacks, 17);
    EXPECT_EQ(league.Player(16)[pl::kPosition], kPosQB);
    EXPECT_EQ(league.Player(17)[pl::kPosition], kPosRB);
    EXPECT_EQ(league.Player(249)[pl::kPosition], kPosS);

    std::set<int> ids;
    for (int i = 0; i < 250; ++i) {
        const PlayerRecord& p = league.Player(i);
        ids.insert(p[pl::kId]);
        if (i > 0) {
            EXPECT_GE(p[pl::kPosition], league.Player(i - 1)[pl::kPosition]);
        }
        EXPECT_EQ(p[pl::kTeam], kTeamCodeFreeAgent);
        EXPECT_EQ(p[pl::kExperience], 1);
        EXPECT_EQ(p[pl::kDraftCode], 0);
        EXPECT_EQ(p[pl::kCertainty], 0);
        EXPECT_EQ(p[pl::kUniform], 0);
        EXPECT_GE(p[pl::kCapCharge], 16);
        EXPECT_LE(p[pl::kCapCharge], 32);
        EXPECT_GE(p[pl::kBirthYear], testleague::kYear - 34);
        EXPECT_LE(p[pl::kBirthYear], testleague::kYear - 20);
        EXPECT_GE(p[pl::kCollege], 1);
        EXPECT_LE(p[pl::kCollege], 251);
        EXPECT_EQ(p[pl::kScramble], 500);
        EXPECT_EQ(p[pl::kFumbles], 400);
        // Every int from index 48 to the end of the record starts at zero.
        for (int f = 48; f < kPlayerInts; ++f) EXPECT_EQ(p[f], 0) << "int " << f;
    }
    // All 250 ids differ, and the counter has moved on to 251, past the ids handed out.
    EXPECT_EQ(ids.size(), 250u);
    EXPECT_EQ(league.Info()[gi::kNextPlayerId], 251);

    // Base attributes of a few positions.
    const PlayerRecord& qb = league.Player(0);
    // Positions take fixed base values before any randomizing. By the ordering above, record 0 is
    // a QB, 17 an RB and 249 a safety.
    EXPECT_EQ(qb[pl::kPassShort], 380);
    EXPECT_EQ(qb[pl::kYardsPerCarry], 400);
    EXPECT_EQ(qb[pl::kBreakaway], 320);
    EXPECT_EQ(qb[pl::kRunDefense], 300);
    const PlayerRecord& rb = league.Player(17);
    EXPECT_EQ(rb[pl::kBreakaway], 422);
    EXPECT_EQ(rb[pl::kRushSpread], 403);
    EXPECT_EQ(rb[pl::kKickReturns], 380);
    EXPECT_EQ(rb[pl::kRunBlocking], 400);
    EXPECT_EQ(rb[pl::kPassBlocking], 300);
    EXPECT_EQ(rb[pl::kPassShort], 300);
    const PlayerRecord& s = league.Player(249);
    EXPECT_EQ(s[pl::kPassCatching], 400);
    EXPECT_EQ(s[pl::kPuntReturns], 380);
    EXPECT_EQ(s[pl::kPassRush], 340);
    EXPECT_EQ(s[pl::kPuntDistance], 320);
}

TEST(FreeAgents, BaseAttributesOfKickersAndLinemen) {
    League league(100);
    league.view.CreateFreeAgents(0, 100);
    // Returns the first record of the position, or record 0 if the pool has none; the checks below
    // then fail rather than read out of range.
    auto first = [&](int position) -> const PlayerRecord& {
        for (int i = 0; i < 100; ++i)
            if (league.Player(i)[pl::kPosition] == position) return league.Player(i);
        return league.Player(0);
    };
    const PlayerRecord& p = first(kPosP);
    EXPECT_EQ(p[pl::kPuntDistance], 380);
    EXPECT_EQ(p[pl::kFgDistance], 400);
    const PlayerRecord& k = first(kPosK);
    EXPECT_EQ(k[pl::kPuntDistance], 400);
    EXPECT_EQ(k[pl::kFgDistance], 380);
    const PlayerRecord& t = first(kPosT);
    EXPECT_EQ(t[pl::kRunBlocking], 400);
    EXPECT_EQ(t[pl::kPassBlocking], 400);
    const PlayerRecord& de = first(kPosDE);
    EXPECT_EQ(de[pl::kPassDefense], 350);
    const PlayerRecord& te = first(kPosTE);
    EXPECT_EQ(te[pl::kPuntReturns], 380);
    EXPECT_EQ(te[pl::kRunBlocking], 400);
}

TEST(PlayerIds, CounterWrapsAfter32766) {
    League league(3);
    // The counter hands out 32765 and 32766, then wraps to 1 and leaves 2 as the next id.
    league.Info()[gi::kNextPlayerId] = 32765;
    league.view.CreateFreeAgents(0, 3);
    EXPECT_EQ(league.Player(0)[pl::kId], 32765);
    EXPECT_EQ(league.Player(1)[pl::kId], 32766);
    EXPECT_EQ(league.Player(2)[pl::kId], 1);
    EXPECT_EQ(league.Info()[gi::kNextPlayerId], 2);
}

TEST(PlayerIds, WrappedCounterPassesOverIdsStillHeld) {
    // Players 0-2 keep ids 1, 2 and 4; the three new records 3-5 take 32766, 3 and 5. The ids the
    // records being filled held before do not count.
    League league(6);
    league.Player(0)[pl::kId] = 1;
    league.Player(1)[pl::kId] = 2;
    league.Player(2)[pl::kId] = 4;
    league.Player(3)[pl::kId] = 3;
    league.Player(4)[pl::kId] = 5;
    league.Info()[gi::kNextPlayerId] = 32766;
    // Counting from 32766: 32766 is free. After the wrap, 1 and 2 are held by players 0-1, and 3
    // is free because only record 3, which is being filled, held it. 4 is held by player 2, and 5
    // is free since record 4 is being filled; the counter ends at 6.
    league.view.CreateFreeAgents(3, 3);
    EXPECT_EQ(league.Player(3)[pl::kId], 32766);
    EXPECT_EQ(league.Player(4)[pl::kId], 3);
    EXPECT_EQ(league.Player(5)[pl::kId], 5);
    EXPECT_EQ(league.Info()[gi::kNextPlayerId], 6);
}

TEST(PlayerIds, PlayersBeyondTheCountedLeagueDoNotHoldIds) {
    // New Game creates the free agents behind the shipped players before it counts them: only
    // records below the player count hold ids.
    League league(4);
    league.view.m_playerCount = 2;
    league.Player(0)[pl::kId] = 7;
    league.Player(1)[pl::kId] = 8;
    league.Info()[gi::kNextPlayerId] = 7;
    // With only records 0-1 counted, 7 and 8 are taken, so the new records get 9 and 10.
    league.view.CreateFreeAgents(2, 2);
    EXPECT_EQ(league.Player(2)[pl::kId], 9);
    EXPECT_EQ(league.Player(3)[pl::kId], 10);
}

TEST(RandomizeAttributes, SpreadFollowsCertainty) {
    League league(2);
    PlayerRecord& sure = league.Player(0);
    PlayerRecord& unsure = league.Player(1);
    // Every attribute starts at 500, so only certainty separates the two players.
    for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) sure[f] = unsure[f] = 500;
    sure[pl::kCertainty] = 100;
    unsure[pl::kCertainty] = 0;
    sure[pl::kPassShort] = unsure[pl::kPassShort] = 320;    // a filler: spread by 40, not below 300
    sure[pl::kPassMedium] = unsure[pl::kPassMedium] = 600;  // never above 600
    sure[pl::kPassLong] = unsure[pl::kPassLong] = 370;      // never below 360

    {
        // With every draw at 0 the spread runs downward: certainty 100 moves an attribute 6 points
        // and certainty 0 moves it 39.
        Script low({}, 0);
        league.view.RandomizeAttributes(0, 2);
        EXPECT_EQ(sure[pl::kRunDefense], 494);
        EXPECT_EQ(unsure[pl::kRunDefense], 461);
        // A filler falls 40 and is held at 300, 600 falls like any other value, and 370 is held at
        // 360.
        EXPECT_EQ(sure[pl::kPassShort], 300);
        EXPECT_EQ(sure[pl::kPassMedium], 594);
        EXPECT_EQ(unsure[pl::kPassMedium], 561);
        EXPECT_EQ(unsure[pl::kPassLong], 360);
        // The demand percent takes its lowest value, 70, here and its highest, 100, with top
        // draws.
        EXPECT_EQ(sure[pl::kDemandPercent], 70);
    }
    // The first block changed the values, so they are reset; unsure's kPassShort and kPassMedium
    // stay 500 here.
    for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) sure[f] = unsure[f] = 500;
    sure[pl::kPassShort] = 320;
    sure[pl::kPassMedium] = 600;
    {
        // Top draws move the same amounts upward; a filler rises 40 to 360, and 600 does not rise.
        Script high({}, kTop);
        league.view.RandomizeAttributes(0, 2);
        EXPECT_EQ(sure[pl::kRunDefense], 506);
        EXPECT_EQ(unsure[pl::kRunDefense], 539);
        EXPECT_EQ(sure[pl::kPassShort], 360);
        EXPECT_EQ(sure[pl::kPassMedium], 600);
        EXPECT_EQ(sure[pl::kDemandPercent], 100);
    }
}

TEST(SeededGeneration, TwoHundredEightyFreeAgentsStayInRange) {
    constexpr int kCount = 280;
    League league(kCount);
    // Runs the full generation order (create, randomize, normalize) with a fixed seed, so any
    // failure repeats.
    sys::Srand(1998);
    league.view.CreateFreeAgents(0, kCount);
    league.view.RandomizeAttributes(0, kCount);
    league.view.NormalizeGeneratedAttributes(0, kCount);

    const int baseHeight[16] = {0, 75, 71, 72, 76, 72, 75, 76, 78, 74, 72, 75, 76, 74, 71, 72};
    const int baseWeight[16] = {0, 215, 213, 238, 254, 192, 293, 305, 312, 209, 194, 274, 293, 241, 190, 202};
    for (int i = 0; i < kCount; ++i) {
        const PlayerRecord& p = league.Player(i);
        const int pos = p[pl::kPosition];
        const int inches = testleague::HeightInches(p[pl::kHeight]);
        EXPECT_GE(inches, static_cast<int>(baseHeight[pos] * 0.94));
        EXPECT_LE(inches, static_cast<int>(baseHeight[pos] * 1.06));
        EXPECT_GE(p[pl::kWeight], static_cast<int>(baseWeight[pos] * 0.84));
        EXPECT_LE(p[pl::kWeight], static_cast<int>(baseWeight[pos] * 1.16));
        EXPECT_GE(p[pl::kDemandPercent], 70);
        EXPECT_LE(p[pl::kDemandPercent], 100);
        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) {
            const int v = p[f];
            // Fillers stay 300-355; the rest are rescaled around 500, the extremes to about 380
            // and 620 (the truncated scales reach a few points further in thin columns).
            if (v <= 355) {
                EXPECT_GE(v, 300) << "player " << i << " int " << f;
            } else {
                EXPECT_TRUE(v >= 370 && v <= 630) << "player " << i << " int " << f << " = " << v;
            }
        }
        // The stored overall must equal a fresh computation, so it reflects the attributes' final
        // values.
        EXPECT_EQ(p[pl::kOverall], league.view.ComputeOverallRating(i));
        EXPECT_GE(p[pl::kOverall], 360) << "player " << i;
        EXPECT_LE(p[pl::kOverall], 625) << "player " << i;
    }
}

}  // namespace
