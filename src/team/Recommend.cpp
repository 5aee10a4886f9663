// CRecommendDlg: the scouts' search for the best players of a position and experience range, and
// the card and scouting report of a recommended player.
#include "team/Recommend.h"

#include <algorithm>
#include <vector>

#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"

namespace {

// The experience combo box: its entries and the range of years each stands for.
struct ExperienceChoice {
    const char* text;
    int lowest, highest;
};
// Rows are indexed in the same order that OnInitDialog adds them to the experience box, so a combo
// index selects its row directly. OnSearch clamps that index to 5, the last row. Both bounds of
// each row are inclusive, and IsCandidate applies them as given.
constexpr ExperienceChoice kExperienceChoices[] = {{"Any", 0, 30},      {"0-1 years", 1, 1},
                                                   {"2-3 years", 2, 3}, {"4-5 years", 4, 5},
                                                   {"6-9 years", 6, 9}, {"10+ years", 10, 30}};

// The maximum-number combo box: its entries and the number of places each asks for.
struct MaximumChoice {
    const char* text;
    int places;
};
// Rows match the order of the maximum box, and OnSearch clamps the combo index to 3. No row asks
// for more places than kPlaces (20), so every result fits in m_results.
constexpr MaximumChoice kMaximumChoices[] = {
    {"1 player", 1}, {"5 players", 5}, {"10 players", 10}, {"20 players", 20}};

// The first team code that is no team of the league: from here on a player is a free agent.
constexpr int kFirstFreeAgentCode = 50;

}  // namespace

// m_results starts at -1 so SelectedPlayer finds only empty places before the first search. The
// two radio commands only record the search mode: the list keeps its old results until Search is
// pressed again.
CRecommendDlg::CRecommendDlg() : ui::Dialog(IDD) {
    m_results.fill(-1);
    OnNotify(kListId, ui::Notify::Click, [this](ui::NotifyArgs&) { OnClickList(); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnPlayerInformation(); });
    OnCommand(kExistingRostersId, [this] { m_searchMode = kSearchRosters; });
    OnCommand(kFreeAgentsId, [this] { m_searchMode = kSearchFreeAgents; });
    OnCommand(kSearchId, [this] { OnSearch(); });
    OnCommand(kPlayerInfoId, [this] { OnPlayerInformation(); });
    OnCommand(kScoutingReportId, [this] { OnScoutingReport(); });
}

// m_sourceRadio maps the radio group that starts at kExistingRostersId, with 0 for the rosters and
// 1 for the free agents. FillRecommendDialog sets it to match m_searchMode before the dialog
// opens.
void CRecommendDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
    dx.Radio(kExistingRostersId, m_sourceRadio);
}

bool CRecommendDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    for (int c = 0; c < 16; ++c) m_positionCodes[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];

    auto& position = Item<ui::ComboBox>(kPositionId);
    // "Any" sits at combo index 0, so position code c lands at index c. OnSearch can then pass the
    // selection straight to IsCandidate, where 0 means any position.
    position.AddString("Any");
    for (int c = 1; c <= kPositionCount; ++c)
        position.AddString(m_positionCodes[static_cast<std::size_t>(c)]);
    position.SetCurSel(0);
    auto& experience = Item<ui::ComboBox>(kExperienceId);
    for (const ExperienceChoice& choice : kExperienceChoices) experience.AddString(choice.text);
    experience.SetCurSel(0);
    auto& maximum = Item<ui::ComboBox>(kMaximumId);
    for (const MaximumChoice& choice : kMaximumChoices) maximum.AddString(choice.text);
    maximum.SetCurSel(0);

    books::AttachRowIcons(m_imageList, m_list);
    constexpr auto kLeft = ui::ColumnFormat::Left;
    books::InsertColumns(m_list, m_logic, {{"Name", 130, kLeft}, {"Pos", 30, kLeft}, {"Team", 170, kLeft}},
                         330, 1);
    // Both buttons stay disabled until OnClickList sees a selected row.
    EnableItem(kPlayerInfoId, false);
    EnableItem(kScoutingReportId, false);
    // The flags are cleared at every opening. After that, only the dialogs opened from the list
    // can raise them.
    m_refresh = 0;
    m_changed = 0;
    return true;
}

// The draft-pool code is tested first. Any other code is 1-based, so team code t is looked up as
// team index t-1 among the league's teams. Without game info the team count is 0, and kFreeAgent
// is handed over as the fallback text.
std::string CRecommendDlg::TeamText(int teamCode) const {
    static const std::string kFreeAgent = "Free Agent";
    if (teamCode == kTeamCodeDraftPool) return "Available for Draft";
    const int teams = m_pGameInfo ? (*m_pGameInfo)[gi::kTeamCount] : 0;
    return books::TeamTextOr(m_teamFullNames, teamCode - 1, teams, kFreeAgent);
}

// All filters must pass. A position of 0 matches everyone. With the "2-3 years" bounds, experience
// 2 and 3 pass and 4 does not.
bool CRecommendDlg::IsCandidate(int i, int position, int lowest, int highest) const {
    const PlayerRecord& p = m_pPlayers[i];
    if (position != 0 && p[pl::kPosition] != position) return false;
    const int experience = p[pl::kExperience];
    if (experience < lowest || experience > highest) return false;
    const int team = p[pl::kTeam];
    const bool expired = p[pl::kContractStatus] == kContractExpired;
    // The human team's index plus one is its team code, so the human team's own roster is left out
    // of this mode.
    if (m_searchMode == kSearchRosters) {
        // The other teams' players under contract, the draft pool's prospects included.
        return team < kFirstFreeAgentCode && !expired && team != (*m_pGameInfo)[gi::kHumanTeam] + 1;
    }
    // Free agents, and every veteran whose contract ran out, the human team's own included.
    return team >= kFirstFreeAgentCode || (expired && experience > 4);
}

// The combo indexes are read fresh at every search. GetCurSel gives -1 when nothing is chosen, and
// std::max turns that into the first entry.
void CRecommendDlg::OnSearch() {
    ui::WaitCursor wait;
    const int maximum = std::max(Item<ui::ComboBox>(kMaximumId).GetCurSel(), 0);
    const int places = kMaximumChoices[std::min<std::size_t>(static_cast<std::size_t>(maximum), 3)].places;
    const int experience = std::max(Item<ui::ComboBox>(kExperienceId).GetCurSel(), 0);
    const ExperienceChoice& range =
        kExperienceChoices[std::min<std::size_t>(static_cast<std::size_t>(experience), 5)];
    const int position = std::max(Item<ui::ComboBox>(kPositionId).GetCurSel(), 0);
    // The league logic is pointed at this dialog's league before UserScoutedRating is called in
    // the loop.
    PointLeagueLogic(m_logic);

    m_results.fill(-1);
    // Each place goes to the best candidate not yet placed; on equal ratings the earlier player.
    std::vector<bool> placed(static_cast<std::size_t>(std::max(m_playerCount, 0)), false);
    for (int place = 0; place < places; ++place) {
        // bestRating starts at 0, so a candidate whose scouted rating is 0 or less never wins a
        // place. The strict > keeps the earlier index on a tie.
        int best = -1, bestRating = 0;
        for (int i = 0; i < m_playerCount; ++i) {
            if (placed[static_cast<std::size_t>(i)] || !IsCandidate(i, position, range.lowest, range.highest))
                continue;
            const int rating = m_logic.UserScoutedRating(i);
            if (rating > bestRating) {
                best = i;
                bestRating = rating;
            }
        }
        // Once no candidate is left, the remaining places stay -1. For example, asking for 5
        // places with 3 candidates leaves places 3 and 4 empty.
        if (best < 0) break;
        m_results[static_cast<std::size_t>(place)] = best;
        placed[static_cast<std::size_t>(best)] = true;
    }

    sys::NameLibrary firstNames, lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});
    // The list is emptied before refilling. Calling OnClickList then disables the buttons, because
    // no row is selected any more.
    m_list->DeleteAllItems();
    OnClickList();
    // All kPlaces entries are walked, not just those filled, so names left over from an earlier,
    // longer search are cleared.
    for (int place = 0; place < kPlaces; ++place) {
        const int i = m_results[static_cast<std::size_t>(place)];
        m_resultNames[static_cast<std::size_t>(place)].clear();
        if (i < 0) continue;
        const PlayerRecord& p = m_pPlayers[i];
        std::string name = texts::PlayerListName(lastNames.String(p[pl::kLastName]),
                                                 firstNames.String(p[pl::kFirstName]), kNameLimit);
        const int code = p[pl::kPosition];
        // The position code doubles as the row's icon index.
        const int row = m_list->InsertItem(m_list->GetItemCount(), name, code);
        // Item data holds the place, not the player index. SelectedPlayer and OnScoutingReport map
        // it back through m_results and m_resultNames.
        m_list->SetItemData(row, place);
        m_list->SetItemText(row, 1,
                            code >= 0 && code < 16 ? m_positionCodes[static_cast<std::size_t>(code)] : "");
        m_list->SetItemText(row, 2, TeamText(p[pl::kTeam]));
        m_resultNames[static_cast<std::size_t>(place)] = std::move(name);
    }
    firstNames.Free();
    lastNames.Free();
}

void CRecommendDlg::OnClickList() {
    const bool selected = m_list->GetSelectedRow() >= 0;
    EnableItem(kPlayerInfoId, selected);
    EnableItem(kScoutingReportId, selected);
}

// The place read from item data is bounds-checked against m_results, and -1 is returned for no
// selection or an empty place.
int CRecommendDlg::SelectedPlayer() const {
    const int row = m_list->GetSelectedRow();
    if (row < 0) return -1;
    const auto place = static_cast<std::size_t>(m_list->GetItemData(row));
    return place < m_results.size() ? m_results[place] : -1;
}

void CRecommendDlg::OnPlayerInformation() {
    const int player = SelectedPlayer();
    if (player < 0) return;
    const PlayerCardSource source = PlayerCardSource::OfDialog(*this);
    // The human team index is used twice: to fill the card, and, plus one, as the team code named
    // in the card's team text.
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    CPlayerViewDlg card;
    FillPlayerCard(card, source, player, human);
    // The team texts are the ones this dialog was handed.
    card.m_playerTeamText = TeamText(m_pPlayers[player][pl::kTeam]);
    card.m_teamText = TeamText(human + 1);
    card.m_humanTeamText = card.m_teamText;
    card.DoModal();
    // Flags are only ever raised here, so one change during the dialog's life is enough to report
    // it.
    if (card.m_changed == 1) m_changed = 1;
    if (card.m_refresh == 1) m_refresh = 1;
}

void CRecommendDlg::OnScoutingReport() {
    const int row = m_list->GetSelectedRow();
    // The row is read before SelectedPlayer. A player of 0 or more implies a selected row, so
    // GetItemData(row) below reads a valid row.
    const int player = SelectedPlayer();
    if (player < 0) return;
    const PlayerRecord& p = m_pPlayers[player];
    CPlayerScoutDlg report;
    report.TakeLeague(*this);
    report.m_playerIndex = player;
    report.m_playerName = m_resultNames[static_cast<std::size_t>(m_list->GetItemData(row))];
    const int position = p[pl::kPosition];
    report.m_positionCode =
        position >= 0 && position < 16 ? m_positionCodes[static_cast<std::size_t>(position)] : "";
    report.m_teamText = TeamText(p[pl::kTeam]);
    report.DoModal();
}

// The team count is clamped to 0..kMaxTeams. Names are built only when both the city and nickname
// tables are present, and each is cut to 35 characters.
void FillRecommendDialog(CRecommendDlg& dialog, const PlayerCardSource& source, int searchMode) {
    const int teams = std::clamp((*source.m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
    for (int t = 0; t < teams && source.cities && source.nicknames; ++t)
        dialog.m_teamFullNames[static_cast<std::size_t>(t)] =
            (source.cities[t] + " " + source.nicknames[t]).substr(0, 35);
    dialog.TakeLeague(source);
    // Any mode other than kSearchFreeAgents falls back to the roster search, and the radio is set
    // to match.
    dialog.m_searchMode = searchMode == CRecommendDlg::kSearchFreeAgents ? CRecommendDlg::kSearchFreeAgents
                                                                         : CRecommendDlg::kSearchRosters;
    dialog.m_sourceRadio = dialog.m_searchMode == CRecommendDlg::kSearchFreeAgents ? 1 : 0;
}

// The dialog lives only for this call, and its two flags are copied out after DoModal returns.
RecommendOutcome RunRecommendations(const PlayerCardSource& source, int searchMode) {
    CRecommendDlg dialog;
    FillRecommendDialog(dialog, source, searchMode);
    dialog.DoModal();
    return {dialog.m_changed, dialog.m_refresh};
}
