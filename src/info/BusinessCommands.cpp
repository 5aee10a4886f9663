// CGridletView: the commands of the franchise business, the GM's records and the saved game logs and
// box scores: each fills its dialog from the view, runs it and stores what the dialog accepted.
#include <algorithm>
#include <string>

#include "info/Balance.h"
#include "info/Franchise.h"
#include "info/GMPerformance.h"
#include "info/GMRecords.h"
#include "info/GameBox.h"
#include "info/GameLog.h"
#include "info/Proposal.h"
#include "info/Tickets.h"
#include "league/SaveFormat.h"
#include "shared/ListTexts.h"
#include "shell/GridletView.h"

namespace {

// The league's teams: the team count of the open game, within the arrays' 42.
int LeagueTeams(const CGridletView& v) {
    // The count is read from game info on each call and clamped to 0 .. kMaxTeams, so it never
    // indexes past the view's team arrays.
    return std::clamp<int>((*v.m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
}

// City, a blank and nickname, at most 35 characters.
std::string FullName(const CGridletView& v, int team) {
    const auto t = static_cast<std::size_t>(team);
    return (v.m_cities[t] + " " + v.m_nicknames[t]).substr(0, 35);
}

// A list label of a league team: the city with the shared-city letters, "**" for the human's.
std::string CityLabel(const CGridletView& v, int team, bool markHuman) {
    return texts::TeamListLabel(team, LeagueTeams(v), v.m_cities.data(), v.m_nicknames.data(), v.m_humanTeam,
                                markHuman);
}

// Clamped to 0 .. kMaxTeams - 1 so the result can index m_pStadiums directly; an out-of-range
// value gives team 0 or the last team.
int HumanTeam(const CGridletView& v) {
    return std::clamp<int>((*v.m_pGameInfo)[gi::kHumanTeam], 0, kMaxTeams - 1);
}

}  // namespace

void CGridletView::OnFranchiseBalanceSheet() {
    CBalanceDlg dialog;
    // Each team gets its unmarked city label (no "**") and its full name.
    for (int t = 0; t < LeagueTeams(*this); ++t) {
        dialog.m_teamLabels[static_cast<std::size_t>(t)] = CityLabel(*this, t, false);
        dialog.m_teamFullNames[static_cast<std::size_t>(t)] = FullName(*this, t);
    }
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnFranchiseTicketPrices() {
    CTicketsDlg dialog;
    dialog.TakeLeague(League());
    for (int t = 0; t < LeagueTeams(*this); ++t)
        dialog.m_teamFullNames[static_cast<std::size_t>(t)] = FullName(*this, t);
    // The dialog edits a copy; `own` stays a reference into the view's stadiums so that accepted
    // prices can be written back.
    StadiumRecord& own = m_pStadiums[HumanTeam(*this)];
    dialog.m_humanStadium = own;
    dialog.DoModal();
    // Only when m_pricesChanged is 1, and only the fields kPriceUpperDeck through kSeatLicence are
    // copied back; anything else changed in the copy is dropped.
    if (dialog.m_pricesChanged != 1) return;
    for (int i = sd::kPriceUpperDeck; i <= sd::kSeatLicence; ++i)
        own[static_cast<std::size_t>(i)] = dialog.m_humanStadium[static_cast<std::size_t>(i)];
}

void CGridletView::OnFranchiseStadiumProposal() {
    StadiumRecord& own = m_pStadiums[HumanTeam(*this)];
    // A plan state of 1 (approved, as the franchise values also read it) blocks any new proposal.
    if (own[sd::kPlanState] == 1) {
        ui::MessageBox(
            "You already have stadium construction or renovation in place. You need to wait to make another proposal.",
            "Stadium Plan in Place", ui::MbOk);
        return;
    }
    CProposalDlg dialog;
    dialog.TakeLeague(League());
    dialog.m_teamFullName = FullName(*this, HumanTeam(*this));
    // The radio starts at 1 only when a plan is in state 2 and its kind is not 1; otherwise it
    // starts at 0.
    dialog.m_projectRadio = own[sd::kPlanState] == 2 && own[sd::kPlanKind] != 1 ? 1 : 0;
    dialog.DoModal();
    if (dialog.m_accepted != 1) return;
    // An accepted proposal puts the plan in state 2, fills the eight fields from
    // kPlanCompletionYear on with the dialog's eight plan values, then copies the chance entry
    // into kPlanSupport.
    own[sd::kPlanState] = 2;
    for (int k = 0; k < 8; ++k)
        own[static_cast<std::size_t>(sd::kPlanCompletionYear + k)] =
            dialog.m_plan[static_cast<std::size_t>(k)];
    own[sd::kPlanSupport] = dialog.m_plan[CProposalDlg::kPlanChance];
}

void CGridletView::OnFranchiseValue() {
    CFranchiseDlg dialog;
    for (int t = 0; t < LeagueTeams(*this); ++t)
        dialog.m_teamLabels[static_cast<std::size_t>(t)] = CityLabel(*this, t, true);
    // Scores are recomputed before the copy; m_teamScores must hold no more than kMaxTeams
    // entries, the size of the dialog's array.
    ComputeTeamScores();
    std::copy(std::begin(m_teamScores), std::end(m_teamScores), dialog.m_teamScores.begin());
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnFranchiseGMPerformance() {
    CGMPerformanceDlg dialog;
    dialog.m_teamFullName = FullName(*this, HumanTeam(*this));
    dialog.TakeLeague(League());
    dialog.m_firstSeason = m_entryYear[0];
    dialog.m_bettingAllowed = m_optBetting;
    dialog.DoModal();
}

void CGridletView::OnRecordsGMRecords() {
    CGMRecordsDlg dialog;
    // The best rows first; of equal ratings the earlier row. Rows rated 0 or less are not shown.
    auto rank = [&](int firstRow, int firstSlot, int& count) {
        std::array<bool, 5> picked{};
        for (int r = 0; r < 5; ++r) {
            int best = -1;
            for (int i = 0; i < 5; ++i) {
                const GMRecordEntry& e = m_gmRecords[static_cast<std::size_t>(firstRow + i)];
                if (picked[static_cast<std::size_t>(i)] || e.rating <= 0) continue;
                if (best < 0 || e.rating > m_gmRecords[static_cast<std::size_t>(firstRow + best)].rating)
                    best = i;
            }
            if (best < 0) break;
            picked[static_cast<std::size_t>(best)] = true;
            // count is written only when a row is placed, so with no positive rating it keeps the
            // value the dialog gave it.
            count = r + 1;
            const GMRecordEntry& e = m_gmRecords[static_cast<std::size_t>(firstRow + best)];
            const auto slot = static_cast<std::size_t>(firstSlot + r);
            dialog.m_names[slot] = e.name;
            dialog.m_dates[slot] = e.date;
            dialog.m_levels[slot] = e.level;
            dialog.m_ratings[slot] = e.rating;
            dialog.m_years[slot] = e.year;
            dialog.m_teams[slot] = e.team;
        }
    };
    // Rows 0-4 fill slots 0-4 and the season count; rows 5-9 fill slots 5-9 and the career count.
    rank(0, 0, dialog.m_seasonCount);
    rank(5, 5, dialog.m_careerCount);
    // A label for every entry of the team-names table: the records come from any saved game.
    const int entries = std::clamp(m_teamNameCount, 0, kMaxTeamNames);
    for (int t = 0; t < entries; ++t)
        dialog.m_teamLabels.push_back(
            texts::TeamListLabel(t, entries, m_cities.data(), m_nicknames.data(), -1, false));
    dialog.DoModal();
    // Erasing resets all of m_gmRecords, not only the rows shown, then rewrites the records file.
    if (dialog.m_erase != 1) return;
    for (GMRecordEntry& e : m_gmRecords) e = GMRecordEntry{};
    WriteGMRecordsFile();
}

void CGridletView::OnSeasonGameLogs() {
    CGameLogDlg dialog;
    // Both log dialogs get only the index path in the save folder and the universe folder.
    dialog.m_indexPath = SaveFilePath(m_savePath, SaveFile::GameLogIndex);
    dialog.m_universeFolder = m_universeFolder;
    dialog.DoModal();
}

void CGridletView::OnSeasonBoxScores() {
    CGameBoxDlg dialog;
    dialog.m_indexPath = SaveFilePath(m_savePath, SaveFile::BoxScoreIndex);
    dialog.m_universeFolder = m_universeFolder;
    dialog.DoModal();
}
