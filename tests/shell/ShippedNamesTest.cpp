// The shipped franchises and name lists in data/, their rules, the name-block layout and the staged files.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameBlocks.h"
#include "shell/TeamNames.h"

namespace {

namespace fs = std::filesystem;

// The source tree's data folder, taken from TURF_SOURCE_DATA_DIR. Every shipped list below is read
// from it.
const fs::path kDataDir = TURF_SOURCE_DATA_DIR;

// Reads the whole file in binary mode, so CR LF pairs reach the parsers unchanged. A file that
// cannot be opened yields an empty string rather than an error.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<TeamNameEntry> ShippedFranchises() {
    return ParseFranchiseText(ReadText(kDataDir / "franchises.txt"));
}

// ---- the franchise table --------------------------------------------------------------------------------

TEST(ShippedFranchises, KeepTheLeaguesShape) {
    const std::vector<TeamNameEntry> table = ShippedFranchises();
    // The shipped table must hold 36 franchises, with a first season of 1998 in which 30 of them
    // play.
    ASSERT_EQ(table.size(), 36u);
    EXPECT_EQ(FirstSeason(table), 1998);
    EXPECT_EQ(FirstSeasonTeamCount(table), 30);

    std::array<int, 6> firstSeason{};
    std::map<std::string, std::set<char>> initials;
    std::set<std::string> abbreviations;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const TeamNameEntry& e = table[i];
        // Turns conference 1..2 and division 1..3 into a box from 0 to 5. For example, conference
        // 2, division 3 gives 1 * 3 + 3 - 1 = 5. Each slot's box must equal the one
        // EditorSlotDivision gives for its index.
        const int division = (e.conference - 1) * 3 + e.division - 1;
        EXPECT_EQ(division, EditorSlotDivision(static_cast<int>(i)))
            << "slot " << i << " sits in another box";
        // Counts the first-season teams per box. The expectation below requires five in each of
        // the six boxes, which makes the 30.
        if (e.entryYear == 1998) ++firstSeason[static_cast<std::size_t>(division)];
        EXPECT_GE(e.city.size(), 1u);
        EXPECT_LE(e.city.size(), 15u) << e.city;
        EXPECT_GE(e.nickname.size(), 1u);
        EXPECT_LE(e.nickname.size(), 15u) << e.nickname;
        EXPECT_EQ(e.abbreviation.size(), 3u);
        EXPECT_TRUE(abbreviations.insert(e.abbreviation).second) << e.abbreviation;
        // Maps each city to the first letters of its nicknames. Inserting a letter already present
        // for that city fails.
        EXPECT_TRUE(initials[e.city].insert(e.nickname[0]).second)
            << "two " << e.city << " nicknames start alike";
        if (i > 0) {
            EXPECT_GE(e.entryYear, table[i - 1].entryYear) << "franchises join in index order";
        }
    }
    EXPECT_EQ(firstSeason, (std::array<int, 6>{5, 5, 5, 5, 5, 5}));
    // At least one city has two franchises, so city labels are put to work.
    EXPECT_TRUE(
        std::any_of(initials.begin(), initials.end(), [](const auto& c) { return c.second.size() > 1; }));
    // CheckShippedFranchises returns a list of problems, and an empty list means the table passes.
    EXPECT_EQ(CheckShippedFranchises(table), std::vector<std::string>());
}

// Each case copies the good table and breaks a single rule, and the check must report at least one
// problem. The indices 30, 34 and 35 rely on the shipped table's 36 rows.
TEST(ShippedFranchises, CheckCatchesBrokenTables) {
    const std::vector<TeamNameEntry> good = ShippedFranchises();
    struct Case {
        const char* what;
        std::function<void(std::vector<TeamNameEntry>&)> change;
    };
    const Case cases[] = {
        {"a franchise in the wrong box", [](auto& t) { t[0].division = 2; }},
        {"a long city", [](auto& t) { t[4].city = "San Francisco Bay"; }},
        {"an empty nickname", [](auto& t) { t[4].nickname = ""; }},
        {"a non-ASCII name", [](auto& t) { t[4].city = "S\xC3\xA3o Paulo"; }},
        {"a lower-case abbreviation", [](auto& t) { t[4].abbreviation = "sfo"; }},
        {"a repeated abbreviation", [](auto& t) { t[4].abbreviation = t[5].abbreviation; }},
        {"same city and initial",
         [](auto& t) { t[4].city = t[3].city, t[4].nickname = "K" + t[4].nickname; }},
        {"conference 2 joins unevenly", [](auto& t) { t[34].entryYear = t[35].entryYear; }},
        {"a year that falls", [](auto& t) { t[30].entryYear = 2010; }},
        {"31 first-season teams", [](auto& t) { t[30].entryYear = 1998; }},
        {"a missing franchise", [](auto& t) { t.pop_back(); }},
    };
    for (const Case& c : cases) {
        std::vector<TeamNameEntry> t = good;
        c.change(t);
        EXPECT_FALSE(CheckShippedFranchises(t).empty()) << c.what;
    }
}

TEST(ShippedFranchises, TextFormatErrorsNameTheLine) {
    // Each row has seven '|'-separated fields: index, city, nickname, abbreviation, conference,
    // division and year. The failing rows give only six fields, start at index 1, and carry a
    // non-numeric conference.
    EXPECT_THROW(ParseFranchiseText("0 | A | B | ABC | 1 | 1\n"), std::runtime_error);
    EXPECT_THROW(ParseFranchiseText("1 | A | B | ABC | 1 | 1 | 1998\n"), std::runtime_error);
    EXPECT_THROW(ParseFranchiseText("0 | A | B | ABC | x | 1 | 1998\n"), std::runtime_error);
    // A comment line and a blank line are skipped, and the trailing CR does not break the year.
    // The result is one parsed row.
    const auto table =
        ParseFranchiseText("# comment\n\n0 | St. Louis | Arch Rivals | STL | 2 | 3 | 1998\r\n");
    ASSERT_EQ(table.size(), 1u);
    EXPECT_EQ(table[0].city, "St. Louis");
    EXPECT_EQ(table[0].nickname, "Arch Rivals");
    EXPECT_EQ(table[0].division, 3);
}

// ---- the name lists and their layout ----------------------------------------------------------------------

TEST(ShippedNames, ListsFitTheirBlocks) {
    // Each list is paired with its limit. The first-name lists and the first last-name list allow
    // 998 names, the second last-name list 8998, and the colleges kCollegeCount.
    const std::pair<const char*, int> lists[] = {
        {"names/first-1-common.txt", 998}, {"names/first-2-uncommon.txt", 998},
        {"names/first-3-newer.txt", 998},  {"names/first-4-abroad.txt", 998},
        {"names/last-1-common.txt", 998},  {"names/last-2-more.txt", 8998},
        {"colleges.txt", kCollegeCount},
    };
    for (const auto& [file, max] : lists) {
        const std::vector<std::string> names = ParseNameList(ReadText(kDataDir / file));
        EXPECT_EQ(CheckNameList(names, max), std::vector<std::string>()) << file;
    }
    EXPECT_EQ(ParseNameList(ReadText(kDataDir / "colleges.txt")).size(), 251u);
}

TEST(NameBlocks, LayoutAndCounts) {
    // Four first-name blocks start at ids 1, 1001, 2001 and 3001, and each block's count sits in
    // the string just before the next block. So C3 lands at 2001 + 2 = 2003, and string 999 holds
    // "2" for block A.
    const std::vector<std::vector<std::string>> first = {{"A1", "A2"}, {"B1"}, {"C1", "C2", "C3"}, {"D1"}};
    sys::NameLibrary lib;
    ASSERT_TRUE(lib.LoadBytes(sys::EncodeNameLibrary(LayOutNameBlocks(first, kFirstNameBlocks))));
    EXPECT_EQ(lib.String(1), "A1");
    EXPECT_EQ(lib.String(2), "A2");
    EXPECT_EQ(lib.String(1001), "B1");
    EXPECT_EQ(lib.String(2003), "C3");
    EXPECT_EQ(lib.String(3001), "D1");
    EXPECT_EQ(lib.String(999), "2");
    EXPECT_EQ(ReadNameBlockCounts(lib, kFirstNameBlocks), (std::vector<int>{2, 1, 3, 1}));

    // The second last-name block may run up to id 9998; its count lies in string 9999.
    std::vector<std::vector<std::string>> last(2);
    // Fills the first last-name block to its 998 limit and the second to 8998. Starting at 1001,
    // the second block's last name lands at 1001 + 8997 = 9998.
    last[0].assign(998, "L");
    for (int i = 0; i < 8998; ++i) last[1].push_back("M" + std::to_string(i));
    ASSERT_TRUE(lib.LoadBytes(sys::EncodeNameLibrary(LayOutNameBlocks(last, kLastNameBlocks))));
    EXPECT_EQ(lib.String(9998), "M8997");
    EXPECT_EQ(ReadNameBlockCounts(lib, kLastNameBlocks), (std::vector<int>{998, 8998}));

    // One name past the limit throws. So does an empty block, and so does a college list of one.
    last[0].push_back("one too many");
    EXPECT_THROW(LayOutNameBlocks(last, kLastNameBlocks), std::invalid_argument);
    EXPECT_THROW(LayOutNameBlocks({{"A"}, {}, {"C"}, {"D"}}, kFirstNameBlocks), std::invalid_argument);
    EXPECT_THROW(LayOutColleges({"Only One"}), std::invalid_argument);
}

// ---- the files the build staged
// ----------------------------------------------------------------------------

TEST(StagedFiles, ReadBackAsTheGameReadsThem) {
    // The staged install folder: named by TURF_STAGE_DIR, else found beside the test program as the
    // game finds its own (build/<preset>/bin and build/<preset>/share/turfwright).
    const char* stage = std::getenv("TURF_STAGE_DIR");
    // A non-empty TURF_STAGE_DIR wins. Otherwise the folder is found from the test program's own
    // location, the way the game finds its install folder.
    const fs::path dir = stage && *stage
                             ? fs::path(stage)
                             : sys::FindInstallFolder({}, sys::Environment(), sys::ExecutablePath());
    if (!fs::exists(dir / kShippedTeamNamesFile)) GTEST_SKIP() << "the data files are not staged in " << dir;

    CGridletView view;
    // The staged team-names file must read back with every city, nickname, abbreviation and entry
    // year equal to the source table, in the same order.
    ASSERT_EQ(view.ReadTeamNamesFile(dir / kShippedTeamNamesFile), sys::ReadStatus::Ok);
    const std::vector<TeamNameEntry> staged = TeamNameTableOf(view);
    const std::vector<TeamNameEntry> source = ShippedFranchises();
    ASSERT_EQ(staged.size(), source.size());
    for (std::size_t i = 0; i < staged.size(); ++i) {
        EXPECT_EQ(staged[i].city, source[i].city);
        EXPECT_EQ(staged[i].nickname, source[i].nickname);
        EXPECT_EQ(staged[i].abbreviation, source[i].abbreviation);
        EXPECT_EQ(staged[i].entryYear, source[i].entryYear);
    }

    view.m_firstNamesDll = dir / kFirstNamesFile;
    view.m_lastNamesDll = dir / kLastNamesFile;
    // m_nameCounts[0] is the first first-name block and [5] the second last-name block, after the
    // four first-name blocks. Each must equal the size of its source list.
    ASSERT_TRUE(view.ReadNameCounts());
    EXPECT_EQ(view.m_nameCounts[0],
              static_cast<int>(ParseNameList(ReadText(kDataDir / "names/first-1-common.txt")).size()));
    EXPECT_EQ(view.m_nameCounts[5],
              static_cast<int>(ParseNameList(ReadText(kDataDir / "names/last-2-more.txt")).size()));

    sys::NameLibrary colleges;
    ASSERT_TRUE(colleges.Load(dir / kCollegeNamesFile));
    EXPECT_EQ(colleges.String(1), "Alabama");
    EXPECT_EQ(colleges.String(251), ParseNameList(ReadText(kDataDir / "colleges.txt")).back());
    // One id past the last college reads back as an empty string.
    EXPECT_EQ(colleges.String(252), "");
}

}  // namespace
