// CGridletView: the single view. Owns every league array of the open game, the team-names and
// GM-records tables, the options and counters, the folder paths and its league logic object.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "league/Encoding.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"

// One row of the GM records: rows 0-4 the best seasons, rows 5-9 the best careers.
struct GMRecordEntry {
    std::string name;  // at most 39 characters
    int rating = 0;
    int year = 0;
    int level = 0;  // financial difficulty 0..2
    int team = 0;
    std::string date;  // at most 29 characters
};

inline constexpr int kGMRecordRows = 10;
inline constexpr int kMaxTeamNames = 50;

class CGridletView {
public:
    CGridletView() = default;
    CGridletView(const CGridletView&) = delete;
    CGridletView& operator=(const CGridletView&) = delete;

    // The word conversions every reader and writer of the data files uses.
    static Int16Bytes EncodeInt16(int value) { return ::EncodeInt16(value); }
    static int DecodeInt16(std::uint8_t low, std::uint8_t high) { return ::DecodeInt16(low, high); }

    // Frees every league array of the open game.
    void FreeLeagueArrays();

    // ---- start-up, window, commands and dialogs launched by the shell --------------------------------

    // ---- GM-records and team-names files --------------------------------------------------------------

    // ---- saved-game files: writers and readers ---------------------------------------------------------

    // ---- generation of players, the draft class, staff, potentials, contracts and stars ----------------


    // ---- the league arrays of the open game (null while no game is open) -----------------------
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

    // ---- the view's own league logic object; every data file of the view is written through it --
    CLeagueLogic m_leagueLogic;

    // ---- folders and file paths ----------------------------------------------------------------
    std::filesystem::path m_installFolder;
    std::filesystem::path m_universeFolder;
    std::filesystem::path m_gmRecordsPath;
    std::filesystem::path m_teamNamesPath;
    std::filesystem::path m_savePath;      // universe folder / eight-digit save number, no extension
    std::filesystem::path m_nextSavePath;  // the base path the next Save As takes
    std::filesystem::path m_playersFilePath;
    std::filesystem::path m_prefsFilePath;
    std::filesystem::path m_stadiumFilePath;
    std::filesystem::path m_scheduleFilePath;

    // ---- flags -----------------------------------------------------------------------------------
    int m_gameActive = 0;
    int m_hasSaveEntry = 0;
    int m_catalogueExists = 0;
    int m_seasonComplete = 0;
    int m_taskListHidden = 0;
    int m_showGameBackground = 0;

    // ---- counters shared by all saved games (kept in gridlet.ggr) --------------------------------
    int m_saveCounter = 1;
    int m_nextGameLogNumber = 1;
    int m_nextBoxScoreNumber = 1;

    // ---- options (kept in gridlet.ggr); these are the defaults before the file is read ------------
    int m_optGameLogs = 0;
    int m_optBoxScores = 0;
    int m_optBetting = 1;
    int m_optAutoSave = 1;
    int m_optScoutsManage = 1;
    int m_optNoEMail = 0;
    int m_optReserved = 0;  // carried by the file, used by nothing

    std::array<GMRecordEntry, kGMRecordRows> m_gmRecords;

    std::string m_gmName;  // at most 35 characters
    int m_gmNameLength = 0;

    // ---- the team-names table ------------------------------------------------------------------
    int m_teamNameCount = 0;
    std::array<std::string, kMaxTeamNames> m_cities;     // at most 19 characters each
    std::array<std::string, kMaxTeamNames> m_nicknames;  // at most 19 characters each
    std::array<std::string, kMaxTeamNames> m_abbreviations;  // three letters
    std::array<int, kMaxTeamNames> m_conference{};  // 1..2
    std::array<int, kMaxTeamNames> m_division{};    // 1..3
    std::array<int, kMaxTeamNames> m_entryYear{};
    int m_teamCount = 0;  // copies of CGameInfo ints 6 and 5
    int m_humanTeam = 0;

    int m_gameLogCount = 0;
    int m_boxScoreCount = 0;

    // First-name block counts (strings 999, 1999, 2999, 3999) and last-name block counts (999, 9999).
    std::array<int, 6> m_nameCounts{};
    // The position weight table, rebuilt by ComputeOverallRating.
    int m_positionWeights[16][34] = {};

    // ---- e-mail --------------------------------------------------------------------------------
    int m_eMailWaiting = 0;
    int m_eMail2Waiting = 0;
};
