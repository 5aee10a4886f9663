// The e-mail viewer's template and its banner (bitmap 235): an envelope beside "EMAIL MESSAGE".
#include <array>
#include <string_view>

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/EMailBox.h"

namespace res {
namespace {

// A 5 x 7 lamp font for the letters of the banner's title.
struct Glyph {
    char letter;
    std::array<std::string_view, 7> rows;
};
constexpr Glyph kGlyphs[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."}},
    {'I', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "#####"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
};

const Glyph* FindGlyph(char c) {
    for (const Glyph& g : kGlyphs)
        if (g.letter == c) return &g;
    return nullptr;
}

void FillBox(ui::Bitmap& b, int x0, int y0, int w, int h, ui::Color c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (x >= 0 && y >= 0 && x < b.width && y < b.height) b.SetPixel(x, y, c);
}

// A white envelope with its flap drawn as a V, 44 x 28 at (x0, y0).
void DrawEnvelope(ui::Bitmap& b, int x0, int y0) {
    constexpr int kW = 44, kH = 28;
    const ui::Color paper = ui::Rgb(245, 245, 235);
    const ui::Color edge = ui::Rgb(90, 90, 110);
    FillBox(b, x0, y0, kW, kH, paper);
    FillBox(b, x0, y0, kW, 1, edge);
    FillBox(b, x0, y0 + kH - 1, kW, 1, edge);
    FillBox(b, x0, y0, 1, kH, edge);
    FillBox(b, x0 + kW - 1, y0, 1, kH, edge);
    for (int x = 0; x < kW / 2; ++x) {
        const int y = x * (kH - 10) / (kW / 2);
        b.SetPixel(x0 + x, y0 + y, edge);
        b.SetPixel(x0 + kW - 1 - x, y0 + y, edge);
    }
    FillBox(b, x0 + kW - 10, y0 + 3, 7, 8, ui::Rgb(200, 40, 40));  // the stamp
}

ui::Bitmap EMailBanner() {
    using D = CEMailBoxDlg;
    ui::Bitmap b(D::kBannerWidth, D::kBannerHeight);
    for (int y = 0; y < b.height; ++y) {
        const int light = 40 * (b.height - y) / b.height;
        for (int x = 0; x < b.width; ++x) b.SetPixel(x, y, ui::Rgb(20 + light, 40 + light, 110 + light));
    }
    const ui::Color gold = ui::Rgb(220, 180, 60);
    FillBox(b, 0, 0, b.width, 2, gold);
    FillBox(b, 0, b.height - 2, b.width, 2, gold);
    DrawEnvelope(b, 12, 9);

    constexpr std::string_view kTitle = "EMAIL MESSAGE";
    constexpr int kLamp = 3;  // pixels per lamp
    const int top = (b.height - 7 * kLamp) / 2;
    int x = 72;
    for (char c : kTitle) {
        if (const Glyph* g = FindGlyph(c)) {
            for (int r = 0; r < 7; ++r)
                for (int col = 0; col < 5; ++col)
                    if (g->rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(col)] == '#')
                        FillBox(b, x + col * kLamp, top + r * kLamp, kLamp - 1, kLamp - 1, ui::Rgb(250, 250, 250));
        }
        x += 6 * kLamp;
    }
    return b;
}

}  // namespace

void RegisterEMailTemplates() {
    using namespace ui::tpl;
    using D = CEMailBoxDlg;
    constexpr int kWidth = 264, kHeight = 231;
    ui::RegisterTemplate(
        Template(D::IDD, "EMail Message")
            .Size(kWidth, kHeight)
            .Body(Column({
                // The banner covers 0.947 of the client width and 0.12 of its height.
                Row({Picture(D::kBannerId).StretchImage().Size(kWidth * 947 / 1000, kHeight * 12 / 100), Stretch()}),
                GroupBox("", {Grid(2, {Label("To:"), Text(D::kToId).Width(200), Label("From:"), Text(D::kFromId).Width(200),
                                       Label("Subject:"), Text(D::kSubjectId).Width(200)})}),
                Edit(D::kBodyId).Multiline().ReadOnly().VScroll().Size(250, 110),
                Row({Button(D::kActionId, "Do EMail").Width(60), Stretch(), DefButton(ui::IdOk, "Exit").Width(60), Stretch(),
                     Button(D::kNextId, "&Next Message").Width(60)}),
            })));
    ui::RegisterImage(ui::ImageKind::Bitmap, D::kBannerBitmap, EMailBanner());
}

}  // namespace res
