// Both depth charts and the game plan run from the command map on a New Game league: the roster
// check's messages, and what accepted and cancelled runs store.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "team/DepthDef.h"
#include "team/DepthOff.h"
#include "team/TPrefDlg.h"

namespace {

// Fixture whose tests all share one New Game league built once per suite. Each test's changes to
// the human team's preferences and to every player record are undone in TearDown, so the order in
// which tests run does not matter.
class DepthCommandsTest : public ::testing::Test {
protected:
    // The league lives in a static member, so every test sees the same view. That is why SetUp and
    // TearDown copy state back instead of rebuilding the league.
    static void SetUpTestSuite() { league_ = std::make_unique<engine_fixture::NewGameLeague>(); }
    static void TearDownTestSuite() { league_.reset(); }

    // Copies the preferences object and the whole player array before the test runs. Without this
    // copy, a later test would start from an earlier test's charts, plan and roster statuses.
    void SetUp() override {
        view().m_optScoutsManage = 0;
        saved_ = *view().m_pTeamPrefs;
        savedPlayers_.assign(view().m_pPlayers.get(), view().m_pPlayers.get() + view().m_playerCount);
    }
    // Writes the copies back over the live preferences and players. This holds only while the
    // player count stays what it was in SetUp, because std::copy writes savedPlayers_.size()
    // records.
    void TearDown() override {
        *view().m_pTeamPrefs = saved_;
        std::copy(savedPlayers_.begin(), savedPlayers_.end(), view().m_pPlayers.get());
    }

    static CGridletView& view() { return league_->view; }
    // Points into the preferences object itself, so writes made by the dialogs show through this
    // pointer without reading it again.
    std::int32_t* Chart() { return view().m_pTeamPrefs->DepthChart(view().m_humanTeam); }

    // Leaves exactly `count` of the human team's players active (every position's minimum first,
    // then the others in array order); the rest go to the inactive list, as the card's reserve
    // actions would put them.
    void SetActive(int count) {
        // Indexed by each player's pl::kPosition value, with one entry for each value from 0 to
        // 15. The entries total 41, so for the counts of 45 to 47 used here the second pass below
        // adds the remaining 4 to 6 players.
        static constexpr std::array<int, 16> kMinimum = {0, 3, 3, 1, 2, 4, 2, 3, 3, 1, 1, 3, 3, 5, 4, 3};
        std::vector<int> team;
        // Team fields hold the team index plus one, so the human team is matched as m_humanTeam +
        // 1.
        for (int i = 0; i < view().m_playerCount; ++i)
            if (view().m_pPlayers[i][pl::kTeam] == view().m_humanTeam + 1) team.push_back(i);
        // A fatal assertion inside a void helper returns only from SetActive. The calling test
        // goes on with roster statuses that were never changed.
        ASSERT_GE(static_cast<int>(team.size()), count);
        std::vector<int> chosen;
        std::array<int, 16> taken{};
        // First pass, in array order: takes players of each position until that position's minimum
        // is reached. For example, with five players at a position whose minimum is 3, only the
        // first three are taken. Position 0 has minimum 0, so its players are taken only in the
        // second pass.
        for (int i : team) {
            const int position = view().m_pPlayers[i][pl::kPosition];
            if (taken[position] < kMinimum[position]) {
                ++taken[position];
                chosen.push_back(i);
            }
        }
        // Second pass: tops the choice up to count with players not yet chosen, again in array
        // order. If some position has fewer players than its minimum, this pass makes up the
        // shortfall.
        for (int i : team)
            if (static_cast<int>(chosen.size()) < count &&
                std::find(chosen.begin(), chosen.end(), i) == chosen.end())
                chosen.push_back(i);
        // Every player on the team is written, so a player who was active before but is not chosen
        // now becomes inactive.
        for (int i : team)
            view().m_pPlayers[i][pl::kRosterStatus] =
                std::find(chosen.begin(), chosen.end(), i) != chosen.end() ? kRosterActive : kRosterInactive;
    }

    static std::unique_ptr<engine_fixture::NewGameLeague> league_;
    CTeamPrefs saved_;
    std::vector<PlayerRecord> savedPlayers_;
    // host_ is declared before scoped_, and members are built in declaration order. So the host
    // exists before ScopedHost installs it and is destroyed after it is removed.
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

std::unique_ptr<engine_fixture::NewGameLeague> DepthCommandsTest::league_;

TEST_F(DepthCommandsTest, TheCheckStopsBothChartsWithoutFortySixActivePlayers) {
    ASSERT_TRUE(view().IsCommandEnabled(cmd::kOffensiveDepthChart));
    ASSERT_TRUE(view().IsCommandEnabled(cmd::kDefensiveDepthChart));
    for (int command : {cmd::kOffensiveDepthChart, cmd::kDefensiveDepthChart}) {
        SetActive(47);
        // The expected message and its OK answer are queued before the command runs. The roster
        // check's message is then answered instead of left unmatched.
        host_.OnMessage(
            "You need to reduce your roster to 46 active players before adjusting your depth chart.",
            ui::IdOk);
        view().OnCommand(command);
        SetActive(45);
        host_.OnMessage(
            "You need to increase your roster to 46 active players before adjusting your depth chart.",
            ui::IdOk);
        view().OnCommand(command);
    }
    // Four messages: two charts, each tried at 47 and at 45. No dialog opened shows that the check
    // stops both commands before the chart dialog. No unused answers shows that each queued
    // message was actually shown.
    EXPECT_EQ(host_.Messages().size(), 4u);
    EXPECT_TRUE(host_.Dialogs().empty());
    EXPECT_TRUE(host_.UnusedAnswers().empty());
}

TEST_F(DepthCommandsTest, AcceptedChartsAreStoredAndCancelledOnesLeaveTheChart) {
    SetActive(46);
    host_.AllowAnyMessage();  // the warnings of whatever the scouts leave unfilled
    // Snapshot of the whole chart, not just the offensive part, so the cancel check also covers
    // the defensive ints.
    const std::vector<std::int32_t> opening(Chart(), Chart() + kDepthChartInts);

    // Recommend fills the dialog, but Cancel must leave the stored chart equal to the snapshot.
    host_.OnDialogOnce(CDepthOffDlg::IDD, [](ui::Dialog& d) {
        d.Click(CDepthOffDlg::kRecommendId);
        d.Click(ui::IdCancel);
    });
    view().OnCommand(cmd::kOffensiveDepthChart);
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), Chart()));

    std::vector<int> shown;
    host_.OnDialogOnce(CDepthOffDlg::IDD, [&](ui::Dialog& d) {
        auto& dialog = dynamic_cast<CDepthOffDlg&>(d);
        d.Click(CDepthOffDlg::kRecommendId);
        // Records, in slot order, the player id the dialog shows for each slot, looked up through
        // the slot's roster index.
        for (const CDepthSlot& slot : dialog.m_slots)
            shown.push_back(dialog.m_entryPlayerId[slot.m_rosterIndex]);
        d.Click(ui::IdOk);
    });
    view().OnCommand(cmd::kOffensiveDepthChart);
    // Counts both openings of the offensive dialog, the cancelled one and the accepted one.
    ASSERT_EQ(host_.DialogCount(CDepthOffDlg::IDD), 2);
    // The first dc::kOffenseSlots ints are expected to equal the ids shown, in slot order.
    EXPECT_EQ(std::vector<int>(Chart(), Chart() + dc::kOffenseSlots), shown);
    // The ints from dc::kFront to the end are untouched by the accepted offensive chart.
    EXPECT_TRUE(std::equal(opening.begin() + dc::kFront, opening.end(), Chart() + dc::kFront));

    // The defense in the front the dialog ends with: the other front's slots hold no player.
    for (int front : {1, 0}) {
        // Front 1 is run before front 0. The script clicks k43Id for front 0 and k34Id for front
        // 1, so the stored front follows the button clicked last.
        host_.OnDialogOnce(CDepthDefDlg::IDD, [front](ui::Dialog& d) {
            d.Click(CDepthDefDlg::kRecommendId);
            d.Click(front == 0 ? CDepthDefDlg::k43Id : CDepthDefDlg::k34Id);
            d.Click(ui::IdOk);
        });
        view().OnCommand(cmd::kDefensiveDepthChart);
        const int stored = Chart()[dc::kFront];
        EXPECT_EQ(stored, front);
        // For stored front 1 the first list of ints must be zero; for front 0 the second list must
        // be zero.
        const std::vector<int> other = stored == 1 ? std::vector<int>{45, 46, 47, 48, 49, 50, 57, 58, 59}
                                                   : std::vector<int>{51, 52, 53, 60, 61, 62, 63, 64, 65};
        for (int k : other) EXPECT_EQ(Chart()[k], 0) << "front " << stored << " int " << k;
        // kLDE holds a player in both fronts.
        EXPECT_NE(Chart()[dc::kLDE], 0);
    }
}

TEST_F(DepthCommandsTest, GamePlanStoresOnlyWhenAccepted) {
    ASSERT_TRUE(view().IsCommandEnabled(cmd::kGamePlan));
    std::int32_t* plan = view().m_pTeamPrefs->GamePlan(view().m_humanTeam);
    const std::vector<std::int32_t> opening(plan, plan + kGamePlanInts);
    host_.OnDialogOnce(CTPrefDlg::IDD, [](ui::Dialog& d) {
        // Steps one setting down, then Escape. The plan must keep its opening values.
        d.Item<ui::Spin>(CTPrefDlg::SpinId(gp::kRedZoneRunWillingness)).UserDown();
        d.PressEscape();
    });
    view().OnCommand(cmd::kGamePlan);
    EXPECT_TRUE(std::equal(opening.begin(), opening.end(), plan));

    host_.OnDialogOnce(CTPrefDlg::IDD, [](ui::Dialog& d) {
        d.Item<ui::Spin>(CTPrefDlg::SpinId(gp::kRedZoneRunWillingness)).UserDown();
        d.Click(ui::IdOk);
    });
    view().OnCommand(cmd::kGamePlan);
    std::vector<std::int32_t> expected = opening;
    // The setting is expected one lower, but not below 1. For example, 50 becomes 49, while 1
    // stays 1.
    expected[gp::kRedZoneRunWillingness] = std::max(opening[gp::kRedZoneRunWillingness] - 1, 1);
    EXPECT_EQ(std::vector<std::int32_t>(plan, plan + kGamePlanInts), expected);
}

}  // namespace
