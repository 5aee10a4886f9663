// The driver's free agency in an expansion year: the protection list by recommendation, the
// expansion draft to its end, and the league's invariants before and after.
#include <gtest/gtest.h>

#include <string>

#include "fixtures/OffSeasonLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/Crt.h"
#include "tools/driver/Driver.h"

namespace {

using turf::driver::Driver;

TEST(ExpansionDriverTest, FreeAgencyInStageEightRunsTheExpansionDraftUnderTheChecks) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    Driver driver(turf::staged::StageDir(), folder.path() / "universe");
    turf::driver::NewGameOptions options;
    options.seed = 41;
    options.team = 2;
    options.gmName = "Pat Doe";
    driver.NewGame(options);
    turf::test::EnterOffSeason(driver.View());

    // The next franchise joins this season, as the rollover lets it in: the last index, its own picks.
    CGridletView& v = driver.View();
    CGameInfo& info = *v.m_pGameInfo;
    const int joining = v.m_teamCount;
    ASSERT_LT(joining, kMaxTeams);
    ++info[gi::kYear];  // the rollover's new year, after the first season
    v.m_entryYear[static_cast<std::size_t>(joining)] = info[gi::kYear];
    v.m_teamCount = joining + 1;
    info[gi::kTeamCount] = joining + 1;
    for (int r = 0; r < gi::kDraftRounds; ++r)
        info[gi::kPickOwner + gi::kPickColumns * r + joining] = joining;
    info[gi::kStage] = kStageOffSeasonExpansion;
    for (const std::string& p : driver.CheckLeague()) ADD_FAILURE() << "before: " << p;
    // An exposure outside stage 8 is a fault the check names.
    v.m_pPlayers[0][pl::kContractStatus] = kContractExposed;
    info[gi::kStage] = kStageOffSeason;
    EXPECT_FALSE(driver.CheckLeague().empty());
    v.m_pPlayers[0][pl::kContractStatus] = kContractSigned;
    info[gi::kStage] = kStageOffSeasonExpansion;

    sys::Srand(8);
    driver.BeginFreeAgency();
    EXPECT_EQ(info[gi::kStage], kStageFreeAgency);
    int joined = 0, human = 0;
    for (int i = 0; i < v.m_playerCount; ++i) {
        joined += v.m_pPlayers[i][pl::kTeam] == joining + 1;
        human += v.m_pPlayers[i][pl::kTeam] == v.m_humanTeam + 1;
    }
    EXPECT_GE(joined, 35);  // the draft's picks, and whom the team signed since
    EXPECT_GT(human, 0);
    for (const std::string& p : driver.CheckLeague()) ADD_FAILURE() << "after the expansion draft: " << p;
}

}  // namespace
