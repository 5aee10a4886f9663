// Test support: reading the problem lists that the shipped-data checks return.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "league/ShippedData.h"

namespace turf::test {

// The problems, one to a line, to follow a failed expectation.
inline std::string Join(const shipped::Problems& problems) {
    std::string text;
    for (const std::string& p : problems) text += "\n  " + p;
    return text;
}

// Whether any problem contains the text.
inline bool Mentions(const shipped::Problems& problems, std::string_view text) {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& p) { return p.find(text) != p.npos; });
}

}  // namespace turf::test
