// The rules a league's arrays keep between commands: what Load checks before a save replaces the
// open game, and what the headless driver's --check looks at after every command.
#pragma once

#include <string>
#include <vector>

#include "league/LeagueArrays.h"
#include "league/SaveFormat.h"

// One broken rule, charged to the save file that holds the value at fault. `betweenFiles` marks a
// value that is in range for its own file but disagrees with a fact another file holds (a team
// code beyond the league object's team count, honors out of step with the GM file's seasons).
struct LeagueProblem {
    SaveFile file;
    bool betweenFiles;
    std::string text;
};

// The legal season stage and week pairs: the exhibition stage in weeks 1-5, the regular season
// until the trade deadline in weeks 6-10, after the deadline in weeks 11-26, the season complete
// in week 27; the off-season stages (free agency, the drafts, expansion and a closed league) in
// week 1, after the rollover; a retired GM in week 27 of the season he ended.
bool LegalStageWeek(int stage, int week);

// Checks every index, count, code and range of the league that the game relies on, and the facts
// the files share (teams, seasons, players). A block that is null is not checked. At most `limit`
// problems are returned, in the order the save's files are read, each file's own values before the
// values that depend on another file.
std::vector<LeagueProblem> CheckLeagueArrays(const LeagueArrays& league, std::size_t limit = 20);
