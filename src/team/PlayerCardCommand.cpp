// CGridletView: the player card opened from the view's lists (statistics, injuries, awards).
#include "shell/GridletView.h"
#include "team/PlayerView.h"

int CGridletView::RunPlayerCard(int playerIndex, int team, int statRange, int statPage) {
    if (playerIndex < 0 || playerIndex >= m_playerCount) return 0;
    PlayerCardSource source = PlayerCardSource::Of(*this);
    source.firstNamesDll = m_firstNamesDll;
    source.lastNamesDll = m_lastNamesDll;
    source.collegeNamesDll = m_collegeNamesDll;
    source.cities = m_cities.data();
    source.nicknames = m_nicknames.data();
    CPlayerViewDlg card;
    FillPlayerCard(card, source, playerIndex, team);
    card.m_statRange = statRange;
    card.m_statPage = statPage;
    card.DoModal();
    return card.m_changed;
}
