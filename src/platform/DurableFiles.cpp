// Durable file output over the C library and POSIX: sync of files and folders, replacement of file sets.
#include "platform/DurableFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <map>
#include <optional>
#include <system_error>
#include <utility>

namespace sys {
namespace fs = std::filesystem;

namespace {

FileFaultHook* g_faultHook = nullptr;
// While a hook is installed: the path each open file was opened for, so FinishFile can name it.
std::map<std::FILE*, fs::path> g_openPaths;

bool Injected(FileFault fault, const fs::path& path) {
    return g_faultHook && (*g_faultHook)(fault, path);
}

// A stream whose every write fails the way a full disk does. The write reports no bytes written
// rather than -1: glibc's cookie streams take the returned count as it stands, and a -1 moves the
// stream's place in the caller's data one byte back, so a large fwrite then reads outside it.
ssize_t FailWrite(void*, const char*, size_t) {
    errno = ENOSPC;
    return 0;
}
int CloseNothing(void*) {
    return 0;
}

std::FILE* OpenFullDisk() {
    cookie_io_functions_t io{};
    io.write = FailWrite;
    io.close = CloseNothing;
    return fopencookie(nullptr, "wb", io);
}

fs::path WithSuffix(const fs::path& path, const char* suffix) {
    fs::path p = path;
    p += suffix;
    return p;
}

}  // namespace

std::FILE* OpenForWriting(const fs::path& path) {
    if (!g_faultHook) return std::fopen(path.c_str(), "wb");
    if (Injected(FileFault::Create, path)) return nullptr;
    std::FILE* file = Injected(FileFault::Write, path) ? OpenFullDisk() : std::fopen(path.c_str(), "wb");
    if (file) g_openPaths[file] = path;
    return file;
}

bool FinishFile(std::FILE* file) {
    if (!file) return false;
    bool ok = std::fflush(file) == 0 && !std::ferror(file);
    if (ok) {
        int fd = fileno(file);
        ok = fd >= 0 && ::fsync(fd) == 0;
    }
    fs::path injectAt;
    if (auto it = g_openPaths.find(file); it != g_openPaths.end()) {
        injectAt = std::move(it->second);
        g_openPaths.erase(it);
    }
    if (std::fclose(file) != 0) ok = false;
    // Asked once the file is closed, so that a hook that throws leaves nothing open.
    if (!injectAt.empty() && Injected(FileFault::Sync, injectAt)) ok = false;
    return ok;
}

void AbandonFile(std::FILE* file) {
    if (!file) return;
    g_openPaths.erase(file);
    std::fclose(file);
}

bool SyncFolder(const fs::path& folder) {
    if (Injected(FileFault::FolderSync, folder)) return false;
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    bool ok = ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    return ok;
}

fs::path TempPathOf(const fs::path& target) {
    return WithSuffix(target, ".tmp");
}

void RemoveQuietly(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
}

namespace {

// Keeps the old contents of a target under a second name (a hard link, or a copy where the file
// system has no links) so that a failed replacement can be undone.
bool MakeBackup(const fs::path& target, const fs::path& backup) {
    std::error_code ec;
    RemoveQuietly(backup);
    fs::create_hard_link(target, backup, ec);
    if (!ec) return true;
    ec.clear();
    return fs::copy_file(target, backup, fs::copy_options::overwrite_existing, ec) && !ec;
}

bool RenameOver(const fs::path& from, const fs::path& to) {
    if (Injected(FileFault::Rename, to)) return false;
    std::error_code ec;
    fs::rename(from, to, ec);
    return !ec;
}

// Puts a backup back over its target while a replacement is undone; a hook that throws counts as a
// failed rename (the backup then stays).
void RenameBackQuietly(const fs::path& backup, const fs::path& target) {
    try {
        RenameOver(backup, target);
    } catch (...) {
        // The backup stays for RecoverReplacement.
    }
}

void SyncFolderQuietly(const fs::path& folder) {
    try {
        SyncFolder(folder);
    } catch (...) {
        // The folder is flushed by the next replacement.
    }
}

// Whether a file exists; nothing when that cannot be told (an error other than "no such file").
std::optional<bool> Exists(const fs::path& path) {
    std::error_code ec;
    const bool exists = fs::exists(path, ec);
    if (ec) return std::nullopt;
    return exists;
}

}  // namespace

fs::path BackupOf(const fs::path& target) {
    return WithSuffix(target, ".bak");
}

bool ReplaceFiles(const std::vector<FileReplacement>& files, bool* inPlace) {
    if (inPlace) *inPlace = false;
    if (files.empty()) return true;
    const fs::path folder = files.front().target.parent_path();
    // A single rename is atomic by itself; a set needs the old files kept until all are in place.
    const bool needBackups = files.size() > 1;
    std::vector<fs::path> backups(files.size());
    std::size_t renamed = 0;  // the targets replaced so far, from the first on

    // However this ends before every target is replaced (a failed step or an exception), the renames
    // made are undone. A backup that cannot be put back is kept: it holds the only copy of that
    // target's old contents. Every other backup goes, once the renames are made or undone.
    ScopeExit finish([&] {
        if (renamed < files.size()) {
            for (std::size_t j = 0; j < renamed; ++j) {
                if (backups[j].empty())
                    RemoveQuietly(files[j].target);
                else
                    RenameBackQuietly(backups[j], files[j].target);
                backups[j].clear();
            }
            if (renamed > 0) SyncFolderQuietly(folder);
        }
        for (const fs::path& backup : backups)
            if (!backup.empty()) RemoveQuietly(backup);
    });

    if (needBackups) {
        for (std::size_t i = 0; i < files.size(); ++i) {
            const fs::path backup = BackupOf(files[i].target);
            const std::optional<bool> exists = Exists(files[i].target);
            // A backup still there is an earlier replacement's only copy of an old file.
            const std::optional<bool> earlierBackup = Exists(backup);
            if (!exists || !earlierBackup || *earlierBackup) return false;
            if (!*exists) continue;
            if (!MakeBackup(files[i].target, backup)) return false;
            backups[i] = backup;
        }
    }

    for (; renamed < files.size(); ++renamed)
        if (!RenameOver(files[renamed].temp, files[renamed].target)) return false;
    if (inPlace) *inPlace = true;
    return SyncFolder(folder);
}

bool RecoverReplacement(const std::vector<FileReplacement>& files) {
    if (files.empty()) return true;
    bool unfinished = false;
    for (const FileReplacement& f : files) {
        const std::optional<bool> exists = Exists(f.temp);
        if (!exists) return false;
        unfinished = unfinished || *exists;
    }

    // The folder is synced, and the temporaries removed, only where something was left to put
    // right: a Load of a sound save changes nothing here.
    bool clean = true;
    bool changed = unfinished;
    for (const FileReplacement& f : files) {
        const fs::path backup = BackupOf(f.target);
        const std::optional<bool> exists = Exists(backup);
        if (!exists) {
            clean = false;
            continue;
        }
        if (!*exists) continue;
        changed = true;
        std::error_code ec;
        // A target not yet replaced is the backup's own file under its other name (a rename of one
        // onto the other would do nothing): its backup only goes.
        const bool keepTarget = !unfinished || fs::equivalent(backup, f.target, ec);
        if (keepTarget) {
            ec.clear();
            if (!fs::remove(backup, ec) || ec) clean = false;
        } else if (!RenameOver(backup, f.target)) {
            clean = false;
        }
    }
    if (changed) SyncFolder(files.front().target.parent_path());
    if (!clean) return false;
    if (unfinished)
        for (const FileReplacement& f : files) RemoveQuietly(f.temp);
    return true;
}

ReplacingFile::ReplacingFile(fs::path target)
    : target_(std::move(target)), temp_(TempPathOf(target_)), file_(OpenForWriting(temp_)) {}

ReplacingFile::~ReplacingFile() {
    AbandonFile(file_);
    RemoveQuietly(temp_);
}

bool ReplacingFile::Finish() {
    if (file_) finished_ = FinishFile(std::exchange(file_, nullptr));
    return finished_;
}

ReplacingFile::Result ReplacingFile::Commit() {
    if (!Finish()) return Result::NotWritten;
    finished_ = false;  // the temporary is put in place once
    if (ReplaceFiles({{temp_, target_}})) return Result::Ok;
    // A single rename is all or nothing: while the temporary is there, it was not made.
    return Exists(temp_).value_or(true) ? Result::NotReplaced : Result::NotFlushed;
}

ScopedFileFault::ScopedFileFault(FileFaultHook hook) : hook_(std::move(hook)), previous_(g_faultHook) {
    g_faultHook = &hook_;
}

ScopedFileFault::~ScopedFileFault() {
    g_faultHook = previous_;
    if (!g_faultHook) g_openPaths.clear();
}

}  // namespace sys
