// File services: delete, copy, size and existence.
#pragma once

#include <cstdint>
#include <filesystem>

namespace sys {

// Deletes a file; false when it did not exist or could not be removed.
bool DeleteFile(const std::filesystem::path& path);
// Copies a file, replacing the target unless failIfExists. Refuses (false) to copy a file onto
// itself, which would otherwise truncate it, and when the source is missing.
bool CopyFile(const std::filesystem::path& from, const std::filesystem::path& to, bool failIfExists = false);
// Size in bytes, or -1 when the file does not exist or is not a regular file.
std::int64_t FileSize(const std::filesystem::path& path);
bool FileExists(const std::filesystem::path& path);

}  // namespace sys
