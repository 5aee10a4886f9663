// The league logic object's random draws, against scripted raw values and over many seeded draws.
#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "league/LeagueLogic.h"
#include "platform/Crt.h"
#include "platform/Geometry.h"
#include "platform/Metrics.h"

namespace {

// Raw values from a script first, then from a fixed classic generator.
class ScriptedRaw {
public:
    explicit ScriptedRaw(std::initializer_list<int> script) : script_(script), source_([this] { return Next(); }) {}

private:
    int Next() {
        if (!script_.empty()) {
            int v = script_.front();
            script_.pop_front();
            return v;
        }
        state_ = state_ * 214013u + 2531011u;
        return static_cast<int>((state_ >> 16) & 0x7FFF);
    }
    std::deque<int> script_;
    std::uint32_t state_ = 99;
    sys::ScopedRandSource source_;
};

// The smallest raw value that RandomInRange(0, range - 1) turns into v.
int RawFor(int v, int range) { return (v * 32767 + range - 1) / range; }

TEST(RandomInRange, ScriptedEdges) {
    CLeagueLogic logic;
    {
        ScriptedRaw raw({0, 32767});
        EXPECT_EQ(logic.RandomInRange(5, 5), 5);
        EXPECT_EQ(logic.RandomInRange(5, 5), 5);
    }
    struct Case { int raw; int lo; int hi; int result; };
    const Case cases[] = {
        {0, 0, 1, 0}, {16383, 0, 1, 0}, {16384, 0, 1, 1}, {32767, 0, 1, 1},
        {32767, 0, 9, 9},    // hi + 1 before the clamp
        {32767, -5, 5, 5}, {0, -5, 5, -5}, {RawFor(999, 1000), 0, 999, 999},
        {32767, 0, 2000000000, 2000000000},  // the product needs 64 bits
        {0, 7, 3, 7},        // lo above hi gives lo
    };
    for (const Case& c : cases) {
        ScriptedRaw raw({c.raw});
        EXPECT_EQ(logic.RandomInRange(c.lo, c.hi), c.result) << c.raw << " " << c.lo << ".." << c.hi;
    }
}

TEST(RandomTriangular, SideRuleAndEdges) {
    CLeagueLogic logic;
    struct Case { int side; int value; int result; };
    // lo 1, hi 10: half 5, v = R2 x 25 / 32767, x = trunc(sqrt(v)).
    const Case cases[] = {
        {16384, 32767, 5},  // side 1: hi - 5
        {16383, 32767, 6},  // side 0: lo + 5
        {32767, 32767, 6},  // side 2 takes the lo side
        {16384, 0, 10},     // x = 0 on the hi side
        {0, 0, 1},
    };
    for (const Case& c : cases) {
        ScriptedRaw raw({c.side, c.value});
        EXPECT_EQ(logic.RandomTriangular(1, 10), c.result) << c.side << " " << c.value;
    }
    ScriptedRaw raw({32767, 32767});
    EXPECT_EQ(logic.RandomTriangular(4, 4), 4);
}

TEST(RandomSkew, EdgesAndTopRawValue) {
    CLeagueLogic logic;
    {
        ScriptedRaw raw({});
        EXPECT_EQ(logic.RandomSkewHigh(7, 7, 15, 2), 7);
        EXPECT_EQ(logic.RandomSkewLow(7, 7, 15, 2), 7);
        // hi below lo returns lo instead of looping.
        EXPECT_EQ(logic.RandomSkewHigh(9, 3, 15, 2), 9);
        EXPECT_EQ(logic.RandomSkewLow(9, 3, 15, 2), 9);
    }
    // The top raw value meets an exact power (shape 20, window 2): x = N, one past the range.
    ScriptedRaw raw({32767, 32767});
    EXPECT_EQ(logic.RandomSkewHigh(0, 9, 20, 2), 9);
    EXPECT_EQ(logic.RandomSkewLow(0, 9, 20, 2), 0);
}

TEST(RandomSkew, StaysInRangeAndLeans) {
    sys::Srand(4242);
    CLeagueLogic logic;
    for (int shape : {12, 15, 18, 20}) {
        double sumHigh = 0, sumLow = 0;
        const int n = 20000;
        for (int i = 0; i < n; ++i) {
            int h = logic.RandomSkewHigh(10, 29, shape, 2);
            int l = logic.RandomSkewLow(10, 29, shape, 2);
            ASSERT_GE(h, 10);
            ASSERT_LE(h, 29);
            ASSERT_GE(l, 10);
            ASSERT_LE(l, 29);
            sumHigh += h;
            sumLow += l;
        }
        EXPECT_GT(sumHigh / n, 19.5) << shape;
        EXPECT_LT(sumLow / n, 19.5) << shape;
    }
}

TEST(RandomBell, ScriptedRules) {
    CLeagueLogic logic;
    const int a = 100, b = 10;
    struct Case { int c; int d; int lowOpt; int highOpt; int lo; int hi; };
    const Case cases[] = {
        {999, 3, 0, 0, a - 5 * b, a - 4 * b},   // rule 1
        {998, 30, 0, 0, a - 4 * b, a - 3 * b},  // rule 2
        {10, 50, 0, 0, a - 3 * b, a - 2 * b},   // rule 3
        {100, 50, 0, 0, a - 2 * b, a - b},      // rule 4
        {300, 50, 0, 0, a - b, a},              // rule 5
        {600, 50, 0, 0, a, a + b},              // rule 6
        {900, 50, 0, 0, a + b, a + 2 * b},      // rule 7
        {990, 50, 0, 0, a + 2 * b, a + 3 * b},  // rule 8
        {998, 60, 0, 0, a + 3 * b, a + 4 * b},  // rule 9
        {999, 98, 0, 0, a + 4 * b, a + 5 * b},  // rule 10
        // Options 1, 1: nothing below a - b.
        {10, 50, 1, 1, a - b, a},
        {999, 3, 1, 1, a, a + b},               // the high option overrides rules 1 and 2
        {900, 50, 1, 1, a + b, a + 2 * b},      // later plain rules still win
        {999, 98, 1, 1, a + 4 * b, a + 5 * b},
        // Low option 3 takes c = 999 into the third band below.
        {999, 60, 3, 0, a + 3 * b, a + 4 * b},  // d >= 50: rule 9 comes last
        {999, 10, 3, 0, a - 3 * b, a - 2 * b},
    };
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000), RawFor(k.d, 100)});
        int v = logic.RandomBell(a, b, k.lowOpt, k.highOpt);
        EXPECT_GE(v, k.lo) << "c " << k.c << " d " << k.d;
        EXPECT_LE(v, k.hi) << "c " << k.c << " d " << k.d;
    }
    ScriptedRaw raw({});
    EXPECT_EQ(logic.RandomBell(42, 0, 0, 0), 42);
}

TEST(RandomBell, Distribution) {
    sys::Srand(7);
    CLeagueLogic logic;
    const int n = 50000;
    int within = 0, belowFloor = 0;
    for (int i = 0; i < n; ++i) {
        int v = logic.RandomBell(500, 100, 0, 0);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 1000);
        within += v >= 400 && v <= 600;
        int w = logic.RandomBell(500, 100, 1, 1);
        belowFloor += w < 400;
    }
    EXPECT_NEAR(within / double(n), 0.684, 0.02);
    EXPECT_EQ(belowFloor, 0);
}

TEST(RandomRightTail, ScriptedBandsAndRange) {
    CLeagueLogic logic;
    struct Case { int c; int lo; int hi; };
    const Case cases[] = {{0, 80, 90}, {500, 90, 100}, {700, 100, 110}, {900, 110, 120}, {985, 120, 130},
                          {990, 130, 140}, {993, 140, 150}, {996, 150, 160}, {997, 160, 170}, {998, 170, 180},
                          {999, 180, 190}};
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000)});
        int v = logic.RandomRightTail(100, 10);
        EXPECT_GE(v, k.lo) << k.c;
        EXPECT_LE(v, k.hi) << k.c;
    }
}

TEST(RandomGain, RoundsDown) {
    CLeagueLogic logic;
    // With band 0 every band collapses to the mean, so the result is the mean divided by 10, rounded down.
    struct Case { int mean; int result; };
    const Case cases[] = {{-1, -1}, {9, 0}, {10, 1}, {-10, -1}, {-11, -2}, {0, 0}, {255, 25}};
    for (const Case& k : cases) {
        ScriptedRaw raw({});
        EXPECT_EQ(logic.RandomGain(k.mean, 0, 50, 50), k.result) << k.mean;
    }
}

TEST(RandomGain, ScriptedBandsAndAdjustments) {
    CLeagueLogic logic;
    const int a = 0, b = 100;  // h = 50
    struct Case { int c; int d; int lowAdj; int highAdj; int lo; int hi; };
    const Case cases[] = {
        {2, 50, 50, 50, a - 4 * 50, a - 3 * 50},
        {100, 50, 50, 50, a - 2 * 50, a - 50},
        {400, 50, 50, 50, a - 50, a},
        {700, 50, 50, 50, a, a + b},
        {950, 50, 50, 50, a + b, a + 2 * b},
        // Low adjustment 0 moves an outer low draw with d < 50 next to the mean (c becomes 212).
        {100, 10, 0, 50, a - 50, a},
        // High adjustment 0 moves an outer high draw with d < 50 to c = 900.
        {950, 10, 50, 0, a, a + b},
    };
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000), RawFor(k.d, 100)});
        int v = logic.RandomGain(a, b, k.lowAdj, k.highAdj);
        // The result is in whole units (tenths divided by 10, rounded down).
        EXPECT_GE(v, (k.lo - 9) / 10 - (k.lo < 0 ? 1 : 0)) << k.c;
        EXPECT_LE(v, k.hi / 10) << k.c;
    }
}

TEST(RandomTwoSided, PercentBelow) {
    sys::Srand(11);
    CLeagueLogic logic;
    for (int i = 0; i < 5000; ++i) {
        int v = logic.RandomTwoSided(0, 99, 50, 0, 13, 13);
        ASSERT_GE(v, 50);
        ASSERT_LE(v, 99);
    }
    int below = 0;
    for (int i = 0; i < 5000; ++i) {
        int v = logic.RandomTwoSided(0, 99, 50, 100, 20, 20);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 99);
        below += v < 50;
    }
    EXPECT_GT(below, 4990);
    // The top raw value makes u = 100, which is not below 100.
    ScriptedRaw raw({32767, 0});
    EXPECT_GE(logic.RandomTwoSided(0, 99, 50, 100, 20, 20), 50);
}

TEST(ColumnWidth, SharesOfTheClientWidth) {
    CLeagueLogic logic;
    sys::SetScrollBarWidth(16);
    ui::Rect r{10, 0, 410, 300};
    EXPECT_EQ(logic.ColumnWidth(100, 100, r, 0), 400);
    EXPECT_EQ(logic.ColumnWidth(100, 100, r, 1), 384);
    EXPECT_EQ(logic.ColumnWidth(95, 100, r, 1), 364);  // 384 x 9500 / 10000
    EXPECT_EQ(logic.ColumnWidth(90, 355, r, 0), 101);  // share 2535: 400 x 2535 / 10000
}

TEST(RandomDraws, SeededSequenceRepeats) {
    auto run = [] {
        sys::Srand(2024);
        CLeagueLogic logic;
        std::vector<int> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(logic.RandomInRange(0, 99));
            out.push_back(logic.RandomTriangular(300, 600));
            out.push_back(logic.RandomRightTail(30, 8));
            out.push_back(logic.RandomGain(45, 30, 50, 50));
        }
        return out;
    };
    EXPECT_EQ(run(), run());
}

TEST(RandomDraws, UniformAndTriangularShapes) {
    sys::Srand(99);
    CLeagueLogic logic;
    std::map<int, int> counts;
    const int n = 60000;
    for (int i = 0; i < n; ++i) counts[logic.RandomInRange(1, 6)]++;
    ASSERT_EQ(counts.size(), 6u);
    for (auto [v, c] : counts) EXPECT_NEAR(c / double(n), 1 / 6.0, 0.01) << v;

    int middle = 0, edges = 0;
    for (int i = 0; i < n; ++i) {
        int v = logic.RandomTriangular(0, 99);
        ASSERT_GE(v, 0);
        ASSERT_LE(v, 99);
        middle += v >= 40 && v < 60;
        edges += v < 10 || v >= 90;
    }
    EXPECT_GT(middle, 3 * edges);
}

}  // namespace
