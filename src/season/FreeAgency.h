// The texts of the free-agency commands that other parts of the program answer, and the counts of the
// roster work that free agency, the trades and the league events ask of the league logic.
#pragma once

#include <string_view>

// Begin Free Agency Period asks this before it begins (Yes and No, warning icon).
inline constexpr std::string_view kFreeAgencyQuestion =
    "Once the free agency period has begun, you will no longer be able to hire coaches and scouts, make "
    "franchise player designations, submit stadium proposals or set ticket prices for the upcoming season. "
    "Do "
    "you wish to continue?";
inline constexpr std::string_view kFreeAgencyCaption = "Continue into Free Agency";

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
inline int CountedPlayerValue(const CLeagueLogic& logic, int team, int player) {
    ++RosterWorkCalls().playerValue;
    return logic.PlayerValue(team, player, 0);
}
