// The team-names table: its file format (gridlet.gni, nicks.gdt), the franchise source text and its rules.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/Encoding.h"

// One franchise of the team-names table.
struct TeamNameEntry {
    std::string city;          // at most 19 characters
    std::string nickname;      // at most 19 characters
    std::string abbreviation;  // three letters
    int conference = 1;        // 1..2
    int division = 1;          // 1..3
    int entryYear = 0;         // the franchise's first season
};

inline constexpr char kTeamNamesMagic[] = "NicknaDataFile01";
inline constexpr int kMaxTeamNameEntries = 50;
inline constexpr int kTeamNameBuffer = 20;  // a city or nickname buffer: 19 characters and a terminator
inline constexpr int kAbbreviationBytes = 3;
inline constexpr int kConferences = 2;
inline constexpr int kDivisionsPerConference = 3;
inline constexpr int kDivisions = kConferences * kDivisionsPerConference;
// The standings rank a division of 5 to 7 teams.
inline constexpr int kMinDivisionTeams = 5;
inline constexpr int kMaxDivisionTeams = 7;

// Writes a whole team-names file: magic, entry count, entries. Texts longer than the format carries
// are cut (19 characters, 3 abbreviation bytes) and at most 50 entries are written, so the file
// always reads back.
void WriteTeamNameTable(DataWriter& out, std::span<const TeamNameEntry> table);

// Reads a whole team-names file. nullopt when the magic is wrong, the file ends early, a count or
// length breaks the format (more than 50 entries, a text of 20 or more characters) or a conference
// or division is out of range. Texts are cut at a zero byte, as their buffers would show them.
std::optional<std::vector<TeamNameEntry>> ReadTeamNameTable(DataReader& in);

// The league's first season: the entry year of entry 0 (0 for an empty table).
int FirstSeason(std::span<const TeamNameEntry> table);
// The franchises of the first season: the entries whose entry year is entry 0's.
int FirstSeasonTeamCount(std::span<const TeamNameEntry> table);
// True when every division holds 5 to 7 franchises of the first season, so that the standings can
// rank them.
bool FirstSeasonDivisionsRankable(std::span<const TeamNameEntry> table);

// ---- the Franchise Names editor's fixed slots ---------------------------------------------------------
inline constexpr int kEditorSlots = 36;
// The division (0..5: (conference - 1) x 3 + division - 1) in whose box the editor shows a slot.
int EditorSlotDivision(int slot);

// ---- the franchise source text (data/franchises.txt) --------------------------------------------------
// One franchise a line: index | city | nickname | abbreviation | conference | division | entry year.
// Blank lines and lines starting with '#' are skipped; the indexes run 0, 1, 2, ... Throws
// std::runtime_error naming the line when the text breaks these rules.
std::vector<TeamNameEntry> ParseFranchiseText(std::string_view text);

// The rules the shipped franchises keep; an empty result when all hold. 36 franchises in the
// editor's slots, 30 in the first season with five per division; names of 1 to 15 printable ASCII
// characters; three-letter abbreviations, all different; two franchises of one city have nicknames
// with different first letters; entry years never fall from one franchise to the next, at most
// seven join in a year, every division keeps 5 to 7 teams and conference 2's divisions stay equal.
std::vector<std::string> CheckShippedFranchises(std::span<const TeamNameEntry> table);
