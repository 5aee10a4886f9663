// Draft files (.gaf): the reader that checks a whole class before the league takes any of it.
#include "season/DraftFile.h"

#include <algorithm>

#include "league/Encoding.h"
#include "league/PlayerTables.h"
#include "league/SaveFormat.h"

namespace draftfile {
namespace {

// Word n of a prospect, for n below kFixedWords, fills the field at index n of this table; the
// order matches the list in the header's FieldOfWord comment.
constexpr int kWordFields[7] = {pl::kLastName, pl::kFirstName, pl::kPosition, pl::kHeight,
                                pl::kWeight,   pl::kBirthYear, pl::kCollege};
constexpr int kFixedWords = 7;

// The certainty of the attributes of an imported prospect.
constexpr int kImportedCertainty = 7;

// The class generator's bounds: attributes start at 300 and a prospect's best base of 450 gains at
// most 160 in the top talent tier; heights and weights lie within 6 % and 16 % of the position's
// base; prospects are 21 to 25 years old in the draft's year.
constexpr int kLowestAttribute = 300;
constexpr int kHighestAttribute = 610;
constexpr int kOldestAge = 25;
constexpr int kYoungestAge = 21;

// Reads the bytes at `at` and `at + 1`. std::span indexing does no bounds check, so callers
// confirm the length before reading.
int Word(std::span<const std::uint8_t> bytes, std::size_t at) {
    return DecodeInt16(bytes[at], bytes[at + 1]);
}

// A height is written as feet times 100 plus inches, so 602 is 6 ft 2 in, or 74 inches. With a
// base of 75 inches the accepted range is int(70.5) = 70 to int(79.5) = 79. An inches part of 12
// or more refuses the height outright.
bool HeightFits(int position, int height) {
    const int base = playergen::kBaseHeight[position];
    const int feet = height / 100, inches = height % 100;
    if (height < 0 || inches >= 12) return false;
    const int total = feet * 12 + inches;
    return total >= static_cast<int>(base * 0.94) && total <= static_cast<int>(base * 1.06);
}

// With a base of 250, the weight must lie in int(210.0) = 210 .. int(290.0) = 290; each bound is
// truncated toward zero.
bool WeightFits(int position, int weight) {
    const int base = playergen::kBaseWeight[position];
    return weight >= static_cast<int>(base * 0.84) && weight <= static_cast<int>(base * 1.16);
}

// An id of 0 or below never counts as known. An empty std::function skips the library check and
// accepts every positive id.
bool Known(const std::function<bool(int)>& known, int id) {
    return id >= 1 && (!known || known(id));
}

// The first failing check ends the test. The birth year must lie within limits.year - 25 ..
// limits.year - 21.
bool ProspectFits(const PlayerRecord& p, const Limits& limits) {
    const int position = p[pl::kPosition];
    if (position < kPosQB || position > kPosS) return false;
    if (!HeightFits(position, p[pl::kHeight]) || !WeightFits(position, p[pl::kWeight])) return false;
    const int born = p[pl::kBirthYear];
    if (born < limits.year - kOldestAge || born > limits.year - kYoungestAge) return false;
    if (!Known(limits.lastNameKnown, p[pl::kLastName]) || !Known(limits.firstNameKnown, p[pl::kFirstName]) ||
        !Known(limits.collegeKnown, p[pl::kCollege]))
        return false;
    for (int f = pl::kAttrFirst; f < pl::kAttrFirst + pl::kAttrCount; ++f)
        if (p[f] < kLowestAttribute || p[f] > kHighestAttribute) return false;
    return true;
}

}  // namespace

// Words 0..6 map through kWordFields. Word 7 is kAttrFirst, and word 40, the last, is kAttrFirst +
// 33.
int FieldOfWord(int word) {
    return word < kFixedWords ? kWordFields[word] : pl::kAttrFirst + (word - kFixedWords);
}

// The size test comes first because std::equal walks all 16 magic characters over the bytes.
bool HasMagic(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= static_cast<std::size_t>(kMagicBytes) &&
           std::equal(kMagic.begin(), kMagic.end(), bytes.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

std::optional<std::vector<PlayerRecord>> ParseDraftFile(std::span<const std::uint8_t> bytes,
                                                        const Limits& limits) {
    if (!HasMagic(bytes) || bytes.size() < static_cast<std::size_t>(kHeaderBytes)) return std::nullopt;
    // The count word directly follows the magic.
    const int count = Word(bytes, kMagicBytes);
    // Written as a subtraction so that adding count to the league's player count cannot overflow;
    // their sum may not exceed kMaxFileCount.
    if (count < 1 || limits.playerCount < 0 || count > kMaxFileCount - limits.playerCount)
        return std::nullopt;
    // For 3 prospects the file needs at least 18 + 82 * 3 = 264 bytes. Every later Word read stays
    // within this length.
    if (bytes.size() <
        static_cast<std::size_t>(kHeaderBytes) + static_cast<std::size_t>(kProspectBytes) * count)
        return std::nullopt;
    std::vector<PlayerRecord> prospects(static_cast<std::size_t>(count));
    for (int n = 0; n < count; ++n) {
        PlayerRecord& p = prospects[static_cast<std::size_t>(n)];
        p.fill(0);  // no contract, no statistics
        const std::size_t at =
            static_cast<std::size_t>(kHeaderBytes) + static_cast<std::size_t>(kProspectBytes) * n;
        for (int w = 0; w < kProspectWords; ++w)
            p[FieldOfWord(w)] = Word(bytes, at + 2 * static_cast<std::size_t>(w));
        p[pl::kTeam] = kTeamCodeDraftPool;
        p[pl::kExperience] = 1;
        p[pl::kCertainty] = kImportedCertainty;
        // A single prospect outside the limits refuses the whole class, so the caller never
        // receives a partial list.
        if (!ProspectFits(p, limits)) return std::nullopt;
    }
    return prospects;
}

}  // namespace draftfile
