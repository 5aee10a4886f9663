// The expansion draft: the computer exposures, the protection list, the draft's clock and picks, and
// the two Progress commands.
#include <gtest/gtest.h>

#include <set>

#include "platform/Crt.h"
#include "season/ExpansionFixture.h"
#include "season/ProtectDraft.h"

namespace {

using exp_fixture::ExpansionLeague;
using exp_fixture::RunDraftToEnd;

// The positions of a team's exposed players, and whether one of them was exposed twice.
std::multiset<int> ExposedPositions(ExpansionLeague& league, int team) {
    std::multiset<int> positions;
    // Team fields hold the team index plus one, as Make writes them, so team 0 is matched by 1;
    // only players with the exposed status are counted.
    for (int i = 0; i < league.view.m_playerCount; ++i)
        if (league.Player(i)[pl::kTeam] == team + 1 &&
            league.Player(i)[pl::kContractStatus] == kContractExposed)
            positions.insert(league.Player(i)[pl::kPosition]);
    return positions;
}

// Each case gives team 0 two signed players a position, at 560 and 420 overall, then checks four
// things: the call stops at ten exposures in all, adds at most one a position, and leaves earlier
// exposures, unsigned players and team 1 alone. Traced: twelve positions give 10, not 12; eight
// positions give only 8; four earlier exposures leave room for six more; ten earlier leave none.
TEST(ExposeForExpansionDraftTest, OnePlayerAPositionUpToTenWithoutTouchingEarlierExposures) {
    struct Case {
        const char* name;
        int positions;      // the team's signed players cover positions 1..positions, two each
        int exposedBefore;  // of them exposed before the call: the weaker player of positions 1, 2, ...
        int expectedExposed;
    };
    const Case cases[] = {
        {"twelve positions", 12, 0, 10},
        {"eight positions", 8, 0, 8},
        {"four exposed before", 15, 4, 10},
        {"ten exposed before", 15, 10, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With perTeam 0 the fixture gives no team any players, so team 0 holds only those pushed
        // below and team 1 holds none.
        ExpansionLeague league(2, 1, 0);
        std::vector<int> weaker, stronger;
        for (int pos = 1; pos <= c.positions; ++pos) {
            league.players.push_back(league.Make(0, pos, 560));
            // Indexes are taken right after each push, so stronger[k] and weaker[k] are the two
            // players of position k + 1.
            stronger.push_back(static_cast<int>(league.players.size()) - 1);
            league.players.push_back(league.Make(0, pos, 420));
            weaker.push_back(static_cast<int>(league.players.size()) - 1);
        }
        // Players not signed are never exposed.
        league.players.push_back(league.Make(0, kPosQB, 300));
        league.players.back()[pl::kContractStatus] = kContractExpired;
        league.players.push_back(league.Make(0, kPosRB, 300));
        league.players.back()[pl::kContractStatus] = kContractFranchise;
        // Commit copies the vectors into the view; the earlier exposures are then set on the
        // view's records, which Player returns and the call reads.
        league.Commit();
        for (int k = 0; k < c.exposedBefore; ++k)
            league.Player(weaker[static_cast<std::size_t>(k)])[pl::kContractStatus] = kContractExposed;
        // Here before equals exposedBefore; it is kept to tell below whether the call started from
        // an empty list.
        const int before = league.Count(0, kContractExposed);

        league.view.m_leagueLogic.ExposeForExpansionDraft(0);

        EXPECT_EQ(league.Count(0, kContractExposed), c.expectedExposed);
        // The expired and franchise players keep their statuses, so only signed players are
        // exposed.
        EXPECT_EQ(league.Count(0, kContractExpired), 1);
        EXPECT_EQ(league.Count(0, kContractFranchise), 1);
        EXPECT_EQ(league.Count(1, kContractExposed), 0);
        for (int k = 0; k < c.exposedBefore; ++k)
            EXPECT_EQ(league.Player(weaker[static_cast<std::size_t>(k)])[pl::kContractStatus],
                      kContractExposed);
        // The call's own exposures: one a position, the weaker player of it when none was exposed before.
        std::multiset<int> added = ExposedPositions(league, 0);
        // Earlier exposure k sits at position k + 1, so removing one entry for each leaves only
        // the call's own; a set of the same size then shows at most one a position.
        for (int k = 0; k < c.exposedBefore; ++k) added.erase(added.find(k + 1));
        EXPECT_EQ(std::set<int>(added.begin(), added.end()).size(), added.size());
        // Only when nothing was exposed before is the choice within a position checked: every 560
        // player stays signed, so the exposed player of each pair is the 420 one.
        if (before == 0) {
            for (int s : stronger) EXPECT_EQ(league.Player(s)[pl::kContractStatus], kContractSigned);
        }
    }
}

// Fifteen positions of two near-equal players, plus four strong quarterbacks exposed before the
// call: the call adds six to reach ten, and those six fall at six different positions.
TEST(ExposeForExpansionDraftTest, ARecommendationAddsSixAtDistinctPositionsToFourAtTheQuarterback) {
    ExpansionLeague league(2, 1, 0);
    for (int pos = 1; pos <= 15; ++pos) {
        league.players.push_back(league.Make(0, pos, 450));
        league.players.push_back(league.Make(0, pos, 451));
    }
    for (int k = 0; k < 4; ++k) league.players.push_back(league.Make(0, kPosQB, 600));
    league.Commit();
    // The four quarterbacks were pushed last, so they hold the final four view indexes.
    const int firstEarlier = league.view.m_playerCount - 4;
    for (int k = 0; k < 4; ++k) league.Player(firstEarlier + k)[pl::kContractStatus] = kContractExposed;
    league.view.m_leagueLogic.ExposeForExpansionDraft(0);
    EXPECT_EQ(league.Count(0, kContractExposed), 10);
    std::multiset<int> added = ExposedPositions(league, 0);
    EXPECT_GE(added.count(kPosQB), 4u);
    // Equal keys sit next to each other in a multiset, so this range removes exactly four
    // quarterback entries and leaves the call's six additions.
    added.erase(added.find(kPosQB), std::next(added.find(kPosQB), 4));
    EXPECT_EQ(std::set<int>(added.begin(), added.end()).size(), 6u);
}

// The draft runs through the command; `atEnd` sees it finished, before free agency opens.
void RunExpansion(ExpansionLeague& league, const std::function<void(CExpansionDraftDlg&)>& atEnd) {
    // The scripted answers and dialog handlers registered on this host serve the command only
    // while scoped is alive; the scoped clock lets RunTimers advance the draft.
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    sys::ScopedClock clock(host.Clock());
    host.AllowAnyMessage();
    // The human team 0 gets its ten exposures from the computer routine first, since the command
    // stops with kExposeTenText unless exactly ten are exposed.
    league.view.m_leagueLogic.ExposeForExpansionDraft(0);
    host.OnMessage(std::string(kExpansionQuestion), ui::IdYes);
    // RunDraftToEnd only registers the dialog handler; the draft runs when the command below opens
    // the dialog.
    RunDraftToEnd(host, atEnd);
    league.view.OnProgressBeginExpansionDraft();
}

// Each existing team has twelve players and exposes ten, and each joining team makes 35 picks.
// Eighteen teams at a limit of 2 allow 36, enough for 35; 27 teams at 4 allow 108 for 105. Twelve
// teams at 6 allow only 72 for 175, and 10 teams at 6 only 60 for 245, so those drafts end with
// picks unmade.
TEST(ExpansionDraftTest, LossLimitsSelectionsAndTheEndOfTheDraftByTheNumberOfJoiningTeams) {
    struct Case {
        int existing, joining;
        int lossLimit;
        bool everyPickMade;  // enough exposed players for every selection
    };
    const Case cases[] = {
        {18, 1, 2, true},
        {27, 3, 4, true},
        {12, 5, 6, false},
        {10, 7, 6, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.joining) + " joining");
        ExpansionLeague league(c.existing, c.joining);
        // A fixed seed makes the picks repeat from run to run.
        sys::Srand(11);
        bool ended = false;
        RunExpansion(league, [&](CExpansionDraftDlg& d) {
            ended = true;
            EXPECT_EQ(d.m_lossLimit, c.lossLimit);
            EXPECT_EQ(d.m_expansionCount, c.joining);
            const std::string log = d.GetDlgItemText(CExpansionDraftDlg::kLogId);
            int lines = 0;
            for (std::size_t at = log.find("\r\n"); at != std::string::npos; at = log.find("\r\n", at + 1))
                ++lines;
            // Every pick slot logs one line whether a player was taken or not, so the line breaks
            // number 35 times the joining teams.
            EXPECT_EQ(lines, 35 * c.joining);
            // Joining teams follow the existing ones, so City<existing> is the first joining team
            // and it holds the first pick.
            EXPECT_EQ(log.find("1. City" + std::to_string(c.existing) + " - "), 0u);
            int taken = 0;
            for (int t = 0; t < c.existing; ++t) {
                // Each existing team started with twelve players, and any who is no longer signed
                // or exposed there was taken; the dialog's own tally must agree.
                const int lost = 12 - (league.Count(t, kContractSigned) + league.Count(t, kContractExposed));
                EXPECT_LE(lost, c.lossLimit) << "team " << t;
                EXPECT_EQ(lost, d.m_playersLost[static_cast<std::size_t>(t)]);
                taken += lost;
            }
            // All 35 picks for each joining team are made exactly when the case says enough
            // players were exposed.
            EXPECT_EQ(taken == 35 * c.joining, c.everyPickMade);
            // No player stays exposed once the draft ends, whether taken or not.
            for (int i = 0; i < league.view.m_playerCount; ++i)
                EXPECT_NE(league.Player(i)[pl::kContractStatus], kContractExposed) << i;
            // A taken player keeps his number unless his new team gives it already.
            for (int t = c.existing; t < c.existing + c.joining; ++t) {
                std::set<int> numbers;
                for (int i = 0; i < league.view.m_playerCount; ++i)
                    if (league.Player(i)[pl::kTeam] == t + 1) {
                        // A second player with the same number on one joining team makes the
                        // insert fail.
                        EXPECT_TRUE(numbers.insert(league.Player(i)[pl::kUniform]).second) << "team " << t;
                    }
            }
        });
        // ended shows that the dialog ran and the checks inside it were reached.
        EXPECT_TRUE(ended);
        EXPECT_EQ(league.Info()[gi::kStage], kStageFreeAgency);
    }
}

// With one strong quarterback and one weak safety exposed, the joining team (league index 2, row 0
// of m_taken) picks the quarterback when it already holds three and the safety when it holds four.
TEST(ExpansionDraftTest, TheFirstPassAllowsOneAboveTheQuota) {
    // The joining team holds `taken` quarterbacks; a strong quarterback and a weak safety are exposed.
    for (int taken : {3, 4}) {
        SCOPED_TRACE(taken);
        ExpansionLeague league(2, 1, 0);
        league.players.push_back(league.Make(0, kPosQB, 620));
        league.players.push_back(league.Make(1, kPosS, 400));
        league.Commit();
        league.Player(0)[pl::kContractStatus] = kContractExposed;
        league.Player(1)[pl::kContractStatus] = kContractExposed;
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        // The value -2 matches neither player, so a handler that never ran fails the check.
        int chosen = -2;
        host.OnDialogAs<CExpansionDraftDlg>(CExpansionDraftDlg::IDD, [&](CExpansionDraftDlg& d) {
            d.m_taken[0][kPosQB] = taken;
            d.PointLeagueLogic(d.m_leagueLogic);
            chosen = d.ChooseExpansionPlayer(2);
            d.Click(ui::IdOk);
        });
        CExpansionDraftDlg dlg;
        // The dialog gets the view's entry years, which mark team 2 as joining in the fixture
        // year, before it takes the league.
        for (int t = 0; t < kMaxTeams; ++t)
            dlg.m_entryYear[static_cast<std::size_t>(t)] =
                league.view.m_entryYear[static_cast<std::size_t>(t)];
        dlg.TakeLeague(league.view.League());
        dlg.DoModal();
        EXPECT_EQ(chosen, taken == 3 ? 0 : 1);
    }
}

// Team 0 is the human's. The command shows kExposeTenText and stops when fewer or more than ten
// are exposed. It asks kExpansionQuestion when exactly ten are exposed, or when no signed player
// is left unexposed. Answering No keeps stage 8.
TEST(ExpansionCommandTest, TheHumanTeamMustExposeTenUnlessNoSignedPlayerIsLeft) {
    struct Case {
        const char* name;
        int exposed, otherSigned, expired;
        bool asks;
    };
    const Case cases[] = {
        {"nine exposed", 9, 3, 0, false}, {"eleven exposed", 11, 1, 0, false},
        {"ten exposed", 10, 2, 0, true},  {"all exposed", 7, 0, 5, true},
        {"none signed", 0, 0, 12, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpansionLeague league(3, 1, 0);
        for (int k = 0; k < c.exposed; ++k) {
            // Positions cycle through 1 to 15, so the players spread over the positions.
            league.players.push_back(league.Make(0, 1 + k % 15, 500));
            league.players.back()[pl::kContractStatus] = kContractExposed;
        }
        for (int k = 0; k < c.otherSigned; ++k) league.players.push_back(league.Make(0, 1 + k % 15, 500));
        for (int k = 0; k < c.expired; ++k) {
            league.players.push_back(league.Make(0, 1 + k % 15, 500));
            league.players.back()[pl::kContractStatus] = kContractExpired;
        }
        league.Commit();
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        // Only one answer is scripted, so no unused answers and exactly one message show that the
        // expected message, and no other, was shown.
        if (c.asks)
            host.OnMessage(std::string(kExpansionQuestion), ui::IdNo);
        else
            host.OnMessage(std::string(kExposeTenText), ui::IdOk);
        league.view.OnProgressBeginExpansionDraft();
        EXPECT_TRUE(host.UnusedAnswers().empty());
        EXPECT_EQ(host.Messages().size(), 1u);
        EXPECT_EQ(league.Info()[gi::kStage], kStageOffSeasonExpansion);
    }
}

// The first command opens the dialog and exits before Begin: the stage stays at 8, but the
// computer teams' exposures remain. The second command exposes again and refuses Esc and the close
// box while the draft runs. Once the draft is complete, Esc closes the dialog and free agency
// opens.
TEST(ExpansionCommandTest, EscAndTheCloseBoxAreRefusedWhileTheDraftRunsAndAnEarlyExitKeepsStageEight) {
    ExpansionLeague league(4, 1);
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    sys::ScopedClock clock(host.Clock());
    league.view.m_leagueLogic.ExposeForExpansionDraft(0);
    // The first run ends before Begin; the computer teams exposed their ten.
    host.OnMessage(std::string(kExpansionQuestion), ui::IdYes);
    host.OnDialogOnce(CExpansionDraftDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    league.view.OnProgressBeginExpansionDraft();
    EXPECT_EQ(league.Info()[gi::kStage], kStageOffSeasonExpansion);
    for (int t = 1; t < 4; ++t) EXPECT_EQ(league.Count(t, kContractExposed), 10) << t;

    // The repeated command exposes again; Esc and the close box are refused while the draft runs.
    for (int i = 0; i < league.view.m_playerCount; ++i)
        if (league.Player(i)[pl::kTeam] == 2) league.Player(i)[pl::kContractStatus] = kContractSigned;
    host.OnMessage(std::string(kExpansionQuestion), ui::IdYes);
    // One halt-draft message is expected for Esc and one for the close box; both answers must be
    // used by the end.
    host.OnMessage(std::string(kHaltDraftText), ui::IdOk);
    host.OnMessage(std::string(kHaltDraftText), ui::IdOk);
    int exposedAtStart = -1;
    host.OnDialogAs<CExpansionDraftDlg>(CExpansionDraftDlg::IDD, [&](CExpansionDraftDlg& d) {
        exposedAtStart = league.Count(1, kContractExposed);
        d.Click(CExpansionDraftDlg::kBeginId);
        // Twenty timer ticks leave the draft running, so the refusals below happen mid-draft.
        host.RunTimers(d, 20);
        d.PressEscape();
        d.CloseWindow();
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.m_draftState, CExpansionDraftDlg::kRunning);
        EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());
        host.RunTimers(d, 100000, [&d] { return d.m_draftState == CExpansionDraftDlg::kComplete; });
        d.PressEscape();  // the draft is over: Esc ends the dialog as Exit would
    });
    league.view.OnProgressBeginExpansionDraft();
    EXPECT_EQ(exposedAtStart, 10);
    EXPECT_TRUE(host.UnusedAnswers().empty());
    EXPECT_EQ(league.Info()[gi::kStage], kStageFreeAgency);
}

// Nineteen teams earn ticket income of 100 + t. After the draft, team 3's 103 has moved to last
// season and this season starts at 0. Every player ends with a scout accuracy above 0.
TEST(ExpansionCommandTest, ACompletedDraftOpensFreeAgency) {
    ExpansionLeague league(18, 1);
    CGameInfo& info = league.Info();
    for (int t = 0; t < 19; ++t) info.Finance(kFinTickets, t) = 100 + t;
    league.players.push_back(league.Make(1, kPosQB, 500));
    league.players.back()[pl::kContractYears] = 0;
    league.players.back()[pl::kContractStatus] = kContractExpired;
    league.Commit();
    // The fixture sets m_optNoEMail, so this waiting mail is cleared rather than kept when free
    // agency opens.
    league.view.m_eMailWaiting = 1;
    sys::Srand(4);
    RunExpansion(league, [](CExpansionDraftDlg&) {});
    EXPECT_EQ(info[gi::kStage], kStageFreeAgency);
    EXPECT_EQ(info.Finance(kFinTickets, 3, true), 103);
    EXPECT_EQ(info.Finance(kFinTickets, 3), 0);
    EXPECT_EQ(league.view.m_eMailWaiting, 0);
    for (int i = 0; i < league.view.m_playerCount; ++i)
        EXPECT_GT(league.Player(i)[pl::kScoutAccuracy], 0) << i;
}

// Team 0's twelve signed players and its signed rookie make the 13 rows; the expired player and
// team 1's player are not listed.
TEST(ProtectionListTest, ExposeWithdrawRecommendAndTheRows) {
    ExpansionLeague league(3, 1, 0);
    for (int pos = 1; pos <= 12; ++pos) league.players.push_back(league.Make(0, pos, 500 + pos));
    league.players.push_back(league.Make(0, kPosWR, 400));  // a drafted rookie
    league.players.back()[pl::kExperience] = 1;
    league.players.back()[pl::kDraftCode] = 3;
    league.players.push_back(league.Make(0, kPosQB, 400));  // expired: not listed
    league.players.back()[pl::kContractStatus] = kContractExpired;
    league.players.push_back(league.Make(1, kPosQB, 400));  // another team's
    league.Commit();
    // The rookie was the thirteenth player pushed, after the twelve at indexes 0 to 11.
    const int rookie = 12;
    using D = CProtectDraftDlg;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnDialogAs<D>(D::IDD, [&](D& d) {
        auto& list = d.m_list.List();
        ASSERT_EQ(list.GetItemCount(), 13);
        EXPECT_FALSE(d.Item(D::kExposeId).IsEnabled());
        EXPECT_FALSE(d.Item(D::kPlayerInfoId).IsEnabled());
        // Sorted by position: the quarterback first; the rookie shows "R".
        EXPECT_EQ(list.GetItemData(0), 0);
        for (int r = 0; r < 13; ++r)
            if (list.GetItemData(r) == rookie) {
                EXPECT_EQ(list.GetItemText(r, 2), "R");
            }
        // Expose the quarterback: icon 0, the button turns into Withdraw; a second press withdraws.
        list.UserClick(0);
        EXPECT_EQ(d.GetDlgItemText(D::kExposeId), "&Expose Player");
        d.Click(D::kExposeId);
        EXPECT_EQ(league.Player(0)[pl::kContractStatus], kContractExposed);
        // An exposed row shows kExposedIcon; withdrawing the player restores the icon of his
        // position.
        EXPECT_EQ(list.GetItemImage(0), D::kExposedIcon);
        list.UserClick(0);
        EXPECT_EQ(d.GetDlgItemText(D::kExposeId), "&Withdraw Player");
        d.Click(D::kExposeId);
        EXPECT_EQ(league.Player(0)[pl::kContractStatus], kContractSigned);
        EXPECT_EQ(list.GetItemImage(0), kPosQB);
        // Recommend exposes ten; the Expose button is then closed to the others.
        d.Click(D::kRecommendId);
        // Recommend fills the list to ten. After that, a row that is not exposed has a disabled
        // Expose button, while its scouting report stays available.
        EXPECT_EQ(d.m_exposedCount, 10);
        EXPECT_EQ(league.Count(0, kContractExposed), 10);
        for (int r = 0; r < 13; ++r) {
            const int player = static_cast<int>(list.GetItemData(r));
            if (league.Player(player)[pl::kContractStatus] == kContractExposed) continue;
            list.UserClick(r);
            EXPECT_EQ(d.GetDlgItemText(D::kExposeId), "&Expose Player");
            EXPECT_FALSE(d.Item(D::kExposeId).IsEnabled());
            EXPECT_TRUE(d.Item(D::kScoutingReportId).IsEnabled());
            break;
        }
        // A column click sorts by name.
        list.UserClickColumn(0);
        EXPECT_EQ(d.m_sortColumn, 0);
        d.Click(ui::IdOk);
    });
    // The handler above runs when this command opens the protection dialog; Ok keeps the ten
    // exposures, and the stage stays at 8.
    league.view.OnProgressSetProtectionList();
    EXPECT_EQ(league.Count(0, kContractExposed), 10);
    EXPECT_EQ(league.Info()[gi::kStage], kStageOffSeasonExpansion);
}

}  // namespace
