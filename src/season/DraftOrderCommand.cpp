// CGridletView: Draft > Draft Order, the selection order of the draft's first round.
#include <algorithm>
#include <string>

#include "season/DraftOrder.h"
#include "shell/GridletView.h"

void CGridletView::OnDraftDraftOrder() {
    CDraftOrderDlg dialog;
    for (int t = 0; t < std::min(m_teamCount, kMaxTeams); ++t) {
        const auto i = static_cast<std::size_t>(t);
        std::string label = m_cities[i];
        label += ' ';
        label += m_nicknames[i];
        dialog.m_teamLabels[i] = label.substr(0, 35);
    }
    dialog.TakeLeague(League());
    dialog.m_round = 1;
    dialog.DoModal();
}
