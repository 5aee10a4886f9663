// Running plays: the resolution of one run (carrier, gain, tacklers, goal lines, fumble, out of
// bounds) and its penalty draw, written into the run result block.
#include <algorithm>
#include <array>

#include "engine/Field.h"
#include "engine/RunResult.h"
#include "engine/Scoreboard.h"

namespace {

template <std::size_t N>
constexpr int Sum(const std::array<int, N>& row) {
    int s = 0;
    for (int v : row) s += v;
    return s;
}

// Blocking weights by run type, in the order LT, LG, C, RG, RT, FB, TE. The row off left tackle
// sums 116, so that hole is blocked better than the others.
constexpr std::array<std::array<int, 7>, 7> kBlockingWeights = {{
    {31, 26, 18, 9, 4, 0, 12},
    {30, 30, 20, 10, 10, 8, 8},
    {22, 25, 18, 14, 9, 12, 0},
    {13, 18, 23, 18, 13, 15, 0},
    {9, 14, 18, 25, 22, 12, 0},
    {8, 8, 16, 26, 26, 8, 8},
    {4, 9, 18, 26, 31, 0, 12},
}};
static_assert(Sum(kBlockingWeights[0]) == 100 && Sum(kBlockingWeights[1]) == 116 &&
              Sum(kBlockingWeights[2]) == 100 && Sum(kBlockingWeights[3]) == 100 &&
              Sum(kBlockingWeights[4]) == 100 && Sum(kBlockingWeights[5]) == 100 &&
              Sum(kBlockingWeights[6]) == 100);

// Offensive slots of the blockers, in the order of the blocking weights.
constexpr std::array<int, 7> kBlockerSlots = {6, 7, 8, 9, 10, 2, 3};

// Tackle weights of the defensive slots 0-10 by front (4-3, 3-4, nickel, goal line) and run type.
using TackleRow = std::array<int, 11>;
constexpr std::array<std::array<TackleRow, 7>, 4> kTackleWeights = {{
    {{
        {2, 6, 12, 15, 3, 14, 20, 1, 8, 10, 9},
        {3, 8, 13, 12, 6, 14, 16, 1, 8, 10, 9},
        {5, 9, 13, 10, 8, 16, 14, 2, 4, 10, 9},
        {6, 12, 12, 6, 12, 15, 12, 3, 3, 10, 9},
        {10, 13, 9, 6, 13, 15, 8, 5, 2, 10, 9},
        {12, 13, 8, 3, 16, 14, 6, 8, 1, 10, 9},
        {15, 12, 6, 2, 20, 14, 3, 8, 1, 10, 9},
    }},
    {{
        {2, 7, 13, 3, 11, 16, 20, 1, 8, 10, 9},
        {4, 9, 11, 4, 11, 17, 19, 1, 7, 10, 9},
        {7, 11, 11, 5, 13, 17, 13, 2, 4, 10, 9},
        {8, 12, 8, 9, 14, 15, 9, 3, 3, 10, 9},
        {10, 11, 5, 13, 17, 13, 5, 5, 2, 10, 9},
        {11, 9, 4, 17, 17, 11, 4, 7, 1, 10, 9},
        {13, 7, 2, 20, 16, 11, 3, 8, 1, 10, 9},
    }},
    {{
        {4, 10, 16, 3, 15, 20, 1, 4, 8, 10, 9},
        {5, 12, 15, 6, 14, 16, 1, 4, 8, 10, 9},
        {7, 13, 13, 8, 15, 14, 2, 5, 4, 10, 9},
        {9, 13, 9, 11, 16, 11, 3, 6, 3, 10, 9},
        {13, 13, 7, 13, 15, 8, 5, 5, 2, 10, 9},
        {15, 12, 5, 16, 14, 6, 8, 4, 1, 10, 9},
        {16, 10, 4, 20, 15, 3, 8, 4, 1, 10, 9},
    }},
    {{
        {2, 6, 12, 14, 3, 11, 16, 20, 1, 8, 7},
        {3, 8, 12, 12, 4, 11, 17, 17, 1, 7, 8},
        {5, 9, 13, 10, 5, 13, 17, 14, 2, 4, 8},
        {6, 12, 12, 6, 9, 15, 15, 9, 3, 3, 10},
        {10, 13, 9, 5, 14, 17, 13, 5, 5, 2, 7},
        {12, 12, 8, 3, 17, 17, 11, 4, 7, 1, 8},
        {14, 12, 6, 2, 20, 16, 11, 3, 8, 1, 7},
    }},
}};
// Every row sums 100 except two rows of the 3-4 (off left tackle and off left guard), which sum 102.
constexpr bool TackleSumsHold() {
    for (std::size_t f = 0; f < kTackleWeights.size(); ++f)
        for (std::size_t t = 0; t < kTackleWeights[f].size(); ++t) {
            const int want = (f == 1 && (t == 1 || t == 2)) ? 102 : 100;
            if (Sum(kTackleWeights[f][t]) != want) return false;
        }
    return true;
}
static_assert(TackleSumsHold());

// Mean and band of the gain in tenths of a yard, by down (1-4), yards to go (1-2, 3-7, 8-10, 11+)
// and run type.
struct MeanBand {
    int mean, band;
};
constexpr std::array<std::array<std::array<MeanBand, 7>, 4>, 4> kGain = {{
    {{
        {{{7, 11}, {6, 10}, {5, 9}, {5, 8}, {5, 8}, {6, 9}, {6, 10}}},
        {{{30, 36}, {26, 34}, {23, 29}, {22, 27}, {22, 26}, {26, 31}, {28, 34}}},
        {{{51, 72}, {45, 68}, {39, 57}, {38, 55}, {38, 53}, {45, 62}, {48, 68}}},
        {{{49, 51}, {43, 48}, {38, 41}, {37, 39}, {36, 37}, {43, 44}, {46, 48}}},
    }},
    {{
        {{{40, 59}, {35, 55}, {30, 47}, {29, 45}, {29, 43}, {35, 51}, {37, 55}}},
        {{{48, 67}, {42, 63}, {37, 53}, {36, 51}, {36, 49}, {42, 58}, {45, 63}}},
        {{{51, 74}, {45, 69}, {39, 59}, {38, 56}, {38, 54}, {45, 63}, {48, 69}}},
        {{{57, 62}, {50, 58}, {44, 49}, {42, 47}, {42, 45}, {50, 53}, {53, 58}}},
    }},
    {{
        {{{39, 72}, {34, 68}, {30, 58}, {29, 55}, {29, 52}, {34, 61}, {36, 57}}},
        {{{63, 87}, {55, 82}, {48, 69}, {47, 66}, {46, 63}, {55, 75}, {58, 82}}},
        {{{72, 65}, {63, 61}, {55, 52}, {54, 51}, {53, 47}, {63, 56}, {67, 61}}},
        {{{78, 58}, {68, 55}, {59, 47}, {58, 44}, {57, 43}, {68, 50}, {72, 55}}},
    }},
    {{
        {{{24, 35}, {21, 33}, {19, 28}, {18, 27}, {18, 26}, {21, 30}, {23, 33}}},
        {{{50, 57}, {44, 54}, {38, 46}, {37, 44}, {37, 41}, {44, 49}, {46, 54}}},
        {{{15, 50}, {13, 47}, {11, 40}, {10, 38}, {10, 36}, {13, 43}, {14, 47}}},
        {{{55, 44}, {48, 42}, {42, 35}, {41, 34}, {41, 32}, {48, 38}, {51, 42}}},
    }},
}};

constexpr int ToGoBand(int toGo) {
    return toGo <= 2 ? 0 : toGo <= 7 ? 1 : toGo <= 10 ? 2 : 3;
}

// The foul bands of a run, per 10,000 runs at weight 50: a band's width is weight x factor / 50.
struct FoulBand {
    int code;
    int factor;
};
constexpr std::array<FoulBand, 12> kOffenseFouls = {{
    {1, 231},
    {2, 6},
    {3, 145},
    {5, 14},
    {9, 5},
    {17, 6},
    {20, 48},
    {24, 4},
    {27, 3},
    {30, 2},
    {32, 2},
    {34, 2},
}};
constexpr std::array<FoulBand, 7> kDefenseFouls = {
    {{4, 37}, {6, 12}, {10, 77}, {11, 34}, {21, 4}, {31, 9}, {33, 1}}};
constexpr std::array<FoulBand, 4> kPersonalFouls = {{{15, 14}, {16, 20}, {18, 7}, {19, 8}}};
template <std::size_t N>
constexpr int FactorSum(const std::array<FoulBand, N>& bands) {
    int s = 0;
    for (const FoulBand& b : bands) s += b.factor;
    return s;
}
static_assert(FactorSum(kOffenseFouls) == 468);
static_assert(FactorSum(kDefenseFouls) == 174);
static_assert(FactorSum(kPersonalFouls) == 49);
constexpr int kOffensiveHolding = 3;
constexpr int kIllegalCutBlock = 26;
constexpr int kClipping = 28;
// The value that stands in for the foul draw of a kneel-down: beyond the last band while every
// weight is at most 600.
constexpr int kKneelFoulDraw = 9000;

constexpr int kCenter = kPosC, kTackle = kPosT, kDefensiveEnd = kPosDE, kCornerback = kPosCB;

// A rating as a run sees it: less 10 a week of injury carried.
int RunRating(const CScoreboardDlg& dlg, int line, int attribute) {
    const PlayerRecord& p = dlg.PlayerOf(line);
    return p[attribute] - 10 * p[pl::kInjuryWeeks];
}

// The blocking value: the blockers weighted by the run type's row.
int WeightedBlocking(const CScoreboardDlg::RunChances& c) {
    int sum = 0;
    for (int b = 0; b < 7; ++b) sum += c.blockers[b] * kBlockingWeights[c.tableType][b];
    return sum / 100;
}

// Tackle weights, scaled by each defender's share of the weighted defence. Eleven defenders
// carrying long injuries could leave D at 0 or below; it then counts as 1.
void ScaleTackleWeights(CScoreboardDlg::RunChances& c, int front) {
    const TackleRow& row = kTackleWeights[front - 1][c.tableType];
    int weighted = 0;
    for (int k = 0; k < 11; ++k) weighted += c.defense[k] * row[k];
    c.weightedDefense = std::max(1, weighted / 100);
    for (int k = 0; k < 11; ++k) {
        c.tackleWeights[k] = row[k] * (c.defense[k] * 100 / c.weightedDefense) / 100;
        c.tackleTotal += c.tackleWeights[k];
    }
}

// The talent, short-distance and breakaway values from the carrier's ratings (breakaway, short
// distance, third down, yards per carry, spread), the blocking, the defence and the key.
void SetRunTalent(CScoreboardDlg::RunChances& c, const std::array<int, 5>& car, int down) {
    int r = std::clamp(car[3] - 380, 0, 220);
    if (down >= 3) r += (std::clamp(car[2] - 380, 0, 220) - 110) / 4;
    int bk = std::clamp(car[0] - 400, 0, 200) / 4 + 25;
    if (c.homeRunChance > 1) c.homeRunChance += (bk - 50) / 8;
    int sh = std::clamp(car[1] - 400, 0, 200) / 4 + 25;
    c.spread = std::clamp(car[4] - 400, 0, 200) / 5 - 20;
    const int b = std::clamp(c.blocking - 400, 0, 200) / 4 - 25;
    sh += b;
    r += b;
    const int d = std::clamp(c.weightedDefense - 400, 0, 200) / 4 - 25;
    bk -= d;
    r -= d / 2;
    r -= c.keyBonus;
    if (c.keyBonus > 0) {
        sh = 0;
        bk = std::max(0, bk - 10);
    }
    if (c.keyBonus > 10) bk = 0;
    c.talent = r;
    c.shortValue = sh;
    c.breakaway = bk;
}

}  // namespace

int CScoreboardDlg::ChooseRunCarrier() {
    const int runType = m_state[gs::kCallDetail];
    const int u = Draw(0, 99);
    auto carries = [&](int slot) {
        return PlayerOf(m_state[gs::kOffenseOnField + slot])[pl::kYardsPerCarry] > 450;
    };
    int carrier = 1;
    if (runType == kRunLeftEnd || runType == kRunRightEnd) {
        if (u == 1 || u == 2 || (u >= 3 && u <= 7 && carries(4))) carrier = 4;
        if (u == 0 || u == 8 || (u >= 9 && u <= 13 && carries(5))) carrier = 5;
    } else if (u < 8 || (u <= 15 && carries(2))) {
        carrier = 2;
    }
    if (carrier != 1) {
        // A strong running back keeps the ball anyway now and then.
        const int back = PlayerOf(m_state[gs::kOffenseOnField + 1])[pl::kRunBlocking];
        if (Draw(0, 150) < (back - 480) / 3) carrier = 1;
    }
    return runType == kRunKneel ? 0 : carrier;
}

CScoreboardDlg::RunChances CScoreboardDlg::ComputeRunChances(int carrier) const {
    RunChances c;
    const int offense = Offense();
    // The offence's home-field term; the defence's is its negative.
    const int home = offense == kHome ? 5 : -5;

    c.runType = m_state[gs::kCallDetail];
    const bool kneel = c.runType == kRunKneel;
    c.tableType = kneel ? kRunMiddle : std::clamp(c.runType, 0, kRunTypes - 1);
    c.carrier = carrier;
    int front = m_state[gs::kFormation];
    if (front < kFront43 || front > kFrontGoalLine) front = kFront43;

    RateRunDefense(c, front, home);
    RateRunBlockers(c, home);
    const std::array<int, 5> car = RateRunCarrier(c, home);
    SetRunKeyLevel(c, front);
    c.blocking = kneel ? 500 : WeightedBlocking(c);
    ScaleTackleWeights(c, front);
    SetRunTalent(c, car, m_state[gs::kDown]);
    SetRunGainBands(c, kneel);
    return c;
}

// Defence, with the losses of players out of position.
void CScoreboardDlg::RateRunDefense(RunChances& c, int front, int home) const {
    auto defenseLine = [&](int slot) { return m_state[gs::kDefenseOnField + slot]; };
    for (int k = 0; k < 11; ++k) c.defense[k] = RunRating(*this, defenseLine(k), pl::kRunDefense) - home;
    auto lose = [&](int slot, int want, int loss) {
        if (Line(defenseLine(slot))[gl::kPosition] != want) c.defense[slot] -= loss;
    };
    lose(0, kDefensiveEnd, 40);
    if (front == kFront34 || front == kFrontNickel) lose(2, kDefensiveEnd, 40);
    if (front == kFront43 || front == kFrontGoalLine) lose(3, kDefensiveEnd, 40);
    if (front != kFrontNickel) lose(7, kCornerback, 25);
    lose(8, kCornerback, 25);
    if (front == kFrontGoalLine) lose(9, kCornerback, 25);
    if (front == kFrontNickel) lose(6, kCornerback, 25);
}

// Blockers: a tackle slot without a tackle loses 50, a guard slot holding a centre 25.
void CScoreboardDlg::RateRunBlockers(RunChances& c, int home) const {
    auto offenseLine = [&](int slot) { return m_state[gs::kOffenseOnField + slot]; };
    auto position = [&](int line) { return Line(line)[gl::kPosition]; };
    for (int b = 0; b < 7; ++b)
        c.blockers[b] = RunRating(*this, offenseLine(kBlockerSlots[b]), pl::kRunBlocking) + home;
    if (position(offenseLine(6)) != kTackle) c.blockers[0] -= 50;
    if (position(offenseLine(10)) != kTackle) c.blockers[4] -= 50;
    if (position(offenseLine(7)) == kCenter) c.blockers[1] -= 25;
    if (position(offenseLine(9)) == kCenter) c.blockers[3] -= 25;
}

// The carrier: breakaway, short distance, third down, yards per carry, spread (returned), and his
// fumble value, which loses 50 without a centre at centre.
std::array<int, 5> CScoreboardDlg::RateRunCarrier(RunChances& c, int home) const {
    const int runner = m_state[gs::kOffenseOnField + c.carrier];
    std::array<int, 5> car{};
    for (int a = 0; a < 5; ++a) car[a] = RunRating(*this, runner, pl::kBreakaway + a) + home;
    c.fumbleValue = RunRating(*this, runner, pl::kFumbles);
    if (Line(m_state[gs::kOffenseOnField + 8])[gl::kPosition] != kCenter) c.fumbleValue -= 50;
    c.fumbleLimit = (200 - std::clamp(c.fumbleValue - 400, 0, 200)) / 8 + 106;
    return car;
}

// Key level: the goal-line front reads better, the nickel worse.
void CScoreboardDlg::SetRunKeyLevel(RunChances& c, int front) const {
    const int key = m_state[gs::kKeyLevel];
    c.keyLevel = std::max(0, key + (front == kFrontGoalLine ? 1 : 0) - (front == kFrontNickel ? 1 : 0));
    switch (c.keyLevel) {
        case 0:
            c.keyBonus = -40;
            c.homeRunChance = 3;
            break;
        case 1:
            c.keyBonus = 0;
            c.homeRunChance = 2;
            break;
        case 2:
            c.keyBonus = 40;
            c.homeRunChance = 1;
            break;
        default:
            c.keyBonus = (key - 1) * 50;
            c.homeRunChance = 0;
            break;
    }
}

// Mean and band for each tackler: the tackler's strength moves the talent, the talent the mean.
void CScoreboardDlg::SetRunGainBands(RunChances& c, bool kneel) const {
    const int offense = Offense();
    const int key = m_state[gs::kKeyLevel];
    const int r = c.talent;
    const int down = std::clamp(m_state[gs::kDown], 1, 4);
    const MeanBand base = kGain[down - 1][ToGoBand(m_state[gs::kToGo])][c.tableType];
    const bool blowout = m_state.Score(offense) - m_state.Score(1 - offense) > 25;
    for (int k = 0; k < 11; ++k) {
        int rk = std::clamp(r - (std::clamp(c.defense[k] - 380, 0, 220) - 110) / 4, -60, 280);
        const int m = base.mean * 25 / 36 + 18;
        rk -= 154;
        const int q = std::max(1, 340 / m);
        const int n = rk / q;
        int mean = base.mean + n;
        int band = base.band + c.spread + 25;
        if (n < 0) band += n;
        band = std::max(band, 10);
        if (blowout) {
            mean /= 2;
            band /= 2;
        }
        switch (key) {
            case 2:
                mean = mean * 2 / 3;
                band = band * 2 / 3;
                break;
            case 3:
                mean /= 2;
                band /= 2;
                break;
            case 4:
                mean = mean * 2 / 7;
                band = band * 2 / 7;
                break;
            case 5:
                mean /= 5;
                band /= 5;
                break;
            default:
                break;
        }
        if (kneel) {
            mean = -10;
            band = 2;
        }
        c.gainMean[k] = mean;
        c.gainBand[k] = band;
    }
}

void CScoreboardDlg::ResolveRun() {
    GameState& st = m_state;
    for (int n = rr::kYards; n <= rr::kSafety; ++n) st[n] = 0;
    const int offense = Offense();
    const int spot = st[gs::kBallSpot];

    const int carrier = ChooseRunCarrier();
    const RunChances c = ComputeRunChances(carrier);
    const bool kneel = c.runType == kRunKneel;
    st[rr::kCarrier] = carrier;

    // Tackler and second tackler: weighted picks over the scaled weights; slot 5 when no band
    // holds the draw.
    auto pickTackler = [&] {
        const int x = Draw(0, c.tackleTotal - 1);
        int from = 0;
        for (int k = 0; k < 11; ++k) {
            const int to = from + c.tackleWeights[k];
            if (x >= from && x < to) return k;
            from = to;
        }
        return 5;
    };
    const int tackler = pickTackler();
    st[rr::kTackler] = tackler;
    st[rr::kSecondTackler] = pickTackler();
    st[rr::kAssist] = (Draw(0, 99) < 53 && st[rr::kSecondTackler] != tackler) ? 1 : 0;

    int yards = m_leagueLogic.RandomGain(c.gainMean[tackler], c.gainBand[tackler], c.shortValue, c.breakaway);
    if (!kneel && Draw(0, 999) < c.homeRunChance) yards = 100;
    if (c.runType != kRunLeftEnd && c.runType != kRunRightEnd) yards = std::max(yards, -3);

    // Goal lines.
    const int p = field::Advance(spot, offense, yards);
    const bool touchdown = field::InTargetEndZone(p, offense);
    if (touchdown) yards = field::YardsToGoal(spot, offense);
    st[rr::kTouchdown] = touchdown ? 1 : 0;
    st[rr::kEndSpot] = p;
    if (field::InOwnEndZone(p, offense)) {
        st[rr::kSafety] = 1;
        yards -= field::YardsFromOwnGoal(p, offense);  // the loss only reaches the goal line
        if (yards < 0 && Draw(0, 6) != 2) {
            // The runner escapes to the 1-yard line: a safety stands in 1 case of 7.
            yards += 1;
            st[rr::kEndSpot] = field::SpotFromOwnGoal(offense, 1);
            st[rr::kSafety] = 0;
        }
    }
    st[rr::kYards] = yards;
    if (st[rr::kSafety]) return;

    // Fumble.
    const int f = Draw(0, 999);
    if (!kneel && !touchdown && f > 100 && f < c.fumbleLimit) {
        st[rr::kFumble] = 1;
        const bool lost = Draw(0, 999) < 505;
        st[rr::kFumbleLost] = lost ? 1 : 0;
        int t = m_leagueLogic.RandomRightTail(10, 5);
        int x = Draw(0, 999);
        const int period = st[gs::kPeriod];
        const bool lateInHalf = st[gs::kMinutes] < 2 && (period == 2 || period >= 4);
        if (!lost && (st[gs::kDown] == 4 || lateInHalf)) x = 100;  // the offence falls on it
        if (x < 41) {
            st[rr::kReturnTouchdown] = 1;
            t = 200;
        } else if (x > 50 && x < 700) {
            t = 0;
        }
        st[rr::kRecoverer] = Draw(0, 10);
        // The return runs from where the run ended toward the goal the recovering side attacks.
        const int recovering = lost ? 1 - offense : offense;
        const int from = st[rr::kEndSpot];
        if (field::InTargetEndZone(field::Advance(from, recovering, t), recovering)) {
            st[rr::kReturnTouchdown] = 1;
            t = field::YardsToGoal(from, recovering);
        }
        st[gs::kBallSpot] = field::Advance(from, recovering, t);
        st[rr::kReturnYards] = t;
        if (t > 0 && !st[rr::kReturnTouchdown]) st[rr::kReturnTackler] = Draw(0, 10);
        return;
    }
    if (touchdown) return;

    const int g = Draw(0, 999);
    if (c.runType == kRunLeftEnd || c.runType == kRunRightEnd)
        st[rr::kOutOfBounds] = g < 70 ? 1 : 0;
    else if (!kneel)
        st[rr::kOutOfBounds] = g < 20 ? 1 : 0;

    DrawRunPenalty(kneel);
}

void CScoreboardDlg::DrawRunPenalty(bool kneel) {
    GameState& st = m_state;
    int z = Draw(0, 9999);
    if (kneel) {
        z = kKneelFoulDraw;
        st[rr::kAssist] = 0;
    }
    const int offense = Offense(), defense = Defense();
    const std::int32_t* offensePlan = GamePlanOf(offense);
    const std::int32_t* defensePlan = GamePlanOf(defense);

    int from = 0;
    auto walk = [&](const auto& bands, int weight, int side) {
        for (const FoulBand& band : bands) {
            const int to = from + weight * band.factor / 50;
            if (z >= from && z < to) {
                st[rr::kPenalty] = band.code;
                st[rr::kPenalizedSide] = side;
                if (band.code == kOffensiveHolding) st[gs::kFoulSpot] = st[gs::kBallSpot];
                return true;
            }
            from = to;
        }
        return false;
    };
    if (walk(kOffenseFouls, offensePlan[gp::kPenaltyOffense], offense)) return;
    // One single value after the offence's bands: a cut block or a clip, by the remainder of E.
    const int e = from;
    if (z == e) {
        st[rr::kPenalty] = e % 3 == 1 ? kIllegalCutBlock : kClipping;
        st[rr::kPenalizedSide] = offense;
        return;
    }
    from = e + 1;
    if (walk(kDefenseFouls, defensePlan[gp::kPenaltyDefense], defense)) return;
    if (walk(kPersonalFouls, offensePlan[gp::kPenaltyGeneral], offense)) return;
    walk(kPersonalFouls, defensePlan[gp::kPenaltyGeneral], defense);
}
