// Passing plays: the chances of a snap, its penalty bands, its outcomes and the order of its draws.
#include <array>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Field.h"
#include "engine/PassResult.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;
using Chances = CScoreboardDlg::PassChances;

// The depth slots of the eleven defenders of each formation, in lineup order (first strings, the
// nickel back being the second left cornerback).
constexpr std::array<std::array<int, 11>, 4> kDefenseSlots = {{
    {dc::kLDE, dc::kLDT, dc::kRDT, dc::kRDE, dc::kLLB, dc::kMLB, dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS,
     dc::kFS},
    {dc::kLDE, dc::kNT, dc::kRDE, dc::kLLB, dc::kLILB, dc::kRILB, dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS,
     dc::kFS},
    {dc::kLDE, dc::kNT, dc::kRDE, dc::kLLB, dc::kMLB, dc::kRLB, dc::kLCB, dc::kLCB + 1, dc::kRCB, dc::kSS,
     dc::kFS},
    {dc::kLDE, dc::kLDT, dc::kRDT, dc::kRDE, dc::kLLB, dc::kLILB, dc::kMLB, dc::kRLB, dc::kLCB, dc::kRCB,
     dc::kFS},
}};

// Fills the eleven defensive on-field ints from the depth chart of the team Defense() returns, one
// depth slot per lineup position from the formation's row of kDefenseSlots. formation must be 1 to
// 4, since row formation - 1 is read. Both formation ints are stamped, so the snap sees one agreed
// front.
void PlaceDefense(CScoreboardDlg& dlg, int formation) {
    const int defense = dlg.Defense();
    for (int k = 0; k < 11; ++k)
        dlg.m_state[gs::kDefenseOnField + k] = dlg.DepthLine(
            defense, kDefenseSlots[static_cast<std::size_t>(formation - 1)][static_cast<std::size_t>(k)]);
    dlg.m_state[gs::kFormationAtBuild] = formation;
    dlg.m_state[gs::kFormation] = formation;
}

// A passing snap on first and 10 as the play call and the units leave it.
void SetUpPass(CScoreboardDlg& dlg, int offense, int spot, int depth = 2, int formation = 1, int key = 1) {
    // Every int the snap reads is written here, so a reused scoreboard starts each call from first
    // and 10 whatever the last snap left.
    GameState& st = dlg.m_state;
    st[gs::kPossession] = offense;
    st[gs::kBallSpot] = spot;
    st[gs::kDown] = 1;
    st[gs::kToGo] = 10;
    st[gs::kPassCall] = 1;
    st[gs::kCallDetail] = depth;
    st[gs::kPlayType] = kPlayScrimmage;
    st[gs::kKeyLevel] = key;
    // PlaceDefense runs after the offensive lineup is set, so its defenders and formation are the
    // ones the snap sees.
    dlg.SetOffenseLineup();
    PlaceDefense(dlg, formation);
}

// Sums a weight table. The scripts use Total - 1 as the top of a weighted pick. In the reference
// chances both coverageWeight (4 x 1, 3 x 12, 2 x 14, 2 x 16) and rushWeight (24+14+14+24+5+6+5+4
// x 2) total 100, so their picks run 0-99.
template <std::size_t N>
int Total(const std::array<int, N>& w) {
    int t = 0;
    for (int v : w) t += v;
    return t;
}

// ---- chances ------------------------------------------------------------------------------------------

TEST(PassChances, ReferenceCaseForEitherOffense) {
    // Both possessions must give the same reference numbers, so no chance may depend on which side
    // holds the ball when the units are equal.
    for (int offense : {kHome, kVisitor}) {
        SCOPED_TRACE(offense);
        EngineLeague league(true);
        auto dlg = MakeScoreboard(league);
        SetUpPass(*dlg, offense, 50);
        // Both argument triples must give identical chances, so none of the listed fields may vary
        // with receiver, cover or sacker in the reference league.
        for (const auto& [receiver, cover, sacker] : {std::array{3, 10, 2}, std::array{5, 4, 0}}) {
            const Chances c = dlg->ComputePassChances(receiver, cover, sacker);
            EXPECT_EQ(c.coverageStrength, 500);
            EXPECT_EQ(c.rushStrength, 500);
            EXPECT_EQ(c.protection, 500);
            // Each weight table sums to 100, so a weight reads directly as a percentage share of
            // the pick.
            EXPECT_EQ(c.coverageWeight, (std::array<int, 11>{1, 1, 1, 1, 12, 12, 12, 14, 14, 16, 16}));
            EXPECT_EQ(c.rushWeight, (std::array<int, 11>{24, 14, 14, 24, 5, 6, 5, 2, 2, 2, 2}));
            EXPECT_EQ(c.pressure, 0);
            EXPECT_EQ(c.breakaway, 8);
            EXPECT_EQ(c.accuracy, 117);
            EXPECT_EQ(c.protectionMargin, 0);
            EXPECT_EQ(c.completion, 552);
            EXPECT_EQ(c.sack, 74);
            EXPECT_EQ(c.sackAtSnap, 82);
            EXPECT_EQ(c.scrambleBand, 46);
            EXPECT_EQ(c.interception, 31);
            EXPECT_EQ(c.interceptionAtThrow, 26);
            EXPECT_EQ(std::vector<int>({c.lengthMean, c.lengthBand, c.lowAdjustment, c.highAdjustment}),
                      std::vector<int>({167, 25, 50, 50}));
            EXPECT_EQ(std::vector<int>({c.sackFumble, c.scrambleFumble, c.catchFumble}),
                      std::vector<int>({142, 35, 12}));
        }
        // The snap draws its length with those parameters.
        DrawTrace trace;
        // The trace is constructed before the snap, so it records every draw ResolvePass takes.
        dlg->ResolvePass();
        int gains = 0;
        for (const DrawTraceEntry& e : trace.Entries()) {
            if (e.kind != DrawKind::Gain) continue;
            // Only the first Gain draw is the pass length. Later Gain draws, as in the sack and
            // scramble scripts, carry other parameters.
            if (++gains == 1) {
                EXPECT_EQ(std::vector<int>(e.args, e.args + 4), (std::vector<int>{167, 25, 50, 50}));
            }
        }
        EXPECT_GE(gains, 1);
    }
}

// Key level, front and down in the reference league at depth 2 unless a row says otherwise.
TEST(PassChances, KeyLevelFrontAndDownMoveTheChances) {
    // Each row pairs the inputs that move the chances with the nine results they must give. Depth
    // is the call detail passed to SetUpPass.
    struct Case {
        int formation, key, down, depth;
        int pressure, breakaway, completion, sack, interception, mean, band, low, high;
    };
    const Case cases[] = {
        {1, 0, 1, 2, -40, 18, 592, 74, 31, 167, 25, 10, 50},
        {1, 2, 1, 2, 40, -32, 426, 74, 41, 154, 12, 90, 49},
        {3, 1, 1, 2, 40, -32, 512, 74, 41, 154, 12, 90, 49},  // nickel: pressure as key 2, completion
                                                              // unscaled
        {4, 1, 1, 2, -40, 18, 594, 74, 31, 167, 25, 10, 50},  // goal line: pressure as key 0, a linebacker in
                                                              // slot 7
        {1, 4, 1, 2, 150, -72, 118, 84, 51, 144, 2, 90, 49},
        {1, 5, 1, 4, 200, -35, 19, 104, 117, 406, 32, 90, 49},
        {1, 1, 3, 2, 0, 8, 553, 74, 31, 167, 25, 50, 50},  // third down adds the passer's and receiver's term
        {1, 1, 1, 0, 0, 0, 692, 64, 14, 52, 60, 50, 50},
    };
    // A fresh league and scoreboard for each row, so no row's state leaks into the next.
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "formation " << k.formation << " key " << k.key << " down " << k.down);
        EngineLeague league(true);
        auto dlg = MakeScoreboard(league);
        SetUpPass(*dlg, kHome, 50, k.depth, k.formation, k.key);
        // Written after SetUpPass, since SetUpPass always sets first down.
        dlg->m_state[gs::kDown] = k.down;
        const Chances c = dlg->ComputePassChances(3, 10, 2);
        EXPECT_EQ(std::vector<int>({c.pressure, c.breakaway, c.completion, c.sack, c.interception,
                                    c.lengthMean, c.lengthBand, c.lowAdjustment, c.highAdjustment}),
                  std::vector<int>({k.pressure, k.breakaway, k.completion, k.sack, k.interception, k.mean,
                                    k.band, k.low, k.high}));
    }
}

// A player out of position loses a fixed amount from the 500 reference rating. The loss falls on
// rush for front slots and on coverage for back slots; some position-and-slot pairs, such as a
// safety in the nickel's second cornerback slot, lose nothing.
TEST(PassChances, PlayersOutOfPositionLoseRating) {
    struct Case {
        int formation, slot, position;  // a player of this position in this defensive slot
        int rushLoss, coverageLoss;
    };
    const Case cases[] = {
        {1, 0, kPosLB, 60, 0}, {1, 1, kPosDE, 30, 0}, {1, 2, kPosDE, 30, 0}, {2, 2, kPosDT, 60, 0},
        {1, 3, kPosLB, 60, 0}, {2, 3, kPosS, 0, 0},   {1, 7, kPosS, 0, 35},  {3, 7, kPosS, 0, 0},
        {3, 6, kPosS, 0, 35},  {1, 6, kPosS, 0, 0},   {1, 8, kPosLB, 0, 35}, {4, 9, kPosS, 0, 35},
        {1, 9, kPosS, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "formation " << k.formation << " slot " << k.slot);
        EngineLeague league(true);
        auto dlg = MakeScoreboard(league);
        SetUpPass(*dlg, kHome, 50, 2, k.formation);
        // Home has the ball, so the defenders come from the visitor team. The first player of the
        // given position replaces the slot's starter.
        dlg->m_state[gs::kDefenseOnField + k.slot] = league.LineOf(kVisitorTeam, k.position, 1);
        const Chances c = dlg->ComputePassChances(3, 10, 2);
        const auto s = static_cast<std::size_t>(k.slot);
        // For example, a linebacker at left end (formation 1, slot 0) keeps 500 - 60 = 440 rush
        // and his full coverage.
        EXPECT_EQ(c.rush[s], 500 - k.rushLoss);
        EXPECT_EQ(c.coverage[s], 500 - k.coverageLoss);
    }
    // A loss also shrinks the player's share of the weights: a linebacker at left end in the 4-3.
    EngineLeague league(true);
    auto dlg = MakeScoreboard(league);
    SetUpPass(*dlg, kHome, 50);
    dlg->m_state[gs::kDefenseOnField] = league.LineOf(kVisitorTeam, kPosLB, 1);
    const Chances c = dlg->ComputePassChances(3, 10, 2);
    // The rush strength is the weight-averaged rating: (440 x 24 + 500 x 76) / 100 = 48560 / 100 =
    // 485.
    EXPECT_EQ(c.rushStrength, (440 * 24 + 500 * 76) / 100);
    // His weight shrinks by his rating's ratio to the strength, in integer steps: 440 x 100 / 485
    // = 90, then 24 x 90 / 100 = 21.
    EXPECT_EQ(c.rushWeight[0], 24 * (440 * 100 / 485) / 100);
    // Blockers: a guard at left tackle, a center at right guard.
    dlg->m_state[gs::kOffenseOnField + 6] = league.LineOf(kHomeTeam, kPosG, 3);
    dlg->m_state[gs::kOffenseOnField + 9] = league.LineOf(kHomeTeam, kPosC, 1);
    const Chances b = dlg->ComputePassChances(3, 10, 2);
    EXPECT_EQ(b.blocking, (std::array<int, 5>{450, 500, 500, 475, 500}));
    // Protection weights the blockers 23, 19, 16, 19 and 23, a total of 100: 48375 / 100 = 483.
    EXPECT_EQ(b.protection, (23 * 450 + 19 * 500 + 16 * 500 + 19 * 475 + 23 * 500) / 100);
}

TEST(PassChances, StrengthsOfInjuredDefencesCountAsOne) {
    EngineLeague league(true);
    auto dlg = MakeScoreboard(league);
    SetUpPass(*dlg, kHome, 50);
    // Injury weeks on every defender drop both strengths to their floor of 1 rather than zero.
    for (int k = 0; k < 11; ++k) dlg->PlayerOf(dlg->m_state[gs::kDefenseOnField + k])[pl::kInjuryWeeks] = 100;
    const Chances c = dlg->ComputePassChances(3, 10, 2);
    EXPECT_EQ(c.coverageStrength, 1);
    EXPECT_EQ(c.rushStrength, 1);
    // A fixed seed makes the 200 snaps repeat exactly from run to run.
    sys::Srand(7);
    for (int i = 0; i < 200; ++i) {
        // The ball is put back on the 50 each time, because ResolvePass moves it.
        dlg->m_state[gs::kBallSpot] = 50;
        dlg->ResolvePass();
        // Even with collapsed strengths, each defender index the snap records must stay within the
        // eleven lineup positions 0 to 10.
        for (int n : {pr::kCover, pr::kInterceptor, pr::kSacker, pr::kSecondDefender}) {
            EXPECT_GE(dlg->m_state[n], 0);
            EXPECT_LE(dlg->m_state[n], 10);
        }
    }
}

// Runs on the default league rather than the reference one. One scoreboard is reused, and
// SetUpPass rebuilds the snap for each depth.
TEST(PassChances, FullbackIsNoTargetOnDeepPasses) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (int depth = 0; depth < 5; ++depth) {
        SetUpPass(*dlg, kHome, 50, depth);
        const Chances c = dlg->ComputePassChances(3, 10, 2);
        for (int k = 0; k < 5; ++k) {
            SCOPED_TRACE(testing::Message() << "depth " << depth << " receiver slot " << k + 1);
            // Only slot 2 (index 1) is removed, and only from depth 3 up; every other receiver
            // keeps a positive weight.
            if (k == 1 && depth >= 3)
                EXPECT_EQ(c.receiverWeight[1], 0);
            else
                EXPECT_GT(c.receiverWeight[static_cast<std::size_t>(k)], 0);
        }
    }
}

// ---- penalty bands ---------------------------------------------------------------------------------

TEST(PassFoul, BandsFollowTheGamePlanWeights) {
    // r is the foul draw, in the 0-9999 range Script::Snap uses. code 0 means no foul, so side is
    // checked only when a code is given.
    struct Case {
        int offenseWeight, defenseWeight, personalWeight;  // offence int 31, defence int 32, both int 30
        int r, code, penalized;                            // penalized: 0 offence, 1 defence
    };
    // With all weights at 50: r 0-230 gives code 1, the offence's band runs to 508, the defence's
    // from 509 to 792, and the personal bands run 793-890. That makes 891 of the 10000 draws
    // fouls, the 8.91 percent the many-snaps test expects. Offence weight 100 stretches its band
    // to 1016, and weight 0 shrinks it to r = 0. Defence weight 0 moves r 509 into the personal
    // band, and personal weight 0 ends the fouls at 793.
    const Case cases[] = {
        {50, 50, 50, 0, 1, 0},     {50, 50, 50, 230, 1, 0},  {50, 50, 50, 231, 2, 0},
        {50, 50, 50, 507, 34, 0},  {50, 50, 50, 508, 26, 0}, {50, 50, 50, 509, 4, 1},
        {50, 50, 50, 792, 33, 1},  {50, 50, 50, 793, 15, 0}, {50, 50, 50, 841, 19, 0},
        {50, 50, 50, 842, 15, 1},  {50, 50, 50, 890, 19, 1}, {50, 50, 50, 891, 0, 0},
        {0, 50, 50, 0, 28, 0},     {0, 50, 50, 1, 4, 1},     {50, 0, 50, 509, 15, 0},
        {50, 50, 0, 793, 0, 0},    {47, 50, 50, 468, 28, 0}, {100, 50, 50, 1016, 28, 0},
        {100, 50, 50, 1017, 4, 1},
    };
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPossession] = kVisitor;  // the offence's plan is the visitor's
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "weights " << k.offenseWeight << "/" << k.defenseWeight << "/"
                                        << k.personalWeight << " r " << k.r);
        // Each weight is written to the team whose plan the band reads: offence to the visitor,
        // defence to home, and the shared one to both.
        league.prefs.GamePlan(kVisitorTeam)[gp::kPenaltyOffense] = k.offenseWeight;
        league.prefs.GamePlan(kHomeTeam)[gp::kPenaltyDefense] = k.defenseWeight;
        league.prefs.GamePlan(kVisitorTeam)[gp::kPenaltyGeneral] = k.personalWeight;
        league.prefs.GamePlan(kHomeTeam)[gp::kPenaltyGeneral] = k.personalWeight;
        const CScoreboardDlg::PassFoul foul = dlg->PassFoulFor(k.r);
        EXPECT_EQ(foul.code, k.code);
        if (k.code != 0) {
            EXPECT_EQ(foul.side, k.penalized == 0 ? kVisitor : kHome);
        }
    }
}

// ---- scripted snaps ---------------------------------------------------------------------------------

// Raw values that steer a snap's draws, with the trace the snap is expected to leave. A shaped draw
// is steered by its band draws; its closing skewed draw gets the top raw value, which it takes at
// the first try.
class Script {
public:
    // Turns the wanted value in lo..hi into the raw that yields it, and records the "lo-hi" label
    // Describe gives such a draw, so raws and labels stay in step.
    Script& In(int lo, int hi, int value) {
        raws_.push_back(RawFor(lo, hi, value));
        expected_.push_back(std::to_string(lo) + "-" + std::to_string(hi));
        return *this;
    }
    // d = 50 leaves the band draw c as it is, whatever the adjustments.
    Script& Gain(int a, int b, int low, int high, int c) {
        // Three raws: band draw c, an adjustment draw of 50, and kRandMax for the closing skewed
        // draw.
        raws_.insert(raws_.end(), {RawFor(0, 999, c), RawFor(0, 99, 50), sys::kRandMax});
        expected_.push_back(Shaped("Gain", {a, b, low, high}));
        return *this;
    }
    // A band draw c and then kRandMax, which the skewed draw takes at the first try.
    Script& RightTail(int a, int b, int c) {
        raws_.insert(raws_.end(), {RawFor(0, 999, c), sys::kRandMax});
        expected_.push_back(Shaped("RightTail", {a, b}));
        return *this;
    }
    // The draws before the outcome: the receiver of slot `receiver`, every other pick the first band
    // (no assist, no shared sack), the length from band draw `lengthBand`, the breakaway and the
    // penalty draw r.
    Script& Snap(const Chances& c, int receiver, int lengthBand, bool breakaway, int foulDraw = 9999) {
        // Starts the receiver pick at the first value of the wanted receiver's band. For receiver
        // 4, start is the sum of receiverWeight[0..2].
        int start = 0;
        for (int k = 1; k < receiver; ++k) start += c.receiverWeight[static_cast<std::size_t>(k - 1)];
        In(0, Total(c.receiverWeight) - 1, start);
        In(0, Total(c.interceptWeight) - 1, 0);
        // Two coverage picks at their first band, then 99 on the 0-99 draw for no assist.
        In(0, Total(c.coverageWeight) - 1, 0).In(0, Total(c.coverageWeight) - 1, 0).In(0, 99, 99);
        // The sacker pick at its first band, then 8 on the 0-8 draw for no shared sack.
        In(0, Total(c.rushWeight) - 1, 0).In(0, 8, 8);
        Gain(c.lengthMean, c.lengthBand, c.lowAdjustment, c.highAdjustment, lengthBand);
        // Breakaway is drawn 0-999. Value 0 triggers it and 999 does not.
        In(0, 999, breakaway ? 0 : 999);
        raws_.insert(raws_.end(), {0, 18432});  // triangular: the low side, 3 yards
        expected_.push_back(Shaped("Triangular", {0, 8}));
        raws_.insert(raws_.end(), {RawFor(0, 999, 500), RawFor(0, 99, 0), sys::kRandMax});
        expected_.push_back(Shaped("Bell", {7, 4, 1, 2}));
        // The default 9999 lies past every foul band, so no foul is called.
        return In(0, 9999, foulDraw);
    }
    const std::vector<int>& Raws() const { return raws_; }
    const std::vector<std::string>& Expected() const { return expected_; }

    // Both Script and Describe build labels through this function, so the two string lists can
    // compare equal.
    static std::string Shaped(const char* name, std::initializer_list<int> args) {
        std::string s = name;
        for (int a : args) s += " " + std::to_string(a);
        return s;
    }

private:
    std::vector<int> raws_;
    std::vector<std::string> expected_;
};

// Gives every traced draw the label Script records for it. An untraced kind becomes "other", which
// no script produces, so an unexpected kind fails the comparison.
std::vector<std::string> Describe(const DrawTrace& trace) {
    std::vector<std::string> out;
    for (const DrawTraceEntry& e : trace.Entries()) {
        switch (e.kind) {
            case DrawKind::InRange:
                out.push_back(std::to_string(e.args[0]) + "-" + std::to_string(e.args[1]));
                break;
            case DrawKind::Gain:
                out.push_back(Script::Shaped("Gain", {e.args[0], e.args[1], e.args[2], e.args[3]}));
                break;
            case DrawKind::RightTail:
                out.push_back(Script::Shaped("RightTail", {e.args[0], e.args[1]}));
                break;
            case DrawKind::Triangular:
                out.push_back(Script::Shaped("Triangular", {e.args[0], e.args[1]}));
                break;
            case DrawKind::Bell:
                out.push_back(Script::Shaped("Bell", {e.args[0], e.args[1], e.args[2], e.args[3]}));
                break;
            default:
                out.push_back("other");
                break;
        }
    }
    return out;
}

// The result of the traced draw of a kind (the n-th of it).
int ResultOf(const DrawTrace& trace, DrawKind kind, int n = 0) {
    for (const DrawTraceEntry& e : trace.Entries())
        if (e.kind == kind && n-- == 0) return e.result;
    ADD_FAILURE() << "no such draw";
    return 0;
}

// A reference-league scoreboard with a pass set up (lineups drawn before any script runs).
struct PassFixture {
    // league is declared before dlg, so it is built before MakeScoreboard reads it. The seed is
    // set before SetUpPass, so the lineups drawn there repeat on every run.
    explicit PassFixture(int offense, int spot, int depth = 2) : league(true), dlg(MakeScoreboard(league)) {
        sys::Srand(3);
        SetUpPass(*dlg, offense, spot, depth);
        // These chances feed Script::Snap, so they must come from the same state the snap will run
        // in.
        chances = dlg->ComputePassChances(3, 10, 2);
    }
    // Runs the snap on the script and checks the draws it took against the script's trace.
    void Run(const Script& script) {
        // draws lives for the whole snap, so ResolvePass consumes the scripted raws in order.
        ScriptedDraws draws(script.Raws(), 0);
        // A fresh trace for each run, so labels from an earlier snap cannot leak into the
        // comparison.
        trace = std::make_unique<DrawTrace>();
        dlg->ResolvePass();
        // The labels must match in order, and every raw must be used. A missing or extra draw
        // shifts later values and fails one of the two checks.
        EXPECT_EQ(Describe(*trace), script.Expected());
        EXPECT_EQ(draws.Used(), static_cast<int>(script.Raws().size()));
    }
    // Reads any state int, whether a game int or a result int.
    int operator[](int n) const { return dlg->m_state[n]; }

    EngineLeague league;
    std::unique_ptr<CScoreboardDlg> dlg;
    Chances chances;
    std::unique_ptr<DrawTrace> trace;
};

TEST(PassResolve, FoulEndsTheSnapWithItsSpot) {
    struct Case {
        int offense, r, code, spot;
    };
    // The scripted penalty draws give t = 3 and b = 7; the length is 16 yards.
    const Case cases[] = {
        {kHome, 0, 1, -1},  // false start: the foul spot stays as it was
        {kHome, 231 + 6, 3, 63},
        {kVisitor, 231 + 6, 3, 37},
        {kHome, 437 - 16, 14, 67},
        {kVisitor, 437 - 16, 14, 33},
        {kHome, 509 + 37 + 12, 8, 44},
        {kVisitor, 509 + 37 + 12, 8, 56},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "offence " << k.offense << " code " << k.code);
        PassFixture f(k.offense, k.offense == kHome ? 60 : 40);
        // Set to -1 so a foul that leaves the spot alone is visible.
        f.dlg->m_state[gs::kFoulSpot] = -1;
        Script s;
        s.Snap(f.chances, 4, 600, false, k.r);
        f.Run(s);
        ASSERT_EQ(ResultOf(*f.trace, DrawKind::Triangular), 3);
        ASSERT_EQ(ResultOf(*f.trace, DrawKind::Bell), 7);
        ASSERT_EQ(f[pr::kLength], 16);
        EXPECT_EQ(f[pr::kPenalty], k.code);
        // Code 8 falls in the defence's band, so the penalized side is the other team; the other
        // codes here charge the offence.
        EXPECT_EQ(f[pr::kPenaltySide], k.code == 8 ? 1 - k.offense : k.offense);
        // Only codes 8, 3 and 14 write a foul spot.
        EXPECT_EQ(f[gs::kFoulSpot], k.code == 8 || k.code == 3 || k.code == 14 ? k.spot : -1);
        EXPECT_EQ(f[gs::kBallSpot], k.offense == kHome ? 60 : 40);
        // These result ints must all stay zero: a foul leaves no play outcome behind.
        for (int n : {324, 326, 329, 330, 331, 332, 333, 334, 335, 337, 338, 339,
                      340, 343, 344, 345, 346, 347, 348, 349, 351, 352, 353, 354})
            EXPECT_EQ(f[n], 0) << "int " << n;
    }
}

TEST(PassResolve, LongSackIntoTheEndZoneAndDefensiveRecovery) {
    // Home offence on its own 3; a 6-yard sack would end in the end zone; the draw 0-5 stops him
    // on the 1; the fumble goes to the defence, who runs it in.
    PassFixture f(kHome, 97);
    Script s;
    // Value 0 on this 0-999 draw makes the snap a sack, as in the other sack scripts.
    s.Snap(f.chances, 4, 600, false).In(0, 999, 0);
    s.Gain(66, 21, 0, 0, 600).In(0, 999, 0).In(0, 5, 0);
    s.In(0, 999, 0).RightTail(10, 5, 700).In(0, 999, 800).In(0, 4, 4).In(0, 10, 7);
    f.Run(s);
    // A 6-yard sack from 97 would reach 103. The 0-5 draw gives 0, which stops him on 99, so only
    // 2 yards count.
    ASSERT_EQ(ResultOf(*f.trace, DrawKind::Gain, 1), 6);
    EXPECT_EQ(f[pr::kSack], 1);
    EXPECT_EQ(f[pr::kSackYards], 2);
    EXPECT_EQ(f[pr::kActionSpot], 99);
    EXPECT_EQ(f[pr::kFumble], 1);
    EXPECT_EQ(f[pr::kDefenseRecovered], 1);
    EXPECT_EQ(f[pr::kRecoverer], 7);
    EXPECT_EQ(f[pr::kFumbleTouchdown], 1);
    EXPECT_EQ(f[pr::kFumbleReturn], 1);
    // The defence's 1-yard return from 99 reaches 100, scoring.
    EXPECT_EQ(f[gs::kBallSpot], 100);
    EXPECT_EQ(f[pr::kSafety], 0);
}

TEST(PassResolve, OwnRecoveryIsNotRunBackLateInAHalfOrAfterAFourthDownSack) {
    struct Case {
        int period, minutes, down;
        bool returned;  // the return draw x = 20 scores unless it is set aside
    };
    // A return is set aside with 1 minute left in periods 2, 4 and 5, and after any fourth-down
    // sack. With 2 minutes left, or in periods 1 and 3, it goes ahead.
    const Case cases[] = {{1, 10, 1, true}, {2, 1, 1, false}, {3, 1, 1, true},  {4, 1, 1, false},
                          {5, 1, 1, false}, {4, 2, 1, true},  {1, 10, 4, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message()
                     << "period " << k.period << " minutes " << k.minutes << " down " << k.down);
        PassFixture f(kHome, 70);
        f.dlg->m_state[gs::kPeriod] = k.period;
        f.dlg->m_state[gs::kMinutes] = k.minutes;
        f.dlg->m_state[gs::kDown] = k.down;
        // Recomputed because down changes the chances, as the third-down row above shows.
        const Chances c = f.dlg->ComputePassChances(3, 10, 2);
        Script s;
        s.Snap(c, 4, 600, false).In(0, 999, 0).Gain(66, 21, 0, 0, 600).In(0, 999, 0);
        s.In(0, 999, 999).RightTail(10, 5, 700).In(0, 999, 20).In(0, 10, 0);
        f.Run(s);
        // Home's 6-yard sack from 70 ends at 76. A 76-yard return then reaches spot 0 and scores.
        ASSERT_EQ(f[pr::kActionSpot], 76);
        EXPECT_EQ(f[pr::kDefenseRecovered], 0);
        EXPECT_EQ(f[pr::kFumbleTouchdown], k.returned ? 1 : 0);
        EXPECT_EQ(f[pr::kFumbleReturn], k.returned ? 76 : 0);
        EXPECT_EQ(f[gs::kBallSpot], k.returned ? 0 : 76);
    }
}

TEST(PassResolve, SackIntoTheEndZoneStopsAtTheOneFiveTimesInSix) {
    // The visitor sacked 6 yards from its 3 would reach -3. Of the six values of the 0-5 draw,
    // only 3 lets the sack into the end zone for a safety; the rest stop it at 1 with 2 yards.
    for (int stop = 0; stop <= 5; ++stop) {
        SCOPED_TRACE(stop);
        PassFixture f(kVisitor, 3);
        Script s;
        s.Snap(f.chances, 4, 600, false).In(0, 999, 0).Gain(66, 21, 0, 0, 600).In(0, 999, 999).In(0, 5, stop);
        f.Run(s);
        EXPECT_EQ(f[pr::kSafety], stop == 3 ? 1 : 0);
        EXPECT_EQ(f[pr::kSackYards], stop == 3 ? 3 : 2);
        EXPECT_EQ(f[gs::kBallSpot], stop == 3 ? -3 : 1);
    }
    // A sack of 5 yards or less that reaches the end zone is always a safety, without that draw.
    PassFixture f(kHome, 97);
    Script s;
    // Band draw 100 gives a 5-yard sack from 97 to 102. Only 3 yards, up to the goal line, are
    // credited, and no 0-5 draw is taken.
    s.Snap(f.chances, 4, 600, false).In(0, 999, 0).Gain(66, 21, 0, 0, 100).In(0, 999, 999);
    f.Run(s);
    ASSERT_EQ(ResultOf(*f.trace, DrawKind::Gain, 1), 5);
    EXPECT_EQ(f[pr::kSafety], 1);
    EXPECT_EQ(f[pr::kSackYards], 3);
    EXPECT_EQ(f[gs::kBallSpot], 102);
}

TEST(PassResolve, ScrambleFumbleAndScrambleSafety) {
    {
        // A scramble, fumbled and recovered by the offence, returned and tackled.
        PassFixture f(kHome, 70);
        Script s;
        // 82 equals the reference sackAtSnap. Here it gives a scramble where 0 gives a sack.
        s.Snap(f.chances, 4, 600, false).In(0, 999, 82).Gain(37, 43, 0, 55, 600).In(0, 999, 0);
        s.In(0, 999, 999).RightTail(10, 5, 700).In(0, 999, 800).In(0, 10, 4).In(0, 10, 9);
        f.Run(s);
        const int yards = ResultOf(*f.trace, DrawKind::Gain, 1),
                  back = ResultOf(*f.trace, DrawKind::RightTail);
        ASSERT_GT(back, 0);
        EXPECT_EQ(f[pr::kScramble], 1);
        EXPECT_EQ(f[pr::kScrambleYards], yards);
        // Home advances toward spot 0, so a scramble's yards and the offence's return both lower
        // the spot.
        EXPECT_EQ(f[pr::kActionSpot], 70 - yards);
        EXPECT_EQ(f[pr::kDefenseRecovered], 0);
        EXPECT_EQ(f[pr::kRecoverer], 4);
        EXPECT_EQ(f[pr::kFumbleReturn], back);
        EXPECT_EQ(f[pr::kFumbleTackler], 9);
        EXPECT_EQ(f[gs::kBallSpot], 70 - yards - back);
    }
    {
        // Caught behind his own goal line: a safety, with the yards cut at the line.
        PassFixture f(kHome, 98);
        Script s;
        // From 98, band draw 0 gives a loss of more than 2 yards. The credited yards stop at -2,
        // the goal line, while the ball spot ends past 100.
        s.Snap(f.chances, 4, 600, false).In(0, 999, 82).Gain(37, 43, 0, 55, 0).In(0, 999, 999);
        f.Run(s);
        ASSERT_LT(ResultOf(*f.trace, DrawKind::Gain, 1), -2);
        EXPECT_EQ(f[pr::kSafety], 1);
        EXPECT_EQ(f[pr::kScrambleYards], -2);
        EXPECT_GT(f[gs::kBallSpot], 100);
    }
}

TEST(PassResolve, InterceptionReturnWithHolding) {
    PassFixture f(kHome, 70);
    Script s;
    s.Snap(f.chances, 4, 600, false).In(0, 999, 999).In(0, 999, 0);
    s.In(0, 99, 50).In(0, 1, 1).In(0, 10, 5).RightTail(15, 10, 700).In(0, 79, 1).In(0, 15, 4);
    f.Run(s);
    EXPECT_EQ(f[pr::kInterception], 1);
    // The 16-yard pass from 70 is picked off at 54.
    EXPECT_EQ(f[pr::kActionSpot], 54);
    EXPECT_EQ(f[pr::kInterceptionTackler], 5);
    EXPECT_EQ(f[pr::kInterceptionReturn], ResultOf(*f.trace, DrawKind::RightTail));
    // A foul on the return is kept in its own ints. The play's penalty stays 0, and the ball is
    // placed at the return foul's spot, 58.
    EXPECT_EQ(f[pr::kReturnFoul], 70);
    EXPECT_EQ(f[pr::kPenaltySide], kVisitor);
    EXPECT_EQ(f[pr::kReturnFoulSpot], 58);
    EXPECT_EQ(f[gs::kBallSpot], 58);
    EXPECT_EQ(f[pr::kPenalty], 0);
}

TEST(PassResolve, CompletionFumbledAndOutOfBounds) {
    // A 16-yard catch by the wide receiver, fumbled and recovered by him (draw 6 on a long pass).
    PassFixture f(kVisitor, 30);
    Script t;
    t.Snap(f.chances, 4, 600, false).In(0, 999, 999).In(0, 999, 300).In(0, 999, 0);
    t.In(0, 999, 999).RightTail(10, 5, 100).In(0, 999, 100).In(1, 6, 6).In(0, 999, 0);
    f.Run(t);
    EXPECT_EQ(f[pr::kCompleted], 1);
    EXPECT_EQ(f[pr::kLength], 16);
    // The visitor moves toward 100: 30 + 16 = 46. The fumble ends out of bounds with no return, so
    // the ball stays there.
    EXPECT_EQ(f[pr::kActionSpot], 46);
    EXPECT_EQ(f[pr::kFumble], 1);
    EXPECT_EQ(f[pr::kRecoverer], 4);     // the intended receiver
    EXPECT_EQ(f[pr::kFumbleReturn], 0);  // x from 51 to 699 ends the return
    EXPECT_EQ(f[pr::kOutOfBounds], 1);
    EXPECT_EQ(f[gs::kBallSpot], 46);
}

TEST(PassResolve, BreakawayScoresFromAnywhereAndIsATouchbackWhenIntercepted) {
    // Spots 99 and 1 lie on either side's own 1, and 40 is midfield ground; a breakaway must score
    // from each of them.
    for (const auto& [offense, spot] : {std::pair{kHome, 99}, std::pair{kHome, 40}, std::pair{kVisitor, 1}}) {
        SCOPED_TRACE(testing::Message() << offense << " at " << spot);
        {
            PassFixture f(offense, spot);
            Script s;
            s.Snap(f.chances, 4, 600, true).In(0, 999, 999).In(0, 999, 300);
            f.Run(s);
            EXPECT_EQ(f[pr::kTouchdown], 1);
            // The length is the full distance to the goal, while the ball spot stays at the snap,
            // since the score is carried by the flag.
            EXPECT_EQ(f[pr::kLength], field::YardsToGoal(spot, offense));
            EXPECT_EQ(f[gs::kBallSpot], spot);
        }
        {
            PassFixture f(offense, spot);
            Script s;
            s.Snap(f.chances, 4, 600, true).In(0, 999, 999).In(0, 999, 0);
            f.Run(s);
            // An intercepted breakaway is counted as 100 yards and ends in a touchback, not a
            // return score. The ball goes to the 20 on the receiving team's side.
            EXPECT_EQ(f[pr::kLength], 100);
            EXPECT_EQ(f[pr::kTouchback], 1);
            EXPECT_EQ(f[pr::kInterceptionTouchdown], 0);
            EXPECT_EQ(f[gs::kBallSpot], offense == kHome ? 20 : 80);
        }
    }
}

TEST(PassResolve, InterceptionInTheOwnEndZoneScoresWithoutReturn) {
    // A screen pass thrown backward from the offence's own 1.
    PassFixture f(kHome, 99, 0);
    Script s;
    // Band draw 0 for receiver 1 on depth 0 gives a backward pass.
    s.Snap(f.chances, 1, 0, false).In(0, 999, 999).In(0, 999, 0);
    f.Run(s);
    ASSERT_LT(f[pr::kLength], -1);
    EXPECT_EQ(f[pr::kInterception], 1);
    EXPECT_EQ(f[pr::kInterceptionTouchdown], 1);
    EXPECT_EQ(f[pr::kInterceptionReturn], 0);
    // The catch point lies behind home's goal line at 99 - length, where the interception counts
    // as a touchdown with no return.
    EXPECT_EQ(f[gs::kBallSpot], 99 - f[pr::kLength]);
}

TEST(PassResolve, IncompletePassKeepsItsLength) {
    PassFixture f(kHome, 70);
    Script s;
    // Value 999 on both outcome draws gives neither a catch nor an interception.
    s.Snap(f.chances, 5, 600, false).In(0, 999, 999).In(0, 999, 999);
    f.Run(s);
    EXPECT_EQ(f[pr::kReceiver], 5);
    EXPECT_EQ(f[pr::kLength], 16);
    EXPECT_EQ(f[pr::kCompleted] + f[pr::kInterception] + f[pr::kSack] + f[pr::kScramble], 0);
    EXPECT_EQ(f[gs::kBallSpot], 70);
}

// ---- many snaps -----------------------------------------------------------------------------------------

TEST(PassResolve, ManySnapsChangeOnlyTheirBlockAndFoulAtTheExpectedRate) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    sys::Srand(2026);
    // The 22 players of each offence and front.
    std::array<std::array<std::array<int, 22>, 4>, 2> units{};
    for (int side = 0; side < 2; ++side) {
        for (int formation = 1; formation <= 4; ++formation) {
            SetUpPass(*dlg, side, 50, 2, formation);
            for (int k = 0; k < 22; ++k) units[side][formation - 1][k] = dlg->m_state[gs::kOnField + k];
        }
    }
    // Kept so the end can check that no snap changed a player record.
    const std::vector<PlayerRecord> players = league.players;
    // A separate generator picks the scenarios, so the engine's own draws follow only from its
    // seed and the snaps.
    std::mt19937 rng(11);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    constexpr int kSnaps = 100000;
    int fouls = 0;
    for (int i = 0; i < kSnaps; ++i) {
        GameState& st = dlg->m_state;
        const int side = pick(0, 1), formation = pick(1, 4);
        st[gs::kPossession] = side;
        for (int k = 0; k < 22; ++k) st[gs::kOnField + k] = units[side][formation - 1][k];
        st[gs::kFormation] = formation;
        st[gs::kCallDetail] = pick(0, 4);
        st[gs::kKeyLevel] = pick(0, 5);
        st[gs::kBallSpot] = pick(1, 99);
        st[gs::kDown] = pick(1, 4);
        st[gs::kPeriod] = pick(1, 5);
        st[gs::kMinutes] = pick(0, 15);
        // -7 is a sentinel that no foul writes, so an untouched foul spot is recognisable.
        st[gs::kFoulSpot] = -7;
        const GameState before = st;
        const auto lines = dlg->m_lines;
        dlg->ResolvePass();

        // Nothing but the block and the two spots changed.
        GameState after = st;
        after[gs::kBallSpot] = before[gs::kBallSpot];
        after[gs::kFoulSpot] = before[gs::kFoulSpot];
        for (int n = pr::kFirst; n <= pr::kLast; ++n) after[n] = before[n];
        if (std::memcmp(&after, &before, sizeof(GameState)) != 0) {
            for (int n = gs::kFirst; n <= gs::kLast; ++n)
                ASSERT_EQ(after[n], before[n]) << "int " << n << ", snap " << i;
        }
        ASSERT_EQ(std::memcmp(&lines, &dlg->m_lines, sizeof(lines)), 0) << "snap " << i;
        const int spot = st[gs::kBallSpot];
        // The ball may leave 1-99 only on a score or a safety.
        if (spot < 1 || spot > 99) {
            ASSERT_TRUE(st[pr::kTouchdown] || st[pr::kFumbleTouchdown] || st[pr::kInterceptionTouchdown] ||
                        st[pr::kSafety])
                << "spot " << spot << " on snap " << i;
        }
        ASSERT_GE(st[pr::kReceiver], 1);
        ASSERT_LE(st[pr::kReceiver], 5);
        if (st[gs::kCallDetail] >= 3) {
            ASSERT_NE(st[pr::kReceiver], 2);
        }

        const int code = st[pr::kPenalty];
        if (code == 0) {
            ASSERT_EQ(st[gs::kFoulSpot], -7);
            continue;
        }
        ++fouls;
        for (int n : {324, 326, 329, 330, 331, 332, 333, 334, 335, 337, 338,
                      339, 340, 343, 344, 345, 346, 347, 348, 349, 351, 352})
            ASSERT_EQ(st[n], 0) << "int " << n << " after foul " << code;
        ASSERT_EQ(spot, before[gs::kBallSpot]);
        // back is how far the foul spot lies behind the ball, measured toward the offence's goal.
        // Code 3 stays within 0-8, the triangular range. Code 8 sits at the catch point, length
        // yards ahead.
        const int back = field::YardsToGoal(st[gs::kFoulSpot], side) - field::YardsToGoal(spot, side);
        if (code == 3)
            ASSERT_TRUE(back >= 0 && back <= 8) << back;
        else if (code == 14)
            ASSERT_TRUE(back >= 3 && back <= 27) << back;
        else if (code == 8)
            ASSERT_EQ(-back, st[pr::kLength]);
        else
            ASSERT_EQ(st[gs::kFoulSpot], -7);
    }
    // 891 foul values out of the 10000 draw values give 8.91 percent; 0.4 allows for sampling over
    // 100000 snaps.
    EXPECT_NEAR(100.0 * fouls / kSnaps, 8.91, 0.4);
    EXPECT_TRUE(league.players == players);
}

}  // namespace
