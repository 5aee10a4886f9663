// The rollover's stadium pass: the standing's effect on the fans, the market's drift, price rises
// and the opening of stadium projects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/PlayerTestLeague.h"

using engine_fixture::DrawTrace;
using engine_fixture::ScriptedDraws;
using testleague::League;

namespace {

constexpr int kYear = testleague::kYear;
constexpr int kLow = 0;               // every draw gives the bottom of its range
constexpr int kHigh = sys::kRandMax;  // every draw gives the top of its range

// A league of `teams` teams, the last `joined` of them joining this season. The draft order puts the
// joining teams first (the last to join first) and then team 0 (the worst) up to the champion. Every
// stadium is plain (type 1, no boxes or club seats) with loyalty 60, support 50, cost factor 20,
// income 600, competition 50, and an attendance that fell; the human's team is slot 41.
struct StadiumLeague {
    League league{0};
    CGridletView& view = league.view;
    std::array<int, kMaxTeams> lastAttendance{};

    StadiumLeague(int teams, int joined = 0) {
        CGameInfo& info = league.Info();
        info[gi::kTeamCount] = teams;
        info[gi::kHumanTeam] = kMaxTeams - 1;
        view.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
        for (int t = 0; t < kMaxTeams; ++t) {
            view.m_entryYear[static_cast<std::size_t>(t)] = t < teams - joined ? 1990 : kYear + (t >= teams);
            StadiumRecord& s = Stadium(t);
            s[sd::kType] = 1;
            s[sd::kFanLoyalty] = 60;
            s[sd::kPublicSupport] = 50;
            s[sd::kCostFactor] = 20;
            s[sd::kFamilyIncome] = 600;
            s[sd::kCompetition] = 50;
            s[sd::kLastAttendance] = 500;
            lastAttendance[static_cast<std::size_t>(t)] = 501;
            for (int i = sd::kPriceUpperDeck; i <= sd::kPriceSidelines; ++i) s[i] = 50;
        }
        int slot = 0;
        for (int t = teams - 1; t >= teams - joined; --t) info.DraftOrder(0, slot++) = t;
        for (int t = 0; t < teams - joined; ++t) info.DraftOrder(0, slot++) = t;
    }
    StadiumRecord& Stadium(int t) { return view.m_pStadiums[t]; }
    void Run(int raw) {
        ScriptedDraws script({}, raw);
        view.RollOverStadiums(lastAttendance);
    }
};

struct StandingCase {
    const char* name;
    int teams, joined, raw, team;
    int loyalty, support, costFactor;  // changes
};

TEST(YearEndStadiums, StandingMovesLoyaltySupportAndTheChampionsCost) {
    // The cost factor also rises by the draw of 0..2 every slot takes.
    // clang-format off
    const StandingCase cases[] = {
        {"worst team, lowest draws", 30, 0, kLow, 0, -5, -12, 0},
        {"worst team, highest draws", 30, 0, kHigh, 0, -3, -6, 2},
        {"slot 6", 30, 0, kHigh, 6, -1, -2, 2},
        {"slot 27", 30, 0, kLow, 27, 1, 5, 0},
        {"runner-up", 30, 0, kLow, 28, 3, 8, 0},
        {"champion, lowest draws", 30, 0, kLow, 29, 5, 12, 1},
        {"champion, highest draws", 30, 0, kHigh, 29, 8, 20, 3},
        {"a joining team is skipped", 31, 1, kLow, 30, 0, 0, 0},
        {"the worst old team still takes the first row", 31, 1, kLow, 0, -5, -12, 0},
        {"runner-up of a grown league", 31, 1, kLow, 28, 3, 8, 0},
        {"champion of a grown league", 31, 1, kLow, 29, 5, 12, 1},
        {"runner-up of 20 teams takes two rows", 20, 0, kLow, 18, -1 + 3, -1 + 8, 0},
        {"champion of 20 teams takes two rows", 20, 0, kHigh, 19, 2 + 8, 5 + 20, 3},
    };
    // clang-format on
    for (const StandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        StadiumLeague league(c.teams, c.joined);
        league.Run(c.raw);
        const StadiumRecord& s = league.Stadium(c.team);
        EXPECT_EQ(s[sd::kFanLoyalty] - 60, c.loyalty);
        EXPECT_EQ(s[sd::kPublicSupport] - 50, c.support);
        EXPECT_EQ(s[sd::kCostFactor] - 20, c.costFactor);
    }
}

TEST(YearEndStadiums, MarketsStayWithinTheirBounds) {
    for (int raw : {kLow, kHigh}) {
        SCOPED_TRACE(raw);
        StadiumLeague league(30);
        StadiumRecord& worst = league.Stadium(0);
        StadiumRecord& champion = league.Stadium(29);
        worst[sd::kFanLoyalty] = 31;
        worst[sd::kPublicSupport] = 5;
        worst[sd::kCompetition] = 1;
        worst[sd::kFamilyIncome] = 410;
        champion[sd::kFanLoyalty] = 99;
        champion[sd::kPublicSupport] = 95;
        champion[sd::kCompetition] = 99;
        champion[sd::kFamilyIncome] = 990;
        league.Stadium(5)[sd::kType] = 4;
        league.Run(raw);
        EXPECT_EQ(worst[sd::kFanLoyalty], 30);
        EXPECT_EQ(worst[sd::kPublicSupport], 0);
        EXPECT_EQ(worst[sd::kCompetition], raw == kLow ? 0 : 4);
        EXPECT_EQ(worst[sd::kFamilyIncome], raw == kLow ? 400 : 435);
        EXPECT_EQ(champion[sd::kFanLoyalty], 100);
        EXPECT_EQ(champion[sd::kPublicSupport], 100);
        EXPECT_EQ(champion[sd::kCompetition], raw == kLow ? 96 : 100);
        EXPECT_EQ(champion[sd::kFamilyIncome], raw == kLow ? 965 : 999);
        // A type-4 stadium in slot 5 gains up to 2 before its slot takes 3 to 5.
        EXPECT_EQ(league.Stadium(5)[sd::kFanLoyalty], raw == kLow ? 55 : 59);
    }
}

struct PriceCase {
    const char* name;
    int team;
    bool human;
    int attendance, remembered;
    bool rises;
};

TEST(YearEndStadiums, PricesRiseWhereAttendanceHeldUp) {
    // clang-format off
    const PriceCase cases[] = {
        {"computer team, attendance held", 3, false, 540, 540, true},
        {"computer team, attendance fell", 3, false, 539, 540, false},
        {"human team", 3, true, 600, 540, false},
        {"a slot not yet in the league compares its own figure", 35, false, 100, 999, true},
    };
    // clang-format on
    for (const PriceCase& c : cases) {
        SCOPED_TRACE(c.name);
        StadiumLeague league(30);
        const int team = c.team;
        if (c.human) league.league.Info()[gi::kHumanTeam] = team;
        StadiumRecord& s = league.Stadium(team);
        s[sd::kLastAttendance] = c.attendance;
        league.lastAttendance[static_cast<std::size_t>(team)] = c.remembered;
        s[sd::kClubSeats] = 20;
        s[sd::kLuxuryBoxes] = 10;
        s[sd::kVrBoxes] = 0;
        s[sd::kPriceClubSeat] = 100;
        s[sd::kPriceLuxuryBox] = 200;
        s[sd::kPriceVrBox] = 300;
        s[sd::kSeatLicence] = 9998;
        s[sd::kPriceUpperDeck] = 3;
        const StadiumRecord before = s;
        league.Run(kHigh);  // the cost factor rises by 2
        const int rise = c.rises ? 1 : 0;
        EXPECT_EQ(s[sd::kPriceUpperDeck], 3 + 6 * rise);
        EXPECT_EQ(s[sd::kPriceSidelines], 50 + 6 * rise);
        EXPECT_EQ(s[sd::kPriceClubSeat], 100 + 4 * rise);
        EXPECT_EQ(s[sd::kPriceLuxuryBox], 200 + 15 * rise);
        EXPECT_EQ(s[sd::kPriceVrBox], 300);  // no VR boxes
        EXPECT_EQ(s[sd::kSeatLicence], c.rises ? 9999 : 9998);
        EXPECT_EQ(s[sd::kCostFactor], before[sd::kCostFactor] + 2 + (team == 29 ? 1 : 0));
    }
}

TEST(YearEndStadiums, SeatPricesNeverFallBelowFive) {
    StadiumLeague league(30);
    StadiumRecord& s = league.Stadium(4);
    s[sd::kLastAttendance] = 600;
    s[sd::kPriceEndZone] = 5;
    league.Run(kLow);  // no cost rise: each seat price moves by -1
    EXPECT_EQ(s[sd::kPriceEndZone], 5);
    EXPECT_EQ(s[sd::kPriceUpperDeck], 49);
}

// Team 1 (the human's) opens a new stadium this year; team 2 has the league's highest cost factor.
struct ProjectLeague : StadiumLeague {
    ProjectLeague(int year, int kind) : StadiumLeague(4) {
        league.Info()[gi::kYear] = year;
        league.Info()[gi::kHumanTeam] = 1;
        for (int t = 0; t < 4; ++t) view.m_entryYear[static_cast<std::size_t>(t)] = 1990;
        Stadium(2)[sd::kCostFactor] = 30;
        Stadium(1)[sd::kCostFactor] = 10;
        StadiumRecord& s = Stadium(1);
        s[sd::kPlanState] = 1;
        s[sd::kPlanCompletionYear] = year;
        s[sd::kPlanKind] = kind;
        s[sd::kPlanType] = 2;
        s[sd::kPlanCapacity] = 700;
        s[sd::kPlanLuxuryBoxes] = 10;
        s[sd::kPlanClubSeats] = 20;
        s[sd::kPlanVrBoxes] = 70;
        s[sd::kPlanMoney] = 4000;
        s[sd::kFanLoyalty] = 97;
        Stadium(2)[sd::kLuxuryBoxes] = 10;
    }
};

struct CostCase {
    const char* name;
    int year;
    int plannedType;
    int ownLuxuryBoxes;  // planned
    int topLuxuryBoxes;
    int ownIncome, topIncome;
    int raw;
    int offset;  // the new cost factor less the top team's
};

TEST(YearEndStadiums, NewStadiumCostFactorFollowsTheLeadingMarket) {
    // Incomes drift by the same draw for both teams before the comparison.
    // clang-format off
    const CostCase cases[] = {
        {"2024 compares luxury boxes: as many", 2024, 2, 10, 10, 600, 600, kHigh, 5 + 2},
        {"2025 compares VR boxes: 70 more", 2025, 2, 10, 10, 600, 600, kHigh, 10 + 2},
        {"type 3 raises both bounds", 2025, 3, 10, 10, 600, 600, kHigh, 10 + 5 + 2},
        {"fewer luxury boxes, lowest draw", 2024, 2, 0, 50, 600, 600, kLow, -5 + 2},
        {"far fewer luxury boxes, lowest draw", 2024, 2, 0, 51, 600, 600, kLow, -10 + 2},
        {"far poorer market", 2024, 2, 10, 10, 600, 900, kHigh, 5 - 6 - 4},
        {"somewhat poorer market", 2024, 2, 10, 10, 600, 650, kHigh, 5 - 3},
        {"far richer market", 2024, 2, 10, 10, 900, 600, kHigh, 5 + 5 + 3},
    };
    // clang-format on
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectLeague league(c.year, 2);
        StadiumRecord& own = league.Stadium(1);
        own[sd::kPlanType] = c.plannedType;
        own[sd::kPlanLuxuryBoxes] = c.ownLuxuryBoxes;
        own[sd::kFamilyIncome] = c.ownIncome;
        league.Stadium(2)[sd::kLuxuryBoxes] = c.topLuxuryBoxes;
        league.Stadium(2)[sd::kFamilyIncome] = c.topIncome;
        league.Run(c.raw);
        EXPECT_EQ(own[sd::kCostFactor], league.Stadium(2)[sd::kCostFactor] + c.offset);
        EXPECT_EQ(own[sd::kType], c.plannedType);
        EXPECT_EQ(own[sd::kYearOpened], c.year);
    }
}

TEST(YearEndStadiums, NewStadiumTakesTheLeaguesSecondHighestPrices) {
    ProjectLeague league(kYear, 2);
    // Fields 12..19 of teams 0..3; team 1 opens the stadium. No computer team's price rises first.
    const int prices[4][8] = {
        {40, 0, 20, 60, 12, 100, 0, 5},
        {10, 0, 90, 10, 0, 0, 0, 0},
        {40, 50, 30, 50, 15, 200, 300, 8},
        {30, 0, 25, 40, 10, 150, 0, 0},
    };
    for (int t = 0; t < 4; ++t)
        for (int i = 0; i < 8; ++i) league.Stadium(t)[sd::kPriceUpperDeck + i] = prices[t][i];
    league.Stadium(1)[sd::kPlanVrBoxes] = 0;
    // Team 1 is the champion: its loyalty of 97 moves by -5 and +5 before the new stadium's +5.
    league.league.Info().DraftOrder(0, 1) = 3;
    league.league.Info().DraftOrder(0, 3) = 1;
    league.Run(kLow);  // the seat licence stays
    const StadiumRecord& s = league.Stadium(1);
    const int want[8] = {40, 0, 30, 50, 12, 150, 0, 5};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(s[sd::kPriceUpperDeck + i], want[i]) << "int " << 12 + i;
    EXPECT_EQ(s[sd::kCapacity], 700);
    EXPECT_EQ(s[sd::kLuxuryBoxes], 10);
    EXPECT_EQ(s[sd::kClubSeats], 20);
    EXPECT_EQ(s[sd::kVrBoxes], 0);
    EXPECT_EQ(s[sd::kFanLoyalty], 100);
    EXPECT_EQ(s[sd::kPublicSupport], 0);
    for (int i = sd::kPlanState; i <= sd::kPlanType; ++i) EXPECT_EQ(s[i], 0) << "int " << i;
    EXPECT_EQ(s[sd::kPlanMoney], 4000);
}

struct RenovationCase {
    const char* name;
    int team;
    int completionYear;
    bool opens, pricesRise;
};

TEST(YearEndStadiums, RenovationRaisesCostsAndComputerTeamsPrices) {
    // clang-format off
    const RenovationCase cases[] = {
        {"computer team", 2, kYear, true, true},
        {"human team", 1, kYear, true, false},
        {"completion next year", 2, kYear + 1, false, false},
    };
    // clang-format on
    for (const RenovationCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectLeague league(kYear, 1);
        StadiumRecord& s = league.Stadium(c.team);
        const StadiumRecord plan = league.Stadium(1);
        for (int i = sd::kPlanState; i <= sd::kPlanMoney; ++i) s[i] = plan[i];
        s[sd::kPlanCompletionYear] = c.completionYear;
        if (c.team != 1) league.Stadium(1)[sd::kPlanState] = 0;
        s[sd::kFanLoyalty] = 60;
        s[sd::kClubSeats] = 1;
        s[sd::kPriceClubSeat] = 100;
        s[sd::kPriceLuxuryBox] = 200;
        s[sd::kPriceVrBox] = 300;
        s[sd::kSeatLicence] = 10;
        const StadiumRecord before = s;
        league.Run(kHigh);  // the renovation's cost rise is 12; no price rose before it
        EXPECT_EQ(s[sd::kPlanState], c.opens ? 0 : 1);
        EXPECT_EQ(s[sd::kCapacity], c.opens ? 700 : 0);
        EXPECT_EQ(s[sd::kCostFactor] - before[sd::kCostFactor], 2 + (c.opens ? 12 : 0));
        const int rise = c.pricesRise ? 1 : 0;
        EXPECT_EQ(s[sd::kPriceMezzanine], 50 + 25 * rise);
        EXPECT_EQ(s[sd::kPriceClubSeat], 100 + 14 * rise);
        EXPECT_EQ(s[sd::kPriceLuxuryBox], 200 + 65 * rise);
        EXPECT_EQ(s[sd::kPriceVrBox], 300 + 91 * rise);
        EXPECT_EQ(s[sd::kSeatLicence], 10 + 26 * rise);
    }
}

TEST(YearEndStadiums, DrawsInOrder) {
    StadiumLeague league(2);
    league.Stadium(1)[sd::kType] = 3;
    DrawTrace trace;
    league.Run(kLow);
    const std::vector<std::string> want = {
        "0-1",                                                        // team 1's type
        "-5--3", "-12--6", "3-6",  "8-14",                            // slot 0: first row and runner-up
        "-5--3", "-12--6", "5-8",  "12-20",                           // slot 1: first row and champion
        "-3-3",  "-25-25", "-3-3", "-25-25",                          // drift
        "0-2",   "0-2",    "0-2",  "-1-1",   "-1-1", "-1-1", "-1-1",  // slots 0, 1 fell; slot 2 idle
    };
    const std::vector<std::string> got = trace.Ranges();
    ASSERT_GE(got.size(), want.size());
    EXPECT_EQ(std::vector<std::string>(got.begin(), got.begin() + static_cast<long>(want.size())), want);
}

}  // namespace
