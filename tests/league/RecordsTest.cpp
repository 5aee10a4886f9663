// Record sizes, field positions and the constructors' defaults.
#include <gtest/gtest.h>

#include <algorithm>

#include "league/MainClass.h"

namespace {

// Checks that every element from index from to the end is zero; from must not exceed the
// container's size.
bool AllZero(const auto& ints, std::size_t from = 0) {
    return std::all_of(ints.begin() + static_cast<std::ptrdiff_t>(from), ints.end(),
                       [](std::int32_t v) { return v == 0; });
}

TEST(Records, GameInfoDefaults) {
    auto info = std::make_unique<CGameInfo>();
    EXPECT_EQ((*info)[gi::kYear], 1998);
    EXPECT_EQ((*info)[gi::kTeamCount], 30);
    // Every int other than the year and team count, which are checked above, must start at zero.
    for (int i = 0; i < kGameInfoInts; ++i) {
        if (i == gi::kYear || i == gi::kTeamCount) continue;
        ASSERT_EQ((*info)[i], 0) << i;
    }
    // Every transaction entry is free.
    for (int i = 0; i < gi::kTransactionCount; ++i) ASSERT_EQ(info->Transaction(i)[tr::kType], kTransFree);
}

TEST(Records, OtherConstructorsClearEverything) {
    auto prefs = std::make_unique<CTeamPrefs>();
    auto schedule = std::make_unique<CSchedule>();
    CGenMgr gm;
    EXPECT_TRUE(AllZero(prefs->v));
    EXPECT_TRUE(AllZero(schedule->v));
    EXPECT_TRUE(AllZero(gm.v));
    EXPECT_TRUE(std::all_of(gm.name.begin(), gm.name.end(), [](char c) { return c == 0; }));
}

TEST(Records, BlockOffsets) {
    auto prefs = std::make_unique<CTeamPrefs>();
    // Game plan 3 starting at 102 shows game plans are 34 ints each from offset 0; depth chart 41
    // ending at kTeamPrefsInts shows the depth charts fill the record's tail exactly.
    EXPECT_EQ(prefs->GamePlan(3) - prefs->v.data(), 34 * 3);
    EXPECT_EQ(prefs->DepthChart(0) - prefs->v.data(), 1428);
    EXPECT_EQ(prefs->DepthChart(41) + kDepthChartInts - prefs->v.data(), kTeamPrefsInts);

    auto schedule = std::make_unique<CSchedule>();
    // Regular slots step 200 ints per first index and 10 per second; playoff slots start at 8400
    // and step 40 and 10, and the last one ends the record.
    EXPECT_EQ(schedule->Slot(2, 5) - schedule->v.data(), 200 * 2 + 10 * 5);
    EXPECT_EQ(schedule->PlayoffSlot(3, 1) - schedule->v.data(), 8400 + 40 * 3 + 10);
    EXPECT_EQ(schedule->PlayoffSlot(41, 3) + kSlotInts - schedule->v.data(), kScheduleInts);

    auto info = std::make_unique<CGameInfo>();
    EXPECT_EQ(&info->Finance(kFinFranchiseValue, 41, true) - info->v.data(), 1356);
    EXPECT_EQ(&info->PickOwner(6, 43) - info->v.data(), 1748);
    EXPECT_EQ(&info->DraftOrder(6, 43) - info->v.data(), 2056);
    // Each offset is taken past a block's last entry, so these pin how the blocks follow one
    // another; GameRecord(8) plus 6 reaching kGameInfoInts means the game records end the record.
    EXPECT_EQ(info->Transaction(1999) + 6 - info->v.data(), 14057);
    EXPECT_EQ(info->CareerRecord(13) + 5 - info->v.data(), 14127);
    EXPECT_EQ(info->SeasonRecord(14) + 4 - info->v.data(), 14187);
    EXPECT_EQ(info->GameRecord(8) + 6 - info->v.data(), kGameInfoInts);
}

TEST(Records, TransactionLogFillsTheFirstFreeEntryAndStopsWhenFull) {
    auto info = std::make_unique<CGameInfo>();
    EXPECT_TRUE(info->LogTransaction(10, 20, kTransReleased, 4, kNoTeam, kPosQB));
    EXPECT_EQ(info->Transaction(0)[tr::kType], kTransReleased);
    EXPECT_EQ(info->Transaction(0)[tr::kPosition], kPosQB);
    // Freeing entry 0 and logging again lands in entry 0, as the last name 1 shows, so logging
    // takes the first free entry and does not append.
    info->Transaction(0)[tr::kType] = kTransFree;  // a freed entry is reused first
    EXPECT_TRUE(info->LogTransaction(1, 2, kTransSignedFreeAgent, 5, kNoTeam, kPosK));
    EXPECT_EQ(info->Transaction(0)[tr::kLastName], 1);

    for (int i = 1; i < gi::kTransactionCount; ++i)
        ASSERT_TRUE(info->LogTransaction(i, i, kTransRetired, 0, 0, 1));
    // With every entry now taken, the copy shows a failed log changes no data.
    CGameInfo before = *info;
    EXPECT_FALSE(info->LogTransaction(7, 7, kTransSignedFreeAgent, 1, kNoTeam, 1));
    EXPECT_EQ(before.v, info->v);
}

}  // namespace
