// File services over std::filesystem.
#include "platform/Files.h"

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
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return ReadStatus::Missing;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return ReadStatus::Missing;
    // Sized by the file where its size is known, so a small file costs no large buffer.
    const std::uintmax_t size = fs::file_size(path, ec);
    if (!ec) bytes.reserve(static_cast<std::size_t>(std::min<std::uintmax_t>(size, maxBytes)));
    std::uint8_t buffer[1 << 16];
    while (bytes.size() < maxBytes) {
        const std::size_t want = std::min(sizeof buffer, maxBytes - bytes.size());
        const std::size_t n = std::fread(buffer, 1, want, file);
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (n < want) break;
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
