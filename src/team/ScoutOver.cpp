// CScoutOverDlg: the scout's estimates of the human roster, their sorting, the card and the printout.
#include "team/ScoutOver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>

#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "platform/Print.h"
#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"
#include "shell/PrintBuf.h"
#include "team/PlayerView.h"

namespace {

// Once RowText has to cut the names, the first and last names together may keep this many letters.
constexpr int kNameLimit = 20;
// Printed rows cut or pad the row text to this width, so the estimate columns after it line up
// from row to row.
constexpr std::size_t kPrintedTextWidth = 28;

// A number right-aligned in two characters; a longer one keeps its first two digits.
std::string TwoChars(int value) {
    // "%2d" pads a single digit with a blank, and the cut keeps only the first two characters: 7
    // gives " 7" and 123 gives "12".
    char buf[16];
    std::snprintf(buf, sizeof buf, "%2d", value);
    return std::string(buf).substr(0, 2);
}

// An estimate on the printed scale of 0..20.
std::string PrintScale(int estimate) {
    // The estimate plus one is divided by 5 and clamped. So 99 prints as 20, 50 as 10 and 3 as 0,
    // and a negative estimate also prints as 0.
    return TwoChars(std::clamp((estimate + 1) / 5, 0, 20));
}

}  // namespace

CScoutOverDlg::CScoutOverDlg() : ui::Dialog(IDD) {
    // A double-click opens the selected row's card. A column click sorts by that column at once
    // but does not store it, so a later rebuild leaves the rows in player array order.
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs& args) {
        OnOpenPlayer();
        args.result = 0;
    });
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& args) {
        const int column = args.column;
        // The list passes each comparison the rows' item data. That data is the player index, so
        // CompareRows reads m_keys and the player array by player, not by row.
        m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
            return CompareRows(static_cast<int>(a), static_cast<int>(b), column);
        });
    });
    OnCommand(kPrintId, [this] { OnPrint(); });
}

void CScoutOverDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

int CScoutOverDlg::UserScoutedAttribute(int i, int field) const {
    CLeagueLogic logic;
    PointLeagueLogic(logic);
    return logic.UserScoutedAttribute(i, field);
}

std::string CScoutOverDlg::HumanTeamName() const {
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    return human >= 0 && human < kMaxTeams ? m_teamFullNames[static_cast<std::size_t>(human)] : std::string();
}

std::string CScoutOverDlg::DeskTitle() const {
    // Only FillScoutOverview sets m_scoutName, so the title is complete only after the list has
    // been filled once.
    return "From the desk of " + m_scoutName + " of the " + HumanTeamName();
}

bool CScoutOverDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_keys.assign(static_cast<std::size_t>(std::max(m_playerCount, 0)), {0, 0});
    m_positionLabels = {"",   "QB", "RB", "FB", "TE", "WR", " C", " G",
                        " T", " P", " K", "DE", "DT", "LB", "CB", " S"};
    m_list.m_swatchColumns = kSwatchColumns;
    if (m_imageList.Count() == 0) AddRowIcons(m_imageList);
    m_list->SetImageList(&m_imageList, ui::ImageListKind::Small);

    const ui::Rect client = m_list->GetClientRect();
    // Each column gets its share of 400 parts, and the four shares below, 140+110+110+40, add up
    // to exactly that total.
    const auto width = [&](int part) { return m_logic.ColumnWidth(part, 400, client, 1); };
    m_list->InsertColumn(0, "  Position/Player", ui::ColumnFormat::Left, width(140));
    m_list->InsertColumn(1, "Current Estimate", ui::ColumnFormat::Center, width(110));
    m_list->InsertColumn(2, "Future Estimate", ui::ColumnFormat::Center, width(110));
    m_list->InsertColumn(3, "Exp", ui::ColumnFormat::Center, width(40));

    FillScoutOverview();
    m_list->SortItems([this](std::intptr_t a, std::intptr_t b) {
        return CompareRows(static_cast<int>(a), static_cast<int>(b), 0);
    });
    return true;
}

std::string CScoutOverDlg::RowText(const std::string& label, std::string first, std::string last) {
    // Names are cut only when the last name alone is longer than 10. "Christopher" and
    // "Montgomeryville" (26 letters) become "Christophe" and "Montgomery". A 15-letter first name
    // with an 8-letter last name stays whole at 23.
    if (first.size() + last.size() > kNameLimit && last.size() > kNameLimit / 2) {
        first.resize(std::min<std::size_t>(first.size(), kNameLimit / 2));
        last.resize(std::min(last.size(), kNameLimit - first.size()));
    }
    return "  " + label + "  " + first + " " + last;
}

void CScoutOverDlg::FillScoutOverview() {
    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});

    const CGameInfo& info = *m_pGameInfo;
    const int human = info[gi::kHumanTeam];
    // Without a scout under contract the staff as a whole signs the report.
    m_scoutName = "the scouting staff";
    // The scan runs from the last scout down, so if several scouts work for the human team, the
    // one with the highest index signs.
    for (int s = m_scoutCount - 1; s >= 0; --s) {
        const ScoutRecord& scout = m_pScouts[s];
        if (scout[staff::kTeam] != human) continue;
        m_scoutName = texts::PlayerFullName(firstNames.String(scout[staff::kFirstName]),
                                            lastNames.String(scout[staff::kLastName]));
        break;
    }
    SetCaption(DeskTitle());

    m_list->DeleteAllItems();
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // A player's team field is one-based, since the card subtracts one to find the team, so
        // only the human team's roster is listed.
        if (p[pl::kTeam] != human + 1) continue;
        const int position = p[pl::kPosition];
        const std::string& label = position >= 0 && position <= kPositionCount
                                       ? m_positionLabels[static_cast<std::size_t>(position)]
                                       : "";
        const int row = m_list->InsertItem(
            m_list->GetItemCount(),
            RowText(label, firstNames.String(p[pl::kFirstName]), lastNames.String(p[pl::kLastName])),
            texts::PlayerRowIcon(p));
        m_list->SetItemData(row, i);
        auto& keys = m_keys[static_cast<std::size_t>(i)];
        const int current = UserScoutedAttribute(i, pl::kOverall);
        keys[0] = current;
        m_list->SetItemText(row, 1, std::to_string(current));
        const int experience = p[pl::kExperience];
        int future = UserScoutedAttribute(i, pl::kPotential);
        keys[1] = future;
        // Worked: experience 5 puts 205 in the cell and -205 in the key, and experience 4 gives
        // -204. The printout reads any cell value of 200 or more as NA.
        if (experience > 3) {
            // A veteran's future is his present: shown as "Not Applicable", sorted after the young,
            // those with fewer years first.
            future = kNotApplicable + experience;
            keys[1] = -future;
        }
        m_list->SetItemText(row, 2, std::to_string(future));
        m_list->SetItemText(row, 3, std::to_string(experience));
    }
    firstNames.Free();
    lastNames.Free();
}

int CScoutOverDlg::CompareRows(int a, int b, int column) const {
    // larger returns -1 when its first argument is bigger, so columns 1 to 3 sort high to low.
    // Position passes its arguments swapped, which gives ascending position codes; ties compare as
    // 0.
    const auto larger = [](int x, int y) { return x > y ? -1 : x < y ? 1 : 0; };
    const auto& ka = m_keys[static_cast<std::size_t>(a)];
    const auto& kb = m_keys[static_cast<std::size_t>(b)];
    switch (column) {
        case 0:
            return larger(m_pPlayers[b][pl::kPosition], m_pPlayers[a][pl::kPosition]);
        case 1:
            return larger(ka[0], kb[0]);
        case 2:
            return larger(ka[1], kb[1]);
        case 3:
            return larger(m_pPlayers[a][pl::kExperience], m_pPlayers[b][pl::kExperience]);
        default:
            return 0;
    }
}

void CScoutOverDlg::OnOpenPlayer() {
    int row = m_list->GetSelectedRow();
    if (row < 0) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    const CGameInfo& info = *m_pGameInfo;
    const int human = info[gi::kHumanTeam];
    const int teams = info[gi::kTeamCount];

    const PlayerCardSource source = PlayerCardSource::OfDialog(*this);
    CPlayerViewDlg card;
    FillPlayerCard(card, source, player, human);
    // The team texts are the ones this dialog was handed.
    static const std::string kFreeAgent = "Free Agent";
    card.m_playerTeamText =
        books::TeamTextOr(m_teamFullNames, m_pPlayers[player][pl::kTeam] - 1, teams, kFreeAgent);
    card.m_teamText = HumanTeamName();
    card.m_humanTeamText = card.m_teamText;
    card.DoModal();

    // A contract agreed on the card is passed up through m_changed for the launcher; nothing here
    // resets it to 0.
    if (card.m_changed == 1) m_changed = 1;
    if (card.m_refresh != 1) return;
    // The rebuild restores player array order, not the last sort. The same row number is selected
    // again, moved to the last row if the list got shorter, so it may now hold another player.
    FillScoutOverview();
    const int count = m_list->GetItemCount();
    if (row >= count && row > 0) row = count - 1;
    m_list->EnsureVisible(row);
    m_list->SelectRow(row);
}

void CScoutOverDlg::OnPrint() {
    // Nothing that goes wrong inside the printing closes the dialog or says anything.
    try {
        PrintScoutOverview();
    } catch (const std::bad_alloc&) {
    }
}

std::string CScoutOverDlg::PrintedRow(const std::string& rowText, int current, int future, int experience,
                                      int contractYears, int year) {
    // The layout is the row text in 28 columns, 7 blanks, the current estimate, 10 blanks, the
    // future estimate, 6 blanks, the experience, 3 blanks and then the contract. For example, a
    // current estimate of 72 prints "14".
    std::string line = rowText.substr(0, kPrintedTextWidth);
    line.resize(kPrintedTextWidth, ' ');
    line += std::string(7, ' ');
    line += PrintScale(current) + std::string(10, ' ');
    line += (future >= kNotApplicable ? std::string("NA") : PrintScale(future)) + std::string(6, ' ');
    line += TwoChars(experience) + std::string(3, ' ');
    // The contract column shows the season's year plus the years left minus one, so a player with
    // one year left shows this year. With no years left, more than 4 years of experience prints "
    // UFA " and 4 or fewer prints "---- ".
    if (contractYears > 0)
        line += std::to_string(year + contractYears - 1) + " ";
    else
        line += experience > 4 ? " UFA " : "---- ";
    return line + "\r\n";
}

void CScoutOverDlg::PrintLines(CPrintBuf& buf) const {
    // A page that cannot be started ends the printout.
    const auto print = [&buf](std::string_view line) { return buf.PrintLine(line) == 1; };
    if (!print(DeskTitle()) || !print("  ") ||
        !print("  Position/Player         Current Est  Future Est     Exp   Sgnd"))
        return;
    const int year = (*m_pGameInfo)[gi::kYear];
    // Rows print in the list's current order, whichever column it was last sorted by. The two
    // estimates are read back from the cell texts, and the item data gives the player.
    for (int row = 0; row < m_list->GetItemCount(); ++row) {
        const std::string text = m_list->GetItemText(row, 0);
        if (text.empty()) continue;
        const PlayerRecord& p = m_pPlayers[m_list->GetItemData(row)];
        if (!print(PrintedRow(text, std::atoi(m_list->GetItemText(row, 1).c_str()),
                              std::atoi(m_list->GetItemText(row, 2).c_str()), p[pl::kExperience],
                              p[pl::kContractYears], year)))
            return;
    }
    for (const char* line :
         {"  ", "Key: Current Est - Current Estimate of skills,", "Future Est - Estimate of future skills,",
          "Exp - Years of experience, Sgnd - Last year of contract",
          "(UFA - free agent, ---- - no contract)"})
        if (!print(line)) return;
}

void CScoutOverDlg::PrintScoutOverview() {
    std::unique_ptr<ui::PrintTarget> target = ui::PrintDialog({});
    if (!target) return;
    ui::PrintInfo info;
    ui::Point pos;
    // Lines go out only when the document and its first page both start and the header returns 1.
    // EndPage is tried in every case, and EndDoc runs only after EndPage succeeds.
    if (target->StartDoc() && target->StartPage()) {
        CPrintBuf buf(*target, pos, info);
        if (buf.PrintHeader() == 1) PrintLines(buf);
    }
    if (target->EndPage()) target->EndDoc();
}
