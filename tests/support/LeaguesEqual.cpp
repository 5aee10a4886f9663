// Test support: int-for-int comparison of two views' leagues, naming the first difference.
#include "support/LeaguesEqual.h"

#include <cstddef>

namespace turf::test {

namespace {

// Compares two arrays of fixed-size records int by int and names the first differing row and int;
// b's rows are read with a's size, so both must be the same record type.
template <class Record>
::testing::AssertionResult RowsEqual(const char* what, const Record* a, int countA, const Record* b,
                                     int countB) {
    // Counts are checked before any row is read, so the loop never reads past either array.
    if (countA != countB)
        return ::testing::AssertionFailure() << what << ": count " << countA << " != " << countB;
    // With a count of zero a null array passes, so a missing array and an empty one compare equal.
    if (countA > 0 && (!a || !b)) return ::testing::AssertionFailure() << what << ": a block is missing";
    for (int r = 0; r < countA; ++r)
        for (std::size_t i = 0; i < a[r].size(); ++i)
            if (a[r][i] != b[r][i])
                return ::testing::AssertionFailure()
                       << what << " row " << r << " int " << i << ": " << a[r][i] << " != " << b[r][i];
    return ::testing::AssertionSuccess();
}

// Compares single blocks through their v member; two nulls are equal, one null fails.
template <class Block>
::testing::AssertionResult BlocksEqual(const char* what, const Block* a, const Block* b) {
    if (!a || !b)
        return a == b ? ::testing::AssertionSuccess()
                      : ::testing::AssertionFailure() << what << ": a block is missing";
    for (std::size_t i = 0; i < a->v.size(); ++i)
        if (a->v[i] != b->v[i])
            return ::testing::AssertionFailure()
                   << what << " int " << i << ": " << a->v[i] << " != " << b->v[i];
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult LeaguesEqual(const CGridletView& a, const CGridletView& b) {
    // Every check runs before any is looked at, and the first failure in this order is returned.
    // Stadiums and team statistics have no count field: an allocated array counts as kMaxTeams
    // rows and a null one as zero, so one side lacking them fails on the count.
    const ::testing::AssertionResult checks[] = {
        RowsEqual("players", a.m_pPlayers.get(), a.m_playerCount, b.m_pPlayers.get(), b.m_playerCount),
        BlocksEqual("league object", a.m_pGameInfo.get(), b.m_pGameInfo.get()),
        RowsEqual("scouts", a.m_pScouts.get(), a.m_scoutCount, b.m_pScouts.get(), b.m_scoutCount),
        RowsEqual("coaches", a.m_pCoaches.get(), a.m_coachCount, b.m_pCoaches.get(), b.m_coachCount),
        BlocksEqual("team preferences", a.m_pTeamPrefs.get(), b.m_pTeamPrefs.get()),
        RowsEqual("stadiums", a.m_pStadiums.get(), a.m_pStadiums ? kMaxTeams : 0, b.m_pStadiums.get(),
                  b.m_pStadiums ? kMaxTeams : 0),
        BlocksEqual("schedule", a.m_pSchedule.get(), b.m_pSchedule.get()),
        RowsEqual("honors", a.m_pHonors.get(), a.m_honorCount, b.m_pHonors.get(), b.m_honorCount),
        RowsEqual("season history", a.m_pSeasonHistory.get(), a.m_seasonHistoryCount,
                  b.m_pSeasonHistory.get(), b.m_seasonHistoryCount),
        RowsEqual("franchise totals", a.m_pFranchiseTotals.get(), a.m_franchiseTotalsCount,
                  b.m_pFranchiseTotals.get(), b.m_franchiseTotalsCount),
        RowsEqual("hall of fame", a.m_pHallOfFame.get(), a.m_hallOfFameCount, b.m_pHallOfFame.get(),
                  b.m_hallOfFameCount),
        RowsEqual("team statistics", a.m_pTeamStats.get(), a.m_pTeamStats ? kMaxTeams : 0,
                  b.m_pTeamStats.get(), b.m_pTeamStats ? kMaxTeams : 0),
    };
    for (const auto& c : checks)
        if (!c) return c;
    // The GM record is checked apart, as it holds a name besides its ints; absent on both sides,
    // it passes.
    if (!a.m_pGenMgr || !b.m_pGenMgr)
        return a.m_pGenMgr == b.m_pGenMgr ? ::testing::AssertionSuccess()
                                          : ::testing::AssertionFailure() << "GM record: a block is missing";
    // Both comparisons are whole-member, so a failure here names no int.
    if (a.m_pGenMgr->v != b.m_pGenMgr->v) return ::testing::AssertionFailure() << "GM record ints differ";
    if (a.m_pGenMgr->name != b.m_pGenMgr->name) return ::testing::AssertionFailure() << "GM names differ";
    return ::testing::AssertionSuccess();
}

}  // namespace turf::test
