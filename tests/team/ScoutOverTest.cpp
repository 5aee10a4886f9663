// The scout overview: the scout's estimates, row texts and printed rows, and the dialog on a
// league made by New Game run from the command map (sorting, the card, signings, the printout).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "support/SharedLeagueTest.h"
#include "team/PlayerView.h"
#include "team/ScoutOver.h"

namespace {

using D = CScoutOverDlg;

// ---- the pieces, on records of their own ----

TEST(ScoutOverPiecesTest, TheScoutsEstimateOfPotentialAndOfARating) {
    struct Case {
        int field, value, accuracy, errorDraw, expected;
    };
    const Case cases[] = {
        {pl::kPotential, 60, 80, 5, 57},   // bias -4 - 5 = -9, halved toward zero to -4
        {pl::kPotential, 99, 99, 30, 99},  // held at 98, plus 1
        {pl::kPotential, 0, 0, 0, 1},      // far below 0 is held at 0
        {pl::kOverall, 700, 99, 30, 100}, {pl::kOverall, 300, 99, 30, 2}, {pl::kOverall, 500, 99, 30, 50},
        {pl::kOverall, 500, 100, 45, 56},  // a late draw raises the estimate: bias 15
    };
    res::RegisterDialogTemplates();
    std::vector<PlayerRecord> players(1);
    D dlg;
    dlg.m_pPlayers = players.data();
    dlg.m_playerCount = 1;
    for (const Case& c : cases) {
        players[0] = {};
        players[0][c.field] = c.value;
        players[0][pl::kScoutAccuracy] = c.accuracy;
        players[0][pl::kScoutErrorDraw] = c.errorDraw;
        EXPECT_EQ(dlg.UserScoutedAttribute(0, c.field), c.expected) << c.field << " " << c.value;
    }
}

TEST(ScoutOverPiecesTest, RowTextCutsLongNamesToTwentyLetters) {
    EXPECT_EQ(D::RowText("QB", "Pat", "Doe"), "  QB  Pat Doe");
    // An 11-letter last name and a 12-letter first name: 10 and 10 letters.
    EXPECT_EQ(D::RowText(" S", "Bartholomews", "Abernathyes"), "   S  Bartholome Abernathye");
    // A last name of 10 letters leaves both whole, however long the first name.
    EXPECT_EQ(D::RowText("WR", "Christopheras", "Abernathys"), "  WR  Christopheras Abernathys");
    // A short first name leaves the long last name the rest of the 20.
    EXPECT_EQ(D::RowText("LB", "Al", "Wolfeschlegelsteinhausen"), "  LB  Al Wolfeschlegelstein");
}

TEST(ScoutOverPiecesTest, PrintedRowsKeepTheirColumns) {
    const std::string text = "  QB  Pat Doe";
    EXPECT_EQ(D::PrintedRow(text, 73, 57, 2, 2, 1999),
              "  QB  Pat Doe                      14          11       2   2000 \r\n");
    struct Case {
        int current, future, experience, years;
        std::string scale, future2, exp2, signed5;
    };
    const Case cases[] = {
        {100, 3, 1, 1, "20", " 0", " 1", "1999 "},  {3, 204, 6, 0, " 0", "NA", " 6", " UFA "},
        {0, 200, 4, 0, " 0", "NA", " 4", "---- "},  {4, 94, 2, 0, " 1", "19", " 2", "---- "},
        {50, 1, 123, 3, "10", " 0", "12", "2001 "},
    };
    for (const Case& c : cases) {
        const std::string line = D::PrintedRow(text, c.current, c.future, c.experience, c.years, 1999);
        EXPECT_EQ(line.substr(35, 2), c.scale) << c.current;
        EXPECT_EQ(line.substr(47, 2), c.future2) << c.future;
        EXPECT_EQ(line.substr(55, 2), c.exp2) << c.experience;
        EXPECT_EQ(line.substr(60, 5), c.signed5) << c.years;
    }
    // A row text longer than 28 characters is cut.
    EXPECT_EQ(D::PrintedRow(std::string(40, 'x'), 0, 0, 1, 1, 1999).substr(0, 36),
              std::string(28, 'x') + "        ");
}

// ---- the dialog on a New Game league ----

class ScoutOverLeagueTest : public turf::test::SharedLeagueTest {
protected:
    static void SetUpTestSuite() {
        res::RegisterDialogTemplates();
        SharedLeagueTest::SetUpTestSuite();
    }
    void SetUp() override {
        SharedLeagueTest::SetUp();
        host_.AllowAnyMessage();
    }

    // Runs Scout Overview from the command map; the script works in the open dialog, which is then
    // closed with Exit. Returns how many times the dialog opened.
    int RunOverview(const std::function<void(D&)>& script) {
        host_.OnDialogOnce(D::IDD, [script](ui::Dialog& d) {
            script(dynamic_cast<D&>(d));
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        const int before = host_.DialogCount(D::IDD);
        View().OnCommand(cmd::kScoutOverview);
        return host_.DialogCount(D::IDD) - before;
    }
    // The player indexes of the rows, top to bottom.
    static std::vector<int> RowPlayers(const D& d) {
        std::vector<int> rows;
        for (int r = 0; r < d.m_list->GetItemCount(); ++r)
            rows.push_back(static_cast<int>(d.m_list->GetItemData(r)));
        return rows;
    }
};

TEST_F(ScoutOverLeagueTest, ListsTheHumanRosterByPositionUnderTheScoutsName) {
    ASSERT_TRUE(View().IsCommandEnabled(cmd::kScoutOverview));
    const std::string team = View().m_cities[Human()] + " " + View().m_nicknames[Human()];
    int scout = -1;
    for (int s = 0; s < View().m_scoutCount; ++s)
        if (View().m_pScouts[s][staff::kTeam] == Human()) scout = s;
    ASSERT_GE(scout, 0);
    sys::NameLibrary first, last;
    ASSERT_TRUE(first.Load(View().m_firstNamesDll) && last.Load(View().m_lastNamesDll));
    const std::string scoutName = std::string(first.String(View().m_pScouts[scout][staff::kFirstName])) +
                                  " " + std::string(last.String(View().m_pScouts[scout][staff::kLastName]));

    EXPECT_EQ(RunOverview([&](D& d) {
                  EXPECT_EQ(d.Caption(), "From the desk of " + scoutName + " of the " + team);
                  std::vector<int> expected;
                  for (int i = 0; i < View().m_playerCount; ++i)
                      if (P(i)[pl::kTeam] == Human() + 1) expected.push_back(i);
                  std::vector<int> rows = RowPlayers(d);
                  // Sorted by position, array order within a position.
                  std::vector<int> byPosition = expected;
                  std::stable_sort(byPosition.begin(), byPosition.end(),
                                   [](int a, int b) { return P(a)[pl::kPosition] < P(b)[pl::kPosition]; });
                  EXPECT_EQ(rows, byPosition);
                  const int i = rows.front();
                  EXPECT_EQ(d.m_list->GetItemText(0, 0).substr(0, 6), "  QB  ");
                  EXPECT_EQ(d.m_list->GetItemText(0, 1),
                            std::to_string(d.UserScoutedAttribute(i, pl::kOverall)));
                  EXPECT_EQ(d.m_list->GetItemText(0, 3), std::to_string(P(i)[pl::kExperience]));
                  EXPECT_EQ(d.m_list.m_swatchColumns, 3);
              }),
              1);

    // Without a scout under contract the staff signs.
    for (int s = 0; s < View().m_scoutCount; ++s)
        if (View().m_pScouts[s][staff::kTeam] == Human()) View().m_pScouts[s][staff::kTeam] = 99;
    RunOverview([&](D& d) { EXPECT_EQ(d.Caption(), "From the desk of the scouting staff of the " + team); });
}

TEST_F(ScoutOverLeagueTest, ColumnClicksSortByEstimateVeteransLastFewerYearsFirst) {
    RunOverview([&](D& d) {
        d.m_list->UserClickColumn(2);
        const std::vector<int> rows = RowPlayers(d);
        bool veterans = false;
        int lastKey = 1000;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            const int exp = P(rows[r])[pl::kExperience];
            const int cell = std::stoi(d.m_list->GetItemText(static_cast<int>(r), 2));
            if (exp > 3) {
                EXPECT_EQ(cell, 200 + exp);
                if (veterans) {
                    EXPECT_GE(exp, lastKey) << "row " << r;
                }
                veterans = true;
                lastKey = exp;
            } else {
                EXPECT_FALSE(veterans) << "a young player after a veteran, row " << r;
                EXPECT_LE(cell, lastKey) << "row " << r;
                lastKey = cell;
            }
        }
        EXPECT_TRUE(veterans);
        d.m_list->UserClickColumn(1);
        const std::vector<int> byCurrent = RowPlayers(d);
        for (std::size_t r = 1; r < byCurrent.size(); ++r)
            EXPECT_GE(std::stoi(d.m_list->GetItemText(static_cast<int>(r - 1), 1)),
                      std::stoi(d.m_list->GetItemText(static_cast<int>(r), 1)));
        d.m_list->UserClickColumn(3);
        for (std::size_t r = 1; r < rows.size(); ++r)
            EXPECT_GE(std::stoi(d.m_list->GetItemText(static_cast<int>(r - 1), 3)),
                      std::stoi(d.m_list->GetItemText(static_cast<int>(r), 3)));
    });
}

TEST_F(ScoutOverLeagueTest, AReleaseFromTheCardMovesTheSelectionToTheRowThatTookItsPlace) {
    host_.OnDialog(CPlayerViewDlg::IDD, [](ui::Dialog& d) {
        d.Click(CPlayerViewDlg::kReleaseId);
        if (d.IsOpen()) d.Click(ui::IdOk);
    });
    RunOverview([&](D& d) {
        const int count = d.m_list->GetItemCount();
        d.m_list->UserDoubleClick(3);
        // The refill keeps array order: row 3 now holds the fourth remaining player in the array.
        std::vector<int> left;
        for (int i = 0; i < View().m_playerCount; ++i)
            if (P(i)[pl::kTeam] == Human() + 1) left.push_back(i);
        EXPECT_EQ(RowPlayers(d), left);
        EXPECT_EQ(d.m_list->GetItemCount(), count - 1);
        EXPECT_EQ(d.m_list->GetSelectedRow(), 3);
        EXPECT_EQ(d.m_list->ScrollRequest(), 3);

        // The last row released: the new last row is selected.
        d.m_list->UserDoubleClick(count - 2);
        EXPECT_EQ(d.m_list->GetSelectedRow(), count - 3);
        EXPECT_EQ(d.m_changed, 0);
    });
    EXPECT_EQ(host_.DialogCount(CPlayerViewDlg::IDD), 2);
}

TEST_F(ScoutOverLeagueTest, AContractAgreedOnTheCardLetsTheComputerTeamsSignOneRound) {
    for (int changed : {0, 1}) {
        host_.OnDialogOnce(CPlayerViewDlg::IDD, [changed](ui::Dialog& d) {
            dynamic_cast<CPlayerViewDlg&>(d).m_changed = changed;  // as a contract agreed in free agency
            d.Click(ui::IdOk);
        });
        const int waits = host_.WaitCursorCount();
        RunOverview([](D& d) { d.m_list->UserDoubleClick(0); });
        // The round of signings runs under the wait cursor; nothing else here does.
        EXPECT_EQ(host_.WaitCursorCount() > waits, changed == 1) << changed;
    }
    // Without a selection a double-click opens nothing.
    const int cards = host_.DialogCount(CPlayerViewDlg::IDD);
    RunOverview([](D& d) {
        d.m_list->UserClick(-1);
        d.m_list->UserDoubleClick(-1);
    });
    EXPECT_EQ(host_.DialogCount(CPlayerViewDlg::IDD), cards);
}

TEST_F(ScoutOverLeagueTest, PrintsTheListInItsOrderAcrossPagesAndNothingOnCancel) {
    host_.OnPrint(false);
    RunOverview([](D& d) { d.Click(D::kPrintId); });
    EXPECT_TRUE(host_.Printouts().empty());

    // A page that cannot be started ends the printout; the dialog stays open.
    ui::CapturingPrintTarget::Metrics failing;
    failing.pageHeight = 1200;
    failing.failingPage = 2;
    host_.OnPrint(true, failing);
    RunOverview([](D& d) {
        d.Click(D::kPrintId);
        EXPECT_TRUE(d.IsOpen());
    });
    ASSERT_EQ(host_.Printouts().size(), 1u);
    EXPECT_EQ(host_.Printouts()[0]->pages.size(), 1u);

    ui::CapturingPrintTarget::Metrics shortPages;
    shortPages.pageHeight = 1200;  // about two dozen lines a page
    host_.OnPrint(true, shortPages);
    std::vector<std::string> rows;
    std::string title;
    RunOverview([&](D& d) {
        d.m_list->UserClickColumn(1);
        for (int r = 0; r < d.m_list->GetItemCount(); ++r)
            rows.push_back(d.m_list->GetItemText(r, 0).substr(0, 28));
        title = d.Caption();
        d.Click(D::kPrintId);
        EXPECT_TRUE(d.IsOpen());
    });
    ASSERT_EQ(host_.Printouts().size(), 2u);
    EXPECT_GE(host_.Printouts()[1]->pages.size(), 2u);
    std::vector<std::string> lines = host_.Printouts()[1]->Texts();
    ASSERT_GE(lines.size(), rows.size() + 8);
    const auto at = std::find(lines.begin(), lines.end(), title);
    ASSERT_NE(at, lines.end());
    std::size_t k = static_cast<std::size_t>(at - lines.begin());
    EXPECT_EQ(lines[k + 1], "  ");
    EXPECT_EQ(lines[k + 2], "  Position/Player         Current Est  Future Est     Exp   Sgnd");
    k += 3;
    for (const std::string& row : rows) {
        // In the list's order; the headers of later pages come between.
        while (k < lines.size() && lines[k].rfind(row, 0) != 0) ++k;
        ASSERT_LT(k, lines.size()) << row;
        ++k;
    }
    const std::vector<std::string> key(lines.end() - 5, lines.end());
    EXPECT_EQ(key, (std::vector<std::string>{"  ", "Key: Current Est - Current Estimate of skills,",
                                             "Future Est - Estimate of future skills,",
                                             "Exp - Years of experience, Sgnd - Last year of contract",
                                             "(UFA - free agent, ---- - no contract)"}));
}

}  // namespace
