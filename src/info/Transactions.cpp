// CTransactionsDlg: the rows of the transaction log and their sorting.
#include "info/Transactions.h"

#include <array>

#include "platform/Crt.h"
#include "shell/NameLibraries.h"

namespace {

struct TransactionKind {
    const char* text;
    int icon;
    // Only these kinds get the other team's abbreviation appended, which is why their texts end in
    // a space.
    bool namesOtherTeam;  // the other team's abbreviation follows the text
};

// By type 1..15.
constexpr std::array<TransactionKind, 15> kKinds{{
    {"signed as a free agent", 14, false},
    {"resigned as an unrestricted free agent", 14, false},
    {"released", 1, false},
    {"received in trade from ", 11, true},
    {"received in trade from ", 11, true},
    {"retired", 9, false},
    {"designated as a franchise player", 13, false},
    {"signed to a new contract", 14, false},
    {"placed on injured reserve", 46, false},
    {"suspended for off-field conduct", 67, false},
    {"hired as head coach", 4, false},
    {"hired as lead scout", 4, false},
    {"signed to franchise player contract", 13, false},
    {"franchise player released under cap rule", 13, false},
    {"signed as an unrestricted free agent from ", 14, true},
}};

// Indexed by the position code; code 0 shows "--", and codes outside 0..15 show a blank cell.
constexpr std::array<const char*, 16> kPositionCodes{"--", "QB", "RB", "FB", "TE", "WR", "C",  "G",
                                                     "T",  "P",  "K",  "DE", "DT", "LB", "CB", "S"};

// Only 1, 2 and 3 get their own suffix: 1 gives "1st round choice" and 4 gives "4th round choice".
std::string RoundChoice(int round) {
    const char* suffix = round == 1 ? "st " : round == 2 ? "nd " : round == 3 ? "rd " : "th ";
    return std::to_string(round) + suffix + "round choice";
}

}  // namespace

CTransactionsDlg::CTransactionsDlg() : ui::Dialog(IDD) {
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& args) {
        OnColumnClick(args.column);
        // The column-click notification's result is set to 0 after sorting.
        args.result = 0;
    });
}

void CTransactionsDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

bool CTransactionsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});

    books::AttachRowIcons(m_imageList, m_list);
    m_list.m_noSelectionHighlight = 1;
    constexpr auto kLeft = ui::ColumnFormat::Left;
    books::InsertColumns(
        m_list, m_logic,
        {{"Player", 150, kLeft}, {"Team", 50, kLeft}, {"Pos", 50, kLeft}, {"Transaction", 350, kLeft}}, 600,
        1);

    CGameInfo& info = *m_pGameInfo;
    const int teams = info[gi::kTeamCount];
    const int human = info[gi::kHumanTeam];
    const std::string unknown;
    // Keys are cleared and then pushed in row order, so a row's item data (its row number) indexes
    // its keys.
    m_keys = {};
    for (int e = 0; e < gi::kTransactionCount; ++e) {
        const std::int32_t* entry = info.Transaction(e);
        const int type = entry[tr::kType];
        // Free log entries are skipped, so row numbers follow only the entries that are in use,
        // not the entry numbers.
        if (type == kTransFree) continue;
        const bool known = type >= 1 && type <= static_cast<int>(kKinds.size());
        const TransactionKind kind =
            known ? kKinds[static_cast<std::size_t>(type - 1)] : TransactionKind{"", 0, false};
        std::string text = kind.text;
        if (kind.namesOtherTeam)
            text += books::TeamTextOr(m_abbreviations, entry[tr::kOtherTeam], teams, unknown);

        // For a traded pick, the kLastName int holds the round number, and no names are looked up.
        const std::string player = type == kTransPickTraded ? RoundChoice(entry[tr::kLastName])
                                                            : lastNames.String(entry[tr::kLastName]) + ", " +
                                                                  firstNames.String(entry[tr::kFirstName]);
        const int position = entry[tr::kPosition];
        // A team outside the league's teams shows the empty `unknown` text.
        const std::string& team = books::TeamTextOr(m_abbreviations, entry[tr::kTeam], teams, unknown);

        const int row = m_list->GetItemCount();
        m_keys.player.push_back(player);
        m_keys.team.push_back(team);
        m_keys.position.push_back(position);
        // Only the list text gets the "**" prefix for the human's team; the player key has none,
        // so sorting by player ignores it.
        m_list->InsertItem(row, entry[tr::kTeam] == human ? "**" + player : player, kind.icon);
        m_list->SetItemText(row, 1, team);
        m_list->SetItemText(row, 2,
                            position >= 0 && position < static_cast<int>(kPositionCodes.size())
                                ? kPositionCodes[static_cast<std::size_t>(position)]
                                : "");
        m_list->SetItemText(row, 3, text);
        m_list->SetItemData(row, row);
    }
    // Both name libraries are freed only after every row's names have been built.
    firstNames.Free();
    lastNames.Free();
    return true;
}

int CTransactionsDlg::CompareTransactionRows(const TransactionSortKeys& keys, std::intptr_t a,
                                             std::intptr_t b, int column) {
    const auto ia = static_cast<std::size_t>(a);
    const auto ib = static_cast<std::size_t>(b);
    switch (column) {
        case 0:
            return sys::CompareNoCase(keys.player[ia], keys.player[ib]);
        case 1:
            return sys::CompareNoCase(keys.team[ia], keys.team[ib]);
        case 2:
            // Positions sort by code number, not by the abbreviation shown.
            return keys.position[ia] < keys.position[ib] ? -1 : keys.position[ia] > keys.position[ib] ? 1 : 0;
        default:
            // The Transaction column, like any other column, sorts by item data, which restores
            // the log's order.
            return a < b ? -1 : a > b ? 1 : 0;
    }
}

void CTransactionsDlg::OnColumnClick(int column) {
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        return CompareTransactionRows(m_keys, a, b, column);
    });
}
