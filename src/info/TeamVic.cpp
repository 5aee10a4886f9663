// CTeamVicDlg: lists the teams' all-time counts and sorts them by column.
#include "info/TeamVic.h"

#include <algorithm>

#include "info/Schedule.h"
#include "platform/Crt.h"

CTeamVicDlg::CTeamVicDlg() : tables::ListDialog(IDD, kListId) {
    OnNotify(kListId, ui::Notify::ColumnClick,
             [this](ui::NotifyArgs& args) { OnColumnClickList(args.column); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnDblClkList(); });
}

// Column k (1 to 4) shows int 26 + k of the team's statistics record, the same int CompareRows
// uses for that column; every count shows 0 when there are no team statistics.
bool CTeamVicDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    tables::AttachRowIcons(m_imageList, m_list);
    m_list->InsertColumn(0, "Team", ui::ColumnFormat::Left, ShareOfWidth(160, 480));
    int c = 1;
    for (const char* heading : {"Wins", "Playoffs", "Bowls", "Champs"})
        m_list->InsertColumn(c++, heading, ui::ColumnFormat::Right, ShareOfWidth(80, 480));

    // The count is clamped to 0..kMaxTeams, so a negative or oversized team count cannot index
    // past the label array.
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < count; ++t) {
        const int at = m_list->InsertItem(t, m_teamLabels[static_cast<std::size_t>(t)], kTeamImage);
        // The item data is the team index: CompareRows and OnDblClkList read it, because a row's
        // position changes with each sort.
        m_list->SetItemData(at, t);
        for (int k = 1; k <= 4; ++k)
            m_list->SetItemText(
                at, k, std::to_string(m_pTeamStats ? m_pTeamStats[t][static_cast<std::size_t>(26 + k)] : 0));
    }
    // The list opens sorted by wins, the first count column.
    OnColumnClickList(1);
    return true;
}

int CTeamVicDlg::CompareRows(int a, int b, int column) const {
    if (column == 0)
        return sys::CompareNoCase(m_teamLabels[static_cast<std::size_t>(a)],
                                  m_teamLabels[static_cast<std::size_t>(b)]);
    if (!m_pTeamStats || column < 1 || column > 4) return 0;
    const int x = m_pTeamStats[a][static_cast<std::size_t>(26 + column)];
    const int y = m_pTeamStats[b][static_cast<std::size_t>(26 + column)];
    // Descending: for wins 12 and 9 it returns -1, so the team with 12 comes first; ties keep
    // order to the list's sort.
    return x > y ? -1 : x == y ? 0 : 1;
}

void CTeamVicDlg::OnColumnClickList(int column) {
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        return CompareRows(static_cast<int>(a), static_cast<int>(b), column);
    });
}

void CTeamVicDlg::OnDblClkList() {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int team = static_cast<int>(m_list->GetItemData(row));
    ShowTeamSchedule(team, CScheduleDlg::kRegularSeason, m_teamCount, m_teamFullNames, *this);
}
