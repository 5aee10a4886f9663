// The row icon strip, drawn pixel by pixel: position discs and their marks, squares and shields.
#include "shell/RowIcons.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "shell/DotFont.h"

namespace res {
namespace {

constexpr int kSize = kRowIconSize;

const ui::Color kWhite = ui::Rgb(255, 255, 255);
const ui::Color kBlack = ui::Rgb(0, 0, 0);
const ui::Color kRed = ui::Rgb(224, 0, 0);
const ui::Color kDarkRed = ui::Rgb(128, 0, 0);
const ui::Color kGrey = ui::Rgb(192, 192, 192);
const ui::Color kSlashGrey = ui::Rgb(128, 128, 128);
const ui::Color kShieldBlue = ui::Rgb(0, 0, 192);

// Disc colours by position code 1..15: QB red; RB, FB dark red; TE, WR purple; C, G, T blue;
// P, K black; DE, DT navy; LB olive; CB, S green.
// clang-format off
const std::array<ui::Color, 16> kPositionColors = {
    kBlack,                                          // (no position 0)
    kRed,                                            // QB
    kDarkRed,             kDarkRed,                  // RB, FB
    ui::Rgb(128, 0, 128), ui::Rgb(128, 0, 128),      // TE, WR
    ui::Rgb(0, 0, 255),   ui::Rgb(0, 0, 255),   ui::Rgb(0, 0, 255),  // C, G, T
    kBlack,               kBlack,                    // P, K
    ui::Rgb(0, 0, 128),   ui::Rgb(0, 0, 128),        // DE, DT
    ui::Rgb(128, 128, 0),                            // LB
    ui::Rgb(0, 160, 0),   ui::Rgb(0, 160, 0),        // CB, S
};
// clang-format on

// Small pictures: '#' is a drawn pixel, anything else is left alone. The letters F and T are those
// of the banners' dot lettering, a pixel a dot.
using Pattern = DotGlyph;
const Pattern& kLetterF = *DotGlyphOf('F');
const Pattern& kLetterT = *DotGlyphOf('T');
constexpr Pattern kTower = {"#.#.#.#", "#######", ".#####.", ".##.##.", ".#####.", ".#####.", "#######"};
constexpr Pattern kFunnel = {"#######", "#######", ".#####.", "..###..", "...#...", "...#...", "...#..."};
constexpr Pattern kArrow = {".....#....", ".....##...", "########..", "#########.",
                            "########..", ".....##...", ".....#...."};

// One 12 x 12 icon, transparent until something is drawn on it.
class Cell {
public:
    Cell() : bitmap_(kSize, kSize) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) bitmap_.SetTransparent(x, y);
    }
    const ui::Bitmap& Bitmap() const { return bitmap_; }
    bool IsOpaque(int x, int y) const { return !bitmap_.IsTransparent(x, y); }
    void Set(int x, int y, ui::Color c) {
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) bitmap_.SetPixel(x, y, c);
    }

    // A round disc filling the cell, with a one-pixel rim.
    void Disc(ui::Color fill, ui::Color rim) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                int d = DistanceSquared(x, y);
                if (d <= kOuter) Set(x, y, d > kInner ? rim : fill);
            }
    }
    // White diagonal stripes over the inside of the disc.
    void Stripes() {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (DistanceSquared(x, y) <= kInner && (x + y) % 4 == 1) Set(x, y, kWhite);
    }
    // A square one pixel in from the cell's edges, with a one-pixel rim.
    void Square(ui::Color fill, ui::Color rim) {
        for (int y = 1; y < kSize - 1; ++y)
            for (int x = 1; x < kSize - 1; ++x) {
                bool edge = x == 1 || y == 1 || x == kSize - 2 || y == kSize - 2;
                Set(x, y, edge ? rim : fill);
            }
    }
    // An oval as wide as the cell and two thirds as high, with a rim.
    void Oval(ui::Color fill, ui::Color rim) {
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                double dx = (x + 0.5 - kSize / 2.0) / 5.8;
                double dy = (y + 0.5 - kSize / 2.0) / 4.4;
                double d = dx * dx + dy * dy;
                if (d <= 1.0) Set(x, y, d > 0.62 ? rim : fill);
            }
    }
    void Draw(const Pattern& pattern, int left, int top, ui::Color c) {
        for (std::size_t row = 0; row < pattern.size(); ++row)
            for (std::size_t col = 0; col < pattern[row].size(); ++col)
                if (pattern[row][col] == '#')
                    Set(left + static_cast<int>(col), top + static_cast<int>(row), c);
    }
    // A white plus sign in the middle, two pixels thick.
    void Cross(ui::Color c) {
        for (int i = 3; i <= 8; ++i) {
            for (int t = 5; t <= 6; ++t) {
                Set(t, i, c);
                Set(i, t, c);
            }
        }
    }
    // The injury mark: a white ring round a small red cross, at the lower right.
    void InjuryMark() {
        constexpr int cx = 8;
        constexpr int cy = 8;
        for (int y = cy - 3; y <= cy + 3; ++y)
            for (int x = cx - 3; x <= cx + 3; ++x)
                if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= 10) Set(x, y, kWhite);
        for (int i = -2; i <= 2; ++i) {
            Set(cx + i, cy, kRed);
            Set(cx, cy + i, kRed);
        }
    }
    // A grey slash, two pixels wide, from the upper right to the lower left.
    void Slash() {
        for (int y = 1; y < kSize - 1; ++y)
            for (int x = 1; x < kSize - 1; ++x)
                if (x + y == 11 || x + y == 12) Set(x, y, kSlashGrey);
    }

private:
    // Squared distance of a pixel's centre from the cell's centre, in quarter pixels.
    static int DistanceSquared(int x, int y) {
        int dx = 2 * x + 1 - kSize;
        int dy = 2 * y + 1 - kSize;
        return dx * dx + dy * dy;
    }
    static constexpr int kOuter = 125;  // radius 5.6
    static constexpr int kInner = 84;   // radius 4.6: the rim is the ring between
    ui::Bitmap bitmap_;
};

Cell PositionDisc(int position) {
    Cell c;
    c.Disc(kPositionColors[static_cast<std::size_t>(position)], kBlack);
    return c;
}

constexpr int kLetterLeft = 4;
constexpr int kLetterTop = 2;

Cell MakeIcon(int index) {
    Cell c;
    if (index == 0) {
        c.Oval(kGrey, kSlashGrey);
        c.Draw(kArrow, 1, 2, kRed);
    } else if (index <= 15) {
        c = PositionDisc(index);
    } else if (index <= 30) {
        c = PositionDisc(index - kStripedIcons);
        c.Stripes();
    } else if (index <= 45) {
        c = PositionDisc(index - kFranchiseIcons);
        c.Draw(kLetterF, kLetterLeft, kLetterTop, kWhite);
    } else if (index == 46 || index == 48 || index == 50) {
        c.Square(kRed, kDarkRed);
        if (index == 46) c.Cross(kWhite);
        if (index == 48) c.Draw(kLetterT, kLetterLeft - 1, kLetterTop, kWhite);
        if (index == 50) c.Draw(kLetterF, kLetterLeft - 1, kLetterTop, kWhite);
    } else if (index == 47 || index == 49 || index == 51) {
        c.Disc(kGrey, kBlack);
        if (index == 49) c.Draw(kLetterT, kLetterLeft - 1, kLetterTop, kBlack);
        if (index == 51) c.Draw(kLetterF, kLetterLeft - 1, kLetterTop, kBlack);
    } else if (index <= 66) {
        c = PositionDisc(index - kInjuredIcons);
        c.InjuryMark();
    } else if (index <= 69) {
        c.Square(kShieldBlue, kBlack);
        if (index == 67) c.Draw(kTower, 2, 3, kWhite);
        if (index == 68) c.Draw(kFunnel, 2, 3, kWhite);
        if (index == 69) c.Draw(kLetterF, kLetterLeft - 1, kLetterTop + 1, kWhite);
    } else {
        c = PositionDisc(index - kSlashedIcons);
        c.Slash();
    }
    return c;
}

}  // namespace

ui::Bitmap RowIconStrip() {
    ui::Bitmap strip(kRowIconCount * kSize, kSize, kWhite);
    for (int i = 0; i < kRowIconCount; ++i) {
        Cell icon = MakeIcon(i);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (icon.IsOpaque(x, y)) strip.SetPixel(i * kSize + x, y, icon.Bitmap().At(x, y));
    }
    return strip;
}

ui::Bitmap RowIconMask() {
    ui::Bitmap mask(kRowIconCount * kSize, kSize, kWhite);
    for (int i = 0; i < kRowIconCount; ++i) {
        Cell icon = MakeIcon(i);
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x)
                if (icon.IsOpaque(x, y)) mask.SetPixel(i * kSize + x, y, kBlack);
    }
    return mask;
}

void RegisterRowIcons() {
    ui::RegisterImage(ui::ImageKind::Bitmap, kRowIconBitmap, RowIconStrip());
    ui::RegisterImage(ui::ImageKind::Bitmap, kRowIconMask, RowIconMask());
}

}  // namespace res
