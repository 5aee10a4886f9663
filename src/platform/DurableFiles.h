// Durable file output: opening for writing, finishing a file on disk, replacing a set of files at once.
#pragma once

#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace sys {

// Opens a file for binary writing ("wb"), replacing an old file of that name; null on failure.
std::FILE* OpenForWriting(const std::filesystem::path& path);

// Flushes the file's buffer, forces its contents to the disk and closes it. True only when no write
// failed before and the flush, the sync and the close all succeeded. The file is closed in any case.
bool FinishFile(std::FILE* file);

// Forces the folder's entries (creations, renames) to the disk.
bool SyncFolder(const std::filesystem::path& folder);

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
// folder flush the targets do hold the new contents.
bool ReplaceFiles(const std::vector<FileReplacement>& files);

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

// ---- fault injection for tests --------------------------------------------------------------------

enum class FileFault {
    Create,  // OpenForWriting fails
    Write,   // OpenForWriting gives a file on which every write fails as on a full disk
    Sync,    // FinishFile reports a failed sync
    Rename,  // a rename of ReplaceFiles or RecoverReplacement onto this target fails (also the
             // renames that put a backup back)
};
// Asked at each of the points above with the file concerned (for Rename: the target); true makes
// that operation fail.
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
