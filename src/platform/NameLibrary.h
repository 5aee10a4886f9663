// Name libraries: string-table files of first names, last names and colleges, fetched by string id.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace sys {

// The file format, all numbers little-endian:
//   16 bytes  magic "StrTblDataFile01"
//   4 bytes   entry count n
//   n times:  2 bytes string id, 2 bytes text length, the text's bytes (no zero bytes)
//   4 bytes   FNV-1a checksum of every byte before it
// Ids are strictly ascending, and nothing follows the checksum. A file that breaks any of these
// rules is damaged and does not load.
inline constexpr char kNameLibraryMagic[] = "StrTblDataFile01";

class NameLibrary {
public:
    // A fetched string fits an 80-character buffer: at most 79 characters.
    static constexpr std::size_t kMaxTextLength = 79;
    static constexpr int kMaxId = 65535;

    struct Entry {
        int id;
        std::string text;
    };

    NameLibrary() = default;

    // Loads the library from its file; false, and the library stays unloaded, when the file is
    // missing, unreadable or damaged.
    bool Load(const std::filesystem::path& path);
    // Loads from bytes already in memory (the same checks as a file).
    bool LoadBytes(const std::vector<std::uint8_t>& bytes);
    void Free();
    bool IsLoaded() const { return loaded_; }

    // The string with this id cut to 79 characters; an empty text when the library holds no such id
    // or is not loaded.
    std::string String(int id) const;

private:
    std::vector<std::pair<int, std::string>> entries_;  // ascending ids
    bool loaded_ = false;
};

// The bytes of a library holding these entries in ascending id order. Throws std::invalid_argument
// for an id outside 0..65535, a repeated id, a text longer than 65,535 bytes or one with a zero byte.
std::vector<std::uint8_t> EncodeNameLibrary(std::vector<NameLibrary::Entry> entries);

// Writes a library file; false when it cannot be written completely.
bool WriteNameLibrary(const std::filesystem::path& path, const std::vector<NameLibrary::Entry>& entries);

}  // namespace sys
