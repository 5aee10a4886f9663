// Fuzzes the GM-records file gridlet.ggr: what the start-up reads must be written back and read back
// the same, counters and options included.
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

namespace {

using turf::fuzz::Expect;

// Walks a's GM record rows and reads b's row at the same index; each row's six fields, the save,
// game-log and box-score counters and all seven option flags must match.
void ExpectSameRecords(const CGridletView& a, const CGridletView& b) {
    for (std::size_t i = 0; i < a.m_gmRecords.size(); ++i) {
        const GMRecordEntry& x = a.m_gmRecords[i];
        const GMRecordEntry& y = b.m_gmRecords[i];
        Expect(x.name == y.name && x.rating == y.rating && x.year == y.year && x.level == y.level &&
                   x.team == y.team && x.date == y.date,
               "GM record row " + std::to_string(i) + " reads back changed");
    }
    Expect(a.m_saveCounter == b.m_saveCounter, "the save counter " + std::to_string(a.m_saveCounter) +
                                                   " reads back as " + std::to_string(b.m_saveCounter));
    Expect(a.m_nextGameLogNumber == b.m_nextGameLogNumber, "the game-log counter reads back changed");
    Expect(a.m_nextBoxScoreNumber == b.m_nextBoxScoreNumber, "the box-score counter reads back changed");
    Expect(a.m_optGameLogs == b.m_optGameLogs && a.m_optBoxScores == b.m_optBoxScores &&
               a.m_optBetting == b.m_optBetting && a.m_optAutoSave == b.m_optAutoSave &&
               a.m_optScoutsManage == b.m_optScoutsManage && a.m_optNoEMail == b.m_optNoEMail &&
               a.m_optReserved == b.m_optReserved,
           "the options read back changed");
}

}  // namespace

TURF_FUZZ_TARGET(gm_records) {
    static const std::filesystem::path folder = turf::fuzz::Scratch("gm-records");
    turf::fuzz::WriteBytes(folder / "gridlet.ggr", {data, size});
    ui::TestHost host;
    // Every message is let through but recorded, so the empty-messages check after the write-back
    // covers anything the read raised as well.
    host.AllowAnyMessage();
    ui::ScopedHost scoped(host);

    CGridletView view;
    view.m_gmRecordsPath = folder / "gridlet.ggr";
    const sys::ReadStatus status = view.ReadGMRecordsFile();
    Expect(status != sys::ReadStatus::Missing, "gridlet.ggr is there but reads as missing");
    // A corrupted file must leave the view as a default-constructed one would be, records,
    // counters and options alike.
    if (status == sys::ReadStatus::Corrupted) {
        const CGridletView fresh;
        ExpectSameRecords(fresh, view);  // a damaged file changes nothing
        return 0;
    }
    // The rewrite goes to its own file, and a second, fresh view reads it.
    view.m_gmRecordsPath = folder / "rewritten.ggr";
    // The write must succeed and no message may have been raised since the host was installed.
    Expect(view.WriteGMRecordsFile() && host.Messages().empty(), "gridlet.ggr cannot be written back");
    CGridletView again;
    again.m_gmRecordsPath = view.m_gmRecordsPath;
    // A view built only from the rewritten file must read it as Ok and then match the first view
    // field for field.
    Expect(again.ReadGMRecordsFile() == sys::ReadStatus::Ok, "the rewritten gridlet.ggr is refused");
    ExpectSameRecords(view, again);
    return 0;
}
