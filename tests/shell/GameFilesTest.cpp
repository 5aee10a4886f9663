// The game-file commands through the scripted host: Load, Save, Save As, Delete, Options and Franchise
// Names, with their dialogs, their messages and the files they leave behind.
#include <gtest/gtest.h>

#include <climits>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/RandomLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "league/LeagueLogic.h"
#include "league/SaveFormat.h"
#include "platform/DurableFiles.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/Catalogue.h"
#include "shell/FileLoad.h"
#include "shell/FileSave.h"
#include "shell/FileSave2.h"
#include "shell/GameOption.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NicksWith.h"
#include "support/LeaguesEqual.h"

namespace {

const bool kTemplates = (res::RegisterDialogTemplates(), true);

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using turf::test::FillRandomLeague;
using turf::test::LeaguesEqual;
using turf::test::ScratchFolder;

constexpr char kLoadQuestion[] =
    "Loading an game will end your current game. Are you sure you want to load this game?";
constexpr char kDeleteQuestion[] =
    "Are you sure you want to delete this saved game? This choice cannot be reversed.";
constexpr char kNoSaves[] = "There are no saved games files available";
constexpr char kCorruptCatalogue[] = "The Saved Game database has been corrupted";

using turf::test::ReadBytes;

void WriteBytes(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An index file (.glo or .gbo) with `count` entries.
Bytes IndexFile(std::string_view magic, int count) {
    Bytes b(magic.begin(), magic.end());
    b.insert(b.end(), {static_cast<std::uint8_t>(count), 0, 0, 0});
    for (int i = 0; i < count; ++i) {
        const std::string entry = SaveNumberName(i + 1) + std::string(34, 'x');
        b.insert(b.end(), entry.begin(), entry.end());
    }
    return b;
}

class GameFilesTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    fs::path universe = folder.path() / "universe";
    fs::path catalogue = universe / "gridlet.gff";
    ui::TestHost host;
    ui::ScopedHost scoped{host};

    static constexpr turf::test::RandomLeagueSize kSmall{30, 120, 30, 30, 1, 2, 5, 2, 9};

    void Prepare(CGridletView& v) { turf::fixture::PrepareView(v, folder.path() / "install", universe); }

    // A view whose game is open as New Game leaves it: it has save number `number` but no entry yet.
    void OpenGame(CGridletView& v, std::uint32_t seed, int number = 1) {
        Prepare(v);
        FillRandomLeague(v, seed, kSmall);
        (*v.m_pGameInfo)[gi::kStage] = kStageRegular;
        v.m_gameActive = 1;
        v.m_hasSaveEntry = 0;
        v.m_savePath = universe / SaveNumberName(number);
        v.m_nextSavePath = universe / SaveNumberName(number);
        v.m_saveCounter = number + 1;
    }
    // Writes the view's league as save `name` and lists it in the catalogue.
    void WriteSave(CGridletView& v, const std::string& name, const std::string& description) {
        ASSERT_TRUE(v.WriteSaveFiles(universe / name));
        CLeagueLogic logic;
        ASSERT_EQ(AppendCatalogueEntry(logic, catalogue, name, description), CatalogueWrite::Ok);
        v.m_catalogueExists = 1;
    }
    // The next Load dialog chooses the save with that name.
    void ChooseOnLoad(const std::string& name) {
        host.OnDialogOnce(CFileLoadDlg::IDD, [name](ui::Dialog& d) {
            auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
            EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());  // nothing chosen yet
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 1) == name) list.UserClick(r);
            d.Click(ui::IdOk);
        });
    }
    // The next Save File As dialog takes this description.
    void DescribeOnSaveAs(const std::string& description) {
        host.OnDialogOnce(CFileSave2Dlg::IDD, [description](ui::Dialog& d) {
            d.Item<ui::Edit>(CFileSave2Dlg::kDescriptionId).UserSetText(description);
            d.Click(ui::IdOk);
        });
    }
    std::vector<SavedGameEntry> Catalogue() {
        std::vector<SavedGameEntry> entries;
        EXPECT_EQ(ReadCatalogue(catalogue, entries), sys::ReadStatus::Ok);
        return entries;
    }
    // The nine data files of a save that exist.
    int DataFilesOf(const std::string& name) {
        int n = 0;
        for (SaveFile f : kSaveAsOrder) n += fs::exists(SaveFilePath(universe / name, f)) ? 1 : 0;
        return n;
    }
};

// ---------------------------------------------------------------------------------------------------
// Save As and Load.

TEST_F(GameFilesTest, SaveAsThenLoadGivesTheSameLeagueAndTheDocumentedState) {
    CGridletView a;
    OpenGame(a, 11, 5);
    const std::string city = a.m_cities[static_cast<std::size_t>(a.m_humanTeam)];
    host.OnDialogOnce(CFileSave2Dlg::IDD, [&city](ui::Dialog& d) {
        auto& edit = d.Item<ui::Edit>(CFileSave2Dlg::kDescriptionId);
        EXPECT_EQ(edit.Text().rfind(city + " on ", 0), 0u);  // the proposed description
        EXPECT_EQ(edit.GetLimitText(), 48);
        edit.UserSetText("");
        EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());  // no empty description
        edit.UserSetText("Week one");
        d.Click(ui::IdOk);
    });
    ASSERT_TRUE(a.SaveGameAs());
    // New Game has already counted its save number: the counter moves on from the one after it.
    EXPECT_EQ(a.m_savePath, universe / "00000005");
    EXPECT_EQ(a.m_saveCounter, 7);
    EXPECT_EQ(a.m_nextSavePath, universe / "00000007");
    EXPECT_EQ(a.m_hasSaveEntry, 1);
    EXPECT_EQ(a.m_catalogueExists, 1);
    EXPECT_EQ(DataFilesOf("00000005"), kSaveDataFiles);
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].name, "00000005");
    EXPECT_EQ(Catalogue()[0].description, "Week one");
    CGridletView counters;  // gridlet.ggr holds the advanced counter
    Prepare(counters);
    ASSERT_EQ(counters.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    EXPECT_EQ(counters.m_saveCounter, 7);

    // A fresh program loads it; a double click chooses at once.
    CGridletView b;
    Prepare(b);
    b.m_catalogueExists = 1;
    b.m_saveCounter = 9;
    int invalidated = 0, rebuilt = 0;
    b.m_invalidateViewHook = [&] { ++invalidated; };
    b.m_buildBackgroundHook = [&] { ++rebuilt; };
    host.OnDialogOnce(CFileLoadDlg::IDD, [](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 0), "Week one");
        EXPECT_EQ(list.GetItemImage(0), kSavedGameImage);
        EXPECT_EQ(dynamic_cast<CFileLoadDlg&>(d).m_list.m_hideSubItemText, 1);  // the name is not drawn
        EXPECT_EQ(list.GetColumnWidth(1), 0);
        list.UserDoubleClick(0);
        EXPECT_TRUE(d.HasEnded());
    });
    b.LoadGame();
    EXPECT_TRUE(LeaguesEqual(a, b));
    EXPECT_EQ(b.m_gameActive, 1);
    EXPECT_EQ(b.m_hasSaveEntry, 1);
    EXPECT_EQ(b.m_savePath, universe / "00000005");
    EXPECT_EQ(b.m_saveCounter, 10);
    EXPECT_EQ(b.m_nextSavePath, universe / "00000010");
    EXPECT_EQ(b.m_teamCount, a.m_teamCount);
    EXPECT_EQ(b.m_humanTeam, a.m_humanTeam);
    EXPECT_EQ(b.m_seasonComplete, 0);
    EXPECT_EQ(b.m_eMailWaiting, 0);
    EXPECT_EQ(b.m_showGameBackground, 1);
    EXPECT_EQ(invalidated, 1);
    EXPECT_EQ(rebuilt, 1);
    EXPECT_EQ(b.m_taskListShown, 1);
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(GameFilesTest, DefaultDescriptionNamesTheCityAndTheDate) {
    std::tm t{};
    t.tm_year = 80;
    t.tm_mon = 0;
    t.tm_mday = 2;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    const std::time_t moment = std::mktime(&t);
    EXPECT_EQ(CFileSave2Dlg::DefaultDescription("Boston", moment), "Boston on Wed Jan 02, 1980");
    EXPECT_EQ(CFileSave2Dlg::DefaultDescription(std::string(45, 'c'), moment).size(), 48u);
}

TEST_F(GameFilesTest, SaveRunsSaveAsWithoutAnEntryAndWritesInPlaceWithOne) {
    CGridletView none;
    Prepare(none);
    EXPECT_TRUE(none.SaveGame());  // no game: nothing to do
    EXPECT_TRUE(fs::is_empty(universe));

    CGridletView v;
    OpenGame(v, 3);
    host.OnDialogOnce(CFileSave2Dlg::IDD, [](ui::Dialog& d) { d.PressEscape(); });
    EXPECT_FALSE(v.SaveGame());  // Save As, cancelled
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    EXPECT_EQ(v.m_saveCounter, 2);
    EXPECT_TRUE(fs::is_empty(universe));

    DescribeOnSaveAs("First");
    ASSERT_TRUE(v.SaveGame());
    EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), 2);
    const Bytes catalogueBefore = ReadBytes(catalogue);
    const Bytes recordsBefore = ReadBytes(v.m_gmRecordsPath);

    v.m_pPlayers[0][pl::kOverall] += 1;
    ASSERT_TRUE(v.SaveGame());  // in place, without a dialog
    EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), 2);
    EXPECT_EQ(ReadBytes(catalogue), catalogueBefore);
    EXPECT_EQ(ReadBytes(v.m_gmRecordsPath), recordsBefore);
    CGridletView back;
    Prepare(back);
    ASSERT_TRUE(back.ReadSaveFiles(v.m_savePath));
    EXPECT_TRUE(LeaguesEqual(v, back));
}

TEST_F(GameFilesTest, SaveAsCopiesTheIndexFilesBeforeTheNumberMoves) {
    CGridletView v;
    OpenGame(v, 4);
    DescribeOnSaveAs("One");
    ASSERT_TRUE(v.SaveGameAs());
    const Bytes logs = IndexFile("GLogMaDataFile01", 3);
    WriteBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex), logs);
    DescribeOnSaveAs("Two");
    ASSERT_TRUE(v.SaveGameAs());
    EXPECT_EQ(v.m_savePath, universe / "00000003");
    EXPECT_EQ(ReadBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex)), logs);
    EXPECT_FALSE(fs::exists(SaveFilePath(v.m_savePath, SaveFile::BoxScoreIndex)));
    ASSERT_EQ(Catalogue().size(), 2u);
}

TEST_F(GameFilesTest, SaveAsWrapsTheCounterAboveTenMillionAndLoadDoesNot) {
    CGridletView v;
    OpenGame(v, 5);
    v.m_saveCounter = 10'000'000;
    v.m_nextSavePath = universe / "10000000";
    DescribeOnSaveAs("Last");
    ASSERT_TRUE(v.SaveGameAs());
    EXPECT_EQ(DataFilesOf("10000000"), kSaveDataFiles);
    EXPECT_EQ(v.m_saveCounter, 1);
    EXPECT_EQ(v.m_nextSavePath, universe / "00000001");
    DescribeOnSaveAs("First again");
    ASSERT_TRUE(v.SaveGameAs());
    EXPECT_EQ(v.m_savePath, universe / "00000001");

    CGridletView b;
    Prepare(b);
    b.m_saveCounter = 10'000'000;
    ChooseOnLoad("10000000");
    b.LoadGame();
    EXPECT_EQ(b.m_saveCounter, 10'000'001);
    EXPECT_EQ(b.m_nextSavePath, universe / "10000001");
}

TEST_F(GameFilesTest, LoadingASeasonCompleteGameQueuesTheSeasonEndMessage) {
    CGridletView a;
    OpenGame(a, 6);
    (*a.m_pGameInfo)[gi::kStage] = kStageSeasonComplete;
    WriteSave(a, "00000001", "Done");

    CGridletView b;
    Prepare(b);
    ChooseOnLoad("00000001");
    b.LoadGame();
    EXPECT_EQ(b.m_seasonComplete, 1);
    EXPECT_EQ(b.m_eMailWaiting, 1);
    EXPECT_EQ(b.m_eMail2Waiting, 0);
    EXPECT_EQ(b.m_eMail.hasAction, 0);
    EXPECT_EQ(b.m_eMail.from, "Turfwright");
    EXPECT_EQ(b.m_eMail.subject, "End of Season");
    EXPECT_EQ(b.m_eMail.to, b.EMailAddressee());
    EXPECT_EQ(b.m_eMail.body,
              "The season is complete.\r\n\r\nAt any time now, you can select the End Season\r\n"
              "option on the Franchise menu in order to set up\r\nnext season.\r\n\r\n"
              "By doing so, you'll erase this season's statistics\r\nand schedule.\r\n\r\n"
              "Before you do this, you might be interested in looking\r\n"
              "at this season's award winners, through the\r\nSeason Awards option on the Records menu.\r\n");

    CGridletView quiet;
    Prepare(quiet);
    quiet.m_optNoEMail = 1;
    ChooseOnLoad("00000001");
    quiet.LoadGame();
    EXPECT_EQ(quiet.m_seasonComplete, 1);
    EXPECT_EQ(quiet.m_eMailWaiting, 0);
}

// ---------------------------------------------------------------------------------------------------
// Load's failures.

TEST_F(GameFilesTest, LoadWithoutACatalogueSaysSoAndChangesNothing) {
    CGridletView v;
    OpenGame(v, 7);
    PlayerRecord* players = v.m_pPlayers.get();
    host.OnMessage(kNoSaves, ui::IdOk);
    v.LoadGame();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "Please Begin a New Game");
    EXPECT_EQ(host.Messages()[0].style, ui::MbOk | ui::MbIconWarning);
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 0);
    EXPECT_EQ(v.m_pPlayers.get(), players);
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_saveCounter, 2);
}

TEST_F(GameFilesTest, AnEmptyCatalogueClosesTheLoadDialogWithItsMessage) {
    CGridletView v;
    Prepare(v);
    WriteBytes(catalogue,
               {'S', 'a', 'v', 'e', 'G', 'm', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e', '0', '1', 0, 0});
    host.OnMessage(kNoSaves, ui::IdOk);
    v.LoadGame();  // the dialog ends inside its start: no script needed
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 1);
    EXPECT_FALSE(host.Dialogs()[0].scripted);
    EXPECT_EQ(v.m_gameActive, 0);
}

// A catalogue with a wrong magic, and one whose entry names a file outside the universe folder.
class DamagedCatalogueTest : public GameFilesTest, public ::testing::WithParamInterface<int> {
protected:
    void WriteDamagedCatalogue() {
        CGridletView other;
        OpenGame(other, 8);
        WriteSave(other, "00000001", "Good");
        Bytes bytes = ReadBytes(catalogue);
        if (GetParam() == 0) {
            bytes[0] = 'X';
        } else {
            const std::string name = "../../x";
            std::copy(name.begin(), name.end(), bytes.begin() + 18);
        }
        WriteBytes(catalogue, bytes);
    }
};

TEST_P(DamagedCatalogueTest, EndsTheProgramWithoutAGameAndOnlyStopsLoadWithOne) {
    WriteDamagedCatalogue();
    CGridletView idle;
    Prepare(idle);
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    EXPECT_THROW(idle.LoadGame(), ui::ProgramExit);
    EXPECT_EQ(host.Messages().back().caption, "Please Reinstall Game");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);

    // With a game open the message only stops the command: the game can still be saved.
    CGridletView v;
    OpenGame(v, 9, 2);
    CGridletView copy;
    OpenGame(copy, 9, 2);
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    v.LoadGame();
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_TRUE(LeaguesEqual(v, copy));
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 0);

    // Delete's list shows the same message and closes; nothing is deleted.
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    v.DeleteGame();
    EXPECT_EQ(DataFilesOf("00000001"), kSaveDataFiles);
    EXPECT_EQ(host.MessageCount(kCorruptCatalogue), 3);
}

INSTANTIATE_TEST_SUITE_P(WrongMagicAndPathName, DamagedCatalogueTest, ::testing::Values(0, 1));

TEST_F(GameFilesTest, AnsweringNoKeepsTheOpenGame) {
    CGridletView saved;
    OpenGame(saved, 10);
    WriteSave(saved, "00000001", "Other");

    CGridletView v;
    OpenGame(v, 12, 3);
    v.m_hasSaveEntry = 1;
    v.m_catalogueExists = 1;
    PlayerRecord* players = v.m_pPlayers.get();
    ChooseOnLoad("00000001");
    host.OnMessage(kLoadQuestion, ui::IdNo);
    v.LoadGame();
    EXPECT_EQ(host.Messages().back().caption, "Load Game");
    EXPECT_EQ(host.Messages().back().style, ui::MbYesNo | ui::MbIconWarning);
    EXPECT_EQ(v.m_pPlayers.get(), players);
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    EXPECT_EQ(v.m_savePath, universe / "00000003");
    EXPECT_EQ(v.m_saveCounter, 4);

    ChooseOnLoad("00000001");  // Yes replaces it
    host.OnMessage(kLoadQuestion, ui::IdYes);
    v.LoadGame();
    EXPECT_TRUE(LeaguesEqual(v, saved));
    EXPECT_EQ(v.m_savePath, universe / "00000001");
}

// One damaged file of a save: what it is, how it is damaged, and what Load says.
struct LoadCase {
    SaveFile file;
    enum Damage { Missing, WrongMagic, Truncated } damage;
    const char* message;  // null: the load succeeds
};

class LoadFailureTest : public GameFilesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadFailureTest, ShowsTheFilesMessageAndLeavesNoGameOpen) {
    const LoadCase c = GetParam();
    CGridletView saved;
    OpenGame(saved, 20);
    WriteSave(saved, "00000001", "Damaged");
    const fs::path base = universe / "00000001";
    WriteBytes(SaveFilePath(base, SaveFile::GameLogIndex), IndexFile("GLogMaDataFile01", 2));
    WriteBytes(SaveFilePath(base, SaveFile::BoxScoreIndex), IndexFile("GBoxMaDataFile01", 1));
    const fs::path damaged = SaveFilePath(base, c.file);
    Bytes bytes = ReadBytes(damaged);
    switch (c.damage) {
        case LoadCase::Missing:
            fs::remove(damaged);
            break;
        case LoadCase::WrongMagic:
            bytes[3] ^= 0x20;
            WriteBytes(damaged, bytes);
            break;
        case LoadCase::Truncated:
            bytes.pop_back();
            WriteBytes(damaged, bytes);
            break;
    }

    CGridletView v;
    OpenGame(v, 21, 4);
    v.m_hasSaveEntry = 1;
    v.m_gmRecordsPath = universe / "gridlet.ggr";
    ChooseOnLoad("00000001");
    host.OnMessage(kLoadQuestion, ui::IdYes);
    if (c.message) host.OnMessage(c.message, ui::IdOk);
    v.LoadGame();

    if (!c.message) {  // a missing index file only means no entries
        EXPECT_EQ(v.m_gameActive, 1);
        EXPECT_TRUE(LeaguesEqual(v, saved));
        EXPECT_EQ(v.m_gameLogCount, c.file == SaveFile::GameLogIndex ? 0 : 2);
        EXPECT_EQ(v.m_boxScoreCount, c.file == SaveFile::BoxScoreIndex ? 0 : 1);
        return;
    }
    EXPECT_EQ(host.Messages().back().caption, "Game Load Error");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);
    EXPECT_EQ(v.m_gameActive, 0);
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    EXPECT_EQ(v.m_pPlayers, nullptr);
    EXPECT_EQ(v.m_pGameInfo, nullptr);
    EXPECT_EQ(v.m_pSchedule, nullptr);
    EXPECT_EQ(v.m_showGameBackground, 0);
    EXPECT_EQ(v.m_saveCounter, 5);  // unchanged
    EXPECT_FALSE(fs::exists(v.m_gmRecordsPath));
    EXPECT_EQ(v.m_taskListShown, 0);
}

constexpr LoadCase kLoadCases[] = {
    {SaveFile::Players, LoadCase::Missing, "Unable to load player data file. Saved game is missing."},
    {SaveFile::Players, LoadCase::WrongMagic, "Unable to load player data file. Saved game is corrupted."},
    {SaveFile::Players, LoadCase::Truncated, "Unable to load player data file. Saved game is corrupted."},
    {SaveFile::GameInfo, LoadCase::Missing, "Unable to load game data file. Saved game is missing."},
    {SaveFile::GameInfo, LoadCase::WrongMagic, "Unable to load game data file. Saved game is corrupted."},
    {SaveFile::GameInfo, LoadCase::Truncated, "Unable to load game data file. Saved game is corrupted."},
    {SaveFile::Staff, LoadCase::Missing, "Unable to load scouting data file. Saved game is missing."},
    {SaveFile::Staff, LoadCase::WrongMagic, "Unable to load scouting data file. Saved game is corrupted."},
    {SaveFile::Honors, LoadCase::Missing, "Unable to load player honors data file. Saved game is missing."},
    {SaveFile::Honors, LoadCase::WrongMagic,
     "Unable to load player honors data file. Saved game is corrupted."},
    {SaveFile::Stadiums, LoadCase::Missing, "Unable to load stadium data file. Saved game is missing."},
    {SaveFile::Stadiums, LoadCase::WrongMagic, "Unable to load stadium data file. Saved game is corrupted."},
    {SaveFile::TeamStats, LoadCase::Missing,
     "Unable to load team statistics data file. Saved game is missing."},
    {SaveFile::TeamStats, LoadCase::WrongMagic,
     "Unable to team statistics data file. Saved game is corrupted."},
    {SaveFile::TeamPrefs, LoadCase::Missing,
     "Unable to load team preferences data file. Saved game is missing."},
    {SaveFile::TeamPrefs, LoadCase::WrongMagic,
     "Unable to load team preferences data file. Saved game is corrupted."},
    {SaveFile::GenMgr, LoadCase::Missing, "Unable to load general manager data file. Saved game is missing."},
    {SaveFile::GenMgr, LoadCase::WrongMagic,
     "Unable to load general manager data file. Saved game is corrupted."},
    {SaveFile::GenMgr, LoadCase::Truncated,
     "Unable to load general manager data file. Saved game is corrupted."},
    {SaveFile::Schedule, LoadCase::Missing, "Unable to load schedule data file. Saved game is missing."},
    {SaveFile::Schedule, LoadCase::WrongMagic, "Unable to load schedule data file. Saved game is corrupted."},
    {SaveFile::GameLogIndex, LoadCase::Missing, nullptr},
    {SaveFile::GameLogIndex, LoadCase::WrongMagic,
     "Unable to load game log manager data file. Saved game is corrupted."},
    {SaveFile::GameLogIndex, LoadCase::Truncated,
     "Unable to load game log manager data file. Saved game is corrupted."},
    {SaveFile::BoxScoreIndex, LoadCase::Missing, nullptr},
    {SaveFile::BoxScoreIndex, LoadCase::WrongMagic,
     "Unable to load box score manager data file. Saved game is corrupted."},
};

INSTANTIATE_TEST_SUITE_P(EveryFile, LoadFailureTest, ::testing::ValuesIn(kLoadCases));

// ---------------------------------------------------------------------------------------------------
// Interrupted saves.

TEST_F(GameFilesTest, ASaveInterruptedByAWriteFailureLeavesThePreviousSaveLoadable) {
    CGridletView v;
    OpenGame(v, 30);
    DescribeOnSaveAs("Before");
    ASSERT_TRUE(v.SaveGameAs());
    CGridletView before;
    OpenGame(before, 30);

    v.m_pPlayers[0][pl::kOverall] += 7;
    (*v.m_pGameInfo)[gi::kWeek] = 9;
    {
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Write && p.filename().string().find(".gsh") != std::string::npos;
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(v.SaveGame());
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);
    EXPECT_EQ(v.m_hasSaveEntry, 1);

    CGridletView b;
    Prepare(b);
    ChooseOnLoad(SaveNameOf(v.m_savePath));
    b.LoadGame();
    EXPECT_TRUE(LeaguesEqual(b, before));
}

TEST_F(GameFilesTest, AFailedSaveAsTakesItsEntryBackAndKeepsThePreviousSave) {
    CGridletView v;
    OpenGame(v, 31);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    const fs::path kept = v.m_savePath;
    WriteBytes(SaveFilePath(kept, SaveFile::GameLogIndex), IndexFile("GLogMaDataFile01", 1));

    const fs::path attempted = v.m_nextSavePath;
    {
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Write && p.filename().string().find(".gpl") != std::string::npos;
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        DescribeOnSaveAs("Lost");
        EXPECT_FALSE(v.SaveGameAs());
    }
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].description, "Kept");
    EXPECT_EQ(v.m_savePath, kept);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    EXPECT_FALSE(SaveFilesExist(universe, SaveNameOf(attempted)));  // the index copy went too
    EXPECT_TRUE(fs::exists(SaveFilePath(kept, SaveFile::GameLogIndex)));

    // A game without an entry stays without one.
    CGridletView fresh;
    OpenGame(fresh, 32, 40);
    {
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Write && p.filename().string().find(".ggm") != std::string::npos;
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        DescribeOnSaveAs("Lost too");
        EXPECT_FALSE(fresh.SaveGame());
    }
    EXPECT_EQ(fresh.m_hasSaveEntry, 0);
    EXPECT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(DataFilesOf("00000040"), 0);
}

TEST_F(GameFilesTest, SaveAsStopsWhenTheCatalogueCannotTakeTheEntry) {
    CGridletView v;
    OpenGame(v, 33);
    WriteBytes(catalogue,
               {'n', 'o', 't', ' ', 'a', ' ', 'c', 'a', 't', 'a', 'l', 'o', 'g', 'u', 'e', '!', 0, 0});
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    DescribeOnSaveAs("Nowhere");
    EXPECT_FALSE(v.SaveGameAs());
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    EXPECT_EQ(DataFilesOf("00000001"), 0);

    fs::remove(catalogue);
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Create; });
        host.OnMessage("Unable to create game file", ui::IdOk);
        DescribeOnSaveAs("Nowhere");
        EXPECT_FALSE(v.SaveGameAs());
    }
    EXPECT_EQ(host.Messages().back().caption, "Save Game Error");
    EXPECT_FALSE(fs::exists(catalogue));
    EXPECT_EQ(v.m_saveCounter, 2);
}

// ---------------------------------------------------------------------------------------------------
// Delete.

// The next Delete dialog deletes the saves with these names, one after the other (Yes to each
// question), then leaves with Exit unless the list has closed itself.
void DeleteOnce(ui::TestHost& host, std::vector<std::string> names) {
    host.OnDialogOnce(CFileSaveDlg::IDD, [names](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CFileSaveDlg::kListId);
        for (const std::string& name : names) {
            EXPECT_FALSE(d.Item(CFileSaveDlg::kDeleteId).IsEnabled());
            int row = -1;
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 1) == name) row = r;
            ASSERT_GE(row, 0) << name;
            list.UserClick(row);
            d.Click(CFileSaveDlg::kDeleteId);
        }
        if (!d.HasEnded()) d.Click(ui::IdCancel);
    });
}

TEST_F(GameFilesTest, DeletingTheOpenGamesEntryMakesTheNextSaveAskAgain) {
    CGridletView v;
    OpenGame(v, 40);
    DescribeOnSaveAs("One");
    ASSERT_TRUE(v.SaveGameAs());  // 00000001
    DescribeOnSaveAs("Two");
    ASSERT_TRUE(v.SaveGameAs());  // 00000003, the open game's save now
    const fs::path current = v.m_savePath;
    const Bytes logs = IndexFile("GLogMaDataFile01", 2);
    WriteBytes(SaveFilePath(current, SaveFile::GameLogIndex), logs);
    WriteBytes(SaveFilePath(universe / "00000001", SaveFile::GameLogIndex), logs);

    // Another save: the open game keeps its entry; that save's files all go.
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    DeleteOnce(host, {"00000001"});
    v.DeleteGame();
    EXPECT_EQ(host.Messages().back().caption, "Delete Saved Game");
    EXPECT_EQ(host.Messages().back().style, ui::MbYesNo | ui::MbIconWarning);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    EXPECT_FALSE(SaveFilesExist(universe, "00000001"));
    ASSERT_EQ(Catalogue().size(), 1u);

    // No to the question deletes nothing.
    host.OnMessage(kDeleteQuestion, ui::IdNo);
    DeleteOnce(host, {"00000003"});
    v.DeleteGame();
    EXPECT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(DataFilesOf("00000003"), kSaveDataFiles);

    // Its own save: the last entry goes, the list closes with its message, the game keeps its
    // game-log index and its next Save runs as Save As.
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    host.OnMessage(kNoSaves, ui::IdOk);
    DeleteOnce(host, {"00000003"});
    v.DeleteGame();
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    EXPECT_EQ(v.m_catalogueExists, 1);
    EXPECT_TRUE(Catalogue().empty());
    EXPECT_EQ(DataFilesOf("00000003"), 0);
    EXPECT_EQ(ReadBytes(SaveFilePath(current, SaveFile::GameLogIndex)), logs);
    const int saveAsRuns = host.DialogCount(CFileSave2Dlg::IDD);
    DescribeOnSaveAs("Three");
    ASSERT_TRUE(v.SaveGame());
    EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), saveAsRuns + 1);
    EXPECT_EQ(ReadBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex)), logs);
}

TEST_F(GameFilesTest, DeleteStopsWhenTheCatalogueCannotBeRewritten) {
    CGridletView v;
    OpenGame(v, 41);
    DescribeOnSaveAs("One");
    ASSERT_TRUE(v.SaveGameAs());
    {
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::Create; });
        host.OnMessage(kDeleteQuestion, ui::IdYes);
        host.OnMessage("Can not alter saved game manager", ui::IdOk);
        DeleteOnce(host, {"00000001"});
        v.DeleteGame();
    }
    EXPECT_EQ(host.Messages().back().caption, "Delete Game Error");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconWarning);
    EXPECT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(DataFilesOf("00000001"), kSaveDataFiles);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
}

// ---------------------------------------------------------------------------------------------------
// Options.

TEST_F(GameFilesTest, OptionsOkWritesTheFiveOptionsAndCancelTouchesNothing) {
    CGridletView v;
    Prepare(v);
    v.m_optNoEMail = 1;
    host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1010);
        EXPECT_EQ(d.GetCheckedRadioButton(1013, 1015), 1013);
        EXPECT_EQ(d.IsDlgButtonChecked(1008), 1);
        d.Click(1012);
        d.Click(1014);
        d.Click(1008);
        d.Click(1009);
        d.Click(1016);
        d.Click(ui::IdCancel);
    });
    v.OnGameOptions();
    EXPECT_EQ(v.m_optGameLogs, 0);
    EXPECT_EQ(v.m_optBoxScores, 0);
    EXPECT_EQ(v.m_optBetting, 1);
    EXPECT_FALSE(fs::exists(v.m_gmRecordsPath));

    host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
        d.Click(1012);
        d.Click(1014);
        d.Click(1008);
        d.Click(1016);
        d.Click(ui::IdOk);
    });
    v.OnGameOptions();
    CGridletView again;
    Prepare(again);
    ASSERT_EQ(again.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    for (const CGridletView* x : {&v, &again}) {
        EXPECT_EQ(x->m_optGameLogs, 2);
        EXPECT_EQ(x->m_optBoxScores, 1);
        EXPECT_EQ(x->m_optBetting, 0);
        EXPECT_EQ(x->m_optAutoSave, 1);
        EXPECT_EQ(x->m_optScoutsManage, 0);
        EXPECT_EQ(x->m_optNoEMail, 1);  // no control edits it
    }
}

TEST_F(GameFilesTest, OptionsOutsideTheirRangesAreClampedWhenReadAndInTheDialog) {
    CGridletView v;
    Prepare(v);
    v.m_optGameLogs = 7;
    v.m_optBoxScores = -3;
    v.m_optBetting = 5;
    v.m_optAutoSave = -1;
    v.m_optScoutsManage = 2;
    ASSERT_TRUE(v.WriteGMRecordsFile());  // as a damaged file would hold them

    host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1012);
        EXPECT_EQ(d.GetCheckedRadioButton(1013, 1015), 1013);
        d.Click(ui::IdOk);
    });
    v.OnGameOptions();  // accepted unchanged: each group yields 0..2
    EXPECT_EQ(v.m_optGameLogs, 2);
    EXPECT_EQ(v.m_optBoxScores, 0);
    EXPECT_EQ(v.m_optBetting, 1);
    EXPECT_EQ(v.m_optAutoSave, 0);
    EXPECT_EQ(v.m_optScoutsManage, 1);

    v.m_optGameLogs = 9;
    v.m_optBoxScores = -4;
    ASSERT_TRUE(v.WriteGMRecordsFile());
    CGridletView read;
    Prepare(read);
    ASSERT_EQ(read.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    EXPECT_EQ(read.m_optGameLogs, 2);
    EXPECT_EQ(read.m_optBoxScores, 0);
}

// ---------------------------------------------------------------------------------------------------
// Franchise Names.

TEST_F(GameFilesTest, FranchiseNamesShowsPlaceholdersAndWritesOnlyTheLeaguesTeams) {
    CGridletView v;
    Prepare(v);  // 36 franchises, 30 in the first season
    ASSERT_EQ(v.m_teamCount, 30);
    host.OnDialogOnce(CNicksWithDlg::IDD, [](ui::Dialog& d) {
        auto city = [&d](int s) -> ui::Edit& { return d.Item<ui::Edit>(CNicksWithDlg::kCityEditFirst + s); };
        auto nick = [&d](int s) -> ui::Edit& {
            return d.Item<ui::Edit>(CNicksWithDlg::kNicknameEditFirst + s);
        };
        auto abbr = [&d](int s) -> ui::Edit& {
            return d.Item<ui::Edit>(CNicksWithDlg::kAbbreviationEditFirst + s);
        };
        for (int s = 30; s < 36; ++s) {
            EXPECT_EQ(city(s).Text(), "Future");
            EXPECT_EQ(nick(s).Text(), "Expansion");
            EXPECT_EQ(abbr(s).Text(), "   ");
            EXPECT_FALSE(city(s).IsEnabled());
            EXPECT_FALSE(abbr(s).IsEnabled());
        }
        EXPECT_EQ(city(29).Text(), "City29");
        EXPECT_TRUE(city(29).IsEnabled());
        EXPECT_EQ(city(0).GetLimitText(), 15);
        EXPECT_EQ(abbr(0).GetLimitText(), 3);
        EXPECT_EQ(d.FocusId(), CNicksWithDlg::kCityEditFirst + 16);  // the first box's first row

        auto& ok = d.Item(ui::IdOk);
        EXPECT_TRUE(ok.IsEnabled());
        city(3).UserSetText("");
        EXPECT_FALSE(ok.IsEnabled());
        abbr(4).UserSetText("AB");
        city(3).UserSetText("B");
        EXPECT_FALSE(ok.IsEnabled());  // the abbreviation is still short
        abbr(4).UserSetText("   ");
        EXPECT_TRUE(ok.IsEnabled());  // three blanks will do
        city(0).UserSetText("Boston");
        nick(0).UserSetText("Harbor Cats");
        abbr(0).UserSetText("BOS");
        d.Click(ui::IdOk);
    });
    v.OnGameFranchiseNames();
    EXPECT_EQ(v.m_cities[0], "Boston");
    EXPECT_EQ(v.m_nicknames[0], "Harbor Cats");
    EXPECT_EQ(v.m_abbreviations[0], "BOS");
    EXPECT_EQ(v.m_cities[3], "B");
    EXPECT_EQ(v.m_abbreviations[4], "   ");
    EXPECT_EQ(v.m_cities[30], "City30");  // the placeholders reach nothing
    EXPECT_EQ(v.m_nicknames[35], "Nick35");

    CGridletView read;
    Prepare(read);
    ASSERT_EQ(read.ReadTeamNamesFile(v.m_teamNamesPath), sys::ReadStatus::Ok);
    EXPECT_EQ(read.m_teamNameCount, 36);
    EXPECT_EQ(read.m_cities[0], "Boston");
    EXPECT_EQ(read.m_conference[0], v.m_conference[0]);
    EXPECT_EQ(read.m_entryYear[35], 2010);
}

TEST_F(GameFilesTest, FranchiseNamesWithThirtyThreeTeamsAndCancelAfterATooLongName) {
    CGridletView v;
    Prepare(v);
    v.m_teamCount = 33;
    v.m_cities[32] = std::string(19, 'L');  // longer than the editor takes
    host.OnMessage("Please enter no more than 15 characters.", ui::IdOk);
    host.OnDialogOnce(CNicksWithDlg::IDD, [](ui::Dialog& d) {
        EXPECT_TRUE(d.Item(CNicksWithDlg::kCityEditFirst + 32).IsEnabled());
        EXPECT_EQ(d.Item(CNicksWithDlg::kCityEditFirst + 33).Text(), "Future");
        EXPECT_FALSE(d.Item(CNicksWithDlg::kCityEditFirst + 33).IsEnabled());
        d.Click(ui::IdOk);
        EXPECT_FALSE(d.HasEnded());  // stopped on the long city
        EXPECT_EQ(d.FocusId(), CNicksWithDlg::kCityEditFirst + 32);
        d.Click(ui::IdCancel);
    });
    v.OnGameFranchiseNames();
    EXPECT_EQ(v.m_cities[32], std::string(19, 'L'));
    EXPECT_FALSE(fs::exists(v.m_teamNamesPath));

    v.m_cities[32] = "Short";
    host.OnDialogOnce(CNicksWithDlg::IDD, [](ui::Dialog& d) {
        d.Item<ui::Edit>(CNicksWithDlg::kCityEditFirst + 32).UserSetText("Portland");
        d.Click(ui::IdOk);  // OK without any other change still writes the file
    });
    v.OnGameFranchiseNames();
    EXPECT_EQ(v.m_cities[32], "Portland");
    EXPECT_EQ(v.m_cities[33], "City33");
    EXPECT_TRUE(fs::exists(v.m_teamNamesPath));
}

// ---------------------------------------------------------------------------------------------------
// Failures that must leave every save whole and the catalogue true.

constexpr char kCreateDataFiles[] =
    "Unable to create data files. Please restart system and/or reinstall game.";

// A fault of one kind on the files whose name holds `part`.
sys::FileFaultHook FailOn(sys::FileFault which, std::string part) {
    return [which, part](sys::FileFault f, const fs::path& p) {
        return f == which && p.filename().string().find(part) != std::string::npos;
    };
}

// Temporary and backup files left in the folder.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        if (ext == ".tmp" || ext == ".bak") names.push_back(e.path().filename().string());
    }
    return names;
}

// Save As meets, after the dialog has added its entry, a file whose failed creation ends the program:
// gridlet.ggr's temporary, or a save file after the first three.
class SaveAsEndingTest : public GameFilesTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(SaveAsEndingTest, TakesTheEntryAndTheFilesBackBeforeTheProgramEnds) {
    CGridletView v;
    OpenGame(v, 50);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    const std::string kept = SaveNameOf(v.m_savePath);
    WriteBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex), IndexFile("GLogMaDataFile01", 1));
    const std::string attempted = SaveNameOf(v.m_nextSavePath);
    {
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Create, GetParam()));
        host.OnMessage(kCreateDataFiles, ui::IdOk);
        DescribeOnSaveAs("Never written");
        try {
            v.SaveGameAs();
            ADD_FAILURE() << "the program did not end";
        } catch (const ui::ProgramExit& e) {
            EXPECT_EQ(e.code, 1);
        }
    }
    EXPECT_EQ(host.Messages().back().caption, "Data File Creation Error");
    EXPECT_TRUE(host.UnusedAnswers().empty());
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].name, kept);
    EXPECT_FALSE(SaveFilesExist(universe, attempted));  // the index copy went too
    EXPECT_EQ(DataFilesOf(kept), kSaveDataFiles);
    EXPECT_TRUE(Leftovers(universe).empty());
}

INSTANTIATE_TEST_SUITE_P(GMRecordsAndSchedule, SaveAsEndingTest, ::testing::Values("gridlet.ggr", ".gsh"));

TEST_F(GameFilesTest, SaveEndsTheProgramAfterClearingUpWhenAFileCannotBeCreated) {
    CGridletView v;
    OpenGame(v, 51);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    CGridletView before;
    OpenGame(before, 51);
    v.m_pPlayers[0][pl::kOverall] += 3;
    {
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Create, ".gst"));
        host.OnMessage(kCreateDataFiles, ui::IdOk);
        EXPECT_THROW(v.SaveGame(), ui::ProgramExit);
    }
    EXPECT_TRUE(Leftovers(universe).empty());
    CGridletView loaded;
    Prepare(loaded);
    ASSERT_TRUE(loaded.ReadSaveFiles(v.m_savePath));
    EXPECT_TRUE(LeaguesEqual(loaded, before));
}

TEST_F(GameFilesTest, SaveAsFailsWhenTheIndexFilesCannotBeCopied) {
    CGridletView v;
    OpenGame(v, 52);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    const fs::path kept = v.m_savePath;
    const int counter = v.m_saveCounter;
    const Bytes boxScores = IndexFile("GBoxMaDataFile01", 2);
    WriteBytes(SaveFilePath(kept, SaveFile::BoxScoreIndex), boxScores);
    const std::string attempted = SaveNameOf(v.m_nextSavePath);
    {
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Write, ".gbo"));
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        DescribeOnSaveAs("Without its box scores");
        EXPECT_FALSE(v.SaveGameAs());
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(v.m_savePath, kept);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    EXPECT_EQ(v.m_saveCounter, counter);
    EXPECT_FALSE(SaveFilesExist(universe, attempted));

    // The next Save As takes that number and keeps the box scores.
    DescribeOnSaveAs("With them");
    ASSERT_TRUE(v.SaveGameAs());
    EXPECT_EQ(SaveNameOf(v.m_savePath), attempted);
    EXPECT_EQ(ReadBytes(SaveFilePath(v.m_savePath, SaveFile::BoxScoreIndex)), boxScores);
}

TEST_F(GameFilesTest, AFailedRewriteOfGMRecordsOrTeamNamesIsAlwaysReported) {
    CGridletView v;
    Prepare(v);
    ASSERT_TRUE(v.WriteGMRecordsFile());
    ASSERT_TRUE(v.WriteTeamNamesFile());
    const Bytes records = ReadBytes(v.m_gmRecordsPath);
    v.m_leagueLogic.m_diskFullShown = 1;  // a full disk was reported earlier in this run
    for (sys::FileFault kind : {sys::FileFault::Write, sys::FileFault::Sync}) {
        sys::ScopedFileFault fault([kind](sys::FileFault f, const fs::path&) { return f == kind; });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(v.WriteGMRecordsFile());
        EXPECT_FALSE(v.WriteTeamNamesFile());
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 4);

    // Options rewrites gridlet.ggr: its failure is shown too.
    {
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Sync, "gridlet.ggr"));
        host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
            d.Click(1012);
            d.Click(ui::IdOk);
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        v.OnGameOptions();
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 5);
    EXPECT_EQ(ReadBytes(v.m_gmRecordsPath), records);
    EXPECT_TRUE(Leftovers(universe).empty());
}

TEST_F(GameFilesTest, DeleteDeletesNothingWhenTheRowNoLongerHoldsItsSave) {
    CGridletView a;
    OpenGame(a, 53);
    WriteSave(a, "00000001", "One");
    CGridletView b;
    OpenGame(b, 54);
    WriteSave(b, "00000002", "Two");

    host.OnMessage(kDeleteQuestion, ui::IdYes);
    host.OnDialogOnce(CFileSaveDlg::IDD, [this](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CFileSaveDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 2);
        list.UserClick(0);  // "One"
        // Meanwhile the catalogue changes under the list: its first entry goes.
        CLeagueLogic other;
        ASSERT_EQ(RemoveCatalogueEntry(other, catalogue, 0, "00000001"), CatalogueWrite::Ok);
        d.Click(CFileSaveDlg::kDeleteId);
        ASSERT_EQ(list.GetItemCount(), 1);  // shown again as the file holds it
        EXPECT_EQ(list.GetItemText(0, 1), "00000002");
        d.Click(ui::IdCancel);
    });
    a.DeleteGame();
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].name, "00000002");
    EXPECT_EQ(DataFilesOf("00000001"), kSaveDataFiles);
    EXPECT_EQ(DataFilesOf("00000002"), kSaveDataFiles);
}

TEST_F(GameFilesTest, ASaveInterruptedBetweenItsRenamesIsPutRightBeforeItIsRead) {
    CGridletView old;
    OpenGame(old, 55);
    WriteSave(old, "00000001", "Interrupted");
    CGridletView newer;
    OpenGame(newer, 56);
    const fs::path base = universe / "00000001";
    const fs::path other = universe / "00000009";

    // The program stopped between the renames: every old file kept as its backup, the first four
    // files renamed over, the other temporaries still there. Load reads the old save.
    ASSERT_TRUE(newer.WriteSaveFiles(other));
    int renamed = 0;
    for (SaveFile f : kSaveOrder) {
        fs::create_hard_link(SaveFilePath(base, f), sys::BackupOf(SaveFilePath(base, f)));
        fs::rename(SaveFilePath(other, f), renamed++ < 4 ? SaveFilePath(base, f) : SaveTempPath(base, f));
    }
    CGridletView first;
    Prepare(first);
    ChooseOnLoad("00000001");
    first.LoadGame();
    EXPECT_EQ(first.m_gameActive, 1);
    EXPECT_TRUE(LeaguesEqual(first, old));
    EXPECT_TRUE(Leftovers(universe).empty());

    // The program stopped while dropping the backups, after the last rename: the new save stands.
    ASSERT_TRUE(newer.WriteSaveFiles(other));
    fs::copy_file(SaveFilePath(base, SaveFile::GameInfo),
                  sys::BackupOf(SaveFilePath(base, SaveFile::GameInfo)));
    for (SaveFile f : kSaveOrder) fs::rename(SaveFilePath(other, f), SaveFilePath(base, f));
    CGridletView second;
    Prepare(second);
    ChooseOnLoad("00000001");
    second.LoadGame();
    EXPECT_TRUE(LeaguesEqual(second, newer));
    EXPECT_TRUE(Leftovers(universe).empty());

    // A backup that cannot be put back fails the load, and the files stay for a later try.
    fs::copy_file(SaveFilePath(base, SaveFile::Players),
                  sys::BackupOf(SaveFilePath(base, SaveFile::Players)));
    WriteBytes(SaveTempPath(base, SaveFile::Staff), {1, 2, 3});
    {
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Rename, ".gpl"));
        CGridletView third;
        Prepare(third);
        ChooseOnLoad("00000001");
        host.OnMessage("Unable to load player data file. Saved game is corrupted.", ui::IdOk);
        third.LoadGame();
        EXPECT_EQ(third.m_gameActive, 0);
    }
    EXPECT_EQ(Leftovers(universe).size(), 2u);

    // Save over it: the old save is put back first, then the new one is written.
    second.m_pPlayers[0][pl::kOverall] += 1;
    ASSERT_TRUE(second.SaveGame());
    EXPECT_TRUE(Leftovers(universe).empty());
    CGridletView fourth;
    Prepare(fourth);
    ASSERT_TRUE(fourth.ReadSaveFiles(base));
    EXPECT_TRUE(LeaguesEqual(fourth, second));
}

// Values the save format cannot carry: the save fails and the previous one stays.
TEST_F(GameFilesTest, ASaveWithValuesTheFormatCannotCarryFailsAndKeepsThePreviousSave) {
    CGridletView v;
    OpenGame(v, 57);
    DescribeOnSaveAs("Good");
    ASSERT_TRUE(v.SaveGameAs());
    CGridletView before;
    OpenGame(before, 57);

    struct Case {
        const char* what;
        std::function<void(CGridletView&)> change;
    };
    const Case cases[] = {
        {"32,768 honors",
         [](CGridletView& w) {
             w.m_honorCount = 32768;
             w.m_pHonors = std::make_unique<HonorRecord[]>(32768);
         }},
        {"32,768 hall-of-fame entries",
         [](CGridletView& w) {
             w.m_hallOfFameCount = 32768;
             w.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(32768);
         }},
        {"career yards of 2^30", [](CGridletView& w) { w.m_pPlayers[5][pl::kCarRushYds] = 1 << 30; }},
        {"career yards below -2^30",
         [](CGridletView& w) { w.m_pPlayers[5][pl::kCarPassYds] = -(1 << 30) - 1; }},
        {"the most negative franchise yards",
         [](CGridletView& w) { w.m_pFranchiseTotals[0][ft::kRecYds] = INT_MIN; }},
        {"the largest salary cap", [](CGridletView& w) { (*w.m_pGameInfo)[gi::kSalaryCap] = INT_MAX; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGridletView w;
        OpenGame(w, 58);
        w.m_savePath = v.m_savePath;
        w.m_hasSaveEntry = 1;
        c.change(w);
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(w.SaveGame());
        EXPECT_TRUE(host.UnusedAnswers().empty());
        CGridletView loaded;
        Prepare(loaded);
        ASSERT_TRUE(loaded.ReadSaveFiles(v.m_savePath));
        EXPECT_TRUE(LeaguesEqual(loaded, before));
    }
    EXPECT_TRUE(Leftovers(universe).empty());

    // The ends of the range still save and read back.
    v.m_pPlayers[5][pl::kCarRushYds] = (1 << 30) - 1;
    v.m_pPlayers[6][pl::kCarRushYds] = -(1 << 30);
    ASSERT_TRUE(v.SaveGame());
    CGridletView loaded;
    Prepare(loaded);
    ASSERT_TRUE(loaded.ReadSaveFiles(v.m_savePath));
    EXPECT_TRUE(LeaguesEqual(loaded, v));
}

}  // namespace
