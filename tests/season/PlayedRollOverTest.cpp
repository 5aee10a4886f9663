// The rollover of a league whose season was played on the week board: End Season from the menu,
// the new season's league, and the auto-save that reads back as the same league.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fixtures/PlayedLeague.h"
#include "info/Oskerby.h"
#include "platform/Host.h"
#include "season/RollOver.h"
#include "season/RollOverFixture.h"
#include "shell/CommandMap.h"
#include "shell/FileSave2.h"
#include "support/LeaguesEqual.h"

namespace {

TEST(PlayedRollOverTest, EndSeasonOpensTheNextYearAndItsSaveReadsBackAlike) {
    engine_fixture::PlayedLeague league;
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;
    ASSERT_EQ(info[gi::kStage], kStageSeasonComplete);
    v.m_seasonComplete = 1;
    rollover_test::WriteTemplate(v.m_installFolder / "sch30.gdt",
                                 rollover_test::CircleTemplate(rollover_test::LeagueKeys(v)));
    const int champion = v.m_pSeasonHistory[0][sh::kChampion];
    const int runnerUp = v.m_pSchedule->PlayoffSlot(champion, 3)[ss::kOpponent] - 1;
    const int honorsBefore = v.m_honorCount;

    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnMessage(
        "Ending the season will erase this season's statistics and schedule. Do you wish to continue?",
        ui::IdYes);
    host.OnDialog(COskerbyDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    host.OnDialog(CFileSave2Dlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    ASSERT_TRUE(v.OnCommand(cmd::kEndSeason));

    EXPECT_EQ(info[gi::kYear], 1999);
    EXPECT_EQ(info[gi::kWeek], 1);
    EXPECT_EQ(info[gi::kStage], kStageOffSeason);
    EXPECT_EQ(v.m_seasonComplete, 0);
    EXPECT_EQ(v.m_eMailWaiting, 1);
    EXPECT_EQ(v.m_eMail.subject, "New Season");
    EXPECT_EQ(v.m_honorCount, honorsBefore + kHonorsPerSeason);
    EXPECT_EQ(v.m_honorCount, kHonorsPerSeason * v.m_seasonHistoryCount);
    // The reviewed season moved to row 1 with its scores; row 0 is the new season's, empty.
    EXPECT_EQ(v.m_pSeasonHistory[1][sh::kChampion], champion);
    EXPECT_GE(v.m_pSeasonHistory[1][sh::kEvaluation], 5);
    EXPECT_EQ(v.m_pSeasonHistory[1][sh::kScorePerformance], v.PerformanceScore(info[gi::kHumanTeam]));
    EXPECT_TRUE(std::all_of(v.m_pSeasonHistory[0].begin(), v.m_pSeasonHistory[0].end(),
                            [](int x) { return x == 0; }));

    // Every team once in the draft order, the finalists last.
    std::vector<int> order = rollover_test::DraftRow(v, 30);
    EXPECT_EQ(order[29], champion);
    EXPECT_EQ(order[28], runnerUp);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(std::set<int>(order.begin(), order.end()).size(), 30u);

    for (int t = 0; t < 30; ++t) {
        const std::int32_t* chart = v.m_pTeamPrefs->DepthChart(t);
        EXPECT_TRUE(std::all_of(chart, chart + kDepthChartInts, [](int x) { return x == 0; })) << t;
        EXPECT_TRUE(std::all_of(v.m_pTeamStats[t].begin(), v.m_pTeamStats[t].begin() + ts::kAllTimeWins,
                                [](int x) { return x == 0; }))
            << t;
        // The season's profit is what the books of this season add up to.
        auto fin = [&](int block) { return info.Finance(block, t); };
        EXPECT_EQ(info[gi::kProfitThisSeason + t],
                  fin(kFinTelevision) + fin(kFinTickets) + fin(kFinSuites) + fin(kFinConcessions) +
                      fin(kFinParking) + fin(kFinAdvertising) - fin(kFinContracts) - fin(kFinBonuses) -
                      fin(kFinTraining) - fin(kFinScouting) - fin(kFinCoaching) - fin(kFinMaintenance) -
                      fin(kFinStadiumPayment));
        for (int s = 0; s < kSeasonSlots; ++s) {
            const std::int32_t* slot = v.m_pSchedule->Slot(t, s);
            ASSERT_GE(slot[ss::kOpponent], 1);
            ASSERT_LE(slot[ss::kOpponent], 30);
            EXPECT_EQ(slot[ss::kRating], 0);
        }
    }
    // The old season's log is gone: the new one opens with the staff hired, the players who retired
    // and the franchise players designated in this rollover.
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        const int type = info.Transaction(i)[tr::kType];
        EXPECT_TRUE(type == 0 || type == 6 || type == 7 || type == 11 || type == 12)
            << i << ": type " << type;
    }

    // The auto-save was the game's first save: it reads back as the league the rollover left.
    ASSERT_EQ(v.m_hasSaveEntry, 1);
    CGridletView back;
    ASSERT_TRUE(back.ReadSaveFiles(v.m_savePath));
    EXPECT_TRUE(turf::test::LeaguesEqual(v, back));
}

}  // namespace
