// Durable file output: writing, finishing on disk, and replacing one file or a set, rolled back when
// unfinished.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <utility>
#include <vector>

namespace sys {

// Opens a file for binary writing ("wb"), replacing an old file of that name; null on failure.
std::FILE* OpenForWriting(const std::filesystem::path& path);

// Flushes the file's buffer, forces its contents to the disk and closes it. True only when no write
// failed before and the flush, the sync and the close all succeeded. The file is closed in any case.
bool FinishFile(std::FILE* file);

// Closes a file being written without finishing it, after a failure or on the way out of an
// exception: nothing is reported and no fault hook is asked.
void AbandonFile(std::FILE* file);

// Forces the folder's entries (creations, renames) to the disk.
bool SyncFolder(const std::filesystem::path& folder);

// The temporary file beside a target that the target's new contents are written to before they
// replace it: the target's name and ".tmp".
std::filesystem::path TempPathOf(const std::filesystem::path& target);

// A finished temporary file and the file it is to become.
struct FileReplacement {
    std::filesystem::path temp;
    std::filesystem::path target;
};

// Renames every temporary over its target, all in one folder, then flushes the folder. For a set of
// several files the old contents of every existing target are first kept as its backup (BackupOf);
// when a rename fails, the targets already replaced get their old contents back (or are removed when
// they did not exist before), so that either all targets change or none does. A backup that cannot
// be put back is kept, as the only copy of that old file, for RecoverReplacement. The temporaries
// are left for the caller to remove (with RecoverReplacement where a backup may be left). False when
// anything failed, also when it cannot be told whether a target exists (then nothing is touched), or
// when a backup of an earlier replacement is still there (it is not overwritten); after a failed
// folder flush the targets do hold the new contents, and *inPlace (when given) is set to true. An
// exception thrown on the way (by a fault hook, say) undoes the renames of a set the same way before
// it passes on.
bool ReplaceFiles(const std::vector<FileReplacement>& files, bool* inPlace = nullptr);

// The name under which ReplaceFiles keeps a target's old contents: the target's name and ".bak".
std::filesystem::path BackupOf(const std::filesystem::path& target);

// Clears up what a replacement of this set left behind: the program stopped between its renames, or
// a failed rename could not be undone. While a temporary of the set is still there the set was not
// replaced completely, so every backup goes back over its target (the backups are all made before
// the first rename, so the targets return to the old set); when no temporary is left, every rename
// was made and leftover backups are removed. The temporaries are removed once no backup is left.
// True when nothing is left over; false when a backup could not be put back or removed, or a file
// could not be checked (the temporaries then stay, so a later call still knows the set is unfinished).
bool RecoverReplacement(const std::vector<FileReplacement>& files);

// Removes a file if it exists; errors are ignored.
void RemoveQuietly(const std::filesystem::path& path);

// One file's new contents, written to the temporary beside it (TempPathOf) and put in its place by
// Commit. However it is left before that (a failure, or an exception from a host that gives up on a
// message), the temporary is closed and removed and the target stays as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(std::filesystem::path target);  // opens the temporary (OpenForWriting)
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // The temporary to write to; null when it cannot be created.
    std::FILE* File() const { return file_; }

    // Finishes the temporary on the disk (FinishFile) ahead of Commit, which then only renames it:
    // the new contents can be made safe early and put in place later. False when the temporary was
    // never opened, or a write or its sync failed.
    bool Finish();

    enum class Result {
        Ok,
        NotWritten,   // it was never opened, a write or its sync failed: the target is untouched
        NotReplaced,  // the rename failed: the target is untouched
        NotFlushed,   // the target holds the new contents, but the folder could not be flushed
    };
    // Finishes the temporary (unless Finish did) and renames it over the target (ReplaceFiles).
    Result Commit();

private:
    std::filesystem::path target_;
    std::filesystem::path temp_;
    std::FILE* file_ = nullptr;
    bool finished_ = false;  // the temporary is complete on the disk and closed
};

// Runs a roll-back when the scope is left, by a return or by an exception, unless it was dismissed or
// has run already. RollBack() runs it at once, letting what it throws pass; run by the destructor, on
// the way out of an exception, what it throws is dropped.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : action_(std::move(action)) {}
    ~ScopeExit() {
        if (!armed_) return;
        try {
            action_();
        } catch (...) {
            // Nothing more can be undone or reported on the way out.
        }
    }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

    void Dismiss() { armed_ = false; }
    void RollBack() {
        if (!armed_) return;
        armed_ = false;
        action_();
    }

private:
    Action action_;
    bool armed_ = true;
};

// ---- fault injection for tests --------------------------------------------------------------------

enum class FileFault {
    Create,      // OpenForWriting fails
    Write,       // OpenForWriting gives a file on which every write fails as on a full disk
    Sync,        // FinishFile reports a failed sync
    Rename,      // a rename of ReplaceFiles or RecoverReplacement onto this target fails (also the
                 // renames that put a backup back)
    FolderSync,  // SyncFolder fails
};
// Asked at each of the points above with the file concerned (for Rename: the target; for FolderSync:
// the folder); true makes that operation fail. A hook may also throw, as a host that gives up does:
// the operation then fails by that exception.
using FileFaultHook = std::function<bool(FileFault, const std::filesystem::path&)>;

// Installs a fault hook for the life of this object.
class ScopedFileFault {
public:
    explicit ScopedFileFault(FileFaultHook hook);
    ~ScopedFileFault();
    ScopedFileFault(const ScopedFileFault&) = delete;
    ScopedFileFault& operator=(const ScopedFileFault&) = delete;

private:
    FileFaultHook hook_;
    FileFaultHook* previous_;
};

}  // namespace sys
