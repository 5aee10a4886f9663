// The texts of the free-agency commands that other parts of the program answer, and (shared/RosterWork.h)
// the counts of the roster work that free agency, the trades and the league events ask of the league logic.
#pragma once

#include <string_view>

// Begin Free Agency Period asks this before it begins (Yes and No, warning icon).
inline constexpr std::string_view kFreeAgencyQuestion =
    "Once the free agency period has begun, you will no longer be able to hire coaches and scouts, make franchise player designations, submit stadium proposals or set ticket prices for the upcoming season. Do you wish to continue?";
inline constexpr std::string_view kFreeAgencyCaption = "Continue into Free Agency";

#include "shared/RosterWork.h"
