// Readers of the shipped players, game plans, stadiums and first-season schedule, checked against layout and
// size.
#include "league/ShippedReaders.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "league/Encoding.h"
#include "league/LeagueCheck.h"

namespace shipped {

namespace fs = std::filesystem;

namespace {

// Reads the 16-bit word whose two bytes start at `offset`. The caller must make sure both bytes
// lie inside `bytes`.
int WordAt(Bytes bytes, std::size_t offset) {
    return DecodeInt16(bytes[offset], bytes[offset + 1]);
}

// Fails on any buffer shorter than the 16-byte header, even when the magic is shorter. Only the
// first magic.size() bytes are compared with the magic.
bool HasMagic(Bytes bytes, std::string_view magic) {
    return bytes.size() >= static_cast<std::size_t>(kHeaderBytes) &&
           std::equal(magic.begin(), magic.end(), bytes.begin());
}

// `count` words from the byte after the 16-byte header; the file must end right after them, or
// (for a file whose tail is not read) at least hold them.
enum class Tail { Exact, Ignored };
// With Tail::Exact a prefs file must hold exactly 16 + 2 x kPrefsWords bytes (2,872). With
// Tail::Ignored any longer file passes and only its first `count` words are read. On failure
// `words` is left untouched; on success it is resized and every word is overwritten.
ReadStatus DecodeWordsAfterHeader(Bytes bytes, std::size_t count, Tail tail, std::vector<int>& words) {
    const std::size_t needed = kHeaderBytes + 2 * count;
    if (bytes.size() < needed || (tail == Tail::Exact && bytes.size() != needed))
        return ReadStatus::Corrupted;
    words.resize(count);
    for (std::size_t i = 0; i < count; ++i) words[i] = WordAt(bytes, kHeaderBytes + 2 * i);
    return ReadStatus::Ok;
}

// The size of a players file at the largest record count. Reads and size checks of players files
// are bounded one byte past it.
constexpr std::size_t kMaxPlayersFileBytes = ShippedPlayersFileBytes(kMaxShippedPlayers);

// The magic and the count of a players file that starts with `header` and holds `size` bytes.
ReadStatus CheckPlayersHeader(Bytes header, std::size_t size, int& count) {
    // Reset first so that every failure leaves a count of 0.
    count = 0;
    // The header must be long enough for the count word, which follows the 16 magic bytes.
    if (!HasMagic(header, kPlayersMagic) || header.size() < static_cast<std::size_t>(kPlayersHeaderBytes))
        return ReadStatus::Corrupted;
    const int n = WordAt(header, kHeaderBytes);
    // The file size must match the count exactly, so a truncated or padded file is rejected. A
    // negative count is rejected as well.
    if (n < 0 || size != ShippedPlayersFileBytes(n)) return ReadStatus::Corrupted;
    count = n;
    return ReadStatus::Ok;
}

}  // namespace

// ---- players.gdt --------------------------------------------------------------------------------------

ReadStatus DecodePlayersHeader(Bytes bytes, int& count) {
    // For a whole file in memory, the buffer serves as both the header and the size.
    return CheckPlayersHeader(bytes, bytes.size(), count);
}

ReadStatus DecodePlayersInto(Bytes bytes, std::span<PlayerRecord> players) {
    int n = 0;
    if (ReadStatus s = DecodePlayersHeader(bytes, n); s != ReadStatus::Ok) return s;
    // The caller sizes `players` from the header; a span of any other length is refused rather
    // than partly filled.
    if (static_cast<std::size_t>(n) != players.size()) return ReadStatus::Corrupted;
    // Every int of every record is written once: the caller's records need not be cleared first.
    // The header check has made sure of the size, so the words are taken straight from the bytes.
    const std::uint8_t* at = bytes.data() + kPlayersHeaderBytes;
    for (PlayerRecord& p : players) {
        for (int f = 0; f < kShippedPlayerWords; ++f, at += 2) p[f] = DecodeInt16(at[0], at[1]);
        // Ints past the shipped words are zeroed, because the file holds no value for them.
        std::fill(p.begin() + kShippedPlayerWords, p.end(), 0);
        // Each split field is rebuilt from its own word and the word after it. That next word
        // keeps the value read from the file.
        for (int f : kShippedPlayerSplitFields) p[f] = DecodeSplitPair(p[f], p[f + 1]);
    }
    return ReadStatus::Ok;
}

ReadStatus DecodePlayers(Bytes bytes, std::vector<PlayerRecord>& players) {
    int n = 0;
    if (ReadStatus s = DecodePlayersHeader(bytes, n); s != ReadStatus::Ok) return s;
    // The header is decoded twice, here to size the vector and again inside DecodePlayersInto.
    players.resize(static_cast<std::size_t>(n));
    return DecodePlayersInto(bytes, players);
}

// Mirrors DecodePlayersInto. Word 0 is the record count, then each record's shipped words follow.
// Each split field's value is then re-split into a low and high word at f and f + 1. Ints past the
// shipped words are never written.
std::vector<std::uint8_t> EncodePlayers(std::span<const PlayerRecord> players) {
    std::vector<int> words;
    words.reserve(1 + players.size() * kShippedPlayerWords);
    words.push_back(static_cast<int>(players.size()));
    for (const PlayerRecord& p : players) {
        const std::size_t first = words.size();
        words.insert(words.end(), p.begin(), p.begin() + kShippedPlayerWords);
        for (int f : kShippedPlayerSplitFields) {
            const SplitPair pair = EncodeSplitPair(p[f]);
            words[first + static_cast<std::size_t>(f)] = pair.low;
            words[first + static_cast<std::size_t>(f) + 1] = pair.high;
        }
    }
    return EncodeWordFile(kPlayersMagic, words);
}

// ---- game plans, stadiums, schedule ----------------------------------------------------------------

ReadStatus DecodeGamePlans(Bytes bytes, std::vector<int>& words) {
    if (!HasMagic(bytes, kPrefsMagic)) return ReadStatus::Corrupted;
    if (ReadStatus s = DecodeWordsAfterHeader(bytes, kPrefsWords, Tail::Exact, words); s != ReadStatus::Ok)
        return s;
    // The plans are checked as a whole league of kMaxTeams teams. Any problem makes the file
    // Corrupted, although `words` has already been filled.
    CTeamPrefs prefs;
    std::copy(words.begin(), words.end(), prefs.v.begin());
    return CheckGamePlans(prefs, kMaxTeams, 1).empty() ? ReadStatus::Ok : ReadStatus::Corrupted;
}

ReadStatus DecodeStadiums(Bytes bytes, bool checkMagic, std::vector<int>& words) {
    // With checkMagic false any 16-byte header is accepted, but the size must still be exact.
    if (checkMagic && !HasMagic(bytes, kStadiumMagic)) return ReadStatus::Corrupted;
    return DecodeWordsAfterHeader(bytes, kStadiumWords, Tail::Exact, words);
}

ReadStatus DecodeFirstSeasonSchedule(Bytes bytes, int teams, std::vector<int>& words) {
    // The file may hold rows for more teams than are asked for, hence Tail::Ignored. For 10 teams
    // the words needed are 10 x 100, which is 16 + 2,000 bytes.
    if (teams < 0 || teams > kMaxTeams || !HasMagic(bytes, kScheduleMagic)) return ReadStatus::Corrupted;
    return DecodeWordsAfterHeader(bytes, static_cast<std::size_t>(teams) * kRowWords, Tail::Ignored, words);
}

ReadStatus DecodeFirstSeason(Bytes bytes, int teams, CSchedule& schedule) {
    std::vector<int> words;
    if (ReadStatus s = DecodeFirstSeasonSchedule(bytes, teams, words); s != ReadStatus::Ok) return s;
    // Clearing first leaves every row past `teams` at zero. Team t's slot s starts at word (t x
    // kSeasonSlots + s) x kSlotWords.
    schedule.v.fill(0);
    for (int t = 0; t < teams; ++t)
        for (int s = 0; s < kSeasonSlots; ++s)
            std::copy_n(words.begin() + (t * kSeasonSlots + s) * kSlotWords, kSlotWords, schedule.Slot(t, s));
    // The copied season must pass the league check as an exhibition-stage schedule starting in
    // week 1; otherwise the file counts as Corrupted.
    return CheckScheduleOf(schedule, teams, kStageExhibition, kFirstExhibitionWeek, 1).empty()
               ? ReadStatus::Ok
               : ReadStatus::Corrupted;
}

ReadStatus CheckNewLeaguePlayers(std::span<const PlayerRecord> players, int teams) {
    // The list of problems is reduced to a status; any problem at all means Corrupted.
    return CheckPlayerRecords(players, teams, kStageExhibition, 1).empty() ? ReadStatus::Ok
                                                                           : ReadStatus::Corrupted;
}

// ---- from files -------------------------------------------------------------------------------------

ReadStatus ReadPlayersHeader(const fs::path& file, int& count) {
    count = 0;
    // The header and the file's size tell all this check needs: the records stay on disk.
    std::vector<std::uint8_t> header;
    if (ReadStatus s = sys::ReadFileBytes(file, header, kPlayersHeaderBytes); s != ReadStatus::Ok) return s;
    std::error_code ec;
    // A size that cannot be read makes the file Missing, although the header bytes were read a
    // moment before.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) return ReadStatus::Missing;
    // A file past the largest a count allows is damaged whatever its count says.
    return CheckPlayersHeader(
        header, static_cast<std::size_t>(std::min<std::uintmax_t>(size, kMaxPlayersFileBytes + 1)), count);
}

// Keeps the raw bytes for the caller, so the records can later be decoded with DecodePlayersInto
// without reading the file again.
ReadStatus ReadPlayersFile(const fs::path& file, std::vector<std::uint8_t>& bytes, int& count) {
    count = 0;
    if (ReadStatus s = sys::ReadFileBytes(file, bytes, kMaxPlayersFileBytes + 1); s != ReadStatus::Ok)
        return s;
    return DecodePlayersHeader(bytes, count);
}

ReadStatus ReadPlayers(const fs::path& file, std::vector<PlayerRecord>& players) {
    std::vector<std::uint8_t> bytes;
    if (ReadStatus s = sys::ReadFileBytes(file, bytes, kMaxPlayersFileBytes + 1); s != ReadStatus::Ok)
        return s;
    return DecodePlayers(bytes, players);
}

ReadStatus ReadGamePlans(const fs::path& file, std::vector<int>& words) {
    std::vector<std::uint8_t> bytes;
    // The limit sits one byte past the exact size, so a padded file keeps its extra byte and then
    // fails the exact-size test.
    if (ReadStatus s = sys::ReadFileBytes(file, bytes, kPrefsFileBytes + 1); s != ReadStatus::Ok) return s;
    return DecodeGamePlans(bytes, words);
}

ReadStatus ReadStadiums(const fs::path& file, bool checkMagic, std::vector<int>& words) {
    std::vector<std::uint8_t> bytes;
    if (ReadStatus s = sys::ReadFileBytes(file, bytes, kStadiumFileBytes + 1); s != ReadStatus::Ok) return s;
    return DecodeStadiums(bytes, checkMagic, words);
}

namespace {

// The bytes of a schedule file up to the rows of `teams` teams: the rest of the file stays on disk.
ReadStatus ReadScheduleRows(const fs::path& file, int teams, std::vector<std::uint8_t>& bytes) {
    // The team count is checked before it sizes the read. A negative count or one past kMaxTeams
    // never reaches ScheduleFileBytes.
    if (teams < 0 || teams > kMaxTeams) return ReadStatus::Corrupted;
    if (ReadStatus s = sys::ReadFileBytes(file, bytes, ScheduleFileBytes(teams) + 1); s != ReadStatus::Ok)
        return s;
    // The buffer is trimmed to exactly the rows of `teams` teams, so later rows never reach the
    // decoder.
    if (bytes.size() > ScheduleFileBytes(teams)) bytes.resize(ScheduleFileBytes(teams));
    return ReadStatus::Ok;
}

}  // namespace

ReadStatus ReadFirstSeasonSchedule(const fs::path& file, int teams, std::vector<int>& words) {
    std::vector<std::uint8_t> bytes;
    if (ReadStatus s = ReadScheduleRows(file, teams, bytes); s != ReadStatus::Ok) return s;
    return DecodeFirstSeasonSchedule(bytes, teams, words);
}

ReadStatus ReadFirstSeason(const fs::path& file, int teams, CSchedule& schedule) {
    std::vector<std::uint8_t> bytes;
    if (ReadStatus s = ReadScheduleRows(file, teams, bytes); s != ReadStatus::Ok) return s;
    return DecodeFirstSeason(bytes, teams, schedule);
}

// The count is the number of whole rows after the header, capped at kMaxTeams. For example, 16 + 3
// x 200 + 50 bytes gives 3, and the partial row is ignored.
ReadStatus ReadScheduleRowCount(const fs::path& file, int& rows) {
    rows = 0;
    std::vector<std::uint8_t> bytes;
    if (ReadStatus s = sys::ReadFileBytes(file, bytes, kHeaderBytes); s != ReadStatus::Ok) return s;
    if (!HasMagic(bytes, kScheduleMagic)) return ReadStatus::Corrupted;
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    // Unlike ReadPlayersHeader, a size that cannot be read counts as Corrupted here, not Missing.
    if (ec || size < kHeaderBytes) return ReadStatus::Corrupted;
    const std::uintmax_t rowBytes = 2 * static_cast<std::uintmax_t>(kRowWords);
    rows = static_cast<int>(std::min<std::uintmax_t>((size - kHeaderBytes) / rowBytes, kMaxTeams));
    return ReadStatus::Ok;
}

}  // namespace shipped
