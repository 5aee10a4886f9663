// CGridletView: Roster > Scouting Staff and Roster > Coaching Staff open the staff list.
#include "shell/GridletView.h"
#include "team/Scouting.h"

void CGridletView::ShowStaffDialog(int kind) {
    CScoutingDlg dlg;
    dlg.m_humanTeam = (*m_pGameInfo)[gi::kHumanTeam];
    for (int t = 0; t < m_teamCount; ++t) {
        const std::size_t i = static_cast<std::size_t>(t);
        // Full names are the city, a blank and the nickname, not cut, and both tables hold
        // m_teamCount entries.
        dlg.m_teamFullNames.push_back(m_cities[i] + " " + m_nicknames[i]);
        dlg.m_abbreviations.push_back(m_abbreviations[i]);
    }
    dlg.TakeLeague(League());
    // Kind 0 opens the employed scouts (view 0), and any other kind opens the employed coaches
    // (view 2).
    dlg.m_viewMode = kind == 0 ? 0 : 2;
    dlg.DoModal();
}

void CGridletView::OnRosterScoutingStaff() {
    ShowStaffDialog(0);
}

void CGridletView::OnRosterCoachingStaff() {
    ShowStaffDialog(1);
}
