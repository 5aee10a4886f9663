// LeagueContext: handing the open game's blocks and library paths to a dialog or a logic object.
#include "league/LeagueContext.h"

#include "league/LeagueLogic.h"

namespace {
// A count goes with its block: a null block counts 0 whatever the count says.
template <class T>
int CountOf(const std::unique_ptr<T[]>& block, int count) {
    // A null block gets count 0, so a holder that loops up to a count never indexes a null block,
    // whatever the arrays' count field says.
    return block ? count : 0;
}
}  // namespace

// Copies pointers and counts, not the blocks: the holder reads what the view owns at this moment
// and sees none of the blocks Load puts in their place later. Game info, game plans, stadiums,
// schedule, GM file and team stats carry no count.
void LeagueMembers::TakeLeague(const LeagueContext& league) {
    const LeagueArrays& a = league.arrays;
    m_pPlayers = a.m_pPlayers.get();
    m_playerCount = CountOf(a.m_pPlayers, a.m_playerCount);
    m_pGameInfo = a.m_pGameInfo.get();
    m_pScouts = a.m_pScouts.get();
    m_scoutCount = CountOf(a.m_pScouts, a.m_scoutCount);
    m_pCoaches = a.m_pCoaches.get();
    m_coachCount = CountOf(a.m_pCoaches, a.m_coachCount);
    m_pTeamPrefs = a.m_pTeamPrefs.get();
    m_pStadiums = a.m_pStadiums.get();
    m_pSchedule = a.m_pSchedule.get();
    m_pHonors = a.m_pHonors.get();
    m_honorCount = CountOf(a.m_pHonors, a.m_honorCount);
    m_pGenMgr = a.m_pGenMgr.get();
    m_pSeasonHistory = a.m_pSeasonHistory.get();
    m_seasonHistoryCount = CountOf(a.m_pSeasonHistory, a.m_seasonHistoryCount);
    m_pFranchiseTotals = a.m_pFranchiseTotals.get();
    m_franchiseTotalsCount = CountOf(a.m_pFranchiseTotals, a.m_franchiseTotalsCount);
    m_pHallOfFame = a.m_pHallOfFame.get();
    m_hallOfFameCount = CountOf(a.m_pHallOfFame, a.m_hallOfFameCount);
    m_pTeamStats = a.m_pTeamStats.get();
    m_firstNamesDll = league.firstNamesDll;
    m_lastNamesDll = league.lastNamesDll;
    m_collegeNamesDll = league.collegeNamesDll;
}

void LeagueMembers::TakeLeague(const LeagueMembers& holder) {
    *this = holder;
}

// Only these eight fields are set; coaches, stadiums, honors, the GM file and the history blocks
// are not handed to the logic.
void LeagueMembers::PointLeagueLogic(CLeagueLogic& logic) const {
    logic.m_pPlayers = m_pPlayers;
    logic.m_playerCount = m_playerCount;
    logic.m_pScouts = m_pScouts;
    logic.m_scoutCount = m_scoutCount;
    logic.m_pGameInfo = m_pGameInfo;
    logic.m_pTeamPrefs = m_pTeamPrefs;
    logic.m_pSchedule = m_pSchedule;
    logic.m_pTeamStats = m_pTeamStats;
}

void LeagueArrays::PointLeagueLogic(CLeagueLogic& logic) const {
    // The logic takes no library path, so empty paths give the context's three references
    // something to bind to.
    static const std::filesystem::path kNoLibrary;
    LeagueMembers league;
    // Going through LeagueMembers means a null block reaches the logic with count 0, as TakeLeague
    // sets it.
    league.TakeLeague({*this, kNoLibrary, kNoLibrary, kNoLibrary});
    league.PointLeagueLogic(logic);
}
