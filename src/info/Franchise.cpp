// CFranchiseDlg: the value of every franchise of the league.
#include "info/Franchise.h"

#include <algorithm>
#include <cctype>

#include "info/BusinessLists.h"
#include "shared/ListTexts.h"

namespace {

// A plan counts only in state 1; kind 1 gets the renovation bonus and kind 2 the new-construction
// bonus.
bool ApprovedPlan(const StadiumRecord& r, int kind) {
    return r[sd::kPlanState] == 1 && r[sd::kPlanKind] == kind;
}

}  // namespace

CFranchiseDlg::CFranchiseDlg() : ui::Dialog(IDD) {
    // A header click re-sorts by that column; SortBy ignores any column outside 0-5.
    OnNotify(kListId, ui::Notify::ColumnClick, [this](ui::NotifyArgs& a) { SortBy(a.column); });
}

void CFranchiseDlg::DoDataExchange(ui::DataExchange& dx) {
    DDX_Control(dx, kListId, m_list);
}

std::int64_t CFranchiseDlg::ValueFactor(std::int64_t scoreSum) {
    // Sums of 250 or more are doubled, smaller sums get 250 added, so the factor steps smoothly:
    // 249 gives 499, 250 gives 500.
    return scoreSum >= 250 ? 2 * scoreSum : scoreSum + 250;
}

std::array<CFranchiseDlg::Figures, kMaxTeams> CFranchiseDlg::ComputeFigures(
    const CGameInfo& info, const StadiumRecord* stadiums, const std::array<int, kMaxTeams>& rosterScores) {
    std::array<Figures, kMaxTeams> out{};
    const int teams = std::clamp<int>(info[gi::kTeamCount], 0, kMaxTeams);
    // The stadium range: an approved plan widens it by 9 (renovation) or 16 (new construction).
    std::int64_t lo = 999'999;
    std::int64_t hi = 0;
    for (int t = 0; t < teams; ++t) {
        const StadiumRecord& r = stadiums[t];
        std::int64_t v = r[sd::kCostFactor];
        if (ApprovedPlan(r, 1)) v += 9;
        if (ApprovedPlan(r, 2)) v += 16;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
    for (int t = 0; t < teams; ++t) {
        const StadiumRecord& r = stadiums[t];
        // The score's bonuses are 7 and 15, below the range's 9 and 16.
        std::int64_t stadium = 50;
        // When every team has the same range value, the stadium score is 50 and no division by
        // zero happens.
        if (hi - lo > 0) {
            std::int64_t v = r[sd::kCostFactor] - lo;
            if (ApprovedPlan(r, 1)) v += 7;
            if (ApprovedPlan(r, 2)) v += 15;
            // With lo 40, hi 60 and factor 50 plus an approved renovation: (10 + 7) x 100 / 20 =
            // 85. A plain team at hi gives 100, which the clamp cuts to 99.
            stadium = std::clamp<std::int64_t>(v * 100 / (hi - lo), 0, 99);
        }
        const std::int64_t roster = rosterScores[static_cast<std::size_t>(t)];
        const std::int64_t support =
            std::clamp<std::int64_t>(static_cast<std::int64_t>((r[sd::kFanLoyalty] - 30) * 1.42), 0, 99);
        // Income 550 and competition 20 give 20 + 100 - 20 = 100, then 100 / 1.1 = 90.9, truncated
        // to 90.
        const std::int64_t e =
            std::clamp<std::int64_t>((r[sd::kFamilyIncome] - 350) / 10 + 100 - r[sd::kCompetition], 0, 110);
        const std::int64_t economy = static_cast<std::int64_t>(static_cast<double>(e) / 1.1);
        const std::int64_t s = economy + support + roster + 2 * stadium;
        // The value is in $10,000 units: a sum of 300 gives factor 600, and a cap of 1000 gives
        // 600 x 1000 / 10 = 60,000.
        const std::int64_t value = ValueFactor(s) * info[gi::kSalaryCap] / 10;
        out[static_cast<std::size_t>(t)].v = {stadium, roster, support, economy, value};
    }
    return out;
}

bool CFranchiseDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    AddRowIcons(m_images);
    m_list->SetImageList(&m_images, ui::ImageListKind::Small);
    business::AddColumns(m_list.List(), m_logic,
                         {{"Team", 140, ui::ColumnFormat::Left},
                          {"Stadium", 110, ui::ColumnFormat::Center},
                          {"Roster", 110, ui::ColumnFormat::Center},
                          {"Support", 110, ui::ColumnFormat::Center},
                          {"Economy", 110, ui::ColumnFormat::Center},
                          {"Franchise Value", 140, ui::ColumnFormat::Right}},
                         720, 1);

    // Figures and labels are kept by team index because the sort comparison gets only each row's
    // item data, which is its team index.
    m_sortFigures = ComputeFigures(*m_pGameInfo, m_pStadiums, m_teamScores);
    const int teams = std::clamp<int>((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        const auto i = static_cast<std::size_t>(t);
        const int row = m_list->InsertItem(m_list->GetItemCount(), m_teamLabels[i], kRowImage);
        m_list->SetItemData(row, t);
        m_sortLabels[i] = m_teamLabels[i];
        for (int c = 0; c < 4; ++c)
            m_list->SetItemText(row, c + 1, std::to_string(m_sortFigures[i].v[static_cast<std::size_t>(c)]));
        m_list->SetItemText(row, 5, texts::MoneyText(m_sortFigures[i].v[4]));
    }
    // The list opens sorted by franchise value, highest first.
    SortBy(5);
    return true;
}

void CFranchiseDlg::SortBy(int column) {
    if (column < 0 || column > 5) return;
    m_list->SortItems([this, column](std::intptr_t a, std::intptr_t b) {
        const auto ia = static_cast<std::size_t>(a);
        const auto ib = static_cast<std::size_t>(b);
        if (column == 0) {
            const std::string& x = m_sortLabels[ia];
            const std::string& y = m_sortLabels[ib];
            const std::size_t n = std::min(x.size(), y.size());
            for (std::size_t k = 0; k < n; ++k) {
                // Labels compare case-insensitively, character by character; a label that is a
                // prefix of another sorts first.
                const int cx = std::tolower(static_cast<unsigned char>(x[k]));
                const int cy = std::tolower(static_cast<unsigned char>(y[k]));
                if (cx != cy) return cx < cy ? -1 : 1;
            }
            return x.size() == y.size() ? 0 : (x.size() < y.size() ? -1 : 1);
        }
        const std::int64_t fa = m_sortFigures[ia].v[static_cast<std::size_t>(column - 1)];
        const std::int64_t fb = m_sortFigures[ib].v[static_cast<std::size_t>(column - 1)];
        // Figure columns sort highest first; column c reads figure c - 1.
        return fa == fb ? 0 : (fa > fb ? -1 : 1);
    });
}
