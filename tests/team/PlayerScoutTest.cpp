// The scouting report: the rows of each position, the scouted figures, the future improvement of a
// young player, the caption and the team.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "team/CardFixture.h"
#include "team/PlayerScout.h"

namespace {

using namespace cardtest;
using R = CPlayerScoutDlg;

struct Report {
    std::string caption, team;
    std::vector<std::string> labels;
    std::vector<int> icons;
    std::vector<long> bars;
};

// Registers a one-time handler for the scouting dialog before DoModal runs, so the handler can
// read what the dialog shows while it is open. The handler's OK click ends the dialog. The Report
// is filled only inside the handler, so it is empty if the dialog never opens.
Report Open(CardLeague& l, int i, const std::string& teamText = "City0 Nicks0") {
    Report r;
    l.host.OnDialogOnce(R::IDD, [&](ui::Dialog& d) {
        r.caption = d.Caption();
        r.team = d.GetDlgItemText(R::kTeamTextId);
        const auto& list = d.Item<ui::ListView>(R::kListId);
        // Every report has exactly two columns whatever the position, so this check runs again on
        // each Open call.
        EXPECT_EQ(list.GetColumnCount(), 2);
        EXPECT_EQ(list.Column(0).heading, "Attribute");
        EXPECT_EQ(list.Column(1).heading, "Rating");
        for (int row = 0; row < list.GetItemCount(); ++row) {
            r.labels.push_back(list.GetItemText(row, 0));
            r.icons.push_back(list.GetItemImage(row));
            // The item data of each row holds the bar value, not an index, so it is kept as a
            // number beside the label and image.
            r.bars.push_back(static_cast<long>(list.GetItemData(row)));
        }
        d.Click(ui::IdOk);
    });
    // The name and position code are fixed, so the caption always reads "Last1, First1  QB", even
    // for players of other positions.
    R dlg;
    dlg.m_pPlayers = l.players.data();
    dlg.m_playerIndex = i;
    dlg.m_playerName = "Last1, First1";
    dlg.m_positionCode = "QB";
    dlg.m_teamText = teamText;
    dlg.DoModal();
    return r;
}

// Field 15 is shown on a 0..100 scale as (x − 375) × 2 / 5. So 380 shows 2 and 625 shows 100.
// Field 130 is shown as the value plus half the shift, held to 0..98 and then raised by 1. The
// dialog and the league logic must give the same figure in every case.
TEST(PlayerScoutTest, ScoutedFiguresShiftTheTruthByTheScoutsError) {
    CardLeague l;
    const int i = l.Add(kHuman + 1, kPosQB);
    const struct {
        int accuracy, error, field, truth, shown;
    } cases[] = {
        {99, 20, 15, 500, 46},   // a perfect scout reads 10 low: (490 - 375) x 2 / 5
        {0, 0, 15, 500, 38},     // shift -30
        {0, 39, 15, 500, 61},    // shift +29
        {50, 10, 15, 300, 2},    // held at 380 first
        {99, 39, 15, 640, 100},  // held at 625
        {99, 39, 130, 95, 99},   // 95 + 9 / 2, held at 98, plus 1
        {99, 20, 130, 1, 1},     // 1 - 5 held at 0, plus 1
        {0, 0, 130, 50, 36},     // 50 - 15 + 1
    };
    // The dialog and the logic read the same players array, so each case's writes reach both of
    // them without reopening anything.
    CPlayerScoutDlg dlg;
    dlg.m_pPlayers = l.players.data();
    dlg.m_playerIndex = i;
    CLeagueLogic logic;
    logic.m_pPlayers = l.players.data();
    for (const auto& c : cases) {
        // One player is reused across the cases, so each case writes all three values its result
        // depends on.
        l.P(i)[pl::kScoutAccuracy] = c.accuracy;
        l.P(i)[pl::kScoutErrorDraw] = c.error;
        l.P(i)[c.field] = c.truth;
        EXPECT_EQ(dlg.ScoutedValue(c.field), c.shown) << c.accuracy << "/" << c.error << " " << c.truth;
        EXPECT_EQ(logic.UserScoutedAttribute(i, c.field), c.shown);
    }
}

TEST(PlayerScoutTest, RowsIconsAndFutureImprovementByPosition) {
    CardLeague l;
    const int qb = l.Add(kTeamCodeFreeAgent, kPosQB);
    l.P(qb)[pl::kExperience] = 3;
    l.P(qb)[pl::kPotential] = 95;
    l.P(qb)[pl::kScoutErrorDraw] = 39;  // shift +9
    // The team line simply shows the text passed in, here "Free Agent".
    const Report rookie = Open(l, qb, "Free Agent");
    EXPECT_EQ(rookie.caption, "Last1, First1  QB");
    EXPECT_EQ(rookie.team, "Free Agent");
    EXPECT_EQ(rookie.labels, (std::vector<std::string>{"Short Passes", "Medium Passes", "Long Passes",
                                                       "Very Long Passes", "Third Down", "Interceptions",
                                                       "Pass Distance", "Future Improvement"}));
    // The Future Improvement row alone uses image 13, while each passing row uses image 1.
    EXPECT_EQ(rookie.icons, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 13}));
    // A shift of +9 makes the read value 509, which shows as 53.
    EXPECT_EQ(rookie.bars.front(), (509 - 375) * 2 / 5);
    EXPECT_EQ(rookie.bars.back(), 99);

    l.P(qb)[pl::kExperience] = 4;  // a veteran in his fourth season has none
    // With experience 4 the improvement row is dropped, leaving the seven passing rows.
    EXPECT_EQ(Open(l, qb).labels.size(), 7u);

    // Expected rows and images for each position. A position code of 0 gives a report with no rows
    // at all.
    const struct {
        int position;
        std::vector<std::string> labels;
        std::vector<int> icons;
    } cases[] = {
        {kPosRB,
         {"Breakaway Runs", "Short Distance", "Third Down", "Yards Per Carry", "Pass Catching", "Fumbles",
          "Endurance"},
         {2, 2, 2, 2, 4, 2, 13}},
        {kPosFB,
         {"Run Blocking", "Short Distance", "Third Down", "Yards Per Carry", "Pass Catching",
          "3rd Down Passes", "Fumbles"},
         {6, 2, 2, 2, 4, 4, 2}},
        {kPosTE,
         {"Completion Pct", "Yards Per Catch", "Catch Frequency", "Third Down", "Fumbles", "Run Blocking"},
         {4, 4, 4, 4, 4, 6}},
        {kPosWR,
         {"Completion Pct", "Yards Per Catch", "Catch Frequency", "Third Down", "Punt Returns",
          "Kick Returns", "Fumbles"},
         {4, 4, 4, 4, 9, 9, 4}},
        {kPosT, {"Run Blocking", "Pass Blocking"}, {6, 6}},
        {kPosP, {"Punt Distance", "Punts Returned", "Punts Inside 20"}, {9, 9, 9}},
        {kPosK, {"Field Goals", "FG Distance"}, {9, 9}},
        {kPosDT, {"Run Defense", "Pass Rush"}, {11, 11}},
        {kPosLB, {"Run Defense", "Pass Rush", "Pass Defense"}, {11, 11, 14}},
        {kPosS, {"Run Defense", "Pass Defense", "Punt Returns", "Kick Returns"}, {11, 14, 9, 9}},
        {0, {}, {}},
    };
    for (const auto& c : cases) {
        // A fresh player is added for each position, so no earlier case's values carry over.
        const int i = l.Add(kHuman + 1, c.position);
        const Report r = Open(l, i);
        EXPECT_EQ(r.labels, c.labels) << c.position;
        EXPECT_EQ(r.icons, c.icons) << c.position;
        for (long bar : r.bars) EXPECT_EQ(bar, 46) << c.position;  // 500 read by a perfect scout
    }
}

// Opening the report from the card's button shows the team of the player's own team code, not the
// team the card was opened for. The caption in this path reads first name first. The card asks for
// no refresh, and exactly one scouting dialog opens.
TEST(PlayerScoutTest, TheCardOpensItWithTheTeamItNames) {
    const struct {
        int teamCode, cardTeam;
        const char* team;
    } cases[] = {{kHuman + 1, kHuman, "City0 Nicks0"},
                 {kOther + 1, kOther, "City2 Nicks2"},
                 {kOther + 1, kHuman, "City2 Nicks2"},
                 {kTeamCodeFreeAgent, kOther, "Free Agent"}};
    for (const auto& c : cases) {
        CardLeague l;
        const int i = l.Add(c.teamCode, kPosK);
        // The handler must be registered before l.Open, because the card opens the scouting dialog
        // from inside its own modal run.
        l.host.OnDialogOnce(R::IDD, [&](ui::Dialog& d) {
            EXPECT_EQ(d.Caption(), "First1 Last1  K");
            EXPECT_EQ(d.GetDlgItemText(R::kTeamTextId), c.team);
            d.Click(ui::IdOk);
        });
        const auto flags =
            l.Open(i, c.cardTeam, [](CPlayerViewDlg& d) { d.Click(CPlayerViewDlg::kScoutingReportId); });
        EXPECT_EQ(flags.refresh, 0);
        EXPECT_EQ(l.host.DialogCount(R::IDD), 1);
    }
}

}  // namespace
