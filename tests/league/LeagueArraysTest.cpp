// Tests of the league arrays: moving a set in leaves the source empty, freeing empties, pointing a
// league logic object reaches every block it reads.
#include <gtest/gtest.h>

#include "league/LeagueArrays.h"
#include "league/LeagueLogic.h"

namespace {

// Every block present and every count set, each to a value of its own.
LeagueArrays FullSet() {
    LeagueArrays a;
    a.m_pPlayers = std::make_unique<PlayerRecord[]>(3);
    a.m_playerCount = 3;
    a.m_pGameInfo = std::make_unique<CGameInfo>();
    a.m_pScouts = std::make_unique<ScoutRecord[]>(4);
    a.m_scoutCount = 4;
    a.m_pCoaches = std::make_unique<CoachRecord[]>(5);
    a.m_coachCount = 5;
    a.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
    a.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
    a.m_pSchedule = std::make_unique<CSchedule>();
    a.m_pHonors = std::make_unique<HonorRecord[]>(6);
    a.m_honorCount = 6;
    a.m_pGenMgr = std::make_unique<CGenMgr>();
    a.m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(7);
    a.m_seasonHistoryCount = 7;
    a.m_pFranchiseTotals = std::make_unique<FranchisePlayerTotals[]>(8);
    a.m_franchiseTotalsCount = 8;
    a.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(9);
    a.m_hallOfFameCount = 9;
    a.m_pTeamStats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
    return a;
}

// The blocks and counts of a set, in one list, so that every comparison covers all of them.
std::vector<const void*> Blocks(const LeagueArrays& a) {
    return {a.m_pPlayers.get(),   a.m_pGameInfo.get(),      a.m_pScouts.get(),          a.m_pCoaches.get(),
            a.m_pTeamPrefs.get(), a.m_pStadiums.get(),      a.m_pSchedule.get(),        a.m_pHonors.get(),
            a.m_pGenMgr.get(),    a.m_pSeasonHistory.get(), a.m_pFranchiseTotals.get(), a.m_pHallOfFame.get(),
            a.m_pTeamStats.get()};
}
std::vector<int> Counts(const LeagueArrays& a) {
    return {a.m_playerCount,        a.m_scoutCount,           a.m_coachCount,     a.m_honorCount,
            a.m_seasonHistoryCount, a.m_franchiseTotalsCount, a.m_hallOfFameCount};
}
bool Empty(const LeagueArrays& a) {
    for (const void* b : Blocks(a))
        if (b) return false;
    for (int c : Counts(a))
        if (c != 0) return false;
    return true;
}

TEST(LeagueArraysTest, TakingASetMovesEveryBlockAndCountAndEmptiesTheSource) {
    LeagueArrays loaded = FullSet();
    const auto blocks = Blocks(loaded);
    const auto counts = Counts(loaded);
    LeagueArrays held = FullSet();  // the blocks of the game being replaced are freed

    held.TakeLeagueArrays(std::move(loaded));
    EXPECT_EQ(Blocks(held), blocks);
    EXPECT_EQ(Counts(held), counts);
    EXPECT_TRUE(Empty(loaded));

    LeagueArrays moved(std::move(held));
    EXPECT_EQ(Blocks(moved), blocks);
    EXPECT_TRUE(Empty(held));

    moved.TakeLeagueArrays(std::move(moved));  // taking itself changes nothing
    EXPECT_EQ(Blocks(moved), blocks);

    moved.FreeLeagueArrays();
    EXPECT_TRUE(Empty(moved));
}

TEST(LeagueArraysTest, PointingTheLogicReachesTheBlocksItReads) {
    LeagueArrays a = FullSet();
    CLeagueLogic logic;
    a.PointLeagueLogic(logic);
    EXPECT_EQ(logic.m_pPlayers, a.m_pPlayers.get());
    EXPECT_EQ(logic.m_playerCount, 3);
    EXPECT_EQ(logic.m_pScouts, a.m_pScouts.get());
    EXPECT_EQ(logic.m_scoutCount, 4);
    EXPECT_EQ(logic.m_pGameInfo, a.m_pGameInfo.get());
    EXPECT_EQ(logic.m_pTeamPrefs, a.m_pTeamPrefs.get());
    EXPECT_EQ(logic.m_pSchedule, a.m_pSchedule.get());
    EXPECT_EQ(logic.m_pTeamStats, a.m_pTeamStats.get());

    // After the game is freed, pointing again leaves nothing pointing into it.
    a.FreeLeagueArrays();
    a.PointLeagueLogic(logic);
    EXPECT_EQ(logic.m_pPlayers, nullptr);
    EXPECT_EQ(logic.m_playerCount, 0);
    EXPECT_EQ(logic.m_pSchedule, nullptr);
}

}  // namespace
