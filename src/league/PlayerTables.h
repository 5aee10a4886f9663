// Tables shared by the generation of players and staff and by the player values: base attributes,
// heights and weights by position, the overall-rating weights, scout skill groups and player ids.
#pragma once

#include <array>
#include <vector>

#include "league/MainClass.h"

namespace playergen {

// Index of a position's row in the per-position tables: the position code, or 0 (all zeros) for a
// code outside 1..15.
inline int PositionRow(int position) {
    return position >= kPosQB && position <= kPosS ? position : 0;
}

// Base height in inches and weight in pounds by position (row 0 unused).
inline constexpr int kBaseHeight[16] = {0, 75, 71, 72, 76, 72, 75, 76, 78, 74, 72, 75, 76, 74, 71, 72};
inline constexpr int kBaseWeight[16] = {0,   215, 213, 238, 254, 192, 293, 305,
                                        312, 209, 194, 274, 293, 241, 190, 202};

// The position weight table of the overall rating: 16 rows (row 0 all zeros) of 34 weights, column
// j weighting attribute int 14 + j. Every position row sums to 100.
using PositionWeights = int[16][pl::kAttrCount];
void BuildPositionWeights(PositionWeights& weights);

// Base attributes (ints 14-47) of a generated player, before New Game's spreading (a free agent)
// or before the draft class's talent tier (a prospect).
enum class BaseKind { kFreeAgent, kProspect };
std::array<int, pl::kAttrCount> BaseAttributes(int position, BaseKind kind);

// Position of the k-th of n generated players: the pool is ordered by position, each position
// taking the share between two thresholds of k x 1000 / n.
inline int PositionByShare(int k, int n, const int (&thresholds)[14]) {
    const int c = k * 1000 / n;
    int position = kPosQB;
    for (int t : thresholds)
        if (c > t) ++position;
    return position;
}

// The scout or coach skill field (staff int 4-11) that judges a position, or -1 for a code
// outside 1..15.
inline int ScoutSkillField(int position) {
    constexpr int kField[16] = {-1,
                                staff::kSkillQB,
                                staff::kSkillRB,
                                staff::kSkillRB,
                                staff::kSkillReceivers,
                                staff::kSkillReceivers,
                                staff::kSkillLine,
                                staff::kSkillLine,
                                staff::kSkillLine,
                                staff::kSkillKickers,
                                staff::kSkillKickers,
                                staff::kSkillDefLine,
                                staff::kSkillDefLine,
                                staff::kSkillLB,
                                staff::kSkillSecondary,
                                staff::kSkillSecondary};
    return kField[PositionRow(position)];
}

// Hands out new player ids from CGameInfo int 7 (after 32,766 the counter starts again at 1),
// passing over ids that a player of the league still holds, so that ids stay unique once the
// counter has wrapped. The records [first, first + count) are the ones about to be filled; the
// ids they hold now do not count.
class PlayerIdAllocator {
public:
    PlayerIdAllocator(const PlayerRecord* players, int playerCount, int first, int count);
    int Take(CGameInfo& gameInfo);

private:
    std::vector<bool> held_;
};

}  // namespace playergen
