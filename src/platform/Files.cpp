// File services over std::filesystem.
#include "platform/Files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <system_error>

namespace sys {
namespace fs = std::filesystem;

bool DeleteFile(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return false;
    return fs::remove(path, ec);
}

bool CopyFile(const fs::path& from, const fs::path& to, bool failIfExists) {
    std::error_code ec;
    if (!fs::is_regular_file(from, ec)) return false;
    if (fs::exists(to, ec)) {
        if (failIfExists || fs::equivalent(from, to, ec)) return false;
    }
    auto options = failIfExists ? fs::copy_options::none : fs::copy_options::overwrite_existing;
    return fs::copy_file(from, to, options, ec) && !ec;
}

std::int64_t FileSize(const fs::path& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return -1;
    auto size = fs::file_size(path, ec);
    return ec ? -1 : static_cast<std::int64_t>(size);
}

bool FileExists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

ReadStatus ReadFileBytes(const fs::path& path, std::vector<std::uint8_t>& bytes, std::size_t maxBytes) {
    bytes.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return ReadStatus::Missing;
    // What was opened must be a regular file; its size comes with that answer.
    struct stat info {};
    if (::fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return ReadStatus::Missing;
    }
    // Unbuffered: the reads below are large, and go straight into the vector.
    std::setvbuf(file, nullptr, _IONBF, 0);
    // Sized by the file's size, so a small file costs no large buffer and a large one is read in one
    // go, with no copy through a buffer.
    bytes.resize(static_cast<std::size_t>(
        std::min<std::uintmax_t>(static_cast<std::uintmax_t>(info.st_size), maxBytes)));
    const std::size_t got = bytes.empty() ? 0 : std::fread(bytes.data(), 1, bytes.size(), file);
    if (got < bytes.size()) {
        bytes.resize(got);  // shorter than its size said: that is all there is
    } else {
        // The file may be longer than its size said: the rest in blocks.
        std::uint8_t buffer[1 << 16];
        while (bytes.size() < maxBytes) {
            const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
            const std::size_t n = std::fread(buffer, 1, want, file);
            bytes.insert(bytes.end(), buffer, buffer + n);
            if (n < want) break;
        }
    }
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) {
        bytes.clear();
        return ReadStatus::Corrupted;
    }
    return ReadStatus::Ok;
}

}  // namespace sys
