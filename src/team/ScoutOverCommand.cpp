// CGridletView: Roster > Scout Overview, and the computer GMs' round of signings it may set off.
#include "shell/GridletView.h"
#include "team/ScoutOver.h"

void CGridletView::OnRosterScoutOverview() {
    CScoutOverDlg dialog;
    const int teams = std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        const auto at = static_cast<std::size_t>(t);
        // A full team name holds at most 35 characters.
        dialog.m_teamFullNames[at] = (m_cities[at] + " " + m_nicknames[at]).substr(0, 35);
    }
    dialog.m_pPlayers = m_pPlayers.get();
    dialog.m_playerCount = m_playerCount;
    dialog.m_pHonors = m_pHonors.get();
    dialog.m_honorCount = m_honorCount;
    dialog.m_pGameInfo = m_pGameInfo.get();
    dialog.m_pScouts = m_pScouts.get();
    dialog.m_scoutCount = m_scoutCount;
    dialog.m_firstNamesDll = m_firstNamesDll;
    dialog.m_lastNamesDll = m_lastNamesDll;
    dialog.m_collegeNamesDll = m_collegeNamesDll;
    dialog.DoModal();
    if (dialog.m_changed == 1) RunFreeAgentSignings(1);
}
