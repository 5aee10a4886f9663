// Fuzzes the draft files (.gaf) that Import Draft reads: a file is taken whole or refused whole, and
// a class taken holds the file's count of rookies of the draft pool, each word as the file gives it
// and every checked field within its range.
#include <span>

#include "league/Encoding.h"
#include "league/SaveFormat.h"
#include "season/DraftFile.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

namespace {

using turf::fuzz::Expect;

// The league the seeds are written for: its year, its players and the ids its libraries hold.
constexpr int kYear = 2000;
constexpr int kPlayers = 1500;

}  // namespace

TURF_FUZZ_TARGET(draft_file) {
    const std::span<const std::uint8_t> bytes(data, size);
    draftfile::Limits limits;
    limits.year = kYear;
    limits.playerCount = kPlayers;
    limits.lastNameKnown = [](int id) { return id <= 1700; };
    limits.firstNameKnown = [](int id) { return id <= 900; };
    limits.collegeKnown = [](int id) { return id <= 251; };
    const auto prospects = draftfile::ParseDraftFile(bytes, limits);
    if (!prospects) return 0;

    Expect(draftfile::HasMagic(bytes) && size >= static_cast<std::size_t>(draftfile::kHeaderBytes),
           "a file without magic or count was taken");
    const int count = DecodeInt16(data[draftfile::kMagicBytes], data[draftfile::kMagicBytes + 1]);
    Expect(count >= 1 && static_cast<int>(prospects->size()) == count,
           "the class does not hold the file's count");
    Expect(count <= kMaxFileCount - kPlayers, "the class carries the players past a saved game's count");
    Expect(size >= static_cast<std::size_t>(draftfile::kHeaderBytes + draftfile::kProspectBytes * count),
           "a class was taken from a file cut short");
    for (int n = 0; n < count; ++n) {
        const PlayerRecord& p = (*prospects)[static_cast<std::size_t>(n)];
        const std::size_t at =
            static_cast<std::size_t>(draftfile::kHeaderBytes + draftfile::kProspectBytes * n);
        for (int w = 0; w < draftfile::kProspectWords; ++w)
            Expect(p[draftfile::FieldOfWord(w)] == DecodeInt16(data[at + 2 * w], data[at + 2 * w + 1]),
                   "a prospect's word differs from the file's");
        Expect(p[pl::kPosition] >= kPosQB && p[pl::kPosition] <= kPosS,
               "a prospect without a position was taken");
        Expect(p[pl::kLastName] >= 1 && p[pl::kLastName] <= 1700 && p[pl::kCollege] >= 1 &&
                   p[pl::kCollege] <= 251,
               "a prospect with an unknown name or college was taken");
        Expect(p[pl::kBirthYear] >= kYear - 25 && p[pl::kBirthYear] <= kYear - 21,
               "a prospect of the wrong age was taken");
        Expect(p[pl::kTeam] == kTeamCodeDraftPool && p[pl::kExperience] == 1 && p[pl::kCertainty] == 7 &&
                   p[pl::kId] == 0 && p[pl::kContractYears] == 0,
               "a prospect is not a rookie of the draft pool");
    }
    return 0;
}
