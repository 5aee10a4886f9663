// Pieces that several families' templates share: the picture of a registered bitmap stretched to a
// size, and the banner at a dialog's head (that picture at the left of its own row).
#pragma once

#include "platform/Graphics.h"
#include "platform/Template.h"

namespace res {

inline ui::Node BitmapPicture(int id, int bitmap, int width, int height) {
    return ui::tpl::Picture(id, ui::ImageRef::Resource(ui::ImageKind::Bitmap, bitmap))
        .StretchImage()
        .Size(width, height);
}

inline ui::Node BannerRow(int id, int bitmap, int width, int height) {
    return ui::tpl::Row({BitmapPicture(id, bitmap, width, height), ui::tpl::Stretch()});
}

}  // namespace res
