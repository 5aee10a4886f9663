// What the fuzz targets share: failing loudly, scratch folders, the small save, league comparison and
// the runs of Load, Save and New Game.
#include "support/FuzzSupport.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <system_error>

#include "league/Encoding.h"
#include "platform/Crt.h"
#include "platform/Host.h"
#include "platform/Paths.h"
#include "platform/TestHost.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/SavedGame.h"

namespace turf::fuzz {

namespace {

// Picks the parent folder in order: TURF_FUZZ_SCRATCH when set and non-empty, then /dev/shm when
// it is a directory this process may write, then the system temporary folder. The root's name
// carries the process id, so that fuzzing processes running side by side never share a folder.
fs::path MakeScratchRoot() {
    fs::path parent;
    if (const char* env = std::getenv("TURF_FUZZ_SCRATCH"); env && *env) {
        parent = env;
    } else {
        std::error_code ec;
        parent = fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0
                     ? fs::path("/dev/shm")
                     : fs::temp_directory_path();
    }
    fs::path root = parent / ("turf-fuzz-" + std::to_string(::getpid()));
    std::error_code ec;
    // Clears a folder left under the same name before making it anew. The error_code overloads
    // clear ec on success, so only a failure of create_directories reaches Fail.
    fs::remove_all(root, ec);
    fs::create_directories(root, ec);
    if (ec) Fail("cannot make the scratch folder " + root.string());
    return root;
}

// The function-local statics make the root once, on the first call, and register its removal once,
// after it exists. Fail uses std::abort, which runs no atexit handler, so a run that finds a fault
// leaves its scratch folder in place.
const fs::path& ScratchRoot() {
    // Never destroyed, so that the exit handler can still name the folder it removes.
    static const fs::path* const root = new fs::path(MakeScratchRoot());
    [[maybe_unused]] static const int removed = std::atexit([] {
        std::error_code ec;
        fs::remove_all(*root, ec);
    });
    return *root;
}

// Compares `count` ints of two blocks, the ints `skip` says to pass over aside.
template <class Skip>
void ExpectSameInts(const std::int32_t* a, const std::int32_t* b, std::size_t count, std::string_view block,
                    std::string_view what, Skip skip) {
    // Stops at the first int that differs and is not skipped; Fail aborts, so a report names one
    // difference only.
    for (std::size_t i = 0; i < count; ++i) {
        if (skip(i) || a[i] == b[i]) continue;
        Fail(std::string(what) + ": " + std::string(block) + " int " + std::to_string(i) + " was " +
             std::to_string(a[i]) + ", reads back as " + std::to_string(b[i]));
    }
}

// Treats the `count` records as one run of ints, `width` to a record, so int i belongs to field i
// % width. For example, with width 10, int 23 is field 3 of row 2 and is skipped only when 3 is in
// skipFields.
template <class Record>
void ExpectSameRows(const Record* a, const Record* b, int count, std::string_view block,
                    std::string_view what, const std::vector<int>& skipFields = {}) {
    // An empty block may have no array at all, so a zero count passes before the null check.
    if (count == 0) return;
    Expect(a && b, std::string(what) + ": " + std::string(block) + " is missing");
    const std::size_t width = std::tuple_size_v<Record>;
    ExpectSameInts(a[0].data(), b[0].data(), width * static_cast<std::size_t>(count), block, what,
                   [&](std::size_t i) {
                       return std::find(skipFields.begin(), skipFields.end(), static_cast<int>(i % width)) !=
                              skipFields.end();
                   });
}

// Called before each row comparison, which reads both arrays with the first view's count alone.
void ExpectSameCount(int a, int b, std::string_view block, std::string_view what) {
    if (a != b)
        Fail(std::string(what) + ": " + std::string(block) + " count was " + std::to_string(a) +
             ", reads back as " + std::to_string(b));
}

// Lays out an index file: the magic, the entry count 1 as two 16-bit words (low word 1, high word
// 0), each written low byte first, then the entry's name, then the description zero-padded to fill
// kIndexEntryBytes less the name's length. The name and the description together must fit in
// kIndexEntryBytes.
void WriteIndexFile(const fs::path& file, std::string_view magic, std::string_view entryName) {
    Bytes bytes(magic.begin(), magic.end());
    for (int word : {1, 0}) {  // the count as a split pair
        const Int16Bytes b = EncodeInt16(word);
        bytes.push_back(b.low);
        bytes.push_back(b.high);
    }
    const std::string description = "Week 1 game";
    bytes.insert(bytes.end(), entryName.begin(), entryName.end());
    Bytes text(kIndexEntryBytes - entryName.size(), 0);
    std::copy(description.begin(), description.end(), text.begin());
    bytes.insert(bytes.end(), text.begin(), text.end());
    WriteBytes(file, bytes);
}

// The shipped-file messages a damaged file of the install folder may end the program with.
const std::map<std::string, std::vector<std::string>, std::less<>>& ShippedFailures() {
    // std::less<> lets find take a string_view without building a string. Each file maps to every
    // text it may end the program with; prefs.gdt accepts either capitalisation of its message.
    static const std::map<std::string, std::vector<std::string>, std::less<>> failures = {
        {"players.gdt",
         {"The data file containing player records is missing", "The Player database has been corrupted"}},
        {"prefs.gdt",
         {"The Team Preferences database has been corrupted",
          "The team preferences database has been corrupted"}},
        {"stadium.gdt", {"The Stadium database has been corrupted"}},
        {"schedu.gdt", {"The schedule database has been corrupted"}},
        {kTeamNamesFile, {std::string(kTeamNamesCorruptedText)}},
    };
    return failures;
}

// Joins every message the host showed as " [caption: text]", so that a fault report shows what the
// program said, or " [no message]" when it said nothing.
std::string Describe(const ui::TestHost& host) {
    std::string text;
    for (const ui::TestHost::Shown& m : host.Messages()) text += " [" + m.caption + ": " + m.text + "]";
    return text.empty() ? " [no message]" : text;
}

}  // namespace

// Aborting, rather than exiting, makes the fuzzer keep the input as a crash.
void Fail(const std::string& what) {
    std::fprintf(stderr, "\nFUZZ FAULT: %s\n", what.c_str());
    std::fflush(stderr);
    std::abort();
}

// An empty `sub` gives the root itself; otherwise the subfolder is made on each call, and one that
// already exists is no error.
fs::path Scratch(std::string_view sub) {
    if (sub.empty()) return ScratchRoot();
    fs::path folder = ScratchRoot() / std::string(sub);
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) Fail("cannot make the scratch folder " + folder.string());
    return folder;
}

// A symbolic link at the target is removed first, so that the write replaces the link rather than
// going through it into the file it points to. The install folder of FuzzNewGame holds links to
// the staged files, which this keeps unchanged.
void WriteBytes(const fs::path& file, std::span<const std::uint8_t> bytes) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(file, ec))) fs::remove(file, ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    out.close();
    // Checked after close, so that a failure to open, write or flush ends the run.
    if (!out) Fail("cannot write " + file.string());
}

// istreambuf_iterator reads every byte as it is, skipping no whitespace.
Bytes ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) Fail("cannot read " + file.string());
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An empty TURF_STAGE_DIR counts as unset.
fs::path StageDir() {
    if (const char* env = std::getenv("TURF_STAGE_DIR"); env && *env) return env;
    return sys::ExecutablePath().parent_path() / sys::kInstallBesideExecutable;
}

// ---- saved games --------------------------------------------------------------------------------------

void FillSmallLeague(CGridletView& view) {
    // One season's honors, two scouts and two coaches, and three players.
    constexpr int kPlayers = 3, kStaff = 2, kHonors = kHonorsPerSeason;  // one season's honors
    view.m_pPlayers = std::make_unique<PlayerRecord[]>(kPlayers);
    view.m_playerCount = kPlayers;
    for (int p = 0; p < kPlayers; ++p) {
        PlayerRecord& r = view.m_pPlayers[p];
        r[pl::kId] = p + 1;
        r[pl::kPosition] = p + 1;
        r[pl::kTeam] = p == 0 ? kTeamCodeFreeAgent : p;  // the last two play for teams 1 and 2
        r[pl::kBirthYear] = 1975;
        r[pl::kExperience] = 2;
        // Zeroes every career total from kCarPassYds through kCarPuntYds before player 0's pairs
        // are set below.
        for (int f = pl::kCarPassYds; f <= pl::kCarPuntYds; ++f) r[f] = 0;
    }
    // Career totals that need both words of their pairs, down to the lowest pair a file holds.
    const int totals[] = {40000, -40000, 1 << 29, kMinSplitValue};
    // Pairs each entry of totals with a split field, so kPlayerSplitFields must have no more than
    // four entries. Field f takes the value and f + 1 takes its high word as EncodeSplitPair gives
    // it, as a file would carry it.
    for (std::size_t k = 0; k < kPlayerSplitFields.size(); ++k) {
        const int f = kPlayerSplitFields[k];
        view.m_pPlayers[0][f] = totals[k];
        view.m_pPlayers[0][f + 1] = EncodeSplitPair(totals[k]).high;
    }

    view.m_pGameInfo = std::make_unique<CGameInfo>();
    CGameInfo& g = *view.m_pGameInfo;
    g[gi::kYear] = 2000;
    g[gi::kStage] = kStageExhibition;
    g[gi::kWeek] = 1;
    g[gi::kNextPlayerId] = kPlayers + 1;
    g[gi::kHumanTeam] = 0;
    // The league object's team count and human team agree with the view's own, set below, since
    // ExpectSameLeague compares the view's fields after a reload.
    g[gi::kTeamCount] = 30;
    g[gi::kSalaryCap] = 515;
    g[gi::kMinSalary] = 16;
    g[gi::kFinance] = 123456;
    g[gi::kFinance + 1] = -70000;
    view.m_teamCount = 30;
    view.m_humanTeam = 0;

    view.m_pScouts = std::make_unique<ScoutRecord[]>(kStaff);
    view.m_scoutCount = kStaff;
    view.m_pCoaches = std::make_unique<CoachRecord[]>(kStaff);
    view.m_coachCount = kStaff;
    for (int s = 0; s < kStaff; ++s) {
        view.m_pScouts[s][0] = s + 1;
        view.m_pCoaches[s][0] = s + 1;
    }
    // make_unique<T[]>(n) value-initializes, so every int not set here is zero.
    view.m_pHonors = std::make_unique<HonorRecord[]>(kHonors);
    view.m_honorCount = kHonors;
    view.m_pHonors[0][0] = 2000;
    // Stadiums and team statistics always have kMaxTeams rows, matching the fixed row count
    // ExpectSameLeague compares them by.
    view.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
    view.m_pStadiums[0][0] = 1;
    view.m_pTeamStats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
    // Every team the same plan, within the ranges a game plan keeps.
    view.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
    constexpr std::array<int, kGamePlanInts> kPlan = {60, 50, 40, 30, 60, 50, 40, 30, 60, 40, 20, 10,
                                                      70, 30, 10, 5,  50, 10, 40, 25, 15, 10, 10, 15,
                                                      15, 20, 15, 15, 10, 50, 50, 50, 50, 50};
    // Every team's plan is the same 34 values, copied through the pointer GamePlan returns.
    for (int t = 0; t < kMaxTeams; ++t) std::copy(kPlan.begin(), kPlan.end(), view.m_pTeamPrefs->GamePlan(t));
    // One exhibition game, played: team 0 at home to team 1.
    view.m_pSchedule = std::make_unique<CSchedule>();
    std::int32_t* home = view.m_pSchedule->Slot(0, 0);
    std::int32_t* away = view.m_pSchedule->Slot(1, 0);
    // Both slots carry the same week and mirrored scores, 17 to 10 for the home side. Opponents
    // are written as team index plus one: team 0 faces 2 and team 1 faces 1.
    home[ss::kWeek] = away[ss::kWeek] = 1;
    away[ss::kAway] = 1;
    home[ss::kOpponent] = 2;
    away[ss::kOpponent] = 1;
    home[ss::kOwnScore] = away[ss::kOppScore] = 17;
    home[ss::kOppScore] = away[ss::kOwnScore] = 10;
    home[ss::kRating] = away[ss::kRating] = 1;

    view.m_pGenMgr = std::make_unique<CGenMgr>();
    const std::string name = "Pat Doe";
    // The last int holds the name's length; the name is zero-filled first so that no byte after it
    // is left unset.
    view.m_pGenMgr->v = {3, 1, -200, static_cast<int>(name.size())};
    view.m_pGenMgr->name.fill('\0');
    std::copy(name.begin(), name.end(), view.m_pGenMgr->name.begin());
    view.m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(1);
    view.m_seasonHistoryCount = 1;
    view.m_pSeasonHistory[0][0] = 2000;
    view.m_pFranchiseTotals = std::make_unique<FranchisePlayerTotals[]>(1);
    view.m_franchiseTotalsCount = 1;
    view.m_pFranchiseTotals[0][ft::kPassYds] = 50000;
    // Set as the file carries it; ExpectSameLeague skips this high-word field.
    view.m_pFranchiseTotals[0][ft::kPassYdsHigh] = EncodeSplitPair(50000).high;
    view.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(1);
    view.m_hallOfFameCount = 1;
    view.m_pHallOfFame[0][0] = 1;
    view.m_pHallOfFame[0][hf::kVotePercent] = 85;
    view.m_gameActive = 1;
}

// AllowAnyMessage records a writer's message instead of ending the run, and the write must then
// show none. Both index files take the save's file name as their one entry.
void WriteSmallSave(const fs::path& base) {
    ui::TestHost host;
    host.AllowAnyMessage();
    ui::ScopedHost scoped(host);
    CGridletView view;
    FillSmallLeague(view);
    Expect(view.WriteSaveFiles(base, true).complete && host.Messages().empty(),
           "the small save cannot be written:" + Describe(host));
    const std::string name = base.filename().string();
    WriteIndexFile(SaveFilePath(base, SaveFile::GameLogIndex), FormatOf(SaveFile::GameLogIndex).magic, name);
    WriteIndexFile(SaveFilePath(base, SaveFile::BoxScoreIndex), FormatOf(SaveFile::BoxScoreIndex).magic,
                   name);
}

// Each count is compared before its rows, because the row comparison reads both arrays with a's
// count.
void ExpectSameLeague(const CGridletView& a, const CGridletView& b, std::string_view what) {
    ExpectSameCount(a.m_teamCount, b.m_teamCount, "team", what);
    ExpectSameCount(a.m_humanTeam, b.m_humanTeam, "human team", what);
    ExpectSameCount(a.m_playerCount, b.m_playerCount, "player", what);
    ExpectSameRows(a.m_pPlayers.get(), b.m_pPlayers.get(), a.m_playerCount, "players", what);
    Expect(a.m_pGameInfo && b.m_pGameInfo, std::string(what) + ": the league object is missing");
    const CGameInfo& ga = *a.m_pGameInfo;
    const CGameInfo& gb = *b.m_pGameInfo;
    // For example, the int at gi::kCareerRecords + 2 * kCareerRecordInts + rb::kCarValueHigh is
    // skipped, while every other int of the league object is compared.
    ExpectSameInts(ga.v.data(), gb.v.data(), ga.v.size(), "league object", what, [](std::size_t i) {
        // A career record's int 3 holds the high word of int 2 as the file had it.
        const int at = static_cast<int>(i) - gi::kCareerRecords;
        return at >= 0 && at < gi::kCareerRecordCount * gi::kCareerRecordInts &&
               at % gi::kCareerRecordInts == rb::kCarValueHigh;
    });
    ExpectSameCount(a.m_scoutCount, b.m_scoutCount, "scout", what);
    ExpectSameRows(a.m_pScouts.get(), b.m_pScouts.get(), a.m_scoutCount, "scouts", what);
    ExpectSameCount(a.m_coachCount, b.m_coachCount, "coach", what);
    ExpectSameRows(a.m_pCoaches.get(), b.m_pCoaches.get(), a.m_coachCount, "coaches", what);
    ExpectSameCount(a.m_honorCount, b.m_honorCount, "honor", what);
    ExpectSameRows(a.m_pHonors.get(), b.m_pHonors.get(), a.m_honorCount, "honors", what);
    ExpectSameRows(a.m_pStadiums.get(), b.m_pStadiums.get(), kMaxTeams, "stadiums", what);
    ExpectSameRows(a.m_pTeamStats.get(), b.m_pTeamStats.get(), kMaxTeams, "team statistics", what);
    // Checked before the blocks below are dereferenced.
    Expect(a.m_pTeamPrefs && b.m_pTeamPrefs && a.m_pSchedule && b.m_pSchedule && a.m_pGenMgr && b.m_pGenMgr,
           std::string(what) + ": a block is missing");
    // Team preferences, schedule and general manager are compared in full, with nothing skipped.
    ExpectSameInts(a.m_pTeamPrefs->v.data(), b.m_pTeamPrefs->v.data(), a.m_pTeamPrefs->v.size(),
                   "team preferences", what, [](std::size_t) { return false; });
    ExpectSameInts(a.m_pSchedule->v.data(), b.m_pSchedule->v.data(), a.m_pSchedule->v.size(), "schedule",
                   what, [](std::size_t) { return false; });
    ExpectSameInts(a.m_pGenMgr->v.data(), b.m_pGenMgr->v.data(), a.m_pGenMgr->v.size(), "general manager",
                   what, [](std::size_t) { return false; });
    Expect(a.m_pGenMgr->name == b.m_pGenMgr->name, std::string(what) + ": the GM's name changed");
    ExpectSameCount(a.m_seasonHistoryCount, b.m_seasonHistoryCount, "season history", what);
    ExpectSameRows(a.m_pSeasonHistory.get(), b.m_pSeasonHistory.get(), a.m_seasonHistoryCount,
                   "season history", what);
    ExpectSameCount(a.m_franchiseTotalsCount, b.m_franchiseTotalsCount, "franchise totals", what);
    // The high-word fields are skipped, since saving rewrites them from the values.
    ExpectSameRows(a.m_pFranchiseTotals.get(), b.m_pFranchiseTotals.get(), a.m_franchiseTotalsCount,
                   "franchise totals", what, {ft::kPassYdsHigh, ft::kRushYdsHigh, ft::kRecYdsHigh});
    ExpectSameCount(a.m_hallOfFameCount, b.m_hallOfFameCount, "hall of fame", what);
    ExpectSameRows(a.m_pHallOfFame.get(), b.m_pHallOfFame.get(), a.m_hallOfFameCount, "hall of fame", what);
}

void ExpectSavesAndReloads(CGridletView& view, const fs::path& base, std::string_view what) {
    ui::TestHost host;
    host.AllowAnyMessage();
    ui::ScopedHost scoped(host);
    // Messages from the save and from the load go to the same host, so either one showing a
    // message fails the run.
    const CGridletView::SaveWrite written = view.WriteSaveFiles(base, true);
    Expect(written.complete && host.Messages().empty(),
           std::string(what) + ": the game cannot be saved:" + Describe(host));
    CGridletView again;
    Expect(again.ReadSaveFiles(base) && host.Messages().empty(),
           std::string(what) + ": the game's save cannot be loaded:" + Describe(host));
    ExpectSameLeague(view, again, what);
}

// The folder, the base and the valid files are made once per process, on the first call. Each call
// writes every file of kLoadOrder again, so nothing of an earlier input survives into the next
// run.
int FuzzSaveFile(SaveFile which, std::span<const std::uint8_t> data) {
    static const fs::path folder = Scratch("save");
    static const fs::path base = folder / "00000001";
    // The valid files are indexed by the SaveFile's value, so kSaveAllFiles must exceed each value
    // in kLoadOrder.
    static const std::array<Bytes, kSaveAllFiles> valid = [] {
        WriteSmallSave(base);
        std::array<Bytes, kSaveAllFiles> files;
        for (SaveFile f : kLoadOrder) files[static_cast<std::size_t>(f)] = ReadBytes(SaveFilePath(base, f));
        return files;
    }();
    for (SaveFile f : kLoadOrder) {
        if (f == which)
            WriteBytes(SaveFilePath(base, f), data);
        else
            WriteBytes(SaveFilePath(base, f), valid[static_cast<std::size_t>(f)]);
    }

    const std::string what = "a save with this " + std::string(FormatOf(which).ext) + " file";
    ui::TestHost host;
    host.AllowAnyMessage();
    ui::ScopedHost scoped(host);
    CGridletView view;
    // ReadSaveFiles only says whether it loaded, so a refusal is read again below through
    // ReadSavedGame to learn which file failed and why.
    if (!view.ReadSaveFiles(base)) {
        // Refused: the file is named as damaged, or, when its values are in range but disagree with
        // a fact of another file (the team count, the seasons), the file that disagrees is; and no
        // game is open.
        SavedGameData d;
        const std::optional<LoadFailure> failure = ReadSavedGame(base, d);
        // `missing` must be false because every file of the save was just written.
        Expect(failure.has_value() && !failure->missing && (failure->file == which || failure->betweenFiles),
               what + " is refused, but not as damage of its own file:" +
                   (failure ? " " + std::string(FormatOf(failure->file).ext) + ", " + failure->detail : ""));
        // Exactly one message, captioned as a load error and carrying the failing file's own
        // corrupted text.
        Expect(host.Messages().size() == 1 && host.Messages()[0].caption == kGameLoadErrorCaption &&
                   host.Messages()[0].text == FormatOf(failure->file).corruptedText,
               what + " is refused with the wrong message:" + Describe(host));
        Expect(view.m_gameActive == 0 && !view.m_pPlayers && !view.m_pGameInfo,
               what + " is refused but leaves a game open");
        return 0;
    }
    Expect(host.Messages().empty(), what + " loads with a message:" + Describe(host));
    // A second base is used, so the reread save does not overwrite the files that produced this
    // view.
    ExpectSavesAndReloads(view, folder / "00000002", what);
    return 0;
}

// ---- shipped files -----------------------------------------------------------------------------------

int FuzzNewGame(std::string_view fileName, std::span<const std::uint8_t> data) {
    // An unknown file name ends the run before anything is written.
    const auto failures = ShippedFailures().find(fileName);
    Expect(failures != ShippedFailures().end(), "no shipped file " + std::string(fileName));
    // The install folder: links to the staged files, the fuzzed file in place of its link.
    static const fs::path install = [] {
        const fs::path folder = Scratch("install");
        const fs::path stage = fs::absolute(StageDir());
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(stage, ec))
            if (e.is_regular_file()) fs::create_symlink(e.path(), folder / e.path().filename(), ec);
        Expect(fs::exists(folder / "players.gdt"), "no staged install folder at " + stage.string());
        return folder;
    }();
    static const fs::path universe = Scratch("universe");
    static const fs::path saves = Scratch("new-game-save");
    // Every run starts as the first run of the program; the user's team names lie in the universe.
    std::error_code ec;
    // Emptying the universe folder each run removes what a previous run's start-up or New Game
    // left, before this run's team-names input is written there.
    for (const fs::directory_entry& e : fs::directory_iterator(universe, ec)) fs::remove_all(e.path(), ec);
    WriteBytes((fileName == kTeamNamesFile ? universe : install) / std::string(fileName), data);

    const std::string what = "a league from this " + std::string(fileName);
    ui::TestHost host;
    host.AllowAnyMessage();
    ui::ScopedHost scoped(host);
    // A fixed seed makes a replayed input take the same path.
    sys::Srand(7);
    CGridletView view;
    // Stands in for the user: takes the first franchise and a fixed name, and fails when none is
    // offered.
    view.m_newGameDialog = [](const NewGameOffer& offer) -> std::optional<NewGameSettings> {
        if (offer.teamLines.empty()) Fail("New Game offers no franchise");
        NewGameSettings settings;
        settings.teamIndex = 0;
        settings.gmName = "Pat Doe";
        return settings;
    };
    try {
        view.StartUp(install, universe);
        view.NewGame();
    } catch (const ui::ProgramExit&) {
        const std::vector<std::string>& allowed = failures->second;
        Expect(host.Messages().size() == 1 && host.Messages()[0].caption == kReinstallCaption &&
                   std::find(allowed.begin(), allowed.end(), host.Messages()[0].text) != allowed.end(),
               what + " ends the program with the wrong message:" + Describe(host));
        return 0;
    }
    // A run that did not end must leave a game open and show no message.
    Expect(view.m_gameActive == 1 && host.Messages().empty(), what + " starts no game:" + Describe(host));
    ExpectSavesAndReloads(view, saves / "00000001", what);
    return 0;
}

}  // namespace turf::fuzz
