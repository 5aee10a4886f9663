// Fuzzes the team-names file (gridlet.gni; the shipped nicks.gdt is read alike): a table that reads
// is written back and reads back the same, and New Game builds a league on it.
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(team_names) {
    using turf::fuzz::Expect;
    static const std::filesystem::path folder = turf::fuzz::Scratch("team-names");
    turf::fuzz::WriteBytes(folder / kTeamNamesFile, {data, size});
    {
        ui::TestHost host;
        host.AllowAnyMessage();
        ui::ScopedHost scoped(host);
        CGridletView view;
        view.m_installFolder = turf::fuzz::StageDir();
        const sys::ReadStatus status = view.ReadTeamNamesFile(folder / kTeamNamesFile);
        Expect(status != sys::ReadStatus::Missing, "gridlet.gni is there but reads as missing");
        if (status == sys::ReadStatus::Corrupted) {
            Expect(view.m_teamNameCount == 0, "a damaged team-names file fills the table");
            return 0;
        }
        view.m_teamNamesPath = folder / "rewritten.gni";
        Expect(view.WriteTeamNamesFile() && host.Messages().empty(), "gridlet.gni cannot be written back");
        CGridletView again;
        again.m_installFolder = view.m_installFolder;
        Expect(again.ReadTeamNamesFile(view.m_teamNamesPath) == sys::ReadStatus::Ok,
               "the rewritten gridlet.gni is refused");
        const std::vector<TeamNameEntry> a = TeamNameTableOf(view);
        const std::vector<TeamNameEntry> b = TeamNameTableOf(again);
        Expect(a.size() == b.size(), "the team-names table reads back with another count");
        for (std::size_t i = 0; i < a.size(); ++i)
            Expect(a[i].city == b[i].city && a[i].nickname == b[i].nickname &&
                       a[i].abbreviation == b[i].abbreviation && a[i].conference == b[i].conference &&
                       a[i].division == b[i].division && a[i].entryYear == b[i].entryYear,
                   "team-names entry " + std::to_string(i) + " reads back changed");
    }
    // The same file through the start-up and New Game.
    return turf::fuzz::FuzzNewGame(kTeamNamesFile, {data, size});
}
