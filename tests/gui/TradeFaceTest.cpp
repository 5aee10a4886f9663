// The trade dialog's face on the offscreen platform, reached as the GM reaches it from a trade offer:
// Receive Message, then "View Trade". Its four lists are on screen with the offer in the trade lists,
// and a picture is saved for a look.
#include <QImage>
#include <QPushButton>

#include "GuiSupport.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "shell/EMailBox.h"
#include "support/StagedNamesLeague.h"
#include "team/Trade.h"

namespace {

using gtest_gui::Pump;

TEST(TradeFace, OpensThroughViewTradeWithTheOfferOnScreen) {
    turf::test::StagedNamesLeague league;
    CGridletView& view = league.view;

    const int human = (*view.m_pGameInfo)[gi::kHumanTeam];
    const int team = CTradeDlg::FirstOpponent(human);
    // Returns the first player index whose team code is t + 1, because team codes here are
    // one-based, and who still has contract years; it returns -1 if there is none. For t = 0 it
    // matches players with team code 1.
    auto first = [&](int t) {
        for (int i = 0; i < view.m_playerCount; ++i)
            if (view.m_pPlayers[i][pl::kTeam] == t + 1 && view.m_pPlayers[i][pl::kContractYears] > 0)
                return i;
        return -1;
    };
    PendingTradeOffer offer;
    offer.proposingTeam = team;
    offer.playerAsked = first(human);
    offer.offeredItem1 = first(team);
    // This value lies past every player index; the later checks expect one row in the offer list
    // and two in the request list.
    offer.offeredItem2 = view.m_playerCount + 100 + team;
    view.PostTradeOffer("Them", "Trade Offer", "We are interested.\r\n", offer);

    // The host is installed after the offer is posted, so PostTradeOffer runs without it, and both
    // scripts are registered before the command that opens anything.
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    // The trade dialog opens inside this script's click, so its own script below must already be
    // registered when the command runs.
    host.OnDialogOnce(CEMailBoxDlg::IDD, [](ui::Dialog& d) {
        ui::qt::DialogFace face(d, nullptr, false);
        face.show();
        Pump(5);
        auto* action = qobject_cast<QPushButton*>(face.WidgetOf(CEMailBoxDlg::kActionId));
        ASSERT_NE(action, nullptr);
        EXPECT_TRUE(action->isVisible());
        d.Click(CEMailBoxDlg::kActionId);
    });
    host.OnDialogOnce(CTradeDlg::IDD, [](ui::Dialog& d) {
        ui::qt::DialogFace face(d, nullptr, false);
        face.show();
        Pump(20);
        EXPECT_TRUE(face.isVisible());
        for (int id : {CTradeDlg::kOwnRosterId, CTradeDlg::kOpponentRosterId, CTradeDlg::kOfferListId,
                       CTradeDlg::kRequestListId}) {
            QWidget* list = face.WidgetOf(id);
            ASSERT_NE(list, nullptr) << id;
            EXPECT_TRUE(list->isVisible()) << id;
            // Each of the four lists must be wider than a quarter of the face.
            EXPECT_GT(list->width(), face.width() / 4) << id;
        }
        // A reference dynamic_cast throws std::bad_cast if the dialog is not a CTradeDlg.
        auto& trade = dynamic_cast<CTradeDlg&>(d);
        EXPECT_EQ(trade.m_offerList->GetItemCount(), 1);
        EXPECT_EQ(trade.m_requestList->GetItemCount(), 2);
        auto* offerButton = qobject_cast<QPushButton*>(face.WidgetOf(CTradeDlg::kOfferTradeId));
        ASSERT_NE(offerButton, nullptr);
        EXPECT_TRUE(offerButton->isEnabled());
        gtest_gui::SavePicture(face, QStringLiteral("trade.png"));
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kReceiveMessage);
    // Exactly one trade dialog opens on the way through the mailbox.
    EXPECT_EQ(host.DialogCount(CTradeDlg::IDD), 1);
}

}  // namespace
