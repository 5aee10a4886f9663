// The scoreboard's pictures, drawn lamp by lamp: digits in three sizes and brightnesses, the
// colon, the chevrons, OT, the football, the minus bar and the blank.
#include "res/ScoreboardIcons.h"

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/Scoreboard.h"

namespace res {
namespace {

using D = CScoreboardDlg;
// Every picture is kSize pixels square, 32 as set by kScoreboardIconSize.
constexpr int kSize = kScoreboardIconSize;

// Lamp colours: the score in red, the game situation in bright amber, the statistics in a dimmer
// amber; the football brown with white laces.
const ui::Color kScoreLamp = ui::Rgb(255, 64, 32);
const ui::Color kSituationLamp = ui::Rgb(255, 200, 48);
const ui::Color kStatLamp = ui::Rgb(168, 120, 24);
const ui::Color kLeatherLamp = ui::Rgb(208, 112, 40);
const ui::Color kLaceLamp = ui::Rgb(240, 240, 232);

// A lamp matrix: '#' a lit lamp, 'w' a lit lamp in the second colour, anything else dark.
using Rows = std::array<std::string_view, 7>;

// clang-format off
constexpr std::array<Rows, 10> kDigits = {{
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."},
}};
constexpr Rows kColon = {".....", ".....", "..#..", ".....", "..#..", ".....", "....."};
constexpr Rows kLeftChevron = {"...##", "..##.", ".##..", "##...", ".##..", "..##.", "...##"};
constexpr Rows kRightChevron = {"##...", ".##..", "..##.", "...##", "..##.", ".##..", "##..."};
constexpr Rows kOvertime = {".##..#####", "#..#...#..", "#..#...#..", "#..#...#..",
                            "#..#...#..", "#..#...#..", ".##....#.."};
// The football is the only matrix with 'w' lamps, which are drawn in the second colour as the
// laces.
constexpr Rows kFootball = {"...#####...", ".##.....##.", "#..w.w.w..#", "#..wwwww..#",
                            "#..w.w.w..#", ".##.....##.", "...#####..."};
constexpr Rows kMinus = {".....", ".....", ".....", ".###.", ".....", ".....", "....."};
// clang-format on

ui::Color Scaled(ui::Color c, int percent) {
    // Each channel is dimmed to a percentage with integer division.
    return ui::Rgb(c.r * percent / 100, c.g * percent / 100, c.b * percent / 100);
}
// Each channel moves the given percentage of the way to 255, with integer division.
ui::Color TowardWhite(ui::Color c, int percent) {
    return ui::Rgb(c.r + (255 - c.r) * percent / 100, c.g + (255 - c.g) * percent / 100,
                   c.b + (255 - c.b) * percent / 100);
}

// How big the lamps are and how far apart: the score's large lamps, everything else small ones.
enum class Lamps { Large, Small };

class Glyph {
public:
    // The bitmap starts all black, so unlit lamps and the gaps between lamps stay black.
    Glyph() : bitmap_(kSize, kSize, ui::Rgb(0, 0, 0)) {}
    // Moves the bitmap out; Picture calls this once, after Draw.
    ui::Bitmap Take() { return std::move(bitmap_); }

    // Draws the matrix centred on the picture.
    void Draw(const Rows& rows, Lamps lamps, ui::Color lit, ui::Color second = {}) {
        // Large lamps are 3 pixels on a 4-pixel pitch, small ones 2 on a 3-pixel pitch, leaving a
        // one-pixel dark gap; the width comes from the first row, less the trailing gap. A
        // five-wide digit is 19 by 27 large, placed at left 6 and top 2, or 14 by 20 small, at
        // left 9 and top 6; the eleven-wide football is 32 wide at left 0.
        const int pitch = lamps == Lamps::Large ? 4 : 3;
        const int dot = pitch - 1;
        const int width = static_cast<int>(rows[0].size()) * pitch - 1;
        const int height = static_cast<int>(rows.size()) * pitch - 1;
        const int left = (kSize - width) / 2;
        const int top = (kSize - height) / 2;
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c) {
                const char mark = rows[r][c];
                if (mark != '#' && mark != 'w') continue;
                Lamp(left + static_cast<int>(c) * pitch, top + static_cast<int>(r) * pitch, dot,
                     mark == 'w' ? second : lit);
            }
    }

private:
    // One lamp: a small round dot, brightest in the middle.
    void Lamp(int x, int y, int dot, ui::Color lit) {
        // A small lamp is a 2 x 2 square whose top-left pixel, moved 30% toward white, is the
        // highlight.
        if (dot == 2) {
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) Set(x + dx, y + dy, dx + dy == 0 ? TowardWhite(lit, 30) : lit);
            return;
        }
        // A large lamp is a 3 x 3 square with the centre 40% toward white and the four corners
        // dimmed to 45%, which rounds the dot. A red score lamp gets centre Rgb(255, 140, 121) and
        // corners Rgb(114, 28, 14).
        for (int dy = 0; dy < 3; ++dy)
            for (int dx = 0; dx < 3; ++dx) {
                const bool corner = dx != 1 && dy != 1;
                const bool middle = dx == 1 && dy == 1;
                Set(x + dx, y + dy, middle ? TowardWhite(lit, 40) : corner ? Scaled(lit, 45) : lit);
            }
    }
    void Set(int x, int y, ui::Color c) {
        // Writes are clipped to the square, so lamps past its edge are dropped instead of written
        // outside the bitmap.
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) bitmap_.SetPixel(x, y, c);
    }
    ui::Bitmap bitmap_;
};

ui::Bitmap Picture(const Rows& rows, Lamps lamps, ui::Color lit, ui::Color second = {}) {
    Glyph g;
    g.Draw(rows, lamps, lit, second);
    return g.Take();
}

// The index of an id in a table, or -1.
template <std::size_t N>
int IndexOf(const std::array<int, N>& table, int id) {
    // A linear search returns the first matching position, which serves as the digit value for the
    // three digit tables.
    for (std::size_t i = 0; i < N; ++i)
        if (table[i] == id) return static_cast<int>(i);
    return -1;
}

}  // namespace

std::vector<int> ScoreboardIconIds() {
    std::vector<int> ids;
    // First come ten score-digit ids, the odd numbers 183 to 201, then every id from kBlankIcon to
    // kMinusIcon inclusive.
    for (int id = 183; id <= 201; id += 2) ids.push_back(id);
    for (int id = D::kBlankIcon; id <= D::kMinusIcon; ++id) ids.push_back(id);
    return ids;
}

ui::Bitmap ScoreboardIcon(int id) {
    if (id == D::kBlankIcon) return ui::Bitmap(kSize, kSize, ui::Rgb(0, 0, 0));
    // The three digit tables are checked in this order, and an id's position in a table picks its
    // digit matrix, so each table must list digits 0 to 9 in order. Score digits get large red
    // lamps, situation digits small bright amber, statistics digits small dim amber.
    if (int d = IndexOf(D::kScoreDigitIcons, id); d >= 0)
        return Picture(kDigits[static_cast<std::size_t>(d)], Lamps::Large, kScoreLamp);
    if (int d = IndexOf(D::kSituationDigitIcons, id); d >= 0)
        return Picture(kDigits[static_cast<std::size_t>(d)], Lamps::Small, kSituationLamp);
    if (int d = IndexOf(D::kStatDigitIcons, id); d >= 0)
        return Picture(kDigits[static_cast<std::size_t>(d)], Lamps::Small, kStatLamp);
    // The remaining pictures use small lamps; colon, chevrons and OT share the situation colour,
    // and the minus uses the statistics colour.
    switch (id) {
        case D::kColonIcon:
            return Picture(kColon, Lamps::Small, kSituationLamp);
        case D::kLeftChevronIcon:
            return Picture(kLeftChevron, Lamps::Small, kSituationLamp);
        case D::kRightChevronIcon:
            return Picture(kRightChevron, Lamps::Small, kSituationLamp);
        case D::kOvertimeIcon:
            return Picture(kOvertime, Lamps::Small, kSituationLamp);
        case D::kBallIcon:
            return Picture(kFootball, Lamps::Small, kLeatherLamp, kLaceLamp);
        case D::kMinusIcon:
            return Picture(kMinus, Lamps::Small, kStatLamp);
        default:
            // An unknown id yields a default-constructed bitmap.
            return {};
    }
}

void RegisterScoreboardIcons() {
    // Each id from ScoreboardIconIds is drawn by ScoreboardIcon and registered as an icon.
    for (int id : ScoreboardIconIds()) ui::RegisterImage(ui::ImageKind::Icon, id, ScoreboardIcon(id));
}

}  // namespace res
