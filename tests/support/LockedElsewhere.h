// Test support: a folder lock in another process, tried or held by a child made by fork, for the
// tests of what the lock keeps out. Only for single-threaded test programs.
#pragma once

#include <sys/types.h>

#include <filesystem>

#include "platform/FolderLock.h"

namespace turf::test {

// What a child process gets when it tries the folder's lock; the child lets go of it at once.
sys::FolderLock::Result LockInAnotherProcess(const std::filesystem::path& folder);

// A child process that takes the folder's lock and holds it until Release, Kill or the object's end.
class LockedElsewhere {
public:
    // Returns once the child has tried the lock.
    explicit LockedElsewhere(const std::filesystem::path& folder);
    ~LockedElsewhere();
    LockedElsewhere(const LockedElsewhere&) = delete;
    LockedElsewhere& operator=(const LockedElsewhere&) = delete;

    // What the child got (Failed when it could not be started).
    sys::FolderLock::Result Result() const { return result_; }
    // The child lets go of the lock in order and ends.
    void Release();
    // The child dies at once, as in a crash: its lock file stays behind.
    void Kill();

private:
    void Reap();

    pid_t pid_ = -1;
    int toChild_ = -1;
    sys::FolderLock::Result result_ = sys::FolderLock::Result::Failed;
};

}  // namespace turf::test
