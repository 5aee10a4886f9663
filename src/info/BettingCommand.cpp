// CGridletView: Season > Place Bets, the betting board on the open league's current week.
#include <algorithm>
#include <string>

#include "info/Betting.h"
#include "shell/GridletView.h"

void CGridletView::OnSeasonPlaceBets() {
    CBettingDlg board;
    // The logic is pointed at the open league first, because ComputeBettingStrengths computes the
    // power ratings on it and needs the schedule, league object, team preferences and players.
    PointLeagueLogic(m_leagueLogic);
    board.m_strength = ComputeBettingStrengths(m_leagueLogic, m_teamCount);
    // The view's power ratings take column 42 of each team's power-matrix row, as the strength
    // computation left it.
    for (int t = 0; t < kMaxTeams; ++t)
        m_powerRatings[static_cast<std::size_t>(t)] = m_leagueLogic.m_powerMatrix[t][42];
    board.m_week = (*m_pGameInfo)[gi::kWeek];
    board.TakeLeague(League());
    board.m_teamCount = m_teamCount;
    for (int t = 0; t < std::min(m_teamCount, kMaxTeams); ++t) {
        const auto i = static_cast<std::size_t>(t);
        std::string name = m_cities[i];
        name += ' ';
        name += m_nicknames[i];
        board.m_teamFullNames[i] = name.substr(0, 35);
    }
    board.DoModal();
}
