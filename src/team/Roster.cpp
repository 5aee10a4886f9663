// CRosterDlg: the team rosters and the free-agent list, their cap figures, sorting and row actions.
#include "team/Roster.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/Crt.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "platform/Print.h"
#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"
#include "shell/PrintBuf.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"
#include "team/Recommend.h"

namespace {

constexpr const char* kFreeAgentText = "Free Agent";

// Three-way comparison giving -1, 0 or 1. CompareRosterRows swaps the arguments to sort columns 3
// to 6 largest first.
int Ascending(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

CRosterDlg::CRosterDlg() : ui::Dialog(IDD) {
    OnNotify(kListId, ui::Notify::Click, [this](ui::NotifyArgs&) { OnClickList(); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnPlayerInformation(); });
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& args) {
        // Clicks outside the seven columns are ignored. The chosen column stays in m_sortColumn,
        // where the opener reads it back.
        if (args.column < 0 || args.column > 6) return;
        m_sortColumn = args.column;
        SortRows();
    });
    OnNotify(kTeamBoxId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnSelChangeTeamBox(); });
    OnCommand(kTeamRostersId, [this] { OnViewTeamRosters(); });
    OnCommand(kFreeAgentsId, [this] { OnViewFreeAgents(); });
    OnCommand(kColumnModeId, [this] { OnColumnMode(); });
    OnCommand(kPlayerInfoId, [this] { OnPlayerInformation(); });
    OnCommand(kScoutingReportId, [this] { OnScoutingReport(); });
    OnCommand(kRecommendId, [this] { OnRecommendPlayers(); });
    OnCommand(kPrintId, [this] { OnPrint(); });
}

void CRosterDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
    dx.Radio(kTeamRostersId, m_listKind);
}

// Indexes outside the teams held, such as 98 for the free-agent list, give an empty name. This is
// why the print title and the team box rely on a valid team index.
std::string CRosterDlg::TeamName(int team) const {
    if (team < 0 || team >= std::min(m_teamCount, kMaxTeams)) return std::string();
    return m_teamFullNames[static_cast<std::size_t>(team)];
}

// Cap is in $100,000 units: the tenths digit comes from cap % 10, so 1200 reads "$120.0 million".
std::string CRosterDlg::CapText(int cap) {
    return "$" + std::to_string(cap / 10) + "." + std::to_string(std::abs(cap % 10)) + " million";
}

// Room is in $10,000 units. Its absolute value is split into millions (r / 100) and the $10,000
// remainder. For example, 250 gives "$2,500,000", 203 gives "$2,030,000" (the remainder is
// zero-padded when millions are shown), 5 gives "$50,000", and -250 gives "($2,500,000)". The
// value is widened to long long before llabs, so the most negative int also works.
std::string CRosterDlg::RoomText(int room) {
    const long long r = std::llabs(static_cast<long long>(room));
    const long long millions = r / 100;
    const long long rest = r % 100;
    std::string text = "$";
    if (millions > 0) text += std::to_string(millions) + ",";
    if (millions == 0 && rest == 0) {
        text += "0";
    } else {
        if (millions > 0 && rest < 10) text += "0";
        text += std::to_string(rest) + "0,000";
    }
    return room < 0 ? "(" + text + ")" : text;
}

// Seasons are counted from demand[1..7], taking each positive salary. The bonus in demand[0] is
// spread evenly over them and added to the first salary: a bonus of 300 over 3 seasons with a
// first salary of 150 asks 250. With no positive season, demand[1] is returned without dividing.
int CRosterDlg::AskingSalary(const std::array<int, 9>& demand) {
    int seasons = 0;
    for (int k = 1; k <= 7; ++k)
        if (demand[static_cast<std::size_t>(k)] > 0) ++seasons;
    return seasons == 0 ? demand[1] : demand[0] / seasons + demand[1];
}

bool CRosterDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    auto& box = Item<ui::ComboBox>(kTeamBoxId);
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) box.AddString(m_teamFullNames[static_cast<std::size_t>(t)]);
    // If m_boxTeam's name is not among the entries, FindStringExact gives -1 and the box shows no
    // selection. The box is disabled while the free agents are shown.
    box.SetCurSel(box.FindStringExact(-1, TeamName(m_boxTeam)));
    box.Enable(m_showTeam != kFreeAgentList);

    books::AttachRowIcons(m_imageList, m_list);
    constexpr auto kLeft = ui::ColumnFormat::Left;
    constexpr auto kRight = ui::ColumnFormat::Right;
    books::InsertColumns(m_list, m_logic,
                         {{"Name", 130, kLeft},
                          {"#", 25, kRight},
                          {"Pos", 30, ui::ColumnFormat::Center},
                          {"HT", 35, kRight},
                          {"WT", 30, kRight},
                          {"Exp", 30, kRight},
                          {"College", 115, kLeft}},
                         395, 1);
    EnableItem(kScoutingReportId, false);
    EnableItem(kPlayerInfoId, false);
    SetDlgItemText(kCapId, CapText((*m_pGameInfo)[gi::kSalaryCap]));
    m_changed = 0;
    // Column mode starts as m_showTeam. The free-agent list (98) therefore opens on the money
    // column, and a roster opens on the college column.
    m_columnMode = m_showTeam;
    FillRosterList();
    return true;
}

void CRosterDlg::FillRosterList() {
    ui::WaitCursor wait;
    sys::NameLibrary firstNames, lastNames, colleges;
    names::LoadOrEnd(
        {{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}, {colleges, m_collegeNamesDll}});
    for (int c = 0; c < 16; ++c) m_positionCodes[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];
    m_list->DeleteAllItems();
    EnableItem(kScoutingReportId, false);
    EnableItem(kPlayerInfoId, false);

    const bool money = m_columnMode == kFreeAgentList;
    const bool freeAgents = m_showTeam == kFreeAgentList;
    std::string heading = freeAgents && money ? "Requesting" : (money ? "Cap Cost" : "College");
    // Column 6 is rebuilt only when its heading must change, and the old format and width are
    // kept.
    if (m_list->GetColumnCount() == 7 && m_list->Column(6).heading != heading) {
        const ui::ListColumn old = m_list->Column(6);
        m_list->DeleteColumn(6);
        m_list->InsertColumn(6, heading, old.format, old.width);
    }
    // The button names the mode it will switch to, not the one shown.
    SetDlgItemText(kColumnModeId,
                   money ? "View College" : (freeAgents ? "View Salary Request" : "View Salary Cap Cost"));

    const CGameInfo& info = *m_pGameInfo;
    const int human = info[gi::kHumanTeam];
    // The human team's figures count only its players whose contract has not expired. A player
    // counts as active only with active roster status and contract years left.
    m_capTotalHuman = 0;
    m_activeHuman = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != human + 1 || p[pl::kContractStatus] == kContractExpired) continue;
        m_capTotalHuman += p[pl::kCapCharge];
        if (p[pl::kRosterStatus] == kRosterActive && p[pl::kContractYears] > 0) ++m_activeHuman;
    }
    // The game info holds two entries per team from kDeadMoney on, and the first of the human
    // team's pair is added to its cap total.
    if (human >= 0 && human < kMaxTeams) m_capTotalHuman += info[gi::kDeadMoney + 2 * human];

    // The sort tables are indexed by player index and reset on every fill. Players who are not
    // listed keep empty names and zero keys.
    m_sortNames.assign(static_cast<std::size_t>(std::max(m_playerCount, 0)), std::string());
    m_sortColleges.assign(m_sortNames.size(), std::string());
    m_sortKeys.assign(m_sortNames.size(), 0);
    // The league logic must be pointed at this league before ContractDemand is called in the loop.
    PointLeagueLogic(m_logic);
    int rowsCap = 0, rowsActive = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // A row is listed when the team code is m_showTeam + 1 (99 on the free-agent list). On the
        // free-agent list, players with an expired contract and more than 4 years of experience
        // are listed as well.
        const bool listed =
            p[pl::kTeam] == m_showTeam + 1 ||
            (freeAgents && p[pl::kContractStatus] == kContractExpired && p[pl::kExperience] > 4);
        if (!listed) continue;
        const auto slot = static_cast<std::size_t>(i);
        std::string name = texts::PlayerListName(lastNames.String(p[pl::kLastName]),
                                                 firstNames.String(p[pl::kFirstName]), kNameLimit);
        // The sort name is cut to 23 characters before the " *" star mark is added. The mark
        // therefore never affects sorting or the scouting report's name.
        m_sortNames[slot] = name.substr(0, 23);
        if (p[pl::kStar] == 1) name += " *";
        const int position = p[pl::kPosition];
        const int row = m_list->InsertItem(m_list->GetItemCount(), name, texts::PlayerRowIcon(p));
        // Item data is the player index, which CompareRosterRows, PrintedLines and the row
        // handlers all use to reach the record.
        m_list->SetItemData(row, i);
        m_list->SetItemText(row, 1, std::to_string(p[pl::kUniform]));
        m_list->SetItemText(
            row, 2,
            position >= 0 && position < 16 ? m_positionCodes[static_cast<std::size_t>(position)] : "");
        m_list->SetItemText(row, 3, card::HeightText(p[pl::kHeight]));
        m_list->SetItemText(row, 4, std::to_string(p[pl::kWeight]));
        m_list->SetItemText(row, 5, card::ExperienceText(p[pl::kExperience], p[pl::kDraftCode]));
        // The money column shows the cap charge on a team roster. On the free-agent list it shows
        // the asking salary instead, computed from the demand ContractDemand writes into m_demand.
        // Either value is stored as the sort key.
        if (money) {
            int value = p[pl::kCapCharge];
            if (freeAgents) {
                m_logic.ContractDemand(p[pl::kOverall], position, p[pl::kExperience], p[pl::kBirthYear],
                                       p[pl::kDraftCode], p[pl::kAllTimeStarts], p[pl::kCapCharge],
                                       m_demand.data());
                value = AskingSalary(m_demand);
            }
            m_sortKeys[slot] = value;
            m_list->SetItemText(row, 6, texts::MoneyText(value));
        } else {
            m_sortColleges[slot] = std::string(colleges.String(p[pl::kCollege])).substr(0, 21);
            m_list->SetItemText(row, 6, m_sortColleges[slot]);
        }
        // The row totals add up every listed row, expired contracts included, unlike the human
        // team's totals above.
        rowsCap += p[pl::kCapCharge];
        if (p[pl::kRosterStatus] == kRosterActive && p[pl::kContractYears] > 0) ++rowsActive;
    }

    // A team index within kMaxTeams gets its listed rows plus its own dead-money entry. Any other
    // value shows the human team's figures.
    if (m_showTeam >= 0 && m_showTeam < kMaxTeams) {
        m_capTotal = rowsCap + info[gi::kDeadMoney + 2 * m_showTeam];
        m_activeCount = rowsActive;
    } else {
        m_capTotal = m_capTotalHuman;
        m_activeCount = m_activeHuman;
    }
    // The salary cap is in $100,000 units, so times ten gives the $10,000 units of the totals. For
    // example, a cap of 515 against a total of 5000 leaves 150, shown as "$1,500,000".
    SetDlgItemText(kRoomId, RoomText(info[gi::kSalaryCap] * 10 - m_capTotal));
    SetDlgItemText(kActiveId, std::to_string(m_activeCount));
    firstNames.Free();
    lastNames.Free();
    colleges.Free();
    // Sorting after each fill restores the chosen column's order, because rows are inserted in
    // player-index order.
    SortRows();
}

// a and b are player indexes taken from the rows' item data. Names and colleges compare without
// regard to case. Columns 3 to 5 and the money column sort largest first.
int CRosterDlg::CompareRosterRows(int a, int b, int column) const {
    const PlayerRecord& x = m_pPlayers[a];
    const PlayerRecord& y = m_pPlayers[b];
    const auto i = static_cast<std::size_t>(a), j = static_cast<std::size_t>(b);
    switch (column) {
        case 0:
            return sys::CompareNoCase(m_sortNames[i], m_sortNames[j]);
        case 1:
            return Ascending(x[pl::kUniform], y[pl::kUniform]);
        case 2:
            return Ascending(x[pl::kPosition], y[pl::kPosition]);
        case 3:
            return Ascending(y[pl::kHeight], x[pl::kHeight]);
        case 4:
            return Ascending(y[pl::kWeight], x[pl::kWeight]);
        case 5:
            return Ascending(y[pl::kExperience], x[pl::kExperience]);
        case 6:
            if (m_columnMode == kFreeAgentList) return Ascending(m_sortKeys[j], m_sortKeys[i]);
            return sys::CompareNoCase(m_sortColleges[i], m_sortColleges[j]);
        default:
            return 0;
    }
}

void CRosterDlg::SortRows() {
    const int column = m_sortColumn;
    // The column is captured by value, so a sort in progress is not affected by later changes to
    // m_sortColumn.
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        return CompareRosterRows(static_cast<int>(a), static_cast<int>(b), column);
    });
}

void CRosterDlg::OnClickList() {
    const bool selected = m_list->GetSelectedRow() >= 0;
    EnableItem(kPlayerInfoId, selected);
    EnableItem(kScoutingReportId, selected);
}

// Returning to the rosters shows the team last chosen in the box, with the college column.
void CRosterDlg::OnViewTeamRosters() {
    Item<ui::ComboBox>(kTeamBoxId).Enable(true);
    m_listKind = 0;
    m_showTeam = m_boxTeam;
    m_columnMode = m_boxTeam;
    FillRosterList();
}

void CRosterDlg::OnViewFreeAgents() {
    Item<ui::ComboBox>(kTeamBoxId).Enable(false);
    m_listKind = 1;
    m_showTeam = kFreeAgentList;
    m_columnMode = kFreeAgentList;
    FillRosterList();
}

// The chosen text is matched against the full names. If two teams share a name, the last one wins.
// With no match, the team stays as it was but the list is still refilled.
void CRosterDlg::OnSelChangeTeamBox() {
    auto& box = Item<ui::ComboBox>(kTeamBoxId);
    const int item = box.GetCurSel();
    if (item < 0) return;
    const std::string text = box.GetItemText(item);
    for (int t = 0; t < std::clamp(m_teamCount, 0, kMaxTeams); ++t)
        if (m_teamFullNames[static_cast<std::size_t>(t)] == text) {
            m_boxTeam = t;
            m_showTeam = t;
        }
    // Money mode survives a team change. Otherwise the column mode follows the new team, which
    // keeps the college column.
    if (m_columnMode != kFreeAgentList) m_columnMode = m_boxTeam;
    FillRosterList();
}

// Any column mode other than 98 shows the college. On the free-agent list m_showTeam stays 98, so
// this toggles between asking salary and college there.
void CRosterDlg::OnColumnMode() {
    m_columnMode = m_columnMode == kFreeAgentList ? m_boxTeam : kFreeAgentList;
    FillRosterList();
}

// The selection is restored by position, not by player, after the refill re-sorts the rows. The
// row is clamped to the last one, and OnClickList re-enables the buttons.
void CRosterDlg::RefillAndReselect(int row) {
    FillRosterList();
    const int count = m_list->GetItemCount();
    if (row < 0 || count == 0) return;
    row = std::min(row, count - 1);
    m_list->SelectRow(row);
    m_list->EnsureVisible(row);
    m_list->SetFocus();
    OnClickList();
}

void CRosterDlg::OnPlayerInformation() {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    CPlayerViewDlg card;
    FillPlayerCard(card, CardSource(), player, m_boxTeam);
    const int team = m_pPlayers[player][pl::kTeam];
    // Team codes from kTeamCodeFreeAgent up read "Free Agent". Lower codes are 1-based, so they
    // are named through index team - 1.
    card.m_playerTeamText = team >= kTeamCodeFreeAgent ? std::string(kFreeAgentText) : TeamName(team - 1);
    card.m_teamText = TeamName(m_boxTeam);
    card.DoModal();
    if (card.m_changed == 1) m_changed = 1;
    // When the card changed its player, the list is rebuilt so the row shows the new values.
    if (card.m_refresh == 1) RefillAndReselect(row);
}

PlayerCardSource CRosterDlg::CardSource() const {
    return PlayerCardSource::Of(*this, m_cities, m_nicknames);
}

void CRosterDlg::OnRecommendPlayers() {
    // The scouts look among the free agents from the free-agent list, on the other rosters otherwise.
    const int row = m_list->GetSelectedRow();
    const RecommendOutcome outcome =
        RunRecommendations(CardSource(), m_showTeam == kFreeAgentList ? CRecommendDlg::kSearchFreeAgents
                                                                      : CRecommendDlg::kSearchRosters);
    if (outcome.changed == 1) m_changed = 1;
    if (outcome.refresh == 1) RefillAndReselect(row);
}

void CRosterDlg::OnScoutingReport() {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    const PlayerRecord& p = m_pPlayers[player];
    CPlayerScoutDlg report;
    report.TakeLeague(*this);
    report.m_playerIndex = player;
    // The report takes the 23-character sort name, which has no star mark.
    report.m_playerName = m_sortNames[static_cast<std::size_t>(player)];
    const int position = p[pl::kPosition];
    report.m_positionCode =
        position >= 0 && position < 16 ? m_positionCodes[static_cast<std::size_t>(position)] : "";
    report.m_teamText =
        p[pl::kTeam] == kTeamCodeFreeAgent ? std::string(kFreeAgentText) : TeamName(p[pl::kTeam] - 1);
    report.DoModal();
}

void CRosterDlg::OnPrint() {
    // A failure inside the printing leaves the dialog open with nothing more said.
    try {
        PrintRoster();
    } catch (const std::exception&) {
    }
}

// Cells are read back from the list, so the printout follows the current sort order and the
// current column-6 contents.
std::vector<std::string> CRosterDlg::PrintedLines() const {
    const bool freeAgents = m_showTeam == kFreeAgentList;
    std::vector<std::string> lines;
    lines.push_back(freeAgents ? "List of Available Free Agents" : "Roster for the " + TeamName(m_showTeam));
    lines.push_back("  ");
    // The last column is titled as the list's column is: college, cap cost or asking salary.
    const std::string lastHeading = m_list->GetColumnCount() > 6 ? m_list->Column(6).heading : std::string();
    lines.push_back("  Name                  #  Pos HT   WT   Exp Sgnd " + lastHeading);
    // Cells are padded to these widths but never cut, so a longer cell pushes the rest of its line
    // to the right.
    static constexpr std::size_t kWidths[6] = {24, 3, 4, 5, 5, 4};
    auto padded = [](std::string text, std::size_t width) {
        if (text.size() < width) text.append(width - text.size(), ' ');
        return text;
    };
    const int year = (*m_pGameInfo)[gi::kYear];
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        // A row without a name has nothing to print; other empty cells print as blanks.
        if (m_list->GetItemText(row, 0).empty()) continue;
        std::string line;
        for (int c = 0; c < 6; ++c) line += padded(m_list->GetItemText(row, c), kWidths[c]);
        const PlayerRecord& p = m_pPlayers[m_list->GetItemData(row)];
        const int years = p[pl::kContractYears];
        // The last contract year is the current year plus the years left, minus one: with 3 years
        // left it is the current year + 2. Without a contract, "UFA" marks veterans of more than 4
        // years and every row of the free-agent list.
        if (years > 0)
            line += padded(std::to_string(year + years - 1), 5);
        else
            line += p[pl::kExperience] > 4 || freeAgents ? "UFA  " : "---- ";
        line += padded(m_list->GetItemText(row, 6), 24) + "\r\n";
        lines.push_back(std::move(line));
    }
    for (const char* key : {"  ", "Key: Pos - Position, HT - Height, WT - Weight,",
                            "Exp - Years of experience, Sgnd - Last year of contract,",
                            "(UFA - free agent, ---- - no contract)"})
        lines.emplace_back(key);
    return lines;
}

// A null target means the GM cancelled. Lines print only if the document and page started and the
// header printed. Printing stops at the first line that fails, and EndDoc follows only a
// successful EndPage.
void CRosterDlg::PrintRoster() {
    ui::PrintDialogOptions options;
    std::unique_ptr<ui::PrintTarget> target = ui::PrintDialog(options);
    if (!target) return;
    ui::PrintInfo info;
    ui::Point pos;
    if (target->StartDoc() && target->StartPage()) {
        CPrintBuf buf(*target, pos, info);
        if (buf.PrintHeader() == 1)
            for (const std::string& line : PrintedLines())
                if (buf.PrintLine(line) != 1) break;
    }
    if (target->EndPage()) target->EndDoc();
}

void FillRosterDialog(CRosterDlg& dialog, const PlayerCardSource& source, int showTeam, int sortColumn) {
    const CGameInfo& info = *source.m_pGameInfo;
    dialog.m_showTeam = showTeam;
    // The team box starts on the human team. The cities and nicknames pointers are kept for
    // CardSource, so those tables must outlive the dialog.
    dialog.m_boxTeam = info[gi::kHumanTeam];
    dialog.m_teamCount = info[gi::kTeamCount];
    const int teams = std::clamp(dialog.m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < teams && source.cities && source.nicknames; ++t)
        dialog.m_teamFullNames[static_cast<std::size_t>(t)] =
            (source.cities[t] + " " + source.nicknames[t]).substr(0, 35);
    dialog.m_cities = source.cities;
    dialog.m_nicknames = source.nicknames;
    dialog.TakeLeague(source);
    dialog.m_listKind = showTeam == CRosterDlg::kFreeAgentList ? 1 : 0;
    dialog.m_sortColumn = sortColumn;
}
