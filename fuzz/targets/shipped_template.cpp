// Fuzzes the schedule templates sch<teams>.gdt as the check of the shipped data reads them, laid onto
// the league of the shipped franchises whose team count the file's rows give (the year-end rollover,
// which will lay them onto the league, reads them alike).
#include <filesystem>
#include <vector>

#include "league/ShippedData.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(shipped_template) {
    // The divisions of the league: the first season of the shipped franchises, grown by the later ones.
    static const std::vector<shipped::Franchise> franchises = [] {
        std::vector<shipped::Franchise> out;
        for (int i = 0; i < 36; ++i) out.push_back({i % 6, i < 30 ? 2000 : 2001 + (i - 30) / 3});
        return out;
    }();
    const std::span<const std::uint8_t> bytes(data, size);
    const std::size_t rows =
        size > shipped::kHeaderBytes ? (size - shipped::kHeaderBytes) / (2 * shipped::kRowWords) : 0;
    const int teams = std::clamp(static_cast<int>(rows), shipped::FirstSeasonTeams(franchises),
                                 static_cast<int>(franchises.size()));
    const shipped::Problems problems =
        shipped::CheckTemplateFile(bytes, shipped::LeagueDivisions(franchises, teams));
    for (const std::string& p : problems) turf::fuzz::Expect(!p.empty(), "a problem without a text");
    return 0;
}
