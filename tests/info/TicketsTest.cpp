// Ticket prices and stadium information: the stadium's figures, the market bars, editing in the
// off-season only, reading the price boxes, the spinners and what the launcher stores.
#include <gtest/gtest.h>

#include "SmallLeague.h"
#include "info/Tickets.h"

namespace {

using D = CTicketsDlg;
using info_test::SmallLeague;

// OnDialogOnce handles a single opening, and nothing clicks OK afterwards, so each script must
// close the dialog itself. keep lets the caller inspect the dialog after DoModal returns;
// otherwise a local dialog is used.
void RunTickets(SmallLeague& L, const std::function<void(D&)>& script, D* keep = nullptr) {
    L.host.OnDialogOnce(D::IDD, [&](ui::Dialog& d) { script(static_cast<D&>(d)); });
    D local;
    D& dialog = keep ? *keep : local;
    dialog.m_pGameInfo = &L.info;
    dialog.m_pStadiums = L.stadiums.data();
    dialog.m_pSchedule = L.schedule.get();
    dialog.m_teamFullNames = L.names;
    // The launcher reads stored prices back from m_humanStadium, so the OK test checks that member
    // rather than L.stadiums.
    dialog.m_humanStadium = L.Own();
    dialog.DoModal();
}

// The price index picks the box from kPriceBoxIds, using the D::k price constants.
std::string Box(D& d, int price) {
    return d.GetDlgItemText(D::kPriceBoxIds[static_cast<std::size_t>(price)]);
}
void Type(D& d, int price, const std::string& text) {
    d.Item<ui::Edit>(D::kPriceBoxIds[static_cast<std::size_t>(price)]).UserSetText(text);
}

TEST(TicketPrices, TheStadiumItsSeatsAndItsMarket) {
    SmallLeague L(3, 2010);
    L.stadiums[1][sd::kFamilyIncome] = 400;  // the league's lowest
    L.stadiums[2][sd::kFamilyIncome] = 700;
    // Attendance is kept in hundreds: 612 shows as 61,200.
    L.stadiums[0][sd::kLastAttendance] = 612;
    L.stadiums[0][sd::kPlanState] = 1;
    L.stadiums[0][sd::kPlanKind] = 2;
    L.stadiums[0][sd::kPlanCompletionYear] = 2014;
    // Two home games played and one away: the home average.
    int* home1 = L.schedule->Slot(0, 4);
    // The two home games average (600 + 651) / 2 = 625 in integer division, shown as 62,500. The
    // away game's 900 is left out.
    home1[ss::kRating] = 5, home1[ss::kAttendance] = 600;
    int* home2 = L.schedule->PlayoffSlot(0, 0);
    home2[ss::kRating] = 5, home2[ss::kAttendance] = 651;
    int* away = L.schedule->Slot(0, 5);
    away[ss::kRating] = 5, away[ss::kAway] = 1, away[ss::kAttendance] = 900;
    RunTickets(L, [](D& d) {
        EXPECT_FALSE(d.Item(D::kVrLabelId).IsVisible());  // before 2020
        EXPECT_FALSE(d.Item(D::kPriceBoxIds[D::kVrBoxes]).IsVisible());
        // Capacity is also in hundreds: 650 shows as 65,000.
        EXPECT_EQ(d.GetDlgItemText(D::kCapacityId), "65,000");
        EXPECT_EQ(d.GetDlgItemText(D::kTypeId), "Outdoor/Natural Grass");
        const char* split[] = {"21,600", "15,600", "9,000", "13,800"};
        for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(d.GetDlgItemText(D::kSeatIds[i]), split[i]);
        EXPECT_EQ(d.GetDlgItemText(D::kThisSeasonId), "62,500");
        EXPECT_EQ(d.GetDlgItemText(D::kLastSeasonId), "61,200");
        EXPECT_EQ(d.GetDlgItemText(D::kPlanStatusId), "Stadium construction to be completed in 2014");
        auto& factors = d.Item<ui::ListView>(D::kFactorListId);
        ASSERT_EQ(factors.GetItemCount(), 4);
        EXPECT_EQ(factors.GetItemText(0, 0), "Fan Loyalty");
        // Fan loyalty is 50 for every team, so its bar is empty.
        EXPECT_EQ(factors.GetItemData(0), 0);  // every team alike: an empty bar
        EXPECT_EQ(factors.GetItemText(3, 0), "Average Family Income");
        // Own income 500, with 400 the lowest and 700 the highest, gives a bar of 50. Selecting
        // team 1, the lowest, gives 25 rather than zero.
        EXPECT_EQ(factors.GetItemData(3), 100 * 200 / 400);
        EXPECT_EQ(factors.GetItemImage(3), D::kFactorImage);
        // The lowest income shows a bar, not an empty one.
        d.Item<ui::ComboBox>(D::kTeamComboId).UserSelectString("City1 Team1");
        // Team 1 has no games scheduled, so its season figure reads 0.
        EXPECT_EQ(d.GetDlgItemText(D::kThisSeasonId), "0");
        EXPECT_EQ(factors.GetItemData(3), 100 * 100 / 400);
        d.Click(ui::IdCancel);
    });
}

TEST(TicketPrices, CodesWithoutATextShowNone) {
    StadiumRecord r{};
    r[sd::kPlanState] = 2;
    r[sd::kPlanKind] = 7;
    EXPECT_EQ(D::PlanStatusText(r), "");
    r[sd::kPlanState] = 5;
    EXPECT_EQ(D::PlanStatusText(r), "");
    EXPECT_EQ(D::StadiumTypeText(0), "");
    EXPECT_EQ(D::StadiumTypeText(5), "");
    // Type 4 has a text, while 0 and 5 have none.
    EXPECT_EQ(D::StadiumTypeText(4), "Indoor/Devidar OvuDadar");
}

// Only the first two stages allow editing; free agency and the regular season do not.
TEST(TicketPrices, EditingOnlyOnTheOwnTeamInTheOffSeasonAndOnlyForSeatsTheStadiumHas) {
    for (int stage : {kStageOffSeason, kStageOffSeasonExpansion, kStageFreeAgency, kStageRegular}) {
        SmallLeague L(3, 2021, stage);
        // With no luxury boxes, that price box stays disabled and its spinner hidden even while
        // editing. Four VR boxes in this year make the VR row visible.
        L.Own()[sd::kLuxuryBoxes] = 0;
        L.Own()[sd::kVrBoxes] = 4;
        L.Own()[sd::kPriceVrBox] = 90;
        const bool editing = stage == kStageOffSeason || stage == kStageOffSeasonExpansion;
        RunTickets(L, [&](D& d) {
            EXPECT_TRUE(d.Item(D::kVrLabelId).IsVisible());
            for (std::size_t p = 0; p < 8; ++p) {
                const bool kindThere = p != D::kLuxuryBoxes;
                EXPECT_EQ(d.Item(D::kPriceBoxIds[p]).IsEnabled(), editing && kindThere) << stage << " " << p;
                EXPECT_EQ(d.Item(D::kSpinIds[p]).IsVisible(), editing && kindThere) << stage << " " << p;
            }
            // Another team's stadium is never editable.
            d.Item<ui::ComboBox>(D::kTeamComboId).UserSelectString("City2 Team2");
            for (std::size_t p = 0; p < 8; ++p) {
                EXPECT_FALSE(d.Item(D::kPriceBoxIds[p]).IsEnabled());
                EXPECT_FALSE(d.Item(D::kSpinIds[p]).IsVisible());
            }
            d.Click(ui::IdOk);
        });
    }
}

TEST(TicketPrices, ReadingTheBoxesRefusesInOrderAndKeepsWhatPassedBefore) {
    const struct {
        int price;
        const char* typed;
        const char* message;
    } refusals[] = {
        {D::kUpperDeck, "3$0", "Please select a valid price"},
        {D::kEndZone, "30x", "Please select a valid price"},
        {D::kLuxuryBoxes, "$10,000,000",
         "Please select a valid price for the box. Prices of more than $9,999,000 are excessive."},
        {D::kClubSeats, "$1,000,000",
         "Please select a valid price. Prices of more than $999,900 are excessive."},
        {D::kSidelines, "$10,000",
         "Please select a valid price for the ticket. Prices of more than $9,999 are excessive."},
        {D::kSidelines, "1234567890123456789",
         "Please select a valid price for the ticket. Prices of more than $9,999 are excessive."},
        {D::kLicence, "99999999999999999",
         "Please select a valid price. Prices of more than $999,900 are excessive."},
        {D::kMezzanine, "$0",
         "The league frowns upon general managers giving tickets away. Please select a reasonable price"},
        {D::kClubSeats, "",
         "The league frowns upon general managers giving tickets away. Please select a reasonable price"},
    };
    // Each refusal runs on a new league, with the expected message answered OK beforehand. The
    // upper deck is typed first, then the failing box.
    for (const auto& r : refusals) {
        SCOPED_TRACE(r.typed);
        SmallLeague L;
        L.host.OnMessage(r.message, ui::IdOk);
        RunTickets(L, [&](D& d) {
            Type(d, D::kUpperDeck, "$1,005");  // read before the failing box: kept
            Type(d, r.price, r.typed);
            d.Click(ui::IdOk);
            // The dialog stays open and m_pricesValid is 0. The upper deck's 1005, read before the
            // failure, is kept unless the upper deck itself failed (then it keeps 25). The failing
            // box is rewritten from its stored price.
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.m_pricesValid, 0);
            EXPECT_EQ(d.m_prices[D::kUpperDeck], r.price == D::kUpperDeck ? 25 : 1005);
            EXPECT_EQ(Box(d, r.price), D::PriceText(r.price, d.m_prices[static_cast<std::size_t>(r.price)]));
            d.Click(ui::IdCancel);
        });
        // Every refusal message carries the caption "Invalid Price".
        EXPECT_EQ(L.host.Messages().back().caption, "Invalid Price");
    }
}

TEST(TicketPrices, OkStoresNormalisedPricesAndTheLauncherTakesOnlyThem) {
    SmallLeague L;
    // Zero boxes with a zero price are accepted, unlike a $0 ticket.
    L.Own()[sd::kLuxuryBoxes] = 0;  // a free luxury box is allowed without boxes
    L.Own()[sd::kPriceLuxuryBox] = 0;
    D dialog;
    RunTickets(
        L,
        [](D& d) {
            EXPECT_EQ(Box(d, D::kClubSeats), "$2,000");
            EXPECT_EQ(Box(d, D::kLuxuryBoxes), "$0");
            // VR boxes are priced in thousands (1500 as $1,500,000), club seats and licence in
            // hundreds (20 as $2,000, 10 as $1,000), tickets in dollars.
            EXPECT_EQ(D::PriceText(D::kVrBoxes, 1500), "$1,500,000");
            EXPECT_EQ(Box(d, D::kLicence), "$1,000");
            // $2,550 is stored as 25 hundreds and shown back as $2,500. A licence of 0 is
            // accepted, and 1005 sideline dollars are kept exactly.
            Type(d, D::kClubSeats, "$2,550");
            Type(d, D::kLicence, "0");
            Type(d, D::kSidelines, "1005");
            d.Click(ui::IdOk);
        },
        &dialog);
    // After OK, m_pricesChanged is set, the boxes show normalised text and the stadium copy holds
    // the stored units.
    EXPECT_EQ(dialog.m_pricesChanged, 1);
    EXPECT_EQ(dialog.Item<ui::Edit>(D::kPriceBoxIds[D::kClubSeats]).Text(), "$2,500");
    EXPECT_EQ(dialog.GetDlgItemText(D::kPriceBoxIds[D::kSidelines]), "$1,005");
    EXPECT_EQ(dialog.m_humanStadium[sd::kPriceClubSeat], 25);
    EXPECT_EQ(dialog.m_humanStadium[sd::kPriceLuxuryBox], 0);
    EXPECT_EQ(dialog.m_humanStadium[sd::kSeatLicence], 0);
    EXPECT_EQ(dialog.m_humanStadium[sd::kPriceSidelines], 1005);
}

TEST(TicketPrices, SpinnersStepWithinTheFloorAndTheCeiling) {
    SmallLeague L;
    L.Own()[sd::kPriceUpperDeck] = 9999;
    L.Own()[sd::kPriceEndZone] = 1;
    L.Own()[sd::kSeatLicence] = 0;
    RunTickets(L, [](D& d) {
        auto spin = [&](int price) -> ui::Spin& {
            return d.Item<ui::Spin>(D::kSpinIds[static_cast<std::size_t>(price)]);
        };
        // The upper deck at 9999 cannot rise, the end zone floor is 1 and the licence floor is 0.
        // One licence step up adds one hundred, giving $100.
        spin(D::kUpperDeck).UserUp();
        EXPECT_EQ(Box(d, D::kUpperDeck), "$9,999");
        spin(D::kUpperDeck).UserDown();
        EXPECT_EQ(Box(d, D::kUpperDeck), "$9,998");
        spin(D::kEndZone).UserDown();
        EXPECT_EQ(d.m_prices[D::kEndZone], 1);
        spin(D::kLicence).UserDown();
        EXPECT_EQ(d.m_prices[D::kLicence], 0);
        spin(D::kLicence).UserUp();
        EXPECT_EQ(Box(d, D::kLicence), "$100");
        EXPECT_EQ(spin(D::kLicence).GetPos(), 50);
        d.Click(ui::IdCancel);
    });
}

}  // namespace
