// The strip of 85 row icons of the list controls (bitmap 142) and its mask (bitmap 155), kept beside the
// list control that loads them, below the dialogs whose lists show them.
#pragma once

#include "platform/Graphics.h"

namespace res {

inline constexpr int kRowIconBitmap = 142;
inline constexpr int kRowIconMask = 155;
inline constexpr int kRowIconCount = 85;
inline constexpr int kRowIconSize = 12;

// The icons by index: 0 a red arrow on a grey oval; 1..15 a disc in the colour of position 1..15;
// 16..30 the discs striped; 31..45 the discs marked F; 46 a red square with a white cross; 47 a
// grey disc; 48 the red square marked T; 49 the grey disc marked T; 50 the red square marked F;
// 51 the grey disc marked F; 52..66 the discs with a small red cross in a white ring; 67 a blue
// square with a white tower; 68 a blue square with a white funnel; 69 a blue square with a white F;
// 70..84 the discs crossed by a grey slash.
inline constexpr int kStripedIcons = 15;    // + position code
inline constexpr int kFranchiseIcons = 30;  // + position code
inline constexpr int kInjuredIcons = 51;    // + position code
inline constexpr int kSlashedIcons = 69;    // + position code

// The strip, 85 x 12 pixels wide and 12 high, on a white ground.
ui::Bitmap RowIconStrip();
// Its mask: white where the strip is transparent, black where the icons are.
ui::Bitmap RowIconMask();
// Registers the strip and the mask as bitmaps 142 and 155 (again does no harm), so that a list
// dialog loads them with ImageList::AddFromResources(kRowIconBitmap, kRowIconMask).
void RegisterRowIcons();

}  // namespace res
