// The engine's test league built in code: two teams of 46 with complete depth charts (home a 4-3,
// visitor a 3-4), game plans at 50 and a coach each, a filled scoreboard, and the tools that pin
// the order of draws (a draw trace and scripted RandomInRange results).
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <vector>

#include "engine/Scoreboard.h"
#include "league/LeagueLogic.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"

namespace engine_fixture {

inline constexpr int kHomeTeam = 0;     // team code 1
inline constexpr int kVisitorTeam = 1;  // team code 2
inline constexpr int kPlayersPerTeam = 46;

// The roster of each fixture team by position, in player-array order.
inline constexpr std::array<std::pair<int, int>, 15> kRoster = {{
    {kPosQB, 3},
    {kPosRB, 3},
    {kPosFB, 2},
    {kPosTE, 3},
    {kPosWR, 6},
    {kPosC, 2},
    {kPosG, 4},
    {kPosT, 4},
    {kPosP, 1},
    {kPosK, 1},
    {kPosDE, 4},
    {kPosDT, 3},
    {kPosLB, 5},
    {kPosCB, 3},
    {kPosS, 2},
}};

struct EngineLeague {
    // reference: every attribute 495 at home and 505 for the visitor, so that every effective
    // rating of a scrimmage play is 500. Otherwise a position's players rate 560, 530, 500, ...
    explicit EngineLeague(bool reference = false);

    // Array index of the rank-th player (0 = first) of a position on a team.
    int PlayerIndex(int team, int position, int rank = 0) const;
    // Line index of that player once the scoreboard is filled (the fixture's players are all active).
    int LineOf(int team, int position, int rank = 0) const;

    GameSetup Setup();

    std::vector<PlayerRecord> players;
    std::vector<CoachRecord> coaches;
    CGameInfo info;
    CTeamPrefs prefs;
    std::array<TeamStatRecord, kMaxTeams> teamStats{};
    sys::NameLibrary firstNames, lastNames;
};

// The scoreboard of a fixture game in the given week, filled as the game-day driver fills it, with
// the state a game has before its first snap: lines cleared and marked, three timeouts a side, the
// first quarter at 15:00, 1st and 10 at the home 30 (spot 70) with the home team on offence, and
// the substitution policy of the week.
std::unique_ptr<CScoreboardDlg> MakeScoreboard(EngineLeague& league, int week = 10);
// The same for any set-up (the league's week is left as it is).
std::unique_ptr<CScoreboardDlg> MakeScoreboard(const GameSetup& setup);

// Records every draw while it lives.
class DrawTrace {
public:
    DrawTrace();
    ~DrawTrace();
    DrawTrace(const DrawTrace&) = delete;
    DrawTrace& operator=(const DrawTrace&) = delete;
    const std::vector<DrawTraceEntry>& Entries() const { return entries_; }
    // The RandomInRange bounds of the traced draws, as "lo-hi" texts, for order checks.
    std::vector<std::string> Ranges() const;

private:
    std::vector<DrawTraceEntry> entries_;
    std::vector<DrawTraceEntry>* previous_;
};

// The smallest raw value that makes RandomInRange(lo, hi) give `want`.
int RawFor(int lo, int hi, int want);

struct WantedDraw {
    int lo, hi, value;
};

// Serves raw values so that the listed RandomInRange draws give the wanted results in order; after
// the list every draw gets `rest` as its raw value. Used() tells how many raw values were taken.
class ScriptedDraws {
public:
    explicit ScriptedDraws(std::initializer_list<WantedDraw> wanted, int rest = 0);
    explicit ScriptedDraws(std::vector<int> raws, int rest = 0);
    int Used() const { return static_cast<int>(next_); }

private:
    int Next();
    std::vector<int> raws_;
    int rest_;
    std::size_t next_ = 0;
    sys::ScopedRandSource source_;  // last: it draws from the members above
};

}  // namespace engine_fixture
