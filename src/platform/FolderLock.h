// An exclusive lock on a folder, so that one program at a time works in it.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace sys {

// The lock file inside the locked folder. It holds the holder's process id, for whoever looks.
inline constexpr std::string_view kFolderLockFile = ".turfwright.lock";

// A lock on a folder, held by one process at a time: flock on the open lock file, which the kernel
// lets go when the process ends in any way, so that a lock file left by a program that died is taken
// over by the next one. Released when the last lock object of the process on that folder is released
// or dies; an orderly release removes the lock file.
//
// Within one process the lock is shared: a second FolderLock on a folder the process already holds
// succeeds and holds it too. One process is one program, and the program's tests, benchmarks and
// fuzz targets run several views on one folder in a process; the lock keeps other programs out.
class FolderLock {
public:
    enum class Result {
        Held,    // the lock is this object's
        InUse,   // another process holds it
        Failed,  // the lock file cannot be made or locked; why() says why
    };

    FolderLock();
    ~FolderLock();
    FolderLock(FolderLock&&) noexcept;
    FolderLock& operator=(FolderLock&&) noexcept;
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // Takes the lock on an existing folder without waiting; a lock this object held before is given
    // up first (after the new one is taken, when both name the same folder).
    Result Acquire(const std::filesystem::path& folder);
    void Release();
    bool IsHeld() const { return hold_ != nullptr; }
    // For Failed: the lock file and the system's reason.
    const std::string& Why() const { return why_; }

    struct Hold;

private:
    std::shared_ptr<Hold> hold_;
    std::string why_;
};

}  // namespace sys
