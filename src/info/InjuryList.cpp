// CInjuryListDlg: the league's injured players, their injuries and return estimates.
#include "info/InjuryList.h"

#include <algorithm>

#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"
#include "shell/RowIcons.h"

// Fills a report of every injured player, team by team, and opens a player's card on a
// double-click. OnInitDialog loads the two name libraries and builds four columns. For each team
// code from 1 up to the clamped team count, it scans the whole player array for players on that
// team with injury weeks above zero, then frees the libraries. Each row keeps the player's index
// as item data, which OnDblclkList reads back to fill the card request. ReturnEstimate turns the
// weeks left and the current week into the Return column's text.
CInjuryListDlg::CInjuryListDlg() : ui::Dialog(IDD) {
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs& args) {
        OnDblclkList();
        args.result = 0;
    });
}

void CInjuryListDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

std::string CInjuryListDlg::ReturnEstimate(int weeksLeft, int week, int year) {
    // Week 26 is the championship game and 27 the season's end: later returns fall into next season.
    const std::string nextYear = std::to_string(year + 1);
    // With 2 or fewer weeks left the text is "0-2 Weeks" until week 26, then the next year; for 3
    // to 5 weeks the switch comes at week 23.
    if (weeksLeft <= 2) return week >= 26 ? nextYear : "0-2 Weeks";
    if (weeksLeft <= 5) return week >= 23 ? nextYear : "3-5 Weeks";
    // Past five weeks the return week decides: 10 weeks left in week 10 gives 20, "2-3 Months"; in
    // week 14 it gives 24, "Playoffs"; 30 left in week 20 gives 50, "Late " and the next year.
    const int back = weeksLeft + week;
    if (back <= 22) return "2-3 Months";
    if (back <= 26) return "Playoffs";
    if (back <= 45) return nextYear;
    if (back <= 60) return "Late " + nextYear;
    return "Possibly " + std::to_string(year + 2);
}

bool CInjuryListDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});

    books::AttachRowIcons(m_imageList, m_list);
    constexpr auto kLeft = ui::ColumnFormat::Left;
    books::InsertColumns(
        m_list, m_logic,
        {{"Player", 150, kLeft}, {"Team", 50, kLeft}, {"Injury", 250, kLeft}, {"Return", 100, kLeft}}, 550,
        1);

    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    const int human = info[gi::kHumanTeam];
    for (int code = 1; code <= teams; ++code) {
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (p[pl::kTeam] != code || p[pl::kInjuryWeeks] <= 0) continue;
            std::string name = texts::PlayerFullName(firstNames.String(p[pl::kFirstName]),
                                                     lastNames.String(p[pl::kLastName]));
            // The human team is a zero-based index while team codes start at 1, hence the
            // comparison with human + 1.
            if (code == human + 1) name.insert(0, "**");
            const int position = p[pl::kPosition];
            const int icon =
                position >= kPosQB && position <= kPositionCount ? res::kInjuredIcons + position : 0;
            const int row = m_list->InsertItem(m_list->GetItemCount(), name, icon);
            // The row keeps the player's index into m_pPlayers, which OnDblclkList reads back.
            m_list->SetItemData(row, i);
            m_list->SetItemText(row, 1, m_abbreviations[static_cast<std::size_t>(code - 1)]);
            std::string injury;  // stays empty for a type without a name
            m_logic.GetInjuryName(p[pl::kInjuryType], injury);
            m_list->SetItemText(row, 2, injury);
            m_list->SetItemText(row, 3,
                                ReturnEstimate(p[pl::kInjuryWeeks], info[gi::kWeek], info[gi::kYear]));
        }
    }
    firstNames.Free();
    lastNames.Free();
    return true;
}

void CInjuryListDlg::OnDblclkList() {
    const int row = m_list->GetSelectedRow();
    if (row < 0 || !m_runPlayerCard) return;
    const int player = static_cast<int>(m_list->GetItemData(row));
    const CGameInfo& info = *m_pGameInfo;
    const int teams = info[gi::kTeamCount];
    static const std::string kFreeAgent = "Free Agent";
    books::PlayerCardRequest card;
    card.playerIndex = player;
    card.playerTeamText =
        books::TeamTextOr(m_teamFullNames, m_pPlayers[player][pl::kTeam] - 1, teams, kFreeAgent);
    card.team = info[gi::kHumanTeam];
    card.teamText = books::TeamTextOr(m_teamFullNames, card.team, teams, std::string());
    card.statPage = books::CardStatPage(m_pPlayers[player][pl::kPosition]);
    m_runPlayerCard(card);  // the report is not rebuilt: changes show when it opens again
}
