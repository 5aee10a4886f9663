// The player card on a league made by New Game: opened for the GM's player, another team's player
// and a free agent through the season's stages, and each action changing exactly its own records.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "support/SharedLeagueTest.h"
#include "team/CardFixture.h"
#include "team/PlayerPos.h"
#include "team/PlayerSal.h"
#include "team/PlayerUnif.h"
#include "team/PlayerView.h"

namespace {

using D = CPlayerViewDlg;

// Fixture on the shared league that opens the player card on chosen players and measures which
// player fields and league ints an action changed.
class PlayerCardLeagueTest : public turf::test::SharedLeagueTest {
protected:
    // Every GM player starts active, so the roster statuses that the actions below set are the
    // only ones that differ.
    void SetUp() override {
        SharedLeagueTest::SetUp();
        // The GM's roster as the scouts leave it on game day varies; start from everyone active.
        for (int i = 0; i < View().m_playerCount; ++i)
            if (P(i)[pl::kTeam] == Human() + 1) P(i)[pl::kRosterStatus] = kRosterActive;
    }

    // The first player that satisfies the test.
    static int Find(const std::function<bool(const PlayerRecord&)>& test) {
        // Scans in array order and returns the first match. If nothing matches, it records a
        // failure and returns 0, so the test goes on with player 0.
        for (int i = 0; i < View().m_playerCount; ++i)
            if (test(P(i))) return i;
        ADD_FAILURE() << "no such player";
        return 0;
    }
    // Actions below alter the first match: a release moves him off the team, an injury sets injury
    // weeks, and a position change makes him RB. So each later call returns a different player.
    static int OwnPlayer() {
        return Find([](const PlayerRecord& p) {
            return p[pl::kTeam] == Human() + 1 && p[pl::kContractStatus] == kContractSigned &&
                   p[pl::kInjuryWeeks] == 0 && p[pl::kPosition] == kPosWR;
        });
    }
    static int OtherPlayer() {
        return Find([](const PlayerRecord& p) {
            return p[pl::kTeam] != Human() + 1 && p[pl::kTeam] <= kMaxTeams && p[pl::kContractYears] > 0;
        });
    }
    static int FreeAgent() {
        return Find(
            [](const PlayerRecord& p) { return p[pl::kTeam] == kTeamCodeFreeAgent && p[pl::kGrudge] < 3; });
    }

    // Opens the card on player i for the GM's team and runs the script; returns the card's flags.
    std::pair<int, int> Open(int i, const std::function<void(D&)>& script) {
        // The card is filled from the league for player i as seen by the human team, then shown
        // modally.
        CPlayerViewDlg card;
        FillPlayerCard(
            card, PlayerCardSource::Of(View().League(), View().m_cities.data(), View().m_nicknames.data()), i,
            Human());
        // After the script, OK is clicked only if the card is still open, so scripts whose action
        // closes the card also work.
        host_.OnDialogOnce(D::IDD, [&](ui::Dialog& d) {
            script(static_cast<D&>(d));
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        card.DoModal();
        // The card's m_refresh and m_changed flags, read after DoModal returns.
        return {card.m_refresh, card.m_changed};
    }

    // What changed since the snapshot: (player, field) pairs and league-object ints.
    struct Changes {
        std::set<std::pair<int, int>> players;
        std::set<int> info;
    };
    struct Snapshot {
        std::vector<PlayerRecord> players;
        std::unique_ptr<CGameInfo> info;
    };
    // Snapshot holds a unique_ptr, so it can be moved but not copied. Writing before = Take()
    // replaces the earlier snapshot by move assignment.
    static Snapshot Take() {
        return {std::vector<PlayerRecord>(View().m_pPlayers.get(),
                                          View().m_pPlayers.get() + View().m_playerCount),
                std::make_unique<CGameInfo>(G())};
    }
    // Compares every int of every player and of the league object. It needs the player count to be
    // unchanged since the snapshot, because s.players is indexed by the current count.
    static Changes Since(const Snapshot& s) {
        Changes c;
        for (int i = 0; i < View().m_playerCount; ++i)
            for (int k = 0; k < kPlayerInts; ++k)
                if (s.players[static_cast<std::size_t>(i)][k] != P(i)[k]) c.players.insert({i, k});
        for (int k = 0; k < kGameInfoInts; ++k)
            if ((*s.info)[k] != G()[k]) c.info.insert(k);
        return c;
    }
    // Every change lies in the allowed set.
    static void ExpectWithin(const Changes& c, const std::set<std::pair<int, int>>& players,
                             const std::set<int>& info, const char* what) {
        // Checks only that each change is in the allowed set; an allowed field that did not change
        // still passes.
        for (const auto& pk : c.players)
            EXPECT_TRUE(players.count(pk)) << what << ": player " << pk.first << " int " << pk.second;
        for (int k : c.info) EXPECT_TRUE(info.count(k)) << what << ": league int " << k;
    }
    static int FirstFreeEntry() {
        // Returns the first transaction slot whose type is kTransFree, or -1 when there is none.
        for (int k = 0; k < gi::kTransactionCount; ++k)
            if (G().Transaction(k)[tr::kType] == kTransFree) return k;
        return -1;
    }
    static std::set<int> EntryInts(int k) {
        std::set<int> s;
        // Flat league-int indexes of transaction slot k: kTransactions plus kTransactionInts times
        // k, plus each offset j within the slot.
        for (int j = 0; j < gi::kTransactionInts; ++j)
            s.insert(gi::kTransactions + gi::kTransactionInts * k + j);
        return s;
    }
    static std::set<std::pair<int, int>> Fields(int i, std::initializer_list<std::pair<int, int>> ranges) {
        std::set<std::pair<int, int>> s;
        // Ranges are inclusive, so {134, 142} allows the nine ints from 134 to 142.
        for (auto [first, last] : ranges)
            for (int k = first; k <= last; ++k) s.insert({i, k});
        return s;
    }
};

TEST_F(PlayerCardLeagueTest, OpensForOwnOtherAndFreePlayersThroughTheStages) {
    const struct {
        int stage;
        const char *own, *other, *free;
    } cases[] = {{kStageSeasonComplete, "NPVS", "S", "S"},
                 {kStageOffSeason, "NPDRVS", "S", "S"},
                 {kStageFreeAgency, "NPRVOS", "S", "OS"},
                 {kStageDraftComplete, "NPRVOS", "S", "OS"}};
    // The three players are found once, before the loop. Only the stage changes from row to row.
    const int own = OwnPlayer(), other = OtherPlayer(), free = FreeAgent();
    for (const auto& c : cases) {
        // The stage is written straight into the league object before each opening.
        G()[gi::kStage] = c.stage;
        Open(own, [&](D& d) {
            EXPECT_EQ(cardtest::EnabledButtons(d), c.own) << c.stage;
            EXPECT_EQ(d.GetDlgItemText(D::kTeamId),
                      View().m_cities[Human()] + " " + View().m_nicknames[Human()]);
        });
        Open(other, [&](D& d) {
            EXPECT_EQ(cardtest::EnabledButtons(d), c.other) << c.stage;
            EXPECT_NE(d.GetDlgItemText(D::kTeamId), "Free Agent");
        });
        Open(free, [&](D& d) {
            EXPECT_EQ(cardtest::EnabledButtons(d), c.free) << c.stage;
            EXPECT_EQ(d.GetDlgItemText(D::kTeamId), "Free Agent");
        });
    }
}

TEST_F(PlayerCardLeagueTest, EveryActionChangesExactlyItsRecords) {
    const int h = Human();
    host_.AllowAnyMessage();  // Yes to every question
    G()[gi::kStage] = kStageRegular;
    G()[gi::kWeek] = 10;

    const int released = OwnPlayer();
    auto before = Take();
    // The free slot is found before the action, since the action is expected to fill that slot.
    int entry = FirstFreeEntry();
    Open(released, [](D& d) { d.Click(D::kReleaseId); });
    ExpectWithin(
        Since(before), Fields(released, {{1, 1}, {7, 7}, {12, 12}, {134, 142}, {152, 154}}),
        [&] {
            auto s = EntryInts(entry);
            // A release may also change the human team's two dead-money ints, at kDeadMoney + 2h
            // and the int after it.
            s.insert({gi::kDeadMoney + 2 * h, gi::kDeadMoney + 2 * h + 1});
            return s;
        }(),
        "release");
    EXPECT_EQ(P(released)[pl::kTeam], kTeamCodeFreeAgent);

    const int hurt = OwnPlayer();
    // The injury is set before the snapshot, so it does not count as a change made by the card.
    P(hurt)[pl::kInjuryWeeks] = 6;
    before = Take();
    entry = FirstFreeEntry();
    Open(hurt, [](D& d) { d.Click(D::kInjuredReserveId); });
    ExpectWithin(Since(before), Fields(hurt, {{153, 153}}), EntryInts(entry), "injured reserve");
    EXPECT_EQ(P(hurt)[pl::kRosterStatus], kRosterInjuredReserve);

    const int benched = OwnPlayer();
    before = Take();
    Open(benched, [](D& d) { d.Click(D::kInactiveId); });
    // Making a player inactive is allowed no league ints, so it may not write a transaction.
    ExpectWithin(Since(before), Fields(benched, {{153, 153}}), {}, "inactive");
    EXPECT_EQ(P(benched)[pl::kRosterStatus], kRosterInactive);

    // OnDialog, unlike OnDialogOnce, keeps answering the number dialog for the rest of the test.
    host_.OnDialog(CPlayerUnifDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    before = Take();
    Open(benched, [](D& d) { d.Click(D::kChangeNumberId); });
    ExpectWithin(Since(before), Fields(benched, {{1, 1}}), {}, "number");

    host_.OnDialog(CPlayerPosDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    before = Take();
    Open(benched, [](D& d) { d.Click(D::kChangePositionId); });
    ExpectWithin(Since(before), Fields(benched, {{4, 4}, {14, 47}, {144, 144}}), {}, "position");
    EXPECT_EQ(P(benched)[pl::kPosition], kPosRB);

    G()[gi::kStage] = kStageOffSeason;
    std::set<std::pair<int, int>> franchise;
    // Designation may rewrite the contract status of any player on the GM's team, so all of those
    // fields are allowed to change.
    for (int i = 0; i < View().m_playerCount; ++i)
        if (P(i)[pl::kTeam] == h + 1) franchise.insert({i, pl::kContractStatus});
    const int designated = OwnPlayer();
    before = Take();
    entry = FirstFreeEntry();
    Open(designated, [](D& d) { d.Click(D::kDesignationButtonId); });
    ExpectWithin(Since(before), franchise, EntryInts(entry), "designation");
    EXPECT_EQ(P(designated)[pl::kContractStatus], kContractFranchise);

    // A free agent offered his own asking contract signs with the GM in free agency.
    G()[gi::kStage] = kStageFreeAgency;
    G()[gi::kSalaryCap] = 9000;
    const int signing = FreeAgent();
    host_.OnDialog(CPlayerSalDlg::IDD, [](ui::Dialog& d) { d.Click(CPlayerSalDlg::kSubmitId); });
    before = Take();
    // The free slot is taken after the snapshot but before the signing, which is expected to fill
    // it.
    entry = FirstFreeEntry();
    const auto flags = Open(signing, [&](D& d) {
        d.Click(D::kNegotiateId);
        EXPECT_EQ(d.GetDlgItemText(D::kTeamId), View().m_cities[h] + " " + View().m_nicknames[h]);
        // The caption must begin with the player's uniform number, up to its first space.
        EXPECT_EQ(d.Caption().substr(0, d.Caption().find(' ')), std::to_string(P(signing)[pl::kUniform]));
    });
    EXPECT_EQ(flags, std::make_pair(1, 1));
    auto allowed = EntryInts(entry);
    // The signing may change one finance int: the kFinBonuses block at offset 2h.
    allowed.insert(gi::kFinance + gi::kFinanceBlockInts * kFinBonuses + 2 * h);
    ExpectWithin(Since(before),
                 Fields(signing, {{1, 1}, {7, 7}, {12, 12}, {131, 131}, {134, 142}, {152, 152}}), allowed,
                 "signing");
    EXPECT_EQ(P(signing)[pl::kTeam], h + 1);
    EXPECT_EQ(G().Transaction(entry)[tr::kType], kTransSignedFreeAgent);
    // The transaction's other team is stored as the free-agent team code minus one.
    EXPECT_EQ(G().Transaction(entry)[tr::kOtherTeam], kTeamCodeFreeAgent - 1);
}

}  // namespace
