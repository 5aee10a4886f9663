// CFristPicksDlg: one row per season history row that holds a first pick.
#include "info/FristPicks.h"

#include <algorithm>

#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"

// Codes are indexed 1 .. kPositionCount; 0 or any value out of range gives an empty cell.
const char* PositionLabel(int position) {
    return position >= 1 && position <= kPositionCount ? texts::kPositionCodes[position] : "";
}

CFristPicksDlg::CFristPicksDlg() : tables::ListDialog(IDD, kListId) {}

bool CFristPicksDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Player names come from the first- and last-name libraries, colleges from m_collegeNamesDll.
    tables::PlayerNames names(m_firstNamesDll, m_lastNamesDll);
    sys::NameLibrary colleges;
    names::LoadOrEnd({{colleges, m_collegeNamesDll}});

    tables::AttachRowIcons(m_imageList, m_list);
    m_list.m_noSelectionHighlight = 1;
    int c = 0;
    // The five shares add up to 620, so together the columns span the whole width.
    for (auto [heading, parts] :
         {std::pair{"Year", 80}, {"Team", 130}, {"Player", 180}, {"Pos", 60}, {"College", 170}})
        m_list->InsertColumn(c++, heading, ui::ColumnFormat::Left, ShareOfWidth(parts, 620));

    const int teamCount = m_pGameInfo ? std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams) : 0;
    const int rows = m_pSeasonHistory ? std::max(m_seasonHistoryCount, 0) : 0;
    for (int r = 0; r < rows; ++r) {
        const SeasonHistoryRecord& season = m_pSeasonHistory[r];
        // A row whose last-name index is 0 or less holds no first pick and is skipped; rows appear
        // in history order, not sorted by year.
        if (season[sh::kFirstPickLastName] <= 0) continue;
        const int at =
            m_list->InsertItem(m_list->GetItemCount(), std::to_string(season[sh::kYear]), kPickImage);
        m_list->SetItemData(at, r);
        const int team = season[sh::kFirstPickTeam];
        // A team index outside the league's teams leaves the Team cell empty.
        m_list->SetItemText(
            at, 1, team >= 0 && team < teamCount ? m_teamLabels[static_cast<std::size_t>(team)] : "");
        m_list->SetItemText(at, 2,
                            names.FullName(season[sh::kFirstPickFirstName], season[sh::kFirstPickLastName]));
        m_list->SetItemText(at, 3, PositionLabel(season[sh::kFirstPickPosition]));
        m_list->SetItemText(at, 4, colleges.String(season[sh::kFirstPickCollege]));
    }
    return true;
}
