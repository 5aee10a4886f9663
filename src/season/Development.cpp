// Player development, once a year when the amateur draft completes: young veterans grow toward
// their potential with their head coach's help, older ones decline, and the overall rating follows.
#include <algorithm>

#include "league/PlayerTables.h"
#include "season/YearEndTables.h"
#include "shell/GridletView.h"

namespace {

// Seasons a player of each position keeps developing, by position code (row 0 unused).
constexpr int kDevelopmentYears[16] = {0, 6, 4, 4, 3, 3, 3, 3, 3, 3, 3, 4, 4, 4, 5, 5};
constexpr int kRatingFloor = 380;
constexpr int kRatingSpan = 240;
constexpr int kAttributeMax = 625;
constexpr int kNoCoachRating = 25;
// From this season on int 20 no longer develops.
constexpr int kSettledExperience = 7;

}  // namespace

void CGridletView::DevelopPlayers() {
    CLeagueLogic& lg = m_leagueLogic;
    const CGameInfo& info = *m_pGameInfo;
    const bool lateExpansionLeague = info[gi::kExpansion] != 0 && info[gi::kYear] - m_entryYear[0] > 10;

    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        const int experience = p[pl::kExperience];
        if (experience <= 1) continue;
        const int position = p[pl::kPosition];
        const int row = playergen::PositionRow(position);
        const int dev = std::max(kDevelopmentYears[row], 1);
        const int career = yearend::kCareerLength[row];

        // Room to grow: the potential against the rating on a 0..100 scale.
        const int gap = static_cast<int>(std::clamp(p[pl::kOverall] - kRatingFloor, 0, kRatingSpan) / 2.4);
        int g = p[pl::kPotential] - gap;

        // The head coach of the player's team; a young player also profits from his eye for talent.
        const CoachRecord* coach = nullptr;
        for (int k = 0; k < m_coachCount; ++k)
            if (m_pCoaches[k][staff::kTeam] == p[pl::kTeam] - 1) coach = &m_pCoaches[k];
        int c = kNoCoachRating;
        if (coach != nullptr) {
            const int field = playergen::ScoutSkillField(position);
            c = field < 0 ? 0 : (*coach)[field];
            if (experience < 5) c = (c + (*coach)[staff::kSkillYoung]) / 2;
        }
        c -= 50;

        const int developEnd = std::max(lg.RandomInRange(dev - 1, dev + 2), 1);
        const int declineStart = lg.RandomInRange(career - 3, career + 2);

        if (experience <= developEnd && g >= 0) {
            int m = lg.RandomInRange(-2, 150 / dev);
            if (m > 24) m = lg.RandomInRange(25, 30);
            g = g * 10 * m / 100;
        }
        if (g >= 0) {
            const int m = lg.RandomInRange(-3, 15);
            g = g * 10 * m / 100;
        }
        if (experience > declineStart) g = lg.RandomInRange(-50, 2);

        g = std::min(static_cast<int>(c / 2.5) + g, 100);
        if (g < -20 && experience <= declineStart) g = -20;
        if (position == kPosQB) g += lateExpansionLeague ? 8 : 7;

        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) {
            if (p[f] < kRatingFloor) continue;
            const int change = lg.RandomInRange(g - 25, g + 25);
            if (f != pl::kScramble || experience < kSettledExperience) p[f] += change;
            p[f] = std::clamp(p[f], kRatingFloor, kAttributeMax);
        }
        p[pl::kOverall] = ComputeOverallRating(i);
    }
}
