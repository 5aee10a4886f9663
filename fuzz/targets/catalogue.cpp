// Fuzzes the saved-game catalogue gridlet.gff: a catalogue that reads takes a new entry and gives it
// up again, each change reading back as made; a damaged one is left alone.
#include <vector>

#include "league/LeagueLogic.h"
#include "platform/TestHost.h"
#include "shell/Catalogue.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

namespace {

using turf::fuzz::Expect;

// Compares names and descriptions pairwise, in order.
bool SameEntries(const std::vector<SavedGameEntry>& a, const std::vector<SavedGameEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].name != b[i].name || a[i].description != b[i].description) return false;
    return true;
}

}  // namespace

// Each input replaces the gridlet.gff the previous run left.
TURF_FUZZ_TARGET(catalogue) {
    static const std::filesystem::path folder = turf::fuzz::Scratch("catalogue");
    const std::filesystem::path file = folder / "gridlet.gff";
    turf::fuzz::WriteBytes(file, {data, size});
    ui::TestHost host;
    host.AllowAnyMessage();
    ui::ScopedHost scoped(host);
    CLeagueLogic logic;

    std::vector<SavedGameEntry> entries;
    const sys::ReadStatus status = ReadCatalogue(file, entries);
    // The file was just written, so its status is only ever Ok or Corrupted.
    Expect(status != sys::ReadStatus::Missing, "gridlet.gff is there but reads as missing");
    FindFreeSaveNumber(folder, 1, kSaveNumberWrap);
    // A damaged catalogue must give no entries, refuse an append and keep its bytes exactly as
    // they were.
    if (status == sys::ReadStatus::Corrupted) {
        Expect(entries.empty(), "a damaged catalogue gives entries");
        Expect(AppendCatalogueEntry(logic, file, "00000042", "Week 3") == CatalogueWrite::Corrupted,
               "a damaged catalogue takes a new entry");
        Expect(turf::fuzz::ReadBytes(file) == turf::fuzz::Bytes(data, data + size),
               "a damaged catalogue was changed");
        return 0;
    }

    const CatalogueWrite appended = AppendCatalogueEntry(logic, file, "00000042", "Week 3 of 2001");
    // At kMaxCatalogueEntries the append must report Full, and the run ends there.
    if (entries.size() == static_cast<std::size_t>(kMaxCatalogueEntries)) {
        Expect(appended == CatalogueWrite::Full, "a full catalogue takes another entry");
        return 0;
    }
    Expect(appended == CatalogueWrite::Ok && host.Messages().empty(),
           "a catalogue that reads takes no entry");
    std::vector<SavedGameEntry> grown;
    Expect(ReadCatalogue(file, grown) == sys::ReadStatus::Ok, "the catalogue with a new entry is refused");
    std::vector<SavedGameEntry> expected = entries;
    expected.push_back({"00000042", "Week 3 of 2001"});
    Expect(SameEntries(grown, expected), "the new entry reads back wrong");

    // The new entry's index is the old entry count, since it was appended at the end.
    const int last = static_cast<int>(entries.size());
    Expect(
        RemoveCatalogueEntry(logic, file, last, "00000042") == CatalogueWrite::Ok && host.Messages().empty(),
        "the new entry cannot be removed");
    std::vector<SavedGameEntry> shrunk;
    // Removing it must give back exactly the entries first read.
    Expect(ReadCatalogue(file, shrunk) == sys::ReadStatus::Ok && SameEntries(shrunk, entries),
           "removing the new entry does not give the catalogue back");
    return 0;
}
