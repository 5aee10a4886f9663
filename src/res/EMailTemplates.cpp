// The e-mail viewer's template and its banner (bitmap 235): an envelope beside "EMAIL MESSAGE".
#include <array>
#include <string_view>

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/DotFont.h"
#include "shell/EMailBox.h"

namespace res {
namespace {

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

    constexpr int kLamp = 3;  // pixels per lamp
    DrawDotText(b, 72, (b.height - 7 * kLamp) / 2, "EMAIL MESSAGE",
                {kLamp, kLamp - 1, ui::Rgb(250, 250, 250)});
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
                Row({Picture(D::kBannerId).StretchImage().Size(kWidth * 947 / 1000, kHeight * 12 / 100),
                     Stretch()}),
                GroupBox("", {Grid(2, {Label("To:"), Text(D::kToId).Width(200), Label("From:"),
                                       Text(D::kFromId).Width(200), Label("Subject:"),
                                       Text(D::kSubjectId).Width(200)})}),
                Edit(D::kBodyId).Multiline().ReadOnly().VScroll().Size(250, 110),
                Row({Button(D::kActionId, "Do EMail").Width(60), Stretch(),
                     DefButton(ui::IdOk, "Exit").Width(60), Stretch(),
                     Button(D::kNextId, "&Next Message").Width(60)}),
            })));
    // Drawn when the viewer first opens: the start-up registers this family but shows no e-mail.
    ui::RegisterImage(ui::ImageKind::Bitmap, D::kBannerBitmap, EMailBanner);
}

}  // namespace res
