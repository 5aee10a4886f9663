// CStatsDlg: the individual statistics list, its five categories, the passer rating and the sorting.
#include "info/Stats.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <iterator>

#include "platform/Crt.h"
#include "platform/Host.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"

namespace {

// m_derived holds a player's season values from slot 0 and career values from slot 8, so a derived
// column's slot is base + column.slot in either view.
constexpr int kCareerSlotOffset = 8;
constexpr int kFixedColumns = 4;  // Name, Team, GP, GS
constexpr int kFixedTotal = 625;  // the width parts of the fixed columns are shares of this
constexpr int kNameCut = 20;      // a display name's last and first name together
// Team cell shown for a player whose team code names no team in the abbreviation table.
const std::string kNoTeamText = "---";
const std::string kNoTeamSortText = "ZZZ";  // after every team in ascending order

// x * scale / divisor truncated toward zero, 0 without a divisor; kept within the range of an int.
int Ratio(long long x, long long scale, long long divisor) {
    // A negative divisor also gives 0. Worked case: Ratio(845, 10, 200) = 8450 / 200 = 42, which
    // is shown as tenths, "4.2".
    if (divisor <= 0) return 0;
    return static_cast<int>(
        std::clamp(x * scale / divisor, static_cast<long long>(INT_MIN), static_cast<long long>(INT_MAX)));
}

}  // namespace

// The combo box is bound once at construction and reused by every handler. Every button refills
// the list; a column click only re-sorts.
CStatsDlg::CStatsDlg() : ui::Dialog(IDD), m_teamCombo(Item<ui::ComboBox>(kTeamComboId)) {
    OnCommand(kCareerId, [this] { OnCareer(); });
    OnCommand(kSeasonId, [this] { OnSeason(); });
    OnCommand(kPassingId, [this] { OnPassing(); });
    OnCommand(kRushingId, [this] { OnRushingReceiving(); });
    OnCommand(kReturnsId, [this] { OnReturnsFumbles(); });
    OnCommand(kDefenseId, [this] { OnDefense(); });
    OnCommand(kKickingId, [this] { OnKicking(); });
    OnCommand(kHighToLowId, [this] { OnSortHighToLow(); });
    OnCommand(kLowToHighId, [this] { OnSortLowToHigh(); });
    OnCommand(kAllPlayersId, [this] { OnViewAllPlayers(); });
    OnCommand(kOneTeamId, [this] { OnViewOneTeam(); });
    OnNotify(kTeamComboId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnSelChangeTeam(); });
    OnNotify(kListId, ui::Notify::ColumnClick,
             [this](ui::NotifyArgs& args) { OnColumnClickList(args.column); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnDblClkList(); });
}

void CStatsDlg::DoDataExchange(ui::DataExchange& dx) {
    // Four radio groups, each given by its first button: view, category, sort direction and team
    // filter.
    DDX_Control(dx, kListId, m_list);
    dx.Radio(kCareerId, m_viewRadio);
    dx.Radio(kPassingId, m_categoryRadio);
    dx.Radio(kHighToLowId, m_sortRadio);
    dx.Radio(kAllPlayersId, m_teamRadio);
}

// ---- the category tables ---------------------------------------------------------------------------

const CStatsDlg::Category& CStatsDlg::CategoryOf(int category) {
    using F = Form;
    // Each column has a title, a width part, the record ints for season and career, a format and a
    // derived slot. Plain and Tenths columns read a record int; derived forms read slot 0-7 of
    // m_derived, so their int fields are unused: 0 completion percentage, 1 yards per attempt, 2
    // rating, 3 yards per rush, 4 per catch, 5 per punt return, 6 per kick return, 7 per punt.
    static const StatColumn kPassing[] = {
        {"Att", 36, pl::kSeaPassAtt, pl::kCarPassAtt, F::Plain, 0},
        {"Cmp", 36, pl::kSeaPassComp, pl::kCarPassComp, F::Plain, 0},
        {"Pct", 39, 0, 0, F::PercentTenths, 0},
        {"Yards", 42, pl::kSeaPassYds, pl::kCarPassYds, F::Plain, 0},
        {"Yd/A", 39, 0, 0, F::DerivedHundredths, 1},
        {"Lg", 25, pl::kSeaLongPass, pl::kCarLongPass, F::Plain, 0},
        {"TD", 30, pl::kSeaPassTd, pl::kCarPassTd, F::Plain, 0},
        {"Int", 30, pl::kSeaIntsThrown, pl::kCarIntsThrown, F::Plain, 0},
        {"Sck", 32, pl::kSeaSacked, pl::kCarSacked, F::Plain, 0},
        {"Yards", 42, pl::kSeaSackYds, pl::kCarSackYds, F::Plain, 0},
        {"Rate", 39, 0, 0, F::DerivedTenths, 2},
    };
    static const StatColumn kRushing[] = {
        {"Rush", 37, pl::kSeaRushes, pl::kCarRushes, F::Plain, 0},
        {"Yards", 42, pl::kSeaRushYds, pl::kCarRushYds, F::Plain, 0},
        {"Yd/R", 39, 0, 0, F::DerivedTenths, 3},
        {"Lg", 25, pl::kSeaLongRun, pl::kCarLongRun, F::Plain, 0},
        {"TD", 30, pl::kSeaRushTd, pl::kCarRushTd, F::Plain, 0},
        {"Rcpt", 36, pl::kSeaRec, pl::kCarRec, F::Plain, 0},
        {"Yards", 42, pl::kSeaRecYds, pl::kCarRecYds, F::Plain, 0},
        {"Yd/C", 39, 0, 0, F::DerivedTenths, 4},
        {"Lg", 25, pl::kSeaLongRec, pl::kCarLongRec, F::Plain, 0},
        {"TD", 30, pl::kSeaRecTd, pl::kCarRecTd, F::Plain, 0},
    };
    static const StatColumn kReturns[] = {
        {"PR", 36, pl::kSeaPuntRet, pl::kCarPuntRet, F::Plain, 0},
        {"Yards", 42, pl::kSeaPuntRetYds, pl::kCarPuntRetYds, F::Plain, 0},
        {"Yd/A", 39, 0, 0, F::DerivedTenths, 5},
        {"TD", 30, pl::kSeaPuntRetTd, pl::kCarPuntRetTd, F::Plain, 0},
        {"KR", 36, pl::kSeaKickRet, pl::kCarKickRet, F::Plain, 0},
        {"Yards", 42, pl::kSeaKickRetYds, pl::kCarKickRetYds, F::Plain, 0},
        {"Yd/A", 39, 0, 0, F::DerivedTenths, 6},
        {"TD", 30, pl::kSeaKickRetTd, pl::kCarKickRetTd, F::Plain, 0},
        {"Fm", 33, pl::kSeaFumbles, pl::kCarFumbles, F::Plain, 0},
        {"Rv", 33, pl::kSeaFumRec, pl::kCarFumRec, F::Plain, 0},
        {"TD", 28, pl::kSeaOtherTd, pl::kCarOtherTd, F::Plain, 0},
    };
    static const StatColumn kDefense[] = {
        {"Tckl", 36, pl::kSeaTackles, pl::kCarTackles, F::Plain, 0},
        {"Asst", 36, pl::kSeaAssists, pl::kCarAssists, F::Plain, 0},
        {"Sack", 42, pl::kSeaSacks, pl::kCarSacks, F::Tenths, 0},
        {"Ints", 36, pl::kSeaDefInts, pl::kCarDefInts, F::Plain, 0},
        {"TD", 30, pl::kSeaIntTd, pl::kCarIntTd, F::Plain, 0},
    };
    static const StatColumn kKicking[] = {
        {"FG", 36, pl::kSeaFgMade, pl::kCarFgMade, F::Plain, 0},
        {"FGA", 36, pl::kSeaFgAtt, pl::kCarFgAtt, F::Plain, 0},
        {"Lg", 25, pl::kSeaLongFg, pl::kCarLongFg, F::Plain, 0},
        {"PAT", 36, pl::kSeaXpMade, pl::kCarXpMade, F::Plain, 0},
        {"Att", 36, pl::kSeaXpAtt, pl::kCarXpAtt, F::Plain, 0},
        {"Punt", 36, pl::kSeaPunts, pl::kCarPunts, F::Plain, 0},
        {"Yards", 42, pl::kSeaPuntYds, pl::kCarPuntYds, F::Plain, 0},
        {"Yd/P", 39, 0, 0, F::DerivedTenths, 7},
        {"Lg", 25, pl::kSeaLongPunt, pl::kCarLongPunt, F::Plain, 0},
        {"In20", 36, pl::kSeaPuntsIn20, pl::kCarPuntsIn20, F::Plain, 0},
    };
    // Each entry is the width total, the table and its length. For every category but defense, the
    // total equals the category's parts plus the fixed columns' 235 (passing: 390 + 235 = 625);
    // defense's parts add to 180 of 500.
    static const Category kCategories[] = {
        {625, kPassing, static_cast<int>(std::size(kPassing))},
        {580, kRushing, static_cast<int>(std::size(kRushing))},
        {623, kReturns, static_cast<int>(std::size(kReturns))},
        {500, kDefense, static_cast<int>(std::size(kDefense))},
        {582, kKicking, static_cast<int>(std::size(kKicking))},
    };
    // Out-of-range values fall back to passing or kicking.
    return kCategories[std::clamp(category, 0, 4)];
}

// ---- opening ---------------------------------------------------------------------------------------

bool CStatsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();

    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) m_teamCombo.AddString(m_teamFullNames[static_cast<std::size_t>(t)]);
    // The human's team starts selected; the combo box stays disabled until the one-team view is
    // chosen.
    m_teamCombo.SetCurSel(
        m_teamCombo.FindStringExact(-1, books::TeamTextOr(m_teamFullNames, m_humanTeam, teams, kNoTeamText)));
    m_teamCombo.Enable(false);

    books::AttachRowIcons(m_imageList, m_list);
    // The four fixed columns are created once here; FillStatsList rebuilds only the columns after
    // them.
    books::InsertColumns(m_list, m_logic,
                         {{"Name", 130, ui::ColumnFormat::Left},
                          {"Team", 45, ui::ColumnFormat::Center},
                          {"GP", 30, ui::ColumnFormat::Right},
                          {"GS", 30, ui::ColumnFormat::Right}},
                         kFixedTotal, 1);

    // With m_columnsBuilt at 0, the first fill deletes no columns. Sort column 14 is the passing
    // table's Rate column (4 fixed columns + index 10).
    m_columnsBuilt = 0;
    m_sortMode = 1;
    m_sortColumn = 14;
    // Zeroed before counting below, since the counts are only ever incremented.
    for (auto& view : m_expectedRows) std::fill(std::begin(view), std::end(view), 0);

    // With no player array there are no rows. m_names and m_derived get one element per player
    // record, and a record's index doubles as the row's item data.
    const int players = m_pPlayers ? std::max(m_playerCount, 0) : 0;
    m_names.assign(static_cast<std::size_t>(players), std::string());
    m_derived.assign(static_cast<std::size_t>(players), {});

    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});

    // The names are read once here and kept for every refill.
    for (int i = 0; i < players; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int position = p[pl::kPosition];
        // View 0 counts players with career games and view 1 those with season games. The counts
        // only size the all-players list in FillStatsList; every counted player adds a returns
        // row.
        for (int view = 0; view < 2; ++view) {
            if (p[view == 0 ? pl::kCarGames : pl::kSeaGames] <= 0) continue;
            int* counts = m_expectedRows[view];
            if (position == kPosQB) ++counts[kStatsPassing];
            if (position < kPosC) ++counts[kStatsRushing];
            if (position > kPosK) ++counts[kStatsDefense];
            if (position == kPosP || position == kPosK) ++counts[kStatsKicking];
            ++counts[kStatsReturns];
        }
        // Names are built once and cut to kNameCut, so refills and name sorting need no library.
        m_names[static_cast<std::size_t>(i)] = texts::PlayerListName(
            lastNames.String(p[pl::kLastName]), firstNames.String(p[pl::kFirstName]), kNameCut);
    }
    firstNames.Free();
    lastNames.Free();

    // Stays 0 unless a player card reports a change (OnDblClkList).
    m_changed = 0;
    FillStatsList();
    return true;
}

// Releases the per-player name and derived-value storage along with the window.
void CStatsDlg::OnDestroy() {
    ui::Dialog::OnDestroy();
    m_names.clear();
    m_names.shrink_to_fit();
    m_derived.clear();
    m_derived.shrink_to_fit();
}

// ---- filling ---------------------------------------------------------------------------------------

bool CStatsDlg::ShowsPlayer(const PlayerRecord& p) const {
    // Team codes in the record are one-based while m_selectedTeam is zero-based, hence the + 1.
    if (m_oneTeam != 0 && p[pl::kTeam] != m_selectedTeam + 1) return false;
    const int position = p[pl::kPosition];
    // Passing allows positions up to QB, rushing up to WR, defense from DE, and kicking only P and
    // K; returns accept every position.
    switch (m_category) {
        case kStatsPassing:
            if (position > kPosQB) return false;
            break;
        case kStatsRushing:
            if (position > kPosWR) return false;
            break;
        case kStatsDefense:
            if (position < kPosDE) return false;
            break;
        case kStatsKicking:
            if (position != kPosP && position != kPosK) return false;
            break;
        default:
            break;
    }
    // A player with no games in the current view is never listed, whatever the category.
    return p[m_seasonView ? pl::kSeaGames : pl::kCarGames] != 0;
}

void CStatsDlg::FillStatsList() {
    ui::WaitCursor wait;
    // Rows go first, then the category columns are deleted from the last one down, so each
    // deletion leaves the indexes still to be deleted unchanged.
    m_list->DeleteAllItems();
    if (m_columnsBuilt == 1)
        for (int c = kColumnCount - 1; c >= kFixedColumns; --c) m_list->DeleteColumn(c);
    m_columnsBuilt = 1;
    // In the all-players view, the count from OnInitDialog presizes the list.
    if (m_oneTeam == 0)
        m_list->SetItemCount(m_expectedRows[m_seasonView ? 1 : 0][std::clamp(m_category, 0, 4)]);

    const Category& category = CategoryOf(m_category);
    const ui::Rect client = m_list->GetClientRect();
    for (int k = 0; k < category.count; ++k)
        m_list->InsertColumn(kFixedColumns + k, category.columns[k].title, ui::ColumnFormat::Right,
                             m_logic.ColumnWidth(category.columns[k].part, category.total, client, 1));

    const bool season = m_seasonView != 0;
    // Games and starts columns sort on the record ints of the current view; columns 0 and 1 need
    // no keys because CompareRows orders them by text.
    m_sortKeys[2] = {season ? pl::kSeaGames : pl::kCarGames, 0};
    m_sortKeys[3] = {season ? pl::kSeaStarts : pl::kCarStarts, 0};

    for (int i = 0; i < static_cast<int>(m_names.size()); ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (!ShowsPlayer(p)) continue;
        const int code = p[pl::kTeam];
        std::string name = m_names[static_cast<std::size_t>(i)];
        // The mark is added only to the shown text; m_names keeps the plain name, so name sorting
        // ignores it.
        if (code == m_humanTeam + 1) name.insert(0, "**");
        // Rows are appended in player-index order; the position picks the icon.
        const int row = m_list->InsertItem(m_list->GetItemCount(), name, p[pl::kPosition]);
        // The record index stored here is what CompareRows and OnDblClkList receive.
        m_list->SetItemData(row, i);
        m_list->SetItemText(row, 1, books::TeamTextOr(m_abbreviations, code - 1, m_teamCount, kNoTeamText));
        m_list->SetItemText(row, 2, std::to_string(p[m_sortKeys[2].index]));
        m_list->SetItemText(row, 3, std::to_string(p[m_sortKeys[3].index]));
        // Any category value other than the first four is filled as kicking.
        switch (m_category) {
            case kStatsPassing:
                FillPassingRow(row, i);
                break;
            case kStatsRushing:
                FillRushingReceivingRow(row, i);
                break;
            case kStatsReturns:
                FillReturnsRow(row, i);
                break;
            case kStatsDefense:
                FillDefenseRow(row, i);
                break;
            default:
                FillKickingRow(row, i);
                break;
        }
    }
    // Any sort mode above zero re-sorts on m_sortColumn after the fill; mode 0 leaves rows in
    // player-index order.
    if (m_sortMode > 0) SortRows();
}

// The rating is computed in tenths from four terms, each in thousandths and held to 0-2375. Worked
// case: 100 attempts, 60 completions, 700 yards, 5 touchdowns and 3 interceptions give a=1500,
// b=1000, d=1625 and c=1000, so 5125 / 6 = 854, shown as 85.4. Zero attempts make every ratio 0,
// so only d counts: 2375 / 6 = 395.
int CStatsDlg::PasserRating(int attempts, int completions, int yards, int touchdowns, int interceptions) {
    const long long p = Ratio(completions, 10000, attempts);
    const long long y = Ratio(yards, 100, attempts);
    const long long i = Ratio(interceptions, 10000, attempts);
    const long long t = Ratio(touchdowns, 10000, attempts);
    // The completion term: 6000 hundredths of a percent give (6000 - 3000) / 2 = 1500.
    const long long a = (p - 3000) / 2;
    // Yards per attempt are in hundredths, so 700 (7.00 yards) gives (700 - 300) × 2.5 = 1000.
    const auto b = static_cast<long long>(std::trunc(static_cast<double>(y - 300) * 2.5));
    // 300 interceptions per 10000 attempts give 2375 - 750 = 1625.
    const auto d = static_cast<long long>(std::trunc(2375.0 - static_cast<double>(i) * 2.5));
    const long long c = t * 2;
    const auto held = [](long long v) { return std::clamp(v, 0LL, 2375LL); };  // each term at most 2,375
    return static_cast<int>((held(a) + held(b) + held(d) + held(c)) / 6);
}

void CStatsDlg::FillPassingRow(int row, int player) {
    const PlayerRecord& p = m_pPlayers[player];
    const bool season = m_seasonView != 0;
    const int attempts = p[season ? pl::kSeaPassAtt : pl::kCarPassAtt];
    const int completions = p[season ? pl::kSeaPassComp : pl::kCarPassComp];
    const int yards = p[season ? pl::kSeaPassYds : pl::kCarPassYds];
    // Derived values are written only for players shown in the current fill and only in the
    // current view's half, which is why sorting on a derived key must follow a fill.
    auto& slots = m_derived[static_cast<std::size_t>(player)];
    const int base = season ? 0 : kCareerSlotOffset;
    // Completions per attempt in hundredths of a percent: 60 of 100 gives 6000, which the
    // PercentTenths column shows as 60.0. Yards per attempt are in hundredths: 700 / 100 × 100 =
    // 700 → "7.00".
    slots[static_cast<std::size_t>(base + 0)] = Ratio(completions, 10000, attempts);
    slots[static_cast<std::size_t>(base + 1)] = Ratio(yards, 100, attempts);
    slots[static_cast<std::size_t>(base + 2)] =
        PasserRating(attempts, completions, yards, p[season ? pl::kSeaPassTd : pl::kCarPassTd],
                     p[season ? pl::kSeaIntsThrown : pl::kCarIntsThrown]);
    WriteCategoryColumns(row, player);
}

void CStatsDlg::FillRushingReceivingRow(int row, int player) {
    const PlayerRecord& p = m_pPlayers[player];
    const bool season = m_seasonView != 0;
    auto& slots = m_derived[static_cast<std::size_t>(player)];
    const int base = season ? 0 : kCareerSlotOffset;
    // Averages in tenths: 452 yards on 100 rushes give 45, i.e. 4.5.
    slots[static_cast<std::size_t>(base + 3)] =
        Ratio(p[season ? pl::kSeaRushYds : pl::kCarRushYds], 10, p[season ? pl::kSeaRushes : pl::kCarRushes]);
    slots[static_cast<std::size_t>(base + 4)] =
        Ratio(p[season ? pl::kSeaRecYds : pl::kCarRecYds], 10, p[season ? pl::kSeaRec : pl::kCarRec]);
    WriteCategoryColumns(row, player);
}

void CStatsDlg::FillReturnsRow(int row, int player) {
    const PlayerRecord& p = m_pPlayers[player];
    const bool season = m_seasonView != 0;
    auto& slots = m_derived[static_cast<std::size_t>(player)];
    const int base = season ? 0 : kCareerSlotOffset;
    slots[static_cast<std::size_t>(base + 5)] = Ratio(p[season ? pl::kSeaPuntRetYds : pl::kCarPuntRetYds], 10,
                                                      p[season ? pl::kSeaPuntRet : pl::kCarPuntRet]);
    slots[static_cast<std::size_t>(base + 6)] = Ratio(p[season ? pl::kSeaKickRetYds : pl::kCarKickRetYds], 10,
                                                      p[season ? pl::kSeaKickRet : pl::kCarKickRet]);
    WriteCategoryColumns(row, player);
}

// Defense has no derived columns, so only the shared writer runs.
void CStatsDlg::FillDefenseRow(int row, int player) {
    WriteCategoryColumns(row, player);
}

void CStatsDlg::FillKickingRow(int row, int player) {
    const PlayerRecord& p = m_pPlayers[player];
    const bool season = m_seasonView != 0;
    auto& slots = m_derived[static_cast<std::size_t>(player)];
    const int base = season ? 0 : kCareerSlotOffset;
    // Punt average in tenths, e.g. 4300 yards on 100 punts give 430, i.e. 43.0.
    slots[static_cast<std::size_t>(base + 7)] =
        Ratio(p[season ? pl::kSeaPuntYds : pl::kCarPuntYds], 10, p[season ? pl::kSeaPunts : pl::kCarPunts]);
    WriteCategoryColumns(row, player);
}

// Besides the cell texts, this records each category column's sort key: a record int for Plain and
// Tenths columns, a derived slot for the rest. Every row of a fill uses the same view and
// category, so each row writes the same keys.
void CStatsDlg::WriteCategoryColumns(int row, int player) {
    const PlayerRecord& p = m_pPlayers[player];
    const bool season = m_seasonView != 0;
    const auto& slots = m_derived[static_cast<std::size_t>(player)];
    const int base = season ? 0 : kCareerSlotOffset;
    const Category& category = CategoryOf(m_category);
    for (int k = 0; k < category.count; ++k) {
        const StatColumn& column = category.columns[k];
        const int listColumn = kFixedColumns + k;
        std::string text;
        if (column.form == Form::Plain || column.form == Form::Tenths) {
            const int field = season ? column.seasonInt : column.careerInt;
            m_sortKeys[static_cast<std::size_t>(listColumn)] = {field, 0};
            // Tenths columns such as sacks are stored as tenths in the record and formatted
            // directly.
            text = column.form == Form::Plain ? std::to_string(p[field]) : books::TenthsText(p[field]);
        } else {
            const int slot = base + column.slot;
            m_sortKeys[static_cast<std::size_t>(listColumn)] = {slot, 1};
            const int value = slots[static_cast<std::size_t>(slot)];
            // The percentage slot holds hundredths, so it is divided by 10 before the tenths
            // formatting: 6000 → 600 → "60.0".
            if (column.form == Form::DerivedHundredths)
                text = books::HundredthsText(value);
            else if (column.form == Form::PercentTenths)
                text = books::TenthsText(value / 10);
            else
                text = books::TenthsText(value);
        }
        m_list->SetItemText(row, listColumn, text);
    }
}

// ---- sorting ---------------------------------------------------------------------------------------

const std::string& CStatsDlg::TeamSortText(int teamCode) const {
    // Players whose code names no team get "ZZZ" here instead of "---", so in name order they
    // follow every team.
    return books::TeamTextOr(m_abbreviations, teamCode - 1, m_teamCount, kNoTeamSortText);
}

int CStatsDlg::KeyValue(int player, int column) const {
    // An out-of-range column is clamped to the nearest key.
    const SortKey& key = m_sortKeys[static_cast<std::size_t>(std::clamp(column, 0, kColumnCount - 1))];
    if (key.derived) return m_derived[static_cast<std::size_t>(player)][static_cast<std::size_t>(key.index)];
    return m_pPlayers[player][key.index];
}

int CStatsDlg::CompareRows(std::intptr_t a, std::intptr_t b, int column) const {
    const int pa = static_cast<int>(a);
    const int pb = static_cast<int>(b);
    // Name and team columns compare case-insensitively, A to Z when m_lowestFirst is 0. Numeric
    // columns put the higher value first in that same setting, so "high to low" lists names
    // alphabetically.
    if (column == 0 || column == 1) {
        const int order = column == 0 ? sys::CompareNoCase(m_names[static_cast<std::size_t>(pa)],
                                                           m_names[static_cast<std::size_t>(pb)])
                                      : sys::CompareNoCase(TeamSortText(m_pPlayers[pa][pl::kTeam]),
                                                           TeamSortText(m_pPlayers[pb][pl::kTeam]));
        return m_lowestFirst == 0 ? order : -order;
    }
    const int va = KeyValue(pa, column);
    const int vb = KeyValue(pb, column);
    if (va == vb) return 0;
    // Worked case: va=10 and vb=5 with m_lowestFirst 0 give aFirst true, so -1 is returned and the
    // higher value comes first.
    const bool aFirst = m_lowestFirst == 0 ? va > vb : va < vb;
    return aFirst ? -1 : 1;
}

void CStatsDlg::SortRows() {
    const int column = m_sortColumn;
    // The column is captured by value, so the whole sort uses one key even if m_sortColumn
    // changes.
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) { return CompareRows(a, b, column); });
}

// ---- the user's choices ----------------------------------------------------------------------------

void CStatsDlg::OnCareer() {
    // Switching view keeps the current sort column and direction and re-sorts after the refill.
    m_seasonView = 0;
    m_sortMode = 2;
    FillStatsList();
}

void CStatsDlg::OnSeason() {
    m_seasonView = 1;
    m_sortMode = 2;
    FillStatsList();
}

void CStatsDlg::OnPassing() {
    m_category = kStatsPassing;
    m_sortMode = 1;
    m_sortColumn = 14;  // Rate
    FillStatsList();
}

void CStatsDlg::OnRushingReceiving() {
    m_category = kStatsRushing;
    m_sortMode = 1;
    m_sortColumn = 5;  // rushing yards
    FillStatsList();
}

void CStatsDlg::OnReturnsFumbles() {
    m_category = kStatsReturns;
    m_sortMode = 1;
    m_sortColumn = 5;  // punt-return yards
    FillStatsList();
}

void CStatsDlg::OnDefense() {
    m_category = kStatsDefense;
    m_sortMode = 1;
    m_sortColumn = 4;  // tackles
    FillStatsList();
}

void CStatsDlg::OnKicking() {
    m_category = kStatsKicking;
    m_sortMode = 1;
    m_sortColumn = 4;  // field goals
    FillStatsList();
}

void CStatsDlg::OnSortHighToLow() {
    m_lowestFirst = 0;
    // Only the direction changes; the column stays, and the refill sorts with the new direction.
    m_sortMode = 2;
    FillStatsList();
}

void CStatsDlg::OnSortLowToHigh() {
    m_lowestFirst = 1;
    m_sortMode = 2;
    FillStatsList();
}

void CStatsDlg::OnViewAllPlayers() {
    m_oneTeam = 0;
    m_sortMode = 2;
    // The combo box is usable only in the one-team view.
    m_list.m_starRowsBlack = 0;
    m_teamCombo.Enable(false);
    FillStatsList();
}

void CStatsDlg::OnViewOneTeam() {
    m_oneTeam = 1;
    m_sortMode = 2;
    m_list.m_starRowsBlack = 1;
    m_teamCombo.Enable(true);
    FillStatsList();
}

void CStatsDlg::OnSelChangeTeam() {
    const int item = m_teamCombo.GetCurSel();
    if (item >= 0) {
        const std::string text = m_teamCombo.GetItemText(item);
        // Matches the chosen full name to a team index; if nothing matches, the previous team
        // stays selected.
        for (int t = 0; t < std::clamp(m_teamCount, 0, kMaxTeams); ++t)
            if (m_teamFullNames[static_cast<std::size_t>(t)] == text) m_selectedTeam = t;
    }
    // Mode 0 makes the refill skip sorting, so the team's rows stay in player-index order.
    m_sortMode = 0;
    FillStatsList();
}

void CStatsDlg::OnColumnClickList(int column) {
    // Clicks outside the current columns are ignored. The chosen column is kept for later refills,
    // and this sort runs without refilling.
    if (column < 0 || column >= m_list->GetColumnCount()) return;
    m_sortColumn = column;
    SortRows();
}

void CStatsDlg::OnDblClkList() {
    const int row = m_list->GetSelectedRow();
    // Needs a selected row and a player-card callback.
    if (row < 0 || !m_runPlayerCard) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    // The human team comes from the game info when it is available, otherwise from the value the
    // dialog was given.
    const int human = m_pGameInfo ? (*m_pGameInfo)[gi::kHumanTeam] : m_humanTeam;
    static const std::string kFreeAgent = "Free Agent";
    books::PlayerCardRequest card;
    card.playerIndex = player;
    card.playerTeamText =
        books::TeamTextOr(m_teamFullNames, m_pPlayers[player][pl::kTeam] - 1, m_teamCount, kFreeAgent);
    card.team = human;
    card.teamText = books::TeamTextOr(m_teamFullNames, human, m_teamCount, std::string());
    card.statRange = 0;
    card.statPage = books::CardStatPage(m_pPlayers[player][pl::kPosition]);
    // A return of 1 from the card sets m_changed, which otherwise stays 0.
    if (m_runPlayerCard(card) == 1) m_changed = 1;
}
