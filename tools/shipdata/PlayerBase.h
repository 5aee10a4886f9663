// The shipped player base (players.gdt): every first-season team's 53-man roster, built with the game's
// own draws for names, colleges and sizes; New Game's view of it; and its summary.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "league/MainClass.h"
#include "shell/TeamNames.h"

namespace shipdata {

// The lists the name libraries are made of (data/names, data/colleges.txt), by block.
struct NameLists {
    std::array<std::vector<std::string>, 4> first;  // first-name blocks 1-4
    std::array<std::vector<std::string>, 2> last;   // last-name blocks 1-2
    std::vector<std::string> colleges;              // college ids 1..251

    // The block counts in the view's m_nameCounts order: first names 1-4, last names 1-2.
    std::array<int, 6> Counts() const;
    // The name of a library id; "?" for an id outside the lists.
    std::string FirstName(int id) const;
    std::string LastName(int id) const;
    std::string College(int id) const;
};
// Reads the lists from the data folder. Throws std::runtime_error.
NameLists ReadNameLists(const std::filesystem::path& dataFolder);

// Every player of the first season's `teams` teams, in team order and by position within a team:
// 53 each, in the roster targets. The same inputs give the same players on every machine.
std::vector<PlayerRecord> BuildPlayerBase(int firstSeason, int teams, const std::array<int, 6>& nameCounts);

// The league New Game makes of the base (a pool of generated free agents, every player's attributes
// spread by his certainty and normalised over the league), rated, for a fixed seed.
struct LeaguePreview {
    double starters = 0;    // the lineup's 22 starters of every team (the best by rating)
    double reserves = 0;    // every other team player
    double freeAgents = 0;  // the generated free agents
    std::array<double, 16> startersByPosition{};
    std::array<double, 16> freeAgentsByPosition{};
    int stars = 0;  // team players who meet the star rule's experience and rating
};
LeaguePreview PreviewNewLeague(std::span<const PlayerRecord> base, int firstSeason,
                               const std::array<int, 6>& nameCounts, std::uint32_t seed);

// The lineup's starters per position (row 0 unused): 11 on offense, 11 in the 4-3 on defense.
inline constexpr std::array<int, 16> kLineupStarters = {0, 1, 1, 1, 1, 2, 1, 2, 2, 0, 0, 2, 2, 3, 2, 2};

// A readable account: per team the roster by position, cap charges and room, starter ratings, ages
// and rookies; the league's experience, draft and college mix; New Game's view; career leaders.
// Without `names` the leaders are named by id.
std::string SummarizePlayers(std::span<const PlayerRecord> players,
                             const std::vector<TeamNameEntry>& franchises, const NameLists* names);

}  // namespace shipdata
