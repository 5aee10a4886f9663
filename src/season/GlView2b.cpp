// CGridletView: the attribute normalising of new players; the human team's players in the franchise
// records.
#include <algorithm>
#include <memory>
#include <vector>

#include "shell/GridletView.h"

// =====================================================================================================
// Attribute normalising of new players.

namespace {

// Values at or below this are the fillers of attributes outside a generated player's position:
// they are neither counted nor rescaled.
constexpr int kFillerTop = 355;
constexpr int kNormalMean = 500;

struct ColumnStats {
    int count = 0;
    int sum = 0;
    int lo = 999;
    int hi = 0;
};

}  // namespace

void CGridletView::NormalizeGeneratedAttributes(int start, int end) {
    for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) {
        ColumnStats s;
        for (int i = start; i < end; ++i) {
            const int v = m_pPlayers[i][f];
            if (v <= kFillerTop) continue;
            ++s.count;
            s.sum += v;
            s.lo = std::min(s.lo, v);
            s.hi = std::max(s.hi, v);
        }
        if (s.count == 0) continue;  // nobody in the range has this attribute

        // The mean goes to 500, the extremes to about 380 and 620. A side whose spread is too
        // small to give a scale is scaled by 1.
        const int mean = (s.sum + s.count / 2) / s.count;
        const int up = std::max((s.hi - mean) * 100 / 120, 1);
        const int down = std::max((mean - s.lo) * 100 / 120, 1);
        for (int i = start; i < end; ++i) {
            int& v = m_pPlayers[i][f];
            if (v <= kFillerTop) continue;
            if (v > mean)
                v = kNormalMean + (v - mean) * 100 / up;
            else if (v < mean)
                v = kNormalMean - (mean - v) * 100 / down;
            else
                v = kNormalMean;
        }
    }
    for (int i = start; i < end; ++i) m_pPlayers[i][pl::kOverall] = ComputeOverallRating(i);
}

// =====================================================================================================
// The human team's players in the franchise records.

namespace {

constexpr int kMaxNewFranchisePlayers = 100;

bool SameFranchiseKey(const FranchisePlayerTotals& row, const PlayerRecord& p) {
    return row[ft::kLastName] == p[pl::kLastName] && row[ft::kFirstName] == p[pl::kFirstName] &&
           row[ft::kCollege] == p[pl::kCollege] && row[ft::kWeight] == p[pl::kWeight];
}

FranchisePlayerTotals FranchiseRowFor(const PlayerRecord& p) {
    FranchisePlayerTotals row{};
    row[ft::kLastName] = p[pl::kLastName];
    row[ft::kFirstName] = p[pl::kFirstName];
    row[ft::kCollege] = p[pl::kCollege];
    row[ft::kWeight] = p[pl::kWeight];
    return row;
}

}  // namespace

void CGridletView::AddFranchisePlayers() {
    const int teamCode = (*m_pGameInfo)[gi::kHumanTeam] + 1;
    std::vector<int> added;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != teamCode) continue;
        if (m_pFranchiseTotals) {
            if (static_cast<int>(added.size()) == kMaxNewFranchisePlayers) break;
            const FranchisePlayerTotals* first = m_pFranchiseTotals.get();
            const bool listed =
                std::any_of(first, first + m_franchiseTotalsCount,
                            [&](const FranchisePlayerTotals& row) { return SameFranchiseKey(row, p); });
            if (listed) continue;
        }
        added.push_back(i);
    }
    if (m_pFranchiseTotals && added.empty()) return;

    const int kept = m_pFranchiseTotals ? m_franchiseTotalsCount : 0;
    const int count = kept + static_cast<int>(added.size());
    auto rows = std::make_unique<FranchisePlayerTotals[]>(static_cast<std::size_t>(count));
    std::copy_n(m_pFranchiseTotals.get(), kept, rows.get());
    int next = kept;
    for (int i : added) rows[static_cast<std::size_t>(next++)] = FranchiseRowFor(m_pPlayers[i]);
    m_pFranchiseTotals = std::move(rows);
    m_franchiseTotalsCount = count;
}
