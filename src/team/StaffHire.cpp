// The scout and coach dialogs: grades, asking price, the offer box and its judgement, the hire.
#include "team/StaffHire.h"

#include <algorithm>

#include "platform/Host.h"

namespace staffhire {

const char* StaffGrade(int rating) {
    static constexpr const char* kGrades[] = {"POOR", "FAIR", "GOOD", "VERY GOOD", "EXCELLENT"};
    // The rating divided by 20 picks the grade: 0-19 is POOR, 20-39 FAIR, 65 VERY GOOD, and 80 or
    // more EXCELLENT. Negative ratings read POOR.
    return kGrades[std::clamp(rating / 20, 0, 4)];
}

std::string StaffMoneyText(std::int64_t units) {
    // Each unit is $10,000, so four zeros are appended before a comma goes in every three digits
    // from the right. For example, 25 units gives "$250,000".
    const std::string digits = std::to_string(units) + "0000";
    std::string text;
    const std::size_t n = digits.size();
    for (std::size_t i = 0; i < n; ++i) {
        if (i > 0 && (n - i) % 3 == 0) text += ',';
        text += digits[i];
    }
    return "$" + text;
}

std::optional<int> ParseOfferDollars(std::string_view text) {
    std::int64_t dollars = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        // A '$' is allowed only as the first character and commas anywhere, so "$1,250,000" reads
        // as 1250000. Empty text, zero and amounts above kMaxOfferDollars are refused.
        if (c == '$' && i == 0) continue;
        if (c == ',') continue;
        if (c < '0' || c > '9') return std::nullopt;
        // Ten digits would not fit the offer: such a text is refused, not wrapped.
        if (++digits > 9) return std::nullopt;
        dollars = dollars * 10 + (c - '0');
    }
    if (dollars == 0 || dollars > kMaxOfferDollars) return std::nullopt;
    return static_cast<int>(dollars);
}

}  // namespace staffhire

namespace {

constexpr unsigned kReplyStyle = ui::MbOk | ui::MbIconWarning;

}  // namespace

const staffhire::StaffKind CScoutHireDlg::kKind = {CScoutHireDlg::IDD,
                                                   9,
                                                   staff::kScoutAcceptance,
                                                   staff::kScoutAge,
                                                   0,
                                                   20,
                                                   "Please select a valid value to offer this scout",
                                                   kTransLeadScout,
                                                   CScoutHireDlg::kBannerId};
const staffhire::StaffKind CCoachHireDlg::kKind = {CCoachHireDlg::IDD,
                                                   14,
                                                   staff::kCoachAcceptance,
                                                   staff::kCoachAge,
                                                   2,
                                                   25,
                                                   "Please select a valid value to offer this coach",
                                                   kTransHeadCoach,
                                                   CCoachHireDlg::kBannerId};

CStaffHireDlg::CStaffHireDlg(const staffhire::StaffKind& kind) : ui::Dialog(kind.templateId), m_kind(kind) {
    OnCommand(kSubmitId, [this] { NegotiateOffer(); });
    OnNotify(kSpinId, ui::Notify::DeltaPos, [this](ui::NotifyArgs& a) { OnOfferSpin(a); });
}

void CStaffHireDlg::DisableOffer() {
    EnableItem(kOfferId, false);
    EnableItem(kSpinId, false);
    EnableItem(kSubmitId, false);
}

bool CStaffHireDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // m_ready is 0 during setup, so ShowOfferText also fills the price label and value. After
    // setup it only rewrites the offer box.
    m_ready = 0;
    SetCaption(m_name);
    Item<ui::Edit>(kOfferId).SetLimitText(kOfferChars);
    Item<ui::Spin>(kSpinId).SetPos(kSpinRest);
    const std::int32_t* s = Staffer(m_staffIndex);
    const int acceptance = s[m_kind.acceptanceField];
    m_offer = s[staff::kSalary];
    // An acceptance above 100 raises the starting offer. A salary of 300 units at acceptance 120
    // offers 3*120 = 360 units.
    if (acceptance > 100) m_offer = s[staff::kSalary] / 100 * acceptance;
    // In the employed view the team is shown and the offer controls are disabled.
    if (IsEmployedView()) {
        SetDlgItemText(kTeamId, m_teamName);
        DisableOffer();
    } else {
        SetDlgItemText(kTeamId, "Available");
    }
    SetDlgItemInt(kAgeId, s[m_kind.ageField]);
    ShowOfferText();
    m_ready = 1;
    for (int k = 0; k < m_kind.ratingCount; ++k)
        SetDlgItemText(kGradeIds[k], staffhire::StaffGrade(s[4 + k]));
    return true;
}

void CStaffHireDlg::ShowOfferText() {
    const std::string money = staffhire::StaffMoneyText(m_offer);
    m_offerText = money;
    if (m_ready == 1) {
        SetDlgItemText(kOfferId, money);
        return;
    }
    if (IsEmployedView()) {
        SetDlgItemText(kPriceLabelId, "Salary:");
        SetDlgItemText(kPriceValueId, money);
    } else {
        SetDlgItemText(kPriceLabelId, "Asking Price: ");
        SetDlgItemText(kPriceValueId, money);
        SetDlgItemText(kOfferId, money);
    }
}

bool CStaffHireDlg::ParseOfferText() {
    m_offerValid = false;
    // At most 18 characters are read, and only whole units are kept, so "$1,255,000" becomes 125
    // units. After the message, an invalid text falls back to the salary.
    m_offerText = GetDlgItemText(kOfferId).substr(0, 18);
    if (const auto dollars = staffhire::ParseOfferDollars(m_offerText)) {
        m_offer = *dollars / 10000;
        m_offerValid = true;
        ShowOfferText();
        return true;
    }
    ui::MessageBox(m_kind.invalidText, "Invalid Contract Offer", ui::MbOk);
    m_offer = Staffer(m_staffIndex)[staff::kSalary];
    ShowOfferText();
    return false;
}

void CStaffHireDlg::OnOfferSpin(ui::NotifyArgs& args) {
    // The control only signals a step: it rests at the middle of its range between steps.
    args.result = 1;
    ParseOfferText();
    // A negative delta raises the offer by one unit of $10,000, up to kMaxOfferUnits; a positive
    // delta lowers it, never below 0. The box is parsed first, so a typed amount is the base for
    // the step.
    if (args.delta < 0) {
        if (m_offer + 1 <= staffhire::kMaxOfferUnits) ++m_offer;
    } else if (m_offer > 0) {
        --m_offer;
    }
    ShowOfferText();
    Item<ui::Spin>(kSpinId).SetPos(kSpinRest);
}

void CStaffHireDlg::LogHire(const std::int32_t* s) {
    // The entry's other team stays as it was: a hire has none. A full log takes no entry.
    if (!m_pGameInfo) return;
    // The hire takes the first free slot in the transaction log.
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        std::int32_t* e = m_pGameInfo->Transaction(i);
        if (e[tr::kType] != kTransFree) continue;
        e[tr::kLastName] = s[staff::kLastName];
        e[tr::kFirstName] = s[staff::kFirstName];
        e[tr::kType] = m_kind.transactionType;
        e[tr::kTeam] = m_humanTeam;
        e[tr::kPosition] = 0;
        return;
    }
}

void CStaffHireDlg::NegotiateOffer() {
    if (!ParseOfferText()) return;
    std::int32_t* s = Staffer(m_staffIndex);
    std::int32_t& acceptance = s[m_kind.acceptanceField];
    const int a = acceptance;
    // The bar counts whole hundreds of the salary; a salary below 100 units still sets a bar.
    const std::int64_t u = std::max(1, s[staff::kSalary] / 100);
    // Nothing is accepted for an offer of less than $10,000.
    if (m_offer > 0 && m_offer >= u * a) {
        if (ui::MessageBox("We accept your offer. Please select the YES button to finalize our contact.",
                           "Offer Accepted", ui::MbYesNo | ui::MbIconWarning) != ui::IdYes) {
            // Declining the confirmation resets acceptance to 100, so the next bar is u * 100.
            acceptance = 100;
            return;
        }
        // Every staffer of this kind on the human team is set to kNoTeam first. One whose
        // acceptance is between 1 and 99 gets his salary scaled by 100/acceptance, so 180 at 90
        // becomes 200.
        for (int i = 0; i < StafferCount(); ++i) {
            std::int32_t* old = Staffer(i);
            if (old[staff::kTeam] != m_humanTeam) continue;
            old[staff::kTeam] = kNoTeam;
            const int oldAcceptance = old[m_kind.acceptanceField];
            if (oldAcceptance > 0 && oldAcceptance < 100)
                old[staff::kSalary] =
                    static_cast<std::int32_t>(std::int64_t{old[staff::kSalary]} * 100 / oldAcceptance);
        }
        s[staff::kSalary] = m_offer;
        s[staff::kTeam] = m_humanTeam;
        SetDlgItemText(kTeamId, m_teamName);
        DisableOffer();
        // The dialog switches to the kind's employed view, and m_ready 0 makes ShowOfferText
        // rewrite the price label and value with the new salary.
        m_viewMode = m_kind.employedView;
        m_ready = 0;
        ShowOfferText();
        LogHire(s);
        return;
    }
    const char* reply;
    // With u = 2, a = 105 and a margin of 20, an offer under 2 * 85 = 170 units counts as far off
    // and adds 7 to acceptance. An offer from 170 to 209 adds 1.
    if (m_offer == 0 || m_offer < u * (a - m_kind.farMargin)) {
        acceptance = a + 7;
        reply = "Your offer is rejected. You will have to offer much more to retain our services.";
    } else {
        acceptance = a + 1;
        reply =
            "Your offer is rejected. We're close, but you'll have to offer more in order to retain our services.";
    }
    // Acceptance never goes above 100, and reaching 100 switches the reply to the asking-price
    // one.
    if (acceptance > 99) {
        acceptance = 100;
        reply = "Your offer is rejected. You will have to offer our asking price to retain our services.";
    }
    ui::MessageBox(reply, "Offer Rejected", kReplyStyle);
}
