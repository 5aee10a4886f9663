// Conversions between the window layer's plain data and Qt: texts, colours, pictures, rectangles.
#pragma once

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <string>
#include <string_view>

#include "platform/Geometry.h"
#include "platform/Graphics.h"

namespace ui::qt {

// The game's texts are single-byte (Latin-1) strings; lines end in "\r\n".
QString ToQt(std::string_view text);
std::string FromQt(const QString& text);
// A multi-line text with "\r\n" becomes "\n" and back.
QString LinesToQt(std::string_view text);
std::string LinesFromQt(const QString& text);
// A label's caption with the classic mnemonic marks taken out ("&&" is one ampersand).
QString WithoutMnemonics(std::string_view text);

inline QColor ToQt(Color c) {
    return QColor(c.r, c.g, c.b);
}
inline QRect ToQt(const Rect& r) {
    return QRect(r.left, r.top, r.Width(), r.Height());
}
QImage ToImage(const Bitmap& bitmap);
// The bitmap's pixels seen as a QImage without copying them (0xAARRGGBB is QImage's ARGB32); it is
// valid only while the bitmap lives and keeps its size.
QImage ImageView(const Bitmap& bitmap);
QPixmap ToPixmap(const Bitmap& bitmap);

}  // namespace ui::qt
