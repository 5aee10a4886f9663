// The player books from the command map: on a New Game league and on a league whose season has been
// played to week 10, with injuries of every return band and transactions of every type added.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "fixtures/NewGameLeague.h"
#include "fixtures/PlayedLeague.h"
#include "info/BookFixtures.h"
#include "info/CareerRecs.h"
#include "info/GameRecs.h"
#include "info/InjuryList.h"
#include "info/SeasonRecs.h"
#include "info/Stats.h"
#include "info/TeamRecords.h"
#include "info/Transactions.h"
#include "shell/CommandMap.h"

namespace {

using books_test::ColumnTexts;

// Runs a command of the view whose dialog the check looks at before Exit; false when the command
// did not open its dialog.
template <class Dlg>
bool RunCommand(ui::TestHost& host, CGridletView& view, int command, std::function<void(Dlg&)> check) {
    // The handler runs when the command opens the dialog: it runs the check and then clicks OK.
    // That click also closes the dialog, so OnCommand returns before the count is read below.
    host.OnDialogAs<Dlg>(Dlg::IDD, [check](Dlg& d) {
        check(d);
        d.Click(ui::IdOk);
    });
    // The count taken before the command lets the result describe this call alone, even when an
    // earlier command opened the same template. For example, 1 before and 2 after gives true,
    // while 1 and 1 gives false.
    const int before = host.DialogCount(Dlg::IDD);
    view.OnCommand(command);
    return host.DialogCount(Dlg::IDD) == before + 1;
}

// Turns a column into a set, so row order and repeats drop out. Ten rows that all read "No
// Qualifiers" become the one-element set compared below, so equality with a one-element set means
// every row holds that text and there is at least one row.
std::set<std::string> Texts(const ui::ListView& list, int column) {
    const std::vector<std::string> texts = ColumnTexts(list, column);
    return {texts.begin(), texts.end()};
}

// HostedTest comes first among the bases, so the scripted host and its scope exist before any test
// body builds its league.
class BooksLaunchTest : public books_test::HostedTest, public ::testing::Test {};

TEST_F(BooksLaunchTest, ANewGameLeagueOpensItsBooksEmpty) {
    engine_fixture::NewGameLeague league;
    CGridletView& view = league.view;
    // Scopes the fixture's host again for the rest of the test, after the league has been built.
    ui::ScopedHost scoped(host);
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kCareerRecords));  // not before week 7 of the first season
    // On a New Game league the statistics list is empty, the team combo holds one entry per team,
    // and the selected entry is the human team's city and nickname joined by a space.
    EXPECT_TRUE(RunCommand<CStatsDlg>(host, view, cmd::kIndividualStatistics, [&](CStatsDlg& d) {
        EXPECT_EQ(d.m_list->GetItemCount(), 0);
        EXPECT_EQ(d.m_teamCombo.GetCount(), view.m_teamCount);
        EXPECT_EQ(d.m_teamCombo.GetItemText(d.m_teamCombo.GetCurSel()),
                  view.m_cities[static_cast<std::size_t>(view.m_humanTeam)] + " " +
                      view.m_nicknames[static_cast<std::size_t>(view.m_humanTeam)]);
    }));
    // Comparing with a one-element set means every row of column 1 reads "No Qualifiers".
    EXPECT_TRUE(RunCommand<CSeasonRecsDlg>(host, view, cmd::kSeasonRecords, [](CSeasonRecsDlg& d) {
        EXPECT_EQ(Texts(d.m_list.List(), 1), std::set<std::string>{"No Qualifiers"});
    }));
    EXPECT_TRUE(RunCommand<CGameRecsDlg>(host, view, cmd::kGameRecords, [](CGameRecsDlg& d) {
        EXPECT_EQ(Texts(d.m_list.List(), 3), std::set<std::string>{"---"});
    }));
    EXPECT_TRUE(RunCommand<CInjuryListDlg>(
        host, view, cmd::kInjuryLog, [](CInjuryListDlg& d) { EXPECT_EQ(d.m_list->GetItemCount(), 0); }));
    // A New Game league can already hold log entries, so the expected row count is the number of
    // slots whose type field is nonzero, counted straight from the game info.
    int logged = 0;
    for (int e = 0; e < gi::kTransactionCount; ++e)
        logged += view.m_pGameInfo->Transaction(e)[tr::kType] != 0;
    EXPECT_TRUE(RunCommand<CTransactionsDlg>(host, view, cmd::kTransactionLog, [&](CTransactionsDlg& d) {
        EXPECT_EQ(d.m_list->GetItemCount(), logged);
    }));
}

TEST_F(BooksLaunchTest, APlayedSeasonFillsAllSevenBooks) {
    engine_fixture::PlayedLeague league(10);
    CGridletView& view = league.view;
    CGameInfo& info = *view.m_pGameInfo;
    ui::ScopedHost scoped(host);

    // Injuries of every return band in week 11, on the first player of each of seven teams.
    const int week = info[gi::kWeek];
    // Ten played weeks leave the league at week 11, and the injuries below are set in that week.
    ASSERT_EQ(week, 11);
    // The injury check below looks for each of the seven band texts, so these seven lengths must
    // fall into seven different bands.
    const int weeks[] = {1, 4, 8, 14, 20, 40, 55};
    const std::set<std::string> bands{"0-2 Weeks",
                                      "3-5 Weeks",
                                      "2-3 Months",
                                      "Playoffs",
                                      std::to_string(info[gi::kYear] + 1),
                                      "Late " + std::to_string(info[gi::kYear] + 1),
                                      "Possibly " + std::to_string(info[gi::kYear] + 2)};
    // Takes the first player found on each of teams 1, 3, 5 and so on up to 13, and gives him
    // weeks[k] with injury type k+1. The break keeps it to one player per team.
    for (int k = 0; k < 7; ++k)
        for (int i = 0; i < view.m_playerCount; ++i)
            if (view.m_pPlayers[i][pl::kTeam] == 2 * k + 1) {
                view.m_pPlayers[i][pl::kInjuryWeeks] = weeks[k];
                view.m_pPlayers[i][pl::kInjuryType] = k + 1;
                break;
            }
    // Counts every injured player on a real team from 1 to m_teamCount, including those hurt
    // during the played weeks. That total is the row count the injury log must show, and players
    // of team 0 or beyond the last team are not counted.
    int injured = 0;
    for (int i = 0; i < view.m_playerCount; ++i) {
        const PlayerRecord& p = view.m_pPlayers[i];
        injured += p[pl::kInjuryWeeks] > 0 && p[pl::kTeam] >= 1 && p[pl::kTeam] <= view.m_teamCount;
    }
    // One transaction of every type.
    for (int type = 1; type <= 15; ++type)
        ASSERT_TRUE(info.LogTransaction(type == kTransPickTraded ? 3 : view.m_pPlayers[type][pl::kLastName],
                                        view.m_pPlayers[type][pl::kFirstName], type, type % view.m_teamCount,
                                        (type + 1) % view.m_teamCount,
                                        type == kTransPickTraded ? 0 : kPosQB));

    // After ten weeks all seven book commands must be enabled. The streamed command id names the
    // failing command.
    for (int command : {cmd::kIndividualStatistics, cmd::kCareerRecords, cmd::kSeasonRecords,
                        cmd::kGameRecords, cmd::kFranchiseRecords, cmd::kInjuryLog, cmd::kTransactionLog})
        EXPECT_TRUE(view.IsCommandEnabled(command)) << command;

    EXPECT_TRUE(RunCommand<CStatsDlg>(host, view, cmd::kIndividualStatistics, [](CStatsDlg& d) {
        const ui::ListView& list = d.m_list.List();
        ASSERT_GT(list.GetItemCount(), 30);
        // Column 14 is parsed as a number, and the loop requires every row to be no greater than
        // the one above, so the list must be sorted on it from high to low. std::stod throws if a
        // cell is not numeric.
        const auto rate = [&](int row) { return std::stod(list.GetItemText(row, 14)); };
        for (int r = 1; r < list.GetItemCount(); ++r) EXPECT_GE(rate(r - 1), rate(r)) << r;
        // The same list object is refilled by the Defense and Career buttons, and each view must
        // hold more than 300 rows.
        d.Click(CStatsDlg::kDefenseId);
        EXPECT_GT(list.GetItemCount(), 300);
        d.Click(CStatsDlg::kCareerId);
        EXPECT_GT(list.GetItemCount(), 300);
    }));
    // After ten weeks no career record is left without a holder.
    EXPECT_TRUE(RunCommand<CCareerRecsDlg>(host, view, cmd::kCareerRecords, [](CCareerRecsDlg& d) {
        EXPECT_EQ(Texts(d.m_list.List(), 1).count("No Qualifiers"), 0u);
    }));
    EXPECT_TRUE(RunCommand<CSeasonRecsDlg>(host, view, cmd::kSeasonRecords, [](CSeasonRecsDlg& d) {
        // The rating and yards per carry are booked only when the regular season's last week is played.
        EXPECT_EQ(d.m_list->GetItemText(3, 1), "No Qualifiers");
        EXPECT_EQ(d.m_list->GetItemText(7, 1), "No Qualifiers");
        // Row 1 already has a holder after ten weeks, unlike rows 3 and 7.
        EXPECT_NE(d.m_list->GetItemText(1, 1), "No Qualifiers");
    }));
    // Row r must show game record r's team and opponent as abbreviations, so the list keeps the
    // order of the game-record table.
    EXPECT_TRUE(RunCommand<CGameRecsDlg>(host, view, cmd::kGameRecords, [&](CGameRecsDlg& d) {
        const ui::ListView& list = d.m_list.List();
        for (int r = 0; r < list.GetItemCount(); ++r) {
            const std::int32_t* entry = info.GameRecord(r);
            EXPECT_EQ(list.GetItemText(r, 3),
                      view.m_abbreviations[static_cast<std::size_t>(entry[rb::kGameTeam])]);
            EXPECT_EQ(list.GetItemText(r, 4),
                      view.m_abbreviations[static_cast<std::size_t>(entry[rb::kGameOpponent])]);
        }
    }));
    EXPECT_TRUE(RunCommand<CTeamRecordsDlg>(host, view, cmd::kFranchiseRecords, [&](CTeamRecordsDlg& d) {
        const std::size_t human = static_cast<std::size_t>(view.m_humanTeam);
        // The caption names the human team, the list holds 14 rows, and row 0's column 2 is not
        // zero after the played weeks.
        EXPECT_EQ(d.Caption(), "Franchise Records - " + view.m_cities[human] + " " + view.m_nicknames[human]);
        EXPECT_EQ(d.m_list->GetItemCount(), 14);
        EXPECT_NE(d.m_list->GetItemText(0, 2), "0");
    }));
    EXPECT_TRUE(RunCommand<CInjuryListDlg>(host, view, cmd::kInjuryLog, [&](CInjuryListDlg& d) {
        const ui::ListView& list = d.m_list.List();
        // The row count must equal the injured count computed above, which includes the seven
        // injuries added here. The count is taken on a set, so each band only needs to appear.
        EXPECT_EQ(list.GetItemCount(), injured);
        const std::set<std::string> shown = Texts(list, 3);
        for (const std::string& band : bands) EXPECT_EQ(shown.count(band), 1u) << band;
        // Each row's team abbreviation is mapped back to its index in the table, and an unknown
        // text maps to the table size. The sort check then requires the log to be grouped in
        // non-decreasing team order.
        std::vector<std::string> teams = ColumnTexts(list, 1);
        std::vector<int> order;
        for (const std::string& team : teams)
            order.push_back(
                static_cast<int>(std::find(view.m_abbreviations.begin(), view.m_abbreviations.end(), team) -
                                 view.m_abbreviations.begin()));
        EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
    }));
    EXPECT_TRUE(RunCommand<CTransactionsDlg>(host, view, cmd::kTransactionLog, [](CTransactionsDlg& d) {
        // Each of the five phrases must appear in column 3 at least once. Column 0 must hold
        // exactly one pick entry, the pick trade logged above with 3 in place of a last-name id.
        const std::set<std::string> texts = Texts(d.m_list.List(), 3);
        for (const char* text : {"signed as a free agent", "released", "retired", "hired as lead scout",
                                 "franchise player released under cap rule"})
            EXPECT_EQ(texts.count(text), 1u) << text;
        const std::vector<std::string> players = ColumnTexts(d.m_list.List(), 0);
        EXPECT_EQ(std::count_if(players.begin(), players.end(),
                                [](const std::string& t) { return t.ends_with("3rd round choice"); }),
                  1);
    }));

    // A full log.
    while (info.LogTransaction(1, 1, kTransReleased, 0, 0, kPosG)) {
    }
    // LogTransaction returned false once the log was full, so the list must then show every one of
    // the gi::kTransactionCount slots.
    EXPECT_TRUE(RunCommand<CTransactionsDlg>(host, view, cmd::kTransactionLog, [](CTransactionsDlg& d) {
        EXPECT_EQ(d.m_list->GetItemCount(), gi::kTransactionCount);
    }));
}

}  // namespace
