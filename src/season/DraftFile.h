// Draft files (.gaf): a class of prospects that Import Draft reads. The magic, the prospect count
// and 41 words a prospect, every word a signed 16-bit little-endian number.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "league/MainClass.h"

namespace draftfile {

inline constexpr std::string_view kMagic = "ADraftDataFile01";
inline constexpr int kMagicBytes = 16;
inline constexpr int kHeaderBytes = 18;  // the magic and the count word
inline constexpr int kProspectWords = 41;
inline constexpr int kProspectBytes = 2 * kProspectWords;

// The PlayerRecord int that each word of a prospect fills: last name, first name, position, height,
// weight, birth year, college, then the 34 attributes in field order.
int FieldOfWord(int word);

// What the league accepts in a draft file: prospects born in the years the class generator draws
// for this year, a grown player array that a saved game's count word still holds, and name and
// college ids that the name libraries hold.
struct Limits {
    int year = 0;
    int playerCount = 0;
    std::function<bool(int)> lastNameKnown;
    std::function<bool(int)> firstNameKnown;
    std::function<bool(int)> collegeKnown;
};

// True when the bytes begin with the magic; a file shorter than the magic does not.
bool HasMagic(std::span<const std::uint8_t> bytes);

// The prospects of a whole draft file, each a new rookie of the draft pool without contract or
// statistics (certainty 7) and without an id yet; nothing when the file is not a draft file or any
// prospect lies outside the limits. Bytes after the last prospect are not read.
std::optional<std::vector<PlayerRecord>> ParseDraftFile(std::span<const std::uint8_t> bytes,
                                                        const Limits& limits);

}  // namespace draftfile
