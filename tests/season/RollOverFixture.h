// Fixtures of the year-end rollover's tests: schedule templates written by the circle method and a
// small league without players that has just finished its season.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "league/ShippedData.h"
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "shell/TeamNames.h"

namespace rollover_test {

// A template whose rows are the given keys in ascending order (an even count): twenty rounds of the
// circle method in weeks 1-4 and 6-21, every game in both rows with opposite away flags.
shipped::ScheduleRows CircleTemplate(const std::vector<int>& sortedKeys);
void WriteTemplate(const std::filesystem::path& file, const shipped::ScheduleRows& rows);

// The keys the rollover of the view's completed season gives its teams, in ascending order: places
// 1.. in each division, and for each team joining next year the place index / 6 + 1.
std::vector<int> LeagueKeys(const CGridletView& view);

// 42 franchises for leagues of any size: division t % 6, entry year `firstYear` for the first
// `teams`, the later ones a year apart from firstYear + 5.
std::vector<TeamNameEntry> WideFranchiseTable(int teams, int firstYear);

// A league of `table`'s first-season teams (no players, staff or games) standing at the end of the
// season of `year`: stage 3, week 27, team 0 the human's, its champion and runner-up given. The
// install folder holds sch<N>.gdt for the team count after this rollover's joining teams, laid by
// LeagueKeys. The evaluation is answered Continue (or Retire) and the auto-save is off.
struct SmallLeague {
    SmallLeague(const std::vector<TeamNameEntry>& table, int year, int champion = 0, int runnerUp = 1);
    // Runs RollOverSeason under the fixture's host.
    void Roll(bool retire = false);
    // Writes the template the rollover will read for the league's current state.
    void WriteTemplate();

    turf::test::ScratchFolder folder;
    CGridletView view;
    ui::TestHost host;
    int evaluations = 0;  // runs of the referee's evaluation
};

// The first round of the draft order, slot by slot.
std::vector<int> DraftRow(const CGridletView& view, int teams);

}  // namespace rollover_test
