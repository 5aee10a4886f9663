// The driver's mail command: a computer GM's trade offer opened through the e-mail viewer and
// accepted or declined, with the league's invariants kept.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "tools/driver/Driver.h"

namespace {

using turf::driver::Driver;

// Posts an offer of team `team`'s first player under contract and its pick of round `round` (0 the
// first) for the human team's first player.
PendingTradeOffer PostOffer(CGridletView& v, int team, int round) {
    // The human team's index comes from the game info, not from the options passed to NewGame.
    const int human = (*v.m_pGameInfo)[gi::kHumanTeam];
    // Returns the index of team t's first player with contract years left, or -1 if it has none; a
    // player's team field holds the team index plus one.
    auto first = [&](int t) {
        for (int i = 0; i < v.m_playerCount; ++i)
            if (v.m_pPlayers[i][pl::kTeam] == t + 1 && v.m_pPlayers[i][pl::kContractYears] > 0) return i;
        return -1;
    };
    PendingTradeOffer offer;
    offer.proposingTeam = team;
    offer.playerAsked = first(human);
    offer.offeredItem1 = first(team);
    // A pick is offered as a number above every player index: playerCount + 100 * round + team.
    // With 1500 players, team 2's round-3 pick is 1500 + 300 + 2 = 1802.
    offer.offeredItem2 = v.m_playerCount + 100 * round + team;
    // Puts the offer in the human's mailbox as a mail carrying the offer, so ReadMail can find it.
    v.PostTradeOffer("Them", "Trade Offer", "We are interested.\r\n", offer);
    return offer;
}

// Posts offers from one computer team and answers each through ReadMail. Accepting swaps both
// players and the pick, declining keeps the roster and frustrates the proposer, and giving no
// answer still empties the mailbox.
TEST(MailDriverTest, AnOfferIsAcceptedOrDeclinedThroughTheViewer) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    Driver driver(turf::staged::StageDir(), folder.path() / "universe");
    turf::driver::NewGameOptions options;
    options.seed = 77;
    options.team = 4;
    options.gmName = "Pat Doe";
    driver.NewGame(options);
    CGridletView& v = driver.View();
    const int human = (*v.m_pGameInfo)[gi::kHumanTeam];
    // Picks a computer team other than the human's: team 2, or team 3 when the human holds 2.
    const int team = human == 2 ? 3 : 2;

    const PendingTradeOffer accepted = PostOffer(v, team, 3);
    // A plain mail after the offer shows that ReadMail goes on past an answered offer and reads
    // the mailbox in order.
    v.PostEvent("Tolvane", "Make Money Fast", "Hello\r\n");
    // Each mail yields a "sender - subject" line, and an answered trade offer adds its outcome
    // right after it.
    EXPECT_EQ(
        driver.ReadMail(Driver::MailAnswer::kAccept),
        (std::vector<std::string>{"Them - Trade Offer", "trade accepted", "Tolvane - Make Money Fast"}));
    EXPECT_EQ(v.m_pPlayers[accepted.playerAsked][pl::kTeam], team + 1);
    EXPECT_EQ(v.m_pPlayers[accepted.offeredItem1][pl::kTeam], human + 1);
    // The round-3 pick that belonged to the proposing team now belongs to the human team.
    EXPECT_EQ(v.m_pGameInfo->PickOwner(3, team), human);
    for (const std::string& p : driver.CheckLeague()) ADD_FAILURE() << p;

    const PendingTradeOffer declined = PostOffer(v, team, 4);
    EXPECT_EQ(driver.ReadMail(Driver::MailAnswer::kDecline),
              (std::vector<std::string>{"Them - Trade Offer", "trade declined"}));
    EXPECT_EQ(v.m_pPlayers[declined.playerAsked][pl::kTeam], human + 1);
    // Declining raises the proposing team's trade frustration, which must reach at least 30.
    EXPECT_GE((*v.m_pGameInfo)[gi::kTradeFrustration + team], 30);
    // Every mail has been read, including the declined offer.
    EXPECT_EQ(v.m_eMailWaiting, 0);

    // Without an answer the offer is read and lost.
    PostOffer(v, team, 5);
    // With kNone the offer is listed, but no outcome line follows and the offer is not kept
    // waiting.
    EXPECT_EQ(driver.ReadMail(Driver::MailAnswer::kNone), std::vector<std::string>{"Them - Trade Offer"});
    EXPECT_EQ(v.m_eMailWaiting, 0);
}

// Drives the mail step through the command line. "mail --accept" succeeds and prints a mail line,
// and giving both answers is refused with code 1 and a message.
TEST(MailDriverTest, TheToolReadsTheMail) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    // Each run gets the same install, universe, new-game and seed arguments, with the step under
    // test appended after them.
    auto run = [&](std::vector<std::string> tail, std::ostringstream& out, std::ostringstream& err) {
        std::vector<std::string> args = {"--install",  turf::staged::StageDir().string(),
                                         "--universe", (folder.path() / "u").string(),
                                         "--check",    "new",
                                         "--team",     "1",
                                         "--gm",       "X",
                                         "--seed",     "5"};
        args.insert(args.end(), tail.begin(), tail.end());
        return turf::driver::RunCommandLine(args, out, err);
    };
    std::ostringstream out, err, out2, err2;
    EXPECT_EQ(run({"mail", "--accept"}, out, err), 0) << err.str();
    EXPECT_NE(out.str().find("\nmail: "), std::string::npos) << out.str();
    EXPECT_EQ(run({"mail", "--accept", "--decline"}, out2, err2), 1);
    EXPECT_NE(err2.str().find("mail takes --accept or --decline, not both"), std::string::npos) << err2.str();
    EXPECT_NE(turf::driver::Usage().find("mail [--accept | --decline]"), std::string::npos);
}

}  // namespace
