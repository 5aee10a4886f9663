// The city label under which lists, boards and the scoreboard name a franchise.
#include "league/TeamLabels.h"

std::string CityLabel(int team, int teamCount, const std::string* cities, const std::string* nicknames) {
    std::string label = cities[team];
    for (int other = 0; other < teamCount; ++other) {
        if (other == team || cities[other] != cities[team]) continue;
        label += ' ';
        if (!nicknames[team].empty()) label += nicknames[team][0];
    }
    return label;
}
