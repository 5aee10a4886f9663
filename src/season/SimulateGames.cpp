// CGridletView: Season > Simulate Games: the week board run on the open league, the season stage
// derived from the week afterwards and the season-end message.
#include <algorithm>

#include "season/Simulate.h"
#include "shell/GridletView.h"

namespace {

constexpr std::string_view kSeasonEndBody =
    "The season is complete.\r\n\r\nAt any time now, you can select the End Season\r\noption on the Franchise menu in order to set up\r\nnext season.\r\n\r\nBy doing so, you'll erase this season's statistics\r\nand schedule.\r\n\r\nBefore you do this, you might be interested in looking\r\nat this season's award winners, through the\r\nSeason Awards option on the Records menu.\r\n";

}  // namespace

void CGridletView::OnSeasonSimulateGames() {
    CSimulateDlg board;
    DropWaitingMessage();
    CGameInfo& info = *m_pGameInfo;
    const int stageBefore = info[gi::kStage];
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        const auto i = static_cast<std::size_t>(t);
        board.m_cities[i] = m_cities[i];
        board.m_nicknames[i] = m_nicknames[i];
        board.m_abbreviations[i] = m_abbreviations[i];
        board.m_teamLabels[i] = GameTeamLabel(t, teams, m_cities.data(), m_nicknames.data(), m_humanTeam);
        board.m_conference[i] = m_conference[i];
        board.m_division[i] = m_division[i];
    }
    board.m_optBetting = m_optBetting;
    board.m_savePath = m_savePath;
    board.m_optGameLogs = m_optGameLogs;
    board.m_optBoxScores = m_optBoxScores;
    board.m_optScoutsManage = m_optScoutsManage;
    board.m_nextGameLogNumber = m_nextGameLogNumber;
    board.m_nextBoxScoreNumber = m_nextBoxScoreNumber;
    board.m_gameLogCount = m_gameLogCount;
    board.m_boxScoreCount = m_boxScoreCount;
    board.m_watchGames = m_watchGames;
    board.m_timerMs = m_timerMs;
    board.m_universeFolder = m_universeFolder;
    board.m_humanTeam = m_humanTeam;
    // The franchise totals may be replaced here, so the league is handed over only afterwards.
    AddFranchisePlayers();
    board.TakeLeague(League());

    board.DoModal();

    if (board.m_nextBoxScoreNumber != m_nextBoxScoreNumber ||
        board.m_nextGameLogNumber != m_nextGameLogNumber) {
        m_nextGameLogNumber = board.m_nextGameLogNumber;
        m_nextBoxScoreNumber = board.m_nextBoxScoreNumber;
        m_gameLogCount = board.m_gameLogCount;
        m_boxScoreCount = board.m_boxScoreCount;
        WriteGMRecordsFile();
    }
    m_watchGames = board.m_watchGames;
    m_timerMs = board.m_timerMs;
    if (board.m_seasonComplete == 1) {
        m_seasonComplete = 1;
        if (m_optNoEMail == 0) PostAnnouncement("Turfwright", "End of Season", kSeasonEndBody);
        info[gi::kStage] = kStageSeasonComplete;
    }
    const int week = info[gi::kWeek];
    if (week < 6)
        info[gi::kStage] = kStageExhibition;
    else if (week <= 10)
        info[gi::kStage] = kStageRegular;
    // Past the trade deadline: from the regular season, and from the exhibition season when a run
    // went straight through week 10.
    else if (info[gi::kStage] == kStageRegular || info[gi::kStage] == kStageExhibition)
        info[gi::kStage] = kStageAfterDeadline;
    if (info[gi::kStage] != stageBefore && m_taskListHidden == 0) ShowTaskList();
}
