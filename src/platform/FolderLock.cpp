// The folder lock: flock on a lock file in the folder, shared by the lock objects of one process.
#include "platform/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <compare>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace sys {

namespace fs = std::filesystem;

// The lock file held open and locked by this process.
struct FolderLock::Hold {
    Hold(int fd, fs::path file) : fd(fd), file(std::move(file)), owner(::getpid()) {}
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

    // The lock file's name still leads to the file this process holds locked.
    bool StillNamed() const;

    int fd;
    fs::path file;
    pid_t owner;  // a child made by fork has a copy of the object, not the lock
};

namespace {

// Tries to take a lock file that another process may just be letting go of, and removing.
constexpr int kAttempts = 16;

bool SameFile(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The process's holds, by the locked folder's device and inode, so that two spellings of one folder
// are one lock.
struct FolderKey {
    dev_t dev;
    ino_t ino;
    auto operator<=>(const FolderKey&) const = default;
};

std::mutex& HoldsMutex() {
    static std::mutex mutex;
    return mutex;
}

std::map<FolderKey, std::weak_ptr<FolderLock::Hold>>& Holds() {
    static std::map<FolderKey, std::weak_ptr<FolderLock::Hold>> holds;
    return holds;
}

std::string Problem(const fs::path& path, std::string_view why) {
    return path.string() + ": " + std::string(why);
}

std::string Problem(const fs::path& path, int error) {
    return Problem(path, std::generic_category().message(error));
}

}  // namespace

bool FolderLock::Hold::StillNamed() const {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(file.c_str(), &named) == 0 && SameFile(opened, named);
}

FolderLock::Hold::~Hold() {
    // Removed while still locked, so that a process that opens the name next makes a new file; one
    // that opened this file before sees, once it gets the lock, that the name has moved on.
    if (owner == ::getpid() && StillNamed()) ::unlink(file.c_str());
    ::close(fd);
}

FolderLock::FolderLock() = default;
FolderLock::~FolderLock() = default;
FolderLock::FolderLock(FolderLock&&) noexcept = default;
FolderLock& FolderLock::operator=(FolderLock&&) noexcept = default;

void FolderLock::Release() {
    hold_.reset();
}

FolderLock::Result FolderLock::Acquire(const fs::path& folder) {
    // Kept until the new lock is settled: the same folder's lock then passes on without a gap.
    const std::shared_ptr<Hold> previous = std::move(hold_);
    hold_.reset();
    why_.clear();
    const fs::path file = folder / kFolderLockFile;

    struct stat folderStatus {};
    if (::stat(folder.c_str(), &folderStatus) != 0) {
        why_ = Problem(folder, errno);
        return Result::Failed;
    }
    if (!S_ISDIR(folderStatus.st_mode)) {
        why_ = Problem(folder, std::make_error_code(std::errc::not_a_directory).message());
        return Result::Failed;
    }
    const FolderKey key{folderStatus.st_dev, folderStatus.st_ino};

    const std::lock_guard<std::mutex> guard(HoldsMutex());
    auto& holds = Holds();
    if (auto it = holds.find(key); it != holds.end()) {
        // Held by this process already, unless the lock file was taken away meanwhile (then the
        // lock on it keeps nobody out and is taken anew).
        if (std::shared_ptr<Hold> held = it->second.lock();
            held && held->owner == ::getpid() && held->StillNamed()) {
            hold_ = std::move(held);
            return Result::Held;
        }
        holds.erase(it);
    }

    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
        if (fd < 0) {
            why_ = Problem(file, errno);
            return Result::Failed;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK) return Result::InUse;
            why_ = Problem(file, error);
            return Result::Failed;
        }
        struct stat opened {};
        struct stat named {};
        if (::fstat(fd, &opened) != 0) {
            why_ = Problem(file, errno);
            ::close(fd);
            return Result::Failed;
        }
        if (!S_ISREG(opened.st_mode)) {
            ::close(fd);
            why_ = Problem(file, "not a regular file");
            return Result::Failed;
        }
        if (::stat(file.c_str(), &named) == 0 && SameFile(opened, named)) {
            // The holder's process id, for whoever looks; the lock does not depend on it.
            const std::string pid = std::to_string(::getpid()) + "\n";
            if (::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
            }
            hold_ = std::make_shared<Hold>(fd, file);
            holds[key] = hold_;
            return Result::Held;
        }
        // The holder let go and removed the file after it was opened here: the name's new file is
        // the lock now.
        ::close(fd);
    }
    why_ = Problem(file, "replaced again and again while being locked");
    return Result::Failed;
}

}  // namespace sys
