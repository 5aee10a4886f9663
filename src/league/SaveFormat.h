// The files of a saved game: extensions, magics, exact sizes, and the messages of saving and loading.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "league/MainClass.h"

class CLeagueLogic;

// The nine data files of a save and its two optional index files.
enum class SaveFile : int {
    Players,        // .gpl
    GameInfo,       // .gga
    Staff,          // .gsc
    Honors,         // .gph
    Stadiums,       // .gst
    TeamStats,      // .gts
    TeamPrefs,      // .gpf
    GenMgr,         // .ggm
    Schedule,       // .gsh
    GameLogIndex,   // .glo
    BoxScoreIndex,  // .gbo
};
inline constexpr int kSaveDataFiles = 9;
inline constexpr int kSaveAllFiles = 11;

struct SaveFileFormat {
    SaveFile file;
    std::string_view ext;
    std::string_view magic;
    std::string_view missingText;  // empty for the optional index files
    std::string_view corruptedText;
    std::string_view creationText;  // when the file cannot be created (the nine data files)
    bool creationEndsProgram;       // a failed creation ends the program
};

const SaveFileFormat& FormatOf(SaveFile file);

// The order in which Load reads the files (index files last).
inline constexpr std::array<SaveFile, kSaveAllFiles> kLoadOrder = {
    SaveFile::Players,  SaveFile::GameInfo,     SaveFile::Staff,        SaveFile::Honors,
    SaveFile::Stadiums, SaveFile::TeamStats,    SaveFile::TeamPrefs,    SaveFile::GenMgr,
    SaveFile::Schedule, SaveFile::GameLogIndex, SaveFile::BoxScoreIndex};
// The orders of Save (league object first) and of Save As (players first).
inline constexpr std::array<SaveFile, kSaveDataFiles> kSaveOrder = {
    SaveFile::GameInfo,  SaveFile::Players,   SaveFile::Staff,    SaveFile::Honors, SaveFile::Stadiums,
    SaveFile::TeamStats, SaveFile::TeamPrefs, SaveFile::Schedule, SaveFile::GenMgr};
inline constexpr std::array<SaveFile, kSaveDataFiles> kSaveAsOrder = {
    SaveFile::Players,   SaveFile::GameInfo,  SaveFile::Staff,    SaveFile::Honors, SaveFile::Stadiums,
    SaveFile::TeamStats, SaveFile::TeamPrefs, SaveFile::Schedule, SaveFile::GenMgr};
// The order in which Delete removes a save's files.
inline constexpr std::array<SaveFile, kSaveAllFiles> kDeleteOrder = {
    SaveFile::TeamPrefs, SaveFile::Stadiums,     SaveFile::GenMgr,       SaveFile::Players,
    SaveFile::TeamStats, SaveFile::Schedule,     SaveFile::Honors,       SaveFile::GameInfo,
    SaveFile::Staff,     SaveFile::GameLogIndex, SaveFile::BoxScoreIndex};

// A save's file: the base path (universe folder / eight digits) with the file's extension.
std::filesystem::path SaveFilePath(const std::filesystem::path& base, SaveFile file);
// The temporary file beside it that a save writes before renaming it over the file: the name and ".tmp".
std::filesystem::path SaveTempPath(const std::filesystem::path& base, SaveFile file);

// Clears up what an interrupted save of the nine files at `base` left behind (the program stopped
// between the renames, or a failed rename could not be undone): while temporaries of the set remain,
// the old files kept as backups go back over the half-replaced set; leftover backups of a finished
// save are removed; then the temporaries (the index files' too) are removed. False when a backup is
// still left: the save is then neither read nor written over.
bool RecoverSaveFiles(const std::filesystem::path& base);

// ---- sizes --------------------------------------------------------------------------------------

inline constexpr int kMagicBytes = 16;
inline constexpr int kWordBytes = 2;
inline constexpr int kCountBytes = 2;
inline constexpr int kPlayerRowBytes = kPlayerInts * kWordBytes;                    // 320
inline constexpr int kScoutRowBytes = kScoutInts * kWordBytes;                      // 30
inline constexpr int kCoachRowBytes = kCoachInts * kWordBytes;                      // 40
inline constexpr int kHonorRowBytes = kHonorInts * kWordBytes;                      // 6
inline constexpr int kSeasonHistoryRowBytes = kSeasonHistoryInts * kWordBytes;      // 32
inline constexpr int kFranchiseTotalsRowBytes = kFranchiseTotalsInts * kWordBytes;  // 42
inline constexpr int kHallOfFameRowBytes = kHallOfFameInts * kWordBytes;            // 10
inline constexpr int kGenMgrIntBytes = 4 * kWordBytes;

// The league object's words: the split pairs add a word each, the career rows' int 3 is the high
// word of int 2.
inline constexpr int kGameInfoWords = 15586;
inline constexpr std::int64_t kGameInfoFileBytes = kMagicBytes + kGameInfoWords * kWordBytes;  // 31,188
inline constexpr std::int64_t kStadiumsFileBytes =
    kMagicBytes + kMaxTeams * kStadiumInts * kWordBytes;  // 2,536
inline constexpr std::int64_t kTeamStatsFileBytes =
    kMagicBytes + kMaxTeams * kTeamStatInts * kWordBytes;                                       // 2,620
inline constexpr std::int64_t kTeamPrefsFileBytes = kMagicBytes + kTeamPrefsInts * kWordBytes;  // 9,928
inline constexpr std::int64_t kScheduleFileBytes = kMagicBytes + kScheduleInts * kWordBytes;    // 20,176
inline constexpr std::int64_t PlayersFileBytes(std::int64_t players) {
    return kMagicBytes + kCountBytes + kPlayerRowBytes * players;
}
inline constexpr std::int64_t StaffFileBytes(std::int64_t scouts, std::int64_t coaches) {
    return kMagicBytes + 2 * kCountBytes + kScoutRowBytes * scouts + kCoachRowBytes * coaches;
}
inline constexpr std::int64_t HonorsFileBytes(std::int64_t honors) {
    return kMagicBytes + kCountBytes + kHonorRowBytes * honors;
}
inline constexpr std::int64_t GenMgrFileBytes(std::int64_t nameLength, std::int64_t history,
                                              std::int64_t totals, std::int64_t hallOfFame) {
    return kMagicBytes + kGenMgrIntBytes + 3 * kCountBytes + nameLength + kSeasonHistoryRowBytes * history +
           kFranchiseTotalsRowBytes * totals + kHallOfFameRowBytes * hallOfFame;
}
// A count is a word: no file holds more rows than this.
inline constexpr int kMaxFileCount = 32767;
// The GM's name in the .ggm file: at most 35 bytes (the record keeps a terminator).
inline constexpr int kMaxGenMgrName = kGenMgrNameBytes - 1;

// The index files: magic, count as a split pair, then entries of 8 + 34 bytes.
inline constexpr int kIndexHeaderBytes = 20;
inline constexpr int kIndexEntryBytes = 42;

// ---- split fields ------------------------------------------------------------------------------------

// PlayerRecord ints written as split pairs; the high word takes the place of the next int.
inline constexpr std::array<int, 4> kPlayerSplitFields = {pl::kCarPassYds, pl::kCarRushYds, pl::kCarRecYds,
                                                          pl::kCarPuntYds};
// FranchisePlayerTotals ints written as split pairs, likewise.
inline constexpr std::array<int, 3> kTotalsSplitFields = {ft::kPassYds, ft::kRushYds, ft::kRecYds};

// A run of CGameInfo ints in the .gga file, each a plain word or a split pair.
struct GameInfoSpan {
    int first;
    int count;
    bool split;
};
// Every span of the league object except the career-record rows (written field by field).
inline constexpr std::array<GameInfoSpan, 11> kGameInfoSpansBeforeCareer = {{
    {0, 53, false},                             // calendar, settings, reserved per-team ints
    {gi::kSalaryCap, 1, true},                  //
    {gi::kMinSalary, 1, false},                 //
    {gi::kDeadMoney, 2 * kMaxTeams, true},      //
    {gi::kTradeFrustration, kMaxTeams, false},  //
    {gi::kFinance, gi::kFinanceBlocks* gi::kFinanceBlockInts, true},
    {gi::kProfitThisSeason, kMaxTeams, true},  //
    {gi::kProfitLastSeason, kMaxTeams, true},  //
    {gi::kPickOwner, gi::kDraftRounds* gi::kPickColumns, false},
    {gi::kDraftOrder, gi::kDraftRounds* gi::kPickColumns, false},
    {gi::kTransactions, gi::kTransactionCount* gi::kTransactionInts, false},
}};
inline constexpr std::array<GameInfoSpan, 2> kGameInfoSpansAfterCareer = {{
    {gi::kSeasonRecords, gi::kSeasonRecordCount* gi::kSeasonRecordInts, false},
    {gi::kGameRecords, gi::kGameRecordCount* gi::kGameRecordInts, false},
}};

// ---- messages ------------------------------------------------------------------------------------

inline constexpr std::string_view kGameLoadErrorCaption = "Game Load Error";
// Every file of a save is in place, but the folder that holds them could not be flushed to the disk.
inline constexpr std::string_view kSaveNotFlushedText =
    "The game has been saved, but the disk did not confirm that the saved game is safely stored. Please make sure the disk is working before you quit.";
inline constexpr std::string_view kSaveNotFlushedCaption = "Game Save Warning";
inline constexpr std::string_view kDataFileCreationCaption = "Data File Creation Error";
// The open game breaks a rule Load checks a save by: it is not saved, since the save could not be
// loaded again.
inline constexpr std::string_view kSaveRefusedText =
    "Unable to save game. The game data is damaged and could not be loaded again. Your previous saved game has been kept.";
inline constexpr std::string_view kGameSaveErrorCaption = "Game Save Error";

// Shows the full-disk message through the object's once-only rule: nothing when it was shown
// already. Used where a failure is found outside the object's byte output (sync, close, rename).
void ReportWriteFailure(CLeagueLogic& logic);
