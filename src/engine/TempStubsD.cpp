// Temporary stand-ins for the game-log and box-score line writers until their own file lands.
#include "engine/Scoreboard.h"

void CScoreboardDlg::WriteLogLine() {
    if (m_writeGameLog == 1 && m_gameLogFile) m_leagueLogic.PutString(m_line, m_gameLogFile);
    m_line.clear();
}

void CScoreboardDlg::WriteBoxLine(std::string_view text) {
    if (m_writeBoxScore == 1 && m_boxScoreFile) m_leagueLogic.PutString(text, m_boxScoreFile);
}
