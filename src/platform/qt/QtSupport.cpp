// Conversions between the window layer's plain data and Qt.
#include "platform/qt/QtSupport.h"

namespace ui::qt {

// Each byte becomes the character with the same code (0 to 255), so every byte maps to a character
// and none is rejected.
QString ToQt(std::string_view text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// Only characters up to 255 come back as their own byte, so a round trip keeps exactly the texts
// ToQt can produce.
std::string FromQt(const QString& text) {
    QByteArray bytes = text.toLatin1();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString LinesToQt(std::string_view text) {
    QString q = ToQt(text);
    q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return q;
}

// Reverses LinesToQt: each newline gets its carriage return back, so "a\nb" becomes "a\r\nb". The
// reserve covers the common case and grows when lines are added.
std::string LinesFromQt(const QString& text) {
    std::string plain = FromQt(text);
    std::string out;
    out.reserve(plain.size());
    for (char c : plain) {
        if (c == '\n')
            out += "\r\n";
        else
            out += c;
    }
    return out;
}

// Example: "Save && &Quit" becomes "Save & Quit". A lone '&' at the very end is dropped as well.
QString WithoutMnemonics(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            if (i + 1 < text.size() && text[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;  // a single '&' marks the next letter and is not shown
        }
        out += text[i];
    }
    return ToQt(out);
}

// An empty bitmap gives a null image. Otherwise the rows are read straight from the pixel buffer,
// 4 bytes per pixel, so the stride is width * 4.
QImage ImageView(const Bitmap& bitmap) {
    if (bitmap.IsEmpty()) return {};
    return QImage(reinterpret_cast<const uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                  bitmap.width * 4, QImage::Format_ARGB32);
}

// The copy detaches the pixels from the bitmap's buffer, so this image and the pixmap made from it
// outlive the bitmap.
QImage ToImage(const Bitmap& bitmap) {
    return ImageView(bitmap).copy();
}

QPixmap ToPixmap(const Bitmap& bitmap) {
    return QPixmap::fromImage(ToImage(bitmap));
}

}  // namespace ui::qt
