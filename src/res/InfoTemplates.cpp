// Dialog templates of league information, records and franchise business.
#include "platform/Template.h"
#include "info/Oskerby.h"
#include "res/DialogTemplates.h"

namespace res {

void RegisterInfoTemplates() {
    using namespace ui::tpl;
    // One ui::RegisterTemplate(Template(id, caption)...) per dialog of this family.
    RegisterPlayerBookTemplates();
    RegisterLeagueTableTemplates();
    ui::RegisterTemplate(Template(COskerbyDlg::IDD, "Evaluation")
                             .Body(Column({Picture(COskerbyDlg::kPictureId),
                                           Row({DefButton(ui::IdOk, "Continue"), Button(COskerbyDlg::kRetireId, "Retire")})})));
    RegisterBettingTemplates();
}

}  // namespace res
