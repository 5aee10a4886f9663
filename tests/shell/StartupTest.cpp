// The view's start-up: install folder, name counts, gridlet.ggr, gridlet.gni or nicks.gdt, and their writers.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>

#include "fixtures/FileBytes.h"
#include "league/LeagueCheck.h"
#include "league/LeagueLogic.h"
#include "league/ShippedData.h"
#include "platform/DurableFiles.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameBlocks.h"
#include "support/LockedElsewhere.h"

namespace {

namespace fs = std::filesystem;
using Status = sys::ReadStatus;

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;
using turf::test::ReadBytes;

void WriteBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The files of a folder with their bytes.
std::map<std::string, std::vector<std::uint8_t>> FilesIn(const fs::path& folder) {
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = ReadBytes(e.path());
    return files;
}

// How many entries a folder holds beside the lock file of the view that works in it.
long EntriesBesideTheLock(const fs::path& folder) {
    return std::count_if(
        fs::directory_iterator(folder), fs::directory_iterator(),
        [](const fs::directory_entry& e) { return e.path().filename() != sys::kFolderLockFile; });
}

// 36 franchises in the editor's slots: 30 in 1998, two in 2002, three in 2006, one in 2010.
std::vector<TeamNameEntry> SampleTable() {
    std::vector<TeamNameEntry> table;
    for (int i = 0; i < kEditorSlots; ++i) {
        const int d = EditorSlotDivision(i);
        const int year = i < 30 ? 1998 : i < 32 ? 2002 : i < 35 ? 2006 : 2010;
        table.push_back({"City" + std::to_string(i), "Nick" + std::to_string(i), "A" + std::to_string(10 + i),
                         d / 3 + 1, d % 3 + 1, year});
    }
    return table;
}

// Records what happened before each message box: the splash must be closed first.
struct RecordingWindow : CGridletView::StartupWindow {
    explicit RecordingWindow(const ui::TestHost& host) : host(host) {}
    void CloseBeforeFailure() override {
        messagesWhenClosed = static_cast<int>(host.Messages().size());
        ++closes;
    }
    const ui::TestHost& host;
    int closes = 0;
    int messagesWhenClosed = -1;
};

class StartupTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "turf-startup-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
        install_ = root_ / "install";
        universe_ = root_ / "data" / "turfwright" / "universe";
        fs::create_directories(install_);
        WriteLibraries({3, 2, 2, 1}, {4, 3});
        WriteTeamNames(install_ / kShippedTeamNamesFile, SampleTable());
    }
    void TearDown() override { fs::remove_all(root_); }

    void WriteLibraries(const std::vector<int>& firstCounts, const std::vector<int>& lastCounts) {
        auto blocks = [](const std::vector<int>& counts) {
            std::vector<std::vector<std::string>> lists;
            for (int n : counts) {
                lists.emplace_back();
                for (int i = 0; i < n; ++i)
                    lists.back().push_back("Name" + std::to_string(lists.size()) + "-" + std::to_string(i));
            }
            return lists;
        };
        ASSERT_TRUE(sys::WriteNameLibrary(install_ / kFirstNamesFile,
                                          LayOutNameBlocks(blocks(firstCounts), kFirstNameBlocks)));
        ASSERT_TRUE(sys::WriteNameLibrary(install_ / kLastNamesFile,
                                          LayOutNameBlocks(blocks(lastCounts), kLastNameBlocks)));
    }

    // Written by the game's own writer.
    static void WriteTeamNames(const fs::path& path, const std::vector<TeamNameEntry>& table) {
        CGridletView writer;
        SetTeamNameTable(writer, table);
        writer.m_teamNamesPath = path;
        ASSERT_TRUE(writer.WriteTeamNamesFile());
    }

    // Starts a view that must end with this message; returns what it wrote to standard error, which
    // must be one line.
    std::string ExpectStartUpEnds(std::string_view text, std::string_view caption, const fs::path& install) {
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        host.OnMessage(std::string(text), ui::IdOk);
        RecordingWindow window(host);
        CGridletView view;
        ::testing::internal::CaptureStderr();
        try {
            view.StartUp(install, universe_, &window);
            ADD_FAILURE() << "the start-up did not end; expected \"" << text << "\"";
        } catch (const ui::ProgramExit& e) {
            EXPECT_EQ(e.code, 1);
        }
        const std::string line = ::testing::internal::GetCapturedStderr();
        EXPECT_THAT(line, StartsWith("turfwright: "));
        EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
        EXPECT_EQ(line.back(), '\n');
        EXPECT_EQ(host.Messages().size(), 1u);
        if (host.Messages().size() != 1) return line;
        EXPECT_EQ(host.Messages()[0].text, text);
        EXPECT_EQ(host.Messages()[0].caption, caption);
        EXPECT_EQ(host.Messages()[0].style, ui::MbOk | ui::MbIconError);
        EXPECT_EQ(window.closes, 1);
        EXPECT_EQ(window.messagesWhenClosed, 0) << "the splash must be closed before the message shows";
        return line;
    }
    std::string ExpectStartUpEnds(std::string_view text, std::string_view caption) {
        return ExpectStartUpEnds(text, caption, install_);
    }

    // Starts a view that must come up without any message.
    void StartUp(CGridletView& view) {
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        view.StartUp(install_, universe_);
        EXPECT_TRUE(host.Messages().empty());
    }

    fs::path root_, install_, universe_;
};

// ---- install folder and name libraries -----------------------------------------------------------------

TEST_F(StartupTest, MissingInstallFolderEndsTheProgram) {
    EXPECT_THAT(ExpectStartUpEnds(kNotInstalledText, kReinstallCaption, root_ / "nowhere"),
                AllOf(HasSubstr((root_ / "nowhere").string()), HasSubstr("No such file or directory")));
    EXPECT_THAT(ExpectStartUpEnds(kNotInstalledText, kReinstallCaption, fs::path()),
                AllOf(HasSubstr("no install folder"), HasSubstr("--install-dir"),
                      HasSubstr("TURFWRIGHT_INSTALL_DIR")));
    // A file is no install folder either.
    std::ofstream(root_ / "plain-file") << "x";
    EXPECT_THAT(ExpectStartUpEnds(kNotInstalledText, kReinstallCaption, root_ / "plain-file"),
                AllOf(HasSubstr((root_ / "plain-file").string()), HasSubstr("Not a directory")));
    EXPECT_FALSE(fs::exists(universe_)) << "nothing is created before the install folder is found";
}

TEST_F(StartupTest, TrailingSeparatorIsDroppedOnce) {
    CGridletView view;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    view.StartUp(install_.string() + "/", universe_.string() + "/");
    EXPECT_EQ(view.m_installFolder, install_);
    EXPECT_EQ(view.m_universeFolder, universe_);
    EXPECT_EQ(view.m_firstNamesDll, install_ / "FNames.strings");
    EXPECT_EQ(view.m_lastNamesDll, install_ / "LNames.strings");
    EXPECT_EQ(view.m_collegeNamesDll, install_ / "CNames.strings");
    EXPECT_EQ(view.m_gmRecordsPath, universe_ / "gridlet.ggr");
    EXPECT_EQ(view.m_teamNamesPath, universe_ / "gridlet.gni");
}

TEST_F(StartupTest, NameLibraryFailuresEndTheProgram) {
    const fs::path first = install_ / kFirstNamesFile;
    const fs::path last = install_ / kLastNamesFile;
    const std::vector<std::uint8_t> goodFirst = ReadBytes(first);
    const std::vector<std::uint8_t> goodLast = ReadBytes(last);
    auto restore = [&] {
        WriteBytes(first, goodFirst);
        WriteBytes(last, goodLast);
    };

    // The line names the library and says why it is no use.
    fs::remove(first);
    EXPECT_THAT(ExpectStartUpEnds(kLoadLibraryText, kLoadLibraryCaption),
                HasSubstr(first.string() + ": No such file or directory"));
    restore();
    fs::remove(last);
    EXPECT_THAT(ExpectStartUpEnds(kLoadLibraryText, kLoadLibraryCaption),
                HasSubstr(last.string() + ": No such file or directory"));
    restore();
    WriteBytes(first, std::vector<std::uint8_t>(goodFirst.begin(), goodFirst.end() - 1));  // damaged
    EXPECT_THAT(ExpectStartUpEnds(kLoadLibraryText, kLoadLibraryCaption),
                HasSubstr(first.string() + ": not a name library, or damaged"));
    fs::remove(first);
    fs::create_directory(first);
    EXPECT_THAT(ExpectStartUpEnds(kLoadLibraryText, kLoadLibraryCaption),
                HasSubstr(first.string() + ": Is a directory"));
    fs::remove(first);

    // Counts outside a block's range make the library unusable.
    const std::vector<sys::NameLibrary::Entry> okFirst = {{999, "3"}, {1999, "2"}, {2999, "2"}, {3999, "1"}};
    const std::vector<sys::NameLibrary::Entry> okLast = {{999, "4"}, {9999, "3"}};
    auto withCount = [](std::vector<sys::NameLibrary::Entry> lib, int id, std::string text) {
        for (auto& e : lib)
            if (e.id == id) e.text = std::move(text);
        return lib;
    };
    struct BadCount {
        std::vector<sys::NameLibrary::Entry> first, last;
        bool lastIsBad;
        std::string line;  // what the line on standard error says after the library's name
    };
    const std::vector<BadCount> bad = {
        {withCount(okFirst, 999, "0"), okLast, false, "string 999 holds \"0\", not a count from 1 to 998"},
        {withCount(okFirst, 1999, "999"), okLast, false,
         "string 1999 holds \"999\", not a count from 1 to 998"},
        {withCount(okFirst, 3999, "-4"), okLast, false, "string 3999 holds \"-4\""},
        {withCount(okFirst, 2999, "many"), okLast, false, "string 2999 holds \"many\""},
        {okFirst, withCount(okLast, 999, "999"), true, "string 999 holds \"999\", not a count from 1 to 998"},
        {okFirst, withCount(okLast, 9999, "8999"), true,
         "string 9999 holds \"8999\", not a count from 1 to 8998"},
        // No count string 3999.
        {{{999, "3"}, {1999, "2"}, {2999, "2"}}, okLast, false, "string 3999 holds \"\", not a count"},
    };
    for (const BadCount& b : bad) {
        ASSERT_TRUE(sys::WriteNameLibrary(first, b.first));
        ASSERT_TRUE(sys::WriteNameLibrary(last, b.last));
        const fs::path& library = b.lastIsBad ? last : first;
        EXPECT_THAT(ExpectStartUpEnds(kLoadLibraryText, kLoadLibraryCaption),
                    HasSubstr(library.string() + ": " + b.line));
    }

    // The largest counts are accepted.
    ASSERT_TRUE(sys::WriteNameLibrary(first, withCount(okFirst, 999, "998")));
    ASSERT_TRUE(sys::WriteNameLibrary(last, withCount(okLast, 9999, "8998")));
    CGridletView view;
    StartUp(view);
    EXPECT_EQ(view.m_nameCounts, (std::array<int, 6>{998, 2, 2, 1, 4, 8998}));
}

TEST_F(StartupTest, UniverseFolderThatCannotBeMadeEndsTheProgram) {
    // A file where a folder on the way should go, and a file in the universe folder's own place: the
    // line names the folder, the system's reason and the file in the way.
    std::ofstream(root_ / "data") << "a file where the folder should go";
    EXPECT_THAT(
        ExpectStartUpEnds(kCreateDataFilesText, kCreateDataFilesCaption),
        AllOf(HasSubstr("cannot create the universe folder " + universe_.string() + ": Not a directory"),
              HasSubstr((root_ / "data").string() + " is a file, not a folder")));
    fs::remove(root_ / "data");
    fs::create_directories(universe_.parent_path());
    std::ofstream(universe_) << "a file named like the folder";
    EXPECT_THAT(ExpectStartUpEnds(kCreateDataFilesText, kCreateDataFilesCaption),
                AllOf(HasSubstr("cannot create the universe folder " + universe_.string() + ": "),
                      HasSubstr("(" + universe_.string() + " is a file, not a folder)")));
}

// ---- the universe folder's lock ------------------------------------------------------------------------

TEST_F(StartupTest, AUniverseFolderAnotherProgramHoldsEndsTheProgramAndIsLeftAsItIs) {
    {
        CGridletView first;
        StartUp(first);
        ASSERT_TRUE(first.WriteGMRecordsFile());
        EXPECT_EQ(turf::test::LockInAnotherProcess(universe_), sys::FolderLock::Result::InUse)
            << "a started view holds the universe folder";
    }
    EXPECT_EQ(turf::test::LockInAnotherProcess(universe_), sys::FolderLock::Result::Held)
        << "and lets go of it when it goes";

    turf::test::LockedElsewhere other(universe_);
    ASSERT_EQ(other.Result(), sys::FolderLock::Result::Held);
    const auto before = FilesIn(universe_);
    const fs::path lockFile = universe_ / sys::kFolderLockFile;
    ASSERT_TRUE(before.count(lockFile.filename().string()));
    EXPECT_THAT(UniverseInUseText(universe_), HasSubstr(universe_.string()));
    EXPECT_THAT(
        ExpectStartUpEnds(UniverseInUseText(universe_), kUniverseInUseCaption),
        AllOf(HasSubstr("the universe folder " + universe_.string() + " is in use by another program"),
              HasSubstr(lockFile.string())));
    EXPECT_EQ(FilesIn(universe_), before) << "nothing in the folder is changed";

    // Once the other program has gone, the game starts there.
    other.Release();
    CGridletView view;
    StartUp(view);
    EXPECT_EQ(view.m_saveCounter, 1);
}

TEST_F(StartupTest, AUniverseFolderThatCannotBeLockedEndsTheProgram) {
    fs::create_directories(universe_ / sys::kFolderLockFile);
    EXPECT_THAT(ExpectStartUpEnds(kCreateDataFilesText, kCreateDataFilesCaption),
                HasSubstr("cannot lock the universe folder: " + (universe_ / sys::kFolderLockFile).string() +
                          ": Is a directory"));
}

// ---- first start and gridlet.ggr ----------------------------------------------------------------------

TEST_F(StartupTest, FirstStartWithoutGMRecords) {
    CGridletView view;
    view.m_saveCounter = 77;  // whatever a view held before, the first start sets the first-start values
    view.m_gmRecords[3].name = "Old";
    StartUp(view);
    EXPECT_TRUE(fs::is_directory(universe_));
    EXPECT_EQ(view.m_saveCounter, 1);
    EXPECT_EQ(view.m_nextGameLogNumber, 1);
    EXPECT_EQ(view.m_nextBoxScoreNumber, 1);
    EXPECT_EQ(view.m_optGameLogs, 0);
    EXPECT_EQ(view.m_optBoxScores, 0);
    EXPECT_EQ(view.m_optBetting, 1);
    EXPECT_EQ(view.m_optAutoSave, 1);
    EXPECT_EQ(view.m_optScoutsManage, 1);
    EXPECT_EQ(view.m_optNoEMail, 0);
    EXPECT_EQ(view.m_optReserved, 0);
    for (const GMRecordEntry& row : view.m_gmRecords) {
        EXPECT_EQ(row.name, "");
        EXPECT_EQ(row.rating, 0);
        EXPECT_EQ(row.date, "");
    }
    EXPECT_EQ(view.m_nameCounts, (std::array<int, 6>{3, 2, 2, 1, 4, 3}));
    EXPECT_EQ(view.m_teamNameCount, 36);
    EXPECT_EQ(view.m_teamCount, 30);
    EXPECT_EQ(view.m_catalogueExists, 0);
    EXPECT_FALSE(fs::exists(view.m_gmRecordsPath)) << "reading creates nothing";

    // The next write creates the file, and leaves no temporary file behind.
    ASSERT_TRUE(view.WriteGMRecordsFile());
    EXPECT_TRUE(fs::exists(view.m_gmRecordsPath));
    EXPECT_EQ(EntriesBesideTheLock(universe_), 1);
}

TEST_F(StartupTest, GMRecordsRoundTripThroughARestart) {
    CGridletView view;
    StartUp(view);
    view.m_saveCounter = 40000;
    view.m_nextGameLogNumber = 70000;
    view.m_nextBoxScoreNumber = 12;
    view.m_optGameLogs = 2;
    view.m_optBoxScores = 1;
    view.m_optBetting = 0;
    view.m_optAutoSave = 0;
    view.m_optScoutsManage = 0;
    view.m_optNoEMail = 1;
    view.m_optReserved = -7;
    view.m_gmRecords[0] = {"Pat Doe", 612, 2003, 2, 17, "Thu Mar 06 10:11:12 2003"};
    view.m_gmRecords[9] = {std::string(39, 'n'), -5, 2040, 0, 0, std::string(29, 'd')};
    ASSERT_TRUE(view.WriteGMRecordsFile());

    // A counter of 40,000 is stored as the words 0 and 40,000, high part first (70,000 as 1 and
    // 4,464). A row takes 12 bytes besides its two texts.
    const std::vector<std::uint8_t> bytes = ReadBytes(view.m_gmRecordsPath);
    const std::size_t counters = 16 + 10 * 12 + 7 + 24 + 39 + 29;
    ASSERT_EQ(bytes.size(), counters + 12 + 14);
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + counters, bytes.begin() + counters + 8),
              (std::vector<std::uint8_t>{0x00, 0x00, 0x40, 0x9C, 0x01, 0x00, 0x70, 0x11}));

    CGridletView again;
    StartUp(again);
    EXPECT_EQ(again.m_saveCounter, 40000);
    EXPECT_EQ(again.m_nextGameLogNumber, 70000);
    EXPECT_EQ(again.m_nextBoxScoreNumber, 12);
    EXPECT_EQ(again.m_optGameLogs, 2);
    EXPECT_EQ(again.m_optBoxScores, 1);
    EXPECT_EQ(again.m_optBetting, 0);
    EXPECT_EQ(again.m_optAutoSave, 0);
    EXPECT_EQ(again.m_optScoutsManage, 0);
    EXPECT_EQ(again.m_optNoEMail, 1);
    EXPECT_EQ(again.m_optReserved, -7);
    EXPECT_EQ(again.m_gmRecords[0].name, "Pat Doe");
    EXPECT_EQ(again.m_gmRecords[0].rating, 612);
    EXPECT_EQ(again.m_gmRecords[0].year, 2003);
    EXPECT_EQ(again.m_gmRecords[0].level, 2);
    EXPECT_EQ(again.m_gmRecords[0].team, 17);
    EXPECT_EQ(again.m_gmRecords[0].date, "Thu Mar 06 10:11:12 2003");
    EXPECT_EQ(again.m_gmRecords[9].name, std::string(39, 'n'));
    EXPECT_EQ(again.m_gmRecords[9].rating, -5);
    EXPECT_EQ(again.m_gmRecords[9].date, std::string(29, 'd'));
}

// The reader takes the counters' low words unsigned, so whatever a damaged or edited file holds, a
// negative counter included, reads back the same after the next rewrite.
TEST_F(StartupTest, NegativeCountersSurviveARewrite) {
    CGridletView view;
    StartUp(view);
    view.m_saveCounter = -1;
    view.m_nextGameLogNumber = -70000;
    view.m_nextBoxScoreNumber = std::numeric_limits<int>::min();
    ASSERT_TRUE(view.WriteGMRecordsFile());
    const std::vector<std::uint8_t> bytes = ReadBytes(view.m_gmRecordsPath);
    const std::size_t counters = bytes.size() - 12 - 14;
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + counters, bytes.begin() + counters + 4),
              (std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF}));
    for (int restart = 0; restart < 2; ++restart) {
        CGridletView again;
        StartUp(again);
        EXPECT_EQ(again.m_saveCounter, -1);
        EXPECT_EQ(again.m_nextGameLogNumber, -70000);
        EXPECT_EQ(again.m_nextBoxScoreNumber, std::numeric_limits<int>::min());
        ASSERT_TRUE(again.WriteGMRecordsFile());
        EXPECT_EQ(ReadBytes(again.m_gmRecordsPath), bytes);
    }
}

TEST_F(StartupTest, OverlongRecordTextsAreCutSoTheFileReadsBack) {
    CGridletView view;
    StartUp(view);
    view.m_gmRecords[1].name = std::string(60, 'a');
    view.m_gmRecords[1].date = std::string(45, 'b');
    ASSERT_TRUE(view.WriteGMRecordsFile());
    CGridletView again;
    StartUp(again);
    EXPECT_EQ(again.m_gmRecords[1].name, std::string(39, 'a'));
    EXPECT_EQ(again.m_gmRecords[1].date, std::string(29, 'b'));
}

TEST_F(StartupTest, DamagedGMRecordsEndTheProgramAndStayUntouched) {
    {
        CGridletView view;
        StartUp(view);
        view.m_gmRecords[0] = {"Pat Doe", 612, 2003, 2, 17, "today"};
        ASSERT_TRUE(view.WriteGMRecordsFile());
    }
    const fs::path ggr = universe_ / "gridlet.ggr";
    const std::vector<std::uint8_t> good = ReadBytes(ggr);

    std::vector<std::vector<std::uint8_t>> damaged;
    for (std::size_t n : {std::size_t{0}, std::size_t{10}, std::size_t{16}, std::size_t{40}, good.size() - 1})
        damaged.emplace_back(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<std::uint8_t> lowerCase = good;
    lowerCase[0] = 'g';  // "gMRecsDataFile01"
    damaged.push_back(lowerCase);
    std::vector<std::uint8_t> longName = good;
    longName[16] = 40;  // a name length the 40-character buffer cannot hold
    damaged.push_back(longName);
    std::vector<std::uint8_t> negative = good;
    negative[17] = 0xFF;  // a negative name length
    damaged.push_back(negative);

    for (const auto& bytes : damaged) {
        WriteBytes(ggr, bytes);
        const std::string line = ExpectStartUpEnds(kGMRecordsCorruptedText, kReinstallCaption);
        EXPECT_EQ(ReadBytes(ggr), bytes) << "a damaged file is left as it is";
        // The line says which file and what is wrong with it.
        const bool wrongMagic = bytes.size() < 16 || bytes == lowerCase;
        EXPECT_THAT(line, HasSubstr("GM records " + ggr.string() + ": " +
                                    (wrongMagic ? "does not start with \"GMRecsDataFile01\""
                                                : "cut short, or a name or date too long")));
    }

    // Something that exists but cannot be read is not taken for a first start.
    fs::remove(ggr);
    fs::create_directory(ggr);
    EXPECT_THAT(ExpectStartUpEnds(kGMRecordsCorruptedText, kReinstallCaption),
                HasSubstr(ggr.string() + ": Is a directory"));
}

// ---- team names ------------------------------------------------------------------------------------------

TEST_F(StartupTest, ShippedNamesServeUntilTheUserSavesHisOwn) {
    CGridletView view;
    StartUp(view);
    ASSERT_EQ(view.m_teamNameCount, 36);
    EXPECT_EQ(view.m_cities[0], "City0");
    EXPECT_EQ(view.m_abbreviations[35], "A45");
    EXPECT_EQ(view.m_entryYear[35], 2010);
    EXPECT_EQ(view.m_teamNamesPath, universe_ / "gridlet.gni");
    EXPECT_FALSE(fs::exists(view.m_teamNamesPath));

    const std::vector<std::uint8_t> shipped = ReadBytes(install_ / kShippedTeamNamesFile);
    view.m_cities[0] = std::string(19, 'Z');  // the longest city the format carries
    view.m_nicknames[0] = "Rovers";
    ASSERT_TRUE(view.WriteTeamNamesFile());
    EXPECT_EQ(ReadBytes(install_ / kShippedTeamNamesFile), shipped) << "nicks.gdt is never written";

    CGridletView again;
    StartUp(again);
    EXPECT_EQ(again.m_cities[0], std::string(19, 'Z'));
    EXPECT_EQ(again.m_nicknames[0], "Rovers");
    EXPECT_EQ(again.m_cities[1], "City1");
}

TEST_F(StartupTest, NoTeamNamesFileEndsTheProgram) {
    fs::remove(install_ / kShippedTeamNamesFile);
    EXPECT_THAT(ExpectStartUpEnds(kTeamNamesMissingText, kReinstallCaption),
                HasSubstr("team names: neither " + (universe_ / "gridlet.gni").string() + " nor " +
                          (install_ / kShippedTeamNamesFile).string() + ": No such file or directory"));
}

TEST_F(StartupTest, TeamCountFollowsEntryZerosYear) {
    std::vector<TeamNameEntry> table = SampleTable();
    // A joining franchise in the middle of the table, and 42 entries in all.
    std::swap(table[10], table[31]);
    for (int i = 36; i < 42; ++i) table.push_back({"X", "Y", "ZZZ", 1, 1, 2020});
    WriteTeamNames(install_ / kShippedTeamNamesFile, table);
    CGridletView view;
    StartUp(view);
    EXPECT_EQ(view.m_teamNameCount, 42);
    EXPECT_EQ(view.m_teamCount, 30);

    // The first season is entry 0's year, even when an earlier year follows: here seven teams in
    // each division from 2004, and a franchise of 1998 behind them.
    std::vector<TeamNameEntry> seven;
    for (int i = 0; i < 42; ++i) seven.push_back({"C", "N", "ABC", i % 2 + 1, i % 3 + 1, 2004});
    seven.push_back({"Early", "Birds", "EBS", 1, 1, 1998});
    WriteTeamNames(install_ / kShippedTeamNamesFile, seven);
    CGridletView other;
    StartUp(other);
    EXPECT_EQ(other.m_entryYear[0], 2004);
    EXPECT_EQ(other.m_teamCount, 42);
}

TEST_F(StartupTest, DamagedTeamNamesEndTheProgram) {
    const fs::path gni = universe_ / "gridlet.gni";
    fs::create_directories(universe_);
    const std::vector<TeamNameEntry> good = SampleTable();
    WriteTeamNames(gni, good);
    const std::vector<std::uint8_t> bytes = ReadBytes(gni);

    std::vector<std::vector<std::uint8_t>> damaged;
    for (std::size_t n :
         {std::size_t{5}, std::size_t{16}, std::size_t{17}, std::size_t{30}, bytes.size() - 1})
        damaged.emplace_back(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(n));
    std::vector<std::uint8_t> magic = bytes;
    magic[15] = '2';  // "NicknaDataFile02"
    damaged.push_back(magic);
    std::vector<std::uint8_t> count = bytes;
    count[16] = 51;  // more entries than the table holds
    damaged.push_back(count);
    std::vector<std::uint8_t> city = bytes;
    city[18] = 20;  // a city too long for its 20-character buffer
    damaged.push_back(city);

    // Tables the standings cannot rank, or with a conference or division out of range.
    auto tableBytes = [&](std::vector<TeamNameEntry> table) {
        WriteTeamNames(gni, table);
        return ReadBytes(gni);
    };
    std::vector<TeamNameEntry> t = good;
    t[16].entryYear = 2002;  // AC East starts with four teams
    damaged.push_back(tableBytes(t));
    t = good;
    for (int i : {30, 31, 32}) {  // AC East starts with eight teams
        t[static_cast<std::size_t>(i)].conference = 1;
        t[static_cast<std::size_t>(i)].division = 1;
        t[static_cast<std::size_t>(i)].entryYear = 1998;
    }
    damaged.push_back(tableBytes(t));
    t = good;
    t[3].conference = 3;
    damaged.push_back(tableBytes(t));
    t = good;
    t[3].division = 0;
    damaged.push_back(tableBytes(t));

    // The last four: two tables the standings cannot rank, then a conference and a division out of range.
    const std::size_t unrankable = damaged.size() - 4;
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        WriteBytes(gni, damaged[i]);
        // A damaged gridlet.gni is not passed over for the shipped file.
        const std::string line = ExpectStartUpEnds(kTeamNamesCorruptedText, kReinstallCaption);
        const std::string why = damaged[i].size() < 16 || damaged[i] == magic ? "does not start with"
                                : i == unrankable || i == unrankable + 1 ? "a division of the first season"
                                                                         : "cut short, or a count";
        EXPECT_THAT(line, HasSubstr("team names " + gni.string() + ": " + why)) << "case " << i;
    }

    fs::remove(gni);
    WriteBytes(install_ / kShippedTeamNamesFile, damaged.front());
    EXPECT_THAT(ExpectStartUpEnds(kTeamNamesCorruptedText, kReinstallCaption),
                HasSubstr((install_ / kShippedTeamNamesFile).string() +
                          ": does not start with \"NicknaDataFile01\""));
}

// The first season is played from schedu.gdt's rows and each later team count from its template: a
// table the install folder cannot schedule is the table's damage, found at start-up rather than by
// New Game blaming the schedule.
TEST_F(StartupTest, TeamNamesMustFitTheShippedSchedules) {
    auto writeSchedule = [&](const std::string& name, int rows) {
        std::vector<std::uint8_t> bytes(shipped::ScheduleFileBytes(rows), 0);
        std::copy(shipped::kScheduleMagic.begin(), shipped::kScheduleMagic.end(), bytes.begin());
        WriteBytes(install_ / name, bytes);
    };
    auto startsWith = [&](int teams) {
        CGridletView view;
        StartUp(view);
        EXPECT_EQ(view.m_teamCount, teams);
    };
    fs::create_directories(universe_);
    const fs::path gni = universe_ / kTeamNamesFile;
    std::vector<TeamNameEntry> six = SampleTable();
    for (TeamNameEntry& e : six) e.entryYear = 1998;  // six teams in every division from the start
    WriteTeamNames(gni, six);
    writeSchedule("schedu.gdt", 30);
    ExpectStartUpEnds(kTeamNamesCorruptedText, kReinstallCaption);
    writeSchedule("schedu.gdt", 36);
    startsWith(36);
    // A damaged schedu.gdt is New Game's to report, not the table's.
    WriteBytes(install_ / "schedu.gdt", {'x'});
    startsWith(36);
    // The shipped names and schedule are checked against each other when the build writes them:
    // where they disagree, the install is damaged, and New Game names the schedule.
    fs::remove(gni);
    WriteTeamNames(install_ / kShippedTeamNamesFile, six);
    writeSchedule("schedu.gdt", 30);
    startsWith(36);

    // Once templates are installed, every team count the franchises reach needs its own.
    WriteTeamNames(gni, SampleTable());  // 30, then 32, 35 and 36 teams
    for (int n : {30, 32, 35}) writeSchedule(shipped::TemplateFileName(n), n);
    ExpectStartUpEnds(kTeamNamesCorruptedText, kReinstallCaption);
    writeSchedule(shipped::TemplateFileName(36), 36);
    startsWith(30);
}

// New Game starts in the first season of the table, and Load takes only the years from which every
// season ahead still fits the files: a first season outside them is the table's damage.
TEST_F(StartupTest, TheFirstSeasonIsAYearLoadTakes) {
    fs::create_directories(universe_);
    const fs::path gni = universe_ / kTeamNamesFile;
    for (const int first : {kFirstSeasonMin - 1, kFirstSeasonMin, kFirstSeasonMax, kFirstSeasonMax + 1}) {
        SCOPED_TRACE(first);
        std::vector<TeamNameEntry> table = SampleTable();
        const int shift = first - table.front().entryYear;
        for (TeamNameEntry& e : table) e.entryYear += shift;
        WriteTeamNames(gni, table);
        if (first >= kFirstSeasonMin && first <= kFirstSeasonMax) {
            CGridletView view;
            StartUp(view);
            EXPECT_EQ(view.m_entryYear[0], first);
            continue;
        }
        EXPECT_THAT(ExpectStartUpEnds(kTeamNamesCorruptedText, kReinstallCaption),
                    HasSubstr("the first season " + std::to_string(first) + " lies outside"));
    }
}

TEST_F(StartupTest, CatalogueFlag) {
    fs::create_directories(universe_);
    std::ofstream(universe_ / "gridlet.gff") << "SaveGmDataFile01";
    CGridletView view;
    StartUp(view);
    EXPECT_EQ(view.m_catalogueExists, 1);
}

// ---- writing
// ------------------------------------------------------------------------------------------------

TEST_F(StartupTest, WriteFailuresLeaveTheOldFileWhole) {
    CGridletView view;
    StartUp(view);
    view.m_saveCounter = 5;
    ASSERT_TRUE(view.WriteGMRecordsFile());
    ASSERT_TRUE(view.WriteTeamNamesFile());
    const fs::path ggr = view.m_gmRecordsPath;
    const fs::path gni = view.m_teamNamesPath;
    const std::vector<std::uint8_t> oldGgr = ReadBytes(ggr);
    const std::vector<std::uint8_t> oldGni = ReadBytes(gni);
    view.m_saveCounter = 6;
    view.m_cities[0] = "Changed";

    ui::TestHost host;
    ui::ScopedHost scoped(host);

    // A full disk: reported once for each file that fails, and the old files stay.
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Write; });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(view.WriteGMRecordsFile());
        EXPECT_FALSE(view.WriteTeamNamesFile());
        EXPECT_EQ(host.MessageCount(kDiskFullText), 2);
    }
    EXPECT_EQ(ReadBytes(ggr), oldGgr);
    EXPECT_EQ(ReadBytes(gni), oldGni);

    // A file that cannot be created, or cannot be put in place, ends the program; the old file stays.
    for (sys::FileFault kind : {sys::FileFault::Create, sys::FileFault::Rename}) {
        for (bool records : {true, false}) {
            sys::ScopedFileFault fault([kind](sys::FileFault f, const fs::path&) { return f == kind; });
            host.OnMessage(std::string(kCreateDataFilesText), ui::IdOk);
            try {
                records ? view.WriteGMRecordsFile() : view.WriteTeamNamesFile();
                ADD_FAILURE() << "the program did not end";
            } catch (const ui::ProgramExit& e) {
                EXPECT_EQ(e.code, 1);
            }
            EXPECT_EQ(host.Messages().back().caption, kCreateDataFilesCaption);
        }
    }
    EXPECT_EQ(ReadBytes(ggr), oldGgr);
    EXPECT_EQ(ReadBytes(gni), oldGni);
    EXPECT_EQ(EntriesBesideTheLock(universe_), 2) << "no temporary files left";
    EXPECT_TRUE(host.UnusedAnswers().empty());
}

}  // namespace
