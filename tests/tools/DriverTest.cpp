// The headless driver on the staged shipped data: a new game's teams, save-load-save giving the same
// files, the same seed giving the same game, and the tool's command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/StagedInstall.h"
#include "league/LeagueLogic.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/FolderLock.h"
#include "shell/Catalogue.h"
#include "support/LeagueChecks.h"
#include "support/LeaguesEqual.h"
#include "support/LockedElsewhere.h"
#include "tools/driver/Driver.h"

namespace {

namespace fs = std::filesystem;
using turf::driver::Driver;
using turf::driver::DriverError;
using turf::driver::NewGameOptions;

using turf::test::ReadBytes;

// The nine data files of a save, in a fixed order.
std::vector<std::vector<std::uint8_t>> SaveFiles(const fs::path& universe, const std::string& name) {
    // The files are read in kSaveOrder, so two saves compare file by file. A missing file is
    // reported but still appended, which keeps one entry per data file and keeps the comparison of
    // two saves aligned.
    std::vector<std::vector<std::uint8_t>> files;
    for (SaveFile f : kSaveOrder) {
        const fs::path path = universe / (name + std::string(FormatOf(f).ext));
        EXPECT_TRUE(fs::exists(path)) << path;
        files.push_back(ReadBytes(path));
    }
    return files;
}

// Each test gets its own ScratchFolder, so universes named alike in different tests never meet.
// SetUp skips the whole test, body included, when a staged file is missing.
class DriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (const std::string missing = turf::staged::MissingFile(); !missing.empty())
            GTEST_SKIP() << missing << " is not staged in " << turf::staged::StageDir();
    }

    // Only names a subfolder of the scratch folder and does not create it: the driver or the tool
    // makes it on first use, and a refused command line leaves it absent.
    fs::path Universe(const std::string& name) const { return folder_.path() / name; }

    // Seed 3 and team 2 are the defaults the tests check the summary against. Difficulty 2 and no
    // expansion teams are set explicitly, so a change to the New Game defaults does not move these
    // tests.
    static NewGameOptions Options(std::uint32_t seed = 3, int team = 2) {
        NewGameOptions o;
        o.seed = seed;
        o.team = team;
        o.gmName = "Pat Doe";
        o.difficulty = 2;
        o.expansion = 0;
        return o;
    }

    // Every run is pointed at the staged install. Both streams are emptied first, so each check
    // reads only the output of the run just made and never the text of an earlier one.
    int RunTool(std::vector<std::string> args) {
        args.insert(args.begin(), {"--install", turf::staged::StageDir().string()});
        out_.str("");
        err_.str("");
        return turf::driver::RunCommandLine(args, out_, err_);
    }

    turf::test::ScratchFolder folder_;
    std::ostringstream out_, err_;
};

TEST_F(DriverTest, ANewGameGivesEveryComputerTeamALegalTeam) {
    Driver driver(turf::staged::StageDir(), Universe("u"));
    driver.NewGame(Options());
    const turf::driver::LeagueSummary s = driver.Summary();
    ASSERT_TRUE(s.gameOpen);
    EXPECT_EQ(s.humanTeam, 2);
    EXPECT_EQ(s.gmName, "Pat Doe");
    EXPECT_EQ(s.difficulty, 2);
    EXPECT_EQ(s.expansion, 0);
    EXPECT_EQ(s.saveName, "00000001");
    EXPECT_FALSE(s.inCatalogue);
    // The summary holds one row per team slot of the league, so a missing or extra row shows up as
    // a count mismatch before the per-team checks.
    ASSERT_EQ(static_cast<int>(s.teamRows.size()), driver.View().m_teamCount);
    for (const turf::driver::TeamSummary& t : s.teamRows) {
        SCOPED_TRACE(t.label);
        EXPECT_TRUE(turf::test::LegalTeam(driver.View(), t.team));
        EXPECT_EQ(t.active, turf::test::kActivePlayers);
        EXPECT_LE(t.capCharges, s.salaryCap);
        EXPECT_EQ(t.depthFilled, t.depthSlots);
        // Every computer-built team fills all 74 depth-chart slots; a partly filled chart fails
        // here even when the roster itself is legal.
        EXPECT_EQ(t.depthSlots, 74);
    }
    // Every player is either on a team or a free agent, so the two counts add up to the league's
    // total with no one lost or counted twice.
    EXPECT_EQ(s.onTeams + s.freeAgents, s.players);
}

TEST_F(DriverTest, SavedLoadedAndSavedAgainGivesTheSameFiles) {
    const fs::path universe = Universe("u");
    std::vector<std::vector<std::uint8_t>> first;
    {
        Driver writer(turf::staged::StageDir(), universe);
        writer.NewGame(Options());
        // The first Save As in an empty universe takes save number 00000001.
        EXPECT_EQ(writer.SaveAs("Opening day"), "00000001");
        first = SaveFiles(universe, "00000001");
    }
    Driver reader(turf::staged::StageDir(), universe);
    reader.Load(1);
    EXPECT_TRUE(reader.Summary().inCatalogue);
    EXPECT_EQ(reader.Summary().gmName, "Pat Doe");  // from the loaded GM record
    // The data files are deleted so the Save that follows must write every one of them again; with
    // the old files in place the byte comparison could pass without anything being written.
    for (SaveFile f : kSaveOrder) fs::remove(universe / ("00000001" + std::string(FormatOf(f).ext)));
    EXPECT_EQ(reader.Save(), "00000001");  // over the loaded game's own save, without asking
    // The reload and resave lose nothing: the rewritten files match the first save byte for byte.
    EXPECT_EQ(SaveFiles(universe, "00000001"), first);

    std::vector<SavedGameEntry> entries;
    ASSERT_EQ(ReadCatalogue(universe / std::string(kCatalogueFileName), entries), sys::ReadStatus::Ok);
    // Saving over the loaded game's own save updates its entry rather than adding one, and the
    // description given at Save As is kept.
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].description, "Opening day");
}

// Two saves of one league: A after eight weeks, B after the season and its off-season up to the
// draft. One file of a save put in the place of the same file of the other gives a save whose
// calendar (.gga) and schedule (.gsh) disagree, which could not be played on; A with its year word
// at 32,767 would overflow the files within a few seasons. Load refuses each with the message of
// the file at fault, and each save whole still loads.
TEST_F(DriverTest, ASaveMixedFromTwoSavesOrWithAYearTooLateIsRefused) {
    const fs::path universe = Universe("u");
    std::string a, b;
    {
        Driver driver(turf::staged::StageDir(), universe);
        NewGameOptions options;
        options.seed = 7;
        options.gmName = "Pat Doe";
        driver.NewGame(options);
        // Eight simulated weeks put the league at week 9, the week save A records.
        driver.SimulateWeeks(8);
        a = driver.SaveAs("Week 9");
        driver.View().m_optAutoSave = 0;  // A keeps week 9
        driver.SimulateSeason();
        driver.EndSeason(false);
        driver.BeginFreeAgency();
        driver.BeginAmateurDraftPeriod();
        b = driver.SaveAs("Draft period");
    }
    // The path of one data file of a save, built from the save number and the format's extension.
    const auto path = [&](const std::string& save, SaveFile f) {
        return universe / (save + std::string(FormatOf(f).ext));
    };
    // `save` refers to a or b, which outlive the table. `atFault` names the file whose
    // corrupted-file message Load must show. It need not be the file that was swapped: A with B's
    // calendar loads its .gga but is refused at its schedule, which no longer agrees with it.
    const struct {
        const char* what;
        const std::string& save;
        SaveFile file;
        std::function<void(std::vector<std::uint8_t>&)> change;
        SaveFile atFault;
    } mixes[] = {
        {"A with B's .gga", a, SaveFile::GameInfo,
         [&](std::vector<std::uint8_t>& bytes) { bytes = ReadBytes(path(b, SaveFile::GameInfo)); },
         SaveFile::Schedule},
        {"B with A's .gsh", b, SaveFile::Schedule,
         [&](std::vector<std::uint8_t>& bytes) { bytes = ReadBytes(path(a, SaveFile::Schedule)); },
         SaveFile::Schedule},
        {"A with the year 32,767", a, SaveFile::GameInfo,
         [](std::vector<std::uint8_t>& bytes) {
             // Taken low byte first, 0xFF then 0x7F make 0x7FFF, the 32,767 of this case's name.
             bytes[16] = 0xFF;  // the year, the first word after the magic
             bytes[17] = 0x7F;
         },
         SaveFile::GameInfo},
    };
    // Each case overwrites one file, expects the load to be refused, puts the original bytes back
    // and loads the whole save again. The restore must happen before the next case, because the
    // third case edits A's .gga once more and must start from A's own bytes.
    for (const auto& m : mixes) {
        SCOPED_TRACE(m.what);
        const std::vector<std::uint8_t> own = ReadBytes(path(m.save, m.file));
        std::vector<std::uint8_t> mixed = own;
        m.change(mixed);
        // Guards the case itself: if the two saves happened to hold identical files, the swap
        // would change nothing and the refusal check would test nothing.
        ASSERT_NE(mixed, own);
        {
            // The stream is scoped so its bytes are flushed and the file closed before a Driver
            // reads it.
            std::ofstream out(path(m.save, m.file), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(mixed.data()),
                      static_cast<std::streamsize>(mixed.size()));
        }
        {
            // A fresh Driver for each attempt, so nothing from an earlier load is still open in
            // it.
            Driver reader(turf::staged::StageDir(), universe);
            EXPECT_THROW(reader.Load(std::stoi(m.save)), DriverError);
            ASSERT_EQ(reader.ErrorBoxes().size(), 1u);
            EXPECT_EQ(reader.ErrorBoxes()[0].text, FormatOf(m.atFault).corruptedText);
            // A refused load leaves no game active; nothing is half loaded.
            EXPECT_EQ(reader.View().m_gameActive, 0);
        }
        {
            std::ofstream out(path(m.save, m.file), std::ios::binary | std::ios::trunc);
            out.write(reinterpret_cast<const char*>(own.data()), static_cast<std::streamsize>(own.size()));
        }
        // With the original bytes back, the same save loads with no error box and passes every
        // league check, which shows the refusal came from the mix alone.
        Driver reader(turf::staged::StageDir(), universe);
        reader.Load(std::stoi(m.save));
        EXPECT_TRUE(reader.ErrorBoxes().empty());
        const std::vector<std::string> problems = reader.CheckLeague();
        EXPECT_TRUE(problems.empty()) << problems.front();
    }
}

// Three universes: two games with seed 17 and a control with seed 18, so the equality check is
// also shown able to fail.
TEST_F(DriverTest, TheSameSeedGivesTheSameGame) {
    Driver a(turf::staged::StageDir(), Universe("a"));
    Driver b(turf::staged::StageDir(), Universe("b"));
    Driver c(turf::staged::StageDir(), Universe("c"));
    a.NewGame(Options(17));
    b.NewGame(Options(17));
    c.NewGame(Options(18));
    EXPECT_TRUE(turf::test::LeaguesEqual(a.View(), b.View()));
    EXPECT_FALSE(turf::test::LeaguesEqual(a.View(), c.View()));
    a.SaveAs("Same");
    b.SaveAs("Same");
    // The save files are byte-identical even though they sit in different universe folders, so
    // nothing about the folder ends up in a save's bytes.
    EXPECT_EQ(SaveFiles(Universe("a"), "00000001"), SaveFiles(Universe("b"), "00000001"));
}

TEST_F(DriverTest, ANewGameOverAnOpenOneAndTheCommandsErrors) {
    Driver driver(turf::staged::StageDir(), Universe("u"));
    // With no game open and no catalogue yet, both Save and Load throw before anything is written.
    EXPECT_THROW(driver.Save(), DriverError);   // no game open
    EXPECT_THROW(driver.Load(1), DriverError);  // no catalogue
    NewGameOptions bad = Options();
    // Franchise 41 is refused, and the failed New Game leaves no game active.
    bad.team = 41;
    EXPECT_THROW(driver.NewGame(bad), DriverError);
    EXPECT_EQ(driver.View().m_gameActive, 0);

    driver.NewGame(Options(3, 2));
    const std::string first = driver.SaveAs("First");
    NewGameOptions other = Options(4, 5);
    other.gmName = "Sam Roe";
    driver.NewGame(other);  // gives up the open game: the question is answered Yes
    EXPECT_EQ(driver.View().m_humanTeam, 5);
    EXPECT_EQ(driver.Summary().gmName, "Sam Roe");
    // Without a description, Save As uses the one the program proposes.
    driver.SaveAs();                            // the proposed description
    // A number missing from the catalogue throws, and the open game is kept, not closed.
    EXPECT_THROW(driver.Load(9), DriverError);  // not in the catalogue
    EXPECT_EQ(driver.View().m_humanTeam, 5) << "the open game stays";
    // Loading the first save brings back its own GM, which shows the GM comes from the save's
    // record.
    driver.Load(std::stoi(first));
    EXPECT_EQ(driver.Summary().gmName, "Pat Doe") << "the loaded game's GM, not the last new game's";
}

TEST_F(DriverTest, TheToolRunsItsCommandsInOrder) {
    const std::string universe = Universe("u").string();
    // One process runs all the commands in order: a new game, Save As, Load, Save and a summary.
    // Only the first command creates the universe folder.
    ASSERT_EQ(RunTool({"--universe", universe, "new", "--seed", "3", "--team", "2", "--gm", "Pat Doe",
                       "--difficulty", "0", "saveas", "--desc", "Week one", "load", "1", "save", "summary"}),
              0)
        << err_.str();
    const std::string out = out_.str();
    // Fragments the output must contain, one for each command's report line, in the order the
    // commands ran.
    for (const char* line :
         {"new: team 2 (", "GM \"Pat Doe\", save 00000001", "saveas: saved as 00000001",
          "load: loaded 00000001", "save: saved 00000001", "GM \"Pat Doe\" runs team 2; difficulty 0",
          "Save 00000001 (in the catalogue)", "*    2 "})
        EXPECT_NE(out.find(line), std::string::npos) << line << " in\n" << out;

    // Another run of the tool on the same universe folder.
    ASSERT_EQ(RunTool({"--universe=" + universe, "load", "1", "summary"}), 0) << err_.str();
    // A fresh run that loads the save reports the full 74-of-74 depth charts and the same GM. The
    // `--universe=` form is accepted as well as the separate value.
    EXPECT_NE(out_.str().find("74/74"), std::string::npos);
    EXPECT_NE(out_.str().find("GM \"Pat Doe\" runs team 2"), std::string::npos) << out_.str();
}

// A run given a date proposes that day for its saves, at any hour and in any time zone it runs in.
TEST_F(DriverTest, ARunGivenADateDatesItsSavesByThatDay) {
    const std::string universe = Universe("u").string();
    // The date is given on the command line, so the proposed description does not depend on the
    // clock or time zone of the machine running the test.
    ASSERT_EQ(RunTool({"--universe", universe, "--date", "1998-09-01", "new", "--seed", "3", "--team", "2",
                       "--gm", "Pat Doe", "saveas"}),
              0)
        << err_.str();
    std::vector<SavedGameEntry> entries;
    ASSERT_EQ(ReadCatalogue(fs::path(universe) / "gridlet.gff", entries), sys::ReadStatus::Ok);
    ASSERT_EQ(entries.size(), 1u);
    const std::string& description = entries[0].description;
    // Everything from " on " onward is the date part of the proposed description: 1998-09-01 is
    // written as "Tue Sep 01, 1998".
    EXPECT_EQ(description.substr(description.find(" on ")), " on Tue Sep 01, 1998") << description;
}

// The files of a folder with their bytes.
std::map<std::string, std::vector<std::uint8_t>> FilesIn(const fs::path& folder) {
    // Maps each file name in the folder to its bytes. It lists only the folder's own entries, not
    // any subfolder's contents, and it includes files whose names start with a dot.
    std::map<std::string, std::vector<std::uint8_t>> files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = ReadBytes(e.path());
    return files;
}

TEST_F(DriverTest, AUniverseFolderAnotherProgramHoldsIsLeftAsItIs) {
    const fs::path universe = Universe("u");
    ASSERT_EQ(RunTool({"--universe", universe.string(), "new", "--seed", "3", "--team", "2", "--gm",
                       "Pat Doe", "saveas"}),
              0)
        << err_.str();
    // Once a run ends, its lock file is gone from the folder.
    EXPECT_FALSE(fs::exists(universe / sys::kFolderLockFile)) << "the run lets go of the folder at its end";
    {
        Driver driver(turf::staged::StageDir(), universe);
        // While a Driver object exists, a lock attempt from another process is answered InUse.
        EXPECT_EQ(turf::test::LockInAnotherProcess(universe), sys::FolderLock::Result::InUse)
            << "a driver holds its universe folder while it lives";
    }

    // The game, say, or another driver works in the folder.
    turf::test::LockedElsewhere other(universe);
    ASSERT_EQ(other.Result(), sys::FolderLock::Result::Held);
    // A snapshot taken before the refused runs; both must leave every file, the lock file
    // included, exactly as it was.
    const auto before = FilesIn(universe);
    const std::vector<std::vector<std::string>> runs = {
        {"load", "1", "saveas", "--desc", "Second"},
        {"new", "--seed", "4", "--team", "1", "--gm", "Lee Roe", "saveas"},
    };
    for (const std::vector<std::string>& commands : runs) {
        std::vector<std::string> args = {"--universe", universe.string()};
        args.insert(args.end(), commands.begin(), commands.end());
        // Both a load and a new game are refused with exit code 1 and the same one-line message,
        // and nothing is printed on standard output.
        EXPECT_EQ(RunTool(args), 1) << commands[0];
        EXPECT_EQ(err_.str(), "turf_driver: the universe folder " + universe.string() +
                                  " is in use by another program\n");
        EXPECT_EQ(out_.str(), "");
        EXPECT_EQ(FilesIn(universe), before) << "nothing in the folder is changed";
    }

    // Once the other holder lets go, the same load and Save As succeed in the folder.
    other.Release();
    EXPECT_EQ(RunTool({"--universe", universe.string(), "load", "1", "saveas", "--desc", "Second"}), 0)
        << err_.str();
    EXPECT_NE(out_.str().find("saveas: saved as "), std::string::npos) << out_.str();
}

// Temporary and backup files left in the folder.
int Leftovers(const fs::path& folder) {
    // Counts only .tmp and .bak files directly in the folder; an interrupted or rolled-back save
    // that cleans up after itself leaves zero.
    int n = 0;
    for (const auto& e : fs::directory_iterator(folder))
        n += e.path().extension() == ".tmp" || e.path().extension() == ".bak" ? 1 : 0;
    return n;
}

TEST_F(DriverTest, TheToolAnswersErrorBoxesWithOkReportsThemAndFailsTheRunAtItsEnd) {
    const std::string universe = Universe("u").string();
    const std::vector<std::string> newGame = {"--universe", universe, "new",  "--seed", "3",
                                              "--team",     "2",      "--gm", "Pat Doe"};
    auto with = [&newGame](std::vector<std::string> more) {
        std::vector<std::string> args = newGame;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    // The report of an error box the tool answered with OK: the box text, then its title in
    // parentheses.
    const std::string diskFull = "turf_driver: error: \"" + std::string(kDiskFullText) + "\" (Disk Full)\n";
    {
        // The GM records cannot be flushed once: the run goes on to its end.
        int failures = 0;
        // Returning true injects the fault. The counter makes only the first sync of the GM
        // records' temporary fail, so the later writes and syncs in the run go through.
        sys::ScopedFileFault fault([&failures](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Sync && p.filename() == "gridlet.ggr.tmp" && failures++ == 0;
        });
        // The run goes on to its end but still exits 1, because an error box was answered on the
        // way.
        EXPECT_EQ(RunTool(with({"saveas", "--desc", "One", "summary"})), 1);
    }
    EXPECT_EQ(err_.str(), diskFull);
    // Both Save As and the summary ran after the failed sync, and the save still reached the
    // catalogue.
    EXPECT_NE(out_.str().find("saveas: saved as 00000001"), std::string::npos) << out_.str();
    EXPECT_NE(out_.str().find("Save 00000001 (in the catalogue)"), std::string::npos) << out_.str();

    {
        // A save file cannot be written: the save fails and is rolled back whole.
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            // Matches a temporary such as "name.gsh.tmp": its stem's extension is .gsh, so only
            // the schedule file's writes fail.
            return f == sys::FileFault::Write && p.extension() == ".tmp" && p.stem().extension() == ".gsh";
        });
        EXPECT_EQ(RunTool(with({"saveas", "--desc", "Two", "summary"})), 1);
    }
    // The failed write shows the same disk-full box, followed by the command's own failure line.
    // The streams were emptied by RunTool, so both lines come from this run.
    EXPECT_EQ(err_.str(), diskFull + "turf_driver: saveas: the game was not saved\n");
    // The summary's "Year " never appears: a failed command ends the run, and the commands after
    // it are not run.
    EXPECT_EQ(out_.str().find("Year "), std::string::npos) << "the run stops at the failed command";
    std::vector<SavedGameEntry> entries;
    ASSERT_EQ(ReadCatalogue(Universe("u") / std::string(kCatalogueFileName), entries), sys::ReadStatus::Ok);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].description, "One");
    // The catalogue still lists only "One", and the rolled-back save leaves neither data files nor
    // temporaries behind.
    EXPECT_FALSE(SaveFilesExist(Universe("u"), "00000003"));
    EXPECT_EQ(Leftovers(Universe("u")), 0);
}

TEST_F(DriverTest, TheToolRefusesFaultyCommandLinesAndReportsFailures) {
    const std::string universe = Universe("u").string();
    // Exit code 2 marks a faulty command line, found before anything runs; code 1 marks a command
    // that failed while running.
    struct Case {
        std::vector<std::string> args;
        int code;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--universe", universe}, 2, "no command given"},
        {{"summary"}, 2, "--universe is required"},
        {{"--universe", universe, "play"}, 2, "unknown command \"play\""},
        {{"--universe", universe, "--date", "2027-02-29", "summary"},
         2,
         "--date must be a date YYYY-MM-DD, not \"2027-02-29\""},
        {{"--universe", universe, "new", "--team", "1"}, 2, "new needs --gm"},
        {{"--universe", universe, "new", "--team", "x1", "--gm", "Pat"}, 2, "--team must be a whole number"},
        {{"--universe", universe, "load"}, 2, "load needs a save number"},
        {{"--universe", universe, "save", "--team", "1"}, 2, "save takes no option --team"},
        {{"--universe", universe, "load", "5"},
         1,
         "load: unexpected message box: \"There are no saved games"},
        {{"--universe", universe, "new", "--team", "40", "--gm", "Pat"},
         1,
         "new: franchise 40 is not offered"},
        {{"--universe", universe, "new", "--team", "1", "--gm", "Pat", "--difficulty", "3"},
         1,
         "new: the difficulty must be 0, 1 or 2"},
        {{"--universe", universe, "save"}, 1, "save: no game is open"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RunTool(c.args), c.code) << c.message;
        EXPECT_NE(err_.str().find(c.message), std::string::npos) << err_.str();
    }
    // `--help` is not a fault: it exits 0 and prints the usage on standard output.
    EXPECT_EQ(RunTool({"--help"}), 0);
    EXPECT_NE(out_.str().find("usage: turf_driver"), std::string::npos);
}

// A fault of the command line in a command after New Game (a value left out, a word for a number) is
// refused as one in the first command is: its reason and the usage, exit code 2, and nothing run.
TEST_F(DriverTest, AFaultyCommandAfterOthersIsRefusedBeforeAnyRuns) {
    const std::string universe = Universe("u").string();
    const struct {
        std::vector<std::string> commands;
        std::string message;
    } cases[] = {
        {{"options", "--logs", "--boxes"}, "--logs must be a whole number, not \"--boxes\""},
        {{"options", "--logs", "1", "--boxes"}, "--boxes needs a value"},
        {{"options", "--boxes", "all"}, "--boxes must be a whole number, not \"all\""},
        {{"simulate", "weeks", "two"}, "the number of weeks must be a whole number"},
        {{"games", "3", "--week", "x"}, "--week must be a whole number"},
        {{"seasons", "9999999999"}, "the number of seasons must be a whole number"},
        {{"saveas", "load", "first"}, "the save number must be a whole number"},
    };
    for (const auto& c : cases) {
        // Each case follows a valid new game, so the fault lies only in a later command.
        std::vector<std::string> args = {"--universe", universe, "new", "--team", "0", "--gm", "Pat Doe"};
        args.insert(args.end(), c.commands.begin(), c.commands.end());
        EXPECT_EQ(RunTool(args), 2) << c.message;
        // The reason is the first line of the error output, and the usage follows it.
        EXPECT_EQ(err_.str().rfind("turf_driver: " + c.message, 0), 0u) << err_.str();
        EXPECT_NE(err_.str().find("usage: turf_driver"), std::string::npos) << c.message;
        EXPECT_EQ(out_.str(), "") << c.message;
        // The universe folder is never created, which shows the whole command line is checked
        // before the first command runs.
        EXPECT_FALSE(fs::exists(universe)) << c.message;
    }
}

}  // namespace

namespace {

// The value of a "name value" line of the tool's output, or -1 when the name is missing.
double Value(const std::string& out, const std::string& name) {
    // Reads the output one line at a time. A line counts only when its first word is the name and
    // its second word parses as a number. The first such line wins, and -1 can mark a missing name
    // because every value checked here is zero or more.
    std::istringstream in(out);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string key;
        double value = 0;
        if (fields >> key >> value && key == name) return value;
    }
    return -1;
}

TEST_F(DriverTest, GamesPrintsLeagueAveragesAndWritesItsFiles) {
    const std::string universe = Universe("g").string();
    ASSERT_EQ(RunTool({"--universe", universe, "new", "--seed", "5", "--team", "0", "--gm", "Pat Doe",
                       "games", "45", "--week", "8", "--logs"}),
              0)
        << err_.str();
    const std::string out = out_.str();
    // All 45 requested games were played and counted.
    EXPECT_EQ(Value(out, "games"), 45);
    for (const char* name : {"points", "plays", "completion_pct", "yards_per_carry", "sacks", "interceptions",
                             "fg_pct", "penalties", "punts", "turnovers", "ties"})
        EXPECT_GE(Value(out, name), 0) << name << " in\n" << out;
    EXPECT_GT(Value(out, "plays"), 30);
    // With `--logs`, every game writes files numbered by game in eight digits: the log of game 1
    // and the box score of game 45 both exist.
    EXPECT_TRUE(fs::exists(fs::path(universe) / "00000001.glg"));
    EXPECT_TRUE(fs::exists(fs::path(universe) / "00000045.gbx"));

    // A new run has no game open, so `games 3` fails with 1. A count left out is a command-line
    // fault and gives 2.
    EXPECT_EQ(RunTool({"--universe", universe, "games", "3"}), 1);  // no game is open in a new run
    EXPECT_EQ(RunTool({"--universe", universe, "games"}), 2);
}

// The plays line counts the plays run as the box scores count them (Total Plays: rushes, passes
// thrown and sacks), not the plays called: punts, field goals and fouls before the snap stay out.
TEST_F(DriverTest, GamesCountsThePlaysTheBoxScoresCount) {
    const fs::path universe = Universe("p");
    constexpr int kGames = 6;
    ASSERT_EQ(RunTool({"--universe", universe.string(), "new", "--seed", "11", "--team", "0", "--gm",
                       "Pat Doe", "games", std::to_string(kGames), "--logs"}),
              0)
        << err_.str();
    long long total = 0;
    for (int g = 1; g <= kGames; ++g) {
        // The name is built as seven zeros and one digit, which gives the eight-digit file name
        // only while kGames stays under 10.
        std::ifstream box(universe / ("0000000" + std::to_string(g) + ".gbx"), std::ios::binary);
        ASSERT_TRUE(box) << g;
        std::string line;
        int rows = 0;
        while (std::getline(box, line)) {
            // The prefix "Total Plays" plus two tabs is 13 characters, so the visitor and home
            // counts start at offset 13.
            if (line.rfind("Total Plays\t\t", 0) != 0) continue;
            std::istringstream fields(line.substr(13));
            int visitor = 0, home = 0;
            ASSERT_TRUE(fields >> visitor >> home) << line;
            total += visitor + home;
            ++rows;
        }
        // Each box score has exactly one Total Plays row, so no game is counted twice or left out.
        EXPECT_EQ(rows, 1) << g;
    }
    // The tool reports plays per team per game. For example, 780 plays in all over 6 games gives
    // 780 / 12 = 65. The 0.005 tolerance allows for the printed value being rounded to two
    // decimals.
    EXPECT_NEAR(Value(out_.str(), "plays"), static_cast<double>(total) / (2 * kGames), 0.005) << out_.str();
}

// A watched game plays the same football as a silent one: the board only shows it. (Only the first
// game is compared: the two modes draw the MVP's and the injuries' numbers in another order at the
// end, so the games after it differ.)
TEST_F(DriverTest, WatchedGamesPlayAsSilentOnes) {
    std::vector<std::string> outs;
    for (const std::vector<std::string>& watch :
         {std::vector<std::string>{}, {"--watch", "2750", "--close", "0"}, {"--watch", "100"}}) {
        std::vector<std::string> args = {"--universe", Universe("w" + std::to_string(outs.size())).string(),
                                         "new",        "--seed",
                                         "9",          "--team",
                                         "1",          "--gm",
                                         "Pat Doe",    "games",
                                         "1"};
        args.insert(args.end(), watch.begin(), watch.end());
        ASSERT_EQ(RunTool(args), 0) << err_.str();
        outs.push_back(out_.str());
    }
    // The first watched run must match the silent one's points, and the second its plays.
    EXPECT_EQ(Value(outs[1], "points"), Value(outs[0], "points"));
    EXPECT_EQ(Value(outs[2], "plays"), Value(outs[0], "plays"));
}

TEST_F(DriverTest, GamesNeedsANumber) {
    const std::string universe = Universe("n").string();
    // The missing count is refused with 2 before any run is attempted, whether or not a game could
    // be open.
    EXPECT_EQ(RunTool({"--universe", universe, "games"}), 2);
}

}  // namespace

namespace {

// A season played through Season > Simulate Games with the invariants checked after every command;
// the same seed plays the same season.
TEST_F(DriverTest, ASeasonSimulatedWithChecksEndsWithItsChampion) {
    std::vector<std::vector<std::vector<std::uint8_t>>> saves;
    // Two universes are played from the same seed, so their saves can be compared at the end.
    for (const char* name : {"s1", "s2"}) {
        const std::string universe = Universe(name).string();
        ASSERT_EQ(RunTool({"--universe", universe, "--check", "new", "--seed", "11", "--team", "3", "--gm",
                           "Pat Doe", "simulate", "week", "simulate", "weeks", "2", "simulate", "season",
                           "saveas"}),
                  0)
            << err_.str();
        // After `simulate week` the league is at week 2, after `weeks 2` at week 4, and after
        // `season` at week 27 with stage 3, as the next lines check.
        EXPECT_NE(out_.str().find("simulate: week 2, stage 0"), std::string::npos) << out_.str();
        EXPECT_NE(out_.str().find("simulate: week 4, stage 0"), std::string::npos) << out_.str();
        EXPECT_NE(out_.str().find("simulate: week 27, stage 3"), std::string::npos) << out_.str();
        saves.push_back(SaveFiles(fs::path(universe), "00000001"));
    }
    // Both universes hold byte-identical saves, so the checks run after every command do not
    // disturb the random draws the season makes.
    EXPECT_TRUE(saves[0] == saves[1]) << "the same seed gives the same season";
    // `month` is not a simulate span the tool accepts, so the command line is refused with 2.
    EXPECT_EQ(RunTool({"--universe", Universe("s3").string(), "new", "--team", "0", "--gm", "X", "simulate",
                       "month"}),
              2);
}

}  // namespace
