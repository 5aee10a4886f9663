// LeagueArrays: freeing the arrays of a game, moving a loaded set in (LeagueContext.cpp points a league
// logic object at them).
#include "league/LeagueArrays.h"

#include <utility>

// Moves an empty, default-built object in, so each block held now is deleted by its pointer's
// assignment and each count becomes zero.
void LeagueArrays::FreeLeagueArrays() {
    TakeLeagueArrays(LeagueArrays{});
}

void LeagueArrays::TakeLeagueArrays(LeagueArrays&& from) noexcept {
    // Moving an object into itself leaves it as it is.
    if (&from == this) return;
    // std::exchange leaves each source member value-initialised (null block, zero count), and
    // assigning into `to` deletes the block it held. A member missing from this list would not
    // move and would stay in the source.
    auto take = [](auto& to, auto& source) { to = std::exchange(source, {}); };
    take(m_pPlayers, from.m_pPlayers);
    take(m_playerCount, from.m_playerCount);
    take(m_pGameInfo, from.m_pGameInfo);
    take(m_pScouts, from.m_pScouts);
    take(m_scoutCount, from.m_scoutCount);
    take(m_pCoaches, from.m_pCoaches);
    take(m_coachCount, from.m_coachCount);
    take(m_pTeamPrefs, from.m_pTeamPrefs);
    take(m_pStadiums, from.m_pStadiums);
    take(m_pSchedule, from.m_pSchedule);
    take(m_pHonors, from.m_pHonors);
    take(m_honorCount, from.m_honorCount);
    take(m_pGenMgr, from.m_pGenMgr);
    take(m_pSeasonHistory, from.m_pSeasonHistory);
    take(m_seasonHistoryCount, from.m_seasonHistoryCount);
    take(m_pFranchiseTotals, from.m_pFranchiseTotals);
    take(m_franchiseTotalsCount, from.m_franchiseTotalsCount);
    take(m_pHallOfFame, from.m_pHallOfFame);
    take(m_hallOfFameCount, from.m_hallOfFameCount);
    take(m_pTeamStats, from.m_pTeamStats);
}
