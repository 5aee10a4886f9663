// Dialog templates of the franchise business, the GM's record, the referee's evaluation and the
// saved game logs and box scores; the pictures they show.
#include "info/Balance.h"
#include "info/Franchise.h"
#include "info/GMPerformance.h"
#include "info/GMRecords.h"
#include "info/GameBox.h"
#include "info/GameLog.h"
#include "info/GameLogText.h"
#include "info/Oskerby.h"
#include "info/Proposal.h"
#include "info/Tickets.h"
#include "platform/Template.h"
#include "res/BusinessArtwork.h"
#include "res/DialogTemplates.h"
#include "res/TemplateParts.h"

namespace res {
namespace {

using namespace ui::tpl;

// The sheet is a four-column grid. Its header row has an empty corner, two right-aligned headings
// the dialog fills through their ids, and "Change". Then comes one row per entry of kLines.
void RegisterBalanceSheet() {
    using D = CBalanceDlg;
    // Four header cells match Grid(4, ...) below, and every sheet line adds exactly four more, so
    // columns stay aligned.
    std::vector<ui::Node> cells = {Empty(), Text(D::kLeftHeadingId).Right(), Text(D::kRightHeadingId).Right(),
                                   Label("Change").Right()};
    for (const D::SheetLine& line : D::kLines) {
        // A negative block marks a total line. Its label stays flush left while the other labels
        // are indented four spaces beneath it.
        const bool total = line.block < 0;
        cells.push_back(Label(total ? std::string(line.label) : "    " + std::string(line.label)));
        // `left`, `right` and `change` are control ids of right-aligned texts, filled by the
        // dialog at run time.
        cells.push_back(Text(line.left).Right().Width(70));
        cells.push_back(Text(line.right).Right().Width(70));
        cells.push_back(Text(line.change).Right().Width(40));
    }
    ui::RegisterTemplate(
        Template(D::IDD, "Balance Sheet")
            .Size(300, 250)
            .Body(Column({Row({Label("Team:"), DropList(D::kTeamComboId).Sorted().Width(120), Stretch()}),
                          GroupBox("", {Grid(4, cells)}), Buttons({DefButton(ui::IdOk, "Exit")})})));
}

// The ticket screen uses two five-column grids, per game and per season, whose rows all come from
// one builder.
void RegisterTicketPrices() {
    using D = CTicketsDlg;
    // Builds one row of five cells: label, seat count, price edit, spinner and count. A zero for
    // `seats` or `count` puts an empty cell there, so zero means "no such control". `price`
    // indexes both kPriceBoxIds and kSpinIds.
    auto priceRow = [](const char* label, int seats, std::size_t price, int count) {
        return std::vector<ui::Node>{Label(label), seats ? Text(seats).Right().Width(40) : Empty(),
                                     Edit(D::kPriceBoxIds[price]).Right().Width(60), Spin(D::kSpinIds[price]),
                                     count ? Text(count).Right().Width(30) : Empty()};
    };
    // Five header cells for Grid(5). The spinner column and the unused count column get empty
    // cells.
    std::vector<ui::Node> perGame = {Empty(), Label("# Seats"), Label("Price per Game"), Empty(), Empty()};
    const char* seatLabels[] = {"Upper Deck", "End Zone", "Mezzanine", "Sidelines"};
    // Index i picks both the seat-count id and the price controls, so kSeatIds and the price
    // arrays must list the four sections in the same order.
    for (std::size_t i = 0; i < 4; ++i)
        for (ui::Node& n : priceRow(seatLabels[i], D::kSeatIds[i], i, 0)) perGame.push_back(std::move(n));
    // Season rows have no seat count. "Number" heads the fifth column, which the club, luxury and
    // VR rows fill.
    std::vector<ui::Node> perSeason = {Empty(), Empty(), Label("Price per Season"), Empty(), Label("Number")};
    // Seat licences have a price but no count.
    for (ui::Node& n : priceRow("Seat Licenses*", 0, D::kLicence, 0)) perSeason.push_back(std::move(n));
    for (ui::Node& n : priceRow("Club Seats", 0, D::kClubSeats, D::kClubCountId))
        perSeason.push_back(std::move(n));
    for (ui::Node& n : priceRow("Luxury Boxes", 0, D::kLuxuryBoxes, D::kLuxuryCountId))
        perSeason.push_back(std::move(n));
    // The VR row's first cell is replaced by a text control with id kVrLabelId, so the dialog can
    // address that label. The rest of the row is moved after it.
    auto vr = priceRow("", 0, D::kVrBoxes, D::kVrCountId);
    vr[0] = Text(D::kVrLabelId, "VR Boxes");
    for (ui::Node& n : vr) perSeason.push_back(std::move(n));

    // Top to bottom: team choice, stadium facts beside attendance, plan status and factor list,
    // the two price grids, the licence footnote, and the buttons.
    ui::RegisterTemplate(
        Template(D::IDD, "Ticket Prices and Stadium Information")
            .Size(380, 300)
            .Body(Column({
                Row({Label("Team:"), DropList(D::kTeamComboId).Sorted().Width(150), Stretch()}),
                Row({GroupBox("Stadium",
                              {Grid(2, {Label("Capacity:"), Text(D::kCapacityId), Label("Type:"),
                                        Text(D::kTypeId), Label("Year Opened:"), Text(D::kYearOpenedId)})}),
                     GroupBox("Average Attendance",
                              {Grid(2, {Label("Last Season:"), Text(D::kLastSeasonId).Right(),
                                        Label("This Season:"), Text(D::kThisSeasonId).Right()})})}),
                Text(D::kPlanStatusId).Width(250),
                ListView(D::kFactorListId).NoHeader().NoSortHeader().Size(250, 52),
                Row({GroupBox("", {Grid(5, perGame)}), GroupBox("", {Grid(5, perSeason)})}),
                Label("* - Seat licenses are a one-time lifetime cost applying to all season tickets sold."),
                Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")}),
            })));
}

// The proposal has a banner picture, the renovation or new-construction choice with its type, a
// grid of current against planned figures, facts about the stadium, and the financing.
void RegisterStadiumProposal() {
    using D = CProposalDlg;
    // Only the first radio starts a group, so the two form one exclusive pair. The 20 cells of the
    // four-column grid are a header row and four rows of label, current value, planned edit and
    // spinner. In the three-column financing grid, rows without a spinner end in an empty cell.
    ui::RegisterTemplate(
        Template(D::IDD, "Stadium Proposal")
            .Size(330, 270)
            .Body(Column({
                BitmapPicture(D::kBannerId, D::kBannerBitmap, 206, 45),
                Row({Radio(D::kRenovationId, "&Renovation").Group(),
                     Radio(D::kNewConstructionId, "&New Construction"), Stretch(), Label("Type:"),
                     DropList(D::kTypeComboId).Width(110)}),
                Row({GroupBox("", {Grid(4, {Empty(),
                                            Text(D::kCurrentHeadingId, "Current"),
                                            Label("Planned"),
                                            Empty(),
                                            Label("Capacity"),
                                            Text(D::kCurrentCapacityId).Right(),
                                            Edit(D::kCapacityBoxId).Right().Width(50),
                                            Spin(D::kCapacitySpinId),
                                            Label("Club Seats"),
                                            Text(D::kCurrentClubId).Right(),
                                            Edit(D::kClubBoxId).Right().Width(50),
                                            Spin(D::kClubSpinId),
                                            Label("Luxury Boxes"),
                                            Text(D::kCurrentLuxuryId).Right(),
                                            Edit(D::kLuxuryBoxId).Right().Width(50),
                                            Spin(D::kLuxurySpinId),
                                            Text(D::kVrLabelId, "VR Boxes"),
                                            Text(D::kCurrentVrId).Right(),
                                            Edit(D::kVrBoxId).Right().Width(50),
                                            Spin(D::kVrSpinId)})}),
                     GroupBox("",
                              {Grid(2, {Label("Year Opened:"), Text(D::kYearOpenedId), Label("Attendance:"),
                                        Text(D::kAttendanceId), Label("Public Support:"), Text(D::kSupportId),
                                        Label("Completion Date:"), Text(D::kCompletionId)})})}),
                GroupBox("Financing",
                         {Grid(3, {Label("Expected Cost:"), Text(D::kCostId).Right().Width(80), Empty(),
                                   Label("Team Contribution:"), Edit(D::kContributionBoxId).Right().Width(80),
                                   Spin(D::kContributionSpinId), Label("Request from Public:"),
                                   Text(D::kPublicRequestId).Right().Width(80), Empty()})}),
                Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")}),
            })));
}

// A single list whose selection stays visible while focus is elsewhere, and an Exit button.
void RegisterFranchiseValue() {
    using D = CFranchiseDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Franchise Value")
            .Size(420, 260)
            .Body(Column({ListView(D::kListId).ShowSelAlways(), Buttons({DefButton(ui::IdOk, "Exit")})})));
}

// A list whose headers do not sort, with a row of four summary texts under it that the dialog
// fills.
void RegisterGMPerformance() {
    using D = CGMPerformanceDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "GM Performance")
            .Size(400, 220)
            .Body(Column({ListView(D::kListId).NoSortHeader(),
                          Row({Text(D::kBetsMadeId).Width(80), Text(D::kBetsWonId).Width(80),
                               Text(D::kPercentageId).Width(110), Text(D::kMoneyId).Width(120)}),
                          Buttons({DefButton(ui::IdOk, "Exit")})})));
}

// Two lists of 70 units each, for single-season and career ratings. The erase button comes before
// Exit.
void RegisterGMRecords() {
    using D = CGMRecordsDlg;
    ui::RegisterTemplate(
        Template(D::IDD, "Top Performances by a General Manager")
            .Size(380, 230)
            .Body(Column(
                {Label("Best Single Season Ratings"), ListView(D::kSeasonListId).NoSortHeader().Height(70),
                 Label("Best Career Ratings (Minimum 20 Seasons)"),
                 ListView(D::kCareerListId).NoSortHeader().Height(70),
                 Buttons({Button(D::kEraseId, "Erase all Records"), DefButton(ui::IdOk, "Exit")})})));
}

// Unlike BitmapPicture in the proposal, this Picture names no bitmap in the template. The image
// comes from the dialog and is stretched to the control.
void RegisterEvaluation() {
    using D = COskerbyDlg;
    // The board at its own size: 430 x 378 pixels in the classic dialog units.
    ui::RegisterTemplate(
        Template(D::IDD, "Evaluation")
            .Body(Column({Picture(D::kPictureId).StretchImage().Size(287, 233),
                          Buttons({DefButton(ui::IdOk, "Continue"), Button(D::kRetireId, "Retire")})})));
}

// The game-log and box-score lists share one layout. Only the dialog id, caption, hint and two
// control ids differ, so one table drives both registrations.
void RegisterSavedGames() {
    // `reverse` is the id of the "Reverse Order" button and `list` the id of the list view.
    const struct {
        int id;
        const char* caption;
        const char* hint;
        int reverse;
        int list;
    } lists[] = {
        {CGameLogDlg::IDD, "Saved Game Logs", "Double-click on an entry to view the saved game log",
         CGameLogDlg::kReverseId, CGameLogDlg::kListId},
        {CGameBoxDlg::IDD, "Saved Box Scores", "Double-click on an entry to view the saved box score",
         CGameBoxDlg::kReverseId, CGameBoxDlg::kListId}};
    // Registers one 220 x 220 template per table entry: a hint row with the reverse button, a
    // headerless list, and Exit.
    for (const auto& l : lists)
        ui::RegisterTemplate(
            Template(l.id, l.caption)
                .Size(220, 220)
                .Body(Column({Row({Label(l.hint), Stretch(), Button(l.reverse, "Reverse Order")}),
                              ListView(l.list).NoHeader().ShowSelAlways(),
                              Buttons({DefButton(ui::IdOk, "Exit")})})));
    using T = CGameLogTextDlg;
    // A read-only multi-line edit that scrolls vertically and horizontally, with Print beside
    // Exit.
    ui::RegisterTemplate(
        Template(T::IDD, "Game Log Text")
            .Size(460, 300)
            .Body(Column({Edit(T::kTextId).Multiline().ReadOnly().VScroll().AutoHScroll(),
                          Buttons({Button(T::kPrintId, "Print"), DefButton(ui::IdOk, "Exit")})})));
}

}  // namespace

// Registers the business dialogs' artwork and then each of their templates, through one call per
// dialog group.
void RegisterBusinessTemplates() {
    RegisterBusinessArtwork();
    RegisterBalanceSheet();
    RegisterTicketPrices();
    RegisterStadiumProposal();
    RegisterFranchiseValue();
    RegisterGMPerformance();
    RegisterGMRecords();
    RegisterEvaluation();
    RegisterSavedGames();
}

}  // namespace res
