// The computer GMs' roster core: depth charts, roster upkeep, game-day inactives, free-agent
// signings and upgrades, and uniform numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include "league/LeagueLogic.h"
#include "platform/Crt.h"
#include "shell/GridletView.h"

namespace {

// AddScout writes this value into every skill field from staff::kSkillFirst to staff::kSkillYoung,
// so the depth-chart and roster tests can reason with the true ratings.
constexpr int kAllSkills = 100;  // a perfect scout sees every rating as it is
// Stored as the league minimum salary; the signing tests expect every new season's salary to be at
// least this, even after a discount.
constexpr int kMinSalary = 16;
constexpr int kRawLowest = 0;  // a raw draw that makes RandomInRange return its low end
// The highest raw draw; the uniform test expects RandomInRange to return the last number of a
// range with it, just as kRawLowest gives the first.
constexpr int kRawHighest = 32767;

// Players kept per position by the computer GMs, indexed by the position code.
constexpr int kTargets[16] = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 7, 5, 4};

// A small league built by hand: players, scouts, the league object and the team preferences.
class League {
public:
    // The salary cap is kept in tens: the cap tests compare payroll against ten times this value,
    // so 1000 allows a payroll of 10000. Team 9 is the human team, which the release test uses.
    League() {
        (*info)[gi::kYear] = 2000;
        (*info)[gi::kStage] = kStageRegular;
        (*info)[gi::kWeek] = 6;
        (*info)[gi::kMinSalary] = kMinSalary;
        (*info)[gi::kSalaryCap] = 1000;
        (*info)[gi::kHumanTeam] = 9;
    }

    // Appends a player and returns his index into players. Ids are index + 1, so no player has id
    // 0. Team codes are stored one above the team number, while the free-agent code is kept as is.
    // Each rostered player gets two contract years at 30 a season with a cap charge of 30, so
    // every one adds 30 to a payroll; free agents have no contract.
    int Add(int team, int position, int rating, int experience = 5, int potential = 0) {
        PlayerRecord p{};
        const int index = static_cast<int>(players.size());
        p[pl::kId] = index + 1;
        p[pl::kLastName] = 1000 + index;
        p[pl::kFirstName] = 2000 + index;
        p[pl::kPosition] = position;
        p[pl::kTeam] = team == kTeamCodeFreeAgent ? kTeamCodeFreeAgent : team + 1;
        p[pl::kBirthYear] = 1975;
        p[pl::kExperience] = experience;
        p[pl::kPotential] = potential;
        p[pl::kOverall] = rating;
        // Both return ratings start equal, so the returner tests only change the ones they need to
        // rank.
        p[pl::kPuntReturns] = 400;
        p[pl::kKickReturns] = 400;
        if (team != kTeamCodeFreeAgent) {
            p[pl::kContractYears] = 2;
            p[pl::kSalary] = 30;
            p[pl::kSalary + 1] = 30;
            p[pl::kCapCharge] = 30;
        }
        players.push_back(p);
        return index;
    }
    int AddFreeAgent(int position, int rating, int experience = 5, int potential = 0) {
        return Add(kTeamCodeFreeAgent, position, rating, experience, potential);
    }

    // The scout's team is the plain team number, while players store team + 1; the tests pass the
    // same plain number to the logic calls.
    void AddScout(int team, int skill = kAllSkills) {
        ScoutRecord s{};
        s[staff::kTeam] = team;
        for (int f = staff::kSkillFirst; f <= staff::kSkillYoung; ++f) s[f] = skill;
        scouts.push_back(s);
    }

    // A roster that matches the targets: ratings rise with the place within the position, and
    // every position starts a little higher than the one before.
    std::map<int, std::vector<int>> AddFullRoster(int team, int base = 450) {
        // Positions kPosQB to kPosS index kTargets, whose entries add up to 53 players. Within a
        // position the k-th player is rated 10 × k higher, so element 0 of each vector is that
        // position's lowest.
        std::map<int, std::vector<int>> byPosition;
        for (int position = kPosQB; position <= kPosS; ++position) {
            for (int k = 0; k < kTargets[position]; ++k)
                byPosition[position].push_back(Add(team, position, base + position + 10 * k));
        }
        return byPosition;
    }

    // Re-points the logic object at the current vector storage on every call, because Add may
    // reallocate players or scouts. Call Logic() again after adding players instead of reusing an
    // older reference.
    CLeagueLogic& Logic() {
        logic.m_pPlayers = players.data();
        logic.m_playerCount = static_cast<int>(players.size());
        logic.m_pScouts = scouts.data();
        logic.m_scoutCount = static_cast<int>(scouts.size());
        logic.m_pGameInfo = info.get();
        logic.m_pTeamPrefs = prefs.get();
        return logic;
    }

    PlayerRecord& operator[](int i) { return players[static_cast<std::size_t>(i)]; }
    int Id(int i) const { return players[static_cast<std::size_t>(i)][pl::kId]; }
    std::int32_t* Chart(int team) { return prefs->DepthChart(team); }

    // Compares the stored team code with team + 1, so callers pass the plain team number.
    int Count(int team, std::function<bool(const PlayerRecord&)> pred) const {
        return static_cast<int>(std::count_if(players.begin(), players.end(), [&](const PlayerRecord& p) {
            return p[pl::kTeam] == team + 1 && pred(p);
        }));
    }
    int Active(int team) const {
        return Count(team, [](const PlayerRecord& p) { return p[pl::kRosterStatus] == kRosterActive; });
    }
    int Inactive(int team) const {
        return Count(team, [](const PlayerRecord& p) { return p[pl::kRosterStatus] == kRosterInactive; });
    }

    struct Logged {
        int lastName, type, team, position;
        bool operator==(const Logged&) const = default;
    };
    // Reads entries in order and treats the first one of type kTransFree as the end of the log, so
    // at most gi::kTransactionCount entries come back.
    std::vector<Logged> Transactions() const {
        std::vector<Logged> out;
        for (int e = 0; e < gi::kTransactionCount; ++e) {
            const std::int32_t* t = info->Transaction(e);
            if (t[tr::kType] == kTransFree) break;
            out.push_back({t[tr::kLastName], t[tr::kType], t[tr::kTeam], t[tr::kPosition]});
        }
        return out;
    }

    std::vector<PlayerRecord> players;
    std::vector<ScoutRecord> scouts;
    std::unique_ptr<CGameInfo> info = std::make_unique<CGameInfo>();
    std::unique_ptr<CTeamPrefs> prefs = std::make_unique<CTeamPrefs>();
    CLeagueLogic logic;
};

// Every raw draw is the same value.
class FixedRaw {
public:
    // For its lifetime every raw draw goes to this lambda, which counts the draw and returns raw.
    // The lambda captures this, so the object must stay where it was built.
    explicit FixedRaw(int raw)
        : source_([this, raw] {
              ++draws;
              return raw;
          }) {}
    int draws = 0;

private:
    sys::ScopedRandSource source_;
};

// Fills the team's depth chart with marks (90000 + slot) that show which slots were left alone.
constexpr int kMark = 90000;
// Every slot, including the front flag at dc::kFront, gets a mark; a test can then tell a slot
// that was written from one that was left alone.
void MarkChart(League& league, int team) {
    for (int s = 0; s < kDepthChartInts; ++s) league.Chart(team)[s] = kMark + s;
}

// =============================================================================================
// Uniform numbers.

TEST(PickUniformNumber, EachPositionDrawsFromItsPreferredDecades) {
    struct Case {
        int position, first, last;
    };
    // Each case gives the first and last number of a position's preferred range. Both picks are
    // for team 1, which has no players, so no number is taken.
    const Case cases[] = {
        {kPosQB, 0, 19},  {kPosP, 0, 19},  {kPosK, 0, 19},   {kPosRB, 20, 49}, {kPosFB, 20, 49},
        {kPosCB, 20, 49}, {kPosS, 20, 49}, {kPosTE, 80, 89}, {kPosWR, 80, 89}, {kPosC, 50, 59},
        {kPosG, 60, 79},  {kPosT, 60, 79}, {kPosDE, 90, 99}, {kPosDT, 90, 99}, {kPosLB, 50, 59},
    };
    League league;
    league.Add(0, kPosQB, 500);  // wears 0 on team 0; team 1 is empty
    for (const Case& c : cases) {
        {
            // A free number in the preferred range must cost exactly one draw.
            FixedRaw raw(kRawLowest);
            EXPECT_EQ(league.Logic().PickUniformNumber(c.position, 1), c.first) << c.position;
            EXPECT_EQ(raw.draws, 1);
        }
        FixedRaw raw(kRawHighest);
        EXPECT_EQ(league.Logic().PickUniformNumber(c.position, 1), c.last) << c.position;
    }
}

// The linebacker range 50-59 is filled step by step so that each fallback range can be seen in
// turn.
TEST(PickUniformNumber, FallsBackDecadeByDecade) {
    League league;
    auto wear = [&](int team, int from, int to) {
        for (int n = from; n <= to; ++n) league[league.Add(team, kPosLB, 500)][pl::kUniform] = n;
    };
    wear(0, 50, 56);
    wear(0, 58, 59);
    wear(1, 57, 57);  // another team's number does not count
    league[league.Add(0, kPosLB, 500)][pl::kRosterStatus] = kRosterInjuredReserve;  // wears 0
    {
        FixedRaw raw(kRawHighest);
        // Only 57 is free in 50-59 on team 0, and even the highest draw returns it. This shows
        // that the pick ranges over free numbers only and ignores 57 worn on team 1.
        EXPECT_EQ(league.Logic().PickUniformNumber(kPosLB, 0), 57);
    }
    wear(0, 57, 57);
    {
        FixedRaw raw(kRawLowest);
        EXPECT_EQ(league.Logic().PickUniformNumber(kPosLB, 0), 90);  // the next decade only
    }
    wear(0, 90, 99);
    // Now 70-79, 60-69, 1-49 (0 is worn by the injured player) and 80-89, in that order.
    {
        FixedRaw raw(kRawLowest);
        // With 50-59 and 90-99 full, the lowest draw gives 70, the first number of the pooled
        // fallback ranges.
        EXPECT_EQ(league.Logic().PickUniformNumber(kPosLB, 0), 70);
    }
    {
        FixedRaw raw(kRawHighest);
        // The highest draw lands on 89, the top of 80-89, which the pool lists last.
        EXPECT_EQ(league.Logic().PickUniformNumber(kPosLB, 0), 89);
    }
    std::set<int> drawn;
    sys::Srand(7);
    for (int k = 0; k < 2000; ++k) drawn.insert(league.Logic().PickUniformNumber(kPosLB, 0));
    // The pool holds 10 + 10 + 49 + 10 = 79 free numbers (70-79, 60-69, 1-49, 80-89). The 2000
    // seeded picks are expected to hit every one, never 0 and never a worn number from 90-99.
    EXPECT_EQ(drawn.size(), 79u);
    EXPECT_FALSE(drawn.contains(0));
    EXPECT_FALSE(drawn.contains(95));

    wear(0, 1, 49);
    wear(0, 60, 89);
    FixedRaw raw(kRawLowest);
    // With every number worn the pick returns 0 without drawing at all.
    EXPECT_EQ(league.Logic().PickUniformNumber(kPosLB, 0), 0);  // every number taken
    EXPECT_EQ(raw.draws, 0);
}

// =============================================================================================
// Depth chart (a perfect scout, so the perceived ratings are the ratings).

TEST(BuildDepthChart, DrawsThreeNumbersPerCandidateOnly) {
    // Only team 0's 53 active, contracted players are candidates. The injured-reserve, inactive
    // and contractless quarterbacks, the other team's player and the free agent add no draws, so 3
    // × 53 = 159.
    League league;
    league.AddScout(0);
    league.AddFullRoster(0);
    league[league.Add(0, kPosQB, 500)][pl::kRosterStatus] = kRosterInjuredReserve;
    league[league.Add(0, kPosQB, 500)][pl::kRosterStatus] = kRosterInactive;
    league[league.Add(0, kPosQB, 500)][pl::kContractYears] = 0;
    league.Add(1, kPosQB, 500);
    league.AddFreeAgent(kPosQB, 500);
    FixedRaw raw(kRawLowest);
    league.Logic().BuildDepthChart(0);
    EXPECT_EQ(raw.draws, 3 * 53);
}

TEST(BuildDepthChart, TwoTacklesFourGuardsAndNoCenter) {
    League league;
    league.AddScout(0);
    // Ratings fall in the order added, so t1 > t2 and g1 > g2 > g3 > g4.
    const int t1 = league.Add(0, kPosT, 500);
    const int t2 = league.Add(0, kPosT, 490);
    const int g1 = league.Add(0, kPosG, 480);
    const int g2 = league.Add(0, kPosG, 470);
    const int g3 = league.Add(0, kPosG, 460);
    const int g4 = league.Add(0, kPosG, 450);
    MarkChart(league, 0);
    league.Logic().BuildDepthChart(0);
    const std::int32_t* c = league.Chart(0);

    // The tackles fill slots 18 and 30, best first. With only two tackles, slot 19 has nobody.
    EXPECT_EQ(c[18], league.Id(t1));
    EXPECT_EQ(c[30], league.Id(t2));
    EXPECT_EQ(c[19], kMark + 19);     // nobody for it, no copy
    EXPECT_EQ(c[31], league.Id(t1));  // repeats slot 18
    EXPECT_EQ(c[20], league.Id(t2));  // repeats slot 30
    EXPECT_EQ(c[32], league.Id(g1));  // the best guard, left untagged ...
    EXPECT_EQ(c[21], league.Id(g1));  // ... so he is also the first left guard
    EXPECT_EQ(c[27], league.Id(g2));
    EXPECT_EQ(c[22], league.Id(g3));
    EXPECT_EQ(c[28], league.Id(g4));
    EXPECT_EQ(c[23], league.Id(g2));  // repeats the first right guard
    EXPECT_EQ(c[29], league.Id(g1));  // repeats the first left guard; the flag stops step 30
    EXPECT_EQ(c[24], kMark + 24);     // no center at all
    EXPECT_EQ(c[25], kMark + 25);
    EXPECT_EQ(c[26], league.Id(g2));  // repeats slot 27
}

TEST(BuildDepthChart, FrontChoiceFollowsTheKeptTacklesAndLinebackers) {
    struct Case {
        int firstTackle, secondTackle, linebacker, front;
    };
    // 420 then 410 keeps both (830); 410 then 420 keeps only 420, which replaces 410.
    const Case cases[] = {
        {420, 410, 425, 1},  // 830 < 1700 / 2
        {420, 410, 400, 0},  // 830 >= 1600 / 2
        {420, 410, 415, 0},  // 830 is not below 1660 / 2
        {410, 420, 400, 1},  // 420 < 800
    };
    // Each case has two defensive tackles and four equal linebackers. Front 0 fills slots 45-50
    // and 57-59, front 1 fills 51-53 and 60-65, and the unused group keeps its marks.
    for (const Case& k : cases) {
        League league;
        league.AddScout(0);
        const int dt1 = league.Add(0, kPosDT, k.firstTackle);
        const int dt2 = league.Add(0, kPosDT, k.secondTackle);
        std::vector<int> lbs;
        for (int n = 0; n < 4; ++n) lbs.push_back(league.Add(0, kPosLB, k.linebacker));
        MarkChart(league, 0);
        league.Logic().BuildDepthChart(0);
        const std::int32_t* c = league.Chart(0);
        // Front 1 is expected exactly when the kept tackles' total is below half the four
        // linebackers' total. Equality, as in 830 against 1660 / 2, gives 0.
        ASSERT_EQ(c[dc::kFront], k.front) << k.firstTackle << " " << k.linebacker;

        // better is the higher-rated tackle, whichever of the two was added first.
        const int better = k.firstTackle > k.secondTackle ? dt1 : dt2;
        const int worse = better == dt1 ? dt2 : dt1;
        if (k.front == 1) {
            EXPECT_EQ(c[51], league.Id(better));
            EXPECT_EQ(c[52], league.Id(worse));
            EXPECT_EQ(c[53], kMark + 53);
            for (int s = 45; s <= 50; ++s) EXPECT_EQ(c[s], kMark + s) << s;  // 4-3 groups untouched
            for (int s = 57; s <= 59; ++s) EXPECT_EQ(c[s], kMark + s) << s;
            // Inside first, then outside; the shortage at slot 61 copies the placed ones around.
            EXPECT_EQ(c[63], league.Id(lbs[0]));
            EXPECT_EQ(c[60], league.Id(lbs[1]));
            EXPECT_EQ(c[69], league.Id(lbs[2]));
            EXPECT_EQ(c[66], league.Id(lbs[3]));
            EXPECT_EQ(c[64], kMark + 64);
            EXPECT_EQ(c[61], league.Id(lbs[0]));
            EXPECT_EQ(c[67], league.Id(lbs[1]));
            EXPECT_EQ(c[70], league.Id(lbs[3]));
            EXPECT_EQ(c[65], league.Id(lbs[2]));
            EXPECT_EQ(c[62], kMark + 64);  // copies slot 64 as it stands
            EXPECT_EQ(c[68], league.Id(lbs[0]));
            EXPECT_EQ(c[71], league.Id(lbs[1]));
        } else {
            for (int s = 51; s <= 53; ++s) EXPECT_EQ(c[s], kMark + s) << s;  // 3-4 group untouched
            for (int s = 60; s <= 65; ++s) EXPECT_EQ(c[s], kMark + s) << s;
            EXPECT_EQ(c[48], league.Id(dt1));
            EXPECT_EQ(c[45], league.Id(dt2));
            EXPECT_EQ(c[57], league.Id(lbs[0]));
            EXPECT_EQ(c[69], league.Id(lbs[1]));
            EXPECT_EQ(c[66], league.Id(lbs[2]));
            EXPECT_EQ(c[58], league.Id(lbs[3]));
            EXPECT_EQ(c[70], kMark + 70);
            EXPECT_EQ(c[67], league.Id(lbs[0]));  // the shortage at slot 67 copies
            EXPECT_EQ(c[59], league.Id(lbs[1]));
            EXPECT_EQ(c[71], league.Id(lbs[2]));
            EXPECT_EQ(c[68], league.Id(lbs[3]));
        }
    }
}

TEST(BuildDepthChart, InjuriesLowerThePerceivedRatingAndTakeReturnersOut) {
    League league;
    league.AddScout(0);
    // Perceived ratings: outShort 600 × 0.9 = 540, healthy 450, outLong 1. Quarterback slots 0-2
    // must follow that order, not the raw ratings.
    const int healthy = league.Add(0, kPosQB, 450);
    const int outLong = league.Add(0, kPosQB, 600);
    const int outShort = league.Add(0, kPosQB, 600);
    league[outLong][pl::kInjuryWeeks] = 8;   // perceived 1
    league[outShort][pl::kInjuryWeeks] = 2;  // 600 x 0.9 = 540
    // Returners: every one of them has an injury.
    for (int position : {kPosRB, kPosWR, kPosCB, kPosS})
        league[league.Add(0, position, 500)][pl::kInjuryWeeks] = 1;
    league.Add(0, kPosTE, 500);  // healthy but no returner
    MarkChart(league, 0);
    league.Logic().BuildDepthChart(0);
    const std::int32_t* c = league.Chart(0);
    EXPECT_EQ(c[0], league.Id(outShort));
    EXPECT_EQ(c[1], league.Id(healthy));
    EXPECT_EQ(c[2], league.Id(outLong));
    // Each return slot from dc::kPR onward keeps its mark, because every possible returner is hurt
    // and the tight end never returns.
    for (int s = dc::kPR; s < dc::kPR + 6; ++s) EXPECT_EQ(c[s], kMark + s) << s;
}

TEST(BuildDepthChart, InjuryDiscountBandsDecideTheStarter) {
    struct Case {
        int weeksA, ratingA, weeksB, ratingB;
        bool aStarts;
    };
    const Case cases[] = {
        {7, 400, 8, 625, true},   // 80 against 1
        {2, 500, 0, 449, true},   // 450 against 449
        {3, 600, 0, 400, false},  // 390 against 400
        {5, 500, 6, 625, true},   // 325 against 125
    };
    // The cases show the discount bands: 2 weeks × 0.9, 3 and 5 weeks × 0.65, 6 and 7 weeks × 0.2,
    // and 8 weeks a flat 1. For example, 3 weeks out at 600 is seen as 390 and loses to a healthy
    // 400.
    for (const Case& k : cases) {
        League league;
        league.AddScout(0);
        const int a = league.Add(0, kPosQB, k.ratingA);
        const int b = league.Add(0, kPosQB, k.ratingB);
        league[a][pl::kInjuryWeeks] = k.weeksA;
        league[b][pl::kInjuryWeeks] = k.weeksB;
        league.Logic().BuildDepthChart(0);
        EXPECT_EQ(league.Chart(0)[dc::kQB], league.Id(k.aStarts ? a : b)) << k.weeksA << " " << k.weeksB;
    }
}

// Slots 35-37 rank punt returners and 38-40 kick returners. Only the returner positions count, and
// on a tie the player added earlier ranks first.
TEST(BuildDepthChart, ReturnersByReturnRatingEarlierPlayerWinsTies) {
    League league;
    league.AddScout(0);
    const int wr1 = league.Add(0, kPosWR, 500);
    const int wr2 = league.Add(0, kPosWR, 500);
    const int cb = league.Add(0, kPosCB, 500);
    const int qb = league.Add(0, kPosQB, 500);
    league[qb][pl::kPuntReturns] = 620;  // a quarterback never returns
    league[wr1][pl::kPuntReturns] = 500;
    league[wr2][pl::kPuntReturns] = 500;
    league[cb][pl::kPuntReturns] = 300;  // seen as 325, the bottom of the scale
    league[cb][pl::kKickReturns] = 600;
    league.Logic().BuildDepthChart(0);
    const std::int32_t* c = league.Chart(0);
    // The two receivers tie at 500 on punts, so wr1, added first, leads. The cornerback is seen as
    // 325 and comes third.
    EXPECT_EQ(c[35], league.Id(wr1));
    EXPECT_EQ(c[36], league.Id(wr2));
    EXPECT_EQ(c[37], league.Id(cb));
    // On kicks the cornerback's 600 beats both receivers' 400.
    EXPECT_EQ(c[38], league.Id(cb));
    EXPECT_EQ(c[39], league.Id(wr1));
    EXPECT_EQ(c[40], league.Id(wr2));
}

// =============================================================================================
// Game-day inactives and roster management.

TEST(ManageRoster, FullRosterSitsOutTheSevenLowestOfTheSurplus) {
    League league;
    league.AddScout(0);
    // The full 53-man roster matches every target, so nothing is signed or released.
    auto roster = league.AddFullRoster(0);
    // A linebacker out 6 weeks counts as rated 0 and is the first to sit out.
    const int hurt = roster[kPosLB][6];
    league[hurt][pl::kInjuryWeeks] = 6;
    league[roster[kPosQB][0]][pl::kRosterStatus] = kRosterInactive;  // reactivated first
    // No position is short, so this better free-agent quarterback stays unsigned and the
    // transaction log stays empty.
    const int freeAgent = league.AddFreeAgent(kPosQB, 600);
    league.Logic().ManageRoster(0);

    EXPECT_TRUE(league.Transactions().empty());
    EXPECT_EQ(league[freeAgent][pl::kTeam], kTeamCodeFreeAgent);
    // 53 players minus the 7 game-day inactives leaves 46 active.
    EXPECT_EQ(league.Active(0), 46);
    EXPECT_EQ(league.Inactive(0), 7);
    // Surplus: the lowest RB, FB, TE, WR, G, T, DE, DT, CB and S, and two linebackers (the hurt one
    // and the lowest healthy one). The lowest seven: hurt, RB, FB, TE, WR, G and T.
    std::set<int> expected = {hurt};
    for (int position : {kPosRB, kPosFB, kPosTE, kPosWR, kPosG, kPosT}) expected.insert(roster[position][0]);
    std::set<int> inactive;
    for (int i = 0; i < static_cast<int>(league.players.size()); ++i)
        if (league[i][pl::kRosterStatus] == kRosterInactive) inactive.insert(i);
    EXPECT_EQ(inactive, expected);
}

TEST(ManageRoster, ShortPositionsLeaveFewerInactives) {
    struct Case {
        std::vector<std::pair<int, int>> removed;  // position, how many of its lowest to drop
        int listed, active;
    };
    // The full roster has 12 surplus players: one each at RB, FB, TE, WR, G, T, DE, DT, CB and S,
    // plus two linebackers. Case one drops both surplus linebackers, which leaves 10 surplus, so 7
    // of the 51 still sit and 44 are active. Case two also removes the RB, CB, S, DE and DT
    // surplus, which leaves five surplus players, so 5 of the 46 sit and 41 are active.
    const Case cases[] = {
        {{{kPosLB, 2}}, 51, 44},
        {{{kPosLB, 2}, {kPosCB, 1}, {kPosS, 1}, {kPosDE, 1}, {kPosDT, 1}, {kPosRB, 1}}, 46, 41},
    };
    for (const Case& k : cases) {
        League league;
        league.AddScout(0);
        auto roster = league.AddFullRoster(0);
        for (auto [position, n] : k.removed)
            for (int j = 0; j < n; ++j) league[roster[position][static_cast<std::size_t>(j)]][pl::kTeam] = 5;
        league.Logic().ManageRoster(0);
        EXPECT_EQ(league.Active(0) + league.Inactive(0), k.listed);
        EXPECT_EQ(league.Active(0), k.active);
        EXPECT_TRUE(league.Transactions().empty());
    }
}

TEST(ManageRoster, InjuredReserveOnlyForActivePlayersOutMoreThanTwelveWeeks) {
    League league;
    league.AddScout(0);
    auto roster = league.AddFullRoster(0);
    const int extraOut13 = league.Add(0, kPosLB, 600);
    league[extraOut13][pl::kInjuryWeeks] = 13;
    const int out12 = roster[kPosQB][2];
    league[out12][pl::kInjuryWeeks] = 12;
    // The best linebacker, out 13 weeks but game-day inactive: listed, reactivated, then the
    // first of his position's surplus (rated 0) and inactive again.
    const int inactiveOut13 = roster[kPosLB][6];
    league[inactiveOut13][pl::kInjuryWeeks] = 13;
    league[inactiveOut13][pl::kRosterStatus] = kRosterInactive;
    league.Logic().ManageRoster(0);

    // Sending the extra linebacker to reserve brings the team back to the 53 targets, so the
    // reserve move is the only entry in the log.
    EXPECT_EQ(league[extraOut13][pl::kRosterStatus], kRosterInjuredReserve);
    EXPECT_EQ(league[out12][pl::kRosterStatus], kRosterActive);
    EXPECT_EQ(league[inactiveOut13][pl::kRosterStatus], kRosterInactive);
    const std::vector<League::Logged> expected = {
        {league[extraOut13][pl::kLastName], kTransInjuredReserve, 0, kPosLB}};
    EXPECT_EQ(league.Transactions(), expected);
    EXPECT_EQ(league.Active(0), 46);
}

TEST(ManageRoster, FiveQuarterbacksReleaseTheTwoLeastValuableProtectingTheBestScouted) {
    // With a perfect scout a QB's roster value is 6 x (present + future part): the veteran rated
    // 600 is worth 2,700 (+250 as the best scouted), a young 450 with potential 99 2,970, a young
    // 420 with potential 99 2,790.
    struct Case {
        std::vector<int> youngRatings;
        std::vector<int> released;  // indexes into {veteran, young...}
    };
    const Case cases[] = {
        {{450, 450, 420, 420}, {3, 4}},  // the protection keeps the veteran
        {{450, 450, 450, 420}, {0, 4}},  // three others worth more than 2,950: he goes
    };
    for (const Case& k : cases) {
        League league;
        league.AddScout(0);
        std::vector<int> qbs = {league.Add(0, kPosQB, 600, 10)};
        for (int r : k.youngRatings) qbs.push_back(league.Add(0, kPosQB, r, 1, 99));
        league.Logic().ManageRoster(0);
        std::vector<int> released;
        for (std::size_t j = 0; j < qbs.size(); ++j)
            if (league[qbs[j]][pl::kTeam] == kTeamCodeFreeAgent) released.push_back(static_cast<int>(j));
        EXPECT_EQ(released, k.released);
        // There are five quarterbacks against a target of three, so two are released and three
        // stay active.
        EXPECT_EQ(league.Active(0), 3);
    }
}

TEST(ManageRoster, ReleaseClearsTheContractAndBooksDeadMoney) {
    League league;
    league.AddScout(9);
    // A scout for team 9 is enough for ManageRoster to work the human team too.
    const int team = 9;  // the human's team, managed by his scouts
    for (int k = 0; k < 3; ++k) league.Add(team, kPosK, 560);
    const int cut = league.Add(team, kPosK, 400);
    PlayerRecord& p = league[cut];
    p[pl::kUniform] = 7;
    p[pl::kContractYears] = 3;
    p[pl::kBonus] = 40;
    for (int y = 0; y < 3; ++y) p[pl::kSalary + y] = 50;
    p[pl::kCapCharge] = 90;
    p[pl::kContractStatus] = kContractFranchise;
    p[pl::kRosterStatus] = kRosterInactive;
    p[pl::kGrudge] = 1;
    (*league.info)[gi::kDeadMoney + 2 * team] = 5;
    league.Logic().ManageRoster(team);

    // The team's dead money is kept as two ints starting at gi::kDeadMoney + 2 × team. Both are
    // checked after three kickers are released.
    EXPECT_EQ((*league.info)[gi::kDeadMoney + 2 * team], 45);
    EXPECT_EQ((*league.info)[gi::kDeadMoney + 2 * team + 1], 80);
    EXPECT_EQ(p[pl::kTeam], kTeamCodeFreeAgent);
    EXPECT_EQ(p[pl::kUniform], 0);
    EXPECT_EQ(p[pl::kCapCharge], 0);
    for (int f = pl::kContractYears; f <= pl::kSalary + 6; ++f) EXPECT_EQ(p[f], 0) << f;
    EXPECT_EQ(p[pl::kContractStatus], kContractSigned);
    EXPECT_EQ(p[pl::kRosterStatus], kRosterActive);
    EXPECT_EQ(p[pl::kGrudge], 4);
    // The three kickers above the target of one go, the lowest valued first.
    const auto log = league.Transactions();
    ASSERT_EQ(log.size(), 3u);
    // Only the first entry is checked. It must be the 400 kicker, the lowest valued of the four.
    EXPECT_EQ(log[0], (League::Logged{p[pl::kLastName], kTransReleased, team, kPosK}));
}

// Team 0 has no players, so ManageRoster fills it from the free agents, one punter and one kicker.
// A younger player is preferred over a better-seen veteran, and among veterans the higher rating
// wins.
TEST(ManageRoster, SignsOneYearMinimumSalaryFreeAgentsYoungOnesFirst) {
    League league;
    league.AddScout(0);
    // Index 0 is a real player: a young free-agent punter who must be found.
    const int youngPunter = league.AddFreeAgent(kPosP, 450, 1);
    league.AddFreeAgent(kPosP, 620, 9);  // better seen, but a veteran
    const int veteranKicker = league.AddFreeAgent(kPosK, 560, 6);
    league.AddFreeAgent(kPosK, 500, 6);
    league[league.Add(3, kPosK, 625, 1)][pl::kUniform] = 3;  // on another team: not a free agent
    league.Logic().ManageRoster(0);

    // Index 0 must be a valid result, which is why the finder reports "none" as -1.
    ASSERT_EQ(youngPunter, 0);
    for (int signed_ : {youngPunter, veteranKicker}) {
        const PlayerRecord& p = league[signed_];
        EXPECT_EQ(p[pl::kTeam], 1);
        EXPECT_EQ(p[pl::kContractYears], 1);
        EXPECT_EQ(p[pl::kBonus], 0);
        EXPECT_EQ(p[pl::kSalary], kMinSalary);
        EXPECT_EQ(p[pl::kCapCharge], kMinSalary);
        // The punter and kicker take numbers from the 0-19 range that the uniform test gives those
        // positions.
        EXPECT_LT(p[pl::kUniform], 20);
    }
    const std::vector<League::Logged> expected = {
        {league[youngPunter][pl::kLastName], kTransSignedFreeAgent, 0, kPosP},
        {league[veteranKicker][pl::kLastName], kTransSignedFreeAgent, 0, kPosK},
    };
    EXPECT_EQ(league.Transactions(), expected);
    // After the signings, the veteran punter at index 1 is the best free agent left. No free
    // quarterback exists, so -1 comes back.
    EXPECT_EQ(league.Logic().FindBestFreeAgent(kPosP, 0), 1);
    EXPECT_EQ(league.Logic().FindBestFreeAgent(kPosQB, 0), -1);
}

// =============================================================================================
// Discounted contracts, signings and upgrades.

struct Asked {
    // ContractDemand fills nine ints. The tests treat out[0] as the total bonus asked and out[1]
    // to out[7] as the season salaries; years counts the seasons with a positive salary.
    std::array<int, 9> out{};
    int years = 0;
};
// Passes the player's own rating, position, experience, birth year, draft code, starts and cap
// charge, so the ask matches what SignFreeAgent will see for him.
Asked AskOf(League& league, int i) {
    Asked a;
    const PlayerRecord& p = league[i];
    league.Logic().ContractDemand(p[pl::kOverall], p[pl::kPosition], p[pl::kExperience], p[pl::kBirthYear],
                                  p[pl::kDraftCode], p[pl::kAllTimeStarts], p[pl::kCapCharge], a.out.data());
    for (int y = 1; y <= 7; ++y)
        if (a.out[static_cast<std::size_t>(y)] > 0) ++a.years;
    return a;
}

TEST(SignFreeAgent, DiscountFloorByWeekNeverBelowOneNorUnderTheMinimumSalary) {
    struct Case {
        int week, floor;
    };
    // The lowest draws everywhere: the floor is its low end, every part is cut to the floor.
    const Case cases[] = {{1, 86}, {6, 66}, {10, 50}, {22, 2}, {23, 1}, {26, 1}};
    // With every draw at its lowest, the floor comes to 90 − 4 × week, never below 1. Week 6 gives
    // 66, week 22 gives 2, and week 23 would give −2, which is raised to 1.
    for (const Case& k : cases) {
        League league;
        league.AddScout(0);
        (*league.info)[gi::kWeek] = k.week;
        const int fa = league.AddFreeAgent(kPosQB, 600, 8);
        league[fa][pl::kAllTimeStarts] = 100;
        const Asked ask = AskOf(league, fa);
        ASSERT_GE(ask.years, 2);
        FixedRaw raw(kRawLowest);
        ASSERT_EQ(league.Logic().SignFreeAgent(0, fa, 0), 0);
        EXPECT_EQ(raw.draws, 1 + 1 + ask.years + 1);  // floor, bonus, each season, uniform

        const PlayerRecord& p = league[fa];
        // The total bonus is cut to floor percent, then split across the years by integer
        // division. For example, a floor of 66 on a 300 ask over 3 years books 198 and 66 a
        // season.
        const int totalBonus = k.floor * ask.out[0] / 100;
        EXPECT_EQ(p[pl::kContractYears], ask.years);
        EXPECT_EQ(p[pl::kBonus], totalBonus / ask.years) << k.week;
        for (int y = 0; y < 7; ++y) {
            const int asked = ask.out[static_cast<std::size_t>(y + 1)];
            // A discounted salary below the league minimum is raised back to kMinSalary, and
            // seasons past the contract stay 0.
            const int expected = y < ask.years ? std::max(k.floor * asked / 100, kMinSalary) : 0;
            EXPECT_EQ(p[pl::kSalary + y], expected) << k.week << " " << y;
        }
        // The cap charge is one season's bonus share plus the first salary, and the whole bonus
        // goes to the team's bonus finance entry.
        EXPECT_EQ(p[pl::kCapCharge], p[pl::kBonus] + p[pl::kSalary]);
        EXPECT_EQ(league.info->Finance(kFinBonuses, 0), totalBonus);
        EXPECT_EQ(p[pl::kTeam], 1);
        EXPECT_EQ(p[pl::kUniform], 0);  // the first of the free numbers 0-19
        EXPECT_EQ(league.Transactions().size(), 1u);
    }
}

TEST(SignFreeAgent, CapTestCountsActivePayrollAndDeadMoney) {
    League league;
    league.AddScout(0);
    league.Add(0, kPosQB, 500);  // cap charge 30
    const int hurt = league.Add(0, kPosRB, 500);
    league[hurt][pl::kRosterStatus] = kRosterInjuredReserve;
    league[hurt][pl::kCapCharge] = 5000;  // left out of this payroll
    (*league.info)[gi::kDeadMoney] = 100;
    const int fa = league.AddFreeAgent(kPosWR, 560, 6);
    const Asked ask = AskOf(league, fa);
    // The largest first-season charge he could get, with no discount: the bonus share plus the
    // first salary.
    const int mostNewCharge = ask.out[0] / ask.years + ask.out[1];

    // Room for the undiscounted contract: signed.
    (*league.info)[gi::kSalaryCap] = (130 + mostNewCharge) / 10 + 1;
    // Payroll is the active quarterback's 30 plus 100 of dead money, or 130; the 5000 on injured
    // reserve is left out. The cap is set just above (130 + mostNewCharge) / 10. For example, a
    // charge of 200 gives a cap of 34, which allows 340.
    EXPECT_EQ(league.Logic().SignFreeAgent(0, fa, 0), 0);
    EXPECT_EQ(league[fa][pl::kTeam], 1);

    // No room at all: refused, nothing changes; with the cap test off he is signed anyway.
    League tight;
    tight.AddScout(0);
    tight.Add(0, kPosQB, 500);
    const int fa2 = tight.AddFreeAgent(kPosWR, 560, 6);
    (*tight.info)[gi::kSalaryCap] = 1;
    const PlayerRecord before = tight[fa2];
    // A cap of 1 allows only 10, and the quarterback's 30 already exceeds it. The signing is
    // refused with result 1, and the record, the bonus finances and the log all stay untouched.
    EXPECT_EQ(tight.Logic().SignFreeAgent(0, fa2, 0), 1);
    EXPECT_EQ(tight[fa2], before);
    EXPECT_EQ(tight.info->Finance(kFinBonuses, 0), 0);
    EXPECT_TRUE(tight.Transactions().empty());
    // With the last argument set to 1, the cap test is skipped and the same player is signed.
    EXPECT_EQ(tight.Logic().SignFreeAgent(0, fa2, 1), 0);
    EXPECT_EQ(tight[fa2][pl::kTeam], 1);
    EXPECT_GT(tight[fa2][pl::kCapCharge], 10);
}

// This player already has team code 1, so signing him rewrites only his contract. His team and
// uniform stay, and nothing is logged.
TEST(SignFreeAgent, AnotherTeamsPlayerOnlyGetsTheContract) {
    League league;
    league.AddScout(0);
    const int own = league.Add(0, kPosTE, 520);
    league[own][pl::kUniform] = 88;
    league.Logic().SignFreeAgent(0, own, 1);
    EXPECT_EQ(league[own][pl::kTeam], 1);
    EXPECT_EQ(league[own][pl::kUniform], 88);
    EXPECT_TRUE(league.Transactions().empty());
    EXPECT_GE(league[own][pl::kSalary], kMinSalary);
}

// A full roster worth 330 a player (rated 520, 5 seasons) whose safeties are worth only 200 (rated
// 400, 10 seasons), and a free-agent safety.
struct UpgradeCase {
    // what labels the case in failure messages. The candidate's rating, experience and potential
    // set his value against the safeties'.
    const char* what;
    int rating, experience, potential;
    bool noQuarterbacks;
    int cap;
    int injuredCharge;  // cap charge of an injured-reserve player, counted in this payroll
    bool upgraded;
};

// Each case builds the 53 targets, with every player rated 520 over 5 seasons except the safeties,
// who are 400 over 10. The free-agent safety must replace the lowest safety only in the first
// case.
TEST(UpgradeWeakestPosition, SwapsTheWeakestIncumbentOnlyWhenEveryTestPasses) {
    const UpgradeCase cases[] = {
        {"worth 290 and scouted lower", 390, 1, 40, false, 1000, 0, true},
        {"worth 310 but scouted higher", 410, 1, 40, false, 1000, 0, false},
        {"worth 195, less than 20 more", 390, 1, 2, false, 1000, 0, false},
        {"no quarterbacks: QB is weakest", 390, 1, 40, true, 1000, 0, false},
        {"payroll with injured reserve over the cap", 390, 1, 40, false, 400, 2500, false},
    };
    for (const UpgradeCase& k : cases) {
        League league;
        league.AddScout(0);
        // A base of 0 is fine, because every rating and experience is overwritten just below.
        auto roster = league.AddFullRoster(0, 0);
        for (auto& [position, players] : roster) {
            for (int i : players) {
                league[i][pl::kOverall] = position == kPosS ? 400 : 520;
                league[i][pl::kExperience] = position == kPosS ? 10 : 5;
                // Moving the quarterbacks to team code 5 leaves QB as the weakest position, so the
                // safety upgrade is not tried.
                if (k.noQuarterbacks && position == kPosQB) league[i][pl::kTeam] = 5;
            }
        }
        const int hurt = league.Add(0, kPosS, 380, 10);  // the least valuable, but not an incumbent
        league[hurt][pl::kRosterStatus] = kRosterInjuredReserve;
        // In the last case the cap of 400 allows 4000. The 53 players at 30 each come to 1590, and
        // adding 2500 makes 4090, over the cap, so the upgrade is refused.
        league[hurt][pl::kCapCharge] = k.injuredCharge;
        (*league.info)[gi::kSalaryCap] = k.cap;
        const int candidate = league.AddFreeAgent(kPosS, k.rating, k.experience, k.potential);
        const int incumbent = roster[kPosS][0];
        league.Logic().UpgradeWeakestPosition(0);

        if (!k.upgraded) {
            EXPECT_EQ(league[candidate][pl::kTeam], kTeamCodeFreeAgent) << k.what;
            EXPECT_EQ(league[incumbent][pl::kTeam], 1) << k.what;
            EXPECT_TRUE(league.Transactions().empty()) << k.what;
            // A plain signing leaves injured reserve out of the payroll and fits.
            if (k.injuredCharge > 0) {
                // Without reserve, the payroll of 1590 is well under 4000, so a plain signing of
                // the same candidate succeeds.
                EXPECT_EQ(league.Logic().SignFreeAgent(0, candidate, 0), 0);
            }
            continue;
        }
        EXPECT_EQ(league[incumbent][pl::kTeam], kTeamCodeFreeAgent);
        EXPECT_EQ(league[candidate][pl::kTeam], 1);
        const int uniform = league[candidate][pl::kUniform];
        // A safety takes a number from the 20-49 range.
        EXPECT_TRUE(uniform >= 20 && uniform <= 49) << uniform;
        EXPECT_GE(league[candidate][pl::kSalary], kMinSalary);
        EXPECT_EQ(league[candidate][pl::kCapCharge],
                  league[candidate][pl::kBonus] + league[candidate][pl::kSalary]);
        const std::vector<League::Logged> expected = {
            {league[incumbent][pl::kLastName], kTransReleased, 0, kPosS},
            {league[candidate][pl::kLastName], kTransSignedFreeAgent, 0, kPosS},
        };
        EXPECT_EQ(league.Transactions(), expected);
    }
}

// =============================================================================================
// The view's best scouted free agent.

TEST(FindBestScoutedFreeAgent, HighestScoutedFreeAgentOrMinusOne) {
    // Only team 2's scout exists, and the view is asked for team 2.
    League league;
    league.AddScout(2);
    league.AddFreeAgent(kPosQB, 560);  // index 0
    league.AddFreeAgent(kPosQB, 540);
    league.Add(4, kPosQB, 620);  // on a team
    league.AddFreeAgent(kPosRB, 600);
    league.AddFreeAgent(kPosRB, 610);
    league.AddFreeAgent(kPosK, 375);  // scouted 0: never chosen

    // The view gets its own copies of the players and of the one scout, so later changes to the
    // league do not reach it.
    CGridletView view;
    view.m_playerCount = static_cast<int>(league.players.size());
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(league.players.size());
    std::copy(league.players.begin(), league.players.end(), view.m_pPlayers.get());
    view.m_scoutCount = 1;
    view.m_pScouts = std::make_unique<ScoutRecord[]>(1);
    view.m_pScouts[0] = league.scouts[0];

    // The 620 quarterback is on a team, so the 560 free agent at index 0 wins. For running backs,
    // 610 at index 4 wins.
    EXPECT_EQ(view.FindBestScoutedFreeAgent(kPosQB, 2), 0);
    EXPECT_EQ(view.FindBestScoutedFreeAgent(kPosRB, 2), 4);
    EXPECT_EQ(view.FindBestScoutedFreeAgent(kPosK, 2), -1);
    EXPECT_EQ(view.FindBestScoutedFreeAgent(kPosS, 2), -1);
}

// =============================================================================================
// A generated league: after the roster work every team is legal and has a complete depth chart.

void GenerateLeague(League& league, int teams) {
    (*league.info)[gi::kSalaryCap] = 420;
    // The cap of 420 allows a payroll of 4200. Each team's scout gets random skills from 20 to 95
    // rather than perfect ones.
    for (int t = 0; t < teams; ++t) {
        league.AddScout(t, 0);  // skills are drawn below
        for (int f = staff::kSkillFirst; f <= staff::kSkillYoung; ++f)
            league.scouts.back()[f] = league.logic.RandomInRange(20, 95);
        // Between 40 and 60 players with random positions, at least a few of each.
        const int size = league.logic.RandomInRange(40, 60);
        for (int k = 0; k < size; ++k) {
            // The first 15 players take positions 1 to 15 in turn, so every position has at least
            // one; the rest are drawn at random.
            const int position = k < 15 ? k + 1 : league.logic.RandomInRange(kPosQB, kPosS);
            const int i = league.Add(t, position, league.logic.RandomInRange(400, 600),
                                     league.logic.RandomInRange(1, 12), league.logic.RandomInRange(1, 99));
            PlayerRecord& p = league[i];
            p[pl::kUniform] = league.logic.RandomInRange(0, 99);
            p[pl::kContractYears] = league.logic.RandomInRange(1, 4);
            p[pl::kBonus] = league.logic.RandomInRange(0, 10);
            p[pl::kSalary] = league.logic.RandomInRange(kMinSalary, 50);
            p[pl::kCapCharge] = p[pl::kBonus] + p[pl::kSalary];
            p[pl::kPuntReturns] = league.logic.RandomInRange(300, 600);
            p[pl::kKickReturns] = league.logic.RandomInRange(300, 600);
            // About one player in ten is hurt, for 1-16 weeks, so some are out more than 12 weeks.
            if (league.logic.RandomInRange(0, 9) == 0)
                p[pl::kInjuryWeeks] = league.logic.RandomInRange(1, 16);
        }
    }
    // Each position gets 6 × teams free agents, from which short rosters can sign.
    for (int position = kPosQB; position <= kPosS; ++position)
        for (int k = 0; k < 6 * teams; ++k)
            league.AddFreeAgent(position, league.logic.RandomInRange(380, 560),
                                league.logic.RandomInRange(1, 10), league.logic.RandomInRange(1, 99));
}

// The slots a game needs filled under the team's front.
bool SlotNeeded(int slot, int front) {
    // The front slot holds a flag, not a player id.
    if (slot == dc::kFront) return false;
    // These are the same unused groups as in the front test: front 0 leaves 51-53 and 60-65 alone,
    // and front 1 leaves 45-50 and 57-59 alone.
    if (front == 0) return !(slot >= 51 && slot <= 53) && !(slot >= 60 && slot <= 65);
    return !(slot >= 45 && slot <= 50) && !(slot >= 57 && slot <= 59);
}

TEST(RosterWork, GeneratedLeagueEndsWithLegalRostersAndCompleteDepthCharts) {
    // A fixed seed makes the generated league the same on every run.
    sys::Srand(2024);
    constexpr int kTeams = 6;
    League league;
    GenerateLeague(league, kTeams);
    // Every roster is managed before any depth chart is built, so each chart sees the final
    // rosters.
    for (int t = 0; t < kTeams; ++t) league.Logic().ManageRoster(t);
    for (int t = 0; t < kTeams; ++t) league.Logic().BuildDepthChart(t);

    for (int t = 0; t < kTeams; ++t) {
        SCOPED_TRACE(t);
        for (int position = kPosQB; position <= kPosS; ++position) {
            // Each position must end exactly at its target once injured-reserve players are left
            // out.
            EXPECT_EQ(league.Count(t,
                                   [&](const PlayerRecord& p) {
                                       return p[pl::kPosition] == position &&
                                              p[pl::kRosterStatus] != kRosterInjuredReserve;
                                   }),
                      kTargets[position])
                << position;
        }
        EXPECT_EQ(league.Active(t), 46);
        EXPECT_EQ(league.Inactive(t), 7);
        EXPECT_EQ(league.Count(t,
                               [](const PlayerRecord& p) {
                                   return p[pl::kRosterStatus] == kRosterActive && p[pl::kInjuryWeeks] > 12;
                               }),
                  0);
        // Payroll starts from the first of the team's two dead-money ints, then adds each of its
        // players' cap charges, injured reserve included.
        std::int64_t payroll = (*league.info)[gi::kDeadMoney + 2 * t];
        std::set<int> uniforms;
        for (const PlayerRecord& p : league.players) {
            if (p[pl::kTeam] != t + 1) continue;
            payroll += p[pl::kCapCharge];
            EXPECT_GT(p[pl::kContractYears], 0);
        }
        // The cap is kept in tens, so payroll is compared against ten times it.
        EXPECT_LE(payroll, (*league.info)[gi::kSalaryCap] * 10);

        const std::int32_t* chart = league.Chart(t);
        const int front = chart[dc::kFront];
        ASSERT_TRUE(front == 0 || front == 1);
        for (int s = 0; s < kDepthChartInts; ++s) {
            if (!SlotNeeded(s, front)) continue;
            // Each slot the front needs must hold the id of an active player on this team.
            const auto who = std::find_if(league.players.begin(), league.players.end(),
                                          [&](const PlayerRecord& p) { return p[pl::kId] == chart[s]; });
            ASSERT_NE(who, league.players.end()) << "slot " << s;
            EXPECT_EQ((*who)[pl::kTeam], t + 1) << "slot " << s;
            EXPECT_EQ((*who)[pl::kRosterStatus], kRosterActive) << "slot " << s;
        }
    }
}

}  // namespace
