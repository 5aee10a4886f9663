// Placeholder of the franchise-player designation until it is built: it leaves the league as it is.
#include "shell/GridletView.h"

void CGridletView::DesignateFranchisePlayers(int) {}
