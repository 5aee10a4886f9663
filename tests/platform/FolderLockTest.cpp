// The folder lock: one process at a time, shared within a process, let go on release and on death,
// and what cannot be locked.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "platform/FolderLock.h"
#include "support/LockedElsewhere.h"

namespace {
namespace fs = std::filesystem;
using Result = sys::FolderLock::Result;
using turf::test::LockedElsewhere;
using turf::test::LockInAnotherProcess;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FolderLockTest : public ::testing::Test {
protected:
    turf::test::ScratchFolder folder;
    fs::path LockFile() const { return folder.path() / sys::kFolderLockFile; }
};

TEST_F(FolderLockTest, OtherProcessesAreKeptOutUntilTheLockIsReleased) {
    sys::FolderLock lock;
    // The rest of the test depends on this process holding the lock, so a refusal stops it here
    // rather than producing misleading failures further down.
    ASSERT_EQ(lock.Acquire(folder.path()), Result::Held);
    EXPECT_TRUE(lock.IsHeld());
    // The lock file holds the holder's process id followed by a newline; the later checks compare
    // file contents against this form.
    EXPECT_EQ(ReadText(LockFile()), std::to_string(::getpid()) + "\n");
    EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::InUse);
    // Adding "/." to the folder path still hits the same lock, so which process holds it does not
    // depend on how the path is spelled.
    EXPECT_EQ(LockInAnotherProcess(folder.path() / "."), Result::InUse) << "another spelling of the folder";

    lock.Release();
    EXPECT_FALSE(lock.IsHeld());
    // Release deletes the lock file as well as letting go, which is what leaves the folder empty
    // below.
    EXPECT_FALSE(fs::exists(LockFile())) << "an orderly release removes the lock file";
    EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::Held);
    // The other process took the lock and let go before returning, and its release also removed
    // its lock file.
    EXPECT_TRUE(fs::is_empty(folder.path()));

    // And the other way round: a lock another process holds keeps this one out until it lets go.
    LockedElsewhere other(folder.path());
    ASSERT_EQ(other.Result(), Result::Held);
    // The holder's file is read now so the refused Acquire below can be shown not to rewrite it.
    const std::string otherPid = ReadText(LockFile());
    EXPECT_EQ(lock.Acquire(folder.path()), Result::InUse);
    EXPECT_FALSE(lock.IsHeld());
    EXPECT_EQ(ReadText(LockFile()), otherPid) << "a refused lock leaves the holder's file alone";
    other.Release();
    // The same FolderLock object can be used again after a refused Acquire and after a Release.
    EXPECT_EQ(lock.Acquire(folder.path()), Result::Held);
}

TEST_F(FolderLockTest, ALockLeftByAProcessThatDiedIsTakenOver) {
    LockedElsewhere crashed(folder.path());
    ASSERT_EQ(crashed.Result(), Result::Held);
    crashed.Kill();
    // The dead process's file is still there, yet the Acquire below succeeds, so that file by
    // itself does not keep a new holder out; the new holder writes its own process id into it.
    ASSERT_TRUE(fs::exists(LockFile())) << "the dead process's lock file is still there";

    sys::FolderLock lock;
    EXPECT_EQ(lock.Acquire(folder.path()), Result::Held);
    EXPECT_EQ(ReadText(LockFile()), std::to_string(::getpid()) + "\n");
    EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::InUse);
}

TEST_F(FolderLockTest, WithinAProcessTheLockIsSharedUntilTheLastHolderLetsGo) {
    sys::FolderLock first;
    sys::FolderLock second;
    ASSERT_EQ(first.Acquire(folder.path()), Result::Held);
    // A second holder in the same process is granted the lock even with a trailing "/", so holders
    // within one process share it instead of refusing each other.
    ASSERT_EQ(second.Acquire(folder.path().string() + "/"), Result::Held);
    first.Release();
    EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::InUse) << "the second holder still has it";
    {
        // Moving hands the hold to the new object; when it is destroyed at the end of the block
        // the last holder is gone, and another process can lock again.
        sys::FolderLock moved = std::move(second);
        EXPECT_TRUE(moved.IsHeld());
        EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::InUse);
    }
    EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::Held);

    // A lock file taken away under its holder (the folder cleared by hand) keeps nobody out: the next
    // lock in the process makes a new one.
    ASSERT_EQ(first.Acquire(folder.path()), Result::Held);
    fs::remove(LockFile());
    // This Acquire comes from the same process, so it is granted and writes a new lock file, which
    // again keeps other processes out.
    ASSERT_EQ(second.Acquire(folder.path()), Result::Held);
    EXPECT_TRUE(fs::exists(LockFile()));
    EXPECT_EQ(LockInAnotherProcess(folder.path()), Result::InUse);
    first.Release();
    // Releasing a holder whose file was deleted leaves the newer lock file in place; only the last
    // holder's release removes it.
    EXPECT_TRUE(fs::exists(LockFile())) << "the old holder leaves the new lock file alone";
    second.Release();
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

TEST_F(FolderLockTest, WhatCannotBeLockedFailsWithTheReason) {
    std::ofstream(folder.path() / "file") << "x";
    fs::create_directory(folder.path() / "lock-folder-in-the-way");
    fs::create_directory(folder.path() / "lock-folder-in-the-way" / sys::kFolderLockFile);
    fs::create_directory(folder.path() / "linked");
    fs::create_symlink(folder.path() / "file", folder.path() / "linked" / sys::kFolderLockFile);
    struct Case {
        fs::path folder;
        std::string why;
    };
    const Case cases[] = {
        {folder.path() / "missing", (folder.path() / "missing").string() + ": No such file or directory"},
        {folder.path() / "file", (folder.path() / "file").string() + ": Not a directory"},
        {folder.path() / "lock-folder-in-the-way",
         (folder.path() / "lock-folder-in-the-way" / sys::kFolderLockFile).string() + ": Is a directory"},
        {folder.path() / "linked",
         (folder.path() / "linked" / sys::kFolderLockFile).string() + ": Too many levels of symbolic links"},
    };
    for (const Case& c : cases) {
        sys::FolderLock lock;
        EXPECT_EQ(lock.Acquire(c.folder), Result::Failed) << c.folder;
        EXPECT_FALSE(lock.IsHeld());
        EXPECT_EQ(lock.Why(), c.why);
    }
    // The link in place of the lock file makes Acquire fail instead of writing through it, so the
    // file it points to keeps its "x".
    EXPECT_EQ(ReadText(folder.path() / "file"), "x") << "a link in the lock file's place is not followed";
}

}  // namespace
