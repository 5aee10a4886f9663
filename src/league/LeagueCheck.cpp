// The rules of a league's arrays, shared by Load and the headless driver's --check.
#include "league/LeagueCheck.h"

#include <algorithm>
#include <bitset>
#include <iterator>
#include <utility>

#include "league/ShippedData.h"

namespace {

std::string Str(int v) {
    return std::to_string(v);
}

// Collects the problems, at most `limit` of them: each file's own values first, since a value
// that is wrong in itself names its file before a disagreement between two files does.
class Problems {
public:
    // `limit` caps each of the two lists and also the combined result of Done.
    explicit Problems(std::size_t limit) : limit_(limit) {}
    // A value wrong in itself, judged without looking at any other file.
    void Add(SaveFile file, std::string text) { Push(own_, file, false, std::move(text)); }
    // A disagreement between this file and another, such as a stage or team count from the game
    // info; these are listed after every own problem.
    void Between(SaveFile file, std::string text) { Push(between_, file, true, std::move(text)); }
    // Only own problems count here, so a checker that stops on Full still runs after between-file
    // problems reach the limit.
    bool Full() const { return own_.size() >= limit_; }
    // Own problems first, then between-file ones until the limit is reached. For example, with a
    // limit of 3, two own and four between-file problems give the two own and the first
    // between-file one.
    std::vector<LeagueProblem> Done() {
        std::vector<LeagueProblem> all = std::move(own_);
        for (LeagueProblem& p : between_)
            if (all.size() < limit_) all.push_back(std::move(p));
        return all;
    }

private:
    // Each list is capped on its own; a problem past the limit is dropped silently.
    void Push(std::vector<LeagueProblem>& list, SaveFile file, bool between, std::string text) {
        if (list.size() < limit_) list.push_back({file, between, std::move(text)});
    }
    std::size_t limit_;
    std::vector<LeagueProblem> own_, between_;
};

// A team field that may be empty: kNoTeam, or a team index 0..teams-1.
bool TeamIndexOrNone(int v, int teams) {
    return v == kNoTeam || (v >= 0 && v < teams);
}

// ---- the league object (.gga) -------------------------------------------------------------------

void CheckGameInfo(const CGameInfo& info, int teams, Problems& out) {
    constexpr SaveFile f = SaveFile::GameInfo;
    const int stage = info[gi::kStage], week = info[gi::kWeek];
    // The week must lie in 1..27 whatever the stage.
    if (week < 1 || week > 27) out.Add(f, "week " + Str(week));
    // The pairing of stage and week is checked only when both are in range, so one bad value gives
    // one problem, not two.
    if (stage < kStageExhibition || stage > kStageRetired)
        out.Add(f, "stage " + Str(stage));
    else if (week >= 1 && week <= 27 && !LegalStageWeek(stage, week))
        out.Add(f, "stage " + Str(stage) + " in week " + Str(week));
    // A year New Game can start in, from which every season ahead still fits the files.
    const int year = info[gi::kYear];
    // The latest year depends on the stage and the salary cap. It is a 64-bit value, so the
    // message prints it with std::to_string rather than Str.
    const std::int64_t latest = LatestYear(stage, info[gi::kSalaryCap]);
    if (year < kFirstSeasonMin || year > latest)
        out.Add(f, "year " + Str(year) + " (with a salary cap of " + Str(info[gi::kSalaryCap]) +
                       " the latest is " + std::to_string(latest) + ")");
    if (!LegalExpansionFlag(info[gi::kExpansion])) out.Add(f, "expansion flag " + Str(info[gi::kExpansion]));
    const int next = info[gi::kNextPlayerId];
    if (next < 1 || next > kMaxPlayerId) out.Add(f, "next player id " + Str(next));
    const int difficulty = info[gi::kDifficulty];
    if (difficulty < 0 || difficulty > 2) out.Add(f, "financial difficulty " + Str(difficulty));

    // Each transaction takes kTransactionInts ints starting at kTransactions; free entries are
    // skipped.
    for (int e = 0; e < gi::kTransactionCount; ++e) {
        const std::int32_t* t =
            &info.v[static_cast<std::size_t>(gi::kTransactions + gi::kTransactionInts * e)];
        const int type = t[tr::kType];
        if (type == kTransFree) continue;
        // A type out of range is reported once, and its teams are not checked.
        if (type < kTransFree || type > kTransUnrestricted) {
            out.Add(f, "transaction " + Str(e) + " of type " + Str(type));
            continue;
        }
        // The kinds the computer GMs' roster moves, free agency, trades and league events write.
        constexpr int kTeamNamed[] = {kTransSignedFreeAgent,   kTransResigned,
                                      kTransReleased,          kTransTraded,
                                      kTransPickTraded,        kTransFranchiseDesignated,
                                      kTransNewContract,       kTransInjuredReserve,
                                      kTransSuspended,         kTransFranchiseContract,
                                      kTransFranchiseReleased, kTransUnrestricted};
        // Only the kinds listed above name a team; any other kind passes without a team check.
        if (std::find(std::begin(kTeamNamed), std::end(kTeamNamed), type) == std::end(kTeamNamed)) continue;
        // These three kinds name a second team, which must also be a team index.
        const bool otherNamed =
            type == kTransTraded || type == kTransPickTraded || type == kTransUnrestricted;
        if (t[tr::kTeam] < 0 || t[tr::kTeam] >= teams ||
            (otherNamed && (t[tr::kOtherTeam] < 0 || t[tr::kOtherTeam] >= teams)))
            out.Add(f, "transaction " + Str(e) + " of type " + Str(type) + " names no team");
    }
    // Every team column of every round is checked. An owner may be kNoTeam, but a drafting slot
    // must name a team. Pick labels read round index times 100 plus team: round index 2, team 5
    // gives "pick 205".
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < teams; ++t) {
            const int owner = info[gi::kPickOwner + gi::kPickColumns * r + t];
            if (!TeamIndexOrNone(owner, teams))
                out.Add(f, "pick " + Str(r * 100 + t) + " owned by " + Str(owner));
            const int picker = info[gi::kDraftOrder + gi::kPickColumns * r + t];
            if (picker < 0 || picker >= teams)
                out.Add(f, "draft slot " + Str(t) + " of round " + Str(r + 1) + " given to " + Str(picker));
        }
    // Dead money takes two ints per team, and neither may be negative.
    for (int t = 0; t < teams; ++t)
        if (info[gi::kDeadMoney + 2 * t] < 0 || info[gi::kDeadMoney + 2 * t + 1] < 0)
            out.Add(f, "team " + Str(t) + " with negative dead money");
}

// ---- players (.gpl) -----------------------------------------------------------------------------

void CheckPlayers(const PlayerRecord* players, int count, int teams, int stage, Problems& out) {
    constexpr SaveFile f = SaveFile::Players;
    // Ids and each team's uniform numbers seen so far; a player's name in a problem is made only
    // for a problem.
    std::vector<bool> ids(static_cast<std::size_t>(kMaxPlayerId) + 1);
    // One bit for each uniform number 0..99 per team index, to find repeats within a team.
    std::vector<std::bitset<100>> uniforms(static_cast<std::size_t>(teams));
    // Returns the flag's old value and sets it, so the first occurrence passes and every later one
    // is reported. auto&& lets it take the proxy reference of a std::vector<bool> element.
    auto seen = [](auto&& flag) {
        const bool before = flag;
        flag = true;
        return before;
    };
    // Stops once the own list is full, since later players could add nothing.
    for (int i = 0; i < count && !out.Full(); ++i) {
        const PlayerRecord& p = players[i];
        const auto who = [i] { return "player " + Str(i); };
        const int id = p[pl::kId];
        // The duplicate test runs only for ids in range, so it never indexes past `ids`.
        if (id < 1 || id > kMaxPlayerId)
            out.Add(f, who() + " with id " + Str(id));
        else if (seen(ids[static_cast<std::size_t>(id)]))
            out.Add(f, "player id " + Str(id) + " twice");
        if (p[pl::kUniform] < 0 || p[pl::kUniform] > 99)
            out.Add(f, who() + " with uniform " + Str(p[pl::kUniform]));
        if (p[pl::kPosition] < 1 || p[pl::kPosition] > kPositionCount)
            out.Add(f, who() + " with position " + Str(p[pl::kPosition]));
        if (p[pl::kSalary] < 0) out.Add(f, who() + " with a negative salary");
        // Salary k must be positive exactly when k < years. With 2 years, salaries 0 and 1 must be
        // positive and every later one zero. A count outside 0..kSalaryYears fails before the
        // loop.
        const int years = p[pl::kContractYears];
        bool matches = years >= 0 && years <= pl::kSalaryYears;
        for (int k = 0; k < pl::kSalaryYears && matches; ++k)
            matches = (p[pl::kSalary + k] > 0) == (k < years);
        if (!matches) out.Add(f, who() + "'s salaries do not match his " + Str(years) + " contract years");
        // An unknown status is the record's own fault. Exposed is a known status that is legal
        // only in the expansion stage, so it is reported as a disagreement with the game info's
        // stage.
        const int contract = p[pl::kContractStatus];
        if (contract != kContractSigned && contract != kContractExpired && contract != kContractFranchise &&
            contract != kContractExposed)
            out.Add(f, who() + " with contract status " + Str(contract));
        else if (contract == kContractExposed && stage != kStageOffSeasonExpansion)
            out.Between(f, who() + " exposed in stage " + Str(stage));
        if (p[pl::kRosterStatus] < kRosterActive || p[pl::kRosterStatus] > kRosterSuspended)
            out.Add(f, who() + " with roster status " + Str(p[pl::kRosterStatus]));

        const int code = p[pl::kTeam];
        // Players stay in the draft pool only while the draft is under way.
        if (code == kTeamCodeDraftPool && stage != kStageDraftUnderWay)
            out.Between(f, who() + " is left in the draft pool in stage " + Str(stage));
        // Team codes are team index + 1; free agents and the draft pool have their own codes.
        const bool onTeam = code >= 1 && code <= teams;
        if (!onTeam && code != kTeamCodeFreeAgent && code != kTeamCodeDraftPool)
            out.Between(f, who() + " with team code " + Str(code));
        // Repeated uniforms are looked for only among players on a team with a legal uniform; free
        // agents and the draft pool share no numbers.
        if (onTeam && p[pl::kUniform] >= 0 && p[pl::kUniform] <= 99 &&
            seen(uniforms[static_cast<std::size_t>(code - 1)][static_cast<std::size_t>(p[pl::kUniform])]))
            out.Add(f, "team " + Str(code - 1) + " gives uniform " + Str(p[pl::kUniform]) + " twice");
    }
}

// ---- staff (.gsc) -------------------------------------------------------------------------------

template <class Record>
void CheckStaff(const Record* rows, int count, int teams, const char* kind, Problems& out) {
    // Scouts and coaches may have no team; otherwise the team must be one of the game info's
    // teams.
    for (int i = 0; i < count; ++i)
        if (!TeamIndexOrNone(rows[i][staff::kTeam], teams))
            out.Between(SaveFile::Staff,
                        std::string(kind) + " " + Str(i) + " of team " + Str(rows[i][staff::kTeam]));
}

// ---- honors (.gph) and the GM file's seasons (.ggm) ----------------------------------------------

void CheckHonors(const LeagueArrays& a, Problems& out) {
    // Each honor's award must lie between the first-team award and the championship MVP.
    for (int i = 0; i < a.m_honorCount; ++i) {
        const int award = a.m_pHonors[i][hr::kAward];
        if (award < kAwardFirstTeam || award > kAwardChampionshipMvp)
            out.Add(SaveFile::Honors, "honor " + Str(i) + " with award " + Str(award));
    }
    // Each season in the history must come with exactly kHonorsPerSeason honors. This test runs
    // even when both counts are zero, which passes.
    if (a.m_honorCount != kHonorsPerSeason * a.m_seasonHistoryCount)
        out.Between(SaveFile::Honors,
                    Str(a.m_honorCount) + " honors for " + Str(a.m_seasonHistoryCount) + " seasons");
}

void CheckGenMgr(const LeagueArrays& a, Problems& out) {
    for (int i = 0; i < a.m_hallOfFameCount; ++i) {
        // Hall-of-fame rows must carry a vote percent in 80..100.
        const int vote = a.m_pHallOfFame[i][hf::kVotePercent];
        if (vote < 80 || vote > 100)
            out.Add(SaveFile::GenMgr, "hall-of-fame row " + Str(i) + " with vote " + Str(vote));
    }
}

// ---- game plans and depth charts (.gpf) ---------------------------------------------------------

// The ranges the game plan dialog keeps and the play caller assumes, for the teams of the league:
// every value of the shipped plans lies in them. (How a down's run shares follow the distance is the
// team's own choice.)
void CheckGamePlanSlots(const CTeamPrefs& prefs, int teams, Problems& out) {
    constexpr SaveFile f = SaveFile::TeamPrefs;
    for (int t = 0; t < teams; ++t) {
        // The plan of team t is read as raw ints indexed by the gp:: offsets.
        const std::int32_t* plan = prefs.GamePlan(t);
        const std::string whose = "team slot " + Str(t) + "'s game plan: ";
        auto inRange = [&](int k, int low, int high) {
            // Reports the int's index within the plan and its value.
            if (plan[k] < low || plan[k] > high) out.Add(f, whose + "int " + Str(k) + " is " + Str(plan[k]));
        };
        // The 16 run percents in a row from kRunPercent, with the two willingness values, share
        // the shipped plan range.
        for (int k = gp::kRunPercent; k < gp::kRunPercent + 16; ++k)
            inRange(k, shipped::kPlanValueMin, shipped::kPlanValueMax);
        inRange(gp::kFourthDownWillingness, shipped::kPlanValueMin, shipped::kPlanValueMax);
        inRange(gp::kRedZoneRunWillingness, shipped::kPlanValueMin, shipped::kPlanValueMax);
        // A mix is `count` shares, each 1..most, that must add up to kMixTotal. The sum is a long
        // long so that out-of-range shares cannot overflow it.
        auto mix = [&](int first, int count, int most) {
            long long total = 0;
            for (int k = first; k < first + count; ++k) {
                inRange(k, 1, most);
                total += plan[k];
            }
            if (total != shipped::kMixTotal) out.Add(f, whose + "a mix sums to " + std::to_string(total));
        };
        mix(gp::kPassMix, shipped::kPassMixSlots, shipped::kPassShareMax);
        mix(gp::kRunMix, shipped::kRunMixSlots, shipped::kRunShareMax);
        // Every penalty weight from general to kicking shares one range.
        for (int k = gp::kPenaltyGeneral; k <= gp::kPenaltyKicking; ++k)
            inRange(k, shipped::kPenaltyWeightMin, shipped::kPenaltyWeightMax);
    }
}

void CheckTeamPrefs(const CTeamPrefs& prefs, int teams, Problems& out) {
    // The game plans are checked first; depth charts are then checked only for their front, which
    // must be 0 or 1.
    CheckGamePlanSlots(prefs, teams, out);
    constexpr SaveFile f = SaveFile::TeamPrefs;
    for (int t = 0; t < teams; ++t) {
        const int front = prefs.DepthChart(t)[dc::kFront];
        if (front != 0 && front != 1)
            out.Add(f, "team " + Str(t) + "'s depth chart with front " + Str(front));
    }
}

// ---- the schedule (.gsh) ------------------------------------------------------------------------

// The week of the playoffs' first round: round r is played in week 22 + r.
constexpr int kWeekBeforePlayoffs = shipped::kLastRegularWeek;

void CheckSchedule(const CSchedule& schedule, int teams, int stage, int week, Problems& out) {
    constexpr SaveFile f = SaveFile::Schedule;
    // The calendar's verdict on the games, when the stage and week themselves are legal (else the
    // league object is at fault).
    const bool calendarKnown = LegalStageWeek(stage, week);
    // CalendarWeek gives 0 outside the season stages.
    const int reached = calendarKnown ? CalendarWeek(stage, week) : 0;
    // A slot of a game: its week within its part of the season (a playoff slot r holds round r + 1),
    // a home or away flag, an opponent of the league whose own slot of that week names it back, on
    // the other side, played alike and with the scores mirrored once played; at most one game a week
    // for each team, or the week board would leave the second unplayed; and played exactly when the
    // calendar says so.
    auto check = [&](const std::int32_t* a, int t, int round, int part, const std::string& where) {
        // Season slots are passed round -1; playoff slot r is passed round r.
        const bool playoff = round >= 0;
        // Opponents are stored as team index + 1; 0 marks an empty slot, which is skipped before
        // the range test.
        const int o = a[ss::kOpponent] - 1;
        if (a[ss::kOpponent] == 0) return;
        if (o < 0 || o >= teams) {
            out.Between(f, "team " + Str(t) + " " + where + " names no team");
            return;
        }
        const int slotWeek = a[ss::kWeek];
        // A playoff slot must carry week r + 1. A season slot must fall in the exhibition weeks
        // for part 0 and the regular weeks for part 1.
        const int first = playoff     ? round + 1
                          : part == 0 ? shipped::kFirstExhibitionWeek
                                      : shipped::kFirstRegularWeek;
        const int last = playoff     ? round + 1
                         : part == 0 ? shipped::kLastExhibitionWeek
                                     : shipped::kLastRegularWeek;
        if (slotWeek < first || slotWeek > last) {
            out.Add(f, "team " + Str(t) + " " + where + " in week " + Str(slotWeek));
            return;
        }
        if (a[ss::kAway] != 0 && a[ss::kAway] != 1) {
            out.Add(f, "team " + Str(t) + " " + where + " with away flag " + Str(a[ss::kAway]));
            return;
        }
        const std::string when = (playoff ? "playoff round " : "week ") + Str(slotWeek);
        const std::int32_t* b = nullptr;
        // A playoff game is looked up in the opponent's slot of the same round. A season game is
        // looked up by scanning the opponent's slots of the same part for the same week; the last
        // match is kept and more than one is reported.
        if (playoff) {
            b = schedule.PlayoffSlot(o, round);
        } else {
            int games = 0;
            for (int u = 0; u < kSeasonSlots; ++u) {
                const std::int32_t* c = schedule.Slot(o, u);
                if (c[ss::kWeek] == slotWeek && c[ss::kOpponent] != 0 &&
                    (u < kExhibitionSlots) == (part == 0)) {
                    b = c;
                    ++games;
                }
            }
            if (games > 1) out.Add(f, when + ": team " + Str(o) + " has " + Str(games) + " games");
        }
        // No match found, or the opponent's playoff slot carries another week.
        if (!b || b[ss::kWeek] != slotWeek) {
            out.Add(f, when + ": team " + Str(t) + "'s opponent has no slot of that week");
            return;
        }
        // Mirrored means the opponent names t back, as t + 1, and the two sides have opposite away
        // flags.
        if (b[ss::kOpponent] != t + 1 || b[ss::kAway] == a[ss::kAway])
            out.Add(f, when + ": team " + Str(t) + "'s slot is not mirrored");
        // A positive rating marks a played game; both sides must agree, and each side's own score
        // must be the other's opponent score.
        const bool played = a[ss::kRating] > 0;
        if (played != (b[ss::kRating] > 0) ||
            (played && (b[ss::kOwnScore] != a[ss::kOppScore] || b[ss::kOppScore] != a[ss::kOwnScore])))
            out.Add(f, when + ": team " + Str(t) + "'s scores are not mirrored");
        if (!calendarKnown) return;
        // Playoff weeks follow the last regular week: slot week 1 is played in kWeekBeforePlayoffs
        // + 1.
        const int gameWeek = playoff ? kWeekBeforePlayoffs + slotWeek : slotWeek;
        // A playoff pairing for a week not yet reached is reported. Past games must be played and
        // future ones unplayed; a game in the current week may be either.
        if (playoff && gameWeek > reached)
            out.Between(f, when + ": team " + Str(t) + " is paired before week " + Str(gameWeek) +
                               " in stage " + Str(stage) + ", week " + Str(week));
        else if (gameWeek < reached && !played)
            out.Between(f, when + ": team " + Str(t) + "'s game is not played in stage " + Str(stage) +
                               ", week " + Str(week));
        else if (gameWeek > reached && played)
            out.Between(f, when + ": team " + Str(t) + "'s game is played in stage " + Str(stage) +
                               ", week " + Str(week));
    };
    // The first kExhibitionSlots season slots are exhibition games (part 0) and the rest are
    // regular-season games. Playoff slots pass part 0, which they do not use.
    for (int t = 0; t < teams; ++t) {
        for (int s = 0; s < kSeasonSlots; ++s)
            check(schedule.Slot(t, s), t, -1, s < kExhibitionSlots ? 0 : 1, "slot " + Str(s));
        for (int r = 0; r < kPlayoffSlots; ++r)
            check(schedule.PlayoffSlot(t, r), t, r, 0, "playoff slot " + Str(r));
    }
}

}  // namespace

// The weeks each stage may be in. The regular stage runs up to week 10 and the stage after the
// deadline from 11 to 26. The two end-of-season stages are at week 27, and every off-season stage
// is at week 1; unknown stages are never legal.
bool LegalStageWeek(int stage, int week) {
    switch (stage) {
        case kStageExhibition:
            return week >= shipped::kFirstExhibitionWeek && week <= shipped::kLastExhibitionWeek;
        case kStageRegular:
            return week >= shipped::kFirstRegularWeek && week <= 10;
        case kStageAfterDeadline:
            return week >= 11 && week <= 26;
        case kStageSeasonComplete:
        case kStageRetired:
            return week == 27;
        case kStageOffSeason:
        case kStageFreeAgency:
        case kStageDraftUnderWay:
        case kStageDraftComplete:
        case kStageOffSeasonExpansion:
        case kStageDraftMayBegin:
        case kStageLeagueClosed:
            return week == 1;
        default:
            return false;
    }
}

// The season week that has been reached, for comparing with game weeks; 0 for stages outside the
// season.
int CalendarWeek(int stage, int week) {
    switch (stage) {
        case kStageExhibition:
        case kStageRegular:
        case kStageAfterDeadline:
        case kStageSeasonComplete:
        case kStageRetired:
            return week;
        default:
            return 0;
    }
}

// The entry points below each collect into their own Problems. They clamp the team count to
// 0..kMaxTeams, which bounds the per-team uniform table.
std::vector<LeagueProblem> CheckPlayerRecords(std::span<const PlayerRecord> players, int teams, int stage,
                                              std::size_t limit) {
    Problems out(limit);
    CheckPlayers(players.data(), static_cast<int>(players.size()), std::clamp(teams, 0, kMaxTeams), stage,
                 out);
    return out.Done();
}

std::vector<LeagueProblem> CheckGamePlans(const CTeamPrefs& prefs, int teams, std::size_t limit) {
    Problems out(limit);
    CheckGamePlanSlots(prefs, std::clamp(teams, 0, kMaxTeams), out);
    return out.Done();
}

std::vector<LeagueProblem> CheckScheduleOf(const CSchedule& schedule, int teams, int stage, int week,
                                           std::size_t limit) {
    Problems out(limit);
    CheckSchedule(schedule, std::clamp(teams, 0, kMaxTeams), stage, week, out);
    return out.Done();
}

std::vector<LeagueProblem> CheckLeagueArrays(const LeagueArrays& a, std::size_t limit) {
    Problems out(limit);
    // Without game info there is neither a team count nor a stage to check against, so nothing is
    // reported.
    if (!a.m_pGameInfo) return out.Done();
    const CGameInfo& info = *a.m_pGameInfo;
    const int teamCount = info[gi::kTeamCount];
    // Every later check depends on the team count, so a bad count is the only problem reported.
    if (teamCount < 1 || teamCount > kMaxTeams) {
        out.Add(SaveFile::GameInfo, Str(teamCount) + " teams");
        return out.Done();
    }
    if (info[gi::kHumanTeam] < 0 || info[gi::kHumanTeam] >= teamCount)
        out.Add(SaveFile::GameInfo, "the human team " + Str(info[gi::kHumanTeam]));
    const int teams = teamCount;
    const int stage = info[gi::kStage];

    // In the order Load reads the files.
    if (a.m_pPlayers) CheckPlayers(a.m_pPlayers.get(), a.m_playerCount, teams, stage, out);
    CheckGameInfo(info, teams, out);
    if (a.m_pScouts) CheckStaff(a.m_pScouts.get(), a.m_scoutCount, teams, "scout", out);
    if (a.m_pCoaches) CheckStaff(a.m_pCoaches.get(), a.m_coachCount, teams, "coach", out);
    // Honors and the GM file are checked without a null test, since they walk rows by count; the
    // honor and season counts are compared even when both blocks are null.
    CheckHonors(a, out);
    if (a.m_pTeamPrefs) CheckTeamPrefs(*a.m_pTeamPrefs, teams, out);
    CheckGenMgr(a, out);
    if (a.m_pSchedule) CheckSchedule(*a.m_pSchedule, teams, stage, info[gi::kWeek], out);
    return out.Done();
}
