// The pictures of the business dialogs, drawn pixel by pixel: the referee at his chalkboard (bitmap
// 249), the sheet of chalk digits in five colours (bitmap 250) and the stadium proposal's banner
// (bitmap 242).
#pragma once

#include "platform/Graphics.h"

namespace res {

inline constexpr int kRefereeBoardBitmap = 249;
inline constexpr int kChalkDigitsBitmap = 250;
inline constexpr int kProposalBannerBitmap = 242;

// 430 x 378: the board's rows Team Performance, Franchise Value, Profit/Loss and Roster Strength, each
// followed by /100, then below a dashed line Year-End Score; the referee stands at the right.
ui::Bitmap RefereeBoard();
// 250 x 140: five rows of the digits 0 to 9 (cells 25 wide and 28 high) in white, cyan, green, salmon
// and yellow chalk on the board's green.
ui::Bitmap ChalkDigits();
// The chalk colours by row of the digit sheet, and the board's green.
ui::Color ChalkColour(int row);
inline constexpr ui::Color kBoardGreen = ui::Rgb(40, 72, 56);
// 375 x 45: "STADIUM PROPOSAL" beside a stadium bowl on a blue ground.
ui::Bitmap ProposalBanner();

// Registers the three (again does no harm).
void RegisterBusinessArtwork();

}  // namespace res
