// Running plays: the chances of a run, its goal-line and fumble cases, the foul bands, the order of
// its draws, and what a resolution may change.
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Field.h"
#include "engine/RunResult.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Depth slots of the first-string defenders, in the on-field order of each front.
constexpr std::array<std::array<int, 11>, 4> kFrontSlots = {{
    {dc::kLDE, dc::kLDT, dc::kRDT, dc::kRDE, dc::kLLB, dc::kMLB, dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS,
     dc::kFS},
    {dc::kLDE, dc::kNT, dc::kRDE, dc::kLLB, dc::kLILB, dc::kRILB, dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS,
     dc::kFS},
    {dc::kLDE, dc::kNT, dc::kRDE, dc::kLLB, dc::kMLB, dc::kRLB, dc::kLCB, dc::kLCB + 1, dc::kRCB, dc::kSS,
     dc::kFS},
    {dc::kLDE, dc::kLDT, dc::kRDT, dc::kRDE, dc::kLLB, dc::kLILB, dc::kRILB, dc::kRLB, dc::kLCB, dc::kRCB,
     dc::kFS},
}};

// A scoreboard with both units on the field for a run, set up by hand in place of the play call
// and the defence's choice.
struct RunSnap {
    explicit RunSnap(bool reference = true) : league(reference), dlg(MakeScoreboard(league)) {}

    GameState& State() { return dlg->m_state; }

    void Set(int runType, int front = kFront43, int offense = kHome, int key = 1) {
        GameState& st = State();
        st[gs::kPassCall] = 0;
        st[gs::kCallDetail] = runType;
        st[gs::kPlayType] = kPlayScrimmage;
        st[gs::kKeyLevel] = key;
        st[gs::kFormation] = front;
        st[gs::kFormationAtBuild] = front;
        st[gs::kPossession] = offense;
        dlg->SetOffenseLineup();
        for (int k = 0; k < 11; ++k)
            st[gs::kDefenseOnField + k] = dlg->DepthLine(
                1 - offense, kFrontSlots[static_cast<std::size_t>(front - 1)][static_cast<std::size_t>(k)]);
    }

    EngineLeague league;
    std::unique_ptr<CScoreboardDlg> dlg;
};

// The raw values of a scripted run. A gain or a fumble return takes its band draw and then the
// top raw value, which the skewed draw inside accepts at once; the gain's second draw is 99, which
// no adjustment moves.
class RunScript {
public:
    // The carrier draw u and the three tackle draws (tackler, second tackler over 0-99, no assist).
    explicit RunScript(int u = 50) { In(0, 99, u).In(0, 99, 50).In(0, 99, 60).In(0, 99, 99); }
    RunScript& In(int lo, int hi, int value) {
        raws.push_back(RawFor(lo, hi, value));
        return *this;
    }
    RunScript& Gain(int band) {
        In(0, 999, band).In(0, 99, 99);
        raws.push_back(kTop);
        return *this;
    }
    RunScript& Tail(int band) {
        In(0, 999, band);
        raws.push_back(kTop);
        return *this;
    }
    std::vector<int> raws;

private:
    static constexpr int kTop = 32767;
};

// Gain bands of the scripted runs: the long third band above the mean, the first band above it
// (about the mean), and the outermost band below it.
constexpr int kLongGain = 980, kMeanGain = 600, kLongLoss = 0;

// The draws of a trace in order: "lo-hi" for a uniform draw, "gain" and "tail" for the others.
std::string Order(const DrawTrace& trace) {
    std::string out;
    for (const DrawTraceEntry& e : trace.Entries()) {
        if (!out.empty()) out += ' ';
        if (e.kind == DrawKind::InRange)
            out += std::to_string(e.args[0]) + "-" + std::to_string(e.args[1]);
        else if (e.kind == DrawKind::Gain)
            out += "gain";
        else if (e.kind == DrawKind::RightTail)
            out += "tail";
        else
            out += "other";
    }
    return out;
}

// Resolves one run with the scripted raws and returns the order of its draws.
std::string Resolve(RunSnap& snap, const RunScript& script) {
    DrawTrace trace;
    ScriptedDraws draws(script.raws, 32767);  // the top value ends any skewed draw beyond the script
    snap.dlg->ResolveRun();
    return Order(trace);
}

TEST(RunChances, ReferenceTeamsInA43UseTheTableWeightsAndBlockAt500) {
    RunSnap snap;
    const std::array<std::array<int, 11>, 7> weights43 = {{
        {2, 6, 12, 15, 3, 14, 20, 1, 8, 10, 9},
        {3, 8, 13, 12, 6, 14, 16, 1, 8, 10, 9},
        {5, 9, 13, 10, 8, 16, 14, 2, 4, 10, 9},
        {6, 12, 12, 6, 12, 15, 12, 3, 3, 10, 9},
        {10, 13, 9, 6, 13, 15, 8, 5, 2, 10, 9},
        {12, 13, 8, 3, 16, 14, 6, 8, 1, 10, 9},
        {15, 12, 6, 2, 20, 14, 3, 8, 1, 10, 9},
    }};
    for (int type = 0; type < 7; ++type) {
        snap.Set(type);
        const auto c = snap.dlg->ComputeRunChances(1);
        SCOPED_TRACE(type);
        EXPECT_EQ(c.tackleWeights, weights43[static_cast<std::size_t>(type)]);
        EXPECT_EQ(c.tackleTotal, 100);
        EXPECT_EQ(c.weightedDefense, 500);
        EXPECT_EQ(c.blocking, type == kRunLeftTackle ? 580 : 500);
        EXPECT_EQ(c.defense, (std::array<int, 11>{500, 500, 500, 500, 500, 500, 500, 500, 500, 500, 500}));
    }
    // Up the middle on 1st and 10 with key 1: talent 120 less 2 for a 500 tackler, mean 38 - 5 and
    // band 55 + 25 - 5 tenths; both adjustments at 50 and a home-run chance of 2 per mille.
    snap.Set(kRunMiddle);
    const auto c = snap.dlg->ComputeRunChances(1);
    EXPECT_EQ(c.talent, 120);
    EXPECT_EQ(c.gainMean[0], 33);
    EXPECT_EQ(c.gainBand[0], 75);
    EXPECT_EQ(c.shortValue, 50);
    EXPECT_EQ(c.breakaway, 50);
    EXPECT_EQ(c.homeRunChance, 2);
    EXPECT_EQ(c.fumbleLimit, (200 - 95) / 8 + 106);  // the fumble rating has no home-field term

    // The key level, moved up by the goal-line front and down by the nickel: its bonus and the
    // home-run chance, which is 0 above level 2.
    struct Key {
        int key, front, level, bonus, homeRun;
    };
    for (const Key& k :
         {Key{0, kFront43, 0, -40, 3}, Key{1, kFrontNickel, 0, -40, 3}, Key{2, kFront43, 2, 40, 1},
          Key{1, kFrontGoalLine, 2, 40, 1}, Key{3, kFront43, 3, 100, 0}, Key{2, kFrontGoalLine, 3, 50, 0},
          Key{5, kFront43, 5, 200, 0}}) {
        SCOPED_TRACE(testing::Message() << "key " << k.key << " front " << k.front);
        snap.Set(kRunMiddle, k.front, kHome, k.key);
        const auto keyed = snap.dlg->ComputeRunChances(1);
        EXPECT_EQ(keyed.keyLevel, k.level);
        EXPECT_EQ(keyed.keyBonus, k.bonus);
        EXPECT_EQ(keyed.homeRunChance, k.homeRun);
    }

    // A 3-4 row summing 102 weighs the defence at 510, which scales every weight to 98 %.
    snap.Set(kRunLeftTackle, kFront34);
    const auto c34 = snap.dlg->ComputeRunChances(1);
    EXPECT_EQ(c34.weightedDefense, 510);
    EXPECT_EQ(c34.tackleWeights[6], 19 * 98 / 100);

    // The kneel-down: the quarterback's values, blocked at 500, drawn around -1 yard.
    snap.Set(kRunKneel);
    const auto kneel = snap.dlg->ComputeRunChances(0);
    EXPECT_EQ(kneel.blocking, 500);
    EXPECT_EQ(kneel.tackleWeights, weights43[kRunMiddle]);
    EXPECT_EQ(kneel.gainMean[4], -10);
    EXPECT_EQ(kneel.gainBand[4], 2);
}

TEST(RunChances, PlayersOutOfPositionLoseRating) {
    RunSnap snap;
    snap.Set(kRunLeftTackle);
    GameState& st = snap.State();
    const int guard = snap.league.LineOf(kHomeTeam, kPosG, 3);
    const int center = snap.league.LineOf(kHomeTeam, kPosC, 1);
    st[gs::kOffenseOnField + 6] = guard;   // a guard at left tackle: -50
    st[gs::kOffenseOnField + 7] = center;  // a centre at left guard: -25
    st[gs::kOffenseOnField + 8] = guard;   // no centre at centre: the carrier's fumble rating -50
    st[gs::kOffenseOnField + 9] = guard;   // a guard at right guard: no loss
    st[gs::kDefenseOnField + 0] = snap.league.LineOf(kVisitorTeam, kPosLB, 4) + 0;  // no end at LDE: -40
    st[gs::kDefenseOnField + 8] = snap.league.LineOf(kVisitorTeam, kPosS, 1);       // no corner at RCB: -25
    st[gs::kDefenseOnField + 2] = snap.league.LineOf(kVisitorTeam, kPosLB, 3);      // RDT of a 4-3: no test
    const auto c = snap.dlg->ComputeRunChances(1);
    EXPECT_EQ(c.blockers, (std::array<int, 7>{450, 475, 500, 500, 500, 500, 500}));
    EXPECT_EQ(c.defense[0], 460);
    EXPECT_EQ(c.defense[2], 500);
    EXPECT_EQ(c.defense[8], 475);
    EXPECT_EQ(c.fumbleValue, 445);

    // In the goal-line front the seventh slot (an outside linebacker) loses 25 and the ninth must
    // be a corner; in the nickel the seventh is exempt and the third must be an end.
    snap.Set(kRunMiddle, kFrontGoalLine);
    EXPECT_EQ(snap.dlg->ComputeRunChances(1).defense[7], 475);
    snap.Set(kRunMiddle, kFrontNickel);
    const auto nickel = snap.dlg->ComputeRunChances(1);
    EXPECT_EQ(nickel.defense[7], 500);
    EXPECT_EQ(nickel.defense[2], 500);
}

TEST(RunChances, ADefenceOfLongInjuriesCountsAsOne) {
    RunSnap snap;
    snap.Set(kRunMiddle);
    for (int k = 0; k < 11; ++k)
        snap.dlg->PlayerOf(snap.State()[gs::kDefenseOnField + k])[pl::kInjuryWeeks] = 60;
    const auto c = snap.dlg->ComputeRunChances(1);
    EXPECT_EQ(c.weightedDefense, 1);
    EXPECT_LT(c.tackleTotal, 0);
    // The pick still takes its draw, and with no band holding it the tackle goes to slot 5.
    snap.dlg->ResolveRun();
    EXPECT_EQ(snap.State()[rr::kTackler], 5);
    EXPECT_EQ(snap.State()[rr::kSecondTackler], 5);
}

// ---- the foul draw ---------------------------------------------------------------------------------

TEST(RunPenalty, BandsFollowTheWeights) {
    struct Case {
        int offenseWeight, defenseWeight, personalWeight, z;
        bool kneel;
        int code;
        bool offenseCharged;
    };
    const Case cases[] = {
        {0, 0, 0, 0, false, 28, true},  // every band empty: E = 0, remainder 0
        {0, 0, 0, 1, false, 0, false},
        {50, 50, 50, 0, false, 1, true},  // false start
        {50, 50, 50, 467, false, 34, true},
        {50, 50, 50, 468, false, 28, true},  // E = 468
        {47, 50, 50, 433, false, 26, true},  // E = 433 leaves remainder 1
        {47, 50, 50, 432, false, 34, true},
        {50, 50, 50, 469, false, 4, false},   // the defence's bands start after E
        {50, 0, 50, 469, false, 15, true},    // a weight of 0 empties the defence's group
        {50, 50, 50, 740, false, 19, false},  // the last band
        {50, 50, 50, 741, false, 0, false},
        {50, 50, 50, 0, true, 0, false},  // a kneel-down never fouls
        {600, 600, 600, 0, true, 0, false},
    };
    RunSnap snap;
    snap.Set(kRunMiddle, kFront43, kVisitor);
    GameState& st = snap.State();
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "weights " << k.offenseWeight << "/" << k.defenseWeight << " z " << k.z);
        std::int32_t* offensePlan = snap.league.prefs.GamePlan(kVisitorTeam);
        std::int32_t* defensePlan = snap.league.prefs.GamePlan(kHomeTeam);
        offensePlan[gp::kPenaltyOffense] = k.offenseWeight;
        defensePlan[gp::kPenaltyDefense] = k.defenseWeight;
        offensePlan[gp::kPenaltyGeneral] = defensePlan[gp::kPenaltyGeneral] = k.personalWeight;
        st[rr::kPenalty] = st[rr::kPenalizedSide] = 0;
        st[rr::kAssist] = 1;
        ScriptedDraws draws({{0, 9999, k.z}});
        snap.dlg->DrawRunPenalty(k.kneel);
        EXPECT_EQ(st[rr::kPenalty], k.code);
        if (k.code) {
            EXPECT_EQ(st[rr::kPenalizedSide], k.offenseCharged ? kVisitor : kHome);
        }
        EXPECT_EQ(st[rr::kAssist], k.kneel ? 0 : 1);
        EXPECT_EQ(draws.Used(), 1);
    }
    // Offensive holding marks the spot of the snap.
    for (std::int32_t* plan :
         {snap.league.prefs.GamePlan(kVisitorTeam), snap.league.prefs.GamePlan(kHomeTeam)})
        plan[gp::kPenaltyOffense] = plan[gp::kPenaltyDefense] = plan[gp::kPenaltyGeneral] = 50;
    st[gs::kBallSpot] = 37;
    ScriptedDraws holding({{0, 9999, 237}});
    snap.dlg->DrawRunPenalty(false);
    EXPECT_EQ(st[rr::kPenalty], 3);
    EXPECT_EQ(st[gs::kFoulSpot], 37);
}

// ---- scripted runs -------------------------------------------------------------------------------

constexpr const char* kPlainOrder = "0-99 0-99 0-99 0-99 gain 0-999 0-999 0-999 0-9999";

TEST(RunResolve, AGainOfTheDistanceScoresWithTheYardsCutAndNoFumbleOrFoul) {
    // Probe the scripted gain from midfield, then put the goal line at, inside and beyond it. The
    // fumble draw of the script would fumble, and the foul draw would call a false start.
    const auto script =
        RunScript().Gain(kLongGain).In(0, 999, 999).In(0, 999, 110).In(0, 999, 999).In(0, 9999, 0);
    for (int offense : {kHome, kVisitor}) {
        RunSnap snap;
        snap.Set(kRunMiddle, kFront43, offense);
        snap.State()[gs::kBallSpot] = 50;
        Resolve(snap, script);
        const int gain = snap.State()[rr::kYards];
        ASSERT_GT(gain, 5);
        ASSERT_EQ(snap.State()[rr::kFumble], 1);
        struct Case {
            int distance;
            bool touchdown;
        };
        for (const Case& k : {Case{gain, true}, Case{gain - 4, true}, Case{gain + 1, false}}) {
            SCOPED_TRACE(testing::Message() << "offense " << offense << " distance " << k.distance);
            snap.State()[gs::kBallSpot] = field::SpotFromTargetGoal(offense, k.distance);
            const std::string order = Resolve(snap, script);
            GameState& st = snap.State();
            EXPECT_EQ(st[rr::kTouchdown], k.touchdown ? 1 : 0);
            EXPECT_EQ(st[rr::kYards], k.touchdown ? k.distance : gain);
            EXPECT_EQ(st[rr::kEndSpot],
                      field::Advance(field::SpotFromTargetGoal(offense, k.distance), offense, gain));
            EXPECT_EQ(st[rr::kFumble], k.touchdown ? 0 : 1);
            EXPECT_EQ(st[rr::kPenalty], 0);
            if (k.touchdown) {
                EXPECT_EQ(order, "0-99 0-99 0-99 0-99 gain 0-999 0-999");
            }
        }
    }
}

TEST(RunResolve, AHomeRunAlwaysScores) {
    RunSnap snap;
    snap.Set(kRunLeftEnd);
    snap.State()[gs::kBallSpot] = 99;  // the home team on its own 1
    const auto order = Resolve(snap, RunScript().Gain(kMeanGain).In(0, 999, 0));
    EXPECT_EQ(order, "0-99 0-99 0-99 0-99 gain 0-999 0-999");
    EXPECT_EQ(snap.State()[rr::kTouchdown], 1);
    EXPECT_EQ(snap.State()[rr::kYards], 99);
    // A kneel-down draws no home run and no fumble, goes not out of bounds and draws no foul.
    snap.Set(kRunKneel);
    snap.State()[gs::kBallSpot] = 70;
    RunScript kneelScript(0);  // u = 0 names the fullback, so the 0-150 draw follows
    kneelScript.raws.insert(kneelScript.raws.begin() + 1, RawFor(0, 150, 100));
    const auto kneel =
        Resolve(snap, kneelScript.Gain(kMeanGain).In(0, 999, 110).In(0, 999, 0).In(0, 9999, 0));
    EXPECT_EQ(kneel, "0-99 0-150 0-99 0-99 0-99 gain 0-999 0-999 0-9999");
    EXPECT_EQ(snap.State()[rr::kCarrier], 0);
    EXPECT_EQ(snap.State()[rr::kFumble] + snap.State()[rr::kOutOfBounds] + snap.State()[rr::kPenalty], 0);
}

TEST(RunResolve, LossesIntoTheOwnEndZone) {
    struct Case {
        int type;
        int escapeDraw;  // -1: none expected
        int yards, endSpotFromOwnGoal;
        bool safety;
    };
    // The outermost band below the mean loses 9 yards off left end; up the middle the loss stops at
    // 3. From the 1 either is a safety in 1 case of 7, else the runner is held on the 1.
    const Case cases[] = {
        {kRunLeftEnd, 2, -1, -8, true}, {kRunLeftEnd, 0, 0, 1, false}, {kRunLeftEnd, 6, 0, 1, false},
        {kRunMiddle, 2, -1, -2, true},  {kRunMiddle, 3, 0, 1, false},
    };
    for (int offense : {kHome, kVisitor}) {
        for (const Case& k : cases) {
            SCOPED_TRACE(testing::Message()
                         << "offense " << offense << " type " << k.type << " escape " << k.escapeDraw);
            RunSnap snap;
            snap.Set(k.type, kFront43, offense);
            GameState& st = snap.State();
            st[gs::kBallSpot] = field::SpotFromOwnGoal(offense, 1);
            const auto order = Resolve(snap, RunScript()
                                                 .Gain(kLongLoss)
                                                 .In(0, 999, 999)
                                                 .In(0, 6, k.escapeDraw)
                                                 .In(0, 999, 999)
                                                 .In(0, 999, 999)
                                                 .In(0, 9999, 9999));
            EXPECT_EQ(st[rr::kSafety], k.safety ? 1 : 0);
            EXPECT_EQ(st[rr::kYards], k.yards);
            EXPECT_EQ(st[rr::kEndSpot], field::SpotFromOwnGoal(offense, k.endSpotFromOwnGoal));
            EXPECT_EQ(order, k.safety ? "0-99 0-99 0-99 0-99 gain 0-999 0-6"
                                      : "0-99 0-99 0-99 0-99 gain 0-999 0-6 0-999 0-999 0-9999");
        }
    }
    // A runner held on his 1 who fumbles: the return starts from the 1, not from the end zone.
    for (int x : {60, 45}) {
        RunSnap held;
        held.Set(kRunLeftEnd);
        held.State()[gs::kBallSpot] = 99;
        Resolve(held, RunScript()
                          .Gain(kLongLoss)
                          .In(0, 999, 999)
                          .In(0, 6, 0)
                          .In(0, 999, 110)
                          .In(0, 999, 0)
                          .Tail(985)
                          .In(0, 999, x)
                          .In(0, 10, 3)
                          .In(0, 10, 4));
        GameState& st = held.State();
        ASSERT_EQ(st[rr::kFumbleLost], 1);
        EXPECT_EQ(st[rr::kReturnYards], x == 60 ? 0 : 1);
        EXPECT_EQ(st[rr::kReturnTouchdown], x == 60 ? 0 : 1);
        EXPECT_EQ(st[gs::kBallSpot], x == 60 ? 99 : 100);
    }
    // Away from the goal line the end run keeps its loss and the middle run loses 3.
    RunSnap snap;
    for (int type : {kRunLeftEnd, kRunMiddle}) {
        snap.Set(type);
        EXPECT_EQ(Resolve(snap, RunScript().Gain(kLongLoss).In(0, 999, 999).In(0, 999, 999).In(0, 999, 999)),
                  kPlainOrder);
        EXPECT_EQ(snap.State()[rr::kYards], type == kRunLeftEnd ? -9 : -3);
    }
}

TEST(RunResolve, FumbleRecoveriesAndReturns) {
    struct Case {
        const char* what;
        int offense, spot, down, period, minutes;
        int recovery;  // below 505: the defence recovers
        int x;
        bool lost, touchdown;
        int returnYards;  // -1: the distance from the end of the run to the goal
    };
    // The scripted return is 20 yards (the low end of the tail's third band above its mean).
    const Case cases[] = {
        {"own recovery, fourth down", kHome, 70, 4, 1, 10, 900, 0, false, false, 0},
        {"own recovery, late in the first half", kVisitor, 30, 1, 2, 1, 900, 0, false, false, 0},
        {"own recovery, late in the game", kHome, 70, 1, 4, 1, 900, 0, false, false, 0},
        {"own recovery, late in overtime", kHome, 70, 2, 5, 1, 900, 0, false, false, 0},
        {"own recovery, late in the first quarter", kHome, 70, 1, 1, 1, 900, 0, false, true, -1},
        {"lost on fourth down", kHome, 70, 4, 1, 10, 0, 0, true, true, -1},
        {"lost, return held", kVisitor, 30, 1, 1, 10, 0, 800, true, false, 20},
        {"lost, no return", kHome, 70, 1, 1, 10, 0, 60, true, false, 0},
        {"lost, return reaches the goal", kHome, 85, 1, 1, 10, 0, 800, true, true, -1},
        {"kept, return reaches the goal", kVisitor, 82, 1, 1, 10, 900, 45, false, true, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RunSnap snap;
        snap.Set(kRunMiddle, kFront43, k.offense);
        GameState& st = snap.State();
        st[gs::kBallSpot] = k.spot;
        st[gs::kDown] = k.down;
        st[gs::kPeriod] = k.period;
        st[gs::kMinutes] = k.minutes;
        const auto order = Resolve(snap, RunScript()
                                             .Gain(kMeanGain)
                                             .In(0, 999, 999)
                                             .In(0, 999, 110)
                                             .In(0, 999, k.recovery)
                                             .Tail(985)
                                             .In(0, 999, k.x)
                                             .In(0, 10, 7)
                                             .In(0, 10, 9));
        const int recovering = k.lost ? 1 - k.offense : k.offense;
        const int endSpot = st[rr::kEndSpot];
        const int yards = k.returnYards >= 0 ? k.returnYards : field::YardsToGoal(endSpot, recovering);
        EXPECT_EQ(st[rr::kFumble], 1);
        EXPECT_EQ(st[rr::kFumbleLost], k.lost ? 1 : 0);
        EXPECT_EQ(st[rr::kReturnTouchdown], k.touchdown ? 1 : 0);
        EXPECT_EQ(st[rr::kReturnYards], yards);
        EXPECT_EQ(st[rr::kRecoverer], 7);
        EXPECT_EQ(st[gs::kBallSpot], field::Advance(endSpot, recovering, yards));
        const bool tackled = yards > 0 && !k.touchdown;
        EXPECT_EQ(st[rr::kReturnTackler], tackled ? 9 : 0);
        EXPECT_EQ(order, std::string("0-99 0-99 0-99 0-99 gain 0-999 0-999 0-999 tail 0-999 0-10") +
                             (tackled ? " 0-10" : ""));
        EXPECT_EQ(st[rr::kOutOfBounds] + st[rr::kPenalty], 0);
        if (k.touchdown) {
            EXPECT_TRUE(field::InTargetEndZone(st[gs::kBallSpot], recovering));
        }
    }
}

TEST(RunResolve, DrawOrderOfCarriersAndOutOfBounds) {
    struct Case {
        int type, u;
        int carrier;
        const char* order;
    };
    // The reference receivers and fullback rate 495 for yards per carry, above 450, so the wider
    // bands of u hold them too; the running back takes the ball back with a draw of 0-150 below
    // (495 - 480) / 3 = 5.
    const Case cases[] = {
        {kRunLeftEnd, 1, 4, "0-99 0-150"}, {kRunRightEnd, 7, 4, "0-99 0-150"},
        {kRunLeftEnd, 0, 5, "0-99 0-150"}, {kRunRightEnd, 13, 5, "0-99 0-150"},
        {kRunLeftEnd, 14, 1, "0-99"},      {kRunMiddle, 15, 2, "0-99 0-150"},
        {kRunLeftGuard, 16, 1, "0-99"},
    };
    RunSnap snap;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "type " << k.type << " u " << k.u);
        snap.Set(k.type);
        RunScript script(k.u);
        if (std::string(k.order).size() > 4) script.raws.insert(script.raws.begin() + 1, RawFor(0, 150, 5));
        const auto order = Resolve(
            snap, script.Gain(kMeanGain).In(0, 999, 999).In(0, 999, 999).In(0, 999, 0).In(0, 9999, 9999));
        EXPECT_EQ(snap.State()[rr::kCarrier], k.carrier);
        EXPECT_EQ(order, std::string(k.order) + " 0-99 0-99 0-99 gain 0-999 0-999 0-999 0-9999");
        EXPECT_EQ(snap.State()[rr::kOutOfBounds], 1);
    }
    // A draw below 5 gives the ball back to the running back.
    snap.Set(kRunMiddle);
    RunScript script(3);
    script.raws.insert(script.raws.begin() + 1, RawFor(0, 150, 4));
    Resolve(snap, script.Gain(kMeanGain));
    EXPECT_EQ(snap.State()[rr::kCarrier], 1);
}

// ---- many seeded runs ----------------------------------------------------------------------------

TEST(RunResolve, SeededRunsChangeOnlyTheirBlockAndFoulAtTheDesignedRate) {
    sys::Srand(20261214);
    std::mt19937 situations(7);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(situations); };
    RunSnap snap;
    GameState& st = snap.State();
    long normal = 0, offenseFouls = 0, defenseFouls = 0;
    constexpr int kRuns = 100000;
    for (int i = 0; i < kRuns; ++i) {
        const int offense = i % 2;
        snap.Set(pick(0, 19) == 0 ? kRunKneel : pick(0, 6), pick(1, 4), offense, pick(0, 5));
        st[gs::kBallSpot] = pick(1, 99);
        st[gs::kDown] = pick(1, 4);
        st[gs::kToGo] = pick(1, 15);
        st[gs::kPeriod] = pick(1, 5);
        st[gs::kMinutes] = pick(0, 15);
        st.Score(kHome) = pick(0, 50);
        st.Score(kVisitor) = pick(0, 50);
        const GameState before = st;
        const auto linesBefore = snap.dlg->m_lines;

        snap.dlg->ResolveRun();

        for (int n = gs::kFirst; n <= gs::kLast; ++n) {
            if ((n >= rr::kFirst && n <= rr::kLast) || n == gs::kBallSpot || n == gs::kFoulSpot) continue;
            ASSERT_EQ(st[n], before[n]) << "int " << n << " after run " << i;
        }
        ASSERT_TRUE(snap.dlg->m_lines == linesBefore) << "run " << i;
        const int spot = st[gs::kBallSpot];
        if (spot < 1 || spot > 99) {
            ASSERT_TRUE(st[rr::kTouchdown] || st[rr::kReturnTouchdown] || st[rr::kSafety]) << "run " << i;
        }
        ASSERT_GE(st[rr::kTackler], 0);
        ASSERT_LE(st[rr::kTackler], 10);
        if (st[gs::kCallDetail] != kRunLeftEnd && st[gs::kCallDetail] != kRunRightEnd) {
            ASSERT_GE(st[rr::kYards], -3);
        }

        const bool normalEnd = !st[rr::kTouchdown] && !st[rr::kSafety] && !st[rr::kFumble];
        if (!normalEnd) {
            ASSERT_EQ(st[rr::kPenalty], 0);
        }
        if (normalEnd && st[gs::kCallDetail] != kRunKneel) {
            ++normal;
            if (st[rr::kPenalty]) ++(st[rr::kPenalizedSide] == offense ? offenseFouls : defenseFouls);
        }
    }
    ASSERT_GT(normal, kRuns / 2);
    const double offenseRate = 10000.0 * static_cast<double>(offenseFouls) / static_cast<double>(normal);
    const double defenseRate = 10000.0 * static_cast<double>(defenseFouls) / static_cast<double>(normal);
    EXPECT_NEAR(offenseRate, 518, 35);
    EXPECT_NEAR(defenseRate, 223, 25);
    EXPECT_NEAR(offenseRate + defenseRate, 741, 40);
}

}  // namespace
