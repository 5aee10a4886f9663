// The view's roster commands: Team Roster and Free Agents open the roster dialog, keep its sort
// column and let the computer GMs sign free agents after a signing made from it.
#include "shell/GridletView.h"
#include "team/PlayerView.h"
#include "team/Roster.h"

void CGridletView::ShowRosterDialog(int team) {
    if (!m_pGameInfo || !m_pPlayers) return;
    CRosterDlg dialog;
    FillRosterDialog(dialog, PlayerCardSource::Of(League(), m_cities.data(), m_nicknames.data()), team,
                     m_rosterSortColumn);
    dialog.DoModal();
    m_rosterSortColumn = dialog.m_sortColumn;
    if (dialog.m_changed == 1) RunFreeAgentSignings(1);
}

void CGridletView::OnRosterTeamRoster() {
    if (m_pGameInfo) ShowRosterDialog((*m_pGameInfo)[gi::kHumanTeam]);
}

void CGridletView::OnRosterFreeAgents() {
    ShowRosterDialog(CRosterDlg::kFreeAgentList);
}
