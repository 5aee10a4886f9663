// The nine saved-game files: round trips, exact sizes, the load errors, damaged files and safe saving.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "fixtures/FileBytes.h"
#include "fixtures/RandomLeague.h"
#include "fixtures/ScratchFolder.h"
#include "league/Encoding.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "shell/SavedGame.h"
#include "support/LeaguesEqual.h"

namespace {

namespace fs = std::filesystem;
using turf::test::FillRandomLeague;
using turf::test::LeaguesEqual;
using turf::test::RandomLeagueSize;
using turf::test::ScratchFolder;

constexpr SaveFile kDataFiles[] = {SaveFile::Players,   SaveFile::GameInfo, SaveFile::Staff,
                                   SaveFile::Honors,    SaveFile::Stadiums, SaveFile::TeamStats,
                                   SaveFile::TeamPrefs, SaveFile::GenMgr,   SaveFile::Schedule};

using turf::test::ReadBytes;

// Truncates first, so a shorter vector fully replaces the old content; the tests use it both to
// plant damaged bytes and to put the good bytes back afterwards.
void WriteBytes(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Returns only the file names of the folder's direct entries as a sorted set, so comparing it with
// an expected set checks at once that every save file exists and that no extra file, such as a
// temporary or backup copy, is left.
std::set<std::string> FolderListing(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// Members are built in declaration order: `host` exists before `scoped` installs it, and `base` is
// derived from `folder`, which is built first, so each test gets a fresh folder and host.
class SaveFilesTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    ui::TestHost host;
    ui::ScopedHost scoped{host};
    fs::path base = folder.path() / "00000001";

    // A view holding a random league of this seed, saved under `base`.
    void SaveLeague(CGridletView& view, std::uint32_t seed, const RandomLeagueSize& size = {}) {
        // ASSERT inside a void helper returns from the helper only, so a failed write is reported
        // but the calling test keeps running.
        FillRandomLeague(view, seed, size);
        ASSERT_TRUE(view.WriteSaveFiles(base));
    }
    // The save is refused whole: the game open before stays as it was.
    void ExpectLoadFails(const std::string& message) {
        // Both views get the same seed, so `before` is an untouched copy that shows whether the
        // failed read altered `loaded` at all.
        CGridletView loaded, before;
        FillRandomLeague(loaded, 99);  // a game is open before the load
        FillRandomLeague(before, 99);
        // The flags are set to 1 so the test can show that a refused load neither clears them nor
        // marks a new game open.
        loaded.m_gameActive = loaded.m_hasSaveEntry = 1;
        // The player array's address is kept to prove the load did not swap in a new array, not
        // even one holding equal data.
        const PlayerRecord* players = loaded.m_pPlayers.get();
        // Queues an OK answer to this exact text; the message count below then shows that the
        // failure is reported once, not once per file.
        host.OnMessage(message, ui::IdOk);
        EXPECT_FALSE(loaded.ReadSaveFiles(base)) << message;
        ASSERT_EQ(host.Messages().size(), 1u) << message;
        EXPECT_EQ(host.Messages().back().caption, "Game Load Error");
        EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);
        EXPECT_EQ(loaded.m_gameActive, 1);
        EXPECT_EQ(loaded.m_hasSaveEntry, 1);
        EXPECT_EQ(loaded.m_pPlayers.get(), players);
        EXPECT_TRUE(LeaguesEqual(loaded, before));
    }
};

TEST_F(SaveFilesTest, LeagueSurvivesSaveAndLoadAndIsWrittenAgainByteForByte) {
    CGridletView view;
    SaveLeague(view, 7);
    EXPECT_TRUE(host.Messages().empty());

    CGridletView loaded;
    ASSERT_TRUE(loaded.ReadSaveFiles(base));
    EXPECT_TRUE(LeaguesEqual(view, loaded));
    EXPECT_EQ(loaded.m_teamCount, view.m_teamCount);
    EXPECT_EQ(loaded.m_humanTeam, view.m_humanTeam);
    // The read records where the game was loaded from.
    EXPECT_EQ(loaded.m_savePath, base);
    EXPECT_EQ(loaded.m_gameActive, 1);
    EXPECT_EQ(loaded.m_hasSaveEntry, 1);
    // Only the nine data files were written, so both index files are absent and their counts stay
    // zero.
    EXPECT_EQ(loaded.m_gameLogCount, 0);  // no index files
    EXPECT_EQ(loaded.m_boxScoreCount, 0);
    // The first player's split fields sit on the edges of the word.
    EXPECT_EQ(loaded.m_pPlayers[0][pl::kCarPassYds], 32767);
    EXPECT_EQ(loaded.m_pPlayers[0][pl::kCarRushYds], 32768);
    EXPECT_EQ(loaded.m_pPlayers[0][pl::kCarRecYds], -32768);
    EXPECT_EQ(loaded.m_pPlayers[0][pl::kCarPuntYds], -32769);

    // Writing the loaded league under a new number and comparing all nine files byte for byte
    // shows that the reader restores every stored value, not just those LeaguesEqual compares.
    const fs::path again = folder.path() / "00000002";
    ASSERT_TRUE(loaded.WriteSaveFiles(again, true));
    for (SaveFile f : kDataFiles)
        EXPECT_EQ(ReadBytes(SaveFilePath(base, f)), ReadBytes(SaveFilePath(again, f))) << FormatOf(f).ext;

    // Only the save files remain: no temporary or backup file is left behind.
    std::set<std::string> expected;
    // The expected listing holds the nine names of each number and nothing else.
    for (const char* b : {"00000001", "00000002"})
        for (SaveFile f : kDataFiles) expected.insert(b + std::string(FormatOf(f).ext));
    EXPECT_EQ(FolderListing(folder.path()), expected);
}

// Sizes are a fixed header plus a fixed length per record, so distinct odd counts make a wrong
// record length visible: players give 18 + 320 × 37 = 11,858 bytes, and the general-manager file
// gives 30 + 35 + 64 + 126 + 40 = 295.
TEST_F(SaveFilesTest, EachFileHasTheExactSizeOfItsFormat) {
    CGridletView view;
    RandomLeagueSize size;
    size.players = 37;
    size.scouts = 5;
    size.coaches = 4;
    size.honorSeasons = 1;
    size.seasonHistory = 2;
    size.franchiseTotals = 3;
    size.hallOfFame = 4;
    size.gmNameLength = 35;
    SaveLeague(view, 11, size);
    const std::map<SaveFile, std::int64_t> sizes = {
        {SaveFile::Players, 18 + 320 * 37},
        {SaveFile::GameInfo, 31188},
        {SaveFile::Staff, 20 + 30 * 5 + 40 * 4},
        {SaveFile::Honors, 18 + 6 * 55},
        {SaveFile::Stadiums, 2536},
        {SaveFile::TeamStats, 2620},
        {SaveFile::TeamPrefs, 9928},
        {SaveFile::Schedule, 20176},
        {SaveFile::GenMgr, 30 + 35 + 32 * 2 + 42 * 3 + 10 * 4},
    };
    // Files whose size depends on no count are checked against constants.
    for (const auto& [file, bytes] : sizes)
        EXPECT_EQ(static_cast<std::int64_t>(fs::file_size(SaveFilePath(base, file))), bytes)
            << FormatOf(file).ext;
    // The magic opens every file.
    for (SaveFile f : kDataFiles) {
        // The magic takes the first 16 bytes, which is why every header count the other tests
        // patch starts at byte 16.
        auto bytes = ReadBytes(SaveFilePath(base, f));
        EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 16), FormatOf(f).magic);
    }
}

// With every count zero each variable file shrinks to its header, and the reader must give null
// arrays and an empty name rather than zero-length allocations.
TEST_F(SaveFilesTest, EmptyHistoryArraysAndNameLoadAsNullAndEmpty) {
    CGridletView view;
    RandomLeagueSize size;
    size.players = 0;
    size.honorSeasons = size.seasonHistory = size.franchiseTotals = size.hallOfFame = 0;
    size.gmNameLength = 0;
    SaveLeague(view, 3, size);
    EXPECT_EQ(fs::file_size(SaveFilePath(base, SaveFile::GenMgr)), 30u);
    EXPECT_EQ(fs::file_size(SaveFilePath(base, SaveFile::Players)), 18u);

    CGridletView loaded;
    ASSERT_TRUE(loaded.ReadSaveFiles(base));
    EXPECT_EQ(loaded.m_pSeasonHistory, nullptr);
    EXPECT_EQ(loaded.m_pFranchiseTotals, nullptr);
    EXPECT_EQ(loaded.m_pHallOfFame, nullptr);
    EXPECT_EQ(loaded.m_playerCount, 0);
    EXPECT_EQ(loaded.m_pGenMgr->name[0], '\0');
    EXPECT_TRUE(LeaguesEqual(view, loaded));
}

// The writer derives each high part from the full 32-bit value and ignores whatever the high field
// holds.
TEST_F(SaveFilesTest, HighPartsComeFromTheValueNotFromTheStoredInt) {
    // A career total that rose past one word and fell back keeps no stale high part.
    CGridletView view;
    FillRandomLeague(view, 5);
    PlayerRecord& p = view.m_pPlayers[1];
    // 32,700 fits in a word, so the stale high part 1 must be written as 0.
    p[pl::kCarRushYds] = 32700;
    p[pl::kCarRushYdsHigh] = 1;
    std::int32_t* career = view.m_pGameInfo->CareerRecord(2);
    // 70,000 with a wrong high part 0 must still load with high part 2.
    career[rb::kCarValue] = 70000;
    career[rb::kCarValueHigh] = 0;
    // 40,000 = 7,232 + 32,768, so the stale 9 must become 1.
    view.m_pFranchiseTotals[0][ft::kPassYds] = 40000;
    view.m_pFranchiseTotals[0][ft::kPassYdsHigh] = 9;
    ASSERT_TRUE(view.WriteSaveFiles(base));
    EXPECT_EQ(p[pl::kCarRushYdsHigh], 0);  // the player writer stores the high part it wrote

    // Player 1 begins at byte 18 + 320; its int 60 and 61 are the words 32,700 and 0.
    auto players = ReadBytes(SaveFilePath(base, SaveFile::Players));
    // Record 1 begins after the 18-byte header and one 320-byte record; each field takes two
    // bytes, and the high part is the next field.
    const std::size_t at = 18 + 320 + 2 * pl::kCarRushYds;
    // DecodeInt16 takes the low byte first, the same order setWord uses below.
    EXPECT_EQ(DecodeInt16(players[at], players[at + 1]), 32700);
    EXPECT_EQ(DecodeInt16(players[at + 2], players[at + 3]), 0);

    CGridletView loaded;
    ASSERT_TRUE(loaded.ReadSaveFiles(base));
    EXPECT_EQ(loaded.m_pPlayers[1][pl::kCarRushYds], 32700);
    EXPECT_EQ(loaded.m_pGameInfo->CareerRecord(2)[rb::kCarValue], 70000);
    EXPECT_EQ(loaded.m_pGameInfo->CareerRecord(2)[rb::kCarValueHigh], 2);  // 70,000 = 4,464 + 2 x 32,768
    EXPECT_EQ(loaded.m_pFranchiseTotals[0][ft::kPassYds], 40000);
    EXPECT_EQ(loaded.m_pFranchiseTotals[0][ft::kPassYdsHigh], 1);
}

// ---- the Load table ----------------------------------------------------------------------------------

TEST_F(SaveFilesTest, EveryMissingFileGivesItsMessageAndLeavesNoGameOpen) {
    CGridletView view;
    SaveLeague(view, 21);
    // One file at a time is moved aside and back, so each load lacks exactly one file; the rename
    // back runs even when an ASSERT inside ExpectLoadFails ends only that helper.
    for (SaveFile f : kDataFiles) {
        SCOPED_TRACE(std::string(FormatOf(f).ext));
        const fs::path path = SaveFilePath(base, f);
        const fs::path aside = folder.path() / "aside";
        fs::rename(path, aside);
        ExpectLoadFails(std::string(FormatOf(f).missingText));
        fs::rename(aside, path);
        // A fresh host makes the one-message check count only this iteration.
        host = ui::TestHost();
    }
}

TEST_F(SaveFilesTest, EveryWrongMagicGivesItsCorruptedMessage) {
    CGridletView view;
    SaveLeague(view, 22);
    // The map also holds both index files, which a save does not write, to show that a present
    // index file with a wrong magic is refused too.
    const std::map<SaveFile, std::string> texts = {
        {SaveFile::Players, "Unable to load player data file. Saved game is corrupted."},
        {SaveFile::GameInfo, "Unable to load game data file. Saved game is corrupted."},
        {SaveFile::Staff, "Unable to load scouting data file. Saved game is corrupted."},
        {SaveFile::Honors, "Unable to load player honors data file. Saved game is corrupted."},
        {SaveFile::Stadiums, "Unable to load stadium data file. Saved game is corrupted."},
        {SaveFile::TeamStats, "Unable to team statistics data file. Saved game is corrupted."},
        {SaveFile::TeamPrefs, "Unable to load team preferences data file. Saved game is corrupted."},
        {SaveFile::GenMgr, "Unable to load general manager data file. Saved game is corrupted."},
        {SaveFile::Schedule, "Unable to load schedule data file. Saved game is corrupted."},
        {SaveFile::GameLogIndex, "Unable to load game log manager data file. Saved game is corrupted."},
        {SaveFile::BoxScoreIndex, "Unable to load box score manager data file. Saved game is corrupted."},
    };
    for (const auto& [f, text] : texts) {
        SCOPED_TRACE(std::string(FormatOf(f).ext));
        const fs::path path = SaveFilePath(base, f);
        // For an absent index file a 20-byte zero file is made: a header whose count is zero.
        std::vector<std::uint8_t> good =
            fs::exists(path) ? ReadBytes(path) : std::vector<std::uint8_t>(20, 0);
        std::vector<std::uint8_t> bad = good;
        // The magic is copied in and its first byte lower-cased, so the check must compare letter
        // case exactly.
        std::copy(FormatOf(f).magic.begin(), FormatOf(f).magic.end(), bad.begin());
        bad[0] = static_cast<std::uint8_t>(std::tolower(bad[0]));  // differs only in letter case
        WriteBytes(path, bad);
        ExpectLoadFails(text);
        // Index files are removed rather than restored, since the save never had them.
        if (f == SaveFile::GameLogIndex || f == SaveFile::BoxScoreIndex)
            fs::remove(path);
        else
            WriteBytes(path, good);
        host = ui::TestHost();
    }
}

TEST_F(SaveFilesTest, DamagedCountsAndLengthsAreCorruption) {
    CGridletView view;
    SaveLeague(view, 23);
    struct Damage {
        const char* what;
        SaveFile file;
        std::function<void(std::vector<std::uint8_t>&)> change;
    };
    // Stores v as two bytes, low byte first, over the word at `at`.
    auto setWord = [](std::vector<std::uint8_t>& b, std::size_t at, int v) {
        Int16Bytes w = EncodeInt16(v);
        b[at] = w.low;
        b[at + 1] = w.high;
    };
    // Game-info fields follow the 16-byte magic at two bytes each.
    const std::size_t teamCountAt = 16 + 2 * gi::kTeamCount;
    const std::size_t humanAt = 16 + 2 * gi::kHumanTeam;
    // Each damage alters one header value or the length alone, so the reader must check counts
    // against both the allowed ranges and the actual file length; staff counts sit at bytes 16
    // (scouts) and 18 (coaches), the name length at byte 22.
    const Damage damages[] = {
        {"cut by one byte", SaveFile::Players, [](auto& b) { b.pop_back(); }},
        {"one byte too many", SaveFile::Players, [](auto& b) { b.push_back(0); }},
        {"count above the rows", SaveFile::Players, [&](auto& b) { setWord(b, 16, view.m_playerCount + 1); }},
        {"negative count", SaveFile::Players, [&](auto& b) { setWord(b, 16, -1); }},
        {"cut inside the magic", SaveFile::Players, [](auto& b) { b.resize(10); }},
        {"empty file", SaveFile::Players, [](auto& b) { b.clear(); }},
        {"cut", SaveFile::GameInfo, [](auto& b) { b.resize(b.size() - 2); }},
        {"no teams", SaveFile::GameInfo, [&](auto& b) { setWord(b, teamCountAt, 0); }},
        {"43 teams", SaveFile::GameInfo, [&](auto& b) { setWord(b, teamCountAt, 43); }},
        {"human team outside the league", SaveFile::GameInfo,
         [&](auto& b) { setWord(b, humanAt, view.m_teamCount); }},
        {"coach count too high", SaveFile::Staff, [&](auto& b) { setWord(b, 18, view.m_coachCount + 1); }},
        {"negative scout count", SaveFile::Staff, [&](auto& b) { setWord(b, 16, -3); }},
        {"cut", SaveFile::Honors, [](auto& b) { b.resize(b.size() - 6); }},
        {"cut", SaveFile::Stadiums, [](auto& b) { b.pop_back(); }},
        {"longer", SaveFile::TeamStats, [](auto& b) { b.insert(b.end(), 2, 0); }},
        {"cut", SaveFile::TeamPrefs, [](auto& b) { b.pop_back(); }},
        {"name of 36 bytes", SaveFile::GenMgr, [&](auto& b) { setWord(b, 22, 36); }},
        {"negative name length", SaveFile::GenMgr, [&](auto& b) { setWord(b, 22, -1); }},
        {"cut", SaveFile::GenMgr, [](auto& b) { b.pop_back(); }},
        {"hall of fame count too high", SaveFile::GenMgr,
         [&](auto& b) {
             // The hall-of-fame count is the last word before its 10-byte entries at the end of
             // the file: with four entries it starts 2 + 40 = 42 bytes from the end.
             setWord(b, b.size() - 2 - 10 * view.m_hallOfFameCount, view.m_hallOfFameCount + 1);
         }},
        {"cut", SaveFile::Schedule, [](auto& b) { b.resize(b.size() / 2); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(std::string(FormatOf(d.file).ext) + ": " + d.what);
        const fs::path path = SaveFilePath(base, d.file);
        const auto good = ReadBytes(path);
        auto bad = good;
        d.change(bad);
        WriteBytes(path, bad);
        ExpectLoadFails(std::string(FormatOf(d.file).corruptedText));
        // The good bytes go back before the next case, so each load meets only one damage.
        WriteBytes(path, good);
        host = ui::TestHost();
    }
    CGridletView loaded;
    // The final load shows that every damaged file was restored exactly.
    EXPECT_TRUE(loaded.ReadSaveFiles(base));  // every file was put back
}

TEST_F(SaveFilesTest, IndexFilesGiveTheirCounts) {
    CGridletView view;
    SaveLeague(view, 24);
    // Count 32,768 as the split pair (0, 1), with its entries.
    std::vector<std::uint8_t> glo(20 + 42 * 32768, 0);
    std::string_view magic = FormatOf(SaveFile::GameLogIndex).magic;
    std::copy(magic.begin(), magic.end(), glo.begin());
    glo[18] = 1;
    WriteBytes(SaveFilePath(base, SaveFile::GameLogIndex), glo);
    // Five trailing bytes after the third entry are accepted here, unlike the data files, where
    // one extra byte is corruption.
    std::vector<std::uint8_t> gbo(20 + 42 * 3 + 5, 0);  // three entries and part of a fourth
    magic = FormatOf(SaveFile::BoxScoreIndex).magic;
    std::copy(magic.begin(), magic.end(), gbo.begin());
    gbo[16] = 3;
    WriteBytes(SaveFilePath(base, SaveFile::BoxScoreIndex), gbo);

    CGridletView loaded;
    ASSERT_TRUE(loaded.ReadSaveFiles(base));
    EXPECT_EQ(loaded.m_gameLogCount, 32768);
    EXPECT_EQ(loaded.m_boxScoreCount, 3);

    // Two entries with count 3 leave the count short of data, which is corruption.
    gbo.resize(20 + 42 * 2);  // the count promises an entry that is not there
    WriteBytes(SaveFilePath(base, SaveFile::BoxScoreIndex), gbo);
    ExpectLoadFails("Unable to load box score manager data file. Saved game is corrupted.");
}

// ---- safe saving -------------------------------------------------------------------------------------

class SafeSaveTest : public SaveFilesTest {
protected:
    // `first` is written in SetUp; `second` is only filled, and each test makes its write to the
    // same number fail.
    CGridletView first;   // saved and intact
    CGridletView second;  // the save that fails

    void SetUp() override {
        SaveLeague(first, 31);
        FillRandomLeague(second, 32);
    }
    // Loads the number and compares it with `first`; the listing names only the nine files of
    // 00000001, so any leftover temporary, backup or 00000002 file fails it.
    void ExpectFirstSaveIntact() {
        CGridletView loaded;
        ASSERT_TRUE(loaded.ReadSaveFiles(base));
        EXPECT_TRUE(LeaguesEqual(first, loaded));
        std::set<std::string> expected;
        for (SaveFile f : kDataFiles) expected.insert("00000001" + std::string(FormatOf(f).ext));
        EXPECT_EQ(FolderListing(folder.path()), expected);  // no temporary or backup files
    }
    // Makes the operation fail on the data file with this extension.
    static sys::FileFaultHook FailOn(sys::FileFault which, std::string ext) {
        // The match is by substring of the whole path, so a file is hit under any name that
        // contains the extension, whether final or temporary.
        return [which, ext](sys::FileFault f, const fs::path& p) {
            return f == which && p.string().find(ext) != std::string::npos;
        };
    }
};

TEST_F(SafeSaveTest, AWriteFailureLeavesThePreviousSaveAndIsReportedAtEverySave) {
    // Each fault lives only for its iteration, and the fresh host keeps the message checks per
    // extension.
    for (const char* ext : {".gga", ".gts", ".ggm"}) {
        SCOPED_TRACE(ext);
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Write, ext));
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(second.WriteSaveFiles(base));
        EXPECT_EQ(host.MessageCount(kDiskFullText), 1);
        EXPECT_EQ(host.Messages().back().caption, "Disk Full");
        ExpectFirstSaveIntact();
        host = ui::TestHost();
    }
}

TEST_F(SafeSaveTest, AFailedSyncOrRenameLeavesThePreviousSave) {
    {
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Sync, ".gpf"));
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(second.WriteSaveFiles(base));
        ExpectFirstSaveIntact();
    }
    {
        // The sixth rename fails after five files were already replaced: they are put back.
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Rename, ".gts"));
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(second.WriteSaveFiles(base));
        ExpectFirstSaveIntact();
    }
    // Every queued answer was used, so each failed write showed its message.
    EXPECT_TRUE(host.UnusedAnswers().empty());
    // Without a fault the same save goes through.
    EXPECT_TRUE(second.WriteSaveFiles(base));
    CGridletView loaded;
    ASSERT_TRUE(loaded.ReadSaveFiles(base));
    EXPECT_TRUE(LeaguesEqual(second, loaded));
}

TEST_F(SafeSaveTest, APlayersFileThatCannotBeCreatedIsReportedAndSkipped) {
    // Creation failure of this file has its own caption and text, shown once.
    sys::ScopedFileFault fault(FailOn(sys::FileFault::Create, ".gpl"));
    host.OnMessage("Unable to save player data file. Please restart system.", ui::IdOk);
    EXPECT_FALSE(second.WriteSaveFiles(base));
    EXPECT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages().back().caption, "Data File Creation Error");
    ExpectFirstSaveIntact();
}

TEST_F(SafeSaveTest, AScheduleFileThatCannotBeCreatedAsksToEndTheProgramWithThePreviousSaveIntact) {
    sys::ScopedFileFault fault(FailOn(sys::FileFault::Create, ".gsh"));
    host.OnMessage("Unable to create data files. Please restart system and/or reinstall game.", ui::IdOk);
    // The writer only says so: Save and Save As clear up and then end the program.
    const CGridletView::SaveWrite written = second.WriteSaveFiles(base);
    EXPECT_FALSE(written.complete);
    EXPECT_TRUE(written.mustEnd);
    EXPECT_EQ(host.Messages().size(), 1u);
    ExpectFirstSaveIntact();
}

TEST_F(SafeSaveTest, ASaveIntoANewNumberThatFailsLeavesNoFiles) {
    // Writing to a number with no earlier save must clean up all its files on failure.
    const fs::path other = folder.path() / "00000002";
    sys::ScopedFileFault fault(FailOn(sys::FileFault::Rename, ".gsh"));
    host.OnMessage(std::string(kDiskFullText), ui::IdOk);
    EXPECT_FALSE(second.WriteSaveFiles(other, true));
    ExpectFirstSaveIntact();  // and nothing of 00000002
}

}  // namespace
