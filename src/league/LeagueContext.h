// LeagueContext: the open game as the view hands it to a dialog or to a league logic object, in one
// call, instead of a pointer and a count copied by hand for each block.
#pragma once

#include <filesystem>

#include "league/LeagueArrays.h"

class CLeagueLogic;

// The view's arrays and the paths of the install folder's three name libraries. It refers to the
// view's own members, so whoever takes it reads the blocks the view holds at that moment (Load
// replaces them; a dialog takes the league when it is launched).
struct LeagueContext {
    const LeagueArrays& arrays;
    const std::filesystem::path& firstNamesDll;
    const std::filesystem::path& lastNamesDll;
    const std::filesystem::path& collegeNamesDll;
};

// The records and the library paths of the open game under the names the dialogs read them by. A
// dialog or a logic holder that works on the league derives from it and is handed the league with
// TakeLeague; the blocks stay the view's. A block the game does not have is null with count 0.
struct LeagueMembers {
    PlayerRecord* m_pPlayers = nullptr;
    int m_playerCount = 0;
    CGameInfo* m_pGameInfo = nullptr;
    ScoutRecord* m_pScouts = nullptr;
    int m_scoutCount = 0;
    CoachRecord* m_pCoaches = nullptr;
    int m_coachCount = 0;
    CTeamPrefs* m_pTeamPrefs = nullptr;
    StadiumRecord* m_pStadiums = nullptr;  // 42 records
    CSchedule* m_pSchedule = nullptr;
    HonorRecord* m_pHonors = nullptr;
    int m_honorCount = 0;
    CGenMgr* m_pGenMgr = nullptr;
    SeasonHistoryRecord* m_pSeasonHistory = nullptr;
    int m_seasonHistoryCount = 0;
    FranchisePlayerTotals* m_pFranchiseTotals = nullptr;
    int m_franchiseTotalsCount = 0;
    HallOfFameEntry* m_pHallOfFame = nullptr;
    int m_hallOfFameCount = 0;
    TeamStatRecord* m_pTeamStats = nullptr;  // 42 records
    std::filesystem::path m_firstNamesDll;
    std::filesystem::path m_lastNamesDll;
    std::filesystem::path m_collegeNamesDll;

    // Takes every block, count and library path of the league.
    void TakeLeague(const LeagueContext& league);
    // Takes what another holder took: a dialog hands the league it was given on to one it opens.
    void TakeLeague(const LeagueMembers& from) { *this = from; }
    // Points the league logic object at the blocks taken, as LeagueArrays::PointLeagueLogic points it
    // at the view's: players, scouts (with their counts), game info, game plans and depth charts,
    // schedule and team statistics.
    void PointLeagueLogic(CLeagueLogic& logic) const;
};
