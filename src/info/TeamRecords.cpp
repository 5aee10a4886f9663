// CTeamRecordsDlg: the franchise's record holders by category.
#include "info/TeamRecords.h"

#include <array>

#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"

namespace {

// One row of the table: its label, the position whose icon the row shows, and the
// FranchisePlayerTotals int that is searched for the record.
struct Category {
    const char* name;
    int icon;   // the position whose disc the row shows
    int total;  // the FranchisePlayerTotals int
};

// The list rows follow this order, row k taking entry k; only the sacks entry is shown in tenths,
// as FindRecordHolder chooses its format by the ft::kSacks index.
constexpr std::array<Category, 14> kCategories{{
    {"Games Started", kPosC, ft::kStarts},
    {"Pass Completions", kPosQB, ft::kPassComp},
    {"Passing Yards", kPosQB, ft::kPassYds},
    {"Touchdown Passes", kPosQB, ft::kPassTd},
    {"Rushing Attempts", kPosRB, ft::kRushes},
    {"Rushing Yards", kPosRB, ft::kRushYds},
    {"Touchdown Carries", kPosRB, ft::kRushTd},
    {"Receptions", kPosTE, ft::kRec},
    {"Receiving Yards", kPosTE, ft::kRecYds},
    {"Touchdown Catches", kPosTE, ft::kRecTd},
    {"Interceptions", kPosCB, ft::kInterceptions},
    {"Tackles", kPosCB, ft::kTackles},
    {"Sacks", kPosCB, ft::kSacks},
    {"Field Goals", kPosK, ft::kFieldGoals},
}};

}  // namespace

CTeamRecordsDlg::CTeamRecordsDlg() : ui::Dialog(IDD) {}

void CTeamRecordsDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

bool CTeamRecordsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Both name libraries must be loaded before the loop, because FindRecordHolder builds holder
    // names from them; they are freed again once every row is filled.
    names::LoadOrEnd({{m_firstNames, m_firstNamesDll}, {m_lastNames, m_lastNamesDll}});

    SetCaption("Franchise Records - " + m_teamName);
    SetDlgItemText(kInfoTextId, "Franchise records apply only to games played for the " + m_teamName +
                                    " during your tenure as general manager.");

    books::AttachRowIcons(m_imageList, m_list);
    m_list.m_noSelectionHighlight = 1;
    books::InsertColumns(m_list, m_logic,
                         {{"Category", 190, ui::ColumnFormat::Left},
                          {"Player(s)", 300, ui::ColumnFormat::Left},
                          {"Record", 70, ui::ColumnFormat::Right}},
                         560, 0);

    for (int k = 0; k < static_cast<int>(kCategories.size()); ++k) {
        const Category& category = kCategories[static_cast<std::size_t>(k)];
        const int row = m_list->InsertItem(k, category.name, category.icon);
        // FindRecordHolder leaves its results in m_holderText and m_valueText, so they must be
        // read right after each call, before the next category overwrites them.
        FindRecordHolder(category.total);
        m_list->SetItemText(row, 1, m_holderText);
        m_list->SetItemText(row, 2, m_valueText);
    }
    m_firstNames.Free();
    m_lastNames.Free();
    return true;
}

void CTeamRecordsDlg::FindRecordHolder(int category) {
    // Every row takes part, so a category nobody has recorded is held by every row with 0.
    long long best = -1;
    int ties = 0;
    int holders[2] = {-1, -1};
    // With no totals pointer the loop runs zero times, leaving ties at 0.
    for (int r = 0; r < (m_pFranchiseTotals ? m_franchiseTotalsCount : 0); ++r) {
        const long long v = m_pFranchiseTotals[r][static_cast<std::size_t>(category)];
        // Only the first two tied rows are kept for names; the rest are only counted. Example:
        // values 5, 7, 7, 7 give best 7, ties 3, holders rows 1 and 2.
        if (v == best) {
            if (ties < 2) holders[ties] = r;
            ++ties;
        }
        if (v > best) {
            best = v;
            ties = 1;
            holders[0] = r;
        }
    }
    auto name = [this](int r) {
        const FranchisePlayerTotals& row = m_pFranchiseTotals[r];
        return texts::PlayerFullName(m_firstNames.String(row[ft::kFirstName]),
                                     m_lastNames.String(row[ft::kLastName]));
    };
    // Three or more holders are shown as a count, such as "3 Players", rather than by name.
    if (ties > 2)
        m_holderText = std::to_string(ties) + " Players";
    else if (ties == 2)
        m_holderText = name(holders[0]) + ", " + name(holders[1]);
    else if (ties == 1)
        m_holderText = name(holders[0]);
    else
        m_holderText.clear();
    // With no rows, best would still be -1; the record is shown as 0 instead.
    if (ties == 0) best = 0;
    m_valueText = category == ft::kSacks ? books::TenthsText(best) : books::GroupedText(best);
}
