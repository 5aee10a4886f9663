// Next season's schedule: the shipped template for the league's team count laid onto the teams by
// their final division places, with the yearly rotation of conference 2 and the even-year away flip.
#include <algorithm>
#include <cstddef>

#include "league/LeagueCheck.h"
#include "league/ShippedReaders.h"
#include "platform/Host.h"
#include "season/RollOver.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"

namespace rollover {

namespace {

constexpr std::string_view kTemplateMissingText = "A schedule data file is missing";
constexpr std::string_view kTemplateDamagedText = "The schedule database has been corrupted";

enum Word : int { kWeekWord = 0, kAwayWord = 1, kDivisionWord = 2, kConferenceWord = 3, kOpponentWord = 4 };

}  // namespace

int ScheduleKey(const StandingsRow& row, int newYear) {
    return shipped::TeamKey(row[sr::kDivisionId], row[sr::kDivisionRank], newYear);
}

sys::ReadStatus ReadScheduleTemplate(const std::filesystem::path& installFolder, int teams,
                                     shipped::ScheduleRows& rows) {
    std::vector<int> words;
    const sys::ReadStatus status =
        shipped::ReadFirstSeasonSchedule(installFolder / shipped::TemplateFileName(teams), teams, words);
    rows = status == sys::ReadStatus::Ok ? shipped::RowsFromWords(words) : shipped::ScheduleRows{};
    return status;
}

bool LayScheduleTemplate(const shipped::ScheduleRows& rows, const std::vector<int>& keys, int newYear,
                         CSchedule& schedule) {
    const int teams = static_cast<int>(keys.size());
    if (teams > kMaxTeams || static_cast<int>(rows.size()) < teams) return false;
    // Every key names exactly one team, or the games of that key could not be told apart.
    auto teamOfKey = [&keys](int key) {
        const auto hit = std::find(keys.begin(), keys.end(), key);
        if (hit == keys.end() || std::find(hit + 1, keys.end(), key) != keys.end()) return -1;
        return static_cast<int>(hit - keys.begin());
    };
    for (int t = 0; t < teams; ++t)
        if (teamOfKey(keys[static_cast<std::size_t>(t)]) != t) return false;

    // Row r goes to the team with the r-th smallest key; the keys are unique, so the order is plain.
    std::vector<int> order(keys.size());
    for (int t = 0; t < teams; ++t) order[static_cast<std::size_t>(t)] = t;
    std::stable_sort(order.begin(), order.end(), [&keys](int a, int b) {
        return keys[static_cast<std::size_t>(a)] < keys[static_cast<std::size_t>(b)];
    });
    const bool flip = newYear % 2 == 0;
    CSchedule laid = schedule;
    for (int r = 0; r < teams; ++r) {
        const int t = order[static_cast<std::size_t>(r)];
        const shipped::ScheduleRow& row = rows[static_cast<std::size_t>(r)];
        for (int s = 0; s < kSeasonSlots; ++s) {
            std::int32_t* slot = laid.Slot(t, s);
            for (int w = kWeekWord; w <= kOpponentWord; ++w) slot[w] = shipped::SlotWord(row, s, w);
            if (flip) slot[ss::kAway] = 1 - slot[ss::kAway];
            const int opponent = teamOfKey(slot[ss::kOpponent]);
            if (opponent < 0) return false;
            slot[ss::kOpponent] = opponent + 1;
        }
    }
    // Each game must stand in both rows: the same week, each naming the other, one side away.
    for (int t = 0; t < teams; ++t) {
        for (int s = 0; s < kSeasonSlots; ++s) {
            const std::int32_t* a = laid.Slot(t, s);
            const int o = a[ss::kOpponent] - 1;
            if (o == t) return false;
            int mirrors = 0;
            for (int u = 0; u < kSeasonSlots; ++u) {
                const std::int32_t* b = laid.Slot(o, u);
                if (b[ss::kWeek] != a[ss::kWeek]) continue;
                if (b[ss::kOpponent] != t + 1 || b[ss::kAway] != 1 - a[ss::kAway]) return false;
                ++mirrors;
            }
            if (mirrors != 1) return false;
        }
    }
    // And the new season's schedule keeps every rule Load holds a save's schedule to before its
    // first game: each game in a week of its part of the season, one game a week for each team.
    if (!CheckScheduleOf(laid, teams, kStageOffSeason, 1, 1).empty()) return false;
    schedule = laid;
    return true;
}

}  // namespace rollover

void CGridletView::PrepareNextSchedule(CSchedule& next) {
    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    const int newYear = info[gi::kYear] + 1;
    next = CSchedule();
    std::vector<int> keys(static_cast<std::size_t>(teams));
    for (int t = 0; t < teams; ++t)
        keys[static_cast<std::size_t>(t)] = rollover::ScheduleKey(m_standings[t], newYear);

    shipped::ScheduleRows rows;
    const sys::ReadStatus status = rollover::ReadScheduleTemplate(m_installFolder, teams, rows);
    std::string_view fault;
    if (status == sys::ReadStatus::Missing)
        fault = rollover::kTemplateMissingText;
    else if (status != sys::ReadStatus::Ok || !rollover::LayScheduleTemplate(rows, keys, newYear, next))
        fault = rollover::kTemplateDamagedText;
    if (fault.empty()) return;
    ui::MessageBox(fault, kReinstallCaption, ui::MbOk | ui::MbIconError);
    ui::EndProgram(1);
}
