// Injuries on the play, their lengths after the game and the injury names.
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// A snap's 22 players: home lines 0-10 on offence, visitor lines 46-56 on defence.
std::unique_ptr<CScoreboardDlg> SnapBoard(EngineLeague& league) {
    auto dlg = MakeScoreboard(league);
    for (int k = 0; k < 11; ++k) {
        dlg->m_state[gs::kOffenseOnField + k] = k;
        dlg->m_state[gs::kDefenseOnField + k] = 46 + k;
    }
    return dlg;
}

// The raw values that give the wanted draws, for cases that keep their draws in a table.
std::vector<int> Raws(const std::vector<WantedDraw>& wanted) {
    std::vector<int> raws;
    for (const WantedDraw& w : wanted) raws.push_back(RawFor(w.lo, w.hi, w.value));
    return raws;
}

int HurtLine(const CScoreboardDlg& dlg) {
    for (int i = 0; i < kGameLines; ++i)
        if (dlg.Line(i)[gl::kInjury] == kHurtInGame) return i;
    return -1;
}

TEST(PlayInjury, SixtySixInTenThousandSnapsWhenNobodyCarriesAnInjury) {
    EngineLeague league;
    auto dlg = SnapBoard(league);
    sys::Srand(20261214);
    int hurt = 0;
    for (int snap = 0; snap < 10000; ++snap) {
        dlg->m_playText.Clear();
        dlg->CheckPlayInjury();
        const int line = HurtLine(*dlg);
        if (line >= 0) {
            ++hurt;
            dlg->Line(line)[gl::kInjury] = 0;
        }
    }
    // 66 expected; the band is about three standard deviations wide either side.
    EXPECT_GE(hurt, 42);
    EXPECT_LE(hurt, 90);
}

// z picks the unit, y the victim's band; a y beyond the last band takes a third draw 0-10.
struct InjuryCase {
    int carriedSlot0;  // injury mark of the offence's first player (0 = none)
    std::vector<WantedDraw> draws;
    int victim;  // -1: nobody
};

TEST(PlayInjury, UnitAndVictimFollowTheWeightsOfTheInjuriesCarried) {
    const std::vector<InjuryCase> cases = {
        // Nothing carried: 33 in 10,000 for each unit; bands of 90 out of 999.
        {0, {{0, 9999, 0}, {0, 999, 0}}, 0},
        {0, {{0, 9999, 32}, {0, 999, 989}}, 10},
        {0, {{0, 9999, 33}, {0, 999, 90}}, 47},
        {0, {{0, 9999, 65}, {0, 999, 179}}, 47},
        {0, {{0, 9999, 66}}, -1},
        {0, {{0, 9999, 0}, {0, 999, 990}, {0, 10, 7}}, 7},
        // A player hurt earlier and still on the field counts 4 weeks: the offence weighs 41 and
        // his band is (8 + 3) x 999 / 41 = 268 wide.
        {kHurtInGame, {{0, 9999, 40}, {0, 999, 267}}, 0},
        {kHurtInGame, {{0, 9999, 40}, {0, 999, 268}}, 1},
        {kHurtInGame, {{0, 9999, 41}, {0, 999, 0}}, 46},
        {kHurtInGame, {{0, 9999, 73}, {0, 999, 0}}, 46},
        {kHurtInGame, {{0, 9999, 74}}, -1},
        {kEjected, {{0, 9999, 40}, {0, 999, 998}, {0, 10, 3}}, 3},
    };
    for (const InjuryCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "z " << c.draws[0].value);
        EngineLeague league;
        auto dlg = SnapBoard(league);
        dlg->Line(0)[gl::kInjury] = c.carriedSlot0;
        ScriptedDraws draws(Raws(c.draws));
        dlg->CheckPlayInjury();
        EXPECT_EQ(draws.Used(), static_cast<int>(c.draws.size()));
        for (int i = 0; i < kGameLines; ++i) {
            const int expected = i == c.victim ? kHurtInGame : (i == 0 ? c.carriedSlot0 : 0);
            EXPECT_EQ(dlg->Line(i)[gl::kInjury], expected) << "line " << i;
        }
        EXPECT_EQ(dlg->m_playText.Text().empty(), c.victim < 0);
    }
}

TEST(PlayInjury, AnnouncesTheVictimInThePlayTextAndTheGameLog) {
    EngineLeague league;
    auto dlg = SnapBoard(league);
    std::FILE* log = std::tmpfile();
    ASSERT_NE(log, nullptr);
    dlg->m_gameLogFile = log;
    dlg->m_writeGameLog = 1;
    dlg->m_playText.Set("Run for 3 yards.\r\n");
    ScriptedDraws draws({{0, 9999, 40}, {0, 999, 0}});  // the defence's first player: line 46
    dlg->CheckPlayInjury();

    const std::string line = "VIS " + std::to_string(dlg->Line(46)[gl::kUniform]) + " " +
                             dlg->m_lastNames[46] + " was injured on the play.\r\n";
    EXPECT_EQ(dlg->m_playText.Text(), "Run for 3 yards.\r\n" + line);
    EXPECT_TRUE(dlg->m_line.empty());
    std::rewind(log);
    std::string written(200, '\0');
    written.resize(std::fread(written.data(), 1, written.size(), log));
    EXPECT_EQ(written, line);
    dlg->m_gameLogFile = nullptr;
    std::fclose(log);
}

TEST(InjuryLengths, APlayerHurtTwiceInAGameIsProcessedOnce) {
    EngineLeague league;
    auto dlg = SnapBoard(league);
    for (int snap = 0; snap < 2; ++snap) {
        ScriptedDraws draws({{0, 9999, 0}, {0, 999, 0}});
        dlg->CheckPlayInjury();
    }
    EXPECT_EQ(dlg->Line(0)[gl::kInjury], kHurtInGame);
    DrawTrace trace;
    ScriptedDraws draws({{0, 999, 500}, {1, 3, 2}, {1, 10, 4}});
    dlg->SetInjuryLengths();
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-999", "1-3", "1-10"}));
    EXPECT_EQ(league.players[0][pl::kInjuryWeeks], 2);
    EXPECT_EQ(league.players[0][pl::kInjuryType], 4);
}

// One severity row: b, the scripted draws after it, the weeks and type that result, the draws'
// ranges in order and the most an attribute can lose.
struct LengthCase {
    int b;
    std::vector<WantedDraw> draws;
    int weeks, type;
    std::vector<std::string> ranges;
    int lossHi;
};

TEST(InjuryLengths, EachSeverityRowDrawsWeeksTypeAndLossesInOrder) {
    const std::vector<LengthCase> cases = {
        {340, {}, 0, 0, {"0-999"}, 0},
        {341, {{1, 3, 1}, {1, 10, 10}}, 1, 10, {"0-999", "1-3", "1-10"}, 0},
        {824, {{1, 3, 3}, {1, 10, 1}}, 3, 1, {"0-999", "1-3", "1-10"}, 0},
        {825, {{4, 6, 4}, {11, 20, 20}}, 4, 20, {"0-999", "4-6", "11-20"}, 0},
        {946, {{4, 6, 6}, {11, 20, 11}}, 6, 11, {"0-999", "4-6", "11-20"}, 0},
        {947, {{7, 12, 12}, {21, 30, 25}}, 12, 25, {"0-999", "7-12", "21-30"}, 39},
        {989, {{7, 12, 7}, {21, 30, 30}}, 7, 30, {"0-999", "7-12", "21-30"}, 39},
        {990, {{13, 20, 13}, {0, 49, 30}}, 13, 40, {"0-999", "13-20", "0-49"}, 59},
        {997, {{13, 20, 20}, {0, 49, 29}, {31, 39, 39}}, 20, 39, {"0-999", "13-20", "0-49", "31-39"}, 59},
        {998, {{21, 45, 45}, {0, 39, 30}, {49, 50, 49}}, 45, 49, {"0-999", "21-45", "0-39", "49-50"}, 79},
        {999, {{21, 45, 21}, {0, 39, 31}, {41, 48, 48}}, 21, 48, {"0-999", "21-45", "0-39", "41-48"}, 79},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "b " << c.b);
        EngineLeague league;
        auto dlg = SnapBoard(league);
        dlg->Line(5)[gl::kInjury] = kHurtInGame;
        PlayerRecord& p = league.players[static_cast<std::size_t>(dlg->Line(5)[gl::kPlayer])];
        p[pl::kAttrFirst] = 360;      // never drops
        p[pl::kAttrFirst + 1] = 361;  // stops at 360
        const PlayerRecord before = p;

        std::vector<WantedDraw> wanted = {{0, 999, c.b}};
        wanted.insert(wanted.end(), c.draws.begin(), c.draws.end());
        DrawTrace trace;
        ScriptedDraws draws(Raws(wanted), sys::kRandMax);  // every loss draw takes its top value
        dlg->SetInjuryLengths();

        std::vector<std::string> ranges = c.ranges;
        if (c.lossHi > 0)  // one loss draw for each of the 33 attributes above 360
            ranges.insert(ranges.end(), 33, "0-" + std::to_string(c.lossHi));
        EXPECT_EQ(trace.Ranges(), ranges);
        EXPECT_EQ(p[pl::kInjuryWeeks], c.weeks);
        EXPECT_EQ(p[pl::kInjuryType], c.type);
        EXPECT_EQ(p[pl::kAttrFirst], 360);
        EXPECT_EQ(p[pl::kAttrFirst + 1], c.lossHi > 0 ? 360 : 361);
        EXPECT_EQ(p[pl::kAttrFirst + 2], before[pl::kAttrFirst + 2] - c.lossHi);
    }
}

TEST(InjuryLengths, ANewInjuryNeverShortensALongerOne) {
    struct Case {
        int oldWeeks, oldType, newWeeks, newType, weeks, type;
    };
    const Case cases[] = {
        {10, 25, 2, 7, 10, 25},  // the longer old injury stays, with its type
        {1, 3, 2, 7, 2, 7},      // a shorter one is lengthened
        {2, 3, 2, 7, 2, 7},      // the same length: the new type
    };
    for (const Case& c : cases) {
        EngineLeague league;
        auto dlg = SnapBoard(league);
        dlg->Line(0)[gl::kInjury] = kHurtInGame;
        league.players[0][pl::kInjuryWeeks] = c.oldWeeks;
        league.players[0][pl::kInjuryType] = c.oldType;
        ScriptedDraws draws({{0, 999, 500}, {1, 3, c.newWeeks}, {1, 10, c.newType}});
        dlg->SetInjuryLengths();
        EXPECT_EQ(draws.Used(), 3);
        EXPECT_EQ(league.players[0][pl::kInjuryWeeks], c.weeks);
        EXPECT_EQ(league.players[0][pl::kInjuryType], c.type);
    }
}

TEST(InjuryNames, NamesTypesOneToFiftyAndLeavesOthersAlone) {
    CLeagueLogic logic;
    const std::pair<int, const char*> names[] = {
        {1, "Sprained Knee"},
        {10, "Concussion"},
        {20, "Hip Pointer"},
        {30, "Arthroscopic Knee Surgery"},
        {40, "Tobacco Withdrawal Syndrome"},
        {47, "Repetitive Concussion Syndrome"},
        {50, "Severe Depression"},
    };
    for (const auto& [type, name] : names) {
        std::string buffer = "x";
        logic.GetInjuryName(type, buffer);
        EXPECT_EQ(buffer, name);
    }
    for (int type = 1; type <= 50; ++type) {
        std::string buffer;
        logic.GetInjuryName(type, buffer);
        EXPECT_FALSE(buffer.empty());
        EXPECT_LE(buffer.size(), 30u) << type;  // fits a 31-character buffer with its terminator
    }
    for (int type : {0, 51, -1}) {
        std::string buffer = "Healthy";
        logic.GetInjuryName(type, buffer);
        EXPECT_EQ(buffer, "Healthy");
    }
}

}  // namespace
