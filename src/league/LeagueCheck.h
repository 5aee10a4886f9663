// The rules a league's arrays keep between commands: what Load checks before a save replaces the
// open game, and what the headless driver's --check looks at after every command.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "league/LeagueArrays.h"
#include "league/SaveFormat.h"

// One broken rule, charged to the save file that holds the value at fault. `betweenFiles` marks a
// value that is in range for its own file but disagrees with a fact another file holds (a team
// code beyond the league object's team count, honors out of step with the GM file's seasons).
struct LeagueProblem {
    SaveFile file;
    bool betweenFiles;
    std::string text;
};

// The legal season stage and week pairs: the exhibition stage in weeks 1-5, the regular season
// until the trade deadline in weeks 6-10, after the deadline in weeks 11-26, the season complete
// in week 27; the off-season stages (free agency, the drafts, expansion and a closed league) in
// week 1, after the rollover; a retired GM in week 27 of the season he ended.
bool LegalStageWeek(int stage, int week);

// The week the season's games have reached, as the stage and week say: the games of the weeks
// before it are played and the games after it are not, while its own games may be played in part
// (a week stopped before its last game). A game's week is its slot's week, or 22 plus the round of
// a playoff slot, whose pairing is made when the round's week begins. In the season's stages this
// is the week; in week 27 (season complete, GM retired) every game is played; in the off-season
// stages it is 0: the next season's schedule has no game played and no playoff pairing yet.
int CalendarWeek(int stage, int week);

// ---- the league's years ---------------------------------------------------------------------
// New Game starts in the first season of the team-names table, which its reader holds to
// kFirstSeasonMin..kFirstSeasonMax; the year then grows by one at each End Season. The rollover's
// schedule keys take the year's remainder by 3, so no year is negative.
inline constexpr int kFirstSeasonMin = 0;
// The files write years up to five ahead of the league's, each in a word: a new stadium is
// completed five years after its plan is drawn up, and a retiree enters the hall of fame four years
// after the season that follows his last.
inline constexpr int kYearsAheadInFiles = 5;
inline constexpr int kLargestWord = 32767;
// Every End Season raises the salary cap ($100,000) by 4 at least; the one that finds it above
// 3,999 closes the league. New Game sets it to 515.
inline constexpr int kLeastCapRise = 4;
inline constexpr int kClosingSalaryCap = 3999;
inline constexpr int kNewGameSalaryCap = 515;

// The End Seasons a league in this stage, with this salary cap, may still hold: none once it has
// closed or its GM has retired; else as many as the cap can rise before it passes 3,999, and the
// one that closes the league.
constexpr std::int64_t SeasonsAhead(int stage, std::int64_t salaryCap) {
    if (stage == kStageLeagueClosed || stage == kStageRetired) return 0;
    if (salaryCap > kClosingSalaryCap) return 1;
    return (kClosingSalaryCap - salaryCap) / kLeastCapRise + 2;
}
// The latest year a league in this stage, with this salary cap, may have: the years of every season
// ahead, and the years the files write ahead of the last of them, must still fit a word.
constexpr std::int64_t LatestYear(int stage, std::int64_t salaryCap) {
    return kLargestWord - kYearsAheadInFiles - SeasonsAhead(stage, salaryCap);
}
inline constexpr int kFirstSeasonMax = static_cast<int>(LatestYear(kStageExhibition, kNewGameSalaryCap));
static_assert(kFirstSeasonMax > kFirstSeasonMin);

// The expansion flag New Game sets from "Allow expansion teams": 0 or 1.
inline constexpr bool LegalExpansionFlag(int flag) {
    return flag == 0 || flag == 1;
}

// Checks every index, count, code and range of the league that the game relies on, and the facts
// the files share (teams, seasons, players). A block that is null is not checked. At most `limit`
// problems are returned, in the order the save's files are read, each file's own values before the
// values that depend on another file.
std::vector<LeagueProblem> CheckLeagueArrays(const LeagueArrays& league, std::size_t limit = 20);

// The same rules for one block, as New Game builds a league from the shipped files: the players'
// own values and their team codes (1..teams, a free agent, the draft pool only while the draft is
// under way); the game plans of the first `teams` team slots; the schedule of `teams` teams in this
// stage and week. At most `limit` problems.
std::vector<LeagueProblem> CheckPlayerRecords(std::span<const PlayerRecord> players, int teams, int stage,
                                              std::size_t limit = 20);
std::vector<LeagueProblem> CheckGamePlans(const CTeamPrefs& prefs, int teams, std::size_t limit = 20);
std::vector<LeagueProblem> CheckScheduleOf(const CSchedule& schedule, int teams, int stage, int week,
                                           std::size_t limit = 20);
