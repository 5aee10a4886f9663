// The week board on a New Game league: a week, the stage rules of Simulate Games, a whole season to
// the awards; the result ratings and the settling of bets.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Scoreboard.h"
#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"
#include "season/Simulate.h"

namespace {

using engine_fixture::NewGameLeague;
using D = CSimulateDlg;

TEST(WeekBoard, ResultRatings) {
    struct Case {
        int home, visitor, homeRating, visitorRating;
    } cases[] = {
        {17, 17, 150, 155},  // a tie
        {42, 7, 259, 46},    // a 35-point home win: K = trunc(sqrt(35) x 15.5) = 91
        {70, 0, 297, 8},     // margins of 70 and more give K = 129
        {90, 0, 297, 8},    {3, 10, 133 - 41, 172 + 41},  // a visitor win by 7: K = 41
    };
    for (const Case& c : cases) {
        const auto r = D::ResultRatings(c.home, c.visitor);
        EXPECT_EQ(r[0], c.homeRating) << c.home << "-" << c.visitor;
        EXPECT_EQ(r[1], c.visitorRating) << c.home << "-" << c.visitor;
    }
}

TEST(WeekBoard, BetsAreSettledOnThePointsGiven) {
    struct Case {
        int own, opp, code, made, won, balance;
    } cases[] = {
        {17, 20, 20005, 1, 0, -5},  // 5 units with 3 points: 17 + 3 is not above 20
        {18, 20, 10005, 1, 1, 5},
    };
    for (const Case& c : cases) {
        std::int32_t slot[kSlotInts] = {};
        slot[ss::kOwnScore] = c.own;
        slot[ss::kOppScore] = c.opp;
        slot[ss::kBet] = (20 + 3) * 100 + 5;
        CGenMgr gm;
        D::SettleBet(slot, gm);
        EXPECT_EQ(slot[ss::kBet], c.code);
        EXPECT_EQ(gm[gm::kBetsMade], c.made);
        EXPECT_EQ(gm[gm::kBetsWon], c.won);
        EXPECT_EQ(gm[gm::kNetWinnings], c.balance);
        D::SettleBet(slot, gm);  // a settled bet stays settled
        EXPECT_EQ(gm[gm::kBetsMade], c.made);
    }
}

class SimulateGames : public ::testing::Test {
protected:
    void SetUp() override {
        league.view.m_optScoutsManage = 1;  // the scouts keep the human's roster legal
    }
    // Opens the board through the menu command and presses `button` once, then Exit.
    void Run(int button) {
        host.OnDialogOnce(D::IDD, [button](ui::Dialog& d) {
            if (button) d.Click(button);
            d.Click(ui::IdOk);
        });
        league.view.OnSeasonSimulateGames();
    }
    CGameInfo& Info() { return *league.view.m_pGameInfo; }

    NewGameLeague league;
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

TEST_F(SimulateGames, OneGameOfTheWeekIsSelectedAtATime) {
    ASSERT_GE(league.view.m_teamCount / 2, 8);  // games in the first and second column of the board
    host.OnDialogOnce(D::IDD, [](ui::Dialog& d) {
        const auto& rows = D::kRowControls;
        EXPECT_EQ(d.RadioGroup(rows[0].select).size(), rows.size());
        EXPECT_TRUE(d.Item<ui::Button>(rows[0].select).IsChecked());
        for (std::size_t picked : {1u, 7u}) {
            d.Click(rows[picked].select);
            for (std::size_t k = 0; k < rows.size(); ++k)
                EXPECT_EQ(d.Item<ui::Button>(rows[k].select).IsChecked(), k == picked) << picked << " " << k;
        }
        d.Click(ui::IdOk);
    });
    league.view.OnSeasonSimulateGames();
    EXPECT_EQ(host.DialogCount(D::IDD), 1);
}

TEST_F(SimulateGames, AWeekIsPlayedAndTheWeekAdvances) {
    ASSERT_EQ(Info()[gi::kWeek], 1);
    Run(D::kSimulateWeekId);
    EXPECT_EQ(Info()[gi::kWeek], 2);
    EXPECT_EQ(Info()[gi::kStage], kStageExhibition);
    int played = 0;
    for (int t = 0; t < league.view.m_teamCount; ++t)
        for (int s = 0; s < kExhibitionSlots; ++s) {
            const std::int32_t* slot = league.view.m_pSchedule->Slot(t, s);
            if (slot[ss::kWeek] == 1 && slot[ss::kRating] > 0) ++played;
        }
    EXPECT_EQ(played, league.view.m_teamCount);  // every team played its week-1 game
}

TEST_F(SimulateGames, AWholeSeasonEndsWithTheAwardsAndTheSeasonEndMessage) {
    Run(D::kSimulateYearId);
    EXPECT_EQ(Info()[gi::kWeek], 27);
    EXPECT_EQ(Info()[gi::kStage], kStageSeasonComplete);
    EXPECT_EQ(league.view.m_seasonComplete, 1);
    EXPECT_EQ(league.view.m_eMailWaiting, 1);
    EXPECT_EQ(league.view.m_eMail.subject, "End of Season");
    // The championship game was played and has its winner.
    int champions = 0;
    for (int t = 0; t < league.view.m_teamCount; ++t)
        champions += league.view.m_pTeamStats[t][ts::kChampionships];
    EXPECT_EQ(champions, 1);
    // Team statistics count each regular-season game once.
    for (int t = 0; t < league.view.m_teamCount; ++t) {
        int played = 0;
        for (int s = kExhibitionSlots; s < kSeasonSlots; ++s)
            played += league.view.m_pSchedule->Slot(t, s)[ss::kRating] > 0;
        EXPECT_EQ(league.view.m_pTeamStats[t][ts::kGames], played) << "team " << t;
    }
    // Reopening the board at stage 3 changes nothing: the awards are given once.
    const std::vector<HonorRecord> honors(league.view.m_pHonors.get(),
                                          league.view.m_pHonors.get() + league.view.m_honorCount);
    const SeasonHistoryRecord history = league.view.m_pSeasonHistory[0];
    Run(0);
    EXPECT_EQ(Info()[gi::kStage], kStageSeasonComplete);
    EXPECT_EQ(std::vector<HonorRecord>(league.view.m_pHonors.get(),
                                       league.view.m_pHonors.get() + league.view.m_honorCount),
              honors);
    EXPECT_EQ(league.view.m_pSeasonHistory[0], history);
}

TEST_F(SimulateGames, UntilPlayoffsFromTheExhibitionSeasonPassesTheDeadline) {
    Run(D::kSimulateUntilPlayoffsId);
    EXPECT_EQ(Info()[gi::kWeek], 23);
    EXPECT_EQ(Info()[gi::kStage], kStageAfterDeadline);
}

}  // namespace

namespace {

// Watched games: the GM presses Exit on the third scoreboard of the week; that game runs to its end,
// the board stops after it, the week does not advance, and the next run of the board plays on.
TEST_F(SimulateGames, ExitOnTheThirdScoreboardHaltsTheWeekAfterThatGame) {
    league.view.m_watchGames = 1;
    league.view.m_timerMs = 100;
    int boards = 0;
    host.OnMessage("Simulation will be halted after the current game completes.", ui::IdOk);
    host.OnDialog(CScoreboardDlg::IDD, [&boards](ui::Dialog& d) {
        if (++boards == 3) d.Click(CScoreboardDlg::kExitId);
        while (!d.HasEnded()) d.FireTimer(CScoreboardDlg::kTimerId);  // week mode: it closes itself
    });
    Run(D::kSimulateWeekId);
    EXPECT_EQ(boards, 3);
    EXPECT_EQ(Info()[gi::kWeek], 1);
    int played = 0;
    for (int t = 0; t < league.view.m_teamCount; ++t)
        for (int s = 0; s < kExhibitionSlots; ++s) {
            const std::int32_t* slot = league.view.m_pSchedule->Slot(t, s);
            played += slot[ss::kWeek] == 1 && slot[ss::kRating] > 0;
        }
    EXPECT_EQ(played, 2 * 3);

    Run(D::kSimulateWeekId);  // the rest of the week
    EXPECT_EQ(Info()[gi::kWeek], 2);
    EXPECT_EQ(boards, 3 + league.view.m_teamCount / 2 - 3);
}

}  // namespace
