// The city label under which lists, boards and the scoreboard name a franchise.
#pragma once

#include <string>

// The city of team `team`, and for every other franchise of the league (indexes 0 .. teamCount - 1)
// whose city is exactly the same a blank and the first letter of this team's own nickname: two teams
// of one city get one letter each, three teams two letters each.
std::string CityLabel(int team, int teamCount, const std::string* cities, const std::string* nicknames);
