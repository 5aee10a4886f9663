// The game clock: hurry-up, timeouts, the two-minute warning, the end of a period, the untimed down
// and the time of possession, with the draws each makes pinned; the announcements after a snap.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// One row of the clock table: the state before RunClock, the scripted draws and the state expected
// afterwards. The defaults give first down, three timeouts a side and no timeout request.
struct ClockCase {
    const char* name;
    int period, minutes, seconds;
    // The seconds the play would take on its own, passed to RunClock. The warning, timeout and
    // period rules can cut it short: at 2:30 in the second quarter a 40-second play stops at 2:00,
    // so only 30 run off.
    int nominal;
    std::vector<WantedDraw> draws;  // the RandomInRange results, in the order they must be drawn
    // A nonzero value puts that side's request into gs::kTimeoutRequest. Whether it is charged
    // depends on the play's length, the side's timeouts left and the down.
    int homeRequest = 0, visitorRequest = 0;
    // A nonzero value sets gs::kHurryUp. In the table a 40-second play then draws its runoff from
    // 16-28, while a 15-second one draws nothing and keeps its 15.
    int hurryUp = 0;
    int homeTimeouts = 3, visitorTimeouts = 3;
    // Only the fourth-down rows change this. In the second quarter the offence's request is then
    // ignored while the visitor's is still charged.
    int down = 1;
    // expected
    int endMinutes = 0, endSeconds = 0;
    // The code left in gs::kAnnouncement: 0 none, 1 a home timeout, 2 a visitor timeout, 3 the
    // two-minute warning. These match the texts AnnounceTimeout prints.
    int announcement = 0;
    // Timeouts left afterwards. A charged request lowers its side's count by one, as 3 to 2; a
    // side already at 0 stays there.
    int endHomeTimeouts = 3, endVisitorTimeouts = 3;
    // How far the home side's possession time must grow, which is the time actually run off. For
    // example, 5 when 0:05 remains and the play is 30 seconds long.
    int possessionAdded = 0;
};

// Turns each wanted draw into the raw generator value that RawFor says yields d.value within
// lo..hi, keeping the table's order so ScriptedDraws feeds the draws one by one.
std::vector<int> Raws(const std::vector<WantedDraw>& draws) {
    std::vector<int> raws;
    for (const WantedDraw& d : draws) raws.push_back(RawFor(d.lo, d.hi, d.value));
    return raws;
}

// Renders each wanted range as "lo-hi", the form DrawTrace::Ranges is compared with. A row
// therefore checks both which ranges were drawn and in what order.
std::vector<std::string> RangesOf(const std::vector<WantedDraw>& draws) {
    std::vector<std::string> out;
    for (const WantedDraw& d : draws) out.push_back(std::to_string(d.lo) + "-" + std::to_string(d.hi));
    return out;
}

// The home team has the ball in every case.
const ClockCase kClockCases[] = {
    {.name = "Q2 2:30, a 40-second play stops at the warning",
     .period = 2,
     .minutes = 2,
     .seconds = 30,
     .nominal = 40,
     .draws = {},
     .endMinutes = 2,
     .endSeconds = 0,
     .announcement = 3,
     .possessionAdded = 30},
    {.name = "Q4 2:05, warning runoff 6",
     .period = 4,
     .minutes = 2,
     .seconds = 5,
     .nominal = 30,
     .draws = {{6, 9, 6}},
     .endMinutes = 1,
     .endSeconds = 59,
     .announcement = 3,
     .possessionAdded = 6},
    {.name = "Q4 2:05, warning runoff 9",
     .period = 4,
     .minutes = 2,
     .seconds = 5,
     .nominal = 5,
     .draws = {{6, 9, 9}},
     .endMinutes = 1,
     .endSeconds = 56,
     .announcement = 3,
     .possessionAdded = 9},
    {.name = "Q2 2:07: a warning runoff below the seconds left is raised to them",
     .period = 2,
     .minutes = 2,
     .seconds = 7,
     .nominal = 10,
     .draws = {{6, 9, 6}},
     .endMinutes = 2,
     .endSeconds = 0,
     .announcement = 3,
     .possessionAdded = 7},
    {.name = "Q4 2:20, a play shorter than the time above 2:00",
     .period = 4,
     .minutes = 2,
     .seconds = 20,
     .nominal = 12,
     .draws = {},
     .endMinutes = 2,
     .endSeconds = 8,
     .possessionAdded = 12},
    {.name = "exactly 2:00 gives no warning",
     .period = 2,
     .minutes = 2,
     .seconds = 0,
     .nominal = 30,
     .draws = {},
     .endMinutes = 1,
     .endSeconds = 30,
     .possessionAdded = 30},
    {.name = "no warning in the third quarter",
     .period = 3,
     .minutes = 2,
     .seconds = 30,
     .nominal = 40,
     .draws = {},
     .endMinutes = 1,
     .endSeconds = 50,
     .possessionAdded = 40},
    {.name = "Q4 2:10 with a timeout of runoff 8 stops at 2:02",
     .period = 4,
     .minutes = 2,
     .seconds = 10,
     .nominal = 30,
     .draws = {{8, 13, 8}},
     .homeRequest = 1,
     .endMinutes = 2,
     .endSeconds = 2,
     .announcement = 1,
     .endHomeTimeouts = 2,
     .possessionAdded = 8},
    {.name = "Q4 2:10 with a timeout of runoff 9 stops at 2:01",
     .period = 4,
     .minutes = 2,
     .seconds = 10,
     .nominal = 30,
     .draws = {{8, 13, 9}},
     .visitorRequest = 1,
     .endMinutes = 2,
     .endSeconds = 1,
     .announcement = 2,
     .endVisitorTimeouts = 2,
     .possessionAdded = 9},
    {.name = "Q4 2:10, runoff 10: no timeout, the warning stops the clock",
     .period = 4,
     .minutes = 2,
     .seconds = 10,
     .nominal = 30,
     .draws = {{8, 13, 10}},
     .homeRequest = 1,
     .endMinutes = 2,
     .endSeconds = 0,
     .announcement = 3,
     .possessionAdded = 10},
    {.name = "0:05 and a 30-second play",
     .period = 1,
     .minutes = 0,
     .seconds = 5,
     .nominal = 30,
     .draws = {},
     .endMinutes = 0,
     .endSeconds = 0,
     .possessionAdded = 5},
    {.name = "a timeout is not charged on the play that ends the period",
     .period = 3,
     .minutes = 0,
     .seconds = 5,
     .nominal = 30,
     .draws = {{8, 13, 13}},
     .homeRequest = 1,
     .endMinutes = 0,
     .endSeconds = 0,
     .possessionAdded = 5},
    {.name = "a side without timeouts is ignored",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 30,
     .draws = {},
     .visitorRequest = 1,
     .visitorTimeouts = 0,
     .endMinutes = 9,
     .endSeconds = 30,
     .endVisitorTimeouts = 0,
     .possessionAdded = 30},
    {.name = "a 12-second play takes no timeout",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 12,
     .draws = {},
     .homeRequest = 1,
     .endMinutes = 9,
     .endSeconds = 48,
     .possessionAdded = 12},
    {.name = "both sides call: both charged, the visitor's announced",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 30,
     .draws = {{8, 13, 11}},
     .homeRequest = 1,
     .visitorRequest = 1,
     .endMinutes = 9,
     .endSeconds = 49,
     .announcement = 2,
     .endHomeTimeouts = 2,
     .endVisitorTimeouts = 2,
     .possessionAdded = 11},
    {.name = "the offence may not call on fourth down in the second quarter",
     .period = 2,
     .minutes = 10,
     .seconds = 0,
     .nominal = 30,
     .draws = {{8, 13, 8}},
     .homeRequest = 1,
     .visitorRequest = 1,
     .down = 4,
     .endMinutes = 9,
     .endSeconds = 52,
     .announcement = 2,
     .endVisitorTimeouts = 2,
     .possessionAdded = 8},
    {.name = "fourth down in the first quarter",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 30,
     .draws = {{8, 13, 8}},
     .homeRequest = 1,
     .down = 4,
     .endMinutes = 9,
     .endSeconds = 52,
     .announcement = 1,
     .endHomeTimeouts = 2,
     .possessionAdded = 8},
    {.name = "hurry-up",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 40,
     .draws = {{16, 28, 17}},
     .hurryUp = 1,
     .endMinutes = 9,
     .endSeconds = 43,
     .possessionAdded = 17},
    {.name = "hurry-up draws before the timeout",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 40,
     .draws = {{16, 28, 16}, {8, 13, 12}},
     .homeRequest = 1,
     .hurryUp = 1,
     .endMinutes = 9,
     .endSeconds = 48,
     .announcement = 1,
     .endHomeTimeouts = 2,
     .possessionAdded = 12},
    {.name = "a short play with hurry-up draws nothing",
     .period = 1,
     .minutes = 10,
     .seconds = 0,
     .nominal = 15,
     .draws = {},
     .homeRequest = 1,
     .hurryUp = 1,
     .endMinutes = 9,
     .endSeconds = 45,
     .possessionAdded = 15},
};

// Each table row runs on its own scoreboard. Every row also requires the visitor's possession time
// and the untimed-down flag to stay 0.
TEST(Clock, RunsOffThePlayWithTimeoutsAndTheWarning) {
    EngineLeague league;
    for (const ClockCase& c : kClockCases) {
        SCOPED_TRACE(c.name);
        // A new dialog per row keeps one row's clock, timeouts and possession time out of the
        // next; only the league is shared.
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        st[gs::kPeriod] = c.period;
        st[gs::kMinutes] = c.minutes;
        st[gs::kSeconds] = c.seconds;
        st[gs::kDown] = c.down;
        st[gs::kHurryUp] = c.hurryUp;
        st[gs::kTimeoutRequest + kHome] = c.homeRequest;
        st[gs::kTimeoutRequest + kVisitor] = c.visitorRequest;
        st.Timeouts(kHome) = c.homeTimeouts;
        st.Timeouts(kVisitor) = c.visitorTimeouts;
        // A nonzero start shows that RunClock adds the run-off time to the stat rather than
        // overwriting it: the expected value is 100 plus possessionAdded.
        st.TeamStat(kHome, ts18::kPossessionTime) = 100;
        {
            // The script and the trace live only in this block, so they cover just the RunClock
            // call and end before the state checks.
            ScriptedDraws script(Raws(c.draws));
            DrawTrace trace;
            dlg->RunClock(c.nominal);
            // An extra, missing or reordered draw fails here even when the clock ends up right.
            // Rows with no draws expect an empty list.
            EXPECT_EQ(trace.Ranges(), RangesOf(c.draws));
        }
        EXPECT_EQ(st[gs::kMinutes], c.endMinutes);
        EXPECT_EQ(st[gs::kSeconds], c.endSeconds);
        EXPECT_EQ(st[gs::kAnnouncement], c.announcement);
        EXPECT_EQ(st.Timeouts(kHome), c.endHomeTimeouts);
        EXPECT_EQ(st.Timeouts(kVisitor), c.endVisitorTimeouts);
        EXPECT_EQ(st.TeamStat(kHome, ts18::kPossessionTime), 100 + c.possessionAdded);
        // The home side has the ball in every row, so nothing may be booked to the visitor.
        EXPECT_EQ(st.TeamStat(kVisitor, ts18::kPossessionTime), 0);
        EXPECT_EQ(st[gs::kUntimedDown], 0);
    }
}

// With the visitor holding the ball, the same RunClock books the 25 seconds to the visitor and
// leaves the home stat at 0.
TEST(Clock, BooksPossessionToTheSideWithTheBall) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPossession] = kVisitor;
    dlg->RunClock(25);
    EXPECT_EQ(dlg->m_state.TeamStat(kVisitor, ts18::kPossessionTime), 25);
    EXPECT_EQ(dlg->m_state.TeamStat(kHome, ts18::kPossessionTime), 0);
}

// Time runs out on the snap: only a scrimmage run with a foul on the defence gets an untimed down,
// and the next play's clock clears the flag again.
TEST(Clock, UntimedDownFollowsOnlyARunWithADefensiveFoul) {
    // penaltyCode and penalizedSide are written to state ints 316 and 319. untimed is the
    // gs::kUntimedDown value expected once the clock has run out.
    struct Case {
        const char* name;
        int possession, passCall, playType, penaltyCode, penalizedSide;
        int untimed;
    };
    const Case cases[] = {
        {"run, foul on the visiting defence", kHome, 0, kPlayScrimmage, 20, kVisitor, 1},
        {"run, foul on the home defence", kVisitor, 0, kPlayScrimmage, 20, kHome, 1},
        {"run, foul on the offence", kHome, 0, kPlayScrimmage, 3, kHome, 0},
        {"run without a foul", kHome, 0, kPlayScrimmage, 0, kVisitor, 0},
        {"pass, foul on the defence", kHome, 1, kPlayScrimmage, 20, kVisitor, 0},
        {"punt, foul on the defence", kHome, 0, kPlayPunt, 20, kVisitor, 0},
    };
    EngineLeague league;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = MakeScoreboard(league);
        GameState& st = dlg->m_state;
        // With 0:04 left in the second quarter, the 7-second play always runs the clock to 0:00,
        // as the check on the total seconds confirms.
        st[gs::kPeriod] = 2;
        st[gs::kMinutes] = 0;
        st[gs::kSeconds] = 4;
        st[gs::kPossession] = c.possession;
        st[gs::kPassCall] = c.passCall;
        st[gs::kPlayType] = c.playType;
        st[316] = c.penaltyCode;
        st[319] = c.penalizedSide;
        dlg->RunClock(7);
        EXPECT_EQ(st[gs::kUntimedDown], c.untimed);
        EXPECT_EQ(st[gs::kMinutes] * 60 + st[gs::kSeconds], 0);
        // With the penalty cleared, a second RunClock at 0:00 must reset the flag to 0, whatever
        // the first run left in it.
        st[316] = 0;
        dlg->RunClock(7);
        EXPECT_EQ(st[gs::kUntimedDown], 0);
    }
}

// Each announcement code is tried with the game log switched on and off. The text is appended
// after the play text, and goes into the log only when m_writeGameLog is set.
TEST(Clock, AnnouncementGoesUnderThePlayTextAndIntoTheGameLog) {
    struct Case {
        int announcement;
        const char* text;
    };
    const Case cases[] = {
        {1, "HOM called time out.\r\n"},
        {2, "VIS called time out.\r\n"},
        {3, "Offical time out for the two-minute warning.\r\n"},
    };
    EngineLeague league;
    for (const Case& c : cases) {
        for (int writeLog : {0, 1}) {
            SCOPED_TRACE(std::string(c.text) + (writeLog ? " written" : " not written"));
            auto dlg = MakeScoreboard(league);
            std::FILE* log = std::tmpfile();
            ASSERT_NE(log, nullptr);
            dlg->m_gameLogFile = log;  // the dialog closes it
            dlg->m_writeGameLog = writeLog;
            // Pre-filling the play text shows that the announcement is appended to it, not put in
            // its place.
            dlg->m_playText.Set("Run for 3 yards.\r\n");
            dlg->m_state[gs::kAnnouncement] = c.announcement;
            dlg->AnnounceTimeout();
            EXPECT_EQ(dlg->m_playText.Text(), std::string("Run for 3 yards.\r\n") + c.text);
            // The code is cleared once it has been announced, which is why the second
            // AnnounceTimeout below adds nothing.
            EXPECT_EQ(dlg->m_state[gs::kAnnouncement], 0);
            EXPECT_TRUE(dlg->m_line.empty());
            std::rewind(log);
            // 200 bytes is more than the longest announcement. The string is then cut to what
            // fread actually read, so an empty log compares equal to "".
            std::string written(200, '\0');
            written.resize(std::fread(written.data(), 1, written.size(), log));
            EXPECT_EQ(written, writeLog ? c.text : "");
            // Once announced, nothing more is said.
            dlg->AnnounceTimeout();
            EXPECT_EQ(dlg->m_playText.Text(), std::string("Run for 3 yards.\r\n") + c.text);
        }
    }
}

// The play text keeps at most 499 characters. With 490 already used there is room for 9, so the
// announcement is cut to "Offical t" rather than dropped.
TEST(Clock, AnnouncementOnAFullPlayTextKeepsItsFirst499Characters) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_playText.Set(std::string(490, 'x'));
    dlg->m_state[gs::kAnnouncement] = 3;
    dlg->AnnounceTimeout();
    EXPECT_EQ(dlg->m_playText.Text(), std::string(490, 'x') + "Offical t");
}

}  // namespace
