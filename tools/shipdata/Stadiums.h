// The shipped stadiums: a few authored facts per team slot, the rest of the record derived from them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace shipdata {

// One line of data/stadiums.txt.
struct StadiumSource {
    int slot = 0;
    std::string city;  // "-" for a slot without a franchise
    int type = 0;      // 1..3
    int opened = 0;    // year
    int capacity = 0;  // hundreds of seats
    int market = 0;    // 1 small .. 5 large
    int fans = 0;      // 1 fickle .. 5 loyal
};

inline constexpr int kScaleMin = 1;
inline constexpr int kScaleMax = 5;

// Parses the stadium source text: "slot | city | type | opened | capacity | market | fans" a line,
// blank and '#' lines skipped, slots 0, 1, 2, ... in order. Throws std::runtime_error naming the line.
std::vector<StadiumSource> ParseStadiumText(std::string_view text);

// 42 x 30 ints, slot 0's record first. Boxes and club seats grow with the stadium's youth and the
// market, prices with the market's cost factor and the fans' patience, loyalty with the fans, public
// support for a new stadium with the stadium's age; no plan is under way.
std::vector<int> BuildStadiums(const std::vector<StadiumSource>& sources, int firstSeason);

}  // namespace shipdata
