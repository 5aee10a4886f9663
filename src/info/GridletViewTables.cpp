// CGridletView: the launchers of the league tables and honours (standings, power ratings,
// schedules, team statistics, team performances, awards, bowl winners, first selections, hall of
// fame).
#include <algorithm>

#include "info/Awards.h"
#include "info/BowlWinner.h"
#include "info/FristPicks.h"
#include "info/HallOfFame.h"
#include "info/PowerRank.h"
#include "info/Schedule.h"
#include "info/Standings.h"
#include "info/TeamStat.h"
#include "info/TeamVic.h"
#include "shared/ListTexts.h"
#include "shell/GridletView.h"
#include "team/PlayerView.h"

namespace {

// This is the longest full name, in characters, that the table dialogs receive.
constexpr std::size_t kFullNameChars = 35;

int TeamCountOf(const CGridletView& view) {
    // The game info's team count is clamped to 0 .. kMaxTeams. Every loop in this file that
    // indexes a team-sized array uses it as its bound.
    return std::clamp((*view.m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
}
int HumanTeamOf(const CGridletView& view) {
    // The human team is read unclamped. Here it is only passed on, never used as an index.
    return (*view.m_pGameInfo)[gi::kHumanTeam];
}

// The list labels of the league's teams, the human's marked with "**" when asked.
tables::TeamTexts TeamLabels(const CGridletView& view, bool markHuman) {
    // Entries from the team count on keep their default value. Each label comes from
    // texts::TeamListLabel with the whole city and nickname arrays, so that function sees every
    // team.
    tables::TeamTexts labels;
    const int count = TeamCountOf(view);
    for (int t = 0; t < count; ++t)
        labels[static_cast<std::size_t>(t)] = texts::TeamListLabel(
            t, count, view.m_cities.data(), view.m_nicknames.data(), HumanTeamOf(view), markHuman);
    return labels;
}

// City, a blank and nickname of every team of the league.
tables::TeamTexts TeamFullNames(const CGridletView& view) {
    tables::TeamTexts names;
    const int count = TeamCountOf(view);
    for (int t = 0; t < count; ++t)
        names[static_cast<std::size_t>(t)] =
            (view.m_cities[static_cast<std::size_t>(t)] + " " + view.m_nicknames[static_cast<std::size_t>(t)])
                .substr(0, kFullNameChars);
    return names;
}

void ShowStandings(CGridletView& view, int regularSeason) {
    // The order matters. The season kind and every slot's conference and division are set before
    // the logic is pointed at the league, and the standings are computed before they are copied
    // back to the view, whose copy feeds the dialog.
    CLeagueLogic& logic = view.m_leagueLogic;
    logic.m_regularSeason = regularSeason;
    for (int t = 0; t < kMaxTeams; ++t) {
        logic.m_conference[t] = view.m_conference[static_cast<std::size_t>(t)];
        logic.m_division[t] = view.m_division[static_cast<std::size_t>(t)];
    }
    view.PointLeagueLogic(logic);
    logic.ComputeStandings();
    std::copy(std::begin(logic.m_standings), std::end(logic.m_standings), view.m_standings.begin());

    CStandingsDlg dialog;
    const int count = TeamCountOf(view);
    dialog.m_teamLabels = TeamLabels(view, true);
    // The dialog receives the first 20 values of each listed team's standings row.
    for (int t = 0; t < count; ++t)
        std::copy_n(view.m_standings[static_cast<std::size_t>(t)].begin(), 20,
                    dialog.m_rows[static_cast<std::size_t>(t)].begin());
    const CGameInfo& info = *view.m_pGameInfo;
    dialog.m_year = info[gi::kYear];
    dialog.m_week = info[gi::kWeek];
    dialog.m_teamCount = count;
    dialog.m_teamFullNames = TeamFullNames(view);
    // Callers pass 1 for the regular-season standings and 0 for the exhibition standings.
    dialog.m_regularSeason = regularSeason;
    dialog.TakeLeague(view.League());
    dialog.DoModal();
}

}  // namespace

void CGridletView::OnSeasonSchedules() {
    // A fresh league-members object is filled for the schedule dialog. It opens on the human
    // team's regular-season schedule.
    LeagueMembers league;
    league.TakeLeague(League());
    ShowTeamSchedule(HumanTeamOf(*this), CScheduleDlg::kRegularSeason, TeamCountOf(*this),
                     TeamFullNames(*this), league);
}

void CGridletView::OnSeasonStandings() {
    ShowStandings(*this, 1);
}

void CGridletView::OnSeasonExhibitionStandings() {
    ShowStandings(*this, 0);
}

void CGridletView::OnSeasonPowerRatings() {
    // Ratings are recomputed on every opening. Each team's rating is the value in column 42 of its
    // power-matrix row, kept in the view and then copied to the dialog with its conference.
    PointLeagueLogic(m_leagueLogic);
    m_leagueLogic.ComputePowerRatings();
    const int count = TeamCountOf(*this);
    for (int t = 0; t < count; ++t)
        m_powerRatings[static_cast<std::size_t>(t)] = m_leagueLogic.m_powerMatrix[t][42];

    CPowerRankDlg dialog;
    dialog.m_teamLabels = TeamLabels(*this, true);
    for (int t = 0; t < count; ++t) {
        dialog.m_ratings[static_cast<std::size_t>(t)] = m_powerRatings[static_cast<std::size_t>(t)];
        dialog.m_conferences[static_cast<std::size_t>(t)] = m_conference[static_cast<std::size_t>(t)];
    }
    dialog.m_teamCount = count;
    dialog.DoModal();
}

void CGridletView::OnSeasonTeamStatistics() {
    CTeamStatDlg dialog;
    const int count = TeamCountOf(*this);
    dialog.m_humanTeam = HumanTeamOf(*this);
    dialog.m_teamCount = count;
    // The labels are built once and copied for the listed teams only. The dialog opens with all
    // three radio groups at their first choice.
    const tables::TeamTexts labels = TeamLabels(*this, true);
    for (int t = 0; t < count; ++t) {
        dialog.m_teamLabels[static_cast<std::size_t>(t)] = labels[static_cast<std::size_t>(t)];
        dialog.m_conferences[static_cast<std::size_t>(t)] = m_conference[static_cast<std::size_t>(t)];
    }
    dialog.m_teamFullNames = TeamFullNames(*this);
    dialog.TakeLeague(League());
    dialog.m_viewRadio = 0;
    dialog.m_filterRadio = 0;
    dialog.m_sortRadio = 0;
    dialog.DoModal();
}

void CGridletView::OnRecordsTeamPerformances() {
    CTeamVicDlg dialog;
    dialog.m_teamLabels = TeamLabels(*this, true);
    dialog.m_teamFullNames = TeamFullNames(*this);
    dialog.m_teamCount = TeamCountOf(*this);
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnRecordsSeasonAwards() {
    CAwardsDlg dialog;
    dialog.TakeLeague(League());
    const int count = TeamCountOf(*this);
    // Only the listed teams' abbreviations are copied; the rest of the dialog's table keeps its
    // defaults.
    for (int t = 0; t < count; ++t)
        dialog.m_abbreviations[static_cast<std::size_t>(t)] = m_abbreviations[static_cast<std::size_t>(t)];
    dialog.m_teamFullNames = TeamFullNames(*this);
    // The card opens for the human team with statistic range 0. Its page is one less than
    // StatPageOf's value for the player's position, read from the player's record.
    dialog.m_openPlayerCard = [this](int player) {
        const int position = m_pPlayers[player][pl::kPosition];
        RunPlayerCard(player, (*m_pGameInfo)[gi::kHumanTeam], 0, card::StatPageOf(position) - 1);
    };
    dialog.DoModal();
}

void CGridletView::OnRecordsBowlWinners() {
    CBowlWinnerDlg dialog;
    dialog.TakeLeague(League());
    // The first listed season is taken from the first entry of m_entryYear.
    dialog.m_firstSeason = m_entryYear[0];
    dialog.m_teamFullNames = TeamFullNames(*this);
    dialog.DoModal();
}

void CGridletView::OnDraftPastFirstSelections() {
    CFristPicksDlg dialog;
    // First selections show team labels without the human team's "**" mark.
    dialog.m_teamLabels = TeamLabels(*this, false);
    dialog.TakeLeague(League());
    dialog.DoModal();
}

void CGridletView::OnRecordsHallOfFame() {
    CHallOfFameDlg dialog;
    // The Hall of Fame needs only the league data passed by TakeLeague.
    dialog.TakeLeague(League());
    dialog.DoModal();
}
