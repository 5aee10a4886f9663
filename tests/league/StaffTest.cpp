// Tests of the generation of scouts and coaches, their hiring and the human scout's accuracy.
#include <gtest/gtest.h>

#include <vector>

#include "support/PlayerTestLeague.h"

using testleague::League;
using testleague::RawFor;
using testleague::Script;

namespace {

// The largest raw a draw can return, which yields the top of the drawn range.
constexpr int kTop = sys::kRandMax;
constexpr int kNameRaws = 4;  // last-name block and id, first-name block and id

// Raw values for one staff record: names, the age, then each skill drawn in the upper half of the
// two-sided draw at its top (raw 0 for the second draw) or in the lower half at its bottom.
std::vector<int> StaffRaws(int ageRaw, int skills, bool top) {
    // For example StaffRaws(r, 9, true) gives 4 + 1 + 18 = 23 values, one scout record's draws up
    // to its skills.
    std::vector<int> raws(kNameRaws, kTop);
    raws.push_back(ageRaw);
    for (int k = 0; k < skills; ++k) {
        raws.push_back(top ? kTop : 0);
        raws.push_back(0);
    }
    return raws;
}

TEST(Scouts, SkillRangesChangeAtFifty) {
    struct Case {
        int age;
        bool top;
        int skill;
    };
    // Below age 50 skills span 0 to 74; from 50 they span 25 to 99, so the top and bottom of each
    // draw are checked on both sides.
    const Case cases[] = {{49, true, 74}, {49, false, 0}, {50, true, 99}, {50, false, 25}};
    for (const Case& c : cases) {
        League league(0, 1);
        // RawFor picks the raw that makes the 30-to-70 age draw give this exact age.
        Script script(StaffRaws(RawFor(30, 70, c.age), 9, c.top));
        league.view.GenerateScouts(0, 1);
        const ScoutRecord& s = league.view.m_pScouts[0];
        EXPECT_EQ(s[staff::kScoutAge], c.age);
        for (int f = staff::kSkillQB; f <= staff::kSkillYoung; ++f)
            EXPECT_EQ(s[f], c.skill) << "age " << c.age;
        // A newly generated scout belongs to no team.
        EXPECT_EQ(s[staff::kTeam], kNoTeam);
    }
}

TEST(Scouts, SalaryOfAnAverageScoutAndTheFloor) {
    // Every draw at its top: age 70, every skill 50, so W = 50 and with minimum salary 16 the salary
    // is drawn from 258 to 390.
    const int kRawsBeforeSalary = kNameRaws + 1 + 2 * 9 + 1;
    for (int salaryRaw : {0, kTop}) {
        League league(0, 1);
        std::vector<int> raws(kRawsBeforeSalary, kTop);
        raws.push_back(salaryRaw);
        Script script(raws);
        league.view.GenerateScouts(0, 1);
        const ScoutRecord& s = league.view.m_pScouts[0];
        for (int f = staff::kSkillQB; f <= staff::kSkillYoung; ++f) ASSERT_EQ(s[f], 50);
        EXPECT_EQ(s[staff::kScoutAcceptance], 100);
        // The two ends of the salary draw.
        EXPECT_EQ(s[staff::kSalary], salaryRaw == 0 ? 258 : 390);
    }
    // Every draw at its bottom: age 30, every skill 0, salary 0 raised to 100.
    League league(0, 1);
    // No listed raws and a fill of 0 make every draw return its bottom: acceptance 87 and a salary
    // raised to the floor of 100.
    Script script({}, 0);
    league.view.GenerateScouts(0, 1);
    EXPECT_EQ(league.view.m_pScouts[0][staff::kSkillQB], 0);
    EXPECT_EQ(league.view.m_pScouts[0][staff::kScoutAcceptance], 87);
    EXPECT_EQ(league.view.m_pScouts[0][staff::kSalary], 100);
}

TEST(Coaches, SkillRangesChangeAtFiftyAndSalaryFloor) {
    struct Case {
        int age;
        bool top;
        int skill;
    };
    // Coaches have fourteen skills and ages 35 to 65; below 50 skills span 0 to 79, from 50 they
    // span 20 to 99.
    const Case cases[] = {{49, true, 79}, {49, false, 0}, {50, true, 99}, {50, false, 20}};
    for (const Case& c : cases) {
        League league(0, 0, 1);
        Script script(StaffRaws(RawFor(35, 65, c.age), 14, c.top));
        league.view.GenerateCoaches(0, 1);
        const CoachRecord& r = league.view.m_pCoaches[0];
        EXPECT_EQ(r[staff::kCoachAge], c.age);
        for (int f = staff::kSkillQB; f <= staff::kAvoidInjuries; ++f)
            EXPECT_EQ(r[f], c.skill) << "age " << c.age;
    }
    League league(0, 0, 1);
    // With every draw at its bottom, coaches have the lowest acceptance of 84 and the salary floor
    // of 150.
    Script script({}, 0);
    league.view.GenerateCoaches(0, 1);
    EXPECT_EQ(league.view.m_pCoaches[0][staff::kCoachAcceptance], 84);
    EXPECT_EQ(league.view.m_pCoaches[0][staff::kSalary], 150);
}

// Three hundred seeded records of each kind check the ranges for ordinary draws, not only for the
// scripted ends.
TEST(Staff, SeededGenerationStaysInRange) {
    League league(0, 300, 300);
    league.view.m_pGameInfo->v[gi::kMinSalary] = 16;
    sys::Srand(77);
    league.view.GenerateScouts(0, 300);
    league.view.GenerateCoaches(0, 300);
    for (int k = 0; k < 300; ++k) {
        const ScoutRecord& s = league.view.m_pScouts[k];
        const bool olderScout = s[staff::kScoutAge] >= 50;
        EXPECT_TRUE(s[staff::kScoutAge] >= 30 && s[staff::kScoutAge] <= 70);
        for (int f = staff::kSkillQB; f <= staff::kSkillYoung; ++f) {
            EXPECT_GE(s[f], olderScout ? 25 : 0);
            EXPECT_LE(s[f], olderScout ? 99 : 74);
        }
        EXPECT_TRUE(s[staff::kScoutAcceptance] >= 87 && s[staff::kScoutAcceptance] <= 100);
        EXPECT_GE(s[staff::kSalary], 100);
        EXPECT_GT(s[staff::kLastName], 0);
        EXPECT_GT(s[staff::kFirstName], 0);
        EXPECT_LT(s[staff::kFirstName], 3001);  // staff never take the fourth first-name block

        const CoachRecord& c = league.view.m_pCoaches[k];
        const bool olderCoach = c[staff::kCoachAge] >= 50;
        EXPECT_TRUE(c[staff::kCoachAge] >= 35 && c[staff::kCoachAge] <= 65);
        for (int f = staff::kSkillQB; f <= staff::kAvoidInjuries; ++f) {
            EXPECT_GE(c[f], olderCoach ? 20 : 0);
            EXPECT_LE(c[f], olderCoach ? 99 : 79);
        }
        EXPECT_TRUE(c[staff::kCoachAcceptance] >= 84 && c[staff::kCoachAcceptance] <= 100);
        EXPECT_GE(c[staff::kSalary], 150);
        EXPECT_EQ(c[staff::kTeam], kNoTeam);
    }
}

TEST(Hiring, OnlyUnemployedStaffAreHired) {
    League league(0, 6, 6);
    for (int k = 0; k < 6; ++k) {
        league.view.m_pScouts[k][staff::kTeam] = k;
        league.view.m_pScouts[k][staff::kSalary] = 200 + k;
        league.view.m_pCoaches[k][staff::kTeam] = k;
    }
    // Only scout 4 and coach 1 are unemployed, so the random pick must choose them whatever the
    // seed gives.
    league.view.m_pScouts[4][staff::kTeam] = kNoTeam;
    league.view.m_pCoaches[1][staff::kTeam] = kNoTeam;
    sys::Srand(3);
    EXPECT_TRUE(league.view.AssignRandomScout(20));
    EXPECT_TRUE(league.view.AssignRandomCoach(21));
    EXPECT_EQ(league.view.m_pScouts[4][staff::kTeam], 20);
    // Hiring keeps the scout's salary unchanged.
    EXPECT_EQ(league.view.m_pScouts[4][staff::kSalary], 204);
    EXPECT_EQ(league.view.m_pCoaches[1][staff::kTeam], 21);
    for (int k : {0, 1, 2, 3, 5}) EXPECT_EQ(league.view.m_pScouts[k][staff::kTeam], k);
}

TEST(Hiring, NobodyUnemployedLeavesThePostVacant) {
    League league(0, 3, 3);
    for (int k = 0; k < 3; ++k)
        league.view.m_pScouts[k][staff::kTeam] = league.view.m_pCoaches[k][staff::kTeam] = k;
    // Without an unemployed candidate the call returns false and changes no record.
    EXPECT_FALSE(league.view.AssignRandomScout(9));
    EXPECT_FALSE(league.view.AssignRandomCoach(9));
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(league.view.m_pScouts[k][staff::kTeam], k);
        EXPECT_EQ(league.view.m_pCoaches[k][staff::kTeam], k);
    }
    // A league without staff behaves the same.
    League empty(0);
    EXPECT_FALSE(empty.view.AssignRandomScout(0));
    EXPECT_FALSE(empty.view.AssignRandomCoach(0));
}

class ScoutAccuracy : public ::testing::Test {
protected:
    static constexpr int kHuman = 2;
    League league{4, 3};

    void SetUp() override {
        league.Info()[gi::kHumanTeam] = kHuman;
        ScoutRecord* s = league.view.m_pScouts.get();
        // The scout that counts is the human team's last one, scout 2; scout 1's 99 belongs to
        // another team.
        s[0][staff::kTeam] = kHuman;  // an earlier scout of the human team: the last one counts
        s[0][staff::kSkillQB] = 10;
        s[1][staff::kTeam] = 5;
        s[1][staff::kSkillQB] = 99;
        s[2][staff::kTeam] = kHuman;
        s[2][staff::kSkillQB] = 80;
        s[2][staff::kSkillYoung] = 40;
        s[2][staff::kSkillKickers] = 99;
        s[2][staff::kSkillLB] = 0;
        // Two quarterbacks differ only in experience, 1 against 3, so the rookie rule shows; the
        // kicker and linebacker use the scout's 99 and 0.
        const int positions[4] = {kPosQB, kPosQB, kPosK, kPosLB};
        const int experience[4] = {1, 3, 9, 9};
        for (int i = 0; i < 4; ++i) {
            league.Player(i)[pl::kPosition] = positions[i];
            league.Player(i)[pl::kExperience] = experience[i];
        }
    }
};

TEST_F(ScoutAccuracy, RookiesLeanOnYoungTalentAndValuesAreLimited) {
    {
        Script low({}, 0);
        league.view.AssignScoutAccuracy(0, 4);
        // Experience 3 uses the quarterback skill alone: 80 − 10 = 70; the low draw subtracts 10
        // and the high draw adds 10.
        EXPECT_EQ(league.Player(0)[pl::kScoutAccuracy], 50);  // rookie: (80 + 40) / 2 = 60, less 10
        EXPECT_EQ(league.Player(1)[pl::kScoutAccuracy], 70);
        EXPECT_EQ(league.Player(2)[pl::kScoutAccuracy], 89);
        EXPECT_EQ(league.Player(3)[pl::kScoutAccuracy], 0);  // -10 limited to 0
        EXPECT_EQ(league.Player(0)[pl::kScoutErrorDraw], 0);
    }
    {
        Script high({}, kTop);
        league.view.AssignScoutAccuracy(0, 4);
        // At the top the rookie gets 60 + 10 = 70.
        EXPECT_EQ(league.Player(0)[pl::kScoutAccuracy], 70);
        EXPECT_EQ(league.Player(1)[pl::kScoutAccuracy], 90);
        EXPECT_EQ(league.Player(2)[pl::kScoutAccuracy], 99);  // 109 limited to 99
        EXPECT_EQ(league.Player(3)[pl::kScoutAccuracy], 10);
        EXPECT_EQ(league.Player(3)[pl::kScoutErrorDraw], 39);
    }
}

TEST_F(ScoutAccuracy, OnlyTheRangeIsRedrawnAndNothingWithoutAHumanScout) {
    // 123 marks players the call must leave alone.
    for (int i = 0; i < 4; ++i) league.Player(i)[pl::kScoutAccuracy] = 123;
    {
        Script low({}, 0);
        league.view.AssignScoutAccuracy(1, 2);
    }
    EXPECT_EQ(league.Player(0)[pl::kScoutAccuracy], 123);
    // Of the checked players only player 1 is redrawn; players 0 and 3 keep 123.
    EXPECT_EQ(league.Player(1)[pl::kScoutAccuracy], 70);
    EXPECT_EQ(league.Player(3)[pl::kScoutAccuracy], 123);

    // No scout works for team 7, so no player changes.
    league.Info()[gi::kHumanTeam] = 7;
    league.view.AssignScoutAccuracy(0, 4);
    EXPECT_EQ(league.Player(0)[pl::kScoutAccuracy], 123);
}

}  // namespace
