// The game-day driver's fill of the scoreboard: lines, names, depth charts, front flags, countdown.
#include <set>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

TEST(ScoreboardFill, CopiesActivePlayersInArrayOrderWithDepthChartsAsLines) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    // Home lines from 0, visitor lines from 46, in player-array order.
    EXPECT_EQ(dlg->Line(0)[gl::kPlayer], 0);
    EXPECT_EQ(dlg->Line(46)[gl::kPlayer], 46);
    EXPECT_EQ(dlg->Line(46)[gl::kPosition], kPosQB);
    EXPECT_EQ(dlg->m_lastNames[47], "Last102");
    // The starting quarterback of each side, and the front flags.
    EXPECT_EQ(dlg->DepthLine(kHome, dc::kQB), league.LineOf(kHomeTeam, kPosQB));
    EXPECT_EQ(dlg->DepthLine(kVisitor, dc::kQB), 46 + 0);
    EXPECT_EQ(dlg->m_state[78], 0);
    EXPECT_EQ(dlg->m_state[162], 1);
}

TEST(ScoreboardLineup, PlacesElevenDistinctPlayersForBothSides) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (int side = 0; side < 2; ++side) {
        dlg->m_state[gs::kPossession] = side;
        dlg->SetOffenseLineup();
        std::set<int> lines;
        for (int k = 0; k < 11; ++k) {
            const int line = dlg->m_state[gs::kOffenseOnField + k];
            EXPECT_GE(line, FirstLine(side));
            EXPECT_LT(line, FirstLine(side) + kLinesPerSide);
            lines.insert(line);
        }
        EXPECT_EQ(lines.size(), 11u);
    }
}

}  // namespace
