// The referee's chalkboard, the chalk digits and the stadium proposal's banner.
#include "res/BusinessArtwork.h"
#include "shell/DotFont.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace res {
namespace {

using Glyph = DotGlyph;

ui::Color Scaled(ui::Color c, int percent) {
    return ui::Rgb(c.r * percent / 100, c.g * percent / 100, c.b * percent / 100);
}

// A fixed scatter of lighter and darker grains, so that chalk looks like chalk and the pictures are
// the same on every run.
int Grain(int x, int y) {
    const std::uint32_t h =
        static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    return static_cast<int>((h >> 3) % 7);
}

class Painter {
public:
    explicit Painter(ui::Bitmap& b) : b_(b) {}

    void Set(int x, int y, ui::Color c) {
        if (x >= 0 && y >= 0 && x < b_.width && y < b_.height) b_.SetPixel(x, y, c);
    }
    void Fill(int left, int top, int right, int bottom, ui::Color c) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) Set(x, y, c);
    }
    // A filled ellipse inside the box.
    void Ellipse(int left, int top, int right, int bottom, ui::Color c) {
        const double cx = (left + right - 1) / 2.0;
        const double cy = (top + bottom - 1) / 2.0;
        const double rx = (right - left) / 2.0;
        const double ry = (bottom - top) / 2.0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const double dx = (x - cx) / rx;
                const double dy = (y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) Set(x, y, c);
            }
    }
    // A thick straight line from (x0, y0) to (x1, y1).
    void Line(int x0, int y0, int x1, int y1, int thickness, ui::Color c) {
        const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
        for (int i = 0; i <= steps; ++i) {
            const int x = x0 + (steps ? (x1 - x0) * i / steps : 0);
            const int y = y0 + (steps ? (y1 - y0) * i / steps : 0);
            Fill(x - thickness / 2, y - thickness / 2, x - thickness / 2 + thickness,
                 y - thickness / 2 + thickness, c);
        }
    }
    // Lettering from the top-left corner; each dot `sx` by `sy` pixels, `advance` pixels a character.
    // Chalk leaves grains a little darker than the stroke.
    void Text(int x, int y, std::string_view text, int sx, int sy, int advance, ui::Color c, bool chalk) {
        for (char ch : text) {
            if (const Glyph* g = DotGlyphOf(ch))
                for (int r = 0; r < 7; ++r)
                    for (int k = 0; k < 5; ++k) {
                        if ((*g)[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)] != '#') continue;
                        for (int py = 0; py < sy; ++py)
                            for (int px = 0; px < sx; ++px) {
                                const int X = x + k * sx + px;
                                const int Y = y + r * sy + py;
                                Set(X, Y, chalk && Grain(X, Y) == 0 ? Scaled(c, 82) : c);
                            }
                    }
            x += advance;
        }
    }

private:
    ui::Bitmap& b_;
};

constexpr ui::Color kChalkWhite = ui::Rgb(236, 236, 228);

}  // namespace

ui::Color ChalkColour(int row) {
    switch (row) {
        case 0:
            return kChalkWhite;
        case 1:
            return ui::Rgb(90, 226, 240);  // cyan
        case 2:
            return ui::Rgb(120, 226, 110);  // green
        case 3:
            return ui::Rgb(248, 150, 122);  // salmon
        default:
            return ui::Rgb(250, 232, 72);  // yellow
    }
}

ui::Bitmap RefereeBoard() {
    ui::Bitmap b(430, 378, ui::Rgb(200, 184, 156));  // the wall
    Painter p(b);
    p.Fill(0, 336, 430, 378, ui::Rgb(128, 96, 64));  // the floor
    p.Fill(0, 334, 430, 336, ui::Rgb(96, 70, 46));

    // The board in its wooden frame, with the chalk tray below.
    p.Fill(6, 6, 328, 236, ui::Rgb(122, 82, 44));
    p.Fill(12, 12, 322, 230, kBoardGreen);
    p.Fill(4, 236, 330, 242, ui::Rgb(104, 70, 38));
    p.Fill(40, 232, 52, 236, kChalkWhite);
    p.Fill(60, 233, 68, 236, ChalkColour(4));
    // Smudges of old chalk.
    for (int y = 14; y < 228; ++y)
        for (int x = 14; x < 320; ++x)
            if (Grain(x, y) == 0 && Grain(y, x) == 0) p.Set(x, y, ui::Rgb(58, 92, 74));

    // The rows: a label, the place of the chalked number (x 217-258) and /100 for the first four.
    static constexpr int kRowTops[] = {28, 59, 90, 121};
    static constexpr std::string_view kLabels[] = {"Team Performance", "Franchise Value", "Profit/Loss",
                                                   "Roster Strength"};
    for (int r = 0; r < 4; ++r) {
        p.Text(18, kRowTops[r] + 7, kLabels[r], 2, 2, 12, kChalkWhite, true);
        p.Text(262, kRowTops[r] + 7, "/100", 2, 2, 12, kChalkWhite, true);
    }
    for (int x = 18; x < 312; x += 14) p.Fill(x, 167, x + 8, 169, kChalkWhite);  // the dashed line
    p.Text(18, 183 + 7, "Year-End Score", 2, 2, 12, kChalkWhite, true);

    // The referee: cap, head, striped shirt, black trousers and shoes; his right arm points at the board.
    const ui::Color skin = ui::Rgb(226, 184, 146);
    const ui::Color black = ui::Rgb(24, 24, 24);
    const ui::Color white = ui::Rgb(244, 244, 244);
    p.Fill(366, 80, 380, 92, skin);      // neck
    p.Ellipse(356, 50, 390, 86, skin);   // head
    p.Ellipse(354, 44, 392, 64, white);  // cap
    p.Fill(354, 56, 392, 62, white);
    p.Fill(384, 58, 400, 62, white);  // the cap's peak
    p.Fill(366, 68, 370, 72, black);  // eyes
    p.Fill(378, 68, 382, 72, black);
    p.Fill(368, 78, 380, 80, ui::Rgb(160, 80, 70));  // mouth
    p.Line(352, 104, 318, 78, 10, white);            // the pointing arm
    p.Ellipse(308, 70, 324, 86, skin);               // its hand
    p.Line(396, 104, 410, 186, 10, white);           // the other arm
    p.Ellipse(402, 182, 418, 198, skin);
    for (int x = 346; x < 400; ++x)  // the striped shirt
        p.Fill(x, 92, x + 1, 206, (x - 346) / 7 % 2 == 0 ? black : white);
    p.Fill(374, 100, 378, 112, ui::Rgb(200, 200, 60));  // the whistle on its cord
    p.Fill(348, 206, 398, 214, black);                  // belt
    p.Fill(350, 214, 370, 322, black);                  // trousers
    p.Fill(376, 214, 396, 322, black);
    p.Fill(342, 322, 372, 334, ui::Rgb(12, 12, 12));  // shoes
    p.Fill(374, 322, 404, 334, ui::Rgb(12, 12, 12));
    return b;
}

ui::Bitmap ChalkDigits() {
    ui::Bitmap b(250, 140, kBoardGreen);
    Painter p(b);
    for (int row = 0; row < 5; ++row)
        for (int d = 0; d < 10; ++d) {
            const char digit[2] = {static_cast<char>('0' + d), 0};
            p.Text(d * 25 + 4, row * 28 + 4, digit, 3, 3, 18, ChalkColour(row), true);
        }
    return b;
}

ui::Bitmap ProposalBanner() {
    ui::Bitmap b(375, 45);
    Painter p(b);
    for (int y = 0; y < 45; ++y) p.Fill(0, y, 375, y + 1, ui::Rgb(16, 32 + y, 96 + 2 * y));
    p.Ellipse(10, 8, 70, 40, ui::Rgb(176, 176, 188));  // the stadium's bowl
    p.Ellipse(20, 14, 60, 34, ui::Rgb(40, 140, 60));   // its field
    p.Fill(39, 14, 41, 34, ui::Rgb(240, 240, 240));
    p.Text(84, 12, "STADIUM PROPOSAL", 3, 3, 17, ui::Rgb(250, 250, 250), false);
    return b;
}

void RegisterBusinessArtwork() {
    // Drawn when a business dialog first shows them, not at start-up.
    ui::RegisterImage(ui::ImageKind::Bitmap, kRefereeBoardBitmap, RefereeBoard);
    ui::RegisterImage(ui::ImageKind::Bitmap, kChalkDigitsBitmap, ChalkDigits);
    ui::RegisterImage(ui::ImageKind::Bitmap, kProposalBannerBitmap, ProposalBanner);
}

}  // namespace res
