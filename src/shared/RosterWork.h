// The counts of the roster work that free agency, the trades and the league events ask of the league
// logic, and the counted calls that keep them.
#pragma once

#include "league/LeagueLogic.h"

// How often free agency, the computer trades and the league events asked the league logic for a
// roster-strength change and for a player's value: the two services that dominate their running
// time. The benchmarks read and reset them.
struct RosterWorkCounts {
    long long rosterStrength = 0;
    long long playerValue = 0;
};
RosterWorkCounts& RosterWorkCalls();

inline int CountedStrengthChange(const CLeagueLogic& logic, int team, int in1, int in2, int out1, int out2) {
    ++RosterWorkCalls().rosterStrength;
    return logic.RosterStrengthChange(team, in1, in2, out1, out2);
}
inline int CountedStrengthChange(const RosterStrength& roster, int in1, int in2, int out1, int out2) {
    ++RosterWorkCalls().rosterStrength;
    return roster.Change(in1, in2, out1, out2);
}
inline int CountedPlayerValue(const CLeagueLogic& logic, int team, int player) {
    ++RosterWorkCalls().playerValue;
    return logic.PlayerValue(team, player, 0);
}
