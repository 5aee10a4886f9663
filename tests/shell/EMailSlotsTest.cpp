// The e-mail slots: announcements, trade offers and league events, dropping a waiting message, the
// status-bar notice, and emptying everything when another game takes the view.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "fixtures/RandomLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "league/LeagueLogic.h"
#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/Catalogue.h"
#include "shell/FileLoad.h"
#include "shell/GridletView.h"

namespace {

// Registers the dialog templates once, during static initialisation, because neither fixture below
// has a SetUp that does it; the comma expression makes the call and keeps true.
const bool kTemplates = (res::RegisterDialogTemplates(), true);

namespace fs = std::filesystem;
namespace fx = turf::fixture;

// The pane text when nothing is waiting: three spaces, not an empty string.
constexpr char kNoMail[] = "   ";

// Besides filling the zeroed name buffer, this sets the GM record's name-length entry to the
// name's size.
void SetGMName(CGridletView& v, const std::string& name) {
    v.m_pGenMgr = std::make_unique<CGenMgr>();
    v.m_pGenMgr->name.fill('\0');
    std::copy(name.begin(), name.end(), v.m_pGenMgr->name.begin());
    (*v.m_pGenMgr)[gm::kNameLength] = static_cast<int>(name.size());
}

// Builds an offer from its four indexes; the next tests show PostTradeOffer marking it pending
// when it is posted.
PendingTradeOffer Offer(int team, int player, int item1, int item2) {
    PendingTradeOffer o;
    o.proposingTeam = team;
    o.playerAsked = player;
    o.offeredItem1 = item1;
    o.offeredItem2 = item2;
    return o;
}

class EMailSlotsTest : public ::testing::Test {
protected:
    // Every message's To field is taken from this GM name.
    void SetUp() override { SetGMName(view, "Pat Doe"); }
    // No game is open in this fixture. The next test shows the offer stored just as given all the
    // same, with -1 as the empty second item.
    void PostTrade() {
        view.PostTradeOffer("City3 Nick3", "Trade Offer", "We are interested in trading for\r\n",
                            Offer(3, 120, 340, -1));
    }
    CGridletView view;
};

TEST_F(EMailSlotsTest, AnAnnouncementTakesSlotOneAndDropsTheQueuedMessage) {
    view.PostEvent("Tolvane", "Make Money Fast", "Hello, I'm Tolvane\r\n\r\n");
    view.PostEvent("Cynthia", "Please Call Me", "...\r\n");
    PostTrade();
    // Posted last, the announcement takes slot one over the offer and drops both queued events.
    view.PostAnnouncement("Turfwright", "End of Season", "The season is over.\r\n");

    EXPECT_EQ(view.m_eMailWaiting, 1);
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.m_eMail.to, "Pat Doe");
    EXPECT_EQ(view.m_eMail.from, "Turfwright");
    EXPECT_EQ(view.m_eMail.subject, "End of Season");
    EXPECT_EQ(view.m_eMail.body, "The season is over.\r\n");
    EXPECT_EQ(view.m_eMail.hasAction, 0) << "the replaced offer can no longer be opened";
    EXPECT_EQ(view.EMailPaneText(), "EMail (1) Available - Subject: End of Season");
}

TEST_F(EMailSlotsTest, ATradeOfferReplacesTwoWaitingMessages) {
    view.PostAnnouncement("Turfwright", "Amateur Draft", "body\r\n");
    view.PostEvent("The County Government", "Stadium Vote", "vote\r\n");
    // With two messages waiting, the pane names only slot one's subject and adds " + ...".
    ASSERT_EQ(view.EMailPaneText(), "EMail (2) Available - Subjects: Amateur Draft + ...");

    // The offer replaces both waiting messages, leaving one.
    PostTrade();
    EXPECT_EQ(view.m_eMailWaiting, 1);
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.m_eMail.from, "City3 Nick3");
    EXPECT_EQ(view.m_eMail.actionCaption, "View Trade");
    EXPECT_EQ(view.m_eMail.hasAction, 1);
    EXPECT_EQ(view.m_pendingTrade.pending, 1);
    EXPECT_EQ(view.m_pendingTrade.proposingTeam, 3);
    EXPECT_EQ(view.m_pendingTrade.playerAsked, 120);
    EXPECT_EQ(view.m_pendingTrade.offeredItem1, 340);
    EXPECT_EQ(view.m_pendingTrade.offeredItem2, -1);
    EXPECT_EQ(view.EMailPaneText(), "EMail (1) Available - Subject: Trade Offer");
}

TEST_F(EMailSlotsTest, EventsQueueBehindAWaitingMessage) {
    // A junk message behind a trade offer leaves the offer open.
    PostTrade();
    // The event queues in slot 2, while the offer in slot one keeps its button and stays pending.
    view.PostEvent("Pizza Cabin", "Special Offer", "pizza\r\n");
    EXPECT_EQ(view.m_eMail.subject, "Trade Offer");
    EXPECT_EQ(view.m_eMail.hasAction, 1);
    EXPECT_EQ(view.m_pendingTrade.pending, 1);
    EXPECT_EQ(view.m_eMail2Waiting, 1);
    EXPECT_EQ(view.m_eMail2.from, "Pizza Cabin");
    EXPECT_EQ(view.m_eMail2.subject, "Special Offer");
    EXPECT_EQ(view.m_eMail2.body, "pizza\r\n");
    EXPECT_EQ(view.EMailPaneText(), "EMail (2) Available - Subjects: Trade Offer + ...");

    // Three events in a row into an empty inbox: the first waits in slot 1, only the third in slot 2.
    CGridletView fresh;
    SetGMName(fresh, "Lee");
    fresh.PostEvent("Turfwright", "Police Beat", "one\r\n");
    fresh.PostEvent("Tolvane", "Make Money Fast", "two\r\n");
    fresh.PostEvent("The County Government", "Stadium Vote", "three\r\n");
    EXPECT_EQ(fresh.m_eMail.to, "Lee");
    EXPECT_EQ(fresh.m_eMail.subject, "Police Beat");
    // The second event, "Make Money Fast", has been overwritten by the third.
    EXPECT_EQ(fresh.m_eMail2.subject, "Stadium Vote");
    EXPECT_EQ(fresh.m_eMail2.body, "three\r\n");
}

TEST_F(EMailSlotsTest, ADroppedMessageStaysInItsSlotButTheNextMessageTakesSlotOne) {
    PostTrade();
    view.PostEvent("Tolvane", "Make Money Fast", "two\r\n");
    // Dropping clears the waiting count but leaves the texts of both slots in place.
    view.DropWaitingMessage();
    EXPECT_EQ(view.m_eMailWaiting, 0);
    EXPECT_EQ(view.m_eMail.subject, "Trade Offer");
    EXPECT_EQ(view.m_eMail2.subject, "Make Money Fast");
    EXPECT_EQ(view.EMailPaneText(), kNoMail);

    // An event now lands in slot 1 and closes the dropped offer.
    view.PostEvent("Turfwright", "Police Beat", "suspended\r\n");
    EXPECT_EQ(view.m_eMailWaiting, 1);
    // The event queued before the drop does not come back: slot 2 is not waiting.
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.m_eMail.subject, "Police Beat");
    EXPECT_EQ(view.m_eMail.hasAction, 0);
    EXPECT_EQ(view.m_pendingTrade.pending, 0);
    EXPECT_EQ(view.EMailPaneText(), "EMail (1) Available - Subject: Police Beat");
}

TEST_F(EMailSlotsTest, TextsAreCutToTheirSlotsAndThePaneShowsAllOfTheSubject) {
    // A 35-character name is kept whole, while from, subject and body are cut to 79, 79 and 3999
    // characters.
    SetGMName(view, std::string(35, 'g'));
    const std::string longText(5000, 'x');
    view.PostAnnouncement(longText, longText, longText);
    EXPECT_EQ(view.m_eMail.to, std::string(35, 'g'));
    EXPECT_EQ(view.m_eMail.from.size(), 79u);
    EXPECT_EQ(view.m_eMail.subject.size(), 79u);
    EXPECT_EQ(view.m_eMail.body.size(), 3999u);

    // A second post queues in slot 2, which cuts the texts to the same lengths.
    view.PostEvent(longText, longText, longText);
    EXPECT_EQ(view.m_eMail2.from.size(), 79u);
    EXPECT_EQ(view.m_eMail2.subject.size(), 79u);
    EXPECT_EQ(view.m_eMail2.body.size(), 3999u);
    // The pane shows slot one's whole 79-character subject, with nothing more cut from it.
    EXPECT_EQ(view.EMailPaneText(), "EMail (2) Available - Subjects: " + std::string(79, 'x') + " + ...");
}

TEST_F(EMailSlotsTest, ClearingEmptiesBothSlotsAndThePendingOffer) {
    PostTrade();
    view.PostEvent("Tolvane", "Make Money Fast", "two\r\n");
    // Clearing empties both slots' texts and sets every index of the offer back to -1.
    view.ClearMessageSlots();
    EXPECT_EQ(view.m_eMailWaiting, 0);
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.m_eMail.subject, "");
    EXPECT_EQ(view.m_eMail.hasAction, 0);
    EXPECT_EQ(view.m_eMail2.subject, "");
    EXPECT_EQ(view.m_pendingTrade.pending, 0);
    EXPECT_EQ(view.m_pendingTrade.proposingTeam, -1);
    EXPECT_EQ(view.m_pendingTrade.playerAsked, -1);
    EXPECT_EQ(view.m_pendingTrade.offeredItem1, -1);
    EXPECT_EQ(view.EMailPaneText(), kNoMail);
}

// An offer made in one game must not survive into the next one, where its indexes mean other players.
TEST(EMailSlotsNewGameTest, ANewGameLeavesNoOfferOfTheOldGame) {
    turf::test::ScratchFolder folder;
    const fs::path install = folder.path() / "install";
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    fx::WriteShippedFiles(install);
    CGridletView view;
    fx::PrepareView(view, install, folder.path() / "universe");
    // The hook stands in for the Begin New Game dialog, so NewGame runs without that dialog and
    // takes these settings.
    view.m_newGameDialog = [](const NewGameOffer&) { return std::optional(NewGameSettings{5, 1, 0, "Pat"}); };
    // A fixed seed makes the generated game the same on every run.
    sys::Srand(3);
    view.NewGame();
    ASSERT_EQ(view.m_gameActive, 1);

    // An offer and a queued event are made in the first game.
    view.PostTradeOffer("City3 Nick3", "Trade Offer", "body\r\n", Offer(3, 120, 340, 341));
    view.PostEvent("Tolvane", "Make Money Fast", "two\r\n");
    // With a game open, NewGame asks before ending it; answering Yes lets it go on.
    host.OnMessage("Starting a new game will end your current game. Are you sure you want a new beginning?",
                   ui::IdYes);
    view.NewGame();
    EXPECT_EQ(view.m_gameActive, 1);
    // The new game starts with both slots empty and no offer left from the old one.
    EXPECT_EQ(view.m_eMailWaiting, 0);
    EXPECT_EQ(view.m_eMail2Waiting, 0);
    EXPECT_EQ(view.m_eMail.hasAction, 0);
    EXPECT_EQ(view.m_pendingTrade.pending, 0);
    EXPECT_EQ(view.m_pendingTrade.playerAsked, -1);
    EXPECT_EQ(view.EMailPaneText(), kNoMail);
}

// Load empties the slots too; a save that cannot be read leaves the open game, its mail included.
TEST(EMailSlotsLoadTest, ALoadLeavesNoOfferOfTheOldGame) {
    turf::test::ScratchFolder folder;
    const fs::path universe = folder.path() / "universe";
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.AllowAnyMessage();  // "end the current game?" is answered Yes; the failed read is only shown
    CGridletView view;
    fx::PrepareView(view, folder.path() / "install", universe);
    // A random league is built into the view, set to week 8 of the regular season, and its
    // calendar is followed before the game is saved.
    turf::test::FillRandomLeague(view, 4, {30, 120, 30, 30, 2, 2, 5, 2, 9});
    (*view.m_pGameInfo)[gi::kStage] = kStageRegular;
    (*view.m_pGameInfo)[gi::kWeek] = 8;
    turf::test::FollowCalendar(view);
    view.m_gameActive = 1;
    // Only 00000001 gets save files. The catalogue lists 00000002 as well, so loading that entry
    // fails.
    ASSERT_TRUE(view.WriteSaveFiles(universe / "00000001"));
    CLeagueLogic logic;
    ASSERT_EQ(AppendCatalogueEntry(logic, universe / "gridlet.gff", "00000001", "Kept"), CatalogueWrite::Ok);
    ASSERT_EQ(AppendCatalogueEntry(logic, universe / "gridlet.gff", "00000002", "Lost"), CatalogueWrite::Ok);
    view.m_catalogueExists = 1;

    // Each pass posts an offer and an event, then loads one catalogue entry through the load
    // dialog.
    for (const std::string name : {"00000001", "00000002"}) {
        SCOPED_TRACE(name);
        view.PostTradeOffer("City3 Nick3", "Trade Offer", "body\r\n", Offer(3, 20, 40, 41));
        view.PostEvent("Tolvane", "Make Money Fast", "two\r\n");
        // Clicks the row whose second column holds the entry's name, then presses OK.
        host.OnDialogOnce(CFileLoadDlg::IDD, [name](ui::Dialog& d) {
            auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 1) == name) list.UserClick(r);
            d.Click(ui::IdOk);
        });
        // Kept so that the failed load can be checked against the mail as it stood before.
        const int waiting = view.m_eMailWaiting, pending = view.m_pendingTrade.pending;
        view.LoadGame();
        EXPECT_EQ(view.m_gameActive, 1);
        if (name == "00000002") {  // it has no files: the game loaded before stays, with its mail
            EXPECT_EQ(view.m_eMailWaiting, waiting);
            EXPECT_EQ(view.m_pendingTrade.pending, pending);
            continue;
        }
        EXPECT_EQ(view.m_eMailWaiting, 0);
        EXPECT_EQ(view.m_eMail2Waiting, 0);
        EXPECT_EQ(view.m_eMail.hasAction, 0);
        EXPECT_EQ(view.m_pendingTrade.pending, 0);
        EXPECT_EQ(view.m_pendingTrade.playerAsked, -1);
    }
    // Both passes ran the load dialog, the failed one included.
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 2);
}

}  // namespace
