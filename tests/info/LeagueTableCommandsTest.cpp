// The league tables and honours run from the command map through the test host: on a New Game
// league, and on a league whose season was simulated.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "fixtures/PlayedLeague.h"
#include "info/Awards.h"
#include "info/BowlWinner.h"
#include "info/FristPicks.h"
#include "info/HallOfFame.h"
#include "info/PowerRank.h"
#include "info/Schedule.h"
#include "info/Standings.h"
#include "info/TeamStat.h"
#include "info/TeamVic.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"

namespace {

// Every row of the six division lists: its team (item data) and its mark (image).
struct ListedTeam {
    int team;
    int mark;
    // Column 0 text, which carries the "**" prefix for the human team.
    std::string label;
    // Column 4 text, the winning percentage, such as ".000".
    std::string pct;
};
// Walks the six division lists by consecutive control ids from kFirstListId, so rows come division
// by division, in list order.
std::vector<ListedTeam> StandingsRows(const ui::Dialog& d) {
    std::vector<ListedTeam> rows;
    for (int id = CStandingsDlg::kFirstListId; id < CStandingsDlg::kFirstListId + 6; ++id) {
        const auto& list = d.Item<ui::ListView>(id);
        for (int r = 0; r < list.GetItemCount(); ++r)
            rows.push_back({static_cast<int>(list.GetItemData(r)), list.GetItemImage(r),
                            list.GetItemText(r, 0), list.GetItemText(r, 4)});
    }
    return rows;
}

// Runs a command whose dialog the script reads; the dialog is closed with Exit afterwards.
void RunCommand(CGridletView& view, ui::TestHost& host, int command, int templateId,
                std::function<void(ui::Dialog&)> script) {
    // A fatal assertion here only returns from RunCommand. A disabled command is never sent, and
    // the caller carries on, including its restore steps.
    ASSERT_TRUE(view.IsCommandEnabled(command)) << command;
    host.OnDialogOnce(templateId, [script](ui::Dialog& d) {
        script(d);
        // Closes with OK only when the script has not already ended the dialog.
        if (!d.HasEnded()) d.Click(ui::IdOk);
    });
    // Comparing the counts before and after shows that the command opened one more dialog of this
    // template.
    const int before = host.DialogCount(templateId);
    view.OnCommand(command);
    EXPECT_EQ(host.DialogCount(templateId), before + 1) << command;
}

// One league for the whole suite: building it (and playing its season) is the slow part.
template <class League>
class LeagueTest : public ::testing::Test {
protected:
    // Each League type gets its own static league_, built before the first test of that suite and
    // freed after the last. Tests in a suite share it, so a test that edits the view puts the old
    // values back.
    static void SetUpTestSuite() { league_ = std::make_unique<League>(); }
    static void TearDownTestSuite() { league_.reset(); }
    CGridletView& view() { return league_->view; }

    static inline std::unique_ptr<League> league_;
    // The host belongs to each test, so dialog and message counts start at zero in every test.
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

// ---- a New Game league --------------------------------------------------------------------------

using NewLeagueTablesTest = LeagueTest<engine_fixture::NewGameLeague>;

TEST_F(NewLeagueTablesTest, TheTablesOpenBeforeAnyGameIsPlayed) {
    const int human = view().m_humanTeam;
    const int count = view().m_teamCount;
    RunCommand(view(), host_, cmd::kSchedules, CScheduleDlg::IDD, [&](ui::Dialog& d) {
        auto& schedule = static_cast<CScheduleDlg&>(d);
        EXPECT_EQ(schedule.m_team, human);
        EXPECT_EQ(schedule.m_part, CScheduleDlg::kRegularSeason);
        auto& combo = d.Item<ui::ComboBox>(CScheduleDlg::kTeamComboId);
        EXPECT_EQ(combo.GetCount(), count);
        EXPECT_EQ(combo.GetItemText(combo.GetCurSel()),
                  view().m_cities[static_cast<std::size_t>(human)] + " " +
                      view().m_nicknames[static_cast<std::size_t>(human)]);
        EXPECT_NE(d.GetDlgItemText(CScheduleDlg::kFirstOpponentId), "");
        // A result of a single space means the first game has not been played yet.
        EXPECT_EQ(d.GetDlgItemText(CScheduleDlg::kFirstResultId), " ");
    });
    // Before any game, both standings commands list every team with no mark and a .000 percentage.
    for (int command : {cmd::kStandings, cmd::kExhibitionStandings}) {
        RunCommand(view(), host_, command, CStandingsDlg::IDD, [&](ui::Dialog& d) {
            const auto rows = StandingsRows(d);
            EXPECT_EQ(static_cast<int>(rows.size()), count);
            for (const ListedTeam& row : rows) {
                EXPECT_EQ(row.mark, kStatusNoMark);
                EXPECT_EQ(row.pct, ".000");
            }
        });
    }
    RunCommand(view(), host_, cmd::kTeamStatistics, CTeamStatDlg::IDD, [&](ui::Dialog& d) {
        const auto& list = d.Item<ui::ListView>(CTeamStatDlg::kListId);
        // There is one row per team, plus the League Totals row at index count.
        ASSERT_EQ(list.GetItemCount(), count + 1);
        EXPECT_EQ(list.GetItemText(count, 0), "League Totals");
        EXPECT_EQ(list.GetItemText(0, 4), "0.0");
    });
    RunCommand(view(), host_, cmd::kTeamPerformances, CTeamVicDlg::IDD, [&](ui::Dialog& d) {
        EXPECT_EQ(d.Item<ui::ListView>(CTeamVicDlg::kListId).GetItemCount(), count);
    });
    // Power ratings and season awards stay disabled until games have been played.
    EXPECT_FALSE(view().IsCommandEnabled(cmd::kPowerRatings));
    EXPECT_FALSE(view().IsCommandEnabled(cmd::kSeasonAwards));
}

TEST_F(NewLeagueTablesTest, FranchisesOfOneCityCarryTheInitialOfEachOtherFranchise) {
    const auto cities = view().m_cities;
    // Teams 0 to 2 share one city. The expected label is the city followed by the nickname initial
    // twice, with "**" for the human team.
    for (int t = 0; t < 3; ++t) view().m_cities[static_cast<std::size_t>(t)] = "Gotham";
    RunCommand(view(), host_, cmd::kStandings, CStandingsDlg::IDD, [&](ui::Dialog& d) {
        int found = 0;
        for (const ListedTeam& row : StandingsRows(d)) {
            // Only the three renamed teams are checked.
            if (row.team >= 3) continue;
            ++found;
            const char initial = view().m_nicknames[static_cast<std::size_t>(row.team)][0];
            const std::string label = std::string("Gotham ") + initial + " " + initial;
            EXPECT_EQ(row.label, row.team == view().m_humanTeam ? "**" + label : label);
        }
        EXPECT_EQ(found, 3);
    });
    // The shared league gets its cities back for the tests that follow.
    view().m_cities = cities;
}

// ---- a played season ------------------------------------------------------------------------------

using PlayedLeagueTablesTest = LeagueTest<engine_fixture::PlayedLeague>;

TEST_F(PlayedLeagueTablesTest, StandingsMarkThePlayoffPlacesFromWeekSevenAndOpenTheSchedules) {
    CGameInfo& info = *view().m_pGameInfo;
    const int week = info[gi::kWeek];
    // Weeks 6 and 7 are set by hand, then the season's own week. The real week is restored after
    // the loop.
    for (int w : {6, 7, week}) {
        info[gi::kWeek] = w;
        RunCommand(view(), host_, cmd::kStandings, CStandingsDlg::IDD, [&](ui::Dialog& d) {
            int marked = 0;
            for (const ListedTeam& row : StandingsRows(d)) marked += row.mark != kStatusNoMark ? 1 : 0;
            if (w <= 6)
                EXPECT_EQ(marked, 0);
            else if (w == 7)
                EXPECT_GE(marked, 6) << "the division leaders at least";
            else
                EXPECT_EQ(marked, view().m_teamCount) << "every team's place is settled";
        });
    }
    info[gi::kWeek] = week;

    // A double click in any division opens the schedule of the team clicked.
    RunCommand(view(), host_, cmd::kStandings, CStandingsDlg::IDD, [&](ui::Dialog& d) {
        // kFirstListId + 5 is the sixth division list, and row 1's item data is the team whose
        // schedule should open.
        auto& west = d.Item<ui::ListView>(CStandingsDlg::kFirstListId + 5);
        const int team = static_cast<int>(west.GetItemData(1));
        // Registered inside the script so that it catches the schedule the double-click below
        // opens. A result whose characters 1 and 2 are ", " is a played game.
        host_.OnDialogOnce(CScheduleDlg::IDD, [&](ui::Dialog& s) {
            EXPECT_EQ(static_cast<CScheduleDlg&>(s).m_team, team);
            EXPECT_EQ(s.GetDlgItemText(CScheduleDlg::kFirstResultId).substr(1, 2), ", ");  // played
            s.Click(ui::IdOk);
        });
        west.UserDoubleClick(1);
    });
    EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 1);

    // The exhibition standings leave their rows in the view's copy.
    RunCommand(view(), host_, cmd::kExhibitionStandings, CStandingsDlg::IDD, [&](ui::Dialog& d) {
        for (const ListedTeam& row : StandingsRows(d)) EXPECT_EQ(row.mark, kStatusNoMark);
        auto& east = d.Item<ui::ListView>(CStandingsDlg::kFirstListId);
        const int team = static_cast<int>(east.GetItemData(0));
        host_.OnDialogOnce(CScheduleDlg::IDD, [&](ui::Dialog& s) {
            EXPECT_EQ(static_cast<CScheduleDlg&>(s).m_team, team);
            EXPECT_EQ(s.IsDlgButtonChecked(CScheduleDlg::kExhibitionId), 1);
            EXPECT_EQ(s.GetDlgItemText(CScheduleDlg::kFirstLabelId + 5), "   ");
            s.Click(ui::IdOk);
        });
        east.UserDoubleClick(0);
    });
    int games = 0;
    // Each game is counted once for each team in it, so a total of teamCount * 4 averages four
    // games a team.
    for (int t = 0; t < view().m_teamCount; ++t)
        games += view().m_standings[static_cast<std::size_t>(t)][sr::kWins] +
                 view().m_standings[static_cast<std::size_t>(t)][sr::kLosses] +
                 view().m_standings[static_cast<std::size_t>(t)][sr::kTies];
    EXPECT_EQ(games, view().m_teamCount * 4);
}

TEST_F(PlayedLeagueTablesTest, SchedulesPowerRatingsTeamStatisticsAndPerformancesShowThePlayedSeason) {
    const int count = view().m_teamCount;
    RunCommand(view(), host_, cmd::kSchedules, CScheduleDlg::IDD, [&](ui::Dialog& d) {
        int played = 0;
        for (int k = 0; k < CScheduleDlg::kRows; ++k) {
            const std::string result = d.GetDlgItemText(CScheduleDlg::kFirstResultId + k);
            // A result longer than three characters, with ", " at positions 1 and 2, is a played
            // game, and 16 are expected.
            played += result.size() > 3 && result.substr(1, 2) == ", " ? 1 : 0;
        }
        EXPECT_EQ(played, 16);
    });
    RunCommand(view(), host_, cmd::kPowerRatings, CPowerRankDlg::IDD, [&](ui::Dialog& d) {
        const auto& american = d.Item<ui::ListView>(CPowerRankDlg::kAmericanListId);
        const auto& national = d.Item<ui::ListView>(CPowerRankDlg::kNationalListId);
        EXPECT_EQ(american.GetItemCount() + national.GetItemCount(), count);
        // Item data in the American list never rises from one row to the next.
        for (int r = 1; r < american.GetItemCount(); ++r)
            EXPECT_GE(american.GetItemData(r - 1), american.GetItemData(r));
    });
    int best = 0;
    for (int t = 0; t < count; ++t) best = std::max(best, view().m_powerRatings[static_cast<std::size_t>(t)]);
    EXPECT_GT(best, 0);

    RunCommand(view(), host_, cmd::kTeamStatistics, CTeamStatDlg::IDD, [&](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CTeamStatDlg::kListId);
        EXPECT_GE(std::stoi(list.GetItemText(0, 1)), 16);  // games played
        EXPECT_EQ(list.GetItemText(count, 0), "League Totals");
        // Row 2's item data is the team whose regular-season schedule the double-click opens.
        const int team = static_cast<int>(list.GetItemData(2));
        host_.OnDialogOnce(CScheduleDlg::IDD, [&](ui::Dialog& s) {
            EXPECT_EQ(static_cast<CScheduleDlg&>(s).m_team, team);
            EXPECT_EQ(s.IsDlgButtonChecked(CScheduleDlg::kRegularSeasonId), 1);
            s.Click(ui::IdOk);
        });
        list.UserDoubleClick(2);
    });

    RunCommand(view(), host_, cmd::kTeamPerformances, CTeamVicDlg::IDD, [&](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CTeamVicDlg::kListId);
        const int first = static_cast<int>(list.GetItemData(0));
        // The team in the first performance row must have some all-time wins.
        EXPECT_GT(view().m_pTeamStats[first][ts::kAllTimeWins], 0);
        host_.OnDialogOnce(CScheduleDlg::IDD, [&](ui::Dialog& s) {
            EXPECT_EQ(static_cast<CScheduleDlg&>(s).m_team, first);
            s.Click(ui::IdOk);
        });
        list.UserDoubleClick(0);
    });
    EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 3);  // Season > Schedules and two double clicks
}

TEST_F(PlayedLeagueTablesTest, TheHonoursShowTheSeasonsAwardsChampionFirstPickAndHallOfFame) {
    RunCommand(view(), host_, cmd::kSeasonAwards, CAwardsDlg::IDD, [&](ui::Dialog& d) {
        const auto& list = d.Item<ui::ListView>(CAwardsDlg::kListId);
        // There is one row per honour of the season; rows 0, 4 and 5 and the last row are checked
        // by their text.
        ASSERT_EQ(list.GetItemCount(), kHonorsPerSeason);
        EXPECT_NE(list.GetItemText(0, 0).find("Offensive Player of the Year"), std::string::npos);
        EXPECT_NE(list.GetItemText(4, 0).find("League Championship MVP"), std::string::npos);
        EXPECT_NE(list.GetItemText(5, 0).find("All-League 1st Team Quarterback"), std::string::npos);
        EXPECT_NE(list.GetItemText(kHonorsPerSeason - 1, 0).find("All-League 2nd Team Safety"),
                  std::string::npos);
    });

    // The champion index is read from season history record 0, and the bowl list is expected to
    // have just that one row.
    const int champion = view().m_pSeasonHistory[0][sh::kChampion];
    RunCommand(view(), host_, cmd::kBowlWinners, CBowlWinnerDlg::IDD, [&](ui::Dialog& d) {
        const auto& list = d.Item<ui::ListView>(CBowlWinnerDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 1), view().m_cities[static_cast<std::size_t>(champion)] + " " +
                                              view().m_nicknames[static_cast<std::size_t>(champion)]);
    });

    // Two older seasons of history with first picks, and a hall of fame five seasons on.
    CGridletView& v = view();
    // The view's history is moved out so that it can be put back after the first-picks check.
    auto oldHistory = std::move(v.m_pSeasonHistory);
    const int oldCount = v.m_seasonHistoryCount;
    v.m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(3);
    // Makes three copies of the newest season, each a year older. r also sets the first pick's
    // name and team indices, so record 0 has no pick (name 0) and only records 1 and 2 are listed,
    // newest first.
    for (int r = 0; r < 3; ++r) {
        v.m_pSeasonHistory[r] = oldHistory[0];
        v.m_pSeasonHistory[r][sh::kYear] -= r;
        v.m_pSeasonHistory[r][sh::kFirstPickLastName] = r;
        v.m_pSeasonHistory[r][sh::kFirstPickFirstName] = r;
        v.m_pSeasonHistory[r][sh::kFirstPickTeam] = r;
        v.m_pSeasonHistory[r][sh::kFirstPickPosition] = 10 + r;
    }
    v.m_seasonHistoryCount = 3;
    RunCommand(v, host_, cmd::kPastFirstSelections, CFristPicksDlg::IDD, [&](ui::Dialog& d) {
        const auto& list = d.Item<ui::ListView>(CFristPicksDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 0), std::to_string(v.m_pSeasonHistory[1][sh::kYear]));
        // Positions 11 and 12 are expected to show as DE and DT.
        EXPECT_EQ(list.GetItemText(0, 3), "DE");
        EXPECT_EQ(list.GetItemText(1, 3), "DT");
        EXPECT_EQ(list.GetItemText(1, 2), "Name2 Name2");
    });
    // The original history and count are restored here, after RunCommand, which returns even when
    // an assertion inside it fails.
    v.m_pSeasonHistory = std::move(oldHistory);
    v.m_seasonHistoryCount = oldCount;

    CGameInfo& info = *v.m_pGameInfo;
    const int year = info[gi::kYear];
    // The game year is set five years past m_entryYear[0]. Entry 0 is inducted this year and
    // shown; entry 1 is inducted next year and hidden.
    info[gi::kYear] = v.m_entryYear[0] + 5;
    auto oldHall = std::move(v.m_pHallOfFame);
    const int oldHallCount = v.m_hallOfFameCount;
    v.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(2);
    v.m_pHallOfFame[0] = {1, 1, 1, info[gi::kYear], 87};
    v.m_pHallOfFame[1] = {2, 2, 2, info[gi::kYear] + 1, 90};
    v.m_hallOfFameCount = 2;
    RunCommand(v, host_, cmd::kHallOfFame, CHallOfFameDlg::IDD, [&](ui::Dialog& d) {
        const auto& list = d.Item<ui::ListView>(CHallOfFameDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 0), "Name1 Name1");
        EXPECT_EQ(list.GetItemText(0, 3), "87%");
    });
    // The hall of fame, its count and the year go back to their old values for the rest of the
    // suite.
    v.m_pHallOfFame = std::move(oldHall);
    v.m_hallOfFameCount = oldHallCount;
    info[gi::kYear] = year;
}

}  // namespace
