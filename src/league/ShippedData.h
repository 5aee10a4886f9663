// The data files shipped in the install folder (game plans, stadiums, schedules): layouts and checks.
//
// The build tool that writes these files and the tests both run the checks below. Each check takes the
// bytes of one file and returns a list of readable problems; an empty list means the file is sound.
// New shipped files join through ShippedFileChecks: one entry per file name.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "league/MainClass.h"

namespace shipped {

using Problems = std::vector<std::string>;
using Bytes = std::span<const std::uint8_t>;

// ---- file names, magics and sizes ---------------------------------------------------------------

inline constexpr std::string_view kPrefsFileName = "prefs.gdt";
inline constexpr std::string_view kStadiumFileName = "stadium.gdt";
inline constexpr std::string_view kScheduleFileName = "schedu.gdt";
inline constexpr std::string_view kPrefsMagic = "TPrefsDataFile01";
inline constexpr std::string_view kStadiumMagic = "StadiuDataFile01";
inline constexpr std::string_view kScheduleMagic = "ScheduDataFile01";  // schedu.gdt and every template

// "sch" + the team count + ".gdt".
std::string TemplateFileName(int teams);

inline constexpr int kHeaderBytes = 16;
inline constexpr int kSlotWords = 5;  // week, away flag, division game, conference game, opponent
inline constexpr int kRowWords = kSeasonSlots * kSlotWords;
inline constexpr std::size_t kPrefsWords = kMaxTeams * kGamePlanInts;
inline constexpr std::size_t kStadiumWords = kMaxTeams * kStadiumInts;
inline constexpr std::size_t kPrefsFileBytes = kHeaderBytes + 2 * kPrefsWords;      // 2,872
inline constexpr std::size_t kStadiumFileBytes = kHeaderBytes + 2 * kStadiumWords;  // 2,536
inline constexpr std::size_t ScheduleFileBytes(int teams) {
    return kHeaderBytes + 2 * static_cast<std::size_t>(teams) * kRowWords;
}

// A file of words: the magic, then the words in order.
std::vector<std::uint8_t> EncodeWordFile(std::string_view magic, std::span<const int> words);
// Checks the magic and that the file holds exactly `wordCount` words; on success fills `words`.
Problems DecodeWordFile(Bytes bytes, std::string_view magic, std::size_t wordCount, std::vector<int>& words);

// ---- the season's calendar ----------------------------------------------------------------------

inline constexpr int kFirstExhibitionWeek = 1;
inline constexpr int kLastExhibitionWeek = 5;
inline constexpr int kFirstRegularWeek = 6;
inline constexpr int kLastRegularWeek = 22;
inline constexpr int kRegularSlots = kSeasonSlots - kExhibitionSlots;  // 16 games
inline constexpr int kRegularHomeGames = kRegularSlots / 2;            // 8
inline constexpr int kExhibitionHomeGames = kExhibitionSlots / 2;      // 2

// ---- game plans (prefs.gdt) ---------------------------------------------------------------------

// The ranges the Team Preferences dialog keeps and the play caller assumes.
inline constexpr int kPlanValueMin = 1;  // run percentages and the two willingness values
inline constexpr int kPlanValueMax = 99;
inline constexpr int kPassMixSlots = 5;
inline constexpr int kRunMixSlots = 7;
inline constexpr int kPassShareMax = 96;  // the largest share while the four others hold 1 each
inline constexpr int kRunShareMax = 94;
inline constexpr int kMixTotal = 100;
inline constexpr int kPenaltyWeightMin = 30;  // 50 is the league average
inline constexpr int kPenaltyWeightMax = 70;

// One plan of 34 ints. Besides the ranges, the run share of a down must not rise with the distance
// to go: teams run more on short yardage and pass more on long.
Problems CheckGamePlan(std::span<const int> plan);
Problems CheckPrefsFile(Bytes bytes);

// ---- stadiums (stadium.gdt) ---------------------------------------------------------------------

namespace stadium_range {
inline constexpr int kTypeMin = 1, kTypeMax = 4;
inline constexpr int kYearOpenedMin = 1900;
inline constexpr int kCapacityMin = 300, kCapacityMax = 1200;  // hundreds of seats
inline constexpr int kLuxuryBoxesMax = 400;
inline constexpr int kClubSeatsMax = 200;  // hundreds
inline constexpr int kVrBoxesMax = 200;
inline constexpr int kLoyaltyMin = 30, kLoyaltyMax = 100;  // the rollover keeps loyalty there
inline constexpr int kPercentMax = 100;                    // public support, competition
inline constexpr int kCostFactorMin = 1, kCostFactorMax = 100;
inline constexpr int kIncomeMin = 400, kIncomeMax = 999;      // the rollover keeps family income there
inline constexpr int kSeatPriceMin = 5, kSeatPriceMax = 500;  // dollars; the rollover's floor is 5
inline constexpr int kPriceFieldMax = 9999;                   // the rollover's cap of ints 12-19
inline constexpr int kPriceIndexMax = 150;     // above it the fans' loyalty suffers at every game
inline constexpr int kBoxPriceIndexMax = 500;  // above it fewer boxes sell
}  // namespace stadium_range

// The attendance rule's price index of a stadium before any reaction (its step 5: the seat-weighted
// price, divided by 2.5, scaled by the cost factor); -1 when the stadium has no seats or no cost factor.
int StadiumPriceIndex(std::span<const int> stadium);
// The attendance rule's box price index: the average box price x 100 / (cost factor + 1); 0 without boxes.
int BoxPriceIndex(std::span<const int> stadium);
// One record of 30 ints, checked against the first season's year.
Problems CheckStadium(std::span<const int> stadium, int firstSeason);
Problems CheckStadiumFile(Bytes bytes, int firstSeason);

// ---- schedules (schedu.gdt and the templates sch<N>.gdt) ----------------------------------------

// A league's teams by division, in team-index order: 0..5 = (conference - 1) x 3 + division - 1.
using Divisions = std::vector<int>;
// Per team (or template row) its 20 slots of five words, as the files hold them.
using ScheduleRow = std::array<int, kRowWords>;
using ScheduleRows = std::vector<ScheduleRow>;

inline int& SlotWord(ScheduleRow& row, int slot, int word) {
    return row[static_cast<std::size_t>(slot * kSlotWords + word)];
}
inline int SlotWord(const ScheduleRow& row, int slot, int word) {
    return row[static_cast<std::size_t>(slot * kSlotWords + word)];
}

// Splits the words after the magic into rows (the word count must be a multiple of a row).
ScheduleRows RowsFromWords(std::span<const int> words);
std::vector<int> WordsFromRows(const ScheduleRows& rows);

// One season of a concrete league whose opponents are team index + 1: four exhibition games in weeks
// 1-5, sixteen regular-season games in weeks 6-22, slots in week order, one game per team and week,
// every game mirrored in the opponent's row (same week, opposite away flag, same flags), division and
// conference flags that agree with the teams, two exhibition and eight regular-season home games per
// team, and at least one game in every week. `teamName` names a team in the problems.
Problems CheckSeason(const ScheduleRows& rows, const Divisions& divisions,
                     const std::function<std::string(int team)>& teamName);

// The first season's schedule for the first-season teams (team-index order, opponents as index + 1).
Problems CheckFirstSeasonFile(Bytes bytes, const Divisions& firstSeason);

// The rollover's team key: (division + 1) x 10 + place, with conference 2's divisions rotated by the
// year: y % 3 = 1 moves tens 4, 5, 6 to 5, 6, 4; y % 3 = 0 moves them to 6, 4, 5; y % 3 = 2 keeps them.
int TeamKey(int division, int place, int year);

// A template laid onto a league as the rollover lays it: places 1, 2, ... by team index within each
// division, the keys of the year, rows to teams in ascending key order, opponents resolved by key and
// away flags inverted in even years.
struct MappedTemplate {
    ScheduleRows rows;           // per team index, opponents as team index + 1
    std::vector<int> rowOfTeam;  // the template row each team took
    std::vector<int> keyOfTeam;  // the team's key in that year
    Problems unmatchedKeys;      // opponent keys that named no team of the league
};
MappedTemplate MapTemplate(const ScheduleRows& templateRows, const Divisions& league, int year);

// Six consecutive years cover the three conference rotations with both away-flag parities.
inline constexpr std::array<int, 6> kRotationYears = {2000, 2001, 2002, 2003, 2004, 2005};

// A template for the league with these divisions: the exact size, then the season it gives under
// every conference-2 rotation and both away-flag parities.
Problems CheckTemplateFile(Bytes bytes, const Divisions& league);

// ---- the franchises and the team counts they reach ----------------------------------------------

struct Franchise {
    int division;   // 0..5
    int entryYear;  // the franchise's first season
};
// The first season's teams: the franchises whose entry year is franchise 0's (they come first).
int FirstSeasonTeams(std::span<const Franchise> franchises);
// Every team count a league reaches when the later franchises join in their entry years, in
// ascending order, the first season's count included. Franchises are numbered in entry-year order,
// so a league of n teams is franchises 0..n-1.
std::vector<int> ReachableTeamCounts(std::span<const Franchise> franchises);
Divisions LeagueDivisions(std::span<const Franchise> franchises, int teams);

// ---- the player base (players.gdt) --------------------------------------------------------------

// What the shipped player base is checked against: the first season, its team count and the counts
// of the name libraries' blocks (first names 1-4, then last names 1-2, as the view's m_nameCounts).
struct PlayerBaseRules {
    int firstSeason = 0;
    int teams = 0;
    std::array<int, 6> nameCounts{998, 998, 998, 998, 998, 8998};  // the blocks' largest counts
};

namespace player_rules {
// Each team's roster per position (row 0 unused): what the computer GMs keep, 53 players.
inline constexpr std::array<int, 16> kRosterTargets = {0, 3, 4, 2, 3, 5, 2, 4, 4, 1, 1, 4, 4, 7, 5, 4};
inline constexpr int kRosterSize = 53;
// The decades (tens digit) of the uniform numbers a position wears while they last.
struct Decades {
    int first;  // the numbers from first x 10 ...
    int last;   // ... to last x 10 + 9 (QB, P, K 0-19; backs 20-49; ...)
};
// By position code: -, QB, RB, FB, TE, WR, C, G, T, P, K, DE, DT, LB, CB, S.
inline constexpr std::array<Decades, 16> kUniformDecades = {{{-1, -1},
                                                             {0, 1},
                                                             {2, 4},
                                                             {2, 4},
                                                             {8, 8},
                                                             {8, 8},
                                                             {5, 5},
                                                             {6, 7},
                                                             {6, 7},
                                                             {0, 1},
                                                             {0, 1},
                                                             {9, 9},
                                                             {9, 9},
                                                             {5, 5},
                                                             {2, 4},
                                                             {2, 4}}};
inline constexpr int kSalaryCapUnits = 515;       // CGameInfo int 53 of a new league, in $100,000
inline constexpr int kCapChargesPerCapUnit = 10;  // cap charges are in $10,000
inline constexpr int kMinSalary = 16;             // CGameInfo int 54 of a new league
inline constexpr int kMinCapRoom = 100;           // every team keeps $1,000,000 free at least
inline constexpr int kMaxCapCharge = 1200;        // nobody charges more than $12,000,000
inline constexpr int kCollegeCount = 251;
inline constexpr int kDraftRounds = 7;      // rounds 2-7 are draft codes 2-7
inline constexpr int kFirstPickCode = 100;  // 100 + n: the n-th pick of the first round
inline constexpr int kSupplementalCode = 150;
inline constexpr int kRookieAgeMin = 20;  // age in the year of the first season he played
inline constexpr int kRookieAgeMax = 26;
inline constexpr int kMaxExperience = 20;
inline constexpr int kGamesPerSeason = 16;
inline constexpr int kAttributeMin = 300, kAttributeMax = 600;
inline constexpr int kRatedAttributeMin = 360;  // the attributes a position's rating weighs
}  // namespace player_rules

// The most a shipped cap charge can become in New Game: the first contract splits it into a bonus
// (40-70 %) and a salary raised to the minimum salary when below it.
int WorstFirstSeasonCapCharge(int shippedCapCharge);

// One record's own fields: ranges, names, size about the position, attributes, the agreement of
// experience, birth year and draft code, and career statistics that fit the position and years.
Problems CheckShippedPlayer(const PlayerRecord& p, const PlayerBaseRules& rules);
// The whole base: every record, unique ids, each team's roster per position, uniform numbers
// unique per team and in the position's decades, cap room, and the draft picks of each year.
Problems CheckPlayerBase(std::span<const PlayerRecord> players, const PlayerBaseRules& rules);
// The file: exact size and magic, split totals in canonical form, then CheckPlayerBase.
Problems CheckPlayersFile(Bytes bytes, const PlayerBaseRules& rules);

// ---- the install folder -------------------------------------------------------------------------

// The check of one shipped file by name.
struct ShippedFileCheck {
    std::string fileName;
    std::function<Problems(Bytes)> check;
};

// The checks of every shipped file this library knows: players.gdt, prefs.gdt, stadium.gdt,
// schedu.gdt, a template for every reachable team count, and a template for every other count in
// `extraTemplates`. Player name ids are checked against `nameCounts` (six counts as in
// PlayerBaseRules) when given, else against the blocks' largest counts.
std::vector<ShippedFileCheck> ShippedFileChecks(std::span<const Franchise> franchises,
                                                std::span<const int> extraTemplates = {},
                                                std::span<const int> nameCounts = {});

// Reads each named file of the folder and runs its check; a missing or unreadable file is a problem.
// Every problem starts with the file's name.
Problems CheckShippedFiles(const std::filesystem::path& folder, const std::vector<ShippedFileCheck>& checks);

}  // namespace shipped
