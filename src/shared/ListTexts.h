// Texts that the team-management and league-information dialogs share: money and seat counts, the
// team labels of their lists, the way a player's name is cut to fit a list and a player's row icon.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "league/MainClass.h"

namespace texts {

// The abbreviation of each position code (PlayerRecord int 4) in the lists and cards; code 0 has none.
inline constexpr std::array<const char*, 16> kPositionCodes = {"",  "QB", "RB", "FB", "TE", "WR", "C",  "G",
                                                               "T", "P",  "K",  "DE", "DT", "LB", "CB", "S"};

// An amount in units of $10,000 as dollars with commas between groups of three digits: 0 gives "$0",
// 150 gives "$1,500,000". A negative amount carries its sign in front of the dollar sign
// ("-$20,000"); dialogs whose texts differ for zero or negative amounts write their own.
std::string MoneyText(std::int64_t units);

// Whole dollars with commas between groups of three digits, "$" in front: 2745 gives "$2,745".
std::string DollarText(std::int64_t dollars);

// A count of hundreds of seats: 652 gives "65,200", 9 gives "900", 0 gives "0".
std::string SeatText(int hundreds);

// The label of team `team` in a list: its city, and for every other franchise of the league (indexes
// 0 .. teamCount - 1) in the same city a blank and the first letter of the team's own nickname. The
// human's team has "**" in front (the list draws it in red without the asterisks) unless markHuman
// is false.
std::string TeamListLabel(int team, int teamCount, const std::string* cities, const std::string* nicknames,
                          int humanTeam, bool markHuman = true);

// A player's name in a list: last name, ", ", first name. When the two together are longer than
// `limit` and the last name is longer than limit / 2, the first name is cut to limit / 2 characters
// and the last name to limit minus the first name's length.
std::string PlayerListName(std::string_view last, std::string_view first, int limit = 20);

// A player's name on a card or a report: first name, a blank, last name.
std::string PlayerFullName(std::string_view first, std::string_view last);

// The icon of a player's row in the player lists (an image of the row icon strip): his position's
// disc, striped for a veteran out of contract, slashed for a young one, marked F for a franchise
// player; replaced by the square or disc of injured reserve, the inactive list or a suspension
// (each in its plain, out-of-contract and franchise form), or, for an active player who is
// injured, by his position's disc with the injury cross.
int PlayerRowIcon(const PlayerRecord& p);

}  // namespace texts
