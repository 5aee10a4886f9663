// TEMPORARY simple stand-ins for the clock, text pieces, restarts, penalty enforcement and the
// special-teams units, so that the kicking game links and runs on its own branch. This file is
// removed when the real operations are merged.
#include <algorithm>
#include <string>

#include "engine/Field.h"
#include "engine/Scoreboard.h"

namespace {
// Pads a single digit with a leading zero, so 7 becomes "07". Values of two or more characters
// pass unchanged, so 12 stays "12" and -3 stays "-3".
std::string TwoDigits(int v) {
    std::string s = std::to_string(v);
    return s.size() < 2 ? "0" + s : s;
}
}  // namespace

void CScoreboardDlg::RunClock(int seconds) {
    // Works in whole seconds and never lets the clock go below zero. For example, 2:05 with 10
    // seconds run gives 115 seconds, stored back as 1:55, while 0:04 with 10 run gives 0:00.
    int left = 60 * m_state[gs::kMinutes] + m_state[gs::kSeconds] - seconds;
    if (left < 0) left = 0;
    m_state[gs::kMinutes] = left / 60;
    m_state[gs::kSeconds] = left % 60;
    // Any run of the clock clears the untimed-down flag.
    m_state[gs::kUntimedDown] = 0;
}

// Only resets the announcement slot to 0; no text is produced.
void CScoreboardDlg::AnnounceTimeout() { m_state[gs::kAnnouncement] = 0; }

void CScoreboardDlg::MarkPlayersOnField() {
    // The 22 slots from kOnField hold line indexes, and each line found there gets its played flag
    // set.
    for (int n = gs::kOnField; n < gs::kOnField + 22; ++n) Line(m_state[n])[gl::kPlayed] = 1;
}

// Spots below 50 are named from the visitor's side, and 50 and above from the home side, counted
// back from 100. For example, spot 23 gives the visitor abbreviation plus "23", spot 70 gives the
// home abbreviation plus "30", and spot 50 gives the home abbreviation plus "50".
std::string CScoreboardDlg::FormatFieldPosition(int spot) const {
    if (spot < 50) return m_abbreviation[kVisitor] + TwoDigits(spot);
    return m_abbreviation[kHome] + TwoDigits(100 - spot);
}

// Periods 1 to 4 print as "1Q" to "4Q" and any later period as "OT", followed by mm:ss and a
// trailing space. For example, period 2 with 3:07 left gives "2Q: 03:07 ".
std::string CScoreboardDlg::FormatScoreTime() const {
    const int period = m_state[gs::kPeriod];
    std::string s = period <= 4 ? std::to_string(period) + "Q" : "OT";
    return s + ": " + TwoDigits(m_state[gs::kMinutes]) + ":" + TwoDigits(m_state[gs::kSeconds]) + " ";
}

// Writes only when the log flag is exactly 1 and a file is open. The buffer is cleared either way,
// so the next play's text starts empty.
void CScoreboardDlg::WriteLogLine() {
    if (m_writeGameLog == 1 && m_gameLogFile) m_leagueLogic.PutString(m_line, m_gameLogFile);
    m_line.clear();
}

// The text is written straight through with no buffering, and only when the box-score flag is
// exactly 1 and a file is open.
void CScoreboardDlg::WriteBoxLine(std::string_view text) {
    if (m_writeBoxScore == 1 && m_boxScoreFile) m_leagueLogic.PutString(text, m_boxScoreFile);
}

// Puts the ball 20 yards from the offense's own goal, sets first and 10, and flags a kickoff for
// the next play.
void CScoreboardDlg::SetUpSafetyKick() {
    m_state[gs::kBallSpot] = field::SpotFromOwnGoal(Offense(), 20);
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kKickoffPending] = 1;
}

// The same setup as the safety kick, but from the offense's own 30.
void CScoreboardDlg::SetUpKickoffAfterFieldGoal() {
    m_state[gs::kBallSpot] = field::SpotFromOwnGoal(Offense(), 30);
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kKickoffPending] = 1;
}

// Runs no try at all: it only sets first and 10 at the offense's own 30 and flags the kickoff.
void CScoreboardDlg::RunTryAfterTouchdown() {
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kBallSpot] = field::SpotFromOwnGoal(Offense(), 30);
    m_state[gs::kKickoffPending] = 1;
}

namespace {
// One row per foul code. offense is true when the offense fouled, yards is the nominal distance,
// kick marks fouls whose yards do not touch the distance to go, and autoFirst grants a first down
// whatever the yardage.
struct StubFoul {
    int code;
    const char* name;
    bool offense;
    int yards;
    bool kick;
    bool autoFirst;
};
constexpr StubFoul kStubFouls[] = {
    {1, "False Start", true, 5, false, false},
    {10, "Offsides", false, 5, false, false},
    {20, "Delay of Game", true, 5, false, false},
    {40, "Kickoff went Out of Bounds", true, 5, true, false},
    {41, "Intentional Face Mask on the Punt Return", true, 15, true, false},
    {42, "Running into the Kicker", false, 5, false, false},
    {43, "Roughing the Kicker", false, 15, false, true},
    {44, "Holding on the Punt Return", false, 10, true, false},
    {45, "Illegal Use of Hands on the Punt Return", false, 10, true, false},
    {46, "Invalid Fair Catch Signal", false, 5, true, false},
    {47, "Fair Catch Interference", true, 15, true, false},
    {48, "Ineligible Man Downfield on the Punt", true, 5, false, false},
    {49, "Illegal Touch on the Punt", true, 5, true, false},
    {50, "Illegal Block on the Punt Return", false, 15, true, false},
    {52, "Holding on the Kick Return", false, 10, true, false},
    {53, "Illegal Block on the Kick Return", false, 15, true, false},
    {54, "Face Mask on the Kick Return", true, 5, true, false},
    {56, "Offsides on the Kickoff", true, 5, true, false},
    {57, "Illegal Use of the Hands on the Kick Return", false, 10, true, false},
    {58, "Illegal Touch on the Kickoff", true, 5, true, false},
    {59, "Clipping on the Kick Return", false, 15, true, false},
    {60, "Tripping on the Kick Return", false, 10, true, false},
    {61, "Illegal Low Block on the Kick Return", false, 15, true, false},
    {62, "Illegal Low Block on the Punt Return", false, 15, true, false},
    {63, "Illegal Chop Block on the Punt Return", false, 15, true, false},
    {64, "Clipping on the Punt Return", false, 15, true, false},
};
}  // namespace

// The search keeps the last row whose code matches. An unknown code returns before any text is
// written or state is changed. side only chooses the abbreviation in the text; the team charged
// follows from f->offense and Offense().
void CScoreboardDlg::EnforcePenalty(int side, int code) {
    const StubFoul* f = nullptr;
    for (const StubFoul& s : kStubFouls)
        if (s.code == code) f = &s;
    if (!f) return;
    std::string line = "Penalty: " + m_abbreviation[static_cast<std::size_t>(side)] + " - " + f->name + ".\r\n";
    // The same line goes to the play text and to the log buffer, and WriteLogLine then flushes and
    // clears that buffer.
    m_playText.Append(line);
    m_line += line;
    WriteLogLine();
    const int offense = Offense();
    const int spot = m_state[gs::kBallSpot];
    int yards = f->yards;
    if (f->offense) {
        const int d = field::YardsFromOwnGoal(spot, offense);
        // Applies the half-the-distance limit. For example, 15 yards from the offense's own 20
        // gives 30 >= 20, so 10 yards are enforced. From the own 1, 1/2 truncates to 0, so the
        // ball does not move.
        if (2 * yards >= d) yards = d / 2;
        // Only offensive fouls that are not kick fouls lengthen the distance to go; kick fouls
        // move the ball only.
        if (!f->kick) m_state[gs::kToGo] += yards;
        m_state[gs::kBallSpot] = field::Advance(spot, offense, -yards);
        m_state.TeamStat(offense, ts18::kPenalties) += 1;
        m_state.TeamStat(offense, ts18::kPenaltyYds) += yards;
        return;
    }
    // A defensive foul is limited to half the distance to the goal being attacked. For example, 15
    // yards from 12 out becomes 6.
    const int d = field::YardsToGoal(spot, offense);
    if (2 * yards >= d) yards = d / 2;
    m_state[gs::kBallSpot] = field::Advance(spot, offense, yards);
    bool first = f->autoFirst;
    // A first down comes from autoFirst, or from a non-kick foul whose yards reach the line to
    // gain. Kick fouls never shorten the distance to go.
    if (!f->kick && !first) {
        m_state[gs::kToGo] -= yards;
        first = m_state[gs::kToGo] < 1;
    }
    if (first) {
        m_state[gs::kDown] = 1;
        // The new distance is capped at the yards left to the goal, so a first down from the 6
        // gives first and 6.
        m_state[gs::kToGo] = std::min(10, field::YardsToGoal(m_state[gs::kBallSpot], offense));
        m_state.TeamStat(offense, ts18::kFirstDowns) += 1;
        m_state[gs::kSeparator] = 1;
    }
    // The defensive team (1 - offense) is charged with the foul and the yards actually enforced.
    m_state.TeamStat(1 - offense, ts18::kPenalties) += 1;
    m_state.TeamStat(1 - offense, ts18::kPenaltyYds) += yards;
}

void CScoreboardDlg::SetKickoffUnit() {
    const int side = Offense();
    // Clears the 11 offense slots and the work flag of every line of the kicking side before any
    // pick is made.
    for (int k = 0; k < 11; ++k) m_state[gs::kOffenseOnField + k] = 0;
    for (int i = FirstLine(side); i < FirstLine(side) + kLinesPerSide; ++i) Line(i)[gl::kWork] = 0;
    // The depth-chart kicker is used when able; otherwise the substitute kicker search supplies
    // one for slot 0.
    const int kicker = IsAble(DepthLine(side, dc::kK)) ? DepthLine(side, dc::kK) : FindSubstituteKicker();
    m_state[gs::kOffenseOnField] = kicker;
    Line(kicker)[gl::kWork] = 1;
    // Each pick is marked working before the next search runs.
    auto place = [&](int k, int line) {
        m_state[gs::kOffenseOnField + k] = line;
        Line(line)[gl::kWork] = 1;
    };
    // The remaining ten slots are filled in this order: four defensive backs, three receivers, two
    // backs, then one linebacker.
    for (int k = 1; k <= 4; ++k) place(k, FindSubstituteDefensiveBack());
    for (int k = 5; k <= 7; ++k) place(k, FindSubstituteReceiver());
    for (int k = 8; k <= 9; ++k) place(k, FindSubstituteBack());
    place(10, FindSubstituteLinebacker());
}

void CScoreboardDlg::SetKickReturnUnit() {
    const int kicking = Offense();
    const int side = 1 - kicking;
    for (int k = 0; k < 11; ++k) m_state[gs::kDefenseOnField + k] = 0;
    for (int i = FirstLine(side); i < FirstLine(side) + kLinesPerSide; ++i) Line(i)[gl::kWork] = 0;
    // Possession is switched to the receiving side while its unit is picked, and restored to the
    // kicking side on the last line.
    m_state[gs::kPossession] = side;
    const int a = Draw(0, 99);
    const int t = m_state[gs::kFirstStringShare] + 5;
    // Compares a draw of 0 to 99 with the first-string share plus 5. For example, a share of 60
    // gives a threshold of 65, so draws 0 to 64 use depth slots kKR and kKR+1, and the others use
    // kKR+1 and kKR+2.
    const bool firstPair = a < t;
    const int r1 = DepthLine(side, firstPair ? dc::kKR : dc::kKR + 1);
    const int r2 = DepthLine(side, firstPair ? dc::kKR + 1 : dc::kKR + 2);
    // The two returners take slots 10 and 9; slots 0 to 8 are filled by the substitute searches
    // below.
    m_state[gs::kDefenseOnField + 10] = r1;
    m_state[gs::kDefenseOnField + 9] = r2;
    Line(r1)[gl::kWork] = 1;
    Line(r2)[gl::kWork] = 1;
    auto place = [&](int k, int line) {
        m_state[gs::kDefenseOnField + k] = line;
        Line(line)[gl::kWork] = 1;
    };
    for (int k = 0; k <= 2; ++k) place(k, FindSubstituteDefensiveBack());
    for (int k = 3; k <= 4; ++k) place(k, FindSubstituteReceiver());
    for (int k = 5; k <= 6; ++k) place(k, FindSubstituteLinebacker());
    for (int k = 7; k <= 8; ++k) place(k, FindSubstituteBack());
    m_state[gs::kPossession] = kicking;
}

void CScoreboardDlg::SetPuntUnit() {
    // Uses the regular offensive lineup and replaces only slot 0, with the depth-chart punter.
    SetOffenseLineup();
    m_state[gs::kOffenseOnField] = DepthLine(Offense(), dc::kP);
}

void CScoreboardDlg::SetKickingUnit() {
    // Uses the regular offensive lineup and replaces only slot 0, with the depth-chart kicker.
    SetOffenseLineup();
    m_state[gs::kOffenseOnField] = DepthLine(Offense(), dc::kK);
}

void CScoreboardDlg::SetPuntReturnUnit() {
    const int side = Defense();
    constexpr int kSlots[11] = {dc::kLDE, dc::kLDT, dc::kRDT, dc::kRDE, dc::kMLB, dc::kLLB,
                                dc::kRLB, dc::kLCB, dc::kRCB, dc::kSS,  dc::kFS};
    for (int k = 0; k < 11; ++k) {
        // The result of this draw is discarded; it only advances the random sequence once per
        // slot.
        Draw(0, 99);
        m_state[gs::kDefenseOnField + k] = DepthLine(side, kSlots[k]);
    }
    const int a = Draw(0, 99);
    // Slot 10, filled from the FS depth slot, is replaced by punt returner kPR or kPR+1. The same
    // share-plus-5 threshold as for kick returners decides which.
    m_state[gs::kDefenseOnField + 10] = DepthLine(side, a < m_state[gs::kFirstStringShare] + 5 ? dc::kPR : dc::kPR + 1);
}
