// The e-mail viewer and Receive Message: the message shown and marked read, the buttons by kind of
// message, "&Next Message", the action button of a trade offer, and which offers may still be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "shell/EMailBox.h"
#include "shell/GridletView.h"
#include "team/Trade.h"

namespace {

using D = CEMailBoxDlg;

// The human's team index, which OpenSmallGame writes as gi::kHumanTeam; kProposer is the team that
// makes GoodOffer's offer.
constexpr int kHuman = 0;
constexpr int kProposer = 2;
constexpr int kPlayers = 5;  // 0, 1 the human's; 2, 3 the proposer's; 4 team 1's

// A small open game: four teams, five players, every pick still with its first owner.
void OpenSmallGame(CGridletView& v) {
    // A fresh GM record is zero-filled before the name is copied in, because std::copy writes no
    // terminator; the viewer's To field then reads "Pat Doe".
    v.m_pGenMgr = std::make_unique<CGenMgr>();
    v.m_pGenMgr->name.fill('\0');
    const std::string name = "Pat Doe";
    std::copy(name.begin(), name.end(), v.m_pGenMgr->name.begin());
    v.m_gameActive = 1;
    v.m_teamCount = 4;
    v.m_pGameInfo = std::make_unique<CGameInfo>();
    CGameInfo& info = *v.m_pGameInfo;
    info[gi::kHumanTeam] = kHuman;
    info[gi::kTeamCount] = 4;
    // Each team owns its own pick in every round, so the proposer's offered pick stays its own
    // until a case hands it to another team.
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < 4; ++t) info.PickOwner(r, t) = t;
    v.m_playerCount = kPlayers;
    v.m_pPlayers = std::make_unique<PlayerRecord[]>(kPlayers);
    // Each player's team is stored one higher than its team index, so players 0 and 1 hold 1,
    // players 2 and 3 hold 3, and player 4 holds 2.
    const int teams[kPlayers] = {0, 0, 2, 2, 1};
    for (int p = 0; p < kPlayers; ++p) v.m_pPlayers[p][pl::kTeam] = teams[p] + 1;
}

// The proposer's player 2 and its own second-round pick for the human's player 0.
PendingTradeOffer GoodOffer() {
    PendingTradeOffer o;
    o.proposingTeam = kProposer;
    o.playerAsked = 0;
    o.offeredItem1 = 2;
    // As the openable cases below read it, a pick is the player count plus 100 times the round
    // index plus the team: 5 + 100 + 2 = 107, round index 1 of team 2. This is the pick that "pick
    // traded away" gives to team 1.
    o.offeredItem2 = kPlayers + 100 + kProposer;
    return o;
}

// What one viewer run displayed, filled in by Answer before it presses its button.
struct Shown {
    std::string to, from, subject, body, action;
    bool actionVisible = false;
    bool nextVisible = false;
};

class EMailBoxTest : public ::testing::Test {
public:
    // Templates are registered before any dialog runs, and every test starts in the small open
    // game.
    void SetUp() override {
        res::RegisterDialogTemplates();
        OpenSmallGame(view);
        // Name libraries for the trade dialog's rows.
        view.m_firstNamesDll = folder.path() / "first.tbl";
        view.m_lastNamesDll = folder.path() / "last.tbl";
        sys::WriteNameLibrary(view.m_firstNamesDll, {{0, "Pat"}});
        sys::WriteNameLibrary(view.m_lastNamesDll, {{0, "Doe"}});
        // The trade dialog opened by "View Trade": what it was given, then Exit.
        host.OnDialog(CTradeDlg::IDD, [this](ui::Dialog& d) {
            auto& trade = dynamic_cast<CTradeDlg&>(d);
            tradeRuns.push_back({trade.m_fromEMail, trade.m_opponent, trade.m_offer1, trade.m_request1,
                                 trade.m_request2,
                                 trade.IsOpen() && trade.Item(CTradeDlg::kOfferTradeId).IsEnabled()});
            d.Click(ui::IdOk);
        });
    }

    // With no argument, the offer posted is GoodOffer, which the small game accepts as openable.
    void PostOffer(const PendingTradeOffer& offer = GoodOffer()) {
        view.PostTradeOffer("City2 Nick2", "Trade Offer", "We are interested in trading for\r\nA B.\r\n",
                            offer);
    }
    // An event with no action, used as the second, queued message.
    void PostJunk() { view.PostEvent("Tolvane", "Make Money Fast", "Hello, I'm Tolvane\r\n"); }

    // Answers the next viewer run: records what it shows, then presses `button`.
    void Answer(int button) {
        // Each call handles a single run. Two calls in a row answer the first and then the second
        // run, as the Next Message test needs.
        host.OnDialogOnce(D::IDD, [this, button](ui::Dialog& d) {
            Shown s{d.GetDlgItemText(D::kToId),      d.GetDlgItemText(D::kFromId),
                    d.GetDlgItemText(D::kSubjectId), d.GetDlgItemText(D::kBodyId),
                    d.GetDlgItemText(D::kActionId),  d.Item(D::kActionId).IsVisible(),
                    d.Item(D::kNextId).IsVisible()};
            shown.push_back(s);
            d.Click(button);
        });
    }
    // Receive Message from the command map.
    void Receive() { ASSERT_TRUE(view.OnCommand(cmd::kReceiveMessage)); }

    ui::TestHost host;
    // Declared after host, so it is built after host and ends before it.
    ui::ScopedHost scoped{host};
    CGridletView view;
    std::vector<Shown> shown;
    // What each run of the trade dialog showed.
    struct TradeRun {
        int fromEMail, opponent, offer1, request1, request2;
        bool offerEnabled;
    };
    std::vector<TradeRun> tradeRuns;
    turf::test::ScratchFolder folder;
};

TEST_F(EMailBoxTest, ShowsSlotOneAndMarksItRead) {
    view.PostAnnouncement("Turfwright", "End of Season", "The season is over.\r\nGood luck.\r\n");
    // Posting the announcement is what enables Receive Message.
    ASSERT_TRUE(view.IsCommandEnabled(cmd::kReceiveMessage));

    host.OnDialogOnce(D::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "EMail Message");
        EXPECT_EQ(d.GetDlgItemText(D::kToId), "Pat Doe");
        EXPECT_EQ(d.GetDlgItemText(D::kFromId), "Turfwright");
        EXPECT_EQ(d.GetDlgItemText(D::kSubjectId), "End of Season");
        auto& body = d.Item<ui::Edit>(D::kBodyId);
        EXPECT_EQ(body.Text(), "The season is over.\r\nGood luck.\r\n");
        EXPECT_TRUE(body.IsReadOnly());
        EXPECT_TRUE(body.IsMultiline());
        EXPECT_FALSE(d.Item(D::kActionId).IsVisible());
        EXPECT_FALSE(d.Item(D::kNextId).IsVisible());
        EXPECT_EQ(d.Item(ui::IdOk).Text(), "Exit");
        const ui::Bitmap* banner = d.Item<ui::Picture>(D::kBannerId).Image().Resolve();
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->width, D::kBannerWidth);
        EXPECT_EQ(banner->height, D::kBannerHeight);
        d.FocusItem(D::kBodyId);
        EXPECT_TRUE(body.IsCaretHidden());
        d.PressEnter();  // Exit is the default button
    });
    Receive();

    // After Exit there has been one run, nothing is waiting, the pane is back to three spaces and
    // the command is disabled again.
    EXPECT_EQ(host.DialogCount(D::IDD), 1);
    EXPECT_EQ(view.m_eMailWaiting, 0);
    EXPECT_EQ(view.EMailPaneText(), "   ");
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kReceiveMessage));
}

TEST_F(EMailBoxTest, ButtonsFollowTheKindOfMessage) {
    PendingTradeOffer stranger = GoodOffer();
    stranger.playerAsked = 4;  // no longer the human's player, as in a game that has been replaced
    struct Case {
        const char* name;
        std::function<void(EMailBoxTest&)> post;
        bool action;
        bool next;
    };
    // action and next give whether View Trade and Next Message show on the run; "offer of another
    // game" hides View Trade because player 4 is team 1's, not the human's.
    const Case cases[] = {
        {"announcement",
         [](EMailBoxTest& t) { t.view.PostAnnouncement("Turfwright", "Amateur Draft", "x\r\n"); }, false,
         false},
        {"two events",
         [](EMailBoxTest& t) {
             t.PostJunk();
             t.PostJunk();
         },
         false, true},
        {"trade offer", [](EMailBoxTest& t) { t.PostOffer(); }, true, false},
        {"offer and junk",
         [](EMailBoxTest& t) {
             t.PostOffer();
             t.PostJunk();
         },
         true, true},
        {"offer of another game", [&stranger](EMailBoxTest& t) { t.PostOffer(stranger); }, false, false},
        {"event after a read offer",
         [](EMailBoxTest& t) {
             t.PostOffer();
             // The offer is dropped before the event is posted, so the event takes slot one and
             // the offer's button goes with it; neither button shows.
             t.view.DropWaitingMessage();
             t.PostJunk();
         },
         false, false},
    };
    // Every case posts into the same view, and the drop at the end leaves nothing waiting for the
    // next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        shown.clear();
        c.post(*this);
        Answer(ui::IdOk);
        Receive();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].actionVisible, c.action);
        if (c.action) {
            EXPECT_EQ(shown[0].action, "View Trade");
        }
        EXPECT_EQ(shown[0].nextVisible, c.next);
        view.DropWaitingMessage();
    }
    // No case presses View Trade, so the trade dialog never runs.
    EXPECT_TRUE(tradeRuns.empty());
}

TEST_F(EMailBoxTest, NextMessageShowsTheQueuedMessageAtOnceAndLeavesNothingWaiting) {
    PostOffer();
    PostJunk();
    // Next Message on the offer; the second Answer takes the run it opens at once, inside the same
    // Receive.
    Answer(D::kNextId);
    Answer(ui::IdOk);  // the second run
    Receive();

    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].subject, "Trade Offer");
    EXPECT_TRUE(shown[0].actionVisible);
    EXPECT_EQ(shown[1].to, "Pat Doe");
    EXPECT_EQ(shown[1].from, "Tolvane");
    EXPECT_EQ(shown[1].subject, "Make Money Fast");
    EXPECT_EQ(shown[1].body, "Hello, I'm Tolvane\r\n");
    EXPECT_FALSE(shown[1].actionVisible);
    EXPECT_FALSE(shown[1].nextVisible);
    // Moving past the offer with Next closes it: neither slot is waiting and no offer is pending.
    EXPECT_EQ(view.m_eMailWaiting, 0);
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.m_pendingTrade.pending, 0);
    EXPECT_TRUE(tradeRuns.empty());
}

TEST_F(EMailBoxTest, ExitOnTwoMessagesMovesTheSecondUp) {
    view.PostEvent("Police Beat", "Suspension", "first\r\n");
    view.PostEvent("The County Government", "Stadium Vote", "second\r\n");
    // Exit on the first of two events.
    Answer(ui::IdOk);
    Receive();

    // The second event moves up into slot one, and the pane now names its subject alone.
    EXPECT_EQ(view.m_eMailWaiting, 1);
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.EMailPaneText(), "EMail (1) Available - Subject: Stadium Vote");
    Answer(ui::IdOk);
    Receive();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[1].from, "The County Government");
    EXPECT_EQ(shown[1].body, "second\r\n");
    // The second run has nothing queued behind it, so Next Message is hidden.
    EXPECT_FALSE(shown[1].nextVisible);
    EXPECT_EQ(view.m_eMailWaiting, 0);
}

TEST_F(EMailBoxTest, ViewTradeOpensTheTradeDialogOnlyFromTheRunThatShowsTheOffer) {
    // Exit on an offer loses it: the message is read and nothing reaches the offer any more.
    PostOffer();
    Answer(ui::IdOk);
    Receive();
    EXPECT_TRUE(tradeRuns.empty());
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kReceiveMessage));

    // View Trade on the first of two messages: the trade dialog on the offer, then the second waits.
    PostOffer();
    PostJunk();
    // View Trade, pressed on the run that shows the offer.
    Answer(D::kActionId);
    Receive();
    ASSERT_EQ(tradeRuns.size(), 1u);
    // The trade dialog gets the offer from the human's side: the proposer as opponent, the asked
    // player 0 as what the human gives, and the proposer's player 2 and pick 107 as what the human
    // asks for.
    EXPECT_EQ(tradeRuns[0].fromEMail, 1);
    EXPECT_EQ(tradeRuns[0].opponent, kProposer);
    EXPECT_EQ(tradeRuns[0].offer1, 0);
    EXPECT_EQ(tradeRuns[0].request1, 2);
    EXPECT_EQ(tradeRuns[0].request2, kPlayers + 100 + kProposer);
    EXPECT_TRUE(tradeRuns[0].offerEnabled);
    // Afterwards the junk message has moved up to slot one without a button, and the offer is no
    // longer pending.
    EXPECT_EQ(view.m_eMailWaiting, 1);
    EXPECT_EQ(view.m_eMail.subject, "Make Money Fast");
    EXPECT_EQ(view.m_eMail.hasAction, 0);
    EXPECT_EQ(view.m_pendingTrade.pending, 0);
}

TEST_F(EMailBoxTest, OnlyAnOfferOfTheOpenGameCanBeOpened) {
    struct Case {
        const char* name;
        std::function<void(CGridletView&, PendingTradeOffer&)> change;
        bool openable;
    };
    // Only "as made" and "a single pick", with -1 as the empty first item, stay openable. Team 4
    // and player index 5 lie past the four teams and five players, player 3 is the proposer's, and
    // player 4 is team 1's.
    const Case cases[] = {
        {"as made", [](CGridletView&, PendingTradeOffer&) {}, true},
        {"a single pick", [](CGridletView&, PendingTradeOffer& o) { o.offeredItem1 = -1; }, true},
        {"not pending", [](CGridletView&, PendingTradeOffer& o) { o.pending = 0; }, false},
        {"no game open", [](CGridletView& v, PendingTradeOffer&) { v.m_gameActive = 0; }, false},
        {"the human proposes", [](CGridletView&, PendingTradeOffer& o) { o.proposingTeam = kHuman; }, false},
        {"proposer beyond the league", [](CGridletView&, PendingTradeOffer& o) { o.proposingTeam = 4; },
         false},
        {"asked player not the human's", [](CGridletView&, PendingTradeOffer& o) { o.playerAsked = 3; },
         false},
        {"asked player beyond the array",
         [](CGridletView&, PendingTradeOffer& o) { o.playerAsked = kPlayers; }, false},
        {"offered player not the proposer's", [](CGridletView&, PendingTradeOffer& o) { o.offeredItem1 = 4; },
         false},
        {"pick traded away",
         [](CGridletView& v, PendingTradeOffer&) { v.m_pGameInfo->PickOwner(1, kProposer) = 1; }, false},
        {"pick of round 8",
         [](CGridletView&, PendingTradeOffer& o) { o.offeredItem2 = kPlayers + 700 + kProposer; }, false},
        {"pick of a team beyond the league",
         [](CGridletView&, PendingTradeOffer& o) { o.offeredItem2 = kPlayers + 100 + 4; }, false},
        {"pick decoded with another player count",
         [](CGridletView& v, PendingTradeOffer&) { v.m_playerCount = 4; }, false},
    };
    // Each case starts from a fresh small game, because OpenSmallGame replaces the records that an
    // earlier case changed, such as a pick owner or the player count.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenSmallGame(view);
        view.m_pendingTrade = GoodOffer();
        // pending is set here, so that only the "not pending" case turns it off.
        view.m_pendingTrade.pending = 1;
        c.change(view, view.m_pendingTrade);
        // With the player count at 4, pick 107 reads as 4 + 100 + 3, a pick of team 3 rather than
        // the proposer's, so that case is refused.
        EXPECT_EQ(view.PendingOfferIsOpenable(), c.openable);
    }
}

}  // namespace
