// The view's roster commands: Team Roster and Free Agents open the roster dialog, keep its sort
// column and let the computer GMs sign free agents after a signing made from it.
#include "shell/GridletView.h"
#include "team/PlayerView.h"
#include "team/Roster.h"

void CGridletView::ShowRosterDialog(int team) {
    if (!m_pGameInfo || !m_pPlayers) return;
    PlayerCardSource source = PlayerCardSource::Of(*this);
    source.firstNamesDll = m_firstNamesDll;
    source.lastNamesDll = m_lastNamesDll;
    source.collegeNamesDll = m_collegeNamesDll;
    source.cities = m_cities.data();
    source.nicknames = m_nicknames.data();
    CRosterDlg dialog;
    FillRosterDialog(dialog, source, m_pScouts.get(), m_scoutCount, team, m_rosterSortColumn);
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
