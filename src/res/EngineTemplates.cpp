// Dialog templates of the scoreboard.
#include "engine/Scoreboard.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {
namespace {

using namespace ui::tpl;

// Three icon places in a row.
ui::Node Icons3(int a, int b, int c) { return Row({Picture(a), Picture(b), Picture(c)}); }

void RegisterScoreboard() {
    using D = CScoreboardDlg;
    std::vector<ui::Node> stats;
    for (int row = 0; row < 3; ++row) {
        const int v = D::kFirstStatIcon + 6 * row;
        static const char* const kNames[] = {"First Downs", "Rushing Yardage", "Net Passing Yardage"};
        stats.push_back(Row({Icons3(v, v + 1, v + 2), Label(kNames[row]).Center(), Icons3(v + 3, v + 4, v + 5)}));
    }
    ui::RegisterTemplate(
        Template(D::IDD, "Scoreboard")
            .Size(300, 260)
            .Body(Column({
                Row({Text(D::kVisitorCityId).Center(), Label("Time Remaining").Center(), Text(D::kHomeCityId).Center()}),
                Row({Picture(D::kClockIcons[0]), Picture(D::kClockIcons[1]), Picture(D::kClockIcons[2]),
                     Picture(D::kClockIcons[3]), Picture(D::kClockIcons[4])}),
                Row({Icons3(D::kVisitorScoreIcons[0], D::kVisitorScoreIcons[1], D::kVisitorScoreIcons[2]),
                     Picture(D::kVisitorPossessionIcon), Picture(D::kHomePossessionIcon),
                     Icons3(D::kHomeScoreIcons[0], D::kHomeScoreIcons[1], D::kHomeScoreIcons[2])}),
                Row({Label("Time Outs").Center(), Label("Quarter").Center(), Label("Time Outs").Center()}),
                Row({Picture(D::kVisitorTimeoutsIcon), Picture(D::kPeriodIcon), Picture(D::kHomeTimeoutsIcon)}),
                Row({Label("Down").Center(), Label("Yards to Go").Center(), Label("Ball On").Center()}),
                Row({Picture(D::kDownIcon), Picture(D::kToGoIcons[0]), Picture(D::kToGoIcons[1]),
                     Picture(D::kBallOnIcons[0]), Picture(D::kBallOnIcons[1]), Picture(D::kBallOnIcons[2]),
                     Picture(D::kBallOnIcons[3])}),
                stats[0],
                stats[1],
                stats[2],
                Edit(D::kPlayTextId).Multiline().ReadOnly().VScroll().Size(286, 44),
                Label(">>>    Simulation Speed    >>>").Center(),
                Row({Button(D::kPauseId, "Pause"), Slider(D::kSpeedId).TicksTop(), Button(D::kExitId, "Exit")}),
            })));
}

}  // namespace

void RegisterEngineTemplates() { RegisterScoreboard(); }

}  // namespace res
