// The shipped game plans, stadiums and schedules: the staged files pass every check, the checks catch
// broken files, templates map onto leagues as the rollover maps them, and the builder serves every league.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <numeric>

#include "fixtures/FileBytes.h"
#include "fixtures/StagedInstall.h"
#include "league/Encoding.h"
#include "league/ShippedData.h"
#include "platform/Paths.h"
#include "shell/TeamNames.h"
#include "support/Problems.h"
#include "tools/shipdata/GamePlans.h"
#include "tools/shipdata/SeasonBuilder.h"
#include "tools/shipdata/ShippedImages.h"

namespace fs = std::filesystem;
using shipped::Problems;

namespace {

using turf::staged::StageDir;

using turf::test::Join;
using turf::test::Mentions;
using turf::test::ReadBytes;

// Reads the staged team-name table. Both a failed load and a failed decode give an empty list,
// which SetUp reports as a failure.
std::vector<TeamNameEntry> StagedFranchises() {
    DataReader reader;
    if (!reader.Load(StageDir() / "nicks.gdt")) return {};
    return ReadTeamNameTable(reader).value_or(std::vector<TeamNameEntry>{});
}

// Words of a file image, counted after the 16-byte magic.
int GetWord(const std::vector<std::uint8_t>& b, std::size_t i) {
    // Word i is stored low byte first at kHeaderBytes + 2i; word 3, for instance, occupies the
    // bytes at kHeaderBytes + 6 and kHeaderBytes + 7.
    return DecodeInt16(b[shipped::kHeaderBytes + 2 * i], b[shipped::kHeaderBytes + 2 * i + 1]);
}
void SetWord(std::vector<std::uint8_t>& b, std::size_t i, int value) {
    // Writes the two bytes in the order GetWord reads them, so a value that fits in 16 bits reads
    // back unchanged.
    const Int16Bytes e = EncodeInt16(value);
    b[shipped::kHeaderBytes + 2 * i] = e.low;
    b[shipped::kHeaderBytes + 2 * i + 1] = e.high;
}
// Game-plan records lie end to end, one per team, each kGamePlanInts words long.
std::size_t PlanWord(int team, int field) {
    return static_cast<std::size_t>(team * kGamePlanInts + field);
}
// Stadium records lie end to end, one per slot, each kStadiumInts words long.
std::size_t StadiumWord(int slot, int field) {
    return static_cast<std::size_t>(slot * kStadiumInts + field);
}
// A schedule row holds kRowWords words per team, split into season slots of kSlotWords words each.
std::size_t SlotWord(int row, int slot, int word) {
    return static_cast<std::size_t>(row * shipped::kRowWords + slot * shipped::kSlotWords + word);
}
// Word offsets inside one schedule slot.
enum : int { kWeek = 0, kAway = 1, kDivFlag = 2, kConfFlag = 3, kOpponent = 4 };

// The slot of the opponent's row that holds the same game (schedu.gdt: opponents are index + 1).
int MirrorSlot(const std::vector<std::uint8_t>& b, int row, int slot) {
    // Opponents are stored one-based, so subtracting one gives the row of the opponent's team.
    const int opp = GetWord(b, SlotWord(row, slot, kOpponent)) - 1;
    // A game is found on the other side by its week alone, since a team plays at most once a week;
    // -1 means the opponent has no game that week.
    for (int s = 0; s < kSeasonSlots; ++s)
        if (GetWord(b, SlotWord(opp, s, kWeek)) == GetWord(b, SlotWord(row, slot, kWeek))) return s;
    return -1;
}

// Builds a table from the staged franchises and maps each shipped file name to its check, so that
// each test can check single files by name.
class ShippedDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        franchises_ = StagedFranchises();
        ASSERT_FALSE(franchises_.empty()) << "no staged nicks.gdt in " << StageDir();
        table_ = shipdata::ToFranchises(franchises_);
        for (const shipped::ShippedFileCheck& c : shipped::ShippedFileChecks(table_))
            checks_[c.fileName] = c.check;
    }
    Problems Check(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // at() throws for a file name that has no check, so a misspelt case name fails loudly
        // instead of passing.
        return checks_.at(name)(bytes);
    }

    std::vector<TeamNameEntry> franchises_;
    std::vector<shipped::Franchise> table_;
    std::map<std::string, std::function<Problems(shipped::Bytes)>> checks_;
};

// The whole staged install must pass, and the set of checks must hold exactly the fixed files plus
// the reachable templates.
TEST_F(ShippedDataTest, StagedFilesPassEveryCheck) {
    const Problems problems = shipped::CheckShippedFiles(StageDir(), shipped::ShippedFileChecks(table_));
    EXPECT_TRUE(problems.empty()) << Join(problems);
    // The four shipped files and a template for every team count the franchises reach, nothing else.
    const std::vector<int> counts = shipped::ReachableTeamCounts(table_);
    // Four fixed files plus one template for each reachable team count.
    EXPECT_EQ(checks_.size(), 4 + counts.size());
    for (int n : counts) EXPECT_TRUE(checks_.count(shipped::TemplateFileName(n))) << n;
}

// Rebuilds each shipped file from the franchise table and compares it byte for byte with the
// staged copy.
TEST_F(ShippedDataTest, StagedFilesAreWhatTheBuilderMakes) {
    // The generator is deterministic: building again gives the staged bytes.
    EXPECT_EQ(ReadBytes(StageDir() / "prefs.gdt"),
              shipped::EncodeWordFile(shipped::kPrefsMagic, shipdata::BuildGamePlans()));
    // The first-season schedule is built for the league size of the first season, not for a later
    // size.
    const int first = shipped::FirstSeasonTeams(table_);
    EXPECT_EQ(ReadBytes(StageDir() / "schedu.gdt"),
              shipdata::FirstSeasonFile(shipped::LeagueDivisions(table_, first)));
    for (int n : shipped::ReachableTeamCounts(table_))
        EXPECT_EQ(ReadBytes(StageDir() / shipped::TemplateFileName(n)),
                  shipdata::TemplateFile(shipped::LeagueDivisions(table_, n)))
            << n;
}

// Each case reads a staged file, asserts that it passes its check, applies one mutation and
// expects a problem that contains the given fragment.
TEST_F(ShippedDataTest, BrokenFilesAreRejected) {
    struct Case {
        const char* what;
        std::string file;
        std::function<void(std::vector<std::uint8_t>&)> mutate;
        const char* expected;  // a part of one of the problems
    };
    const std::string prefs = "prefs.gdt", stadium = "stadium.gdt", schedule = "schedu.gdt",
                      templ = "sch30.gdt";
    const Case cases[] = {
        {"wrong magic", prefs, [](auto& b) { b[0] = 't'; }, "magic"},
        {"short file", prefs, [](auto& b) { b.resize(b.size() - 2); }, "bytes, not 2872"},
        {"run mix not summing to 100", prefs,
         [](auto& b) {
             // Adds one to team 3's fourth run-mix share, so a mix that summed to 100 now sums to
             // 101.
             SetWord(b, PlanWord(3, gp::kRunMix + 3), GetWord(b, PlanWord(3, gp::kRunMix + 3)) + 1);
         },
         "run mix sums to 101"},
        {"pass share of 0", prefs,
         [](auto& b) {
             // Moves team 5's fifth pass share onto its second share, so the sum stays the same
             // and only the zero share is reported; the message counts shares from one.
             const int deep = GetWord(b, PlanWord(5, gp::kPassMix + 4));
             SetWord(b, PlanWord(5, gp::kPassMix + 4), 0);
             SetWord(b, PlanWord(5, gp::kPassMix + 1), GetWord(b, PlanWord(5, gp::kPassMix + 1)) + deep);
         },
         "pass mix share 5 is 0"},
        {"more runs on third and long than on third and short", prefs,
         [](auto& b) {
             // Makes team 0's run share at index 11 exceed the one at index 8, so the run share
             // rises on down 3.
             SetWord(b, PlanWord(0, gp::kRunPercent + 11), GetWord(b, PlanWord(0, gp::kRunPercent + 8)) + 1);
         },
         "on down 3 the run share rises"},
        {"run share of 100", prefs, [](auto& b) { SetWord(b, PlanWord(41, gp::kRunPercent), 100); },
         "outside 1..99"},
        {"penalty weight far from average", prefs,
         [](auto& b) { SetWord(b, PlanWord(7, gp::kPenaltyKicking), 90); },
         "kicking-play penalty weight is 90"},
        {"long file", stadium, [](auto& b) { b.push_back(0); }, "bytes, not 2536"},
        {"cost factor 0", stadium, [](auto& b) { SetWord(b, StadiumWord(2, sd::kCostFactor), 0); },
         "the cost factor is 0"},
        {"prices the fans would desert", stadium,
         [](auto& b) {
             // Triples slot 4's prices from the upper deck through the sidelines, pricing the fans
             // away.
             for (int f = sd::kPriceUpperDeck; f <= sd::kPriceSidelines; ++f)
                 SetWord(b, StadiumWord(4, f), GetWord(b, StadiumWord(4, f)) * 3);
         },
         "the fans would desert"},
        {"club price without club seats", stadium,
         [](auto& b) {
             // Clears the club seats of the first slot that has any, leaving its club price in
             // place.
             for (int s = 0; s < kMaxTeams; ++s)
                 if (GetWord(b, StadiumWord(s, sd::kClubSeats)) > 0) {
                     SetWord(b, StadiumWord(s, sd::kClubSeats), 0);
                     return;
                 }
         },
         "without club seats"},
        {"boxes and club seats crowding out the stands", stadium,
         [](auto& b) {
             // 150 club seats out of a capacity of 300 leave slot 9 too few general seats.
             SetWord(b, StadiumWord(9, sd::kCapacity), 300);
             SetWord(b, StadiumWord(9, sd::kClubSeats), 150);
         },
         "general seats"},
        {"boxes priced out of the market", stadium,
         [](auto& b) {
             // Prices slot 3's luxury boxes at six times one more than its cost factor.
             SetWord(b, StadiumWord(3, sd::kPriceLuxuryBox),
                     6 * (GetWord(b, StadiumWord(3, sd::kCostFactor)) + 1));
         },
         "boxes would go unsold"},
        {"a stadium plan under way", stadium, [](auto& b) { SetWord(b, StadiumWord(1, sd::kPlanState), 1); },
         "stadium plan int 20"},
        {"wrong magic on the schedule", schedule, [](auto& b) { b[15] = '2'; }, "magic"},
        {"short schedule", schedule, [](auto& b) { b.resize(b.size() - 200); }, "bytes, not 6016"},
        {"unmirrored game", schedule,
         [](auto& b) {
             const std::size_t w = SlotWord(0, 5, kOpponent);
             // Moves the opponent key to the next team, wrapping 30 to 1; key 1 would be row 0's
             // own team, so 2 is used then. Key 12 becomes 13, and key 30 becomes 2.
             SetWord(b, w, GetWord(b, w) % 30 + 1 == 1 ? 2 : GetWord(b, w) % 30 + 1);
         },
         "is not mirrored"},
        {"both teams at home", schedule,
         [](auto& b) { SetWord(b, SlotWord(0, 6, kAway), 1 - GetWord(b, SlotWord(0, 6, kAway))); },
         "is not mirrored"},
        {"division flags that disagree with the teams", schedule,
         [](auto& b) {
             // Flips the division flag on both sides of one game, so the two sides still mirror
             // each other and only the division check can object.
             const int opp = GetWord(b, SlotWord(0, 4, kOpponent)) - 1, mirror = MirrorSlot(b, 0, 4);
             for (auto [row, slot] : {std::pair{0, 4}, std::pair{opp, mirror}})
                 SetWord(b, SlotWord(row, slot, kDivFlag), 1 - GetWord(b, SlotWord(row, slot, kDivFlag)));
         },
         "the division flag is"},
        {"two games in one week", schedule,
         [](auto& b) { SetWord(b, SlotWord(3, 9, kWeek), GetWord(b, SlotWord(3, 8, kWeek))); },
         "a second game in week"},
        {"an exhibition game in the regular season", schedule,
         [](auto& b) { SetWord(b, SlotWord(2, 3, kWeek), 6); }, "outside the exhibition weeks 1..5"},
        {"an opponent outside the league", schedule,
         [](auto& b) { SetWord(b, SlotWord(1, 12, kOpponent), 31); },
         "the opponent 31 is no team of the league"},
        {"a key no team holds", templ, [](auto& b) { SetWord(b, SlotWord(0, 4, kOpponent), 46); },
         "the opponent key 46 names no team"},
        {"a template row missing", templ, [](auto& b) { b.resize(b.size() - 200); }, "bytes, not 6016"},
        {"rows out of key order", templ,
         [](auto& b) {
             // Swaps the first two 200-byte rows, each holding 100 words, so the template's keys
             // fall out of order.
             std::swap_ranges(b.begin() + shipped::kHeaderBytes, b.begin() + shipped::kHeaderBytes + 200,
                              b.begin() + shipped::kHeaderBytes + 200);
         },
         "is not mirrored"},
        {"an unmirrored template game", templ,
         [](auto& b) { SetWord(b, SlotWord(20, 10, kOpponent), GetWord(b, SlotWord(20, 11, kOpponent))); },
         "is not mirrored"},
    };
    // Every case starts from fresh staged bytes, so the mutations never add up across cases.
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = ReadBytes(StageDir() / c.file);
        ASSERT_FALSE(bytes.empty()) << c.file;
        ASSERT_TRUE(Check(c.file, bytes).empty()) << c.file;
        c.mutate(bytes);
        const Problems problems = Check(c.file, bytes);
        EXPECT_TRUE(Mentions(problems, c.expected)) << c.what << ":" << Join(problems);
    }
}

TEST_F(ShippedDataTest, MissingFilesAreNamed) {
    // Checks an existing but empty folder under the test temp directory.
    const fs::path empty = fs::path(::testing::TempDir()) / "turf-shipped-empty";
    fs::create_directories(empty);
    const Problems problems = shipped::CheckShippedFiles(empty, shipped::ShippedFileChecks(table_));
    // Each checked file gives exactly one problem when it is missing.
    EXPECT_EQ(problems.size(), checks_.size());
    EXPECT_TRUE(Mentions(problems, "schedu.gdt: the file is missing"));
    fs::remove_all(empty);
}

TEST(ShippedSchedules, TeamKeysRotateConferenceTwo) {
    struct Case {
        int division, place, year, key;
    };
    // A key is ten times the division plus one, plus the place: division 0, place 4 gives 14. Only
    // the tens of divisions 3 to 5 rotate with the year.
    const Case cases[] = {
        {0, 4, 2002, 14}, {2, 6, 2001, 36},                    // conference 1 never moves
        {3, 2, 2003, 42}, {4, 2, 2003, 52}, {5, 2, 2003, 62},  // y % 3 = 2: as written
        {3, 1, 2002, 51}, {4, 1, 2002, 61}, {5, 1, 2002, 41},  // y % 3 = 1: 4, 5, 6 -> 5, 6, 4
        {3, 1, 2001, 61}, {4, 1, 2001, 41}, {5, 1, 2001, 51},  // y % 3 = 0: 4, 5, 6 -> 6, 4, 5
    };
    for (const Case& c : cases)
        EXPECT_EQ(shipped::TeamKey(c.division, c.place, c.year), c.key) << c.division << " " << c.year;
}

TEST_F(ShippedDataTest, TemplatesMapAsTheRolloverMapsThem) {
    // Maps the staged 30-team template twice, for a year with no rotation and for one with
    // rotation 1.
    const shipped::Divisions league = shipped::LeagueDivisions(table_, 30);
    std::vector<int> words;
    ASSERT_TRUE(
        shipped::DecodeWordFile(ReadBytes(StageDir() / "sch30.gdt"), shipped::kScheduleMagic, 30 * 100, words)
            .empty());
    const shipped::ScheduleRows rows = shipped::RowsFromWords(words);

    const shipped::MappedTemplate odd =
        shipped::MapTemplate(rows, league, 2003);  // no rotation, flags as written
    const shipped::MappedTemplate even =
        shipped::MapTemplate(rows, league, 2002);  // rotation 1, flags inverted
    EXPECT_TRUE(odd.unmatchedKeys.empty());
    for (int t = 0; t < 30; ++t) {
        // Divisions 0 to 2 form conference 1, and 3 to 5 form conference 2.
        const int d = league[static_cast<std::size_t>(t)];
        if (d == 3) {
            // An NC East team (tens 4) takes the template rows of tens 5 in a y % 3 = 1 year: rows 20-24.
            EXPECT_GE(even.rowOfTeam[static_cast<std::size_t>(t)], 20);
            EXPECT_LE(even.rowOfTeam[static_cast<std::size_t>(t)], 24);
        }
        if (d >= 3) continue;
        // A conference-1 team keeps its row; an even year inverts every away flag and nothing else.
        ASSERT_EQ(odd.rowOfTeam[static_cast<std::size_t>(t)], even.rowOfTeam[static_cast<std::size_t>(t)]);
        for (int s = 0; s < kSeasonSlots; ++s) {
            const auto& a = odd.rows[static_cast<std::size_t>(t)];
            const auto& b = even.rows[static_cast<std::size_t>(t)];
            EXPECT_EQ(shipped::SlotWord(a, s, kWeek), shipped::SlotWord(b, s, kWeek));
            EXPECT_EQ(shipped::SlotWord(a, s, kAway), 1 - shipped::SlotWord(b, s, kAway));
        }
    }
    // An opponent key that matches no team is kept as read, and reported.
    shipped::ScheduleRows broken = rows;
    // Key 77 belongs to no team, so the mapping must report it.
    shipped::SlotWord(broken[0], 7, kOpponent) = 77;
    const shipped::MappedTemplate m = shipped::MapTemplate(broken, league, 2003);
    ASSERT_EQ(m.unmatchedKeys.size(), 1u);
    // Finds the team whose schedule came from template row 0, to see that the bad key was copied
    // through unchanged.
    const int teamOfRow0 =
        static_cast<int>(std::find(m.rowOfTeam.begin(), m.rowOfTeam.end(), 0) - m.rowOfTeam.begin());
    EXPECT_EQ(shipped::SlotWord(m.rows[static_cast<std::size_t>(teamOfRow0)], 7, kOpponent), 77);
}

TEST(ShippedSchedules, ReachableTeamCountsFollowTheEntryYears) {
    std::vector<shipped::Franchise> table;
    // Thirty teams from 1998, then two in 2002, three in 2006 and one in 2010, give the league
    // sizes 30, 32, 35 and 36.
    for (int i = 0; i < 30; ++i) table.push_back({i % 6, 1998});
    for (int year : {2002, 2002, 2006, 2006, 2006, 2010})
        table.push_back({static_cast<int>(table.size()) % 6, year});
    EXPECT_EQ(shipped::FirstSeasonTeams(table), 30);
    EXPECT_EQ(shipped::ReachableTeamCounts(table), (std::vector<int>{30, 32, 35, 36}));
    // With no later entries, only the first-season size is reachable.
    table.resize(30);
    EXPECT_EQ(shipped::ReachableTeamCounts(table), (std::vector<int>{30}));
}

// The sizes no shipped file covers (31, 33 and 34 teams, as franchises 30-35 join in the editor's
// order) still get a sound season; a template also needs conference 2's divisions equal.
TEST(ShippedSchedules, BuilderServesTheOtherLeagueSizes) {
    for (int n : {31, 33, 34}) {
        shipped::Divisions league;
        // Teams take divisions in the editor's slot order, as an expanded league would.
        for (int slot = 0; slot < n; ++slot) league.push_back(EditorSlotDivision(slot));
        const shipped::ScheduleRows rows =
            shipdata::RowsFromGames(league, shipdata::BuildSeason(league), [](int t) { return t + 1; });
        const Problems problems =
            shipped::CheckSeason(rows, league, [](int t) { return "team " + std::to_string(t); });
        EXPECT_TRUE(problems.empty()) << n << Join(problems);
        // Only 33 and 34 teams are expected to throw here.
        if (n != 31) {
            EXPECT_THROW(shipdata::TemplateFile(league), std::runtime_error) << n;
        }
    }
}

// Why the builder refuses unequal conference-2 divisions: a template written for one year's keys
// names keys that the league of a rotated year does not have.
TEST(ShippedSchedules, UnequalConferenceTwoBreaksUnderRotation) {
    shipped::Divisions league;
    for (int slot = 0; slot < 33; ++slot)
        league.push_back(EditorSlotDivision(slot));  // NC East has six teams
    const std::vector<int> keys = shipdata::TemplateKeys(league);
    shipped::Divisions rowDivision;
    // A key's tens digit minus one is its division, so key 46 gives division 3.
    for (int key : keys) rowDivision.push_back(key / 10 - 1);
    const auto rows = shipdata::RowsFromGames(rowDivision, shipdata::BuildSeason(rowDivision),
                                              [&](int r) { return keys[static_cast<std::size_t>(r)]; });
    // Maps the template for a year, checks the resulting season, and adds the keys that matched no
    // team.
    auto problemsIn = [&](int year) {
        const shipped::MappedTemplate m = shipped::MapTemplate(rows, league, year);
        Problems p = shipped::CheckSeason(m.rows, league, [](int t) { return "team " + std::to_string(t); });
        p.insert(p.end(), m.unmatchedKeys.begin(), m.unmatchedKeys.end());
        return p;
    };
    EXPECT_TRUE(problemsIn(2003).empty());  // y % 3 = 2: the keys it was written for
    EXPECT_TRUE(Mentions(problemsIn(2001), "the opponent key 46 names no team"));
    EXPECT_TRUE(Mentions(problemsIn(2002), "the opponent key 46 names no team"));
    // The template check also rejects the file as a whole for this league.
    EXPECT_FALSE(shipped::CheckTemplateFile(
                     shipped::EncodeWordFile(shipped::kScheduleMagic, shipped::WordsFromRows(rows)), league)
                     .empty());
}

}  // namespace
