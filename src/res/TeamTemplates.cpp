// Dialog templates of team management.
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {

void RegisterTeamTemplates() {
    using namespace ui::tpl;
    // One ui::RegisterTemplate(Template(id, caption)...) per dialog of this family.
    RegisterPlayerCardTemplates();
    RegisterDepthChartTemplates();
    RegisterRosterTemplates();
    RegisterScoutOverTemplates();
    RegisterStaffTemplates();
    RegisterRecommendTemplates();
    RegisterTradeTemplates();
}

}  // namespace res
