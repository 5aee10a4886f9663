// Placeholders of the rollover's passes until they are built: each leaves the league as it is.
#include "shell/GridletView.h"

void CGridletView::RollOverStadiums(const std::array<int, kMaxTeams>&) {}
CGridletView::StaffRetireFlags CGridletView::RollOverStaff() { return {}; }
void CGridletView::RollOverPlayers() {}
void CGridletView::DevelopPlayers() {}
