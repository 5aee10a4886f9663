// Stand-ins for the text and restart operations until their own file provides them.
#include "engine/Scoreboard.h"

#include "platform/Crt.h"

// Empties the pending line even when logging is off or no log file is open, so the next line
// starts fresh.
void CScoreboardDlg::WriteLogLine() {
    if (m_writeGameLog && m_gameLogFile) m_leagueLogic.PutString(m_line, m_gameLogFile);
    m_line.clear();
}

void CScoreboardDlg::WriteBoxLine(std::string_view text) {
    if (m_writeBoxScore && m_boxScoreFile) m_leagueLogic.PutString(text, m_boxScoreFile);
}

// For example, period 2 at 7:05 gives "2Q: 07:05 "; any period above 4 shows "OT" instead.
std::string CScoreboardDlg::FormatScoreTime() const {
    const int period = m_state[gs::kPeriod];
    auto two = [](int v) { return std::string(v < 10 ? "0" : "") + sys::Itoa(v); };
    return (period <= 4 ? sys::Itoa(period) + "Q" : std::string("OT")) + ": " + two(m_state[gs::kMinutes]) + ":" +
           two(m_state[gs::kSeconds]) + " ";
}

void CScoreboardDlg::SetUpSafetyKick() {
    // A visitor offense spots the ball at 20, any other at 80.
    m_state[gs::kBallSpot] = Offense() == kVisitor ? 20 : 80;
    m_state[gs::kDown] = 1;
    m_state[gs::kToGo] = 10;
    m_state[gs::kKickoffPending] = 1;
}
