// Play calling (run, pass, kneel-down, punt or field goal from the situation and the game plan) and
// the enforcement of every foul of the penalty catalogue.
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Field.h"
#include "engine/Scoreboard.h"
#include "platform/Crt.h"

// =====================================================================================================
// Play calling
// =====================================================================================================

namespace {

// What the offence does with the clock.
enum class ClockPlan { Normal, ProtectLead, Kneel, RunOutClock, BigLead, Concede };
// How urgently it needs points.
enum class Urgency { Normal, CatchUp, TwoMinute, FieldGoalWatch, FieldGoalWatchHurry, LastPlay };

constexpr bool IsFieldGoalWatch(Urgency u) {
    return u == Urgency::FieldGoalWatch || u == Urgency::FieldGoalWatchHurry;
}

// Weights laid end to end from 0: the first index whose running sum passes the draw, else the default.
int PickFromMix(const std::int32_t* weights, int count, int draw, int fallback) {
    int sum = 0;
    for (int k = 0; k < count; ++k) {
        sum += weights[k];
        if (sum > draw) return k;
    }
    return fallback;
}

// The game plan's run-percentage band of a distance to go: 1-2, 3-7, 8-10, 11 and more.
constexpr int ToGoBand(int toGo) {
    return toGo <= 2 ? 0 : toGo <= 7 ? 1 : toGo <= 10 ? 2 : 3;
}

// A pass whose depth follows the distance to go on a desperate fourth down.
constexpr int CatchUpFourthDownDepth(int toGo) {
    return toGo > 20 ? 4 : toGo > 10 ? 3 : toGo > 3 ? 2 : 1;
}
constexpr int TwoMinuteFourthDownDepth(int toGo) {
    return toGo < 3 ? 1 : toGo <= 10 ? 2 : toGo <= 20 ? 3 : 4;
}

}  // namespace

void CScoreboardDlg::CallPass(int depth) {
    const int side = Offense();
    m_state[gs::kPassCall] = 1;
    m_state[gs::kCallDetail] = depth;
    m_state[gs::kPlayType] = kPlayScrimmage;
    ++m_state[gs::kPassCalls + 5 * side + depth];
    ++m_state[gs::kPlaysCalled + side];
}

void CScoreboardDlg::ChooseRunType() {
    const int side = Offense();
    m_state[gs::kPassCall] = 0;
    m_state[gs::kPlayType] = kPlayScrimmage;
    const int type = PickFromMix(GamePlanOf(side) + gp::kRunMix, 7, Draw(0, 99), 3);
    ++m_state[gs::kRunCalls + 7 * side + type];
    ++m_state[gs::kPlaysCalled + side];
    m_state[gs::kCallDetail] = type;
}

void CScoreboardDlg::ChoosePassDepth() {
    const int side = Offense();
    m_state[gs::kPassCall] = 1;
    m_state[gs::kPlayType] = kPlayScrimmage;
    int depth = PickFromMix(GamePlanOf(side) + gp::kPassMix, 5, Draw(0, 99), 1);
    // Near the goal line there is no room for the long throws.
    const int toGoal = field::YardsToGoal(m_state[gs::kBallSpot], side);
    if (toGoal < 10 && depth > 2) depth = 2;
    if (toGoal < 20 && depth > 3) depth = 3;
    ++m_state[gs::kPassCalls + 5 * side + depth];
    ++m_state[gs::kPlaysCalled + side];
    m_state[gs::kCallDetail] = depth;
}

// The situation a play is called in, read once before the call, with the clock plan, the urgency
// and the kick margin that the situation rules settle.
struct CScoreboardDlg::PlayCallSituation {
    int off = 0, def = 0;
    int toGoal = 0, lead = 0, period = 0, min = 0, sec = 0, down = 0, toGo = 0;
    int offTimeouts = 0, defTimeouts = 0;
    bool q4 = false;
    // The overtime period of an exhibition or regular-season game; playoff overtime does not count.
    bool regularOvertime = false;
    ClockPlan plan = ClockPlan::Normal;
    Urgency urgency = Urgency::Normal;
    int margin = 0;  // the kick margin
};

void CScoreboardDlg::CallOffensivePlay() {
    GameState& st = m_state;
    st[gs::kHurryUp] = 0;
    st[gs::kTimeoutRequest + kHome] = 0;
    st[gs::kTimeoutRequest + kVisitor] = 0;
    PlayCallSituation s = ReadPlayCallSituation();

    // The situation rules, in order; a later rule may overwrite an earlier one.
    ApplyFourthQuarterClockRules(s);
    ApplyUrgencyRules(s);
    ApplyEndOfHalfRules(s);

    // Kneel-down, unless so close to the own goal line that the kneel would risk a safety.
    if (s.plan == ClockPlan::Kneel && s.toGoal < 97) {
        st[gs::kPassCall] = 0;
        st[gs::kCallDetail] = 7;
        st[gs::kPlayType] = kPlayScrimmage;
        return;
    }

    const int r = Draw(0, 999);
    if (CallFieldGoalWatchPlay(s)) return;
    if (CallUrgentPass(s, r)) return;
    if (CallClockRun(s, r)) return;
    if (s.down == 4 && CallFourthDownKick(s, r)) return;
    if (CallBackedUpRun(s)) return;
    CallByGamePlan(s, r);
}

CScoreboardDlg::PlayCallSituation CScoreboardDlg::ReadPlayCallSituation() {
    GameState& st = m_state;
    PlayCallSituation s;
    s.off = Offense();
    s.def = Defense();
    s.toGoal = field::YardsToGoal(st[gs::kBallSpot], s.off);
    s.lead = st.Score(s.off) - st.Score(s.def);
    s.period = st[gs::kPeriod];
    s.min = st[gs::kMinutes];
    s.sec = st[gs::kSeconds];
    s.down = st[gs::kDown];
    s.toGo = st[gs::kToGo];
    s.offTimeouts = st.Timeouts(s.off);
    s.defTimeouts = st.Timeouts(s.def);
    s.q4 = s.period == 4;
    s.regularOvertime = s.period == 5 && (*m_pGameInfo)[gi::kWeek] <= 22;
    s.margin = s.toGoal;
    return s;
}

// The fourth quarter's clock plans, timeouts and hurry-up, and the big lead's plan.
void CScoreboardDlg::ApplyFourthQuarterClockRules(PlayCallSituation& s) {
    GameState& st = m_state;
    const bool q4 = s.q4;
    const int lead = s.lead, min = s.min, sec = s.sec, down = s.down;
    auto wantTimeout = [&](int side) { st[gs::kTimeoutRequest + side] = 1; };
    if (q4 && lead >= 8 && down < 4 && s.plan == ClockPlan::Normal) s.plan = ClockPlan::ProtectLead;
    if (q4 && lead > 0 && down < 4 && min == 0 && s.defTimeouts == 0) s.plan = ClockPlan::Kneel;
    if (q4 && lead > 0 && down < 4 && min == 0 && sec < 11) s.plan = ClockPlan::Kneel;
    if (q4 && lead > 0 && min == 0 && sec < 4) s.plan = ClockPlan::Kneel;
    if (q4 && lead > 0 && min < 3) wantTimeout(s.def);
    if (q4 && lead >= -15 && lead <= -1 && min == 0) wantTimeout(s.off);
    if (q4 && lead == 0 && min == 0 && sec < 30 && down < 3) wantTimeout(s.off);
    if (q4 && lead >= -23 && lead <= -7 && min < 7) st[gs::kHurryUp] = 1;
    if (q4 && lead >= -23 && lead <= -1 && (min < 2 || (min == 2 && sec < 40))) st[gs::kHurryUp] = 1;
    if (q4 && s.toGoal > 8 && s.plan == ClockPlan::Normal && down < 4 &&
        ((min < 6 && lead > 13) || (min < 2 && lead > 0)))
        s.plan = ClockPlan::RunOutClock;
    if ((s.plan == ClockPlan::Normal || s.plan == ClockPlan::ProtectLead) && lead > 20 && s.period > 1 &&
        down < 4)
        s.plan = ClockPlan::BigLead;
}

// How urgently the offence needs points, the field-goal watches, and the conceded game.
void CScoreboardDlg::ApplyUrgencyRules(PlayCallSituation& s) {
    const bool q4 = s.q4;
    const int lead = s.lead, period = s.period, min = s.min;
    if (lead < -20) s.urgency = Urgency::CatchUp;
    if (q4 && lead < -13) s.urgency = Urgency::CatchUp;
    if (q4 && min < 7 && lead < -7) s.urgency = Urgency::CatchUp;
    if (q4 && min < 2 && lead < -3) s.urgency = Urgency::TwoMinute;
    if (q4 && min < 2 && lead >= -3 && lead <= 0) {
        s.urgency = lead < 0 ? Urgency::FieldGoalWatchHurry : Urgency::FieldGoalWatch;
        s.margin -= 25;
    }
    if (s.down == 4 && (period > 4 || (q4 && min >= 2 && min <= 5)) &&
        ((lead >= -3 && lead <= 0) || (lead >= 6 && lead <= 8))) {
        s.urgency = Urgency::FieldGoalWatch;
        s.margin -= 25;
    }
    if ((lead < -31 && period > 2) || (lead < -24 && q4)) {
        s.urgency = Urgency::Normal;
        s.plan = ClockPlan::Concede;
    }
}

// The end of the second quarter and of regular overtime: the kneel-down, the hurry-up and the drive
// for a field goal.
void CScoreboardDlg::ApplyEndOfHalfRules(PlayCallSituation& s) {
    GameState& st = m_state;
    const bool halfEnds = s.period == 2 || s.regularOvertime;
    if (s.period == 2 && s.toGoal > 70 && s.min == 0 && s.defTimeouts == 0) s.plan = ClockPlan::Kneel;
    if (halfEnds && s.toGoal <= 70 && s.min < 2 && s.down < 3) st[gs::kHurryUp] = 1;
    if (halfEnds && s.toGoal <= 70 && s.min == 0) {
        st[gs::kTimeoutRequest + s.off] = 1;
        st[gs::kHurryUp] = 1;
        s.urgency = Urgency::FieldGoalWatchHurry;
        s.margin -= 25;
    }
}

void CScoreboardDlg::CallKick(int playType) {
    m_state[gs::kPassCall] = 0;
    m_state[gs::kCallDetail] = 0;
    m_state[gs::kPlayType] = playType;
}

// The field-goal watch: with the ball far away, plays on for the distance; within reach, kicks now
// or runs to set the kick up. True when the call is made.
bool CScoreboardDlg::CallFieldGoalWatchPlay(PlayCallSituation& s) {
    const int lead = s.lead, min = s.min, sec = s.sec, down = s.down;
    if (s.margin > 15 && IsFieldGoalWatch(s.urgency)) {
        if (s.urgency == Urgency::FieldGoalWatchHurry && lead != 0 && (s.period == 4 || down < 4))
            s.urgency = Urgency::TwoMinute;
        else
            s.urgency = Urgency::Normal;
        if (down == 4 && min == 0 && sec < 7 && (s.period == 2 || lead <= 0)) s.urgency = Urgency::CatchUp;
    }
    if (s.margin <= 15 && IsFieldGoalWatch(s.urgency)) {
        if (down == 4 || (min == 0 && (sec < 13 || (sec < 30 && s.offTimeouts == 0)))) {
            CallKick(kPlayFieldGoal);
            return true;
        }
        if (s.margin < 10) {
            ChooseRunType();
            return true;
        }
        s.urgency = lead <= 0 ? Urgency::TwoMinute : Urgency::Normal;
    }
    if (lead < 0 && s.urgency == Urgency::CatchUp && s.q4 && min == 0 &&
        (sec < 15 || (sec < 30 && s.offTimeouts == 0)))
        s.urgency = Urgency::LastPlay;
    return false;
}

// The passing charts of a team that needs points, and its fourth downs. True when the call is made.
bool CScoreboardDlg::CallUrgentPass(const PlayCallSituation& s, int r) {
    const int margin = s.margin, down = s.down;
    if (s.urgency == Urgency::LastPlay || (s.urgency == Urgency::CatchUp && down < 4)) {
        const bool last = s.urgency == Urgency::LastPlay;
        if ((r < 300 || last) && margin > 25)
            CallPass(4);
        else if ((r < 650 || last) && margin > 15)
            CallPass(3);
        else if ((r < 770 || last) && margin > 5)
            CallPass(2);
        else if (r < 830 && margin > 20 && !last)
            CallPass(0);
        else if (r < 910 || last)
            CallPass(1);
        else
            ChooseRunType();
        return true;
    }
    if (s.urgency == Urgency::CatchUp && down == 4 && s.q4 && (s.min < 2 || (s.min < 6 && s.lead < -13))) {
        CallPass(CatchUpFourthDownDepth(s.toGo));
        return true;
    }
    if (s.urgency == Urgency::TwoMinute && down == 4) {
        CallPass(TwoMinuteFourthDownDepth(s.toGo));
        return true;
    }
    if (s.urgency == Urgency::TwoMinute) {
        if (s.min == 0) r -= 200;
        if (r < 200 && margin > 25)
            CallPass(4);
        else if (r < 550 && margin > 15)
            CallPass(3);
        else if (r < 750 && margin > 5)
            CallPass(2);
        else if (r < 830 && margin > 20)
            CallPass(0);
        else if (r < 910)
            CallPass(1);
        else
            ChooseRunType();
        return true;
    }
    return false;
}

// The clock plans that keep the ball on the ground. True when the call is made.
bool CScoreboardDlg::CallClockRun(const PlayCallSituation& s, int r) {
    const ClockPlan plan = s.plan;
    const int down = s.down;
    if ((plan == ClockPlan::RunOutClock) || (plan == ClockPlan::BigLead && down < 4 && r < 95) ||
        (plan == ClockPlan::ProtectLead && down < 4 && r < 70) ||
        (plan == ClockPlan::Concede && down < 4 && r < 45)) {
        ChooseRunType();
        return true;
    }
    return false;
}

// Fourth down: punt or field goal unless the offence goes for it. True when it kicks.
bool CScoreboardDlg::CallFourthDownKick(const PlayCallSituation& s, int r) {
    const int off = s.off, toGoal = s.toGoal, toGo = s.toGo;
    const ClockPlan plan = s.plan;
    const std::int32_t* gamePlan = GamePlanOf(off);
    const int willingness = gamePlan[gp::kFourthDownWillingness] / 5;
    const int k = Draw(0, 29);
    const bool goForIt = k < willingness && (plan == ClockPlan::Normal || plan == ClockPlan::RunOutClock ||
                                             plan == ClockPlan::Kneel);
    int reach = (PlayerOf(DepthLine(off, dc::kK))[pl::kFgDistance] - 400) / 16;
    if (reach < 0) reach = 0;
    const bool inRange = toGoal < reach + 26;
    // Too far for anything but a punt, even within the kicker's reach.
    if ((toGo > 3 && toGoal > 42) || toGoal > 65) {
        CallKick(kPlayPunt);
        return true;
    }
    bool kicks = !goForIt || (s.lead > 0 && s.q4);
    if (toGoal > reach + 26 && toGo < 8) {
        if (toGo > 2 && r < 400) kicks = true;
    } else if ((toGo > 2 && r < 900) || (toGo < 3 && r < 600)) {
        kicks = true;
    }
    if (kicks) {
        CallKick(inRange ? kPlayFieldGoal : kPlayPunt);
        return true;
    }
    return false;
}

// Backed up against the own goal line: a run between the guards and tackles, counted nowhere.
// True when the call is made.
bool CScoreboardDlg::CallBackedUpRun(const PlayCallSituation& s) {
    auto backedUpRun = [&](int threshold) {
        if (Draw(0, 9) <= threshold) return false;
        m_state[gs::kPassCall] = 0;
        m_state[gs::kCallDetail] = Draw(3, 5);
        m_state[gs::kPlayType] = kPlayScrimmage;
        return true;
    };
    if (s.toGoal > 96 && backedUpRun(0)) return true;
    if (s.toGoal > 93 && backedUpRun(4)) return true;
    return false;
}

// The game plan's run percentage for the down and distance, adjusted inside the opponent's 20.
void CScoreboardDlg::CallByGamePlan(const PlayCallSituation& s, int r) {
    const int down = s.down;
    const std::int32_t* gamePlan = GamePlanOf(s.off);
    const int downIndex = down < 1 ? 0 : down > 4 ? 3 : down - 1;
    int runPercent = gamePlan[gp::kRunPercent + 4 * downIndex + ToGoBand(s.toGo)];
    if (s.toGoal < 20) runPercent += gamePlan[gp::kRedZoneRunWillingness] / 2 - 25;
    if (runPercent < 1) runPercent = 1;
    if (runPercent > 98) runPercent = 98;
    if (r < runPercent * 10 + 7)
        ChooseRunType();
    else
        ChoosePassDepth();
}

// =====================================================================================================
// Penalty enforcement
// =====================================================================================================

namespace {

// Who commits a foul: the side in possession, the other, or the side the caller names.
enum class FoulSide : std::uint8_t { Offense, Defense, Either };

// Enforcement rules of a foul.
enum : std::uint8_t {
    kAutoFirst = 1,    // the offence gets a first down whatever the distance (defensive fouls)
    kLossOfDown = 2,   // the down advances by one
    kSpotFoul = 4,     // no half-the-distance limit
    kKickFoul = 8,     // yards only: distance to go unchanged, no first down
    kSafetyTest = 16,  // a safety when the foul spot lies in the offence's own end zone
};

struct PenaltyRule {
    int code;
    std::string_view name;
    FoulSide side;
    int yards;  // the spot fouls work theirs out from the foul spot
    std::uint8_t rules;
};

constexpr FoulSide O = FoulSide::Offense, D = FoulSide::Defense, E = FoulSide::Either;
constexpr std::uint8_t A = kAutoFirst, L = kLossOfDown, S = kSpotFoul, K = kKickFoul, T = kSafetyTest;

constexpr int kHoldingCode = 3;
constexpr int kPassInterferenceCode = 8;
constexpr int kGroundingCode = 14;
constexpr int kUnsportsmanlikeCode = 15;

constexpr std::array<PenaltyRule, 57> kPenalties = {{
    {1, "False Start", O, 5, 0},
    {2, "Illegal Formation", O, 5, 0},
    {3, "Offensive Holding", O, 10, T},
    {4, "Defensive Holding", D, 5, A},
    {5, "Illegal Use of the Hands", O, 10, 0},
    {6, "Illegal Contact", D, 5, A},
    {7, "Offensive Pass Interference", O, 10, 0},
    {8, "Defensive Pass Interference", D, 0, A | S},
    {9, "Illegal Motion", O, 5, 0},
    {10, "Offsides", D, 5, 0},
    {11, "Encroachment", D, 5, 0},
    {12, "Ineligible Receiver Downfield", O, 5, 0},
    {13, "Illegal Touch of Forward Pass", O, 5, 0},
    {14, "Intentional Grounding", O, 10, L | S | T},
    {15, "Unsportsmanlike Conduct", E, 15, 0},
    {16, "Unnecessary Roughness", E, 15, 0},
    {17, "Illegal Shift", O, 5, 0},
    {18, "Face Mask", E, 5, 0},
    {19, "Intentional Face Mask", E, 15, 0},
    {20, "Delay of Game", O, 5, 0},
    {21, "Too Many Men on the Field", D, 5, 0},
    {22, "Illegal Forward Pass", O, 5, L},
    {23, "Roughing the Passer", D, 15, A},
    {24, "Illegal Block Below the Waist", O, 15, 0},
    {26, "Illegal Cut Block", O, 15, 0},
    {27, "Illegal Chop Block", O, 15, 0},
    {28, "Clipping", O, 15, 0},
    {29, "Illegal Crackback Block", O, 15, 0},
    {30, "Tripping", O, 10, 0},
    {31, "Illegal Use of the Hands by the Defense", D, 5, A},
    {32, "Offsides by the Offense", O, 5, 0},
    {33, "Delay of Game by the Defense", D, 5, 0},
    {34, "Illegal Substitution", O, 5, 0},
    {40, "Kickoff went Out of Bounds", O, 5, K},
    {41, "Intentional Face Mask on the Punt Return", O, 15, K},
    {42, "Running into the Kicker", D, 5, 0},
    {43, "Roughing the Kicker", D, 15, A},
    {44, "Holding on the Punt Return", D, 10, K},
    {45, "Illegal Use of Hands on the Punt Return", D, 10, K},
    {46, "Invalid Fair Catch Signal", D, 5, K},
    {47, "Fair Catch Interference", O, 15, K},
    {48, "Ineligible Man Downfield on the Punt", O, 5, 0},
    {49, "Illegal Touch on the Punt", O, 5, K},
    {50, "Illegal Block on the Punt Return", D, 15, K},
    {52, "Holding on the Kick Return", D, 10, K},
    {53, "Illegal Block on the Kick Return", D, 15, K},
    {54, "Face Mask on the Kick Return", O, 5, K},
    {56, "Offsides on the Kickoff", O, 5, K},
    {57, "Illegal Use of the Hands on the Kick Return", D, 10, K},
    {58, "Illegal Touch on the Kickoff", O, 5, K},
    {59, "Clipping on the Kick Return", D, 15, K},
    {60, "Tripping on the Kick Return", D, 10, K},
    {61, "Illegal Low Block on the Kick Return", D, 15, K},
    {62, "Illegal Low Block on the Punt Return", D, 15, K},
    {63, "Illegal Chop Block on the Punt Return", D, 15, K},
    {64, "Clipping on the Punt Return", D, 15, K},
    {70, "Holding on the Interception Return", D, 10, K},
}};

constexpr int kMaxPenaltyCode = 70;

// Row of each code in the catalogue, -1 for the numbers no foul uses.
constexpr std::array<std::int8_t, kMaxPenaltyCode + 1> kPenaltyRow = [] {
    std::array<std::int8_t, kMaxPenaltyCode + 1> row{};
    for (auto& r : row) r = -1;
    for (std::size_t i = 0; i < kPenalties.size(); ++i)
        row[static_cast<std::size_t>(kPenalties[i].code)] = static_cast<std::int8_t>(i);
    return row;
}();
static_assert(
    [] {
        for (std::size_t i = 1; i < kPenalties.size(); ++i)
            if (kPenalties[i].code <= kPenalties[i - 1].code) return false;
        return true;
    }(),
    "the catalogue lists each code once, in rising order");

// Why an ejected player leaves: the second draw 0-99 picks the first row whose bound exceeds it.
struct EjectionReason {
    int below;
    std::string_view text;
};
constexpr std::array<EjectionReason, 10> kEjectionReasons = {{
    {20, " for throwing his helmet"},
    {40, " for punching an opponent"},
    {47, " for excessive arguing with the head linesman"},
    {61, " for bumping the referee"},
    {82, " for kicking an opponent"},
    {88, " for making rude gestures at the fans"},
    {91, " for knocking down the field judge"},
    {98, " for spearing during the play"},
    {99, " for throwing medical supplies onto the field"},
    {100, " for taunting the opposing bench"},
}};

constexpr std::string_view ReasonFor(int draw) {
    for (const auto& reason : kEjectionReasons)
        if (draw < reason.below) return reason.text;
    return kEjectionReasons.back().text;
}

// The yards a foul moves the ball before the half-the-distance limit, and whether it is a safety.
struct PenaltyDistance {
    int yards;
    bool safety;
};

PenaltyDistance MeasurePenalty(const PenaltyRule& rule, int code, int spot, int foulSpot, int off) {
    const int ownGoalDistance = field::YardsFromOwnGoal(spot, off);  // room to move the offence back
    const int targetDistance = field::YardsToGoal(spot, off);        // room to move it forward
    int yards = rule.yards;
    bool safety = false;
    if (code == kPassInterferenceCode) {
        // The ball goes where the pass was interfered with: never backward, and when that lies in
        // the end zone, to the defence's 1.
        if (field::InTargetEndZone(foulSpot, off))
            yards = targetDistance - 1;
        else
            yards = targetDistance - field::YardsToGoal(foulSpot, off);
        if (yards < 0) yards = 0;
    } else if (code == kGroundingCode) {
        const int back = ownGoalDistance - field::YardsFromOwnGoal(foulSpot, off);
        if (back > 10) yards = back;
    }
    if ((rule.rules & kSafetyTest) && field::InOwnEndZone(foulSpot, off)) {
        safety = true;
        yards = ownGoalDistance;
    } else if (code == kGroundingCode && yards >= ownGoalDistance) {
        // Thrown away from the field of play: half the distance, as the grounding itself was no safety.
        yards = ownGoalDistance / 2;
    }
    return {yards, safety};
}

}  // namespace

void CScoreboardDlg::EnforcePenalty(int side, int code) {
    if (code < 0 || code > kMaxPenaltyCode || kPenaltyRow[static_cast<std::size_t>(code)] < 0)
        throw std::invalid_argument("no foul has penalty code " + std::to_string(code));
    const PenaltyRule& rule =
        kPenalties[static_cast<std::size_t>(kPenaltyRow[static_cast<std::size_t>(code)])];
    GameState& st = m_state;
    const int off = Offense();
    const int spot = st[gs::kBallSpot];
    const PenaltyDistance distance = MeasurePenalty(rule, code, spot, st[gs::kFoulSpot], off);

    WritePenaltyLine(side, code, rule.name, distance.safety);

    if (distance.safety) {
        ScorePenaltySafety(code, distance.yards);
        return;
    }
    const bool offensive = rule.side == FoulSide::Either ? side == off : rule.side == FoulSide::Offense;
    if (offensive)
        EnforceOffensiveFoul(rule.rules, distance.yards, spot);
    else
        EnforceDefensiveFoul(rule.rules, distance.yards, spot);
}

// The penalty line, with an ejection or the safety called on it, built at the end of the line
// buffer (which may hold the play's own text) so that no string of its own is allocated.
void CScoreboardDlg::WritePenaltyLine(int side, int code, std::string_view name, bool safety) {
    GameState& st = m_state;
    std::string& line = m_line;
    const std::size_t start = line.size();
    line += "Penalty: ";
    line += m_abbreviation[static_cast<std::size_t>(side)];
    line += " - ";
    line += name;
    if (code == kUnsportsmanlikeCode && Draw(0, 99) < 10) {
        const int first = side == Offense() ? gs::kOffenseOnField : gs::kDefenseOnField;
        const int ejected = st[first + Draw(0, 10)];
        line += ". ";
        line += m_abbreviation[static_cast<std::size_t>(side)];
        line += ' ';
        line += sys::Itoa(Line(ejected)[gl::kUniform]);
        line += ' ';
        line += m_lastNames[static_cast<std::size_t>(ejected)];
        line += " was ejected on the play";
        line += ReasonFor(Draw(0, 99));
        Line(ejected)[gl::kInjury] = kEjected;
    }
    if (safety) line += ". Safety called on penalty in end zone";
    line += ".\r\n";
    m_playText.Append(std::string_view(line).substr(start));
    WriteLogLine();
}

void CScoreboardDlg::CountPenalty(int foulingSide, int yards) {
    ++m_state.TeamStat(foulingSide, ts18::kPenalties);
    m_state.TeamStat(foulingSide, ts18::kPenaltyYds) += yards;
}

// A foul of the offence in its own end zone: two points for the defence and the safety kick.
void CScoreboardDlg::ScorePenaltySafety(int code, int yards) {
    GameState& st = m_state;
    const int off = Offense();
    const int def = Defense();
    m_line = FormatScoreTime();
    m_line += m_abbreviation[static_cast<std::size_t>(def)];
    m_line += code == kHoldingCode ? " - Safety, holding called in the end zone.\r\n"
                                   : " - Safety, intentional grounding called in the end zone.\r\n";
    WriteBoxLine(m_line);
    st.Score(def) += 2;
    st.PeriodPoints(def, st[gs::kPeriod]) += 2;
    CountPenalty(off, yards);
    SetUpSafetyKick();
}

// An offensive foul: the ball goes back from the spot, at most half the distance to the own goal.
void CScoreboardDlg::EnforceOffensiveFoul(std::uint8_t rules, int yards, int spot) {
    GameState& st = m_state;
    const int off = Offense();
    const int ownGoalDistance = field::YardsFromOwnGoal(spot, off);
    if (!(rules & kSpotFoul) && 2 * yards >= ownGoalDistance) yards = ownGoalDistance / 2;
    if (rules & kLossOfDown) ++st[gs::kDown];
    if (!(rules & kKickFoul)) st[gs::kToGo] += yards;
    st[gs::kBallSpot] = field::Advance(spot, off, -yards);
    CountPenalty(off, yards);
}

// A defensive foul: the ball goes forward from the spot, at most half the distance to the goal,
// with the first down it gives.
void CScoreboardDlg::EnforceDefensiveFoul(std::uint8_t rules, int yards, int spot) {
    GameState& st = m_state;
    const int off = Offense();
    const int def = Defense();
    const int targetDistance = field::YardsToGoal(spot, off);
    // A defensive foul never ends the half or the game.
    const int period = st[gs::kPeriod];
    if (st[gs::kMinutes] == 0 && st[gs::kSeconds] == 0 && (period == 2 || period > 3)) st[gs::kSeconds] = 1;
    if (!(rules & kSpotFoul) && 2 * yards >= targetDistance) yards = targetDistance / 2;
    const int newSpot = field::Advance(spot, off, yards);
    st[gs::kBallSpot] = newSpot;
    auto firstDown = [&] {
        st[gs::kDown] = 1;
        const int toGoal = field::YardsToGoal(newSpot, off);
        st[gs::kToGo] = toGoal < 10 ? toGoal : 10;
        ++st.TeamStat(off, ts18::kFirstDowns);
        st[gs::kSeparator] = 1;
    };
    if (rules & kAutoFirst) {
        firstDown();
    } else if (!(rules & kKickFoul)) {
        st[gs::kToGo] -= yards;
        if (st[gs::kToGo] < 1) firstDown();
    }
    CountPenalty(def, yards);
}
