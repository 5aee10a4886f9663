// Assembles the shipped player base, game plans, stadiums and schedules as file images, and describes them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "league/ShippedData.h"
#include "shell/TeamNames.h"
#include "tools/shipdata/PlayerBase.h"
#include "tools/shipdata/Stadiums.h"

namespace shipdata {

struct ShippedFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// The franchise table as the shipped-data checks see it.
std::vector<shipped::Franchise> ToFranchises(const std::vector<TeamNameEntry>& table);

// The first season's schedule for teams of these divisions (team-index order).
std::vector<std::uint8_t> FirstSeasonFile(const shipped::Divisions& firstSeason);
// The schedule template for a league of these divisions. Throws std::runtime_error when conference 2's
// divisions differ in size: the rollover's rotation of those divisions would then move keys in and
// out of the league, and no template could serve every year.
std::vector<std::uint8_t> TemplateFile(const shipped::Divisions& league);

// The player base of the first season's teams as players.gdt.
std::vector<std::uint8_t> PlayersFile(const std::vector<TeamNameEntry>& franchises,
                                      const std::array<int, 6>& nameCounts);

// Every file: players.gdt, prefs.gdt, stadium.gdt, schedu.gdt and a template for every team count the
// franchises reach. The stadium table's cities must match the franchises'; the players' name ids are
// drawn from blocks of `nameCounts` names. Throws std::runtime_error.
std::vector<ShippedFile> BuildShippedFiles(const std::vector<TeamNameEntry>& franchises,
                                           const std::vector<StadiumSource>& stadiums,
                                           const std::array<int, 6>& nameCounts);

// A readable account of the files: the player base by team with its league leaders (named from
// `names` when given); the game plans and stadiums in brief; per schedule the games of every week and
// per team its home and away games, division, conference and other games, bye week and the closest
// two meetings of division rivals.
std::string Summarize(const std::vector<ShippedFile>& files, const std::vector<TeamNameEntry>& franchises,
                      const NameLists* names = nullptr);

}  // namespace shipdata
