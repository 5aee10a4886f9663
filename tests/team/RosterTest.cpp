// The roster and free-agent lists on a league made by New Game: who is listed, the cap figures, the
// sort column kept between openings, the card opened from a row and what follows a signing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "shell/PrintBuf.h"
#include "support/SharedLeagueTest.h"
#include "team/PlayerSal.h"
#include "team/PlayerView.h"
#include "team/Roster.h"

namespace {

using R = CRosterDlg;

// Room figures count units of $10,000: 5 reads $50,000 and 1205 reads $12,050,000. Negatives are
// shown in parentheses, so -250 reads ($2,500,000).
TEST(RosterTextsTest, RoomCapAndAskingTexts) {
    const std::vector<std::pair<int, std::string>> rooms = {{0, "$0"},
                                                            {5, "$50,000"},
                                                            {45, "$450,000"},
                                                            {100, "$1,000,000"},
                                                            {1205, "$12,050,000"},
                                                            {1234, "$12,340,000"},
                                                            {-250, "($2,500,000)"},
                                                            {-5, "($50,000)"}};
    for (const auto& [room, text] : rooms) EXPECT_EQ(R::RoomText(room), text) << room;
    // Cap figures count units of $100,000, shown in millions with one decimal: 515 reads $51.5
    // million.
    EXPECT_EQ(R::CapText(515), "$51.5 million");
    EXPECT_EQ(R::CapText(600), "$60.0 million");
    // Nine figures: a bonus first, then the seasons' salaries.
    EXPECT_EQ(R::AskingSalary({0, 0, 0, 0, 0, 0, 0, 0, 0}), 0);
    EXPECT_EQ(R::AskingSalary({500, 0, 0, 0, 0, 0, 0, 0, 0}),
              0);  // no season with a salary: the bonus is not spread
    // The bonus is split over the seasons that carry a salary (three here) and added to the first
    // salary: 100 / 3 + 50 = 33 + 50 = 83.
    EXPECT_EQ(R::AskingSalary({100, 50, 60, 70, 0, 0, 0, 0, 0}), 100 / 3 + 50);
}

class RosterTest : public turf::test::SharedLeagueTest {
protected:
    // Each test starts sorted on column 1, uniform number, whatever column an earlier test on the
    // shared league left in the view.
    void SetUp() override {
        SharedLeagueTest::SetUp();
        View().m_rosterSortColumn = 1;
    }

    // Player indexes in row order, read from each row's item data.
    static std::vector<int> Rows(R& d) {
        std::vector<int> rows;
        for (int r = 0; r < d.m_list->GetItemCount(); ++r)
            rows.push_back(static_cast<int>(d.m_list->GetItemData(r)));
        return rows;
    }
    // Every player matching the predicate, in ascending index order, for comparison with
    // Sorted(Rows(d)).
    static std::vector<int> Expected(const std::function<bool(const PlayerRecord&)>& listed) {
        std::vector<int> players;
        for (int i = 0; i < View().m_playerCount; ++i)
            if (listed(P(i))) players.push_back(i);
        return players;
    }
    static std::vector<int> Sorted(std::vector<int> v) {
        std::sort(v.begin(), v.end());
        return v;
    }

    // Runs a menu command whose roster dialog is answered by the script (then closed).
    void Run(int command, const std::function<void(R&)>& script) {
        // The one-shot handler runs the script, then presses OK only if the script left the dialog
        // open.
        host_.OnDialogOnce(R::IDD, [&](ui::Dialog& d) {
            script(dynamic_cast<R&>(d));
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        View().OnCommand(command);
        // runs_ counts this test's Run calls, so a command that fails to open the dialog fails
        // here.
        EXPECT_EQ(host_.DialogCount(R::IDD), ++runs_);
    }

    int runs_ = 0;
};

TEST_F(RosterTest, TeamAndFreeAgentListsHoldWhomTheyShould) {
    ASSERT_TRUE(View().IsCommandEnabled(cmd::kTeamRoster));
    ASSERT_TRUE(View().IsCommandEnabled(cmd::kFreeAgents));
    const int h = Human();
    // Another team's veteran out of contract is on the free-agent list; a young one is not.
    const int other = (h + 1) % G()[gi::kTeamCount];
    // The other team's players in index order. The first two become an out-of-contract veteran (5
    // years) and an out-of-contract young player (4 years).
    const std::vector<int> others =
        Expected([&](const PlayerRecord& p) { return p[pl::kTeam] == other + 1; });
    ASSERT_GE(others.size(), 2u);
    P(others[0])[pl::kContractStatus] = kContractExpired;
    P(others[0])[pl::kExperience] = 5;
    P(others[1])[pl::kContractStatus] = kContractExpired;
    P(others[1])[pl::kExperience] = 4;

    // The team list holds exactly the human team's players. Column 6 reads College, and the mode
    // button offers the cap cost.
    Run(cmd::kTeamRoster, [&](R& d) {
        EXPECT_EQ(Sorted(Rows(d)), Expected([&](const PlayerRecord& p) { return p[pl::kTeam] == h + 1; }));
        EXPECT_EQ(d.m_list->Column(6).heading, "College");
        EXPECT_EQ(d.GetDlgItemText(R::kColumnModeId), "View Salary Cap Cost");
        EXPECT_EQ(d.GetDlgItemText(R::kCapId), R::CapText(G()[gi::kSalaryCap]));
        EXPECT_TRUE(d.Item(R::kTeamBoxId).IsEnabled());
        // No row is selected yet, so Player Info is disabled.
        EXPECT_FALSE(d.Item(R::kPlayerInfoId).IsEnabled());
        EXPECT_TRUE(d.Item(R::kRecommendId).IsEnabled());
        // Rows sorted by uniform number, the default column.
        const std::vector<int> rows = Rows(d);
        for (std::size_t k = 1; k < rows.size(); ++k)
            EXPECT_LE(P(rows[k - 1])[pl::kUniform], P(rows[k])[pl::kUniform]);
        // Kept to compare with the free-agent list, which shows the human team's figures.
        const std::string humanRoom = d.GetDlgItemText(R::kRoomId);
        const std::string humanActive = d.GetDlgItemText(R::kActiveId);

        // The free-agent list holds free agents, plus anyone out of contract with more than 4
        // years on any team, the human team included.
        d.Click(R::kFreeAgentsId);
        EXPECT_EQ(Sorted(Rows(d)), Expected([](const PlayerRecord& p) {
                      return p[pl::kTeam] == kTeamCodeFreeAgent ||
                             (p[pl::kContractStatus] == kContractExpired && p[pl::kExperience] > 4);
                  }));
        // The 5-year veteran is listed; the 4-year player falls outside the predicate above.
        EXPECT_NE(std::find(Rows(d).begin(), Rows(d).end(), others[0]), Rows(d).end());
        EXPECT_FALSE(d.Item(R::kTeamBoxId).IsEnabled());
        EXPECT_EQ(d.m_list->Column(6).heading, "Requesting");
        EXPECT_EQ(d.GetDlgItemText(R::kColumnModeId), "View College");
        // The free-agent list's cap figures are the human team's.
        EXPECT_EQ(d.GetDlgItemText(R::kRoomId), humanRoom);
        EXPECT_EQ(d.GetDlgItemText(R::kActiveId), humanActive);

        // On the free-agent list, the mode button switches column 6 from Requesting to College.
        d.Click(R::kColumnModeId);
        EXPECT_EQ(d.m_list->Column(6).heading, "College");
        EXPECT_EQ(d.GetDlgItemText(R::kColumnModeId), "View Salary Request");

        // Back to a team: the other team's list with its own cap figures.
        d.Click(R::kTeamRostersId);
        auto& box = d.Item<ui::ComboBox>(R::kTeamBoxId);
        // Choosing the other team by name lists exactly its players, including the two now out of
        // contract.
        box.UserSelectString(View().m_cities[other] + " " + View().m_nicknames[other]);
        EXPECT_EQ(Sorted(Rows(d)), others);
        EXPECT_EQ(d.m_list->Column(6).heading, "College");
        // In money mode a team list heads column 6 Cap Cost.
        d.Click(R::kColumnModeId);
        EXPECT_EQ(d.m_list->Column(6).heading, "Cap Cost");
        // Used = that team's dead money (at kDeadMoney + 2 * team) plus each player's cap charge,
        // and room = cap * 10 - used. For example, a cap of 600 with 5500 used leaves 500, shown
        // as $5,000,000.
        int cap = G()[gi::kDeadMoney + 2 * other];
        for (int i : others) cap += P(i)[pl::kCapCharge];
        EXPECT_EQ(d.GetDlgItemText(R::kRoomId), R::RoomText(G()[gi::kSalaryCap] * 10 - cap));
    });
    // The free-agent command opens on the free agents, asking salaries shown.
    Run(cmd::kFreeAgents, [&](R& d) {
        // Opens directly on the free-agent list (list kind 1), with asking salaries in column 6.
        EXPECT_EQ(d.m_showTeam, R::kFreeAgentList);
        EXPECT_EQ(d.m_listKind, 1);
        EXPECT_EQ(d.m_list->Column(6).heading, "Requesting");
        EXPECT_GT(d.m_list->GetItemCount(), 0);
    });
}

TEST_F(RosterTest, SortColumnIsKeptAndColumnModeIsNot) {
    // Each column and the order its rows must keep: height, weight, experience and cap charge
    // descending, position ascending. Column 6 holds the cap charge only in money mode.
    const std::vector<std::pair<int, std::function<bool(int, int)>>> orders = {
        {3, [](int a, int b) { return P(a)[pl::kHeight] >= P(b)[pl::kHeight]; }},
        {4, [](int a, int b) { return P(a)[pl::kWeight] >= P(b)[pl::kWeight]; }},
        {5, [](int a, int b) { return P(a)[pl::kExperience] >= P(b)[pl::kExperience]; }},
        {2, [](int a, int b) { return P(a)[pl::kPosition] <= P(b)[pl::kPosition]; }},
        {6, [](int a, int b) { return P(a)[pl::kCapCharge] >= P(b)[pl::kCapCharge]; }},  // money mode
    };
    for (const auto& order : orders) {
        const int column = order.first;
        const std::function<bool(int, int)>& inOrder = order.second;
        Run(cmd::kTeamRoster, [&](R& d) {
            EXPECT_EQ(d.m_list->Column(6).heading, "College");  // the column mode is never kept
            if (column == 6) d.Click(R::kColumnModeId);
            // Clicking a header sorts by that column, and the view keeps the column after the
            // dialog closes.
            d.m_list->UserClickColumn(column);
            const std::vector<int> rows = Rows(d);
            for (std::size_t k = 1; k < rows.size(); ++k)
                EXPECT_TRUE(inOrder(rows[k - 1], rows[k])) << column;
        });
        EXPECT_EQ(View().m_rosterSortColumn, column);
    }
    // The next opening sorts by the kept column; names sort case-insensitively.
    Run(cmd::kTeamRoster, [&](R& d) {
        EXPECT_EQ(d.m_sortColumn, 6);
        d.m_list->UserClickColumn(0);
        for (int r = 1; r < d.m_list->GetItemCount(); ++r) {
            std::string a = d.m_list->GetItemText(r - 1, 0), b = d.m_list->GetItemText(r, 0);
            for (std::string* s : {&a, &b}) {
                // A trailing " *" is removed and the rest lowercased, so neither the marker nor
                // case affects the comparison.
                if (s->size() > 2 && s->substr(s->size() - 2) == " *") s->resize(s->size() - 2);
                std::transform(s->begin(), s->end(), s->begin(),
                               [](unsigned char c) { return std::tolower(c); });
            }
            EXPECT_LE(a, b);
        }
    });
    // The kept column is now 0, the name column.
    EXPECT_EQ(View().m_rosterSortColumn, 0);
}

TEST_F(RosterTest, AReleaseFromTheCardSelectsTheRowThatTookItsPlace) {
    host_.AllowAnyMessage();
    const int h = Human();
    int released = -1;
    Run(cmd::kTeamRoster, [&](R& d) {
        // Row 3 is released first, then the last row.
        for (bool last : {false, true}) {
            const int count = d.m_list->GetItemCount();
            const int row = last ? count - 1 : 3;
            d.m_list->UserClick(row);
            EXPECT_TRUE(d.Item(R::kPlayerInfoId).IsEnabled());
            // Read before the release, while the row still holds the player.
            released = static_cast<int>(d.m_list->GetItemData(row));
            host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) {
                card.Click(CPlayerViewDlg::kReleaseId);
                if (card.IsOpen()) card.Click(ui::IdOk);
            });
            d.Click(R::kPlayerInfoId);
            EXPECT_NE(P(released)[pl::kTeam], h + 1);
            const int now = d.m_list->GetItemCount();
            ASSERT_EQ(now, count - 1);
            // The selection stays on the same row index, or moves to the new last row. For
            // example, releasing the last of 53 rows selects row 51.
            EXPECT_EQ(d.m_list->GetSelectedRow(), std::min(row, now - 1)) << row;
            // The list is also asked to scroll to the selected row.
            EXPECT_EQ(d.m_list->ScrollRequest(), std::min(row, now - 1));
        }
        // Closing the card without a change keeps the list as it is.
        const std::vector<int> before = Rows(d);
        host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) { card.Click(ui::IdOk); });
        d.m_list->UserDoubleClick(0);
        EXPECT_EQ(Rows(d), before);
    });
}

TEST_F(RosterTest, ASigningFromTheFreeAgentListRunsOneRoundOfComputerSignings) {
    host_.AllowAnyMessage();
    // The computer GMs go after veterans whose contracts ran out.
    OpenFreeAgencyToVeterans();
    // Looking at a free agent's card without signing him: no round.
    Run(cmd::kFreeAgents, [&](R& d) {
        host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) { card.Click(ui::IdOk); });
        d.m_list->UserDoubleClick(0);
        // Viewing a card without signing leaves changed at 0.
        EXPECT_EQ(d.m_changed, 0);
    });
    EXPECT_EQ(SignedByComputerTeams(), 0);

    host_.OnDialog(CPlayerSalDlg::IDD, [](ui::Dialog& d) { d.Click(CPlayerSalDlg::kSubmitId); });
    int signing = -1;
    Run(cmd::kFreeAgents, [&](R& d) {
        // Picks the first free agent in row order whose grudge is below 3, and selects his row.
        for (int r = 0; r < d.m_list->GetItemCount() && signing < 0; ++r) {
            const int i = static_cast<int>(d.m_list->GetItemData(r));
            if (P(i)[pl::kTeam] == kTeamCodeFreeAgent && P(i)[pl::kGrudge] < 3) {
                signing = i;
                d.m_list->UserClick(r);
            }
        }
        ASSERT_GE(signing, 0);
        host_.OnDialogOnce(CPlayerViewDlg::IDD, [](ui::Dialog& card) {
            card.Click(CPlayerViewDlg::kNegotiateId);
            if (card.IsOpen()) card.Click(ui::IdOk);
        });
        d.Click(R::kPlayerInfoId);
        // The signing sets changed at once, while the computer round waits for the dialog to
        // close.
        EXPECT_EQ(d.m_changed, 1);
        EXPECT_EQ(SignedByComputerTeams(), 0);  // not while the dialog is open
    });
    // The computer round ran after the dialog closed.
    EXPECT_EQ(P(signing)[pl::kTeam], Human() + 1);
    EXPECT_GT(SignedByComputerTeams(), 0);
}

TEST_F(RosterTest, PrintoutListsEveryRowInListOrderAcrossPages) {
    const int h = Human();
    const std::vector<int> team = Expected([&](const PlayerRecord& p) { return p[pl::kTeam] == h + 1; });
    ASSERT_GE(team.size(), 3u);
    // A veteran and a young player without contract years, and one under contract to the year after.
    P(team[0])[pl::kContractYears] = 0;
    P(team[0])[pl::kExperience] = 6;
    P(team[1])[pl::kContractYears] = 0;
    P(team[1])[pl::kExperience] = 2;
    P(team[2])[pl::kContractYears] = 2;
    const int year = G()[gi::kYear];
    Run(cmd::kTeamRoster, [&](R& d) {
        // Three lines come before the rows and four after them, the last being the legend, hence
        // rows + 7.
        const std::vector<std::string> lines = d.PrintedLines();
        ASSERT_EQ(lines.size(), d.m_list->GetItemCount() + 7u);
        EXPECT_EQ(lines[0], "Roster for the " + View().m_cities[h] + " " + View().m_nicknames[h]);
        EXPECT_EQ(lines[2], "  Name                  #  Pos HT   WT   Exp Sgnd College");
        EXPECT_EQ(lines.back(), "(UFA - free agent, ---- - no contract)");
        // A player's printed line sits three past his row index.
        auto lineOf = [&](int player) {
            const int row = d.m_list->FindItemByData(player);
            return lines[static_cast<std::size_t>(row) + 3];
        };
        // Characters 45 to 49 hold the Sgnd field: UFA, ----, or the game year plus one for two
        // contract years.
        EXPECT_EQ(lineOf(team[0]).substr(45, 5), "UFA  ");
        EXPECT_EQ(lineOf(team[1]).substr(45, 5), "---- ");
        EXPECT_EQ(lineOf(team[2]).substr(45, 5), std::to_string(year + 1) + " ");
        const std::string name = d.m_list->GetItemText(0, 0);
        // The first line's name field is padded with spaces to 24 characters.
        EXPECT_EQ(lines[3].substr(0, 24), name + std::string(24 - name.size(), ' '));

        // Printed on short pages, every line arrives in order after the pages' headers.
        host_.OnPrint(true, {2400, 900, 24, 48, 0});
        d.Click(R::kPrintId);
        ASSERT_EQ(host_.Printouts().size(), 1u);
        const ui::Printout& out = *host_.Printouts()[0];
        EXPECT_GT(out.pages.size(), 1u);
        EXPECT_TRUE(out.ended);
        const std::vector<std::string> texts = out.Texts();
        // Advances through lines only when a printed text matches the next line after tab
        // expansion. Page headers in between are passed over, while every line must still appear
        // in order.
        std::size_t k = 0;
        for (const std::string& text : texts)
            if (k < lines.size() && text == CPrintBuf::ExpandTabs(lines[k])) ++k;
        EXPECT_EQ(k, lines.size());

        // Cancel prints nothing; a page that cannot be started ends the printout, the dialog stays.
        host_.OnPrint(false);
        d.Click(R::kPrintId);
        EXPECT_EQ(host_.Printouts().size(), 1u);
        // With this setup the second printout holds a single page, and the roster dialog stays
        // open.
        host_.OnPrint(true, {2400, 900, 24, 48, 2});
        d.Click(R::kPrintId);
        ASSERT_EQ(host_.Printouts().size(), 2u);
        EXPECT_EQ(host_.Printouts()[1]->pages.size(), 1u);
        EXPECT_TRUE(d.IsOpen());
    });
    // The free-agent list prints its own title and heading, and every row as a free agent's.
    Run(cmd::kFreeAgents, [&](R& d) {
        // Rows with no contract years print UFA in the Sgnd field here as well.
        const std::vector<std::string> lines = d.PrintedLines();
        EXPECT_EQ(lines[0], "List of Available Free Agents");
        EXPECT_EQ(lines[2], "  Name                  #  Pos HT   WT   Exp Sgnd Requesting");
        for (int row = 0; row < d.m_list->GetItemCount(); ++row) {
            if (P(static_cast<int>(d.m_list->GetItemData(row)))[pl::kContractYears] == 0) {
                EXPECT_EQ(lines[static_cast<std::size_t>(row) + 3].substr(45, 5), "UFA  ");
            }
        }
    });
}

// The printed last column is titled as the list's column is, in each of the four views.
TEST_F(RosterTest, PrintoutTitlesTheLastColumnAsTheListShowsIt) {
    // Prints once and returns the first text starting with the Name column. The placeholder texts
    // make a missing printout or heading fail the comparison visibly.
    auto printedHeading = [&](R& d) {
        host_.OnPrint(true);
        d.Click(R::kPrintId);
        EXPECT_FALSE(host_.Printouts().empty());
        if (host_.Printouts().empty()) return std::string("<nothing printed>");
        for (const std::string& text : host_.Printouts().back()->Texts())
            if (text.starts_with("  Name ")) return text;
        return std::string("<no heading>");
    };
    // The fixed part of the heading, the same in all four views; only the last title changes.
    const std::string columns = "  Name                  #  Pos HT   WT   Exp Sgnd ";
    // The team list prints College, then Cap Cost once the mode is toggled.
    Run(cmd::kTeamRoster, [&](R& d) {
        EXPECT_EQ(printedHeading(d), columns + "College");
        d.Click(R::kColumnModeId);
        ASSERT_EQ(d.m_list->Column(6).heading, "Cap Cost");
        EXPECT_EQ(printedHeading(d), columns + "Cap Cost");
    });
    // The free-agent list prints Requesting, then College once the mode is toggled.
    Run(cmd::kFreeAgents, [&](R& d) {
        EXPECT_EQ(printedHeading(d), columns + "Requesting");
        d.Click(R::kColumnModeId);
        ASSERT_EQ(d.m_list->Column(6).heading, "College");
        EXPECT_EQ(printedHeading(d), columns + "College");
    });
}

}  // namespace
