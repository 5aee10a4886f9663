// The offence on the field: the offensive lineup from the depth chart and the substitute searches
// that every unit builder falls back on.
#include <array>

#include "engine/Scoreboard.h"

namespace {

// Position groups of the substitute searches, as bit sets over the position codes 1-15.
constexpr unsigned Group(std::initializer_list<int> positions) {
    unsigned bits = 0;
    for (int p : positions) bits |= 1u << p;
    return bits;
}

// One row of the offensive lineup: the on-field int, the depth chart's first slot, the offset of
// the first-string threshold from the first-string share, whether the candidates are tested for the
// placed mark, and the search when none of the three qualifies.
struct OffensePosition {
    int onField;
    int firstSlot;
    int offset;
    bool testPlaced;
    int (CScoreboardDlg::*search)();
};

// The order in which the ten positions after the quarterback are filled, each with its own draw.
// The running back's threshold depends on his endurance and is computed apart (offset unused).
const std::array<OffensePosition, 10> kOffensePositions = {{
    {206, dc::kRB, 0, true, &CScoreboardDlg::FindSubstituteBack},
    {210, dc::kSE, -5, true, &CScoreboardDlg::FindSubstituteReceiver},
    {209, dc::kWR, -5, true, &CScoreboardDlg::FindSubstituteReceiver},
    {207, dc::kFB, -10, true, &CScoreboardDlg::FindSubstituteBack},
    {208, dc::kTE, -10, true, &CScoreboardDlg::FindSubstituteReceiver},
    {211, dc::kLT, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {215, dc::kRT, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {212, dc::kLG, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {214, dc::kRG, 13, true, &CScoreboardDlg::FindSubstituteLineman},
    {213, dc::kC, 13, true, &CScoreboardDlg::FindSubstituteLineman},
}};

}  // namespace

// The passes of a substitute search over the current side's lines, in index order; the first
// pass that finds a line wins, and when none does the player of a fixed depth slot is taken.
//   1: the group, in no depth chart, not placed, able
//   2: the group, not placed, able
//   3: the fallback group, not placed, able
//   4: the group, not placed, hurt or not
struct CScoreboardDlg::SubstituteSearch {
    unsigned group;
    bool pass1, pass2;
    unsigned fallbackGroup;  // 0: no third pass
    bool pass4;
    int lastResortSlot;
};

int CScoreboardDlg::FindSubstitute(const SubstituteSearch& search) {
    const int side = Offense();
    const int first = FirstLine(side);
    auto walk = [&](unsigned group, bool spareOnly, bool ableOnly) {
        for (int i = first; i < first + kLinesPerSide; ++i) {
            const GamePlayerLine& g = Line(i);
            const int pos = g[gl::kPosition];
            if (pos < 1 || pos > 15 || !(group & (1u << pos))) continue;
            if (spareOnly && g[gl::kInDepthChart] != 0) continue;
            if (g[gl::kWork] != 0) continue;
            if (ableOnly && !IsAble(i)) continue;
            return i;
        }
        return -1;
    };
    int found = -1;
    if (search.pass1) found = walk(search.group, true, true);
    if (found < 0 && search.pass2) found = walk(search.group, false, true);
    if (found < 0 && search.fallbackGroup) found = walk(search.fallbackGroup, false, true);
    if (found < 0 && search.pass4) found = walk(search.group, false, false);
    return found >= 0 ? found : DepthLine(side, search.lastResortSlot);
}

namespace {
constexpr unsigned kBacks = Group({kPosRB, kPosFB});
constexpr unsigned kReceivers = Group({kPosTE, kPosWR});
constexpr unsigned kReturners = Group({kPosWR, kPosCB});
constexpr unsigned kLinemen = Group({kPosC, kPosG, kPosT});
constexpr unsigned kDefensiveLinemen = Group({kPosDE, kPosDT});
constexpr unsigned kDefensiveBacks = Group({kPosCB, kPosS});
}  // namespace

int CScoreboardDlg::FindSubstituteBack() { return FindSubstitute({kBacks, true, true, kReceivers, true, 8}); }
int CScoreboardDlg::FindSubstituteReceiver() { return FindSubstitute({kReceivers, true, true, kBacks, true, 17}); }
int CScoreboardDlg::FindSubstituteReturner() { return FindSubstitute({kReturners, true, true, kReturners, true, 77}); }
int CScoreboardDlg::FindSubstituteLineman() { return FindSubstitute({kLinemen, true, false, 0, true, 29}); }
int CScoreboardDlg::FindSubstitutePunter() {
    return FindSubstitute({Group({kPosP}), true, false, Group({kPosK}), false, 33});
}
int CScoreboardDlg::FindSubstituteKicker() {
    return FindSubstitute({Group({kPosK}), true, false, Group({kPosP}), false, 34});
}
int CScoreboardDlg::FindSubstituteDefensiveLineman() {
    return FindSubstitute({kDefensiveLinemen, true, false, 0, true, 44});
}
int CScoreboardDlg::FindSubstituteLinebacker() { return FindSubstitute({Group({kPosLB}), true, false, 0, true, 68}); }
int CScoreboardDlg::FindSubstituteDefensiveBack() { return FindSubstitute({kDefensiveBacks, true, false, 0, true, 74}); }

void CScoreboardDlg::SetOffenseLineup() {
    const int side = Offense();
    for (int k = 0; k < 11; ++k) m_state[gs::kOffenseOnField + k] = 0;
    for (int i = FirstLine(side); i < FirstLine(side) + kLinesPerSide; ++i) Line(i)[gl::kWork] = 0;

    // The quarterback goes by the rotation's flags alone. He gets the placed mark, so that a depth
    // chart naming him at another position as well cannot put him on the field twice.
    int qbSlot = 2;
    if (m_state.QbFlag(side, 0) == 0) qbSlot = 0;
    else if (m_state.QbFlag(side, 1) == 0) qbSlot = 1;
    const int qb = DepthLine(side, dc::kQB + qbSlot);
    m_state[gs::kOffenseOnField] = qb;
    Line(qb)[gl::kWork] = 1;

    const int share1 = m_state[gs::kFirstStringShare];
    const int share2 = m_state[gs::kSecondStringShare];
    for (const OffensePosition& pos : kOffensePositions) {
        const int d = Draw(0, 99);
        int t = share1 + pos.offset;
        if (pos.firstSlot == dc::kRB) {
            // An enduring starter carries more than his share, a tiring one less, but in the
            // regular season and the playoffs never below 40.
            const int e = (PlayerOf(DepthLine(side, dc::kRB))[pl::kRunBlocking] - 375) / 5;
            if (e > 36) {
                t = share1 + e - 36;
            } else {
                t = static_cast<int>(share1 - (36 - e) / 1.5);
                if (t < 40 && share1 > 40) t = 40;
            }
        }
        auto usable = [&](int line) { return IsAble(line) && !(pos.testPlaced && IsPlaced(line)); };
        const int first = DepthLine(side, pos.firstSlot);
        const int second = DepthLine(side, pos.firstSlot + 1);
        const int third = DepthLine(side, pos.firstSlot + 2);
        int chosen;
        if (d < t && usable(first)) chosen = first;
        else if (d < t + share2 && usable(second)) chosen = second;
        else if (usable(third)) chosen = third;
        else chosen = (this->*pos.search)();
        m_state[pos.onField] = chosen;
        Line(chosen)[gl::kWork] = 1;
    }
}
