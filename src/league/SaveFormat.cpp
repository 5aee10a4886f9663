// The table of a saved game's files and their messages.
#include "league/SaveFormat.h"

#include <vector>

#include "league/LeagueLogic.h"
#include "platform/DurableFiles.h"
#include "platform/Host.h"

namespace {

// Each span adds its count once, or twice when split. For example, the salary cap span
// {kSalaryCap, 1, true} adds 2 words. Each career row adds gi::kCareerRecordInts words.
constexpr int GameInfoWordsOf() {
    int words = 0;
    for (const GameInfoSpan& s : kGameInfoSpansBeforeCareer) words += s.count * (s.split ? 2 : 1);
    words += gi::kCareerRecordCount * gi::kCareerRecordInts;  // int 3 holds the high word of int 2
    for (const GameInfoSpan& s : kGameInfoSpansAfterCareer) words += s.count * (s.split ? 2 : 1);
    return words;
}
// This ties the span tables to the hand-written kGameInfoWords: a span added or resized without
// updating the constant stops the build.
static_assert(GameInfoWordsOf() == kGameInfoWords);
// This pins the fixed file sizes at compile time, so a change to a record's int count that alters
// a file's size fails here.
static_assert(kGameInfoFileBytes == 31188 && kStadiumsFileBytes == 2536 && kTeamStatsFileBytes == 2620 &&
              kTeamPrefsFileBytes == 9928 && kScheduleFileBytes == 20176);
// These are the empty-file sizes. Players is 16 magic bytes + a 2-byte count = 18. Staff is 16 +
// two counts = 20. GenMgr is 16 + 8 bytes of ints + three counts = 30.
static_assert(GenMgrFileBytes(0, 0, 0, 0) == 30 && PlayersFileBytes(0) == 18 && StaffFileBytes(0, 0) == 20);

// The creation text shared by the six data files whose failed creation ends the program.
constexpr std::string_view kCreateAll =
    "Unable to create data files. Please restart system and/or reinstall game.";

// FormatOf indexes this table by the SaveFile value, so the rows must stay in enum order. The two
// index files have empty missing and creation texts, and their creation does not end the program.
const SaveFileFormat kFormats[kSaveAllFiles] = {
    {SaveFile::Players, ".gpl", "PlayerDataFile01", "Unable to load player data file. Saved game is missing.",
     "Unable to load player data file. Saved game is corrupted.",
     "Unable to save player data file. Please restart system.", false},
    {SaveFile::GameInfo, ".gga", "GameInDataFile01", "Unable to load game data file. Saved game is missing.",
     "Unable to load game data file. Saved game is corrupted.",
     "Unable to save game data file. Please restart system.", false},
    {SaveFile::Staff, ".gsc", "ScoutsDataFile01", "Unable to load scouting data file. Saved game is missing.",
     "Unable to load scouting data file. Saved game is corrupted.",
     "Unable to save scouts data file. Please restart system.", false},
    {SaveFile::Honors, ".gph", "PHonorDataFile01",
     "Unable to load player honors data file. Saved game is missing.",
     "Unable to load player honors data file. Saved game is corrupted.", kCreateAll, true},
    {SaveFile::Stadiums, ".gst", "StadiuDataFile01",
     "Unable to load stadium data file. Saved game is missing.",
     "Unable to load stadium data file. Saved game is corrupted.", kCreateAll, true},
    {SaveFile::TeamStats, ".gts", "TeamStDataFile01",
     "Unable to load team statistics data file. Saved game is missing.",
     "Unable to team statistics data file. Saved game is corrupted.", kCreateAll, true},
    {SaveFile::TeamPrefs, ".gpf", "TPrefsDataFile01",
     "Unable to load team preferences data file. Saved game is missing.",
     "Unable to load team preferences data file. Saved game is corrupted.", kCreateAll, true},
    {SaveFile::GenMgr, ".ggm", "GenMgrDataFile01",
     "Unable to load general manager data file. Saved game is missing.",
     "Unable to load general manager data file. Saved game is corrupted.", kCreateAll, true},
    {SaveFile::Schedule, ".gsh", "ScheduDataFile01",
     "Unable to load schedule data file. Saved game is missing.",
     "Unable to load schedule data file. Saved game is corrupted.", kCreateAll, true},
    {SaveFile::GameLogIndex, ".glo", "GLogMaDataFile01", "",
     "Unable to load game log manager data file. Saved game is corrupted.", "", false},
    {SaveFile::BoxScoreIndex, ".gbo", "GBoxMaDataFile01", "",
     "Unable to load box score manager data file. Saved game is corrupted.", "", false},
};

}  // namespace

// There is no range check, so file must be one of the eleven enumerators.
const SaveFileFormat& FormatOf(SaveFile file) {
    return kFormats[static_cast<int>(file)];
}

// operator+= appends to the last name rather than adding a path component, so ".../12345678"
// becomes ".../12345678.gpl".
std::filesystem::path SaveFilePath(const std::filesystem::path& base, SaveFile file) {
    std::filesystem::path p = base;
    p += std::string(FormatOf(file).ext);
    return p;
}

std::filesystem::path SaveTempPath(const std::filesystem::path& base, SaveFile file) {
    return sys::TempPathOf(SaveFilePath(base, file));
}

// The nine data files are handed over as one set of temporary/target pairs in kSaveOrder. When
// sys::RecoverReplacement fails, the function returns at once and the index files' temporaries are
// left where they are.
bool RecoverSaveFiles(const std::filesystem::path& base) {
    std::vector<sys::FileReplacement> files;
    for (SaveFile which : kSaveOrder) files.push_back({SaveTempPath(base, which), SaveFilePath(base, which)});
    if (!sys::RecoverReplacement(files)) return false;
    // The index files are copied one at a time: a temporary of theirs is only a leftover.
    for (SaveFile which : {SaveFile::GameLogIndex, SaveFile::BoxScoreIndex})
        sys::RemoveQuietly(SaveTempPath(base, which));
    return true;
}

// m_diskFullShown makes the message appear once: after the first call, every later call returns
// without showing anything.
void ReportWriteFailure(CLeagueLogic& logic) {
    if (logic.m_diskFullShown) return;
    ui::MessageBox(kDiskFullText, kDiskFullCaption, ui::MbOk | ui::MbIconError);
    logic.m_diskFullShown = 1;
}
