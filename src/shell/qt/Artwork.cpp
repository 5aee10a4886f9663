// The program's artwork, drawn with QPainter: backgrounds, application icon and toolbar buttons.
#include "shell/qt/Artwork.h"

#include <QApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QIconEngine>
#include <QImageReader>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QRadialGradient>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <string_view>

#include "platform/Graphics.h"
#include "shell/CommandMap.h"
#include "shell/GridletView.h"

namespace shellqt {
namespace {

constexpr int kPictureWidth = 371;
constexpr int kPictureHeight = 260;
static_assert(kTitleArea.right() < kPictureWidth && kTitleArea.bottom() <= kPictureHeight);
constexpr int kApplicationIcon = 128;
constexpr int kTaskListBanner = 239;   // 340 x 45 pixels
constexpr int kWeekBoardBanner = 241;  // 278 x 45 pixels
static_assert(kShippedTitle.width == kPictureWidth && kShippedTitle.height == kPictureHeight);

// A small deterministic generator for the crowd's speckles, so the picture is the same every run.
class Speckles {
public:
    int Next(int range) {
        state_ = state_ * 1103515245u + 12345u;
        return static_cast<int>((state_ >> 16) % static_cast<std::uint32_t>(range));
    }

private:
    std::uint32_t state_ = 20240611u;
};

QFont BoldFont(double pixelSize, bool italic = false) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setWeight(QFont::Black);
    font.setItalic(italic);
    font.setPixelSize(static_cast<int>(std::lround(pixelSize)));
    return font;
}

// Text as a path centred on x at the baseline y.
QPainterPath CentredText(const QString& text, const QFont& font, double x, double baseline,
                         double spacing = 0) {
    QFont spaced = font;
    if (spacing != 0) spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    QPainterPath path;
    path.addText(0, 0, spaced, text);
    const QRectF box = path.boundingRect();
    return path.translated(x - box.center().x(), baseline);
}

// A football: brown leather, darker seams at the tips, white laces.
void DrawFootball(QPainter& p, QPointF centre, double rx, double ry, double angle) {
    p.save();
    p.translate(centre);
    p.rotate(angle);
    QRadialGradient leather(QPointF(-rx * 0.25, -ry * 0.35), rx * 1.2);
    leather.setColorAt(0.0, QColor(176, 98, 46));
    leather.setColorAt(0.6, QColor(120, 58, 22));
    leather.setColorAt(1.0, QColor(62, 28, 8));
    QPainterPath ball;
    ball.moveTo(-rx, 0);
    ball.cubicTo(-rx * 0.55, -ry * 1.32, rx * 0.55, -ry * 1.32, rx, 0);
    ball.cubicTo(rx * 0.55, ry * 1.32, -rx * 0.55, ry * 1.32, -rx, 0);
    p.setPen(QPen(QColor(40, 16, 4), std::max(1.0, rx / 18)));
    p.setBrush(leather);
    p.drawPath(ball);
    // Seams near the tips.
    p.setPen(QPen(QColor(70, 32, 10, 200), std::max(0.8, rx / 26)));
    p.setBrush(Qt::NoBrush);
    for (double side : {-1.0, 1.0}) {
        QPainterPath seam;
        seam.moveTo(side * rx * 0.72, -ry * 0.62);
        seam.quadTo(side * rx * 0.58, 0, side * rx * 0.72, ry * 0.62);
        p.drawPath(seam);
    }
    // Laces.
    const double laceWidth = std::max(1.0, ry / 7);
    p.setPen(QPen(QColor(250, 248, 240), laceWidth, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-rx * 0.36, -ry * 0.5), QPointF(rx * 0.36, -ry * 0.5));
    for (int i = 0; i < 6; ++i) {
        const double x = -rx * 0.3 + i * rx * 0.12;
        p.drawLine(QPointF(x, -ry * 0.68), QPointF(x, -ry * 0.32));
    }
    p.restore();
}

// A light tower: a pole with a bank of lamps and their glow.
void DrawLightTower(QPainter& p, double x, double top) {
    QRadialGradient glow(QPointF(x, top + 6), 78);
    glow.setColorAt(0.0, QColor(255, 250, 220, 150));
    glow.setColorAt(0.35, QColor(255, 240, 190, 45));
    glow.setColorAt(1.0, QColor(255, 240, 190, 0));
    p.fillRect(QRectF(x - 80, top - 74, 160, 160), glow);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(36, 36, 48));
    p.drawRect(QRectF(x - 1.5, top + 12, 3, 70));
    p.setBrush(QColor(60, 60, 72));
    p.drawRoundedRect(QRectF(x - 15, top - 1, 30, 15), 2, 2);
    p.setBrush(QColor(255, 252, 232));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 5; ++col)
            p.drawEllipse(QPointF(x - 11 + col * 5.5, top + 3 + row * 6.5), 2.1, 2.1);
}

// The field seen from behind one goal line: sidelines running to a point above the stands, yard lines
// every five yards closer together with distance, and alternating mowing stripes.
void DrawFieldInPerspective(QPainter& p, double top) {
    const QPointF vanishing(kPictureWidth / 2.0, 62);
    const double bottom = kPictureHeight;
    const double nearLeft = -150;
    const double nearRight = kPictureWidth + 150;
    const double depth = 49.0;  // yards: the larger, the flatter the view
    auto yAt = [&](double yards) {
        return vanishing.y() + (bottom - vanishing.y()) * depth / (depth + yards);
    };
    auto xAt = [&](double nearX, double y) {
        return vanishing.x() + (nearX - vanishing.x()) * (y - vanishing.y()) / (bottom - vanishing.y());
    };
    p.fillRect(QRectF(0, top, kPictureWidth, bottom - top), QColor(24, 78, 34));
    for (int band = 0; band < 24; ++band) {
        double y0 = yAt(band * 5.0);
        double y1 = yAt((band + 1) * 5.0);
        if (y0 <= top) break;
        y1 = std::max(y1, top);
        QPolygonF stripe;
        stripe << QPointF(xAt(nearLeft, y0), y0) << QPointF(xAt(nearRight, y0), y0)
               << QPointF(xAt(nearRight, y1), y1) << QPointF(xAt(nearLeft, y1), y1);
        p.setPen(Qt::NoPen);
        p.setBrush(band % 2 ? QColor(44, 132, 56) : QColor(52, 148, 62));
        p.drawPolygon(stripe);
    }
    for (int line = 0; line <= 24; ++line) {
        const double y = yAt(line * 5.0);
        if (y <= top) break;
        const double width = std::max(0.6, 2.4 * (y - vanishing.y()) / (bottom - vanishing.y()));
        p.setPen(QPen(QColor(245, 245, 235, 225), line % 2 ? width * 0.8 : width));
        p.drawLine(QPointF(xAt(nearLeft, y), y), QPointF(xAt(nearRight, y), y));
    }
    p.setPen(QPen(QColor(245, 245, 235), 2.2));
    for (double nearX : {-80.0, kPictureWidth + 80.0})
        p.drawLine(QPointF(xAt(nearX, bottom), bottom), QPointF(xAt(nearX, top), top));
}

}  // namespace

namespace {

// The night sky, with a few stars. The stars take the first numbers of the speckle generator; the
// crowd takes the ones after them.
void DrawNightSky(QPainter& p, Speckles& random) {
    QLinearGradient sky(0, 0, 0, 132);
    sky.setColorAt(0.0, QColor(5, 9, 28));
    sky.setColorAt(0.6, QColor(18, 30, 76));
    sky.setColorAt(1.0, QColor(64, 56, 112));
    p.fillRect(QRectF(0, 0, kPictureWidth, 132), sky);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 40; ++i) {
        p.setBrush(QColor(255, 255, 255, 60 + random.Next(150)));
        p.drawEllipse(QPointF(random.Next(kPictureWidth), random.Next(70)), 0.7, 0.7);
    }
}

// The crowd's dots, blended straight into the picture's pixels. Drawn with QPainter, each dot (a
// pixel or two across) costs as much as a large shape, in the path machinery and the rasterizer's
// set-up, and the 1,500 of them were a fifth of the start-up's drawing. Here a dot's coverage of a
// pixel is measured over 16 rows a pixel, exactly across each row, cut by the stands' outline as
// the raster engine rasterizes it, and the colour blended as the raster engine blends a solid
// brush: the crowd is the one QPainter draws, within 3 of 255 in a channel.
class CrowdDots {
public:
    CrowdDots(QImage& picture, const QPainterPath& stands)
        : picture_(picture), stands_(picture.width(), kStandsFoot, QImage::Format_Alpha8) {
        stands_.fill(0);
        QPainter p(&stands_);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(stands, Qt::black);
    }

    void Dot(QPointF centre, double radius, const QColor& colour) {
        constexpr int kRows = 16;
        const int left = static_cast<int>(std::floor(centre.x() - radius));
        const int top = static_cast<int>(std::floor(centre.y() - radius));
        const int right = static_cast<int>(std::floor(centre.x() + radius));
        const int bottom = static_cast<int>(std::floor(centre.y() + radius));
        double cover[kMaxSpan][kMaxSpan] = {};
        for (int y = top; y <= bottom; ++y)
            for (int row = 0; row < kRows; ++row) {
                const double dy = y + (row + 0.5) / kRows - centre.y();
                if (dy * dy >= radius * radius) continue;
                const double half = std::sqrt(radius * radius - dy * dy);
                for (int x = left; x <= right; ++x) {
                    const double across = std::min(centre.x() + half, x + 1.0) -
                                          std::max(centre.x() - half, static_cast<double>(x));
                    if (across > 0) cover[y - top][x - left] += across / kRows;
                }
            }
        const std::uint32_t premultiplied = Premultiplied(colour);
        for (int y = std::max(top, 0); y <= bottom && y < stands_.height(); ++y) {
            auto* line = reinterpret_cast<std::uint32_t*>(picture_.scanLine(y));
            const uchar* inStands = stands_.constScanLine(y);
            for (int x = std::max(left, 0); x <= right && x < picture_.width(); ++x) {
                const auto dot = static_cast<std::uint32_t>(cover[y - top][x - left] * 255 + 0.5);
                const std::uint32_t coverage = Div255(dot * inStands[x]);
                if (coverage == 0) continue;
                const std::uint32_t source =
                    coverage == 255 ? premultiplied : ByteMul(premultiplied, coverage);
                line[x] = source + ByteMul(line[x], 255 - (source >> 24));
            }
        }
    }

    static constexpr int kStandsFoot = 128;

private:
    static constexpr int kMaxSpan = 4;  // pixels a dot of radius below 1 can touch, each way

    static std::uint32_t Div255(std::uint32_t x) { return (x + 128 + ((x + 128) >> 8)) >> 8; }
    // Each channel of x times a / 255, rounded.
    static std::uint32_t ByteMul(std::uint32_t x, std::uint32_t a) {
        std::uint32_t t = (x & 0xFF00FFu) * a;
        t = ((t + ((t >> 8) & 0xFF00FFu) + 0x800080u) >> 8) & 0xFF00FFu;
        x = ((x >> 8) & 0xFF00FFu) * a;
        x = (x + ((x >> 8) & 0xFF00FFu) + 0x800080u) & 0xFF00FF00u;
        return x | t;
    }
    // The colour premultiplied by its alpha in 16 bits a channel, then rounded to 8.
    static std::uint32_t Premultiplied(const QColor& colour) {
        const std::uint32_t alpha = static_cast<std::uint32_t>(colour.alpha()) * 257;
        const auto to8 = [](std::uint32_t x) { return (x - (x >> 8) + 0x80) >> 8; };
        const auto channel = [&](int c) {
            const std::uint32_t product = static_cast<std::uint32_t>(c) * 257 * alpha;
            return to8((product + (product >> 16) + 0x8000u) >> 16);
        };
        return (to8(alpha) << 24) | (channel(colour.red()) << 16) | (channel(colour.green()) << 8) |
               channel(colour.blue());
    }

    QImage& picture_;
    QImage stands_;  // how much of each pixel the stands cover, down to their foot
};

// The crowd inside the stands' outline: tiers of seats, and faint heads and shirts in the teams'
// colours.
void DrawCrowd(QPainter& p, QImage& picture, const QPainterPath& stands, Speckles& random) {
    p.save();
    p.setClipPath(stands);
    for (int tier = 0; tier < 12; ++tier) {
        const double y = 72 + tier * 4.7;
        p.setPen(QPen(QColor(70, 66, 104, 90), 0.6));
        p.drawLine(QPointF(0, y), QPointF(kPictureWidth, y));
    }
    p.restore();
    const QColor shirts[] = {QColor(196, 52, 52),   QColor(64, 96, 200), QColor(226, 178, 60),
                             QColor(150, 150, 176), QColor(46, 150, 86), QColor(214, 120, 50)};
    CrowdDots dots(picture, stands);
    for (int i = 0; i < 1500; ++i) {
        const QPointF at(random.Next(kPictureWidth * 4) / 4.0, 70 + random.Next(58 * 4) / 4.0);
        QColor shirt = shirts[random.Next(6)];
        // Farther rows (higher up) are smaller and dimmer.
        const double near = (at.y() - 70) / 58.0;
        shirt.setAlpha(70 + static_cast<int>(near * 70) + random.Next(40));
        dots.Dot(at, 0.5 + 0.35 * near, shirt);
    }
}

// The stands with their crowd under a chalk-white rim, a gold rail at their foot, between two light
// towers.
void DrawStands(QPainter& p, QImage& picture, Speckles& random) {
    QPainterPath stands;
    stands.moveTo(0, CrowdDots::kStandsFoot);
    stands.lineTo(0, 92);
    stands.quadTo(kPictureWidth / 2.0, 66, kPictureWidth, 92);
    stands.lineTo(kPictureWidth, CrowdDots::kStandsFoot);
    stands.closeSubpath();
    QLinearGradient standsShade(0, 70, 0, 128);
    standsShade.setColorAt(0.0, QColor(44, 40, 70));
    standsShade.setColorAt(1.0, QColor(16, 14, 28));
    p.setPen(QPen(QColor(245, 245, 235), 2.2));
    p.setBrush(standsShade);
    p.drawPath(stands);
    DrawCrowd(p, picture, stands, random);
    p.setPen(QPen(QColor(230, 190, 60, 200), 1.2));
    p.drawLine(QPointF(0, 127.5), QPointF(kPictureWidth, 127.5));
    DrawLightTower(p, 40, 24);
    DrawLightTower(p, kPictureWidth - 40, 24);
}

// The ball in flight, with its trail.
void DrawBallInFlight(QPainter& p) {
    for (int i = 1; i <= 3; ++i) {
        p.setPen(QPen(QColor(255, 255, 255, 60 - i * 16), 1.6, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(276 - i * 9, 62 + i * 4.5), QPointF(262 - i * 9, 69 + i * 4.5));
    }
    DrawFootball(p, QPointF(300, 50), 30, 17, -28);
}

// A font of `size` pixels, made smaller until `text` (with the letter spacing) fits `width`.
QFont FittedFont(const QString& text, double size, double width, double spacing = 0, bool italic = false) {
    QFont font = BoldFont(size, italic);
    if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    const double fitted = size * width / QFontMetricsF(font).horizontalAdvance(text);
    font.setPixelSize(static_cast<int>(std::floor(std::min(size, fitted))));
    return font;
}

// The title in gold with its shadow, fitted to the title's part of the picture.
void DrawTitle(QPainter& p) {
    const QString title = QStringLiteral("TURFWRIGHT");
    const QFont titleFont = FittedFont(title, 52, kTitleArea.width(), 0, true);
    const QPainterPath titlePath = CentredText(title, titleFont, kTitleArea.center().x(), 172);
    const QRectF box = titlePath.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(titlePath.translated(3, 3));
    QLinearGradient gold(0, box.top(), 0, box.bottom());
    gold.setColorAt(0.0, QColor(255, 244, 170));
    gold.setColorAt(0.45, QColor(246, 196, 56));
    gold.setColorAt(0.55, QColor(214, 150, 24));
    gold.setColorAt(1.0, QColor(150, 88, 8));
    p.setPen(QPen(QColor(48, 22, 0), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(titlePath);
}

// The line under the title, white on a shadow.
void DrawSubtitle(QPainter& p) {
    const QString text = QStringLiteral("PRO FOOTBALL GENERAL MANAGER");
    const QPainterPath subtitle =
        CentredText(text, FittedFont(text, 11.5, kTitleArea.width(), 0.8), kTitleArea.center().x(), 190, 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 170));
    p.drawPath(subtitle.translated(1.2, 1.2));
    p.setBrush(QColor(250, 250, 245));
    p.drawPath(subtitle);
}

// The publisher, on a dark band at the foot.
void DrawPublisher(QPainter& p) {
    QLinearGradient band(0, 228, 0, kPictureHeight);
    band.setColorAt(0.0, QColor(0, 0, 0, 0));
    band.setColorAt(1.0, QColor(0, 0, 0, 170));
    p.fillRect(QRectF(0, 228, kPictureWidth, kPictureHeight - 228), band);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(236, 206, 120));
    p.drawPath(
        CentredText(QStringLiteral("VELMORA SOFTWARE"), BoldFont(9), kTitleArea.center().x(), 252, 2.2));
}

}  // namespace

namespace {

// The picture's pixels are those of `image`, kPictureWidth x kPictureHeight in QImage::Format_ARGB32.
void PaintTitlePicture(QImage& image) {
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    Speckles random;
    DrawNightSky(p, random);
    DrawFieldInPerspective(p, 124);
    DrawStands(p, image, random);
    DrawBallInFlight(p);
    DrawTitle(p);
    DrawSubtitle(p);
    DrawPublisher(p);
}

// The picture's pixels are those of `image`, kPictureWidth x kPictureHeight in QImage::Format_ARGB32.
void PaintGamePicture(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // The field from above: 120 yards across, 53 1/3 down, on its darker apron.
    p.fillRect(image.rect(), QColor(26, 86, 38));
    const QRectF field(7, 47, kPictureWidth - 14, 166);
    const double yard = field.width() / 120.0;
    auto xAt = [&](double yards) { return field.left() + yards * yard; };
    for (int band = 0; band < 10; ++band)
        p.fillRect(QRectF(xAt(10 + band * 10), field.top(), 10 * yard, field.height()),
                   band % 2 ? QColor(42, 128, 54) : QColor(50, 144, 62));

    // The end zones, lettered.
    const QColor zones[] = {QColor(152, 30, 36), QColor(26, 48, 116)};
    for (int side = 0; side < 2; ++side) {
        const QRectF zone(xAt(side ? 110 : 0), field.top(), 10 * yard, field.height());
        p.fillRect(zone, zones[side]);
        p.save();
        p.translate(zone.center());
        p.rotate(side ? 90 : -90);
        QFont font = BoldFont(18);
        const double fitted =
            18.0 * (field.height() - 26) / QFontMetricsF(font).horizontalAdvance("TURFWRIGHT");
        font.setPixelSize(static_cast<int>(std::floor(std::min(18.0, fitted))));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 250, 245, 235));
        p.drawPath(
            CentredText(QStringLiteral("TURFWRIGHT"), font, 0, QFontMetricsF(font).capHeight() / 2, 1.0));
        p.restore();
    }

    // Lines: goal lines, every five yards, hash marks and the boundary.
    const QColor chalk(246, 246, 238);
    for (int y = 10; y <= 110; y += 5) {
        p.setPen(QPen(chalk, y == 10 || y == 110 ? 2.0 : 1.1));
        p.drawLine(QPointF(xAt(y), field.top()), QPointF(xAt(y), field.bottom()));
    }
    p.setPen(QPen(chalk, 0.9));
    const double hashRows[] = {field.top() + 2, field.top() + field.height() * 0.44,
                               field.bottom() - field.height() * 0.44, field.bottom() - 2};
    for (int y = 11; y < 110; ++y)
        if (y % 5)
            for (double row : hashRows) p.drawLine(QPointF(xAt(y), row - 1.6), QPointF(xAt(y), row + 1.6));
    p.setPen(QPen(chalk, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(field);

    // Yard numbers, upright along the near side and turned along the far side.
    const QFont numberFont = BoldFont(12);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(246, 246, 238, 235));
    for (int line = 20; line <= 100; line += 10) {
        const int number = line <= 60 ? line - 10 : 110 - line;
        const QString text = QString::number(number);
        p.drawPath(CentredText(text, numberFont, xAt(line), field.bottom() - 16));
        p.save();
        p.translate(xAt(line), field.top() + 16);
        p.rotate(180);
        p.drawPath(CentredText(text, numberFont, 0, 0));
        p.restore();
    }

    // The midfield mark: a ring around a football.
    const QPointF midfield = field.center();
    p.setPen(QPen(QColor(246, 246, 238, 220), 2));
    p.setBrush(QColor(20, 60, 30, 160));
    p.drawEllipse(midfield, 22, 22);
    DrawFootball(p, midfield, 15, 8.5, -20);

    // Darker corners keep the eye in the middle.
    QRadialGradient vignette(image.rect().center(), kPictureWidth * 0.68);
    vignette.setColorAt(0.55, QColor(0, 0, 0, 0));
    vignette.setColorAt(1.0, QColor(0, 0, 0, 120));
    p.fillRect(image.rect(), vignette);
}

// A background picture painted straight into the window layer's bitmap, without a QImage of its own
// to copy from.
ui::Bitmap PaintedPicture(void (*paint)(QImage&)) {
    ui::Bitmap bitmap(kPictureWidth, kPictureHeight);
    QImage image(reinterpret_cast<uchar*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                 bitmap.width * 4, QImage::Format_ARGB32);
    paint(image);
    return bitmap;
}

}  // namespace

QImage DrawTitlePicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    PaintTitlePicture(image);
    return image;
}

QImage DrawGamePicture() {
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_ARGB32);
    image.fill(Qt::black);
    PaintGamePicture(image);
    return image;
}

namespace {

// A banner of the program's screens: a strip of turf with yard lines, a title in gold and a ball.
QImage DrawBanner(int width, int height, const QString& title, double titleSize, double titleCentre,
                  double ballX) {
    QImage image(width, height, QImage::Format_ARGB32);
    // The bands' soft edges blend with what lies under them: turf, not whatever the memory held.
    image.fill(QColor(42, 128, 54));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int band = 0; band < 12; ++band)
        p.fillRect(QRectF(band * width / 12.0, 0, width / 12.0 + 1, height),
                   band % 2 ? QColor(42, 128, 54) : QColor(50, 144, 62));
    p.setPen(QPen(QColor(246, 246, 238, 200), 1.2));
    for (int line = 1; line < 12; ++line)
        p.drawLine(QPointF(line * width / 12.0, 0), QPointF(line * width / 12.0, height));
    QLinearGradient shade(0, 0, width, 0);
    shade.setColorAt(0.0, QColor(8, 30, 14, 210));
    shade.setColorAt(0.75, QColor(8, 30, 14, 60));
    shade.setColorAt(1.0, QColor(8, 30, 14, 0));
    p.fillRect(image.rect(), shade);
    const QPainterPath path =
        CentredText(title, BoldFont(titleSize, true), titleCentre, height * 33.0 / 45.0);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    p.drawPath(path.translated(2, 2));
    QLinearGradient gold(0, 10, 0, 34);
    gold.setColorAt(0.0, QColor(255, 244, 170));
    gold.setColorAt(0.5, QColor(240, 186, 44));
    gold.setColorAt(1.0, QColor(160, 96, 10));
    p.setPen(QPen(QColor(48, 22, 0), 1.4));
    p.setBrush(gold);
    p.drawPath(path);
    DrawFootball(p, QPointF(ballX, height / 2.0 + 0.5), 21, 12, -24);
    return image;
}

}  // namespace

QImage DrawTaskListBanner() {
    return DrawBanner(340, 45, QStringLiteral("TURFWRIGHT"), 27, 124, 292);
}

QImage DrawWeekBoardBanner() {
    return DrawBanner(278, 45, QStringLiteral("GAME DAY"), 25, 112, 238);
}

QImage DrawApplicationIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 32.0, size / 32.0);
    QLinearGradient turf(0, 0, 0, 32);
    turf.setColorAt(0.0, QColor(64, 170, 74));
    turf.setColorAt(1.0, QColor(22, 96, 36));
    p.setPen(QPen(QColor(12, 52, 20), 1));
    p.setBrush(turf);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    p.setPen(QPen(QColor(255, 255, 255, 150), 0.8));
    for (double x : {8.0, 16.0, 24.0}) p.drawLine(QPointF(x, 3), QPointF(x, 29));
    DrawFootball(p, QPointF(16, 16.5), 12.5, 7.2, -35);
    return image;
}

namespace {

// A 16 x 15 button is drawn at twice the size, for sharp buttons on high-density screens.
constexpr int kButtonScale = 2;
constexpr int kButtonWidth = 16 * kButtonScale;
constexpr int kButtonHeight = 15 * kButtonScale;

// The button's pixels as its pixmap holds them: premultiplied.
QImage ButtonImage(void (*draw)(QPainter&)) {
    QImage image(kButtonWidth, kButtonHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kButtonScale, kButtonScale);
    draw(p);
    return image;
}

QIcon ButtonIcon(const QImage& button) {
    QPixmap pixmap = QPixmap::fromImage(button);
    pixmap.setDevicePixelRatio(kButtonScale);
    return QIcon(pixmap);
}

const QColor kInk(40, 40, 48);

void DrawPage(QPainter& p) {
    QPainterPath page;
    page.moveTo(3, 1.5);
    page.lineTo(10, 1.5);
    page.lineTo(13, 4.5);
    page.lineTo(13, 13.5);
    page.lineTo(3, 13.5);
    page.closeSubpath();
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.drawLine(QPointF(10, 1.5), QPointF(10, 4.5));
    p.drawLine(QPointF(10, 4.5), QPointF(13, 4.5));
    p.setPen(QPen(QColor(150, 160, 180), 0.8));
    for (double y : {7.0, 9.0, 11.0}) p.drawLine(QPointF(5, y), QPointF(11, y));
}

void DrawFolder(QPainter& p) {
    p.setPen(QPen(QColor(120, 84, 10), 1));
    p.setBrush(QColor(236, 190, 70));
    p.drawRect(QRectF(1.5, 3.5, 11, 9));
    p.drawRect(QRectF(1.5, 2.5, 5, 1.5));
    QPolygonF flap;
    flap << QPointF(3.5, 6.5) << QPointF(15, 6.5) << QPointF(12.5, 12.5) << QPointF(1.5, 12.5);
    p.setBrush(QColor(252, 218, 110));
    p.drawPolygon(flap);
}

void DrawDisk(QPainter& p) {
    p.setPen(QPen(QColor(20, 34, 80), 1));
    p.setBrush(QColor(52, 86, 176));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 12), 1.2, 1.2);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5));
    p.setBrush(QColor(190, 196, 210));
    p.drawRect(QRectF(4.5, 9, 7, 4.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 34, 80));
    p.drawRect(QRectF(9.5, 2.5, 1.5, 3));
}

// The round button ground: a disc lit from its upper left, from `light` to `dark`, with a rim.
void DrawLitDisc(QPainter& p, const QColor& light, const QColor& dark, const QColor& rim) {
    QRadialGradient shade(QPointF(6, 5), 9);
    shade.setColorAt(0, light);
    shade.setColorAt(1, dark);
    p.setPen(QPen(rim, 1));
    p.setBrush(shade);
    p.drawEllipse(QPointF(8, 7.5), 6.5, 6.5);
}

void DrawCoin(QPainter& p) {
    DrawLitDisc(p, QColor(255, 236, 140), QColor(206, 150, 20), QColor(120, 80, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 100, 40));
    p.drawPath(CentredText(QStringLiteral("$"), BoldFont(10), 8, 11));
}

void DrawJersey(QPainter& p) {
    QPainterPath shirt;
    shirt.moveTo(5, 1.5);
    shirt.lineTo(11, 1.5);
    shirt.lineTo(15, 4.5);
    shirt.lineTo(13, 7);
    shirt.lineTo(12, 6.5);
    shirt.lineTo(12, 13.5);
    shirt.lineTo(4, 13.5);
    shirt.lineTo(4, 6.5);
    shirt.lineTo(3, 7);
    shirt.lineTo(1, 4.5);
    shirt.closeSubpath();
    p.setPen(QPen(QColor(90, 10, 14), 1));
    p.setBrush(QColor(200, 36, 44));
    p.drawPath(shirt);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(CentredText(QStringLiteral("53"), BoldFont(6.5), 8, 11));
}

void DrawStandings(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(1.5, 1.5, 13, 12));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(QRectF(2, 2, 12, 2.5));
    const QColor marks[] = {QColor(30, 140, 50), QColor(30, 140, 50), QColor(200, 150, 20),
                            QColor(190, 40, 40)};
    for (int row = 0; row < 4; ++row) {
        const double y = 5.5 + row * 2;
        p.setBrush(marks[row]);
        p.drawRect(QRectF(3, y, 2, 1.2));
        p.setBrush(QColor(120, 124, 136));
        p.drawRect(QRectF(6, y, 7 - row, 1.2));
    }
}

void DrawBars(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.drawLine(QPointF(1.5, 13.5), QPointF(14.5, 13.5));
    p.drawLine(QPointF(1.5, 1.5), QPointF(1.5, 13.5));
    const double heights[] = {5, 9, 7, 11};
    const QColor colours[] = {QColor(200, 60, 50), QColor(50, 120, 200), QColor(240, 180, 40),
                              QColor(40, 150, 70)};
    for (int i = 0; i < 4; ++i) {
        p.setPen(QPen(colours[i].darker(160), 0.8));
        p.setBrush(colours[i]);
        p.drawRect(QRectF(3 + i * 3, 13 - heights[i], 2.2, heights[i]));
    }
}

void DrawEnvelope(QPainter& p) {
    p.setPen(QPen(kInk, 1));
    p.setBrush(QColor(250, 248, 236));
    p.drawRect(QRectF(1.5, 3.5, 13, 9));
    p.drawLine(QPointF(1.5, 3.5), QPointF(8, 8.5));
    p.drawLine(QPointF(14.5, 3.5), QPointF(8, 8.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 40, 40));
    p.drawRect(QRectF(11, 4.5, 2.5, 2.5));
}

void DrawAbout(QPainter& p) {
    DrawLitDisc(p, QColor(120, 170, 250), QColor(30, 80, 180), QColor(16, 40, 110));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawPath(CentredText(QStringLiteral("?"), BoldFont(10), 8, 11.2));
}

void DrawBall(QPainter& p) {
    DrawFootball(p, QPointF(8, 7.5), 7, 4.2, -30);
}

struct ToolbarButton {
    int commandId;
    void (*draw)(QPainter&);
};
// In the order of the shipped strip.
constexpr ToolbarButton kToolbarButtons[] = {{cmd::kNewGame, DrawPage},
                                             {cmd::kLoadGame, DrawFolder},
                                             {cmd::kSaveGame, DrawDisk},
                                             {cmd::kFranchiseValue, DrawCoin},
                                             {cmd::kTeamRoster, DrawJersey},
                                             {cmd::kStandings, DrawStandings},
                                             {cmd::kIndividualStatistics, DrawBars},
                                             {cmd::kSimulateGames, DrawBall},
                                             {cmd::kReceiveMessage, DrawEnvelope},
                                             {cmd::kAbout, DrawAbout}};
static_assert(std::size(kToolbarButtons) * kButtonWidth == kShippedToolbar.width &&
              kButtonHeight == kShippedToolbar.height);

// The shipped strip, premultiplied, once RegisterArtwork has read it; null until then or without it.
QImage& ShippedToolbarStrip() {
    static QImage strip;
    return strip;
}

}  // namespace

QImage DrawToolbarStrip() {
    QImage strip(kShippedToolbar.width, kShippedToolbar.height, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    for (std::size_t i = 0; i < std::size(kToolbarButtons); ++i)
        p.drawImage(static_cast<int>(i) * kButtonWidth, 0, ButtonImage(kToolbarButtons[i].draw));
    return strip;
}

QIcon ToolbarIcon(int commandId) {
    const QImage& strip = ShippedToolbarStrip();
    for (std::size_t i = 0; i < std::size(kToolbarButtons); ++i)
        if (kToolbarButtons[i].commandId == commandId)
            return ButtonIcon(strip.isNull() ? ButtonImage(kToolbarButtons[i].draw)
                                             : strip.copy(static_cast<int>(i) * kButtonWidth, 0, kButtonWidth,
                                                          kButtonHeight));
    return {};
}

namespace {

ui::Bitmap ToBitmap(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    ui::Bitmap bitmap(argb.width(), argb.height());
    for (int y = 0; y < argb.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(argb.constScanLine(y));
        std::copy(line, line + argb.width(),
                  bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(y) * argb.width());
    }
    return bitmap;
}

// The window's icon: the application icon at kApplicationIconSizes, drawn when it is first asked
// for. A window shows its icon only where the desktop asks for it, often after the window's first
// paint and on some platforms never, so the start-up does not draw six icons up front. Once drawn
// it answers as an icon of those six pixmaps does.
class ApplicationIconEngine : public QIconEngine {
public:
    ApplicationIconEngine() = default;
    ApplicationIconEngine(const ApplicationIconEngine& other) : QIconEngine(other), drawn_(other.drawn_) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        Drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Drawn().pixmap(size, mode, state);
    }
    // `size` is in device pixels; the icon picks its pixmap for that many pixels.
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal) override {
        return Drawn().pixmap(size, 1.0, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Drawn().availableSizes(mode, state);
    }
    bool isNull() override { return false; }
    QString key() const override { return QStringLiteral("turfwright-application"); }
    QIconEngine* clone() const override { return new ApplicationIconEngine(*this); }

private:
    const QIcon& Drawn() {
        if (drawn_.isNull())
            for (int size : kApplicationIconSizes)
                drawn_.addPixmap(QPixmap::fromImage(DrawApplicationIcon(size)));
        return drawn_;
    }

    QIcon drawn_;
};

}  // namespace

QImage ShippedPictureFile(const ShippedPicture& picture, const std::filesystem::path& installFolder) {
    QImage shipped;
    // With the format named, QImage reads the file with its built-in reader.
    if (installFolder.empty() ||
        !shipped.load(QString::fromStdString((installFolder / picture.file).string()), picture.format) ||
        shipped.size() != QSize(picture.width, picture.height))
        return {};
    return shipped;
}

ui::Bitmap ShippedOrDrawn(const ShippedPicture& picture, const std::filesystem::path& installFolder) {
    if (!installFolder.empty()) {
        // The reader writes the pixels straight into the bitmap when the file holds them as the bitmap
        // does (a PPM's opaque pixels, a PNG's with alpha): no picture of its own and no copy, each of
        // which would cost the start-up fresh memory. A file of another kind is read and converted.
        ui::Bitmap bitmap(picture.width, picture.height);
        auto* pixels = reinterpret_cast<uchar*>(bitmap.pixels.data());
        QImage into(pixels, picture.width, picture.height, picture.width * 4,
                    std::string_view(picture.format) == "PPM" ? QImage::Format_RGB32 : QImage::Format_ARGB32);
        QImageReader reader(QString::fromStdString((installFolder / picture.file).string()), picture.format);
        if (reader.read(&into) && into.size() == QSize(picture.width, picture.height)) {
            if (into.constBits() == pixels) return bitmap;
            return ToBitmap(into);
        }
    }
    return ToBitmap(picture.draw());
}

void RegisterArtwork(const std::filesystem::path& installFolder) {
    static const bool registered = [&] {
        ui::RegisterImage(ui::ImageKind::Bitmap, CGridletView::kTitleBitmap,
                          ShippedOrDrawn(kShippedTitle, installFolder));
        ui::RegisterImage(ui::ImageKind::Bitmap, kTaskListBanner,
                          ShippedOrDrawn(kShippedTaskListBanner, installFolder));
        // Without the strip, ToolbarIcon draws each button.
        ShippedToolbarStrip() = ShippedPictureFile(kShippedToolbar, installFolder)
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // The game's picture shows once a game is on, the week board comes later in the game, and
        // the icon's picture shows only in the About box: they are drawn when first shown.
        ui::RegisterImage(ui::ImageKind::Bitmap, CGridletView::kGameBitmap,
                          [] { return PaintedPicture(PaintGamePicture); });
        ui::RegisterImage(ui::ImageKind::Bitmap, kWeekBoardBanner,
                          [] { return ToBitmap(DrawWeekBoardBanner()); });
        ui::RegisterImage(ui::ImageKind::Icon, kApplicationIcon,
                          [] { return ToBitmap(DrawApplicationIcon(32)); });
        QApplication::setWindowIcon(QIcon(new ApplicationIconEngine));
        return true;
    }();
    (void)registered;
}

}  // namespace shellqt
