// The lists of the league's books open the player card of the row the GM double-clicks: the season
// awards, the injury report and the individual statistics, each from its menu command.
#include <gtest/gtest.h>

#include "fixtures/PlayedLeague.h"
#include "info/Awards.h"
#include "info/InjuryList.h"
#include "info/Stats.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "team/PlayerView.h"

namespace {

TEST(PlayerCardWiring, ADoubleClickedRowOpensThatPlayersCard) {
    engine_fixture::PlayedLeague league;  // a whole season: awards, injuries and statistics
    CGridletView& view = league.view;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    const struct {
        int command, templateId, listId;
    } lists[] = {
        {cmd::kSeasonAwards, CAwardsDlg::IDD, CAwardsDlg::kListId},
        {cmd::kInjuryLog, CInjuryListDlg::IDD, CInjuryListDlg::kListId},
        {cmd::kIndividualStatistics, CStatsDlg::IDD, CStatsDlg::kListId},
    };
    for (const auto& c : lists) {
        std::intptr_t listed = -1;
        int opened = -1;
        host.OnDialogOnce(c.templateId, [&](ui::Dialog& d) {
            auto& list = d.Item<ui::ListView>(c.listId);
            ASSERT_GT(list.GetItemCount(), 0) << c.templateId;
            list.UserSelect(0);
            listed = list.GetItemData(0);
            list.UserDoubleClick(0);
            d.Click(ui::IdOk);
        });
        host.OnDialogOnce(CPlayerViewDlg::IDD, [&](ui::Dialog& d) {
            opened = static_cast<CPlayerViewDlg&>(d).m_playerIndex;
            d.Click(ui::IdOk);
        });
        ASSERT_TRUE(view.OnCommand(c.command)) << c.templateId;
        EXPECT_GE(opened, 0) << c.templateId;
        EXPECT_EQ(opened, listed) << c.templateId;
    }
}

}  // namespace
