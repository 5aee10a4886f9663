// The year-end rollover's rules that need no view: the finalists' rank codes, the new season's
// message and its money texts, and the laying of a schedule template onto the league by team keys.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "league/MainClass.h"
#include "league/ShippedData.h"
#include "platform/Files.h"

namespace rollover {

// League-rank codes the rollover writes into the view's standings copy. Real ranks run from 1 to the
// team count (at most 42), so the finalists' codes lie above every rank and a team joining next
// season gets -1, -2, ... in the order it joins.
inline constexpr int kRankRunnerUp = 100;
inline constexpr int kRankChampion = 101;
inline constexpr int kMaxJoiningTeams = 7;

// The league's salary cap ($100,000) above which the players strike: the league closes.
inline constexpr int kClosingCap = 3999;

// An amount in $10,000 as the new season's message writes it: "$", the millions with a comma when
// there are any, then the rest in $10,000 and "0,000"; 0 gives "$0". 5,205 gives "$52,050,000".
// Unlike the lists' money texts it puts no comma between thousands of millions.
std::string MessageMoneyText(int units);

// What the new season's message tells.
struct NewSeasonNews {
    int closingLevel = 0;  // 0 a new season, 1 the last season, 2 the league has closed
    int newYear = 0;
    int stage = kStageOffSeason;  // 4, or 8 when teams join
    // The joining teams' "city nickname", from the highest team index down.
    std::vector<std::string> joiningTeams;
    int tvContractYears = 0;      // the length of a contract signed this year; 0 when none was
    int capRise = 0, newCap = 0;  // $100,000
    int minRise = 0, newMin = 0;  // $10,000
    bool headCoachShouldRetire = false;
    bool leadScoutShouldRetire = false;
};
std::string NewSeasonSubject(int closingLevel);
std::string NewSeasonBody(const NewSeasonNews& news);

// ---- next season's schedule ------------------------------------------------------------------

// A team's key for the new season's year: (division number + 1) x 10 + place, conference 2's
// divisions rotated by the year.
int ScheduleKey(const StandingsRow& row, int newYear);

// Reads the first `teams` rows of the template sch<teams>.gdt in `installFolder`. Missing when the
// file does not open; Corrupted on a wrong magic or a file too short for those rows.
sys::ReadStatus ReadScheduleTemplate(const std::filesystem::path& installFolder, int teams,
                                     shipped::ScheduleRows& rows);

// Lays the template rows onto the teams 0 .. keys.size() - 1: each row goes to the team not yet given
// one whose key is the smallest (the lower index among equal keys), opponents named by key become
// team index + 1, and in even years every away flag is inverted. Ints 5..9 of every slot and the
// playoff slots are left as they are (the caller clears the schedule first). False, with the
// schedule untouched, when the template does not fit the league: a team key that two teams share,
// an opponent key that names no team, a game that the opponent's row does not hold in the same
// week with the away flag the other way round, or a schedule Load would refuse (CheckScheduleOf).
bool LayScheduleTemplate(const shipped::ScheduleRows& rows, const std::vector<int>& keys, int newYear,
                         CSchedule& schedule);

}  // namespace rollover
