// The offence's call before a snap: kneel-downs, field goals, punts, the passing charts of a team
// that needs points, the backed-up runs and the game plan's mixes, with the draws each one makes.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// BackedUpRun is not a separate play type. CallIn reports it for a run that left every call
// counter unchanged.
enum class Call { Kneel, Run, Pass, Punt, FieldGoal, BackedUpRun };

// The names follow the enum's order, so a mismatch prints readable names instead of numbers.
const char* CallName(Call c) {
    static constexpr const char* kNames[] = {"kneel", "run", "pass", "punt", "field goal", "backed-up run"};
    return kNames[static_cast<int>(c)];
}

// Describes one play-call case: the clock, score and field, the raw draws to script, and the call,
// detail and draw ranges it should produce.
struct Situation {
    const char* what;
    int side;  // the offence
    int period, min, sec;
    int lead;  // the offence's score minus the defence's
    int down, toGo, spot;
    // Each wanted draw is turned into a raw value with RawFor. ranges lists the ranges the engine
    // should draw from, in order.
    std::vector<WantedDraw> draws;
    Call call;
    int detail;  // run type or pass depth; -1 when it does not matter
    std::vector<std::string> ranges;
    std::vector<std::pair<int, int>> plan = {};  // GamePlan ints of the offence set for the case
    // The cases show that 400 gives a reach of 0 and each further 16 adds a yard. With reach 0,
    // the field-goal range ends at the opponent's 25, so 400 + 14 * 16 moves that limit to the
    // opponent's 39.
    int kicker = 0;  // the kicker's field-goal distance rating; 0 keeps the fixture's
    int defenseTimeouts = 3;
};

// Call counters 278-303 of the game state.
std::array<int, 26> Counters(const CScoreboardDlg& dlg) {
    // The 26 counters hold seven run types per side (0-13), five pass depths per side (14-23), and
    // one play count per side (24-25).
    std::array<int, 26> c{};
    for (int k = 0; k < 26; ++k) c[static_cast<std::size_t>(k)] = dlg.m_state[gs::kRunCalls + k];
    return c;
}

struct Outcome {
    Call call;
    int detail;
};

// Applies a Situation to the league and state, calls CallOffensivePlay once, and sorts the result
// into a Call.
Outcome CallIn(CScoreboardDlg& dlg, EngineLeague& league, const Situation& s) {
    GameState& st = dlg.m_state;
    const int team = s.side == kHome ? kHomeTeam : kVisitorTeam;
    for (const auto& [k, v] : s.plan) league.prefs.GamePlan(team)[k] = v;
    if (s.kicker)
        league.players[static_cast<std::size_t>(league.PlayerIndex(team, kPosK))][pl::kFgDistance] = s.kicker;
    st[gs::kPossession] = s.side;
    st[gs::kPeriod] = s.period;
    st[gs::kMinutes] = s.min;
    st[gs::kSeconds] = s.sec;
    // Scores are set as 50 + lead against 50, so a trailing lead such as -14 still gives a score
    // of 36, not a negative one.
    st.Score(s.side) = 50 + s.lead;
    st.Score(1 - s.side) = 50;
    st[gs::kDown] = s.down;
    st[gs::kToGo] = s.toGo;
    st[gs::kBallSpot] = s.spot;
    st.Timeouts(1 - s.side) = s.defenseTimeouts;

    const auto before = Counters(dlg);
    dlg.CallOffensivePlay();
    const auto after = Counters(dlg);

    const int detail = st[gs::kCallDetail];
    // The order of the checks matters. Punt and field goal are read from the play type, then a
    // pass from kPassCall, and only after that is detail 7 taken as a kneel.
    if (st[gs::kPlayType] == kPlayPunt) return {Call::Punt, detail};
    if (st[gs::kPlayType] == kPlayFieldGoal) return {Call::FieldGoal, detail};
    if (st[gs::kPassCall] == 1) return {Call::Pass, detail};
    if (detail == 7) return {Call::Kneel, detail};
    // A run that moved no counter came from the backed-up path rather than from the plan or the
    // charts.
    return {before == after ? Call::BackedUpRun : Call::Run, detail};
}

TEST(PlayCall, SituationsGiveTheirCallsWithTheirDraws) {
    // Home attacks toward spot 0, the visitor toward 100: "opp 30" is spot 30 for home, 70 for the visitor.
    // clang-format off
    const std::vector<Situation> cases = {
        {"ahead by 1 at 0:08 on 2nd down (rule c)", kHome, 4, 0, 8, 1, 2, 10, 50, {}, Call::Kneel, 7, {}},
        {"ahead by 1 at 0:08 at the own 2: no kneel, a backed-up run", kVisitor, 4, 0, 8, 1, 2, 10, 2,
         {{0, 999, 500}, {0, 9, 1}, {3, 5, 4}}, Call::BackedUpRun, 4, {"0-999", "0-9", "3-5"}},
        {"ahead by 1 at 0:50, defence out of timeouts (rule b)", kHome, 4, 0, 50, 1, 1, 10, 50, {}, Call::Kneel, 7, {},
         {}, 0, 0},
        {"ahead by 1 at 0:50 with a timeout left: run out the clock", kHome, 4, 0, 50, 1, 1, 10, 50,
         {{0, 999, 999}, {0, 99, 60}}, Call::Run, 1, {"0-999", "0-99"}, {}, 0, 1},
        {"ahead by 3 at 0:03 on 4th down (rule d)", kVisitor, 4, 0, 3, 3, 4, 5, 50, {}, Call::Kneel, 7, {}},
        {"tied at 1:30 at opp 30: a run to set up the kick", kHome, 4, 1, 30, 0, 2, 10, 30,
         {{0, 999, 999}, {0, 99, 0}}, Call::Run, 0, {"0-999", "0-99"}},
        {"tied at 0:10 at opp 30: field goal", kVisitor, 4, 0, 10, 0, 2, 10, 70, {}, Call::FieldGoal, 0, {"0-999"}},
        {"trailing by 2 at 3:00, 4th down at opp 20, willing, no reach", kHome, 4, 3, 0, -2, 4, 6, 20, {},
         Call::FieldGoal, 0, {"0-999"}, {{gp::kFourthDownWillingness, 100}}, 300},
        {"4th and 2 at opp 45, reach 14, unwilling: punt", kHome, 1, 10, 0, 0, 4, 2, 45, {{0, 999, 999}},
         Call::Punt, 0, {"0-999", "0-29"}, {{gp::kFourthDownWillingness, 0}}, 400 + 14 * 16},
        {"4th and 2 at opp 39, reach 14, unwilling: field goal", kVisitor, 1, 10, 0, 0, 4, 2, 61, {{0, 999, 999}},
         Call::FieldGoal, 0, {"0-999", "0-29"}, {{gp::kFourthDownWillingness, 0}}, 400 + 14 * 16},
        {"4th and 5 at opp 44, willing: punt by the 42-yard rule", kHome, 1, 10, 0, 0, 4, 5, 44,
         {{0, 999, 999}, {0, 29, 0}}, Call::Punt, 0, {"0-999", "0-29"}, {{gp::kFourthDownWillingness, 100}}},
        {"4th and 3 at opp 44, willing, r 999: goes for it", kHome, 1, 10, 0, 0, 4, 3, 44,
         {{0, 999, 999}, {0, 29, 0}, {0, 99, 0}}, Call::Pass, 0, {"0-999", "0-29", "0-99"},
         {{gp::kFourthDownWillingness, 100}}},
        {"rating 400 has reach 0: 4th and 1 at opp 25 is in range", kHome, 1, 10, 0, 0, 4, 1, 25, {{0, 999, 999}},
         Call::FieldGoal, 0, {"0-999", "0-29"}, {{gp::kFourthDownWillingness, 0}}, 400},
        {"rating 400 has reach 0: at opp 26 a punt", kHome, 1, 10, 0, 0, 4, 1, 26, {{0, 999, 999}}, Call::Punt, 0,
         {"0-999", "0-29"}, {{gp::kFourthDownWillingness, 0}}, 400},
        {"rating 416 has reach 1: at opp 26 a field goal", kHome, 1, 10, 0, 0, 4, 1, 26, {{0, 999, 999}},
         Call::FieldGoal, 0, {"0-999", "0-29"}, {{gp::kFourthDownWillingness, 0}}, 416},
        {"trailing by 14 at 4:00, 4th and 3: depth 1", kHome, 4, 4, 0, -14, 4, 3, 40, {}, Call::Pass, 1, {"0-999"}},
        {"trailing by 14 at 4:00, 4th and 4: depth 2", kVisitor, 4, 4, 0, -14, 4, 4, 60, {}, Call::Pass, 2, {"0-999"}},
        {"trailing by 5 at 1:00, 4th and 3: depth 2", kHome, 4, 1, 0, -5, 4, 3, 40, {}, Call::Pass, 2, {"0-999"}},
        {"trailing by 2 at 0:05 on 4th down out of range: the last-play throw", kHome, 4, 0, 5, -2, 4, 10, 45,
         {{0, 999, 999}}, Call::Pass, 3, {"0-999"}},
        {"two-minute drill at 1:00, r 300: depth 3", kHome, 4, 1, 0, -5, 2, 10, 40, {{0, 999, 300}}, Call::Pass, 3,
         {"0-999"}},
        {"two-minute drill at 0:30, r 300 lowered by 200: depth 4", kHome, 4, 0, 30, -5, 2, 10, 40, {{0, 999, 300}},
         Call::Pass, 4, {"0-999"}},
        {"big lead, r 94: a run", kHome, 3, 8, 0, 21, 1, 10, 50, {{0, 999, 94}, {0, 99, 0}}, Call::Run, 0,
         {"0-999", "0-99"}, {{2, 1}}},
        {"big lead, r 95: the plan's 1 % run share passes", kHome, 3, 8, 0, 21, 1, 10, 50,
         {{0, 999, 95}, {0, 99, 0}}, Call::Pass, 0, {"0-999", "0-99"}, {{2, 1}}},
        {"depth 4 capped at 2 with 8 yards to goal", kHome, 1, 10, 0, 0, 1, 8, 8, {{0, 999, 999}, {0, 99, 0}},
         Call::Pass, 2, {"0-999", "0-99"}, {{17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 100}}},
        {"depth 4 capped at 3 with 15 yards to goal", kVisitor, 1, 10, 0, 0, 1, 10, 85, {{0, 999, 999}, {0, 99, 0}},
         Call::Pass, 3, {"0-999", "0-99"}, {{17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 100}}},
        {"plan int 29 at 0 inside the 20: 20 % falls to 1 %, r 16 runs", kHome, 1, 10, 0, 0, 1, 10, 15,
         {{0, 999, 16}, {0, 99, 0}}, Call::Run, 0, {"0-999", "0-99"}, {{2, 20}, {29, 0}}},
        {"plan int 29 at 0 inside the 20: r 17 passes", kHome, 1, 10, 0, 0, 1, 10, 15, {{0, 999, 17}, {0, 99, 0}},
         Call::Pass, 0, {"0-999", "0-99"}, {{2, 20}, {29, 0}}},
        {"plan int 29 at 0 at the opp 20: no change, r 206 runs", kHome, 1, 10, 0, 0, 1, 10, 20,
         {{0, 999, 206}, {0, 99, 0}}, Call::Run, 0, {"0-999", "0-99"}, {{2, 20}, {29, 0}}},
        {"plan int 29 at 100 inside the 20: 90 % rises to 98 %, r 986 runs", kVisitor, 1, 10, 0, 0, 1, 10, 85,
         {{0, 999, 986}, {0, 99, 0}}, Call::Run, 0, {"0-999", "0-99"}, {{2, 90}, {29, 100}}},
        {"plan int 29 at 100 inside the 20: r 987 passes", kVisitor, 1, 10, 0, 0, 1, 10, 85,
         {{0, 999, 987}, {0, 99, 0}}, Call::Pass, 0, {"0-999", "0-99"}, {{2, 90}, {29, 100}}},
        {"empty run mix: up the middle", kHome, 1, 10, 0, 0, 1, 10, 50, {{0, 999, 0}, {0, 99, 99}}, Call::Run, 3,
         {"0-999", "0-99"}, {{22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {28, 0}}},
        {"empty pass mix: depth 1", kHome, 1, 10, 0, 0, 1, 10, 50, {{0, 999, 999}, {0, 99, 0}}, Call::Pass, 1,
         {"0-999", "0-99"}, {{17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}}},
    };
    // clang-format on
    for (const Situation& s : cases) {
        // Every case gets a new league and scoreboard, so the plan ints and the kicker rating set
        // by CallIn do not carry over.
        SCOPED_TRACE(s.what);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        DrawTrace trace;
        std::vector<int> raws;
        for (const WantedDraw& w : s.draws) raws.push_back(RawFor(w.lo, w.hi, w.value));
        ScriptedDraws draws(raws);
        const auto before = Counters(*dlg);
        const Outcome out = CallIn(*dlg, league, s);
        // A run or a pass of the plan or the charts counts its type or depth and the play; nothing else
        // counts.
        auto expected = before;
        const auto side = static_cast<std::size_t>(s.side);
        if (s.call == Call::Run) {
            // A run adds one to counter 7 * side + type. For example, a visitor run of type 1 adds
            // to counter 8.
            ++expected[7 * side + static_cast<std::size_t>(s.detail)];
            // Every counted run or pass also adds one to its side's play count, at 24 + side.
            ++expected[24 + side];
        } else if (s.call == Call::Pass) {
            // A pass adds one to counter 14 + 5 * side + depth. For example, a visitor pass of
            // depth 2 adds to counter 21.
            ++expected[14 + 5 * side + static_cast<std::size_t>(s.detail)];
            ++expected[24 + side];
        }
        EXPECT_EQ(Counters(*dlg), expected);
        // The calls are compared by name so that a failure shows both calls readably.
        EXPECT_EQ(CallName(out.call), std::string(CallName(s.call)));
        // A detail of -1 marks a case whose run type or pass depth is not checked.
        if (s.detail >= 0) {
            EXPECT_EQ(out.detail, s.detail);
        }
        EXPECT_EQ(trace.Ranges(), s.ranges);
    }
}

// Over every pair of the two 0-9 draws, the share of backed-up runs at the own 2 and the own 5.
TEST(PlayCall, BackedUpRunsComeNineteenTimesInTwentyAtTheOwnTwoAndHalfTheTimeAtTheFive) {
    // From home's side, spot 98 is its own 2 and spot 95 its own 5. Of the 100 draw pairs, 95 and
    // 50 of them should give backed-up runs.
    for (const auto& [spot, runsIn100] : {std::pair{98, 95}, std::pair{95, 50}}) {
        SCOPED_TRACE(spot);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        // The game plan always passes: whatever runs is a backed-up run.
        for (int k = 0; k < 16; ++k) league.prefs.GamePlan(kHomeTeam)[k] = 1;
        int runs = 0;
        for (int k1 = 0; k1 < 10; ++k1) {
            for (int k2 = 0; k2 < 10; ++k2) {
                // The first draw is made only beyond the own 3; a hit is followed by the type 3-5.
                std::vector<int> raws = {RawFor(0, 999, 999)};
                if (spot > 97) raws.push_back(RawFor(0, 9, k1));
                if (spot <= 97 || k1 == 0) raws.push_back(RawFor(0, 9, k2));
                raws.push_back(RawFor(3, 5, 5));
                ScriptedDraws draws(raws);
                // The same scoreboard serves all 100 calls. CallIn rewrites the clock, score and
                // field each time, while the call counters keep adding up.
                const Outcome out =
                    CallIn(*dlg, league, {"", kHome, 1, 10, 0, 0, 1, 10, spot, {}, Call::Run, -1, {}});
                if (out.call == Call::BackedUpRun) {
                    ++runs;
                    EXPECT_EQ(out.detail, 5);
                } else {
                    EXPECT_EQ(out.call, Call::Pass);
                }
            }
        }
        EXPECT_EQ(runs, runsIn100);
        // Only the calls that were not backed-up runs add to home's play count, so it ends at 100
        // minus the runs.
        EXPECT_EQ(dlg->m_state[gs::kPlaysCalled + kHome], 100 - runsIn100);
    }
}

// The hurry-up and the timeout wishes are set afresh for every call.
TEST(PlayCall, HurryAndTimeoutWishesFollowTheClock) {
    // Describes one clock case: the situation, and the hurry-up flag and the two teams' timeout
    // wishes expected after the call.
    struct Case {
        const char* what;
        int period, min, sec, lead, spot;
        int hurry, homeWish, visitorWish;
    };
    const Case cases[] = {
        {"leading at 2:30 of Q4: the defence wants its timeouts", 4, 2, 30, 3, 50, 0, 0, 1},
        {"trailing by 10 at 6:00 of Q4: hurry", 4, 6, 0, -10, 50, 1, 0, 0},
        {"end of the half in range: timeout and hurry", 2, 0, 40, 0, 40, 1, 1, 0},
        {"first quarter: nothing, earlier wishes cleared", 1, 10, 0, 0, 50, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        // All three flags start at 1, so the cases that expect 0 show that the call clears them.
        dlg->m_state[gs::kHurryUp] = 1;
        dlg->m_state[gs::kTimeoutRequest + kHome] = 1;
        dlg->m_state[gs::kTimeoutRequest + kVisitor] = 1;
        // No draws are scripted, because only the flags set before the play is chosen are checked
        // here.
        ScriptedDraws draws(std::vector<int>{});
        Situation s{"", kHome, c.period, c.min, c.sec, c.lead, 1, 10, c.spot, {}, Call::Run, -1, {}};
        CallIn(*dlg, league, s);
        EXPECT_EQ(dlg->m_state[gs::kHurryUp], c.hurry);
        EXPECT_EQ(dlg->m_state[gs::kTimeoutRequest + kHome], c.homeWish);
        EXPECT_EQ(dlg->m_state[gs::kTimeoutRequest + kVisitor], c.visitorWish);
    }
}

}  // namespace
