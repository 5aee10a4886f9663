// CLeagueLogic: the league logic object shared by the view, the dialogs and the engine.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "league/MainClass.h"
#include "platform/Crt.h"

namespace ui {
struct Rect;
}

// The kinds of draw, as a draw trace records them.
enum class DrawKind { InRange, Triangular, SkewHigh, SkewLow, Bell, RightTail, Gain, TwoSided };

// One draw made through a league logic object: its kind, its arguments in call order (unused ones
// 0) and its result. Only the outermost draw is recorded: the draws a bell or a gain makes inside
// itself are part of it.
struct DrawTraceEntry {
    DrawKind kind;
    int args[6];
    int result;
};

// A plain class with no virtual operations. It owns none of the arrays its pointers reach: the
// caller stores the pointers and counts a method reads just before the call, and copies its
// results (the standings table, the power matrix) out afterwards.
class CLeagueLogic {
public:
    CLeagueLogic();

    // ---- random draws -------------------------------------------------------------------------
    // A game takes some 7,000 of these, so the untraced path is inline.
    int RandomInRange(int lo, int hi) {
        if (!s_drawTrace) [[likely]]
            return RandomInRangeDraw(lo, hi);
        return RandomInRangeTraced(lo, hi);
    }
    int RandomTriangular(int lo, int hi);
    int RandomSkewHigh(int lo, int hi, int shape, int window);
    int RandomSkewLow(int lo, int hi, int shape, int window);
    int RandomBell(int mean, int band, int lowOption, int highOption);
    int RandomRightTail(int mean, int band);
    int RandomGain(int meanTenths, int bandTenths, int lowAdjustment, int highAdjustment);
    int RandomTwoSided(int lo, int hi, int mode, int percentBelow, int shapeBelow, int shapeAbove);
    // RandomInRange(lo, hi) drawn again until `accept` takes the value. The draws stop after 64 per
    // value of the range, by when a value that can be taken has all but surely come up, and then
    // the lowest value `accept` takes stands (lo when it takes none): no data can hold the loop for
    // ever, and the seeded draws of a sound league stay as they were.
    template <class Accept>
    int RandomInRangeWhere(int lo, int hi, Accept accept);

    // While a test has installed a trace, every draw of every league logic object is appended to
    // it. Null otherwise, and then a draw costs one test of the pointer.
    static std::vector<DrawTraceEntry>* s_drawTrace;

    // ---- list column width --------------------------------------------------------------------
    int ColumnWidth(int part, int total, const ui::Rect& client, int scrollBarFlag) const;

    // ---- checked file output (a full disk is reported once per object) ---------------------------
    void PutByte(int byte, std::FILE* file);
    void PutString(std::string_view text, std::FILE* file);
    void FlushFile(std::FILE* file);

    // ---- standings and tie-breaks (GlView4.cpp) ---------------------------------------------------
    // Read m_regularSeason, m_conference, m_division, m_pSchedule, m_pGameInfo (team count, week)
    // and m_pTeamStats. The standings write rows 0 .. team count - 1 of m_standings (sr:: fields).
    void ComputeStandings();
    // Rank one division (team indexes in ascending order): set its division ranks.
    void RankDivision5(int t1, int t2, int t3, int t4, int t5);
    void RankDivision6(int t1, int t2, int t3, int t4, int t5, int t6);
    void RankDivision7(int t1, int t2, int t3, int t4, int t5, int t6, int t7);
    // The better of two teams of one division (only while the ranks are built); a longer list goes to
    // standings::DivisionBest (StandingsShared.h).
    int DivisionTieBreak2(int a, int b);
    // The better of two teams of different divisions (only while the ranks are built); a longer list
    // goes to standings::SeedBest.
    int SeedTieBreak2(int a, int b);

    // ---- power ratings and team strength (GlView4.cpp) --------------------------------------------
    // Rebuilds m_powerMatrix from the regular season's results (m_pSchedule, m_pGameInfo); the
    // ratings 0..100 land in column 42.
    void ComputePowerRatings();
    // The team's strength 1..99 from its depth chart (m_pTeamPrefs, m_pPlayers, m_playerCount).
    int DepthChartStrength(int team) const;
    // Power rating and depth-chart strength mixed by the week (m_pGameInfo).
    int BlendTeamStrength(int power, int depth) const;

    // ---- player values, scouted ratings and contract demands (GlView4c.cpp) -----------------------
    // Read m_pPlayers, m_playerCount, m_pScouts, m_scoutCount and m_pGameInfo; change no record.

    // Fills out[0..8]: the whole signing bonus, the salaries of contract seasons 1-7 (0 beyond the
    // contract's length) and 0. The arguments are PlayerRecord ints 144, 4, 9, 8, 11, 156 and 12.
    void ContractDemand(int rating, int position, int experience, int birthYear, int draftCode,
                        int allTimeStarts, int capCharge, int* out) const;
    // How good player i looks to the team's scout, 0..100.
    int ScoutedRating(int team, int i) const;
    // What player i is worth to the team: mode 0 unweighted, modes 1 and 2 times a position weight.
    int PlayerValue(int team, int i, int mode) const;
    // The human team's scout's view of an attribute (2..100) or of the potential, field 130 (1..99).
    int UserScoutedAttribute(int i, int field) const;
    int UserScoutedRating(int i) const;  // 1..100
    // Roster strength after minus before; an index that matches no player stands for none.
    int RosterStrengthChange(int team, int in1, int in2, int out1, int out2) const;
    // The team's scout (the last scout record it employs), or null when it has none.
    const ScoutRecord* TeamScout(int team) const;

    // ---- injury names (GlView2a.cpp) -----------------------------------------------------------------
    // Puts the name of injury type 1-50 in `name`; any other type leaves `name` as it was, so the
    // caller fills it first.
    void GetInjuryName(int type, std::string& name) const;

    // ---- computer general managers' roster work (GlView3.cpp) -------------------------------------
    // Read m_pPlayers, m_playerCount, m_pScouts, m_scoutCount and, where they book money or log
    // transactions, m_pGameInfo; BuildDepthChart writes the team's depth chart in m_pTeamPrefs.

    // Fills the team's depth chart from its active players under contract as its scout sees them.
    void BuildDepthChart(int team);
    // Injured reserve, releases down to the position targets, minimum-salary signings, inactives.
    void ManageRoster(int team);
    // The free agent to sign at a position: the best young one, else the best scouted; -1 for none.
    int FindBestFreeAgent(int position, int team);
    // Reactivates the team's inactive players, then sits out up to 7 of the surplus.
    void SetGameDayInactives(int team);
    // May swap the least valuable player of the weakest position for a better free agent.
    void UpgradeWeakestPosition(int team);
    // Signs the player at a discounted asking contract: 0 signed, 1 refused by the salary cap.
    int SignFreeAgent(int team, int player, int ignoreCap);
    // A free uniform number 0..99 suited to the position; 0 when every number is taken.
    int PickUniformNumber(int position, int team);
    // Exposes the team's least valuable signed players to the expansion draft (status 5), one per
    // position and at most ten exposed in all, counting those exposed before (league/Expansion.cpp).
    void ExposeForExpansionDraft(int team);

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
    friend class RosterStrength;

    void ReportDiskFull();
    // ScoutedRating and PlayerValue with the team's scout (TeamScout(team)) already found, for the
    // loops that judge many players for one team.
    int ScoutedRatingBy(const ScoutRecord* scout, int team, int i) const;
    int PlayerValueBy(const ScoutRecord* scout, int team, int i, int mode) const;
    // The draws themselves, behind the traced entry points.
    // lo + raw x (hi - lo + 1) / 32,767 in 64 bits, within lo..hi.
    static int RandomInRangeDraw(int lo, int hi) {
        std::int64_t v = lo + static_cast<std::int64_t>(sys::Rand()) *
                                  (static_cast<std::int64_t>(hi) - lo + 1) / sys::kRandMax;
        if (v > hi) v = hi;
        if (v < lo) v = lo;
        return static_cast<int>(v);
    }
    int RandomInRangeTraced(int lo, int hi);
    int RandomTriangularDraw(int lo, int hi);
    int RandomSkewHighDraw(int lo, int hi, int shape, int window);
    int RandomSkewLowDraw(int lo, int hi, int shape, int window);
    int RandomBellDraw(int a, int b, int lowOption, int highOption);
    int RandomRightTailDraw(int a, int b);
    int RandomGainDraw(int a, int b, int lowAdjustment, int highAdjustment);
    int RandomTwoSidedDraw(int lo, int hi, int mode, int percentBelow, int shapeBelow, int shapeAbove);
};

template <class Accept>
int CLeagueLogic::RandomInRangeWhere(int lo, int hi, Accept accept) {
    const std::int64_t values = hi < lo ? 1 : static_cast<std::int64_t>(hi) - lo + 1;
    for (std::int64_t draws = 64 * values; draws > 0; --draws) {
        const int v = RandomInRange(lo, hi);
        if (accept(v)) return v;
    }
    for (std::int64_t v = lo; v <= hi; ++v)
        if (accept(static_cast<int>(v))) return static_cast<int>(v);
    return lo;
}

// The text and caption of the full-disk message.
inline constexpr std::string_view kDiskFullText =
    "Your hard disk is full. Saved data will not be readable. Please make room on the disk before trying to save again";
inline constexpr std::string_view kDiskFullCaption = "Disk Full";

// A team's roster valued once by its scout, against which many possible changes are weighed:
// Change(in1, in2, out1, out2) is RosterStrengthChange(team, in1, in2, out1, out2) for as long as no
// record changes. The loops that weigh every candidate of a phase for one team use it, so that the
// roster is neither found nor valued again for each candidate.
class RosterStrength {
public:
    RosterStrength(const CLeagueLogic& logic, int team);
    int Change(int in1, int in2, int out1, int out2) const;

private:
    struct Valued {
        int value;
        int player;
    };
    const CLeagueLogic& m_logic;
    int m_team;
    const ScoutRecord* m_scout;
    std::array<std::vector<Valued>, 16> m_byPosition;  // the roster by position, highest value first
    std::array<int, 16> m_worth{};                     // each position's part of the strength
};
