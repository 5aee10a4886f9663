// The stadium proposal: opening from a submitted plan or the current stadium, the cost and the million
// format, reading the boxes, the spinners, the approval chance and what OK submits.
#include <gtest/gtest.h>

#include "SmallLeague.h"
#include "info/Proposal.h"
#include "platform/Crt.h"

namespace {

using D = CProposalDlg;
using info_test::SmallLeague;

// The handler is registered before DoModal and runs the script once the dialog opens; capturing
// script by reference holds because DoModal returns within this call. keep lets a test read the
// members after the dialog closes, radio sets m_projectRadio before opening, and the team name is
// always team 0's.
void RunProposal(SmallLeague& L, const std::function<void(D&)>& script, D* keep = nullptr, int radio = 0) {
    L.host.OnDialogOnce(D::IDD, [&](ui::Dialog& d) { script(static_cast<D&>(d)); });
    D local;
    D& dialog = keep ? *keep : local;
    dialog.m_pStadiums = L.stadiums.data();
    dialog.m_pGameInfo = &L.info;
    dialog.m_teamFullName = L.names[0];
    dialog.m_projectRadio = radio;
    dialog.DoModal();
}

// Sets the text as a user edit without moving focus; the boxes are read when focus leaves or OK is
// pressed, which the tests below rely on.
void Type(D& d, int id, const std::string& text) {
    d.Item<ui::Edit>(id).UserSetText(text);
}
// Types into a box and leaves it, which reads the boxes.
void Enter(D& d, int id, const std::string& text) {
    // Focusing first makes the later move to Cancel a focus change away from this box.
    d.FocusItem(id);
    Type(d, id, text);
    d.GotoDlgCtrl(ui::IdCancel);
}

// Team 0 opens on a renovation of its current stadium: 65,000 seats and a $270 million cost.
TEST(StadiumProposal, TheRenovationOfTheEdgeCaseCostsAndIsCertainWhenTheTeamPaysAll) {
    SmallLeague L;
    D dialog;
    RunProposal(
        L,
        [](D& d) {
            EXPECT_EQ(d.Caption(), "Stadium Proposal - City0 Team0");
            EXPECT_EQ(d.GetCheckedRadioButton(D::kRenovationId, D::kNewConstructionId), D::kRenovationId);
            EXPECT_EQ(d.GetDlgItemText(D::kCapacityBoxId), "65,000");
            EXPECT_EQ(d.GetDlgItemText(D::kCostId), "$270,000,000");  // 450 x 100 x 0.6 / 100
            EXPECT_EQ(d.GetDlgItemText(D::kCompletionId), "2013");
            EXPECT_FALSE(d.Item(D::kTypeComboId).IsEnabled());
            EXPECT_EQ(d.Item<ui::ComboBox>(D::kTypeComboId).GetCount(), 3);
            EXPECT_EQ(d.GetDlgItemText(D::kSupportId), "AVERAGE");
            // More seats and boxes raise the cost. A contribution of $318 million, the whole cost
            // read at OK, means the team pays all, so approval is certain and the plan is
            // accepted.
            Type(d, D::kCapacityBoxId, "70,000");
            Type(d, D::kLuxuryBoxId, "110");
            Type(d, D::kContributionBoxId, "$318,000,000");
            d.Click(ui::IdOk);
        },
        &dialog);
    // The money members count millions: $318,000,000 becomes 318.
    EXPECT_EQ(dialog.m_cost, 318);
    EXPECT_EQ(dialog.m_accepted, 1);
    // The plan stores capacity in hundreds (70,000 as 700) and the contribution in tenths of a
    // million (318 as 3180).
    const std::array<int, 9> plan = {2013, 1, 700, 110, 25, 0, 3, 3180, 100};
    EXPECT_EQ(dialog.m_plan, plan);
}

TEST(StadiumProposal, ApprovalChances) {
    CLeagueLogic logic;
    StadiumRecord r{};
    r[sd::kFanLoyalty] = 55;
    r[sd::kPublicSupport] = 8;
    EXPECT_EQ(D::ApprovalChance(logic, r, 1, 100, 200), 0);    // support below 10
    EXPECT_EQ(D::ApprovalChance(logic, r, 2, 300, 300), 100);  // the team pays all
    EXPECT_EQ(D::ApprovalChance(logic, r, 2, 400, 300), 100);  // a share above 100 is held at 100
    r[sd::kPublicSupport] = 100;
    EXPECT_EQ(D::ApprovalChance(logic, r, 1, 50, 100), 90);  // 10 + 50 + 10 + 50 above 99
    r[sd::kPublicSupport] = 40;
    // Seeding makes the 50 draws repeat, and each draw must stay within 10 of the 40 worked out
    // below.
    sys::Srand(7);
    for (int i = 0; i < 50; ++i) {
        const int c = D::ApprovalChance(logic, r, 2, 10, 100);  // a = 10 + 10 + 20 = 40
        EXPECT_GE(c, 30);
        EXPECT_LE(c, 50);
    }
    EXPECT_STREQ(D::SupportWord(9), "NONE");
    EXPECT_STREQ(D::SupportWord(74), "VERY GOOD");
    EXPECT_STREQ(D::SupportWord(91), "EXCELLENT");
}

// Each refusal runs in a fresh league with its message answered by OK. OK must leave the dialog
// open with m_valid 0, and Cancel then closes it so the caption of the last message can be
// checked.
TEST(StadiumProposal, ReadingTheBoxes) {
    const struct {
        int box;
        const char* typed;
        const char* caption;
        const char* message;
    } refusals[] = {
        {D::kCapacityBoxId, "6$5,000", "Invalid Price", "Please select a valid price"},
        {D::kClubBoxId, "2,5OO", "Invalid Value", "Please select a valid value"},
        {D::kCapacityBoxId, "100,000", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not seat more than 99,900."},
        {D::kCapacityBoxId, "1234567890123456789", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not seat more than 99,900."},
        {D::kCapacityBoxId, "60,000", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not be renovated to remove seating."},
        {D::kClubBoxId, "20,000", "Invalid Value",
         "Please select a valid number of club seats. Stadiums can not have more than 19,900 club seats."},
        {D::kClubBoxId, "2,400", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not be renovated to remove club seating."},
        {D::kLuxuryBoxId, "400", "Invalid Value",
         "Please select a valid number of luxury boxes. Stadiums can not have more than 399."},
        {D::kLuxuryBoxId, "99", "Invalid Value",
         "Please select a valid number of seats. Stadiums can not be renovated to remove luxury boxes."},
        {D::kContributionBoxId, "$271,000,000", "Invalid Contribution",
         "Please select a valid contribution. Your team is limited to contributing the full price of the stadium."},
        {D::kContributionBoxId, "9999999999999999999", "Invalid Contribution",
         "Please select a valid contribution. Your team is limited to contributing the full price of the stadium."},
    };
    // A dollar sign in a seat box and a letter O among digits fail to read. Nineteen digits are
    // refused as too many seats or too much money. 60,000 seats, 2,400 club seats and 99 boxes
    // would remove seating from the current stadium.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.typed);
        SmallLeague L;
        // Registered before the run, so the refusal gets its answer while the dialog is still
        // open.
        L.host.OnMessage(r.message, ui::IdOk);
        RunProposal(L, [&](D& d) {
            Type(d, r.box, r.typed);
            d.Click(ui::IdOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.m_valid, 0);
            d.Click(ui::IdCancel);
        });
        EXPECT_EQ(L.host.Messages().back().caption, r.caption);
    }
    // Fewer than seven digits of contribution count as nothing; whole millions count.
    SmallLeague L;
    // Each entry leaves the box, which reads it; the public request is the cost less the
    // contribution, 270 - 25 = 245 million.
    RunProposal(L, [](D& d) {
        Enter(d, D::kContributionBoxId, "25");
        EXPECT_EQ(d.m_contribution, 0);
        Enter(d, D::kContributionBoxId, "$25,000,000");
        EXPECT_EQ(d.m_contribution, 25);
        EXPECT_EQ(d.GetDlgItemText(D::kPublicRequestId), "$245,000,000");
        d.Click(ui::IdCancel);
    });
}

TEST(StadiumProposal, NewConstructionClearsThePlanAndTheContributionMeetsTheCostOfTheFiguresRead) {
    // With this league the dialog offers four stadium types and a 2044 completion year for new
    // construction. The two messages answer the refusal of a 0 capacity and of a contribution left
    // above the cost once 45,000 seats lower it.
    SmallLeague L(3, 2039);
    L.host.OnMessage("Please select a valid number of seats. Stadiums can not seat less than 40,000.",
                     ui::IdOk);
    L.host.OnMessage(
        "Please select a valid contribution. Your team is limited to contributing the full price of the stadium.",
        ui::IdOk);
    D dialog;
    RunProposal(
        L,
        [](D& d) {
            // New construction clears the capacity to 0 and hides the current-stadium heading, so
            // OK with no seats is refused as below 40,000.
            d.Click(D::kNewConstructionId);
            EXPECT_EQ(d.GetDlgItemText(D::kCapacityBoxId), "0");
            EXPECT_FALSE(d.Item(D::kCurrentHeadingId).IsVisible());
            EXPECT_EQ(d.GetDlgItemText(D::kCompletionId), "2044");
            d.Click(ui::IdOk);  // a capacity of 0
            EXPECT_TRUE(d.IsOpen());
            auto& types = d.Item<ui::ComboBox>(D::kTypeComboId);
            ASSERT_EQ(types.GetCount(), 4);  // after 2038
            EXPECT_EQ(types.GetItemText(0), "Dome/Artifical Turf");
            // The combo index is stored plus one, so index 3 is submitted as type 4.
            types.UserSelect(3);  // 1300 base: 1300 + 500 = 1800 x 100 x 0.6 / 100
            Type(d, D::kCapacityBoxId, "50,000");
            Enter(d, D::kContributionBoxId, "$1,080,000,000");
            EXPECT_EQ(d.GetDlgItemText(D::kCostId), "$1,080,000,000");
            EXPECT_EQ(d.m_contribution, 1080);
            // Fewer seats with the same contribution: OK holds it against the lower cost.
            Type(d, D::kCapacityBoxId, "45,000");
            d.Click(ui::IdOk);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.m_capacity, 450);
            EXPECT_EQ(d.m_contribution, 1080);
            Type(d, D::kContributionBoxId, "$100,000,000");
            d.Click(ui::IdOk);
        },
        &dialog);
    // The plan records new construction as kind 2 and the $100 million as 1000 tenths.
    EXPECT_EQ(dialog.m_accepted, 1);
    EXPECT_EQ(dialog.m_plan[D::kPlanKind], 2);
    EXPECT_EQ(dialog.m_plan[D::kPlanType], 4);
    EXPECT_EQ(dialog.m_plan[D::kPlanMoney], 1000);
    EXPECT_EQ(dialog.m_plan[D::kPlanYear], 2044);
}

TEST(StadiumProposal, SpinnersStayWithinTheirBounds) {
    SmallLeague L;
    // 999 hundreds is the 99,900 maximum, so Up cannot raise the capacity, and Down stops because
    // a renovation cannot go below the current seats. The contribution spinner stops at 0.
    L.Own()[sd::kCapacity] = 999;
    RunProposal(L, [](D& d) {
        d.Item<ui::Spin>(D::kCapacitySpinId).UserUp();
        EXPECT_EQ(d.m_capacity, 999);
        d.Item<ui::Spin>(D::kCapacitySpinId).UserDown();
        EXPECT_EQ(d.m_capacity, 999);  // a renovation cannot go below the current
        d.Item<ui::Spin>(D::kContributionSpinId).UserDown();
        EXPECT_EQ(d.m_contribution, 0);
        d.Item<ui::Spin>(D::kLuxurySpinId).UserUp();
        // One Up adds a single box, from 100 to 101.
        EXPECT_EQ(d.m_luxuryBoxes, 101);
        EXPECT_EQ(d.Item<ui::Spin>(D::kLuxurySpinId).GetPos(), 50);
        d.Click(ui::IdCancel);
    });
}

// OK with the opening figures unchanged closes the dialog but leaves m_accepted at 0.
TEST(StadiumProposal, OkOnAnUnchangedRenovationSubmitsNothing) {
    SmallLeague L;
    D dialog;
    RunProposal(
        L, [](D& d) { d.Click(ui::IdOk); }, &dialog);
    EXPECT_FALSE(dialog.IsOpen());
    EXPECT_EQ(dialog.m_accepted, 0);
}

// Plan state 2 makes the dialog open on the plan's figures instead of the current stadium: 720
// hundreds show as 72,000 and 1205 tenths as $120,000,000. Plan type 2 selects combo index 1,
// which is enabled because kind 2 is new construction.
TEST(StadiumProposal, ASubmittedPlanOpensAsSubmitted) {
    SmallLeague L;
    StadiumRecord& r = L.Own();
    r[sd::kPlanState] = 2;
    r[sd::kPlanKind] = 2;
    r[sd::kPlanCapacity] = 720;
    r[sd::kPlanClubSeats] = 30;
    r[sd::kPlanLuxuryBoxes] = 120;
    r[sd::kPlanVrBoxes] = 0;
    r[sd::kPlanType] = 2;
    r[sd::kPlanMoney] = 1205;
    RunProposal(
        L,
        [](D& d) {
            EXPECT_EQ(d.GetCheckedRadioButton(D::kRenovationId, D::kNewConstructionId),
                      D::kNewConstructionId);
            EXPECT_EQ(d.GetDlgItemText(D::kCapacityBoxId), "72,000");
            EXPECT_EQ(d.GetDlgItemText(D::kContributionBoxId), "$120,000,000");
            EXPECT_EQ(d.Item<ui::ComboBox>(D::kTypeComboId).GetCurSel(), 1);
            EXPECT_TRUE(d.Item(D::kTypeComboId).IsEnabled());
            d.Click(ui::IdCancel);
        },
        nullptr, 1);
}

}  // namespace
