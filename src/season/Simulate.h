// The game-day driver's set-up of one scheduled game: the name libraries a week of games reads, and
// the scoreboard's set-up from the open league's arrays and team names.
#pragma once

#include <filesystem>
#include <string>

#include "engine/Scoreboard.h"
#include "league/LeagueArrays.h"
#include "platform/NameLibrary.h"

// The first-name and last-name libraries, loaded once for a week of games rather than per game.
struct GameDayNames {
    sys::NameLibrary first;
    sys::NameLibrary last;
    // False when either library cannot be read; the games are then played with empty names.
    bool Load(const std::filesystem::path& firstNames, const std::filesystem::path& lastNames);
};

// The team-names table as the view holds it: row t names team index t.
struct TeamNameTable {
    const std::string* cities = nullptr;
    const std::string* nicknames = nullptr;
    const std::string* abbreviations = nullptr;
    int teamCount = 0;
    int humanTeam = 0;
};

// The scoreboard's set-up of one game of the open league: the pointers and counts, both sides' team
// texts and indexes, the name libraries and the weekly injury countdown. What the week board decides
// (write flags, file numbers, folder, watch, speed, attendance) is left at its default for the caller.
GameSetup GameDaySetup(LeagueArrays& league, const TeamNameTable& names, int home, int visitor,
                       const GameDayNames& libraries);
