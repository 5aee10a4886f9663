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
    dialog.TakeLeague(League());
    dialog.DoModal();
    if (dialog.m_changed == 1) RunFreeAgentSignings(1);
}
