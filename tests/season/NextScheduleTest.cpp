// Next season's schedule: template rows laid onto teams by key, the conference-2 rotation and the
// even-year away flip; a short, unmatched or unmirrored template is the damaged one.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "fixtures/ScratchFolder.h"
#include "platform/Host.h"
#include "platform/TestHost.h"
#include "season/RollOver.h"
#include "season/RollOverFixture.h"

namespace {

using rollover::LayScheduleTemplate;
using rollover::ScheduleKey;

StandingsRow Row(int division, int place) {
    StandingsRow row{};
    row[sr::kDivisionId] = division;
    row[sr::kDivisionRank] = place;
    return row;
}

TEST(NextScheduleTest, KeysRotateConferenceTwoByTheYear) {
    const struct {
        int division, place, year, key;
    } cases[] = {
        {0, 1, 2001, 11}, {2, 5, 2003, 35},                    // conference 1 never moves
        {3, 2, 2003, 42}, {4, 1, 2003, 51}, {5, 3, 2003, 63},  // y % 3 = 2: as they are
        {3, 2, 2002, 52}, {4, 1, 2002, 61}, {5, 3, 2002, 43},  // y % 3 = 1: up one, 6 wraps to 4
        {3, 2, 2004, 62}, {4, 1, 2004, 41}, {5, 3, 2004, 53},  // y % 3 = 0: up two
        {1, 6, 2002, 26},                                      // a team joining a five-team division
    };
    for (const auto& c : cases)
        EXPECT_EQ(ScheduleKey(Row(c.division, c.place), c.year), c.key)
            << c.division << " " << c.place << " " << c.year;
}

// Four teams keyed 11, 12, 41, 42 (rows 0..3 of the template in that order).
struct FourTeams {
    std::vector<int> keys = {11, 12, 41, 42};
    shipped::ScheduleRows rows = rollover_test::CircleTemplate(keys);
};

TEST(NextScheduleTest, RowsGoByKeyAndEvenYearsFlipTheAwayFlags) {
    FourTeams f;
    // The teams hold the keys in another order than the rows.
    const std::vector<int> teamKeys = {41, 11, 42, 12};
    for (int year : {2001, 2002}) {
        CSchedule schedule;
        ASSERT_TRUE(LayScheduleTemplate(f.rows, teamKeys, year, schedule));
        for (int t = 0; t < 4; ++t) {
            const int row =
                static_cast<int>(std::find(f.keys.begin(), f.keys.end(), teamKeys[t]) - f.keys.begin());
            for (int s = 0; s < kSeasonSlots; ++s) {
                const std::int32_t* slot = schedule.Slot(t, s);
                const auto& r = f.rows[static_cast<std::size_t>(row)];
                EXPECT_EQ(slot[ss::kWeek], shipped::SlotWord(r, s, 0));
                EXPECT_EQ(slot[ss::kAway],
                          year % 2 == 0 ? 1 - shipped::SlotWord(r, s, 1) : shipped::SlotWord(r, s, 1));
                EXPECT_EQ(teamKeys[static_cast<std::size_t>(slot[ss::kOpponent] - 1)],
                          shipped::SlotWord(r, s, 4));
                EXPECT_EQ(slot[ss::kOwnScore] + slot[ss::kRating] + slot[ss::kAttendance], 0);
            }
        }
    }
}

TEST(NextScheduleTest, TemplatesThatDoNotFitTheLeagueAreDamaged) {
    FourTeams f;
    CSchedule untouched;
    untouched.Slot(0, 0)[ss::kOwnScore] = 7;
    auto lays = [&untouched](const shipped::ScheduleRows& rows, const std::vector<int>& keys) {
        CSchedule schedule = untouched;
        const bool ok = LayScheduleTemplate(rows, keys, 2001, schedule);
        if (!ok) {
            EXPECT_EQ(schedule.v, untouched.v);
        }
        return ok;
    };
    EXPECT_TRUE(lays(f.rows, f.keys));
    // Two teams with one key: their rows would both be named by that key.
    EXPECT_FALSE(lays(f.rows, {11, 12, 41, 41}));
    // An opponent key that names no team.
    shipped::ScheduleRows stray = f.rows;
    shipped::SlotWord(stray[0], 5, 4) = 13;
    EXPECT_FALSE(lays(stray, f.keys));
    // A game whose other row has the same away flag, or another opponent that week.
    shipped::ScheduleRows sameSide = f.rows;
    shipped::SlotWord(sameSide[1], 3, 1) = 1 - shipped::SlotWord(sameSide[1], 3, 1);
    EXPECT_FALSE(lays(sameSide, f.keys));
    shipped::ScheduleRows moved = f.rows;
    shipped::SlotWord(moved[2], 7, 0) = 30;
    EXPECT_FALSE(lays(moved, f.keys));
    // A game moved, in both rows, out of the weeks of its part of the season, or into a week in
    // which both teams already play: Load would refuse the schedule it gives.
    for (const int week : {30, 5, 8}) {
        shipped::ScheduleRows late = f.rows;
        const int opponentRow = static_cast<int>(
            std::find(f.keys.begin(), f.keys.end(), shipped::SlotWord(late[2], 7, 4)) - f.keys.begin());
        for (int s = 0; s < kSeasonSlots; ++s)
            if (shipped::SlotWord(late[static_cast<std::size_t>(opponentRow)], s, 4) == f.keys[2] &&
                shipped::SlotWord(late[static_cast<std::size_t>(opponentRow)], s, 0) ==
                    shipped::SlotWord(late[2], 7, 0))
                shipped::SlotWord(late[static_cast<std::size_t>(opponentRow)], s, 0) = week;
        shipped::SlotWord(late[2], 7, 0) = week;
        EXPECT_FALSE(lays(late, f.keys)) << week;
    }
    // Fewer rows than teams.
    EXPECT_FALSE(lays(shipped::ScheduleRows(f.rows.begin(), f.rows.begin() + 3), f.keys));
}

TEST(NextScheduleTest, TheTemplateFileIsReadByItsMagicAndLength) {
    turf::test::ScratchFolder folder;
    FourTeams f;
    const auto file = folder.path() / "sch4.gdt";
    shipped::ScheduleRows rows;
    EXPECT_EQ(rollover::ReadScheduleTemplate(folder.path(), 4, rows), sys::ReadStatus::Missing);

    rollover_test::WriteTemplate(file, f.rows);
    ASSERT_EQ(rollover::ReadScheduleTemplate(folder.path(), 4, rows), sys::ReadStatus::Ok);
    EXPECT_EQ(rows, f.rows);
    // Bytes after the last row are not read.
    { std::ofstream(file, std::ios::binary | std::ios::app) << "tail"; }
    EXPECT_EQ(rollover::ReadScheduleTemplate(folder.path(), 4, rows), sys::ReadStatus::Ok);
    // One byte short of the fourth row.
    std::filesystem::resize_file(file, shipped::ScheduleFileBytes(4) - 1);
    EXPECT_EQ(rollover::ReadScheduleTemplate(folder.path(), 4, rows), sys::ReadStatus::Corrupted);
    // Another magic.
    rollover_test::WriteTemplate(file, f.rows);
    { std::fstream(file, std::ios::binary | std::ios::in | std::ios::out) << "XXXXXX"; }
    EXPECT_EQ(rollover::ReadScheduleTemplate(folder.path(), 4, rows), sys::ReadStatus::Corrupted);
}

}  // namespace
