// Tables of generated players: overall-rating weights, base attributes and the player-id handout.
#include "league/PlayerTables.h"

#include <initializer_list>

namespace playergen {

namespace {

// One nonzero entry of a position's weight row: field is the attribute int number, which
// BuildPositionWeights turns into a column by subtracting pl::kAttrFirst, and weight is that
// attribute's share of the overall rating.
struct Weight {
    int field;
    int weight;
};

// The weighted attributes of each position; every other weight is 0.
const std::initializer_list<Weight> kQbWeights = {{14, 4}, {15, 6}, {16, 8},  {17, 8},  {18, 8},
                                                  {19, 9}, {20, 4}, {21, 16}, {22, 31}, {23, 6}};
const std::initializer_list<Weight> kRbWeights = {{24, 6}, {25, 10}, {26, 10}, {27, 24}, {28, 4},
                                                  {29, 8}, {30, 3},  {31, 2},  {32, 3},  {33, 3},
                                                  {34, 3}, {35, 7},  {43, 17}};
const std::initializer_list<Weight> kFbWeights = {{24, 6}, {25, 9}, {26, 10}, {27, 24}, {28, 4},
                                                  {29, 8}, {30, 3}, {31, 2},  {32, 2},  {33, 2},
                                                  {34, 2}, {35, 7}, {43, 21}};
const std::initializer_list<Weight> kTeWeights = {{29, 28}, {30, 26}, {31, 10}, {32, 7},
                                                  {33, 2},  {34, 2},  {35, 3},  {43, 22}};
const std::initializer_list<Weight> kWrWeights = {{29, 32}, {30, 30}, {31, 12}, {32, 10},
                                                  {33, 6},  {34, 5},  {35, 5}};
// WeightsOf gives this one row to centre, guard and tackle alike, so all three are rated only on
// ints 43 and 44, half each.
const std::initializer_list<Weight> kLineWeights = {{43, 50}, {44, 50}};
const std::initializer_list<Weight> kPWeights = {{36, 55}, {37, 27}, {38, 18}};
const std::initializer_list<Weight> kKWeights = {{39, 6}, {40, 4}, {41, 65}, {42, 25}};
const std::initializer_list<Weight> kDefLineWeights = {{45, 50}, {46, 50}};
const std::initializer_list<Weight> kLbWeights = {{45, 37}, {46, 28}, {47, 35}};
// The row of every code WeightsOf does not name, which covers CB and S.
const std::initializer_list<Weight> kBackWeights = {{33, 4}, {34, 2}, {45, 26}, {47, 68}};

// Several codes share one list, so a change to a list changes every position that uses it. The
// reference stays valid because it names a namespace-scope object. Any code outside the cases,
// including one outside 1..15, falls to the back row, but BuildPositionWeights only asks for
// kPosQB..kPosS.
const std::initializer_list<Weight>& WeightsOf(int position) {
    switch (position) {
        case kPosQB:
            return kQbWeights;
        case kPosRB:
            return kRbWeights;
        case kPosFB:
            return kFbWeights;
        case kPosTE:
            return kTeWeights;
        case kPosWR:
            return kWrWeights;
        case kPosC:
        case kPosG:
        case kPosT:
            return kLineWeights;
        case kPosP:
            return kPWeights;
        case kPosK:
            return kKWeights;
        case kPosDE:
        case kPosDT:
            return kDefLineWeights;
        case kPosLB:
            return kLbWeights;
        default:
            return kBackWeights;  // CB, S
    }
}

using Attributes = std::array<int, pl::kAttrCount>;

// Writes values into consecutive attribute ints starting at field.
void Put(Attributes& a, int field, std::initializer_list<int> values) {
    // field++ moves one int per value, so Put(a, 24, {422, 421, 417, 430, 403}) writes ints 24 to
    // 28. The caller must keep field to field + size - 1 inside the attribute ints, because the
    // array index is not checked.
    for (int v : values) a[static_cast<std::size_t>(field++ - pl::kAttrFirst)] = v;
}
// Both ends are included: Fill(a, 29, 34, 320) writes six ints.
void Fill(Attributes& a, int firstField, int lastField, int value) {
    for (int f = firstField; f <= lastField; ++f) a[static_cast<std::size_t>(f - pl::kAttrFirst)] = value;
}

}  // namespace

// Every int is cleared first because only the listed entries are written afterwards. Row 0 stays
// all zeros because the loop starts at kPosQB.
void BuildPositionWeights(PositionWeights& weights) {
    for (auto& row : weights)
        for (int& w : row) w = 0;
    for (int position = kPosQB; position <= kPosS; ++position)
        for (const Weight& e : WeightsOf(position)) weights[position][e.field - pl::kAttrFirst] = e.weight;
}

// a{} starts every attribute at 0. The blocks then write ints 14 to 47 group by group, so a later
// write to the same int wins over an earlier one.
Attributes BaseAttributes(int position, BaseKind kind) {
    const bool prospect = kind == BaseKind::kProspect;
    const int p = position;
    Attributes a{};

    // Passing, ints 14-23; int 20 (scrambling) is the same for every position.
    Fill(a, pl::kPassScreen, pl::kQbLongGain, p == kPosQB ? (prospect ? 400 : 380) : 300);
    Put(a, pl::kScramble, {prospect ? 450 : 500});

    // Running, ints 24-28.
    if (p == kPosRB)
        Put(a, pl::kBreakaway, {422, 421, 417, 430, 403});
    else if (p == kPosFB)
        Put(a, pl::kBreakaway, {407, 436, 433, 415, 393});
    else
        Fill(a, pl::kBreakaway, pl::kRushSpread, 320);
    // This comes after the running block so that for a QB this value is the one kept at that int,
    // whatever the block wrote there.
    if (p == kPosQB) Put(a, pl::kYardsPerCarry, {400});

    // Receiving and returns, ints 29-34. A prospect FB or TE has no return skills.
    const bool returner = p == kPosRB || p == kPosWR || (!prospect && (p == kPosFB || p == kPosTE));
    // For example, a prospect FB is not a returner, so he falls to the next branch and gets 320
    // for both return ints, while a free-agent FB gets 380.
    if (returner)
        Put(a, pl::kPassCatching, {400, 434, 434, 430, 380, 380});
    else if (p == kPosFB || p == kPosTE)
        Put(a, pl::kPassCatching, {400, 434, 434, 430, 320, 320});
    else if (p == kPosCB || p == kPosS)
        Put(a, pl::kPassCatching, {400, 400, 400, 400, 380, 380});
    else
        Fill(a, pl::kPassCatching, pl::kKickReturns, 320);

    // The fumbles int is 400 for every position and both kinds.
    Put(a, pl::kFumbles, {400});

    // Kicking, ints 36-42.
    if (p == kPosP)
        Put(a, pl::kPuntDistance, {380, 380, 380, 400, 400, 400, 400});
    else if (p == kPosK)
        Put(a, pl::kPuntDistance, {400, 400, 400, 380, 380, 380, 380});
    else
        Fill(a, pl::kPuntDistance, pl::kFgDistance, 320);

    // Blocking, ints 43-44.
    if (p == kPosC || p == kPosG || p == kPosT)
        Put(a, pl::kRunBlocking, {400, 400});
    else if (p == kPosRB || p == kPosFB || p == kPosTE)
        Put(a, pl::kRunBlocking, {prospect ? 420 : 400, 300});
    else
        Put(a, pl::kRunBlocking, {300, 300});

    // Defense, ints 45-47.
    if (p == kPosDE || p == kPosDT)
        Put(a, pl::kRunDefense, {400, 400, 350});
    else if (p == kPosLB)
        Put(a, pl::kRunDefense, {400, 400, 400});
    else if (p == kPosCB || p == kPosS)
        Put(a, pl::kRunDefense, {400, 340, 400});
    else
        Put(a, pl::kRunDefense, {300, 300, 300});
    return a;
}

// held_ has kMaxPlayerId + 1 entries so that an id indexes it directly; entry 0 is never set. The
// ids of records in [first, first + count) are left out because those records are about to be
// overwritten. Ids outside 1..kMaxPlayerId are ignored.
PlayerIdAllocator::PlayerIdAllocator(const PlayerRecord* players, int playerCount, int first, int count)
    : held_(kMaxPlayerId + 1, false) {
    for (int j = 0; j < playerCount; ++j) {
        if (j >= first && j < first + count) continue;
        const int id = players[j][pl::kId];
        if (id >= 1 && id <= kMaxPlayerId) held_[static_cast<std::size_t>(id)] = true;
    }
}

// The counter lives in gameInfo, not in the allocator, so it is read and advanced on every call
// and keeps its place between allocators. Each id handed out is marked held, so later calls on the
// same allocator skip it.
int PlayerIdAllocator::Take(CGameInfo& gameInfo) {
    int& next = gameInfo[gi::kNextPlayerId];
    // At most one full turn of the counter: with every id held the last one is handed out anyway.
    for (int tries = 0;; ++tries) {
        const int id = next;
        // The counter moves on before the id is judged, so a skipped id is not tried again on the
        // next call. For example, next = 32766 (kMaxPlayerId) tries 32766 and leaves 1 in the
        // counter.
        next = next + 1 > kMaxPlayerId ? 1 : next + 1;
        const bool inRange = id >= 1 && id <= kMaxPlayerId;
        // After kMaxPlayerId skipped tries the held check is dropped, and the id in hand is
        // returned even though it is held. A counter value outside 1..kMaxPlayerId is returned as
        // it stands and is not marked.
        if (inRange && held_[static_cast<std::size_t>(id)] && tries < kMaxPlayerId) continue;
        if (inRange) held_[static_cast<std::size_t>(id)] = true;
        return id;
    }
}

}  // namespace playergen
