// Dialog templates of the two depth charts and the game plan, and the cursors over the depth charts.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/DragDrop.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "team/DepthDef.h"
#include "team/DepthOff.h"
#include "team/TPrefDlg.h"

namespace res {
namespace {

using namespace ui::tpl;

// One shared width for every depth-chart slot box.
constexpr int kSlotWidth = 64;

// Slots are read-only, so a name can only get there by dragging a roster entry in, not by typing.
ui::Node Slot(int id) {
    return Edit(id).ReadOnly().Width(kSlotWidth);
}

// With the default kNoId the box gets no id. The defense passes one so its dialog can find each
// group box.
ui::Node SlotGroup(std::string caption, std::vector<int> ids, int groupBoxId = ui::kNoId) {
    std::vector<ui::Node> slots;
    for (int id : ids) slots.push_back(Slot(id));
    ui::Node box = GroupBox(std::move(caption), std::move(slots));
    if (groupBoxId != ui::kNoId) box.Id(groupBoxId);
    return box;
}

// The 46 roster entries in two columns (entries 0..22 and 23..45) under their note.
ui::Node RosterEntries() {
    // Entries with an index below 23 go in the left column and the rest in the right. Each starts
    // with kBlankEntryText at width 110.
    std::vector<ui::Node> left;
    std::vector<ui::Node> right;
    for (int i = 0; i < kRosterEntries; ++i)
        (i < 23 ? left : right)
            .push_back(Text(CDepthChartDlg::LabelId(i), std::string(kBlankEntryText)).Width(110));
    return Column({Label("Double-click list for scouting report on player"),
                   GroupBox("Drag Players into Depth Chart", {Row({Column(left), Column(right)})})});
}

ui::Node OkCancel() {
    return Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")});
}

void RegisterOffense() {
    using D = CDepthOffDlg;
    // Makes a box of three consecutive slot ids starting at a position's first. For dc::kQB the
    // slots are SlotId(kQB), SlotId(kQB + 1) and SlotId(kQB + 2), so each position needs three
    // consecutive indexes.
    auto group = [](std::string caption, int first) {
        return SlotGroup(std::move(caption), {D::SlotId(first), D::SlotId(first + 1), D::SlotId(first + 2)});
    };
    // The grid has 14 cells in 5 columns, filling two rows and four cells of a third. The cells
    // are eleven three-slot positions, one column stacking punter and kicker with a single slot
    // each, and the two return groups.
    ui::RegisterTemplate(
        Template(D::IDD, "Depth Chart - Offense")
            .Size(483, 275)
            .Font("Arial", 7)
            .Body(Column({
                Row({Column({Grid(5, {group("Quarterback", dc::kQB), group("Running Back", dc::kRB),
                                      group("Fullback", dc::kFB), group("Tight End", dc::kTE),
                                      group("Split End", dc::kSE), group("Wide Receiver", dc::kWR),
                                      group("Left Tackle", dc::kLT), group("Left Guard", dc::kLG),
                                      group("Center", dc::kC), group("Right Guard", dc::kRG),
                                      group("Right Tackle", dc::kRT),
                                      Column({SlotGroup("Punter", {D::SlotId(dc::kP)}),
                                              SlotGroup("Kicker", {D::SlotId(dc::kK)})}),
                                      group("Punt Return", dc::kPR), group("Kick Return", dc::kKR)}),
                             Row({Button(D::kRecommendId, "&Scout Recommendations"), Stretch()}), Stretch()}),
                     RosterEntries()}),
                OkCancel(),
            })));
}

// One box per group: three slots SlotId(g, 0..2), caption GroupCaption(g, 0) and box id
// kFirstGroupBoxId + g.
void RegisterDefense() {
    using D = CDepthDefDlg;
    std::vector<ui::Node> groups;
    for (int g = 0; g < D::kGroups; ++g)
        groups.push_back(SlotGroup(D::GroupCaption(g, 0), {D::SlotId(g, 0), D::SlotId(g, 1), D::SlotId(g, 2)},
                                   D::kFirstGroupBoxId + g));
    // The alignment box is the grid's last cell. Group on the 4-3 radio makes the two radios one
    // exclusive pair.
    groups.push_back(
        GroupBox("Alignment", {Radio(D::k43Id, "&4-3 Defense").Group(), Radio(D::k34Id, "&3-4 Defense")}));
    // Four columns, but the same size and font as the offense chart.
    ui::RegisterTemplate(
        Template(D::IDD, "Depth Chart - Defense")
            .Size(483, 275)
            .Font("Arial", 7)
            .Body(Column({
                Row({Column({Grid(4, std::move(groups)),
                             Row({Button(D::kRecommendId, "&Scout Recommendations"), Stretch()}), Stretch()}),
                     RosterEntries()}),
                OkCancel(),
            })));
}

// One setting: its read-only digit box and the spinner beside it.
ui::Node Setting(int k) {
    using D = CTPrefDlg;
    // The digit box is read-only and numeric, so a value changes only through its spinner. The
    // trailing Stretch keeps the pair at the left.
    return Row({Edit(D::EditId(k)).ReadOnly().Number().Right().Width(18), Spin(D::SpinId(k)), Stretch()});
}

// Settings are addressed by index k. The run grid uses k = 4 * down + column, so third down with
// 8-10 yards to go is 4 * 2 + 2 = 10.
void RegisterGamePlan() {
    using D = CTPrefDlg;
    // An empty corner and four column headings make the five header cells for Grid(5); each down
    // then adds its label and four settings.
    std::vector<ui::Node> grid = {Empty(), Label("1-2 Yds to Go").Center(), Label("3-7 Yds to Go").Center(),
                                  Label("8-10 Yds to Go").Center(), Label("11+ Yds to Go").Center()};
    const char* downs[] = {"First Down", "Second Down", "Third Down", "Fourth Down"};
    for (int down = 0; down < 4; ++down) {
        grid.push_back(Label(downs[down]));
        for (int column = 0; column < 4; ++column) grid.push_back(Setting(4 * down + column));
    }
    // Pass distances are settings kPassMix + 0 to 4, each shown as label and setting in a
    // two-column grid.
    std::vector<ui::Node> pass;
    const char* passNames[] = {"Screen", "1-10 Yards", "11-20 Yards", "21-30 Yards", "31+ Yards"};
    for (int m = 0; m < 5; ++m) {
        pass.push_back(Label(passNames[m]));
        pass.push_back(Setting(gp::kPassMix + m));
    }
    // The seven run directions are settings kRunMix + 0 to 6, each a column with its label over
    // its setting.
    std::vector<ui::Node> run;
    const char* runNames[] = {"LE", "LT", "LG", "C", "RG", "RT", "RE"};
    for (int m = 0; m < 7; ++m)
        run.push_back(Column({Label(runNames[m]).Center(), Setting(gp::kRunMix + m)}));
    // Top to bottom: run grid, fourth-down willingness, pass and run mixes side by side, red-zone
    // willingness, then OK and Cancel.
    ui::RegisterTemplate(
        Template(D::IDD, "Team Preferences")
            .Size(307, 245)
            .Font("Arial", 8)
            .Body(Column({
                GroupBox("Run percentage in normal situations", {Grid(5, std::move(grid))}),
                Row({Label("Willingness to go for it on fourth down (50 = average)"), Stretch(),
                     Setting(gp::kFourthDownWillingness)}),
                Row({GroupBox("Pass distance attempt by percentage in normal situations",
                              {Grid(2, std::move(pass))}),
                     GroupBox("Run direction by percentage", {Row(std::move(run)), Stretch()})}),
                Row({Label("Willingness to run the ball inside the opponent's 20-yard line (50 = average)"),
                     Stretch(), Setting(gp::kRedZoneRunWillingness)}),
                OkCancel(),
            })));
}

// The cursors: an arrow whose tip is the hot spot (8, 8), black outline and white inside; the one
// over entries and slots carries a small card, the player being dragged.
ui::Bitmap ArrowCursor(bool withCard) {
    // Every pixel is cleared to transparent first, so only what is drawn below shows.
    ui::Bitmap b(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) b.SetTransparent(x, y);
    const ui::Color black = ui::Rgb(0, 0, 0);
    const ui::Color white = ui::Rgb(255, 255, 255);
    // The arrow: rows 8..24 widen by one pixel a row up to row 19, then the tail.
    for (int y = 8; y <= 23; ++y) {
        // Traced: width is 0 at row 8 and 11 at row 19. After that it narrows by two a row: 9 at
        // row 20 and 3 at row 23.
        const int width = y <= 19 ? y - 8 : 19 - 8 - (y - 19) * 2;
        for (int x = 8; x <= 8 + std::max(width, 0); ++x) {
            // Black marks the left column, the right end of each row, the top row 8 and row 19;
            // everything inside is white.
            const bool edge = x == 8 || x == 8 + width || y == 19 || y == 8;
            b.SetPixel(x, y, edge ? black : white);
        }
    }
    // The tail is a stem three pixels wide (x 12 to 14) from row 19 to 26, outlined on both sides
    // and at the bottom.
    for (int y = 19; y <= 26; ++y)
        for (int x = 12; x <= 14; ++x) b.SetPixel(x, y, (x == 12 || x == 14 || y == 26) ? black : white);
    // The card is a 13 x 10 rectangle at x 18 to 30, y 20 to 29 with a black border. Rows 21, 24
    // and 27 have short black lines from x 21 to 27.
    if (withCard) {
        for (int y = 20; y <= 29; ++y)
            for (int x = 18; x <= 30; ++x)
                b.SetPixel(x, y,
                           (x == 18 || x == 30 || y == 20 || y == 29 || (y % 3 == 0 && x > 20 && x < 28))
                               ? black
                               : white);
    }
    return b;
}

}  // namespace

// After the three templates, the two cursors are registered. Both use the hot spot (8, 8), the
// arrow's tip: kDepthControlCursor carries the card and kDepthDialogCursor is the plain arrow.
void RegisterDepthChartTemplates() {
    RegisterOffense();
    RegisterDefense();
    RegisterGamePlan();
    ui::RegisterCursor(kDepthControlCursor, {ArrowCursor(true), ui::Point{8, 8}});
    ui::RegisterCursor(kDepthDialogCursor, {ArrowCursor(false), ui::Point{8, 8}});
}

}  // namespace res
