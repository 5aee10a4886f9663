// The box score's body: line score, team statistics and the individual tables, written to a file.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "fixtures/ScratchFolder.h"
#include "platform/TestHost.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Writes the body to a file in a scratch folder and reads it back.
std::string WriteBody(CScoreboardDlg& dlg) {
    // The body is written to a real file in the folder and read back as bytes.
    turf::test::ScratchFolder folder;
    const auto path = folder.path() / "00000042.gbx";
    // WriteBoxScore gets both the open file and a set flag.
    dlg.m_boxScoreFile = std::fopen(path.c_str(), "wb");
    EXPECT_NE(dlg.m_boxScoreFile, nullptr);
    dlg.m_writeBoxScore = 1;
    dlg.WriteBoxScore();
    // Closing flushes the writes before the read, and clearing the handle leaves the dialog with
    // no closed FILE.
    std::fclose(dlg.m_boxScoreFile);
    dlg.m_boxScoreFile = nullptr;
    // Read in binary so the "\r\n" line ends come back exactly as written.
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text between the first `from` and the following `to` (both included).
std::string Between(const std::string& text, const std::string& from, const std::string& to) {
    const auto a = text.find(from);
    // A missing end returns a marker instead of using npos, so a failing EXPECT_EQ shows which end
    // was absent.
    if (a == std::string::npos) return "<" + from + " missing>";
    const auto b = text.find(to, a + from.size());
    if (b == std::string::npos) return "<" + to + " missing>";
    // Example: in "abXcdY" with "X" and "Y", a = 2 and b = 5, so the result is substr(2, 4) =
    // "XcdY".
    return text.substr(a, b + to.size() - a);
}

std::string Row(const CScoreboardDlg& dlg, int line, const std::string& columns) {
    // An expected individual row: uniform number, a space, the last name, two tabs, the columns,
    // then CRLF.
    return std::to_string(dlg.Line(line)[gl::kUniform]) + " " +
           dlg.m_lastNames[static_cast<std::size_t>(line)] + "\t\t" + columns + "\r\n";
}

TEST(BoxScore, LineScoreHasAColumnPerPeriodPlayedVisitorFirst) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    GameState& st = dlg->m_state;
    // Six periods played give six period columns in each row.
    st[gs::kPeriod] = 6;
    const int home[] = {7, 0, 3, 0, 0, 6}, visitor[] = {0, 10, 0, 0, 0, 0};
    for (int p = 1; p <= 6; ++p) {
        st.PeriodPoints(kHome, p) = home[p - 1];
        st.PeriodPoints(kVisitor, p) = visitor[p - 1];
    }
    // The totals after "-" come from Score; here they equal the period sums.
    st.Score(kHome) = 16;
    st.Score(kVisitor) = 10;
    const std::string body = WriteBody(*dlg);
    EXPECT_EQ(body.substr(0, body.find("Team Statistics")),
              "\r\nVisitown\t0\t10\t0\t0\t0\t0\t-\t10\r\n"
              "Homeville\t7\t0\t3\t0\t0\t6\t-\t16\r\n\r\n");
}

// The expected averages are cut toward zero at one decimal: -23/11 = -2.09 shows -2.0, 213/30
// shows 7.1.
TEST(BoxScore, TeamStatisticsSideBySideWithSignedAverages) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    GameState& st = dlg->m_state;
    st[gs::kPeriod] = 4;
    // item: visitor, home
    const int items[][3] = {
        {ts18::kRushes, 10, 10},     {ts18::kRushYds, -5, -15},
        {ts18::kPassAtt, 30, 0},     {ts18::kPassComp, 18, 0},
        {ts18::kPassYds, 213, 0},    {ts18::kFumblesLost, 1, 0},
        {ts18::kIntsThrown, 2, 0},   {ts18::kThirdConv, 4, 0},
        {ts18::kThirdAtt, 11, 3},    {ts18::kPenalties, 6, 2},
        {ts18::kPenaltyYds, 45, 15}, {ts18::kFirstDowns, 17, 2},
        {ts18::kFumbles, 2, 0},      {ts18::kSacked, 3, 1},
        {ts18::kSackYds, 21, 8},     {ts18::kPossessionTime, 1805, 1795},
    };
    // Each entry sets one team statistic for both teams; possession time is in seconds, 1805
    // giving 30:05.
    for (const auto& [item, v, h] : items) {
        st.TeamStat(kVisitor, item) = v;
        st.TeamStat(kHome, item) = h;
    }
    const std::string body = WriteBody(*dlg);
    // Net passing is yards minus sack yards (213 - 21 = 192). Total plays are rushes + attempts +
    // sacks (10 + 30 + 3 = 43). Total yards are rushing plus net passing (-5 + 192 = 187).
    EXPECT_EQ(Between(body, "Team Statistics", "Time Of Possession\t\t30:05\t\t29:55\r\n"),
              "Team Statistics\t\tVIS\t\tHOM\r\n\r\n"
              "First Downs\t\t17\t\t2\r\n\r\n"
              "Rushes\t\t10\t\t10\r\n"
              "Rushing Yards\t\t-5\t\t-15\r\n"
              "Yards Per Carry\t\t-0.5\t\t-1.5\r\n\r\n"
              "Pass Attempts\t\t30\t\t0\r\n"
              "Completions\t\t18\t\t0\r\n"
              "Passing Yards\t\t213\t\t0\r\n"
              "Yards Per Attempt\t\t7.1\t\t0.0\r\n"
              "Sacked\t\t3\t\t1\r\n"
              "Yards Lost\t\t21\t\t8\r\n"
              "Net Passing Yards\t\t192\t\t-8\r\n\r\n"
              "Interceptions\t\t2\t\t0\r\n"
              "Fumbles/Lost\t\t2/1\t\t0/0\r\n\r\n"
              "Total Plays\t\t43\t\t11\r\n"
              "Total Yards\t\t187\t\t-23\r\n"
              "Yards Per Play\t\t4.3\t\t-2.0\r\n\r\n"
              "3rd Down Plays\t\t4/11\t\t0/3\r\n\r\n"
              "Penalties\t\t6\t\t2\r\n"
              "Penalty Yards\t\t45\t\t15\r\n\r\n"
              "Time Of Possession\t\t30:05\t\t29:55\r\n");
}

TEST(BoxScore, IndividualTablesListLinesByFallingKeyInLineOrderOnTies) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPeriod] = 4;
    // Home: two backs with 10 carries each (line order on the tie), a receiver who lost yards.
    auto set = [&](int line, std::initializer_list<std::pair<int, int>> stats) {
        for (const auto& [k, v] : stats) dlg->Line(line)[k] = v;
    };
    set(4, {{gl::kRushes, 10}, {gl::kRushYds, 31}, {gl::kLongRun, 9}});
    set(3, {{gl::kRushes, 10}, {gl::kRushYds, -5}, {gl::kLongRun, 2}, {gl::kRushTd, 1}});
    set(6, {{gl::kRushes, 12}, {gl::kRushYds, 40}, {gl::kLongRun, 11}});
    set(8, {{gl::kRec, 2}, {gl::kRecYds, -3}, {gl::kLongRec, -1}});
    // Quarterbacks: one threw, one played without throwing, one never played.
    set(0, {{gl::kPlayed, 1},
            {gl::kPassAtt, 20},
            {gl::kPassComp, 12},
            {gl::kPassYds, 150},
            {gl::kLongPass, 40},
            {gl::kPassTd, 2},
            {gl::kIntsThrown, 1}});
    set(1, {{gl::kPlayed, 1}});
    // A defender with a sack and a half, a kicker, a punter and returners.
    set(29, {{gl::kTackles, 5}, {gl::kAssists, 2}, {gl::kSacksTimes10, 15}, {gl::kFumRec, 1}});
    set(30, {{gl::kTackles, 5}, {gl::kAssists, 3}});
    set(28, {{gl::kFgMade, 2}, {gl::kFgAtt, 3}, {gl::kLongFg, 47}, {gl::kXpMade, 1}, {gl::kXpAtt, 1}});
    set(27, {{gl::kPunts, 4}, {gl::kPuntYds, 170}, {gl::kLongPunt, 52}, {gl::kPuntsIn20, 1}});
    set(15, {{gl::kPuntRet, 2}, {gl::kPuntRetYds, 15}});
    set(42, {{gl::kKickRet, 3}, {gl::kKickRetYds, 70}, {gl::kKickRetTd, 1}});
    dlg->Line(2)[gl::kPassAtt] = 0;  // never played: not listed
    const std::string body = WriteBody(*dlg);

    // Everything from the home heading to the end of the body.
    const std::string home = body.substr(body.find("Homeville Hosts Individual Statistics"));
    const std::string expected =
        "Homeville Hosts Individual Statistics\r\n\r\n"
        "Rushing\t\tRush\tYards\tAve\tLong\tTD\r\n" +
        Row(*dlg, 6, "12\t40\t3.3\t11\t0") + Row(*dlg, 3, "10\t-5\t-0.5\t2\t1") +
        Row(*dlg, 4, "10\t31\t3.1\t9\t0") + "\r\nPassing\t\tAtt\tComp\tYards\tYd/Att\tLong\tTD\tInt\r\n" +
        Row(*dlg, 0, "20\t12\t150\t7.5\t40\t2\t1") + Row(*dlg, 1, "0\t0\t0\t0.0\t0\t0\t0") +
        "\r\nReceiving\t\tCatch\tYards\tAve\tLong\tTD\r\n" + Row(*dlg, 8, "2\t-3\t-1.5\t-1\t0") +
        "\r\nPunt Returns\t\tAtt\tYards\tAve\tTD\r\n" + Row(*dlg, 15, "2\t15\t7.5\t0") +
        "\r\nKick Returns\t\tAtt\tYards\tAve\tTD\r\n" + Row(*dlg, 42, "3\t70\t23.3\t1") +
        "\r\nPunting\t\tPunts\tYards\tAve\tLong\tIn20\r\n" + Row(*dlg, 27, "4\t170\t42.5\t52\t1") +
        "\r\nKicking\t\tFG\tFGA\tLong\tPAT\tAtt\r\n" + Row(*dlg, 28, "2\t3\t47\t1\t1") +
        "\r\nMiscellaneous\t\tTackle\tAssist\tSack\tInt\tIntTD\tFumb\tRecov\tMiscTD\r\n" +
        Row(*dlg, 29, "5\t2\t1.5\t0\t0\t0\t1\t0") + Row(*dlg, 30, "5\t3\t0.0\t0\t0\t0\t0\t0");
    EXPECT_EQ(home, expected);

    // The visitor's tables come first and, with nobody having done anything, are headings only.
    const std::string visitor = Between(body, "\r\nVisitown Guests Individual Statistics", "Homeville Hosts");
    // This matches a zero passing row, so its absence shows no visitor quarterback was listed.
    EXPECT_EQ(visitor.find("\t\t0\t0\t0\t0.0"), std::string::npos);  // no quarterback played
    EXPECT_NE(visitor.find("Miscellaneous"), std::string::npos);
}

// The test host answers the disk-full message with OK. Opening /dev/full makes every write fail.
TEST(BoxScore, AFullDiskIsReportedOnceAndTheBoxScoreFlagStays) {
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnMessage(std::string(kDiskFullText), ui::IdOk);
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPeriod] = 4;
    std::FILE* full = std::fopen("/dev/full", "wb");
    ASSERT_NE(full, nullptr);
    // Unbuffered, so each write fails as it is made rather than at a later flush.
    std::setvbuf(full, nullptr, _IONBF, 0);  // every write reaches the device at once
    dlg->m_boxScoreFile = full;
    dlg->m_writeBoxScore = 1;
    dlg->WriteBoxScore();
    dlg->ChooseGameMvp();
    // Both calls together show the message exactly once, and the box-score flag stays set.
    EXPECT_EQ(host.MessageCount(kDiskFullText), 1);
    EXPECT_EQ(dlg->m_writeBoxScore, 1);
    // The handle is cleared before closing, so the dialog holds no closed FILE.
    dlg->m_boxScoreFile = nullptr;
    std::fclose(full);
}

}  // namespace
