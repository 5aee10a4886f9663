// The headless driver's Save As cut short: a game on the staged shipped data saved under a new number
// from the menu and by End Season's auto-save, the program killed at each call of the file services,
// and what the catalogue lists afterwards.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "league/SaveFormat.h"
#include "platform/Crt.h"
#include "platform/DurableFiles.h"
#include "shell/Catalogue.h"
#include "tools/driver/Driver.h"

namespace {

namespace fs = std::filesystem;
using turf::driver::Driver;

using turf::test::FilesIn;
using turf::test::FolderFiles;

// Puts the folder back to these files, keeping its lock file.
void RestoreFolder(const fs::path& folder, const FolderFiles& files) {
    for (const fs::directory_entry& e : fs::directory_iterator(folder))
        if (e.path().filename().string().front() != '.') fs::remove(e.path());
    ASSERT_TRUE(turf::test::WriteFiles(folder, files));
}

// The files of one save (its nine data files and its index files, not their temporaries).
FolderFiles SaveFiles(const FolderFiles& files, const std::string& name) {
    FolderFiles save;
    for (SaveFile which : kDeleteOrder) {
        const std::string file = name + std::string(FormatOf(which).ext);
        if (files.count(file)) save[file] = files.at(file);
    }
    return save;
}

// Runs the command in a forked child, killed (_exit) before its k-th call of the file services (a
// new temporary, a sync, a rename, a folder flush; the full-disk ask that follows each new
// temporary's at once is no point of its own). Returns the child's exit code: 0 when it was killed,
// else the number of calls it made (k = 0 kills at none).
int RunKilledAt(int k, const std::function<void()>& command) {
    const pid_t pid = ::fork();
    if (pid == 0) {
        int code = 255;
        try {
            int n = 0;
            sys::ScopedFileFault fault([k, &n](sys::FileFault f, const fs::path&) {
                if (f != sys::FileFault::Write && ++n == k) ::_exit(0);
                return false;
            });
            sys::Srand(4);
            command();
            code = n < 254 ? n : 254;
        } catch (...) {
        }
        ::_exit(code);
    }
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

struct Case {
    const char* name;
    bool endSeason;  // the auto-save's Save As at the end of End Season; else Save As from the menu
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

class DriverSaveAsTest : public ::testing::TestWithParam<Case> {};

// A game saved once ("Earlier", save 1), then a second game played through its season with game logs
// and box scores and never saved. Its Save As (from the menu, or End Season's auto-save, which runs
// Save As for a game without a catalogue entry) is killed before each call of the file services, and
// once not at all. After each: every save the catalogue lists loads, the earlier save is as it was
// byte for byte and loads, and a further Save As works and its save loads.
TEST_P(DriverSaveAsTest, ACutSaveAsLeavesTheCatalogueListingOnlySavesThatLoad) {
    if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
        GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    const Case& c = GetParam();
    turf::test::ScratchFolder folder;
    const fs::path universe = folder.path() / "u";
    const fs::path catalogue = universe / std::string(kCatalogueFileName);
    {
        Driver earlier(turf::staged::StageDir(), universe);
        earlier.NewGame({.seed = 5, .team = 2, .gmName = "Lee Earlier"});
        ASSERT_EQ(earlier.SaveAs(std::string("Earlier")), "00000001");
    }
    Driver game(turf::staged::StageDir(), universe);
    game.NewGame({.seed = 7, .team = 0, .gmName = "Pat Doe"});
    game.SetRecordOptions(1, 1);
    if (c.endSeason)
        game.SimulateSeason();
    else
        game.SimulateWeeks(2);
    const FolderFiles before = FilesIn(universe);
    const FolderFiles earlierSave = SaveFiles(before, "00000001");
    ASSERT_GE(earlierSave.size(), 9u);

    const std::function<void()> command = [&] {
        if (c.endSeason)
            game.EndSeason(false);
        else
            game.SaveAs(std::string("Cut short"));
    };
    const int calls = RunKilledAt(0, command);
    ASSERT_GT(calls, 4 + 9 * 3) << "gridlet.ggr, the save's nine files and the catalogue";
    ASSERT_LT(calls, 250);

    for (int k = 1; k <= calls + 1; ++k) {
        SCOPED_TRACE("killed before call " + std::to_string(k) + " of " + std::to_string(calls));
        RestoreFolder(universe, before);
        ASSERT_EQ(RunKilledAt(k, command), k > calls ? calls : 0) << "the killed run went wrong";

        Driver check(turf::staged::StageDir(), universe);
        std::vector<SavedGameEntry> listed;
        ASSERT_EQ(ReadCatalogue(catalogue, listed), sys::ReadStatus::Ok);
        ASSERT_GE(listed.size(), 1u);
        // The earlier save last: the further Save As starts from it.
        for (auto it = listed.rbegin(); it != listed.rend(); ++it)
            EXPECT_NO_THROW(check.Load(std::stoi(it->name))) << it->name << " \"" << it->description << "\"";
        EXPECT_EQ(listed.front().name, "00000001");
        EXPECT_TRUE(check.ErrorBoxes().empty()) << check.ErrorBoxes().front().text;
        const FolderFiles cut = FilesIn(universe);
        EXPECT_EQ(SaveFiles(cut, "00000001"), earlierSave) << "the earlier save changed";

        std::string further;
        ASSERT_NO_THROW(further = check.SaveAs(std::string("After the cut")));
        // Its number is one under which the cut left no file of a save, listed or not.
        EXPECT_TRUE(SaveFiles(cut, further).empty()) << further << " was in use";
        EXPECT_NO_THROW(check.Load(std::stoi(further)));
        EXPECT_TRUE(check.ErrorBoxes().empty()) << check.ErrorBoxes().front().text;
        EXPECT_EQ(SaveFiles(FilesIn(universe), "00000001"), earlierSave) << "the earlier save changed";
    }
}

INSTANTIATE_TEST_SUITE_P(MenuAndAutoSave, DriverSaveAsTest,
                         ::testing::Values(Case{"SaveAsFromTheMenu", false},
                                           Case{"EndSeasonAutoSaveOfAGameNeverSaved", true}),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
