// The program's artwork, drawn at start-up: the title and game backgrounds, the task list's banner,
// the application icon and the toolbar's button images.
#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <array>

namespace shellqt {

// Background pictures 251 (title) and 252 (game), 371 x 260 pixels.
QImage DrawTitlePicture();
// Where the title picture has its texts (the name, the line under it and the publisher), in the
// picture's pixels: its left part, so that the task list over the view's lower right corner leaves
// them in sight.
inline constexpr QRectF kTitleArea(8, 128, 190, 132);
QImage DrawGamePicture();
// The task list's banner 239, 340 x 45 pixels.
QImage DrawTaskListBanner();
// The week board's banner 241, 278 x 45 pixels.
QImage DrawWeekBoardBanner();
// The application icon (resource 128) at size x size pixels.
QImage DrawApplicationIcon(int size);
// The sizes the window's icon is drawn at; the build installs the icon at the same sizes for the
// desktop (tools/icons).
inline constexpr std::array<int, 6> kApplicationIconSizes{16, 32, 48, 64, 128, 256};
// The button image of a toolbar command (16 x 15 pixels, sharp on high-density screens); a null icon
// for a command without one.
QIcon ToolbarIcon(int commandId);

// Registers pictures 251, 252, the banners 239 and 241 and icon 128 with the window layer and sets the window
// icon. Needs a QApplication; calling it again does nothing.
void RegisterArtwork();

}  // namespace shellqt
