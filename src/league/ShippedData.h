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

// ---- the install folder -------------------------------------------------------------------------

// The check of one shipped file by name.
struct ShippedFileCheck {
    std::string fileName;
    std::function<Problems(Bytes)> check;
};

// The checks of every shipped file this library knows: prefs.gdt, stadium.gdt, schedu.gdt, a
// template for every reachable team count, and a template for every other count in `extraTemplates`.
std::vector<ShippedFileCheck> ShippedFileChecks(std::span<const Franchise> franchises,
                                                std::span<const int> extraTemplates = {});

// Reads each named file of the folder and runs its check; a missing or unreadable file is a problem.
// Every problem starts with the file's name.
Problems CheckShippedFiles(const std::filesystem::path& folder, const std::vector<ShippedFileCheck>& checks);

}  // namespace shipped
