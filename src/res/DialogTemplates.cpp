// Registration of every dialog template of the game.
#include "res/DialogTemplates.h"

#include "platform/Graphics.h"

namespace res {

void RegisterDialogTemplates() {
    static const bool registered = [] {
        // The start-up's windows (the splash and the task list) come from these two families; the
        // others, with their pictures, are registered when one of their dialogs or pictures is
        // first looked up. No two families register the same id, so the order makes no difference.
        RegisterShellTemplates();
        RegisterTaskTemplates();
        ui::RegisterOnFirstMiss([] {
            RegisterEngineTemplates();
            RegisterSeasonTemplates();
            RegisterTeamTemplates();
            RegisterInfoTemplates();
            RegisterGameFileTemplates();
        });
        return true;
    }();
    (void)registered;
}

}  // namespace res
