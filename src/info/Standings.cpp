// CStandingsDlg: builds the six division lists from the standings copy it is given.
#include "info/Standings.h"

#include <algorithm>

#include "info/Schedule.h"

namespace {

// Indexed by division id 0-5; each name heads the first column of its division's list.
constexpr const char* kDivisionNames[] = {"AC East", "AC Central", "AC West",
                                          "NC East", "NC Central", "NC West"};

// A column of every division list. A null heading means the division name is used instead, and
// parts is the column's share of kTotalParts when widths are computed.
struct ColumnSpec {
    const char* heading;
    ui::ColumnFormat format;
    int parts;
};
// The parts add up to 357 of the 355 shared out, so the columns run a little past the list.
constexpr ColumnSpec kColumnSpecs[CStandingsDlg::kColumns] = {
    {nullptr, ui::ColumnFormat::Left, 90}, {"W", ui::ColumnFormat::Right, 25},
    {"L", ui::ColumnFormat::Right, 25},    {"T", ui::ColumnFormat::Right, 22},
    {"Pct", ui::ColumnFormat::Right, 41},  {"PF", ui::ColumnFormat::Right, 32},
    {"PA", ui::ColumnFormat::Right, 32},   {"Div", ui::ColumnFormat::Right, 45},
    {"Conf", ui::ColumnFormat::Right, 45},
};
constexpr int kTotalParts = 355;

}  // namespace

// One handler per list; d is captured by value so each handler knows its own division. The
// notification result is set to 0 after the schedule closes.
CStandingsDlg::CStandingsDlg() : ui::Dialog(IDD) {
    for (int d = 0; d < kDivisions; ++d)
        OnNotify(kFirstListId + d, ui::Notify::DoubleClick, [this, d](ui::NotifyArgs& args) {
            OnDblclkDivision(d);
            args.result = 0;
        });
}

void CStandingsDlg::DoDataExchange(ui::DataExchange& dx) {
    // List d is bound to control id kFirstListId + d, so the id order must follow the division
    // ids.
    for (int d = 0; d < kDivisions; ++d)
        DDX_Control(dx, kFirstListId + d, m_divisionLists[static_cast<std::size_t>(d)]);
}

bool CStandingsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // The caption is the year followed by the part; a nonzero m_regularSeason picks the
    // regular-season wording.
    SetCaption(std::to_string(m_year) +
               (m_regularSeason != 0 ? " Regular Season Standings" : " Exhibition Standings"));

    // Clamped so that team indexes stay within m_rows and the label arrays.
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int d = 0; d < kDivisions; ++d) {
        CListViewEx& list = m_divisionLists[static_cast<std::size_t>(d)];
        // Each division list gets its own image list; a row's icon index is the team's status
        // value.
        tables::AttachRowIcons(m_markImages[static_cast<std::size_t>(d)], list);
        const ui::Rect client = list->GetClientRect();
        for (int c = 0; c < kColumns; ++c) {
            const ColumnSpec& spec = kColumnSpecs[c];
            list->InsertColumn(c, c == 0 ? kDivisionNames[d] : spec.heading, spec.format,
                               m_logic.ColumnWidth(spec.parts, kTotalParts, client, 0));
        }

        // Ranks form the outer loop so that rows are inserted in rank order. A team whose rank
        // falls outside 1-7, or whose division id falls outside 0-5, appears in no list.
        for (int rank = 1; rank <= 7; ++rank) {
            for (int t = 0; t < count; ++t) {
                const auto& row = m_rows[static_cast<std::size_t>(t)];
                if (row[sr::kDivisionId] != d || row[sr::kDivisionRank] != rank) continue;
                const int at =
                    list->InsertItem(rank - 1, m_teamLabels[static_cast<std::size_t>(t)], row[sr::kStatus]);
                // Item data is the team's index, which OnDblclkDivision reads back to open that
                // team's schedule.
                list->SetItemData(at, t);
                list->SetItemText(at, 1, std::to_string(row[sr::kWins]));
                list->SetItemText(at, 2, std::to_string(row[sr::kLosses]));
                list->SetItemText(at, 3, std::to_string(row[sr::kTies]));
                // Pct is stored in thousandths and formatted by ThousandthsText.
                list->SetItemText(at, 4, tables::ThousandthsText(row[sr::kPct]));
                list->SetItemText(at, 5, std::to_string(row[sr::kPointsFor]));
                list->SetItemText(at, 6, std::to_string(row[sr::kPointsAgainst]));
                list->SetItemText(
                    at, 7, tables::RecordText(row[sr::kDivWins], row[sr::kDivLosses], row[sr::kDivTies]));
                list->SetItemText(
                    at, 8, tables::RecordText(row[sr::kConfWins], row[sr::kConfLosses], row[sr::kConfTies]));
            }
        }
    }
    return true;
}

void CStandingsDlg::OnDblclkDivision(int division) {
    // Scans every row, so with several selected rows the last one wins; with none, nothing opens.
    const ui::ListView& list = m_divisionLists[static_cast<std::size_t>(division)].List();
    int team = -1;
    for (int r = 0; r < list.GetItemCount(); ++r)
        if (list.GetItemState(r, ui::StateSelected) != 0) team = static_cast<int>(list.GetItemData(r));
    if (team < 0) return;
    // The schedule opens on the regular season (part 1) or the exhibition games (part 0), matching
    // these standings; *this supplies the league, including the schedule.
    ShowTeamSchedule(team, m_regularSeason != 0 ? 1 : 0, m_teamCount, m_teamFullNames, *this);
}
