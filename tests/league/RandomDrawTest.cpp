// The league logic object's random draws, against scripted raw values and over many seeded draws.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <stdexcept>
#include <vector>

#include "league/LeagueLogic.h"
#include "platform/Crt.h"
#include "platform/Geometry.h"
#include "platform/Metrics.h"

namespace {

// Raw values from a script first, then from a fixed classic generator.
class ScriptedRaw {
public:
    explicit ScriptedRaw(std::initializer_list<int> script)
        : script_(script), source_([this] { return Next(); }) {}
    explicit ScriptedRaw(const std::vector<int>& script)
        : script_(script.begin(), script.end()), source_([this] { return Next(); }) {}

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
int RawFor(int v, int range) {
    return (v * 32767 + range - 1) / range;
}

TEST(RandomInRange, ScriptedEdges) {
    CLeagueLogic logic;
    {
        ScriptedRaw raw({0, 32767});
        EXPECT_EQ(logic.RandomInRange(5, 5), 5);
        EXPECT_EQ(logic.RandomInRange(5, 5), 5);
    }
    struct Case {
        int raw;
        int lo;
        int hi;
        int result;
    };
    const Case cases[] = {
        {0, 0, 1, 0},
        {16383, 0, 1, 0},
        {16384, 0, 1, 1},
        {32767, 0, 1, 1},
        {32767, 0, 9, 9},  // hi + 1 before the clamp
        {32767, -5, 5, 5},
        {0, -5, 5, -5},
        {RawFor(999, 1000), 0, 999, 999},
        {32767, 0, 2000000000, 2000000000},  // the product needs 64 bits
        {0, 7, 3, 7},                        // lo above hi gives lo
    };
    for (const Case& c : cases) {
        ScriptedRaw raw({c.raw});
        EXPECT_EQ(logic.RandomInRange(c.lo, c.hi), c.result) << c.raw << " " << c.lo << ".." << c.hi;
    }
}

TEST(RandomTriangular, SideRuleAndEdges) {
    CLeagueLogic logic;
    struct Case {
        int side;
        int value;
        int result;
    };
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

// The loop accepts only x from the top window N - n .. N - 1 (x = trunc((R x K / 32767) to the
// power 10 / shape), K = trunc(N to the power shape / 10)): lo 10, hi 19 has n 10.
TEST(RandomSkew, ScriptedLoopAndWindow) {
    CLeagueLogic logic;
    struct Case {
        int window;
        int raw1;
        int raw2;
        int high;
        int low;
    };
    const Case cases[] = {
        {2, 11781, 11782, 10,
         19},                   // N 20, K 89: r 31 gives x 9, rejected; r 32 gives x 10, the first accepted
        {2, 20000, 0, 14, 15},  // r 54, x 14
        {3, 17982, 0, 10, 19},  // N 30, K 164: r 90 gives x 20, the first of the top window
        {3, 20000, 0, 11, 18},  // r 100, x 21
    };
    for (const Case& k : cases) {
        {
            ScriptedRaw raw({k.raw1, k.raw2});
            EXPECT_EQ(logic.RandomSkewHigh(10, 19, 15, k.window), k.high) << k.window << " " << k.raw1;
        }
        ScriptedRaw raw({k.raw1, k.raw2});
        EXPECT_EQ(logic.RandomSkewLow(10, 19, 15, k.window), k.low) << k.window << " " << k.raw1;
    }
}

// Raw draws stuck at 0, as no sound generator gives them, with a limit that turns an endless loop
// into a failure.
class StuckRaw {
public:
    StuckRaw()
        : source_([this] {
              if (++draws_ > 1'000'000) throw std::runtime_error("drew without end");
              return 0;
          }) {}
    long long Draws() const { return draws_; }

private:
    long long draws_ = 0;
    sys::ScopedRandSource source_;
};

// Loops that draw again until a value suits end after a bound: the skewed draws (raw 0 is always
// below the top window) take the window's low end, and RandomInRangeWhere the lowest value it may
// take after 64 draws per value. Before the bound, RandomInRangeWhere is the plain loop.
TEST(RandomRedraws, EndAfterABound) {
    CLeagueLogic logic;
    {
        StuckRaw raw;
        EXPECT_EQ(logic.RandomSkewHigh(10, 19, 15, 2), 10);
        EXPECT_EQ(logic.RandomSkewLow(10, 19, 15, 2), 19);
        EXPECT_EQ(logic.RandomInRangeWhere(0, 9, [](int v) { return v == 3; }), 3);
        EXPECT_EQ(raw.Draws(), 2 * 1000 + 640);
        EXPECT_EQ(logic.RandomInRangeWhere(4, 9, [](int) { return false; }), 4);
    }
    std::vector<int> plain, bounded;
    for (std::vector<int>* out : {&plain, &bounded}) {
        ScriptedRaw raw({});
        for (int k = 0; k < 50; ++k) {
            int v = 0;
            if (out == &plain) {
                do v = logic.RandomInRange(0, 41);
                while (v % 7 != 0);
            } else {
                v = logic.RandomInRangeWhere(0, 41, [](int u) { return u % 7 == 0; });
            }
            out->push_back(v);
            out->push_back(logic.RandomInRange(0, 999));
        }
    }
    EXPECT_EQ(bounded, plain);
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
    struct Case {
        int c;
        int d;
        int lowOpt;
        int highOpt;
        int lo;
        int hi;
    };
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
        {999, 3, 1, 1, a, a + b},           // the high option overrides rules 1 and 2
        {900, 50, 1, 1, a + b, a + 2 * b},  // later plain rules still win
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

// The skewed draws below take these raw values in turn, after the raw values of c and d. Within a
// band of 101 values they give a different result for every shape from 10 to 20, so a result pins
// the band, its shape and which rule drew last; a rule that fires earlier takes the first of them.
constexpr int kSkewRaw1 = 20000, kSkewRaw2 = 23000, kSkewRaw3 = 26000;

// Mean 1000, band 100: every boundary of the rules' conditions and options, from both sides.
TEST(RandomBell, ScriptedBoundariesAndOptions) {
    CLeagueLogic logic;
    struct Case {
        int c;
        int d;
        int lowOpt;
        int highOpt;
        int result;
    };
    const Case cases[] = {
        // Options 0, 0: one rule each.
        {999, 3, 0, 0, 540},  // rule 1: 500..600, shape 14
        {998, 3, 0, 0, 540},
        {997, 3, 0, 0, 1253},  // below 998: rule 8, 1200..1300, shape 16
        {998, 4, 0, 0, 644},   // rule 2: 600..700, shape 15
        {998, 49, 0, 0, 644},
        {998, 50, 0, 0, 1356},  // rule 9: 1300..1400, shape 15
        {998, 96, 0, 0, 1356},
        {998, 97, 0, 0, 1460},  // rule 10: 1400..1500, shape 14
        {999, 99, 0, 0, 1460},
        {0, 50, 0, 0, 747},  // rule 3: 700..800, shape 16
        {21, 50, 0, 0, 747},
        {22, 50, 0, 0, 850},  // rule 4: 800..900, shape 17
        {156, 50, 0, 0, 850},
        {157, 50, 0, 0, 952},  // rule 5: 900..1000, shape 18
        {498, 50, 0, 0, 952},
        {499, 50, 0, 0, 1048},  // rule 6: 1000..1100, shape 18
        {840, 50, 0, 0, 1048},
        {841, 50, 0, 0, 1150},  // rule 7: 1100..1200, shape 17
        {975, 50, 0, 0, 1150},
        {976, 50, 0, 0, 1253},  // rule 8
        {997, 50, 0, 0, 1253},
        // Low option 3 adds c = 999 to rule 3, which then draws after rule 1 or 2 and before 9.
        {999, 3, 3, 0, 760},    // rules 1, 3: the second raw value
        {999, 60, 3, 0, 1342},  // rules 3, 9
        {998, 3, 3, 0, 540},
        {21, 50, 3, 0, 747},
        {100, 50, 3, 0, 850},
        // Low option 2 adds c < 157 and c = 999 to rule 4.
        {10, 50, 2, 0, 863},  // rules 3, 4
        {156, 50, 2, 0, 850},
        {157, 50, 2, 0, 952},
        {999, 3, 2, 0, 863},  // rules 1, 4
        {998, 3, 2, 0, 540},
        {999, 60, 2, 0, 1342},  // rules 4, 9
        // Low option 1 adds c < 500 to rule 5.
        {10, 50, 1, 0, 964},    // rules 3, 5
        {100, 50, 1, 0, 964},   // rules 4, 5
        {499, 50, 1, 0, 1036},  // rules 5, 6
        {500, 50, 1, 0, 1048},
        {999, 3, 1, 0, 540},
        // High option 1 adds c >= 500 to rule 6; later plain rules still win.
        {900, 50, 0, 1, 1137},  // rules 6, 7
        {999, 3, 0, 1, 1036},   // rules 1, 6
        {998, 60, 0, 1, 1342},  // rules 6, 9
        {499, 50, 0, 1, 1048},
        {498, 50, 0, 1, 952},
        // High option 2 adds 841 <= c < 999 to rule 7.
        {840, 50, 0, 2, 1048},
        {841, 50, 0, 2, 1150},
        {975, 50, 0, 2, 1150},
        {976, 50, 0, 2, 1240},  // rules 7, 8
        {998, 3, 0, 2, 1137},   // rules 1, 7
        {999, 3, 0, 2, 540},
        {998, 60, 0, 2, 1342},  // rules 7, 9
        // High option 3 adds 976 <= c < 999 to rule 8.
        {975, 50, 0, 3, 1150},
        {976, 50, 0, 3, 1253},
        {997, 50, 0, 3, 1253},
        {998, 3, 0, 3, 1240},  // rules 1, 8
        {999, 3, 0, 3, 540},
        {998, 99, 0, 3, 1445},  // rules 8, 10
    };
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000), RawFor(k.d, 100), kSkewRaw1, kSkewRaw2, kSkewRaw3});
        EXPECT_EQ(logic.RandomBell(1000, 100, k.lowOpt, k.highOpt), k.result)
            << "c " << k.c << " d " << k.d << " options " << k.lowOpt << ", " << k.highOpt;
    }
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
    struct Case {
        int c;
        int lo;
        int hi;
    };
    const Case cases[] = {{0, 80, 90},     {500, 90, 100},  {700, 100, 110}, {900, 110, 120},
                          {985, 120, 130}, {990, 130, 140}, {993, 140, 150}, {996, 150, 160},
                          {997, 160, 170}, {998, 170, 180}, {999, 180, 190}};
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000)});
        int v = logic.RandomRightTail(100, 10);
        EXPECT_GE(v, k.lo) << k.c;
        EXPECT_LE(v, k.hi) << k.c;
    }
}

// Mean 1000, band 100: both ends of every band of c.
TEST(RandomRightTail, ScriptedBandEdges) {
    CLeagueLogic logic;
    struct Case {
        int c;
        int result;
    };
    const Case cases[] = {
        {0, 852},    {90, 852},    // 800..900, shape 18
        {91, 947},   {617, 947},   // 900..1000, shape 16
        {618, 1053}, {872, 1053},  // 1000..1100, shape 16
        {873, 1156}, {981, 1156},  // 1100..1200, shape 15
        {982, 1260}, {987, 1260},  // 1200..1300, shape 14
        {988, 1363}, {991, 1363},  // 1300..1400, shape 13
        {992, 1463}, {994, 1463},  // 1400..1500, shape 13
        {995, 1568}, {996, 1568},  // 1500..1600, shape 12
        {997, 1668}, {998, 1768}, {999, 1868},
    };
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000), kSkewRaw1});
        EXPECT_EQ(logic.RandomRightTail(1000, 100), k.result) << k.c;
    }
}

TEST(RandomGain, RoundsDown) {
    CLeagueLogic logic;
    // With band 0 every band collapses to the mean, so the result is the mean divided by 10, rounded down.
    struct Case {
        int mean;
        int result;
    };
    const Case cases[] = {{-1, -1}, {9, 0}, {10, 1}, {-10, -1}, {-11, -2}, {0, 0}, {255, 25}};
    for (const Case& k : cases) {
        ScriptedRaw raw({});
        EXPECT_EQ(logic.RandomGain(k.mean, 0, 50, 50), k.result) << k.mean;
    }
}

TEST(RandomGain, ScriptedBandsAndAdjustments) {
    CLeagueLogic logic;
    const int a = 0, b = 100;  // h = 50
    struct Case {
        int c;
        int d;
        int lowAdj;
        int highAdj;
        int lo;
        int hi;
    };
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

// Mean 5 tenths, band 1000 tenths (h 500): both ends of every band of c and of e, with d = 50 and
// adjustments 50, 50 (no adjustment). Results are whole units: the drawn tenths divided by 10.
TEST(RandomGain, ScriptedBandEdges) {
    CLeagueLogic logic;
    struct Case {
        int c;
        int e;
        int result;
    };
    const Case cases[] = {
        {0, 0, -180},
        {3, 0, -180},  // -1995..-1495 tenths, shape 14
        {4, 0, -127},
        {30, 0, -127},  // -1495..-995, shape 16
        {31, 0, -74},
        {211, 0, -74},  // -995..-495, shape 18
        {212, 0, -34},
        {588, 0, -34},  // -495..5, shape 12
        {589, 0, 44},
        {900, 0, 44},  // 5..1005, shape 20
        {901, 0, 146},
        {965, 0, 146},  // shape 19
        {966, 0, 248},
        {984, 0, 248},  // shape 18
        {985, 0, 348},
        {990, 0, 348},  // shape 18
        {991, 0, 450},
        {993, 0, 450},  // shape 17
        {994, 0, 550},
        {995, 0, 550},  // shape 17
        {996, 0, 653},
        {997, 0, 753},  // shape 16
        // c 998, 999: e chooses.
        {998, 0, -234},
        {998, 6, -234},
        {999, 7, -284},
        {998, 8, -334},
        {998, 9, -384},
        {998, 10, 856},
        {999, 31, 856},
        {998, 32, 956},
        {998, 47, 956},
        {998, 48, 1059},
        {998, 59, 1059},
        {998, 60, 1159},
        {998, 67, 1159},
        {998, 68, 1263},
        {998, 75, 1263},
        {998, 76, 1363},
        {998, 83, 1363},
        {998, 84, 1468},
        {998, 91, 1468},
        {998, 92, 1568},
        {999, 99, 1568},
    };
    for (const Case& k : cases) {
        std::vector<int> script{RawFor(k.c, 1000), RawFor(50, 100)};
        if (k.c >= 998) script.push_back(RawFor(k.e, 100));  // e is drawn only for c 998, 999
        script.push_back(kSkewRaw1);
        ScriptedRaw raw(script);
        EXPECT_EQ(logic.RandomGain(5, 1000, 50, 50), k.result) << "c " << k.c << " e " << k.e;
    }
}

// Each adjustment of c at the edges of its c range and of its d limit. The raw value after d
// picks c = 996 when the fourth rule redraws c in 901..999; otherwise the skewed draw takes it.
TEST(RandomGain, ScriptedAdjustments) {
    CLeagueLogic logic;
    struct Case {
        int c;
        int d;
        int lowAdj;
        int highAdj;
        int result;
    };
    const Case cases[] = {
        // Low adjustment 30: c < 212 with d < 20 moves to c = 212 (-495..5 tenths).
        {211, 19, 30, 50, -3},
        {0, 19, 30, 50, -3},
        {211, 20, 30, 50, -52},
        {100, 49, 0, 50, -3},
        {100, 50, 0, 50, -52},
        // Low adjustment 70: 212 <= c < 422 with d < 20 moves to c = 211 (-995..-495 tenths).
        {212, 19, 70, 50, -52},
        {421, 19, 70, 50, -52},
        {422, 19, 70, 50, -3},
        {212, 20, 70, 50, -3},
        {300, 49, 100, 50, -52},
        // High adjustment 30: c > 900 with d < 20 moves to c = 900 (5..1005 tenths), before e is drawn.
        {901, 19, 50, 30, 4},
        {999, 19, 50, 30, 4},
        {901, 20, 50, 30, 104},
        {950, 49, 50, 0, 4},
        // High adjustment 70: 803 <= c <= 900 with d < 20 redraws c in 901..999.
        {803, 19, 50, 70, 653},
        {802, 19, 50, 70, 4},
        {900, 19, 50, 70, 653},
        {901, 19, 50, 70, 104},
        {803, 20, 50, 70, 4},
        {850, 49, 50, 100, 653},
    };
    for (const Case& k : cases) {
        ScriptedRaw raw({RawFor(k.c, 1000), RawFor(k.d, 100), RawFor(996 - 901, 99), kSkewRaw1});
        EXPECT_EQ(logic.RandomGain(5, 1000, k.lowAdj, k.highAdj), k.result)
            << "c " << k.c << " d " << k.d << " adjustments " << k.lowAdj << ", " << k.highAdj;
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

// u = R x 100 / 32767 picks the side; each side's result is clamped to its side of the mode.
TEST(RandomTwoSided, ScriptedSidesAndLimits) {
    CLeagueLogic logic;
    struct Case {
        int lo;
        int hi;
        int mode;
        int percent;
        int shapeBelow;
        int shapeAbove;
        int rawU;
        int raw;
        int result;
    };
    const Case cases[] = {
        // 0..99 around 50, shapes 20: the top raw value gives x = 50 exactly on either side.
        {0, 99, 50, 50, 20, 20, 16383, 32767, 49},  // u 49: below, lo + 50 is held at mode - 1
        {0, 99, 50, 50, 20, 20, 16384, 32767, 50},  // u 50: above, hi - 50 is held at the mode
        {0, 99, 50, 50, 20, 20, 0, 0, 0},
        {0, 99, 50, 50, 20, 20, 32767, 0, 99},
        {0, 99, 50, 0, 20, 20, 0, 32767, 50},  // percent 0: never below
        {0, 99, 50, 100, 20, 20, 32766, 32767, 49},
        {0, 99, 50, 100, 20, 20, 32767, 32767, 50},  // u 100 is not below 100
        // 100..1099 around 500 with different shapes on the two sides.
        {100, 1099, 500, 50, 13, 20, 0, 20000, 373},
        {100, 1099, 500, 50, 20, 13, 0, 20000, 412},
        {100, 1099, 500, 50, 13, 20, 32767, 20000, 631},
        {100, 1099, 500, 50, 20, 13, 32767, 20000, 689},
    };
    for (const Case& k : cases) {
        ScriptedRaw raw({k.rawU, k.raw});
        EXPECT_EQ(logic.RandomTwoSided(k.lo, k.hi, k.mode, k.percent, k.shapeBelow, k.shapeAbove), k.result)
            << k.lo << ".." << k.hi << " mode " << k.mode << " percent " << k.percent << " shapes "
            << k.shapeBelow << ", " << k.shapeAbove << " raw " << k.rawU << ", " << k.raw;
    }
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
