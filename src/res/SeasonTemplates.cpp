// Dialog templates of the week board, the drafts and the season dialogs.
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "res/TemplateParts.h"
#include "season/DraftOrder.h"
#include "season/Simulate.h"

namespace res {
namespace {

using namespace ui::tpl;

void RegisterWeekBoard() {
    using D = CSimulateDlg;
    // Three captionless group boxes of six games each make eighteen rows.
    std::vector<ui::Node> columns;
    for (int c = 0; c < 3; ++c) {
        std::vector<ui::Node> rows;
        for (int r = 0; r < 6; ++r) {
            // Controls are read from kRowControls at 6 * c + r, so column 0 shows entries 0-5,
            // column 1 entries 6-11 and column 2 entries 12-17.
            const D::RowControls& k = D::kRowControls[static_cast<std::size_t>(6 * c + r)];
            ui::Node select = Radio(k.select, "");
            if (c == 0 && r == 0) select.Group();  // the eighteen selection buttons are one group
            // Each game row is an unlabelled radio beside two lines, away team over home team,
            // with each score right-aligned after its team.
            rows.push_back(Row({select, Column({Row({Text(k.awayText), Text(k.awayScore).Right()}),
                                                Row({Text(k.homeText), Text(k.homeScore).Right()})})}));
        }
        columns.push_back(GroupBox("", rows));
    }
    // With integer division the banner row comes to 412 * 4466 / 10000 = 183 by 299 * 1003 / 10000
    // = 29.
    ui::RegisterTemplate(
        Template(D::IDD, "Simulate Games")
            .Size(412, 299)
            .Body(Column({
                // The banner is stretched over 0.4466 of the board's width and 0.1003 of its height.
                BannerRow(D::kBannerId, D::kBannerBitmap, 412 * 4466 / 10000, 299 * 1003 / 10000),
                Row(columns),
                Check(D::kViewScoreboardId, "&View scoreboard when simulating"),
                Row({Button(D::kSimulateSelectedId, "Simulate &Selected Game Only"),
                     Button(D::kSimulateWeekId, "Simulate Entire &Week"),
                     Button(D::kPreviousWeekId, "&Previous Week"), Button(D::kNextWeekId, "&Next Week")}),
                Row({Button(D::kSimulateExhibitionId, "Simulate &Exhibition Games"),
                     Button(D::kSimulateUntilPlayoffsId, "Simulate &Until Playoffs"),
                     Button(D::kSimulateYearId, "Simulate Entire &Year"), Button(D::kBettingId, "Betting"),
                     DefButton(ui::IdOk, "Exit")}),
            })));
}

void RegisterDraftOrder() {
    using D = CDraftOrderDlg;
    // Unlike the week board, no Size is set; the headerless owner-drawn list and a 50-wide Exit
    // make up the whole dialog.
    ui::RegisterTemplate(Template(D::IDD, "Draft Order")
                             .Body(Column({ListView(D::kListId).OwnerDraw().NoHeader().Size(190, 200),
                                           Buttons({DefButton(ui::IdOk, "Exit").Width(50)})})));
}

}  // namespace

void RegisterSeasonTemplates() {
    // The week board and draft order are registered by this file's own helpers, then the expansion
    // and draft dialogs through their own registration functions.
    RegisterWeekBoard();
    RegisterDraftOrder();
    RegisterExpansionTemplates();
    RegisterDraftTemplates();
}

}  // namespace res
