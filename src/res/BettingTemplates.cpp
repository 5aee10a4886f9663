// Dialog template of the betting board.
#include "info/Betting.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {

void RegisterBettingTemplates() {
    using namespace ui::tpl;
    using D = CBettingDlg;
    std::vector<ui::Node> cells;
    for (int r = 0; r < D::kRows; ++r) {
        // Every team button starts a group of its own: a click checks it without unchecking the
        // other, which the board unchecks itself.
        cells.push_back(Radio(D::VisitorId(r), "").Group());
        cells.push_back(Radio(D::HomeId(r), "").Group());
        cells.push_back(Text(D::LabelId(r), "Bet:"));
        cells.push_back(Edit(D::AmountId(r)).Width(50));
        cells.push_back(Spin(D::SpinId(r)));
    }
    ui::RegisterTemplate(
        Template(D::IDD, "Betting Summary")
            .Size(395, 285)
            .Body(Column({
                Row({Button(D::kPreviousWeekId, "&Previous Week"), Button(D::kNextWeekId, "&Next Week"),
                     Stretch()}),
                GroupBox("Minimum bet is $10,000, maximum bet is $100,000.", {Grid(5, cells)}),
                Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")}),
            })));
}

}  // namespace res
