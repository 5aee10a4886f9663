// The draft order dialog: a round's selection slots with their owners now, traded and used
// selections, the human's rows marked, and Draft > Draft Order on round 1.
#include <gtest/gtest.h>

#include <memory>

#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "season/DraftOrder.h"
#include "shell/CommandMap.h"

namespace {

using D = CDraftOrderDlg;

// The dialog shows round 2 with the order {2, 0, 3, 1}. Slot 1 is team 2's own pick. Slot 2 is
// team 0's pick, now owned by team 3 (Dunmore Rams). Slot 3 is team 3's pick, marked used and
// shown as "Selection Taken". Slot 4 belongs to team 1, the human team, so its row is prefixed
// with "**".
TEST(DraftOrderTest, SlotsNameTheirOwnersNow) {
    res::RegisterDialogTemplates();
    auto info = std::make_unique<CGameInfo>();
    (*info)[gi::kTeamCount] = 4;
    (*info)[gi::kHumanTeam] = 1;
    (*info)[gi::kYear] = 2001;
    const int order[4] = {2, 0, 3, 1};
    for (int s = 0; s < 4; ++s) info->DraftOrder(0, s) = order[s];
    // Round 2: team 0's selection went to team 3, team 3's was used.
    for (int t = 0; t < 4; ++t) info->PickOwner(1, t) = t;
    // Round index 1 is round 2: team 0's pick there goes to team 3.
    info->PickOwner(1, 0) = 3;
    // An owner of 99 is what the dialog shows as a taken selection.
    info->PickOwner(1, 3) = 99;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    // The handler runs while the modal dialog is open, and clicking OK closes it so that DoModal
    // returns.
    host.OnDialogOnce(D::IDD, [](ui::Dialog& dialog) {
        auto& d = static_cast<D&>(dialog);
        EXPECT_EQ(d.Caption(), "Selection Order, Round 2, 2001 Amateur Draft");
        const auto& list = d.Item<ui::ListView>(D::kListId);
        ASSERT_EQ(list.GetItemCount(), 4);
        EXPECT_EQ(list.GetItemText(0, 0), "   1. Carrow Giants");
        EXPECT_EQ(list.GetItemText(1, 0), "   2. Dunmore Rams");
        EXPECT_EQ(list.GetItemText(2, 0), "   3. Selection Taken");
        EXPECT_EQ(list.GetItemText(3, 0), "**   4. Brookvale Hawks");
        d.Click(ui::IdOk);
    });
    D board;
    // Labels are indexed by team index, so order entry 2 names Carrow Giants.
    board.m_teamLabels = {"Ashford Lions", "Brookvale Hawks", "Carrow Giants", "Dunmore Rams"};
    board.m_pGameInfo = info.get();
    board.m_round = 2;
    board.DoModal();
}

// Draft Order stays disabled while the season is on. Once the stage is off-season, the command
// opens the dialog on round 1 with one row per team.
TEST(DraftOrderTest, TheCommandShowsTheFirstRoundOfTheOffSeason) {
    engine_fixture::NewGameLeague league;
    CGridletView& view = league.view;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kDraftOrder));  // not during the season
    (*view.m_pGameInfo)[gi::kStage] = kStageOffSeason;
    ASSERT_TRUE(view.IsCommandEnabled(cmd::kDraftOrder));
    // The flag proves the handler actually ran; without it, the expectations inside the lambda
    // could pass without ever being checked.
    bool shown = false;
    host.OnDialogOnce(D::IDD, [&](ui::Dialog& dialog) {
        auto& d = static_cast<D&>(dialog);
        shown = true;
        EXPECT_EQ(d.m_round, 1);
        EXPECT_EQ(d.Item<ui::ListView>(D::kListId).GetItemCount(), view.m_teamCount);
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kDraftOrder);
    EXPECT_TRUE(shown);
}

}  // namespace
