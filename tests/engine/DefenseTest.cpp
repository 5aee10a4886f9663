// The defence: the choice of front, the lineups of the four fronts, the read of the offence's calls
// and its variation by the offence's play caller.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Field.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Draws of the lineups: one per row.
constexpr int kRows43 = 11, kRows34 = 11, kRowsNickel = 12, kRowsGoalLine = 10;

// The number of lineup draws a front makes, one per row. Any front other than the three named
// counts as goal line.
int RowsOf(int front) {
    switch (front) {
        case kFront43:
            return kRows43;
        case kFront34:
            return kRows34;
        case kFrontNickel:
            return kRowsNickel;
        default:
            return kRowsGoalLine;
    }
}

// Collects the 11 defensive on-field ints into a set, so a size of 11 proves no line was placed
// twice.
std::set<int> DefenceOnField(const CScoreboardDlg& dlg) {
    std::set<int> lines;
    for (int k = 0; k < 11; ++k) lines.insert(dlg.m_state[gs::kDefenseOnField + k]);
    return lines;
}

// ---- the choice of front ---------------------------------------------------------------------------------

struct FrontCase {
    const char* name;
    int offense;  // side with the ball; the home side plays a 4-3, the visitor a 3-4
    // toGoal is the offence's yards to its target goal. defenseLead is the defence's score minus
    // the offence's, negative when the defence trails.
    int period, minutes, down, toGo, toGoal, defenseLead;
    int e;  // the rule-4 draw, -1 when no draw may come before the lineup's
    // The formation expected in both gs::kFormation and gs::kFormationAtBuild.
    int front;
};

// The rows walk the rules in order. Against a home offence, third and 2 at midfield gives the
// goal-line front on e 59 and the visitor's 3-4 on e 60; with the home 4-3 defending, e 60 gives
// the 4-3.
TEST(DefensiveFront, FollowsTheRulesInOrder) {
    const FrontCase cases[] = {
        {"third and 2 at midfield, e 59", kHome, 1, 10, 3, 2, 50, 0, 59, kFrontGoalLine},
        {"third and 2 at midfield, e 60", kHome, 1, 10, 3, 2, 50, 0, 60, kFront34},
        {"third and 2 at midfield against a 4-3", kVisitor, 1, 10, 3, 2, 50, 0, 60, kFront43},
        {"second and goal from the 2", kHome, 1, 10, 2, 2, 2, 0, -1, kFrontGoalLine},
        {"first and goal from the 1", kHome, 1, 10, 1, 1, 1, 0, 0, kFront34},
        {"late lead, ball at the defence's 40", kHome, 4, 1, 1, 10, 40, 3, -1, kFrontNickel},
        {"late lead, ball at the defence's 40, visitor's ball", kVisitor, 4, 1, 1, 10, 40, 3, -1,
         kFrontNickel},
        {"late lead, ball at the defence's 5", kHome, 4, 1, 1, 5, 5, 3, 0, kFront34},
        {"late deficit at the 40", kHome, 4, 1, 1, 10, 40, -3, -1, kFrontGoalLine},
        {"big lead at the 40 with time left", kHome, 4, 12, 1, 10, 40, 21, -1, kFrontNickel},
        {"lead of 14 with 7:00 left", kHome, 4, 7, 1, 10, 40, 14, 0, kFront34},
        {"end of the half at the 40", kHome, 2, 1, 1, 10, 40, 0, -1, kFrontNickel},
        {"second and 8, e 44", kHome, 1, 10, 2, 8, 60, 0, 44, kFrontNickel},
        {"second and 8, e 45", kHome, 1, 10, 2, 8, 60, 0, 45, kFront34},
        {"third and 8, e 84", kHome, 1, 10, 3, 8, 60, 0, 84, kFrontNickel},
        {"third and 4, e 49", kHome, 1, 10, 3, 4, 60, 0, 49, kFrontNickel},
        {"third and 4, e 50", kHome, 1, 10, 3, 4, 60, 0, 50, kFront34},
        {"fourth and 1, e 94", kHome, 1, 10, 4, 1, 60, 0, 94, kFrontGoalLine},
        {"third and 1, e 94", kHome, 1, 10, 3, 1, 60, 0, 94, kFront34},
    };
    // A new league per row, since rows differ only in the state set below.
    for (const FrontCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        st[gs::kPossession] = c.offense;
        st[gs::kPeriod] = c.period;
        st[gs::kMinutes] = c.minutes;
        st[gs::kDown] = c.down;
        st[gs::kToGo] = c.toGo;
        // The spot is computed from the offence and its yards to goal, so a row reads the same
        // whichever way the offence attacks.
        st[gs::kBallSpot] = field::SpotFromTargetGoal(c.offense, c.toGoal);
        // Both scores are based at 10, so a lead of -3 gives the defence 7 rather than a negative
        // score.
        st.Score(1 - c.offense) = 10 + c.defenseLead;
        st.Score(c.offense) = 10;
        DrawTrace trace;
        // One scripted value in 0-99: e for the rule-4 draw, or 0 when no such draw is expected.
        // The trace count below then shows whether rule 4 drew at all.
        ScriptedDraws draws({{0, 99, c.e < 0 ? 0 : c.e}});
        dlg->ChooseDefensiveFormation();
        EXPECT_EQ(st[gs::kFormation], c.front);
        EXPECT_EQ(st[gs::kFormationAtBuild], c.front);
        // ChooseDefensiveFormation must return with possession still held by the offence.
        EXPECT_EQ(st[gs::kPossession], c.offense) << "possession goes back to the offence";
        // The front's row draws plus one when rule 4 drew. The 3-4 after e 60 makes 11 + 1 = 12,
        // and the nickel with no rule-4 draw also makes 12.
        EXPECT_EQ(static_cast<int>(trace.Ranges().size()), RowsOf(c.front) + (c.e < 0 ? 0 : 1));
        const std::set<int> lines = DefenceOnField(*dlg);
        EXPECT_EQ(lines.size(), 11u);
        // Every on-field line must lie in the defence's own block of kLinesPerSide lines, starting
        // at FirstLine of that side.
        EXPECT_GE(*lines.begin(), FirstLine(1 - c.offense));
        EXPECT_LT(*lines.rbegin(), FirstLine(1 - c.offense) + kLinesPerSide);
    }
}

// ---- the lineups ----------------------------------------------------------------------------------------

// Gives every defensive slot of a side a line of its own (slot 42 + k holds the side's line k), so
// that each pick shows which slot it came from.
void DistinctDefensiveSlots(CScoreboardDlg& dlg, int side) {
    // Slot dc::kDefenseFirst + k gets line FirstLine(side) + k for all 42 slots. Subtracting
    // FirstLine from a pick therefore gives back its slot offset, which the check at the end of
    // ExpectStringsByThreshold relies on.
    for (int k = 0; k < 42; ++k) dlg.m_state.Depth(side, dc::kDefenseFirst + k) = FirstLine(side) + k;
}

// One lineup row: the on-field state int it fills, the depth slot of its first string (the second
// string is the next slot), and the amount added to the first-string share to give the row's
// threshold.
struct Expected {
    int onField;
    int firstSlot;
    int offset;
};

// Row by row in draw order, the draw just below the first-string threshold and the draw at it
// alternate: the first string plays, then the second, and so on.
void ExpectStringsByThreshold(int defense, int front, const std::vector<Expected>& rows) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);  // shares 85/35
    // The defence is the side without the ball.
    dlg->m_state[gs::kPossession] = 1 - defense;
    DistinctDefensiveSlots(*dlg, defense);
    std::vector<int> raws;
    for (std::size_t i = 0; i < rows.size(); ++i)
        raws.push_back(RawFor(0, 99, 85 + rows[i].offset - 1 + static_cast<int>(i % 2)));
    ScriptedDraws draws(raws);
    if (front == kFront43)
        dlg->SetDefense43();
    else
        dlg->SetDefense34();
    // Every scripted draw must be used: one per row.
    EXPECT_EQ(draws.Used(), static_cast<int>(rows.size()));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Even rows expect firstSlot and odd rows firstSlot + 1, matching the alternating draws
        // above.
        const int slot = rows[i].firstSlot + static_cast<int>(i % 2);
        EXPECT_EQ(dlg->m_state[rows[i].onField], FirstLine(defense) + slot - dc::kDefenseFirst)
            << "row " << i + 1 << ", int " << rows[i].onField;
    }
}

// Home plays the 4-3 and the visitor the 3-4. Each list is in draw order, so the right end is
// drawn before the left and the two safeties come last with offset 13.
TEST(DefensiveLineup, BaseFrontsDrawEachRowAgainstItsThreshold) {
    ExpectStringsByThreshold(kHome, kFront43,
                             {{219, dc::kRDE, 10},
                              {216, dc::kLDE, 10},
                              {218, dc::kRDT, 8},
                              {217, dc::kLDT, 8},
                              {221, dc::kMLB, 7},
                              {222, dc::kRLB, 7},
                              {220, dc::kLLB, 7},
                              {224, dc::kRCB, 7},
                              {223, dc::kLCB, 7},
                              {225, dc::kSS, 13},
                              {226, dc::kFS, 13}});
    ExpectStringsByThreshold(kVisitor, kFront34,
                             {{218, dc::kRDE, 10},
                              {216, dc::kLDE, 10},
                              {217, dc::kNT, 10},
                              {221, dc::kRILB, 7},
                              {220, dc::kLILB, 7},
                              {222, dc::kRLB, 7},
                              {219, dc::kLLB, 7},
                              {224, dc::kRCB, 7},
                              {223, dc::kLCB, 7},
                              {225, dc::kSS, 13},
                              {226, dc::kFS, 13}});
}

struct MemberCase {
    const char* name;
    int defense;  // home: a 4-3 franchise; visitor: a 3-4 franchise
    // kFrontNickel or kFrontGoalLine; the test calls the matching setter directly.
    int front;
    // Expected on-field players ints 216-226 as (position, rank) of the fixture team.
    std::array<std::pair<int, int>, 11> players;
    std::pair<int, int> markedOffField;  // position 0: nobody
};

// With every draw 0, each row takes its first string wherever it can. The rows then show which
// depth ranks each kind of franchise sends on, such as defensive tackle rank 2 in the 3-4 nickel.
TEST(DefensiveLineup, NickelAndGoalLineMembersOfBothKindsOfFranchise) {
    const MemberCase cases[] = {
        {"4-3 nickel: the right tackle at nose tackle, the second middle linebacker plays",
         kHome,
         kFrontNickel,
         {{{kPosDE, 0},
           {kPosDT, 1},
           {kPosDE, 1},
           {kPosLB, 3},
           {kPosLB, 1},
           {kPosLB, 4},
           {kPosCB, 0},
           {kPosCB, 2},
           {kPosCB, 1},
           {kPosS, 0},
           {kPosS, 1}}},
         {kPosLB, 0}},
        {"3-4 nickel: the nose tackle, both outside linebackers, the left inside linebacker plays",
         kVisitor,
         kFrontNickel,
         {{{kPosDE, 0},
           {kPosDT, 2},
           {kPosDE, 1},
           {kPosLB, 3},
           {kPosLB, 1},
           {kPosLB, 4},
           {kPosCB, 0},
           {kPosCB, 2},
           {kPosCB, 1},
           {kPosS, 0},
           {kPosS, 1}}},
         {kPosLB, 2}},
        {"4-3 goal line: inside linebacker from the search",
         kHome,
         kFrontGoalLine,
         {{{kPosDE, 0},
           {kPosDT, 0},
           {kPosDT, 1},
           {kPosDE, 1},
           {kPosLB, 3},
           {kPosLB, 1},
           {kPosLB, 0},
           {kPosLB, 4},
           {kPosCB, 0},
           {kPosCB, 1},
           {kPosS, 1}}},
         {0, 0}},
        {"3-4 goal line: both nose tackles, inside linebacker from the search",
         kVisitor,
         kFrontGoalLine,
         {{{kPosDE, 0},
           {kPosDT, 0},
           {kPosDT, 2},
           {kPosDE, 1},
           {kPosLB, 3},
           {kPosLB, 0},
           {kPosLB, 2},
           {kPosLB, 4},
           {kPosCB, 0},
           {kPosCB, 1},
           {kPosS, 1}}},
         {0, 0}},
    };
    for (const MemberCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        dlg->m_state[gs::kPossession] = 1 - c.defense;
        DrawTrace trace;
        ScriptedDraws draws({}, 0);  // every draw 0: first strings wherever they can play
        if (c.front == kFrontNickel)
            dlg->SetDefenseNickel();
        else
            dlg->SetDefenseGoalLine();
        // One draw per row of the front, and no more.
        EXPECT_EQ(static_cast<int>(trace.Ranges().size()), RowsOf(c.front));
        EXPECT_EQ(dlg->m_state[gs::kFormation], c.front);
        // The fixture team of the defending side, used to look up lines by position and rank.
        const int team = c.defense == kHome ? kHomeTeam : kVisitorTeam;
        for (int k = 0; k < 11; ++k) {
            const auto [position, rank] = c.players[static_cast<std::size_t>(k)];
            EXPECT_EQ(dlg->m_state[gs::kDefenseOnField + k], league.LineOf(team, position, rank))
                << "int " << 216 + k;
        }
        // Only the nickel rows name a player kept off: linebacker rank 0 for the 4-3 and rank 2
        // for the 3-4.
        if (c.markedOffField.first != 0) {
            const int line = league.LineOf(team, c.markedOffField.first, c.markedOffField.second);
            EXPECT_TRUE(dlg->IsPlaced(line)) << "the first-choice middle linebacker keeps his mark";
            EXPECT_EQ(DefenceOnField(*dlg).count(line), 0u) << "and stays off the field";
        }
    }
}

// Int 221 of the goal-line front is filled without a draw. The rows expect linebacker rank 1, then
// rank 2 if rank 1 is hurt, then defensive end rank 2 once both are hurt.
TEST(DefensiveLineup, GoalLineInsideLinebackerIsAnAbleUnplacedDefender) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> hurt;  // (position, rank) of the home team
        std::pair<int, int> expected;
    };
    const Case cases[] = {
        {"the search's choice", {}, {kPosLB, 1}},
        {"the search's choice is hurt: the next able linebacker", {{kPosLB, 1}}, {kPosLB, 2}},
        {"no able linebacker left: the first able defender", {{kPosLB, 1}, {kPosLB, 2}}, {kPosDE, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        // The visitor has the ball, so the home side defends.
        dlg->m_state[gs::kPossession] = kVisitor;
        for (const auto& [position, rank] : c.hurt)
            dlg->Line(league.LineOf(kHomeTeam, position, rank))[gl::kInjury] = kHurtInGame;
        DrawTrace trace;
        ScriptedDraws draws({}, 0);
        dlg->SetDefenseGoalLine();
        // The draw count stays at the front's row count, so the search adds no draw of its own.
        EXPECT_EQ(static_cast<int>(trace.Ranges().size()), kRowsGoalLine) << "no draw for him";
        const int line = league.LineOf(kHomeTeam, c.expected.first, c.expected.second);
        EXPECT_EQ(dlg->m_state[221], line);
        EXPECT_TRUE(dlg->IsPlaced(line));
        // Whoever the search picks, the 11 on-field lines remain distinct.
        EXPECT_EQ(DefenceOnField(*dlg).size(), 11u);
    }
}

// ---- the read and its variation
// -----------------------------------------------------------------------------

struct ReadCase {
    const char* name;
    int defensiveCalling;  // of the defending (visitor) coach; 0: no coach names the franchise
    // The value written to gs::kPlaysCalled. Below 10 calls the key stays at 1.
    int plays;
    // Per-type call counts, written to gs::kRunCalls and gs::kPassCalls.
    std::array<int, 7> runs;
    std::array<int, 5> passes;
    int pass, detail;  // the current call, already counted
    // The gs::kKeyLevel expected after the read.
    int key;
};

// In these rows the key starts at 1 and each comparison that gives the call away adds 1. The same
// 6-of-21 counts give 2 against calling 60 but 1 against calling 1 or with no coach. A kneel-down
// (detail 7) skips the type comparison.
TEST(DefensiveRead, KeyRisesWithEachComparisonThatGivesThePlayAway) {
    const ReadCase cases[] = {
        {"fewer than 10 calls", 100, 9, {0, 0, 0, 9, 0, 0, 0}, {}, 0, 3, 1},
        {"6 of 21 up the middle against calling 60", 60, 21, {0, 1, 0, 6, 1, 1, 0}, {2, 5, 3, 1, 1}, 0, 3, 2},
        {"the same against calling 1", 1, 21, {0, 1, 0, 6, 1, 1, 0}, {2, 5, 3, 1, 1}, 0, 3, 1},
        {"the same with no coach for the franchise", 0, 21, {0, 1, 0, 6, 1, 1, 0}, {2, 5, 3, 1, 1}, 0, 3, 1},
        {"21 runs up the middle: both comparisons", 60, 21, {0, 0, 0, 21, 0, 0, 0}, {}, 0, 3, 3},
        {"a kneel-down makes no type comparison", 60, 21, {0, 0, 0, 21, 0, 0, 0}, {}, 0, 7, 2},
        {"deep passes of a passing team", 100, 20, {1, 1, 1, 1, 0, 0, 0}, {0, 4, 4, 0, 8}, 1, 4, 3},
        {"a balanced short pass", 100, 20, {2, 2, 2, 2, 1, 0, 0}, {1, 6, 3, 1, 0}, 1, 1, 1},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        if (c.defensiveCalling == 0) {
            // Team 7 is given to the visitor's coach record, so no coach names the visitor
            // franchise.
            league.coaches[1][staff::kTeam] = 7;
        } else {
            // Two coaches name the visitor: the last in array order counts.
            CoachRecord earlier = league.coaches[1];
            // The copy gets 100 minus the rating and is inserted in front, so only a read that
            // takes the last matching coach sees the row's rating.
            earlier[staff::kDefensePlayCalling] = 100 - c.defensiveCalling;
            league.coaches[1][staff::kDefensePlayCalling] = c.defensiveCalling;
            league.coaches.insert(league.coaches.begin(), earlier);
        }
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        st[gs::kPossession] = kHome;
        st[gs::kPlaysCalled] = c.plays;
        for (int k = 0; k < 7; ++k) st[gs::kRunCalls + k] = c.runs[static_cast<std::size_t>(k)];
        for (int k = 0; k < 5; ++k) st[gs::kPassCalls + k] = c.passes[static_cast<std::size_t>(k)];
        st[gs::kPassCall] = c.pass;
        st[gs::kCallDetail] = c.detail;
        DrawTrace trace;
        dlg->ReadOffenseTendencies();
        EXPECT_EQ(st[gs::kKeyLevel], c.key);
        // The read makes no random draw.
        EXPECT_TRUE(trace.Entries().empty());
    }
}

// Raw values that make RandomTwoSided(0, 99, 50, percentBelow, 20, 20) give b (above the mode).
std::vector<int> RawsForTwoSided(int percentBelow, int b) {
    // Runs RandomTwoSided against one candidate script after another. The first raw stays at
    // sys::kRandMax, only the second is searched upward from 0, and the first pair giving b is
    // returned.
    CLeagueLogic logic;
    for (int r = 0; r <= sys::kRandMax; ++r) {
        std::vector<int> raws = {sys::kRandMax, r};
        ScriptedDraws draws(raws, 0);
        if (logic.RandomTwoSided(0, 99, 50, percentBelow, 20, 20) == b) return raws;
    }
    // Records the failure but returns an empty script, so the calling test carries on.
    ADD_FAILURE() << "no raw value gives " << b;
    return {};
}

// The home coach rates 70 at offensive play calling, and one TwoSided draw varies the key. In
// these rows, b up to 82 keeps the key, 83 to 96 lowers it by one, and 97 or more sets it to 1.
TEST(DefensiveRead, OffensivePlayCallerDisguisesThePlay) {
    struct Case {
        int key, b, expected;
    };
    const Case cases[] = {
        {1, 82, 1}, {1, 83, 0}, {1, 96, 0}, {1, 97, 1}, {1, 99, 1},
        {3, 82, 3}, {3, 90, 2}, {3, 97, 1}, {2, 98, 1},
    };
    // One league and one dialog serve every row; each row sets the key before the call.
    EngineLeague league;
    league.coaches[0][staff::kOffensePlayCalling] = 70;  // the home coach calls the offence
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPossession] = kHome;
    for (const Case& c : cases) {
        SCOPED_TRACE("key " + std::to_string(c.key) + ", b " + std::to_string(c.b));
        dlg->m_state[gs::kKeyLevel] = c.key;
        const std::vector<int> raws = RawsForTwoSided(30, c.b);
        DrawTrace trace;
        ScriptedDraws draws(raws, 0);
        dlg->VaryDefensiveKey();
        EXPECT_EQ(dlg->m_state[gs::kKeyLevel], c.expected);
        ASSERT_EQ(trace.Entries().size(), 1u);
        const DrawTraceEntry& e = trace.Entries()[0];
        EXPECT_EQ(e.kind, DrawKind::TwoSided);
        // All six arguments must match, not just the result. With this caller the percentBelow
        // argument is 30.
        EXPECT_EQ(std::vector<int>(e.args, e.args + 6), (std::vector<int>{0, 99, 50, 30, 20, 20}));
        EXPECT_EQ(e.result, c.b);
    }
}

}  // namespace
