// The text pieces of the play-by-play (field position, clock, score time, situation prefix), the
// game-log and box-score lines, and the marks of who started and who played.
#include <cstdio>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Reads at most 4096 bytes. That is enough for the 623-byte long line written below.
std::string ReadBack(std::FILE* file) {
    std::rewind(file);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file));
    return text;
}

// A spot below 50 is shown from the visitor's side as the spot itself (30 gives VIS30). A spot of
// 50 or more is shown from home's side as 100 minus the spot (95 gives HOM05). Spots beyond either
// goal line are shown as 00.
TEST(PlayText, FieldPositionIsAlwaysFiveCharacters) {
    const struct {
        int spot;
        const char* text;
    } cases[] = {
        {30, "VIS30"},
        {95, "HOM05"},
        {50, "HOM50"},
        {49, "VIS49"},
        {1, "VIS01"},
        {99, "HOM01"},
        {0, "VIS00"},
        {100, "HOM00"},
        // Behind a goal line: taken as on it.
        {-4, "VIS00"},
        {107, "HOM00"},
    };
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (const auto& c : cases) EXPECT_EQ(dlg->FormatFieldPosition(c.spot), c.text) << c.spot;
}

// Both fields are zero-padded to two digits. Periods 1 to 4 print as "nQ", and every period from 5
// upward prints as "OT".
TEST(PlayText, ClockAndScoreTime) {
    const struct {
        int period, minutes, seconds;
        const char* clock;
        const char* scoreTime;
    } cases[] = {
        {1, 15, 0, "(15:00) ", "1Q: 15:00 "}, {1, 12, 34, "(12:34) ", "1Q: 12:34 "},
        {4, 0, 7, "(00:07) ", "4Q: 00:07 "},  {5, 3, 7, "(03:07) ", "OT: 03:07 "},
        {8, 10, 0, "(10:00) ", "OT: 10:00 "},
    };
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (const auto& c : cases) {
        dlg->m_state[gs::kPeriod] = c.period;
        dlg->m_state[gs::kMinutes] = c.minutes;
        dlg->m_state[gs::kSeconds] = c.seconds;
        EXPECT_EQ(dlg->FormatClock(), c.clock);
        EXPECT_EQ(dlg->FormatScoreTime(), c.scoreTime);
    }
}

// The line is the down, the distance padded to two digits, the field position, the clock and three
// spaces. That is always 21 characters, as in 4-23-VIS02 (00:00) followed by the spaces.
TEST(PlayText, SituationLineReplacesTheLineBuffer) {
    const struct {
        int down, toGo, spot, minutes, seconds;
        const char* line;
    } cases[] = {
        {3, 4, 45, 2, 13, "3-04-VIS45 (02:13)   "},
        {1, 10, 70, 15, 0, "1-10-HOM30 (15:00)   "},
        {2, 7, 50, 9, 5, "2-07-HOM50 (09:05)   "},
        {4, 23, 2, 0, 0, "4-23-VIS02 (00:00)   "},
    };
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (const auto& c : cases) {
        GameState& st = dlg->m_state;
        st[gs::kDown] = c.down;
        st[gs::kToGo] = c.toGo;
        st[gs::kBallSpot] = c.spot;
        st[gs::kMinutes] = c.minutes;
        st[gs::kSeconds] = c.seconds;
        // The buffer is pre-filled so the check shows it is replaced, not appended to.
        dlg->m_line = "left over from before";
        dlg->WriteSituationLine();
        EXPECT_EQ(dlg->m_line, c.line);
        EXPECT_EQ(dlg->m_line.size(), 21u);
    }
}

// A line goes to its file only when that file is written; the game-log line is never cut and the
// buffer is emptied either way.
TEST(PlayText, LinesGoToTheirFilesOnlyWhenWritten) {
    EngineLeague league;
    // With write at 0 both files must stay empty. With write at 1 they receive the lines exactly.
    for (int write : {0, 1}) {
        SCOPED_TRACE(write);
        auto dlg = MakeScoreboard(league);
        std::FILE* log = std::tmpfile();
        std::FILE* box = std::tmpfile();
        ASSERT_TRUE(log && box);
        dlg->m_gameLogFile = log;  // the dialog closes them
        dlg->m_boxScoreFile = box;
        dlg->m_writeGameLog = write;
        dlg->m_writeBoxScore = write;
        const std::string longLine = "1-10-HOM30 (15:00)   " + std::string(600, 'y') + "\r\n";
        dlg->m_line = longLine;
        dlg->WriteLogLine();
        // The buffer is emptied after WriteLogLine whether or not the log is being written.
        EXPECT_TRUE(dlg->m_line.empty());
        dlg->WriteBoxLine("1Q: 12:34 HOM - First1 Last1 extra point.\r\n");
        EXPECT_EQ(ReadBack(log), write ? longLine : "");
        EXPECT_EQ(ReadBack(box), write ? "1Q: 12:34 HOM - First1 Last1 extra point.\r\n" : "");
    }
}

// Starters: the eleven of the offence, both ends, the two outside linebackers and the secondary;
// in the 4-3 both tackles and the middle linebacker, in the 3-4 the nose tackle and both inside
// linebackers. The fixture's home side plays the 4-3, the visitor the 3-4.
TEST(PlayText, MarkStartersByEachSidesFront) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->MarkStarters();
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        // In the fixture, a side's index is also its team index.
        const int team = side;
        std::set<int> starters = {
            league.LineOf(team, kPosQB),    league.LineOf(team, kPosRB),    league.LineOf(team, kPosFB),
            league.LineOf(team, kPosTE),    league.LineOf(team, kPosWR, 0), league.LineOf(team, kPosWR, 1),
            league.LineOf(team, kPosT, 0),  league.LineOf(team, kPosT, 1),  league.LineOf(team, kPosG, 0),
            league.LineOf(team, kPosG, 1),  league.LineOf(team, kPosC),     league.LineOf(team, kPosDE, 0),
            league.LineOf(team, kPosDE, 1), league.LineOf(team, kPosLB, 3), league.LineOf(team, kPosLB, 4),
            league.LineOf(team, kPosCB, 0), league.LineOf(team, kPosCB, 1), league.LineOf(team, kPosS, 0),
            league.LineOf(team, kPosS, 1),
        };
        if (side == kHome) {
            starters.insert({league.LineOf(team, kPosDT, 0), league.LineOf(team, kPosDT, 1),
                             league.LineOf(team, kPosLB, 0)});
        } else {
            starters.insert({league.LineOf(team, kPosDT, 2), league.LineOf(team, kPosLB, 1),
                             league.LineOf(team, kPosLB, 2)});
        }
        // The count of 22 shows that no two positions resolved to the same line, which would have
        // shrunk the set.
        ASSERT_EQ(starters.size(), 22u);
        // Every line of the side is checked, so non-starters must have both marks at 0.
        for (int line = FirstLine(side); line < FirstLine(side) + kLinesPerSide; ++line) {
            const int expected = starters.count(line) ? 1 : 0;
            EXPECT_EQ(dlg->Line(line)[gl::kPlayed], expected) << line;
            EXPECT_EQ(dlg->Line(line)[gl::kStarted], expected) << line;
        }
    }
}

TEST(PlayText, MarkPlayersOnFieldMarksAll22AsPlayedOnly) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (int k = 0; k < 22; ++k) dlg->m_state[gs::kOnField + k] = k < 11 ? 20 + k : 60 + k;
    dlg->MarkPlayersOnField();
    int played = 0;
    for (int line = 0; line < kGameLines; ++line) {
        played += dlg->Line(line)[gl::kPlayed];
        EXPECT_EQ(dlg->Line(line)[gl::kStarted], 0);
    }
    EXPECT_EQ(played, 22);
    // The first and last of the placed lines are checked directly, along with the total of 22.
    EXPECT_EQ(dlg->Line(20)[gl::kPlayed], 1);
    EXPECT_EQ(dlg->Line(81)[gl::kPlayed], 1);
}

// After a safety the kicker's own 20 is used (80 for home, 20 for the visitor). After a field goal
// it is the own 30 (70 or 30).
TEST(Restarts, SafetyKickFromOwn20AndKickoffAfterFieldGoalFromOwn30) {
    const struct {
        int kicker;
        bool safety;
        int spot;
    } cases[] = {{kHome, true, 80}, {kVisitor, true, 20}, {kHome, false, 70}, {kVisitor, false, 30}};
    EngineLeague league;
    for (const auto& c : cases) {
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        st[gs::kPossession] = c.kicker;
        st[gs::kDown] = 3;
        st[gs::kToGo] = 7;
        st[gs::kMinutes] = 4;
        st[gs::kSeconds] = 12;
        st.Score(kHome) = 9;
        // The whole state is copied so that every other index can be compared afterwards.
        const GameState before = st;
        if (c.safety)
            dlg->SetUpSafetyKick();
        else
            dlg->SetUpKickoffAfterFieldGoal();
        EXPECT_EQ(st[gs::kBallSpot], c.spot);
        EXPECT_EQ(st[gs::kDown], 1);
        EXPECT_EQ(st[gs::kToGo], 10);
        EXPECT_EQ(st[gs::kKickoffPending], 1);
        // Nothing else moves: clock, score, possession.
        for (int n = gs::kFirst; n <= gs::kLast; ++n) {
            if (n == gs::kBallSpot || n == gs::kDown || n == gs::kToGo || n == gs::kKickoffPending) continue;
            EXPECT_EQ(st[n], before[n]) << n;
        }
    }
}

}  // namespace
