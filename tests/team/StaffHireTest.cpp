// The scout and coach dialogs on a few hand-made staffers: the texts they write and read, the
// judgement of offers with its replies, and what a hire changes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "team/Scouting.h"
#include "team/StaffHire.h"

namespace {

// The team index every dialog in this file treats as the human team.
constexpr int kHuman = 3;
// The four replies a scout or coach can give to an offer; tests compare the last message shown
// against them.
constexpr const char* kClose =
    "Your offer is rejected. We're close, but you'll have to offer more in order to retain our services.";
constexpr const char* kFar =
    "Your offer is rejected. You will have to offer much more to retain our services.";
constexpr const char* kAsking =
    "Your offer is rejected. You will have to offer our asking price to retain our services.";
constexpr const char* kAccept = "We accept your offer. Please select the YES button to finalize our contact.";

TEST(StaffTexts, MoneyGradesNamesAndOfferTexts) {
    using namespace staffhire;
    // Money runs in units of ten thousand dollars: 5 units print as $50,000 and 150 as $1,500,000,
    // and zero prints as "$00,000".
    for (auto [units, text] : std::vector<std::pair<int, std::string>>{{0, "$00,000"},
                                                                       {5, "$50,000"},
                                                                       {75, "$750,000"},
                                                                       {90, "$900,000"},
                                                                       {150, "$1,500,000"},
                                                                       {2500, "$25,000,000"},
                                                                       {30000, "$300,000,000"}})
        EXPECT_EQ(StaffMoneyText(units), text) << units;
    // The cases set the bounds at 19/20 between POOR and FAIR and at 59/60 between GOOD and VERY
    // GOOD, and show that ratings of 80 and above, even 120, read EXCELLENT.
    for (auto [rating, grade] : std::vector<std::pair<int, std::string>>{{0, "POOR"},
                                                                         {19, "POOR"},
                                                                         {20, "FAIR"},
                                                                         {59, "GOOD"},
                                                                         {60, "VERY GOOD"},
                                                                         {80, "EXCELLENT"},
                                                                         {120, "EXCELLENT"}})
        EXPECT_EQ(StaffGrade(rating), grade) << rating;

    // Name cut: 14 + 9 letters keep 11 + 9; 7 + 16 keep 7 + 13; 20 letters stay whole.
    EXPECT_EQ(StaffListName("Abcdefghijklmn", "Abcdefghi"), "Abcdefghijk, Abcdefghi");
    EXPECT_EQ(StaffListName("Abcdefg", "Abcdefghijklmnop"), "Abcdefg, Abcdefghijklm");
    EXPECT_EQ(StaffListName("Abcdefghij", "Abcdefghij"), "Abcdefghij, Abcdefghij");

    // Accepted texts are digits with optional commas and at most one leading dollar sign, up to
    // $300,000,000; spaces, decimals, a trailing or doubled sign, an empty text, zero, anything
    // above the cap and sixteen digits of a small value are all refused.
    const std::vector<std::pair<std::string, std::optional<int>>> offers = {
        {"1,500,000", 1500000},
        {"$1500000", 1500000},
        {"$1,500,000", 1500000},
        {"$9,999", 9999},
        {"$300,000,000", 300000000},
        {"$ 1,500,000", std::nullopt},
        {"1500000.00", std::nullopt},
        {"1500000$", std::nullopt},
        {"$$15", std::nullopt},
        {"", std::nullopt},
        {"$0", std::nullopt},
        {"300,000,001", std::nullopt},
        {"1,000,000,000", std::nullopt},
        {"0000000001500000", std::nullopt}};
    for (const auto& [text, dollars] : offers) EXPECT_EQ(ParseOfferDollars(text), dollars) << text;
}

// Each test builds its dialogs on records held here, so whatever a dialog writes into them can be
// read back once DoModal returns.
class StaffHireTest : public ::testing::Test {
protected:
    StaffHireTest() {
        res::RegisterDialogTemplates();
        host.AllowAnyMessage();
    }

    // Scout 0 is the human team's (paid 180 at acceptance 90), scout 1 another team's, scout 2 the
    // one on offer.
    void SetScouts(int salary, int acceptance) {
        // fill(50) gives every field a middle value first, so only the fields set below have to be
        // named.
        for (auto& s : scouts) s.fill(50);
        scouts[0][staff::kTeam] = kHuman, scouts[0][staff::kSalary] = 180,
        scouts[0][staff::kScoutAcceptance] = 90;
        scouts[1][staff::kTeam] = 7, scouts[1][staff::kSalary] = 250;
        // kNoTeam makes scout 2 available; its salary is the asking price in units, and its
        // acceptance moves with each rejected offer.
        scouts[2][staff::kTeam] = kNoTeam, scouts[2][staff::kSalary] = salary;
        scouts[2][staff::kScoutAcceptance] = acceptance;
        for (int i = 0; i < 3; ++i)
            scouts[i][staff::kLastName] = 100 + i, scouts[i][staff::kFirstName] = 200 + i;
    }

    // Opens the scout dialog for scout `index` and works it with `script`; it is closed afterwards.
    void RunScout(int index, int view, const std::function<void(ui::Dialog&)>& script) {
        // Every field is set before DoModal; view 1 shows an available scout with an asking price
        // and view 0 an employed one, as the tests below show.
        CScoutHireDlg d;
        d.m_pScouts = scouts.data();
        d.m_scoutCount = static_cast<int>(scouts.size());
        d.m_viewMode = view;
        d.m_pGameInfo = info.get();
        d.m_staffIndex = index;
        d.m_teamName = "Home Town";
        d.m_name = "Doe, Pat";
        d.m_humanTeam = kHuman;
        // The script runs while the dialog is modal; the OK click after it makes DoModal return
        // even when the script left the dialog open.
        host.OnDialogOnce(CScoutHireDlg::IDD, [&](ui::Dialog& dlg) {
            script(dlg);
            dlg.Click(ui::IdOk);
        });
        d.DoModal();
    }

    static void Offer(ui::Dialog& d, const std::string& text) {
        // The typed text only counts once Submit is clicked, which makes the dialog judge the
        // offer.
        d.Item<ui::Edit>(CStaffHireDlg::kOfferId).UserSetText(text);
        d.Click(CStaffHireDlg::kSubmitId);
    }
    // Returns an empty string when no message has been shown yet.
    std::string LastMessage() const { return host.Messages().empty() ? "" : host.Messages().back().text; }

    ui::TestHost host;
    ui::ScopedHost scoped{host};
    std::array<ScoutRecord, 3> scouts{};
    // A fresh game info, whose untouched transaction slots read kTransFree, as the tests check.
    std::unique_ptr<CGameInfo> info = std::make_unique<CGameInfo>();
};

TEST_F(StaffHireTest, RejectionsRaiseTheBarUntilOnlyTheAskingPriceWill) {
    SetScouts(200, 90);
    // Asking 200 units at acceptance 90: 170 units are close and raise acceptance to 91, and 130
    // are far off and raise it to 98; from then on every rejection sets it to 100 and asks for the
    // full price, even 199 units.
    RunScout(2, 1, [&](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kPriceLabelId), "Asking Price: ");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kOfferId), "$2,000,000");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kTeamId), "Available");
        const std::vector<std::tuple<std::string, std::string, int>> steps = {{"$1,700,000", kClose, 91},
                                                                              {"$1,300,000", kFar, 98},
                                                                              {"$1,300,000", kAsking, 100},
                                                                              {"$1,990,000", kAsking, 100}};
        for (const auto& [text, reply, acceptance] : steps) {
            Offer(d, text);
            EXPECT_EQ(LastMessage(), reply) << text;
            EXPECT_EQ(scouts[2][staff::kScoutAcceptance], acceptance) << text;
        }
    });
    EXPECT_EQ(scouts[2][staff::kTeam], kNoTeam);
}

TEST_F(StaffHireTest, CoachMarginAndTheCoarseBar) {
    // The coach asking 300 at 80: 170 units are close (not below 3 x 55), 160 far off.
    for (auto [offer, reply, acceptance] : std::vector<std::tuple<std::string, std::string, int>>{
             {"1,700,000", kClose, 81}, {"1,600,000", kFar, 87}}) {
        // A fresh coach record for each round, so the acceptance checked after it comes from that
        // one offer.
        std::array<CoachRecord, 1> coaches{};
        coaches[0][staff::kTeam] = kNoTeam, coaches[0][staff::kSalary] = 300,
        coaches[0][staff::kCoachAcceptance] = 80;
        CCoachHireDlg d;
        d.m_pCoaches = coaches.data();
        d.m_coachCount = 1;
        d.m_viewMode = 3;
        d.m_pGameInfo = info.get();
        d.m_humanTeam = kHuman;
        host.OnDialogOnce(CCoachHireDlg::IDD, [&, offer = offer](ui::Dialog& dlg) {
            Offer(dlg, offer);
            dlg.Click(ui::IdOk);
        });
        d.DoModal();
        EXPECT_EQ(LastMessage(), reply);
        EXPECT_EQ(coaches[0][staff::kCoachAcceptance], acceptance);
    }
}

TEST_F(StaffHireTest, HireReleasesTheOldScoutAndLogsIt) {
    // Asking 150 at 90: u is 1, so 90 units are enough.
    SetScouts(150, 90);
    const ScoutRecord other = scouts[1];
    RunScout(2, 1, [&](ui::Dialog& d) {
        Offer(d, "$900,000");
        EXPECT_EQ(LastMessage(), kAccept);
        EXPECT_FALSE(d.Item(CStaffHireDlg::kSubmitId).IsEnabled());
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kPriceLabelId), "Salary:");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kPriceValueId), "$900,000");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kTeamId), "Home Town");
    });
    EXPECT_EQ(scouts[2][staff::kTeam], kHuman);
    // The new salary is the offer in units, not the asking price of 150.
    EXPECT_EQ(scouts[2][staff::kSalary], 90);
    EXPECT_EQ(scouts[0][staff::kTeam], kNoTeam);
    EXPECT_EQ(scouts[0][staff::kSalary], 200);  // 180 at 90 asks 200 again
    EXPECT_EQ(scouts[1], other);
    // Slot 0 holds the lead-scout entry naming the new scout by last name 102; the next slot stays
    // kTransFree.
    const std::int32_t* e = info->Transaction(0);
    EXPECT_EQ(e[tr::kType], kTransLeadScout);
    EXPECT_EQ(e[tr::kTeam], kHuman);
    EXPECT_EQ(e[tr::kLastName], 102);
    EXPECT_EQ(info->Transaction(1)[tr::kType], kTransFree);
}

TEST_F(StaffHireTest, DecliningOrTinyOffersHireNobody) {
    // No at the confirmation: acceptance 100, nothing else.
    SetScouts(200, 90);
    // Answering No still leaves acceptance at 100, although nobody is hired or released.
    host.OnMessage(kAccept, ui::IdNo);
    RunScout(2, 1, [&](ui::Dialog& d) { Offer(d, "$2,000,000"); });
    EXPECT_EQ(scouts[2][staff::kScoutAcceptance], 100);
    EXPECT_EQ(scouts[2][staff::kTeam], kNoTeam);
    EXPECT_EQ(scouts[0][staff::kTeam], kHuman);

    // Below 100 units of salary the bar still counts one unit per point: $9,999 (0 units) is far off.
    SetScouts(50, 90);
    RunScout(2, 1, [&](ui::Dialog& d) {
        Offer(d, "$9,999");
        EXPECT_EQ(LastMessage(), kFar);
        // Ten digits are refused, and the offer goes back to the salary.
        Offer(d, "1000000000");
        EXPECT_EQ(LastMessage(), "Please select a valid value to offer this scout");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kOfferId), "$500,000");
    });
    EXPECT_EQ(scouts[2][staff::kTeam], kNoTeam);
    EXPECT_EQ(info->Transaction(0)[tr::kType], kTransFree);

    // A released scout of acceptance 0 keeps his salary.
    SetScouts(150, 90);
    // With acceptance 0 the released scout keeps his 180, where at 90 it went back to 200.
    scouts[0][staff::kScoutAcceptance] = 0;
    RunScout(2, 1, [&](ui::Dialog& d) { Offer(d, "$1,500,000"); });
    EXPECT_EQ(scouts[0][staff::kTeam], kNoTeam);
    EXPECT_EQ(scouts[0][staff::kSalary], 180);
}

TEST_F(StaffHireTest, SpinStopsAtItsEndsAndEmployedStaffCannotBeOffered) {
    SetScouts(200, 90);
    RunScout(2, 1, [&](ui::Dialog& d) {
        // Each spin step moves the offer by $10,000; up stops at $300,000,000, and down from
        // $9,999 stops at zero with the spin back at kSpinRest.
        auto& spin = d.Item<ui::Spin>(CStaffHireDlg::kSpinId);
        d.Item<ui::Edit>(CStaffHireDlg::kOfferId).UserSetText("$300,000,000");
        spin.UserUp();
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kOfferId), "$300,000,000");
        spin.UserDown();
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kOfferId), "$299,990,000");
        d.Item<ui::Edit>(CStaffHireDlg::kOfferId).UserSetText("$9,999");
        spin.UserDown();
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kOfferId), "$00,000");
        EXPECT_EQ(spin.GetPos(), CStaffHireDlg::kSpinRest);
    });
    // Scout 1 works for team 7, and view 0 only shows him: his salary of 250 units reads
    // $2,500,000, the offer box is empty and disabled, and the caption is m_name.
    RunScout(1, 0, [&](ui::Dialog& d) {
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kPriceLabelId), "Salary:");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kPriceValueId), "$2,500,000");
        EXPECT_EQ(d.GetDlgItemText(CStaffHireDlg::kOfferId), "");
        EXPECT_FALSE(d.Item(CStaffHireDlg::kSubmitId).IsEnabled());
        EXPECT_FALSE(d.Item(CStaffHireDlg::kOfferId).IsEnabled());
        EXPECT_EQ(d.Caption(), "Doe, Pat");
    });
}

}  // namespace
