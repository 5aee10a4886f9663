// CLeagueLogic: the league logic object shared by the view, the dialogs and the engine.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "league/MainClass.h"

namespace ui {
struct Rect;
}

// A plain class with no virtual operations. It owns none of the arrays its pointers reach: the
// caller stores the pointers and counts a method reads just before the call, and copies its
// results (the standings table, the power matrix) out afterwards.
class CLeagueLogic {
public:
    CLeagueLogic();

    // ---- random draws -------------------------------------------------------------------------
    int RandomInRange(int lo, int hi);
    int RandomTriangular(int lo, int hi);
    int RandomSkewHigh(int lo, int hi, int shape, int window);
    int RandomSkewLow(int lo, int hi, int shape, int window);
    int RandomBell(int mean, int band, int lowOption, int highOption);
    int RandomRightTail(int mean, int band);
    int RandomGain(int meanTenths, int bandTenths, int lowAdjustment, int highAdjustment);
    int RandomTwoSided(int lo, int hi, int mode, int percentBelow, int shapeBelow, int shapeAbove);

    // ---- list column width --------------------------------------------------------------------
    int ColumnWidth(int part, int total, const ui::Rect& client, int scrollBarFlag) const;

    // ---- checked file output (a full disk is reported once per object) ---------------------------
    void PutByte(int byte, std::FILE* file);
    void PutString(std::string_view text, std::FILE* file);
    void FlushFile(std::FILE* file);

    // ---- standings and tie-breaks (GlView4.cpp) ---------------------------------------------------

    // ---- power ratings and team strength (GlView4.cpp) --------------------------------------------

    // ---- player values, scouted ratings and contract demands (GlView4c.cpp) -----------------------

    // ---- computer general managers' roster work (GlView3.cpp) -------------------------------------

    // ---- members, in the documented order ---------------------------------------------------------
    StandingsRow m_standings[43] = {};
    int m_regularSeason = 0;
    int m_conference[kMaxTeams] = {};
    int m_division[kMaxTeams] = {};
    CSchedule* m_pSchedule = nullptr;
    CGameInfo* m_pGameInfo = nullptr;
    CTeamPrefs* m_pTeamPrefs = nullptr;
    PlayerRecord* m_pPlayers = nullptr;
    TeamStatRecord* m_pTeamStats = nullptr;
    ScoutRecord* m_pScouts = nullptr;
    int m_playerCount = 0;
    int m_scoutCount = 0;
    int m_diskFullShown = 0;
    int m_powerMatrix[kMaxTeams][43] = {};

private:
    void ReportDiskFull();
};

// The text and caption of the full-disk message.
inline constexpr std::string_view kDiskFullText =
    "Your hard disk is full. Saved data will not be readable. Please make room on the disk before trying to save again";
inline constexpr std::string_view kDiskFullCaption = "Disk Full";
