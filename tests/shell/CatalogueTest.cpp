// The saved-game catalogue, save numbers, index-file copies and the deletion of a save's files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "league/LeagueLogic.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/TestHost.h"
#include "shell/Catalogue.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using turf::test::ScratchFolder;

using turf::test::ReadBytes;

// Overwrites the whole file with the given bytes; the tests use it to plant damaged or earlier
// catalogues.
void WriteBytes(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Creates a three-byte file. Its contents never matter, only the fact that it exists.
void Touch(const fs::path& p) {
    WriteBytes(p, {1, 2, 3});
}

std::string Slot(const Bytes& b, int index) {  // the 56 bytes of entry `index` (0-based) as text
    // The layout is an 18-byte header followed by 56-byte entries, so entry 2 starts at byte 18 +
    // 112 = 130.
    const std::size_t at = 18 + 56 * static_cast<std::size_t>(index);
    return std::string(b.begin() + static_cast<std::ptrdiff_t>(at),
                       b.begin() + static_cast<std::ptrdiff_t>(at + 56));
}

// Builds the bytes an entry should hold: the eight-character name, then the description padded
// with zeros to 48 bytes, or cut to 48.
std::string Entry(std::string name, std::string description) {
    description.resize(48, '\0');
    return name + description;
}

// Each test gets a fresh scratch folder holding the catalogue, and a test host is installed for
// the test's lifetime, so the host answers any message box.
class CatalogueTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    ui::TestHost host;
    ui::ScopedHost scoped{host};
    CLeagueLogic logic;
    fs::path catalogue = folder.path() / "gridlet.gff";

    // Checks the status ReadCatalogue returns and hands back whatever entries it produced.
    std::vector<SavedGameEntry> Read(sys::ReadStatus expected = sys::ReadStatus::Ok) {
        std::vector<SavedGameEntry> entries;
        EXPECT_EQ(ReadCatalogue(catalogue, entries), expected);
        return entries;
    }
    void Append(const std::string& name, const std::string& description) {
        ASSERT_EQ(AppendCatalogueEntry(logic, catalogue, name, description), CatalogueWrite::Ok);
    }
};

// A missing catalogue reads as Missing, and the first append creates it: 16 magic bytes, a count
// of 1 stored low byte first, then one 56-byte entry, for 74 bytes in all.
TEST_F(CatalogueTest, AppendingToAMissingCatalogueCreatesIt) {
    Read(sys::ReadStatus::Missing);
    Append("00000007", "Boston on Wed Jan 02, 1980");
    const Bytes b = ReadBytes(catalogue);
    ASSERT_EQ(b.size(), 18u + 56u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 16), "SaveGmDataFile01");
    EXPECT_EQ(b[16], 1);
    EXPECT_EQ(b[17], 0);
    EXPECT_EQ(Slot(b, 0), Entry("00000007", "Boston on Wed Jan 02, 1980"));
    auto entries = Read();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "00000007");
    EXPECT_EQ(entries[0].description, "Boston on Wed Jan 02, 1980");
}

// A 48-character description fills its field with no terminating zero and still reads back whole;
// a longer one is cut to 48, and a short one is padded with zeros.
TEST_F(CatalogueTest, DescriptionsOfFortyEightCharactersHaveNoTerminator) {
    const std::string full(48, 'x');
    Append("00000001", full);
    Append("00000002", full + "cut");
    Append("00000003", "short");
    auto entries = Read();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].description, full);
    EXPECT_EQ(entries[1].description, full);
    EXPECT_EQ(entries[2].description, "short");
    EXPECT_EQ(Slot(ReadBytes(catalogue), 0), "00000001" + full);
}

// Entries are removed by their listed index and name. Later entries move up, the freed last slot
// is zeroed and the count drops, but the file keeps its length: 18 + 3 * 56 = 186 bytes after
// removing the second of three.
TEST_F(CatalogueTest, RemovingMovesLaterEntriesUpAndTheFileNeverShrinks) {
    Append("00000001", "one");
    Append("00000002", "two");
    Append("00000003", "three");
    ASSERT_EQ(RemoveCatalogueEntry(logic, catalogue, 1, "00000002"), CatalogueWrite::Ok);
    Bytes b = ReadBytes(catalogue);
    ASSERT_EQ(b.size(), 18u + 3 * 56u);
    EXPECT_EQ(b[16], 2);
    EXPECT_EQ(Slot(b, 0), Entry("00000001", "one"));
    EXPECT_EQ(Slot(b, 1), Entry("00000003", "three"));
    EXPECT_EQ(Slot(b, 2), std::string(56, '\0'));

    // The next entry takes the zero slot; the file grows only when no slot is left.
    Append("00000004", "four");
    EXPECT_EQ(ReadBytes(catalogue).size(), 18u + 3 * 56u);
    Append("00000005", "five");
    EXPECT_EQ(ReadBytes(catalogue).size(), 18u + 4 * 56u);

    // Removing every entry leaves a count of 0 and a file of zero slots.
    for (const char* name : {"00000001", "00000003", "00000004", "00000005"})
        ASSERT_EQ(RemoveCatalogueEntry(logic, catalogue, 0, name), CatalogueWrite::Ok);
    EXPECT_TRUE(Read().empty());
    b = ReadBytes(catalogue);
    EXPECT_EQ(b.size(), 18u + 4 * 56u);
    // Every byte from the count onward is zero: a count of 0 followed by four empty slots.
    EXPECT_TRUE(std::all_of(b.begin() + 16, b.end(), [](std::uint8_t c) { return c == 0; }));
    // A name that is no longer listed gives NoSuchEntry.
    EXPECT_EQ(RemoveCatalogueEntry(logic, catalogue, 0, "00000001"), CatalogueWrite::NoSuchEntry);
}

// Each kind of damage makes reading report Corrupted with no entries. Append and remove both
// refuse with Corrupted and leave the damaged bytes untouched.
TEST_F(CatalogueTest, DamagedCataloguesAreCorruptedAndLeftAlone) {
    Append("00000001", "one");
    Append("00000002", "two");
    const Bytes good = ReadBytes(catalogue);
    struct Damage {
        const char* what;
        std::function<void(Bytes&)> change;
    };
    // The magic is compared with its letter case. A count above the number of stored entries is
    // damage. Setting the high count byte makes the count negative, so the count is read as a
    // signed value.
    const Damage damages[] = {
        {"magic in other letter case", [](Bytes& b) { b[0] = 's'; }},
        {"count above the entries", [](Bytes& b) { b[16] = 3; }},
        {"negative count", [](Bytes& b) { b[17] = 0xFF; }},
        {"cut inside the last entry", [](Bytes& b) { b.pop_back(); }},
        {"shorter than its header", [](Bytes& b) { b.resize(17); }},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        Bytes bad = good;
        d.change(bad);
        WriteBytes(catalogue, bad);
        EXPECT_TRUE(Read(sys::ReadStatus::Corrupted).empty());
        EXPECT_EQ(AppendCatalogueEntry(logic, catalogue, "00000009", "nine"), CatalogueWrite::Corrupted);
        EXPECT_EQ(RemoveCatalogueEntry(logic, catalogue, 0, "00000001"), CatalogueWrite::Corrupted);
        EXPECT_EQ(ReadBytes(catalogue), bad);
    }
    WriteBytes(catalogue, good);
    // A name that is not a save name is refused as Corrupted, and nothing is written.
    EXPECT_EQ(AppendCatalogueEntry(logic, catalogue, "../../x", "bad"), CatalogueWrite::Corrupted);
    EXPECT_EQ(ReadBytes(catalogue), good);
}

// A slot whose name is not eight digits is left out of the listing, and the next rewrite, whether
// by append or by remove, drops it.
TEST_F(CatalogueTest, AnEntryWithoutASaveNameIsLeftOutAndDroppedByTheNextRewrite) {
    Append("00000001", "one");
    Append("00000002", "two");
    Append("00000003", "three");
    const Bytes good = ReadBytes(catalogue);
    struct BadName {
        const char* what;
        std::string name;
    };
    const BadName names[] = {
        {"leaving the folder", std::string("../../x\0", 8)},
        {"with a letter", "000a0002"},
        {"shorter than eight digits", std::string("0000002\0", 8)},
        {"a zero slot", std::string(8, '\0')},
    };
    for (const BadName& bad : names) {
        SCOPED_TRACE(bad.what);
        Bytes damaged = good;
        // Overwrites only the eight name bytes of the second entry, which start at offset 18 + 56
        // = 74.
        std::copy(bad.name.begin(), bad.name.end(), damaged.begin() + 18 + 56);
        WriteBytes(catalogue, damaged);
        auto entries = Read();
        ASSERT_EQ(entries.size(), 2u);
        EXPECT_EQ(entries[0].name, "00000001");
        EXPECT_EQ(entries[1].name, "00000003");
        EXPECT_EQ(entries[1].description, "three");

        // Appending drops it: the listed entries move up, the new one follows, the length stays.
        Append("00000004", "four");
        Bytes b = ReadBytes(catalogue);
        ASSERT_EQ(b.size(), good.size());
        EXPECT_EQ(b[16], 3);
        EXPECT_EQ(Slot(b, 0), Entry("00000001", "one"));
        EXPECT_EQ(Slot(b, 1), Entry("00000003", "three"));
        EXPECT_EQ(Slot(b, 2), Entry("00000004", "four"));

        // Removing counts the entries as they are listed, and drops it too.
        WriteBytes(catalogue, damaged);
        // Index 1 now means 00000003, the second listed entry, so the hidden entry's name does not
        // match.
        EXPECT_EQ(RemoveCatalogueEntry(logic, catalogue, 1, "00000002"), CatalogueWrite::NoSuchEntry);
        ASSERT_EQ(RemoveCatalogueEntry(logic, catalogue, 1, "00000003"), CatalogueWrite::Ok);
        b = ReadBytes(catalogue);
        ASSERT_EQ(b.size(), good.size());
        EXPECT_EQ(b[16], 1);
        EXPECT_EQ(Slot(b, 0), Entry("00000001", "one"));
        EXPECT_EQ(Slot(b, 1), std::string(56, '\0'));
        EXPECT_EQ(Slot(b, 2), std::string(56, '\0'));
    }
    WriteBytes(catalogue, good);
    EXPECT_EQ(AppendCatalogueEntry(logic, catalogue, "../../x", "bad"), CatalogueWrite::Corrupted);
    EXPECT_EQ(ReadBytes(catalogue), good);
}

TEST_F(CatalogueTest, ASnapshotPutsTheCatalogueBackByteForByte) {
    // Missing when taken: what was created goes again.
    const CatalogueSnapshot missing(catalogue);
    Append("00000001", "one");
    // Restoring a snapshot taken while the catalogue was missing deletes the file that was created
    // since.
    EXPECT_TRUE(missing.Restore(logic));
    EXPECT_FALSE(fs::exists(catalogue));

    // With a zero slot and bytes behind the count, which a rewrite would not keep as they were.
    Append("00000001", "one");
    Append("00000002", "two");
    ASSERT_EQ(RemoveCatalogueEntry(logic, catalogue, 1, "00000002"), CatalogueWrite::Ok);
    const Bytes before = ReadBytes(catalogue);
    // The snapshot keeps the exact bytes, including the zeroed slot left by the removal.
    const CatalogueSnapshot snapshot(catalogue);
    Append("00000003", "three");
    Append("00000004", "four");
    EXPECT_TRUE(snapshot.Restore(logic));
    EXPECT_EQ(ReadBytes(catalogue), before);
    EXPECT_TRUE(snapshot.Restore(logic));  // unchanged: nothing to write
    EXPECT_EQ(ReadBytes(catalogue), before);
}

// A write fault makes append and remove both report Failed after the disk-full message, and a
// create fault makes append report CannotOpen. The catalogue's bytes stay the same, and the folder
// holds only the catalogue, so no temporary file remains.
TEST_F(CatalogueTest, AFailedWriteLeavesTheCatalogueAsItWas) {
    Append("00000001", "one");
    const Bytes before = ReadBytes(catalogue);
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Write; });
        // Queues the OK answer the host gives when the disk-full message is shown.
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_EQ(AppendCatalogueEntry(logic, catalogue, "00000002", "two"), CatalogueWrite::Failed);
        EXPECT_EQ(RemoveCatalogueEntry(logic, catalogue, 0, "00000001"), CatalogueWrite::Failed);
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);  // once for the object
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Create; });
        EXPECT_EQ(AppendCatalogueEntry(logic, catalogue, "00000002", "two"), CatalogueWrite::CannotOpen);
    }
    EXPECT_EQ(ReadBytes(catalogue), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// An entry made ready changes nothing until it is appended: the catalogue lists it at once then, and
// one left without Append leaves the catalogue as it was and no temporary, as does a failed rename.
TEST_F(CatalogueTest, APreparedEntryIsListedOnlyWhenAppended) {
    Append("00000001", "one");
    const Bytes before = ReadBytes(catalogue);
    {
        // Prepare alone leaves the catalogue untouched, and destroying the entry at the end of the
        // block discards what it prepared.
        PendingCatalogueEntry entry;
        ASSERT_EQ(entry.Prepare(logic, catalogue, "00000002", "two"), CatalogueWrite::Ok);
        EXPECT_EQ(ReadBytes(catalogue), before);
    }
    EXPECT_EQ(ReadBytes(catalogue), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);

    PendingCatalogueEntry entry;
    ASSERT_EQ(entry.Prepare(logic, catalogue, "00000002", "two"), CatalogueWrite::Ok);
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Rename; });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        // A failed rename reports Failed and leaves no temporary file behind.
        EXPECT_EQ(entry.Append(logic), CatalogueWrite::Failed);
    }
    EXPECT_EQ(ReadBytes(catalogue), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
    EXPECT_EQ(entry.Append(logic), CatalogueWrite::CannotOpen);  // nothing is ready any more

    // A fresh Prepare makes the entry usable again, and the new entry is listed after the existing
    // one.
    ASSERT_EQ(entry.Prepare(logic, catalogue, "00000002", "two"), CatalogueWrite::Ok);
    EXPECT_EQ(entry.Append(logic), CatalogueWrite::Ok);
    const auto entries = Read();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1].name, "00000002");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// When it cannot be told whether the catalogue exists, append reports CannotOpen instead of
// writing a new file over the link.
TEST_F(CatalogueTest, ACatalogueThatCannotBeLookedAtIsNotCreatedAnew) {
    // A link to itself: whether the catalogue exists cannot be told.
    fs::create_symlink("gridlet.gff", catalogue);
    EXPECT_EQ(AppendCatalogueEntry(logic, catalogue, "00000001", "one"), CatalogueWrite::CannotOpen);
    EXPECT_TRUE(fs::is_symlink(catalogue));
    EXPECT_EQ(fs::read_symlink(catalogue), "gridlet.gff");
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

// ---- save names and numbers ---------------------------------------------------------------------------

TEST(SaveNames, EightDigitsWithLeadingZeros) {
    // A name is the number written in eight decimal digits with leading zeros; 99,999,999 is the
    // largest number that fits.
    EXPECT_EQ(SaveNumberName(1), "00000001");
    EXPECT_EQ(SaveNumberName(10'000'000), "10000000");
    EXPECT_EQ(SaveNumberName(99'999'999), "99999999");
    EXPECT_EQ(SaveNameOf(fs::path("/u/universe") / "00000042"), "00000042");
    EXPECT_TRUE(IsSaveName("01234567"));
    // Anything other than exactly eight digits is rejected, including path parts, spaces and the
    // empty string.
    for (const char* bad : {"1234567", "123456789", "0123456a", "../../x", "0000 001", ""})
        EXPECT_FALSE(IsSaveName(bad)) << bad;
}

// A number is taken only if it is neither listed in the catalogue nor used by any file. Here 5 is
// listed, 6 has a save file and 7 has an index, so a search from 5 lands on 8.
TEST_F(CatalogueTest, FreeSaveNumbersSkipListedSavesAndExistingFiles) {
    Append("00000005", "listed, its files gone");
    Touch(folder.path() / "00000006.gsh");  // a save without an entry
    Touch(folder.path() / "00000007.gbo");  // an index left by a deleted save
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 4, kSaveNumberLimit), 4);
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 5, kSaveNumberLimit), 8);
}

TEST_F(CatalogueTest, SaveNumbersWrapAfterTenMillionWithoutReusingASave) {
    // 10,000,000 itself is still used; above it Save As starts again at 1.
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 10'000'000, kSaveNumberWrap), 10'000'000);
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 10'000'001, kSaveNumberWrap), 1);
    Append("00000001", "first save, still kept");
    Touch(folder.path() / "00000002.gpl");
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 10'000'001, kSaveNumberWrap), 3);
    // Load and New Game do not wrap at ten million, only past eight digits.
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 10'000'001, kSaveNumberLimit), 10'000'001);
    EXPECT_EQ(FindFreeSaveNumber(folder.path(), 100'000'000, kSaveNumberLimit), 3);
}

// ---- index files and deletion --------------------------------------------------------------------------

TEST_F(CatalogueTest, SaveAsCopiesTheIndexFilesWithoutDestroyingOrKeepingStaleOnes) {
    const fs::path from = folder.path() / "00000001";
    const fs::path to = folder.path() / "00000002";
    const Bytes glo = {'G', 'L', 'o', 'g', 1, 2, 3};
    WriteBytes(SaveFilePath(from, SaveFile::GameLogIndex), glo);
    // A stale index at the destination, with no counterpart at the source, is removed rather than
    // kept.
    WriteBytes(SaveFilePath(to, SaveFile::BoxScoreIndex), {9, 9, 9});  // stale, of an older save 2

    EXPECT_TRUE(CopyIndexFiles(from, to));
    EXPECT_EQ(ReadBytes(SaveFilePath(to, SaveFile::GameLogIndex)), glo);
    EXPECT_FALSE(fs::exists(SaveFilePath(to, SaveFile::BoxScoreIndex)));

    // Onto itself (a new game's first Save As keeps its number): the file stays whole.
    EXPECT_TRUE(CopyIndexFiles(from, from));
    EXPECT_EQ(ReadBytes(SaveFilePath(from, SaveFile::GameLogIndex)), glo);
    // The same file reached through another spelling of its path is recognised too, so its bytes
    // are not destroyed.
    EXPECT_TRUE(CopyIndexFiles(from, folder.path() / "." / "00000001"));
    EXPECT_EQ(ReadBytes(SaveFilePath(from, SaveFile::GameLogIndex)), glo);

    // A failed copy leaves no partial index under the new number.
    sys::ScopedFileFault fault([](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Write; });
    const fs::path third = folder.path() / "00000003";
    // With writes failing, the copy returns false and leaves no partial index under the new
    // number.
    EXPECT_FALSE(CopyIndexFiles(from, third));
    EXPECT_FALSE(fs::exists(SaveFilePath(third, SaveFile::GameLogIndex)));
}

// Only the named save's files are deleted: the other save's files and the named save's game log
// stay.
TEST_F(CatalogueTest, DeletingASaveRemovesItsNineFilesAndItsIndexFiles) {
    for (const char* name : {"00000001", "00000002"})
        for (int f = 0; f < kSaveAllFiles; ++f)
            Touch(SaveFilePath(folder.path() / name, static_cast<SaveFile>(f)));
    Touch(folder.path() / "00000001.glg");  // a game log stays
    EXPECT_TRUE(DeleteSaveFiles(folder.path(), "00000001"));
    EXPECT_FALSE(SaveFilesExist(folder.path(), "00000001"));
    EXPECT_TRUE(fs::exists(folder.path() / "00000001.glg"));
    for (int f = 0; f < kSaveAllFiles; ++f)
        EXPECT_TRUE(fs::exists(SaveFilePath(folder.path() / "00000002", static_cast<SaveFile>(f))));

    // A name that is not a save name is refused and deletes nothing, even one that reaches a real
    // save through "..".
    EXPECT_FALSE(DeleteSaveFiles(folder.path() / "sub", "../00000002"));
    EXPECT_TRUE(SaveFilesExist(folder.path(), "00000002"));
}

}  // namespace
