// Readers of the four shipped files a new league is built from: players.gdt, prefs.gdt, stadium.gdt,
// schedu.gdt.
//
// Each reader checks the file against its layout and its size: a file that cannot be opened is
// Missing; a wrong magic, a negative count, or a size other than the layout calls for is Corrupted.
// The byte-level decoders serve the checks of the shipped data as well as New Game.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>
#include <string_view>
#include <vector>

#include "league/MainClass.h"
#include "league/ShippedData.h"
#include "platform/Files.h"

namespace shipped {

using sys::ReadStatus;

// ---- players.gdt: magic, a count N, then N records of 91 words (PlayerRecord ints 0-90) ---------------

inline constexpr std::string_view kPlayersFileName = "players.gdt";
inline constexpr std::string_view kPlayersMagic = "PlayerDataFile01";
inline constexpr int kShippedPlayerWords = 91;
inline constexpr int kPlayersHeaderBytes = kHeaderBytes + 2;  // the magic and the count
inline constexpr int kMaxShippedPlayers = 32767;              // the count is a word
inline constexpr std::size_t ShippedPlayersFileBytes(int count) {
    return kPlayersHeaderBytes +
           2 * static_cast<std::size_t>(kShippedPlayerWords) * static_cast<std::size_t>(count);
}
// The career totals stored as two words (low part, then the high part in the next int).
inline constexpr int kShippedPlayerSplitFields[] = {pl::kCarPassYds, pl::kCarRushYds, pl::kCarRecYds,
                                                    pl::kCarPuntYds};

// The magic, the count and the exact size; the count is stored in `count`.
ReadStatus DecodePlayersHeader(Bytes bytes, int& count);
// Every record: ints 0-90 as the file holds them, with the four split totals joined (int 52 :=
// int 53 x 32,768 + int 52, and likewise 60/61, 65/66, 87/88; the high-part ints keep their
// words); ints 91-159 are 0.
ReadStatus DecodePlayers(Bytes bytes, std::vector<PlayerRecord>& players);
// The same records written over `players`, whose size must be the file's count (Corrupted
// otherwise): every int of each record is written, so the records need not be cleared first.
ReadStatus DecodePlayersInto(Bytes bytes, std::span<PlayerRecord> players);
// The file image of these records (ints 0-90; the four split totals written as two words each).
std::vector<std::uint8_t> EncodePlayers(std::span<const PlayerRecord> players);

// ---- prefs.gdt (42 game plans), stadium.gdt (42 stadium records), schedu.gdt --------------------------

// The 42 x 34 words of the game plans, team slot after team slot. Every plan must keep the ranges
// Load holds a save's game plans to (CheckGamePlans): the teams that join later play theirs too.
ReadStatus DecodeGamePlans(Bytes bytes, std::vector<int>& words);
// The 42 x 30 words of the stadiums. With checkMagic false the first 16 bytes are skipped unread.
ReadStatus DecodeStadiums(Bytes bytes, bool checkMagic, std::vector<int>& words);
// The first `teams` rows of 20 slots x 5 words (week, away flag, division game, conference game,
// opponent + 1). Words beyond those rows are not read; a file too short for them is Corrupted.
// (The schedule templates of the rollover, whose opponents are keys, are read alike.)
ReadStatus DecodeFirstSeasonSchedule(Bytes bytes, int teams, std::vector<int>& words);
// Those rows as the first season's schedule of a league of `teams` teams: each row's slots 0-19
// take the five words, every other int of `schedule` is 0. Corrupted besides when the schedule
// breaks a rule Load holds a save's schedule to in the season's first week (CheckScheduleOf).
ReadStatus DecodeFirstSeason(Bytes bytes, int teams, CSchedule& schedule);

// The shipped players as DecodePlayersInto gives them (ints 91-159 still 0), for a first season of
// `teams` teams: Corrupted when one breaks a rule Load holds a save's players to in the exhibition
// stage (CheckPlayerRecords: ids 1..32,766 and each once, uniform numbers 0..99 and each once a
// team, positions 1..15, team codes 1..teams or a free agent's).
ReadStatus CheckNewLeaguePlayers(std::span<const PlayerRecord> players, int teams);

// ---- the same, from a file --------------------------------------------------------------------------

ReadStatus ReadPlayersHeader(const std::filesystem::path& file, int& count);
ReadStatus ReadPlayers(const std::filesystem::path& file, std::vector<PlayerRecord>& players);
// The whole file into `bytes`, its header and size checked; `count` is its number of records, which
// DecodePlayersInto then decodes.
ReadStatus ReadPlayersFile(const std::filesystem::path& file, std::vector<std::uint8_t>& bytes, int& count);
ReadStatus ReadGamePlans(const std::filesystem::path& file, std::vector<int>& words);
ReadStatus ReadStadiums(const std::filesystem::path& file, bool checkMagic, std::vector<int>& words);
ReadStatus ReadFirstSeasonSchedule(const std::filesystem::path& file, int teams, std::vector<int>& words);
ReadStatus ReadFirstSeason(const std::filesystem::path& file, int teams, CSchedule& schedule);
// The whole rows of team slots a schedule file (schedu.gdt or a template) holds after its magic, at
// most 42; Corrupted when the magic is wrong.
ReadStatus ReadScheduleRowCount(const std::filesystem::path& file, int& rows);

}  // namespace shipped
