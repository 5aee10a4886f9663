// The block layout of the first-name and last-name libraries: where each block's names and count lie.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/NameLibrary.h"

// One block of a name library: names at ids base .. base + count - 1, the count as decimal text in
// the string countId, at most maxCount names (so they never reach the count string).
struct NameBlock {
    int base;
    int countId;
    int maxCount;
};

// First names: four blocks; the fourth holds the names of kickers from abroad.
inline constexpr std::array<NameBlock, 4> kFirstNameBlocks{{
    {1, 999, 998},
    {1001, 1999, 998},
    {2001, 2999, 998},
    {3001, 3999, 998},
}};
// Last names: two blocks; the second runs up to id 9998 with its count in string 9999.
inline constexpr std::array<NameBlock, 2> kLastNameBlocks{{
    {1, 999, 998},
    {1001, 9999, 8998},
}};
// Colleges: ids 1..251, in the order the college draw expects (big football schools first).
inline constexpr int kCollegeCount = 251;

// The file names of the three libraries in the install folder.
inline constexpr char kFirstNamesFile[] = "FNames.strings";
inline constexpr char kLastNamesFile[] = "LNames.strings";
inline constexpr char kCollegeNamesFile[] = "CNames.strings";

// The counts of a loaded library's blocks, read as the start-up reads them (the decimal number at the
// start of each count string); nullopt when any count lies outside 1..its block's maximum, which
// makes the library unusable.
std::optional<std::vector<int>> ReadNameBlockCounts(const sys::NameLibrary& library,
                                                    std::span<const NameBlock> blocks);

// The entries of a library holding these blocks of names. Throws std::invalid_argument when a block
// is empty or holds more names than its maximum, or the number of blocks differs from the layout.
std::vector<sys::NameLibrary::Entry> LayOutNameBlocks(const std::vector<std::vector<std::string>>& names,
                                                      std::span<const NameBlock> blocks);

// The entries of the college library: ids 1..251 in list order. Throws std::invalid_argument unless
// the list holds exactly 251 colleges.
std::vector<sys::NameLibrary::Entry> LayOutColleges(const std::vector<std::string>& colleges);

// ---- the name lists the libraries are built from (data/names, data/colleges.txt) ------------------------
// The names of a list text: one a line; blank lines and lines starting with '#' are skipped, and
// blanks around a name are dropped.
std::vector<std::string> ParseNameList(std::string_view text);
// The rules a list keeps; an empty result when all hold: 1 to maxCount names, each of 1 to 79
// printable ASCII characters, none repeated.
std::vector<std::string> CheckNameList(const std::vector<std::string>& names, int maxCount);
