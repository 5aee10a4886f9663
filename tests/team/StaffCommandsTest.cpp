// Roster > Scouting Staff and Roster > Coaching Staff from the command map on a New Game league: the
// views of the staff list, and a hire through it that changes only the two scouts concerned.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "team/Scouting.h"
#include "team/StaffHire.h"

namespace {

// The league is built once per suite, while each test snapshots the scouts, coaches and game info
// in SetUp and writes them back in TearDown, so a hire or a stage change made by one test is gone
// before the next one starts.
class StaffCommandsTest : public ::testing::Test {
protected:
    // Shared by every test in the suite and freed in TearDownTestSuite; view() reaches into it.
    static void SetUpTestSuite() { league_ = std::make_unique<engine_fixture::NewGameLeague>(); }
    static void TearDownTestSuite() { league_.reset(); }
    static CGridletView& view() { return league_->view; }

    void SetUp() override {
        // The records are copied by value, so after a hire the test can compare each scout against
        // its old copy and count exactly which ones changed.
        scouts_.assign(view().m_pScouts.get(), view().m_pScouts.get() + view().m_scoutCount);
        coaches_.assign(view().m_pCoaches.get(), view().m_pCoaches.get() + view().m_coachCount);
        info_ = *view().m_pGameInfo;
    }
    void TearDown() override {
        std::copy(scouts_.begin(), scouts_.end(), view().m_pScouts.get());
        std::copy(coaches_.begin(), coaches_.end(), view().m_pCoaches.get());
        *view().m_pGameInfo = info_;
    }

    static ui::ListView& List(ui::Dialog& d) { return d.Item<ui::ListView>(CScoutingDlg::kListId); }
    // A leading "**" marks the human team's own staffer in a list; the tests expect one such row
    // in a hired view and none among the available scouts.
    static int MarkedRows(ui::Dialog& d) {
        int marked = 0;
        for (int r = 0; r < List(d).GetItemCount(); ++r)
            marked += List(d).GetItemText(r, 0).starts_with("**");
        return marked;
    }
    template <class R>
    static int CountTeam(const R* records, int count, bool employed) {
        int n = 0;
        // A staffer counts as employed when his team is below kNoTeam; the comparison adds one for
        // each record whose state matches the flag, so teams {3, kNoTeam, 7} give 2 when employed
        // is true and 1 when false.
        for (int i = 0; i < count; ++i) n += (records[i][staff::kTeam] < kNoTeam) == employed;
        return n;
    }

    static std::unique_ptr<engine_fixture::NewGameLeague> league_;
    std::vector<ScoutRecord> scouts_;
    std::vector<CoachRecord> coaches_;
    CGameInfo info_;
    // scoped_ takes host_, which is declared first, so the host is constructed before it and
    // destroyed after it.
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

std::unique_ptr<engine_fixture::NewGameLeague> StaffCommandsTest::league_;

TEST_F(StaffCommandsTest, CoachingStaffOutsideTheOffSeasonShowsOnlyEmployedViews) {
    (*view().m_pGameInfo)[gi::kStage] = kStageRegular;
    ASSERT_TRUE(view().IsCommandEnabled(cmd::kCoachingStaff));
    bool ran = false;
    host_.OnDialogOnce(CScoutingDlg::IDD, [&](ui::Dialog& d) {
        ran = true;
        EXPECT_EQ(d.IsDlgButtonChecked(CScoutingDlg::kHiredCoachesId), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(CScoutingDlg::kHiredScoutsId), 0);
        EXPECT_FALSE(d.Item(CScoutingDlg::kAvailableScoutsId).IsEnabled());
        EXPECT_FALSE(d.Item(CScoutingDlg::kAvailableCoachesId).IsEnabled());
        EXPECT_EQ(List(d).Column(2).heading, "Salary");
        EXPECT_EQ(List(d).GetItemCount(), CountTeam(view().m_pCoaches.get(), view().m_coachCount, true));
        EXPECT_EQ(MarkedRows(d), 1);
        // Column 2 sorts the highest salary first.
        List(d).UserClickColumn(2);
        auto money = [&](int r) {
            // Item data on coach rows is offset by the scout count, so subtracting m_scoutCount
            // turns it back into an index into m_pCoaches.
            return view().m_pCoaches[List(d).GetItemData(r) - view().m_scoutCount][staff::kSalary];
        };
        for (int r = 1; r < List(d).GetItemCount(); ++r) EXPECT_GE(money(r - 1), money(r));
        EXPECT_FALSE(d.Item(CScoutingDlg::kDetailsId).IsEnabled());
        d.Click(ui::IdOk);
    });
    view().OnCommand(cmd::kCoachingStaff);
    EXPECT_TRUE(ran);
}

TEST_F(StaffCommandsTest, HiringAnAvailableScoutChangesOnlyTheTwoScouts) {
    (*view().m_pGameInfo)[gi::kStage] = kStageOffSeason;
    const int human = view().m_humanTeam;
    int hired = -1;
    host_.OnDialogOnce(CScoutingDlg::IDD, [&](ui::Dialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(CScoutingDlg::kHiredScoutsId), 1);
        EXPECT_EQ(MarkedRows(d), 1);
        d.Click(CScoutingDlg::kAvailableScoutsId);
        EXPECT_EQ(d.IsDlgButtonChecked(CScoutingDlg::kHiredScoutsId), 0);
        EXPECT_EQ(d.GetDlgItemText(CScoutingDlg::kDetailsId), "View &Details/Hire");
        const int available = CountTeam(view().m_pScouts.get(), view().m_scoutCount, false);
        ASSERT_EQ(List(d).GetItemCount(), available);
        ASSERT_GT(available, 0);
        EXPECT_EQ(MarkedRows(d), 0);
        List(d).UserClick(0);
        // The item data of the clicked row is the scout's record index; it is kept for the checks
        // made after the dialog has closed.
        hired = static_cast<int>(List(d).GetItemData(0));
        // The scout's asking price stands in the offer box: submitting it hires him.
        host_.OnDialogOnce(CScoutHireDlg::IDD, [&](ui::Dialog& h) {
            EXPECT_EQ(h.Caption(), List(d).GetItemText(0, 0));
            h.Click(CStaffHireDlg::kSubmitId);
            h.Click(ui::IdOk);
        });
        // Answering Yes to the acceptance message finalizes the hire; without it the scouts would
        // stay as they were.
        host_.OnMessage("We accept your offer. Please select the YES button to finalize our contact.",
                        ui::IdYes);
        d.Click(CScoutingDlg::kDetailsId);
        // Refilled: the new scout has left the available view and the old one has come into it.
        EXPECT_EQ(List(d).GetItemCount(), available);
        d.Click(CScoutingDlg::kHiredScoutsId);
        bool shown = false;
        for (int r = 0; r < List(d).GetItemCount(); ++r)
            if (List(d).GetItemData(r) == hired) shown = List(d).GetItemText(r, 0).starts_with("**");
        EXPECT_TRUE(shown);
        d.Click(ui::IdOk);
    });
    view().OnCommand(cmd::kScoutingStaff);
    ASSERT_GE(hired, 0);
    EXPECT_EQ(view().m_pScouts[hired][staff::kTeam], human);
    // Exactly two records may differ: the hired scout, and one whose old team was the human
    // team's, the scout who was let go.
    int changed = 0;
    for (int i = 0; i < view().m_scoutCount; ++i)
        if (view().m_pScouts[i] != scouts_[static_cast<std::size_t>(i)]) {
            ++changed;
            if (i != hired) {
                EXPECT_EQ(scouts_[static_cast<std::size_t>(i)][staff::kTeam], human);
            }
        }
    EXPECT_EQ(changed, 2);
    for (int i = 0; i < view().m_coachCount; ++i)
        EXPECT_EQ(view().m_pCoaches[i], coaches_[static_cast<std::size_t>(i)]);
    int logged = 0;
    // Each transaction slot is compared against the snapshot; only one, a lead-scout entry for the
    // human team, may differ.
    for (int e = 0; e < gi::kTransactionCount; ++e) {
        const std::int32_t* now = view().m_pGameInfo->Transaction(e);
        const std::int32_t* before = info_.Transaction(e);
        if (!std::equal(now, now + gi::kTransactionInts, before)) {
            ++logged;
            EXPECT_EQ(now[tr::kType], kTransLeadScout);
            EXPECT_EQ(now[tr::kTeam], human);
        }
    }
    EXPECT_EQ(logged, 1);
}

}  // namespace
