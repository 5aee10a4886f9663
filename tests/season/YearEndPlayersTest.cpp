// The rollover's player pass: retirements, the hall of fame, contracts and the compacted array.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/PlayerTestLeague.h"

using engine_fixture::DrawTrace;
using engine_fixture::RawFor;
using engine_fixture::ScriptedDraws;
using engine_fixture::WantedDraw;
using testleague::League;

namespace {

// The rollover ages each player into this year, so expected birth years, hall-of-fame years and
// retirement ages are all reckoned from it.
constexpr int kYear = testleague::kYear;  // the new season's year
constexpr int kMinSalary = testleague::kMinSalary;

// A player who played and started this season on team index 2, ready to be aged.
PlayerRecord Veteran(int position, int experienceBefore, int entryAge) {
    // Value-initialised, so every field not set below is zero: no injury, no bonus, no salary, no
    // career totals.
    PlayerRecord p{};
    p[pl::kLastName] = 100 + position;
    p[pl::kFirstName] = 200 + position;
    p[pl::kPosition] = position;
    // Team codes are one above the team index: code 3 is logged as team 2 when he retires.
    p[pl::kTeam] = 3;
    p[pl::kExperience] = experienceBefore;
    // Places his entry at `entryAge` with `experienceBefore + 1` seasons played, counting the one
    // just ending; Veteran(kPosQB, 4, 28) is born in kYear - 33.
    p[pl::kBirthYear] = kYear - entryAge - (experienceBefore + 1);
    // Sixteen games and sixteen starts make him a player who played and started, so the cases
    // reach the other retirement branches only by zeroing these fields.
    p[pl::kSeaGames] = 16;
    p[pl::kSeaStarts] = 16;
    p[pl::kContractYears] = 3;
    return p;
}

// Turns each wanted (lo, hi, value) into the raw generator output that draws that value in that
// range, so the script answers the decision's draws in order.
std::vector<int> Raws(const std::vector<WantedDraw>& wanted) {
    std::vector<int> raws;
    for (const WantedDraw& w : wanted) raws.push_back(RawFor(w.lo, w.hi, w.value));
    return raws;
}

struct RetireCase {
    const char* name;
    PlayerRecord player;
    std::vector<WantedDraw> draws;  // exactly the draws the decision makes, in order
    bool retires;
};

// Works on a copy, so shared bases such as `kicker` stay untouched between cases.
PlayerRecord With(PlayerRecord p, std::initializer_list<std::pair<int, int>> fields) {
    for (const auto& [field, value] : fields) p[field] = value;
    return p;
}

TEST(YearEndPlayers, RetirementDecision) {
    const PlayerRecord kicker = Veteran(kPosK, 0, 22);
    const PlayerRecord qb = Veteran(kPosQB, 0, 22);
    // clang-format off
    const RetireCase cases[] = {
        // A kicker (career length 16) who played: years 17 and 18 are safe, 19 is a 1-in-3, 20 ends it.
        {"kicker, career year 17", With(kicker, {{pl::kExperience, 16}}), {}, false},
        {"kicker, career year 18", With(kicker, {{pl::kExperience, 17}}), {}, false},
        {"kicker, career year 19, drawn 1", With(kicker, {{pl::kExperience, 18}}), {{0, 2, 1}}, true},
        {"kicker, career year 19, drawn 0", With(kicker, {{pl::kExperience, 18}}), {{0, 2, 0}}, false},
        {"kicker, career year 20", With(kicker, {{pl::kExperience, 19}}), {}, true},
        // Entering at 28 with 5 years makes 8 career years: the 1-in-40 test now runs.
        {"entry age 28, 5 years, drawn 2", Veteran(kPosQB, 4, 28), {{0, 39, 2}}, true},
        {"entry age 28, 5 years, drawn 3", Veteran(kPosQB, 4, 28), {{0, 39, 3}}, false},
        {"entry age 27, 5 years: 7 career years", Veteran(kPosQB, 4, 27), {}, false},
        // A regular starter of earlier seasons who did not start this one.
        {"benched starter", With(Veteran(kPosQB, 9, 22), {{pl::kSeaStarts, 0}, {pl::kAllTimeStarts, 110}}),
         {{0, 2, 0}}, true},
        {"benched starter on injured reserve counts as starting",
         With(Veteran(kPosQB, 9, 22), {{pl::kSeaStarts, 0}, {pl::kAllTimeStarts, 110}, {pl::kRosterStatus, 1}}),
         {{0, 39, 5}}, false},
        {"quarterback, career year 18 (= F + 5), drawn 1", With(qb, {{pl::kExperience, 17}}), {{0, 2, 1}}, false},
        {"quarterback, career year 19, drawn 2", With(qb, {{pl::kExperience, 18}}), {{0, 4, 2}}, false},
        {"quarterback, career year 19, drawn 0", With(qb, {{pl::kExperience, 18}}), {{0, 4, 0}}, true},
        // At once, before any aging.
        {"free agent without a game, drawn 3", With(Veteran(kPosRB, 3, 22), {{pl::kTeam, 99}, {pl::kSeaGames, 0}}),
         {{0, 9, 3}}, false},
        {"free agent without a game, drawn 4", With(Veteran(kPosRB, 3, 22), {{pl::kTeam, 99}, {pl::kSeaGames, 0}}),
         {{0, 9, 4}}, true},
        {"no game in his 16th season", With(Veteran(kPosRB, 16, 10), {{pl::kSeaGames, 0}}), {}, true},
        {"out 31 weeks", With(Veteran(kPosRB, 2, 22), {{pl::kInjuryWeeks, 31}}), {}, true},
    };
    // clang-format on
    for (const RetireCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A one-player league, so transaction slot 0 can only hold this player's entry.
        League league(1);
        league.Player(0) = c.player;
        // The trace must be live before the rollover starts so that it records every draw the
        // rollover makes.
        DrawTrace trace;
        ScriptedDraws script(Raws(c.draws));
        league.view.RollOverPlayers();
        std::vector<std::string> ranges;
        for (const WantedDraw& w : c.draws)
            ranges.push_back(std::to_string(w.lo) + "-" + std::to_string(w.hi));
        // Checks both the number and the order of the draws; a case with no draws listed proves
        // the decision drew nothing.
        EXPECT_EQ(trace.Ranges(), ranges);
        // A retiree is removed from the array, leaving it empty.
        EXPECT_EQ(league.view.m_playerCount, c.retires ? 0 : 1);
        const std::int32_t* logged = league.Info().Transaction(0);
        const bool onTeam = c.player[pl::kTeam] != kTeamCodeFreeAgent;
        // Only a retiree from a team is logged; a player who stays, or a free agent who retires,
        // leaves slot 0 as kTransFree.
        EXPECT_EQ(logged[tr::kType], c.retires && onTeam ? kTransRetired : kTransFree);
        if (c.retires && onTeam) {
            // Team code 3 less one.
            EXPECT_EQ(logged[tr::kTeam], 2);
            EXPECT_EQ(logged[tr::kPosition], c.player[pl::kPosition]);
            EXPECT_EQ(logged[tr::kLastName], c.player[pl::kLastName]);
        }
    }
}

TEST(YearEndPlayers, HallOfFameTakesExactlyTheRetireesAboveTheirThreshold) {
    League league(5);
    // Two inductees already present; new ones must be appended after them without disturbing
    // either entry.
    league.view.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(2);
    league.view.m_pHallOfFame[0] = {1, 2, kPosRB, 1990, 91};
    league.view.m_pHallOfFame[1] = {3, 4, kPosT, 1995, 80};
    league.view.m_hallOfFameCount = 2;
    auto retiring = [](int position, int teamCode, int points) {
        PlayerRecord p =
            With(Veteran(position, 8, 22), {{pl::kInjuryWeeks, 31}, {pl::kCareerPoints, points}});
        p[pl::kTeam] = teamCode;
        return p;
    };
    league.Player(0) = retiring(kPosQB, 3, 4500);  // s = 70,100 / 1,899 = 36: vote 87
    league.Player(1) = retiring(kPosK, 3, 5199);   // exactly the threshold
    league.Player(2) = Veteran(kPosRB, 2, 22);     // active with a marker-sized total
    league.Player(2)[pl::kCareerPoints] = 12000;
    league.Player(3) = retiring(kPosWR, kTeamCodeFreeAgent, 5000);  // vote capped at 100
    league.Player(4) = retiring(kPosS, 5, 3000);
    league.Player(3)[pl::kSeaGames] = 1;  // so that the free agent does not draw for his retirement

    league.view.RollOverPlayers();

    // Two old entries plus the quarterback and the receiver. The kicker, at exactly his threshold,
    // is left out, and so is the safety with 3000 points.
    ASSERT_EQ(league.view.m_hallOfFameCount, 4);
    const HallOfFameEntry* hall = league.view.m_pHallOfFame.get();
    EXPECT_EQ(hall[0], (HallOfFameEntry{1, 2, kPosRB, 1990, 91}));
    EXPECT_EQ(hall[1], (HallOfFameEntry{3, 4, kPosT, 1995, 80}));
    // Last name and first name come from the player record, and both inductees carry kYear + 4 as
    // their year.
    EXPECT_EQ(hall[2], (HallOfFameEntry{100 + kPosQB, 200 + kPosQB, kPosQB, kYear + 4, 87}));
    EXPECT_EQ(hall[3], (HallOfFameEntry{100 + kPosWR, 200 + kPosWR, kPosWR, kYear + 4, 100}));

    // Only the active player survives, compacted to index 0 and keeping his 12000 points, so a
    // career total alone never inducts anyone.
    ASSERT_EQ(league.view.m_playerCount, 1);
    EXPECT_EQ(league.view.m_pPlayers[0][pl::kCareerPoints], 12000);
    // The league logic must see the new compacted array and count; a stale pointer here would
    // leave it reading the old array.
    EXPECT_EQ(league.view.m_leagueLogic.m_pPlayers, league.view.m_pPlayers.get());
    EXPECT_EQ(league.view.m_leagueLogic.m_playerCount, 1);
    // Three retirees of teams are logged; the free agent is not.
    int logged = 0;
    while (league.Info().Transaction(logged)[tr::kType] == kTransRetired) ++logged;
    EXPECT_EQ(logged, 3);
    // Entries follow player order: the third is player 4, whose team code 5 is logged as team 4.
    EXPECT_EQ(league.Info().Transaction(2)[tr::kTeam], 4);
}

TEST(YearEndPlayers, NobodyInductedLeavesTheHallAsItWas) {
    League league(1);
    // He retires through the 31-week injury, and 3899 career points leave him short of the hall.
    league.Player(0) = With(Veteran(kPosG, 8, 22), {{pl::kInjuryWeeks, 31}, {pl::kCareerPoints, 3899}});
    league.view.RollOverPlayers();
    EXPECT_EQ(league.view.m_hallOfFameCount, 0);
    // With nobody inducted, the hall is never allocated: the pointer stays null and the count
    // stays zero.
    EXPECT_EQ(league.view.m_pHallOfFame, nullptr);
    EXPECT_EQ(league.view.m_playerCount, 0);
}

struct ContractCase {
    const char* name;
    int teamCode;
    int years;
    std::array<int, 7> salaries;
    int wantYears;
    std::array<int, 7> wantSalaries;
    int wantCapCharge;
    int wantStatus;
};

TEST(YearEndPlayers, ContractYearPasses) {
    // Kept while a contract runs and cleared once it expires; it is also added into the cap
    // charge.
    constexpr int kBonus = 30;
    constexpr int kFree = kTeamCodeFreeAgent;
    // clang-format off
    const ContractCase cases[] = {
        {"two years left", 3, 2, {80, 90, 0, 0, 0, 0, 0}, 1, {90, 0, 0, 0, 0, 0, 0}, kBonus + 90, kContractSigned},
        {"a salary moved forward is raised to the minimum", 3, 3, {80, 10, 0, 0, 0, 0, 0},
         2, {kMinSalary, 0, 0, 0, 0, 0, 0}, kBonus + kMinSalary, kContractSigned},
        {"last year on a team", 3, 1, {80, 0, 0, 0, 0, 0, 0}, 0, {}, 0, kContractExpired},
        {"last year of a free agent", kFree, 1, {80, 0, 0, 0, 0, 0, 0}, 0, {}, 0, kContractSigned},
        {"seven years", 3, 7, {1, 2, 30, 40, 50, 60, 70}, 6, {kMinSalary, 30, 40, 50, 60, 70, 0}, kBonus + kMinSalary,
         kContractSigned},
    };
    // clang-format on
    for (const ContractCase& c : cases) {
        SCOPED_TRACE(c.name);
        League league(1);
        PlayerRecord& p = league.Player(0);
        p = Veteran(kPosRB, 2, 22);
        p[pl::kTeam] = c.teamCode;
        p[pl::kContractYears] = c.years;
        p[pl::kBonus] = kBonus;
        // Seven salary slots start at kSalary. A passing year moves each one forward, so the
        // second becomes the first and the last slot is zeroed.
        for (int k = 0; k < 7; ++k) p[pl::kSalary + k] = c.salaries[static_cast<std::size_t>(k)];
        league.view.RollOverPlayers();
        ASSERT_EQ(league.view.m_playerCount, 1);
        const PlayerRecord& q = league.Player(0);
        EXPECT_EQ(q[pl::kContractYears], c.wantYears);
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(q[pl::kSalary + k], c.wantSalaries[static_cast<std::size_t>(k)]) << k;
        // The bonus plus the new first salary: 30 + 90 = 120 in the two-year case.
        EXPECT_EQ(q[pl::kCapCharge], c.wantCapCharge);
        // The bonus survives only while years remain.
        EXPECT_EQ(q[pl::kBonus], c.wantYears == 0 ? 0 : kBonus);
        EXPECT_EQ(q[pl::kContractStatus], c.wantStatus);
    }
}

TEST(YearEndPlayers, StayingPlayerHealsAgesAndStartsASeasonAfresh) {
    League league(2);
    PlayerRecord& hurt = league.Player(0);
    hurt = Veteran(kPosRB, 2, 22);
    // Twenty weeks out and on injured reserve: the pass takes off 15 weeks, leaving 5, keeps the
    // injury type and puts him back on the active roster.
    hurt[pl::kInjuryWeeks] = 20;
    hurt[pl::kInjuryType] = 7;
    hurt[pl::kRosterStatus] = kRosterInjuredReserve;
    // Every season-only field is set, so the check below proves that each one is reset.
    for (int f = pl::kSeasonFirst; f <= pl::kSeasonLast; ++f) hurt[f] = 5;
    hurt[pl::kSeaTackles] = 40;
    hurt[pl::kCarRushYds] = 900;
    hurt[pl::kAllTimeGames] = 30;
    PlayerRecord& mended = league.Player(1);
    mended = Veteran(kPosRB, 2, 22);
    // Fifteen weeks heal fully, so his injury weeks and his injury type both reset to zero.
    mended[pl::kInjuryWeeks] = 15;
    mended[pl::kInjuryType] = 7;

    league.view.RollOverPlayers();

    const PlayerRecord& a = league.Player(0);
    EXPECT_EQ(a[pl::kInjuryWeeks], 5);
    EXPECT_EQ(a[pl::kInjuryType], 7);
    EXPECT_EQ(a[pl::kExperience], 3);
    EXPECT_EQ(a[pl::kRosterStatus], kRosterActive);
    for (int f = pl::kSeasonFirst; f <= pl::kSeasonLast; ++f) EXPECT_EQ(a[f], 0) << f;
    // Tackles through starts form a second season range, apart from kSeasonFirst..kSeasonLast, and
    // are cleared as well.
    for (int f = pl::kSeaTackles; f <= pl::kSeaStarts; ++f) EXPECT_EQ(a[f], 0) << f;
    // Career and all-time totals carry over unchanged.
    EXPECT_EQ(a[pl::kCarRushYds], 900);
    EXPECT_EQ(a[pl::kAllTimeGames], 30);
    const PlayerRecord& b = league.Player(1);
    EXPECT_EQ(b[pl::kInjuryWeeks], 0);
    EXPECT_EQ(b[pl::kInjuryType], 0);
}

}  // namespace
