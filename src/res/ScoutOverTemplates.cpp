// Dialog template of the scout overview.
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "team/ScoutOver.h"

namespace res {

void RegisterScoutOverTemplates() {
    using namespace ui::tpl;
    using D = CScoutOverDlg;
    // A 330 by 190 owner-drawn list fills most of the 340 by 220 dialog, with Print and the
    // default Exit below.
    ui::RegisterTemplate(
        Template(D::IDD, "Scout Overview")
            .Size(340, 220)
            .Body(Column({ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(330, 190),
                          Buttons({Button(D::kPrintId, "Print"), DefButton(ui::IdOk, "Exit")})})));
}

}  // namespace res
