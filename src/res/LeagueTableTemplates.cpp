// Dialog templates of the league tables and honours: standings, power ratings, team schedules,
// team statistics, team performances, awards, bowl winners, first selections, hall of fame; and the
// power ratings' title banner.
#include <array>
#include <string_view>

#include "info/Awards.h"
#include "info/BowlWinner.h"
#include "info/FristPicks.h"
#include "info/HallOfFame.h"
#include "info/PowerRank.h"
#include "info/Schedule.h"
#include "info/Standings.h"
#include "info/TeamStat.h"
#include "info/TeamVic.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/DotFont.h"

namespace res {
namespace {

// The tables work out their column widths from their lists' sizes in dialog units before their
// windows exist, in the units of the program's own font; so every template here keeps that font.

using namespace ui::tpl;

// A fixed-order table: owner-drawn, with NoSortHeader set.
ui::Node TableList(int id, int width, int height) {
    return ListView(id).OwnerDraw().NoSortHeader().Size(width, height);
}
// Leaves NoSortHeader off. Team statistics, team performances and the hall of fame use this list.
ui::Node SortableList(int id, int width, int height) {
    return ListView(id).OwnerDraw().Size(width, height);
}
// The single Exit button, 50 wide, carries ui::IdOk as the default and is shared by every table
// here.
ui::Node ExitButtons() {
    return Buttons({DefButton(ui::IdOk, "Exit").Width(50)});
}

// Ids kFirstListId + 0..2 are the American Conference column and + 3..5 the National. Two 255-wide
// columns fill 510 of the 524 width, and three 72-high lists fill 216 of the 253 height.
void RegisterStandings() {
    using D = CStandingsDlg;
    std::vector<ui::Node> american;
    std::vector<ui::Node> national;
    for (int d = 0; d < 3; ++d) {
        american.push_back(TableList(D::kFirstListId + d, 255, 72));
        national.push_back(TableList(D::kFirstListId + 3 + d, 255, 72));
    }
    ui::RegisterTemplate(Template(D::IDD, "Standings")
                             .Size(524, 253)
                             .Body(Column({Row({Column(american), Column(national)}), ExitButtons()})));
}

void RegisterPowerRatings() {
    using D = CPowerRankDlg;
    // The banner covers 97.31 % of the client width and 12.52 % of its height.
    constexpr int kWidth = 372;
    // With 372 x 241, the banner comes to 372 * 9731 / 10000 = 361 units wide and 241 * 1252 /
    // 10000 = 30 high, with integer division rounding down.
    constexpr int kHeight = 241;
    // The two conference lists sit side by side, 175 x 173 each, below the banner.
    ui::RegisterTemplate(Template(D::IDD, "Power Ratings")
                             .Size(kWidth, kHeight)
                             .Body(Column({Row({Picture(D::kBannerId)
                                                    .StretchImage()
                                                    .Size(kWidth * 9731 / 10000, kHeight * 1252 / 10000),
                                                Stretch()}),
                                           Row({TableList(D::kAmericanListId, 175, 173),
                                                TableList(D::kNationalListId, 175, 173)}),
                                           ExitButtons()})));
}

// Row k takes id k from each of four ranges: label, opponent, result and crowd, with the crowd
// right-aligned. A row's widths add up to 245 of the 300.
void RegisterSchedules() {
    using D = CScheduleDlg;
    std::vector<ui::Node> rows;
    for (int k = 0; k < D::kRows; ++k)
        rows.push_back(
            Row({Text(D::kFirstLabelId + k).Width(35), Text(D::kFirstOpponentId + k).Width(140),
                 Text(D::kFirstResultId + k).Width(35), Text(D::kFirstCrowdId + k).Right().Width(35)}));
    // One of the three group boxes is shown, as the heading of the rows. A hidden control keeps
    // its place, so the three stand side by side over the rows.
    ui::Node regular = GroupBox("Regular Season Schedule", {}).Id(D::kRegularBoxId).Hidden().Width(90);
    // All three boxes start hidden and are 90 wide each, which makes a 270-unit heading row.
    ui::Node exhibition = GroupBox("Exhibition Schedule", {}).Id(D::kExhibitionBoxId).Hidden().Width(90);
    ui::Node playoff = GroupBox("Playoff Schedule", {}).Id(D::kPlayoffBoxId).Hidden().Width(90);
    // The team drop list is sorted, and the three Group()-started radios pick the part of the
    // season whose box and rows apply.
    ui::RegisterTemplate(
        Template(D::IDD, "Team Schedules")
            .Size(300, 255)
            .Body(Column(
                {DropList(D::kTeamComboId).Sorted().VScroll().Width(200),
                 Row({Radio(D::kExhibitionId, "&Exhibition Games").Group(),
                      Radio(D::kRegularSeasonId, "&Regular Season"), Radio(D::kPlayoffsId, "&Playoffs")}),
                 Row({regular, exhibition, playoff}), Column(rows), Stretch(), ExitButtons()})));
}

// Inside the box, two Group() calls split the radios into a view set and a sort-order set. A third
// Group() starts the conference filter below the box.
void RegisterTeamStatistics() {
    using D = CTeamStatDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Team Statistics")
            .Size(480, 269)
            .Body(Column({
                GroupBox("Choose Statistical View",
                         {Row({Radio(D::kOffensiveTotalsId, "&Offensive Totals").Group(),
                               Radio(D::kDefensiveTotalsId, "&Defensive Totals"),
                               Radio(D::kTurnoverSummaryId, "&Turnover Summary"),
                               Radio(D::kMiscellaneousId, "&Miscellaneous")}),
                          Row({Radio(D::kHighestFirstId, "Sort &highest value to lowest").Group(),
                               Radio(D::kLowestFirstId, "Sort &lowest value to highest")})}),
                Row({Radio(D::kAllTeamsId, "&View all teams").Group(),
                     Radio(D::kAmericanId, "&American Conference"),
                     Radio(D::kNationalId, "&National Conference")}),
                SortableList(D::kListId, 468, 190),
                ExitButtons(),
            })));
}

// Only a sortable 328 x 140 list and Exit appear in this dialog.
void RegisterTeamPerformances() {
    using D = CTeamVicDlg;
    ui::RegisterTemplate(Template(D::IDD, "Team Victories and Playoff Performances")
                             .Size(340, 170)
                             .Body(Column({SortableList(D::kListId, 328, 140), ExitButtons()})));
}

// In three of these dialogs the list is 12 narrower and 30 shorter than the dialog. The hall of
// fame's list is 50 shorter, to leave room for the multiline eligibility note, and it is the only
// sortable one.
void RegisterHonours() {
    ui::RegisterTemplate(Template(CAwardsDlg::IDD, "Player Awards")
                             .Size(330, 240)
                             .Body(Column({TableList(CAwardsDlg::kListId, 318, 210), ExitButtons()})));
    ui::RegisterTemplate(Template(CBowlWinnerDlg::IDD, "Turfwright Bowl Winners")
                             .Size(220, 200)
                             .Body(Column({TableList(CBowlWinnerDlg::kListId, 208, 170), ExitButtons()})));
    ui::RegisterTemplate(Template(CFristPicksDlg::IDD, "Past First Selections in the Amateur Draft")
                             .Size(400, 200)
                             .Body(Column({TableList(CFristPicksDlg::kListId, 388, 170), ExitButtons()})));
    ui::RegisterTemplate(
        Template(CHallOfFameDlg::IDD, "Turfwright Hall of Fame")
            .Size(300, 220)
            .Body(Column(
                {SortableList(CHallOfFameDlg::kListId, 288, 170),
                 Label(
                     "Players are eligible for induction into the Hall of Fame five years after they retire from Turfwright.")
                     .Multiline(),
                 ExitButtons()})));
}

// ---- the power ratings' banner: "POWER RATINGS" in lamp letters on a dark green field --------------

ui::Bitmap PowerRatingsBanner() {
    using D = CPowerRankDlg;
    // The dark field is passed to the bitmap's constructor, so the whole banner starts in that
    // colour.
    const ui::Color field = ui::Rgb(16, 72, 32);
    const ui::Color stripe = ui::Rgb(240, 240, 232);
    const ui::Color lamp = ui::Rgb(255, 200, 48);
    ui::Bitmap banner(D::kBannerWidth, D::kBannerHeight, field);
    // Two light stripes run the full width, on row 2 and on row height − 3, each two rows in from
    // its edge.
    for (int x = 0; x < banner.width; ++x) {
        banner.SetPixel(x, 2, stripe);
        banner.SetPixel(x, banner.height - 3, stripe);
    }
    constexpr std::string_view kTitle = "POWER RATINGS";
    // The lamp size is 4 pixels, and the second value passed is one less than that, 3.
    constexpr int kLamp = 4;  // pixels per lamp
    DrawDotTitle(banner, kTitle, 0, {kLamp, kLamp - 1, lamp});
    return banner;
}

}  // namespace

void RegisterLeagueTableTemplates() {
    RegisterStandings();
    RegisterPowerRatings();
    RegisterSchedules();
    RegisterTeamStatistics();
    RegisterTeamPerformances();
    RegisterHonours();
    // PowerRatingsBanner() is called here, so the bitmap is drawn when the family registers. The
    // e-mail family instead passes its drawing function.
    ui::RegisterImage(ui::ImageKind::Bitmap, CPowerRankDlg::kBannerBitmap, PowerRatingsBanner());
}

}  // namespace res
