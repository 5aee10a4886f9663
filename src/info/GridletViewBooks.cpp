// CGridletView: the launchers of the player books (individual statistics, the record books,
// franchise records, the injury and transaction reports).
#include <algorithm>

#include "info/CareerRecs.h"
#include "info/GameRecs.h"
#include "info/InjuryList.h"
#include "info/SeasonRecs.h"
#include "info/Stats.h"
#include "info/TeamRecords.h"
#include "info/Transactions.h"
#include "shell/GridletView.h"

namespace {

// The view's texts of the league's teams 0 .. teams - 1, as a dialog's team-indexed table.
template <class Text>
books::TeamTexts TeamTable(const CGridletView& view, Text text) {
    books::TeamTexts table;
    // The count is clamped to the smaller of kMaxTeams and kMaxTeamNames and to no less than 0.
    // Entries from there on keep their default-constructed value.
    const int teams = std::clamp(view.m_teamCount, 0, std::min(kMaxTeams, kMaxTeamNames));
    for (int t = 0; t < teams; ++t) table[static_cast<std::size_t>(t)] = text(static_cast<std::size_t>(t));
    return table;
}

books::TeamTexts FullNames(const CGridletView& view) {
    // Each full name is city, a blank and nickname, with no length limit applied here.
    return TeamTable(view, [&view](std::size_t t) { return view.m_cities[t] + " " + view.m_nicknames[t]; });
}

books::TeamTexts Abbreviations(const CGridletView& view) {
    return TeamTable(view, [&view](std::size_t t) { return view.m_abbreviations[t]; });
}

// The card a list opens, run by the view.
books::PlayerCardRunner CardRunner(CGridletView& view) {
    // The runner holds the view by reference. Each launcher below calls it only while its own
    // modal dialog runs inside the view's handler. It forwards the request's player, team,
    // statistic range and page to the view's player card.
    return [&view](const books::PlayerCardRequest& r) {
        return view.RunPlayerCard(r.playerIndex, r.team, r.statRange, r.statPage);
    };
}

}  // namespace

// The statistics dialog opens on the human team, with the season view, the passing category,
// highest first and all teams.
void CGridletView::OnSeasonIndividualStatistics() {
    CStatsDlg dialog;
    dialog.m_teamFullNames = FullNames(*this);
    dialog.m_abbreviations = Abbreviations(*this);
    dialog.m_humanTeam = (*m_pGameInfo)[gi::kHumanTeam];
    dialog.m_selectedTeam = dialog.m_humanTeam;
    dialog.m_teamCount = (*m_pGameInfo)[gi::kTeamCount];
    dialog.TakeLeague(League());
    dialog.m_viewRadio = 1;
    dialog.m_categoryRadio = 0;
    dialog.m_sortRadio = 0;
    dialog.m_teamRadio = 0;
    dialog.m_seasonView = 1;
    dialog.m_category = kStatsPassing;
    dialog.m_lowestFirst = 0;
    dialog.m_oneTeam = 0;
    dialog.m_runPlayerCard = CardRunner(*this);
    dialog.DoModal();
    // A contract agreed from a card lets the computer teams answer with a round of signings.
    if (dialog.m_changed == 1) RunFreeAgentSignings(1);
}

void CGridletView::OnRecordsCareerRecords() {
    // Career records need only the league data passed by TakeLeague.
    CCareerRecsDlg dialog;
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnRecordsSeasonRecords() {
    CSeasonRecsDlg dialog;
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnRecordsGameRecords() {
    CGameRecsDlg dialog;
    dialog.TakeLeague(League());
    // Single-game records also show the holder's and opponent's abbreviations, so the table is
    // passed in.
    dialog.m_abbreviations = Abbreviations(*this);
    dialog.DoModal();
}

void CGridletView::OnRecordsFranchiseRecords() {
    CTeamRecordsDlg dialog;
    // The human team index is clamped into 0 .. kMaxTeams - 1 before the table is read. A negative
    // index therefore shows team 0's name. An index at or past the team count gets that entry's
    // default value.
    dialog.m_teamName = FullNames(*this)[static_cast<std::size_t>(std::clamp(m_humanTeam, 0, kMaxTeams - 1))];
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnRosterInjuryLog() {
    CInjuryListDlg dialog;
    dialog.TakeLeague(League());
    // The injury log gets both abbreviations and full names, and opens player cards through the
    // view.
    dialog.m_abbreviations = Abbreviations(*this);
    dialog.m_teamFullNames = FullNames(*this);
    dialog.m_runPlayerCard = CardRunner(*this);
    dialog.DoModal();
}

void CGridletView::OnRosterTransactionLog() {
    CTransactionsDlg dialog;
    dialog.TakeLeague(League());
    dialog.m_abbreviations = Abbreviations(*this);
    dialog.DoModal();
}
