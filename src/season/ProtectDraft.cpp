// CProtectDraftDlg: the protection list, its exposures, the recommendation and the two reports.
#include "season/ProtectDraft.h"

#include <algorithm>
#include <cctype>

#include "platform/Crt.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "shared/BookTexts.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"

namespace {

// Three-way comparison giving -1, 0 or 1 for CompareRows. Passing the arguments in reverse order
// gives a descending order.
int Ascending(int a, int b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

// A column click is taken only for columns 0 to 2, the three that CompareRows handles, and it
// re-sorts at once. A double-click opens the player card, just as the Player Information button
// does.
CProtectDraftDlg::CProtectDraftDlg() : ui::Dialog(IDD) {
    OnNotify(kListId, ui::Notify::Click, [this](ui::NotifyArgs&) { OnClickList(); });
    OnNotify(kListId, ui::Notify::DoubleClick, [this](ui::NotifyArgs&) { OnPlayerInformation(); });
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& args) {
        if (args.column < 0 || args.column > 2) return;
        m_sortColumn = args.column;
        SortRows();
    });
    OnCommand(kExposeId, [this] { OnExposePlayer(); });
    OnCommand(kRecommendId, [this] { OnRecommendPlayers(); });
    OnCommand(kScoutingReportId, [this] { OnScoutingReport(); });
    OnCommand(kPlayerInfoId, [this] { OnPlayerInformation(); });
}

void CProtectDraftDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

// The three buttons stay disabled until a row is selected. m_names gets one slot for each player,
// so it can be indexed by the player index stored in each row. Sorting starts on the position
// column.
bool CProtectDraftDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    books::AttachRowIcons(m_imageList, m_list);
    books::InsertColumns(m_list, m_leagueLogic,
                         {{"Name", 130, ui::ColumnFormat::Left},
                          {"Pos", 30, ui::ColumnFormat::Center},
                          {"Exp", 30, ui::ColumnFormat::Right}},
                         190, 1);
    EnableItem(kScoutingReportId, false);
    EnableItem(kPlayerInfoId, false);
    EnableItem(kExposeId, false);
    // Positions outside 0..15 have no code and are shown as empty text.
    for (int c = 0; c < 16; ++c) m_positionAbbr[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];
    m_names.assign(static_cast<std::size_t>(std::max(m_playerCount, 0)), std::string());
    m_exposedCount = 0;
    m_sortColumn = 1;
    FillProtectionList();
    return true;
}

void CProtectDraftDlg::OnDestroy() {
    m_names.clear();
    m_names.shrink_to_fit();
    ui::Dialog::OnDestroy();
}

// Rebuilds every row from the player records and recounts m_exposedCount from zero, so the count
// always matches the list after an expose, a recommendation or a card change. The name libraries
// are loaded only while the rows are built, then freed.
void CProtectDraftDlg::FillProtectionList() {
    ui::WaitCursor wait;
    sys::NameLibrary firstNames, lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});
    m_exposedCount = 0;
    m_list->DeleteAllItems();
    // The vector is resized again so that every player index stays valid even if m_playerCount has
    // changed. Names of players who are not listed keep their old text.
    m_names.resize(static_cast<std::size_t>(std::max(m_playerCount, 0)));
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int status = p[pl::kContractStatus];
        // The team field is 1-based, hence m_humanTeam + 1. Only signed and exposed players
        // appear.
        if (p[pl::kTeam] != m_humanTeam + 1 || (status != kContractSigned && status != kContractExposed))
            continue;
        std::string& name = m_names[static_cast<std::size_t>(i)];
        name = texts::PlayerListName(lastNames.String(p[pl::kLastName]), firstNames.String(p[pl::kFirstName]),
                                     kNameLimit);
        const int position = p[pl::kPosition];
        const bool exposed = status == kContractExposed;
        if (exposed) ++m_exposedCount;
        const int row = m_list->InsertItem(m_list->GetItemCount(), name, exposed ? kExposedIcon : position);
        // The row's data is the player index, which SortRows, CompareRows and SelectedPlayer all
        // rely on.
        m_list->SetItemData(row, i);
        m_list->SetItemText(
            row, 1, position >= 0 && position < 16 ? m_positionAbbr[static_cast<std::size_t>(position)] : "");
        m_list->SetItemText(row, 2, card::ExperienceText(p[pl::kExperience], p[pl::kDraftCode]));
    }
    firstNames.Free();
    lastNames.Free();
    // Rebuilding the list clears the selection, so the buttons are disabled again.
    EnableItem(kScoutingReportId, false);
    EnableItem(kPlayerInfoId, false);
    EnableItem(kExposeId, false);
    SortRows();
}

// a and b are player indexes, not row numbers. Experience sorts descending because the arguments
// are swapped: with experience 3 and 7, Ascending(7, 3) is 1, so the player with 3 goes below the
// one with 7.
int CProtectDraftDlg::CompareRows(int a, int b, int column) const {
    const PlayerRecord& x = m_pPlayers[a];
    const PlayerRecord& y = m_pPlayers[b];
    switch (column) {
        case 0:
            return sys::CompareNoCase(m_names[static_cast<std::size_t>(a)],
                                      m_names[static_cast<std::size_t>(b)]);
        case 1:
            return Ascending(x[pl::kPosition], y[pl::kPosition]);
        case 2:
            return Ascending(y[pl::kExperience], x[pl::kExperience]);
        default:
            return 0;
    }
}

void CProtectDraftDlg::SortRows() {
    const int column = m_sortColumn;
    // The column is captured by value, so the comparison uses the column in effect when the sort
    // was started.
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        return CompareRows(static_cast<int>(a), static_cast<int>(b), column);
    });
}

int CProtectDraftDlg::SelectedPlayer() const {
    const int row = m_list->GetSelectedRow();
    // Returns -1 when no row is selected.
    return row < 0 ? -1 : static_cast<int>(m_list->GetItemData(row));
}

// team is 0-based. Callers pass the 1-based team field minus one, so a field of 0 gives -1 and an
// empty label.
std::string CProtectDraftDlg::TeamLabel(int team) const {
    if (team < 0 || team >= std::min(m_teamCount, kMaxTeams)) return std::string();
    return m_teamLabels[static_cast<std::size_t>(team)];
}

void CProtectDraftDlg::OnClickList() {
    const int player = SelectedPlayer();
    const bool selected = player >= 0;
    EnableItem(kScoutingReportId, selected);
    EnableItem(kPlayerInfoId, selected);
    if (!selected) {
        EnableItem(kExposeId, false);
        return;
    }
    const bool exposed = m_pPlayers[player][pl::kContractStatus] == kContractExposed;
    SetDlgItemText(kExposeId, exposed ? "&Withdraw Player" : "&Expose Player");
    // Withdrawing is always allowed. A new exposure is allowed only while fewer than kExposedLimit
    // (10) players are exposed, so with 10 exposed a signed player's button is disabled.
    EnableItem(kExposeId, exposed || m_exposedCount < kExposedLimit);
}

void CProtectDraftDlg::OnExposePlayer() {
    const int player = SelectedPlayer();
    if (player < 0) return;
    int& status = m_pPlayers[player][pl::kContractStatus];
    // Flips between signed and exposed. Any other status becomes signed.
    status = status == kContractSigned ? kContractExposed : kContractSigned;
    FillProtectionList();
}

void CProtectDraftDlg::OnRecommendPlayers() {
    // The league logic is first pointed at this dialog's league data. It then chooses the human
    // team's exposures, and the list is rebuilt to show them and recount.
    PointLeagueLogic(m_leagueLogic);
    m_leagueLogic.ExposeForExpansionDraft(m_humanTeam);
    FillProtectionList();
}

void CProtectDraftDlg::OnScoutingReport() {
    const int player = SelectedPlayer();
    if (player < 0) return;
    const PlayerRecord& p = m_pPlayers[player];
    CPlayerScoutDlg report;
    report.TakeLeague(*this);
    report.m_playerIndex = player;
    // The report gets the name as the list shows it, the position code and the team label.
    report.m_playerName = m_names[static_cast<std::size_t>(player)];
    const int position = p[pl::kPosition];
    report.m_positionCode =
        position >= 0 && position < 16 ? m_positionAbbr[static_cast<std::size_t>(position)] : "";
    report.m_teamText = TeamLabel(p[pl::kTeam] - 1);
    report.DoModal();
}

void CProtectDraftDlg::OnPlayerInformation() {
    const int player = SelectedPlayer();
    if (player < 0) return;
    const PlayerCardSource source = PlayerCardSource::OfDialog(*this);
    CPlayerViewDlg card;
    FillPlayerCard(card, source, player, m_humanTeam);
    card.m_playerTeamText = TeamLabel(m_pPlayers[player][pl::kTeam] - 1);
    card.m_teamText = TeamLabel(m_humanTeam);
    card.m_humanTeamText = TeamLabel(m_humanTeam);
    card.DoModal();
    // The card may release the player or change his position: the list shows him as he is now.
    if (card.m_refresh == 1) FillProtectionList();
}
