// The headless driver's End Season on the staged shipped data: the rollover with its evaluation and
// auto-save answered, the checks that hold right after it, the GM retiring from the command line, and
// End Season run again after a run that was killed part way.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "platform/Crt.h"
#include "platform/DurableFiles.h"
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

namespace {

namespace fs = std::filesystem;

using turf::test::FilesIn;
using turf::test::FolderFiles;

// A fresh folder holding these files.
fs::path FolderOf(const fs::path& folder, const FolderFiles& files) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    EXPECT_TRUE(turf::test::WriteFiles(folder, files));
    return folder;
}

// The rows of the universe's GM records as "name rating year level team", the date left out (it is the
// day the row was entered), and "undated" for a row with a name and no date.
std::vector<std::string> GMRows(const fs::path& universe) {
    CGridletView v;
    v.m_gmRecordsPath = universe / "gridlet.ggr";
    EXPECT_EQ(v.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    std::vector<std::string> rows;
    for (const GMRecordEntry& r : v.m_gmRecords) {
        rows.push_back(r.name + " " + std::to_string(r.rating) + " " + std::to_string(r.year) + " " +
                       std::to_string(r.level) + " " + std::to_string(r.team));
        if (!r.name.empty() && r.date.empty()) rows.back() += " undated";
    }
    return rows;
}

// Loads save 1 of the universe and, while it holds a completed season, ends the season with the
// generator seeded and the hook (when given) asked by the file services during End Season alone.
void LoadAndEndSeason(const fs::path& universe, const sys::FileFaultHook& hook = {}) {
    Driver driver(turf::staged::StageDir(), universe);
    driver.Load(1);
    if (driver.Stage() != kStageSeasonComplete) return;
    sys::Srand(4);
    std::optional<sys::ScopedFileFault> fault;
    if (hook) fault.emplace(hook);
    driver.EndSeason(false);
}

// End Season killed before each call of the file services it makes (a new temporary, a sync, a
// rename, a folder flush: gridlet.ggr's rewrite, then the auto-save's nine files; the full-disk ask
// that follows each new temporary's at once is no point of its own), and once after it returned; then the
// save is loaded and, where it still holds the completed season, the season ended again. Each time the GM
// records hold the season once, as after a run that was never cut, and the save and the catalogue are the
// clean run's byte for byte, with nothing left over.
TEST(DriverEndSeasonTest, EndSeasonKilledAtAnyPointAndRunAgainRecordsTheSeasonOnce) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    turf::test::ScratchFolder folder;
    std::ostringstream out, err;
    ASSERT_EQ(turf::driver::RunCommandLine({"--install", turf::staged::StageDir().string(), "--universe",
                                            (folder.path() / "c").string(), "new", "--team", "0", "--gm",
                                            "Pat Doe", "--seed", "7", "simulate", "season", "saveas"},
                                           out, err),
              0)
        << err.str();
    const FolderFiles seasonPlayed = FilesIn(folder.path() / "c");

    int calls = 0;
    const fs::path clean = FolderOf(folder.path() / "clean", seasonPlayed);
    LoadAndEndSeason(clean, [&calls](sys::FileFault f, const fs::path&) {
        calls += f != sys::FileFault::Write;
        return false;
    });
    FolderFiles cleanFiles = FilesIn(clean);
    const std::vector<std::string> cleanRows = GMRows(clean);
    ASSERT_EQ(cleanRows[0].rfind("Pat Doe ", 0), 0u) << cleanRows[0];
    EXPECT_EQ(cleanRows[1], " 0 0 0 0") << "one season, one row";
    ASSERT_GT(calls, 4 + 9 * 2);  // gridlet.ggr, then at least a temporary and its sync for each save file
    cleanFiles.erase("gridlet.ggr");  // its save counter moves on with every load

    for (int k = 1; k <= calls + 1; ++k) {
        SCOPED_TRACE("killed before call " + std::to_string(k) + " of " + std::to_string(calls));
        const fs::path cut = FolderOf(folder.path() / "cut", seasonPlayed);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int code = 2;
            try {
                int n = 0;
                LoadAndEndSeason(cut, [k, &n](sys::FileFault f, const fs::path&) {
                    if (f != sys::FileFault::Write && ++n == k) ::_exit(0);
                    return false;
                });
                code = k > calls ? 0 : 3;
            } catch (...) {
            }
            ::_exit(code);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the killed run went wrong: " << status;

        LoadAndEndSeason(cut);
        EXPECT_EQ(GMRows(cut), cleanRows);
        FolderFiles now = FilesIn(cut);
        now.erase("gridlet.ggr");
        std::string differ;
        for (const auto& [name, bytes] : now)
            if (!cleanFiles.count(name) || cleanFiles.at(name) != bytes) differ += name + " ";
        for (const auto& [name, bytes] : cleanFiles)
            if (!now.count(name)) differ += name + " (missing) ";
        EXPECT_EQ(differ, "");
    }
}

}  // namespace
