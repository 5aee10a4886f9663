// The game-day driver's fill of the scoreboard: lines, names, depth charts, front flags, countdown.
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "res/DialogTemplates.h"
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

// A home player taken off the active roster in the middle of the array, two more active home
// players at the end of it (the first fills the 46th line, the second finds no line), and two
// inactive visitors, so the visitor fills only 44 lines.
TEST(ScoreboardFill, TakesAtMost46ActivePlayersASideInArrayOrder) {
    EngineLeague league;
    const int homeRb = league.PlayerIndex(kHomeTeam, kPosRB, 0);
    const int visitorRb = league.PlayerIndex(kVisitorTeam, kPosRB, 1);
    league.players[static_cast<std::size_t>(homeRb)][pl::kRosterStatus] = kRosterInactive;
    league.players[static_cast<std::size_t>(visitorRb)][pl::kRosterStatus] = kRosterInjuredReserve;
    league.players[static_cast<std::size_t>(league.PlayerIndex(kVisitorTeam, kPosS, 1))][pl::kRosterStatus] =
        kRosterSuspended;
    for (int extra = 0; extra < 2; ++extra) {
        PlayerRecord p = league.players[static_cast<std::size_t>(league.PlayerIndex(kHomeTeam, kPosWR, 0))];
        p[pl::kId] = 60 + extra;
        p[pl::kUniform] = 88 + extra;
        league.players.push_back(p);
    }
    auto dlg = MakeScoreboard(league);

    // Home: the inactive back is skipped, the lines close up, the first extra player takes line 45.
    EXPECT_EQ(dlg->Line(homeRb)[gl::kPlayer], homeRb + 1);
    EXPECT_EQ(dlg->Line(44)[gl::kPlayer], kPlayersPerTeam - 1);
    EXPECT_EQ(dlg->Line(45)[gl::kPlayer], 2 * kPlayersPerTeam);
    EXPECT_EQ(dlg->Line(45)[gl::kUniform], 88);
    for (int line = 0; line < kLinesPerSide; ++line) EXPECT_NE(dlg->Line(line)[gl::kUniform], 89) << line;
    // Visitor: 44 players from line 46; lines 90 and 91 stay zeros.
    EXPECT_EQ(dlg->Line(89)[gl::kPlayer], league.PlayerIndex(kVisitorTeam, kPosS, 0));
    for (int line : {90, 91}) EXPECT_EQ(dlg->Line(line), GamePlayerLine{}) << line;
    // A slot of an inactive player names the side's first line.
    EXPECT_EQ(dlg->DepthLine(kVisitor, dc::kRB + 1), FirstLine(kVisitor));
    EXPECT_EQ(dlg->DepthLine(kHome, dc::kRB), FirstLine(kHome));
    EXPECT_EQ(dlg->DepthLine(kHome, dc::kRB + 1), league.PlayerIndex(kHomeTeam, kPosRB, 1) - 1);
}

TEST(ScoreboardFill, SlotsOfForeignOrMissingPlayersNameTheFirstLineAndFrontFlagsStayFlags) {
    EngineLeague league;
    std::int32_t* home = league.prefs.DepthChart(kHomeTeam);
    std::int32_t* visitor = league.prefs.DepthChart(kVisitorTeam);
    home[dc::kTE] = visitor[dc::kTE];  // a player of the other team
    visitor[dc::kSE] = 0;              // nobody
    visitor[dc::kWR] = 999;            // a player who is not in the league
    // The home chart turns to the 3-4: flag 1, the id of the home quarterback on line 0.
    home[dc::kFront] = 1;
    ASSERT_EQ(league.players[0][pl::kId], 1);
    auto dlg = MakeScoreboard(league);

    EXPECT_EQ(dlg->DepthLine(kHome, dc::kTE), 0);
    EXPECT_EQ(dlg->DepthLine(kVisitor, dc::kSE), 46);
    EXPECT_EQ(dlg->DepthLine(kVisitor, dc::kWR), 46);
    EXPECT_EQ(dlg->DepthLine(kVisitor, dc::kTE), league.LineOf(kVisitorTeam, kPosTE, 0));
    EXPECT_EQ(dlg->m_state[78], 1);
    EXPECT_EQ(dlg->m_state[162], 1);
}

// Of two copied players with one id, every slot of that id names the later line, and the slot
// of the id that no longer exists names the side's first line.
TEST(ScoreboardFill, SlotsOfAnIdHeldTwiceNameTheLaterLine) {
    EngineLeague league;
    const auto qb = static_cast<std::size_t>(league.PlayerIndex(kHomeTeam, kPosQB, 0));
    const auto wr = static_cast<std::size_t>(league.PlayerIndex(kHomeTeam, kPosWR, 0));
    ASSERT_LT(qb, wr);
    const std::int32_t* chart = league.prefs.DepthChart(kHomeTeam);
    const int wrId = league.players[wr][pl::kId];
    std::vector<int> qbSlots, wrSlots;
    for (int slot = 0; slot < kDepthChartInts; ++slot) {
        if (slot == dc::kFront) continue;
        if (chart[slot] == league.players[qb][pl::kId]) qbSlots.push_back(slot);
        if (chart[slot] == wrId) wrSlots.push_back(slot);
    }
    ASSERT_FALSE(qbSlots.empty());
    ASSERT_FALSE(wrSlots.empty());
    league.players[wr][pl::kId] = league.players[qb][pl::kId];
    auto dlg = MakeScoreboard(league);

    for (int slot : qbSlots)
        EXPECT_EQ(dlg->DepthLine(kHome, slot), league.LineOf(kHomeTeam, kPosWR, 0)) << slot;
    for (int slot : wrSlots) EXPECT_EQ(dlg->DepthLine(kHome, slot), FirstLine(kHome)) << slot;
}

TEST(ScoreboardFill, CutsLongNamesAndTeamTexts) {
    EngineLeague league;
    league.lastNames.LoadBytes(
        sys::EncodeNameLibrary({{1, "Abcdefghijklmnopqrstuvwxyz0123"}, {101, "Short"}}));
    GameSetup setup = league.Setup();
    setup.teams[kVisitor] = GameTeamTexts{"A City Of Twenty Char", "A City Of Twenty Char", "Nick", "VISX"};
    res::RegisterDialogTemplates();
    CScoreboardDlg dlg;
    FillScoreboard(dlg, setup);
    EXPECT_EQ(dlg.m_lastNames[0], "Abcdefghijklmnopqrstuvw");
    EXPECT_EQ(dlg.m_lastNames[46], "Short");
    EXPECT_EQ(dlg.m_city[kVisitor], "A City Of Twenty Ch");
    EXPECT_EQ(dlg.m_abbreviation[kVisitor], "VIS");
}

// The countdown runs over both teams' players not on injured reserve, active or not, after each
// player's line was copied with the weeks he carries into the game.
TEST(ScoreboardFill, CountsInjuriesDownAfterCopyingOnlyWhenAsked) {
    for (bool countDown : {false, true}) {
        EngineLeague league;
        auto& players = league.players;
        const std::size_t twoWeeks = 3, oneWeek = 50, reserve = 60, inactive = 70;
        players[twoWeeks][pl::kInjuryWeeks] = 2;
        players[oneWeek][pl::kInjuryWeeks] = 1;
        players[oneWeek][pl::kInjuryType] = 7;
        players[reserve][pl::kInjuryWeeks] = 5;
        players[reserve][pl::kRosterStatus] = kRosterInjuredReserve;
        players[inactive][pl::kInjuryWeeks] = 3;
        players[inactive][pl::kRosterStatus] = kRosterInactive;
        GameSetup setup = league.Setup();
        setup.countDownInjuries = countDown;
        res::RegisterDialogTemplates();
        CScoreboardDlg dlg;
        FillScoreboard(dlg, setup);
        SCOPED_TRACE(countDown);
        EXPECT_EQ(dlg.Line(3)[gl::kInjury], 2);
        EXPECT_EQ(dlg.Line(50)[gl::kInjury], 1);
        EXPECT_EQ(players[twoWeeks][pl::kInjuryWeeks], countDown ? 1 : 2);
        EXPECT_EQ(players[oneWeek][pl::kInjuryWeeks], countDown ? 0 : 1);
        EXPECT_EQ(players[oneWeek][pl::kInjuryType], countDown ? 0 : 7);
        EXPECT_EQ(players[reserve][pl::kInjuryWeeks], 5);
        EXPECT_EQ(players[inactive][pl::kInjuryWeeks], countDown ? 2 : 3);
    }
}

// The scoreboard's labels: one letter of the team's own nickname for every other franchise of its
// city, in capitals for the human's team.
TEST(ScoreboardFill, TeamLabelsCarryALetterPerOtherTeamOfTheCity) {
    const std::string cities[] = {"Ashford", "Brookvale", "Ashford", "Ashford", "Carlow", "Carlow"};
    const std::string nicknames[] = {"Lions", "Hawks", "Giants", "Rams", "Owls", "Bears"};
    const struct {
        int team, teamCount, human;
        const char* label;
    } cases[] = {
        {1, 6, -1, "Brookvale"},    // alone in its city
        {4, 6, -1, "Carlow O"},     // two teams in one city
        {5, 6, 5, "CARLOW B"},      // the human's team
        {0, 6, -1, "Ashford L L"},  // three teams in one city
        {3, 6, 3, "ASHFORD R R"},   // (the human's)
        {0, 3, -1, "Ashford L"},    // a franchise past the team count does not count
    };
    for (const auto& c : cases)
        EXPECT_EQ(GameTeamLabel(c.team, c.teamCount, cities, nicknames, c.human), c.label) << c.team;
}

}  // namespace
