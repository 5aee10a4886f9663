// The defence and the special teams: the choice of front, the four defensive lineups, the read of
// the offence's tendencies, the kicking and return units and the personnel dispatch by play type.
#include <array>
#include <cstdint>

#include "engine/Field.h"
#include "engine/Scoreboard.h"

// One row of a defensive lineup: the on-field int, the three slots of its strings (first string
// first) for a 4-3 franchise and for a 3-4 franchise, the offset of the first-string threshold from
// the first-string share, whether the candidates are tested for the placed mark, and the search
// when none of the three qualifies.
struct CScoreboardDlg::DefensePosition {
    int onField;
    std::array<std::array<int, 3>, 2> slots;  // by the defending side's front flag
    int offset;
    bool testPlaced;
    int (CScoreboardDlg::*search)();
};

namespace {

using Position = CScoreboardDlg::DefensePosition;
using Strings = std::array<int, 3>;

constexpr auto kLinemen = &CScoreboardDlg::FindSubstituteDefensiveLineman;
constexpr auto kLinebackers = &CScoreboardDlg::FindSubstituteLinebacker;
constexpr auto kBacks = &CScoreboardDlg::FindSubstituteDefensiveBack;

constexpr Strings Three(int firstSlot) {
    return {firstSlot, firstSlot + 1, firstSlot + 2};
}

// A row whose three strings are consecutive slots, the same for both kinds of franchise.
constexpr Position Row(int onField, int firstSlot, int offset, bool testPlaced,
                       int (CScoreboardDlg::*search)()) {
    return {onField, {Three(firstSlot), Three(firstSlot)}, offset, testPlaced, search};
}
// A row whose slots differ between a 4-3 and a 3-4 franchise.
constexpr Position Row(int onField, Strings flat, Strings threeFour, int offset, bool testPlaced,
                       int (CScoreboardDlg::*search)()) {
    return {onField, {flat, threeFour}, offset, testPlaced, search};
}

// In every table the first lineman, linebacker and back filled are taken without the placed test.
constexpr std::array<Position, 11> kDefense43 = {{
    Row(219, dc::kRDE, 10, false, kLinemen),
    Row(216, dc::kLDE, 10, true, kLinemen),
    Row(218, dc::kRDT, 8, true, kLinemen),
    Row(217, dc::kLDT, 8, true, kLinemen),
    Row(221, dc::kMLB, 7, false, kLinebackers),
    Row(222, dc::kRLB, 7, true, kLinebackers),
    Row(220, dc::kLLB, 7, true, kLinebackers),
    Row(224, dc::kRCB, 7, false, kBacks),
    Row(223, dc::kLCB, 7, true, kBacks),
    Row(225, dc::kSS, 13, true, kBacks),
    Row(226, dc::kFS, 13, true, kBacks),
}};

constexpr std::array<Position, 11> kDefense34 = {{
    Row(218, dc::kRDE, 10, false, kLinemen),
    Row(216, dc::kLDE, 10, true, kLinemen),
    Row(217, dc::kNT, 10, true, kLinemen),
    Row(221, dc::kRILB, 7, false, kLinebackers),
    Row(220, dc::kLILB, 7, true, kLinebackers),
    Row(222, dc::kRLB, 7, true, kLinebackers),  // right outside linebacker
    Row(219, dc::kLLB, 7, true, kLinebackers),  // left outside linebacker
    Row(224, dc::kRCB, 7, false, kBacks),
    Row(223, dc::kLCB, 7, true, kBacks),
    Row(225, dc::kSS, 13, true, kBacks),
    Row(226, dc::kFS, 13, true, kBacks),
}};

// The nickel fills the middle linebacker twice: the first choice keeps his placed mark and stays
// off the field, and the last row's choice plays. A 4-3 franchise plays its right defensive tackle
// at nose tackle.
constexpr std::array<Position, 12> kDefenseNickel = {{
    Row(218, dc::kRDE, 10, false, kLinemen),
    Row(216, dc::kLDE, 10, true, kLinemen),
    Row(217, Three(dc::kRDT), Three(dc::kNT), 10, true, kLinemen),
    Row(220, Three(dc::kMLB), Three(dc::kRILB), 7, false, kLinebackers),
    Row(221, dc::kRLB, 7, true, kLinebackers),
    Row(219, dc::kLLB, 7, true, kLinebackers),
    Row(224, dc::kRCB, 7, false, kBacks),
    Row(222, dc::kLCB, 7, true, kBacks),
    Row(225, dc::kSS, 13, true, kBacks),
    Row(226, dc::kFS, 13, true, kBacks),
    Row(223, Strings{dc::kRCB + 1, dc::kLCB + 1, dc::kRCB + 2},
        Strings{dc::kRCB + 1, dc::kLCB + 1, dc::kRCB + 2}, 0, true, kBacks),
    Row(220, Strings{dc::kMLB + 1, dc::kRLB + 1, dc::kLLB + 1}, Three(dc::kLILB), 0, true, kLinebackers),
}};

// The goal line's left inside linebacker (int 221) has no row: he is placed after the table.
constexpr std::array<Position, 10> kDefenseGoalLine = {{
    Row(219, dc::kRDE, 10, false, kLinemen),
    Row(216, dc::kLDE, 10, true, kLinemen),
    Row(218, Three(dc::kRDT), Three(dc::kNT), 8, true, kLinemen),
    Row(217, Three(dc::kLDT), Strings{dc::kNT + 1, dc::kNT + 2, dc::kNT}, 8, true, kLinemen),
    Row(222, Three(dc::kMLB), Three(dc::kRILB), 7, false, kLinebackers),
    Row(223, dc::kRLB, 7, true, kLinebackers),
    Row(220, dc::kLLB, 7, true, kLinebackers),
    Row(225, dc::kRCB, 7, false, kBacks),
    Row(224, dc::kLCB, 7, true, kBacks),
    Row(226, dc::kFS, 13, true, kBacks),
}};
constexpr int kGoalLineInsideLinebacker = 221;

// Bases of the read: the share of plays an offence gives a pass depth, a run type and passing or
// running before a call of that kind looks like a tendency.
constexpr std::array<int, 5> kPassDepthBase = {9, 28, 12, 4, 3};
constexpr std::array<int, 7> kRunTypeBase = {6, 6, 5, 14, 5, 5, 5};
constexpr int kPassBase = 56;
constexpr int kRunBase = 44;
constexpr int kMaxKey = 5;

}  // namespace

// ---- defensive fronts -------------------------------------------------------------------------------

void CScoreboardDlg::BuildDefensiveLineup(int front, const DefensePosition* table, int rows) {
    const int offense = Offense();
    const int defense = 1 - offense;
    // The searches look at the side named by int 261.
    m_state[gs::kPossession] = defense;
    m_state[gs::kFormationAtBuild] = front;
    for (int k = 0; k < 11; ++k) m_state[gs::kDefenseOnField + k] = 0;
    ClearPlacedMarks(defense);

    const int flag = DepthLine(defense, dc::kFront) != 0 ? 1 : 0;
    const int share1 = m_state[gs::kFirstStringShare];
    const StringPicker picker = StringPickerFor(defense);
    for (int r = 0; r < rows; ++r) {
        const DefensePosition& pos = table[r];
        const int d = Draw(0, 99);
        int chosen =
            picker.Pick(pos.slots[static_cast<std::size_t>(flag)], d, share1 + pos.offset, pos.testPlaced);
        if (chosen < 0) chosen = (this->*pos.search)();
        m_state[pos.onField] = chosen;
        Line(chosen)[gl::kWork] = 1;
    }

    if (front == kFrontGoalLine) {
        // The left inside linebacker: the linebacker search's choice when he can play and is not
        // on the field yet, else the first such linebacker of the side, else the first such
        // defender. No draw.
        const int searched = FindSubstituteLinebacker();
        auto fits = [&](int line) { return IsAble(line) && !IsPlaced(line); };
        auto firstFree = [&](int lowPos, int highPos) {
            for (int i = FirstLine(defense); i < FirstLine(defense) + kLinesPerSide; ++i) {
                const int p = Line(i)[gl::kPosition];
                if (p >= lowPos && p <= highPos && fits(i)) return i;
            }
            return -1;
        };
        int chosen = fits(searched) ? searched : firstFree(kPosLB, kPosLB);
        if (chosen < 0) chosen = firstFree(kPosDE, kPosS);
        if (chosen < 0) chosen = searched;
        m_state[kGoalLineInsideLinebacker] = chosen;
        Line(chosen)[gl::kWork] = 1;
    }

    m_state[gs::kPossession] = offense;
    m_state[gs::kFormation] = front;
}

void CScoreboardDlg::SetDefense43() {
    BuildDefensiveLineup(kFront43, kDefense43.data(), static_cast<int>(kDefense43.size()));
}
void CScoreboardDlg::SetDefense34() {
    BuildDefensiveLineup(kFront34, kDefense34.data(), static_cast<int>(kDefense34.size()));
}
void CScoreboardDlg::SetDefenseNickel() {
    BuildDefensiveLineup(kFrontNickel, kDefenseNickel.data(), static_cast<int>(kDefenseNickel.size()));
}
void CScoreboardDlg::SetDefenseGoalLine() {
    BuildDefensiveLineup(kFrontGoalLine, kDefenseGoalLine.data(), static_cast<int>(kDefenseGoalLine.size()));
}

void CScoreboardDlg::ChooseDefensiveFormation() {
    const int offense = Offense();
    const int defense = 1 - offense;
    const int toGoal = field::YardsToGoal(m_state[gs::kBallSpot], offense);
    const int lead = m_state.Score(defense) - m_state.Score(offense);
    const int minutes = m_state[gs::kMinutes];
    const int period = m_state[gs::kPeriod];
    const int down = m_state[gs::kDown];
    const int toGo = m_state[gs::kToGo];

    int front = 0;
    if (period == 4 && toGoal > 8) {
        if (lead > 20 || (lead > 13 && minutes < 7) || (lead > 0 && minutes < 2))
            front = kFrontNickel;
        else if (lead < 0 && minutes < 2)
            front = kFrontGoalLine;
    }
    if (front == 0 && period == 2 && toGoal > 8 && minutes < 2) front = kFrontNickel;
    if (front == 0 && down >= 2 && toGoal < 3) front = kFrontGoalLine;
    if (front == 0) {
        const int e = Draw(0, 99);
        if (down == 2 && toGo > 7 && e < 45) {
            front = kFrontNickel;
        } else if (down == 3 || down == 4) {
            if (toGo > 7 && e < 85)
                front = kFrontNickel;
            else if (toGo > 3 && e < 50)
                front = kFrontNickel;
            else if (toGo < 3 && e < 60)
                front = kFrontGoalLine;
            else if (down == 4 && toGo == 1 && e < 95)
                front = kFrontGoalLine;
        }
    }
    if (front == 0) front = DepthLine(defense, dc::kFront) != 0 ? kFront34 : kFront43;

    switch (front) {
        case kFront43:
            SetDefense43();
            break;
        case kFront34:
            SetDefense34();
            break;
        case kFrontNickel:
            SetDefenseNickel();
            break;
        default:
            SetDefenseGoalLine();
            break;
    }
}

// ---- the read -------------------------------------------------------------------------------------------

int CScoreboardDlg::CoachRating(int side, int field) const {
    const int team = m_teamIndex[static_cast<std::size_t>(side)];
    int rating = 1;
    for (int i = 0; i < m_coachCount; ++i)
        if (m_pCoaches[i][staff::kTeam] == team) rating = m_pCoaches[i][field];
    return rating;
}

int CScoreboardDlg::PlayCallingRating(int side, int field) {
    if (!m_playCallingKnown) {
        for (int s = 0; s < 2; ++s)
            m_playCalling[static_cast<std::size_t>(s)] = {CoachRating(s, staff::kOffensePlayCalling),
                                                          CoachRating(s, staff::kDefensePlayCalling)};
        m_playCallingKnown = true;
    }
    return m_playCalling[static_cast<std::size_t>(side)][field == staff::kOffensePlayCalling ? 0 : 1];
}

void CScoreboardDlg::ReadOffenseTendencies() {
    const int side = Offense();
    const int d = PlayCallingRating(1 - side, staff::kDefensePlayCalling);
    int key = 1;
    const int plays = m_state[gs::kPlaysCalled + side];
    if (plays >= 10) {
        int passes = 1, runs = 1;
        for (int k = 0; k < 5; ++k) passes += m_state[gs::kPassCalls + 5 * side + k];
        for (int k = 0; k < 7; ++k) runs += m_state[gs::kRunCalls + 7 * side + k];
        // A share of the calls above its base by more than the coach allows gives the play away.
        auto readsIt = [&](int share, int base) {
            const int excess = share - base;
            return excess > 0 && excess > (120 - d) * base / 100;
        };
        const bool pass = m_state[gs::kPassCall] != 0;
        const int detail = m_state[gs::kCallDetail];
        if (pass && detail >= 0 && detail < 5) {
            const int calls = m_state[gs::kPassCalls + 5 * side + detail];
            if (readsIt(calls * 100 / plays, kPassDepthBase[static_cast<std::size_t>(detail)])) ++key;
        } else if (!pass && detail >= 0 && detail < 7) {
            const int calls = m_state[gs::kRunCalls + 7 * side + detail];
            if (readsIt(calls * 100 / plays, kRunTypeBase[static_cast<std::size_t>(detail)])) ++key;
        }
        if (pass ? readsIt(passes * 100 / plays, kPassBase) : readsIt(runs * 100 / plays, kRunBase)) ++key;
    }
    m_state[gs::kKeyLevel] = key > kMaxKey ? kMaxKey : key;
}

void CScoreboardDlg::VaryDefensiveKey() {
    const int o = PlayCallingRating(Offense(), staff::kOffensePlayCalling);
    const int b = m_leagueLogic.RandomTwoSided(0, 99, 50, 100 - o, 20, 20);
    int key = m_state[gs::kKeyLevel];
    if (b > 82) --key;
    if (b > 96) {
        --key;
        if (key < 1) key = 1;
    }
    if (key < 0) key = 0;
    m_state[gs::kKeyLevel] = key;
}

// ---- special-teams units ----------------------------------------------------------------------------------

void CScoreboardDlg::SetPuntUnit() {
    SetOffenseLineup();
    const int punter = DepthLine(Offense(), dc::kP);
    const int chosen = IsAble(punter) ? punter : FindSubstitutePunter();
    m_state[gs::kOffenseOnField] = chosen;
    Line(chosen)[gl::kWork] = 1;
}

void CScoreboardDlg::SetKickingUnit() {
    SetOffenseLineup();
    const int kicker = DepthLine(Offense(), dc::kK);
    const int chosen = IsAble(kicker) ? kicker : FindSubstituteKicker();
    m_state[gs::kOffenseOnField] = chosen;
    Line(chosen)[gl::kWork] = 1;
}

void CScoreboardDlg::SetKickoffUnit() {
    const int side = Offense();
    for (int k = 0; k < 11; ++k) m_state[gs::kOffenseOnField + k] = 0;
    UnitBuild build(*this, side);
    auto place = [&](int onField, int line) { PlaceInUnit(onField, line); };
    const int kicker = DepthLine(side, dc::kK);
    place(205, IsAble(kicker) ? kicker : FindSubstituteKicker());
    // The coverage: each search sees the marks of the players placed before it.
    for (int k = 206; k <= 209; ++k) place(k, FindSubstituteDefensiveBack());
    for (int k = 210; k <= 212; ++k) place(k, FindSubstituteReceiver());
    for (int k = 213; k <= 214; ++k) place(k, FindSubstituteBack());
    place(215, FindSubstituteLinebacker());
}

void CScoreboardDlg::SetKickReturnUnit() {
    const int kicking = Offense();
    const int receiving = 1 - kicking;
    for (int k = 0; k < 11; ++k) m_state[gs::kDefenseOnField + k] = 0;
    m_state[gs::kPossession] = receiving;
    UnitBuild build(*this, receiving);
    auto place = [&](int onField, int line) { PlaceInUnit(onField, line); };

    const int a = Draw(0, 99);
    const int t = m_state[gs::kFirstStringShare] + 5;
    const int first = PickString(Three(dc::kKR), a, t, false);
    place(226, first >= 0 ? first : FindSubstituteReturner());
    // The second returner goes by the same draw, one string further down. When the first string
    // was hurt, the first returner may already be the second string's man: a placed man is passed
    // over, so that eleven men stand on the field.
    const int second = DepthLine(receiving, dc::kKR + 1);
    const int third = DepthLine(receiving, dc::kKR + 2);
    int chosen;
    if (a < t && IsAble(second) && !IsPlaced(second))
        chosen = second;
    else if (a < t + m_state[gs::kSecondStringShare] && IsAble(third) && !IsPlaced(third))
        chosen = third;
    else
        chosen = FindSubstituteReturner();
    place(225, chosen);

    for (int k = 216; k <= 218; ++k) place(k, FindSubstituteDefensiveBack());
    for (int k = 219; k <= 220; ++k) place(k, FindSubstituteReceiver());
    for (int k = 221; k <= 222; ++k) place(k, FindSubstituteLinebacker());
    for (int k = 223; k <= 224; ++k) place(k, FindSubstituteBack());
    m_state[gs::kPossession] = kicking;
}

void CScoreboardDlg::SetPuntReturnUnit() {
    const int punting = Offense();
    const int receiving = 1 - punting;
    const bool threeFour = DepthLine(receiving, dc::kFront) != 0;
    if (threeFour)
        SetDefense34();
    else
        SetDefense43();

    m_state[gs::kPossession] = receiving;
    const int a = Draw(0, 99);
    const int t = m_state[gs::kFirstStringShare] + 5;
    int returner = PickString(Three(dc::kPR), a, t, false);
    if (returner < 0) returner = FindSubstituteReturner();
    // Depth charts take returners from the defensive backs too, so the returner may already stand
    // in the lineup: his place then goes to that position's search. The free safety leaves the
    // field and keeps his mark.
    if (IsPlaced(returner)) {
        const auto& table = threeFour ? kDefense34 : kDefense43;
        for (const DefensePosition& pos : table) {
            if (pos.onField != 226 && m_state[pos.onField] == returner) {
                const int line = (this->*pos.search)();
                m_state[pos.onField] = line;
                Line(line)[gl::kWork] = 1;
                break;
            }
        }
    }
    m_state[226] = returner;
    Line(returner)[gl::kWork] = 1;
    m_state[gs::kPossession] = punting;
}

// ---- personnel dispatch -------------------------------------------------------------------------------

void CScoreboardDlg::SetOffensePersonnel() {
    switch (m_state[gs::kPlayType]) {
        case kPlayScrimmage:
            SetOffenseLineup();
            break;
        case kPlayPunt:
            SetPuntUnit();
            break;
        case kPlayFieldGoal:
            SetKickingUnit();
            break;
        case kPlayKickoff:
            SetKickoffUnit();
            break;
        default:
            break;
    }
}

void CScoreboardDlg::SetDefensePersonnel() {
    switch (m_state[gs::kPlayType]) {
        case kPlayScrimmage:
        case kPlayFieldGoal:
            ChooseDefensiveFormation();
            ReadOffenseTendencies();
            VaryDefensiveKey();
            break;
        case kPlayPunt:
            SetPuntReturnUnit();
            break;
        case kPlayKickoff:
            SetKickReturnUnit();
            break;
        default:
            break;
    }
}
