// The canvas of owner drawing on a Qt painter.
#include "platform/qt/QtCanvas.h"

#include <QFontMetrics>
#include <algorithm>

#include "platform/qt/QtSupport.h"

namespace ui::qt {

void QtCanvas::FillRect(const Rect& rect, Color color) {
    painter_.fillRect(ToQt(rect), ToQt(color));
}

// Centre wins over right, and left is the default when neither bit is set; a format with
// TextSingleLine stays on one line, and any other wraps at word breaks.
void QtCanvas::DrawText(std::string_view text, const Rect& rect, unsigned format, Color color) {
    int flags = 0;
    if (format & TextCenter)
        flags |= Qt::AlignHCenter;
    else if (format & TextRight)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    flags |= (format & TextVCenter) ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= (format & TextSingleLine) ? Qt::TextSingleLine : Qt::TextWordWrap;
    if (format & TextNoClip) flags |= Qt::TextDontClip;
    // Without TextNoPrefix the text goes through WithoutMnemonics, so mnemonic markers are not
    // drawn as they stand.
    QString q = (format & TextNoPrefix) ? ToQt(text) : WithoutMnemonics(text);
    // Saving and restoring keeps the pen change from reaching later drawing on the shared painter.
    painter_.save();
    painter_.setPen(ToQt(color));
    painter_.drawText(ToQt(rect), flags, q);
    painter_.restore();
}

int QtCanvas::TextWidth(std::string_view text) {
    return painter_.fontMetrics().horizontalAdvance(ToQt(text));
}

void QtCanvas::DrawImage(const ImageList& list, int index, Point at, int blendPercent, Color blendColor,
                         Size part) {
    if (index < 0 || index >= list.Count()) return;
    QImage image = ToImage(list.Image(index));
    // The part is cut from the top-left corner: a non-positive extent keeps that whole side, and a
    // larger one is capped to the image, so part (10, 0) on a 16x16 image gives 10x16.
    if (part.cx > 0 || part.cy > 0)
        image = image.copy(0, 0, part.cx > 0 ? std::min(part.cx, image.width()) : image.width(),
                           part.cy > 0 ? std::min(part.cy, image.height()) : image.height());
    if (blendPercent > 0) {
        // Mix every visible pixel with the blend colour, transparent ones stay transparent.
        int p = std::min(blendPercent, 100);
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                QRgb px = image.pixel(x, y);
                if (qAlpha(px) == 0) continue;
                // Each channel is a weighted average: at p = 25, a red of 200 mixed with 0 gives
                // (200*75 + 0*25)/100 = 150.
                auto mix = [p](int a, int b) { return (a * (100 - p) + b * p) / 100; };
                image.setPixel(x, y,
                               qRgba(mix(qRed(px), blendColor.r), mix(qGreen(px), blendColor.g),
                                     mix(qBlue(px), blendColor.b), qAlpha(px)));
            }
    }
    painter_.drawImage(QPoint(at.x, at.y), image);
}

void QtCanvas::Draw3dRect(const Rect& r, Color topLeft, Color bottomRight) {
    int w = r.Width();
    int h = r.Height();
    if (w <= 0 || h <= 0) return;
    QColor tl = ToQt(topLeft);
    QColor br = ToQt(bottomRight);
    // Top and left stop one pixel short, so the bottom-right colour owns two corners: with w = 4
    // and h = 3, the top row covers three pixels and the bottom row four.
    painter_.fillRect(QRect(r.left, r.top, w - 1, 1), tl);      // top
    painter_.fillRect(QRect(r.left, r.top, 1, h - 1), tl);      // left
    painter_.fillRect(QRect(r.left + w - 1, r.top, 1, h), br);  // right
    painter_.fillRect(QRect(r.left, r.top + h - 1, w, 1), br);  // bottom
}

void QtCanvas::DrawFocusRect(const Rect& rect) {
    painter_.save();
    QPen pen(Qt::black);
    pen.setStyle(Qt::DotLine);
    painter_.setPen(pen);
    painter_.setBrush(Qt::NoBrush);
    // A stroked QRect grows by the pen width, so shrinking it by one keeps the dotted outline
    // inside the rectangle.
    painter_.drawRect(ToQt(rect).adjusted(0, 0, -1, -1));
    painter_.restore();
}

}  // namespace ui::qt
