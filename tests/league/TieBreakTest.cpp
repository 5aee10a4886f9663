// The division and seeding tie-breaks: the order of their steps, leaders and restarts, the
// conference split and the random steps with the draws they take.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "league/StandingsShared.h"
#include "support/SeasonFixture.h"

namespace {

using season_fixture::DrawScript;
using season_fixture::RawFor;
using season_fixture::SeasonFixture;

int CallDivision(CLeagueLogic& lg, const std::vector<int>& t) {
    if (t.size() == 2) return lg.DivisionTieBreak2(t[0], t[1]);
    if (t.size() < 3 || t.size() > 7) {
        ADD_FAILURE() << "no division tie-break for " << t.size();
        return -1;
    }
    standings::TeamList list;
    for (int team : t) list.Add(team);
    return standings::DivisionBest(lg, list);
}

// The comparisons, as the tests arrange them.
enum class Step { kPct, kHeadToHead, kDivPct, kConfPct, kCommon, kDivNet, kConfNet, kNet, kSos, kTouchdowns };

const char* Name(Step s) {
    static const char* const names[] = {
        "pct",          "head-to-head",   "division pct", "conference pct",    "common",
        "division net", "conference net", "net",          "schedule strength", "touchdowns"};
    return names[static_cast<int>(s)];
}

const std::vector<Step> kDivisionSteps = {Step::kPct,     Step::kHeadToHead, Step::kDivPct,
                                          Step::kConfPct, Step::kCommon,     Step::kDivNet,
                                          Step::kNet,     Step::kSos,        Step::kTouchdowns};
const std::vector<Step> kSeedConferenceSteps = {Step::kPct,    Step::kHeadToHead, Step::kConfPct,
                                                Step::kCommon, Step::kConfNet,    Step::kNet,
                                                Step::kSos,    Step::kTouchdowns};

void SetValue(SeasonFixture& f, Step s, int team, int value) {
    StandingsRow& r = f.Row(team);
    switch (s) {
        case Step::kPct:
            r[sr::kPct] = value;
            break;
        case Step::kDivPct:
            r[sr::kDivPct] = value;
            break;
        case Step::kConfPct:
            r[sr::kConfPct] = value;
            break;
        case Step::kDivNet:
            r[sr::kDivNetPoints] = value;
            break;
        case Step::kConfNet:
            r[sr::kConfNetPoints] = value;
            break;
        case Step::kNet:
            r[sr::kNetPoints] = value;
            break;
        case Step::kSos:
            r[sr::kScheduleStrength] = value;
            break;
        case Step::kTouchdowns:
            f.SetTouchdowns(team, value, 0);
            break;
        case Step::kHeadToHead:
        case Step::kCommon:
            break;
    }
}

// Opponents outside the tied teams' divisions for the common-opponent games.
constexpr int kCommonOpponentBase = 30;

// Makes `winner` the only best team at step k of `steps`: level before it, ahead at it, and
// behind every loser in the row values of the later steps.
void Arrange(SeasonFixture& f, const std::vector<Step>& steps, std::size_t k, int winner,
             const std::vector<int>& losers, int commonGames) {
    for (std::size_t j = 0; j < steps.size(); ++j) {
        const int winnerValue = j < k ? 300 : j == k ? 400 : 200;
        const int loserValue = j < k ? 300 : j == k ? 200 : 400;
        SetValue(f, steps[j], winner, winnerValue);
        for (int l : losers) SetValue(f, steps[j], l, loserValue);
    }
    if (steps[k] == Step::kHeadToHead) {
        for (int l : losers) f.Play(winner, l, 20, 10);
    }
    if (steps[k] == Step::kCommon) {
        for (int g = 0; g < commonGames; ++g) {
            const int o = kCommonOpponentBase + g;
            f.Play(winner, o, 20, 10);
            for (int l : losers) f.Play(o, l, 20, 10);
        }
    }
}

// ---- division tie-breaks ------------------------------------------------------------------------

TEST(DivisionTieBreak, TwoTeamsFirstDifferingStepDecides) {
    for (std::size_t k = 0; k < kDivisionSteps.size(); ++k) {
        for (bool firstWins : {true, false}) {
            SeasonFixture f{7, 7, 7, 7, 7, 7};
            const int a = 1;
            const int b = 4;
            Arrange(f, kDivisionSteps, k, firstWins ? a : b, {firstWins ? b : a}, 1);
            DrawScript noDraws;
            EXPECT_EQ(f.logic.DivisionTieBreak2(a, b), firstWins ? a : b) << Name(kDivisionSteps[k]);
        }
    }
}

TEST(DivisionTieBreak, TwoTeamsLevelEverywhereDrawOnce) {
    for (int raw : {0, 16383, 16384, 32767}) {
        SeasonFixture f;
        DrawScript script{raw};
        EXPECT_EQ(f.logic.DivisionTieBreak2(2, 3), raw < 16384 ? 2 : 3);
        EXPECT_EQ(script.Draws(), 1);
    }
}

TEST(DivisionTieBreak, TwoTeamsHeadToHeadBalance) {
    // Split meetings and meetings not yet played leave the balance at 0: division percentage decides.
    SeasonFixture f;
    f.Play(0, 1, 20, 10);
    f.Play(1, 0, 20, 10);
    f.Schedule(0, 1);
    f.Row(1)[sr::kDivPct] = 600;
    f.Row(0)[sr::kConfPct] = 900;
    DrawScript noDraws;
    EXPECT_EQ(f.logic.DivisionTieBreak2(0, 1), 1);
    // One more win for 0 decides before the division percentage.
    f.Play(0, 1, 3, 0);
    EXPECT_EQ(f.logic.DivisionTieBreak2(0, 1), 0);
    EXPECT_EQ(f.logic.DivisionTieBreak2(1, 0), 0);
}

TEST(DivisionTieBreak, TwoTeamsCommonOpponentsNeedAGameEach) {
    // Only team 0 has met team 20: both count as 0 and the division net points decide.
    SeasonFixture f;
    f.Play(0, 20, 30, 0);
    f.Play(1, 21, 30, 0);
    f.Row(1)[sr::kDivNetPoints] = 5;
    DrawScript noDraws;
    EXPECT_EQ(f.logic.DivisionTieBreak2(0, 1), 1);
    f.Play(20, 1, 30, 0);  // now 20 is a common opponent: 0 beat it, 1 lost to it
    EXPECT_EQ(f.logic.DivisionTieBreak2(0, 1), 0);
}

TEST(DivisionTieBreak, ListsFirstStepWithOneLeaderDecides) {
    // Every step of the three-to-seven-team procedure, with the winner anywhere in the list.
    for (int size = 3; size <= 7; ++size) {
        for (std::size_t k = 0; k < kDivisionSteps.size(); ++k) {
            SeasonFixture f{7, 7, 7, 7, 7, 7};
            std::vector<int> teams;
            for (int t = 0; t < size; ++t) teams.push_back(t);
            const int winner = static_cast<int>(k) % size;
            std::vector<int> losers;
            for (int t : teams) {
                if (t != winner) losers.push_back(t);
            }
            Arrange(f, kDivisionSteps, k, winner, losers, 4);
            DrawScript noDraws;
            EXPECT_EQ(CallDivision(f.logic, teams), winner) << size << " teams, " << Name(kDivisionSteps[k]);
        }
    }
}

TEST(DivisionTieBreak, ListsLevelEverywhereDrawAPosition) {
    for (int size = 3; size <= 7; ++size) {
        for (int position : {0, size / 2, size - 1}) {
            SeasonFixture f{7, 7, 7, 7, 7, 7};
            std::vector<int> teams;
            for (int t = 0; t < size; ++t) teams.push_back(7 + t);
            DrawScript script{RawFor(position, size)};
            EXPECT_EQ(CallDivision(f.logic, teams), teams[static_cast<std::size_t>(position)]) << size;
            EXPECT_EQ(script.Draws(), 1);
        }
    }
}

TEST(DivisionTieBreak, TwoLeadersRestartWithTheTwoTeamProcedure) {
    // Teams 0 and 2 lead four on percentage. The two-team procedure counts their single
    // common-opponent game, which the four-team procedure would pass over for the net points.
    SeasonFixture f;
    for (int t : {0, 2}) f.Row(t)[sr::kPct] = 600;
    for (int t : {1, 3}) f.Row(t)[sr::kPct] = 500;
    f.Play(2, 20, 20, 10);
    f.Play(20, 0, 20, 10);
    f.Row(0)[sr::kDivNetPoints] = 50;
    DrawScript noDraws;
    EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2, 3}), 2);
}

TEST(DivisionTieBreak, ThreeLeadersRestartAmongThemselves) {
    // Of five teams, 0, 1 and 3 lead on percentage; among those three only 3 has beaten another.
    SeasonFixture f;
    for (int t : {0, 1, 3}) f.Row(t)[sr::kPct] = 600;
    f.Play(3, 1, 20, 10);
    f.Play(2, 3, 20, 10);  // 3's loss to a team outside the restart does not count there
    f.Play(4, 3, 20, 10);
    f.Row(0)[sr::kDivPct] = 900;
    DrawScript noDraws;
    EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2, 3, 4}), 3);
}

TEST(DivisionTieBreak, ThreeTeamsHeadToHead) {
    {
        // One team beat both others.
        SeasonFixture f;
        f.Play(0, 2, 10, 20);
        f.Play(1, 2, 10, 20);
        f.Row(0)[sr::kDivPct] = 900;
        DrawScript noDraws;
        EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2}), 2);
    }
    {
        // 0 and 1 beat 2 and split their meetings: the two-team procedure takes them from its
        // first step, and the division percentage decides.
        SeasonFixture f;
        f.Play(0, 2, 20, 10);
        f.Play(1, 2, 20, 10);
        f.Play(0, 1, 20, 10);
        f.Play(1, 0, 20, 10);
        f.Row(1)[sr::kDivPct] = 600;
        f.Row(2)[sr::kDivPct] = 900;
        DrawScript noDraws;
        EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2}), 1);
    }
}

TEST(DivisionTieBreak, ListCommonOpponentsNeedFourGamesEach) {
    // 0 and 1 each play 20-23; 2 plays 20, 20, 21 and 22 and wins them all. Common opponents are
    // those all three met: 20-22, so 0 and 1 have three games each and the step is passed over.
    for (bool fourthGame : {false, true}) {
        SeasonFixture f;
        for (int o = 20; o <= 23; ++o) {
            f.Play(o, 0, 20, 10);
            f.Play(o, 1, 20, 10);
        }
        for (int o : {20, 20, 21, 22}) f.Play(2, o, 20, 10);
        if (fourthGame) f.Play(2, 23, 20, 10);
        f.Row(0)[sr::kDivNetPoints] = 50;
        DrawScript noDraws;
        EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2}), fourthGame ? 2 : 0);
    }
}

TEST(DivisionTieBreak, ValuesBelowTheFloorNeverLead) {
    // Division net points all below -999 leave no leader: the step passes to the net points.
    SeasonFixture f;
    f.Row(0)[sr::kDivNetPoints] = -1000;
    f.Row(1)[sr::kDivNetPoints] = -1500;
    f.Row(2)[sr::kDivNetPoints] = -1200;
    f.Row(1)[sr::kNetPoints] = 10;
    DrawScript noDraws;
    EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2}), 1);
    f.Row(2)[sr::kDivNetPoints] = -999;
    EXPECT_EQ(standings::DivisionBest(f.logic, {0, 1, 2}), 2);
}

// ---- seeding tie-breaks ---------------------------------------------------------------------------

TEST(SeedTieBreak, TwoTeamsOfOneConferenceFirstDifferingStepDecides) {
    for (std::size_t k = 0; k < kSeedConferenceSteps.size(); ++k) {
        for (bool firstWins : {true, false}) {
            SeasonFixture f;
            const int a = 0;   // AC East
            const int b = 12;  // AC West
            Arrange(f, kSeedConferenceSteps, k, firstWins ? a : b, {firstWins ? b : a}, 4);
            DrawScript noDraws;
            EXPECT_EQ(f.logic.SeedTieBreak2(a, b), firstWins ? a : b) << Name(kSeedConferenceSteps[k]);
        }
    }
    SeasonFixture f;
    DrawScript script{32767};
    EXPECT_EQ(f.logic.SeedTieBreak2(0, 12), 12);
    EXPECT_EQ(script.Draws(), 1);
}

TEST(SeedTieBreak, ThreeCommonOpponentGamesCountOnlyInTheDivisionProcedure) {
    SeasonFixture f;
    for (int o = 20; o <= 22; ++o) {
        f.Play(0, o, 20, 10);
        f.Play(o, 1, 20, 10);
    }
    f.Row(1)[sr::kConfNetPoints] = 5;
    f.Row(1)[sr::kDivNetPoints] = 5;
    DrawScript noDraws;
    EXPECT_EQ(f.logic.SeedTieBreak2(0, 1), 1);
    EXPECT_EQ(f.logic.DivisionTieBreak2(0, 1), 0);
}

TEST(SeedTieBreak, TwoTeamsOfDifferentConferences) {
    // Only the percentage and the strength of schedule count across conferences.
    SeasonFixture f;
    f.Row(0)[sr::kConfPct] = 900;
    f.Row(0)[sr::kNetPoints] = 100;
    f.Play(0, 15, 30, 0);
    f.Row(15)[sr::kScheduleStrength] = 510;
    f.Row(0)[sr::kScheduleStrength] = 500;
    {
        DrawScript noDraws;
        EXPECT_EQ(f.logic.SeedTieBreak2(0, 15), 15);
        f.Row(0)[sr::kPct] = 1;
        EXPECT_EQ(f.logic.SeedTieBreak2(0, 15), 0);
    }
    f.Row(0)[sr::kPct] = 0;
    f.Row(0)[sr::kScheduleStrength] = 510;
    for (int raw : {0, 32767}) {
        DrawScript script{raw};
        EXPECT_EQ(f.logic.SeedTieBreak2(0, 15), raw == 0 ? 0 : 15);
        EXPECT_EQ(script.Draws(), 1);
    }
}

TEST(SeedTieBreak, ThreeTeamsOfOneConferenceGoThroughTheConferenceSteps) {
    const std::vector<int> teams = {0, 5, 10};  // AC East, AC Central, AC West
    for (std::size_t k = 0; k < kSeedConferenceSteps.size(); ++k) {
        SeasonFixture f;
        const int winner = teams[k % 3];
        std::vector<int> losers;
        for (int t : teams) {
            if (t != winner) losers.push_back(t);
        }
        Arrange(f, kSeedConferenceSteps, k, winner, losers, 4);
        DrawScript noDraws;
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10}), winner) << Name(kSeedConferenceSteps[k]);
    }
    for (int position = 0; position < 3; ++position) {
        SeasonFixture f;
        DrawScript script{RawFor(position, 3)};
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10}), teams[static_cast<std::size_t>(position)]);
        EXPECT_EQ(script.Draws(), 1);
    }
}

TEST(SeedTieBreak, PercentageLeadersRestart) {
    SeasonFixture f;
    DrawScript noDraws;
    f.Row(20)[sr::kPct] = 700;
    EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10, 15, 20}), 20);
    // Two leaders of one conference go to the two-team procedure: conference percentage.
    f.Row(5)[sr::kPct] = 700;
    f.Row(10)[sr::kPct] = 700;
    f.Row(20)[sr::kPct] = 0;
    f.Row(10)[sr::kConfPct] = 300;
    f.Row(0)[sr::kConfPct] = 900;
    EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10, 15, 20, 25}), 10);
}

TEST(SeedTieBreak, EqualPercentagesSplitByConference) {
    {
        // 1 + 2: the conference-2 pair is decided by its conference percentage, then the
        // strength of schedule decides across the conferences.
        SeasonFixture f;
        f.Row(20)[sr::kConfPct] = 600;
        f.Row(0)[sr::kScheduleStrength] = 400;
        f.Row(15)[sr::kScheduleStrength] = 900;
        f.Row(20)[sr::kScheduleStrength] = 300;
        DrawScript noDraws;
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 15, 20}), 0);
        f.Row(20)[sr::kScheduleStrength] = 500;
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 15, 20}), 20);
    }
    {
        // Six leaders: each conference's best by its three-team procedure, then the higher
        // strength of schedule of those two (team 0 has the highest of all but loses at home).
        SeasonFixture f;
        f.Row(5)[sr::kConfPct] = 600;
        f.Row(25)[sr::kConfPct] = 600;
        f.Row(0)[sr::kScheduleStrength] = 900;
        f.Row(5)[sr::kScheduleStrength] = 400;
        f.Row(25)[sr::kScheduleStrength] = 450;
        DrawScript noDraws;
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10, 15, 20, 25}), 25);
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 15, 25}), 25);
    }
}

TEST(SeedTieBreak, OrderOfTheDrawsWhenEverythingIsLevel) {
    // Six teams: the conference-2 side draws first, then conference 1, then the final pair.
    // Raw draws 0, top, top: conference 2 takes its first team, conference 1 its last, and the
    // final draw picks the conference-2 team.
    {
        SeasonFixture f;
        DrawScript script{0, 32767, 32767};
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10, 15, 20, 25}), 15);
        EXPECT_EQ(script.Draws(), 3);
    }
    // Five teams (3 + 2): the conference-1 side draws first.
    {
        SeasonFixture f;
        DrawScript script{0, 32767, 32767};
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 10, 15, 20}), 20);
        EXPECT_EQ(script.Draws(), 3);
    }
    // Four teams (2 + 2): two draws for the pairs, one for the final.
    {
        SeasonFixture f;
        DrawScript script{32767, 0, 0};
        EXPECT_EQ(standings::SeedBest(f.logic, {0, 5, 15, 20}), 5);
        EXPECT_EQ(script.Draws(), 3);
    }
}

}  // namespace
