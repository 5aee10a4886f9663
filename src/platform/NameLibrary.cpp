// Name libraries: loading, checking and writing the string-table files.
#include "platform/NameLibrary.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include "platform/Files.h"

namespace sys {
namespace {

constexpr std::size_t kMagicSize = 16;
constexpr std::size_t kCountSize = 4;
constexpr std::size_t kEntryHeaderSize = 4;
constexpr std::size_t kChecksumSize = 4;
// This is the largest length the 16-bit length field can hold.
constexpr std::size_t kMaxTextBytes = 65535;

// This is 32-bit FNV-1a: each byte is XORed in and the hash is then multiplied by the prime,
// wrapping modulo 2^32. An empty input gives the offset basis 2166136261.
std::uint32_t Fnv1a(const std::uint8_t* data, std::size_t size) {
    std::uint32_t hash = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) {
        hash ^= data[i];
        hash *= 16777619u;
    }
    return hash;
}

// The value is little-endian, so the bytes 0x34, 0x12 give 0x1234.
std::uint32_t Read16(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0] | (p[1] << 8));
}
std::uint32_t Read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
// The low half is written first, so 0x12345678 is written as 78 56 34 12, the order Read32 reads
// back.
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

}  // namespace

bool NameLibrary::Load(const std::filesystem::path& path) {
    // Freeing first means a failed read leaves the library unloaded rather than holding its old
    // entries.
    Free();
    std::vector<std::uint8_t> bytes;
    return ReadFileBytes(path, bytes) == ReadStatus::Ok && LoadBytes(bytes);
}

bool NameLibrary::LoadBytes(const std::vector<std::uint8_t>& bytes) {
    Free();
    const std::size_t size = bytes.size();
    // The smallest valid file is 24 bytes: the magic, a count of 0 and the checksum.
    if (size < kMagicSize + kCountSize + kChecksumSize) return false;
    if (std::memcmp(bytes.data(), kNameLibraryMagic, kMagicSize) != 0) return false;
    const std::size_t bodyEnd = size - kChecksumSize;
    // The checksum is tested before any entry is parsed, so damage anywhere in the body rejects
    // the file.
    if (Fnv1a(bytes.data(), bodyEnd) != Read32(bytes.data() + bodyEnd)) return false;

    std::size_t pos = kMagicSize;
    const std::uint32_t count = Read32(bytes.data() + pos);
    pos += kCountSize;
    // Every entry takes at least its header, so a count beyond that is damage, not a reason to reserve.
    if (count > (bodyEnd - pos) / kEntryHeaderSize) return false;

    std::vector<std::pair<int, std::string>> entries;
    entries.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        // pos never passes bodyEnd, so these subtractions cannot wrap around.
        if (bodyEnd - pos < kEntryHeaderSize) return false;
        const int id = static_cast<int>(Read16(bytes.data() + pos));
        const std::size_t length = Read16(bytes.data() + pos + 2);
        pos += kEntryHeaderSize;
        if (bodyEnd - pos < length) return false;
        // Ids must rise strictly; a repeat or a step back rejects the file. This order is what
        // lets String use a binary search.
        if (!entries.empty() && id <= entries.back().first) return false;
        const char* text = reinterpret_cast<const char*>(bytes.data() + pos);
        if (std::memchr(text, 0, length) != nullptr) return false;
        entries.emplace_back(id, std::string(text, length));
        pos += length;
    }
    // Stray bytes between the last entry and the checksum also count as damage.
    if (pos != bodyEnd) return false;

    // entries_ is replaced only after every check has passed.
    entries_ = std::move(entries);
    loaded_ = true;
    return true;
}

void NameLibrary::Free() {
    entries_.clear();
    // shrink_to_fit also hands back the memory that clear keeps.
    entries_.shrink_to_fit();
    loaded_ = false;
}

std::string NameLibrary::String(int id) const {
    // When the library is unloaded, entries_ is empty, lower_bound returns end, and the result is
    // an empty text.
    auto it = std::lower_bound(entries_.begin(), entries_.end(), id,
                               [](const std::pair<int, std::string>& e, int key) { return e.first < key; });
    if (it == entries_.end() || it->first != id) return {};
    // A 100-byte text comes back as its first 79 bytes.
    return it->second.substr(0, kMaxTextLength);
}

std::vector<std::uint8_t> EncodeNameLibrary(std::vector<NameLibrary::Entry> entries) {
    // Once sorted, repeated ids sit next to each other, so a single look at the previous entry
    // finds them.
    std::sort(entries.begin(), entries.end(),
              [](const NameLibrary::Entry& a, const NameLibrary::Entry& b) { return a.id < b.id; });
    // Only the 16 visible characters are copied, without the array's closing zero.
    std::vector<std::uint8_t> out(kNameLibraryMagic, kNameLibraryMagic + kMagicSize);
    Put32(out, static_cast<std::uint32_t>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const NameLibrary::Entry& e = entries[i];
        if (e.id < 0 || e.id > NameLibrary::kMaxId) throw std::invalid_argument("string id out of range");
        if (i > 0 && entries[i - 1].id == e.id) throw std::invalid_argument("repeated string id");
        if (e.text.size() > kMaxTextBytes) throw std::invalid_argument("string too long");
        if (e.text.find('\0') != std::string::npos) throw std::invalid_argument("string holds a zero byte");
        Put16(out, static_cast<std::uint32_t>(e.id));
        Put16(out, static_cast<std::uint32_t>(e.text.size()));
        out.insert(out.end(), e.text.begin(), e.text.end());
    }
    // The checksum covers every byte written so far, the same range LoadBytes checks against the
    // stored value.
    Put32(out, Fnv1a(out.data(), out.size()));
    return out;
}

bool WriteNameLibrary(const std::filesystem::path& path, const std::vector<NameLibrary::Entry>& entries) {
    // Encoding comes before the file is opened, so invalid entries throw before an existing file
    // is truncated.
    const std::vector<std::uint8_t> bytes = EncodeNameLibrary(entries);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Closing flushes the stream, so a failed write of the buffered bytes shows up in fail().
    return !out.fail();
}

}  // namespace sys
