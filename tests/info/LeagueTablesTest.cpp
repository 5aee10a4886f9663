// The league tables worked as a user works them, on small hand-built leagues: team schedules,
// standings, power ratings, team statistics and team performances.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "info/PowerRank.h"
#include "info/Schedule.h"
#include "info/Standings.h"
#include "info/TableTestSupport.h"
#include "info/TeamStat.h"
#include "info/TeamVic.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"

namespace {

// Full names indexed by team number; the schedule dialog shows them as opponents and in its team
// combo, while the list dialogs get shorter labels of their own.
const tables::TeamTexts kFullNames = {"Austin Arrows", "Boston Bears", "Chicago Comets", "Denver Drifters"};

using tables_test::Column;

// Each test fills a dialog's public members by hand and runs it through Run with a script that
// plays the user; host_ lets a test answer dialogs that the code under test opens and count them.
class LeagueTablesTest : public ::testing::Test {
protected:
    // Templates are registered before each test, so every dialog run below can be built from its
    // resource id.
    void SetUp() override { res::RegisterDialogTemplates(); }

    // Callers name D explicitly, as in Run<CScheduleDlg>, because a lambda argument cannot deduce
    // D through std::function; the script then gets the concrete dialog type.
    template <class D>
    void Run(D& dialog, std::function<void(D&)> script) {
        // RunDialog gets this fixture's host, the one whose OnDialogOnce handlers and DialogCount
        // the tests check.
        tables_test::RunDialog(host_, dialog, std::move(script));
    }
    // The team and part of the next Team Schedules run, which closes at once.
    void ExpectSchedule(int team, int part) {
        // Register this before the click that opens the schedule; the handler closes the schedule
        // with OK, so the caller's script carries on right after that click.
        host_.OnDialogOnce(CScheduleDlg::IDD, [team, part](ui::Dialog& d) {
            auto& schedule = static_cast<CScheduleDlg&>(d);
            EXPECT_EQ(schedule.m_team, team);
            EXPECT_EQ(schedule.m_part, part);
            // The checked button is found by adding part to kExhibitionId, so part 1 must check
            // the regular-season button; this holds only while the three radio ids run
            // consecutively in part order.
            EXPECT_EQ(d.GetCheckedRadioButton(CScheduleDlg::kExhibitionId, CScheduleDlg::kPlayoffsId),
                      CScheduleDlg::kExhibitionId + part);
            d.Click(ui::IdOk);
        });
    }

    ui::TestHost host_;
    // Declared after host_, so by member order it is built from an already constructed host and
    // destroyed before it, keeping host_ in place for the test's whole life.
    ui::ScopedHost scoped_{host_};
};

// ---- team schedules ---------------------------------------------------------------------------

void SetSlot(std::int32_t* slot, int week, int opponentCode, int away, int own = 0, int other = 0,
             int rating = 0, int crowd = 0) {
    // Opponent codes are the team index plus one, with 0 for no league team, and away 0 marks a
    // home game. The crowd is kept in hundreds, so 654 shows as 65,400. The default scores of 0
    // leave the slot unplayed.
    slot[ss::kWeek] = week;
    slot[ss::kOpponent] = opponentCode;
    slot[ss::kAway] = away;
    slot[ss::kOwnScore] = own;
    slot[ss::kOppScore] = other;
    slot[ss::kRating] = rating;
    slot[ss::kAttendance] = crowd;
}

// Weeks 1 to 5 are the exhibition part and week 6 opens the regular season, so the week-6 slot
// shows as regular Week 1. No slot names week 3, which therefore shows as open.
std::unique_ptr<CSchedule> ScheduleOfTeamZero() {
    auto schedule = std::make_unique<CSchedule>();
    // Zeroing first leaves every slot not set below with week 0 and opponent 0, so unset slots
    // carry no game.
    schedule->v.fill(0);
    SetSlot(schedule->Slot(0, 0), 1, 2, 1, 24, 17, 5, 654);  // a win away at Boston
    SetSlot(schedule->Slot(0, 1), 2, 3, 0);                  // Chicago at home, not played yet
    SetSlot(schedule->Slot(0, 2), 4, 4, 1, 17, 17, 3, 5);    // a tie
    SetSlot(schedule->Slot(0, 3), 5, 0, 1, 9, 9, 3, 5);      // no league team: no game
    SetSlot(schedule->Slot(0, 4), 6, 2, 0, 10, 20, 4, 700);  // a loss at home
    // The later slot of week 7 is an unplayed game away at Chicago, so the played 3-0 home game is
    // hidden and regular Week 2 shows Chicago Comets with a blank result.
    SetSlot(schedule->Slot(0, 5), 7, 2, 0, 3, 0, 2, 700);    // two slots of week 7: the last wins
    SetSlot(schedule->Slot(0, 6), 7, 3, 1);
    // The first playoff slot is the wild-card round: a played home game against Denver, code 4.
    SetSlot(schedule->PlayoffSlot(0, 0), 1, 4, 0, 30, 3, 6, 800);
    // The same week-6 game as Boston sees it. Boston plays away against Austin (code 1), so when
    // the combo switches to Boston, Week 1 shows Austin in mixed case and a 20-10 win.
    SetSlot(schedule->Slot(1, 4), 6, 1, 1, 20, 10, 4, 700);
    return schedule;
}

struct ScheduleRow {
    std::string label, opponent, result, crowd;
};
// Reads all kRows rows by adding k to each column's first control id, which relies on each
// column's ids being consecutive.
std::vector<ScheduleRow> Rows(const ui::Dialog& d) {
    std::vector<ScheduleRow> rows;
    for (int k = 0; k < CScheduleDlg::kRows; ++k)
        rows.push_back({d.GetDlgItemText(CScheduleDlg::kFirstLabelId + k),
                        d.GetDlgItemText(CScheduleDlg::kFirstOpponentId + k),
                        d.GetDlgItemText(CScheduleDlg::kFirstResultId + k),
                        d.GetDlgItemText(CScheduleDlg::kFirstCrowdId + k)});
    return rows;
}
// The row label is streamed into the failures of the other three fields, so a mismatch names its
// week.
void ExpectRow(const ScheduleRow& row, const ScheduleRow& expected) {
    EXPECT_EQ(row.label, expected.label);
    EXPECT_EQ(row.opponent, expected.opponent) << row.label;
    EXPECT_EQ(row.result, expected.result) << row.label;
    EXPECT_EQ(row.crowd, expected.crowd) << row.label;
}
// Checks all three part boxes at once: the given one must be visible and the other two hidden, and
// the failing id goes into the message.
void ExpectOnlyBox(const ui::Dialog& d, int shown) {
    for (int id : {CScheduleDlg::kExhibitionBoxId, CScheduleDlg::kRegularBoxId, CScheduleDlg::kPlayoffBoxId})
        EXPECT_EQ(d.Item(id).IsVisible(), id == shown) << id;
}

// One dialog run walks every part of team 0's schedule. It then switches the team and then the
// part, showing that each switch keeps the other setting.
TEST_F(LeagueTablesTest, ScheduleShowsEachPartWithResultsOpenWeeksAndHomeGamesInCapitals) {
    auto schedule = ScheduleOfTeamZero();
    CScheduleDlg dialog;
    dialog.m_team = 0;
    dialog.m_teamCount = 4;
    dialog.m_teamFullNames = kFullNames;
    dialog.m_pSchedule = schedule.get();
    // The part and the radio member start together on exhibition, which the first check below
    // expects as the checked button.
    dialog.m_part = dialog.m_seasonRadio = CScheduleDlg::kExhibition;
    Run<CScheduleDlg>(dialog, [](CScheduleDlg& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(CScheduleDlg::kExhibitionId, CScheduleDlg::kPlayoffsId),
                  CScheduleDlg::kExhibitionId);
        auto& combo = d.Item<ui::ComboBox>(CScheduleDlg::kTeamComboId);
        EXPECT_EQ(combo.GetItemText(combo.GetCurSel()), "Austin Arrows");
        auto rows = Rows(d);
        // A result puts the team's own score first and picks W, L or T by comparing it with the
        // other score; 24 against 17 gives a win.
        ExpectRow(rows[0], {"Week 1", "Boston Bears", "W, 24-17", "65,400"});
        // Away 0 makes this a home game, so the opponent is in capitals; an unplayed game shows a
        // single space as result and crowd.
        ExpectRow(rows[1], {"Week 2", "CHICAGO COMETS", " ", " "});
        ExpectRow(rows[2], {"Week 3", "OPEN", " ", " "});
        // A crowd of 5 hundreds prints as 0,500, with the thousands group padded.
        ExpectRow(rows[3], {"Week 4", "Denver Drifters", "T, 17-17", "0,500"});
        // This slot carries scores but opponent code 0, so it is still an open week.
        ExpectRow(rows[4], {"Week 5", "OPEN", " ", " "});
        // Rows past the five exhibition weeks keep a three-space label and empty texts.
        for (int k = 5; k < CScheduleDlg::kRows; ++k)
            ExpectRow(rows[static_cast<std::size_t>(k)], {"   ", "", "", ""});
        ExpectOnlyBox(d, CScheduleDlg::kExhibitionBoxId);

        // The regular-season part starts at week 6, where team 0 lost 10-20 at home.
        d.Click(CScheduleDlg::kRegularSeasonId);
        rows = Rows(d);
        ExpectRow(rows[0], {"Week 1", "BOSTON BEARS", "L, 10-20", "70,000"});
        ExpectRow(rows[1], {"Week 2", "Chicago Comets", " ", " "});
        // Row 16 exists and is open, so the regular season fills at least 17 rows.
        ExpectRow(rows[16], {"Week 17", "OPEN", " ", " "});
        ExpectOnlyBox(d, CScheduleDlg::kRegularBoxId);

        d.Click(CScheduleDlg::kPlayoffsId);
        rows = Rows(d);
        // Playoff rows take round names instead of week numbers.
        ExpectRow(rows[0], {"W. Card", "DENVER DRIFTERS", "W, 30-3", "80,000"});
        // Rounds without a slot show three spaces in place of OPEN.
        ExpectRow(rows[1], {"Division", "   ", " ", " "});
        ExpectRow(rows[3], {"Champ.", "   ", " ", " "});
        // Row 4 follows the four round rows and stays blank.
        ExpectRow(rows[4], {"   ", "", "", ""});
        ExpectOnlyBox(d, CScheduleDlg::kPlayoffBoxId);

        // Another team keeps the part; another part keeps the team.
        d.Click(CScheduleDlg::kRegularSeasonId);
        // Picking Boston in the combo sets m_team to 1 and redraws with the part left on regular
        // season, reading Boston's slot 4.
        combo.UserSelectString("Boston Bears");
        EXPECT_EQ(d.m_team, 1);
        EXPECT_EQ(d.m_part, CScheduleDlg::kRegularSeason);
        ExpectRow(Rows(d)[0], {"Week 1", "Austin Arrows", "W, 20-10", "70,000"});
        d.Click(CScheduleDlg::kExhibitionId);
        EXPECT_EQ(d.m_team, 1);
        // Boston has no exhibition slots, so its exhibition Week 1 is open.
        ExpectRow(Rows(d)[0], {"Week 1", "OPEN", " ", " "});
    });
}

// ---- standings ------------------------------------------------------------------------------------

std::array<int, 20> StandingsRowOf(int division, int rank, int status, int w, int l, int t, int pct) {
    // Every row shares the same division and conference marks and the same points, so those
    // columns read the same for each team. pct is printed as given, in thousandths: 667 as .667
    // and 5 as .005. Division ties stay 0.
    std::array<int, 20> row{};
    row[sr::kDivisionId] = division;
    row[sr::kDivisionRank] = rank;
    row[sr::kStatus] = status;
    row[sr::kWins] = w;
    row[sr::kLosses] = l;
    row[sr::kTies] = t;
    row[sr::kPct] = pct;
    row[sr::kDivWins] = 4;
    row[sr::kDivLosses] = 1;
    row[sr::kConfWins] = 7;
    row[sr::kConfLosses] = 2;
    row[sr::kConfTies] = 1;
    row[sr::kPointsFor] = 310;
    row[sr::kPointsAgainst] = 205;
    return row;
}

// Teams 0 to 2 share division 0 and appear on its list by rank, not by index: Boston (rank 1),
// Austin, Chicago.
TEST_F(LeagueTablesTest, StandingsListEachDivisionByRankWithItsMarksAndPercentages) {
    CStandingsDlg dialog;
    dialog.m_year = 1998;
    dialog.m_teamCount = 5;
    dialog.m_regularSeason = 1;
    dialog.m_teamLabels = {"Austin", "**Boston", "Chicago", "Denver", "El Paso"};
    // A 0-0-0 record with pct 0 is still listed, showing .000.
    dialog.m_rows[0] = StandingsRowOf(0, 2, kStatusWildCard, 0, 0, 0, 0);
    dialog.m_rows[1] = StandingsRowOf(0, 1, kStatusDivisionClinched, 10, 0, 0, 1000);
    dialog.m_rows[2] = StandingsRowOf(0, 3, kStatusEliminated, 1, 199, 0, 5);
    dialog.m_rows[3] = StandingsRowOf(3, 1, kStatusDivisionLeader, 8, 4, 0, 667);
    dialog.m_rows[4] = StandingsRowOf(4, 0, kStatusNoMark, 3, 3, 0, 500);  // a division without ranks
    Run<CStandingsDlg>(dialog, [](CStandingsDlg& d) {
        EXPECT_EQ(d.Caption(), "1998 Regular Season Standings");
        const auto& east = d.Item<ui::ListView>(CStandingsDlg::kFirstListId);
        // The nine columns include the points for and against and the division and conference
        // marks checked below.
        ASSERT_EQ(east.GetColumnCount(), 9);
        EXPECT_EQ(east.Column(0).heading, "AC East");
        // Each division id picks the list at kFirstListId plus that id; list 0 is headed AC East
        // and list 5 NC West.
        EXPECT_EQ(d.Item<ui::ListView>(CStandingsDlg::kFirstListId + 5).Column(0).heading, "NC West");
        EXPECT_EQ(Column(east, 0), (std::vector<std::string>{"**Boston", "Austin", "Chicago"}));
        EXPECT_EQ(Column(east, 4), (std::vector<std::string>{"1.000", ".000", ".005"}));
        EXPECT_EQ(Column(east, 1), (std::vector<std::string>{"10", "0", "1"}));
        EXPECT_EQ(Column(east, 3), (std::vector<std::string>{"0", "0", "0"}));
        EXPECT_EQ(east.GetItemText(0, 5), "310");
        EXPECT_EQ(east.GetItemText(0, 6), "205");
        // Division and conference marks print as wins-losses-ties; no division ties were set,
        // hence the trailing 0.
        EXPECT_EQ(east.GetItemText(0, 7), "4-1-0");
        EXPECT_EQ(east.GetItemText(0, 8), "7-2-1");
        // The item image is the status value itself, so clinched and eliminated rows get images of
        // their own.
        EXPECT_EQ(east.GetItemImage(0), kStatusDivisionClinched);
        EXPECT_EQ(east.GetItemImage(2), kStatusEliminated);
        // Item data holds the team index: row 1 is Austin, team 0.
        EXPECT_EQ(east.GetItemData(1), 0);
        const auto& ncEast = d.Item<ui::ListView>(CStandingsDlg::kFirstListId + 3);
        EXPECT_EQ(Column(ncEast, 4), (std::vector<std::string>{".667"}));
        // A rank of 0 keeps the team off its division's list, leaving that list empty.
        EXPECT_EQ(d.Item<ui::ListView>(CStandingsDlg::kFirstListId + 4).GetItemCount(), 0);
    });
}

// The standings pass m_regularSeason on as the schedule part, so the same double-click opens the
// exhibition part in one run and the regular season in the other.
TEST_F(LeagueTablesTest, StandingsDoubleClickOpensTheSelectedTeamsScheduleOnTheStandingsPart) {
    auto schedule = ScheduleOfTeamZero();
    for (int regular : {0, 1}) {
        CStandingsDlg dialog;
        dialog.m_year = 1998;
        dialog.m_teamCount = 4;
        dialog.m_regularSeason = regular;
        dialog.m_teamLabels = {"Austin", "Boston", "Chicago", "Denver"};
        dialog.m_teamFullNames = kFullNames;
        dialog.m_pSchedule = schedule.get();
        for (int t = 0; t < 4; ++t)
            dialog.m_rows[static_cast<std::size_t>(t)] = StandingsRowOf(1, t + 1, 9, 0, 0, 0, 0);
        Run<CStandingsDlg>(dialog, [&](CStandingsDlg& d) {
            EXPECT_EQ(d.Caption(), regular ? "1998 Regular Season Standings" : "1998 Exhibition Standings");
            auto& central = d.Item<ui::ListView>(CStandingsDlg::kFirstListId + 1);
            central.UserDoubleClick(-1);  // on the empty area: nothing is selected, nothing opens
            // The handler is registered only after the empty-area click, so only the double-click
            // on row 2 may open a schedule.
            ExpectSchedule(2, regular);
            central.UserDoubleClick(2);
        });
    }
    // One schedule per run: each row double-click opened one, and the empty-area clicks opened
    // none.
    EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 2);
}

// ---- power ratings ---------------------------------------------------------------------------------

TEST_F(LeagueTablesTest, PowerRatingsListEachConferenceByRatingWithTiesToTheLowerIndex) {
    // Conference 1 fills the American list and conference 2 the National list, each sorted highest
    // rating first.
    CPowerRankDlg dialog;
    dialog.m_teamCount = 6;
    // The ties set the order: Austin and Chicago both have 50, Denver and Fresno both 0, and in
    // each pair the lower index comes first.
    dialog.m_ratings = {50, 70, 50, 0, 100, 0};
    dialog.m_conferences = {1, 1, 1, 2, 2, 2};
    dialog.m_teamLabels = {"Austin", "Boston", "Chicago", "Denver", "**El Paso", "Fresno"};
    Run<CPowerRankDlg>(dialog, [](CPowerRankDlg& d) {
        const auto& american = d.Item<ui::ListView>(CPowerRankDlg::kAmericanListId);
        const auto& national = d.Item<ui::ListView>(CPowerRankDlg::kNationalListId);
        EXPECT_EQ(american.Column(0).heading, "American Conference");
        EXPECT_EQ(national.Column(1).heading, "Rating");
        EXPECT_EQ(Column(american, 0), (std::vector<std::string>{"Boston", "Austin", "Chicago"}));
        EXPECT_EQ(Column(national, 0), (std::vector<std::string>{"**El Paso", "Denver", "Fresno"}));
        // Item data holds the rating, not the team index.
        EXPECT_EQ(american.GetItemData(0), 70);
        EXPECT_EQ(national.GetItemData(0), 100);
        EXPECT_EQ(national.GetItemData(2), 0);
        EXPECT_EQ(american.GetItemImage(0), CPowerRankDlg::kAmericanImage);
        EXPECT_EQ(national.GetItemImage(0), CPowerRankDlg::kNationalImage);
        EXPECT_EQ(d.Item<ui::Picture>(CPowerRankDlg::kBannerId).Image().id, CPowerRankDlg::kBannerBitmap);
    });
}

// ---- team statistics -------------------------------------------------------------------------------

std::unique_ptr<TeamStatRecord[]> TeamStatsOfFour() {
    // All kMaxTeams records are allocated and zeroed even though only four teams are set, so the
    // unused records hold zeros.
    auto stats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
    for (int t = 0; t < kMaxTeams; ++t) stats[t].fill(0);
    // Rushes and pass attempts are 400 for every team, and indices 19 and 20 receive the opponent
    // fumbles and interceptions. The margin is those two less fumbles lost and interceptions
    // thrown; for team 0 that is 4 + 4 - 2 - 3 = +3.
    auto set = [&](int t, int games, int rushYds, int passYds, int fumbles, int ints, int oppFumbles,
                   int oppInts, int conv, int att) {
        TeamStatRecord& r = stats[t];
        r[ts::kGames] = games;
        r[ts::kRushes] = 400;
        r[ts::kRushYds] = rushYds;
        r[ts::kPassAtt] = 400;
        r[ts::kPassYds] = passYds;
        r[ts::kFumblesLost] = fumbles;
        r[ts::kIntsThrown] = ints;
        r[19] = oppFumbles;
        r[20] = oppInts;
        r[ts::kThirdConv] = conv;
        r[ts::kThirdAtt] = att;
    };
    set(0, 16, 1600, 3200, 2, 3, 4, 4, 50, 100);   // margin +3
    set(1, 16, 1700, 4000, 2, 3, 3, 2, 100, 100);  // margin 0, every third down converted
    set(2, 16, 1500, 2400, 2, 2, 1, 1, 40, 100);   // margin -2
    set(3, 10, -5, 0, 0, 0, 0, 0, 0, 0);           // lost yards on the ground, no third downs
    return stats;
}

// Each test gets fresh stats and a fresh schedule. Both are declared before dialog, so they are
// built before it and outlive it. Team 2 is the human team, and Austin and Boston form conference
// 1. All three radios start at 0, which the next test checks as offensive totals, all teams and
// highest first.
struct TeamStatFixture {
    std::unique_ptr<TeamStatRecord[]> stats = TeamStatsOfFour();
    std::unique_ptr<CSchedule> schedule = ScheduleOfTeamZero();
    CTeamStatDlg dialog;
    TeamStatFixture() {
        dialog.m_teamCount = 4;
        dialog.m_humanTeam = 2;
        dialog.m_teamLabels[0] = "Austin";
        dialog.m_teamLabels[1] = "Boston";
        dialog.m_teamLabels[2] = "**Chicago";
        dialog.m_teamLabels[3] = "Denver";
        dialog.m_conferences[0] = dialog.m_conferences[1] = 1;
        dialog.m_conferences[2] = dialog.m_conferences[3] = 2;
        dialog.m_pTeamStats = stats.get();
        dialog.m_teamFullNames = kFullNames;
        dialog.m_pSchedule = schedule.get();
        dialog.m_viewRadio = dialog.m_filterRadio = dialog.m_sortRadio = 0;
    }
};

// Passing yards per game is pass yards over games, 4000/16 = 250.0 for Boston. The totals row
// divides the league sums, 9600 yards over 58 games = 165.5, and stays last.
TEST_F(LeagueTablesTest, TeamStatisticsOpenOnPassingYardsPerGameWithTheTotalsLast) {
    TeamStatFixture f;
    Run<CTeamStatDlg>(f.dialog, [](CTeamStatDlg& d) {
        const auto& list = d.Item<ui::ListView>(CTeamStatDlg::kListId);
        // Passing one id as both bounds checks just that button.
        EXPECT_EQ(d.GetCheckedRadioButton(CTeamStatDlg::kOffensiveTotalsId, CTeamStatDlg::kOffensiveTotalsId),
                  CTeamStatDlg::kOffensiveTotalsId);
        EXPECT_EQ(d.IsDlgButtonChecked(CTeamStatDlg::kAllTeamsId), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(CTeamStatDlg::kHighestFirstId), 1);
        ASSERT_EQ(list.GetColumnCount(), 11);
        EXPECT_EQ(list.Column(9).heading, "YPG");
        EXPECT_EQ(Column(list, 0),
                  (std::vector<std::string>{"Boston", "Austin", "**Chicago", "Denver", "League Totals"}));
        EXPECT_EQ(Column(list, 9), (std::vector<std::string>{"250.0", "200.0", "150.0", "0.0", "165.5"}));
        EXPECT_EQ(list.GetItemText(3, 4), "-0.5");  // Denver's rushing yards per game keep their sign
        EXPECT_EQ(list.GetItemImage(0), 5);
        EXPECT_EQ(list.GetItemImage(2), 6);
        EXPECT_EQ(list.GetItemImage(4), 1);
        // Saved to show that switching views keeps the team column's width.
        const int teamWidth = list.GetColumnWidth(0);

        // The American filter keeps the conference-1 teams and names the totals row after the
        // conference.
        d.Click(CTeamStatDlg::kAmericanId);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Boston", "Austin", "American Conference"}));
        // Lowest first reverses the team rows by passing yards, 200 before 250, while the totals
        // stay last.
        d.Click(CTeamStatDlg::kLowestFirstId);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Austin", "Boston", "American Conference"}));
        // Both radios go back, so the views below start from all teams, highest first.
        d.Click(CTeamStatDlg::kAllTeamsId);
        d.Click(CTeamStatDlg::kHighestFirstId);

        // The turnover view sorts by margin, highest first: Austin at +3 on top and Chicago at -2
        // on row 3. A positive margin gets a plus sign and zero gets none.
        d.Click(CTeamStatDlg::kTurnoverSummaryId);
        ASSERT_EQ(list.GetColumnCount(), 8);
        EXPECT_EQ(list.Column(7).heading, "Margin");
        EXPECT_EQ(list.GetItemText(0, 0), "Austin");
        EXPECT_EQ(list.GetItemText(0, 7), "+3");
        EXPECT_EQ(list.GetItemText(3, 7), "-2");
        EXPECT_EQ(list.GetItemText(1, 7), "0");
        EXPECT_EQ(list.GetItemText(4, 0), "League Totals");

        d.Click(CTeamStatDlg::kMiscellaneousId);
        ASSERT_EQ(list.GetColumnCount(), 9);
        // Rows are found by item data: the team index, or 42 for the totals. The third-down rate
        // is conversions over attempts: 100/100 = 1.000, 0/0 prints .000, and the totals give
        // 190/300 = .633.
        EXPECT_EQ(list.GetItemText(list.FindItemByData(1), 3), "1.000");
        EXPECT_EQ(list.GetItemText(list.FindItemByData(3), 3), ".000");
        EXPECT_EQ(list.GetItemText(list.FindItemByData(42), 3), ".633");
        EXPECT_EQ(list.GetColumnWidth(0), teamWidth);
    });
}

// Clicking the team column sorts by label text, so the leading ** puts Chicago first and League
// Totals falls after Denver; lowest first then reverses every row, totals included.
TEST_F(LeagueTablesTest, TeamStatisticsSortByTheTeamColumnBothWaysAndKeepTheTotalsLastOtherwise) {
    TeamStatFixture f;
    Run<CTeamStatDlg>(f.dialog, [](CTeamStatDlg& d) {
        auto& list = d.Item<ui::ListView>(CTeamStatDlg::kListId);
        list.UserClickColumn(0);
        EXPECT_EQ(Column(list, 0),
                  (std::vector<std::string>{"**Chicago", "Austin", "Boston", "Denver", "League Totals"}));
        d.Click(CTeamStatDlg::kLowestFirstId);  // the clicked column stays the sort column
        EXPECT_EQ(Column(list, 0),
                  (std::vector<std::string>{"League Totals", "Denver", "Boston", "Austin", "**Chicago"}));
        // Denver's -5 sorts below every other team's rushing yards.
        list.UserClickColumn(3);  // rushing yards, lowest first: the totals stay last
        EXPECT_EQ(Column(list, 0),
                  (std::vector<std::string>{"Denver", "**Chicago", "Austin", "Boston", "League Totals"}));
    });
}

// The totals row (data 42) opens nothing when double-clicked. The schedule handler is registered
// only after that check, and then Denver's row opens its regular-season schedule.
TEST_F(LeagueTablesTest, TeamStatisticsDoubleClickOpensATeamsScheduleAndNothingForTheTotals) {
    TeamStatFixture f;
    Run<CTeamStatDlg>(f.dialog, [this](CTeamStatDlg& d) {
        auto& list = d.Item<ui::ListView>(CTeamStatDlg::kListId);
        list.UserDoubleClick(list.FindItemByData(42));
        EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 0);
        ExpectSchedule(3, CScheduleDlg::kRegularSeason);
        list.UserDoubleClick(list.FindItemByData(3));
        EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 1);
    });
}

// ---- team performances -----------------------------------------------------------------------------

TEST_F(LeagueTablesTest, TeamPerformancesSortByWinsThenByAClickedColumnAndOpenSchedules) {
    // Only all-time wins and championships are set, for three teams; the list opens sorted by
    // wins, highest first.
    auto stats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
    for (int t = 0; t < kMaxTeams; ++t) stats[t].fill(0);
    const int wins[] = {10, 30, 20};
    const int titles[] = {2, 0, 1};
    for (int t = 0; t < 3; ++t) {
        stats[t][ts::kAllTimeWins] = wins[t];
        stats[t][ts::kChampionships] = titles[t];
    }
    auto schedule = ScheduleOfTeamZero();
    CTeamVicDlg dialog;
    dialog.m_teamCount = 3;
    dialog.m_teamLabels = {"Austin", "Boston", "**Chicago"};
    dialog.m_teamFullNames = kFullNames;
    dialog.m_pTeamStats = stats.get();
    dialog.m_pSchedule = schedule.get();
    Run<CTeamVicDlg>(dialog, [this](CTeamVicDlg& d) {
        auto& list = d.Item<ui::ListView>(CTeamVicDlg::kListId);
        EXPECT_EQ(list.Column(4).heading, "Champs");
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Boston", "**Chicago", "Austin"}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"30", "20", "10"}));
        EXPECT_EQ(list.GetItemImage(0), CTeamVicDlg::kTeamImage);
        // The team column sorts by label text, so the ** label comes first.
        list.UserClickColumn(0);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"**Chicago", "Austin", "Boston"}));
        // Championships sort highest first: Austin 2, Chicago 1, Boston 0.
        list.UserClickColumn(4);
        EXPECT_EQ(Column(list, 4), (std::vector<std::string>{"2", "1", "0"}));
        // Item data is the team index, so data 1 is Boston, and its schedule opens on the regular
        // season.
        ExpectSchedule(1, CScheduleDlg::kRegularSeason);
        list.UserDoubleClick(list.FindItemByData(1));
        EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 1);
    });
}

}  // namespace
