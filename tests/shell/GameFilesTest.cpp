// The game-file commands through the scripted host: Load, Save, Save As, Delete, Options and Franchise
// Names, with their dialogs, their messages and the files they leave behind.
#include <gtest/gtest.h>

#include <array>
#include <climits>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures/FileBytes.h"
#include "fixtures/RandomLeague.h"
#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "league/LeagueCheck.h"
#include "league/LeagueLogic.h"
#include "league/SaveFormat.h"
#include "platform/Clock.h"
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

// The comma expression registers the dialog templates during static initialization of this file,
// before any test opens a dialog, and yields true so the call can initialize a constant.
const bool kTemplates = (res::RegisterDialogTemplates(), true);

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using turf::test::FillRandomLeague;
using turf::test::LeaguesEqual;
using turf::test::ScratchFolder;

// Message texts the tests script answers for and count. A scripted answer is keyed by the exact
// text, so these must match what the commands show, word for word.
constexpr char kLoadQuestion[] =
    "Loading an game will end your current game. Are you sure you want to load this game?";
constexpr char kDeleteQuestion[] =
    "Are you sure you want to delete this saved game? This choice cannot be reversed.";
constexpr char kNoSaves[] = "There are no saved games files available";
constexpr char kCorruptCatalogue[] = "The Saved Game database has been corrupted";

using turf::test::ReadBytes;

// Truncates `p` and writes exactly these bytes. The tests use it to plant hand-built or damaged
// files over what the code wrote.
void WriteBytes(const fs::path& p, const Bytes& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// An index file (.glo or .gbo) with `count` entries.
Bytes IndexFile(std::string_view magic, int count) {
    // The file starts with the magic's bytes as given, with no terminator.
    Bytes b(magic.begin(), magic.end());
    // The count follows as four bytes, lowest byte first, with the upper three always zero. Count
    // 3 gives 03 00 00 00, so only counts up to 255 are represented.
    b.insert(b.end(), {static_cast<std::uint8_t>(count), 0, 0, 0});
    // Entry i is the save-number name of i + 1, an eight-digit name such as 00000001 as the tests'
    // paths show, padded with 34 'x' bytes.
    for (int i = 0; i < count; ++i) {
        const std::string entry = SaveNumberName(i + 1) + std::string(34, 'x');
        b.insert(b.end(), entry.begin(), entry.end());
    }
    return b;
}

// Each test gets a fresh scratch folder with a universe subfolder holding the saves and the
// catalogue gridlet.gff, and a TestHost installed for the test's life. Members initialize in
// declaration order, so `folder` must stay above `universe` and `catalogue`, which are built from
// it, and `host` above `scoped`, which takes it.
class GameFilesTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    fs::path universe = folder.path() / "universe";
    fs::path catalogue = universe / "gridlet.gff";
    ui::TestHost host;
    ui::ScopedHost scoped{host};

    // The size handed to FillRandomLeague. Its gmNameLength field is also what a loaded view's GM
    // name and name length are checked against.
    static constexpr turf::test::RandomLeagueSize kSmall{30, 120, 30, 30, 2, 2, 5, 2, 9};

    // The install folder sits beside the universe folder inside the scratch folder. Tests that
    // swap `universe` still share the install folder.
    void Prepare(CGridletView& v) { turf::fixture::PrepareView(v, folder.path() / "install", universe); }

    // A view whose game is open as New Game leaves it: it has save number `number` but no entry yet.
    void OpenGame(CGridletView& v, std::uint32_t seed, int number = 1) {
        // Every view used in a test is prepared this way first, so all of them see the same
        // universe folder.
        Prepare(v);
        // The league depends only on the seed and kSmall. Two views opened with the same seed hold
        // equal leagues, which the tests use as a reference copy of the state before a command.
        FillRandomLeague(v, seed, kSmall);
        (*v.m_pGameInfo)[gi::kStage] = kStageRegular;
        (*v.m_pGameInfo)[gi::kWeek] = 8;
        // Stage and week are set first, regular season week 8, and FollowCalendar then brings the
        // schedule in line with them.
        turf::test::FollowCalendar(v);
        v.m_gameActive = 1;
        v.m_hasSaveEntry = 0;
        // The current and next paths both carry `number`, and the counter is one past it. For
        // number 5 that is 00000005, 00000005 and 6.
        v.m_savePath = universe / SaveNumberName(number);
        v.m_nextSavePath = universe / SaveNumberName(number);
        v.m_saveCounter = number + 1;
    }
    // Writes the view's league as save `name` and lists it in the catalogue.
    void WriteSave(CGridletView& v, const std::string& name, const std::string& description) {
        // ASSERT inside a void helper only returns from the helper; the calling test goes on after
        // a failure is recorded.
        ASSERT_TRUE(v.WriteSaveFiles(universe / name));
        // A throwaway CLeagueLogic is enough for the append; the view's own logic object is not
        // involved.
        CLeagueLogic logic;
        ASSERT_EQ(AppendCatalogueEntry(logic, catalogue, name, description), CatalogueWrite::Ok);
        // The flag is set by hand because the catalogue was written behind the view's back.
        v.m_catalogueExists = 1;
    }
    // The next Load dialog chooses the save with that name.
    void ChooseOnLoad(const std::string& name) {
        // OnDialogOnce scripts only the next opening of this dialog; a second Load needs a second
        // call.
        host.OnDialogOnce(CFileLoadDlg::IDD, [name](ui::Dialog& d) {
            auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
            EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());  // nothing chosen yet
            // Rows are matched on column 1, the save name, which the list keeps but does not draw.
            // If no row matches, OK is clicked with nothing chosen.
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 1) == name) list.UserClick(r);
            d.Click(ui::IdOk);
        });
    }
    // The next Save File As dialog takes this description.
    void DescribeOnSaveAs(const std::string& description) {
        // UserSetText goes through the edit as typing would, so the dialog's own checks on the
        // description run before OK.
        host.OnDialogOnce(CFileSave2Dlg::IDD, [description](ui::Dialog& d) {
            d.Item<ui::Edit>(CFileSave2Dlg::kDescriptionId).UserSetText(description);
            d.Click(ui::IdOk);
        });
    }
    // EXPECT, not ASSERT: a failed read is reported, and the entries read so far, possibly none,
    // are still returned.
    std::vector<SavedGameEntry> Catalogue() {
        std::vector<SavedGameEntry> entries;
        EXPECT_EQ(ReadCatalogue(catalogue, entries), sys::ReadStatus::Ok);
        return entries;
    }
    // The nine data files of a save that exist.
    int DataFilesOf(const std::string& name) {
        int n = 0;
        // Each file of kSaveAsOrder that exists counts once, so a save written whole yields
        // kSaveDataFiles and a save removed whole yields 0.
        for (SaveFile f : kSaveAsOrder) n += fs::exists(SaveFilePath(universe / name, f)) ? 1 : 0;
        return n;
    }
};

// ---------------------------------------------------------------------------------------------------
// Save As and Load.

TEST_F(GameFilesTest, SaveAsThenLoadGivesTheSameLeagueAndTheDocumentedState) {
    CGridletView a;
    OpenGame(a, 11, 5);
    // m_humanTeam is 0-based here, the index into m_cities.
    const std::string city = a.m_cities[static_cast<std::size_t>(a.m_humanTeam)];
    host.OnDialogOnce(CFileSave2Dlg::IDD, [&city](ui::Dialog& d) {
        auto& edit = d.Item<ui::Edit>(CFileSave2Dlg::kDescriptionId);
        // rfind with start 0 can only match at position 0, so this checks that the proposal starts
        // with the city and " on ".
        EXPECT_EQ(edit.Text().rfind(city + " on ", 0), 0u);  // the proposed description
        EXPECT_EQ(edit.GetLimitText(), 48);
        edit.UserSetText("");
        EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());  // no empty description
        edit.UserSetText("Week one");
        d.Click(ui::IdOk);
    });
    // OpenGame with number 5 leaves the next path at 00000005 and the counter at 6. Save As writes
    // to that path and then moves the counter on to 7.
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
    // A separate view reads gridlet.ggr. Finding 7 there shows that Save As writes the advanced
    // counter to disk, not only to the view.
    CGridletView counters;  // gridlet.ggr holds the advanced counter
    Prepare(counters);
    ASSERT_EQ(counters.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    EXPECT_EQ(counters.m_saveCounter, 7);

    // A fresh program loads it; a double click chooses at once.
    CGridletView b;
    Prepare(b);
    // The flag is set by hand: the catalogue was written by another view, and Load shows its list
    // only when it knows a catalogue exists.
    b.m_catalogueExists = 1;
    // Load moves on from the loading view's own counter, not from the number of the save it reads:
    // 9 here becomes 10.
    b.m_saveCounter = 9;
    int invalidated = 0, rebuilt = 0;
    // Hooks count the redraw and the background rebuild; each is expected exactly once after a
    // successful load.
    b.m_invalidateViewHook = [&] { ++invalidated; };
    b.m_buildBackgroundHook = [&] { ++rebuilt; };
    host.OnDialogOnce(CFileLoadDlg::IDD, [](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 0), "Week one");
        EXPECT_EQ(list.GetItemImage(0), kSavedGameImage);
        // dynamic_cast to a reference throws std::bad_cast if the scripted dialog is not a
        // CFileLoadDlg.
        EXPECT_EQ(dynamic_cast<CFileLoadDlg&>(d).m_list.m_hideSubItemText, 1);  // the name is not drawn
        EXPECT_EQ(list.GetColumnWidth(1), 0);
        // A double click chooses and ends the dialog without OK, which HasEnded confirms inside
        // the script.
        list.UserDoubleClick(0);
        EXPECT_TRUE(d.HasEnded());
    });
    // A stale name from an earlier game; the load must replace it with the name in the GM record.
    b.m_gmName = "Another GM";  // left by a game this program had open before
    b.LoadGame();
    EXPECT_TRUE(LeaguesEqual(a, b));
    // The GM record's name is a fixed array; only its first gmNameLength characters make up the
    // name.
    EXPECT_EQ(b.m_gmName, std::string(a.m_pGenMgr->name.data(), kSmall.gmNameLength));  // its GM record's
    EXPECT_EQ(b.m_gmNameLength, kSmall.gmNameLength);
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
    // No message box at all, not even the load question, since `b` had no game open to lose.
    EXPECT_TRUE(host.Messages().empty());
}

TEST_F(GameFilesTest, DefaultDescriptionNamesTheCityAndTheDate) {
    // A local time at noon, which keeps the formatted date on the same calendar day.
    const std::time_t moment = sys::LocalNoon(1980, 1, 2);
    // The date part is 16 characters: weekday, month, two-digit day, comma and year.
    EXPECT_EQ(CFileSave2Dlg::DefaultDescription("Boston", moment), "Boston on Wed Jan 02, 1980");
    // 45 characters of city, 4 of " on " and 16 of date make 65. The result is cut to 48, the
    // limit the description edit has.
    EXPECT_EQ(CFileSave2Dlg::DefaultDescription(std::string(45, 'c'), moment).size(), 48u);
    // The dialog dates its proposal by the calendar, which a run can pin.
    const sys::ScopedCalendar calendar(moment);
    EXPECT_EQ(CFileSave2Dlg().m_now, moment);
}

TEST_F(GameFilesTest, SaveRunsSaveAsWithoutAnEntryAndWritesInPlaceWithOne) {
    CGridletView none;
    Prepare(none);
    // Without an open game, Save reports success and writes nothing; the universe folder stays
    // empty.
    EXPECT_TRUE(none.SaveGame());  // no game: nothing to do
    EXPECT_TRUE(fs::is_empty(universe));

    CGridletView v;
    OpenGame(v, 3);
    // Escape cancels the Save As that Save runs for a game with no entry.
    host.OnDialogOnce(CFileSave2Dlg::IDD, [](ui::Dialog& d) { d.PressEscape(); });
    EXPECT_FALSE(v.SaveGame());  // Save As, cancelled
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    // A cancelled Save As leaves the counter where OpenGame put it (number 1, counter 2).
    EXPECT_EQ(v.m_saveCounter, 2);
    EXPECT_TRUE(fs::is_empty(universe));

    DescribeOnSaveAs("First");
    ASSERT_TRUE(v.SaveGame());
    // Two dialogs: the cancelled one and the accepted one.
    EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), 2);
    // Byte snapshots of the catalogue and gridlet.ggr, taken before the in-place save.
    const Bytes catalogueBefore = ReadBytes(catalogue);
    const Bytes recordsBefore = ReadBytes(v.m_gmRecordsPath);

    // A change that only the player file carries, so the read-back below shows whether the
    // in-place save wrote it.
    v.m_pPlayers[0][pl::kOverall] += 1;
    ASSERT_TRUE(v.SaveGame());  // in place, without a dialog
    EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), 2);
    // Unchanged bytes: an in-place save adds no catalogue entry and does not move the counter in
    // gridlet.ggr.
    EXPECT_EQ(ReadBytes(catalogue), catalogueBefore);
    EXPECT_EQ(ReadBytes(v.m_gmRecordsPath), recordsBefore);
    CGridletView back;
    Prepare(back);
    ASSERT_TRUE(back.ReadSaveFiles(v.m_savePath));
    EXPECT_TRUE(LeaguesEqual(v, back));
}

// Save and Save As check the open game by Load's rules before anything else: a game that breaks
// one (a value of its own file, or one file against another) is not saved, the GM is told so, and
// the previous save, the catalogue and gridlet.ggr stay as they were.
TEST_F(GameFilesTest, AGameThatLoadWouldRefuseIsNeitherSavedNorSavedAs) {
    const struct {
        const char* what;
        std::function<void(CGridletView&)> damage;
    } damages[] = {
        {"the year word at its largest", [](CGridletView& v) { (*v.m_pGameInfo)[gi::kYear] = 32767; }},
        {"an expansion flag of 9", [](CGridletView& v) { (*v.m_pGameInfo)[gi::kExpansion] = 9; }},
        {"a game of a later week played",
         [](CGridletView& v) {
             // Slots are per team. Slot 10 of team 0 lies in week 12, four weeks after the game's
             // week 8.
             std::int32_t* a = v.m_pSchedule->Slot(0, 10);  // week 12; the game stands in week 8
             // Opponents are stored 1-based, hence the - 1 to reach the other side's slot.
             std::int32_t* b = v.m_pSchedule->Slot(a[ss::kOpponent] - 1, 10);
             // A rating on both sides marks the game played; a played game in a later week breaks
             // Load's rules.
             a[ss::kRating] = b[ss::kRating] = 200;
         }},
    };
    for (const auto& d : damages) {
        SCOPED_TRACE(d.what);
        // Each damage runs in its own scratch folder with a fresh host, so files and message
        // counts do not carry from one case to the next. Reassigning the fixture's `universe` and
        // `catalogue` redirects every helper that uses them.
        ScratchFolder scratch;
        universe = scratch.path() / "universe";
        catalogue = universe / "gridlet.gff";
        host = ui::TestHost();
        CGridletView v;
        OpenGame(v, 12);
        DescribeOnSaveAs("First");
        ASSERT_TRUE(v.SaveGame());
        // Snapshot of every file name and its bytes after the good save, compared whole at the
        // end.
        const std::map<std::string, Bytes> before = [&] {
            std::map<std::string, Bytes> files;
            for (const fs::directory_entry& e : fs::directory_iterator(universe))
                files[e.path().filename().string()] = ReadBytes(e.path());
            return files;
        }();
        const fs::path savePath = v.m_savePath;
        const int counter = v.m_saveCounter;

        // The damage is made only in memory; nothing on disk changes until a command writes.
        d.damage(v);
        // No Save File As dialog is scripted: Save As must not get as far as asking.
        host.OnMessage(std::string(kSaveRefusedText), ui::IdOk);
        host.OnMessage(std::string(kSaveRefusedText), ui::IdOk);
        EXPECT_FALSE(v.SaveGame());
        EXPECT_FALSE(v.SaveGameAs());
        EXPECT_EQ(host.MessageCount(kSaveRefusedText), 2);
        EXPECT_EQ(host.Messages().back().caption, "Game Save Error");
        EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);
        // Still one dialog, the first DescribeOnSaveAs. The refusal comes before Save As asks for
        // a description.
        EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), 1);
        EXPECT_EQ(v.m_savePath, savePath);
        EXPECT_EQ(v.m_saveCounter, counter);
        std::map<std::string, Bytes> after;
        for (const fs::directory_entry& e : fs::directory_iterator(universe))
            after[e.path().filename().string()] = ReadBytes(e.path());
        // Map equality compares both the names and the bytes, so an added, removed or changed file
        // fails it.
        EXPECT_TRUE(after == before);
    }
}

TEST_F(GameFilesTest, SaveAsCopiesTheIndexFilesBeforeTheNumberMoves) {
    CGridletView v;
    OpenGame(v, 4);
    DescribeOnSaveAs("One");
    // With number 1, the first Save As writes 00000001; the counter goes from 2 to 3 and the next
    // path becomes 00000003.
    ASSERT_TRUE(v.SaveGameAs());
    // A three-entry game-log index planted into the first save, for Save As to copy.
    const Bytes logs = IndexFile("GLogMaDataFile01", 3);
    WriteBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex), logs);
    DescribeOnSaveAs("Two");
    ASSERT_TRUE(v.SaveGameAs());
    // The second Save As writes at 00000003. Number 2 was the counter New Game left, and it is
    // skipped.
    EXPECT_EQ(v.m_savePath, universe / "00000003");
    // The copy matches byte for byte. It was taken from the old save before the current path
    // moved.
    EXPECT_EQ(ReadBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex)), logs);
    // The old save had no box-score index, so none appears in the new one.
    EXPECT_FALSE(fs::exists(SaveFilePath(v.m_savePath, SaveFile::BoxScoreIndex)));
    ASSERT_EQ(Catalogue().size(), 2u);
}

TEST_F(GameFilesTest, SaveAsWrapsTheCounterAboveTenMillionAndLoadDoesNot) {
    CGridletView v;
    OpenGame(v, 5);
    // The counter and the next path at ten million, the value the counter wraps above.
    v.m_saveCounter = 10'000'000;
    v.m_nextSavePath = universe / "10000000";
    DescribeOnSaveAs("Last");
    ASSERT_TRUE(v.SaveGameAs());
    EXPECT_EQ(DataFilesOf("10000000"), kSaveDataFiles);
    // After a save under number 10,000,000, the counter becomes 1 rather than 10,000,001, and the
    // next path follows it.
    EXPECT_EQ(v.m_saveCounter, 1);
    EXPECT_EQ(v.m_nextSavePath, universe / "00000001");
    // This Save As then writes 00000001. OpenGame gave that number to the view, but nothing was
    // ever written there.
    DescribeOnSaveAs("First again");
    ASSERT_TRUE(v.SaveGameAs());
    EXPECT_EQ(v.m_savePath, universe / "00000001");

    CGridletView b;
    Prepare(b);
    b.m_saveCounter = 10'000'000;
    ChooseOnLoad("10000000");
    b.LoadGame();
    // Load does not wrap: 10,000,000 simply becomes 10,000,001.
    EXPECT_EQ(b.m_saveCounter, 10'000'001);
    EXPECT_EQ(b.m_nextSavePath, universe / "10000001");
}

TEST_F(GameFilesTest, LoadingASeasonCompleteGameQueuesTheSeasonEndMessage) {
    CGridletView a;
    OpenGame(a, 6);
    (*a.m_pGameInfo)[gi::kStage] = kStageSeasonComplete;
    (*a.m_pGameInfo)[gi::kWeek] = 27;
    // Season complete at week 27. FollowCalendar makes the schedule agree, so the save passes
    // Load's checks.
    turf::test::FollowCalendar(a);
    // WriteSave writes the files directly, with no Save As dialog to script.
    WriteSave(a, "00000001", "Done");

    CGridletView b;
    Prepare(b);
    ChooseOnLoad("00000001");
    b.LoadGame();
    EXPECT_EQ(b.m_seasonComplete, 1);
    EXPECT_EQ(b.m_eMailWaiting, 1);
    // Only the first mail slot is used; the second stays empty and the message asks for no action.
    EXPECT_EQ(b.m_eMail2Waiting, 0);
    EXPECT_EQ(b.m_eMail.hasAction, 0);
    EXPECT_EQ(b.m_eMail.from, "Turfwright");
    EXPECT_EQ(b.m_eMail.subject, "End of Season");
    // The addressee is whatever the loading view's EMailAddressee returns after the load, not a
    // fixed name.
    EXPECT_EQ(b.m_eMail.to, b.EMailAddressee());
    // The body uses \r\n line breaks and must match character for character.
    EXPECT_EQ(b.m_eMail.body,
              "The season is complete.\r\n\r\nAt any time now, you can select the End Season\r\n"
              "option on the Franchise menu in order to set up\r\nnext season.\r\n\r\n"
              "By doing so, you'll erase this season's statistics\r\nand schedule.\r\n\r\n"
              "Before you do this, you might be interested in looking\r\n"
              "at this season's award winners, through the\r\nSeason Awards option on the Records menu.\r\n");

    CGridletView quiet;
    Prepare(quiet);
    // With the no-mail option on, the season still ends in the loaded state, but no message is
    // queued.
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
    // A raw pointer to the current player array, to prove the array was neither freed nor
    // replaced.
    PlayerRecord* players = v.m_pPlayers.get();
    // No catalogue was ever written in this test, so Load stops at the no-saves message.
    host.OnMessage(kNoSaves, ui::IdOk);
    v.LoadGame();
    ASSERT_EQ(host.Messages().size(), 1u);
    EXPECT_EQ(host.Messages()[0].caption, "Please Begin a New Game");
    EXPECT_EQ(host.Messages()[0].style, ui::MbOk | ui::MbIconWarning);
    // Load shows the message instead of the list; no Load dialog opens.
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 0);
    EXPECT_EQ(v.m_pPlayers.get(), players);
    EXPECT_EQ(v.m_gameActive, 1);
    // Still 2, the counter OpenGame left for number 1.
    EXPECT_EQ(v.m_saveCounter, 2);
}

TEST_F(GameFilesTest, AnEmptyCatalogueClosesTheLoadDialogWithItsMessage) {
    CGridletView v;
    Prepare(v);
    // Eighteen bytes: a 16-byte magic and a two-byte count of zero, the layout the other catalogue
    // tests use, with no entries after it.
    WriteBytes(catalogue,
               {'S', 'a', 'v', 'e', 'G', 'm', 'D', 'a', 't', 'a', 'F', 'i', 'l', 'e', '0', '1', 0, 0});
    host.OnMessage(kNoSaves, ui::IdOk);
    // The dialog opens and closes itself during its start-up, so the scripted answer goes to the
    // message and no dialog script is consumed.
    v.LoadGame();  // the dialog ends inside its start: no script needed
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 1);
    // `scripted` false records that no OnDialogOnce handler ran for this dialog.
    EXPECT_FALSE(host.Dialogs()[0].scripted);
    EXPECT_EQ(v.m_gameActive, 0);
}

// A catalogue with a wrong magic, a negative count, and one cut short of its counted entries.
class DamagedCatalogueTest : public GameFilesTest, public ::testing::WithParamInterface<int> {
protected:
    void WriteDamagedCatalogue() {
        // A good one-entry catalogue is written first, so each case damages exactly one thing.
        CGridletView other;
        OpenGame(other, 8);
        WriteSave(other, "00000001", "Good");
        Bytes bytes = ReadBytes(catalogue);
        // Case 0 changes the first byte of the magic.
        if (GetParam() == 0)
            bytes[0] = 'X';
        else if (GetParam() == 1)
            bytes[17] = 0x80;
        else
            bytes.pop_back();
        WriteBytes(catalogue, bytes);
    }
};

TEST_P(DamagedCatalogueTest, EndsTheProgramWithoutAGameAndOnlyStopsLoadWithOne) {
    WriteDamagedCatalogue();
    CGridletView idle;
    Prepare(idle);
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    // Without an open game, a damaged catalogue ends the program with ProgramExit.
    EXPECT_THROW(idle.LoadGame(), ui::ProgramExit);
    EXPECT_EQ(host.Messages().back().caption, "Please Reinstall Game");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);

    // With a game open the message only stops the command: the game can still be saved.
    CGridletView v;
    // Two views from the same seed and number; `copy` is the reference for "nothing changed".
    OpenGame(v, 9, 2);
    CGridletView copy;
    OpenGame(copy, 9, 2);
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    // With a game open, the same message only ends the command. The league, the active flag and
    // the absent dialog show that nothing was replaced.
    v.LoadGame();
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_TRUE(LeaguesEqual(v, copy));
    EXPECT_EQ(host.DialogCount(CFileLoadDlg::IDD), 0);

    // Delete's list shows the same message and closes; nothing is deleted.
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    v.DeleteGame();
    EXPECT_EQ(DataFilesOf("00000001"), kSaveDataFiles);
    // Three messages: the idle load, the load with a game open, and Delete.
    EXPECT_EQ(host.MessageCount(kCorruptCatalogue), 3);
}

// Parameters 0, 1 and 2 select the three damages of WriteDamagedCatalogue, in the order the
// suite's name gives them.
INSTANTIATE_TEST_SUITE_P(WrongMagicNegativeCountAndShortFile, DamagedCatalogueTest,
                         ::testing::Values(0, 1, 2));

TEST_F(GameFilesTest, AnsweringNoKeepsTheOpenGame) {
    CGridletView saved;
    OpenGame(saved, 10);
    WriteSave(saved, "00000001", "Other");

    CGridletView v;
    OpenGame(v, 12, 3);
    // The open game is marked as having an entry, so Load asks before it replaces it.
    v.m_hasSaveEntry = 1;
    v.m_catalogueExists = 1;
    PlayerRecord* players = v.m_pPlayers.get();
    ChooseOnLoad("00000001");
    host.OnMessage(kLoadQuestion, ui::IdNo);
    v.LoadGame();
    EXPECT_EQ(host.Messages().back().caption, "Load Game");
    EXPECT_EQ(host.Messages().back().style, ui::MbYesNo | ui::MbIconWarning);
    // Same player array pointer: answering No leaves the open game's memory untouched.
    EXPECT_EQ(v.m_pPlayers.get(), players);
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    // The open game's paths and counter stay as OpenGame(…, 3) left them: 00000003 and 4.
    EXPECT_EQ(v.m_savePath, universe / "00000003");
    EXPECT_EQ(v.m_saveCounter, 4);

    // A second run with the same choice; Yes lets the load replace the open game.
    ChooseOnLoad("00000001");  // Yes replaces it
    host.OnMessage(kLoadQuestion, ui::IdYes);
    v.LoadGame();
    EXPECT_TRUE(LeaguesEqual(v, saved));
    EXPECT_EQ(v.m_savePath, universe / "00000001");
}

// One damaged file of a save: what it is, how it is damaged, and what Load says.
struct LoadCase {
    // The save file this case damages.
    SaveFile file;
    // Missing removes the file, WrongMagic flips one bit of its fourth byte, and Truncated drops
    // its last byte.
    enum Damage { Missing, WrongMagic, Truncated } damage;
    // Exact text of the error message Load is expected to show.
    const char* message;  // null: the load succeeds
};

class LoadFailureTest : public GameFilesTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadFailureTest, ShowsTheFilesMessageAndKeepsTheOpenGame) {
    const LoadCase c = GetParam();
    CGridletView saved;
    OpenGame(saved, 20);
    WriteSave(saved, "00000001", "Damaged");
    const fs::path base = universe / "00000001";
    // Index files with 2 game-log entries and 1 box-score entry, so the loaded counts show which
    // index file was read.
    WriteBytes(SaveFilePath(base, SaveFile::GameLogIndex), IndexFile("GLogMaDataFile01", 2));
    WriteBytes(SaveFilePath(base, SaveFile::BoxScoreIndex), IndexFile("GBoxMaDataFile01", 1));
    const fs::path damaged = SaveFilePath(base, c.file);
    // Read before the switch; for Missing the bytes go unused.
    Bytes bytes = ReadBytes(damaged);
    switch (c.damage) {
        case LoadCase::Missing:
            fs::remove(damaged);
            break;
        case LoadCase::WrongMagic:
            // 0x20 toggles one bit of byte 3, which lies inside the magic the file starts with.
            bytes[3] ^= 0x20;
            WriteBytes(damaged, bytes);
            break;
        case LoadCase::Truncated:
            bytes.pop_back();
            WriteBytes(damaged, bytes);
            break;
    }

    CGridletView v;
    // The open game is at 00000004 with counter 5, the state the refused load must leave.
    OpenGame(v, 21, 4);
    v.m_hasSaveEntry = 1;
    // Points at a gridlet.ggr that does not exist yet, so any write to it by a refused load would
    // be seen.
    v.m_gmRecordsPath = universe / "gridlet.ggr";
    ChooseOnLoad("00000001");
    host.OnMessage(kLoadQuestion, ui::IdYes);
    // An answer is scripted only for failing cases; a succeeding case must show no error at all.
    if (c.message) host.OnMessage(c.message, ui::IdOk);
    v.LoadGame();

    if (!c.message) {  // a missing index file only means no entries
        EXPECT_EQ(v.m_gameActive, 1);
        EXPECT_TRUE(LeaguesEqual(v, saved));
        // A missing index file reads as zero entries; the other index keeps its planted count.
        EXPECT_EQ(v.m_gameLogCount, c.file == SaveFile::GameLogIndex ? 0 : 2);
        EXPECT_EQ(v.m_boxScoreCount, c.file == SaveFile::BoxScoreIndex ? 0 : 1);
        return;
    }
    EXPECT_EQ(host.Messages().back().caption, "Game Load Error");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);
    // The save is refused before it replaces anything: the open game stays as it was.
    CGridletView before;
    // A second view from seed 21 and number 4 rebuilds the open game's state as the reference.
    OpenGame(before, 21, 4);
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    EXPECT_TRUE(LeaguesEqual(v, before));
    EXPECT_EQ(v.m_savePath, universe / "00000004");
    EXPECT_EQ(v.m_saveCounter, 5);  // unchanged
    // A refused load writes no gridlet.ggr.
    EXPECT_FALSE(fs::exists(v.m_gmRecordsPath));
    // The task list is shown only after a successful load.
    EXPECT_EQ(v.m_taskListShown, 0);
}

// One row per file and damage, with the text Load shows. The two null rows are the index files,
// whose absence is not an error.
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

// Each row of kLoadCases runs as its own test.
INSTANTIATE_TEST_SUITE_P(EveryFile, LoadFailureTest, ::testing::ValuesIn(kLoadCases));

// ---------------------------------------------------------------------------------------------------
// Values out of range: one field of a save at its edge. Just inside, the save loads as it was
// written; just outside, Load names the file at fault and the open game stays as it was.

using Edit = void (*)(CGridletView&, int);

// The first player with this team code.
PlayerRecord& PlayerOf(CGridletView& v, int code) {
    // Linear scan for the first player whose team code matches.
    for (int i = 0; i < v.m_playerCount; ++i)
        if (v.m_pPlayers[i][pl::kTeam] == code) return v.m_pPlayers[i];
    // When no player matches, a failure is recorded and player 0 is returned, so the caller still
    // gets a valid reference.
    ADD_FAILURE() << "no player with team code " << code;
    return v.m_pPlayers[0];
}
// A free agent moved to another team code, wearing a number no team of the fixture gives out.
void SetTeamCode(CGridletView& v, int code) {
    PlayerRecord& p = PlayerOf(v, kTeamCodeFreeAgent);
    // The uniform is changed before the team code, so the moved player brings no clash of uniforms
    // into the new team.
    p[pl::kUniform] = 99;
    p[pl::kTeam] = code;
}
// The schedule follows the new calendar where the stage and week are legal.
void SetStageWeek(CGridletView& v, int stageWeek) {
    (*v.m_pGameInfo)[gi::kStage] = stageWeek / 100;
    (*v.m_pGameInfo)[gi::kWeek] = stageWeek % 100;
    // stageWeek packs stage * 100 + week, so 226 sets stage 2, week 26 above and 1201 sets stage
    // 12, week 1. The schedule is then brought in line.
    turf::test::FollowCalendar(v);
}
// Both slots of team 0's first regular-season game move to this week, played as the calendar says.
void SetGameWeek(CGridletView& v, int week) {
    // Team 0's first regular-season slot sits right after the exhibition slots. Both sides are
    // moved, so the mirrored pair stays equal.
    std::int32_t* a = v.m_pSchedule->Slot(0, kExhibitionSlots);
    std::int32_t* b = v.m_pSchedule->Slot(a[ss::kOpponent] - 1, kExhibitionSlots);
    a[ss::kWeek] = b[ss::kWeek] = week;
    turf::test::FollowCalendar(v);
}
// A completed season whose last two teams met in the first playoff round; then the first of them
// names this opponent.
void SetPlayoffOpponent(CGridletView& v, int opponent) {
    // The season is complete at week 27, so every earlier game is played and a playoff result fits
    // the calendar.
    SetStageWeek(v, kStageSeasonComplete * 100 + 27);
    // With 30 teams, a and b are the 0-based teams 28 and 29.
    const int a = (*v.m_pGameInfo)[gi::kTeamCount] - 2, b = a + 1;
    std::int32_t* home = v.m_pSchedule->PlayoffSlot(a, 0);
    std::int32_t* visitor = v.m_pSchedule->PlayoffSlot(b, 0);
    // A full mirrored first-round game: week 1, home and away opposite, 20 to 13, rating 150.
    home[ss::kWeek] = visitor[ss::kWeek] = 1;
    home[ss::kAway] = 0;
    visitor[ss::kAway] = 1;
    home[ss::kOpponent] = b + 1;
    visitor[ss::kOpponent] = a + 1;
    home[ss::kOwnScore] = visitor[ss::kOppScore] = 20;
    home[ss::kOppScore] = visitor[ss::kOwnScore] = 13;
    home[ss::kRating] = visitor[ss::kRating] = 150;
    // Overwrites the home side's opponent last. With 30 teams, b + 1 is 30, so OpponentLastTeam
    // keeps the pair intact, while 31 or -1 break it.
    home[ss::kOpponent] = opponent;
}
// Team 0's first game: its own away flag, the other side the opposite (or 1 for an odd flag).
void SetAwayFlag(CGridletView& v, int flag) {
    std::int32_t* a = v.m_pSchedule->Slot(0, 0);
    std::int32_t* b = v.m_pSchedule->Slot(a[ss::kOpponent] - 1, 0);
    // Any flag but 0 gives the other side 0, so flag 2 pairs with 0 and flag 1 is a clean swap.
    a[ss::kAway] = flag;
    b[ss::kAway] = flag == 0 ? 1 : 0;
}
void SetHonorCount(CGridletView& v, int count) {
    // A new array of exactly `count` honors.
    auto honors = std::make_unique<HonorRecord[]>(static_cast<std::size_t>(count));
    // The existing honors are repeated in turn (i modulo the old count), so a larger count is
    // filled with copies of real records.
    for (int i = 0; i < count; ++i) honors[i] = v.m_pHonors[i % v.m_honorCount];
    v.m_pHonors = std::move(honors);
    v.m_honorCount = count;
}
// A player on a contract of `years` years with a salary for each year; 10 + years makes the last
// contract year's salary 0.
void SetContract(CGridletView& v, int years) {
    PlayerRecord& p = v.m_pPlayers[1];
    // Years of 10 or more encode a short contract. 13 gives 3 contract years but salaries for only
    // 2, leaving the third year unpaid; 7 gives 7 and 7; 0 gives none.
    const int paid = years >= 10 ? years - 11 : years;
    p[pl::kContractYears] = years >= 10 ? years - 10 : years;
    // Salary years beyond `paid` are cleared, so only the first `paid` years hold 100.
    for (int y = 0; y < pl::kSalaryYears; ++y) p[pl::kSalary + y] = y < paid ? 100 : 0;
}

// Team 0's game of this week and its opponent's side of it (the fixture's team 0 plays every slot:
// exhibition slot s in week s + 1, regular-season slot s in week s + 2).
std::array<std::int32_t*, 2> GameOfWeek(CGridletView& v, int week) {
    // Weeks 1 to 5 are exhibition weeks (week 3 is slot 2); later weeks sit two below their number
    // (week 8 is slot 6).
    const int slot = week <= 5 ? week - 1 : week - 2;
    std::int32_t* a = v.m_pSchedule->Slot(0, slot);
    std::int32_t* b = v.m_pSchedule->Slot(a[ss::kOpponent] - 1, slot);
    return {a, b};
}
void Play(std::int32_t* a, std::int32_t* b) {
    // Team 0's side wins 31 to 3. Each side's own score is the other's opposing score, and both
    // carry the played rating 200.
    a[ss::kOwnScore] = b[ss::kOppScore] = 31;
    a[ss::kOppScore] = b[ss::kOwnScore] = 3;
    a[ss::kRating] = b[ss::kRating] = 200;
}
void Unplay(std::int32_t* slot) {
    // Clearing the rating as well as both scores leaves the slot unplayed.
    slot[ss::kOwnScore] = slot[ss::kOppScore] = slot[ss::kRating] = 0;
}
// The fixture's game is in regular-season week 8: these play or clear team 0's game of a week.
void SetWeekPlayed(CGridletView& v, int week) {
    const auto [a, b] = GameOfWeek(v, week);
    Play(a, b);
}
void SetWeekUnplayed(CGridletView& v, int week) {
    const auto [a, b] = GameOfWeek(v, week);
    Unplay(a);
    Unplay(b);
}
// Both sides hold the scores, but only one the rating that marks the game played.
void SetWeekPlayedOnOneSide(CGridletView& v, int week) {
    const auto [a, b] = GameOfWeek(v, week);
    Play(a, b);
    // Only the opponent's side loses its rating, so the two sides disagree on whether the game was
    // played.
    b[ss::kRating] = 0;
}
// In the first week of this stage, team 0's game of week 1 played.
void SetWeekOnePlayedInStage(CGridletView& v, int stage) {
    // Stage `stage`, week 1, with team 0's week-1 game marked played.
    SetStageWeek(v, stage * 100 + 1);
    SetWeekPlayed(v, 1);
}
// In this week after the deadline, the last two teams paired for the first playoff round (week 23),
// not yet played.
void SetFirstRoundPairedInWeek(CGridletView& v, int week) {
    // Stage after-deadline, week `week`. The playoff pairing below is accepted only from week 23
    // on.
    SetStageWeek(v, kStageAfterDeadline * 100 + week);
    const int a = (*v.m_pGameInfo)[gi::kTeamCount] - 2, b = a + 1;
    std::int32_t* home = v.m_pSchedule->PlayoffSlot(a, 0);
    std::int32_t* visitor = v.m_pSchedule->PlayoffSlot(b, 0);
    // The pair is set in week 1 of the playoff slots, opposite on away, each naming the other
    // 1-based, and left unscored.
    home[ss::kWeek] = visitor[ss::kWeek] = 1;
    visitor[ss::kAway] = 1;
    home[ss::kOpponent] = b + 1;
    visitor[ss::kOpponent] = a + 1;
}
// Team 0 and its opponent of week 7 meet a second time that week, in their slots of week 6, whose
// opponents meet each other instead: every slot is mirrored, but the week board would play only
// one of the two games.
void SetTwoGamesInAWeek(CGridletView& v, int) {
    CSchedule& s = *v.m_pSchedule;
    // Team 0's week-7 game and its opponent o7 (0-based).
    const auto [a7, b7] = GameOfWeek(v, 7);
    const int o7 = a7[ss::kOpponent] - 1;
    std::int32_t* a6 = s.Slot(0, kExhibitionSlots);  // team 0's game of week 6
    std::int32_t* c6 = s.Slot(a6[ss::kOpponent] - 1, kExhibitionSlots);
    std::int32_t* d6 = s.Slot(o7, kExhibitionSlots);
    std::int32_t* e6 = s.Slot(d6[ss::kOpponent] - 1, kExhibitionSlots);
    // c6 and e6 become each other's opponents. This reads d6's and a6's opponents before the lines
    // below overwrite them, so the order of these steps matters.
    c6[ss::kOpponent] = d6[ss::kOpponent];
    e6[ss::kOpponent] = a6[ss::kOpponent];
    // Their away flags are made opposite, keeping the new pair mirrored.
    c6[ss::kAway] = 1 - e6[ss::kAway];
    // a6 and d6 move to week 7 and face each other, team 0 as 1 and o7 as o7 + 1, with the away
    // flags of their week-7 game.
    a6[ss::kWeek] = d6[ss::kWeek] = 7;
    a6[ss::kOpponent] = o7 + 1;
    d6[ss::kOpponent] = 1;
    a6[ss::kAway] = a7[ss::kAway];
    d6[ss::kAway] = b7[ss::kAway];
    // All three games are played, so each slot is a complete mirrored result. Only the second
    // meeting in week 7 breaks the rules.
    Play(a7, b7);
    Play(a6, d6);
    Play(c6, e6);
}
// The league at this year, with the salary cap of a new game: the latest year it may have then
// holds every season ahead.
void SetYearWithNewGameCap(CGridletView& v, int year) {
    (*v.m_pGameInfo)[gi::kSalaryCap] = kNewGameSalaryCap;
    (*v.m_pGameInfo)[gi::kYear] = year;
}
void SetExpansionFlag(CGridletView& v, int flag) {
    (*v.m_pGameInfo)[gi::kExpansion] = flag;
}
// The latest year Load accepts for a regular-season league with a new game's cap, as an int for
// the edge values.
constexpr int kLatestYearOfANewCap = static_cast<int>(LatestYear(kStageRegular, kNewGameSalaryCap));

struct EdgeCase {
    // Used as the test's name, so it must be a valid gtest name: letters, digits and underscores
    // only.
    const char* name;
    SaveFile file;
    // Applies `value` to the league before it is saved; some edits ignore it.
    Edit edit;
    int value;
    // True when the saved league must load unchanged, false when Load must refuse it.
    bool loads;
};

constexpr int kTeams = 30;  // the fixture's league
// Player team codes are 1-based: 1 and 30 load, 0 and 31 do not. Pick owners, transactions and
// staff teams are 0-based: 29 loads, 30 does not.
constexpr EdgeCase kEdgeCases[] = {
    {"TeamCodeLastTeam", SaveFile::Players, SetTeamCode, kTeams, true},
    {"TeamCodeBeyondTheTeams", SaveFile::Players, SetTeamCode, kTeams + 1, false},
    {"TeamCodeFirstTeam", SaveFile::Players, SetTeamCode, 1, true},
    {"TeamCodeZero", SaveFile::Players, SetTeamCode, 0, false},
    {"TeamCodeMinusOne", SaveFile::Players, SetTeamCode, -1, false},
    {"TeamCode43", SaveFile::Players, SetTeamCode, 43, false},
    {"TeamCodeMaxWord", SaveFile::Players, SetTeamCode, 32767, false},
    {"DraftPoolOutsideTheDraft", SaveFile::Players, SetTeamCode, kTeamCodeDraftPool, false},
    {"PlayerIdHighest", SaveFile::Players, [](CGridletView& v, int id) { v.m_pPlayers[1][pl::kId] = id; },
     kMaxPlayerId, true},
    {"PlayerIdAboveHighest", SaveFile::Players,
     [](CGridletView& v, int id) { v.m_pPlayers[1][pl::kId] = id; }, kMaxPlayerId + 1, false},
    {"PlayerIdZero", SaveFile::Players, [](CGridletView& v, int id) { v.m_pPlayers[1][pl::kId] = id; }, 0,
     false},
    {"PlayerIdTwice", SaveFile::Players,
     [](CGridletView& v, int) { v.m_pPlayers[1][pl::kId] = v.m_pPlayers[0][pl::kId]; }, 0, false},
    {"UniformTwiceOnATeam", SaveFile::Players,
     [](CGridletView& v, int) {
         // Every other team-1 player is given the first team-1 player's uniform.
         PlayerRecord& a = PlayerOf(v, 1);
         for (int i = 0; i < v.m_playerCount; ++i)
             if (&v.m_pPlayers[i] != &a && v.m_pPlayers[i][pl::kTeam] == 1)
                 v.m_pPlayers[i][pl::kUniform] = a[pl::kUniform];
     },
     0, false},
    {"Uniform99", SaveFile::Players,
     [](CGridletView& v, int n) { PlayerOf(v, kTeamCodeFreeAgent)[pl::kUniform] = n; }, 99, true},
    {"Uniform100", SaveFile::Players,
     [](CGridletView& v, int n) { PlayerOf(v, kTeamCodeFreeAgent)[pl::kUniform] = n; }, 100, false},
    {"Position15", SaveFile::Players, [](CGridletView& v, int n) { v.m_pPlayers[1][pl::kPosition] = n; },
     kPosS, true},
    {"Position16", SaveFile::Players, [](CGridletView& v, int n) { v.m_pPlayers[1][pl::kPosition] = n; }, 16,
     false},
    {"SalaryZeroWithoutContract", SaveFile::Players, SetContract, 0, true},
    {"NegativeSalary", SaveFile::Players,
     [](CGridletView& v, int s) {
         // Clears the contract first, so the negative first salary is the only change.
         SetContract(v, 0);
         v.m_pPlayers[1][pl::kSalary] = s;
     },
     -1, false},
    {"ContractOfSevenYears", SaveFile::Players, SetContract, 7, true},
    {"ContractOfEightYears", SaveFile::Players, SetContract, 8, false},
    {"ContractYearWithoutSalary", SaveFile::Players, SetContract, 13, false},
    {"ExhibitionWeek5", SaveFile::GameInfo, SetStageWeek, 5, true},
    {"ExhibitionWeek6", SaveFile::GameInfo, SetStageWeek, 6, false},
    {"RegularWeek10", SaveFile::GameInfo, SetStageWeek, 110, true},
    {"RegularWeek11", SaveFile::GameInfo, SetStageWeek, 111, false},
    {"AfterDeadlineWeek26", SaveFile::GameInfo, SetStageWeek, 226, true},
    {"AfterDeadlineWeek27", SaveFile::GameInfo, SetStageWeek, 227, false},
    {"SeasonCompleteWeek27", SaveFile::GameInfo, SetStageWeek, 327, true},
    {"SeasonCompleteWeek26", SaveFile::GameInfo, SetStageWeek, 326, false},
    {"Week28", SaveFile::GameInfo, SetStageWeek, 328, false},
    {"FreeAgencyWeek1", SaveFile::GameInfo, SetStageWeek, 501, true},
    {"FreeAgencyWeek2", SaveFile::GameInfo, SetStageWeek, 502, false},
    {"RetiredWeek27", SaveFile::GameInfo, SetStageWeek, 1127, true},
    {"Stage12", SaveFile::GameInfo, SetStageWeek, 1201, false},
    {"YearZero", SaveFile::GameInfo, [](CGridletView& v, int y) { (*v.m_pGameInfo)[gi::kYear] = y; }, 0,
     true},
    {"YearMinusOne", SaveFile::GameInfo, [](CGridletView& v, int y) { (*v.m_pGameInfo)[gi::kYear] = y; }, -1,
     false},
    {"PickOwnerLastTeam", SaveFile::GameInfo,
     [](CGridletView& v, int t) { v.m_pGameInfo->PickOwner(3, 5) = t; }, kTeams - 1, true},
    {"PickOwnerUsed", SaveFile::GameInfo, [](CGridletView& v, int t) { v.m_pGameInfo->PickOwner(3, 5) = t; },
     kNoTeam, true},
    {"PickOwnerBeyondTheTeams", SaveFile::GameInfo,
     [](CGridletView& v, int t) { v.m_pGameInfo->PickOwner(3, 5) = t; }, kTeams, false},
    {"PickOwnerMinusOne", SaveFile::GameInfo,
     [](CGridletView& v, int t) { v.m_pGameInfo->PickOwner(3, 5) = t; }, -1, false},
    {"TransactionLastTeam", SaveFile::GameInfo,
     [](CGridletView& v, int t) {
         // Transaction 0 becomes a release, so its team field is the one checked.
         std::int32_t* e = v.m_pGameInfo->Transaction(0);
         e[tr::kType] = kTransReleased;
         e[tr::kTeam] = t;
     },
     kTeams - 1, true},
    {"TransactionBeyondTheTeams", SaveFile::GameInfo,
     [](CGridletView& v, int t) {
         std::int32_t* e = v.m_pGameInfo->Transaction(0);
         e[tr::kType] = kTransReleased;
         e[tr::kTeam] = t;
     },
     kTeams, false},
    {"StaffOfTheLastTeam", SaveFile::Staff, [](CGridletView& v, int t) { v.m_pCoaches[0][staff::kTeam] = t; },
     kTeams - 1, true},
    {"StaffBeyondTheTeams", SaveFile::Staff,
     [](CGridletView& v, int t) { v.m_pCoaches[0][staff::kTeam] = t; }, kTeams, false},
    {"HonorsOfTwoSeasons", SaveFile::Honors, SetHonorCount, 2 * kHonorsPerSeason, true},
    {"HonorsOneShort", SaveFile::Honors, SetHonorCount, 2 * kHonorsPerSeason - 1, false},
    {"HonorsOneOver", SaveFile::Honors, SetHonorCount, 2 * kHonorsPerSeason + 1, false},
    {"Award34", SaveFile::Honors, [](CGridletView& v, int a) { v.m_pHonors[0][hr::kAward] = a; },
     kAwardChampionshipMvp, true},
    {"Award35", SaveFile::Honors, [](CGridletView& v, int a) { v.m_pHonors[0][hr::kAward] = a; }, 35, false},
    {"RunShare99", SaveFile::TeamPrefs, [](CGridletView& v, int n) { v.m_pTeamPrefs->GamePlan(3)[5] = n; },
     99, true},
    {"RunShare100", SaveFile::TeamPrefs, [](CGridletView& v, int n) { v.m_pTeamPrefs->GamePlan(3)[5] = n; },
     100, false},
    {"RunShare0", SaveFile::TeamPrefs, [](CGridletView& v, int n) { v.m_pTeamPrefs->GamePlan(3)[5] = n; }, 0,
     false},
    {"PenaltyWeight70", SaveFile::TeamPrefs,
     [](CGridletView& v, int n) { v.m_pTeamPrefs->GamePlan(3)[gp::kPenaltyKicking] = n; }, 70, true},
    {"PenaltyWeight71", SaveFile::TeamPrefs,
     [](CGridletView& v, int n) { v.m_pTeamPrefs->GamePlan(3)[gp::kPenaltyKicking] = n; }, 71, false},
    {"PassMixOf96", SaveFile::TeamPrefs,
     [](CGridletView& v, int most) {
         // Five shares that total 100: 96 + 1 + 1 + 1 + (100 - 96 - 3 = 1).
         std::int32_t* mix = v.m_pTeamPrefs->GamePlan(3) + gp::kPassMix;
         mix[0] = most;
         mix[1] = mix[2] = mix[3] = 1;
         mix[4] = 100 - most - 3;
     },
     96, true},
    {"PassMixOf101", SaveFile::TeamPrefs,
     [](CGridletView& v, int) { v.m_pTeamPrefs->GamePlan(3)[gp::kPassMix] += 1; }, 0, false},
    {"DepthChartFront2", SaveFile::TeamPrefs,
     [](CGridletView& v, int n) { v.m_pTeamPrefs->DepthChart(3)[dc::kFront] = n; }, 2, false},
    {"HallOfFameVote80", SaveFile::GenMgr,
     [](CGridletView& v, int n) { v.m_pHallOfFame[0][hf::kVotePercent] = n; }, 80, true},
    {"HallOfFameVote79", SaveFile::GenMgr,
     [](CGridletView& v, int n) { v.m_pHallOfFame[0][hf::kVotePercent] = n; }, 79, false},
    {"RegularWeek22", SaveFile::Schedule, SetGameWeek, 22, true},
    {"RegularWeek23", SaveFile::Schedule, SetGameWeek, 23, false},
    {"RegularWeek5", SaveFile::Schedule, SetGameWeek, 5, false},
    {"AwayFlagSwapped", SaveFile::Schedule, SetAwayFlag, 1, true},
    {"AwayFlag2", SaveFile::Schedule, SetAwayFlag, 2, false},
    {"OpponentLastTeam", SaveFile::Schedule, SetPlayoffOpponent, kTeams, true},
    {"OpponentBeyondTheTeams", SaveFile::Schedule, SetPlayoffOpponent, kTeams + 1, false},
    {"OpponentMinusOne", SaveFile::Schedule, SetPlayoffOpponent, -1, false},
    {"YearLatestForTheCap", SaveFile::GameInfo, SetYearWithNewGameCap, kLatestYearOfANewCap, true},
    {"YearAfterTheLatestForTheCap", SaveFile::GameInfo, SetYearWithNewGameCap, kLatestYearOfANewCap + 1,
     false},
    {"YearOfTheLargestWord", SaveFile::GameInfo, SetYearWithNewGameCap, 32767, false},
    {"YearLatestOfAClosedLeague", SaveFile::GameInfo,
     [](CGridletView& v, int year) {
         // A closed league accepts a year that leaves room for kYearsAheadInFiles more years below
         // the largest word.
         SetStageWeek(v, kStageLeagueClosed * 100 + 1);
         (*v.m_pGameInfo)[gi::kYear] = year;
     },
     32767 - kYearsAheadInFiles, true},
    {"ExpansionOff", SaveFile::GameInfo, SetExpansionFlag, 0, true},
    {"ExpansionOn", SaveFile::GameInfo, SetExpansionFlag, 1, true},
    {"ExpansionMinusOne", SaveFile::GameInfo, SetExpansionFlag, -1, false},
    {"Expansion9", SaveFile::GameInfo, SetExpansionFlag, 9, false},
    {"Expansion27", SaveFile::GameInfo, SetExpansionFlag, 27, false},
    {"Expansion99", SaveFile::GameInfo, SetExpansionFlag, 99, false},
    {"Expansion32767", SaveFile::GameInfo, SetExpansionFlag, 32767, false},
    {"WeekUnderWayUnplayed", SaveFile::Schedule, SetWeekUnplayed, 8, true},
    {"WeekUnderWayPlayed", SaveFile::Schedule, SetWeekPlayed, 8, true},
    {"EarlierWeekUnplayed", SaveFile::Schedule, SetWeekUnplayed, 7, false},
    {"ExhibitionWeekUnplayed", SaveFile::Schedule, SetWeekUnplayed, 3, false},
    {"LaterWeekPlayed", SaveFile::Schedule, SetWeekPlayed, 9, false},
    {"PlayedOnOneSide", SaveFile::Schedule, SetWeekPlayedOnOneSide, 8, false},
    {"FirstWeekPlayedInTheExhibitionStage", SaveFile::Schedule, SetWeekOnePlayedInStage, kStageExhibition,
     true},
    {"FirstWeekPlayedInTheOffSeason", SaveFile::Schedule, SetWeekOnePlayedInStage, kStageOffSeason, false},
    {"FirstWeekPlayedWhileTheDraftMayBegin", SaveFile::Schedule, SetWeekOnePlayedInStage, kStageDraftMayBegin,
     false},
    {"FirstRoundPairedInItsWeek", SaveFile::Schedule, SetFirstRoundPairedInWeek, 23, true},
    {"FirstRoundPairedBeforeItsWeek", SaveFile::Schedule, SetFirstRoundPairedInWeek, 22, false},
    {"FirstRoundInTheSecondRoundsSlot", SaveFile::Schedule,
     [](CGridletView& v, int) {
         // A pairing in week 26, after the first round's week.
         SetFirstRoundPairedInWeek(v, 26);
         const int a = (*v.m_pGameInfo)[gi::kTeamCount] - 2;
         // The first-round game is played.
         Play(v.m_pSchedule->PlayoffSlot(a, 0), v.m_pSchedule->PlayoffSlot(a + 1, 0));
         // Each side's slot is moved from round 0 to round 1 and round 0 is cleared, so a
         // first-round result sits in the second round's slot.
         for (int t : {a, a + 1}) {
             std::int32_t* slot = v.m_pSchedule->PlayoffSlot(t, 0);
             std::copy(slot, slot + kSlotInts, v.m_pSchedule->PlayoffSlot(t, 1));
             std::fill(slot, slot + kSlotInts, 0);
         }
     },
     0, false},
    {"TwoGamesInAWeek", SaveFile::Schedule, SetTwoGamesInAWeek, 6, false},
    {"ScoresNotMirrored", SaveFile::Schedule,
     [](CGridletView& v, int) {
         // Finds team 0's first played slot (rating above 0).
         for (int s = 0; s < kSeasonSlots; ++s)
             if (v.m_pSchedule->Slot(0, s)[ss::kRating] > 0) {
                 // Only one side's own score changes, so it no longer equals the other side's
                 // opposing score. The return stops after one change.
                 v.m_pSchedule->Slot(0, s)[ss::kOwnScore] += 1;
                 return;
             }
     },
     0, false},
};

class LoadEdgeTest : public GameFilesTest, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(LoadEdgeTest, InsideLoadsOutsideIsRefusedAndTheOpenGameStays) {
    const EdgeCase c = GetParam();
    CGridletView saved;
    OpenGame(saved, 70);
    // The edit is made before the save. WriteSaveFiles must write even out-of-range values (the
    // helper asserts it succeeds), so the file holds exactly the edge the case names.
    c.edit(saved, c.value);
    WriteSave(saved, "00000001", "Edge");

    CGridletView v, before;
    // v is the open game at 00000005 with counter 6; `before` is its untouched twin from the same
    // seed.
    OpenGame(v, 71, 5);
    OpenGame(before, 71, 5);
    v.m_hasSaveEntry = 1;
    v.m_catalogueExists = 1;
    v.m_gmRecordsPath = universe / "gridlet.ggr";
    const PlayerRecord* players = v.m_pPlayers.get();
    ChooseOnLoad("00000001");
    host.OnMessage(kLoadQuestion, ui::IdYes);
    // The expected text is the damaged file's own corrupted message, so each case checks that Load
    // names the right file.
    const std::string message(FormatOf(c.file).corruptedText);
    // Scripted only for cases that must fail; a loading case shows no message at all.
    if (!c.loads) host.OnMessage(message, ui::IdOk);
    v.LoadGame();

    if (c.loads) {
        EXPECT_EQ(host.MessageCount(message), 0);
        EXPECT_EQ(v.m_gameActive, 1);
        EXPECT_EQ(v.m_savePath, universe / "00000001");
        // Inside the edge, the loaded league equals the one that was saved, edge value included.
        EXPECT_TRUE(LeaguesEqual(v, saved));
        return;
    }
    ASSERT_EQ(host.MessageCount(message), 1);
    EXPECT_EQ(host.Messages().back().caption, "Game Load Error");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconError);
    EXPECT_EQ(v.m_gameActive, 1);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    // Same array pointer: the refused load did not swap in the save's players.
    EXPECT_EQ(v.m_pPlayers.get(), players);
    EXPECT_TRUE(LeaguesEqual(v, before));
    EXPECT_EQ(v.m_savePath, universe / "00000005");
    EXPECT_EQ(v.m_saveCounter, 6);
    // A refused load leaves no gridlet.ggr behind.
    EXPECT_FALSE(fs::exists(v.m_gmRecordsPath));
}

INSTANTIATE_TEST_SUITE_P(OneFieldAtATime, LoadEdgeTest, ::testing::ValuesIn(kEdgeCases),
                         [](const ::testing::TestParamInfo<EdgeCase>& info) {
                             // Each case is named by its `name` field.
                             return std::string(info.param.name);
                         });

// Only the folder's flush after the renames fails: the new save is in place and loads, and the
// game says so rather than that it was not saved.
TEST_F(GameFilesTest, AFailedFolderFlushAfterTheRenamesSaysTheGameIsSavedButMayNotBeOnTheDisk) {
    CGridletView v;
    OpenGame(v, 33);
    DescribeOnSaveAs("First");
    ASSERT_TRUE(v.SaveGameAs());
    // The change the second, in-place save has to carry.
    v.m_pPlayers[0][pl::kOverall] += 3;
    {
        // The hook is asked about each file-service call with its kind and path; returning true
        // makes that call fail. Here only the folder flush fails.
        sys::ScopedFileFault fault(
            [](sys::FileFault f, const fs::path&) { return f == sys::FileFault::FolderSync; });
        host.OnMessage(std::string(kSaveNotFlushedText), ui::IdOk);
        // Save still succeeds, showing the not-flushed warning rather than the disk-full error.
        EXPECT_TRUE(v.SaveGame());
    }
    EXPECT_EQ(host.MessageCount(kSaveNotFlushedText), 1);
    EXPECT_EQ(host.MessageCount(kDiskFullText), 0);
    EXPECT_EQ(host.Messages().back().caption, "Game Save Warning");
    EXPECT_EQ(host.Messages().back().style, ui::MbOk | ui::MbIconWarning);
    // No temporary of any save file remains after the renames.
    for (SaveFile f : kSaveOrder) EXPECT_FALSE(fs::exists(SaveTempPath(v.m_savePath, f))) << FormatOf(f).ext;

    CGridletView b;
    Prepare(b);
    ChooseOnLoad(SaveNameOf(v.m_savePath));
    b.LoadGame();
    // A fresh view loads the new save, change included.
    EXPECT_TRUE(LeaguesEqual(b, v));
}

// ---------------------------------------------------------------------------------------------------
// Interrupted saves.

TEST_F(GameFilesTest, ASaveInterruptedByAWriteFailureLeavesThePreviousSaveLoadable) {
    CGridletView v;
    OpenGame(v, 30);
    DescribeOnSaveAs("Before");
    ASSERT_TRUE(v.SaveGameAs());
    CGridletView before;
    // Same seed as v before its changes: the state the first save holds.
    OpenGame(before, 30);

    // Two changes, a player and the week, so a half-written new save would differ from `before`.
    v.m_pPlayers[0][pl::kOverall] += 7;
    (*v.m_pGameInfo)[gi::kWeek] = 9;
    turf::test::FollowCalendar(v);
    {
        // Only writes to files whose name holds ".gsh" fail.
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Write && p.filename().string().find(".gsh") != std::string::npos;
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(v.SaveGame());
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);
    // The entry stays, and nothing on disk is lost.
    EXPECT_EQ(v.m_hasSaveEntry, 1);

    CGridletView b;
    Prepare(b);
    ChooseOnLoad(SaveNameOf(v.m_savePath));
    b.LoadGame();
    // The previous save loads as it was, with none of the new changes.
    EXPECT_TRUE(LeaguesEqual(b, before));
}

TEST_F(GameFilesTest, AFailedSaveAsTakesItsEntryBackAndKeepsThePreviousSave) {
    CGridletView v;
    OpenGame(v, 31);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    const fs::path kept = v.m_savePath;
    // An index file in the kept save, which the failing Save As copies.
    WriteBytes(SaveFilePath(kept, SaveFile::GameLogIndex), IndexFile("GLogMaDataFile01", 1));

    // The path the failing Save As writes to.
    const fs::path attempted = v.m_nextSavePath;
    {
        // Writes to the ".gpl" file fail.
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
    // None of the attempted save's files remain, not even the index copy made before the failure.
    EXPECT_FALSE(SaveFilesExist(universe, SaveNameOf(attempted)));  // the index copy went too
    EXPECT_TRUE(fs::exists(SaveFilePath(kept, SaveFile::GameLogIndex)));

    // A game without an entry stays without one.
    CGridletView fresh;
    // A second game with no entry, at number 40.
    OpenGame(fresh, 32, 40);
    {
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Write && p.filename().string().find(".ggm") != std::string::npos;
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        DescribeOnSaveAs("Lost too");
        // Save runs Save As here, because the game has no entry.
        EXPECT_FALSE(fresh.SaveGame());
    }
    // Still no entry, no new catalogue row and no files under 00000040.
    EXPECT_EQ(fresh.m_hasSaveEntry, 0);
    EXPECT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(DataFilesOf("00000040"), 0);

    // The entry, put in place after the nine files, cannot be: the files go again.
    {
        // Every file write succeeds, but renaming over gridlet.gff fails, so the entry never takes
        // its place.
        sys::ScopedFileFault fault([](sys::FileFault f, const fs::path& p) {
            return f == sys::FileFault::Rename && p.filename() == "gridlet.gff";
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        DescribeOnSaveAs("Not listed");
        EXPECT_FALSE(fresh.SaveGame());
    }
    EXPECT_EQ(fresh.m_hasSaveEntry, 0);
    EXPECT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(DataFilesOf("00000040"), 0);
    // The catalogue's temporary is removed too.
    EXPECT_FALSE(fs::exists(universe / "gridlet.gff.tmp"));
}

TEST_F(GameFilesTest, SaveAsStopsWhenTheCatalogueCannotTakeTheEntry) {
    CGridletView v;
    OpenGame(v, 33);
    // Eighteen bytes with a wrong magic where the catalogue should be.
    WriteBytes(catalogue,
               {'n', 'o', 't', ' ', 'a', ' ', 'c', 'a', 't', 'a', 'l', 'o', 'g', 'u', 'e', '!', 0, 0});
    host.OnMessage(kCorruptCatalogue, ui::IdOk);
    DescribeOnSaveAs("Nowhere");
    EXPECT_FALSE(v.SaveGameAs());
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    // The data files are not written when the catalogue cannot take the entry.
    EXPECT_EQ(DataFilesOf("00000001"), 0);

    // Without a catalogue, Save As has to create one.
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
    // The counter stays at 2, where OpenGame left it.
    EXPECT_EQ(v.m_saveCounter, 2);
}

// ---------------------------------------------------------------------------------------------------
// Delete.

// The next Delete dialog deletes the saves with these names, one after the other (Yes to each
// question), then leaves with Exit unless the list has closed itself.
void DeleteOnce(ui::TestHost& host, std::vector<std::string> names) {
    // Each name is deleted in its own round: choose the row, click Delete, and answer the question
    // the test has scripted.
    host.OnDialogOnce(CFileSaveDlg::IDD, [names](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CFileSaveDlg::kListId);
        for (const std::string& name : names) {
            // Delete is disabled until a row is chosen, also after a previous deletion.
            EXPECT_FALSE(d.Item(CFileSaveDlg::kDeleteId).IsEnabled());
            int row = -1;
            for (int r = 0; r < list.GetItemCount(); ++r)
                if (list.GetItemText(r, 1) == name) row = r;
            // ASSERT inside the lambda only ends the script; the test goes on and the failure is
            // recorded.
            ASSERT_GE(row, 0) << name;
            list.UserClick(row);
            d.Click(CFileSaveDlg::kDeleteId);
        }
        // Cancel only if the dialog is still open; removing the last entry closes it.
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
    // The same two-entry game-log index planted in both saves.
    const Bytes logs = IndexFile("GLogMaDataFile01", 2);
    WriteBytes(SaveFilePath(current, SaveFile::GameLogIndex), logs);
    WriteBytes(SaveFilePath(universe / "00000001", SaveFile::GameLogIndex), logs);

    // Another save: the open game keeps its entry; that save's files all go.
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    DeleteOnce(host, {"00000001"});
    v.DeleteGame();
    EXPECT_EQ(host.Messages().back().caption, "Delete Saved Game");
    EXPECT_EQ(host.Messages().back().style, ui::MbYesNo | ui::MbIconWarning);
    // Deleting another save leaves the open game's entry and flag alone.
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    // All of that save's files go, index file included.
    EXPECT_FALSE(SaveFilesExist(universe, "00000001"));
    ASSERT_EQ(Catalogue().size(), 1u);

    // No to the question deletes nothing.
    host.OnMessage(kDeleteQuestion, ui::IdNo);
    DeleteOnce(host, {"00000003"});
    v.DeleteGame();
    EXPECT_EQ(Catalogue().size(), 1u);
    // All of the save's data files remain.
    EXPECT_EQ(DataFilesOf("00000003"), kSaveDataFiles);

    // Its own save: the last entry goes, the list closes with its message, the game keeps its
    // game-log index and its next Save runs as Save As.
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    host.OnMessage(kNoSaves, ui::IdOk);
    DeleteOnce(host, {"00000003"});
    v.DeleteGame();
    EXPECT_EQ(v.m_hasSaveEntry, 0);
    // The catalogue file remains, now empty, so the flag stays 1.
    EXPECT_EQ(v.m_catalogueExists, 1);
    EXPECT_TRUE(Catalogue().empty());
    EXPECT_EQ(DataFilesOf("00000003"), 0);
    // The data files go, but the open game's game-log index remains.
    EXPECT_EQ(ReadBytes(SaveFilePath(current, SaveFile::GameLogIndex)), logs);
    // The dialog count before Save, to show Save now runs Save As.
    const int saveAsRuns = host.DialogCount(CFileSave2Dlg::IDD);
    DescribeOnSaveAs("Three");
    ASSERT_TRUE(v.SaveGame());
    EXPECT_EQ(host.DialogCount(CFileSave2Dlg::IDD), saveAsRuns + 1);
    // The new save holds the game-log index copied from the deleted save's path.
    EXPECT_EQ(ReadBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex)), logs);
}

TEST_F(GameFilesTest, DeleteStopsWhenTheCatalogueCannotBeRewritten) {
    CGridletView v;
    OpenGame(v, 41);
    DescribeOnSaveAs("One");
    ASSERT_TRUE(v.SaveGameAs());
    {
        // Every file creation fails, including the new catalogue's.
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
    // Nothing is deleted: the catalogue keeps its entry and the save keeps its files.
    EXPECT_EQ(DataFilesOf("00000001"), kSaveDataFiles);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
}

TEST_F(GameFilesTest, AnEntryWithoutASaveNameIsLeftOutAndTheOtherSavesStayUsable) {
    CGridletView first;
    OpenGame(first, 13);
    WriteSave(first, "00000001", "First");
    CGridletView second;
    OpenGame(second, 14);
    WriteSave(second, "00000002", "Second");
    // Between them an entry whose name would lead out of the universe folder, to a save lying there.
    CGridletView outside;
    OpenGame(outside, 15);
    // A save written directly in the scratch folder, outside the universe folder.
    ASSERT_TRUE(outside.WriteSaveFiles(folder.path() / "00000"));
    Bytes bytes = ReadBytes(catalogue);
    const std::string bad = "../00000";
    // Catalogue entries are 56 bytes after an 18-byte header. A zeroed entry is inserted after the
    // first one.
    bytes.insert(bytes.begin() + 18 + 56, 56, 0);
    // The name field starts the entry, and this name leads one folder up.
    std::copy(bad.begin(), bad.end(), bytes.begin() + 18 + 56);
    // The description field starts eight bytes into the entry.
    std::copy_n("Outside", 7, bytes.begin() + 18 + 56 + 8);
    // The count word's low byte at offset 16 becomes 3, now counting the inserted entry.
    bytes[16] = 3;
    WriteBytes(catalogue, bytes);

    // Load lists and loads the others, also in a game that is open.
    CGridletView v;
    Prepare(v);
    v.m_catalogueExists = 1;
    host.OnDialogOnce(CFileLoadDlg::IDD, [](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CFileLoadDlg::kListId);
        // The odd entry is left out of the list; only the two real saves appear.
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 1), "00000001");
        EXPECT_EQ(list.GetItemText(1, 1), "00000002");
        // The second row, 00000002.
        list.UserDoubleClick(1);
    });
    v.LoadGame();
    ASSERT_EQ(v.m_gameActive, 1);
    EXPECT_TRUE(LeaguesEqual(v, second));

    // A new game is saved: the rewrite drops the entry, the file keeps its length.
    DescribeOnSaveAs("Third");
    ASSERT_TRUE(v.SaveGameAs());
    const std::string third = SaveNameOf(v.m_savePath);
    bytes = ReadBytes(catalogue);
    // 18 + 3 × 56 = 186 bytes, the length the file had with the odd entry. The rewrite dropped it
    // and added the new one.
    EXPECT_EQ(bytes.size(), 18u + 3 * 56u);
    const std::vector<SavedGameEntry> entries = Catalogue();
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, "00000001");
    EXPECT_EQ(entries[1].name, "00000002");
    EXPECT_EQ(entries[2].name, third);
    EXPECT_EQ(DataFilesOf(third), kSaveDataFiles);

    // Deleting them all never reaches the save the dropped entry named.
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    host.OnMessage(kDeleteQuestion, ui::IdYes);
    host.OnMessage(kNoSaves, ui::IdOk);
    DeleteOnce(host, {"00000001", "00000002", third});
    v.DeleteGame();
    EXPECT_TRUE(Catalogue().empty());
    CGridletView kept;
    Prepare(kept);
    // The save outside the universe folder still reads back whole.
    ASSERT_TRUE(kept.ReadSaveFiles(folder.path() / "00000"));
    EXPECT_TRUE(LeaguesEqual(kept, outside));
}

// ---------------------------------------------------------------------------------------------------
// Options.

TEST_F(GameFilesTest, OptionsOkWritesTheFiveOptionsAndCancelTouchesNothing) {
    CGridletView v;
    Prepare(v);
    v.m_optNoEMail = 1;
    // The checks read the dialog's controls by number. They reflect m_optNoEMail = 1 and the
    // view's other values at start.
    host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1010);
        EXPECT_EQ(d.GetCheckedRadioButton(1013, 1015), 1013);
        EXPECT_EQ(d.IsDlgButtonChecked(1008), 1);
        d.Click(1012);
        d.Click(1014);
        d.Click(1008);
        d.Click(1009);
        d.Click(1016);
        // Cancel after clicking several controls.
        d.Click(ui::IdCancel);
    });
    v.OnGameOptions();
    // Cancel leaves every option and writes no gridlet.ggr.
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
    // OK writes gridlet.ggr.
    v.OnGameOptions();
    CGridletView again;
    Prepare(again);
    ASSERT_EQ(again.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    // Both the view and a view that reads gridlet.ggr hold the new values.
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
    // The out-of-range values are written to disk as a damaged file would hold them.
    ASSERT_TRUE(v.WriteGMRecordsFile());  // as a damaged file would hold them

    host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
        // The dialog shows each value clamped into its group's range.
        EXPECT_EQ(d.GetCheckedRadioButton(1010, 1012), 1012);
        EXPECT_EQ(d.GetCheckedRadioButton(1013, 1015), 1013);
        d.Click(ui::IdOk);
    });
    // OK with no change stores the clamped values: 7 → 2, -3 → 0, 5 → 1, -1 → 0, 2 → 1.
    v.OnGameOptions();  // accepted unchanged: each group yields 0..2
    EXPECT_EQ(v.m_optGameLogs, 2);
    EXPECT_EQ(v.m_optBoxScores, 0);
    EXPECT_EQ(v.m_optBetting, 1);
    EXPECT_EQ(v.m_optAutoSave, 0);
    EXPECT_EQ(v.m_optScoutsManage, 1);

    // New out-of-range values are written, to check the clamp on reading.
    v.m_optGameLogs = 9;
    v.m_optBoxScores = -4;
    ASSERT_TRUE(v.WriteGMRecordsFile());
    CGridletView read;
    Prepare(read);
    ASSERT_EQ(read.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    // Reading clamps as well: 9 → 2 and -4 → 0.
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
        // Franchises 30 to 35 lie beyond the league's 30 teams. They show placeholder text, and
        // their city and abbreviation edits are disabled.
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
        // Focus starts on franchise 16's city edit.
        EXPECT_EQ(d.FocusId(), CNicksWithDlg::kCityEditFirst + 16);  // the first box's first row

        auto& ok = d.Item(ui::IdOk);
        EXPECT_TRUE(ok.IsEnabled());
        city(3).UserSetText("");
        // An empty city disables OK.
        EXPECT_FALSE(ok.IsEnabled());
        abbr(4).UserSetText("AB");
        city(3).UserSetText("B");
        // With the city filled, OK stays disabled while the abbreviation has two characters.
        EXPECT_FALSE(ok.IsEnabled());  // the abbreviation is still short
        abbr(4).UserSetText("   ");
        // Three blanks count as a full abbreviation, and OK is enabled again.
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
    // The placeholders are not written back: franchises 30 and 35 keep their names.
    EXPECT_EQ(v.m_cities[30], "City30");  // the placeholders reach nothing
    EXPECT_EQ(v.m_nicknames[35], "Nick35");

    CGridletView read;
    Prepare(read);
    ASSERT_EQ(read.ReadTeamNamesFile(v.m_teamNamesPath), sys::ReadStatus::Ok);
    // The file still holds all 36 franchises.
    EXPECT_EQ(read.m_teamNameCount, 36);
    EXPECT_EQ(read.m_cities[0], "Boston");
    EXPECT_EQ(read.m_conference[0], v.m_conference[0]);
    EXPECT_EQ(read.m_entryYear[35], 2010);
}

TEST_F(GameFilesTest, FranchiseNamesWithThirtyThreeTeamsAndCancelAfterATooLongName) {
    CGridletView v;
    Prepare(v);
    v.m_teamCount = 33;
    // 19 characters, more than the 15 the city edit takes.
    v.m_cities[32] = std::string(19, 'L');  // longer than the editor takes
    // The message shown when OK meets the too-long city.
    host.OnMessage("Please enter no more than 15 characters.", ui::IdOk);
    host.OnDialogOnce(CNicksWithDlg::IDD, [](ui::Dialog& d) {
        EXPECT_TRUE(d.Item(CNicksWithDlg::kCityEditFirst + 32).IsEnabled());
        EXPECT_EQ(d.Item(CNicksWithDlg::kCityEditFirst + 33).Text(), "Future");
        EXPECT_FALSE(d.Item(CNicksWithDlg::kCityEditFirst + 33).IsEnabled());
        d.Click(ui::IdOk);
        // The dialog stays open with focus on franchise 32's city.
        EXPECT_FALSE(d.HasEnded());  // stopped on the long city
        EXPECT_EQ(d.FocusId(), CNicksWithDlg::kCityEditFirst + 32);
        d.Click(ui::IdCancel);
    });
    v.OnGameFranchiseNames();
    // Cancel keeps the old name and writes no team-names file.
    EXPECT_EQ(v.m_cities[32], std::string(19, 'L'));
    EXPECT_FALSE(fs::exists(v.m_teamNamesPath));

    // A short name, so OK can pass.
    v.m_cities[32] = "Short";
    host.OnDialogOnce(CNicksWithDlg::IDD, [](ui::Dialog& d) {
        d.Item<ui::Edit>(CNicksWithDlg::kCityEditFirst + 32).UserSetText("Portland");
        d.Click(ui::IdOk);  // OK without any other change still writes the file
    });
    v.OnGameFranchiseNames();
    EXPECT_EQ(v.m_cities[32], "Portland");
    // Franchise 33 is beyond the 33 teams and keeps its name.
    EXPECT_EQ(v.m_cities[33], "City33");
    // OK writes the file.
    EXPECT_TRUE(fs::exists(v.m_teamNamesPath));
}

// ---------------------------------------------------------------------------------------------------
// Failures that must leave every save whole and the catalogue true.

constexpr char kCreateDataFiles[] =
    "Unable to create data files. Please restart system and/or reinstall game.";

// A fault of one kind on the files whose name holds `part`.
sys::FileFaultHook FailOn(sys::FileFault which, std::string part) {
    // Fails every call of the given kind on a file whose name contains `part`.
    return [which, part](sys::FileFault f, const fs::path& p) {
        return f == which && p.filename().string().find(part) != std::string::npos;
    };
}

// Temporary and backup files left in the folder.
std::vector<std::string> Leftovers(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) {
        const std::string ext = e.path().extension().string();
        // Only .tmp and .bak files are counted as leftovers.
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
        // Creating a file whose name holds the parameter fails, once the entry is in.
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Create, GetParam()));
        host.OnMessage(kCreateDataFiles, ui::IdOk);
        DescribeOnSaveAs("Never written");
        // ADD_FAILURE records that SaveGameAs returned instead of ending the program.
        try {
            v.SaveGameAs();
            ADD_FAILURE() << "the program did not end";
        } catch (const ui::ProgramExit& e) {
            // The program ends with exit code 1.
            EXPECT_EQ(e.code, 1);
        }
    }
    EXPECT_EQ(host.Messages().back().caption, "Data File Creation Error");
    // Both scripted answers, the dialog's and the message's, were used.
    EXPECT_TRUE(host.UnusedAnswers().empty());
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].name, kept);
    EXPECT_FALSE(SaveFilesExist(universe, attempted));  // the index copy went too
    // The kept save keeps all its files.
    EXPECT_EQ(DataFilesOf(kept), kSaveDataFiles);
    // No temporary or backup remains.
    EXPECT_TRUE(Leftovers(universe).empty());
}

// The two parameters: gridlet.ggr's temporary and the schedule file.
INSTANTIATE_TEST_SUITE_P(GMRecordsAndSchedule, SaveAsEndingTest, ::testing::Values("gridlet.ggr", ".gsh"));

TEST_F(GameFilesTest, SaveEndsTheProgramAfterClearingUpWhenAFileCannotBeCreated) {
    CGridletView v;
    OpenGame(v, 51);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    CGridletView before;
    // Reference state of the kept save.
    OpenGame(before, 51);
    v.m_pPlayers[0][pl::kOverall] += 3;
    {
        // Creating the ".gst" file fails during the in-place save.
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Create, ".gst"));
        host.OnMessage(kCreateDataFiles, ui::IdOk);
        EXPECT_THROW(v.SaveGame(), ui::ProgramExit);
    }
    EXPECT_TRUE(Leftovers(universe).empty());
    CGridletView loaded;
    Prepare(loaded);
    ASSERT_TRUE(loaded.ReadSaveFiles(v.m_savePath));
    // The kept save loads as it was before the failed save.
    EXPECT_TRUE(LeaguesEqual(loaded, before));
}

TEST_F(GameFilesTest, SaveAsFailsWhenTheIndexFilesCannotBeCopied) {
    CGridletView v;
    OpenGame(v, 52);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    const fs::path kept = v.m_savePath;
    // The counter before the failing Save As.
    const int counter = v.m_saveCounter;
    const Bytes boxScores = IndexFile("GBoxMaDataFile01", 2);
    // A two-entry box-score index in the kept save.
    WriteBytes(SaveFilePath(kept, SaveFile::BoxScoreIndex), boxScores);
    const std::string attempted = SaveNameOf(v.m_nextSavePath);
    {
        // Writes to the ".gbo" copy fail.
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Write, ".gbo"));
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        DescribeOnSaveAs("Without its box scores");
        EXPECT_FALSE(v.SaveGameAs());
    }
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(v.m_savePath, kept);
    EXPECT_EQ(v.m_hasSaveEntry, 1);
    // The counter does not move.
    EXPECT_EQ(v.m_saveCounter, counter);
    EXPECT_FALSE(SaveFilesExist(universe, attempted));

    // The next Save As takes that number and keeps the box scores.
    DescribeOnSaveAs("With them");
    ASSERT_TRUE(v.SaveGameAs());
    // The next Save As reuses the number the failed one had.
    EXPECT_EQ(SaveNameOf(v.m_savePath), attempted);
    // The box-score index is copied this time.
    EXPECT_EQ(ReadBytes(SaveFilePath(v.m_savePath, SaveFile::BoxScoreIndex)), boxScores);
}

TEST_F(GameFilesTest, AFailedRewriteOfGMRecordsOrTeamNamesIsAlwaysReported) {
    CGridletView v;
    Prepare(v);
    // Both files are written first, and gridlet.ggr's bytes are kept as the reference.
    ASSERT_TRUE(v.WriteGMRecordsFile());
    ASSERT_TRUE(v.WriteTeamNamesFile());
    const Bytes records = ReadBytes(v.m_gmRecordsPath);
    // A disk-full report shown earlier in this run; the rewrites below must report again anyway.
    v.m_leagueLogic.m_diskFullShown = 1;  // a full disk was reported earlier in this run
    // For each kind, one write fails for each file: four messages in all.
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
        // The options rewrite fails to sync gridlet.ggr.
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Sync, "gridlet.ggr"));
        host.OnDialogOnce(CGameOptionDlg::IDD, [](ui::Dialog& d) {
            // Changes one value, so the rewrite has something to write.
            d.Click(1012);
            d.Click(ui::IdOk);
        });
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        v.OnGameOptions();
    }
    // The fifth disk-full message, from the options rewrite.
    EXPECT_EQ(host.MessageCount(kDiskFullText), 5);
    // The file still holds the first write's bytes.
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
        // Row 0 is chosen while it still holds 00000001.
        list.UserClick(0);  // "One"
        // Meanwhile the catalogue changes under the list: its first entry goes.
        CLeagueLogic other;
        // The entry is removed by another logic object while the list is open.
        ASSERT_EQ(RemoveCatalogueEntry(other, catalogue, 0, "00000001"), CatalogueWrite::Ok);
        d.Click(CFileSaveDlg::kDeleteId);
        // The list is refreshed from the file, and only 00000002 remains.
        ASSERT_EQ(list.GetItemCount(), 1);  // shown again as the file holds it
        EXPECT_EQ(list.GetItemText(0, 1), "00000002");
        d.Click(ui::IdCancel);
    });
    a.DeleteGame();
    ASSERT_EQ(Catalogue().size(), 1u);
    EXPECT_EQ(Catalogue()[0].name, "00000002");
    // The entry is gone, but Delete removed no files.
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
        // Each old file gets a backup as a hard link, with the same bytes and no copy.
        fs::create_hard_link(SaveFilePath(base, f), sys::BackupOf(SaveFilePath(base, f)));
        // The first four new files replace the old ones; the rest are left as temporaries.
        fs::rename(SaveFilePath(other, f), renamed++ < 4 ? SaveFilePath(base, f) : SaveTempPath(base, f));
    }
    CGridletView first;
    Prepare(first);
    ChooseOnLoad("00000001");
    first.LoadGame();
    EXPECT_EQ(first.m_gameActive, 1);
    // The backups were put back, and the old save loads.
    EXPECT_TRUE(LeaguesEqual(first, old));
    EXPECT_TRUE(Leftovers(universe).empty());

    // The program stopped while dropping the backups, after the last rename: the new save stands.
    ASSERT_TRUE(newer.WriteSaveFiles(other));
    // A backup of one old file, GameInfo.
    fs::copy_file(SaveFilePath(base, SaveFile::GameInfo),
                  sys::BackupOf(SaveFilePath(base, SaveFile::GameInfo)));
    // All new files replace the old ones. Only the backup is left, and no temporaries.
    for (SaveFile f : kSaveOrder) fs::rename(SaveFilePath(other, f), SaveFilePath(base, f));
    CGridletView second;
    Prepare(second);
    ChooseOnLoad("00000001");
    second.LoadGame();
    // The new save loads, and the backup is removed.
    EXPECT_TRUE(LeaguesEqual(second, newer));
    EXPECT_TRUE(Leftovers(universe).empty());

    // A backup that cannot be put back fails the load, and the files stay for a later try.
    fs::copy_file(SaveFilePath(base, SaveFile::Players),
                  sys::BackupOf(SaveFilePath(base, SaveFile::Players)));
    WriteBytes(SaveTempPath(base, SaveFile::Staff), {1, 2, 3});
    {
        // Renaming the ".gpl" backup back fails.
        sys::ScopedFileFault fault(FailOn(sys::FileFault::Rename, ".gpl"));
        CGridletView third;
        Prepare(third);
        ChooseOnLoad("00000001");
        host.OnMessage("Unable to load player data file. Saved game is corrupted.", ui::IdOk);
        third.LoadGame();
        // The load fails and no game opens.
        EXPECT_EQ(third.m_gameActive, 0);
    }
    // The backup and the temporary remain for a later try.
    EXPECT_EQ(Leftovers(universe).size(), 2u);

    // Save over it: the old save is put back first, then the new one is written.
    second.m_pPlayers[0][pl::kOverall] += 1;
    // With no fault, the save puts the old files back first and then writes.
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
    // Reference state of the good save.
    OpenGame(before, 57);

    struct Case {
        const char* what;
        std::function<void(CGridletView&)> change;
    };
    const Case cases[] = {
        {"32,780 honors, of 596 seasons",
         [](CGridletView& w) {
             constexpr int kSeasons = 596;
             w.m_honorCount = kHonorsPerSeason * kSeasons;
             w.m_pHonors = std::make_unique<HonorRecord[]>(static_cast<std::size_t>(w.m_honorCount));
             w.m_seasonHistoryCount = kSeasons;
             w.m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(kSeasons);
         }},
        {"32,768 hall-of-fame entries",
         [](CGridletView& w) {
             w.m_hallOfFameCount = 32768;
             w.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(32768);
             for (int i = 0; i < w.m_hallOfFameCount; ++i) w.m_pHallOfFame[i][hf::kVotePercent] = 85;
         }},
        {"career yards of 2^30", [](CGridletView& w) { w.m_pPlayers[5][pl::kCarRushYds] = 1 << 30; }},
        {"career yards below the lowest pair of words",
         [](CGridletView& w) { w.m_pPlayers[5][pl::kCarPassYds] = kMinSplitValue - 1; }},
        {"the most negative franchise yards",
         [](CGridletView& w) { w.m_pFranchiseTotals[0][ft::kRecYds] = INT_MIN; }},
        {"the largest salary cap", [](CGridletView& w) { (*w.m_pGameInfo)[gi::kSalaryCap] = INT_MAX; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CGridletView w;
        OpenGame(w, 58);
        // w borrows v's save path and entry, so its in-place Save would overwrite v's save.
        w.m_savePath = v.m_savePath;
        w.m_hasSaveEntry = 1;
        c.change(w);
        // Each case shows the disk-full message once.
        host.OnMessage(std::string(kDiskFullText), ui::IdOk);
        EXPECT_FALSE(w.SaveGame());
        // The answer was used, so exactly one message was shown.
        EXPECT_TRUE(host.UnusedAnswers().empty());
        CGridletView loaded;
        Prepare(loaded);
        ASSERT_TRUE(loaded.ReadSaveFiles(v.m_savePath));
        // The previous save loads unchanged.
        EXPECT_TRUE(LeaguesEqual(loaded, before));
    }
    // No temporary or backup remains after the cases.
    EXPECT_TRUE(Leftovers(universe).empty());

    // The ends of the range still save and read back.
    v.m_pPlayers[5][pl::kCarRushYds] = (1 << 30) - 1;
    // 2^30 - 1 and -2^30, the ends of the range, save and read back.
    v.m_pPlayers[6][pl::kCarRushYds] = -(1 << 30);
    ASSERT_TRUE(v.SaveGame());
    CGridletView loaded;
    Prepare(loaded);
    ASSERT_TRUE(loaded.ReadSaveFiles(v.m_savePath));
    EXPECT_TRUE(LeaguesEqual(loaded, v));
}

// ---------------------------------------------------------------------------------------------------
// Save and Save As failing at each system call they make, one at a time.

enum class FaultMode {
    Fails,        // the call fails; every message box is answered OK
    HostGivesUp,  // the call fails; the host throws on the first message box nobody scripted
    CallThrows,   // the call throws
};

struct FaultCase {
    // Save As when true, Save when false.
    bool saveAs;
    // How the fault behaves.
    FaultMode mode;
};

class SaveFaultTest : public GameFilesTest, public ::testing::WithParamInterface<FaultCase> {};

// Every file of a folder with its bytes.
using FolderFiles = std::map<std::string, Bytes>;

// Every file of the folder, keyed by name.
FolderFiles FilesIn(const fs::path& folder) {
    FolderFiles files;
    for (const auto& e : fs::directory_iterator(folder))
        files[e.path().filename().string()] = ReadBytes(e.path());
    return files;
}

void PutFiles(const fs::path& folder, const FolderFiles& files) {
    // The folder is wiped and rebuilt from the snapshot, so each run starts from the same files.
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const auto& [name, bytes] : files) WriteBytes(folder / name, bytes);
}

// The names of the files that differ between two folders (gridlet.ggr left out when `records` is
// false), or are in one only; empty when the folders are equal.
std::string Differences(const FolderFiles& a, const FolderFiles& b, bool records = true) {
    // The union of both folders' names.
    std::set<std::string> names;
    for (const auto& [name, bytes] : a) names.insert(name);
    for (const auto& [name, bytes] : b) names.insert(name);
    std::string differ;
    for (const std::string& name : names) {
        if (!records && name == "gridlet.ggr") continue;
        const auto x = a.find(name);
        const auto y = b.find(name);
        // Listed when the file is in one folder only or the bytes differ, names separated by a
        // space.
        if (x == a.end() || y == b.end() || x->second != y->second) differ += name + " ";
    }
    return differ;
}

// However the command ends (a failure, the end of the program or an exception), a failed Save As
// leaves the catalogue byte for byte as it was, the game with its previous save, that save whole and
// no file under the new number; a failed Save leaves the previous save or, when only the final flush
// of the folder failed, the new one. No temporary or backup is left behind.
TEST_P(SaveFaultTest, AFailureAtAnyCallLeavesTheCatalogueAndThePreviousSaveAsTheyWere) {
    const FaultCase c = GetParam();
    CGridletView v;
    OpenGame(v, 60);
    DescribeOnSaveAs("Kept");
    ASSERT_TRUE(v.SaveGameAs());
    // An index file, so that the Save As copy is part of the run.
    WriteBytes(SaveFilePath(v.m_savePath, SaveFile::GameLogIndex), IndexFile("GLogMaDataFile01", 1));
    // The change the new save holds.
    v.m_pPlayers[0][pl::kOverall] += 1;  // what the new save holds
    // Snapshot before any run.
    const FolderFiles before = FilesIn(universe);
    const fs::path kept = v.m_savePath;
    const fs::path next = v.m_nextSavePath;
    const int counter = v.m_saveCounter;

    // Runs the command with the k-th call of the file services failing (none for 0); gives the calls.
    bool saved = false;
    auto run = [&](int k) {
        // Each run restores the files and the view's paths, counter and entry.
        PutFiles(universe, before);
        v.m_savePath = kept;
        v.m_nextSavePath = next;
        v.m_saveCounter = counter;
        v.m_hasSaveEntry = 1;
        // Unscripted messages are answered OK, except in HostGivesUp, where the first one throws.
        host.AllowAnyMessage(c.mode != FaultMode::HostGivesUp);
        if (c.saveAs) DescribeOnSaveAs("New");
        int calls = 0;
        sys::ScopedFileFault fault([&](sys::FileFault, const fs::path&) {
            // Calls are counted from 1, so k = 0 never fails.
            if (++calls != k) return false;
            // CallThrows throws from inside the hook.
            if (c.mode == FaultMode::CallThrows) throw ui::UnexpectedInteraction("the file services gave up");
            return true;
        });
        saved = false;
        try {
            saved = c.saveAs ? v.SaveGameAs() : v.SaveGame();
        } catch (const ui::ProgramExit&) {
        } catch (const ui::UnexpectedInteraction&) {
        }
        // The number of file-service calls the run made.
        return calls;
    };

    // The run with no fault must save.
    const int calls = run(0);
    ASSERT_TRUE(saved);
    const FolderFiles after = FilesIn(universe);
    // A floor on the call count, so the loop below covers many calls.
    EXPECT_GT(calls, c.saveAs ? 40 : 30);
    // Each call from 1 to the total is made to fail in turn.
    for (int k = 1; k <= calls; ++k) {
        SCOPED_TRACE("fault at call " + std::to_string(k));
        run(k);
        const FolderFiles now = FilesIn(universe);
        // Save As moves the counter of gridlet.ggr on, also when it fails.
        if (c.saveAs && saved) {  // only gridlet.ggr failed, which the save does not need
            // Only gridlet.ggr failed. The folder matches the full save, gridlet.ggr aside.
            EXPECT_EQ(Differences(now, after, false), "");
        } else if (c.saveAs) {
            // A failed Save As matches the start, gridlet.ggr aside, and the game keeps its
            // previous save.
            EXPECT_EQ(Differences(now, before, false), "");
            EXPECT_EQ(v.m_savePath, kept);
            EXPECT_EQ(v.m_hasSaveEntry, 1);
        } else if (saved) {
            // Save succeeded: the folder matches the full save.
            EXPECT_EQ(Differences(now, after), "");
        } else {
            // A failed Save leaves the folder either as it was before or as the full save left it,
            // never a mix.
            EXPECT_TRUE(now == before || now == after)
                << "the save half replaced: " << Differences(now, before);
        }
    }
}

std::string FaultCaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    // Indexed by the enum's value; the order matches FaultMode.
    static const char* const kModes[] = {"Fails", "HostGivesUp", "CallThrows"};
    // For example {false, CallThrows} gives "SaveCallThrows".
    return std::string(info.param.saveAs ? "SaveAs" : "Save") + kModes[static_cast<int>(info.param.mode)];
}

// Each command with each mode: six cases.
INSTANTIATE_TEST_SUITE_P(
    EveryCall, SaveFaultTest,
    ::testing::Values(FaultCase{true, FaultMode::Fails}, FaultCase{true, FaultMode::HostGivesUp},
                      FaultCase{true, FaultMode::CallThrows}, FaultCase{false, FaultMode::Fails},
                      FaultCase{false, FaultMode::HostGivesUp}, FaultCase{false, FaultMode::CallThrows}),
    FaultCaseName);

}  // namespace
