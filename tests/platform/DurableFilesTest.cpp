// Replacing a set of files: undoing a failed replacement, targets that cannot be checked, and clearing
// up what an interrupted or half-undone replacement left behind.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "platform/DurableFiles.h"

namespace {
namespace fs = std::filesystem;

class DurableFilesTest : public ::testing::Test {
protected:
    turf::test::ScratchFolder folder;

    fs::path At(const std::string& name) const { return folder.path() / name; }
    void Write(const std::string& name, const std::string& text) const {
        std::ofstream(At(name), std::ios::binary) << text;
    }
    std::string Read(const std::string& name) const {
        std::ifstream in(At(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::set<std::string> Listing() const {
        std::set<std::string> names;
        for (const auto& e : fs::directory_iterator(folder.path()))
            names.insert(e.path().filename().string());
        return names;
    }
    // Targets a, b and c holding "old a" ..., with the temporaries a.tmp ... holding "new a" ...
    std::vector<sys::FileReplacement> ThreeFiles() const {
        std::vector<sys::FileReplacement> files;
        for (const std::string name : {"a", "b", "c"}) {
            Write(name, "old " + name);
            Write(name + ".tmp", "new " + name);
            files.push_back({At(name + ".tmp"), At(name)});
        }
        return files;
    }
};

TEST_F(DurableFilesTest, ABackupThatCannotBePutBackIsKeptAndRecoveredLater) {
    const auto files = ThreeFiles();
    int renamesOntoA = 0;
    {
        // b cannot be replaced; a was replaced already, and its old contents cannot be put back.
        sys::ScopedFileFault fault([&](sys::FileFault f, const fs::path& p) {
            if (f != sys::FileFault::Rename) return false;
            if (p.filename() == "a") return ++renamesOntoA == 2;
            return p.filename() == "b";
        });
        EXPECT_FALSE(sys::ReplaceFiles(files));
    }
    EXPECT_EQ(renamesOntoA, 2);
    EXPECT_EQ(Read("a"), "new a");      // could not be undone
    EXPECT_EQ(Read("a.bak"), "old a");  // the only copy of the old file stays
    EXPECT_EQ(Read("b"), "old b");
    EXPECT_EQ(Read("c"), "old c");
    EXPECT_FALSE(fs::exists(At("c.bak")));  // a spare copy of an untouched file goes

    // A further replacement of the set does not write over the kept backup.
    Write("a.tmp", "newer a");
    EXPECT_FALSE(sys::ReplaceFiles(files));
    EXPECT_EQ(Read("a.bak"), "old a");
    EXPECT_EQ(Read("b"), "old b");

    // The set is still marked unfinished by its temporaries: recovery puts the old set back.
    EXPECT_TRUE(sys::RecoverReplacement(files));
    EXPECT_EQ(Read("a"), "old a");
    EXPECT_EQ(Listing(), (std::set<std::string>{"a", "b", "c"}));
}

TEST_F(DurableFilesTest, RecoveryUndoesAnInterruptedSetAndKeepsAFinishedOne) {
    // Stopped between the renames: every backup made, a and b replaced, c's temporary still there.
    auto files = ThreeFiles();
    for (const std::string name : {"a", "b", "c"}) fs::create_hard_link(At(name), At(name + ".bak"));
    fs::rename(At("a.tmp"), At("a"));
    fs::rename(At("b.tmp"), At("b"));
    EXPECT_TRUE(sys::RecoverReplacement(files));
    for (const std::string name : {"a", "b", "c"}) EXPECT_EQ(Read(name), "old " + name);
    EXPECT_EQ(Listing(), (std::set<std::string>{"a", "b", "c"}));

    // Stopped while dropping the backups: every rename was made, so the new set stays.
    files = ThreeFiles();
    for (const std::string name : {"a", "b", "c"}) fs::rename(At(name + ".tmp"), At(name));
    Write("b.bak", "old b");
    EXPECT_TRUE(sys::RecoverReplacement(files));
    for (const std::string name : {"a", "b", "c"}) EXPECT_EQ(Read(name), "new " + name);
    EXPECT_EQ(Listing(), (std::set<std::string>{"a", "b", "c"}));

    // A backup that cannot be put back stays, and so do the temporaries that mark the set unfinished.
    files = ThreeFiles();
    Write("a.bak", "old a");
    Write("a", "new a");
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Rename; });
        EXPECT_FALSE(sys::RecoverReplacement(files));
    }
    EXPECT_TRUE(fs::exists(At("a.bak")));
    EXPECT_TRUE(fs::exists(At("b.tmp")));
    EXPECT_TRUE(sys::RecoverReplacement(files));
    EXPECT_EQ(Read("a"), "old a");
}

TEST_F(DurableFilesTest, ASetEitherChangesWholeOrNotAtAllAlsoWhenAnExceptionStopsIt) {
    struct Case {
        const char* what;
        sys::FileFault fault;
        bool throws;
        bool replaced;  // the targets hold the new contents afterwards
    };
    const Case cases[] = {
        {"the rename of b fails", sys::FileFault::Rename, false, false},
        {"the rename of b throws", sys::FileFault::Rename, true, false},
        {"the folder flush fails", sys::FileFault::FolderSync, false, true},
        {"the folder flush throws", sys::FileFault::FolderSync, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto files = ThreeFiles();
        bool thrown = false;
        {
            int folderSyncs = 0;
            sys::ScopedFileFault fault([&](sys::FileFault f, const fs::path& p) {
                const bool hit = f == c.fault && (f == sys::FileFault::Rename ? p.filename() == "b" && !thrown
                                                                              : ++folderSyncs == 1);
                if (hit && c.throws) {
                    thrown = true;
                    throw std::runtime_error("gave up");
                }
                return hit;
            });
            try {
                EXPECT_FALSE(sys::ReplaceFiles(files));
            } catch (const std::runtime_error&) {
                EXPECT_TRUE(c.throws);
            }
        }
        EXPECT_EQ(thrown, c.throws);
        for (const std::string name : {"a", "b", "c"})
            EXPECT_EQ(Read(name), (c.replaced ? "new " : "old ") + name);
        EXPECT_TRUE(sys::RecoverReplacement(files));
        EXPECT_EQ(Listing(), (std::set<std::string>{"a", "b", "c"}));
    }
}

TEST_F(DurableFilesTest, AReplacingFileLeavesNoTemporaryHoweverItEnds) {
    using Result = sys::ReplacingFile::Result;
    struct Case {
        const char* what;
        sys::FileFault fault;
        Result result;
    };
    const Case cases[] = {
        {"not created", sys::FileFault::Create, Result::NotWritten},
        {"a full disk", sys::FileFault::Write, Result::NotWritten},
        {"a failed sync", sys::FileFault::Sync, Result::NotWritten},
        {"a failed rename", sys::FileFault::Rename, Result::NotReplaced},
        {"a failed folder flush", sys::FileFault::FolderSync, Result::NotFlushed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Write("a", "old a");
        {
            sys::ScopedFileFault fault([&c](sys::FileFault f, const fs::path&) { return f == c.fault; });
            sys::ReplacingFile file(At("a"));
            if (file.File()) std::fputs("new a", file.File());
            EXPECT_EQ(file.Commit(), c.result);
        }
        EXPECT_EQ(Read("a"), c.result == Result::NotFlushed ? "new a" : "old a");
        EXPECT_EQ(Listing(), std::set<std::string>{"a"});
    }

    // Left by an exception while it is written.
    try {
        sys::ReplacingFile file(At("a"));
        std::fputs("newer a", file.File());
        throw std::runtime_error("gave up");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Read("a"), "new a");
    EXPECT_EQ(Listing(), std::set<std::string>{"a"});

    sys::ReplacingFile file(At("a"));
    std::fputs("newest a", file.File());
    EXPECT_EQ(file.Commit(), Result::Ok);
    EXPECT_EQ(Read("a"), "newest a");
}

// The full-disk stream must fail a write larger than its buffer without reading past the caller's
// data: the data here ends at a page that cannot be read.
TEST_F(DurableFilesTest, AFullDiskTakesLargeWritesWithoutReadingPastTheData) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t size = 4 * page;
    void* mapped = ::mmap(nullptr, size + page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mapped, MAP_FAILED);
    char* data = static_cast<char*>(mapped);
    ASSERT_EQ(::mprotect(data + size, page, PROT_NONE), 0);

    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Write; });
        std::FILE* file = sys::OpenForWriting(At("a"));
        ASSERT_NE(file, nullptr);
        for (int i = 0; i < 4; ++i) EXPECT_LE(std::fwrite(data, 1, size, file), size);
        EXPECT_FALSE(sys::FinishFile(file));
    }
    ::munmap(mapped, size + page);
}

TEST_F(DurableFilesTest, ATargetThatCannotBeCheckedFailsTheSetWithoutTouchingIt) {
    auto files = ThreeFiles();
    // c is a link to itself: whether it exists cannot be told.
    fs::remove(At("c"));
    fs::create_symlink("c", At("c"));
    EXPECT_FALSE(sys::ReplaceFiles(files));
    EXPECT_EQ(Read("a"), "old a");
    EXPECT_EQ(Read("b"), "old b");
    EXPECT_TRUE(fs::is_symlink(At("c")));
    EXPECT_EQ(fs::read_symlink(At("c")), "c");
    EXPECT_FALSE(fs::exists(At("a.bak")));
    EXPECT_FALSE(fs::exists(At("b.bak")));
}

}  // namespace
