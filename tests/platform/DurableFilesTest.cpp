// Replacing a set of files: undoing a failed replacement, targets that cannot be checked, and clearing
// up what an interrupted or half-undone replacement left behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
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
