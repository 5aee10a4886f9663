// CGridletView: Roster > Offer Trade and the trade dialog on an e-mailed offer, both filled from the
// open game; a contract agreed from the dialog lets the computer GMs sign free agents.
#include <algorithm>
#include <array>

#include "shell/GridletView.h"
#include "team/PlayerView.h"
#include "team/Trade.h"

int CGridletView::RunTradeDialog(const PendingTradeOffer* offer) {
    if (!m_pGameInfo || !m_pPlayers) return 0;
    std::array<int, kMaxTeams> needs{};
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) needs[static_cast<std::size_t>(t)] = FindNeedPosition(t);
    CTradeDlg dialog;
    FillTradeDialog(dialog, PlayerCardSource::Of(League(), m_cities.data(), m_nicknames.data()),
                    m_abbreviations.data(), needs.data(),
                    CTradeDlg::FirstOpponent((*m_pGameInfo)[gi::kHumanTeam]), offer);
    dialog.DoModal();
    return dialog.m_changed;
}

void CGridletView::OnRosterOfferTrade() {
    if (RunTradeDialog(nullptr) == 1) RunFreeAgentSignings(1);
}
