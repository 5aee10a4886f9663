// Builds the games of one season (exhibition and regular season) for a league laid out in divisions.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "league/ShippedData.h"

namespace shipdata {

struct Game {
    int week;  // 1-5 exhibition, 6-22 regular season
    int home;  // nodes: the league's teams, or a template's rows
    int away;

    bool operator==(const Game&) const = default;
};

// A season for nodes with these divisions (0..5 = (conference - 1) x 3 + division - 1):
// - regular season, weeks 6-22: every pair of a division meets twice, once at each end; the other
//   games fill each team's sixteen against teams of other divisions, about half of them in the
//   other conference, every pair at most once; each team has eight home games and one bye;
// - exhibition, weeks 1-5: four games per team against teams of other divisions, two at home,
//   preferably in the other conference.
// The result is the same on every run. Throws std::runtime_error when no such season is found (a
// division of one team, or of more than nine, leaves none).
std::vector<Game> BuildSeason(const std::vector<int>& divisions);

// The schedule rows of a season: per node its 20 slots in week order (exhibition slots 0-3,
// regular-season slots 4-19) with the flags the divisions give; the opponent word of a game is
// opponentWord(opponent node). Throws std::runtime_error when a node lacks or exceeds its games.
shipped::ScheduleRows RowsFromGames(const std::vector<int>& divisions, const std::vector<Game>& games,
                                    const std::function<int(int node)>& opponentWord);

// The rows of a template for a league: the keys of the league's teams (places 1, 2, ... per division;
// conference 2 as written in a year without rotation) in ascending order. Row r's division is its
// key's tens digit minus one.
std::vector<int> TemplateKeys(const shipped::Divisions& league);

}  // namespace shipdata
