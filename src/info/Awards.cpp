// CAwardsDlg: lists the newest season's honours in award order with each winner's team.
#include "info/Awards.h"

#include <algorithm>

namespace {

// Indexed by position code 0 to 14; both all-league teams share the table.
const char* const kPositionNames[] = {"Quarterback",   "Running Back", "Fullback",      "Tight End",
                                      "Wide Receiver", "Center",       "Guard",         "Tackle",
                                      "Punter",        "Kicker",       "Defensive End", "Defensive Tackle",
                                      "Linebacker",    "Cornerback",   "Safety"};
// Indexed by award code minus 30.
const char* const kAwardNames[] = {"Offensive Player of the Year", "Defensive Player of the Year",
                                   "Offensive Rookie of the Year", "Defensive Rookie of the Year",
                                   "League Championship MVP"};

}  // namespace

CAwardsDlg::CAwardsDlg() : tables::ListDialog(IDD, kListId) {
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnOpenPlayer(); });
}

void CAwardsDlg::OnOpenPlayer() {
    // Does nothing with no selected row or no callback set. The row's item data is a player index,
    // checked against the player count before the card opens.
    const int row = m_list->GetSelectedRow();
    if (row < 0 || !m_openPlayerCard) return;
    const auto player = static_cast<int>(m_list->GetItemData(row));
    if (player >= 0 && player < m_playerCount) m_openPlayerCard(player);
}

// Codes 0 to 14 are the first team, 15 to 29 the second team (position code minus 15), and 30 to
// 34 the named awards; any other code gives an empty string. For example, 17 gives "All-League 2nd
// Team Fullback".
std::string CAwardsDlg::AwardText(int code) {
    if (code >= 0 && code < 15) return std::string("All-League 1st Team ") + kPositionNames[code];
    if (code >= 15 && code < 30) return std::string("All-League 2nd Team ") + kPositionNames[code - 15];
    if (code >= 30 && code <= 34) return kAwardNames[code - 30];
    return {};
}

// Maps code ranges to icon indexes. For example, 31 gives 11, 33 gives 6, and 34 or above gives 1.
// Negative codes fall into the first range.
int CAwardsDlg::AwardIcon(int code) {
    if (code < 15) return 13;
    if (code < 30) return 14;
    if (code < 32) return 11;
    if (code < 34) return 6;
    return 1;
}

bool CAwardsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Without game info the caption shows year 0, no team counts as the human's, and every team
    // column reads "---".
    const int year = m_pGameInfo ? (*m_pGameInfo)[gi::kYear] : 0;
    const int human = m_pGameInfo ? (*m_pGameInfo)[gi::kHumanTeam] : -1;
    const int teamCount = m_pGameInfo ? std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams) : 0;
    SetCaption("Player Awards for " + std::to_string(year));

    tables::PlayerNames names(m_firstNamesDll, m_lastNamesDll);

    tables::AttachRowIcons(m_imageList, m_list);
    // Widths are set as shares of 390, split 200, 150 and 40.
    m_list->InsertColumn(0, "Award", ui::ColumnFormat::Left, ShareOfWidth(200, 390));
    m_list->InsertColumn(1, "Player", ui::ColumnFormat::Left, ShareOfWidth(150, 390));
    m_list->InsertColumn(2, "Team", ui::ColumnFormat::Left, ShareOfWidth(40, 390));

    // The newest season's honours are the first 55 records, as far as the array holds them.
    const int honors = m_pHonors ? std::clamp(m_honorCount, 0, kHonorsPerSeason) : 0;
    // The display order is the outer loop, so the rows come out grouped by award in that order.
    // Each matching honour adds its own row.
    for (int code : AwardDisplayOrder) {
        for (int h = 0; h < honors; ++h) {
            const HonorRecord& honor = m_pHonors[h];
            if (honor[hr::kAward] != code) continue;
            int player = -1;
            // Finds the player by ID, keeping the last match. An honour whose ID matches no player
            // adds no row.
            for (int i = 0; i < m_playerCount && m_pPlayers; ++i)
                if (m_pPlayers[i][pl::kId] == honor[hr::kPlayerId]) player = i;
            if (player < 0) continue;
            const PlayerRecord& p = m_pPlayers[player];
            // Players store their team 1-based, so 0 becomes -1 and shows as "---".
            const int team = p[pl::kTeam] - 1;
            // The human team index is 0-based, hence the +1. Winners on the human's team are
            // prefixed with "**".
            const std::string mark = p[pl::kTeam] == human + 1 ? "**" : "";
            const int at =
                m_list->InsertItem(m_list->GetItemCount(), mark + AwardText(code), AwardIcon(code));
            m_list->SetItemData(at, player);
            m_list->SetItemText(at, 1, names.FullName(p[pl::kFirstName], p[pl::kLastName]));
            // A winner who has no team now (a free agent) has no abbreviation.
            m_list->SetItemText(
                at, 2,
                team >= 0 && team < teamCount ? m_abbreviations[static_cast<std::size_t>(team)] : "---");
        }
    }
    return true;
}
