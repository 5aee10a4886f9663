// A small synthetic league for the standings, tie-break and power-rating tests: teams in six
// divisions, their schedules, team statistics and a wired league logic object.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <vector>

#include "league/LeagueLogic.h"
#include "platform/Crt.h"

namespace season_fixture {

// The game rating the game-day driver books for one side of a finished game.
int GameRating(bool home, int ownScore, int oppScore);

// Serves scripted raw draws to the generator while it lives; a draw beyond the script fails the
// test. Draws() tells how many were taken.
class DrawScript {
public:
    explicit DrawScript(std::initializer_list<int> raws = {});
    int Draws() const { return taken_; }

private:
    std::vector<int> raws_;
    int taken_ = 0;
    sys::ScopedRandSource source_;
};

// The smallest raw value that RandomInRange(0, range - 1) turns into `position`.
int RawFor(int position, int range);

class SeasonFixture {
public:
    // Division sizes in division-id order: AC East, AC Central, AC West, NC East, NC Central, NC West.
    // Teams are numbered division by division.
    explicit SeasonFixture(std::initializer_list<int> divisionSizes = {5, 5, 5, 5, 5, 5});
    SeasonFixture(const SeasonFixture&) = delete;
    SeasonFixture& operator=(const SeasonFixture&) = delete;

    int Teams() const { return teams_; }
    int FirstTeamOf(int divisionId) const { return firstTeam_[static_cast<std::size_t>(divisionId)]; }

    // Records a finished game in the next free regular-season slot of both teams, with the game
    // ratings the driver books. PlayRated books the given ratings instead.
    void Play(int home, int away, int homeScore, int awayScore);
    void PlayRated(int home, int away, int homeScore, int awayScore, int homeRating, int awayRating);
    // The same in the next free exhibition slot.
    void PlayExhibition(int home, int away, int homeScore, int awayScore);
    // A game on the regular-season schedule that is not played yet.
    void Schedule(int home, int away);
    // `rounds` rounds of games in which every team plays (circle method), scores drawn from `seed`.
    void PlayRandomRounds(int rounds, unsigned seed);

    void SetWeek(int week) { info[gi::kWeek] = week; }
    void SetTouchdowns(int team, int scored, int allowed);

    // Stores the pointers and tables the standings read into the logic object.
    void Wire(bool regularSeason = true);
    void ComputeStandings(bool regularSeason = true);
    void ComputePowerRatings();

    const StandingsRow& Row(int team) const { return logic.m_standings[team]; }
    StandingsRow& Row(int team) { return logic.m_standings[team]; }
    int Power(int team) const { return logic.m_powerMatrix[team][kMaxTeams]; }

    CGameInfo info;
    CSchedule schedule;
    TeamStatRecord stats[kMaxTeams] = {};
    int conference[kMaxTeams] = {};
    int division[kMaxTeams] = {};
    CLeagueLogic logic;

private:
    void Record(int home, int away, int homeScore, int awayScore, int homeRating, int awayRating,
                bool exhibition);
    int NextSlot(int team, bool exhibition);

    int teams_ = 0;
    std::vector<int> firstTeam_;
    int nextRegular_[kMaxTeams] = {};
    int nextExhibition_[kMaxTeams] = {};
};

}  // namespace season_fixture
