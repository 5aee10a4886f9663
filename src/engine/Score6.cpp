// Passing plays: the resolution of a passing snap (protection, target, length, sack, scramble,
// completion, interception, fumbles and returns) and its penalty draw.
#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>

#include "engine/Field.h"
#include "engine/PassResult.h"
#include "engine/Scoreboard.h"

namespace {

constexpr int kDepths = 5;
constexpr int kFormations = 4;
constexpr int kSlots = 11;

// Offensive slots (ints 205-215) and the pass-blocking line.
enum OffenseSlot : int {
    kSlotQB = 0,
    kSlotRB = 1,
    kSlotFB = 2,
    kSlotTE = 3,
    kSlotLT = 6,
    kSlotLG = 7,
    kSlotC = 8,
    kSlotRG = 9,
    kSlotRT = 10
};

template <std::size_t N>
constexpr int Sum(const std::array<int, N>& row) {
    int s = 0;
    for (int v : row) s += v;
    return s;
}
template <std::size_t R, std::size_t N>
constexpr bool RowsSumTo(const std::array<std::array<int, N>, R>& rows, int total) {
    for (const auto& row : rows)
        if (Sum(row) != total) return false;
    return true;
}

// Receiver weights by pass depth, for the running back, fullback, tight end, wide receiver and
// split end.
constexpr std::array<std::array<int, 5>, kDepths> kReceiverWeights = {{
    {21, 35, 14, 14, 16},
    {9, 13, 23, 26, 29},
    {2, 1, 21, 35, 41},
    {1, 0, 14, 40, 45},
    {1, 0, 7, 40, 52},
}};
static_assert(RowsSumTo(kReceiverWeights, 100));

// Coverage weights of the defensive slots by formation (4-3, 3-4, nickel, goal line) and depth.
constexpr std::array<std::array<std::array<int, kSlots>, kDepths>, kFormations> kCoverageWeights = {{
    {{
        {3, 3, 3, 3, 19, 19, 19, 6, 6, 9, 10},
        {2, 2, 2, 2, 18, 18, 18, 8, 8, 11, 11},
        {1, 1, 1, 1, 12, 12, 12, 14, 14, 16, 16},
        {0, 0, 0, 0, 7, 7, 7, 17, 17, 22, 23},
        {0, 0, 0, 0, 7, 7, 7, 18, 18, 20, 23},
    }},
    {{
        {3, 3, 3, 15, 15, 15, 15, 6, 6, 9, 10},
        {2, 2, 2, 14, 14, 14, 14, 8, 8, 11, 11},
        {1, 1, 1, 9, 9, 9, 9, 14, 14, 16, 17},
        {0, 0, 0, 5, 5, 5, 5, 17, 17, 23, 23},
        {0, 0, 0, 6, 6, 6, 6, 17, 17, 21, 21},
    }},
    {{
        {3, 3, 3, 19, 19, 19, 6, 5, 6, 8, 9},
        {2, 2, 2, 18, 18, 18, 7, 6, 7, 10, 10},
        {1, 1, 1, 11, 11, 11, 12, 11, 12, 14, 15},
        {0, 0, 0, 7, 7, 7, 13, 13, 13, 20, 20},
        {0, 0, 0, 6, 6, 6, 13, 14, 13, 21, 21},
    }},
    {{
        {3, 3, 3, 3, 16, 16, 16, 16, 7, 7, 10},
        {2, 2, 2, 2, 14, 14, 14, 14, 10, 10, 16},
        {1, 1, 1, 1, 9, 9, 9, 9, 18, 18, 24},
        {0, 0, 0, 0, 7, 7, 7, 7, 22, 22, 28},
        {0, 0, 0, 0, 1, 1, 1, 1, 30, 30, 36},
    }},
}};
static_assert(RowsSumTo(kCoverageWeights[0], 100) && RowsSumTo(kCoverageWeights[1], 100) &&
              RowsSumTo(kCoverageWeights[2], 100) && RowsSumTo(kCoverageWeights[3], 100));

// Rush weights of the defensive slots by formation.
constexpr std::array<std::array<int, kSlots>, kFormations> kRushWeights = {{
    {24, 14, 14, 24, 5, 6, 5, 2, 2, 2, 2},
    {29, 18, 29, 4, 4, 4, 4, 2, 2, 2, 2},
    {29, 18, 29, 6, 5, 6, 1, 1, 1, 2, 2},
    {24, 14, 14, 24, 4, 5, 5, 4, 2, 2, 2},
}};
static_assert(RowsSumTo(kRushWeights, 100));

// By pass depth: the length's mean and band in tenths of a yard, the completion and interception
// chances before adjustment and the breakaway bonus, all per mille.
struct DepthParameters {
    int lengthMean, lengthBand, completion, interception, breakaway;
};
constexpr std::array<DepthParameters, kDepths> kDepthParameters = {{
    {52, 60, 665, 14, 0},
    {78, 20, 670, 24, 4},
    {167, 25, 525, 31, 8},
    {303, 50, 333, 71, 37},
    {429, 55, 209, 77, 45},
}};
// Deeper passes go further and are intercepted more often.
static_assert([] {
    for (int d = 1; d < kDepths; ++d)
        if (kDepthParameters[d].lengthMean <= kDepthParameters[d - 1].lengthMean ||
            kDepthParameters[d].interception <= kDepthParameters[d - 1].interception)
            return false;
    return true;
}());

// The fouls of a passing snap. Each group's bands follow one another in this order; a band's
// width is the group's game-plan weight x k / 50.
struct FoulBand {
    int code, k;
};
constexpr std::array<FoulBand, 17> kOffenseFouls = {{
    {1, 231},
    {2, 6},
    {3, 145},
    {5, 14},
    {7, 13},
    {9, 5},
    {12, 6},
    {13, 1},
    {14, 16},
    {17, 6},
    {20, 48},
    {22, 4},
    {24, 4},
    {27, 3},
    {30, 2},
    {32, 2},
    {34, 2},
}};
constexpr std::array<FoulBand, 9> kDefenseFouls = {{
    {4, 37},
    {6, 12},
    {8, 90},
    {10, 77},
    {11, 34},
    {21, 4},
    {23, 20},
    {31, 9},
    {33, 1},
}};
constexpr std::array<FoulBand, 4> kPersonalFouls = {{{15, 14}, {16, 20}, {18, 7}, {19, 8}}};
template <std::size_t N>
constexpr int SumK(const std::array<FoulBand, N>& bands) {
    int s = 0;
    for (const FoulBand& b : bands) s += b.k;
    return s;
}
static_assert(SumK(kOffenseFouls) == 508 && SumK(kDefenseFouls) == 284 && SumK(kPersonalFouls) == 49);

// Codes with a foul spot of their own, and the two calls at the single value after the offence's bands.
constexpr int kOffensiveHolding = 3;
constexpr int kDefensivePassInterference = 8;
constexpr int kIntentionalGrounding = 14;
constexpr int kIllegalCutBlock = 26;
constexpr int kClipping = 28;

constexpr int Hold(int v, int lo, int hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}

// The talent term of a rating: how far it lies above `floor`, held to 0..span.
constexpr int Above(int rating, int floor, int span) {
    return Hold(rating - floor, 0, span);
}

// A player's ratings as a scrimmage snap sees them: less 10 a week of injury carried, 5 more at home,
// 5 less away. It looks the player's record up once, for the many ratings a snap reads from it.
class SnapRatings {
public:
    SnapRatings(const CScoreboardDlg& dlg, int line)
        : p_(dlg.PlayerOf(line)), injury_(10 * p_[pl::kInjuryWeeks]), home_(line < kLinesPerSide ? 5 : -5) {}
    int operator[](int field) const { return p_[field] - injury_ + home_; }

private:
    const PlayerRecord& p_;
    int injury_;
    int home_;
};

int ToInt(std::int64_t v) {
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

// A weighted pick: the weights lie end to end from 0 and one draw over their total decides; the
// later band wins where two hold the draw, the fallback where none does. A total of 0 or less
// still takes its draw, which then gives 0.
template <std::size_t N>
int WeightedPick(CScoreboardDlg& dlg, const std::array<int, N>& weights, int fallback) {
    std::int64_t total = 0;
    for (int w : weights) total += w;
    const int r = dlg.Draw(0, total > 0 ? ToInt(total - 1) : 0);
    // Every band is tested and the last holding the draw taken by a select: which band holds a
    // draw is a coin the branch predictor cannot learn.
    int chosen = fallback;
    std::int64_t start = 0;
    for (std::size_t k = 0; k < N; ++k) {
        const std::int64_t end = start + weights[k];
        const int holds = static_cast<int>((r >= start) & (r < end));
        chosen += (static_cast<int>(k) - chosen) & -holds;  // k when the band holds the draw
        start = end;
    }
    return chosen;
}

}  // namespace

// ---- chances --------------------------------------------------------------------------------------

void CScoreboardDlg::TakePassRatings(PassChances& c) const {
    const int depth = Hold(m_state[gs::kCallDetail], 0, kDepths - 1);
    const int formation = Hold(m_state[gs::kFormation], kFront43, kFrontGoalLine);
    const int f = formation - 1;

    auto defender = [this](int slot) { return m_state[gs::kDefenseOnField + slot]; };
    auto offender = [this](int slot) { return m_state[gs::kOffenseOnField + slot]; };
    auto position = [this](int line) { return Line(line)[gl::kPosition]; };

    // Defenders, with the losses of a player out of his position.
    for (int k = 0; k < kSlots; ++k) {
        const SnapRatings d(*this, defender(k));
        c.coverage[static_cast<std::size_t>(k)] = d[pl::kPassDefense];
        c.rush[static_cast<std::size_t>(k)] = d[pl::kPassRush];
    }
    auto isAt = [&](int slot, int pos) { return position(defender(slot)) == pos; };
    const bool threeMan = formation == kFront34 || formation == kFrontNickel;
    if (!isAt(0, kPosDE)) c.rush[0] -= 60;
    if (!isAt(1, kPosDT)) c.rush[1] -= 30;
    if (threeMan && !isAt(2, kPosDE)) c.rush[2] -= 60;
    if (!threeMan && !isAt(3, kPosDE)) c.rush[3] -= 60;
    if (!threeMan && !isAt(2, kPosDT)) c.rush[2] -= 30;
    if (formation != kFrontNickel && !isAt(7, kPosCB)) c.coverage[7] -= 35;
    if (!isAt(8, kPosCB)) c.coverage[8] -= 35;
    if (formation == kFrontGoalLine && !isAt(9, kPosCB)) c.coverage[9] -= 35;
    if (formation == kFrontNickel && !isAt(6, kPosCB)) c.coverage[6] -= 35;

    // Blockers.
    for (int k = 0; k < 5; ++k)
        c.blocking[static_cast<std::size_t>(k)] =
            SnapRatings(*this, offender(kSlotLT + k))[pl::kPassBlocking];
    if (position(offender(kSlotLT)) != kPosT) c.blocking[0] -= 50;
    if (position(offender(kSlotRT)) != kPosT) c.blocking[4] -= 50;
    if (position(offender(kSlotLG)) == kPosC) c.blocking[1] -= 25;
    if (position(offender(kSlotRG)) == kPosC) c.blocking[3] -= 25;

    // Quarterback.
    const SnapRatings qb(*this, offender(kSlotQB));
    for (int k = 0; k < 15; ++k) c.qb[static_cast<std::size_t>(k)] = qb[pl::kPassScreen + k];
    c.qbBallSecurity = qb[pl::kFumbles];

    // Receivers: how often each is looked for, from his raw rating, times the depth's weight.
    const auto& receiverRow = kReceiverWeights[static_cast<std::size_t>(depth)];
    for (std::size_t k = 0; k < 5; ++k) {
        const int slot = kSlotRB + static_cast<int>(k);
        int frequency = Above(PlayerOf(offender(slot))[pl::kCatchFrequency], 380, 220) / 6 + 2;
        if (slot <= kSlotTE) frequency -= 6;
        c.receiverWeight[k] = std::max(frequency, 1) * receiverRow[k];
    }

    // Pressure and breakaway by the key level as the rush feels it.
    int key = m_state[gs::kKeyLevel];
    if (formation == kFrontNickel) ++key;
    if (formation == kFrontGoalLine) --key;
    key = std::max(key, 0);
    c.keyLevel = key;
    if (key == 0) {
        c.pressure = -40;
        c.breakaway = 10;
    } else if (key == 1) {
        c.pressure = 0;
        c.breakaway = 0;
    } else if (key == 2) {
        c.pressure = 40;
        c.breakaway = -40;
    } else {
        c.pressure = 50 * (key - 1);
        c.breakaway = -80;
    }
    c.lowAdjustment = std::min(c.pressure + 50, 90);

    c.protection = (23 * c.blocking[0] + 19 * c.blocking[1] + 16 * c.blocking[2] + 19 * c.blocking[3] +
                    23 * c.blocking[4]) /
                   100;

    // Strengths, and each defender's weights scaled by his rating against them. Eleven defenders
    // carrying long injuries can bring a strength to 0 or below; it then counts as 1.
    const auto& coverageRow = kCoverageWeights[static_cast<std::size_t>(f)][static_cast<std::size_t>(depth)];
    const auto& rushRow = kRushWeights[static_cast<std::size_t>(f)];
    std::int64_t coverageSum = 0, rushSum = 0;
    for (std::size_t k = 0; k < kSlots; ++k) {
        coverageSum += static_cast<std::int64_t>(c.coverage[k]) * coverageRow[k];
        rushSum += static_cast<std::int64_t>(c.rush[k]) * rushRow[k];
    }
    c.coverageStrength = std::max(ToInt(coverageSum / 100), 1);
    c.rushStrength = std::max(ToInt(rushSum / 100), 1);
    for (std::size_t k = 0; k < kSlots; ++k) {
        const std::int64_t coverageShare =
            static_cast<std::int64_t>(c.coverage[k]) * 100 / c.coverageStrength;
        const std::int64_t rushShare = static_cast<std::int64_t>(c.rush[k]) * 100 / c.rushStrength;
        c.coverageWeight[k] = ToInt(coverageRow[k] * coverageShare / 100);
        c.rushWeight[k] = ToInt(rushRow[k] * rushShare / 100);
        c.interceptWeight[k] = ToInt(static_cast<std::int64_t>(c.coverage[k]) * c.coverageWeight[k] / 10);
    }
}

namespace {
// The completion chance cut by the key level of the game situation (levels 2 to 5).
int ScaleForKeyLevel(int completion, int level) {
    switch (level) {
        case 2:
            return completion * 5 / 6;
        case 3:
            return completion / 2;
        case 4:
            return completion * 2 / 7;
        case 5:
            return completion / 5;
        default:
            return completion;
    }
}

}  // namespace

void CScoreboardDlg::SetPassOdds(PassChances& c, int receiver, int cover, int sacker) const {
    const int depth = Hold(m_state[gs::kCallDetail], 0, kDepths - 1);
    const SnapRatings r(*this, m_state[gs::kOffenseOnField + Hold(receiver, 1, 5)]);
    c.catching = r[pl::kPassCatching];
    c.yardsPerCatch = r[pl::kYardsPerCatch];
    c.thirdDown = r[pl::kRecThirdDown];
    c.ballSecurity = r[pl::kFumbles];
    auto qb = [&c](int field) -> int& { return c.qb[static_cast<std::size_t>(field - pl::kPassScreen)]; };
    const int coverRating = c.coverage[static_cast<std::size_t>(Hold(cover, 0, kSlots - 1))];
    const int rusherRating = c.rush[static_cast<std::size_t>(Hold(sacker, 0, kSlots - 1))];

    // Accuracy.
    int a = static_cast<int>(Above(qb(pl::kPassScreen + depth), 380, 220) / 1.47) + 36;
    if (m_state[gs::kDown] > 2) {
        a = Hold(a + (Above(qb(pl::kQbThirdDown), 380, 220) - 110) / 6, 0, 220);
        a = Hold(a + (Above(c.thirdDown, 400, 200) - 100) / 6, 0, 220);
    }
    a = Hold(a + Above(c.catching, 400, 200) / 4 - 25, 0, 220);
    int margin = (Above(c.protection, 400, 200) / 2 - 50) - (Above(c.rushStrength, 400, 200) / 2 - 50);
    a = Hold(a - (Above(c.coverageStrength, 400, 200) / 2 - 50) - c.pressure, -20, 240);
    if (c.pressure > 0) {
        c.yardsPerCatch -= 10;
        qb(pl::kQbLongGain) -= 10;
    }
    if (c.pressure > 10) {
        c.yardsPerCatch -= 10;
        qb(pl::kQbLongGain) -= 10;
    }
    // The covering defender and the pass rusher.
    a = Hold(a - (Above(coverRating, 400, 200) / 4 - 25), -20, 240);
    margin -= Above(rusherRating, 400, 200) / 10 - 10;
    c.accuracy = a;
    c.protectionMargin = margin;

    // Chances, means and bands.
    const DepthParameters& dp = kDepthParameters[static_cast<std::size_t>(depth)];
    int mean = dp.lengthMean, band = dp.lengthBand, completion = dp.completion,
        interception = dp.interception;
    c.breakaway += dp.breakaway;
    int sack = depth <= 1 ? 64 : (depth >= 3 ? 94 : 74);
    if (c.pressure > 0) {
        mean -= 10;
        band -= 10;
        interception += 10;
    }
    if (c.pressure > 50) {
        mean -= 10;
        band -= 10;
        if (depth >= 2) interception += 10;
        sack += 10;
    }
    if (c.pressure > 100 && depth >= 3) interception += 20;

    completion = completion - 90 + a;
    completion = ScaleForKeyLevel(completion, m_state[gs::kKeyLevel]);
    sack = Hold(sack - margin / 4, 24, 124);

    const int distance = Above(qb(pl::kPassDistance), 396, 208);
    mean += distance < 104 ? distance / 16 - 6 : distance / 8 - 13;
    mean += Above(c.yardsPerCatch, 396, 208) / 8 - 13;
    const int longGain = Above(qb(pl::kQbLongGain), 396, 208) / 8 - 13;
    band = std::max(band + longGain, 1);
    c.highAdjustment = longGain / 2 + 50;

    const int s = Above(qb(pl::kScramble), 380, 220) / 11;
    c.scrambleBand = s < 15 ? 6 + 4 * s : 91 + 6 * (s - 15);
    c.scrambleMean = 37 + Above(qb(pl::kYardsPerCarry), 400, 200) / 4 - 25;
    c.scrambleSpread = 63 + Above(qb(pl::kRushSpread), 400, 200) / 5 - 20;

    c.qbSecurity = Above(c.qbBallSecurity, 400, 200);
    c.receiverSecurity = Above(c.ballSecurity, 400, 200);

    const int x =
        (Above(qb(pl::kAvoidInterceptions), 400, 200) / 2 - 50) - (Above(coverRating, 400, 200) / 4 - 25);
    interception -= depth == 0 ? x / 7 : (depth <= 2 ? x / 4 : x / 2);

    c.completion = completion;
    c.interception = interception;
    c.sack = sack;
    c.sackAtSnap = sack * 112 / 100;
    c.interceptionAtThrow = interception * 86 / 100;
    c.lengthMean = mean;
    c.lengthBand = band;
    c.sackFumble = (200 - c.qbSecurity) / 2 + 92;
    c.scrambleFumble = (200 - c.qbSecurity) / 5 + 15;
    c.catchFumble = (200 - c.receiverSecurity) / 25 + 8;
}

CScoreboardDlg::PassChances CScoreboardDlg::ComputePassChances(int receiver, int cover, int sacker) const {
    PassChances c;
    TakePassRatings(c);
    SetPassOdds(c, receiver, cover, sacker);
    return c;
}

// ---- penalty draw -----------------------------------------------------------------------------------

CScoreboardDlg::PassFoul CScoreboardDlg::PassFoulFor(int r) const {
    const int offense = Offense(), defense = Defense();
    const std::int32_t* offensePlan = GamePlanOf(offense);
    const std::int32_t* defensePlan = GamePlanOf(defense);
    int start = 0;
    auto inBands = [&](const auto& bands, int weight) -> int {
        for (const FoulBand& b : bands) {
            const int width = weight * b.k / 50;
            if (r >= start && r < start + width) return b.code;
            start += width;
        }
        return 0;
    };
    if (const int code = inBands(kOffenseFouls, offensePlan[gp::kPenaltyOffense])) return {code, offense};
    // The single value right after the offence's bands.
    if (r == start) return {start % 3 == 1 ? kIllegalCutBlock : kClipping, offense};
    ++start;
    if (const int code = inBands(kDefenseFouls, defensePlan[gp::kPenaltyDefense])) return {code, defense};
    if (const int code = inBands(kPersonalFouls, offensePlan[gp::kPenaltyGeneral])) return {code, offense};
    if (const int code = inBands(kPersonalFouls, defensePlan[gp::kPenaltyGeneral])) return {code, defense};
    return {};
}

void CScoreboardDlg::DrawPassPenalty() {
    const int t = m_leagueLogic.RandomTriangular(0, 8);
    const int b = m_leagueLogic.RandomBell(7, 4, 1, 2);
    const int r = Draw(0, 9999);
    const PassFoul foul = PassFoulFor(r);
    if (foul.code == 0) return;
    m_state[pr::kPenalty] = foul.code;
    m_state[pr::kPenaltySide] = foul.side;
    const int offense = Offense();
    const int spot = m_state[gs::kBallSpot];
    // The foul spot may lie beyond a goal line; the enforcement bounds it.
    if (foul.code == kOffensiveHolding)
        m_state[gs::kFoulSpot] = field::Advance(spot, offense, -t);
    else if (foul.code == kIntentionalGrounding)
        m_state[gs::kFoulSpot] = field::Advance(spot, offense, -b);
    else if (foul.code == kDefensivePassInterference)
        m_state[gs::kFoulSpot] = field::Advance(spot, offense, m_state[pr::kLength]);
}

// ---- the snap --------------------------------------------------------------------------------------

void CScoreboardDlg::ResolvePass() {
    for (int n = pr::kFirst; n <= pr::kLastCleared; ++n) m_state[n] = 0;
    PassChances c;
    TakePassRatings(c);

    // The picks: receiver, interceptor, covering defender, second defender and pass rusher.
    const int receiver = kSlotRB + WeightedPick(*this, c.receiverWeight, kSlotTE - kSlotRB);
    m_state[pr::kReceiver] = receiver;
    m_state[pr::kInterceptor] = WeightedPick(*this, c.interceptWeight, 10);
    const int cover = WeightedPick(*this, c.coverageWeight, 10);
    m_state[pr::kCover] = cover;
    const int second = WeightedPick(*this, c.coverageWeight, 10);
    m_state[pr::kSecondDefender] = second;
    const int assist = Draw(0, 99);
    m_state[pr::kAssist] = assist < 30 && second != cover ? 1 : 0;
    const int sacker = WeightedPick(*this, c.rushWeight, 2);
    m_state[pr::kSacker] = sacker;
    if (Draw(0, 8) < 3) {
        const int other = WeightedPick(*this, c.rushWeight, sacker);
        if (other != sacker) {
            m_state[pr::kSharedSack] = 1;
            m_state[pr::kSecondSacker] = other;
        }
    }
    SetPassOdds(c, receiver, cover, sacker);

    // The length is drawn on every snap and stays when the pass is not completed.
    int length = m_leagueLogic.RandomGain(c.lengthMean, c.lengthBand, c.lowAdjustment, c.highAdjustment);
    if (Draw(0, 999) < c.breakaway) length = 100;
    m_state[pr::kLength] = length;

    DrawPassPenalty();
    if (m_state[pr::kPenalty] != 0) return;

    const int r = Draw(0, 999);
    if (r < c.sackAtSnap) {
        ResolveSack(c);
    } else if (r < c.sackAtSnap + c.scrambleBand) {
        ResolveScramble(c);
    } else {
        const int q = Draw(0, 999);
        if (q < c.interceptionAtThrow)
            ResolveInterception();
        else if (q < c.interceptionAtThrow + c.completion)
            ResolveCompletion(c);
    }
}

void CScoreboardDlg::ResolveSack(const PassChances& c) {
    const int offense = Offense();
    const int before = m_state[gs::kBallSpot];
    int yards = std::max(m_leagueLogic.RandomGain(66, 21, 0, 0), 1);
    m_state[pr::kSack] = 1;
    m_state[pr::kSackYards] = yards;
    const int f = Draw(0, 999);
    int spot = field::Advance(before, offense, -yards);
    // A long sack into the end zone mostly leaves the quarterback on the 1.
    if (yards > 5 && field::InOwnEndZone(spot, offense) && Draw(0, 5) != 3) {
        spot = field::SpotFromOwnGoal(offense, 1);
        yards = field::YardsFromOwnGoal(before, offense) - 1;
        m_state[pr::kSackYards] = yards;
    }
    m_state[pr::kActionSpot] = spot;
    m_state[gs::kBallSpot] = spot;
    if (f < c.sackFumble) ResolvePassFumble(PassFumbleKind::Sack);
    if (m_state[pr::kDefenseRecovered] == 0 && field::InOwnEndZone(m_state[gs::kBallSpot], offense)) {
        m_state[pr::kSafety] = 1;
        m_state[pr::kSackYards] = field::YardsFromOwnGoal(before, offense);
    }
}

void CScoreboardDlg::ResolveScramble(const PassChances& c) {
    const int offense = Offense();
    const int before = m_state[gs::kBallSpot];
    const int yards = m_leagueLogic.RandomGain(c.scrambleMean, c.scrambleSpread - 20, 0, 55);
    m_state[pr::kScramble] = 1;
    m_state[pr::kScrambleYards] = yards;
    const int f = Draw(0, 999);
    const int spot = field::Advance(before, offense, yards);
    const bool touchdown = field::InTargetEndZone(spot, offense);
    if (touchdown) {
        m_state[pr::kTouchdown] = 1;
        m_state[pr::kLength] = field::YardsToGoal(before, offense);
        m_state[pr::kScrambleYards] = field::YardsToGoal(before, offense);
    }
    m_state[pr::kActionSpot] = spot;
    m_state[gs::kBallSpot] = spot;
    if (!touchdown && f < c.scrambleFumble) ResolvePassFumble(PassFumbleKind::Scramble);
    if (m_state[pr::kDefenseRecovered] == 0 && field::InOwnEndZone(m_state[gs::kBallSpot], offense)) {
        // Caught behind his own goal line: the yards end there, as a sack's and a catch's do.
        m_state[pr::kSafety] = 1;
        m_state[pr::kScrambleYards] = -field::YardsFromOwnGoal(before, offense);
    }
}

void CScoreboardDlg::ResolveInterception() {
    const int offense = Offense();
    m_state[pr::kInterception] = 1;
    int spot = field::Advance(m_state[gs::kBallSpot], offense, m_state[pr::kLength]);
    if (field::InOwnEndZone(spot, offense)) {
        m_state[pr::kInterceptionTouchdown] = 1;
    } else if (field::InTargetEndZone(spot, offense)) {
        m_state[pr::kTouchback] = 1;
        spot = field::SpotFromTargetGoal(offense, 20);  // the defence's own 20
    }
    m_state[pr::kActionSpot] = spot;
    m_state[gs::kBallSpot] = spot;
    if (spot < 1 || spot > 99 || m_state[pr::kTouchback] != 0) return;

    const int m = Draw(0, 99);
    int tackler = Draw(0, 1);
    tackler = tackler == 0 || m < 40 ? m_state[pr::kReceiver] : Draw(0, 10);
    m_state[pr::kInterceptionTackler] = tackler;
    if (m < 40) return;
    const int run = m_leagueLogic.RandomRightTail(15, 10);
    if (run < 0) return;  // no return
    m_state[pr::kInterceptionReturn] = run;
    if (Draw(0, 79) == 1) {
        // Holding on the return: the ball comes back to the foul, never past the goal line.
        m_state[pr::kReturnFoul] = pr::kReturnHolding;
        m_state[pr::kPenaltySide] = Defense();
        const int d = Draw(0, 15);
        int foulSpot = field::Advance(spot, offense, -d);
        if (field::InOwnEndZone(foulSpot, offense)) foulSpot = spot;
        m_state[pr::kReturnFoulSpot] = foulSpot;
        m_state[gs::kBallSpot] = foulSpot;
        return;
    }
    int end = field::Advance(spot, offense, -run);
    if (field::InOwnEndZone(end, offense)) {
        m_state[pr::kInterceptionTouchdown] = 1;
        m_state[pr::kInterceptionReturn] = field::YardsFromOwnGoal(spot, offense);
        end = field::OwnGoal(offense);
    }
    m_state[gs::kBallSpot] = end;
}

void CScoreboardDlg::ResolveCompletion(const PassChances& c) {
    const int offense = Offense();
    const int before = m_state[gs::kBallSpot];
    m_state[pr::kCompleted] = 1;
    const int spot = field::Advance(before, offense, m_state[pr::kLength]);
    if (field::InTargetEndZone(spot, offense)) {
        m_state[pr::kTouchdown] = 1;
        m_state[pr::kLength] = field::YardsToGoal(before, offense);
        return;
    }
    if (field::InOwnEndZone(spot, offense)) {
        m_state[pr::kSafety] = 1;
        m_state[pr::kLength] = -field::YardsFromOwnGoal(before, offense);
        return;
    }
    m_state[gs::kBallSpot] = spot;
    m_state[pr::kActionSpot] = spot;
    if (Draw(0, 999) < c.catchFumble) ResolvePassFumble(PassFumbleKind::Catch);
    if (Draw(0, 999) < 112) m_state[pr::kOutOfBounds] = 1;
}

void CScoreboardDlg::ResolvePassFumble(PassFumbleKind kind) {
    const int offense = Offense();
    m_state[pr::kFumble] = 1;
    const bool defense = Draw(0, 999) < 457;
    m_state[pr::kDefenseRecovered] = defense ? 1 : 0;
    int m = m_leagueLogic.RandomRightTail(10, 5);
    int x = Draw(0, 999);
    if (!defense) {
        // An own recovery late in a half, or after a sack on fourth down, is not run back.
        const int period = m_state[gs::kPeriod];
        if ((period == 2 || period > 3) && m_state[gs::kMinutes] < 2) x = 100;
        if (kind == PassFumbleKind::Sack && m_state[gs::kDown] == 4) x = 100;
    }
    if (x < 41) {
        m_state[pr::kFumbleTouchdown] = 1;
        m = 200;
    }
    if ((x >= 51 && x <= 699) || m < 0) m = 0;

    int recoverer = 0;
    switch (kind) {
        case PassFumbleKind::Sack:
            if (!defense) {
                recoverer = Draw(0, 10);
                if (recoverer == 3)
                    recoverer = 0;
                else if (recoverer == 4)
                    recoverer = Draw(1, 2);
                else if (recoverer == 5)
                    recoverer = Draw(6, 10);
            } else {
                recoverer = Draw(0, 4);
                if (recoverer == 4) recoverer = Draw(0, 10);
            }
            break;
        case PassFumbleKind::Scramble:
            if (!defense) {
                recoverer = Draw(0, 10);
            } else {
                recoverer = Draw(0, 6);
                if (recoverer >= 4) recoverer = Draw(0, 10);
            }
            break;
        case PassFumbleKind::Catch:
            if (!defense) {
                recoverer = Draw(1, 6);
                if (recoverer == 6)
                    recoverer = m_state[pr::kLength] < 11 ? Draw(0, 10) : m_state[pr::kReceiver];
            } else {
                recoverer = Draw(3, 10);
                if (recoverer == 3) recoverer = m_state[pr::kLength] < 10 ? Draw(0, 10) : m_state[pr::kCover];
            }
            break;
    }
    m_state[pr::kRecoverer] = recoverer;

    // The recovering side runs toward the goal line it attacks.
    const int side = defense ? 1 - offense : offense;
    const int from = m_state[gs::kBallSpot];
    int end = field::Advance(from, side, m);
    if (field::InTargetEndZone(end, side)) {
        m_state[pr::kFumbleTouchdown] = 1;
        // Recovered beyond that goal line already: a touchdown without return yards.
        m = std::max(field::YardsToGoal(from, side), 0);
        end = field::Advance(from, side, m);
    }
    m_state[gs::kBallSpot] = end;
    m_state[pr::kFumbleReturn] = m;
    if (m > 0 && m_state[pr::kFumbleTouchdown] == 0) m_state[pr::kFumbleTackler] = Draw(0, 10);
}
