// The texts of the league's event mail: suspension reasons, junk mail and the stadium vote tally.
#pragma once

#include <string>
#include <string_view>

// The reason of a suspension for the draws k (0..5) and, when k is 5, m (0..50): two or three lines,
// each ending in "\r\n", then an empty line.
std::string_view SuspensionReason(int k, int m);

struct JunkMail {
    std::string_view sender;   // at most 80 characters
    std::string_view subject;  // at most 80 characters
    std::string_view body;     // lines ending in "\r\n", under 4,000 characters
};
inline constexpr int kJunkMailCount = 14;
// Junk mail j (0..13); any other j gives mail 0.
const JunkMail& JunkMailOf(int j);

// One line of a vote tally: the label, the votes in groups of three digits, the share in tenths of
// a percent: "In Favor:   512,034  -  52.8%\r\n".
std::string VoteTallyLine(std::string_view label, int votes, int shareTenths);
