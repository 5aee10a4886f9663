// Dialog templates of the scoreboard.
#include "platform/Template.h"
#include "res/DialogTemplates.h"

namespace res {

void RegisterEngineTemplates() {
    using namespace ui::tpl;
    // One ui::RegisterTemplate(Template(id, caption)...) per dialog of this family.
}

}  // namespace res
