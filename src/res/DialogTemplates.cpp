// Registration of every dialog template of the game.
#include "res/DialogTemplates.h"

namespace res {

void RegisterDialogTemplates() {
    static const bool registered = [] {
        RegisterShellTemplates();
        RegisterEngineTemplates();
        RegisterSeasonTemplates();
        RegisterTeamTemplates();
        RegisterInfoTemplates();
        RegisterGameFileTemplates();
        RegisterTaskTemplates();
        return true;
    }();
    (void)registered;
}

}  // namespace res
