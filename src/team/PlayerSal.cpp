// Contract negotiation: the asking contract, reading the offer, the agent's answers, the signing.
#include "team/PlayerSal.h"

#include <algorithm>
#include <cstdint>

#include "platform/Host.h"
#include "shared/ListTexts.h"
#include "shared/TradeRules.h"

namespace {

constexpr std::string_view kInvalidCaption = "Invalid Contract Offer";
constexpr std::string_view kRejectedCaption = "Offer Rejected";
constexpr unsigned kReply = ui::MbOk | ui::MbIconWarning;
// The seven season weights ContractValue applies to the salaries of seasons 1..7 in turn, so later
// money counts for less; the bonus in slot 0 counts in full and slot 8 of an offer is never
// weighed.
constexpr std::array<double, 7> kSeasonWeights = {0.82, 0.68, 0.58, 0.5, 0.43, 0.36, 0.3};

int Reply(std::string_view text, std::string_view caption) {
    return ui::MessageBox(text, caption, kReply);
}

}  // namespace

// Sums in 64 bits the bonus and each weighted salary, truncating each product on its own, then
// divides by years held to at least 1. Example: bonus 100, salaries 50 and 50, years 2: 100 + 41 +
// 34 = 175, and 175 / 2 = 87.
int ContractValue(const std::array<int, 9>& offer, int years) {
    std::int64_t sum = offer[0];
    for (std::size_t k = 0; k < kSeasonWeights.size(); ++k)
        sum += static_cast<std::int64_t>(kSeasonWeights[k] * offer[k + 1]);
    return static_cast<int>(sum / std::max(years, 1));
}

int RookieUnits(CGameInfo& info, int human) {
    // The team count is held in 0..kMaxTeams before it reaches the trade rules; the four trailing
    // -1 arguments are passed as they stand.
    return trade::RookieCapUnits(info, std::clamp(info[gi::kTeamCount], 0, kMaxTeams), human, -1, -1, -1, -1);
}

// Only the first 19 characters are read. A '$' is allowed only as the first character and commas
// anywhere; any other non-digit makes the box invalid, and an empty box reads as a valid 0.
// Example: "$1,234,567" gives 1234567 dollars and 123 units, the part below $10,000 dropped.
OfferBox ReadOfferBox(std::string_view text) {
    text = text.substr(0, 19);
    std::int64_t dollars = 0;
    int digits = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '$' && i == 0) continue;
        if (c == ',') continue;
        if (c < '0' || c > '9') return {OfferBox::kInvalid, 0};
        ++digits;
        // Digits after the tenth are counted but not added, so a long run of digits cannot
        // overflow the total; such a box is excessive anyway.
        if (digits <= 10) dollars = dollars * 10 + (c - '0');
    }
    // A nine-digit figure can still be excessive: 999,999,999 passes the digit count but not the
    // $300,000,000 limit, while 300,000,000 itself is valid at 30000 units.
    if (digits > 9 || dollars > 300000000) return {OfferBox::kExcessive, 0};
    return {OfferBox::kValid, static_cast<int>(dollars / 10000)};
}

CPlayerSalDlg::CPlayerSalDlg() : ui::Dialog(IDD) {
    OnCommand(kSubmitId, [this] { OnSubmitOffer(); });
    for (int row = 0; row < kRows; ++row)
        OnNotify(kFirstSpinId + row, ui::Notify::DeltaPos,
                 [this, row](ui::NotifyArgs& a) { OnSpin(row, a); });
}

// Clears the offer and the signed flag and readies the boxes and spins, then works out the human
// team's cap room before Reset fills in the asking contract.
bool CPlayerSalDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    SetCaption(m_caption);
    m_pOffer.fill(0);
    m_signed = 0;
    for (int row = 0; row < kRows; ++row) {
        Item<ui::Edit>(kFirstOfferId + row).SetLimitText(kOfferChars);
        Item<ui::Spin>(kFirstSpinId + row).SetPos(kSpinRest);
    }

    CGameInfo& g = *m_pGameInfo;
    const int human = HumanTeam();
    // The payroll starts from the first of the team's two dead-money slots; Sign charges the
    // current season's dead bonus to this slot and the later seasons' to the next one.
    std::int64_t payroll = g[gi::kDeadMoney + 2 * human];
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        // A player's team code is the team index plus one; players whose contract has expired do
        // not count against the cap.
        if (p[pl::kTeam] == human + 1 && p[pl::kContractStatus] != kContractExpired)
            payroll += p[pl::kCapCharge];
    }
    // The cap figure is multiplied by ten before the payroll comes off; the room may be negative
    // here.
    std::int64_t room = static_cast<std::int64_t>(g[gi::kSalaryCap]) * 10 - payroll;
    std::int64_t roomAfterRookies = room;
    const int stage = g[gi::kStage];
    // Only in free agency and the two draft stages is a reserve held back for the rookies;
    // otherwise both rooms are equal and the reserve text is left as it was.
    if (stage == kStageFreeAgency || stage == kStageDraftMayBegin || stage == kStageDraftUnderWay) {
        const std::int64_t reserve = static_cast<std::int64_t>(RookieUnits(g, human)) * g[gi::kMinSalary];
        roomAfterRookies -= reserve;
        m_rookieReserveText = texts::MoneyText(reserve);
    }
    // Both rooms are held at 0 from below, so over the cap any positive cap cost fails in
    // OfferFitsUnderTheCap.
    m_capRoom = static_cast<int>(std::max<std::int64_t>(room, 0));
    m_capRoomAfterRookies = static_cast<int>(std::max<std::int64_t>(roomAfterRookies, 0));
    SetDlgItemText(kCapRoomId, texts::MoneyText(m_capRoom));
    Reset();
    return true;
}

void CPlayerSalDlg::Reset() {
    const PlayerRecord& p = Player();
    CGameInfo& g = *m_pGameInfo;
    // A current contract is shown only for a player on a team (code below the free-agent code)
    // with contract years left.
    const bool current = p[pl::kTeam] < kTeamCodeFreeAgent && p[pl::kContractYears] > 0;
    SetDlgItemText(kCurrentHeadingId, current ? "Current Salary" : "");
    for (int row = 0; row < kRows; ++row) SetDlgItemText(kFirstCurrentId + row, "");
    if (current) {
        // The bonus field holds one season's share, so the whole bonus shown is that share times
        // the years left: 3 years at 50 shows 150.
        SetDlgItemText(kFirstCurrentId,
                       texts::MoneyText(static_cast<std::int64_t>(p[pl::kContractYears]) * p[pl::kBonus]));
        SetDlgItemText(kFirstCurrentId + 1, texts::MoneyText(p[pl::kSalary]));
        // Season k is shown only while every field from kBonus + 1 to kBonus + k is positive, so
        // the list stops at the first season without pay.
        for (int k = 2; k <= pl::kSalaryYears; ++k) {
            bool paid = true;
            for (int j = 1; j <= k; ++j) paid = paid && p[pl::kBonus + j] > 0;
            if (paid) SetDlgItemText(kFirstCurrentId + k, texts::MoneyText(p[pl::kBonus + k]));
        }
    }
    m_minSalaryText = texts::MoneyText(g[gi::kMinSalary]);

    PointLeagueLogic(m_logic);
    // The demand is written straight into m_pOffer, so Reset discards whatever the GM had in the
    // boxes.
    m_logic.ContractDemand(p[pl::kOverall], p[pl::kPosition], p[pl::kExperience], p[pl::kBirthYear],
                           p[pl::kDraftCode], p[pl::kAllTimeStarts], p[pl::kCapCharge], m_pOffer.data());
    for (int row = 0; row < kRows; ++row) SetDlgItemText(kFirstRequestingId + row, "");
    SetDlgItemText(kFirstRequestingId, texts::MoneyText(m_pOffer[0]));
    SetDlgItemText(kFirstRequestingId + 1, texts::MoneyText(m_pOffer[1]));
    // The first season's ask is always shown, even at 0; later ones only while seasons 2..k all
    // ask for something.
    for (int k = 2; k <= pl::kSalaryYears; ++k) {
        bool asked = true;
        for (int j = 2; j <= k; ++j) asked = asked && m_pOffer[static_cast<std::size_t>(j)] > 0;
        if (asked)
            SetDlgItemText(kFirstRequestingId + k, texts::MoneyText(m_pOffer[static_cast<std::size_t>(k)]));
    }
    WriteOfferBoxes();

    m_askYears = 0;
    for (int k = 1; k <= pl::kSalaryYears; ++k)
        if (m_pOffer[static_cast<std::size_t>(k)] > 0) ++m_askYears;
    // An ask without a salaried season is worth its bonus over one year.
    m_askValue = ContractValue(m_pOffer, m_askYears);
    // Difficulty 0 lowers the value an offer must reach by a tenth, difficulty 2 raises it by a
    // twentieth: an ask worth 1000 becomes 900 or 1050.
    if (g[gi::kDifficulty] == 0) m_askValue = static_cast<int>(m_askValue * 0.9);
    if (g[gi::kDifficulty] == 2) m_askValue = static_cast<int>(m_askValue * 1.05);
}

void CPlayerSalDlg::WriteOfferBoxes() {
    for (int row = 0; row < kRows; ++row)
        SetDlgItemText(kFirstOfferId + row, texts::MoneyText(m_pOffer[static_cast<std::size_t>(row)]));
}

bool CPlayerSalDlg::ReadOffer() {
    m_offerRead = 0;
    for (int row = 0; row < kRows; ++row) {
        const OfferBox box = ReadOfferBox(GetDlgItemText(kFirstOfferId + row));
        if (box.status == OfferBox::kInvalid) {
            ui::MessageBox("Please select a valid value to offer this player", kInvalidCaption, ui::MbOk);
            // Rows before the bad one are already stored in m_pOffer, so the boxes show those new
            // amounts and the rest as they were.
            WriteOfferBoxes();
            return false;
        }
        if (box.status == OfferBox::kExcessive) {
            ui::MessageBox(
                "Please select a valid amount to offer this player. Values of more than $300,000,000 are excessive.",
                kInvalidCaption, ui::MbOk);
            // An excessive amount throws the whole offer away and puts the asking contract back in
            // the boxes.
            Reset();
            return false;
        }
        m_pOffer[static_cast<std::size_t>(row)] = box.units;
    }
    WriteOfferBoxes();
    m_offerRead = 1;
    return true;
}

void CPlayerSalDlg::OnSpin(int row, ui::NotifyArgs& args) {
    // The control only signals a step: it rests at the middle of its range between steps.
    args.result = 1;
    Item<ui::Spin>(kFirstSpinId + row).SetPos(kSpinRest);
    // The boxes are read first so amounts typed by hand are kept; when any box is not valid no
    // step is taken.
    if (!ReadOffer()) return;
    int& amount = m_pOffer[static_cast<std::size_t>(row)];
    // A negative delta raises the amount by one unit of $10,000, no higher than kMaxOffer; a
    // positive one lowers it, no lower than 0.
    if (args.delta < 0) {
        if (amount + 1 <= kMaxOffer) ++amount;
    } else if (amount > 0) {
        --amount;
    }
    WriteOfferBoxes();
}

// What the offer in the boxes amounts to.
struct CPlayerSalDlg::OfferTerms {
    int years = 1;             // the signing bonus's season and every later one with a salary
    int value = 0;             // ContractValue, less what back-loaded salaries add
    std::int64_t capCost = 0;  // the first season's cap charge over the player's current one
    bool bonusHeavy = false;   // the bonus exceeds the first two salaries
    bool backLoaded = false;   // a salary more than half again the one before
};

// The checks run in this order and stop at the first that fails, so each offer gets exactly one
// answer.
void CPlayerSalDlg::OnSubmitOffer() {
    if (!ReadOffer()) return;
    OfferTerms terms = TermsOfOffer();
    PlayerRecord& p = Player();
    // MeetsTheDemand can push the demand past 100; it is brought back to 100 before this offer is
    // judged.
    if (p[pl::kDemandPercent] > 100) p[pl::kDemandPercent] = 100;
    if (!OfferFitsUnderTheCap(terms) || !SalariesAreValid(terms) || !LengthSuitsTheSalary(terms) ||
        !MeetsTheDemand(terms))
        return;
    // Turning down the acceptance resets the demand to 100 and adds a grudge point; from a grudge
    // of 0 the third refusal leaves 3, and OfferFitsUnderTheCap then turns every later offer down.
    if (ui::MessageBox("We accept your offer. Please select the YES button to finalize our contact.",
                       "Offer Accepted", ui::MbYesNo | ui::MbIconWarning) != ui::IdYes) {
        p[pl::kDemandPercent] = 100;
        p[pl::kGrudge] += 1;
        return;
    }
    Sign(terms.years);
    m_signed = 1;
    EndDialog(ui::IdOk);
}

// years starts at 1 for the first season, which SalariesAreValid requires, and counts each later
// positive salary even across a skipped season; the skip is refused later.
CPlayerSalDlg::OfferTerms CPlayerSalDlg::TermsOfOffer() const {
    const PlayerRecord& p = Player();
    const auto& o = m_pOffer;
    OfferTerms terms;
    for (std::size_t k = 2; k <= 7; ++k)
        if (o[k] > 0) ++terms.years;
    terms.value = ContractValue(o, terms.years);
    // The cap cost is the bonus spread over the years plus the first salary, less the player's
    // current bonus share and salary. Example: bonus 300 over 3 years and salary 200, against a
    // current 50 and 150: 100 + 200 - 50 - 150 = 100.
    terms.capCost = o[0] / terms.years + o[1] - p[pl::kBonus] - p[pl::kSalary];
    terms.bonusHeavy = o[0] > o[1] + o[2];
    return terms;
}

bool CPlayerSalDlg::OfferFitsUnderTheCap(const OfferTerms& terms) const {
    const std::int64_t capCost = terms.capCost;
    if (Player()[pl::kGrudge] > 2) {
        Reply("Due to past injustices, my client is unwilling to sign with your team", kRejectedCaption);
        return false;
    }
    if (capCost > m_capRoom) {
        std::string text = "This contract would cost " + texts::MoneyText(capCost) +
                           " under the salary cap. You don't have enough cap room to make that offer.";
        // The hint about veterans is added only when the room is below two minimum salaries.
        if (m_capRoom < kRoomNoteFactor * (*m_pGameInfo)[gi::kMinSalary])
            text += " You might need to release some expensive veterans to make room for a full roster.";
        Reply(text, kInvalidCaption);
        return false;
    }
    // This can only fail in the stages where a rookie reserve was taken off; otherwise both rooms
    // are equal and the check above has already passed.
    if (capCost > m_capRoomAfterRookies) {
        Reply(
            "You need to leave " + m_rookieReserveText +
                " in room under the salary cap for players you acquire in the amateur draft. This contract would cost " +
                texts::MoneyText(capCost) + " under the salary cap, leaving only " +
                texts::MoneyText(m_capRoom - capCost) + " for your rookies.",
            kInvalidCaption);
        return false;
    }
    return true;
}

// Walks seasons 1..7 with a phase: First for season 1 only, Paying while salaries run, Ended after
// the first zero. The order of the steps matters: the back-load test sees season 1 as First and
// skips it, and a zero moves to Ended before the drop test, so a contract that simply ends is not
// taken for a drop.
bool CPlayerSalDlg::SalariesAreValid(OfferTerms& terms) {
    const auto& o = m_pOffer;
    const int minSalary = (*m_pGameInfo)[gi::kMinSalary];
    enum class Phase { First, Paying, Ended } phase = Phase::First;
    for (std::size_t k = 1; k <= 7; ++k) {
        const int salary = o[k];
        const int previous = o[k - 1];
        if (phase == Phase::First && salary == 0) {
            Reply("You must offer my client a valid salary for the first season.", kInvalidCaption);
            return false;
        }
        // Integer growth limit: after 100, a salary of 151 is back-loaded and 51 comes off the
        // value, while 150 is not.
        if (phase == Phase::Paying && salary > previous * 3 / 2) {
            terms.backLoaded = true;
            terms.value -= salary - previous;
        }
        if (k == 1) phase = Phase::Paying;
        if (phase == Phase::Ended && salary > 0) {
            Reply("You can not skip years when offering my client a salary.", kInvalidCaption);
            return false;
        }
        if (salary == 0) phase = Phase::Ended;
        // After 100 the next salary must be at least 80; 79 is refused.
        if (phase == Phase::Paying && k >= 2 && salary < static_cast<int>(previous * 0.8)) {
            Reply(
                "While there's nothing wrong with getting more money up front, my client does not want to see a significant drop in salary from one year to the next. We're seeking a more balanced deal.",
                kRejectedCaption);
            return false;
        }
        // Season 1 is checked too, as the phase turns to Paying before this test; a failure also
        // resets the boxes to the asking contract.
        if (phase == Phase::Paying && salary > 0 && salary < minSalary) {
            Reply("You must offer my client a salary of at least the league minimum of " + m_minSalaryText +
                      ".",
                  kInvalidCaption);
            Reset();
            return false;
        }
    }
    return true;
}

// The rules run from the lowest salary level up and the first match answers: the value is under
// its count of minimum salaries, the offer is longer than its years, and the player's own ask is
// no longer. Example: minimum 50, value 120, a three-year offer against a two-year ask meets the
// first rule, as 120 < 150 and 3 > 2.
bool CPlayerSalDlg::LengthSuitsTheSalary(const OfferTerms& terms) const {
    struct LengthRule {
        int minimums, years;
        const char* text;
    };
    static constexpr LengthRule kLengthRules[] = {
        {3, 2, "My client is reluctant to sign more than a two-year deal at this salary level."},
        {8, 3, "My client is reluctant to sign more than a three-year deal at this salary level."},
        {15, 4, "My client is reluctant to sign more than a four-year deal at this salary level."},
        {25, 5,
         "My client is reluctant to sign more than a five-year deal at this salary level. The future may bring riches beyond imagination."},
    };
    const int minSalary = (*m_pGameInfo)[gi::kMinSalary];
    for (const LengthRule& rule : kLengthRules)
        if (terms.value < rule.minimums * minSalary && terms.years > rule.years &&
            m_askYears < rule.years + 1) {
            Reply(rule.text, kRejectedCaption);
            return false;
        }
    return true;
}

// The demand is a reference into the player record, so each rise stays with the player. Thresholds
// are percentages of m_askValue in 64 bits.
bool CPlayerSalDlg::MeetsTheDemand(const OfferTerms& terms) {
    int& demand = Player()[pl::kDemandPercent];
    auto threshold = [&](int percent) { return static_cast<std::int64_t>(m_askValue) * percent / 100; };
    const bool mild = (*m_pGameInfo)[gi::kDifficulty] != 0;
    const int value = terms.value;
    const bool bonusHeavy = terms.bonusHeavy;
    // An offer that reaches the demand is accepted even when back-loaded; the back-load answer
    // only explains a shortfall.
    if (value >= threshold(demand)) return true;
    if (terms.backLoaded) {
        Reply(
            "A 'back-loaded' contract gives you too much incentive to release my client when the money gets better. We're seeking a more balanced deal.",
            kRejectedCaption);
    } else if (value < threshold(demand - 20)) {
        Reply(
            "Your offer is rejected. It's not very close to what my client is looking for. You'll have to offer much closer to our asking price in order to negotiate a contract.",
            kRejectedCaption);
        demand += 4;  // kept above 100 until the next offer lowers it
    } else if (value < threshold(demand - 10)) {
        Reply(
            bonusHeavy
                ? "Your offer includes a nice signing bonus, but my client is looking for a much bigger salary in order to sign."
                : "Your offer is on the right track, but my client is looking for a much bigger bonus in order to sign.",
            kRejectedCaption);
        if (mild) demand += 1;
    } else if (value < threshold(demand - 5)) {
        Reply(
            bonusHeavy
                ? "Your offer includes a nice signing bonus, but my client is looking for a bigger salary in order to sign."
                : "Your offer is close to what we seek, but my client is looking for a bigger bonus in order to sign.",
            kRejectedCaption);
        if (mild) demand += 1;
    } else {
        Reply(
            bonusHeavy
                ? "Your offer is very close to what we're looking for. My client would like a little more in the form of a higher salary. You're welcome to continue negotiations."
                : "Your offer is very close to what we're looking for. My client would like a little more in the form of a higher signing bonus. You're welcome to continue negotiations.",
            kRejectedCaption);
    }
    return false;
}

void CPlayerSalDlg::Sign(int years) {
    PlayerRecord& p = Player();
    CGameInfo& g = *m_pGameInfo;
    const int human = HumanTeam();
    // The old bonus is charged as dead money before the bonus field is overwritten below: the
    // current season's share to the first slot, the remaining seasons' shares to the second.
    // Example: 3 years left at 50 charge 50 and 100.
    if (p[pl::kContractYears] > 0 && p[pl::kBonus] > 0) {
        g[gi::kDeadMoney + 2 * human] += p[pl::kBonus];
        if (p[pl::kContractYears] > 1)
            g[gi::kDeadMoney + 2 * human + 1] += (p[pl::kContractYears] - 1) * p[pl::kBonus];
    }
    for (int k = 0; k < pl::kSalaryYears; ++k) p[pl::kSalary + k] = m_pOffer[static_cast<std::size_t>(k + 1)];
    p[pl::kContractYears] = years;
    // The bonus is stored as a truncated per-season share: 301 over 3 years keeps 100 a season,
    // while the whole 301 goes to the team's bonus finances.
    p[pl::kBonus] = m_pOffer[0] / years;
    p[pl::kCapCharge] = p[pl::kBonus] + p[pl::kSalary];
    g.Finance(kFinBonuses, human) += m_pOffer[0];

    const int formerTeam = p[pl::kTeam];
    const bool own = formerTeam == human + 1;
    // An expired contract with the human team logs as a re-signing after more than four seasons of
    // experience and a new contract before, one with another team as unrestricted, and a free
    // agent as a signed free agent.
    if (formerTeam == kTeamCodeFreeAgent || p[pl::kContractStatus] == kContractExpired) {
        int type = kTransSignedFreeAgent;
        if (p[pl::kContractStatus] == kContractExpired) {
            p[pl::kContractStatus] = kContractSigned;
            if (own)
                type = p[pl::kExperience] > 4 ? kTransResigned : kTransNewContract;
            else if (formerTeam != kTeamCodeFreeAgent)
                type = kTransUnrestricted;
        }
        // A player from elsewhere gets a uniform number for the human team and joins it; the log
        // gets the former team code less one.
        if (!own) {
            PointLeagueLogic(m_logic);
            p[pl::kUniform] = m_logic.PickUniformNumber(p[pl::kPosition], human);
            p[pl::kTeam] = human + 1;
        }
        g.LogTransaction(p[pl::kLastName], p[pl::kFirstName], type, human, formerTeam - 1, p[pl::kPosition]);
        return;
    }
    // An extension of a contract that still runs: the other-team field of the entry stays as it is.
    for (int i = 0; i < gi::kTransactionCount; ++i) {
        const std::int32_t* e = g.Transaction(i);
        if (e[tr::kType] != kTransFree) continue;
        g.LogTransaction(p[pl::kLastName], p[pl::kFirstName], kTransNewContract, human, e[tr::kOtherTeam],
                         p[pl::kPosition]);
        break;
    }
}
