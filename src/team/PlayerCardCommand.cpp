// CGridletView: the player card opened from the view's lists (statistics, injuries, awards).
#include "shell/GridletView.h"
#include "team/PlayerView.h"

int CGridletView::RunPlayerCard(int playerIndex, int team, int statRange, int statPage) {
    if (playerIndex < 0 || playerIndex >= m_playerCount) return 0;
    CPlayerViewDlg card;
    FillPlayerCard(card, PlayerCardSource::Of(League(), m_cities.data(), m_nicknames.data()), playerIndex,
                   team);
    card.m_statRange = statRange;
    card.m_statPage = statPage;
    card.DoModal();
    return card.m_changed;
}
