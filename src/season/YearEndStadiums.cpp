// The rollover's stadium pass: fan loyalty and public support follow the final standings, the
// markets drift, costs and computer teams' prices rise, and finished stadium projects open.
#include <algorithm>

#include "shell/GridletView.h"

namespace {

constexpr int kMinSeatPrice = 5;
constexpr int kMaxPrice = 9999;
constexpr int kMinLoyalty = 30;
constexpr int kMaxLoyalty = 100;
constexpr int kMinIncome = 400;
constexpr int kMaxIncome = 999;
// New stadiums from this year on are compared by their VR boxes, before it by their luxury boxes.
constexpr int kLastLuxuryBoxYear = 2024;

// The rise of fan loyalty and public support by a team's draft slot (slot 0 picks first). The rows
// are tested one by one: a slot can fall into more than one. `hi` of -1 stands for "teams - 2".
struct StandingRow {
    int lo, hi;  // slots lo < c < hi
    int loyaltyLo, loyaltyHi, supportLo, supportHi;
};
constexpr int kUpToRunnerUp = -1;
constexpr StandingRow kStandingRows[] = {
    {-1, 6, -5, -3, -12, -6}, {5, 11, -4, -1, -8, -2}, {10, 16, -3, 0, -5, 1},
    {15, 21, -1, 2, -1, 5},   {20, 26, 0, 3, 2, 8},    {25, kUpToRunnerUp, 1, 4, 5, 11},
};

void CapPrices(StadiumRecord& s) {
    for (int i = sd::kPriceUpperDeck; i <= sd::kPriceSidelines; ++i) s[i] = std::max(s[i], kMinSeatPrice);
    for (int i = sd::kPriceUpperDeck; i <= sd::kSeatLicence; ++i) s[i] = std::min(s[i], kMaxPrice);
}

// Sub-step 4: the price rise of a computer team whose attendance held up, by the cost rise inc.
void RaiseMarketPrices(CLeagueLogic& lg, StadiumRecord& s, int inc) {
    for (int i = sd::kPriceUpperDeck; i <= sd::kPriceSidelines; ++i)
        s[i] += lg.RandomInRange(static_cast<int>(2.5 * inc - 1), static_cast<int>(2.5 * inc + 1));
    if (s[sd::kClubSeats] > 0) s[sd::kPriceClubSeat] += lg.RandomInRange(inc, inc + 2);
    if (s[sd::kLuxuryBoxes] > 0) s[sd::kPriceLuxuryBox] += lg.RandomInRange(5 * inc, 5 * inc + 5);
    if (s[sd::kVrBoxes] > 0) s[sd::kPriceVrBox] += lg.RandomInRange(7 * inc, 7 * inc + 7);
    if (s[sd::kSeatLicence] > 0) s[sd::kSeatLicence] += lg.RandomInRange(2 * inc, 2 * inc + 2);
    CapPrices(s);
}

// A renovation's price rise of a computer team, by the renovation's cost rise inc.
void RaiseRenovationPrices(CLeagueLogic& lg, StadiumRecord& s, int inc) {
    for (int i = sd::kPriceUpperDeck; i <= sd::kPriceSidelines; ++i)
        s[i] += lg.RandomInRange(2 * inc - 1, 2 * inc + 1);
    if (s[sd::kClubSeats] > 0) s[sd::kPriceClubSeat] += lg.RandomInRange(inc, inc + 2);
    if (s[sd::kLuxuryBoxes] > 0) s[sd::kPriceLuxuryBox] += lg.RandomInRange(5 * inc - 2, 5 * inc + 5);
    if (s[sd::kVrBoxes] > 0) s[sd::kPriceVrBox] += lg.RandomInRange(7 * inc - 2, 7 * inc + 7);
    if (s[sd::kSeatLicence] > 0) s[sd::kSeatLicence] += lg.RandomInRange(2 * inc - 1, 2 * inc + 2);
    CapPrices(s);
}

// The second-highest positive value of a price field among the league's teams: the first team
// holding the highest is set aside and the highest of the others taken; 0 when there is none.
int SecondHighestPrice(const StadiumRecord* stadiums, int teams, int field) {
    int best = 0;
    int bestTeam = -1;
    for (int t = 0; t < teams; ++t)
        if (stadiums[t][field] > best) {
            best = stadiums[t][field];
            bestTeam = t;
        }
    int second = 0;
    for (int t = 0; t < teams; ++t)
        if (t != bestTeam) second = std::max(second, stadiums[t][field]);
    return second;
}

// The cost factor of a new stadium, set against the league's most expensive market B.
int NewStadiumCostFactor(CLeagueLogic& lg, const StadiumRecord* stadiums, int teams, int t, int year) {
    int b = 0;
    for (int k = 1; k < teams; ++k)
        if (stadiums[k][sd::kCostFactor] > stadiums[b][sd::kCostFactor]) b = k;
    const StadiumRecord& own = stadiums[t];
    const StadiumRecord& top = stadiums[b];
    const int boxField = year > kLastLuxuryBoxYear ? sd::kVrBoxes : sd::kLuxuryBoxes;
    const int w = own[boxField];
    const int v = top[boxField];
    int lower = 0;
    int upper = 0;
    if (w < v)
        lower = w + 50 < v ? -10 : -5;
    else
        upper = v + 50 < w ? 10 : 5;
    if (own[sd::kType] == 3) {
        upper += 5;
        lower += 3;
    }
    const int ownIncome = own[sd::kFamilyIncome];
    const int topIncome = top[sd::kFamilyIncome];
    int step;
    int poorer;
    int richer;
    if (ownIncome < topIncome) {
        const int cut = ownIncome + 100 < topIncome ? 6 : 3;
        lower -= cut;
        upper -= cut;
        step = -4;
        poorer = ownIncome;
        richer = topIncome;
    } else {
        const int lift = topIncome + 100 < ownIncome ? 5 : 2;
        lower += lift;
        upper += lift;
        step = 3;
        poorer = topIncome;
        richer = ownIncome;
    }
    if (poorer + 200 < richer) {
        lower += step;
        upper += step;
    }
    return std::max(own[sd::kCostFactor], top[sd::kCostFactor] + lg.RandomInRange(lower, upper));
}

}  // namespace

void CGridletView::RollOverStadiums(const std::array<int, kMaxTeams>& lastAttendance) {
    CLeagueLogic& lg = m_leagueLogic;
    CGameInfo& info = *m_pGameInfo;
    StadiumRecord* stadiums = m_pStadiums.get();
    const int year = info[gi::kYear];
    const int teams = info[gi::kTeamCount];
    const int human = info[gi::kHumanTeam];
    // The teams that join this season are the league's teams whose first season is this one.
    int joined = 0;
    for (int t = 0; t < teams; ++t)
        if (m_entryYear[static_cast<std::size_t>(t)] == year) ++joined;

    // The stadium's type.
    for (int t = 0; t < teams; ++t) {
        StadiumRecord& s = stadiums[t];
        if (s[sd::kType] == 3) s[sd::kFanLoyalty] += lg.RandomInRange(0, 1);
        if (s[sd::kType] == 4) s[sd::kFanLoyalty] += lg.RandomInRange(0, 2);
    }

    // The standing, read from the first round of the draft order (joining teams skipped).
    for (int c = joined; c < teams; ++c) {
        const int team = info.DraftOrder(0, c);
        if (team < 0 || team >= kMaxTeams) continue;
        StadiumRecord& s = stadiums[team];
        for (const StandingRow& row : kStandingRows) {
            const int hi = row.hi == kUpToRunnerUp ? teams - 2 : row.hi;
            if (c <= row.lo || c >= hi) continue;
            s[sd::kFanLoyalty] += lg.RandomInRange(row.loyaltyLo, row.loyaltyHi);
            s[sd::kPublicSupport] += lg.RandomInRange(row.supportLo, row.supportHi);
        }
        if (c == teams - 2) {
            s[sd::kFanLoyalty] += lg.RandomInRange(3, 6);
            s[sd::kPublicSupport] += lg.RandomInRange(8, 14);
        }
        if (c == teams - 1) {
            s[sd::kFanLoyalty] += lg.RandomInRange(5, 8);
            s[sd::kPublicSupport] += lg.RandomInRange(12, 20);
            s[sd::kCostFactor] += 1;
        }
        s[sd::kFanLoyalty] = std::clamp(s[sd::kFanLoyalty], kMinLoyalty, kMaxLoyalty);
        s[sd::kPublicSupport] = std::clamp(s[sd::kPublicSupport], 0, 100);
    }

    // The markets drift.
    for (int t = 0; t < teams; ++t) {
        StadiumRecord& s = stadiums[t];
        s[sd::kCompetition] = std::clamp(s[sd::kCompetition] + lg.RandomInRange(-3, 3), 0, 100);
        s[sd::kFamilyIncome] =
            std::clamp(s[sd::kFamilyIncome] + lg.RandomInRange(-25, 25), kMinIncome, kMaxIncome);
    }

    // Costs rise everywhere; a computer team whose attendance did not fall raises its prices. A slot
    // not yet in the league has no finished season: it is compared with its own figure, so its
    // prices keep up with the market until it joins.
    for (int t = 0; t < kMaxTeams; ++t) {
        StadiumRecord& s = stadiums[t];
        const int inc = lg.RandomInRange(0, 2);
        s[sd::kCostFactor] += inc;
        const int remembered =
            t < teams ? lastAttendance[static_cast<std::size_t>(t)] : s[sd::kLastAttendance];
        if (t != human && s[sd::kLastAttendance] >= remembered) RaiseMarketPrices(lg, s, inc);
    }

    // Approved projects whose completion year has come open.
    for (int t = 0; t < teams; ++t) {
        StadiumRecord& s = stadiums[t];
        if (s[sd::kPlanState] != 1 || s[sd::kPlanCompletionYear] != year) continue;
        s[sd::kType] = s[sd::kPlanType];
        s[sd::kCapacity] = s[sd::kPlanCapacity];
        s[sd::kLuxuryBoxes] = s[sd::kPlanLuxuryBoxes];
        s[sd::kClubSeats] = s[sd::kPlanClubSeats];
        s[sd::kVrBoxes] = s[sd::kPlanVrBoxes];
        if (s[sd::kPlanKind] == 2) {
            s[sd::kFanLoyalty] += lg.RandomInRange(5, 12);
            s[sd::kYearOpened] = s[sd::kPlanCompletionYear];
            s[sd::kCostFactor] = NewStadiumCostFactor(lg, stadiums, teams, t, year);
            for (int i = sd::kPriceUpperDeck; i <= sd::kSeatLicence; ++i)
                s[i] = SecondHighestPrice(stadiums, teams, i);
            if (lg.RandomInRange(0, 1) == 1) s[sd::kSeatLicence] = 0;
            if (s[sd::kVrBoxes] <= 0) s[sd::kPriceVrBox] = 0;
            if (s[sd::kLuxuryBoxes] <= 0) s[sd::kPriceLuxuryBox] = 0;
            if (s[sd::kClubSeats] <= 0) s[sd::kPriceClubSeat] = 0;
        } else {
            s[sd::kFanLoyalty] += lg.RandomInRange(1, 7);
            const int inc = lg.RandomInRange(6, 12);
            s[sd::kCostFactor] += inc;
            if (t != human) RaiseRenovationPrices(lg, s, inc);
        }
        s[sd::kFanLoyalty] = std::min(s[sd::kFanLoyalty], kMaxLoyalty);
        s[sd::kPublicSupport] = 0;
        for (int i = sd::kPlanState; i <= sd::kPlanType; ++i) s[i] = 0;
    }
}
