// The scouting report.
#include "team/PlayerScout.h"

#include <array>

#include "shell/lviewex.h"

// Indexed by position code with slot 0 empty; each row names the PlayerRecord int the scouts judge
// and the icon of its row. The table is built once, on the first call.
const std::vector<CPlayerScoutDlg::Row>& CPlayerScoutDlg::RowsOf(int position) {
    using R = std::vector<Row>;
    static const std::array<R, 16> kRows = {{
        {},
        R{{"Short Passes", 15, 1},
          {"Medium Passes", 16, 1},
          {"Long Passes", 17, 1},
          {"Very Long Passes", 18, 1},
          {"Third Down", 19, 1},
          {"Interceptions", 21, 1},
          {"Pass Distance", 22, 1}},
        R{{"Breakaway Runs", 24, 2},
          {"Short Distance", 25, 2},
          {"Third Down", 26, 2},
          {"Yards Per Carry", 27, 2},
          {"Pass Catching", 29, 4},
          {"Fumbles", 35, 2},
          {"Endurance", 43, 13}},
        R{{"Run Blocking", 43, 6},
          {"Short Distance", 25, 2},
          {"Third Down", 26, 2},
          {"Yards Per Carry", 27, 2},
          {"Pass Catching", 29, 4},
          {"3rd Down Passes", 32, 4},
          {"Fumbles", 35, 2}},
        R{{"Completion Pct", 29, 4},
          {"Yards Per Catch", 30, 4},
          {"Catch Frequency", 31, 4},
          {"Third Down", 32, 4},
          {"Fumbles", 35, 4},
          {"Run Blocking", 43, 6}},
        R{{"Completion Pct", 29, 4},
          {"Yards Per Catch", 30, 4},
          {"Catch Frequency", 31, 4},
          {"Third Down", 32, 4},
          {"Punt Returns", 33, 9},
          {"Kick Returns", 34, 9},
          {"Fumbles", 35, 4}},
        R{{"Run Blocking", 43, 6}, {"Pass Blocking", 44, 6}},
        R{{"Run Blocking", 43, 6}, {"Pass Blocking", 44, 6}},
        R{{"Run Blocking", 43, 6}, {"Pass Blocking", 44, 6}},
        R{{"Punt Distance", 36, 9}, {"Punts Returned", 37, 9}, {"Punts Inside 20", 38, 9}},
        R{{"Field Goals", 41, 9}, {"FG Distance", 42, 9}},
        R{{"Run Defense", 45, 11}, {"Pass Rush", 46, 11}},
        R{{"Run Defense", 45, 11}, {"Pass Rush", 46, 11}},
        R{{"Run Defense", 45, 11}, {"Pass Rush", 46, 11}, {"Pass Defense", 47, 14}},
        R{{"Run Defense", 45, 11},
          {"Pass Defense", 47, 14},
          {"Punt Returns", 33, 9},
          {"Kick Returns", 34, 9}},
        R{{"Run Defense", 45, 11},
          {"Pass Defense", 47, 14},
          {"Punt Returns", 33, 9},
          {"Kick Returns", 34, 9}},
    }};
    static const R kNone;
    // A code outside 1..kPositionCount gets a static empty list, so callers can iterate without
    // checking.
    return position >= 1 && position <= kPositionCount ? kRows[static_cast<std::size_t>(position)] : kNone;
}

CPlayerScoutDlg::CPlayerScoutDlg() : ui::Dialog(IDD) {}

void CPlayerScoutDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

int CPlayerScoutDlg::ScoutedValue(int attribute) {
    // The report reads the human scouts' view exactly as every other list of the game does.
    PointLeagueLogic(m_logic);
    return m_logic.UserScoutedAttribute(m_playerIndex, attribute);
}

bool CPlayerScoutDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetCaption(m_playerName + "  " + m_positionCode);
    SetDlgItemText(kTeamTextId, m_teamText);
    AddRowIcons(m_images);
    m_list->SetImageList(&m_images, ui::ImageListKind::Small);
    const ui::Rect client = m_list->GetClientRect();
    // Both columns take their width from the logic's ColumnWidth and the list's client area.
    m_list->InsertColumn(0, "Attribute", ui::ColumnFormat::Left, m_logic.ColumnWidth(130, 255, client, 0));
    m_list->InsertColumn(1, "Rating", ui::ColumnFormat::Left, m_logic.ColumnWidth(125, 255, client, 0));
    const PlayerRecord& p = m_pPlayers[m_playerIndex];
    // Rows are added in table order, each item's data holding the scouted figure rather than text.
    for (const Row& r : RowsOf(p[pl::kPosition])) {
        const int row = m_list->InsertItem(m_list->GetItemCount(), r.label, r.icon);
        m_list->SetItemData(row, ScoutedValue(r.attribute));
    }
    // Players with experience 0..3 get one more row, for their potential.
    if (p[pl::kExperience] < kYoungBelow) {
        const int row = m_list->InsertItem(m_list->GetItemCount(), "Future Improvement", kFutureIcon);
        m_list->SetItemData(row, ScoutedValue(pl::kPotential));
    }
    return true;
}
