// Dialog templates of the scoreboard, and its pictures.
#include "engine/Scoreboard.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "res/ScoreboardIcons.h"

namespace res {
namespace {

using namespace ui::tpl;

// The board is a grid of square cells 8 dialog units across; an icon covers 2 x 2 cells, a caption
// 2 rows. The visitor's side is on the left, the home side mirrors it on the right, and the clock,
// the period and the distance are centred.
constexpr int kBoardCell = 8;
// 34 columns of 8 units make the board 272 units wide, which fits inside the dialog's 300.
constexpr int kBoardColumns = 34;
// 21 rows make it 168 units tall. The lowest statistics row starts at row 19 and covers two rows,
// so it ends on row 20, the last one.
constexpr int kBoardRows = 21;

// An icon picture, stretched over a 2 x 2 block whose top-left cell is (column, row).
ui::Node Icon(int id, int column, int row) {
    return Picture(id).StretchImage().At(column, row).Cover(2, 2);
}
// A centred label two rows high that spans the given number of columns.
ui::Node Caption(std::string text, int column, int row, int columns) {
    return Label(std::move(text)).Center().At(column, row).Cover(columns, 2);
}

ui::Node Board() {
    using D = CScoreboardDlg;
    // Home items mirror visitor items: a home item's column is 34 minus the visitor column minus
    // the width. For example, the visitor city at 0 spanning 12 mirrors to 22, the time-out icon
    // at 6 mirrors to 26, and the possession icon at 7 mirrors to 25.
    std::vector<ui::Node> cells = {
        Text(D::kVisitorCityId).Center().At(0, 0).Cover(12, 2),
        Caption("Time Remaining", 12, 0, 10),
        Text(D::kHomeCityId).Center().At(22, 0).Cover(12, 2),
        Caption("Quarter", 12, 5, 10),
        Caption("Time Outs", 0, 7, 6),
        Icon(D::kVisitorTimeoutsIcon, 6, 7),
        Icon(D::kPeriodIcon, 16, 7),
        Icon(D::kHomeTimeoutsIcon, 26, 7),
        Caption("Time Outs", 28, 7, 6),
        Caption("Down", 3, 10, 8),
        Caption("Yards to Go", 12, 10, 10),
        Caption("Ball On", 23, 10, 8),
        Icon(D::kDownIcon, 6, 12),
        Icon(D::kVisitorPossessionIcon, 7, 3),
        Icon(D::kHomePossessionIcon, 25, 3),
    };
    // Five clock digits at columns 12, 14, 16, 18 and 20 fill exactly the 12–21 span of the "Time
    // Remaining" caption above them.
    for (int k = 0; k < 5; ++k)
        cells.push_back(Icon(D::kClockIcons[static_cast<std::size_t>(k)], 12 + 2 * k, 2));
    // Three score digits per side: the visitor's at columns 0–5 and the home side's at 28–33,
    // mirrored.
    for (int k = 0; k < 3; ++k) {
        cells.push_back(Icon(D::kVisitorScoreIcons[static_cast<std::size_t>(k)], 2 * k, 3));
        cells.push_back(Icon(D::kHomeScoreIcons[static_cast<std::size_t>(k)], 28 + 2 * k, 3));
    }
    // The two yards-to-go digits sit at columns 15 and 17, centred within the caption's columns
    // 12–21.
    for (int k = 0; k < 2; ++k)
        cells.push_back(Icon(D::kToGoIcons[static_cast<std::size_t>(k)], 15 + 2 * k, 12));
    // The four ball-on icons cover columns 23–30, the same span as the "Ball On" caption.
    for (int k = 0; k < 4; ++k)
        cells.push_back(Icon(D::kBallOnIcons[static_cast<std::size_t>(k)], 23 + 2 * k, 12));
    // Caption k labels statistics row k, so this order must match the order of the icon ids.
    static const char* const kStatNames[] = {"First Downs", "Rushing Yardage", "Net Passing Yardage"};
    for (int row = 0; row < 3; ++row) {
        // Each statistics row uses six consecutive ids, the visitor's three and then the home
        // side's three. Row 2 therefore starts at kFirstStatIcon + 12.
        const int first = D::kFirstStatIcon + 6 * row;
        // The rows start at board rows 15, 17 and 19.
        const int top = 15 + 2 * row;
        for (int k = 0; k < 3; ++k) {
            // The visitor digits sit at columns 4, 6 and 8 and the home digits at 24, 26 and 28
            // (34 − 4 − 6 = 24), with the caption spanning columns 11–22 between them.
            cells.push_back(Icon(first + k, 4 + 2 * k, top));       // visitor
            cells.push_back(Icon(first + 3 + k, 24 + 2 * k, top));  // home
        }
        cells.push_back(Caption(kStatNames[row], 11, top, 12));
    }
    // Places every cell on the 8-unit grid and draws the board with the black-rectangle style.
    return Cells(kBoardCell, kBoardColumns, kBoardRows, std::move(cells)).With(ui::StyleBlackRect);
}

void RegisterScoreboard() {
    using D = CScoreboardDlg;
    ui::RegisterTemplate(Template(D::IDD, "Scoreboard")
                             .Size(300, 260)
                             .Body(Column({
                                 Board(),
                                 Edit(D::kPlayTextId).Multiline().ReadOnly().VScroll().Height(44),
                                 Row({Button(D::kPauseId, "Pause").Size(70, 14),
                                      Column({Label(">>>    Simulation Speed    >>>").Center(),
                                              Slider(D::kSpeedId).TicksTop().Size(120, 15)})
                                          .Tight(),  // the caption sits on the slider's ticks
                                      Button(D::kExitId, "Exit").Size(70, 14)}),
                             })));
    // The board's icons are registered here along with the template, so both arrive in the same
    // call.
    RegisterScoreboardIcons();
}

}  // namespace

void RegisterEngineTemplates() {
    // The scoreboard is this family's only dialog.
    RegisterScoreboard();
}

}  // namespace res
