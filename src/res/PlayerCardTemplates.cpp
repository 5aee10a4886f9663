// Dialog templates of the player card and the dialogs it opens (position, uniform number, contract
// talks, scouting report), and their artwork: the star of a star player and two title banners.
#include <array>
#include <cmath>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Graphics.h"
#include "platform/Host.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "res/TemplateParts.h"
#include "shell/DotFont.h"
#include "team/PlayerPos.h"
#include "team/PlayerSal.h"
#include "team/PlayerScout.h"
#include "team/PlayerUnif.h"
#include "team/PlayerView.h"

namespace res {
namespace {

using namespace ui::tpl;

// ---- artwork ----------------------------------------------------------------------------------

// A football lying across the banner's left end.
void DrawFootball(ui::Bitmap& b, int cx, int cy, int rx, int ry) {
    // Scans the ellipse's bounding box and keeps a pixel when its offsets, divided by the radii,
    // satisfy dx² + dy² ≤ 1; pixels off the bitmap are skipped, so a ball partly past the edge is
    // clipped.
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const double dx = static_cast<double>(x - cx) / rx, dy = static_cast<double>(y - cy) / ry;
            if (dx * dx + dy * dy > 1.0 || x < 0 || y < 0 || x >= b.width || y >= b.height) continue;
            // dy runs from -1 on the top row to 1 on the bottom, so the shade falls from 80 to 0
            // and the ball is lit from above: the top row is Rgb(200, 100, 25), the middle
            // Rgb(160, 80, 25), the bottom Rgb(120, 60, 25).
            const int shade = static_cast<int>(40 * (1.0 - dy));
            b.SetPixel(x, y, ui::Rgb(120 + shade, 60 + shade / 2, 25));
        }
    // The white lace is a bar rx wide and 2 high, centred on the ball; for the banner's ball (cx
    // 26, cy 22, rx 20) it covers x 16 to 35 and y 21 to 22.
    FillBox(b, cx - rx / 2, cy - 1, rx, 2, ui::Rgb(250, 250, 250));
    // Five stitches, 1 wide and 6 tall, are spaced by k * rx / 6 with integer division truncating
    // toward zero: for rx 20 the offsets are -6, -3, 0, 3 and 6.
    for (int k = -2; k <= 2; ++k) FillBox(b, cx + k * rx / 6, cy - 3, 1, 6, ui::Rgb(250, 250, 250));
}

// A title banner: a field of turf stripes and yard lines, a football, the title.
ui::Bitmap Banner(int width, int height, std::string_view title) {
    // Every pixel of the field is painted first, then the lines, borders, ball and title are drawn
    // over it, so each later step covers the earlier ones.
    ui::Bitmap b(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Stripes are 24 pixels wide, the even ones (x 0-23, 48-71, ...) slightly lighter.
            // Each row adds a lift of 20 * (height - y) / height: for height 45, row 0 gets 20,
            // row 22 gets 10 and row 44 gets 0.
            const bool stripe = (x / 24) % 2 == 0;
            const int light = 20 * (height - y) / height;
            b.SetPixel(x, y,
                       stripe ? ui::Rgb(30 + light, 110 + light, 40 + light)
                              : ui::Rgb(24 + light, 96 + light, 34 + light));
        }
    // One-pixel yard lines fall at x 12, 36, 60, ..., each in the middle of a stripe.
    for (int x = 12; x < width; x += 24) FillBox(b, x, 0, 1, height, ui::Rgb(190, 220, 190));
    // The gold borders, two pixels high, are drawn after the yard lines, so they run unbroken
    // along the top and bottom.
    FillBox(b, 0, 0, width, 2, ui::Rgb(200, 160, 40));
    FillBox(b, 0, height - 2, width, 2, ui::Rgb(200, 160, 40));
    // With radii 20 and 11 at x 26, the ball spans x 6 to 46 and y 11 to 33 on a 45-high banner.
    DrawFootball(b, 26, height / 2, 20, 11);
    // The scale is the room right of the ball divided by six times the character count, clamped to
    // 1..3: "SCOUTING REPORT" on 340 gives 284 / 90 = 3, and "CONTRACT NEGOTIATION" on 375 gives
    // 319 / 120 = 2.
    const int room = width - 56;
    const int scale = std::max(1, std::min(3, room / (6 * static_cast<int>(title.size()))));
    // The title in dots of `scale` pixels, with a dark shadow, centred on the banner's right part.
    DrawDotTitle(b, title, 52, {scale, scale, ui::Rgb(255, 236, 150)}, DotShadow{ui::Rgb(10, 40, 10), 1});
    return b;
}

// A gold five-pointed star on a transparent ground.
ui::Bitmap Star(int side) {
    // Builds the ten vertices first, then colours each pixel whose centre lies inside them and
    // makes every other pixel transparent.
    ui::Bitmap b(side, side);
    // For side 68 the centre is 34, the tips lie 32.64 from it and the inner corners 13.056; tip
    // to tip spans at most 0.96 of the side, so the star stays inside the square.
    const double c = side / 2.0, outer = side * 0.48, inner = outer * 0.4;
    std::array<double, 20> pts{};
    // Vertices alternate tip and inner corner every 36 degrees, starting straight up (angle -π/2,
    // with y growing downward), so even k are the five tips. Coordinates are interleaved, x at 2k
    // and y at 2k + 1; for side 68 the first tip is (34, 1.36).
    for (int k = 0; k < 10; ++k) {
        const double angle = -M_PI / 2 + k * M_PI / 5;
        const double r = k % 2 == 0 ? outer : inner;
        pts[static_cast<std::size_t>(2 * k)] = c + r * std::cos(angle);
        pts[static_cast<std::size_t>(2 * k + 1)] = c + r * std::sin(angle);
    }
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            // Pixel centres are tested, not corners, so the samples sit symmetrically about the
            // centre c.
            const double px = x + 0.5, py = y + 0.5;
            bool inside = false;
            // Even-odd ray casting: a ray going right from the point flips inside at each edge
            // whose ends straddle py, left of where it crosses. j starts at 9, so the first edge
            // joins the last vertex to the first. The straddle test is evaluated first, which
            // guarantees yj != yi before the division.
            for (int i = 0, j = 9; i < 10; j = i++) {
                const double xi = pts[2 * i], yi = pts[2 * i + 1], xj = pts[2 * j], yj = pts[2 * j + 1];
                if ((yi > py) != (yj > py) && px < (xj - xi) * (py - yi) / (yj - yi) + xi) inside = !inside;
            }
            if (!inside) {
                b.SetTransparent(x, y);
                continue;
            }
            // Brightness falls linearly with distance from the centre: near 60 at the middle,
            // giving about Rgb(253, 208, 20), and about 0 at the tips, giving Rgb(195, 150, 20).
            const int glow = static_cast<int>(60.0 * (1.0 - std::hypot(px - c, py - c) / outer));
            b.SetPixel(x, y, ui::Rgb(195 + glow, 150 + glow, 20));
        }
    return b;
}

void RegisterArtwork() {
    // Registers the artwork under the bitmap ids the templates below reference: the 68-pixel star
    // for the player card, and a 45-pixel-high banner each for the scouting report and the
    // negotiation dialog.
    ui::RegisterImage(ui::ImageKind::Bitmap, CPlayerViewDlg::kStarBitmap, Star(68));
    ui::RegisterImage(ui::ImageKind::Bitmap, CPlayerScoutDlg::kBannerBitmap,
                      Banner(340, 45, "SCOUTING REPORT"));
    ui::RegisterImage(ui::ImageKind::Bitmap, CPlayerSalDlg::kBannerBitmap,
                      Banner(375, 45, "CONTRACT NEGOTIATION"));
}

// ---- templates --------------------------------------------------------------------------------

void RegisterPlayerCard() {
    using D = CPlayerViewDlg;
    // The dialog is 400 by 270, and the same two numbers size the star picture: 400 * 1024 / 10000
    // = 40 wide and 270 * 1339 / 10000 = 36 high after integer division.
    constexpr int kWidth = 400, kHeight = 270;
    // Each field is a label and a 90-wide text, so in a two-column grid every pair fills exactly
    // one row.
    auto field = [](const char* label, int id) {
        return std::vector<ui::Node>{Label(label), Text(id).Width(90)};
    };
    std::vector<ui::Node> data;
    // Seven personal fields give 14 nodes, seven rows of the Personal grid; each node is moved out
    // of the temporary vector that field() returns.
    for (auto [label, id] :
         std::initializer_list<std::pair<const char*, int>>{{"Height:", D::kHeightId},
                                                            {"Weight:", D::kWeightId},
                                                            {"Born:", D::kBornId},
                                                            {"Experience:", D::kExperienceId},
                                                            {"Draft (Pos.):", D::kDraftId},
                                                            {"College:", D::kCollegeId},
                                                            {"Team:", D::kTeamId}})
        for (ui::Node& n : field(label, id)) data.push_back(std::move(n));
    // Five contract fields plus the injury line make six rows; the injury text is multiline and
    // sized 90 by 18, where the other values set only a width.
    std::vector<ui::Node> contract;
    for (auto [label, id] :
         std::initializer_list<std::pair<const char*, int>>{{"Cap Salary:", D::kCapSalaryId},
                                                            {"Contract End:", D::kContractEndId},
                                                            {"Designation:", D::kDesignationId},
                                                            {"Status:", D::kStatusId},
                                                            {"Health:", D::kHealthId}})
        for (ui::Node& n : field(label, id)) contract.push_back(std::move(n));
    contract.push_back(Label("Injury:"));
    contract.push_back(Text(D::kInjuryId).Multiline().Size(90, 18));

    // The Statistics box holds two radio sets, each begun by Group(): career/season, and the five
    // pages at kFirstPageId to kFirstPageId + 4. It also holds this grid, whose 28 cells in seven
    // columns form four rows: the labels, then the values, of statistics row 0, then the same for
    // row 1. Ids run on across rows, so row 1, column 2 uses kFirstLabelId + 9 and kFirstValueId +
    // 9.
    std::vector<ui::Node> cells;
    // Labels are pushed before values within each row, so the grid's reading order puts every
    // label line above its value line.
    for (int row = 0; row < 2; ++row) {
        for (int c = 0; c < 7; ++c) cells.push_back(Text(D::kFirstLabelId + 7 * row + c).Center().Width(40));
        for (int c = 0; c < 7; ++c)
            cells.push_back(Text(D::kFirstValueId + 7 * row + c).Center().Sunken().Width(40));
    }
    // The radio buttons take letters that no action button uses under any of its titles (the
    // Negotiate and roster buttons change theirs with the player), so each key presses one control.
    ui::RegisterTemplate(
        Template(D::IDD, "Player Information")
            .Size(kWidth, kHeight)
            .Body(Column({
                Row({GroupBox("Personal", {Grid(2, data)}),
                     GroupBox("Contract and Health", {Grid(2, contract)}),
                     Column({Row({Stretch(), BitmapPicture(D::kStarId, D::kStarBitmap, kWidth * 1024 / 10000,
                                                           kHeight * 1339 / 10000)}),
                             GroupBox("Player Honors",
                                      {ListBox(D::kHonorsId).NoSelection().VScroll().Size(130, 60)})})}),
                GroupBox("Statistics", {Row({Radio(D::kCareerId, "C&areer Statistics").Group(),
                                             Radio(D::kSeasonId, "Season S&tatistics"), Stretch()}),
                                        Row({Radio(D::kFirstPageId, "&Passing").Group(),
                                             Radio(D::kFirstPageId + 1, "R&ushing/Receiving"),
                                             Radio(D::kFirstPageId + 2, "Returns/&Fumbles"),
                                             Radio(D::kFirstPageId + 3, "Def&ense"),
                                             Radio(D::kFirstPageId + 4, "&Kicking"), Stretch()}),
                                        Grid(7, cells)}),
                Row({Button(D::kChangeNumberId, "&Change Number"),
                     Button(D::kChangePositionId, "C&hange Position"),
                     Button(D::kDesignationButtonId, "&Designation"),
                     Button(D::kReleaseId, "&Release Player")}),
                Row({Button(D::kInjuredReserveId, "&Injured Reserve"),
                     Button(D::kInactiveId, "Inacti&ve Roster"), Button(D::kNegotiateId, "&Negotiate Salary"),
                     Button(D::kScoutingReportId, "&Scouting Report")}),
                Buttons({DefButton(ui::IdOk, "Exit").Width(60)}),
            })));
}

// A small dialog of one drop-down list in a group, with OK and Cancel.
void RegisterChoice(int id, std::string caption, std::string group, int listId) {
    // Caption and group text are taken by value and moved into the template; the dialog has a
    // fixed 150 by 70 size with OK as the default button, and it serves both the position and the
    // uniform-number dialogs.
    ui::RegisterTemplate(
        Template(id, std::move(caption))
            .Size(150, 70)
            .Body(Column({GroupBox(std::move(group), {DropList(listId).Width(80)}),
                          Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")})})));
}

void RegisterScoutingReport() {
    using D = CPlayerScoutDlg;
    // The banner row comes to 240 * 9355 / 10000 = 224 by 230 * 1245 / 10000 = 28 after integer
    // division, while the bitmap registered for it is 340 by 45.
    constexpr int kWidth = 240, kHeight = 230;
    ui::RegisterTemplate(
        Template(D::IDD, "Scouting Report")
            .Size(kWidth, kHeight)
            .Body(Column({
                BannerRow(D::kBannerId, D::kBannerBitmap, kWidth * 9355 / 10000, kHeight * 1245 / 10000),
                GroupBox("Team", {Text(D::kTeamTextId)}),
                ListView(D::kListId).OwnerDraw().NoSortHeader().Size(220, 120),
                Buttons({DefButton(ui::IdOk, "Exit").Width(60)}),
            })));
}

void RegisterNegotiation() {
    using D = CPlayerSalDlg;
    constexpr int kWidth = 300, kHeight = 250;
    // There are eight titles, the signing bonus and then seven seasons, indexed by row number; the
    // array's length is D::kRows, the same bound the loop below uses.
    static constexpr std::array<const char*, D::kRows> kRowTitles = {
        "Signing Bonus", "This Season",  "Second Season", "Third Season",
        "Fourth Season", "Fifth Season", "Sixth Season",  "Seventh Season"};
    // The grid has four columns. The header row is an empty corner, the Current Contract heading
    // (a Text with its own id, unlike the two plain labels), and the Requesting and New Offer
    // labels.
    std::vector<ui::Node> grid = {Empty(), Text(D::kCurrentHeadingId, "Current Contract").Center(),
                                  Label("Requesting"), Label("New Offer")};
    // Each row adds four cells with ids offset by the row number. These are the title, the
    // right-aligned current and requested amounts, and the offer edit with its spin control
    // wrapped in one Row, so the pair fills a single grid cell. Row 2 (Second Season) uses
    // kFirstCurrentId + 2, kFirstRequestingId + 2, kFirstOfferId + 2 and kFirstSpinId + 2.
    for (int r = 0; r < D::kRows; ++r) {
        grid.push_back(Label(kRowTitles[static_cast<std::size_t>(r)]));
        grid.push_back(Text(D::kFirstCurrentId + r).Right().Sunken().Width(65));
        grid.push_back(Text(D::kFirstRequestingId + r).Right().Sunken().Width(65));
        grid.push_back(Row({Edit(D::kFirstOfferId + r).Right().Width(65), Spin(D::kFirstSpinId + r)}));
    }
    // The banner row is 300 * 9328 / 10000 = 279 by 250 * 1224 / 10000 = 30; the cap-room edit is
    // read-only, and Exit rather than Submit Offer is the default button.
    ui::RegisterTemplate(
        Template(D::IDD, "Negotiate Player Contract")
            .Size(kWidth, kHeight)
            .Body(Column({
                BannerRow(D::kBannerId, D::kBannerBitmap, kWidth * 9328 / 10000, kHeight * 1224 / 10000),
                Grid(4, grid),
                Row({Label("Room Under Salary Cap"), Edit(D::kCapRoomId).ReadOnly().Right().Width(70),
                     Stretch()}),
                Label(
                    "This season's cap cost for a contract is the salary for this season, plus a pro-rated portion of the signing bonus.")
                    .Multiline(),
                Buttons({Button(D::kSubmitId, "Submit Offer"), DefButton(ui::IdOk, "Exit")}),
            })));
}

}  // namespace

void RegisterPlayerCardTemplates() {
    // The artwork is registered first, then the card, the two one-list choice dialogs, the
    // scouting report and the negotiation dialog.
    RegisterArtwork();
    RegisterPlayerCard();
    RegisterChoice(CPlayerPosDlg::IDD, "Change Player Position", "New Position",
                   CPlayerPosDlg::kPositionListId);
    RegisterChoice(CPlayerUnifDlg::IDD, "Change Uniform Number", "New Uniform Number",
                   CPlayerUnifDlg::kNumberListId);
    RegisterScoutingReport();
    RegisterNegotiation();
}

}  // namespace res
