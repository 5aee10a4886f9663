// The driver's free-agency commands on a New Game league brought into the off-season: both run
// clean under the league's invariants, refuse the wrong stage, and keep the books straight.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "fixtures/OffSeasonLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/Crt.h"
#include "tools/driver/Driver.h"

namespace {

using turf::driver::Driver;
using turf::driver::DriverError;

// Starts from a fresh New Game league. It checks that each free-agency command throws DriverError
// in the wrong stage, then runs both in order on an off-season league and checks the league's
// invariants after each one.
TEST(FreeAgencyDriverTest, BothStepsRunCleanOnAnOffSeasonLeague) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    Driver driver(turf::staged::StageDir(), folder.path() / "universe");
    turf::driver::NewGameOptions options;
    options.seed = 77;
    options.team = 4;
    options.gmName = "Pat Doe";
    driver.NewGame(options);
    // A league fresh from NewGame has not reached the off-season, so BeginFreeAgency must refuse
    // it before EnterOffSeason runs.
    EXPECT_THROW(driver.BeginFreeAgency(), DriverError);  // not in the off-season yet

    turf::test::EnterOffSeason(driver.View());
    // The amateur draft period follows free agency, so the driver refuses it straight from the
    // off-season.
    EXPECT_THROW(driver.BeginAmateurDraftPeriod(), DriverError);
    EXPECT_TRUE(driver.CheckLeague().empty());
    const CGridletView& v = driver.View();
    int expired = 0;
    for (int i = 0; i < v.m_playerCount; ++i)
        expired += v.m_pPlayers[i][pl::kContractStatus] == kContractExpired;
    // Without expired contracts free agency would have no one to re-sign, and the signing count
    // below would prove nothing.
    ASSERT_GT(expired, 0);

    // Fixes the seed before the random steps, so a failing run can be repeated.
    sys::Srand(31);
    driver.BeginFreeAgency();
    EXPECT_EQ((*v.m_pGameInfo)[gi::kStage], kStageFreeAgency);
    for (const std::string& p : driver.CheckLeague()) ADD_FAILURE() << "after free agency: " << p;
    driver.BeginAmateurDraftPeriod();
    EXPECT_EQ((*v.m_pGameInfo)[gi::kStage], kStageDraftMayBegin);
    for (const std::string& p : driver.CheckLeague()) ADD_FAILURE() << "after the draft period: " << p;

    int signedAgain = 0;
    // Each transaction record is kTransactionInts words wide, starting at kTransactions, with its
    // type at tr::kType; re-signings, new contracts and unrestricted signings are all counted.
    for (int e = 0; e < gi::kTransactionCount; ++e) {
        const int type =
            v.m_pGameInfo
                ->v[static_cast<std::size_t>(gi::kTransactions + gi::kTransactionInts * e + tr::kType)];
        signedAgain += type == kTransResigned || type == kTransNewContract || type == kTransUnrestricted;
    }
    EXPECT_GT(signedAgain, 0);
    // A franchise-tagged player with zero contract years would mean free agency let a tagged
    // player go unsigned.
    for (int i = 0; i < v.m_playerCount; ++i)
        EXPECT_FALSE(v.m_pPlayers[i][pl::kContractStatus] == kContractFranchise &&
                     v.m_pPlayers[i][pl::kContractYears] == 0)
            << "franchise player " << i << " left without a contract";
}

// Runs through the command-line entry point. "freeagency" right after "new" finds the league
// outside the off-season, so the tool returns 1 and names the step on err; the usage text must
// list both steps.
TEST(FreeAgencyDriverTest, TheToolNamesTheStepsAndRefusesThemOutOfStage) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    std::ostringstream out, err;
    const int code = turf::driver::RunCommandLine(
        {"--install", turf::staged::StageDir().string(), "--universe", (folder.path() / "u").string(),
         "--check", "new", "--team", "0", "--gm", "X", "--seed", "5", "freeagency"},
        out, err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("freeagency: free agency begins in the off-season"), std::string::npos)
        << err.str();
    EXPECT_NE(turf::driver::Usage().find("freeagency | draftperiod"), std::string::npos);
}

}  // namespace
