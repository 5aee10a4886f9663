// The counts of the roster work asked of the league logic.
#include "shared/RosterWork.h"

RosterWorkCounts& RosterWorkCalls() {
    static RosterWorkCounts counts;
    return counts;
}
