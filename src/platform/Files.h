// File services: delete, copy, size, existence, and reading a whole file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <vector>

namespace sys {

// Deletes a file; false when it did not exist or could not be removed.
bool DeleteFile(const std::filesystem::path& path);
// Copies a file, replacing the target unless failIfExists. Refuses (false) to copy a file onto
// itself, which would otherwise truncate it, and when the source is missing.
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool failIfExists = false);
// Size in bytes, or -1 when the file does not exist or is not a regular file.
std::int64_t FileSize(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);

// What became of reading a file: every reader of a data file answers with one of these.
enum class ReadStatus {
    Ok,
    Missing,    // no such file, or it cannot be opened
    Corrupted,  // the file breaks its format, or reading it failed
};

// Reads a whole file into `bytes`, at most maxBytes of it: a reader that refuses files above a size
// asks for one byte more and sees that the file is too long without reading all of it. Missing when
// the path is no regular file or cannot be opened; Corrupted when a read fails. Never throws for the
// file's sake.
ReadStatus ReadFileBytes(const std::filesystem::path& path, std::vector<std::uint8_t>& bytes,
                         std::size_t maxBytes = std::numeric_limits<std::size_t>::max());

}  // namespace sys
