// The headless driver through whole off-seasons on the staged shipped data: seasons checked after
// every phase, saved and loaded back unchanged each year, an imported draft class, and the draft
// commands from the command line.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixtures/DraftFiles.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "fixtures/StagedInstall.h"
#include "support/LeaguesEqual.h"
#include "tools/driver/Driver.h"

namespace {

using turf::driver::Driver;

// Seasons played in the suite; the driver's `seasons 10 --check` runs the full ten in about a minute.
constexpr int kSeasons = 3;

// A New Game league without expansion teams, the GM of franchise `team`.
void NewLeague(Driver& driver, std::uint32_t seed, int team) {
    turf::driver::NewGameOptions options;
    options.seed = seed;
    options.team = team;
    options.gmName = "Pat Doe";
    options.expansion = 0;
    driver.NewGame(options);
}

TEST(DriverDraftTest, SeasonsPassEveryCheckAfterEveryPhaseAndLoadBackUnchanged) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    const auto universe = folder.path() / "u";
    Driver driver(turf::staged::StageDir(), universe);
    NewLeague(driver, 31, 6);
    driver.View().m_optAutoSave = 0;

    const std::vector<std::pair<std::string, int>> phases = {
        {"simulate", kStageSeasonComplete}, {"endseason", kStageOffSeason},
        {"freeagency", kStageFreeAgency},   {"draftperiod", kStageDraftMayBegin},
        {"draft", kStageDraftComplete},     {"camp", kStageExhibition}};
    std::vector<std::pair<std::string, int>> seen;
    auto check = [&](const std::string& phase) {
        seen.push_back({phase, driver.Stage()});
        const std::vector<std::string> problems = driver.CheckLeague();
        ASSERT_TRUE(problems.empty()) << "after " << phase << ": " << problems.front();
    };
    for (int season = 0; season < kSeasons; ++season) {
        seen.clear();
        driver.Seasons(1, check);
        ASSERT_EQ(seen, phases) << "season " << season;
        const std::string saved = driver.Save(std::string("Season ") + std::to_string(season));
        Driver other(turf::staged::StageDir(), universe);
        other.Load(std::stoi(saved));
        ASSERT_TRUE(turf::test::LeaguesEqual(driver.View(), other.View())) << "season " << season;
    }
}

TEST(DriverDraftTest, AnImportedClassIsDraftedFromFreeAgencyAndTheCommandsKeepTheirStages) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    const auto universe = folder.path() / "u";
    std::string saved;
    {
        Driver driver(turf::staged::StageDir(), universe);
        NewLeague(driver, 8, 2);
        EXPECT_THROW(driver.Draft(), turf::driver::DriverError);  // not in the off-season
        driver.SimulateSeason();
        driver.View().m_optAutoSave = 0;
        driver.EndSeason(false);
        driver.BeginFreeAgency();
        EXPECT_THROW(driver.BeginTrainingCamp(), turf::driver::DriverError);
        const CGridletView& v = driver.View();
        const int before = v.m_playerCount;
        const auto file = folder.path() / "class.gaf";
        turf::fixture::WriteBytes(
            file, turf::test::DraftFileBytes(turf::test::DraftFileClass(300, (*v.m_pGameInfo)[gi::kYear])));
        driver.Draft(file);
        EXPECT_EQ(driver.Stage(), kStageDraftComplete);
        EXPECT_EQ(v.m_playerCount, before + 300);
        EXPECT_TRUE(driver.CheckLeague().empty()) << driver.CheckLeague().front();
        saved = driver.SaveAs(std::string("Drafted"));
    }
    // The saved league goes on from the command line: training camp, then nothing to resume.
    std::ostringstream out, err;
    const std::string stage = turf::staged::StageDir().string();
    int code = turf::driver::RunCommandLine(
        {"--install", stage, "--universe", universe.string(), "--check", "load", saved, "camp"}, out, err);
    EXPECT_EQ(code, 0) << err.str();
    EXPECT_NE(out.str().find("camp: stage 0"), std::string::npos) << out.str();
    code = turf::driver::RunCommandLine(
        {"--install", stage, "--universe", universe.string(), "load", saved, "camp", "resume"}, out, err);
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.str().find("no draft is under way"), std::string::npos) << err.str();
}

}  // namespace
