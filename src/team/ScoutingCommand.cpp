// CGridletView: Roster > Scouting Staff and Roster > Coaching Staff open the staff list.
#include "shell/GridletView.h"
#include "team/Scouting.h"

void CGridletView::ShowStaffDialog(int kind) {
    CScoutingDlg dlg;
    dlg.m_humanTeam = (*m_pGameInfo)[gi::kHumanTeam];
    dlg.m_pGameInfo = m_pGameInfo.get();
    for (int t = 0; t < m_teamCount; ++t) {
        const std::size_t i = static_cast<std::size_t>(t);
        dlg.m_teamFullNames.push_back(m_cities[i] + " " + m_nicknames[i]);
        dlg.m_abbreviations.push_back(m_abbreviations[i]);
    }
    dlg.m_firstNamesDll = m_firstNamesDll;
    dlg.m_lastNamesDll = m_lastNamesDll;
    dlg.m_scoutCount = m_scoutCount;
    dlg.m_pScouts = m_pScouts.get();
    dlg.m_coachCount = m_coachCount;
    dlg.m_pCoaches = m_pCoaches.get();
    dlg.m_viewMode = kind == 0 ? 0 : 2;
    dlg.DoModal();
}

void CGridletView::OnRosterScoutingStaff() {
    ShowStaffDialog(0);
}

void CGridletView::OnRosterCoachingStaff() {
    ShowStaffDialog(1);
}
