// Player development: the growth g that every attribute's change is drawn around, and the rules of
// the attributes themselves.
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

constexpr int kNoCoach = -1;

struct GrowthCase {
    const char* name;
    int position;
    int experience;
    int potential;
    int coachRating;  // his rating for the player's position group; kNoCoach: a free agent
    int youngTalent;
    bool lateExpansion;
    std::vector<WantedDraw> draws;  // every draw before the attribute's
    int g;
};

std::string Range(int lo, int hi) {
    return std::to_string(lo) + "-" + std::to_string(hi);
}

// One player with a single attribute (int 14) above 379, at 500; his overall rating is 500. The
// attribute's change is drawn from g - 25 .. g + 25, so its range shows g.
TEST(Development, GrowthFromPotentialCoachAndAge) {
    // RB: development end rand(3..6), decline start rand(6..11); QB: rand(5..8) and rand(10..15).
    // clang-format off
    const GrowthCase cases[] = {
        {"potential 80, rating 500: 30, no coach takes 10", kPosRB, 6, 80, kNoCoach, 0, false,
         {{3, 6, 3}, {6, 11, 11}, {-3, 15, 10}}, 20},
        {"coach rating 75 adds 10", kPosRB, 6, 80, 75, 0, false, {{3, 6, 3}, {6, 11, 11}, {-3, 15, 10}}, 40},
        {"coach rating 20 takes 12", kPosRB, 6, 80, 20, 0, false, {{3, 6, 3}, {6, 11, 11}, {-3, 15, 10}}, 18},
        {"a young player's coach counts his eye for young talent", kPosRB, 4, 80, 75, 25, false,
         {{3, 6, 3}, {6, 11, 11}, {-3, 15, 10}}, 30},
        {"still developing: scaled twice", kPosRB, 4, 80, kNoCoach, 0, false,
         {{3, 6, 6}, {6, 11, 11}, {-2, 37, 20}, {-3, 15, 10}}, 50},
        {"a developing draw above 24 is drawn again", kPosRB, 4, 80, kNoCoach, 0, false,
         {{3, 6, 6}, {6, 11, 11}, {-2, 37, 30}, {25, 30, 25}, {-3, 15, 10}}, 65},
        {"no room to grow: no scaling, held at -20", kPosRB, 6, 30, kNoCoach, 0, false,
         {{3, 6, 3}, {6, 11, 11}}, -20},
        {"a negative growth is held at -20", kPosRB, 6, 80, 20, 0, false,
         {{3, 6, 3}, {6, 11, 11}, {-3, 15, -3}}, -20},
        {"past the decline start: not held at -20", kPosRB, 10, 80, kNoCoach, 0, false,
         {{3, 6, 3}, {6, 11, 9}, {-3, 15, 10}, {-50, 2, -50}}, -60},
        {"quarterback", kPosQB, 8, 80, kNoCoach, 0, false, {{5, 8, 5}, {10, 15, 15}, {-3, 15, 10}}, 27},
        {"quarterback in an expansion league after ten seasons", kPosQB, 8, 80, kNoCoach, 0, true,
         {{5, 8, 5}, {10, 15, 15}, {-3, 15, 10}}, 28},
    };
    // clang-format on
    for (const GrowthCase& c : cases) {
        SCOPED_TRACE(c.name);
        League league(1, 0, 1);
        league.Info()[gi::kExpansion] = 1;
        league.view.m_entryYear[0] = testleague::kYear - (c.lateExpansion ? 11 : 10);
        CoachRecord& coach = league.view.m_pCoaches[0];
        coach[staff::kTeam] = c.coachRating == kNoCoach ? kNoTeam : 0;
        coach[c.position == kPosQB ? staff::kSkillQB : staff::kSkillRB] = c.coachRating;
        coach[staff::kSkillYoung] = c.youngTalent;
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = c.position;
        p[pl::kTeam] = c.coachRating == kNoCoach ? kTeamCodeFreeAgent : 1;
        p[pl::kExperience] = c.experience;
        p[pl::kPotential] = c.potential;
        p[pl::kOverall] = 500;
        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) p[f] = 300;
        p[pl::kAttrFirst] = 500;

        std::vector<int> raws;
        std::vector<std::string> ranges;
        for (const WantedDraw& w : c.draws) {
            raws.push_back(RawFor(w.lo, w.hi, w.value));
            ranges.push_back(Range(w.lo, w.hi));
        }
        ranges.push_back(Range(c.g - 25, c.g + 25));
        DrawTrace trace;
        ScriptedDraws script(raws);  // then raw 0: the attribute takes the bottom of its range
        league.view.DevelopPlayers();
        EXPECT_EQ(trace.Ranges(), ranges);
        EXPECT_EQ(p[pl::kAttrFirst], std::max(500 + c.g - 25, 380));
        EXPECT_EQ(p[pl::kOverall], league.view.ComputeOverallRating(0));
    }
}

TEST(Development, AttributesMoveWithin380To625) {
    for (int experience : {6, 7}) {
        SCOPED_TRACE(experience);
        League league(2);
        PlayerRecord& p = league.Player(0);
        p[pl::kPosition] = kPosRB;
        p[pl::kTeam] = kTeamCodeFreeAgent;
        p[pl::kExperience] = experience;
        p[pl::kPotential] = 80;
        p[pl::kOverall] = 500;
        for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f) p[f] = 300;
        p[pl::kPassScreen] = 625;  // int 14
        p[pl::kPassShort] = 380;   // int 15
        p[pl::kScramble] = 500;    // int 20
        PlayerRecord& rookie = league.Player(1);
        rookie = p;
        rookie[pl::kExperience] = 1;

        // g = 20 as above; int 14 takes the bottom of its range, ints 15 and 20 the top.
        ScriptedDraws script(
            {{3, 6, 3}, {6, 11, 11}, {-3, 15, 10}, {-5, 45, -5}, {-5, 45, 45}, {-5, 45, 45}});
        league.view.DevelopPlayers();
        EXPECT_EQ(p[pl::kPassScreen], 620);
        EXPECT_EQ(p[pl::kPassShort], 425);
        EXPECT_EQ(p[pl::kPassMedium], 300);
        EXPECT_EQ(p[pl::kScramble], experience < 7 ? 545 : 500);
        EXPECT_EQ(rookie[pl::kPassScreen], 625);
        EXPECT_EQ(rookie[pl::kOverall], 500);
    }
}

}  // namespace
