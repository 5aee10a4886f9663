// CLeagueLogic: player values, scouted ratings, contract demands and roster strength.
#include <algorithm>
#include <array>
#include <vector>

#include "league/LeagueLogic.h"
#include "league/PlayerTables.h"

// =====================================================================================================
// Player values, scouted ratings and contract demands.

namespace {

// The judging skill used for a team without a scout, or for a position code outside 1..15.
constexpr int kMiddleSkill = 50;

// The skill of a scout (or the middle skill) in a skill field, -1 meaning no field.
int SkillOf(const ScoutRecord* scout, int field) {
    if (scout == nullptr || field < 0) return kMiddleSkill;
    return (*scout)[field];
}

// A scout's fixed misjudgement of one player: h x (100 - skill) / divisor rating points, taken off
// when h is odd and added when it is even.
int Misjudge(int value, int h, int missing, int divisor) {
    const int shift = h * missing / divisor;
    return h % 2 == 1 ? value - shift : value + shift;
}

// ---- contract demands ---------------------------------------------------------------------------

// Pick number n of a draft code; codes that do not occur give 0.
int DemandPickNumber(int d) {
    int n;
    if (d > 100 && d < 150)
        n = d - 100;
    else if (d == 150)
        n = 35;
    else if (d > 0 && d < 50)
        n = 30 * d - 15;
    else if (d == 0)
        return 285;
    else
        return 0;
    return std::min(n, 255);
}

// The base of a veteran (more than three seasons): numerator = a x n + b x S + c x g + e x (R - 500).
struct VeteranPrice {
    int pickFactor;
    int startsFactor;
    int perSeasonFactor;
    double ratingFactor;
    int divisor;
    int longContractExperience;  // the contract is at most 2 seasons beyond this experience
};
constexpr VeteranPrice kVeteranPrice[16] = {
    {0, 0, 0, 0.0, 1, 0},                                                         // unused
    {2, 8, 167, 1.5, 71, 12}, {2, 8, 51, 1.5, 46, 8},   {2, 8, 51, 1.5, 141, 8},  // QB, RB, FB
    {2, 3, 57, 0.4, 108, 9},  {2, 3, 57, 0.4, 49, 9},                             // TE, WR
    {2, 9, 45, 0.3, 132, 11}, {2, 9, 45, 0.3, 106, 11}, {2, 9, 45, 0.3, 68, 11},  // C, G, T
    {0, 2, 0, 0.2, 53, 13},   {0, 2, 0, 0.2, 48, 15},                             // P, K
    {4, 7, 18, 0.7, 48, 9},   {4, 7, 18, 0.7, 58, 9},   {2, 8, 63, 0.8, 87, 9},   // DE, DT, LB
    {1, 8, 69, 0.2, 82, 10},  {1, 8, 69, 0.2, 112, 10},                           // CB, S
};

// Bonus and salary factors of the base by contract length 1..5: out[0] the bonus, out[1..5] the
// salaries of seasons 1-5.
constexpr double kShape[6][6] = {
    {0, 0, 0, 0, 0, 0},
    {0.45, 0.63, 0, 0, 0, 0},
    {0.90, 0.63, 0.70, 0, 0, 0},
    {1.17, 0.63, 0.70, 0.78, 0, 0},
    {1.80, 0.63, 0.70, 0.78, 0.87, 0},
    {2.30, 0.63, 0.70, 0.78, 0.87, 0.98},
};

// The share of the asking price by season stage: lower once the season has begun.
int StagePercent(int stage) {
    switch (stage) {
        case kStageRegular:
        case kStageAfterDeadline:
            return 66;
        case kStageExhibition:
            return 81;
        case kStageDraftComplete:
            return 92;
        default:
            return 100;
    }
}

bool KeepsPayLonger(int position) {
    switch (position) {
        case kPosQB:
        case kPosC:
        case kPosG:
        case kPosT:
        case kPosP:
        case kPosK:
            return true;
        default:
            return false;
    }
}

// ---- roster strength ------------------------------------------------------------------------------

struct RosterPlaces {
    int places;
    int starters;
    int weight;
};
constexpr RosterPlaces kRosterPlaces[16] = {
    {0, 0, 0},                                              // no position
    {3, 1, 8}, {4, 2, 5}, {2, 1, 2}, {2, 1, 3}, {5, 3, 5},  // QB, RB, FB, TE, WR
    {2, 1, 3}, {4, 2, 4}, {4, 2, 7}, {1, 1, 1}, {1, 1, 1},  // C, G, T, P, K
    {4, 2, 7}, {4, 2, 5}, {5, 3, 4}, {4, 2, 5}, {4, 2, 3},  // DE, DT, LB, CB, S
};
constexpr int kEmptyPlaceValue = 260;

bool ThinBackup(int position) {
    return position == kPosFB || position == kPosTE || position == kPosC || position == kPosS;
}

// The values that fill one position's places, highest first. Only the best of a position fill its
// places, so no more values than it has places are kept, and no list of them is sorted.
class PositionPlaces {
public:
    static constexpr int kMostPlaces = 5;

    explicit PositionPlaces(int position) : m_position(position), m_places(kRosterPlaces[position].places) {}

    bool Full() const { return m_count == m_places; }

    void Add(int value) {
        int k = m_count;
        if (Full()) {
            if (value <= m_best[k - 1]) return;  // no better than the worst kept: fills no place
            --k;
        } else {
            ++m_count;
        }
        for (; k > 0 && m_best[k - 1] < value; --k) m_best[k] = m_best[k - 1];
        m_best[k] = value;
    }

    // The places' values weighted: starters by the position's weight (a quarterback's half as much
    // again), backups twice, or 1.4 times at positions that keep few backups; an empty place is worth
    // kEmptyPlaceValue.
    int Worth() const {
        const RosterPlaces& places = kRosterPlaces[m_position];
        int total = 0;
        for (int place = 0; place < places.places; ++place) {
            const int value = place < m_count ? m_best[place] : kEmptyPlaceValue;
            if (place < places.starters)
                total += value * places.weight * (m_position == kPosQB ? 3 : 2) / 2;
            else if (ThinBackup(m_position))
                total += static_cast<int>(value * 1.4);
            else
                total += 2 * value;
        }
        return total;
    }

private:
    int m_position;
    int m_places;
    std::array<int, kMostPlaces> m_best{};
    int m_count = 0;
};
static_assert(std::all_of(std::begin(kRosterPlaces), std::end(kRosterPlaces),
                          [](const RosterPlaces& r) { return r.places <= PositionPlaces::kMostPlaces; }));

}  // namespace

const ScoutRecord* CLeagueLogic::TeamScout(int team) const {
    const ScoutRecord* scout = nullptr;
    for (int k = 0; k < m_scoutCount; ++k)
        if (m_pScouts[k][staff::kTeam] == team) scout = &m_pScouts[k];
    return scout;
}

void CLeagueLogic::ContractDemand(int rating, int position, int experience, int birthYear, int draftCode,
                                  int allTimeStarts, int capCharge, int* out) const {
    const int R = rating, p = playergen::PositionRow(position), x = experience, S = allTimeStarts;
    const int n = DemandPickNumber(draftCode);
    const int g = x > 1 ? S / x : 0;
    const VeteranPrice& price = kVeteranPrice[p];

    // Contract length.
    int u = 1;
    if (n < 4) ++u;
    if (n < 40) ++u;
    if (n < 40 && x < 4) ++u;
    if (n < 70 && x < 4) ++u;
    if (p == kPosQB && x > 3) u += 2;
    if ((p == kPosDE || p == kPosDT) && x > 3) ++u;
    if (x > 3) ++u;
    if (R > 500) ++u;
    if (g < 3) u = 1;
    if ((g >= 3 && g <= 6) || p == kPosP || p == kPosK) u = 2;
    u = std::min(u, 5);

    std::fill(out, out + 9, 0);

    // Base units.
    int b;
    if (x > 3) {
        const double v = R - 500;
        const double numerator = price.pickFactor * n + price.startsFactor * S + price.perSeasonFactor * g +
                                 price.ratingFactor * v;
        b = std::max(static_cast<int>(numerator / price.divisor), 1);
        if (x > price.longContractExperience) u = std::min(u, 2);
    } else {
        if (n < 31) {
            b = (31 - n) * 4 / 5 + 8;
        } else {
            b = 10 - n / 30;
            if (b > 1) b -= 2;
        }
        b = std::max(b, 1);
        if (g < 4 && position >= kPosC && n > 30) b = 1;
    }
    const CGameInfo& info = *m_pGameInfo;
    const int minSalary = info[gi::kMinSalary];
    b *= minSalary;

    // A player in his prime asks at least what he is paid now.
    const int age = info[gi::kYear] - birthYear;
    const bool prime = KeepsPayLonger(position) ? age < 36 : age < 33;
    if (b < capCharge && prime) b = capCharge;

    for (int k = 0; k <= u; ++k) out[k] = static_cast<int>(b * kShape[u][k]);
    out[0] = out[0] * ((R - 375) / 50 + 75) / 100;

    const int stagePercent = StagePercent(info[gi::kStage]);
    out[0] = out[0] * stagePercent / 100;
    for (int k = 1; k <= pl::kSalaryYears; ++k) {
        out[k] = out[k] * stagePercent / 100;
        if (out[k] > 0 && out[k] < minSalary) out[k] = minSalary;
    }
}

int CLeagueLogic::ScoutedRating(int team, int i) const {
    return ScoutedRatingBy(TeamScout(team), team, i);
}

int CLeagueLogic::ScoutedRatingBy(const ScoutRecord* scout, int team, int i) const {
    const PlayerRecord& p = m_pPlayers[i];
    const int skill = SkillOf(scout, playergen::ScoutSkillField(p[pl::kPosition]));
    const int h = (11 * i + 17 * team) % 100;
    const int r = std::clamp(Misjudge(p[pl::kOverall], h, 100 - skill, 500), 375, 625);
    return static_cast<int>((r - 375) / 2.5);
}

int CLeagueLogic::PlayerValue(int team, int i, int mode) const {
    return PlayerValueBy(TeamScout(team), team, i, mode);
}

int CLeagueLogic::PlayerValueBy(const ScoutRecord* scout, int team, int i, int mode) const {
    // Position weights of modes 1 (roster building) and 2 (expansion draft).
    constexpr int kModeWeight[3][16] = {
        {},
        {0, 6, 5, 4, 4, 5, 4, 5, 5, 1, 1, 5, 5, 4, 5, 4},
        {0, 15, 7, 2, 3, 6, 3, 4, 9, 1, 1, 9, 7, 4, 6, 3},
    };
    const PlayerRecord& p = m_pPlayers[i];
    const int skill = SkillOf(scout, playergen::ScoutSkillField(p[pl::kPosition]));

    // Present part: the rating as the scout sees it, with a premium for first-round picks.
    int r = p[pl::kOverall];
    if (p[pl::kDraftCode] > 100) {
        r = static_cast<int>(r * 1.18);
        if (p[pl::kDraftCode] < 106) r = static_cast<int>(r * 1.06);
    }
    const int h = (11 * i + 17 * team) % 100;
    r = std::clamp(Misjudge(r, h, 100 - skill, 500), 375, 625) - 200;

    // Future part: the potential of a young player, then the present level of a veteran.
    const int x = p[pl::kExperience];
    int f = 0;
    if (x < 8) {
        f = p[pl::kPotential] / 2 * static_cast<int>((8 - x) * 0.8);
        const int h2 = (13 * i + 19 * team) % 100;
        f = std::clamp(Misjudge(f, h2, 100 - SkillOf(scout, staff::kSkillYoung), 1000), 0, 250);
    }
    if (x > 4) f = std::clamp(f + static_cast<int>((r - 300) * 0.5), 0, 250);

    const int value = f + r;
    if (mode == 1 || mode == 2) return value * kModeWeight[mode][playergen::PositionRow(p[pl::kPosition])];
    return value;
}

int CLeagueLogic::UserScoutedAttribute(int i, int field) const {
    const PlayerRecord& p = m_pPlayers[i];
    int v = p[field];
    int e = p[pl::kScoutErrorDraw];
    int d = (100 - p[pl::kScoutAccuracy]) / 5;
    if (e < 20) {
        d = -d;
        e -= 10;
    } else {
        e -= 30;
    }
    const int off = d + e;
    if (field == pl::kPotential) return std::clamp(v + off / 2, 0, 98) + 1;
    v = std::clamp(v + off, 380, 625);
    return (v - 375) * 2 / 5;
}

int CLeagueLogic::UserScoutedRating(int i) const {
    struct Group {
        std::vector<int> fields;
        int potentialWeight;
    };
    static const Group kGroups[16] = {
        {{}, 0},                            // no position
        {{15, 16, 17, 18, 19, 21, 22}, 3},  // QB
        {{24, 25, 26, 27, 29, 35, 43}, 2},  // RB
        {{43, 25, 26, 27, 29, 32, 35}, 2},  // FB
        {{29, 30, 31, 32, 35, 43}, 1},      // TE
        {{29, 30, 31, 32, 33, 34, 35}, 2},  // WR
        {{43, 44}, 1},                      // C
        {{43, 44}, 1},                      // G
        {{43, 44}, 1},                      // T
        {{36, 37, 38}, 1},                  // P
        {{41, 42}, 1},                      // K
        {{45, 46}, 1},                      // DE
        {{45, 46}, 1},                      // DT
        {{45, 46, 47}, 1},                  // LB
        {{45, 47, 33, 34}, 1},              // CB
        {{45, 47, 33, 34}, 1},              // S
    };
    const PlayerRecord& p = m_pPlayers[i];
    const Group& group = kGroups[playergen::PositionRow(p[pl::kPosition])];
    int sum = 0;
    int n = 0;
    for (int field : group.fields) {
        sum += UserScoutedAttribute(i, field);
        ++n;
    }
    if (p[pl::kExperience] < 3) {
        sum += group.potentialWeight * UserScoutedAttribute(i, pl::kPotential);
        n += group.potentialWeight;
    }
    return n > 0 ? sum / n : 0;
}

int CLeagueLogic::RosterStrengthChange(int team, int in1, int in2, int out1, int out2) const {
    return RosterStrength(*this, team).Change(in1, in2, out1, out2);
}

// The roster: the team's players under contract with a position.
RosterStrength::RosterStrength(const CLeagueLogic& logic, int team)
    : m_logic(logic), m_team(team), m_scout(logic.TeamScout(team)) {
    const int teamCode = team + 1;
    for (int j = 0; j < logic.m_playerCount; ++j) {
        const PlayerRecord& p = logic.m_pPlayers[j];
        if (p[pl::kTeam] != teamCode || p[pl::kContractYears] == 0) continue;
        if (const int position = playergen::PositionRow(p[pl::kPosition]); position != 0)
            m_byPosition[position].push_back({logic.PlayerValueBy(m_scout, team, j, 0), j});
    }
    for (int position = kPosQB; position <= kPosS; ++position) {
        std::vector<Valued>& players = m_byPosition[position];
        std::stable_sort(players.begin(), players.end(),
                         [](const Valued& a, const Valued& b) { return a.value > b.value; });
        PositionPlaces places(position);
        for (std::size_t k = 0; k < players.size() && !places.Full(); ++k) places.Add(players[k].value);
        m_worth[position] = places.Worth();
    }
}

// Strength after minus before. Only the positions that a player joins or leaves change their part,
// so only they are filled again: from the roster without the players who leave, then the players
// who join (a player who joins is counted even when he is on the roster already).
int RosterStrength::Change(int in1, int in2, int out1, int out2) const {
    const CLeagueLogic& logic = m_logic;
    auto positionOf = [&logic](int j) {
        return j >= 0 && j < logic.m_playerCount ? playergen::PositionRow(logic.m_pPlayers[j][pl::kPosition])
                                                 : 0;
    };
    const std::array<int, 4> touched = {positionOf(in1), positionOf(in2), positionOf(out1), positionOf(out2)};
    int change = 0;
    for (std::size_t k = 0; k < touched.size(); ++k) {
        const int position = touched[k];
        if (position == 0 || std::find(touched.begin(), touched.begin() + k, position) != touched.begin() + k)
            continue;
        PositionPlaces places(position);
        for (const Valued& v : m_byPosition[position]) {
            if (places.Full()) break;
            if (v.player != out1 && v.player != out2) places.Add(v.value);
        }
        for (int in : {in1, in2})
            if (positionOf(in) == position) places.Add(logic.PlayerValueBy(m_scout, m_team, in, 0));
        change += places.Worth() - m_worth[position];
    }
    return change;
}
