// The block layout of the name libraries: reading the block counts and laying names out by block.
#include "shell/NameBlocks.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "platform/Crt.h"

// Returns one count per block, in block order, by reading the decimal number at the start of each
// block's count string. The first count outside 1..maxCount rejects the whole library. For
// example, "250" passes for a block whose maximum is 998, while a count that reads as 0 fails.
std::optional<std::vector<int>> ReadNameBlockCounts(const sys::NameLibrary& library,
                                                    std::span<const NameBlock> blocks) {
    std::vector<int> counts;
    for (const NameBlock& block : blocks) {
        const int count = sys::Atoi(library.String(block.countId));
        if (count < 1 || count > block.maxCount) return std::nullopt;
        counts.push_back(count);
    }
    return counts;
}

// names[b] fills blocks[b]. Each name goes to id base + i, and the block's count string follows
// its names. For example, three names in block {1001, 1999, 998} give ids 1001, 1002 and 1003,
// plus "3" at id 1999.
std::vector<sys::NameLibrary::Entry> LayOutNameBlocks(const std::vector<std::vector<std::string>>& names,
                                                      std::span<const NameBlock> blocks) {
    if (names.size() != blocks.size()) throw std::invalid_argument("wrong number of name blocks");
    std::vector<sys::NameLibrary::Entry> entries;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const NameBlock& block = blocks[b];
        const int count = static_cast<int>(names[b].size());
        if (count < 1 || count > block.maxCount) throw std::invalid_argument("name block size out of range");
        for (int i = 0; i < count; ++i)
            entries.push_back({block.base + i, names[b][static_cast<std::size_t>(i)]});
        entries.push_back({block.countId, sys::Itoa(count)});
    }
    return entries;
}

std::vector<sys::NameLibrary::Entry> LayOutColleges(const std::vector<std::string>& colleges) {
    // The size must match exactly, so a list that is too long is also refused.
    if (colleges.size() != kCollegeCount) throw std::invalid_argument("the college list must hold 251 names");
    std::vector<sys::NameLibrary::Entry> entries;
    // Ids start at 1, so colleges[0] becomes id 1 and colleges[250] becomes id 251.
    for (int i = 0; i < kCollegeCount; ++i) entries.push_back({i + 1, colleges[static_cast<std::size_t>(i)]});
    return entries;
}

std::vector<std::string> ParseNameList(std::string_view text) {
    std::vector<std::string> names;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline makes text empty, which ends the loop after that line.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Trailing '\r' is stripped too, so CRLF files parse the same as LF files.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
        // The '#' test runs after trimming, so indented comment lines are skipped too, and no name
        // can start with '#'.
        if (line.empty() || line.front() == '#') continue;
        names.emplace_back(line);
    }
    return names;
}

std::vector<std::string> CheckNameList(const std::vector<std::string>& names, int maxCount) {
    std::vector<std::string> problems;
    // Every problem is collected instead of stopping at the first, so a bad count is reported
    // alongside each bad name.
    if (names.empty() || static_cast<int>(names.size()) > maxCount)
        problems.push_back("the list must hold 1 to " + std::to_string(maxCount) + " names, not " +
                           std::to_string(names.size()));
    std::set<std::string> seen;
    for (const std::string& name : names) {
        // Any byte outside 32..126, including every non-ASCII byte, makes the name fail.
        const bool printable =
            std::all_of(name.begin(), name.end(), [](char c) { return c >= 32 && c <= 126; });
        if (name.empty() || name.size() > sys::NameLibrary::kMaxTextLength || !printable)
            problems.push_back("'" + name + "' must be 1 to 79 printable ASCII characters");
        // The comparison is exact and case-sensitive. Each extra occurrence adds a message, so a
        // name listed three times gives two messages.
        if (!seen.insert(name).second) problems.push_back("'" + name + "' is listed twice");
    }
    return problems;
}
