// CBalanceDlg: the balance sheet of any franchise of the league.
#include "info/Balance.h"

#include <algorithm>
#include <cstdint>

#include "info/BusinessLists.h"
#include "info/BusinessTexts.h"

// clang-format off
const std::array<CBalanceDlg::SheetLine, 16> CBalanceDlg::kLines = {{
    {"Television Contract", kFinTelevision, 1729, 1749, 1761},
    {"Ticket Revenue", kFinTickets, 1730, 1750, 1762},
    {"Suite Revenue", kFinSuites, 1731, 1751, 1763},
    {"Concessions", kFinConcessions, 1732, 1752, 1764},
    {"Parking", kFinParking, 1733, 1753, 1765},
    {"Advertising", kFinAdvertising, 1734, 1754, 1766},
    {"Revenues", -1, 1755, 1756, 1767},
    {"Player Contracts", kFinContracts, 1735, 1742, 1768},
    {"Player Bonuses", kFinBonuses, 1736, 1743, 1769},
    {"Training", kFinTraining, 1737, 1744, 1770},
    {"Coaching Staff", kFinCoaching, 1738, 1745, 1771},
    {"Scouting Staff", kFinScouting, 1739, 1746, 1772},
    {"Stadium Maintenance", kFinMaintenance, 1740, 1747, 1773},
    {"Stadium Payment", kFinStadiumPayment, 1741, 1748, 1774},
    {"Costs", -1, 1757, 1758, 1775},
    {"Profit", -1, 1759, 1760, 1776},
}};
// clang-format on

CBalanceDlg::CBalanceDlg() : ui::Dialog(IDD) {
    // Choosing another team in the combo redraws the sheet for that team.
    OnNotify(kTeamComboId, ui::Notify::SelChange, [this](ui::NotifyArgs&) { OnTeamChanged(); });
}

bool CBalanceDlg::TwoColumnStage(int stage) {
    // These are the stages in which both seasons' slots hold figures.
    return stage == kStageOffSeason || stage == kStageOffSeasonExpansion || stage == kStageLeagueClosed ||
           stage == kStageRetired;
}

bool CBalanceDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    CGameInfo& info = *m_pGameInfo;
    // The team count is capped at kMaxTeams so the label array is never indexed past its end.
    const int teams = std::min<int>(info[gi::kTeamCount], kMaxTeams);
    const int human = info[gi::kHumanTeam];
    auto& combo = Item<ui::ComboBox>(kTeamComboId);
    for (int t = 0; t < teams; ++t) combo.AddString(m_teamLabels[static_cast<std::size_t>(t)]);
    // The shown team starts as the human's even when it is out of range. FillSheet then returns
    // without drawing for an index below 0 or at least kMaxTeams.
    m_shownTeam = human;
    if (human >= 0 && human < teams)
        business::SelectExactText(combo, m_teamLabels[static_cast<std::size_t>(human)]);
    FillSheet();
    return true;
}

void CBalanceDlg::OnTeamChanged() {
    auto& combo = Item<ui::ComboBox>(kTeamComboId);
    const int sel = combo.GetCurSel();
    // With no selection the sheet keeps the team it shows.
    if (sel < 0) return;
    // The selected label is turned back into a team index through TeamNamed, which is also given
    // the team shown now.
    m_shownTeam = business::TeamNamed(m_teamLabels, (*m_pGameInfo)[gi::kTeamCount], combo.GetItemText(sel),
                                      m_shownTeam);
    FillSheet();
}

void CBalanceDlg::FillSheet() {
    CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    const int t = m_shownTeam;
    if (t < 0 || t >= kMaxTeams) return;
    // The caption names the finished season, one before the game year.
    SetCaption(std::to_string(year - 1) + " Balance Sheet - " + m_teamFullNames[static_cast<std::size_t>(t)]);

    const bool two = TwoColumnStage(info[gi::kStage]);
    // The figures of one slot (previous or current) per line, the totals and the profit included.
    auto column = [&](bool lastSeason) {
        std::array<std::int64_t, 16> v{};
        for (std::size_t i = 0; i < kLines.size(); ++i)
            if (kLines[i].block >= 0) v[i] = info.Finance(kLines[i].block, t, lastSeason);
        for (std::size_t i = 0; i < kRevenuesLine; ++i) v[kRevenuesLine] += v[i];
        for (std::size_t i = kRevenuesLine + 1; i < kCostsLine; ++i) v[kCostsLine] += v[i];
        v[kProfitLine] = lastSeason ? info[gi::kProfitLastSeason + t] : info[gi::kProfitThisSeason + t];
        return v;
    };
    const auto previous = column(true);
    const auto current = column(false);

    // Two seasons: the previous on the left, the current on the right. One season: the right column
    // shows the previous slots (free agency has moved the finished season there).
    const auto& right = two ? current : previous;
    // The right column is headed with the year before the game year and the left with the year
    // before that. For a game year of 2030, those are 2029 and 2028.
    SetDlgItemText(kRightHeadingId, std::to_string(year - 1));
    SetDlgItemText(kLeftHeadingId, std::to_string(year - 2));
    ShowItem(kLeftHeadingId, two);
    for (std::size_t i = 0; i < kLines.size(); ++i) {
        // The left and change columns are filled even in one-season mode; they are only hidden.
        SetDlgItemText(kLines[i].right, texts::AmountText(right[i]));
        SetDlgItemText(kLines[i].left, texts::AmountText(previous[i]));
        SetDlgItemText(kLines[i].change, texts::ChangeText(current[i], previous[i]));
        ShowItem(kLines[i].left, two);
        ShowItem(kLines[i].change, two);
    }
}
