// Dialog templates of the week board, the drafts and the season dialogs.
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {

void RegisterSeasonTemplates() {
    using namespace ui::tpl;
    // One ui::RegisterTemplate(Template(id, caption)...) per dialog of this family.
}

}  // namespace res
