// Test support: a folder lock tried or held by a child process.
#include "support/LockedElsewhere.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

namespace turf::test {

namespace {

using Result = sys::FolderLock::Result;

// Waits for the child; its exit status, or -1.
int WaitFor(pid_t pid) {
    // EINTR restarts the wait; another error, or a child ended by a signal, gives -1.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

// The child hands its Result back as its exit status, so each Result value must fit in 0..255; a
// failed fork or wait gives Failed.
Result LockInAnotherProcess(const std::filesystem::path& folder) {
    const pid_t pid = ::fork();
    if (pid < 0) return Result::Failed;
    // _exit keeps the child from running exit handlers and static destructors copied from the
    // parent.
    if (pid == 0) {
        sys::FolderLock lock;
        const Result result = lock.Acquire(folder);
        lock.Release();
        ::_exit(static_cast<int>(result));
    }
    const int status = WaitFor(pid);
    return status < 0 ? Result::Failed : static_cast<Result>(status);
}

// The ready pipe carries the child's one-byte result; the go pipe carries nothing, and its end of
// file tells the child to let go.
LockedElsewhere::LockedElsewhere(const std::filesystem::path& folder) {
    int ready[2];
    int go[2];
    if (::pipe2(ready, O_CLOEXEC) != 0) return;
    if (::pipe2(go, O_CLOEXEC) != 0) {
        ::close(ready[0]);
        ::close(ready[1]);
        return;
    }
    pid_ = ::fork();
    // The child closes its copy of go's write end, or its read would never see end of file.
    if (pid_ == 0) {
        ::close(ready[0]);
        ::close(go[1]);
        sys::FolderLock lock;
        const char result = static_cast<char>(lock.Acquire(folder));
        if (::write(ready[1], &result, 1) != 1) ::_exit(1);
        // Holds the lock until the parent closes its end of the pipe (or kills the child).
        char c;
        ssize_t got;
        do {
            got = ::read(go[0], &c, 1);
        } while (got > 0 || (got < 0 && errno == EINTR));
        lock.Release();
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(go[0]);
    if (pid_ < 0) {
        ::close(ready[0]);
        ::close(go[1]);
        return;
    }
    toChild_ = go[1];
    char result = 0;
    ssize_t n;
    // Blocks until the child writes its byte or ends without one; anything but a one-byte read
    // leaves result_ as Failed.
    while ((n = ::read(ready[0], &result, 1)) < 0 && errno == EINTR) {
    }
    ::close(ready[0]);
    if (n == 1) result_ = static_cast<sys::FolderLock::Result>(result);
}

LockedElsewhere::~LockedElsewhere() {
    Release();
}

// Closing the write end tells the child to release, and Reap then waits for it; repeat calls do
// nothing.
void LockedElsewhere::Release() {
    if (toChild_ >= 0) ::close(toChild_);
    toChild_ = -1;
    Reap();
}

void LockedElsewhere::Kill() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
    Release();
}

void LockedElsewhere::Reap() {
    if (pid_ > 0) WaitFor(pid_);
    pid_ = -1;
}

}  // namespace turf::test
