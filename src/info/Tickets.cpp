// CTicketsDlg: the stadium, market and attendance of any franchise, and the human team's prices.
#include "info/Tickets.h"

#include <algorithm>
#include <cstdint>

#include "info/BusinessLists.h"
#include "info/BusinessTexts.h"
#include "shared/ListTexts.h"

namespace {

// The year the VR boxes come in.
constexpr int kVrYear = 2020;

// What a price box accepts, in the price's own scale: the highest typed value and its message.
struct PriceRule {
    std::int64_t most;
    const char* tooHigh;
    int scale;  // typed dollars per stored unit
};

// The four seat prices (kUpperDeck to kSidelines) fall to the default rule. Typed dollars divide
// by scale when stored: a luxury box typed as 1,250,000 is kept as 1250, and one typed as 1,999
// truncates to 1.
PriceRule RuleOf(int price) {
    switch (price) {
        case CTicketsDlg::kLuxuryBoxes:
        case CTicketsDlg::kVrBoxes:
            return {9'999'999,
                    "Please select a valid price for the box. Prices of more than $9,999,000 are excessive.",
                    1000};
        case CTicketsDlg::kLicence:
        case CTicketsDlg::kClubSeats:
            return {999'999, "Please select a valid price. Prices of more than $999,900 are excessive.", 100};
        default:
            return {9'999,
                    "Please select a valid price for the ticket. Prices of more than $9,999 are excessive.",
                    1};
    }
}

}  // namespace

CTicketsDlg::CTicketsDlg() : ui::Dialog(IDD) {
    OnNotify(kTeamComboId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnTeamChanged(); });
    // Each spinner's handler captures its own price index p, so OnSpin knows which of the eight
    // prices to step.
    for (int p = 0; p < 8; ++p)
        OnNotify(kSpinIds[static_cast<std::size_t>(p)], ui::Notify::DeltaPos,
                 [this, p](ui::NotifyArgs& a) { OnSpin(p, a); });
}

void CTicketsDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kFactorListId, m_factors);
}

bool CTicketsDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    const CGameInfo& info = *m_pGameInfo;
    // Before kVrYear the VR box, its spinner, its count and its label are hidden; ShowStadium also
    // keeps that spinner hidden in those years.
    if (info[gi::kYear] < kVrYear)
        for (int id : {kPriceBoxIds[kVrBoxes], kSpinIds[kVrBoxes], kVrCountId, kVrLabelId})
            ShowItem(id, false);
    m_pricesChanged = 0;
    m_pricesValid = 0;

    // The combo is filled in team order, capped at kMaxTeams.
    const int teams = std::min<int>(info[gi::kTeamCount], kMaxTeams);
    auto& combo = Item<ui::ComboBox>(kTeamComboId);
    for (int t = 0; t < teams; ++t) combo.AddString(m_teamFullNames[static_cast<std::size_t>(t)]);
    // The dialog opens on the human's team, whose name is selected only when its index is within
    // the listed teams.
    m_shownTeam = info[gi::kHumanTeam];
    if (m_shownTeam >= 0 && m_shownTeam < teams)
        business::SelectExactText(combo, m_teamFullNames[static_cast<std::size_t>(m_shownTeam)]);

    AddRowIcons(m_images);
    m_factors->SetImageList(&m_images, ui::ImageListKind::Small);
    business::AddColumns(m_factors.List(), m_logic,
                         {{"", 160, ui::ColumnFormat::Left}, {"", 95, ui::ColumnFormat::Left}}, 255, 0);

    // m_prices starts from the launcher's copy of the human's record through kStadiumInts; it is
    // not read from m_pStadiums, and OnOK writes it back to that same copy.
    for (std::size_t p = 0; p < 8; ++p)
        m_prices[p] = m_humanStadium[static_cast<std::size_t>(kStadiumInts[p])];
    ShowStadium();
    return true;
}

bool CTicketsDlg::Editing() const {
    // Prices are editable only in the two off-season stages, and only while the human's own team
    // is shown.
    const int stage = (*m_pGameInfo)[gi::kStage];
    return (stage == kStageOffSeason || stage == kStageOffSeasonExpansion) &&
           m_shownTeam == (*m_pGameInfo)[gi::kHumanTeam];
}

int CTicketsDlg::AverageHomeAttendance(const CSchedule& schedule, int team) {
    std::int64_t sum = 0;
    int count = 0;
    auto add = [&](const std::int32_t* slot) {
        // Only slots with a positive kRating and a zero kAway count. The sum is 64-bit; the mean
        // truncates, so 600, 650 and 701 give 650.
        if (slot[ss::kRating] > 0 && slot[ss::kAway] == 0) {
            sum += slot[ss::kAttendance];
            ++count;
        }
    };
    for (int s = 0; s < kSeasonSlots; ++s) add(schedule.Slot(team, s));
    for (int r = 0; r < kPlayoffSlots; ++r) add(schedule.PlayoffSlot(team, r));
    // With no qualifying slot the result is 0 rather than a division by zero.
    return count == 0 ? 0 : static_cast<int>(sum / count);
}

std::array<int, 4> CTicketsDlg::SeatSplit(const StadiumRecord& r) {
    // Seats left after the premium kinds: capacity × 100, less 25 per luxury box, 40 per VR box
    // and 100 per club seat. For capacity 700, 100 luxury boxes, no VR boxes and 40 club seats, n
    // = 70000 − 2500 − 4000 = 63500.
    const double n = static_cast<double>(r[sd::kCapacity]) * 100 -
                     static_cast<double>(r[sd::kLuxuryBoxes]) * 25 -
                     static_cast<double>(r[sd::kVrBoxes]) * 40 - static_cast<double>(r[sd::kClubSeats]) * 100;
    std::array<int, 4> split{};
    const double shares[4] = {0.0036, 0.0026, 0.0015, 0.0023};
    // Each share is rounded half up: 63500 gives 229, 165, 95 and 146.
    for (std::size_t i = 0; i < 4; ++i) split[i] = static_cast<int>(n * shares[i] + 0.5);
    return split;
}

std::string CTicketsDlg::PlanStatusText(const StadiumRecord& r) {
    const int status = r[sd::kPlanState];
    const int kind = r[sd::kPlanKind];
    // Status 0 is no plan, 2 is submitted and 1 is scheduled with a completion year. Kind 1 is
    // renovation and kind 2 is construction; any other pairing gives the empty text.
    if (status == 0) return "No stadium construction or renovation plan in place";
    if (status == 2 && kind == 1) return "Stadium renovation plan has been submitted";
    if (status == 2 && kind == 2) return "Stadium construction plan has been submitted";
    if (status == 1 && kind == 1)
        return "Stadium renovation to be completed in " + std::to_string(r[sd::kPlanCompletionYear]);
    if (status == 1 && kind == 2)
        return "Stadium construction to be completed in " + std::to_string(r[sd::kPlanCompletionYear]);
    return {};
}

std::string CTicketsDlg::StadiumTypeText(int type) {
    switch (type) {
        case 1:
            return "Indoor/Artificial Turf";
        case 2:
            return "Outdoor/Artificial Turf";
        case 3:
            return "Outdoor/Natural Grass";
        case 4:
            return "Indoor/Devidar OvuDadar";
        default:
            return {};
    }
}

std::string CTicketsDlg::PriceText(int price, int value) {
    // The groups match RuleOf: licence and club seats in hundreds, both box kinds as box prices,
    // and the four seat prices as ticket prices.
    if (price == kLicence || price == kClubSeats) return texts::HundredsPriceText(value);
    if (price == kLuxuryBoxes || price == kVrBoxes) return texts::BoxPriceText(value);
    return texts::TicketPriceText(value);
}

void CTicketsDlg::ShowStadium() {
    const int s = m_shownTeam;
    // A shown team outside 0..kMaxTeams leaves every control unchanged.
    if (s < 0 || s >= kMaxTeams) return;
    const StadiumRecord& r = m_pStadiums[s];
    // At least one team is assumed, so stadium 0 always seeds lo and hi.
    const int teams = std::clamp<int>((*m_pGameInfo)[gi::kTeamCount], 1, kMaxTeams);

    // The market: each factor as a bar relative to the league's lowest and highest.
    m_factors->DeleteAllItems();
    const struct {
        const char* label;
        int field;
    } factors[] = {{"Fan Loyalty", sd::kFanLoyalty},
                   {"Public Support for New Stadium", sd::kPublicSupport},
                   {"Competition for Entertainment", sd::kCompetition},
                   {"Average Family Income", sd::kFamilyIncome}};
    for (const auto& f : factors) {
        int lo = m_pStadiums[0][static_cast<std::size_t>(f.field)];
        int hi = lo;
        for (int t = 1; t < teams; ++t) {
            lo = std::min<int>(lo, m_pStadiums[t][static_cast<std::size_t>(f.field)]);
            hi = std::max<int>(hi, m_pStadiums[t][static_cast<std::size_t>(f.field)]);
        }
        // The income floor drops by 100, so the poorest team still gets a bar. With lo 400 and hi
        // 900, an income of 400 gives 100 × 100 / 600 = 16 instead of 0.
        if (f.field == sd::kFamilyIncome) lo -= 100;
        const std::int64_t value = r[static_cast<std::size_t>(f.field)];
        // If every team has the same value, the bar is 0, avoiding a division by zero. The 0–100
        // share is kept as the row's item data.
        const int bar = hi - lo > 0 ? static_cast<int>((value - lo) * 100 / (hi - lo)) : 0;
        const int row = m_factors->InsertItem(m_factors->GetItemCount(), f.label, kFactorImage);
        m_factors->SetItemData(row, bar);
    }

    // This season's figure comes from the schedule's home games, while last season's is stored in
    // the stadium record.
    SetDlgItemText(kThisSeasonId, texts::SeatText(AverageHomeAttendance(*m_pSchedule, s)));
    SetDlgItemText(kLastSeasonId, texts::SeatText(r[sd::kLastAttendance]));
    SetDlgItemText(kPlanStatusId, PlanStatusText(r));
    SetDlgItemText(kTypeId, StadiumTypeText(r[sd::kType]));
    SetDlgItemText(kYearOpenedId, std::to_string(r[sd::kYearOpened]));
    SetDlgItemText(kCapacityId, texts::SeatText(r[sd::kCapacity]));
    SetDlgItemText(kClubCountId, texts::SeatText(r[sd::kClubSeats]));
    SetDlgItemText(kLuxuryCountId, std::to_string(r[sd::kLuxuryBoxes]));
    SetDlgItemText(kVrCountId, std::to_string(r[sd::kVrBoxes]));
    const auto split = SeatSplit(r);
    for (std::size_t i = 0; i < 4; ++i) SetDlgItemText(kSeatIds[i], texts::SeatText(split[i]));

    // Editing: the spinners and boxes of the seat kinds the human's stadium has.
    const bool editing = Editing();
    const bool vrYear = (*m_pGameInfo)[gi::kYear] >= kVrYear;
    for (std::size_t p = 0; p < 8; ++p) {
        // Every price box is enabled while editing and disabled otherwise. The VR spinner also
        // needs the VR year.
        EnableItem(kPriceBoxIds[p], editing);
        ShowItem(kSpinIds[p], editing && (p != kVrBoxes || vrYear));
    }
    if (editing) {
        const struct {
            int price;
            int field;
        } kinds[] = {
            {kClubSeats, sd::kClubSeats}, {kLuxuryBoxes, sd::kLuxuryBoxes}, {kVrBoxes, sd::kVrBoxes}};
        // A seat kind the stadium has none of (count 0) gets its box disabled and its spinner
        // hidden, even while editing.
        for (const auto& k : kinds)
            if (r[static_cast<std::size_t>(k.field)] == 0) {
                EnableItem(kPriceBoxIds[static_cast<std::size_t>(k.price)], false);
                ShowItem(kSpinIds[static_cast<std::size_t>(k.price)], false);
            }
    }
    ShowPrices();
}

void CTicketsDlg::ShowPrices() {
    const int s = m_shownTeam;
    if (s < 0 || s >= kMaxTeams) return;
    // For the human's team the boxes show m_prices, which may hold unsaved edits; other teams show
    // their stored record.
    const bool human = s == (*m_pGameInfo)[gi::kHumanTeam];
    for (std::size_t p = 0; p < 8; ++p) {
        const int value = human ? m_prices[p] : m_pStadiums[s][static_cast<std::size_t>(kStadiumInts[p])];
        SetDlgItemText(kPriceBoxIds[p], PriceText(static_cast<int>(p), value));
    }
}

bool CTicketsDlg::ReadPrices() {
    const CGameInfo& info = *m_pGameInfo;
    // For another team nothing is read, and the prices count as valid.
    if (m_shownTeam != info[gi::kHumanTeam]) return (m_pricesValid = 1) != 0;
    const StadiumRecord& own = m_pStadiums[m_shownTeam];
    m_pricesValid = 0;
    // Boxes are checked in price order. The first refusal shows its message, resets every box to
    // m_prices through ShowPrices and stops, so later boxes are not read.
    for (int p = 0; p < 8; ++p) {
        const texts::TypedNumber n =
            texts::ReadTypedNumber(GetDlgItemText(kPriceBoxIds[static_cast<std::size_t>(p)]));
        const PriceRule rule = RuleOf(p);
        const char* refusal = nullptr;
        if (n.fault != texts::TypedNumber::Fault::None) {
            refusal = "Please select a valid price";
        } else if (n.value > rule.most) {
            refusal = rule.tooHigh;
        } else if (n.value == 0) {
            // A zero is refused for the four seat prices, and for club seats, luxury boxes or VR
            // boxes when the stadium has some. A zero seat licence, or a zero for a kind the
            // stadium lacks, is accepted.
            const bool needed = p <= kSidelines || (p == kClubSeats && own[sd::kClubSeats] != 0) ||
                                (p == kLuxuryBoxes && own[sd::kLuxuryBoxes] != 0) ||
                                (p == kVrBoxes && own[sd::kVrBoxes] != 0);
            if (needed)
                refusal =
                    "The league frowns upon general managers giving tickets away. Please select a reasonable price";
        }
        if (refusal) {
            ui::MessageBox(refusal, "Invalid Price", ui::MbOk);
            ShowPrices();
            return false;
        }
        // Stored at once: a later box that fails leaves this one's new value.
        m_prices[static_cast<std::size_t>(p)] = static_cast<int>(n.value / rule.scale);
    }
    ShowPrices();
    m_pricesValid = 1;
    return true;
}

void CTicketsDlg::OnTeamChanged() {
    // Typed edits are read into m_prices before leaving the human's team. The result is ignored,
    // so a refused box shows its message but the switch still goes ahead.
    if (m_shownTeam == (*m_pGameInfo)[gi::kHumanTeam]) ReadPrices();
    auto& combo = Item<ui::ComboBox>(kTeamComboId);
    const int sel = combo.GetCurSel();
    if (sel < 0) return;
    // The team is found by the selected text, not by combo index; the current team is passed along
    // with it.
    m_shownTeam = business::TeamNamed(m_teamFullNames, (*m_pGameInfo)[gi::kTeamCount], combo.GetItemText(sel),
                                      m_shownTeam);
    ShowStadium();
}

void CTicketsDlg::OnSpin(int price, ui::NotifyArgs& args) {
    // Typed edits are read first so the step applies to them; after a refusal the step applies to
    // the last accepted value.
    ReadPrices();
    int& value = m_prices[static_cast<std::size_t>(price)];
    // Only the seat licence may reach 0. Every price stops at kMaxPrice stored units: 9,999,000
    // dollars for a box, 999,900 for a club seat.
    const int floor = price == kLicence ? 0 : 1;
    // A negative delta raises the price by one stored unit, which is $1,000 for a box, $100 for a
    // licence or club seat and $1 for a ticket.
    value = std::clamp(args.delta < 0 ? value + 1 : value - 1, floor, kMaxPrice);
    ShowPrices();
    // The spinner never reaches an end of its range.
    Item<ui::Spin>(kSpinIds[static_cast<std::size_t>(price)]).SetPos(50);
    args.delta = 0;
}

void CTicketsDlg::OnOK() {
    // An invalid box keeps the dialog open with its message shown.
    if (!ReadPrices()) return;
    for (std::size_t p = 0; p < 8; ++p)
        m_humanStadium[static_cast<std::size_t>(kStadiumInts[p])] = m_prices[p];
    // This flag tells the launcher that m_humanStadium now holds the eight prices.
    m_pricesChanged = 1;
    EndDialog(ui::IdOk);
}
