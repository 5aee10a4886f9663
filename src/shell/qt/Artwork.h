// The program's artwork, drawn at start-up: the title and game backgrounds, the task list's banner,
// the application icon and the toolbar's button images.
#pragma once

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <array>
#include <filesystem>

#include "platform/Graphics.h"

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

// The toolbar's button images side by side, in the toolbar's order, each at twice its size as
// ToolbarIcon draws it, premultiplied.
QImage DrawToolbarStrip();

// The pictures the start-up shows ship pre-drawn in the install folder, drawn in the build by
// tools/pictures with the functions above: drawing them took a good part of the start-up's time.
// Each file is in a format that QImage reads with its built-in readers and that fails to read when cut
// short: PPM, the quickest, for an opaque picture, PNG for one with any transparency.
struct ShippedPicture {
    const char* file;    // in the install folder
    const char* format;  // "PPM" or "PNG"
    int width;
    int height;
    QImage (*draw)();
};
inline constexpr ShippedPicture kShippedTitle{"pictures/title.ppm", "PPM", 371, 260, DrawTitlePicture};
inline constexpr ShippedPicture kShippedTaskListBanner{"pictures/tasklist-banner.png", "PNG", 340, 45,
                                                       DrawTaskListBanner};
inline constexpr ShippedPicture kShippedToolbar{"pictures/toolbar.png", "PNG", 10 * 32, 30, DrawToolbarStrip};
inline constexpr std::array<ShippedPicture, 3> kShippedPictures{kShippedTitle, kShippedTaskListBanner,
                                                                kShippedToolbar};

// The picture's file in `installFolder` when it is there, readable and of the picture's size; else a
// null image.
QImage ShippedPictureFile(const ShippedPicture& picture, const std::filesystem::path& installFolder);
// The picture's file in `installFolder` when it can be read, else its drawing.
ui::Bitmap ShippedOrDrawn(const ShippedPicture& picture, const std::filesystem::path& installFolder);

// Registers pictures 251, 252, the banners 239 and 241 and icon 128 with the window layer and sets the
// window icon; 251, 239 and the toolbar's buttons come from `installFolder` where it ships them. Needs a
// QApplication; calling it again does nothing.
void RegisterArtwork(const std::filesystem::path& installFolder = {});

}  // namespace shellqt
