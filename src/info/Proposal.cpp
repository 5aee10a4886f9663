// CProposalDlg: planning a renovation or a new stadium and submitting it to the public.
#include "info/Proposal.h"

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "info/BusinessTexts.h"
#include "shared/ListTexts.h"

namespace {

// Lets the human GM plan a renovation or a new stadium, and turns the plan into a submitted record
// with an approval chance. OnInitDialog starts from a submitted plan or from the stadium's own
// figures. ShowPlan writes the figures, completion year, cost and public request into the controls
// and runs after every change. ReadBoxes parses the five boxes back into the figures and refuses
// bad input with a message, while OnSpin steps one figure within its bounds. OnOK validates, then
// fills m_plan and draws ApprovalChance. Seats are held in hundreds, money in millions.
constexpr int kVrYear = 2020;
constexpr int kFourthTypeAfter = 2038;
constexpr const char* kTypeNames[] = {"Dome/Artifical Turf", "Outdoor/Artificial Turf",
                                      "Outdoor/Natural Grass", "Indoor/Devidar OvuDadar"};

}  // namespace

// Leaving any of the five boxes re-reads all of them, so a bad value is reported once focus moves
// on.
CProposalDlg::CProposalDlg() : ui::Dialog(IDD) {
    OnCommand(kRenovationId, [this] { OnRenovation(); });
    OnCommand(kNewConstructionId, [this] { OnNewConstruction(); });
    OnNotify(kTypeComboId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnTypeChanged(); });
    for (int id : {kCapacitySpinId, kClubSpinId, kLuxurySpinId, kVrSpinId, kContributionSpinId})
        OnNotify(id, ui::Notify::DeltaPos, [this, id](ui::NotifyArgs& a) { OnSpin(id, a); });
    for (int id : {kCapacityBoxId, kClubBoxId, kLuxuryBoxId, kVrBoxId, kContributionBoxId})
        OnNotify(id, ui::Notify::KillFocus, [this](ui::NotifyArgs&) { ReadBoxes(); });
}

void CProposalDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(kRenovationId, m_projectRadio);
}

int CProposalDlg::ExpectedCost(const StadiumRecord& current, int kind, int type, int capacity, int clubSeats,
                               int luxuryBoxes, int vrBoxes) {
    // A renovation is priced on the increase over the stadium's figures with a base of 450; a new
    // stadium is priced on the full figures with a base set by type. A luxury box weighs 3, a VR
    // box 6, and a hundred seats 1.
    std::int64_t base = 450;
    std::int64_t s = 0;
    if (kind == 1) {
        s = static_cast<std::int64_t>(capacity - current[sd::kCapacity]) +
            (clubSeats - current[sd::kClubSeats]) + 3LL * (luxuryBoxes - current[sd::kLuxuryBoxes]) +
            6LL * (vrBoxes - current[sd::kVrBoxes]);
    } else {
        static constexpr int kBases[] = {1000, 900, 1050, 1300};
        // A new stadium of type 3 (base 1050) with 600 hundreds of seats, 50 of club seats and 100
        // luxury boxes sums to 950 + 1050 = 2000, and costs 1200 at a cost factor of 100; a type
        // outside 1 to 4 gets base 0.
        base = type >= 1 && type <= 4 ? kBases[type - 1] : 0;
        s = static_cast<std::int64_t>(capacity) + clubSeats + 3LL * luxuryBoxes + 6LL * vrBoxes;
    }
    // The sum is scaled by the cost factor, then times 0.6 and divided by 100, truncating: adding
    // 10 hundreds of seats and 2 luxury boxes gives 16 + 450 = 466, times 100 is 46,600, times 0.6
    // is 27,960, so the cost is 279.
    const std::int64_t p = (s + base) * current[sd::kCostFactor];
    return static_cast<int>(static_cast<std::int64_t>(static_cast<double>(p) * 0.6) / 100);
}

const char* CProposalDlg::SupportWord(int support) {
    // The bands are: under 10 NONE, 10-24 POOR, 25-42 FAIR, 43-57 AVERAGE, 58-73 GOOD, 74-90 VERY
    // GOOD, higher EXCELLENT.
    if (support < 10) return "NONE";
    if (support <= 24) return "POOR";
    if (support <= 42) return "FAIR";
    if (support <= 57) return "AVERAGE";
    if (support <= 73) return "GOOD";
    if (support <= 90) return "VERY GOOD";
    return "EXCELLENT";
}

int CProposalDlg::ApprovalChance(CLeagueLogic& logic, const StadiumRecord& r, int kind, int contribution,
                                 int cost) {
    // The team's share of the cost, held at 100 when it pays everything.
    const int share =
        cost > 0 ? static_cast<int>(std::min<std::int64_t>(100, contribution * 100LL / cost)) : 0;
    // A renovation adds 10, fan loyalty counts 2 for each full 10, and public support counts half.
    // A renovation with 50 of 200 paid (share 25), loyalty 73 and support 60 gives 10 + 25 + 14 +
    // 30 = 79, drawn between 69 and 89.
    const int a = (kind == 1 ? 10 : 0) + share + 2 * (r[sd::kFanLoyalty] / 10) + r[sd::kPublicSupport] / 2;
    // Short of full payment, support under 10 gives no chance and a sum above 99 gives exactly 90.
    if (r[sd::kPublicSupport] < 10 && share < 100) return 0;
    if (a > 99 && share < 100) return 90;
    int chance = std::clamp(logic.RandomInRange(a - 10, a + 10), 0, 90);
    // Full payment yields 100, though the draw above still happens first.
    if (share == 100) chance = 100;
    return chance;
}

bool CProposalDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetCaption("Stadium Proposal - " + m_teamFullName);
    m_accepted = 0;
    // The human team index is clamped to 0..kMaxTeams-1 before Current uses it as the stadium
    // index.
    m_team = std::clamp<int>((*m_pGameInfo)[gi::kHumanTeam], 0, kMaxTeams - 1);
    const StadiumRecord& r = Current();
    if (r[sd::kPlanState] == 2) {
        // A submitted plan: any kind but a renovation counts as new construction, as the radio does.
        m_kind = r[sd::kPlanKind] == 1 ? 1 : 2;
        m_capacity = r[sd::kPlanCapacity];
        m_clubSeats = r[sd::kPlanClubSeats];
        m_luxuryBoxes = r[sd::kPlanLuxuryBoxes];
        m_vrBoxes = r[sd::kPlanVrBoxes];
        // The plan stores money as ten times the dialog's millions, as OnOK writes it.
        m_contribution = r[sd::kPlanMoney] / 10;
        m_type = r[sd::kPlanType];
    } else {
        m_kind = 1;
        m_capacity = r[sd::kCapacity];
        m_clubSeats = r[sd::kClubSeats];
        m_luxuryBoxes = r[sd::kLuxuryBoxes];
        m_vrBoxes = r[sd::kVrBoxes];
        m_contribution = 0;
        m_type = r[sd::kType];
    }
    if (Year() < kVrYear)
        for (int id : {kVrLabelId, kCurrentVrId, kVrBoxId, kVrSpinId}) ShowItem(id, false);
    auto& combo = Item<ui::ComboBox>(kTypeComboId);
    // A fourth type is offered only after 2038; the combo index is the type minus one.
    const int types = Year() > kFourthTypeAfter ? 4 : 3;
    for (int i = 0; i < types; ++i) combo.AddString(kTypeNames[i]);
    combo.SetCurSel(m_type - 1);

    ShowPlan();
    SetDlgItemText(kCurrentCapacityId, texts::SeatText(r[sd::kCapacity]));
    SetDlgItemText(kCurrentClubId, texts::SeatText(r[sd::kClubSeats]));
    SetDlgItemText(kCurrentLuxuryId, std::to_string(r[sd::kLuxuryBoxes]));
    SetDlgItemText(kCurrentVrId, std::to_string(r[sd::kVrBoxes]));
    SetDlgItemText(kAttendanceId, texts::SeatText(r[sd::kLastAttendance]));
    SetDlgItemText(kYearOpenedId, std::to_string(r[sd::kYearOpened]));
    SetDlgItemText(kSupportId, SupportWord(r[sd::kPublicSupport]));
    return true;
}

void CProposalDlg::ShowPlan() {
    const StadiumRecord& r = Current();
    SetDlgItemText(kCapacityBoxId, texts::SeatText(m_capacity));
    SetDlgItemText(kClubBoxId, texts::SeatText(m_clubSeats));
    SetDlgItemText(kLuxuryBoxId, std::to_string(m_luxuryBoxes));
    SetDlgItemText(kVrBoxId, std::to_string(m_vrBoxes));
    const bool vrYear = Year() >= kVrYear;
    auto& combo = Item<ui::ComboBox>(kTypeComboId);
    if (m_kind == 1) {
        // A renovation keeps the stadium's type and its VR boxes.
        ShowItem(kVrSpinId, false);
        EnableItem(kVrBoxId, false);
        // A renovation forces the stadium's own type and greys the combo, so switching back from
        // new construction undoes a type choice.
        m_type = r[sd::kType];
        combo.SetCurSel(m_type - 1);
        combo.Enable(false);
        for (int id : {kCurrentHeadingId, kCurrentCapacityId, kCurrentClubId, kCurrentLuxuryId})
            ShowItem(id, true);
        ShowItem(kCurrentVrId, vrYear);
        m_completionYear = Year() + 3;
    } else {
        ShowItem(kVrSpinId, vrYear);
        EnableItem(kVrBoxId, vrYear);
        for (int id : {kCurrentHeadingId, kCurrentCapacityId, kCurrentClubId, kCurrentLuxuryId, kCurrentVrId})
            ShowItem(id, false);
        combo.Enable(true);
        m_completionYear = Year() + 5;
    }
    SetDlgItemText(kCompletionId, std::to_string(m_completionYear));
    m_cost = ExpectedCost(r, m_kind, m_type, m_capacity, m_clubSeats, m_luxuryBoxes, m_vrBoxes);
    // The public request is the part of the cost the contribution leaves, recomputed on each
    // change.
    m_publicRequest = m_cost - m_contribution;
    SetDlgItemText(kContributionBoxId, texts::MillionText(m_contribution));
    SetDlgItemText(kCostId, texts::MillionText(m_cost));
    SetDlgItemText(kPublicRequestId, texts::MillionText(m_publicRequest));
}

bool CProposalDlg::ReadBoxes() {
    m_valid = 0;
    const StadiumRecord& r = Current();
    const bool renovation = m_kind == 1;
    // Each refusal rewrites the controls from the stored figures, which replaces the rejected
    // text.
    auto refuse = [this](const char* caption, const char* message) {
        ui::MessageBox(message, caption, ui::MbOk);
        ShowPlan();
        return false;
    };
    // The four figures: their box, the typed count per stored unit, the most a stadium may have, and
    // the stadium's own figure that a renovation cannot go below.
    struct Figure {
        int box;
        int* figure;
        int divisor;
        std::int64_t most;
        const char* tooMany;
        int current;
        const char* removed;
    };
    const Figure figures[] = {
        {kCapacityBoxId, &m_capacity, 100, 99'900,
         "Please select a valid number of seats. Stadiums can not seat more than 99,900.", sd::kCapacity,
         "Please select a valid number of seats. Stadiums can not be renovated to remove seating."},
        {kClubBoxId, &m_clubSeats, 100, 19'900,
         "Please select a valid number of club seats. Stadiums can not have more than 19,900 club seats.",
         sd::kClubSeats,
         "Please select a valid number of seats. Stadiums can not be renovated to remove club seating."},
        {kLuxuryBoxId, &m_luxuryBoxes, 1, 399,
         "Please select a valid number of luxury boxes. Stadiums can not have more than 399.",
         sd::kLuxuryBoxes,
         "Please select a valid number of seats. Stadiums can not be renovated to remove luxury boxes."},
        {kVrBoxId, &m_vrBoxes, 1, 199,
         "Please select a valid number of VR boxes. Stadiums can not have more than 199.", sd::kVrBoxes,
         "Please select a valid number of seats. Stadiums can not be renovated to remove VR boxes."},
    };
    auto typed = [&](int box, texts::TypedNumber& n) {
        n = texts::ReadTypedNumber(GetDlgItemText(box));
        if (n.fault == texts::TypedNumber::Fault::DollarNotFirst)
            return refuse("Invalid Price", "Please select a valid price");
        if (n.fault == texts::TypedNumber::Fault::BadCharacter)
            return refuse("Invalid Value", "Please select a valid value");
        return true;
    };
    for (const Figure& f : figures) {
        texts::TypedNumber n;
        if (!typed(f.box, n)) return false;
        // Limits apply to the typed number: 65,450 seats passes 40,000 and 99,900 and is stored as
        // 654 hundreds, dropping the rest; renovating a 600-hundred stadium refuses anything under
        // 60,000.
        if (n.value > f.most) return refuse("Invalid Value", f.tooMany);
        if (f.box == kCapacityBoxId && n.value < 40'000)
            return refuse("Invalid Value",
                          "Please select a valid number of seats. Stadiums can not seat less than 40,000.");
        if (renovation &&
            n.value < static_cast<std::int64_t>(r[static_cast<std::size_t>(f.current)]) * f.divisor)
            return refuse("Invalid Value", f.removed);
        // Stored at once: a later box that fails leaves this one's new figure.
        *f.figure = static_cast<int>(n.value / f.divisor);
    }
    // The contribution, in whole millions, is held against the cost of the figures just read.
    texts::TypedNumber n;
    if (!typed(kContributionBoxId, n)) return false;
    // The cost is recomputed here because m_cost still belongs to the figures from before this
    // read.
    if (n.dropped > ExpectedCost(r, m_kind, m_type, m_capacity, m_clubSeats, m_luxuryBoxes, m_vrBoxes))
        return refuse(
            "Invalid Contribution",
            "Please select a valid contribution. Your team is limited to contributing the full price of the stadium.");
    m_contribution = static_cast<int>(n.dropped);
    ShowPlan();
    m_valid = 1;
    return true;
}

void CProposalDlg::OnRenovation() {
    const StadiumRecord& r = Current();
    m_kind = 1;
    m_capacity = r[sd::kCapacity];
    m_clubSeats = r[sd::kClubSeats];
    m_luxuryBoxes = r[sd::kLuxuryBoxes];
    m_vrBoxes = r[sd::kVrBoxes];
    m_contribution = 0;
    ShowPlan();
}

void CProposalDlg::OnNewConstruction() {
    m_kind = 2;
    m_capacity = m_clubSeats = m_luxuryBoxes = m_vrBoxes = m_contribution = 0;
    ShowPlan();
}

void CProposalDlg::OnTypeChanged() {
    m_type = Item<ui::ComboBox>(kTypeComboId).GetCurSel() + 1;
    ShowPlan();
}

void CProposalDlg::OnSpin(int spinId, ui::NotifyArgs& args) {
    // The boxes are read first so a typed value is the one stepped; a refusal shows its message,
    // but the step still goes on.
    ReadBoxes();
    const StadiumRecord& r = Current();
    // Each spinner's figure with its upper and lower bound; a renovation also keeps the stadium's own.
    struct Bounds {
        int spin;
        int* figure;
        int upper;
        int lower;
        int current;  // the stadium's int, -1 for none
    };
    const Bounds all[] = {{kCapacitySpinId, &m_capacity, 999, 400, sd::kCapacity},
                          {kClubSpinId, &m_clubSeats, 199, 0, sd::kClubSeats},
                          {kLuxurySpinId, &m_luxuryBoxes, 399, 0, sd::kLuxuryBoxes},
                          {kVrSpinId, &m_vrBoxes, 199, 0, sd::kVrBoxes},
                          {kContributionSpinId, &m_contribution, m_cost, 0, -1}};
    const Bounds* b =
        std::find_if(std::begin(all), std::end(all), [spinId](const Bounds& x) { return x.spin == spinId; });
    if (b == std::end(all)) return;
    int* figure = b->figure;
    const int upper = b->upper;
    int lower = b->lower;
    // A renovation raises the lower bound to the stadium's own figure; the contribution has no
    // stadium figure.
    if (m_kind == 1 && b->current >= 0) lower = std::max<int>(lower, r[static_cast<std::size_t>(b->current)]);
    // A negative delta steps up and a positive one down; a step past either bound is ignored.
    const int next = args.delta < 0 ? *figure + 1 : *figure - 1;
    if (next >= lower && next <= upper) *figure = next;
    ShowPlan();
    // The spinner returns to 50 after each step and the delta is cleared, so the figure, not the
    // spinner's position, holds the value.
    Item<ui::Spin>(spinId).SetPos(50);
    args.delta = 0;
}

void CProposalDlg::OnOK() {
    if (!ReadBoxes()) return;
    const StadiumRecord& r = Current();
    if (m_kind == 1 && m_capacity == r[sd::kCapacity] && m_clubSeats == r[sd::kClubSeats] &&
        m_luxuryBoxes == r[sd::kLuxuryBoxes] && m_vrBoxes == r[sd::kVrBoxes]) {
        EndDialog(ui::IdOk);  // an unchanged renovation submits nothing
        return;
    }
    m_accepted = 1;
    // The fields follow the Plan enum's order, with luxury before club, and money is ten times the
    // contribution, which OnInitDialog divides back.
    m_plan = {m_completionYear,    m_kind, m_capacity, m_luxuryBoxes, m_clubSeats, m_vrBoxes, m_type,
              m_contribution * 10, 0};
    // The chance uses m_cost from the ShowPlan that ReadBoxes just ran.
    m_plan[kPlanChance] = ApprovalChance(m_logic, r, m_kind, m_contribution, m_cost);
    EndDialog(ui::IdOk);
}

void CProposalDlg::OnCancel() {
    m_accepted = 0;
    ui::Dialog::OnCancel();
}
