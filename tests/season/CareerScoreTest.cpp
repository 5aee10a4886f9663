// Tests of the career performance score of a player's career statistics.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "support/PlayerTestLeague.h"

using testleague::League;

namespace {

// One row of the table: the position and field values written into a fresh player, and the score
// CareerPerformanceScore must return for him; the name is streamed with a failure to identify the
// row.
struct ScoreCase {
    const char* name;
    int position;
    // Pairs are written in order, so a field listed twice would keep its last value.
    std::vector<std::pair<int, int>> fields;  // field number, value
    int score;
};

// The expected scores are written as sums so the arithmetic can be traced; the quarterback's is
// 25000 + 13500 - 8250 + 27000 - 18000 = 39250, divided by 10 = 3925, and the running back's is
// 30010 / 10 = 3001. The fumbles row shows a score may go negative, and the 300000 rush yards row
// shows a score held at 32767, the largest signed 16-bit value.
TEST(CareerPerformanceScore, Cases) {
    // clang-format off
    const ScoreCase cases[] = {
        {"kicker, 20 of 25 field goals", kPosK, {{pl::kCarFgMade, 20}, {pl::kCarFgAtt, 25}}, 140},
        {"quarterback", kPosQB,
         {{pl::kCarPassYds, 40000}, {pl::kCarPassTd, 300}, {pl::kCarIntsThrown, 150},
          {pl::kCarPassComp, 3000}, {pl::kCarPassAtt, 5000}},
         (25000 + 13500 - 8250 + 27000 - 18000) / 10},
        {"running back", kPosRB,
         {{pl::kCarRushes, 2000}, {pl::kCarRushYds, 9000}, {pl::kCarRushTd, 60}, {pl::kCarRec, 300},
          {pl::kCarRecYds, 2500}, {pl::kCarRecTd, 10}, {pl::kCarFumbles, 30}, {pl::kCarKickRetTd, 1}},
         (4000 + 18000 + 2100 + 1500 + 5000 + 400 - 1050 + 60) / 10},
        {"punter", kPosP, {{pl::kCarPuntYds, 40000}, {pl::kCarPuntsIn20, 200}}, 1300},
        {"defensive back", kPosCB,
         {{pl::kCarDefInts, 20}, {pl::kCarIntTd, 2}, {pl::kCarSacks, 15}, {pl::kCarFumRec, 3},
          {pl::kCarOtherTd, 1}, {pl::kCarPuntRetTd, 1}},
         (2800 + 280 + 30 + 30 + 60 + 60) / 10},
        {"fumbles only: negative", kPosWR, {{pl::kCarFumbles, 100}}, -350},
        {"capped at 32,767", kPosRB, {{pl::kCarRushYds, 300000}}, 32767},
        // Linemen and defenders also score their starts by their attributes.
        {"guard", kPosG, {{pl::kCarStarts, 100}, {pl::kRunBlocking, 520}, {pl::kPassBlocking, 500}}, 1545},
        {"defensive end", kPosDE, {{pl::kCarStarts, 50}, {pl::kRunDefense, 500}, {pl::kPassRush, 531}}, 566},
        {"defensive tackle", kPosDT, {{pl::kCarStarts, 50}, {pl::kRunDefense, 500}, {pl::kPassRush, 531}},
         618},
        {"linebacker", kPosLB,
         {{pl::kCarStarts, 10}, {pl::kRunDefense, 500}, {pl::kPassRush, 500}, {pl::kPassDefense, 514}},
         160},
        {"cornerback", kPosCB, {{pl::kCarStarts, 10}, {pl::kRunDefense, 500}, {pl::kPassDefense, 500}}, 95},
        {"safety", kPosS, {{pl::kCarStarts, 10}, {pl::kRunDefense, 500}, {pl::kPassDefense, 500}}, 140},
        {"receiver: starts do not count", kPosWR, {{pl::kCarStarts, 100}, {pl::kPassRush, 600}}, 0},
    };
    // clang-format on
    for (const ScoreCase& c : cases) {
        // Each case gets its own one-player league, so no field set for an earlier row can leak
        // into this one.
        League league(1);
        PlayerRecord& p = league.Player(0);
        // Only the position and the listed fields are set; every other field keeps what League
        // gives it, which the receiver row, expecting 0, relies on.
        p[pl::kPosition] = c.position;
        for (const auto& [field, value] : c.fields) p[field] = value;
        EXPECT_EQ(league.view.CareerPerformanceScore(0), c.score) << c.name;
    }
}

}  // namespace
