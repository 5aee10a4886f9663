// CGridletView: the attribute normalising of new players; the human team's players in the franchise
// records.
#include <algorithm>
#include <array>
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

// The counted values' figures of every attribute column, one array per figure, so that a record's
// attributes are taken in side by side.
struct ColumnStats {
    std::array<int, pl::kAttrCount> count{};
    std::array<int, pl::kAttrCount> sum{};
    std::array<int, pl::kAttrCount> lo{};
    std::array<int, pl::kAttrCount> hi{};
    ColumnStats() { lo.fill(999); }
};

// How a column's values move: the mean goes to 500, the extremes to about 380 and 620.
struct ColumnScale {
    bool used = false;  // false when nobody in the range has the attribute
    int mean = 0;
    int up = 1;
    int down = 1;
};

}  // namespace

void CGridletView::NormalizeGeneratedAttributes(int start, int end) {
    // Each attribute is rescaled by its own column's figures, which no other column changes. The
    // records are walked in order, each once per pass, rather than once per attribute: a record is
    // 640 bytes, and walking one attribute down the whole league fetched every record 34 times.
    ColumnStats s;
    for (int i = start; i < end; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        for (std::size_t j = 0; j < pl::kAttrCount; ++j) {
            // A filler adds nothing: 0 to the count and the sum, 999 to the lowest, 0 to the highest.
            const int v = p[pl::kAttrFirst + j];
            const bool counted = v > kFillerTop;
            s.count[j] += counted ? 1 : 0;
            s.sum[j] += counted ? v : 0;
            s.lo[j] = std::min(s.lo[j], counted ? v : 999);
            s.hi[j] = std::max(s.hi[j], counted ? v : 0);
        }
    }

    // A side whose spread is too small to give a scale is scaled by 1.
    std::array<ColumnScale, pl::kAttrCount> scales{};
    for (std::size_t j = 0; j < scales.size(); ++j) {
        if (s.count[j] == 0) continue;
        const int mean = (s.sum[j] + s.count[j] / 2) / s.count[j];
        scales[j] = {true, mean, std::max((s.hi[j] - mean) * 100 / 120, 1),
                     std::max((mean - s.lo[j]) * 100 / 120, 1)};
    }

    for (int i = start; i < end; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        for (int j = 0; j < pl::kAttrCount; ++j) {
            const ColumnScale& c = scales[static_cast<std::size_t>(j)];
            int& v = p[pl::kAttrFirst + j];
            if (!c.used || v <= kFillerTop) continue;
            if (v > c.mean)
                v = kNormalMean + (v - c.mean) * 100 / c.up;
            else if (v < c.mean)
                v = kNormalMean - (c.mean - v) * 100 / c.down;
            else
                v = kNormalMean;
        }
        p[pl::kOverall] = ComputeOverallRating(i);
    }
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
