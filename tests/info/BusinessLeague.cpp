// The business tests' league: a season played with logs saved, then the off-season's books.
#include "BusinessLeague.h"

#include <stdexcept>

#include "platform/TestHost.h"

namespace info_test {

BusinessLeague::BusinessLeague() {
    view.m_optScoutsManage = 1;
    view.m_optGameLogs = 1;  // the human team's games
    view.m_optBoxScores = 1;
    {
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        host.OnDialog(CSimulateDlg::IDD, [](ui::Dialog& d) {
            static_cast<CSimulateDlg&>(d).SimulateWeeksUpTo(26);
            d.Click(ui::IdOk);
        });
        view.OnSeasonSimulateGames();
    }
    CGameInfo& info = *view.m_pGameInfo;
    if (info[gi::kWeek] != 27 || view.m_gameLogCount == 0)
        throw std::runtime_error("the season was not played");

    // End Season's books: the next year in the off-season; last season's figures beside this one's.
    playedYear = info[gi::kYear];
    info[gi::kYear] = playedYear + 1;
    info[gi::kStage] = kStageOffSeason;
    for (int t = 0; t < view.m_teamCount; ++t) {
        for (int k = 0; k < kFinFranchiseValue; ++k)
            info.Finance(k, t, true) = info.Finance(k, t, false) * 9 / 10;
        info[gi::kProfitLastSeason + t] = info[gi::kProfitThisSeason + t] - 50;
    }
    // Stadium plans: submitted and approved, of both kinds, on computer teams.
    const int human = view.m_humanTeam;
    const int others[4] = {(human + 1) % 30, (human + 2) % 30, (human + 3) % 30, (human + 4) % 30};
    const int plans[4][2] = {{2, 1}, {2, 2}, {1, 1}, {1, 2}};
    for (int i = 0; i < 4; ++i) {
        StadiumRecord& r = view.m_pStadiums[others[i]];
        r[sd::kPlanState] = plans[i][0];
        r[sd::kPlanKind] = plans[i][1];
        r[sd::kPlanCompletionYear] = playedYear + 4;
    }
    // The finished season in the GM's history, scored by the review.
    if (view.m_seasonHistoryCount > 0) {
        SeasonHistoryRecord& h = view.m_pSeasonHistory[0];
        h[sh::kYear] = playedYear;
        h[sh::kEvaluation] = 64;
        h[sh::kScoreFranchise] = 70;
        h[sh::kScoreProfit] = 40;
        h[sh::kScorePerformance] = 55;
        h[sh::kScoreRoster] = 81;
    }
    CGenMgr& gm = *view.m_pGenMgr;
    gm[gm::kBetsMade] = 4;
    gm[gm::kBetsWon] = 3;
    gm[gm::kNetWinnings] = 12;
    view.m_gmRecords[0] = {"Chris Keeper", 88, playedYear - 3, 1, 2, "Mon Jan 04 10:00:00 2010"};
    view.m_gmRecords[5] = {"Lee Longrun", 71, playedYear - 1, 2, 45, "Tue Feb 02 11:00:00 2011"};
}

BusinessLeague& BusinessLeague::Get() {
    static BusinessLeague league;
    return league;
}

}  // namespace info_test
