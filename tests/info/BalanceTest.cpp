// The balance sheet: its amounts and changes, one or two seasons by stage, and the team it shows.
#include <gtest/gtest.h>

#include "SmallLeague.h"
#include "info/Balance.h"
#include "info/BusinessTexts.h"

namespace {

using D = CBalanceDlg;
using info_test::SmallLeague;

// Runs the sheet on the league; the script reads it and leaves.
void RunSheet(SmallLeague& L, const std::function<void(D&)>& look) {
    // The script is registered before DoModal so that it runs once the sheet is open; it always
    // ends with OK.
    L.host.OnDialogAs<D>(D::IDD, [&](D& d) {
        look(d);
        d.Click(ui::IdOk);
    });
    D dialog;
    // Only three teams get labels, matching the three-team leagues that call this.
    for (int t = 0; t < 3; ++t) {
        dialog.m_teamLabels[static_cast<std::size_t>(t)] = "City" + std::to_string(t);
        dialog.m_teamFullNames[static_cast<std::size_t>(t)] = L.names[static_cast<std::size_t>(t)];
    }
    dialog.m_pGameInfo = &L.info;
    dialog.DoModal();
}

// AmountText counts in units of $10,000 and puts negative amounts in parentheses, so 5 gives
// $50,000 and -12345 gives ($123,450,000).
TEST(BalanceTexts, AmountsAndChanges) {
    const struct {
        std::int64_t units;
        const char* text;
    } amounts[] = {{-12345, "($123,450,000)"}, {100, "$1,000,000"},       {5, "$50,000"}, {0, "$0"},
                   {100005, "$1,000,050,000"}, {400000, "$4,000,000,000"}};
    for (const auto& a : amounts) EXPECT_EQ(texts::AmountText(a.units), a.text) << a.units;
    const struct {
        std::int64_t c, p;
        const char* text;
    } changes[] = {
        {200, 300, "- 33%"}, {300, 200, "+ 50%"}, {250, 250, "+ 0%"},  {0, 0, "+ 0%"},
        {50, -40, "+ 0%"},   {-40, 50, "- 0%"},   {-60, -40, "- 50%"}, {2'000'000'000, 1, "+ 199999999900%"}};
    for (const auto& c : changes) EXPECT_EQ(texts::ChangeText(c.c, c.p), c.text) << c.c << " " << c.p;
}

// In the off-season the sheet shows two seasons, titled one year before the league year. The false
// finance slot fills the newer column (1749) and the true slot fills the older one (1729).
TEST(BalanceSheet, TwoSeasonsAfterEndSeasonWithTheStoredProfitAndTheLossForm) {
    SmallLeague L(3, 2010, kStageOffSeason);
    L.info.Finance(kFinTelevision, 0, false) = 300;
    L.info.Finance(kFinTelevision, 0, true) = 200;
    L.info.Finance(kFinTickets, 0, false) = 200;
    L.info.Finance(kFinTickets, 0, true) = 300;
    L.info.Finance(kFinMaintenance, 0, false) = -15;  // a negative cost takes the loss form too
    L.info[gi::kProfitThisSeason + 0] = -12345;       // stored, not worked out from the lines
    L.info[gi::kProfitLastSeason + 0] = 100;
    RunSheet(L, [](D& d) {
        EXPECT_EQ(d.Caption(), "2009 Balance Sheet - City0 Team0");
        EXPECT_EQ(d.GetDlgItemText(D::kLeftHeadingId), "2008");
        EXPECT_EQ(d.GetDlgItemText(D::kRightHeadingId), "2009");
        EXPECT_TRUE(d.Item(D::kLeftHeadingId).IsVisible());
        EXPECT_EQ(d.GetDlgItemText(1749), "$3,000,000");
        EXPECT_EQ(d.GetDlgItemText(1729), "$2,000,000");
        EXPECT_EQ(d.GetDlgItemText(1761), "+ 50%");
        EXPECT_EQ(d.GetDlgItemText(1762), "- 33%");
        // The revenues add television and tickets: 300 + 200 in each season gives $5,000,000 and +
        // 0%.
        EXPECT_EQ(d.GetDlgItemText(1756), "$5,000,000");  // the revenues
        EXPECT_EQ(d.GetDlgItemText(1767), "+ 0%");
        EXPECT_EQ(d.GetDlgItemText(1747), "($150,000)");
        EXPECT_EQ(d.GetDlgItemText(1760), "($123,450,000)");
        EXPECT_EQ(d.GetDlgItemText(1759), "$1,000,000");
        // -12345 against 100 differs in sign with a negative current amount, so it shows - 0%.
        EXPECT_EQ(d.GetDlgItemText(1776), "- 0%");  // a gain turned into a loss
        // A line never set shows $0.
        EXPECT_EQ(d.GetDlgItemText(1741), "$0");
    });
}

TEST(BalanceSheet, OneSeasonOtherwiseShowingThePreviousSlots) {
    // Each stage builds a fresh league, so the amounts never carry over between stages.
    for (int stage : {kStageFreeAgency, kStageExhibition, kStageSeasonComplete}) {
        SmallLeague L(3, 2010, stage);
        L.info.Finance(kFinTelevision, 0, false) = 7;
        L.info.Finance(kFinTelevision, 0, true) = 200;
        L.info[gi::kProfitLastSeason + 0] = -25;
        RunSheet(L, [](D& d) {
            EXPECT_EQ(d.GetDlgItemText(D::kRightHeadingId), "2009");
            EXPECT_FALSE(d.Item(D::kLeftHeadingId).IsVisible());
            // Outside the off-season the single column reads the true slot (200), not the false
            // one (7).
            EXPECT_EQ(d.GetDlgItemText(1749), "$2,000,000");
            // Here the profit shown comes from the last-season slot: -25 gives ($250,000).
            EXPECT_EQ(d.GetDlgItemText(1760), "($250,000)");
            // Every line's older amount and its change stay hidden.
            for (const D::SheetLine& line : D::kLines) {
                EXPECT_FALSE(d.Item(line.left).IsVisible());
                EXPECT_FALSE(d.Item(line.change).IsVisible());
            }
        });
    }
}

TEST(BalanceSheet, ChoosingATeamRetitlesAndTheLaterOfTwoEqualLabelsWins) {
    SmallLeague L;
    L.info.Finance(kFinTelevision, 2, false) = 9;
    L.host.OnDialogAs<D>(D::IDD, [&](D& d) {
        auto& combo = d.Item<ui::ComboBox>(D::kTeamComboId);
        EXPECT_EQ(combo.GetItemText(combo.GetCurSel()), "Boston");
        // Two labels read "Austin", and choosing that text picks team 2, the later one, whose
        // television slot of 9 shows as $90,000.
        combo.UserSelectString("Austin");
        EXPECT_EQ(d.m_shownTeam, 2);
        EXPECT_EQ(d.Caption(), "2009 Balance Sheet - Austin Bees");
        EXPECT_EQ(d.GetDlgItemText(1749), "$90,000");
        EXPECT_EQ(d.GetDlgItemText(D::kRightHeadingId), "2009");
        d.Click(ui::IdOk);
    });
    D dialog;
    dialog.m_teamLabels = {"Boston", "Austin", "Austin"};
    dialog.m_teamFullNames = {"Boston Bears", "Austin Bats", "Austin Bees"};
    dialog.m_pGameInfo = &L.info;
    dialog.DoModal();
}

}  // namespace
