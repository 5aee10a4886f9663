// Dialog templates of the staff list and the scout and coach dialogs, and their two banners.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "res/TemplateParts.h"
#include "shell/DotFont.h"
#include "team/Scouting.h"
#include "team/StaffHire.h"

namespace res {
namespace {

using namespace ui::tpl;

// A band of the team colour, darker toward its foot, with white edges and the title in white dots
// with a dark shadow, centred.
ui::Bitmap StaffBanner(std::string_view title, ui::Color top, ui::Color shadow) {
    // The banner is 375 by 45 pixels, and the title's dots are drawn at 3 times their size in both
    // directions.
    constexpr int kWidth = 375, kHeight = 45, kScale = 3;
    ui::Bitmap b(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y) {
        // The darkening grows with the row, from 0 at the top to 58 at the foot (60 × 44 / 45,
        // truncated). Each channel is clamped at 0, so the scout's blue foot comes to (0, 22,
        // 132).
        const int dark = 60 * y / kHeight;
        const ui::Color c =
            ui::Rgb(std::max(0, top.r - dark), std::max(0, top.g - dark), std::max(0, top.b - dark));
        for (int x = 0; x < kWidth; ++x) b.SetPixel(x, y, c);
    }
    // The two white edges are rows 3–4 and rows 40–41 (kHeight − 5). They are drawn over the band,
    // so they keep their white whatever the team colour is.
    FillBox(b, 0, 3, kWidth, 2, ui::Rgb(255, 255, 255));
    FillBox(b, 0, kHeight - 5, kWidth, 2, ui::Rgb(255, 255, 255));
    // The title is drawn last, over both the band and the edges, in white dots with a shadow in
    // the given dark colour.
    DrawDotTitle(b, title, 0, {kScale, kScale, ui::Rgb(255, 255, 255)}, DotShadow{shadow, 2});
    return b;
}

// The list dialog offers four views as radio buttons, two to a row. Below them are the owner-drawn
// staff list and the buttons to view or hire the selected person or to exit.
void RegisterStaffList() {
    using D = CScoutingDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Hire/View Scouts and Coaches")
            .Size(250, 230)
            .Body(Column({
                GroupBox("Select View",
                         {Grid(2, {Radio(D::kHiredScoutsId, "View hired &scouts").Group(),
                                   Radio(D::kAvailableScoutsId, "View &available scouts").Group(),
                                   Radio(D::kHiredCoachesId, "View hired &coaches").Group(),
                                   Radio(D::kAvailableCoachesId, "&View available coaches").Group()})}),
                ListView(D::kListId).OwnerDraw().ShowSelAlways().Size(230, 140),
                Buttons({Button(D::kDetailsId, "View &Details/Hire").Width(80),
                         DefButton(ui::IdOk, "Exit").Width(60)}),
            })));
}

// One of the twin dialogs: the banner, the grades in "Reputation", the terms and the offer.
void RegisterHire(int id, const char* caption, int bannerId, int bitmap, int heightShare, bool coach) {
    using D = CStaffHireDlg;
    // The coach's dialog is 50 units taller because it shows five more grades.
    const int width = 260, height = coach ? 300 : 250;
    // Each grade is a label followed by its read-only value, and the grid sets them in two
    // columns. That gives 9 rows for a scout and 14 rows for a coach.
    std::vector<ui::Node> grades = {
        Label("Quarterbacks:"),      Text(1051), Label("Running Backs:"),     Text(1052),
        Label("Receivers"),          Text(1053), Label("Offensive Linemen:"), Text(1054),
        Label("Defensive Linemen:"), Text(1055), Label("Linebackers:"),       Text(1056),
        Label("Secondary:"),         Text(1057), Label("Kickers:"),           Text(1058),
        Label("Young Talent:"),      Text(1059)};
    if (coach) {
        const std::vector<ui::Node> more = {
            Label("Motivation:"),        Text(1063), Label("Discipline:"),        Text(1066),
            Label("Offense Play Call:"), Text(1068), Label("Defense Play Call:"), Text(1069),
            Label("Avoid Injury:"),      Text(1070)};
        // The coach's extra grades are appended, so they always come after the nine grades both
        // dialogs share.
        grades.insert(grades.end(), more.begin(), more.end());
    }
    ui::RegisterTemplate(
        Template(id, caption)
            .Size(width, height)
            .Body(Column({
                BannerRow(bannerId, bitmap, width * 9559 / 10000, height * heightShare / 10000),
                Row({GroupBox("Reputation", {Grid(2, grades)}),
                     Column({Grid(2, {Label("Team:"), Text(D::kTeamId).Width(90),
                                      Text(D::kPriceLabelId).Width(50), Text(D::kPriceValueId).Width(60),
                                      Label("Age:"), Text(D::kAgeId)}),
                             GroupBox("Make Offer",
                                      {Row({Edit(D::kOfferId).Right().Width(70), Spin(D::kSpinId)}),
                                       Button(D::kSubmitId, "&Submit Offer")}),
                             Stretch()})}),
                Buttons({DefButton(ui::IdOk, "Exit").Width(60)}),
            })));
}

}  // namespace

void RegisterStaffTemplates() {
    // Both banner bitmaps are registered under the ids that the hire dialogs' banner rows name.
    // Each is drawn once, here, in the team colour with a darker shadow.
    ui::RegisterImage(ui::ImageKind::Bitmap, CScoutHireDlg::kBannerBitmap,
                      StaffBanner("LEAD SCOUT", ui::Rgb(40, 80, 190), ui::Rgb(10, 20, 70)));
    ui::RegisterImage(ui::ImageKind::Bitmap, CCoachHireDlg::kBannerBitmap,
                      StaffBanner("HEAD COACH", ui::Rgb(200, 40, 40), ui::Rgb(80, 10, 10)));
    RegisterStaffList();
    // The scout and coach dialogs share one layout. They differ only in id, caption, banner, the
    // banner's height share and the coach's extra grades.
    RegisterHire(CScoutHireDlg::IDD, "View Scout", CScoutHireDlg::kBannerId, CScoutHireDlg::kBannerBitmap,
                 1486, false);
    RegisterHire(CCoachHireDlg::IDD, "View Coaches", CCoachHireDlg::kBannerId, CCoachHireDlg::kBannerBitmap,
                 1351, true);
}

}  // namespace res
