// CGridletView: ownership of the league arrays.
#include "shell/GridletView.h"

// Frees every league array the view holds and zeroes each count kept beside one, so the view
// returns to the no-game state with null arrays and no stale counts.
void CGridletView::FreeLeagueArrays() {
    m_pPlayers.reset();
    m_playerCount = 0;
    m_pGameInfo.reset();
    m_pScouts.reset();
    m_scoutCount = 0;
    m_pCoaches.reset();
    m_coachCount = 0;
    m_pTeamPrefs.reset();
    m_pStadiums.reset();
    m_pSchedule.reset();
    m_pHonors.reset();
    m_honorCount = 0;
    m_pGenMgr.reset();
    m_pSeasonHistory.reset();
    m_seasonHistoryCount = 0;
    m_pFranchiseTotals.reset();
    m_franchiseTotalsCount = 0;
    m_pHallOfFame.reset();
    m_hallOfFameCount = 0;
    m_pTeamStats.reset();
}
