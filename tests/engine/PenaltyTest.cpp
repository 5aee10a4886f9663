// Enforcing a foul: the penalty line, yards with half the distance, down and distance, first downs,
// kick fouls, safeties in the end zone, the second put back at 0:00 and ejections.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Every draw at the top of its range: no ejection on unsportsmanlike conduct.
std::vector<int> NoEjection() {
    // Returns a single raw value. The ejection cases show that a first 0-99 draw of 10 or more
    // brings no ejection, so this top value keeps code 15 from ejecting anyone and from drawing
    // again.
    return {sys::kRandMax};
}

// Describes one enforcement case: the ball state before the foul, the name that should be printed,
// and the ball state and stats expected after it.
struct Enforcement {
    const char* what;
    // offense is the side with the ball, penalized is the side passed to EnforcePenalty, and code
    // is the catalogue number of the foul.
    int offense, penalized, code;
    // spot is the ball spot before the foul. foulSpot is where a spot foul happened; the cases
    // give 0 when the foul is taken from the ball spot. Home attacks toward spot 0 and the visitor
    // toward 100.
    int spot, foulSpot, down, toGo;
    const char* name;
    int newSpot, newDown, newToGo;
    int yards;        // booked to the fouling side
    int foulingSide;  // whose penalty count rises
    // Whether the offence is credited with a first down. The same flag is checked against
    // kSeparator.
    bool firstDown;
};

// Worked numbers: home holding at spot 80 moves the ball 10 away from spot 0, to 90, and 1st and
// 10 becomes 1st and 20. Defensive holding at spot 8 can only go half the distance, to 4, so the
// expected result is 1st and 4 with 4 yards booked. Grounding by home from spot 60 with the passer
// at 74 goes back to 74, books 14, and turns 2nd and 10 into 3rd and 24.
TEST(Penalty, EnforcementMovesTheBallAndSetsDownAndDistance) {
    const std::vector<Enforcement> cases = {
        {"5-yard offensive foul at the own 1: 0 yards", kHome, kHome, 1, 99, 0, 2, 7, "False Start", 99, 2, 7,
         0, kHome, false},
        {"the same for the visitor", kVisitor, kVisitor, 1, 1, 0, 2, 7, "False Start", 1, 2, 7, 0, kVisitor,
         false},
        {"10 yards at the own 20: 10", kHome, kHome, 5, 80, 0, 1, 10, "Illegal Use of the Hands", 90, 1, 20,
         10, kHome, false},
        {"holding on the field at the own 19: 9", kVisitor, kVisitor, 3, 19, 15, 1, 10, "Offensive Holding",
         10, 1, 19, 9, kVisitor, false},
        {"5-yard defensive foul on 3rd and 3: first down", kHome, kVisitor, 10, 40, 0, 3, 3, "Offsides", 35,
         1, 10, 5, kVisitor, true},
        {"defensive holding on 3rd and 20: automatic first down", kVisitor, kHome, 4, 30, 0, 3, 20,
         "Defensive Holding", 35, 1, 10, 5, kHome, true},
        {"defensive holding at the opponent's 8: half the distance, first and goal", kHome, kVisitor, 4, 8, 0,
         2, 8, "Defensive Holding", 4, 1, 4, 4, kVisitor, true},
        {"defensive foul short of the line to gain", kVisitor, kHome, 11, 50, 0, 2, 8, "Encroachment", 55, 2,
         3, 5, kHome, false},
        {"grounding 14 yards back: 14 and loss of down", kHome, kHome, 14, 60, 74, 2, 10,
         "Intentional Grounding", 74, 3, 24, 14, kHome, false},
        {"grounding 5 yards back: 10", kVisitor, kVisitor, 14, 50, 45, 1, 10, "Intentional Grounding", 40, 2,
         20, 10, kVisitor, false},
        {"grounding at the own 8 with the passer on the field: half the distance", kHome, kHome, 14, 92, 95,
         2, 10, "Intentional Grounding", 96, 3, 14, 4, kHome, false},
        {"pass interference at the foul spot", kHome, kVisitor, 8, 40, 15, 2, 10,
         "Defensive Pass Interference", 15, 1, 10, 25, kVisitor, true},
        {"pass interference inside the 10: goal to go", kVisitor, kHome, 8, 50, 94, 3, 12,
         "Defensive Pass Interference", 94, 1, 6, 44, kHome, true},
        {"pass interference in the end zone: ball at the 1", kHome, kVisitor, 8, 40, -5, 2, 10,
         "Defensive Pass Interference", 1, 1, 1, 39, kVisitor, true},
        {"pass interference on the goal line: ball at the 1", kVisitor, kHome, 8, 60, 100, 2, 10,
         "Defensive Pass Interference", 99, 1, 1, 39, kHome, true},
        {"pass interference behind the line: 0 yards", kHome, kVisitor, 8, 40, 43, 2, 10,
         "Defensive Pass Interference", 40, 1, 10, 0, kVisitor, true},
        {"punt-return kick foul by the receivers: yards only", kHome, kVisitor, 44, 40, 0, 4, 7,
         "Holding on the Punt Return", 30, 4, 7, 10, kVisitor, false},
        {"punt-return kick foul near the receivers' goal line: half the distance", kHome, kVisitor, 45, 12, 0,
         4, 7, "Illegal Use of Hands on the Punt Return", 6, 4, 7, 6, kVisitor, false},
        {"kick-return foul by the kicking side: yards only", kVisitor, kVisitor, 54, 60, 0, 1, 10,
         "Face Mask on the Kick Return", 55, 1, 10, 5, kVisitor, false},
        {"unsportsmanlike conduct by the offence: 15 more to go", kHome, kHome, 15, 50, 0, 2, 5,
         "Unsportsmanlike Conduct", 65, 2, 20, 15, kHome, false},
        {"unsportsmanlike conduct by the defence: first down", kVisitor, kHome, 15, 50, 0, 2, 5,
         "Unsportsmanlike Conduct", 65, 1, 10, 15, kHome, true},
        {"illegal forward pass on 4th down: the down becomes 5", kHome, kHome, 22, 50, 0, 4, 2,
         "Illegal Forward Pass", 55, 5, 7, 5, kHome, false},
    };
    // Each case builds a new league and scoreboard, so penalty counts and first downs from one
    // case never reach the next one.
    for (const Enforcement& c : cases) {
        SCOPED_TRACE(c.what);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        st[gs::kPossession] = c.offense;
        st[gs::kBallSpot] = c.spot;
        st[gs::kFoulSpot] = c.foulSpot;
        st[gs::kDown] = c.down;
        st[gs::kToGo] = c.toGo;
        DrawTrace trace;
        // The draws are scripted for this scope only. Only the unsportsmanlike case is expected to
        // use them.
        ScriptedDraws draws(NoEjection(), sys::kRandMax);
        dlg->EnforcePenalty(c.penalized, c.code);

        // Only the one penalty sentence is expected. No ejection sentence appears, because the
        // scripted draw rules one out.
        EXPECT_EQ(dlg->m_playText.Text(),
                  "Penalty: " + dlg->m_abbreviation[static_cast<std::size_t>(c.penalized)] + " - " + c.name +
                      ".\r\n");
        // Away from the end zone, enforcement writes nothing to the line buffer. Compare the
        // safety test, where m_line is left holding the box-score line.
        EXPECT_EQ(dlg->m_line, "");
        EXPECT_EQ(st[gs::kBallSpot], c.newSpot);
        EXPECT_EQ(st[gs::kDown], c.newDown);
        EXPECT_EQ(st[gs::kToGo], c.newToGo);
        // Only the fouling side's penalty count rises. The next lines check that the yards are
        // booked to that side and that the other side stays at zero.
        EXPECT_EQ(st.TeamStat(c.foulingSide, ts18::kPenalties), 1);
        EXPECT_EQ(st.TeamStat(c.foulingSide, ts18::kPenaltyYds), c.yards);
        EXPECT_EQ(st.TeamStat(1 - c.foulingSide, ts18::kPenalties), 0);
        // A first down is credited to the offence even when the defence committed the foul.
        EXPECT_EQ(st.TeamStat(c.offense, ts18::kFirstDowns), c.firstDown ? 1 : 0);
        EXPECT_EQ(st[gs::kSeparator], c.firstDown ? 1 : 0);
        // No case here scores. Fouls in the end zone are covered by the safety test below.
        EXPECT_EQ(st.Score(kHome) + st.Score(kVisitor), 0);
        // Only code 15 makes a draw, and it makes exactly one: the ejection chance.
        EXPECT_EQ(trace.Ranges().size(), c.code == 15 ? 1u : 0u);
    }
}

// The flush pushes buffered writes into the file before the rewind. The loop then reads byte by
// byte until EOF, so the whole file is returned whatever its length.
std::string ReadBack(std::FILE* file) {
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int ch; (ch = std::fgetc(file)) != EOF;) text += static_cast<char>(ch);
    return text;
}

// The yards booked are the distance from the ball spot to the offence's own goal line. Home at
// spot 95 books 100 - 95 = 5, and the visitor at spot 3 books 3. A grounding foul exactly on the
// goal line (spot 0 for the visitor) still counts as in the end zone.
TEST(Penalty, FoulsInTheOwnEndZoneAreSafetiesWithAFreeKickFromTheTwenty) {
    struct Safety {
        int offense, code, spot, foulSpot;
        const char* penaltyLine;
        const char* boxText;
        int yards, kickSpot;
    };
    const Safety cases[] = {
        {kHome, 14, 95, 102,
         "Penalty: HOM - Intentional Grounding. Safety called on penalty in end zone.\r\n",
         "VIS - Safety, intentional grounding called in the end zone.\r\n", 5, 80},
        {kVisitor, 3, 3, -2, "Penalty: VIS - Offensive Holding. Safety called on penalty in end zone.\r\n",
         "HOM - Safety, holding called in the end zone.\r\n", 3, 20},
        {kVisitor, 14, 4, 0,
         "Penalty: VIS - Intentional Grounding. Safety called on penalty in end zone.\r\n",
         "HOM - Safety, intentional grounding called in the end zone.\r\n", 4, 20},
    };
    for (const Safety& c : cases) {
        SCOPED_TRACE(c.penaltyLine);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        // The foul happens in the second period, so the two points must appear in PeriodPoints for
        // period 2.
        st[gs::kPeriod] = 2;
        st[gs::kMinutes] = 7;
        st[gs::kSeconds] = 5;
        st[gs::kPossession] = c.offense;
        st[gs::kBallSpot] = c.spot;
        st[gs::kFoulSpot] = c.foulSpot;
        st[gs::kDown] = 3;
        st[gs::kToGo] = 6;
        std::FILE* log = std::tmpfile();
        std::FILE* box = std::tmpfile();
        ASSERT_TRUE(log && box);
        dlg->m_gameLogFile = log;
        dlg->m_boxScoreFile = box;
        dlg->m_writeGameLog = 1;
        dlg->m_writeBoxScore = 1;
        // Whatever is already in the buffer is written to the game log ahead of the penalty
        // sentence, as the ReadBack check on the log shows.
        dlg->m_line = "3-06-SIT ";  // the play's own text already in the buffer

        dlg->EnforcePenalty(c.offense, c.code);

        const int defense = 1 - c.offense;
        EXPECT_EQ(dlg->m_playText.Text(), c.penaltyLine);
        EXPECT_EQ(ReadBack(log), std::string("3-06-SIT ") + c.penaltyLine);
        // The box-score line is the score time followed by the safety text. It is both written to
        // the box file and left in m_line.
        const std::string boxLine = dlg->FormatScoreTime() + c.boxText;
        EXPECT_EQ(ReadBack(box), boxLine);
        EXPECT_EQ(dlg->m_line, boxLine);
        EXPECT_EQ(st.Score(defense), 2);
        EXPECT_EQ(st.PeriodPoints(defense, 2), 2);
        EXPECT_EQ(st.Score(c.offense), 0);
        EXPECT_EQ(st.TeamStat(c.offense, ts18::kPenalties), 1);
        EXPECT_EQ(st.TeamStat(c.offense, ts18::kPenaltyYds), c.yards);
        // Possession stays with the side that fouled, which then makes the free kick from its own
        // 20: spot 80 for home and 20 for the visitor.
        EXPECT_EQ(st[gs::kPossession], c.offense);
        EXPECT_EQ(st[gs::kBallSpot], c.kickSpot);
        EXPECT_EQ(st[gs::kDown], 1);
        EXPECT_EQ(st[gs::kToGo], 10);
        EXPECT_EQ(st[gs::kKickoffPending], 1);
        // The pointers are detached before fclose, so the scoreboard holds no pointer to a closed
        // file.
        dlg->m_gameLogFile = nullptr;
        dlg->m_boxScoreFile = nullptr;
        std::fclose(log);
        std::fclose(box);
    }
}

// One second is put back only for a defensive foul at 0:00 of period 2, 4 or 5. Periods 1 and 3,
// an offensive foul, and a clock not yet at zero (0:05) all leave the seconds unchanged.
TEST(Penalty, ADefensiveFoulAtZeroPutsOneSecondBackOnlyWhereTheHalfOrGameWouldEnd) {
    struct Clock {
        int period, sec, penalized, secondsAfter;
    };
    // Home has the ball: a visitor foul is defensive, a home foul offensive.
    const Clock cases[] = {
        {1, 0, kVisitor, 0}, {2, 0, kVisitor, 1}, {3, 0, kVisitor, 0}, {4, 0, kVisitor, 1},
        {5, 0, kVisitor, 1}, {2, 0, kHome, 0},    {2, 5, kVisitor, 5},
    };
    for (const Clock& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "period " << c.period << ", 0:0" << c.sec << ", fouled by " << c.penalized);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        dlg->m_state[gs::kPeriod] = c.period;
        dlg->m_state[gs::kMinutes] = 0;
        dlg->m_state[gs::kSeconds] = c.sec;
        // Code 10 is charged to the visitor, the defence here, and code 20 to home, the offence.
        dlg->EnforcePenalty(c.penalized, c.penalized == kHome ? 20 : 10);
        EXPECT_EQ(dlg->m_state[gs::kMinutes], 0);
        EXPECT_EQ(dlg->m_state[gs::kSeconds], c.secondsAfter);
    }
}

TEST(Penalty, NamesArePrintedAsTheCatalogueHasThemAndUnknownCodesAreRefused) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    const std::pair<int, const char*> names[] = {
        {5, "Illegal Use of the Hands"},
        {31, "Illegal Use of the Hands by the Defense"},
        {45, "Illegal Use of Hands on the Punt Return"},
        {57, "Illegal Use of the Hands on the Kick Return"},
        {40, "Kickoff went Out of Bounds"},
        {70, "Holding on the Interception Return"},
    };
    for (const auto& [code, name] : names) {
        // The play text is cleared before each call so that each check sees only its own penalty
        // sentence.
        dlg->m_playText.Clear();
        // Resetting the spot to 50 keeps every enforcement in midfield, away from goal-line and
        // half-distance handling.
        dlg->m_state[gs::kBallSpot] = 50;
        dlg->EnforcePenalty(kVisitor, code);
        EXPECT_EQ(dlg->m_playText.Text(), std::string("Penalty: VIS - ") + name + ".\r\n");
    }
    // These codes lie below, between and above the catalogue's entries. Each one must throw
    // std::invalid_argument, and the streamed code names the one that failed.
    for (int code : {0, 25, 35, 39, 51, 55, 65, 69, 71})
        EXPECT_THROW(dlg->EnforcePenalty(kHome, code), std::invalid_argument) << code;
}

// Puts lines 0-10 of home and 46-56 of the visitor on the field.
void FillField(CScoreboardDlg& dlg) {
    // Home lines go into the offence slots and the visitor's lines into the defence slots,
    // matching a home possession.
    for (int k = 0; k < 11; ++k) {
        dlg.m_state[gs::kOffenseOnField + k] = k;
        dlg.m_state[gs::kDefenseOnField + k] = FirstLine(kVisitor) + k;
    }
}

// The draws come in this order: a 0-99 chance, where 9, 0 and 5 eject and 10 does not; then a 0-10
// pick of one of the penalized side's eleven; then a 0-99 pick of the reason. When there is no
// ejection, only the first draw is made.
TEST(Penalty, UnsportsmanlikeConductEjectsAPlayerOfThePenalizedSidesEleven) {
    struct Ejection {
        int penalized;
        std::vector<WantedDraw> draws;
        int ejectedLine;  // -1: none
        const char* reason;
        std::vector<std::string> ranges;
    };
    // Home has the ball.
    const Ejection cases[] = {
        {kVisitor,
         {{0, 99, 9}, {0, 10, 3}, {0, 99, 99}},
         FirstLine(kVisitor) + 3,
         " for taunting the opposing bench",
         {"0-99", "0-10", "0-99"}},
        {kHome,
         {{0, 99, 0}, {0, 10, 10}, {0, 99, 0}},
         10,
         " for throwing his helmet",
         {"0-99", "0-10", "0-99"}},
        {kHome,
         {{0, 99, 5}, {0, 10, 0}, {0, 99, 98}},
         0,
         " for throwing medical supplies onto the field",
         {"0-99", "0-10", "0-99"}},
        {kVisitor, {{0, 99, 10}}, -1, "", {"0-99"}},
    };
    for (const Ejection& c : cases) {
        SCOPED_TRACE(c.reason);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        FillField(*dlg);
        DrawTrace trace;
        std::vector<int> raws;
        // RawFor turns each wanted value within its range into the raw number the scripted
        // generator will return.
        for (const WantedDraw& w : c.draws) raws.push_back(RawFor(w.lo, w.hi, w.value));
        ScriptedDraws draws(raws);
        dlg->EnforcePenalty(c.penalized, 15);
        const std::string abbreviation = c.penalized == kHome ? "HOM" : "VIS";
        std::string expected = "Penalty: " + abbreviation + " - Unsportsmanlike Conduct";
        // The ejection sentence carries the side's abbreviation, the uniform number and last name
        // of the ejected line, and the reason. It is joined to the penalty sentence with ". ".
        if (c.ejectedLine >= 0) {
            expected += ". " + abbreviation + " " + std::to_string(dlg->Line(c.ejectedLine)[gl::kUniform]) +
                        " " + dlg->m_lastNames[static_cast<std::size_t>(c.ejectedLine)] +
                        " was ejected on the play" + c.reason;
        }
        EXPECT_EQ(dlg->m_playText.Text(), expected + ".\r\n");
        EXPECT_EQ(trace.Ranges(), c.ranges);
        // Exactly the chosen line is marked kEjected, and no other line of either side is.
        for (int i = 0; i < kGameLines; ++i)
            EXPECT_EQ(dlg->Line(i)[gl::kInjury] == kEjected, i == c.ejectedLine) << "line " << i;
    }
}

// Over 2000 fouls alternating between the sides, the ejection count must lie strictly between 160
// and 240, that is between 8 % and 12 %.
TEST(Penalty, AboutOneUnsportsmanlikeFoulInTenEjectsOverSeededDraws) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    FillField(*dlg);
    // The fixed seed makes the count the same on every run.
    sys::Srand(2026);
    constexpr int kFouls = 2000;
    int ejections = 0;
    for (int n = 0; n < kFouls; ++n) {
        const int side = n % 2;
        dlg->m_playText.Clear();
        // Each foul moves the ball 15 yards, so resetting the spot keeps repeated enforcement away
        // from the goal lines.
        dlg->m_state[gs::kBallSpot] = 50;
        dlg->EnforcePenalty(side, 15);
        for (int i = 0; i < kGameLines; ++i) {
            int& injury = dlg->Line(i)[gl::kInjury];
            if (injury != kEjected) continue;
            ++ejections;
            // Home's eleven are in the offence slots and the visitor's in the defence slots, as
            // FillField placed them.
            const int first = side == kHome ? gs::kOffenseOnField : gs::kDefenseOnField;
            bool onField = false;
            for (int k = 0; k < 11; ++k) onField = onField || dlg->m_state[first + k] == i;
            EXPECT_TRUE(onField) << "line " << i << " ejected while off the field";
            EXPECT_NE(dlg->m_playText.Text().find("was ejected on the play for "), std::string::npos);
            // The mark is cleared so that the same line can be ejected again later and is not
            // counted again on later fouls.
            injury = 0;
        }
    }
    EXPECT_GT(ejections, kFouls * 8 / 100);
    EXPECT_LT(ejections, kFouls * 12 / 100);
}

}  // namespace
