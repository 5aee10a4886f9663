// CGridletView: the data steps of the program's start-up and the GM-records and team-names files.
#include "shell/GridletViewStartup.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <system_error>

#include "league/LeagueCheck.h"
#include "league/LeagueLogic.h"
#include "league/SaveFormat.h"
#include "league/ShippedData.h"
#include "league/ShippedReaders.h"
#include "platform/DurableFiles.h"
#include "platform/FolderLock.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "platform/Paths.h"
#include "shell/NameBlocks.h"

namespace fs = std::filesystem;

namespace {

constexpr unsigned kErrorBox = ui::MbOk | ui::MbIconError;

// The failure path of the start-up: the shell's window work goes first, then the message, then the
// program ends with exit code 1. The message box only says what to do; the line on standard error
// names the folder or file and what the system said about it, for whoever reads the terminal.
[[noreturn]] void FailStartUp(CGridletView::StartupWindow* window, std::string_view text,
                              std::string_view caption, const std::string& detail) {
    std::cerr << "turfwright: " << detail << '\n';
    if (window) window->CloseBeforeFailure();
    ui::MessageBox(text, caption, kErrorBox);
    ui::EndProgram(1);
}

std::string SystemText(std::errc code) {
    return std::make_error_code(code).message();
}

// Why a file cannot be read, in the system's words; empty when it opens and reads to its end.
std::string WhyUnreadable(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec) return ec.message();
    if (fs::is_directory(status)) return SystemText(std::errc::is_a_directory);
    if (!fs::is_regular_file(status)) return "not a regular file";  // never opened: a pipe would block
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return std::generic_category().message(errno);
    char buffer[4096];
    while (std::fread(buffer, 1, sizeof buffer, file) > 0) {
    }
    const int error = std::ferror(file) ? errno : 0;
    std::fclose(file);
    return error ? std::generic_category().message(error) : std::string();
}

// Why a folder is not there to use: the system's reason, or "Not a directory" for anything else.
std::string WhyNoFolder(const fs::path& folder) {
    std::error_code ec;
    static_cast<void>(fs::status(folder, ec));  // only its error is wanted
    if (ec) return ec.message();
    return SystemText(std::errc::not_a_directory);
}

// The first folder on the way to this path that exists as something other than a folder (the file
// that stops the path being made); empty when there is none.
fs::path BlockingFile(const fs::path& path) {
    fs::path partial;
    for (const fs::path& part : path) {
        partial /= part;
        std::error_code ec;
        const fs::file_status status = fs::status(partial, ec);
        if (ec) return {};
        if (!fs::is_directory(status)) return partial;
    }
    return {};
}

// Why the universe folder could not be made, from the error of making it.
std::string WhyNotCreated(const fs::path& folder, std::error_code ec) {
    std::string why = ec ? ec.message() : WhyNoFolder(folder);
    if (const fs::path file = BlockingFile(folder); !file.empty())
        why += " (" + file.string() + " is a file, not a folder)";
    return why;
}

[[noreturn]] void FailCreation() {
    ui::MessageBox(kCreateDataFilesText, kCreateDataFilesCaption, kErrorBox);
    ui::EndProgram(1);
}

// A folder path without one trailing separator ("/opt/turfwright/" names "/opt/turfwright").
fs::path WithoutTrailingSeparator(const fs::path& folder) {
    std::string text = folder.native();
    if (text.size() > 1 && text.back() == '/') text.pop_back();
    return fs::path(text);
}

// Exists in any form: a file that exists but cannot be read is not a missing file.
bool Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec)) && fs::exists(path, ec);
}

// What reading one of the start-up's files came to; for a failure, why, in a few words.
struct ReadResult {
    sys::ReadStatus status;
    std::string problem;
};

ReadResult Damaged(const fs::path& path, std::string_view why) {
    return {sys::ReadStatus::Corrupted, path.string() + ": " + std::string(why)};
}

// Loads a whole file for reading; Missing when it does not exist, Corrupted when it exists but is not
// a readable regular file.
ReadResult LoadFile(const fs::path& path, DataReader& reader) {
    if (!Exists(path))
        return {sys::ReadStatus::Missing,
                path.string() + ": " + SystemText(std::errc::no_such_file_or_directory)};
    if (reader.Load(path)) return {sys::ReadStatus::Ok, {}};
    const std::string why = WhyUnreadable(path);
    return Damaged(path, why.empty() ? "cannot be read" : why);
}

// The magic a damaged file lacks, as the reason for refusing it.
std::string NotStartingWith(const char* magic) {
    return "does not start with \"" + std::string(magic) + "\"";
}

std::string CutAtZero(std::string text) {
    if (auto z = text.find('\0'); z != std::string::npos) text.resize(z);
    return text;
}

enum class Replaced { Ok, Failed, NotCreated };

// Writes a data file through the league logic object into a temporary file beside the target, then
// puts it in place of the old one. Failed (a write, the sync or the folder flush failed) and
// NotCreated (the file cannot be created or put in place) leave the old file untouched.
Replaced WriteReplacing(CLeagueLogic& logic, const fs::path& target,
                        const std::function<void(DataWriter&)>& body) {
    if (target.empty()) return Replaced::NotCreated;
    sys::ReplacingFile file(target);
    if (!file.File()) return Replaced::NotCreated;
    DataWriter out(logic, file.File());
    body(out);
    out.Flush();
    switch (file.Commit()) {
        case sys::ReplacingFile::Result::Ok:
            return Replaced::Ok;
        case sys::ReplacingFile::Result::NotReplaced:
            return Replaced::NotCreated;  // the new file could not be put in place
        case sys::ReplacingFile::Result::NotWritten:
        case sys::ReplacingFile::Result::NotFlushed:  // in place, but the folder could not be flushed
            break;
    }
    return Replaced::Failed;
}

// Rewrites gridlet.ggr or gridlet.gni and reports what failed: a failed write with the full-disk
// message (the flag is cleared first, so that no failure passes silently), a file that cannot be
// created with its own message, after which the program ends, or, when the caller has to clear up
// first, *mustEnd is set.
bool RewriteFile(CLeagueLogic& logic, const fs::path& target, bool* mustEnd,
                 const std::function<void(DataWriter&)>& body) {
    logic.m_diskFullShown = 0;
    switch (WriteReplacing(logic, target, body)) {
        case Replaced::Ok:
            return true;
        case Replaced::Failed:
            ReportWriteFailure(logic);
            return false;
        case Replaced::NotCreated:
            break;
    }
    if (!mustEnd) FailCreation();
    ui::MessageBox(kCreateDataFilesText, kCreateDataFilesCaption, kErrorBox);
    *mustEnd = true;
    return false;
}

// True when the install folder holds any schedule template (sch<teams>.gdt).
bool TemplatesInstalled(const fs::path& installFolder) {
    std::error_code ec;
    for (const fs::directory_entry& e : fs::directory_iterator(installFolder, ec)) {
        const std::string name = e.path().filename().string();
        if (name.size() > 7 && name.rfind("sch", 0) == 0 && name.ends_with(".gdt") &&
            std::all_of(name.begin() + 3, name.end() - 4, [](char c) { return c >= '0' && c <= '9'; }))
            return true;
    }
    return false;
}

// True when the install folder can schedule every season of the table's league: the first season
// from the shipped schedule's rows, one a team, and each team count the franchises reach from its
// template. A shipped schedule that is missing or damaged itself is left for New Game to report, and
// an install folder without templates is not asked for them.
bool ScheduledByInstall(const fs::path& installFolder, std::span<const TeamNameEntry> table) {
    if (installFolder.empty()) return true;
    int rows = 0;
    const int firstSeason = FirstSeasonTeamCount(table);
    if (shipped::ReadScheduleRowCount(installFolder / shipped::kScheduleFileName, rows) ==
            sys::ReadStatus::Ok &&
        rows < firstSeason)
        return false;
    if (!TemplatesInstalled(installFolder)) return true;
    std::vector<shipped::Franchise> franchises;
    for (const TeamNameEntry& e : table)
        franchises.push_back({(e.conference - 1) * kDivisionsPerConference + e.division - 1, e.entryYear});
    for (int teams : shipped::ReachableTeamCounts(franchises)) {
        if (shipped::ReadScheduleRowCount(installFolder / shipped::TemplateFileName(teams), rows) ==
            sys::ReadStatus::Missing)
            return false;
    }
    return true;
}

// ---- name counts, gridlet.ggr and the team names, as the start-up reads them ---------------------------

// The counts of one name library's blocks; nullopt, with the library and the reason in problem, when
// the library cannot be loaded or one of its counts lies outside its block's range.
std::optional<std::vector<int>> LibraryCounts(const fs::path& path, std::span<const NameBlock> blocks,
                                              std::string& problem) {
    sys::NameLibrary library;
    if (!library.Load(path)) {
        const std::string why = WhyUnreadable(path);
        problem = path.string() + ": " + (why.empty() ? "not a name library, or damaged" : why);
        return std::nullopt;
    }
    std::optional<std::vector<int>> counts = ReadNameBlockCounts(library, blocks);
    if (!counts) {
        for (const NameBlock& block : blocks) {
            if (ReadNameBlockCounts(library, std::span(&block, 1))) continue;
            problem = path.string() + ": string " + std::to_string(block.countId) + " holds \"" +
                      library.String(block.countId) + "\", not a count from 1 to " +
                      std::to_string(block.maxCount);
            break;
        }
    }
    return counts;
}

bool ReadNameCountsOf(CGridletView& view, std::string& problem) {
    const auto first = LibraryCounts(view.m_firstNamesDll, kFirstNameBlocks, problem);
    if (!first) return false;
    const auto last = LibraryCounts(view.m_lastNamesDll, kLastNameBlocks, problem);
    if (!last) return false;
    std::copy(first->begin(), first->end(), view.m_nameCounts.begin());
    std::copy(last->begin(), last->end(),
              view.m_nameCounts.begin() + static_cast<std::ptrdiff_t>(first->size()));
    return true;
}

ReadResult ReadGMRecords(CGridletView& view) {
    DataReader in;
    const fs::path& path = view.m_gmRecordsPath;
    ReadResult loaded = LoadFile(path, in);
    if (loaded.status == sys::ReadStatus::Missing) {
        view.m_gmRecords.fill(GMRecordEntry{});
        view.m_saveCounter = 1;
        view.m_nextGameLogNumber = 1;
        view.m_nextBoxScoreNumber = 1;
        view.m_optNoEMail = 0;
        view.m_optReserved = 0;
        return loaded;
    }
    if (loaded.status == sys::ReadStatus::Corrupted) return loaded;
    if (!in.Magic(kGMRecordsMagic)) return Damaged(path, NotStartingWith(kGMRecordsMagic));

    std::array<GMRecordEntry, kGMRecordRows> rows;
    for (GMRecordEntry& row : rows) {
        row.name = CutAtZero(in.CountedText(kGMNameBuffer));
        row.rating = in.Word();
        row.year = in.Word();
        row.level = in.Word();
        row.team = in.Word();
        row.date = CutAtZero(in.CountedText(kGMDateBuffer));
    }
    const int saveCounter = in.Wide();
    const int gameLogNumber = in.Wide();
    const int boxScoreNumber = in.Wide();
    std::array<int, 7> options{};
    for (int& option : options) option = in.Word();
    if (in.Failed()) return Damaged(path, "cut short, or a name or date too long for its buffer");

    view.m_gmRecords = rows;
    view.m_saveCounter = saveCounter;
    view.m_nextGameLogNumber = gameLogNumber;
    view.m_nextBoxScoreNumber = boxScoreNumber;
    view.m_optGameLogs = options[0];
    view.m_optBoxScores = options[1];
    view.m_optBetting = options[2];
    view.m_optAutoSave = options[3];
    view.m_optScoutsManage = options[4];
    view.m_optNoEMail = options[5];
    view.m_optReserved = options[6];
    view.ClampOptions();  // a damaged file's values are kept within the options' ranges
    return {sys::ReadStatus::Ok, {}};
}

ReadResult ReadTeamNames(CGridletView& view, const fs::path& path) {
    DataReader in;
    ReadResult loaded = LoadFile(path, in);
    if (loaded.status != sys::ReadStatus::Ok) return loaded;
    if (DataReader probe = in; !probe.Magic(kTeamNamesMagic))
        return Damaged(path, NotStartingWith(kTeamNamesMagic));
    std::optional<std::vector<TeamNameEntry>> table = ReadTeamNameTable(in);
    if (!table) return Damaged(path, "cut short, or a count, name or division out of range");
    // The standings cannot rank a first-season division of fewer than 5 or more than 7 teams.
    if (!FirstSeasonDivisionsRankable(*table))
        return Damaged(path, "a division of the first season holds fewer than 5 or more than 7 teams");
    // New Game starts in the first season: a year whose saves Load takes, with every season ahead.
    if (const int first = FirstSeason(*table); first < kFirstSeasonMin || first > kFirstSeasonMax)
        return Damaged(path, "the first season " + std::to_string(first) + " lies outside " +
                                 std::to_string(kFirstSeasonMin) + " to " + std::to_string(kFirstSeasonMax));
    // The user's file must also fit the shipped schedules (the build checks that the shipped names
    // do: where those disagree, the install itself is damaged and New Game reports the schedule).
    const bool shippedNames = !view.m_installFolder.empty() && path.parent_path() == view.m_installFolder;
    if (!shippedNames && !ScheduledByInstall(view.m_installFolder, *table))
        return Damaged(path,
                       "the first season or a later one has more teams than the shipped schedules hold");
    SetTeamNameTable(view, *table);
    return {sys::ReadStatus::Ok, {}};
}

}  // namespace

// ---- start-up ------------------------------------------------------------------------------------

void CGridletView::StartUp(const fs::path& installFolder, const fs::path& universeFolder,
                           StartupWindow* window) {
    // The install folder, in place of the registry's "Full Path".
    m_installFolder = WithoutTrailingSeparator(installFolder);
    std::error_code ec;
    if (m_installFolder.empty()) {
        FailStartUp(window, kNotInstalledText, kReinstallCaption,
                    "no install folder: give " + std::string(sys::kInstallDirOption) + " or set " +
                        std::string(sys::kInstallDirVariable));
    }
    if (!fs::is_directory(m_installFolder, ec)) {
        FailStartUp(window, kNotInstalledText, kReinstallCaption,
                    "install folder " + m_installFolder.string() + ": " + WhyNoFolder(m_installFolder));
    }

    // Paths. The universe folder is the user's own data folder; it is made here when it is new.
    m_universeFolder = WithoutTrailingSeparator(universeFolder);
    m_firstNamesDll = m_installFolder / kFirstNamesFile;
    m_lastNamesDll = m_installFolder / kLastNamesFile;
    m_collegeNamesDll = m_installFolder / kCollegeNamesFile;
    if (m_universeFolder.empty()) {
        FailStartUp(window, kCreateDataFilesText, kCreateDataFilesCaption,
                    "no universe folder: give " + std::string(sys::kUniverseDirOption) + " or set " +
                        std::string(sys::kUniverseDirVariable) + ", XDG_DATA_HOME or HOME");
    }
    fs::create_directories(m_universeFolder, ec);
    if (std::error_code isFolder; !fs::is_directory(m_universeFolder, isFolder)) {
        FailStartUp(window, kCreateDataFilesText, kCreateDataFilesCaption,
                    "cannot create the universe folder " + m_universeFolder.string() + ": " +
                        WhyNotCreated(m_universeFolder, ec));
    }

    // One program at a time in the universe folder: its lock comes before anything in it is read.
    switch (m_universeLock.Acquire(m_universeFolder)) {
        case sys::FolderLock::Result::Held:
            break;
        case sys::FolderLock::Result::InUse:
            FailStartUp(window, UniverseInUseText(m_universeFolder), kUniverseInUseCaption,
                        "the universe folder " + m_universeFolder.string() +
                            " is in use by another program (it holds " +
                            (m_universeFolder / sys::kFolderLockFile).string() + ")");
        case sys::FolderLock::Result::Failed:
            FailStartUp(window, kCreateDataFilesText, kCreateDataFilesCaption,
                        "cannot lock the universe folder: " + m_universeLock.Why());
    }

    // Defaults.
    m_hasSaveEntry = 0;
    m_gameActive = 0;
    m_saveCounter = 1;
    m_optBoxScores = 0;
    m_optBetting = 1;
    m_optAutoSave = 1;
    m_optGameLogs = 0;
    m_optScoutsManage = 1;
    m_optNoEMail = 0;
    m_teamCount = 0;
    m_seasonComplete = 0;
    m_eMailWaiting = 0;
    m_eMail2Waiting = 0;
    m_taskListHidden = 0;

    if (std::string problem; !ReadNameCountsOf(*this, problem))
        FailStartUp(window, kLoadLibraryText, kLoadLibraryCaption, "name library " + problem);

    m_gmRecordsPath = m_universeFolder / kGMRecordsFile;
    if (ReadResult records = ReadGMRecords(*this); records.status == sys::ReadStatus::Corrupted)
        FailStartUp(window, kGMRecordsCorruptedText, kReinstallCaption, "GM records " + records.problem);

    // The user's edited names, else the shipped ones; gridlet.gni stays the path the editor writes.
    m_teamNamesPath = m_universeFolder / kTeamNamesFile;
    ReadResult names = ReadTeamNames(*this, m_teamNamesPath);
    if (names.status == sys::ReadStatus::Missing) {
        names = ReadTeamNames(*this, m_installFolder / kShippedTeamNamesFile);
        if (names.status == sys::ReadStatus::Missing) {
            FailStartUp(window, kTeamNamesMissingText, kReinstallCaption,
                        "team names: neither " + m_teamNamesPath.string() + " nor " + names.problem);
        }
    }
    if (names.status == sys::ReadStatus::Corrupted)
        FailStartUp(window, kTeamNamesCorruptedText, kReinstallCaption, "team names " + names.problem);

    const std::vector<TeamNameEntry> table = TeamNameTableOf(*this);
    m_teamCount = FirstSeasonTeamCount(table);

    m_catalogueExists = std::ifstream(m_universeFolder / kCatalogueFile, std::ios::binary).is_open() ? 1 : 0;
}

std::string UniverseInUseText(const fs::path& universeFolder) {
    return "The universe folder " + universeFolder.string() +
           " is in use by another Turfwright program. Close that program, then start the game again.";
}

bool CGridletView::ReadNameCounts() {
    std::string problem;
    return ReadNameCountsOf(*this, problem);
}

// ---- gridlet.ggr ---------------------------------------------------------------------------------

sys::ReadStatus CGridletView::ReadGMRecordsFile() {
    return ReadGMRecords(*this).status;
}

bool CGridletView::WriteGMRecordsFile(bool* mustEnd) {
    return RewriteFile(m_leagueLogic, m_gmRecordsPath, mustEnd, [this](DataWriter& out) {
        out.Magic(kGMRecordsMagic);
        for (const GMRecordEntry& row : m_gmRecords) {
            // Cut to what the reader's buffers hold, so the file always reads back.
            out.CountedText(std::string_view(row.name).substr(0, kGMNameBuffer - 1));
            out.Word(row.rating);
            out.Word(row.year);
            out.Word(row.level);
            out.Word(row.team);
            out.CountedText(std::string_view(row.date).substr(0, kGMDateBuffer - 1));
        }
        out.Wide(m_saveCounter);
        out.Wide(m_nextGameLogNumber);
        out.Wide(m_nextBoxScoreNumber);
        for (int option : {m_optGameLogs, m_optBoxScores, m_optBetting, m_optAutoSave, m_optScoutsManage,
                           m_optNoEMail, m_optReserved})
            out.Word(option);
    });
}

// ---- gridlet.gni and nicks.gdt -----------------------------------------------------------------------

sys::ReadStatus CGridletView::ReadTeamNamesFile(const fs::path& path) {
    return ReadTeamNames(*this, path).status;
}

bool CGridletView::WriteTeamNamesFile() {
    const std::vector<TeamNameEntry> table = TeamNameTableOf(*this);
    return RewriteFile(m_leagueLogic, m_teamNamesPath, nullptr,
                       [&table](DataWriter& out) { WriteTeamNameTable(out, table); });
}

std::vector<TeamNameEntry> TeamNameTableOf(const CGridletView& view) {
    const int count = std::clamp(view.m_teamNameCount, 0, kMaxTeamNames);
    std::vector<TeamNameEntry> table(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i] = {view.m_cities[i],     view.m_nicknames[i], view.m_abbreviations[i],
                    view.m_conference[i], view.m_division[i],  view.m_entryYear[i]};
    }
    return table;
}

void SetTeamNameTable(CGridletView& view, std::span<const TeamNameEntry> table) {
    const std::size_t count = std::min<std::size_t>(table.size(), kMaxTeamNames);
    for (std::size_t i = 0; i < static_cast<std::size_t>(kMaxTeamNames); ++i) {
        const TeamNameEntry e = i < count ? table[i] : TeamNameEntry{"", "", "", 0, 0, 0};
        view.m_cities[i] = e.city;
        view.m_nicknames[i] = e.nickname;
        view.m_abbreviations[i] = e.abbreviation;
        view.m_conference[i] = e.conference;
        view.m_division[i] = e.division;
        view.m_entryYear[i] = e.entryYear;
    }
    view.m_teamNameCount = static_cast<int>(count);
}
