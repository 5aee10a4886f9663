// LeagueArrays: the arrays of one open game with their counts, as the view owns them and as Load
// reads them into fresh memory before the view takes them.
#pragma once

#include <memory>

#include "league/MainClass.h"

class CLeagueLogic;

// A block is null while its game has none (no game open, or an empty history). The counts go with
// the blocks; the four fixed-size blocks (stadiums and team statistics: 42 records; the game plans
// and the schedule: one container each) have none.
struct LeagueArrays {
    LeagueArrays() = default;
    LeagueArrays(const LeagueArrays&) = delete;
    LeagueArrays& operator=(const LeagueArrays&) = delete;
    // Moving leaves the source empty: null blocks and zero counts.
    LeagueArrays(LeagueArrays&& from) noexcept { TakeLeagueArrays(std::move(from)); }
    LeagueArrays& operator=(LeagueArrays&& from) noexcept {
        TakeLeagueArrays(std::move(from));
        return *this;
    }
    ~LeagueArrays() = default;

    // Frees every block and zeroes every count.
    void FreeLeagueArrays();
    // Frees the blocks held now and takes every block and count of `from`, which is left empty.
    void TakeLeagueArrays(LeagueArrays&& from) noexcept;
    // Points the league logic object at these blocks: players, scouts (with their counts), game
    // info, game plans and depth charts, schedule and team statistics. The pointers stay valid
    // until a block is replaced or freed, so every replacement points the object again.
    void PointLeagueLogic(CLeagueLogic& logic) const;

    std::unique_ptr<PlayerRecord[]> m_pPlayers;
    int m_playerCount = 0;
    std::unique_ptr<CGameInfo> m_pGameInfo;
    std::unique_ptr<ScoutRecord[]> m_pScouts;
    int m_scoutCount = 0;
    std::unique_ptr<CoachRecord[]> m_pCoaches;
    int m_coachCount = 0;
    std::unique_ptr<CTeamPrefs> m_pTeamPrefs;
    std::unique_ptr<StadiumRecord[]> m_pStadiums;  // 42 records
    std::unique_ptr<CSchedule> m_pSchedule;
    std::unique_ptr<HonorRecord[]> m_pHonors;
    int m_honorCount = 0;
    std::unique_ptr<CGenMgr> m_pGenMgr;
    std::unique_ptr<SeasonHistoryRecord[]> m_pSeasonHistory;
    int m_seasonHistoryCount = 0;
    std::unique_ptr<FranchisePlayerTotals[]> m_pFranchiseTotals;
    int m_franchiseTotalsCount = 0;
    std::unique_ptr<HallOfFameEntry[]> m_pHallOfFame;
    int m_hallOfFameCount = 0;
    std::unique_ptr<TeamStatRecord[]> m_pTeamStats;  // 42 records
};
