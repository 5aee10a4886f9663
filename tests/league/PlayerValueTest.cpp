// Tests of contract demands, scouted ratings, player values and roster strength changes.
#include <gtest/gtest.h>

#include <array>

#include "support/PlayerTestLeague.h"

using testleague::League;

namespace {

using Demand = std::array<int, 9>;

struct DemandCase {
    const char* name;
    int rating, position, experience, birthYear, draftCode, starts, capCharge, stage;
    Demand expected;
};

TEST(ContractDemand, WorkedCases) {
    // clang-format off
    const DemandCase cases[] = {
        // QB rated 600, 6 years, 60 starts, first pick: n 1, g 10, u 5, b = 2302 / 71 = 32 units.
        {"star QB", 600, kPosQB, 6, 1972, 101, 60, 0, kStageFreeAgency,
         {929, 322, 358, 399, 445, 501, 0, 0, 0}},
        {"star QB, regular season", 600, kPosQB, 6, 1972, 101, 60, 0, kStageRegular,
         {613, 212, 236, 263, 293, 330, 0, 0, 0}},
        {"star QB, after the deadline", 600, kPosQB, 6, 1972, 101, 60, 0, kStageAfterDeadline,
         {613, 212, 236, 263, 293, 330, 0, 0, 0}},
        {"star QB, exhibition", 600, kPosQB, 6, 1972, 101, 60, 0, kStageExhibition,
         {752, 260, 289, 323, 360, 405, 0, 0, 0}},
        {"star QB, draft complete", 600, kPosQB, 6, 1972, 101, 60, 0, kStageDraftComplete,
         {854, 296, 329, 367, 409, 460, 0, 0, 0}},
        // Undrafted rookie: b = 1 unit = 16; bonus trunc(16 x 0.45) = 7 x 77 / 100 = 5; salary 10
        // raised to the minimum.
        {"undrafted rookie", 480, kPosWR, 1, 1978, 0, 0, 0, kStageFreeAgency, {5, 16, 0, 0, 0, 0, 0, 0, 0}},
        {"undrafted rookie, regular season", 480, kPosWR, 1, 1978, 0, 0, 0, kStageRegular,
         {3, 16, 0, 0, 0, 0, 0, 0, 0}},
        // Young QB, pick 10, 20 starts in 2 seasons: u 4, b = (21 x 4 / 5 + 8) x 16 = 384.
        {"young QB", 450, kPosQB, 2, 1978, 110, 20, 0, kStageFreeAgency,
         {525, 241, 268, 299, 334, 0, 0, 0, 0}},
        // A young lineman picked late who rarely starts asks the minimum for one season: b = 1 unit.
        {"young center", 450, kPosC, 2, 1978, 3, 4, 0, kStageFreeAgency, {5, 16, 0, 0, 0, 0, 0, 0, 0}},
        // The same player as a QB: b = 10 - 75 / 30 - 2 = 6 units.
        {"young QB, late pick", 450, kPosQB, 2, 1978, 3, 4, 0, kStageFreeAgency,
         {32, 60, 0, 0, 0, 0, 0, 0, 0}},
        // Veterans in their prime ask at least their pay; a 34-year-old QB does, a WR does not.
        {"QB aged 34", 500, kPosQB, 12, 1966, 0, 0, 1000, kStageFreeAgency, {346, 630, 0, 0, 0, 0, 0, 0, 0}},
        {"WR aged 34", 500, kPosWR, 12, 1966, 0, 0, 1000, kStageFreeAgency, {60, 110, 0, 0, 0, 0, 0, 0, 0}},
        {"WR aged 32", 500, kPosWR, 12, 1968, 0, 0, 1000, kStageFreeAgency, {346, 630, 0, 0, 0, 0, 0, 0, 0}},
        // A veteran RB past 8 seasons signs for two seasons at most: 2 x 1 + 8 x 90 + 51 x 10 + 75 = 1307,
        // / 46 = 28 units.
        {"old RB", 550, kPosRB, 9, 1972, 101, 90, 0, kStageFreeAgency, {314, 282, 313, 0, 0, 0, 0, 0, 0}},
    };
    // clang-format on
    League league(0);
    CLeagueLogic& lg = league.Logic();
    for (const DemandCase& c : cases) {
        league.Info()[gi::kStage] = c.stage;
        Demand out;
        out.fill(-1);
        lg.ContractDemand(c.rating, c.position, c.experience, c.birthYear, c.draftCode, c.starts, c.capCharge,
                          out.data());
        EXPECT_EQ(out, c.expected) << c.name;
    }
}

TEST(ContractDemand, PuntersAndKickersAskForTwoSeasons) {
    League league(0);
    CLeagueLogic& lg = league.Logic();
    league.Info()[gi::kStage] = kStageFreeAgency;
    for (int position : {kPosP, kPosK}) {
        for (int experience : {1, 2, 5, 14, 18}) {
            for (int starts : {0, 20, 200}) {
                Demand out;
                lg.ContractDemand(520, position, experience, 1975, 101, starts, 0, out.data());
                EXPECT_GT(out[1], 0);
                EXPECT_GT(out[2], 0);
                EXPECT_EQ(out[3], 0) << "position " << position << " experience " << experience;
                EXPECT_EQ(out[8], 0);
            }
        }
    }
}

// Player 10 of a league of 12, judged by team 3.
class PlayerJudging : public ::testing::Test {
protected:
    static constexpr int kTeam = 3;
    static constexpr int kPlayer = 10;
    League league{12, 2};

    void SetUp() override {
        PlayerRecord& p = league.Player(kPlayer);
        p[pl::kPosition] = kPosQB;
        p[pl::kOverall] = 540;
        p[pl::kDraftCode] = 0;
        p[pl::kExperience] = 6;
        p[pl::kPotential] = 70;
        ScoutRecord& other = league.view.m_pScouts[0];
        other[staff::kTeam] = 4;
        other[staff::kSkillQB] = 99;
        ScoutRecord& own = league.view.m_pScouts[1];
        own[staff::kTeam] = kTeam;
        own[staff::kSkillQB] = 60;
        own[staff::kSkillYoung] = 50;
    }
    CLeagueLogic& Logic() { return league.Logic(); }
};

TEST_F(PlayerJudging, ScoutedRatingExample) {
    // h = 61 (odd), shift 61 x 40 / 500 = 4: 536 looks like 64.
    EXPECT_EQ(Logic().ScoutedRating(kTeam, kPlayer), 64);
    league.Player(kPlayer)[pl::kOverall] = 700;
    EXPECT_EQ(Logic().ScoutedRating(kTeam, kPlayer), 100);
    league.Player(kPlayer)[pl::kOverall] = 300;
    EXPECT_EQ(Logic().ScoutedRating(kTeam, kPlayer), 0);
}

TEST_F(PlayerJudging, PlayerValueExampleInEveryMode) {
    // r = 540 - 4 - 200 = 336; f = 35 - 4 + 18 = 49; value 385.
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 385);
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 1), 2310);
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 2), 5775);
}

TEST_F(PlayerJudging, FirstRoundPremiumAndFuturePart) {
    // Pick 3: 540 x 1.18 = 637, x 1.06 = 675, less 4, limited to 625: r 425; f 31 + 62 = 93.
    league.Player(kPlayer)[pl::kDraftCode] = 103;
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 518);
    // Pick 6 takes only the first premium: 637 - 4 = 633, limited to 625.
    league.Player(kPlayer)[pl::kDraftCode] = 106;
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 518);
    // A second-round pick takes none.
    league.Player(kPlayer)[pl::kDraftCode] = 2;
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 385);
    // A rookie: f = 35 x trunc(7 x 0.8) = 175, less 4; no veteran part.
    league.Player(kPlayer)[pl::kExperience] = 1;
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 171 + 336);
    // A ten-year veteran has only the present part twice over: f = trunc(36 x 0.5) = 18.
    league.Player(kPlayer)[pl::kExperience] = 10;
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 18 + 336);
}

TEST_F(PlayerJudging, ATeamWithoutAScoutUsesTheMiddleSkill) {
    // Skill 50: shift 61 x 50 / 500 = 6 on the rating, 87 x 50 / 1000 = 4 on the future part.
    for (int team : {5, 41}) {
        const int h = (11 * kPlayer + 17 * team) % 100;
        const int shift = h * 50 / 500;
        const int r = h % 2 == 1 ? 540 - shift : 540 + shift;
        EXPECT_EQ(Logic().ScoutedRating(team, kPlayer), static_cast<int>((r - 375) / 2.5)) << team;
    }
    league.view.m_scoutCount = 0;
    league.view.m_pScouts.reset();
    EXPECT_EQ(Logic().ScoutedRating(kTeam, kPlayer), 63);
    EXPECT_EQ(Logic().PlayerValue(kTeam, kPlayer, 0), 382);
}

struct SeenCase {
    int accuracy, error, field, value, seen;
};

TEST(UserScouting, AttributesAndPotentialAsTheHumanScoutSeesThem) {
    // clang-format off
    const SeenCase cases[] = {
        {99, 20, pl::kPassShort, 500, 46},   // 10 points low, 4 after scaling
        {99, 20, pl::kPassShort, 510, 50},
        {50, 5, pl::kRunDefense, 500, 44},   // d = -10, e = -5
        {50, 39, pl::kRunDefense, 500, 57},  // d = 10, e = 9
        {0, 0, pl::kRunDefense, 300, 2},     // limited to 380
        {0, 39, pl::kRunDefense, 640, 100},  // limited to 625
        {99, 20, pl::kPotential, 70, 66},    // off -10, half of it on the potential
        {99, 20, pl::kPotential, 0, 1},
        {50, 39, pl::kPotential, 100, 99},
    };
    // clang-format on
    League league(1);
    CLeagueLogic& lg = league.Logic();
    for (const SeenCase& c : cases) {
        PlayerRecord& p = league.Player(0);
        p[pl::kScoutAccuracy] = c.accuracy;
        p[pl::kScoutErrorDraw] = c.error;
        p[c.field] = c.value;
        EXPECT_EQ(lg.UserScoutedAttribute(0, c.field), c.seen)
            << c.accuracy << "/" << c.error << "/" << c.value;
    }
}

TEST(UserScouting, RatingAveragesThePositionGroupAndYoungPotential) {
    League league(1);
    PlayerRecord& p = league.Player(0);
    p[pl::kScoutAccuracy] = 100;
    p[pl::kScoutErrorDraw] = 30;  // no error at all
    for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) p[f] = 500;
    p[pl::kPotential] = 70;
    CLeagueLogic& lg = league.Logic();

    p[pl::kPosition] = kPosK;
    p[pl::kExperience] = 5;
    p[pl::kFieldGoals] = 600;  // 90
    EXPECT_EQ(lg.UserScoutedRating(0), 70);
    p[pl::kExperience] = 2;  // + potential 71 once
    EXPECT_EQ(lg.UserScoutedRating(0), (50 + 90 + 71) / 3);

    p[pl::kPosition] = kPosQB;  // seven attributes of 50, potential 71 three times
    EXPECT_EQ(lg.UserScoutedRating(0), (7 * 50 + 3 * 71) / 10);
    p[pl::kExperience] = 3;
    EXPECT_EQ(lg.UserScoutedRating(0), 50);

    p[pl::kPosition] = kPosCB;
    p[pl::kPassDefense] = 625;  // 100
    EXPECT_EQ(lg.UserScoutedRating(0), (50 + 100 + 50 + 50) / 4);
}

class RosterStrength : public ::testing::Test {
protected:
    static constexpr int kTeam = 0;
    League league{6, 1};

    void SetUp() override {
        league.view.m_pScouts[0][staff::kTeam] = kTeam;
        for (int f = staff::kSkillQB; f <= staff::kSkillYoung; ++f) league.view.m_pScouts[0][f] = 100;
        const int positions[6] = {kPosQB, kPosC, kPosC, kPosC, kPosQB, kPosWR};
        const int ratings[6] = {560, 520, 480, 600, 600, 500};
        for (int i = 0; i < 6; ++i) {
            PlayerRecord& p = league.Player(i);
            p[pl::kPosition] = positions[i];
            p[pl::kOverall] = ratings[i];
            p[pl::kExperience] = 9;
            p[pl::kTeam] = kTeam + 1;
            p[pl::kContractYears] = 2;
        }
        league.Player(3)[pl::kContractYears] = 0;  // not under contract: not counted
        league.Player(4)[pl::kTeam] = kTeamCodeFreeAgent;
        league.Player(5)[pl::kTeam] = 7;  // another team's receiver
    }
    int Value(int i) { return league.Logic().PlayerValue(kTeam, i, 0); }
};

TEST_F(RosterStrength, NoneInNoneOutChangesNothing) {
    EXPECT_EQ(league.Logic().RosterStrengthChange(kTeam, -1, -1, -1, -1), 0);
    EXPECT_EQ(league.Logic().RosterStrengthChange(kTeam, 6, 99, -5, 1000), 0);
}

TEST_F(RosterStrength, StartingQuarterbackCountsTwelveTimes) {
    // The free-agent QB takes the starting place; the old starter becomes the first backup and
    // the second backup place stays empty (260).
    const int before = Value(0) * 12 + 2 * 260 + 2 * 260;
    const int after = Value(4) * 12 + 2 * Value(0) + 2 * 260;
    EXPECT_EQ(league.Logic().RosterStrengthChange(kTeam, 4, -1, -1, -1), after - before);
    // Losing him empties every place.
    EXPECT_EQ(league.Logic().RosterStrengthChange(kTeam, -1, -1, 0, -1), 260 * 12 - Value(0) * 12);
}

TEST_F(RosterStrength, CenterBackupsCountOnePointFourAndReceiversFillPlaces) {
    // Centers: starter x 3, backup trunc(x 1.4). Losing the better center promotes the other.
    const int before = Value(1) * 3 + static_cast<int>(Value(2) * 1.4);
    const int after = Value(2) * 3 + static_cast<int>(260 * 1.4);
    EXPECT_EQ(league.Logic().RosterStrengthChange(kTeam, -1, -1, 1, -1), after - before);
    // Another team's receiver joins as the first of three starters (weight 5).
    EXPECT_EQ(league.Logic().RosterStrengthChange(kTeam, 5, -1, -1, -1), (Value(5) - 260) * 5);
}

}  // namespace
