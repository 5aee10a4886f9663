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

// Renames every temporary over its target, all in one folder, then flushes the folder. When a rename
// fails, the targets already replaced get their old contents back (or are removed when they did not
// exist before), so that either all targets change or none does; the temporaries are left for the
// caller to remove. False when anything failed; after a failed folder flush the targets do hold the
// new contents.
bool ReplaceFiles(const std::vector<FileReplacement>& files);

// Removes a file if it exists; errors are ignored.
void RemoveQuietly(const std::filesystem::path& path);

// ---- fault injection for tests --------------------------------------------------------------------

enum class FileFault {
    Create,  // OpenForWriting fails
    Write,   // OpenForWriting gives a file on which every write fails as on a full disk
    Sync,    // FinishFile reports a failed sync
    Rename,  // the rename of ReplaceFiles onto this target fails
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
