// Franchise values, the GM's performance and records, and the referee's evaluation board.
#include <gtest/gtest.h>

#include "SmallLeague.h"
#include "info/Franchise.h"
#include "info/GMPerformance.h"
#include "info/GMRecords.h"
#include "info/Oskerby.h"
#include "res/BusinessArtwork.h"

namespace {

using info_test::SmallLeague;

// 249 gives 499 while 250 gives 500 and 300 gives 600, so the factor is checked on both sides of
// 250.
TEST(FranchiseValue, ScoresAndValues) {
    EXPECT_EQ(CFranchiseDlg::ValueFactor(249), 499);
    EXPECT_EQ(CFranchiseDlg::ValueFactor(250), 500);
    EXPECT_EQ(CFranchiseDlg::ValueFactor(300), 600);

    SmallLeague L(3);
    L.info[gi::kSalaryCap] = 3000;         // a top franchise is then worth more than an int of dollars holds
    L.stadiums[0][sd::kCostFactor] = 120;  // the highest, with an approved new stadium: 136
    L.stadiums[0][sd::kPlanState] = 1;
    L.stadiums[0][sd::kPlanKind] = 2;
    L.stadiums[0][sd::kFanLoyalty] = 100;
    L.stadiums[0][sd::kFamilyIncome] = 1500;
    L.stadiums[0][sd::kCompetition] = 0;
    L.stadiums[1][sd::kCostFactor] = 100;  // the lowest, no plan
    L.stadiums[1][sd::kFanLoyalty] = 30;
    L.stadiums[2][sd::kCostFactor] = 110;
    L.stadiums[2][sd::kPlanState] = 1;  // an approved renovation: 119 in the range, + 7 in the score
    L.stadiums[2][sd::kPlanKind] = 1;
    L.stadiums[2][sd::kFamilyIncome] = 350;
    L.stadiums[2][sd::kCompetition] = 45;
    // Roster scores per team: 100, 5 and 50.
    const std::array<int, kMaxTeams> roster = {100, 5, 50};
    const auto f = CFranchiseDlg::ComputeFigures(L.info, L.stadiums.data(), roster);
    EXPECT_EQ(f[0].v[0], 35 * 100 / 36);  // below 100: 15 in the score against 16 in the range
    EXPECT_EQ(f[1].v[0], 0);
    // Integer division: 3500 / 36 = 97 for team 0, 1700 / 36 = 47 for team 2, and team 1 at the
    // bottom of the range gets 0.
    EXPECT_EQ(f[2].v[0], 17 * 100 / 36);
    EXPECT_EQ(f[0].v[2], 99);  // loyalty 100
    EXPECT_EQ(f[1].v[2], 0);   // loyalty 30
    EXPECT_EQ(f[0].v[3], 99);  // economy 110
    EXPECT_EQ(f[2].v[3], 49);  // economy 55
    // The terms are team 0's own figures: loyalty 99, economy 99, roster 100 and twice the stadium
    // score 97. That gives 2 * 492 * 3000 / 10 = 295,200.
    EXPECT_EQ(f[0].v[4], 2 * (99 + 99 + 100 + 2 * 97) * 3000 / 10);
    // Every stadium alike: 50 each.
    for (auto& r : L.stadiums) r[sd::kPlanState] = 0, r[sd::kCostFactor] = 100;
    // With no spread of cost factors and no plans, every team's stadium score is 50, checked here
    // on team 2.
    EXPECT_EQ(CFranchiseDlg::ComputeFigures(L.info, L.stadiums.data(), roster)[2].v[0], 50);
}

// Raising team 1's loyalty to 100 puts "beta" first by value. Clicking column 0 twice gives the
// same ascending order both times, so a second click does not reverse it ("**Alpha" sorts before
// "beta" because '*' is lower). Column 2 then puts "gamma" first.
TEST(FranchiseValue, TheListSortsByValueAndByAnyColumn) {
    SmallLeague L(3);
    L.info[gi::kSalaryCap] = 3000;
    L.stadiums[1][sd::kFanLoyalty] = 100;
    L.host.OnDialogAs<CFranchiseDlg>(CFranchiseDlg::IDD, [](CFranchiseDlg& d) {
        auto& list = d.Item<ui::ListView>(CFranchiseDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(list.Column(5).heading, "Franchise Value");
        EXPECT_EQ(list.GetItemText(0, 0), "beta");  // the highest value first
        EXPECT_EQ(list.GetItemText(0, 5), "$1,722,000,000");
        EXPECT_EQ(list.GetItemImage(0), CFranchiseDlg::kRowImage);
        for (int pass = 0; pass < 2; ++pass) {
            list.UserClickColumn(0);
            EXPECT_EQ(list.GetItemText(0, 0), "**Alpha");
            EXPECT_EQ(list.GetItemText(2, 0), "gamma");
        }
        list.UserClickColumn(2);
        EXPECT_EQ(list.GetItemText(0, 0), "gamma");
        d.Click(ui::IdOk);
    });
    // The dialog is filled by hand, without a view, and DoModal runs it through the small league's
    // host.
    CFranchiseDlg dialog;
    dialog.m_teamLabels = {"**Alpha", "beta", "gamma"};
    dialog.m_teamScores = {10, 20, 90};
    dialog.m_pGameInfo = &L.info;
    dialog.m_pStadiums = L.stadiums.data();
    dialog.DoModal();
}

// Rows come in year order from the first season, 2000 and then 2001, and the year-0 and 2010
// entries are dropped. Progress 5 reads "Bowl Winner", while 9 has no text.
TEST(GMPerformance, RowsByYearAndTheBettingLine) {
    SmallLeague L;
    CGenMgr gm;
    gm[gm::kBetsMade] = 10;
    gm[gm::kBetsWon] = 7;
    gm[gm::kNetWinnings] = -25;
    const std::string name = "Pat Doe";
    std::copy(name.begin(), name.end(), gm.name.begin());
    gm[gm::kNameLength] = static_cast<int>(name.size());
    std::array<SeasonHistoryRecord, 4> history{};
    history[0][sh::kYear] = 2001;  // listed second
    history[1][sh::kYear] = 2000;
    history[1][sh::kWins] = 9, history[1][sh::kLosses] = 7, history[1][sh::kTies] = 1;
    history[1][sh::kEvaluation] = 77, history[1][sh::kPlayoffProgress] = 5;
    history[0][sh::kPlayoffProgress] = 9;  // no text for an unknown progress
    history[2][sh::kYear] = 0;             // the season under way
    history[3][sh::kYear] = 2010;          // outside the first season plus the rows
    // Each pass registers its handler once. With betting on, 7 of 10 bets gives 70.0 and net
    // winnings of -25 give "Money Lost: $250,000". With betting off, the money line is three
    // spaces.
    for (int betting : {1, 0}) {
        L.host.OnDialogOnce(CGMPerformanceDlg::IDD, [betting](ui::Dialog& d) {
            EXPECT_EQ(d.Caption(), "GM Performance for Pat Doe of the Boston Bears");
            auto& list = d.Item<ui::ListView>(CGMPerformanceDlg::kListId);
            ASSERT_EQ(list.GetItemCount(), 2);
            EXPECT_EQ(list.GetItemText(0, 0), "2000");
            EXPECT_EQ(list.GetItemText(0, 1), "77");
            EXPECT_EQ(list.GetItemText(0, 6), "9-7-1");
            EXPECT_EQ(list.GetItemText(0, 7), "Bowl Winner");
            EXPECT_EQ(list.GetItemText(1, 7), "");
            EXPECT_EQ(list.GetItemText(1, 2), "0");
            if (betting) {
                EXPECT_EQ(d.GetDlgItemText(CGMPerformanceDlg::kPercentageId), "Winning Percentage: 70.0");
                EXPECT_EQ(d.GetDlgItemText(CGMPerformanceDlg::kMoneyId), "Money Lost: $250,000");
                EXPECT_EQ(d.GetDlgItemText(CGMPerformanceDlg::kBetsMadeId), "Bets Made: 10");
            } else {
                EXPECT_EQ(d.GetDlgItemText(CGMPerformanceDlg::kMoneyId), "   ");
            }
            d.Click(ui::IdOk);
        });
        CGMPerformanceDlg dialog;
        dialog.m_teamFullName = "Boston Bears";
        dialog.m_pSeasonHistory = history.data();
        dialog.m_seasonHistoryCount = 4;
        dialog.m_pGenMgr = &gm;
        dialog.m_firstSeason = 2000;
        dialog.m_bettingAllowed = betting;
        dialog.DoModal();
    }
    // No bets gives 0.0 rather than failing. -300000 yields $3,000,000,000, beyond the
    // 2,147,483,647 a 32-bit int holds.
    EXPECT_EQ(CGMPerformanceDlg::WinningPercentageText(0, 0), "Winning Percentage: 0.0");
    EXPECT_EQ(CGMPerformanceDlg::MoneyWonText(0), "Money Won: $0");
    EXPECT_EQ(CGMPerformanceDlg::MoneyWonText(-300000), "Money Lost: $3,000,000,000");
}

// Six level and team slots: entries 0 and 1 are the two season rows and slot 5 is the one career
// row. Level 2 reads "Wall Street" and level 1 "5th Avenue". Level 7 and team 45 have no text,
// since the labels hold only two teams. The 40-character name and the 30-character date are shown
// whole, and OK leaves m_erase at 0.
TEST(GMRecords, RowsLevelsAndTeamsOutsideTheTable) {
    SmallLeague L;
    L.host.OnDialogAs<CGMRecordsDlg>(CGMRecordsDlg::IDD, [](CGMRecordsDlg& d) {
        auto& seasons = d.Item<ui::ListView>(CGMRecordsDlg::kSeasonListId);
        auto& careers = d.Item<ui::ListView>(CGMRecordsDlg::kCareerListId);
        ASSERT_EQ(seasons.GetItemCount(), 2);
        ASSERT_EQ(careers.GetItemCount(), 1);
        EXPECT_EQ(careers.Column(3).heading, "Retired");
        EXPECT_EQ(seasons.GetItemText(0, 0), std::string(40, 'N'));
        EXPECT_EQ(seasons.GetItemText(0, 1), "Boston");
        EXPECT_EQ(seasons.GetItemText(0, 4), "Wall Street");
        EXPECT_EQ(seasons.GetItemText(1, 1), "");  // a team the table does not hold
        EXPECT_EQ(seasons.GetItemText(1, 4), "");  // a level without a name
        EXPECT_EQ(careers.GetItemText(0, 3), "2031");
        EXPECT_EQ(careers.GetItemText(0, 4), "5th Avenue");
        EXPECT_EQ(careers.GetItemText(0, 5), std::string(30, 'D'));
        d.Click(ui::IdOk);
    });
    CGMRecordsDlg dialog;
    dialog.m_names[0] = std::string(40, 'N');
    dialog.m_levels = {2, 7, 0, 0, 0, 1};
    dialog.m_teams = {0, 45, 0, 0, 0, 1};
    dialog.m_years[5] = 2031;
    dialog.m_dates[5] = std::string(30, 'D');
    dialog.m_teamLabels = {"Boston", "Austin"};
    dialog.m_seasonCount = 2;
    dialog.m_careerCount = 1;
    dialog.DoModal();
    EXPECT_EQ(dialog.m_erase, 0);
}

// Cells 0 to 2 are hundreds, tens and units. Hundreds shows only for 100 and tens only from 10 up.
// The cases straddle the colour rows: 29 and below cyan, 30 green, 60 salmon, 80 and above yellow.
// The units digit's source x is digit * 25 + 3, so 95 gives 128.
TEST(RefereeBoard, DigitsTheirColoursAndPlaces) {
    using D = COskerbyDlg;
    const struct {
        int number;
        int row;
        bool hundreds, tens;
    } cases[] = {{100, D::kYellowRow, true, true}, {30, D::kGreenRow, false, true},
                 {29, D::kCyanRow, false, true},   {60, D::kSalmonRow, false, true},
                 {80, D::kYellowRow, false, true}, {5, D::kCyanRow, false, false},
                 {0, D::kCyanRow, false, false},   {95, D::kYellowRow, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.number);
        const auto cells = D::PrepareNumber(c.number, 4);
        EXPECT_EQ(cells[0].blank, !c.hundreds);
        EXPECT_EQ(cells[1].blank, !c.tens);
        EXPECT_FALSE(cells[2].blank);
        EXPECT_EQ(cells[2].source.y, c.row);
        EXPECT_EQ(cells[2].source.x, (c.number % 10) * 25 + 3);
        // With place index 4 the units land at (243, 183).
        EXPECT_EQ(cells[2].place, (ui::Point{243, 183}));
    }
    // The second argument picks the board position: with 0, the hundreds digit comes from (31,
    // yellow row) with width 10 and the tens land at (227, 28).
    const auto hundred = D::PrepareNumber(100, 0);
    EXPECT_EQ(hundred[0].source, (ui::Point{31, D::kYellowRow}));
    EXPECT_EQ(hundred[0].width, 10);
    EXPECT_EQ(hundred[1].place, (ui::Point{227, 28}));
}

// Queued answers No and then Yes: the first Retire click leaves the dialog open with m_retire 0,
// and the second makes Run return 1. OK and closing the window both return 0.
TEST(RefereeBoard, RetireAsksAndNoLeavesItOpen) {
    SmallLeague L;
    const std::string question =
        "You can no longer play games after retirement unless you go back to a previously saved game. Are you sure you want to retire?";
    L.host.OnMessage(question, ui::IdNo);
    L.host.OnMessage(question, ui::IdYes);
    L.host.OnDialogAs<COskerbyDlg>(COskerbyDlg::IDD, [](COskerbyDlg& d) {
        EXPECT_EQ(d.Caption(), "2012 evaluation for the Boston Bears");
        d.Click(COskerbyDlg::kRetireId);
        EXPECT_TRUE(d.IsOpen());
        EXPECT_EQ(d.m_retire, 0);
        // The board shows the year-end score's units in yellow chalk where the board was green.
        const ui::Bitmap* shown = d.Item<ui::Picture>(COskerbyDlg::kPictureId).Image().Resolve();
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->width, 430);
        // Searches the 16 by 28 pixel area starting at (243, 183), where place 4's units go, for
        // chalk colour 4. The year-end score of 100 passed to Run falls in the yellow row.
        bool yellow = false;
        for (int y = 183; y < 211; ++y)
            for (int x = 243; x < 259; ++x) yellow = yellow || shown->At(x, y) == res::ChalkColour(4);
        EXPECT_TRUE(yellow);
        d.Click(COskerbyDlg::kRetireId);
    });
    EXPECT_EQ(COskerbyDlg::Run(2012, "Boston Bears", 50, 50, 50, 50, 100), 1);
    L.host.OnDialog(COskerbyDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    EXPECT_EQ(COskerbyDlg::Run(2012, "Boston Bears", 50, 50, 50, 50, 100), 0);
    L.host.OnDialog(COskerbyDlg::IDD, [](ui::Dialog& d) { d.CloseWindow(); });
    EXPECT_EQ(COskerbyDlg::Run(2012, "Boston Bears", 50, 50, 50, 50, 100), 0);
}

}  // namespace
