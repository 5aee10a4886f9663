// The headless driver's End Season on the staged shipped data: the rollover with its evaluation and
// auto-save answered, the checks that hold right after it, and the GM retiring from the command line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "tools/driver/Driver.h"

namespace {

using turf::driver::Driver;

bool Mentions(const std::vector<std::string>& problems, const std::string& part) {
    for (const std::string& p : problems)
        if (p.find(part) != std::string::npos) return true;
    return false;
}

TEST(DriverEndSeasonTest, TheRolloverPassesItsChecksAndTheGMCanRetireFromASave) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    const auto universe = folder.path() / "u";
    std::string saved;
    {
        Driver driver(turf::staged::StageDir(), universe);
        turf::driver::NewGameOptions options;
        options.seed = 11;
        options.team = 4;
        options.gmName = "Pat Doe";
        driver.NewGame(options);
        EXPECT_THROW(driver.EndSeason(false), turf::driver::DriverError);  // the season is not played
        driver.SimulateSeason();
        saved = driver.SaveAs(std::string("Season played"));
        driver.View().m_optAutoSave = 0;  // the save keeps the completed season
        driver.EndSeason(false);
        const CGridletView& v = driver.View();
        EXPECT_EQ((*v.m_pGameInfo)[gi::kYear], 1999);
        EXPECT_EQ((*v.m_pGameInfo)[gi::kStage], kStageOffSeason);
        EXPECT_TRUE(driver.CheckLeague().empty()) << driver.CheckLeague().front();
        // The checks of the rollover see a depth chart that survived it and honors out of step.
        driver.View().m_pTeamPrefs->DepthChart(7)[dc::kQB] = 1;
        driver.View().m_honorCount -= 1;
        const std::vector<std::string> problems = driver.CheckLeague();
        EXPECT_TRUE(Mentions(problems, "team slot 7 keeps a depth chart"));
        EXPECT_TRUE(Mentions(problems, "honors for"));
        driver.View().m_honorCount += 1;
    }
    std::ostringstream out, err;
    const int code =
        turf::driver::RunCommandLine({"--install", turf::staged::StageDir().string(), "--universe",
                                      universe.string(), "--check", "load", saved, "endseason", "--retire"},
                                     out, err);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_NE(out.str().find("endseason: year 1998, stage 11"), std::string::npos) << out.str();
}

}  // namespace

namespace {

// A season and its off-season up to the draft, checked after every step, and the same seed giving
// the same league.
TEST(DriverEndSeasonTest, ASeasonAndItsOffSeasonRunCleanAndReplay) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    std::string outputs[2];
    for (int run = 0; run < 2; ++run) {
        std::ostringstream out, err;
        const auto universe = folder.path() / ("u" + std::to_string(run));
        const int code = turf::driver::RunCommandLine(
            {"--install", turf::staged::StageDir().string(), "--universe", universe.string(), "--check",
             "new", "--team", "3", "--gm", "Pat Doe", "--seed", "21", "simulate", "season", "endseason",
             "freeagency", "draftperiod", "summary"},
            out, err);
        ASSERT_EQ(code, 0) << err.str();
        outputs[run] = out.str();
    }
    EXPECT_NE(outputs[0].find("draftperiod: stage 9"), std::string::npos) << outputs[0];
    EXPECT_EQ(outputs[0], outputs[1]);
}

}  // namespace
