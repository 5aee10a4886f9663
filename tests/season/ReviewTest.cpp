// The GM's year-end review: roster, performance, profit and franchise scores, franchise values, the
// rating shown by the referee and the GM records it may set.
#include <gtest/gtest.h>

#include "fixtures/ShippedLeagueFixture.h"
#include "info/Oskerby.h"
#include "platform/Clock.h"
#include "platform/Host.h"
#include "season/RollOver.h"
#include "season/RollOverFixture.h"

namespace {

using rollover_test::SmallLeague;

struct Review : ::testing::Test {
    SmallLeague league{turf::fixture::FranchiseTable(), 2002};
    CGridletView& v = league.view;
    CGameInfo& info = *v.m_pGameInfo;

    void SetUp() override {
        for (int t = 0; t < 30; ++t) v.m_standings[t][sr::kLeagueRank] = t + 1;
    }
    void AddPlayer(int team, int position, int rating, int experience, int potential, int status = 0) {
        auto grown = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(v.m_playerCount + 1));
        std::copy_n(v.m_pPlayers.get(), v.m_playerCount, grown.get());
        PlayerRecord& p = grown[v.m_playerCount];
        p.fill(0);
        p[pl::kTeam] = team + 1;
        p[pl::kPosition] = position;
        p[pl::kOverall] = rating;
        p[pl::kExperience] = experience;
        p[pl::kPotential] = potential;
        p[pl::kContractStatus] = status;
        v.m_pPlayers = std::move(grown);
        ++v.m_playerCount;
    }
    // What the referee was shown.
    struct Shown {
        int m_year = 0;
        std::string m_teamFullName;
        int m_franchiseScore = 0, m_profitScore = 0, m_rosterScore = 0, m_performanceScore = 0,
            m_evaluation = 0;
    };
    // Runs the review (the GM continues).
    Shown Run() {
        Shown shown;
        ui::ScopedHost scoped(league.host);
        league.host.OnDialog(COskerbyDlg::IDD, [&shown](ui::Dialog& d) {
            auto& r = static_cast<COskerbyDlg&>(d);
            shown.m_year = r.m_year;
            shown.m_teamFullName = r.m_teamFullName;
            shown.m_franchiseScore = r.m_franchiseScore;
            shown.m_profitScore = r.m_profitScore;
            shown.m_rosterScore = r.m_rosterScore;
            shown.m_performanceScore = r.m_performanceScore;
            shown.m_evaluation = r.m_evaluation;
            d.Click(ui::IdOk);
        });
        EXPECT_EQ(v.ReviewGeneralManager(), 0);
        return shown;
    }
};

TEST_F(Review, PerformanceByRankAndFinalistCodes) {
    const struct {
        int teams, rank, score;
    } cases[] = {
        {30, 1, 90},
        {30, 15, 45},
        {30, 30, 0},
        {30, rollover::kRankChampion, 100},
        {30, rollover::kRankRunnerUp, 95},
        {42, 40, 3},
        {42, 41, 1},
        {42, 42, 0},   // real ranks above 40 keep the formula
        {32, -1, 90},  // a joining team's code
    };
    for (const auto& c : cases) {
        info[gi::kTeamCount] = c.teams;
        v.m_standings[0][sr::kLeagueRank] = c.rank;
        EXPECT_EQ(v.PerformanceScore(0), c.score) << c.teams << " " << c.rank;
    }
}

TEST_F(Review, ProfitScale) {
    for (int t = 0; t < 30; ++t) info[gi::kProfitThisSeason + t] = -300;
    for (int t = 0; t < 30; ++t) EXPECT_EQ(v.ProfitScore(t), 50);
    // Lowest 0, most at 1,000, the human's 767 at 0.8 of the way to the average of 958: 40.
    for (int t = 0; t < 30; ++t) info[gi::kProfitThisSeason + t] = 1000;
    info[gi::kProfitThisSeason + 1] = 0;
    info[gi::kProfitThisSeason + 0] = 767;
    info[gi::kProfitThisSeason + 2] = 5000;
    EXPECT_EQ(v.ProfitScore(1), 0);
    EXPECT_EQ(v.ProfitScore(2), 100);
    info[gi::kProfitThisSeason + 2] = 1000;
    EXPECT_EQ(v.ProfitScore(0), 40);
    // A review bonus of 20 counts 50: half of the missing 60 points.
    info[gi::kReviewBonus] = 20;
    EXPECT_EQ(Run().m_profitScore, 70);
    EXPECT_EQ(v.m_pSeasonHistory[0][sh::kScoreProfit], 70);
}

TEST_F(Review, RatingByDifficultyWithinFiveToHundred) {
    // Equal profits and values score 50, rank 15 of 30 scores 45, teams without players 100:
    // (250 + 200 + 135 + 200) / 14 = 56.
    const struct {
        int difficulty, rank, bonus, rating;
    } cases[] = {
        {1, 15, 0, 56},
        {0, 15, 0, 46},
        {2, 15, 0, 66},
        {2, rollover::kRankChampion, 40, 100},  // 110 before the limit
    };
    for (const auto& c : cases) {
        info[gi::kDifficulty] = c.difficulty;
        info[gi::kReviewBonus] = c.bonus;
        v.m_standings[0][sr::kLeagueRank] = c.rank;
        const Shown shown = Run();
        EXPECT_EQ(shown.m_evaluation, c.rating) << c.difficulty << " " << c.rank;
        EXPECT_EQ(v.m_pSeasonHistory[0][sh::kEvaluation], c.rating);
        EXPECT_EQ(shown.m_year, 2002);
        EXPECT_EQ(shown.m_teamFullName, "City0 Nick0");
    }
    // The lowest of everything: the worst profit and value, the last rank, the weakest roster.
    for (int t = 0; t < 30; ++t)
        info[gi::kProfitThisSeason + t] = 1000, info.Finance(kFinFranchiseValue, t) = 1000;
    info[gi::kProfitThisSeason] = 0;
    info.Finance(kFinFranchiseValue, 0) = 0;
    v.m_standings[0][sr::kLeagueRank] = 30;
    AddPlayer(1, kPosQB, 600, 3, 90);
    info[gi::kDifficulty] = 0;
    info[gi::kReviewBonus] = 0;
    const Shown shown = Run();
    EXPECT_EQ(shown.m_rosterScore, 0);
    EXPECT_EQ(shown.m_evaluation, 5);
}

TEST_F(Review, RosterScoreCountsEachStarterOnce) {
    AddPlayer(0, kPosQB, 200, 2, 70);
    AddPlayer(0, kPosWR, 600, 16, 50);
    AddPlayer(0, kPosWR, 300, 20, 40);
    AddPlayer(0, kPosK, 700, 16, 40);      // kickers start no quota
    AddPlayer(0, kPosQB, 900, 10, 60, 1);  // contract expired: young, but no starter
    // Youth (14 x 70 + 6 x 60) / 2 - 300 = 370; strength (1,200 + 1,200 + 600) / 3 - 875 = 125.
    EXPECT_EQ(v.TeamRosterScore(0), 370 / 9 + 50);
}

TEST_F(Review, JoiningTeamsCountInTheScaleOnlyOnceTheyHaveDrafted) {
    // Team 30 joins this season (its entry year is the current year): it has no players, raw 0.
    v.m_entryYear[30] = 2002;
    info[gi::kTeamCount] = 31;
    for (int t = 0; t < 30; ++t) AddPlayer(t, kPosQB, 150 + t, 20, 50);  // raw 10 .. 79
    const struct {
        int stage;
        bool joinerInScale;
    } cases[] = {{kStageOffSeason, false},
                 {kStageFreeAgency, false},
                 {kStageDraftComplete, true},
                 {kStageExhibition, true},
                 {kStageSeasonComplete, true}};
    for (const auto& c : cases) {
        info[gi::kStage] = c.stage;
        v.ComputeTeamScores();
        // With the joiner the scale starts at 0, without it at team 0's raw score.
        EXPECT_EQ(v.m_teamScores[0] > 1, c.joinerInScale) << c.stage;
        EXPECT_EQ(v.m_teamScores[29], 100) << c.stage;
    }
}

TEST_F(Review, FranchiseValuesCountApprovedPlans) {
    // Cost factors 40..69; team 0 renovates (6 for the range, 9 for its own part), team 29 builds
    // anew (14 and 16): the range runs from team 1's 41 to team 29's 83.
    v.m_pStadiums[0][sd::kPlanState] = 1;
    v.m_pStadiums[0][sd::kPlanKind] = 1;
    v.m_pStadiums[29][sd::kPlanState] = 1;
    v.m_pStadiums[29][sd::kPlanKind] = 2;
    v.ComputeFranchiseValues();
    // Roster 100 (no players anywhere), loyalty trunc(30 x 1.42) = 42, income (25 + 100 - 20) / 1.1 = 95.
    auto value = [](int stadium) {
        const int d = 100 + 42 + 95 + 2 * stadium;
        return (d < 250 ? d + 250 : 2 * d) * 515 / 10;
    };
    EXPECT_EQ(info.Finance(kFinFranchiseValue, 0), value((40 - 41 + 9) * 100 / 42));
    EXPECT_EQ(info.Finance(kFinFranchiseValue, 29), value(99));
    EXPECT_EQ(info.Finance(kFinFranchiseValue, 10), value((50 - 41) * 100 / 42));
}

TEST_F(Review, GMRecords) {
    const int seasonRatings[5] = {50, 40, 40, 60, 70};
    for (int r = 0; r < 5; ++r) v.m_gmRecords[static_cast<std::size_t>(r)].rating = seasonRatings[r];
    v.m_pSeasonHistory[0][sh::kEvaluation] = 40;
    v.UpdateGMSeasonRecords();
    EXPECT_FALSE(std::filesystem::exists(v.m_gmRecordsPath));  // an equal rating replaces nothing
    v.m_pSeasonHistory[0][sh::kEvaluation] = 41;
    {
        const sys::ScopedCalendar calendar(sys::LocalNoon(1998, 12, 13));
        v.UpdateGMSeasonRecords();
    }
    const GMRecordEntry& row = v.m_gmRecords[1];
    EXPECT_EQ(row.rating, 41);
    EXPECT_EQ(row.name, "Small League");
    EXPECT_EQ(row.year, 2002);
    EXPECT_EQ(row.level, 1);
    EXPECT_EQ(row.team, 0);
    EXPECT_EQ(row.date, "Sun Dec 13, 1998");  // the calendar's day
    EXPECT_EQ(v.m_gmRecords[2].rating, 40);
    EXPECT_TRUE(std::filesystem::exists(v.m_gmRecordsPath));

    // Careers need twenty seasons.
    for (int seasons : {19, 20}) {
        auto history = std::make_unique<SeasonHistoryRecord[]>(static_cast<std::size_t>(seasons));
        for (int r = 0; r < seasons; ++r) history[r].fill(0), history[r][sh::kEvaluation] = 30 + r;
        v.m_pSeasonHistory = std::move(history);
        v.m_seasonHistoryCount = seasons;
        v.UpdateGMCareerRecords();
        EXPECT_EQ(v.m_gmRecords[5].rating, seasons == 20 ? 39 : 0) << seasons;
    }
}

}  // namespace
