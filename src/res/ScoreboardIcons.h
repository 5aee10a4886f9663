// The scoreboard's 37 pictures: 32 x 32 icons of lamp dots on black, drawn in code.
#pragma once

#include <vector>

#include "platform/Graphics.h"

namespace res {

inline constexpr int kScoreboardIconSize = 32;

// The resource ids of the pictures: 183-201 odd (tall score digits 0-9), 203 (blank), 204-229
// (bright situation digits, colon, chevrons, the letters OT, the football, dim statistics digits
// and the minus bar, as the scoreboard's icon table maps them).
std::vector<int> ScoreboardIconIds();
// The picture of one of those ids; an empty bitmap for any other id.
ui::Bitmap ScoreboardIcon(int resourceId);
// Registers the 37 pictures as icons (again does no harm).
void RegisterScoreboardIcons();

}  // namespace res
