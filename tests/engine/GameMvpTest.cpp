// The game's most valuable player: the scores, the lineman bonus and its draws, career points and
// the all-time counters, the winners' bonus, the choice and its line.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

using Stats = std::vector<std::pair<int, int>>;  // line int, value

// Writes each (stat, value) pair into the given game line of the dialog.
void SetStats(CScoreboardDlg& dlg, int line, const Stats& stats) {
    for (const auto& [k, v] : stats) dlg.Line(line)[k] = v;
}

// Rewinds first, because the position sits at the end after writing, then reads at most 4096
// bytes.
std::string ReadAll(std::FILE* f) {
    std::rewind(f);
    std::string text(4096, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), f));
    return text;
}

// Scores 280, the figure several tests below rely on.
const Stats kTwoInterceptions = {{gl::kDefInts, 2}};
const Stats kBadPassingDay = {
    {gl::kPassAtt, 30}, {gl::kPassComp, 10}, {gl::kPassYds, 150}, {gl::kPassTd, 1}, {gl::kIntsThrown, 2}};

TEST(GameMvp, ScoresWeighEveryStatistic) {
    struct Case {
        int line;
        Stats stats;
        int score;
    };
    const std::vector<Case> cases = {
        {0, kBadPassingDay, 90 - 180 + 93 + 45 - 110},
        {1, {{gl::kPassAtt, 1}, {gl::kPassComp, 1}, {gl::kPassYds, -5}}, 9 - 3},  // -3.125 cut toward 0
        {3, {{gl::kRushes, 20}, {gl::kRushYds, 100}, {gl::kRushTd, 1}}, 240 + 35},
        {11, {{gl::kRec, 5}, {gl::kRecYds, 80}, {gl::kRecTd, 1}}, 25 + 160 + 40},
        {12,
         {{gl::kPuntRetTd, 1}, {gl::kKickRetTd, 1}, {gl::kOtherTd, 1}, {gl::kIntTd, 1}},
         60 + 60 + 60 + 140},
        {13, {{gl::kFumbles, 2}, {gl::kFumRec, 1}}, -70 + 10},
        {27, {{gl::kPunts, 5}, {gl::kPuntYds, 214}, {gl::kPuntsIn20, 2}}, 42 + 50},
        {28, {{gl::kFgAtt, 4}, {gl::kFgMade, 3}, {gl::kXpAtt, 3}, {gl::kXpMade, 3}}, 240 - 40},
        {29, {{gl::kTackles, 6}, {gl::kAssists, 2}, {gl::kSacksTimes10, 15}}, 180 + 30 + 30},
        {41, kTwoInterceptions, 280},
        {20, {{gl::kStarted, 0}, {gl::kRushes, 1}}, 2},  // a guard who did not start: no bonus
    };
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state.TeamStat(kHome, ts18::kRushes) = 30;  // would reach a starting lineman only
    for (const Case& c : cases) SetStats(*dlg, c.line, c.stats);
    league.players[0][pl::kCareerPoints] = 100;
    dlg->ChooseGameMvp();  // a 0-0 tie: no winners' bonus
    for (const Case& c : cases) EXPECT_EQ(dlg->Line(c.line)[gl::kWork], c.score) << "line " << c.line;
    EXPECT_EQ(league.players[0][pl::kCareerPoints], 94);  // -62 costs 6
    EXPECT_EQ(dlg->m_state[gs::kMvp], dlg->Line(12)[gl::kPlayer]);
}

TEST(GameMvp, TwoInterceptionsBeatAHundredYardRushingDay) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    SetStats(*dlg, 3, {{gl::kRushes, 20}, {gl::kRushYds, 100}});
    SetStats(*dlg, 46 + 41, kTwoInterceptions);
    dlg->ChooseGameMvp();
    EXPECT_EQ(dlg->Line(3)[gl::kWork], 240);
    EXPECT_EQ(dlg->m_state[gs::kMvp], dlg->Line(87)[gl::kPlayer]);
}

// Each starting lineman gets the same 120 + 30 + 60 from the team totals plus one draw, made in
// line order 17, 19, 23. The range follows his blocking: 840 / 42 = 20 gives the centre 0-20, and
// the tackle's 80 / 42 = 1 comes with 0-2.
TEST(GameMvp, StartingLinemenShareTheirTeamsRunningGameWithOneDrawEachInLineOrder) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    GameState& st = dlg->m_state;
    st.TeamStat(kHome, ts18::kRushes) = 30;
    st.TeamStat(kHome, ts18::kRushYds) = 120;
    st.TeamStat(kHome, ts18::kSacked) = 1;
    const int center = 17, guard = 19, benchGuard = 20, tackle = 23;
    for (int line : {center, guard, tackle}) dlg->Line(line)[gl::kStarted] = 1;
    dlg->PlayerOf(center)[pl::kRunBlocking] = dlg->PlayerOf(center)[pl::kPassBlocking] =
        420;  // 840 / 42 = 20
    dlg->PlayerOf(tackle)[pl::kRunBlocking] = dlg->PlayerOf(tackle)[pl::kPassBlocking] =
        40;  // 80 / 42 = 1: 2
    dlg->Line(guard)[gl::kTackles] = 1;

    DrawTrace trace;
    ScriptedDraws draws({{0, 20, 5}, {0, 26, 7}, {0, 2, 2}});
    dlg->ChooseGameMvp();
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-20", "0-26", "0-2"}));
    EXPECT_EQ(dlg->Line(center)[gl::kWork], 120 + 30 + 60 + 5);
    // The guard's one tackle adds 30 on top of his share.
    EXPECT_EQ(dlg->Line(guard)[gl::kWork], 120 + 30 + 60 + 7 + 30);
    // The bench guard did not start, so he gets no share and makes no draw.
    EXPECT_EQ(dlg->Line(benchGuard)[gl::kWork], 0);
    EXPECT_EQ(dlg->Line(tackle)[gl::kWork], 120 + 30 + 60 + 2);
}

// Career points move by a tenth of the score, cut toward zero. 280 adds 28 but stops at 32767, and
// -62 takes off 6 even from -5, giving -11.
TEST(GameMvp, CareerPointsStopAt32767AndHaveNoFloor) {
    struct Case {
        int line;
        Stats stats;
        int before, after;
    };
    const std::vector<Case> cases = {
        {41, kTwoInterceptions, 32760, 32767},
        {42, kTwoInterceptions, 32767, 32767},
        {0, kBadPassingDay, 32767, 32761},
        {1, kBadPassingDay, -5, -11},
        {2, {}, 30000, 30000},
    };
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    for (const Case& c : cases) {
        SetStats(*dlg, c.line, c.stats);
        dlg->PlayerOf(c.line)[pl::kCareerPoints] = c.before;
    }
    dlg->ChooseGameMvp();
    for (const Case& c : cases)
        EXPECT_EQ(dlg->PlayerOf(c.line)[pl::kCareerPoints], c.after) << "line " << c.line;
}

TEST(GameMvp, WinnersGetTheirHundredAfterTheCareerPointsAndGamesCountEveryGame) {
    for (int week : {3, 12, 25}) {
        EngineLeague league;
        auto dlg = MakeScoreboard(league, week);
        dlg->m_state.Score(kHome) = 3;
        dlg->m_state.Score(kVisitor) = 7;
        SetStats(*dlg, 41, kTwoInterceptions);
        SetStats(*dlg, 87, kTwoInterceptions);
        SetStats(*dlg, 87, {{gl::kPlayed, 1}, {gl::kStarted, 1}});
        SetStats(*dlg, 88, {{gl::kPlayed, 1}});
        dlg->PlayerOf(87)[pl::kAllTimeGames] = 10;
        dlg->ChooseGameMvp();
        EXPECT_EQ(dlg->Line(41)[gl::kWork], 280);
        EXPECT_EQ(dlg->Line(87)[gl::kWork], 380);
        EXPECT_EQ(dlg->Line(88)[gl::kWork], 100);
        EXPECT_EQ(dlg->PlayerOf(41)[pl::kCareerPoints], 28);
        EXPECT_EQ(dlg->PlayerOf(87)[pl::kCareerPoints], 28);
        EXPECT_EQ(dlg->PlayerOf(87)[pl::kAllTimeGames], 11);
        EXPECT_EQ(dlg->PlayerOf(87)[pl::kAllTimeStarts], 1);
        EXPECT_EQ(dlg->PlayerOf(88)[pl::kAllTimeGames], 1);
        EXPECT_EQ(dlg->PlayerOf(88)[pl::kAllTimeStarts], 0);
        EXPECT_EQ(dlg->PlayerOf(41)[pl::kAllTimeGames], 0);
        EXPECT_EQ(dlg->m_state[gs::kMvp], dlg->Line(87)[gl::kPlayer]);
    }
}

TEST(GameMvp, AHomePlayerWinsATieAndNobodyAboveZeroNamesLineZero) {
    {
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        dlg->m_state.Score(kHome) = dlg->m_state.Score(kVisitor) = 10;
        SetStats(*dlg, 87, kTwoInterceptions);
        SetStats(*dlg, 41, kTwoInterceptions);
        dlg->ChooseGameMvp();
        EXPECT_EQ(dlg->m_state[gs::kMvp], dlg->Line(41)[gl::kPlayer]);
    }
    {
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        SetStats(*dlg, 50, {{gl::kFumbles, 1}});
        dlg->ChooseGameMvp();
        EXPECT_EQ(dlg->m_state[gs::kMvp], dlg->Line(0)[gl::kPlayer]);
    }
}

TEST(GameMvp, AnEmptyLineOfTheWinnersIsNeverTheMvp) {
    // Player 0 of the league plays for neither team: the home side's line 45 is empty. Every home
    // player fumbled twice (-70, 30 with the win); the visiting kicker made a field goal (80).
    EngineLeague league;
    league.players[0][pl::kTeam] = 9;
    auto dlg = MakeScoreboard(league);
    ASSERT_EQ(dlg->Line(45)[gl::kPosition], 0);
    dlg->m_state.Score(kHome) = 14;
    for (int i = 0; i < 45; ++i) SetStats(*dlg, i, {{gl::kFumbles, 2}});
    const int kicker = 46 + 28;
    SetStats(*dlg, kicker, {{gl::kFgAtt, 1}, {gl::kFgMade, 1}});
    dlg->ChooseGameMvp();
    EXPECT_EQ(dlg->m_state[gs::kMvp], dlg->Line(kicker)[gl::kPlayer]);
    // Player 0 has no line in this game, and his career points stay 0.
    EXPECT_EQ(league.players[0][pl::kCareerPoints], 0);
}

// The MVP line replaces the play text, and is written to the game log and the box score when each
// is switched on.
TEST(GameMvp, TheLineGoesToPlayTextGameLogAndBoxScore) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    std::FILE* log = std::tmpfile();
    std::FILE* box = std::tmpfile();
    ASSERT_TRUE(log && box);
    dlg->m_gameLogFile = log;
    dlg->m_boxScoreFile = box;
    dlg->m_writeGameLog = dlg->m_writeBoxScore = 1;
    dlg->m_playText.Set("Field goal is good.\r\n");
    dlg->Line(12)[gl::kUniform] = 12;
    SetStats(*dlg, 12, {{gl::kRecTd, 1}});
    dlg->ChooseGameMvp();

    const int id = dlg->PlayerOf(12)[pl::kId];
    const std::string line =
        "\r\nGame MVP: HOM 12 First" + std::to_string(id) + " Last" + std::to_string(id) + "\r\n";
    // The play text holds only the MVP line; the earlier field-goal text is gone.
    EXPECT_EQ(dlg->m_playText.Text(), line);
    EXPECT_EQ(ReadAll(log), line);
    EXPECT_EQ(ReadAll(box), line);
    EXPECT_TRUE(dlg->m_line.empty());

    // With both files off nothing is written, and the play text still shows the choice.
    dlg->m_writeGameLog = dlg->m_writeBoxScore = 0;
    // A second choice with both switches off writes nothing more, and the play text is set to the
    // same line again.
    dlg->ChooseGameMvp();
    EXPECT_EQ(dlg->m_playText.Text(), line);
    EXPECT_EQ(ReadAll(log), line);
    EXPECT_EQ(ReadAll(box), line);
    // The dialog's pointers are cleared before the test closes the two files itself.
    dlg->m_gameLogFile = dlg->m_boxScoreFile = nullptr;
    std::fclose(log);
    std::fclose(box);
}

}  // namespace
