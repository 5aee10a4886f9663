// Dialog templates of league information, records and franchise business.
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {

void RegisterInfoTemplates() {
    using namespace ui::tpl;
    // One ui::RegisterTemplate(Template(id, caption)...) per dialog of this family.
    RegisterPlayerBookTemplates();
    RegisterLeagueTableTemplates();
    RegisterBettingTemplates();
    RegisterBusinessTemplates();
}

}  // namespace res
