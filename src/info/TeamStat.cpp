// CTeamStatDlg: derives per-game and per-play figures, fills the chosen view and sorts it.
#include "info/TeamStat.h"

#include <algorithm>
#include <vector>

#include "info/Schedule.h"
#include "platform/Crt.h"
#include "platform/Host.h"

namespace {

// One list column of a view: its heading, its width share, and the index of the row int it shows
// and sorts by.
struct StatColumn {
    const char* heading;
    int parts;
    int field;
};
// totalParts is the sum of the view's column parts plus the Team column's 100; for example 396 +
// 100 = 496 for the first two views.
struct StatView {
    int totalParts;
    std::vector<StatColumn> columns;
};

// Views 0 and 1 show own and opponent rushing and passing (ints 1-5 and 14-18), view 2 turnovers,
// view 3 third downs and penalties. A view number out of range is clamped to the nearest view.
const StatView& ViewOf(int view) {
    static const StatView kViews[4] = {
        {496,
         {{"GP", 30, 0},
          {"Rush", 36, 1},
          {"Yards", 42, 2},
          {"YPG", 48, 27},
          {"Yd/C", 39, 28},
          {"Att", 36, 3},
          {"Comp", 36, 4},
          {"Yards", 42, 5},
          {"YPG", 48, 29},
          {"Yd/A", 39, 30}}},
        {496,
         {{"GP", 30, 0},
          {"Rush", 36, 14},
          {"Yards", 42, 15},
          {"YPG", 48, 31},
          {"Yd/C", 39, 32},
          {"Att", 36, 16},
          {"Comp", 36, 17},
          {"Yards", 42, 18},
          {"YPG", 48, 33},
          {"Yd/A", 39, 34}}},
        {424,
         {{"Fumb", 36, 6},
          {"Int", 36, 7},
          {"TO", 36, 35},
          {"OppFumb", 72, 19},
          {"Int", 36, 20},
          {"TO", 36, 36},
          {"Margin", 72, 37}}},
        {478,
         {{"3rd", 36, 8},
          {"Att", 36, 9},
          {"Pct", 42, 38},
          {"Opp3rd", 72, 21},
          {"Att", 36, 22},
          {"Pct", 42, 39},
          {"Penalty", 72, 12},
          {"Yards", 42, 13}}},
    };
    return kViews[std::clamp(view, 0, 3)];
}

constexpr int kTeamColumnParts = 100;
constexpr int kTeamColumnTotal = 496;
constexpr int kTotalsImage = 1;          // a red dot
constexpr int kConferenceImageBase = 4;  // + conference: 5 American, 6 National
const char* const kTotalsLabels[] = {"League Totals", "American Conference", "National Conference"};

// x * scale / d, or 0 when the divisor is not above 0.
int PerUnit(int x, int scale, int d) {
    // Widening to long long keeps x * scale from overflowing int. Example: 1,850 rushing yards in
    // 16 games give 18,500 / 16 = 1,156, shown as 115.6.
    return d > 0 ? static_cast<int>(static_cast<long long>(x) * scale / d) : 0;
}

// Fills the derived ints from the raw ints 0-26, so it must run after those are in place; totals
// rows call it on their summed raw ints, so their rates are league-wide ratios, not averages of
// team rates.
void Derive(std::array<int, CTeamStatDlg::kRowInts>& r) {
    using D = CTeamStatDlg;
    r[D::kGiveaways] = r[ts::kFumblesLost] + r[ts::kIntsThrown];
    r[D::kTakeaways] = r[19] + r[20];
    r[D::kMargin] = r[D::kTakeaways] - r[D::kGiveaways];
    // In thousandths: 45 conversions of 100 attempts give 450.
    r[D::kThirdDownRate] = PerUnit(r[ts::kThirdConv], 1000, r[ts::kThirdAtt]);
    r[D::kOppThirdDownRate] = PerUnit(r[21], 1000, r[22]);
    r[D::kRushYdsPerGame] = PerUnit(r[ts::kRushYds], 10, r[ts::kGames]);
    r[D::kYdsPerRush] = PerUnit(r[ts::kRushYds], 10, r[ts::kRushes]);
    r[D::kPassYdsPerGame] = PerUnit(r[ts::kPassYds], 10, r[ts::kGames]);
    r[D::kYdsPerPass] = PerUnit(r[ts::kPassYds], 10, r[ts::kPassAtt]);
    r[D::kOppRushYdsPerGame] = PerUnit(r[15], 10, r[ts::kGames]);
    r[D::kOppYdsPerRush] = PerUnit(r[15], 10, r[14]);
    r[D::kOppPassYdsPerGame] = PerUnit(r[18], 10, r[ts::kGames]);
    r[D::kOppYdsPerPass] = PerUnit(r[18], 10, r[16]);
}

}  // namespace

CTeamStatDlg::CTeamStatDlg() : ui::Dialog(IDD) {
    OnCommand(kOffensiveTotalsId, [this] { OnOffensiveTotals(); });
    OnCommand(kDefensiveTotalsId, [this] { OnDefensiveTotals(); });
    OnCommand(kTurnoverSummaryId, [this] { OnTurnoverSummary(); });
    OnCommand(kMiscellaneousId, [this] { OnMiscellaneous(); });
    OnCommand(kAllTeamsId, [this] { OnViewAllTeams(); });
    OnCommand(kAmericanId, [this] { OnAmericanConference(); });
    OnCommand(kNationalId, [this] { OnNationalConference(); });
    OnCommand(kHighestFirstId, [this] { OnSortHighestFirst(); });
    OnCommand(kLowestFirstId, [this] { OnSortLowestFirst(); });
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& args) {
        OnColumnClick(args.column);
        args.result = 0;
    });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs& args) {
        OnDblclkList();
        args.result = 0;
    });
}

void CTeamStatDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
    dx.Radio(kOffensiveTotalsId, m_viewRadio);
    dx.Radio(kAllTeamsId, m_filterRadio);
    dx.Radio(kHighestFirstId, m_sortRadio);
}

bool CTeamStatDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Opens on view 0, all teams, highest first, sorted by column 9, which in view 0 is passing
    // yards per game.
    m_view = 0;
    m_filter = 0;
    m_lowestFirst = 0;
    m_sortColumn = 9;

    tables::AttachRowIcons(m_imageList, m_list);
    m_list->InsertColumn(0, "Team", ui::ColumnFormat::Left,
                         m_logic.ColumnWidth(kTeamColumnParts, kTeamColumnTotal, m_list->GetClientRect(), 1));
    // Column 0 is compared by sort names before this slot is read, so this value is never used as
    // a field.
    m_columnFields[0] = 99;

    // The three totals rows get conferences 0, 1 and 2, so each filter value matches exactly one
    // of them; "ZZZ" places them after team names when sorting by name.
    for (int r = kFirstTotalsRow; r < kRows; ++r) {
        m_statRows[static_cast<std::size_t>(r)].fill(0);
        m_sortNames[static_cast<std::size_t>(r)] = "ZZZ";
        m_teamLabels[static_cast<std::size_t>(r)] = kTotalsLabels[r - kFirstTotalsRow];
        m_conferences[static_cast<std::size_t>(r)] = r - kFirstTotalsRow;
    }
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < count; ++t) {
        auto& row = m_statRows[static_cast<std::size_t>(t)];
        m_sortNames[static_cast<std::size_t>(t)] = m_teamLabels[static_cast<std::size_t>(t)];
        const int conference = m_conferences[static_cast<std::size_t>(t)];
        // Each raw int is copied and also added into the league row and, for conference 1 or 2,
        // that conference's row.
        for (int i = 0; i <= 26; ++i) {
            row[static_cast<std::size_t>(i)] =
                m_pTeamStats ? m_pTeamStats[t][static_cast<std::size_t>(i)] : 0;
            m_statRows[kFirstTotalsRow][static_cast<std::size_t>(i)] += row[static_cast<std::size_t>(i)];
            if (conference == 1 || conference == 2)
                m_statRows[static_cast<std::size_t>(kFirstTotalsRow + conference)]
                          [static_cast<std::size_t>(i)] += row[static_cast<std::size_t>(i)];
        }
        Derive(row);
    }
    for (int r = kFirstTotalsRow; r < kRows; ++r) {
        auto& row = m_statRows[static_cast<std::size_t>(r)];
        Derive(row);
        // The mark lifts every totals value far above any team value; CellText subtracts it for
        // display, and the comparison uses the gap to keep totals rows last.
        for (int& value : row) value += kTotalsMark;
    }
    m_columnsBuilt = 0;
    FillTeamStatList();
    return true;
}

// Derived rates show as tenths, the margin through MarginText, third-down rates as thousandths,
// and everything else as a plain integer.
std::string CTeamStatDlg::CellText(int row, int field) const {
    int value = m_statRows[static_cast<std::size_t>(row)][static_cast<std::size_t>(field)];
    if (row >= kFirstTotalsRow) value -= kTotalsMark;
    if (field >= kRushYdsPerGame && field <= kOppYdsPerPass) return tables::TenthsText(value);
    if (field == kMargin) return tables::MarginText(value);
    if (field == kThirdDownRate || field == kOppThirdDownRate) return tables::ThousandthsText(value);
    return std::to_string(value);
}

void CTeamStatDlg::FillTeamStatList() {
    ui::WaitCursor wait;
    m_list->DeleteAllItems();
    // Columns 1-10 are removed from the highest index down so removals do not shift the ones still
    // to go; column 0, Team, stays.
    if (m_columnsBuilt == 1)
        for (int c = 10; c >= 1; --c)
            if (c < m_list->GetColumnCount()) m_list->DeleteColumn(c);
    m_columnsBuilt = 1;

    const StatView& view = ViewOf(m_view);
    const ui::Rect client = m_list->GetClientRect();
    const int columns = static_cast<int>(view.columns.size());
    for (int c = 0; c < columns; ++c) {
        const StatColumn& column = view.columns[static_cast<std::size_t>(c)];
        m_list->InsertColumn(c + 1, column.heading, ui::ColumnFormat::Right,
                             m_logic.ColumnWidth(column.parts, view.totalParts, client, 1));
        m_columnFields[static_cast<std::size_t>(c + 1)] = column.field;
    }

    auto addRow = [&](int row, int image) {
        const int at =
            m_list->InsertItem(m_list->GetItemCount(), m_teamLabels[static_cast<std::size_t>(row)], image);
        // The item data is the m_statRows index, which the sort comparison and the double-click
        // both read.
        m_list->SetItemData(at, row);
        for (int c = 0; c < columns; ++c)
            m_list->SetItemText(at, c + 1, CellText(row, view.columns[static_cast<std::size_t>(c)].field));
    };
    const int count = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < count; ++t) {
        const int conference = m_conferences[static_cast<std::size_t>(t)];
        // Filter 0 shows every team; 1 or 2 shows only teams of that conference.
        if (m_filter == 0 || m_filter == conference) addRow(t, kConferenceImageBase + conference);
    }
    for (int r = kFirstTotalsRow; r < kRows; ++r)
        if (m_conferences[static_cast<std::size_t>(r)] == m_filter) addRow(r, kTotalsImage);
    SortRows();
}

void CTeamStatDlg::SortRows() {
    const int column = m_sortColumn;
    // SortItems passes each item's data, the m_statRows index, to the comparison.
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        return CompareTeamStatRows(static_cast<int>(a), static_cast<int>(b), column);
    });
}

int CTeamStatDlg::CompareTeamStatRows(int a, int b, int column) const {
    if (column == 0) {
        const int order = sys::CompareNoCase(m_sortNames[static_cast<std::size_t>(a)],
                                             m_sortNames[static_cast<std::size_t>(b)]);
        return m_lowestFirst == 0 ? order : -order;
    }
    // The clamp keeps the column inside m_columnFields, which has slots 0-10.
    const int field = m_columnFields[static_cast<std::size_t>(std::clamp(column, 0, 10))];
    if (field < 0 || field >= kRowInts) return 0;
    const int x = m_statRows[static_cast<std::size_t>(a)][static_cast<std::size_t>(field)];
    const int y = m_statRows[static_cast<std::size_t>(b)][static_cast<std::size_t>(field)];
    // Highest first only among team rows: a totals row, 1,000,000 higher, stays last either way.
    if (m_lowestFirst == 0 && x < 990000 && y < 990000) return x > y ? -1 : x == y ? 0 : 1;
    return x < y ? -1 : x == y ? 0 : 1;
}

// Every change of view, filter or direction rebuilds the columns and rows, and the rebuild
// re-sorts.
void CTeamStatDlg::ChangeView(int view, int sortColumn) {
    m_view = view;
    m_sortColumn = sortColumn;
    FillTeamStatList();
}

void CTeamStatDlg::ChangeFilter(int filter) {
    m_filter = filter;
    FillTeamStatList();
}

void CTeamStatDlg::ChangeDirection(int lowestFirst) {
    m_lowestFirst = lowestFirst;
    FillTeamStatList();
}

// A header click only re-sorts the existing rows; the direction is not changed.
void CTeamStatDlg::OnColumnClick(int column) {
    if (column < 0 || column >= m_list->GetColumnCount()) return;
    m_sortColumn = column;
    SortRows();
}

void CTeamStatDlg::OnDblclkList() {
    int row = -1;
    // If several rows were selected, the last selected one is used.
    for (int r = 0; r < m_list->GetItemCount(); ++r)
        if (m_list->GetItemState(r, ui::StateSelected) != 0) row = static_cast<int>(m_list->GetItemData(r));
    // A totals row stands for no team: it opens nothing.
    if (row < 0 || row >= kFirstTotalsRow || row >= m_teamCount) return;
    ShowTeamSchedule(row, CScheduleDlg::kRegularSeason, m_teamCount, m_teamFullNames, *this);
}
