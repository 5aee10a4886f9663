// CGridletView: reading a saved game back, file by file, checked against each file's format and size.
#include <memory>
#include <system_error>
#include <vector>

#include "league/Encoding.h"
#include "league/LeagueCheck.h"
#include "platform/DurableFiles.h"
#include "platform/Files.h"
#include "platform/Host.h"
#include "shell/GridletView.h"
#include "shell/SavedGame.h"

namespace fs = std::filesystem;

namespace {

using sys::ReadStatus;

// The largest file any count of the format allows; anything bigger is damaged, and is not read.
constexpr std::int64_t kMaxSaveFileBytes = PlayersFileBytes(kMaxFileCount);

// Loads a whole file and checks its magic.
ReadStatus Open(const fs::path& path, std::string_view magic, DataReader& r) {
    std::error_code ec;
    const auto size = fs::file_size(path, ec);  // fails for anything but a regular file
    if (ec) return ReadStatus::Missing;
    if (size > static_cast<std::uintmax_t>(kMaxSaveFileBytes)) return ReadStatus::Corrupted;
    if (!r.Load(path)) return ReadStatus::Missing;
    return r.Magic(magic) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

// A count word: negative counts are damage.
int Count(DataReader& r) {
    int n = r.Word();
    if (n < 0) r.Fail();
    return r.Failed() ? 0 : n;
}

// True when the file held exactly the bytes its counts call for and nothing went wrong.
bool Finished(const DataReader& r, std::int64_t expectedSize) {
    return !r.Failed() && r.AtEnd() && static_cast<std::int64_t>(r.Size()) == expectedSize;
}

template <class Record>
std::unique_ptr<Record[]> ReadRows(DataReader& r, int count) {
    auto rows = std::make_unique_for_overwrite<Record[]>(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) r.Words(rows[i].data(), rows[i].size());
    return rows;
}

// Like ReadRows, but an empty array is a null block.
template <class Record>
std::unique_ptr<Record[]> ReadRowsOrNull(DataReader& r, int count) {
    return count > 0 ? ReadRows<Record>(r, count) : nullptr;
}

// ---- the files --------------------------------------------------------------------------------------

ReadStatus ReadPlayers(const fs::path& path, SavedGameData& d) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(SaveFile::Players).magic, r); o != ReadStatus::Ok) return o;
    d.m_playerCount = Count(r);
    if (r.Failed() || static_cast<std::int64_t>(r.Size()) != PlayersFileBytes(d.m_playerCount))
        return ReadStatus::Corrupted;
    d.m_pPlayers = ReadRows<PlayerRecord>(r, d.m_playerCount);
    for (int p = 0; p < d.m_playerCount; ++p)
        for (int f : kPlayerSplitFields)
            d.m_pPlayers[p][f] = DecodeSplitPair(d.m_pPlayers[p][f], d.m_pPlayers[p][f + 1]);
    d.m_pGameInfo = std::make_unique<CGameInfo>();
    return Finished(r, PlayersFileBytes(d.m_playerCount)) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

void ReadGameInfoSpans(DataReader& r, CGameInfo& g, const GameInfoSpan* spans, std::size_t n) {
    for (std::size_t s = 0; s < n; ++s)
        for (int i = spans[s].first; i < spans[s].first + spans[s].count; ++i)
            g[i] = spans[s].split ? r.Split() : r.Word();
}

ReadStatus ReadGameInfo(const fs::path& path, SavedGameData& d) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(SaveFile::GameInfo).magic, r); o != ReadStatus::Ok) return o;
    if (static_cast<std::int64_t>(r.Size()) != kGameInfoFileBytes) return ReadStatus::Corrupted;
    CGameInfo& g = *d.m_pGameInfo;
    ReadGameInfoSpans(r, g, kGameInfoSpansBeforeCareer.data(), kGameInfoSpansBeforeCareer.size());
    for (int row = 0; row < gi::kCareerRecordCount; ++row) {
        const int base = gi::kCareerRecords + gi::kCareerRecordInts * row;
        for (int i = 0; i < gi::kCareerRecordInts; ++i) g[base + i] = r.Word();
        g[base + rb::kCarValue] = DecodeSplitPair(g[base + rb::kCarValue], g[base + rb::kCarValueHigh]);
    }
    ReadGameInfoSpans(r, g, kGameInfoSpansAfterCareer.data(), kGameInfoSpansAfterCareer.size());
    if (!Finished(r, kGameInfoFileBytes)) return ReadStatus::Corrupted;
    // Every per-team table is indexed by these two: a league outside them cannot be played.
    const int teams = g[gi::kTeamCount];
    const int human = g[gi::kHumanTeam];
    if (teams < 1 || teams > kMaxTeams || human < 0 || human >= teams) return ReadStatus::Corrupted;
    return ReadStatus::Ok;
}

ReadStatus ReadStaff(const fs::path& path, SavedGameData& d) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(SaveFile::Staff).magic, r); o != ReadStatus::Ok) return o;
    d.m_scoutCount = Count(r);
    d.m_coachCount = Count(r);
    const std::int64_t size = StaffFileBytes(d.m_scoutCount, d.m_coachCount);
    if (r.Failed() || static_cast<std::int64_t>(r.Size()) != size) return ReadStatus::Corrupted;
    d.m_pScouts = ReadRows<ScoutRecord>(r, d.m_scoutCount);
    d.m_pCoaches = ReadRows<CoachRecord>(r, d.m_coachCount);
    return Finished(r, size) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

ReadStatus ReadHonors(const fs::path& path, SavedGameData& d) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(SaveFile::Honors).magic, r); o != ReadStatus::Ok) return o;
    d.m_honorCount = Count(r);
    if (r.Failed() || static_cast<std::int64_t>(r.Size()) != HonorsFileBytes(d.m_honorCount))
        return ReadStatus::Corrupted;
    d.m_pHonors = ReadRows<HonorRecord>(r, d.m_honorCount);
    return Finished(r, HonorsFileBytes(d.m_honorCount)) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

// The 42 records of a per-team file.
template <class Record>
ReadStatus ReadTeamTable(const fs::path& path, SaveFile which, std::int64_t size,
                         std::unique_ptr<Record[]>& out) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(which).magic, r); o != ReadStatus::Ok) return o;
    if (static_cast<std::int64_t>(r.Size()) != size) return ReadStatus::Corrupted;
    out = ReadRows<Record>(r, kMaxTeams);
    return Finished(r, size) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

// A fixed block of words in its own order (team preferences, schedule).
template <class Block>
ReadStatus ReadWordBlock(const fs::path& path, SaveFile which, std::int64_t size,
                         std::unique_ptr<Block>& out) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(which).magic, r); o != ReadStatus::Ok) return o;
    if (static_cast<std::int64_t>(r.Size()) != size) return ReadStatus::Corrupted;
    out = std::make_unique<Block>();
    r.Words(out->v.data(), out->v.size());
    return Finished(r, size) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

ReadStatus ReadGenMgr(const fs::path& path, SavedGameData& d) {
    DataReader r;
    if (ReadStatus o = Open(path, FormatOf(SaveFile::GenMgr).magic, r); o != ReadStatus::Ok) return o;
    d.m_pGenMgr = std::make_unique<CGenMgr>();
    CGenMgr& gm = *d.m_pGenMgr;
    for (int i = 0; i < 4; ++i) gm.v[static_cast<std::size_t>(i)] = r.Word();
    const int nameLength = gm.v[gm::kNameLength];
    if (nameLength < 0 || nameLength > kMaxGenMgrName) return ReadStatus::Corrupted;
    // The name's bytes; the rest of the field stays zero, so the name is terminated.
    for (int i = 0; i < nameLength; ++i) gm.name[static_cast<std::size_t>(i)] = static_cast<char>(r.Byte());

    // Each count is checked against what is left of the file before its rows are allocated.
    auto countFitting = [&](int rowBytes) {
        int n = Count(r);
        if (!r.Failed() && static_cast<std::int64_t>(n) * rowBytes > static_cast<std::int64_t>(r.Remaining()))
            r.Fail();
        return r.Failed() ? 0 : n;
    };
    d.m_seasonHistoryCount = countFitting(kSeasonHistoryRowBytes);
    d.m_pSeasonHistory = ReadRowsOrNull<SeasonHistoryRecord>(r, d.m_seasonHistoryCount);
    d.m_franchiseTotalsCount = countFitting(kFranchiseTotalsRowBytes);
    d.m_pFranchiseTotals = ReadRowsOrNull<FranchisePlayerTotals>(r, d.m_franchiseTotalsCount);
    for (int row = 0; row < d.m_franchiseTotalsCount; ++row)
        for (int f : kTotalsSplitFields)
            d.m_pFranchiseTotals[row][f] =
                DecodeSplitPair(d.m_pFranchiseTotals[row][f], d.m_pFranchiseTotals[row][f + 1]);
    d.m_hallOfFameCount = countFitting(kHallOfFameRowBytes);
    d.m_pHallOfFame = ReadRowsOrNull<HallOfFameEntry>(r, d.m_hallOfFameCount);

    const std::int64_t size =
        GenMgrFileBytes(nameLength, d.m_seasonHistoryCount, d.m_franchiseTotalsCount, d.m_hallOfFameCount);
    return Finished(r, size) ? ReadStatus::Ok : ReadStatus::Corrupted;
}

ReadStatus ReadIndex(const fs::path& path, SaveFile which, int& count) {
    count = 0;
    switch (ReadIndexCount(path, FormatOf(which).magic, count)) {
        case sys::ReadStatus::Ok:
            return ReadStatus::Ok;
        case sys::ReadStatus::Missing:
            count = 0;
            return ReadStatus::Ok;  // an index file is optional
        case sys::ReadStatus::Corrupted:
            break;
    }
    return ReadStatus::Corrupted;
}

ReadStatus ReadOne(const fs::path& base, SaveFile which, SavedGameData& d) {
    const fs::path path = SaveFilePath(base, which);
    switch (which) {
        case SaveFile::Players:
            return ReadPlayers(path, d);
        case SaveFile::GameInfo:
            return ReadGameInfo(path, d);
        case SaveFile::Staff:
            return ReadStaff(path, d);
        case SaveFile::Honors:
            return ReadHonors(path, d);
        case SaveFile::Stadiums:
            return ReadTeamTable(path, which, kStadiumsFileBytes, d.m_pStadiums);
        case SaveFile::TeamStats:
            return ReadTeamTable(path, which, kTeamStatsFileBytes, d.m_pTeamStats);
        case SaveFile::TeamPrefs:
            return ReadWordBlock(path, which, kTeamPrefsFileBytes, d.m_pTeamPrefs);
        case SaveFile::GenMgr:
            return ReadGenMgr(path, d);
        case SaveFile::Schedule:
            return ReadWordBlock(path, which, kScheduleFileBytes, d.m_pSchedule);
        case SaveFile::GameLogIndex:
            return ReadIndex(path, which, d.gameLogCount);
        case SaveFile::BoxScoreIndex:
            return ReadIndex(path, which, d.boxScoreCount);
    }
    return ReadStatus::Corrupted;
}

// The first file, in load order, whose backup an interrupted save left behind.
SaveFile FirstWithBackup(const fs::path& base) {
    for (SaveFile which : kLoadOrder)
        if (sys::FileExists(sys::BackupOf(SaveFilePath(base, which)))) return which;
    return SaveFile::Players;
}

}  // namespace

std::string_view LoadFailure::Message() const {
    const SaveFileFormat& f = FormatOf(file);
    return missing ? f.missingText : f.corruptedText;
}

sys::ReadStatus ReadIndexCount(const fs::path& file, std::string_view magic, int& count) {
    count = 0;
    std::error_code ec;
    const auto size = fs::file_size(file, ec);  // fails for anything but a regular file
    if (ec) return sys::ReadStatus::Missing;
    // Only the header is needed here; the entries are read by the game-log and box-score lists.
    std::vector<std::uint8_t> header;
    if (sys::ReadStatus s = sys::ReadFileBytes(file, header, kIndexHeaderBytes); s != sys::ReadStatus::Ok)
        return s;
    DataReader r(std::move(header));
    if (!r.Magic(magic)) return sys::ReadStatus::Corrupted;
    const int n = r.Split();
    if (r.Failed() || n < 0) return sys::ReadStatus::Corrupted;
    // Entries are appended in place: trailing bytes of an unfinished entry are tolerated, missing
    // entries are not.
    if (kIndexHeaderBytes + static_cast<std::uintmax_t>(kIndexEntryBytes) * static_cast<std::uintmax_t>(n) >
        size)
        return sys::ReadStatus::Corrupted;
    count = n;
    return sys::ReadStatus::Ok;
}

std::optional<LoadFailure> ReadSavedGame(const fs::path& base, SavedGameData& out) {
    for (SaveFile which : kLoadOrder) {
        ReadStatus result = ReadOne(base, which, out);
        if (result != ReadStatus::Ok) return LoadFailure{which, result == ReadStatus::Missing, false, {}};
    }
    // The files are whole; now the values: a save is taken only when every index, count and code
    // the game relies on is in range and the files agree with each other.
    const std::vector<LeagueProblem> problems = CheckLeagueArrays(out, 1);
    if (!problems.empty())
        return LoadFailure{problems.front().file, false, problems.front().betweenFiles,
                           problems.front().text};
    return std::nullopt;
}

bool CGridletView::ReadSaveFiles(const fs::path& base) {
    SavedGameData d;
    // A save that an interrupted save left half replaced is put right first; one that cannot be put
    // right is not read, since its files may come from two different saves.
    std::optional<LoadFailure> failure;
    if (!RecoverSaveFiles(base))
        failure = LoadFailure{FirstWithBackup(base), false, false, {}};
    else
        failure = ReadSavedGame(base, d);
    if (failure) {
        // The save is refused whole: the game open before, if any, stays as it was.
        ui::MessageBox(failure->Message(), kGameLoadErrorCaption, ui::MbOk | ui::MbIconError);
        return false;
    }

    TakeLeagueArrays(std::move(d));
    PointLeagueLogic(m_leagueLogic);

    m_teamCount = (*m_pGameInfo)[gi::kTeamCount];
    m_humanTeam = (*m_pGameInfo)[gi::kHumanTeam];
    m_gameLogCount = d.gameLogCount;
    m_boxScoreCount = d.boxScoreCount;
    m_savePath = base;
    m_gameActive = 1;
    m_hasSaveEntry = 1;
    return true;
}
