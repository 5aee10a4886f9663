// Fuzzes next season's schedule as the year-end rollover lays a template sch<teams>.gdt onto a league
// of six five-team divisions: a template it accepts gives every team twenty games, each held by both
// teams in the same week, one of them away.
#include <vector>

#include "league/ShippedReaders.h"
#include "season/RollOver.h"
#include "support/FuzzSupport.h"
#include "support/FuzzTarget.h"

TURF_FUZZ_TARGET(rollover_template) {
    constexpr int kTeams = 30;
    std::vector<int> words;
    if (shipped::DecodeFirstSeasonSchedule({data, size}, kTeams, words) != sys::ReadStatus::Ok) return 0;
    const shipped::ScheduleRows rows = shipped::RowsFromWords(words);
    for (int year : shipped::kRotationYears) {
        std::vector<int> keys;
        for (int t = 0; t < kTeams; ++t) keys.push_back(shipped::TeamKey(t % 6, t / 6 + 1, year));
        CSchedule schedule;
        if (!rollover::LayScheduleTemplate(rows, keys, year, schedule)) continue;
        for (int t = 0; t < kTeams; ++t) {
            for (int s = 0; s < kSeasonSlots; ++s) {
                const std::int32_t* slot = schedule.Slot(t, s);
                const int o = slot[ss::kOpponent] - 1;
                turf::fuzz::Expect(o >= 0 && o < kTeams && o != t, "an opponent outside the league");
                int held = 0;
                for (int u = 0; u < kSeasonSlots; ++u) {
                    const std::int32_t* other = schedule.Slot(o, u);
                    held += other[ss::kWeek] == slot[ss::kWeek] && other[ss::kOpponent] == t + 1 &&
                            other[ss::kAway] == 1 - slot[ss::kAway];
                }
                turf::fuzz::Expect(held == 1, "a game the opponent does not hold");
            }
        }
    }
    return 0;
}
