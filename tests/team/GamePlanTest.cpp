// The game plan: single settings and the two mixes stepped with their spinners, and what the launcher
// stores after OK, Cancel and an OK refused by the two-character limit.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/GridletView.h"
#include "team/TPrefDlg.h"

namespace {

using D = CTPrefDlg;

class GamePlanTest : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterDialogTemplates();
        view_.m_humanTeam = 2;
        view_.m_cities[2] = "Austin";
        view_.m_nicknames[2] = "Arrows";
        for (int k = 0; k < kGamePlanInts; ++k) plan_[k] = 50;
        SetMix(gp::kPassMix, {20, 20, 20, 20, 20});
        SetMix(gp::kRunMix, {14, 14, 14, 16, 14, 14, 14});
        for (int k = gp::kPenaltyGeneral; k < kGamePlanInts; ++k) plan_[k] = 7 + k;
    }

    void SetMix(int first, std::vector<int> values) {
        for (std::size_t m = 0; m < values.size(); ++m) plan_[first + static_cast<int>(m)] = values[m];
    }
    std::vector<int> Plan(int first, int count) const { return {plan_ + first, plan_ + first + count}; }

    // Opens the game plan from its launcher with a script.
    void Run(std::function<void(ui::Dialog&)> script) {
        host_.OnDialogOnce(D::IDD, std::move(script));
        view_.OnRosterGamePlan();
    }
    static void Up(ui::Dialog& d, int k) { d.Item<ui::Spin>(D::SpinId(k)).UserUp(); }
    static void Down(ui::Dialog& d, int k) { d.Item<ui::Spin>(D::SpinId(k)).UserDown(); }
    static std::vector<int> Shown(ui::Dialog& d, int first, int count) {
        std::vector<int> v;
        for (int k = first; k < first + count; ++k) v.push_back(std::stoi(d.GetDlgItemText(D::EditId(k))));
        return v;
    }

    CGridletView view_;
    std::int32_t* plan_ = nullptr;
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};

public:
    GamePlanTest() {
        view_.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
        plan_ = view_.m_pTeamPrefs->GamePlan(2);
    }
};

// One step on one spinner of a group from a stored mix, and the mix shown afterwards.
TEST_F(GamePlanTest, MixStepsMoveOnePointAndKeepTheTotal) {
    const struct Case {
        int first;
        std::vector<int> before;
        int member;
        bool up;
        std::vector<int> after;
    } cases[] = {
        {gp::kPassMix, {20, 20, 20, 20, 20}, 0, true, {21, 19, 20, 20, 20}},
        {gp::kPassMix, {20, 20, 20, 20, 20}, 4, false, {21, 20, 20, 20, 19}},  // screen follows 31+
        {gp::kPassMix, {96, 1, 1, 1, 1}, 0, true, {96, 1, 1, 1, 1}},
        {gp::kPassMix, {96, 1, 1, 1, 1}, 1, false, {96, 1, 1, 1, 1}},
        {gp::kPassMix, {1, 1, 1, 1, 96}, 0, true, {2, 1, 1, 1, 95}},  // the fourth follower takes it
        {gp::kPassMix, {95, 2, 1, 1, 1}, 1, false, {95, 1, 2, 1, 1}},
        {gp::kRunMix, {1, 1, 1, 1, 1, 1, 94}, 0, true, {2, 1, 1, 1, 1, 1, 93}},
        {gp::kRunMix, {1, 1, 1, 1, 1, 1, 94}, 6, true, {1, 1, 1, 1, 1, 1, 94}},
        {gp::kRunMix, {1, 1, 1, 1, 1, 2, 93}, 0, true, {2, 1, 1, 1, 1, 1, 93}},
        {gp::kRunMix, {10, 20, 10, 20, 10, 20, 10}, 6, false, {11, 20, 10, 20, 10, 20, 9}},
        // A stored mix that does not total 100 is stepped as it is; the last follower may fall below 1.
        {gp::kPassMix, {1, 1, 1, 1, 0}, 1, true, {0, 2, 1, 1, 0}},
        {gp::kRunMix, {0, 1, 1, 1, 1, 1, 1}, 1, true, {-1, 2, 1, 1, 1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "member " << c.member << (c.up ? " up" : " down"));
        SetMix(c.first, c.before);
        const int count = static_cast<int>(c.before.size());
        Run([&](ui::Dialog& d) {
            (c.up ? Up : Down)(d, c.first + c.member);
            EXPECT_EQ(Shown(d, c.first, count), c.after);
            EXPECT_EQ(d.Item<ui::Spin>(D::SpinId(c.first + c.member)).GetPos(), 50 + (c.up ? -1 : 1));
            d.Click(ui::IdOk);
        });
        EXPECT_EQ(Plan(c.first, count), c.after);
    }
}

TEST_F(GamePlanTest, SingleSettingsStayWithinOneToNinetyNine) {
    plan_[0] = 99;
    plan_[15] = 1;
    plan_[gp::kFourthDownWillingness] = 50;
    Run([](ui::Dialog& d) {
        EXPECT_EQ(d.Caption(), "Team Preferences - Austin Arrows");
        Up(d, 0);
        Down(d, 15);
        for (int i = 0; i < 3; ++i) Up(d, gp::kFourthDownWillingness);
        Down(d, gp::kRedZoneRunWillingness);
        EXPECT_EQ(d.GetDlgItemText(D::EditId(0)), "99");
        EXPECT_EQ(d.GetDlgItemText(D::EditId(15)), "1");
        d.Click(ui::IdOk);
    });
    EXPECT_EQ(plan_[0], 99);
    EXPECT_EQ(plan_[15], 1);
    EXPECT_EQ(plan_[gp::kFourthDownWillingness], 53);
    EXPECT_EQ(plan_[gp::kRedZoneRunWillingness], 49);
    for (int k = gp::kPenaltyGeneral; k < kGamePlanInts; ++k) EXPECT_EQ(plan_[k], 7 + k);
}

TEST_F(GamePlanTest, CancelAndARefusedOkStoreNothing) {
    const std::vector<int> opening = Plan(0, kGamePlanInts);
    Run([](ui::Dialog& d) {
        Up(d, 3);
        Up(d, gp::kPassMix);
        d.Click(ui::IdCancel);
    });
    EXPECT_EQ(Plan(0, kGamePlanInts), opening);

    // A stored value of 100 is refused by OK until stepped below 100; Cancel after the refusal
    // stores none of the boxes read before it.
    plan_[20] = 100;
    const std::vector<int> stored = Plan(0, kGamePlanInts);
    host_.OnMessage("Please enter no more than 2 characters.", ui::IdOk);
    Run([](ui::Dialog& d) {
        Up(d, 0);
        d.Click(ui::IdOk);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.FocusId(), D::EditId(20));
        d.Click(ui::IdCancel);
    });
    EXPECT_EQ(Plan(0, kGamePlanInts), stored);

    host_.OnMessage("Please enter no more than 2 characters.", ui::IdOk);
    Run([](ui::Dialog& d) {
        d.Click(ui::IdOk);
        Down(d, 20);  // 99, and 31+ gains the point
        d.Click(ui::IdOk);
        EXPECT_TRUE(d.HasEnded());
    });
    EXPECT_EQ(plan_[20], 99);
    EXPECT_EQ(plan_[21], 21);
    EXPECT_EQ(plan_[17], 20);
}

}  // namespace
