// CBowlWinnerDlg: one row per season whose champion is known, oldest first.
#include "info/BowlWinner.h"

#include <algorithm>

CBowlWinnerDlg::CBowlWinnerDlg() : tables::ListDialog(IDD, kListId) {}

bool CBowlWinnerDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    tables::AttachRowIcons(m_imageList, m_list);
    m_list.m_noSelectionHighlight = 1;
    m_list->InsertColumn(0, "Year", ui::ColumnFormat::Left, ShareOfWidth(55, 300));
    m_list->InsertColumn(1, "Team", ui::ColumnFormat::Left, ShareOfWidth(245, 300));

    const int human = m_pGameInfo ? (*m_pGameInfo)[gi::kHumanTeam] : -1;
    const int teamCount = m_pGameInfo ? std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams) : 0;
    const int rows = m_pSeasonHistory ? std::max(m_seasonHistoryCount, 0) : 0;
    // A season is listed once it has been played: the human team's record is then not empty.
    for (int year = m_firstSeason; year < m_firstSeason + rows; ++year) {
        for (int r = 0; r < rows; ++r) {
            const SeasonHistoryRecord& season = m_pSeasonHistory[r];
            if (season[sh::kYear] != year || season[sh::kWins] + season[sh::kLosses] + season[sh::kTies] <= 0)
                continue;
            const int champion = season[sh::kChampion];
            const int at =
                m_list->InsertItem(m_list->GetItemCount(),
                                   (champion == human ? "**" : "") + std::to_string(year), kChampionImage);
            m_list->SetItemData(at, r);
            // A champion outside the league's teams has no name to show.
            m_list->SetItemText(at, 1,
                                champion >= 0 && champion < teamCount
                                    ? m_teamFullNames[static_cast<std::size_t>(champion)]
                                    : std::string());
        }
    }
    return true;
}
