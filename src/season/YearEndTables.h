// Per-position tables shared by the year-end aging of players and their development.
#pragma once

namespace yearend {

// Seasons a player of each position usually plays, by position code (row 0 unused): aging weighs
// retirements against it and development starts the decline near it.
inline constexpr int kCareerLength[16] = {0, 13, 9, 9, 10, 10, 12, 12, 12, 14, 16, 10, 10, 10, 11, 11};

}  // namespace yearend
