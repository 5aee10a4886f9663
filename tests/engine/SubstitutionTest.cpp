// The substitution policy, the quarterback rotation, the offensive lineup and the substitute
// searches, with their draws pinned.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// ---------------------------------------------------------------------------------------------
// Policy

TEST(SubstitutionPolicy, FirstMatchingRowByWeekMarginAndClock) {
    const struct {
        const char* name;
        int week, period, minutes, home, visitor;
        int share1, share2, limit;
    } cases[] = {
        {"exhibition, tied", 3, 1, 15, 0, 0, 45, 45, 3},
        {"exhibition wins over a blowout", 3, 4, 1, 50, 0, 45, 45, 3},
        {"regular season, 38-3", 10, 1, 15, 38, 3, 0, 60, 1},
        {"regular season, 3-38 in the third", 10, 3, 10, 3, 38, 0, 60, 1},
        {"margin 34 is no blowout", 10, 1, 15, 34, 0, 85, 35, 4},
        {"fourth quarter, margin 26", 10, 4, 10, 26, 0, 10, 55, 1},
        {"third quarter, margin 26", 10, 3, 1, 26, 0, 85, 35, 4},
        {"fourth quarter, 2:30 left, margin 17", 10, 4, 2, 20, 3, 5, 55, 1},
        {"fourth quarter, 3:00 left, margin 17", 10, 4, 3, 20, 3, 85, 35, 4},
        {"fourth quarter, 2:30 left, margin 16", 10, 4, 2, 19, 3, 85, 35, 4},
        {"overtime counts as late", 10, 5, 1, 17, 0, 5, 55, 1},
        {"playoffs", 24, 4, 1, 16, 0, 95, 25, 6},
        {"playoffs, margin 35", 24, 1, 15, 35, 0, 0, 60, 1},
        {"last regular-season week", 22, 1, 15, 0, 0, 85, 35, 4},
        {"first regular-season week", 6, 1, 15, 0, 0, 85, 35, 4},
    };
    EngineLeague league;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto dlg = MakeScoreboard(league, c.week);
        GameState& st = dlg->m_state;
        st[gs::kPeriod] = c.period;
        st[gs::kMinutes] = c.minutes;
        st[gs::kSeconds] = 30;
        st.Score(kHome) = c.home;
        st.Score(kVisitor) = c.visitor;
        DrawTrace trace;
        dlg->SetSubstitutionPolicy();
        EXPECT_TRUE(trace.Entries().empty());
        EXPECT_EQ(st[gs::kFirstStringShare], c.share1);
        EXPECT_EQ(st[gs::kSecondStringShare], c.share2);
        EXPECT_EQ(st[gs::kInjuryLimit], c.limit);
    }
}

TEST(SubstitutionPolicy, ExhibitionLimitLetsTwoWeeksPlayButNotThree) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league, 3);
    dlg->SetSubstitutionPolicy();
    dlg->Line(5)[gl::kInjury] = 2;
    dlg->Line(6)[gl::kInjury] = 3;
    EXPECT_TRUE(dlg->IsAble(5));
    EXPECT_FALSE(dlg->IsAble(6));
}

// ---------------------------------------------------------------------------------------------
// Quarterback rotation

struct RotationCase {
    const char* name;
    int share = 85, limit = 4;
    int period = 1, minutes = 10;
    int own = 0, opp = 0;
    int separator = 2;
    std::array<int, 3> injuries = {0, 0, 0};  // of the quarterbacks in depth slots 0, 1, 2
    std::array<int, 3> flags = {0, 0, 0};
    int draw = -1;  // the draw 0-99 the rotation makes; -1: it makes none
    std::array<int, 3> endFlags = {0, 0, 0};
};

const RotationCase kRotationCases[] = {
    // Injuries: no draw.
    {.name = "a starter hurt in this game goes out", .injuries = {kHurtInGame, 0, 0}, .endFlags = {1, 0, 0}},
    {.name = "a starter carrying more weeks than the limit goes out",
     .injuries = {5, 0, 0},
     .endFlags = {1, 0, 0}},
    {.name = "the backup hurt while the starter is out",
     .injuries = {kHurtInGame, kHurtInGame, 0},
     .flags = {1, 0, 0},
     .endFlags = {1, 1, 0}},
    {.name = "both out and the third hurt: the able backup returns",
     .injuries = {kHurtInGame, 0, kHurtInGame},
     .flags = {1, 1, 0},
     .endFlags = {1, 0, 1}},
    {.name = "both out and the third hurt: the starter returns when the backup cannot",
     .injuries = {0, kHurtInGame, kHurtInGame},
     .flags = {1, 1, 0},
     .endFlags = {0, 1, 1}},
    {.name = "both out and the third hurt: nobody able, the third stays in",
     .injuries = {kHurtInGame, kHurtInGame, kHurtInGame},
     .flags = {1, 1, 0},
     .endFlags = {1, 1, 0}},
    // A quarterback at the limit is neither hurt nor able.
    {.name = "a starter at the limit stays in", .separator = 0, .injuries = {4, 0, 0}, .endFlags = {0, 0, 0}},
    {.name = "a backup at the limit counts as not able",
     .injuries = {0, 4, 0},
     .draw = 99,
     .endFlags = {0, 1, 0}},
    // Voluntary changes only on the first snap of a series.
    {.name = "blowout, first snap of a series, r 74",
     .share = 0,
     .limit = 1,
     .draw = 74,
     .endFlags = {1, 0, 0}},
    {.name = "blowout, first snap of a series, r 75",
     .share = 0,
     .limit = 1,
     .draw = 75,
     .endFlags = {0, 0, 0}},
    {.name = "blowout, mid-series", .share = 0, .limit = 1, .separator = 0, .endFlags = {0, 0, 0}},
    {.name = "blowout, a starter hurt earlier stays out",
     .share = 0,
     .limit = 1,
     .injuries = {kHurtInGame, 0, 0},
     .flags = {1, 0, 0},
     .draw = 99,
     .endFlags = {1, 0, 0}},
    {.name = "two flags set: no draw", .share = 0, .limit = 1, .flags = {1, 1, 0}, .endFlags = {1, 1, 0}},
    {.name = "late wide margin, r 24", .share = 10, .limit = 1, .draw = 24, .endFlags = {1, 0, 0}},
    {.name = "late wide margin, r 25", .share = 10, .limit = 1, .draw = 25, .endFlags = {0, 0, 0}},
    {.name = "last minutes, margin 17 (share 5), r 74",
     .share = 5,
     .limit = 1,
     .draw = 74,
     .endFlags = {1, 0, 0}},
    {.name = "exhibition second half, r 49",
     .share = 45,
     .limit = 3,
     .period = 3,
     .draw = 49,
     .endFlags = {1, 0, 0}},
    {.name = "exhibition first half", .share = 45, .limit = 3, .period = 2, .draw = 0, .endFlags = {0, 0, 0}},
    {.name = "struggling starter, third quarter, 6-17, r 4",
     .period = 3,
     .own = 6,
     .opp = 17,
     .draw = 4,
     .endFlags = {1, 0, 0}},
    {.name = "struggling starter, r 5", .period = 3, .own = 6, .opp = 17, .draw = 5, .endFlags = {0, 0, 0}},
    {.name = "struggling starter, own 7", .period = 3, .own = 7, .opp = 17, .draw = 0, .endFlags = {0, 0, 0}},
    {.name = "under 8 minutes, 12-28",
     .period = 3,
     .minutes = 7,
     .own = 12,
     .opp = 28,
     .draw = 4,
     .endFlags = {1, 0, 0}},
    {.name = "8 minutes, 12-28",
     .period = 3,
     .minutes = 8,
     .own = 12,
     .opp = 28,
     .draw = 4,
     .endFlags = {0, 0, 0}},
    {.name = "fourth quarter, 9-20", .period = 4, .own = 9, .opp = 20, .draw = 4, .endFlags = {1, 0, 0}},
    {.name = "third quarter, 9-20", .period = 3, .own = 9, .opp = 20, .draw = 4, .endFlags = {0, 0, 0}},
    {.name = "playoffs never pull a healthy starter",
     .share = 95,
     .limit = 6,
     .period = 4,
     .own = 0,
     .opp = 40,
     .draw = 0,
     .endFlags = {0, 0, 0}},
    // The backup is out: the third quarterback may take over from the starter.
    {.name = "backup out, blowout: the third replaces the starter",
     .share = 0,
     .limit = 1,
     .injuries = {0, kHurtInGame, 0},
     .flags = {0, 1, 0},
     .draw = 99,
     .endFlags = {1, 1, 0}},
    {.name = "backup out, share 10, r 19",
     .share = 10,
     .limit = 1,
     .injuries = {0, kHurtInGame, 0},
     .flags = {0, 1, 0},
     .draw = 19,
     .endFlags = {1, 1, 0}},
    {.name = "backup out, share 10, r 20",
     .share = 10,
     .limit = 1,
     .injuries = {0, kHurtInGame, 0},
     .flags = {0, 1, 0},
     .draw = 20,
     .endFlags = {0, 1, 0}},
    {.name = "backup out, third not able either",
     .share = 0,
     .limit = 1,
     .injuries = {0, kHurtInGame, 1},
     .flags = {0, 1, 1},
     .endFlags = {0, 1, 1}},
    // The starter is out: the third quarterback may take over from the backup.
    {.name = "starter out, blowout, r 24",
     .share = 0,
     .limit = 1,
     .flags = {1, 0, 0},
     .draw = 24,
     .endFlags = {1, 1, 0}},
    {.name = "starter out, blowout, r 25",
     .share = 0,
     .limit = 1,
     .flags = {1, 0, 0},
     .draw = 25,
     .endFlags = {1, 0, 0}},
    {.name = "starter out, exhibition fourth quarter, r 14",
     .share = 45,
     .limit = 3,
     .period = 4,
     .flags = {1, 0, 0},
     .draw = 14,
     .endFlags = {1, 1, 0}},
    {.name = "starter out, exhibition third quarter",
     .share = 45,
     .limit = 3,
     .period = 3,
     .flags = {1, 0, 0},
     .draw = 0,
     .endFlags = {1, 0, 0}},
    {.name = "starter out, third quarterback not able",
     .share = 0,
     .limit = 1,
     .injuries = {0, 0, 1},
     .flags = {1, 0, 0},
     .draw = 0,
     .endFlags = {1, 0, 0}},
};

TEST(QuarterbackRotation, InjuriesAndVoluntaryChangesOfTheSideWithTheBall) {
    EngineLeague league;
    for (const RotationCase& c : kRotationCases) {
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(std::string(c.name) + (side ? " (visitor)" : " (home)"));
            auto dlg = MakeScoreboard(league);
            GameState& st = dlg->m_state;
            st[gs::kPossession] = side;
            st[gs::kFirstStringShare] = c.share;
            st[gs::kInjuryLimit] = c.limit;
            st[gs::kPeriod] = c.period;
            st[gs::kMinutes] = c.minutes;
            st[gs::kSeparator] = c.separator;
            st.Score(side) = c.own;
            st.Score(1 - side) = c.opp;
            for (int k = 0; k < 3; ++k) {
                dlg->Line(dlg->DepthLine(side, dc::kQB + k))[gl::kInjury] =
                    c.injuries[static_cast<std::size_t>(k)];
                st.QbFlag(side, k) = c.flags[static_cast<std::size_t>(k)];
                // The other side's quarterbacks are all hurt: its flags must not move.
                dlg->Line(dlg->DepthLine(1 - side, dc::kQB + k))[gl::kInjury] = kHurtInGame;
            }
            std::vector<int> raws;
            if (c.draw >= 0) raws.push_back(RawFor(0, 99, c.draw));
            ScriptedDraws script(raws, 32767);
            DrawTrace trace;
            dlg->RotateQuarterbacks();
            EXPECT_EQ(trace.Ranges(),
                      c.draw >= 0 ? std::vector<std::string>{"0-99"} : std::vector<std::string>{});
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(st.QbFlag(side, k), c.endFlags[static_cast<std::size_t>(k)]) << "flag " << k + 1;
                EXPECT_EQ(st.QbFlag(1 - side, k), 0) << "other side's flag " << k + 1;
            }
        }
    }
}

// A starter hurt in this game goes out on the next scrimmage snap and does not come back while the
// backup and the third quarterback stay able; the lineup follows the flags.
TEST(QuarterbackRotation, HurtStarterStaysOutAndTheBackupPlays) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    const int starter = dlg->DepthLine(kHome, dc::kQB);
    const int backup = dlg->DepthLine(kHome, dc::kQB + 1);
    dlg->Line(starter)[gl::kInjury] = kHurtInGame;
    ScriptedDraws script(std::vector<int>{}, 0);  // every draw 0
    for (int snap = 0; snap < 6; ++snap) {
        dlg->m_state[gs::kSeparator] = snap % 2 ? 2 : 0;
        dlg->RotateQuarterbacks();
        dlg->SetOffenseLineup();
        EXPECT_EQ(dlg->m_state[gs::kOffenseOnField], backup) << snap;
    }
    EXPECT_EQ(dlg->m_state.QbFlag(kHome, 0), 1);
    EXPECT_EQ(dlg->m_state.QbFlag(kHome, 1), 0);
    EXPECT_EQ(dlg->m_state.QbFlag(kHome, 2), 0);
}

// ---------------------------------------------------------------------------------------------
// Offensive lineup

// The ten positions after the quarterback in the order of their draws.
struct LineupPosition {
    int onField;
    int firstSlot;
};
constexpr std::array<LineupPosition, 10> kDrawOrder = {{
    {206, dc::kRB},
    {210, dc::kSE},
    {209, dc::kWR},
    {207, dc::kFB},
    {208, dc::kTE},
    {211, dc::kLT},
    {215, dc::kRT},
    {212, dc::kLG},
    {214, dc::kRG},
    {213, dc::kC},
}};

// Runs the lineup of the side with the ball with the ten draws given.
void RunLineup(CScoreboardDlg& dlg, const std::array<int, 10>& draws) {
    std::vector<int> raws;
    for (int d : draws) raws.push_back(RawFor(0, 99, d));
    ScriptedDraws script(raws);
    DrawTrace trace;
    dlg.SetOffenseLineup();
    EXPECT_EQ(trace.Ranges(), std::vector<std::string>(10, "0-99"));
}

// Whether the player of the given string (0-2) of its depth chart plays at a position.
::testing::AssertionResult Plays(const CScoreboardDlg& dlg, const LineupPosition& p, int string) {
    const int expected = dlg.DepthLine(dlg.Offense(), p.firstSlot + string);
    const int actual = dlg.m_state[p.onField];
    if (actual == expected) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "int " << p.onField << " holds line " << actual << ", string "
                                         << string + 1 << " is line " << expected;
}

// One position's draw at a time, the others 0; the string that plays there.
TEST(OffenseLineup, StringsByDrawThresholds) {
    const struct {
        const char* name;
        int week;
        int order;  // index in kDrawOrder
        int draw;
        int string;
    } cases[] = {
        // Regular season 85/35: receivers below 80, linemen below 98; the third string never.
        {"WR 79", 10, 2, 79, 0},
        {"WR 80", 10, 2, 80, 1},
        {"WR 99", 10, 2, 99, 1},
        {"SE 79", 10, 1, 79, 0},
        {"SE 80", 10, 1, 80, 1},
        {"FB 74", 10, 3, 74, 0},
        {"FB 75", 10, 3, 75, 1},
        {"TE 99", 10, 4, 99, 1},
        {"LT 97", 10, 5, 97, 0},
        {"LT 98", 10, 5, 98, 1},
        {"C 97", 10, 9, 97, 0},
        {"C 98", 10, 9, 98, 1},
        {"RT 98", 10, 6, 98, 1},
        {"LG 98", 10, 7, 98, 1},
        {"RG 98", 10, 8, 98, 1},
        // Exhibition 45/45: the third string at 85-99 at the ends, 80-99 at FB and TE, never on the line.
        {"exh SE 39", 3, 1, 39, 0},
        {"exh SE 40", 3, 1, 40, 1},
        {"exh SE 84", 3, 1, 84, 1},
        {"exh SE 85", 3, 1, 85, 2},
        {"exh WR 85", 3, 2, 85, 2},
        {"exh WR 99", 3, 2, 99, 2},
        {"exh FB 79", 3, 3, 79, 1},
        {"exh FB 80", 3, 3, 80, 2},
        {"exh TE 80", 3, 4, 80, 2},
        {"exh LT 57", 3, 5, 57, 0},
        {"exh LT 58", 3, 5, 58, 1},
        {"exh LT 99", 3, 5, 99, 1},
        {"exh C 99", 3, 9, 99, 1},
        {"exh RG 99", 3, 8, 99, 1},
        // Playoffs 95/25: receivers below 90.
        {"playoff WR 89", 24, 2, 89, 0},
        {"playoff WR 90", 24, 2, 90, 1},
    };
    EngineLeague league;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int side = 0; side < 2; ++side) {
            auto dlg = MakeScoreboard(league, c.week);
            dlg->m_state[gs::kPossession] = side;
            std::array<int, 10> draws{};
            draws[static_cast<std::size_t>(c.order)] = c.draw;
            RunLineup(*dlg, draws);
            for (int k = 0; k < 10; ++k) {
                EXPECT_TRUE(
                    Plays(*dlg, kDrawOrder[static_cast<std::size_t>(k)], k == c.order ? c.string : 0));
            }
        }
    }
}

// The running back's first-string threshold follows the starter's endurance (PlayerRecord int 43):
// e = (rating - 375) / 5 truncated toward zero; above 36 it adds e - 36; otherwise the threshold is
// share1 - (36 - e) / 1.5 truncated, but not below 40 while share1 is above 40.
TEST(OffenseLineup, RunningBackThresholdByEndurance) {
    const struct {
        int week, rating, threshold;
    } cases[] = {
        {10, 625, 99},  // e 50: 85 + 14
        {10, 560, 86},  // e 37
        {10, 555, 85},  // e 36: 85 - 0
        {10, 500, 77},  // e 25: 85 - 7.33 = 77.67, cut to 77
        {10, 375, 61},  // e 0: 85 - 24
        {10, 371, 61},  // e = -4 / 5, cut toward zero to 0
        {10, 370, 60},  // e -1: 85 - 24.67 = 60.33
        {10, 250, 44},  // e -25: 85 - 40.67 = 44.33
        {3, 500, 40},   // exhibition: 45 - 7.33 = 37.67, raised to 40
        {3, 375, 40},   // exhibition: 45 - 24 = 21, raised to 40
        {3, 600, 54},   // e 45: 45 + 9
        {24, 450, 81},  // playoffs, e 15: 95 - 14
    };
    EngineLeague league;
    for (const auto& c : cases) {
        SCOPED_TRACE("week " + std::to_string(c.week) + ", rating " + std::to_string(c.rating));
        league.players[static_cast<std::size_t>(league.PlayerIndex(kHomeTeam, kPosRB))][pl::kRunBlocking] =
            c.rating;
        for (int draw : {c.threshold - 1, c.threshold}) {
            auto dlg = MakeScoreboard(league, c.week);
            RunLineup(*dlg, {draw, 0, 0, 0, 0, 0, 0, 0, 0, 0});
            EXPECT_TRUE(Plays(*dlg, kDrawOrder[0], draw < c.threshold ? 0 : 1)) << "draw " << draw;
        }
    }
}

TEST(OffenseLineup, ReceiverCarryingFiveWeeksGivesEverySnapToHisBackup) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    const int starter = dlg->DepthLine(kHome, dc::kWR);
    const int backup = dlg->DepthLine(kHome, dc::kWR + 1);
    dlg->Line(starter)[gl::kInjury] = 5;
    for (int d = 0; d < 100; ++d) {
        RunLineup(*dlg, {0, 0, d, 0, 0, 0, 0, 0, 0, 0});
        EXPECT_EQ(dlg->m_state[209], backup) << d;
    }
}

// A player listed as second split end and third tight end: placed at split end on a draw for the
// second string, skipped at tight end, where the search takes the first free receiver.
TEST(OffenseLineup, PlayerListedTwiceIsPlacedOnce) {
    EngineLeague league;
    for (int side = 0; side < 2; ++side) {
        SCOPED_TRACE(side);
        auto dlg = MakeScoreboard(league, 3);
        dlg->m_state[gs::kPossession] = side;
        const int twice = dlg->DepthLine(side, dc::kSE + 1);
        dlg->m_state.Depth(side, dc::kTE + 2) = twice;
        RunLineup(*dlg, {0, 50, 0, 0, 90, 0, 0, 0, 0, 0});
        EXPECT_EQ(dlg->m_state[210], twice);
        EXPECT_EQ(dlg->m_state[208], league.LineOf(side, kPosTE, 0));
        std::set<int> lines;
        for (int k = 0; k < 11; ++k) lines.insert(dlg->m_state[gs::kOffenseOnField + k]);
        EXPECT_EQ(lines.size(), 11u);
    }
}

// The quarterback gets the placed mark, and the running back and the left tackle test it.
TEST(OffenseLineup, QuarterbackListedElsewhereIsNotPlacedTwice) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    const int qb = dlg->DepthLine(kHome, dc::kQB);
    dlg->m_state.Depth(kHome, dc::kRB) = qb;
    dlg->m_state.Depth(kHome, dc::kLT) = qb;
    RunLineup(*dlg, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_EQ(dlg->m_state[205], qb);
    EXPECT_EQ(dlg->m_state[206], dlg->DepthLine(kHome, dc::kRB + 1));
    EXPECT_EQ(dlg->m_state[211], dlg->DepthLine(kHome, dc::kLT + 1));
}

// The lineup starts from scratch: every placed mark of the side is cleared, line 45 and line 91
// included, and the other side's marks are left alone.
TEST(OffenseLineup, ClearsThePlacedMarksOfTheWholeSide) {
    EngineLeague league;
    for (int side = 0; side < 2; ++side) {
        auto dlg = MakeScoreboard(league);
        dlg->m_state[gs::kPossession] = side;
        for (int line = 0; line < kGameLines; ++line) dlg->Line(line)[gl::kWork] = 1;
        RunLineup(*dlg, {});
        int placed = 0;
        for (int line = FirstLine(side); line < FirstLine(side) + kLinesPerSide; ++line)
            placed += dlg->Line(line)[gl::kWork];
        EXPECT_EQ(placed, 11);
        EXPECT_EQ(dlg->Line(FirstLine(side) + 45)[gl::kWork], 0);
        EXPECT_EQ(dlg->Line(FirstLine(1 - side) + 45)[gl::kWork], 1);
    }
}

// ---------------------------------------------------------------------------------------------
// Substitute searches

using Search = int (CScoreboardDlg::*)();

// Every member finds a spare player of its group (in no depth chart) at the side's last line, and
// with the whole group and its fallback placed falls back to its fixed depth slot.
TEST(SubstituteSearch, SpareAtTheLastLineAndTheLastResortSlot) {
    const struct {
        const char* name;
        Search search;
        int position;
        std::vector<int> others;  // the fallback group
        int lastResortSlot;
    } cases[] = {
        {"back", &CScoreboardDlg::FindSubstituteBack, kPosFB, {kPosRB, kPosFB, kPosTE, kPosWR}, 8},
        {"receiver", &CScoreboardDlg::FindSubstituteReceiver, kPosTE, {kPosTE, kPosWR, kPosRB, kPosFB}, 17},
        {"returner", &CScoreboardDlg::FindSubstituteReturner, kPosCB, {kPosWR, kPosCB}, 77},
        {"lineman", &CScoreboardDlg::FindSubstituteLineman, kPosG, {kPosC, kPosG, kPosT}, 29},
        {"punter", &CScoreboardDlg::FindSubstitutePunter, kPosP, {kPosP, kPosK}, 33},
        {"kicker", &CScoreboardDlg::FindSubstituteKicker, kPosK, {kPosP, kPosK}, 34},
        {"defensive lineman", &CScoreboardDlg::FindSubstituteDefensiveLineman, kPosDT, {kPosDE, kPosDT}, 44},
        {"linebacker", &CScoreboardDlg::FindSubstituteLinebacker, kPosLB, {kPosLB}, 68},
        {"defensive back", &CScoreboardDlg::FindSubstituteDefensiveBack, kPosS, {kPosCB, kPosS}, 74},
    };
    EngineLeague league;
    for (const auto& c : cases) {
        for (int side = 0; side < 2; ++side) {
            SCOPED_TRACE(std::string(c.name) + (side ? " (visitor)" : " (home)"));
            auto dlg = MakeScoreboard(league);
            dlg->m_state[gs::kPossession] = side;
            const int last = FirstLine(side) + kLinesPerSide - 1;  // 45 or 91
            GamePlayerLine& spare = dlg->Line(last);
            spare[gl::kPosition] = c.position;
            spare[gl::kInDepthChart] = 0;
            dlg->NoteLinePositions();
            EXPECT_EQ((dlg.get()->*c.search)(), last);

            for (int line = FirstLine(side); line <= last; ++line)
                for (int p : c.others)
                    if (dlg->Line(line)[gl::kPosition] == p) dlg->Line(line)[gl::kWork] = 1;
            EXPECT_EQ((dlg.get()->*c.search)(), dlg->DepthLine(side, c.lastResortSlot));
        }
    }
}

// The back search, pass by pass, on the visitor's lines (backs 49-53, ends 54-56, receivers 57-62).
TEST(SubstituteSearch, BackSearchPassByPass) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPossession] = kVisitor;
    auto backs = {49, 50, 51, 52, 53};
    auto receivers = {54, 55, 56, 57, 58, 59, 60, 61, 62};
    auto set = [&](std::initializer_list<int> lines, int field, int value) {
        for (int line : lines) dlg->Line(line)[field] = value;
    };
    // 1: a spare back beats the backs of the depth chart.
    dlg->Line(52)[gl::kInDepthChart] = 0;
    EXPECT_EQ(dlg->FindSubstituteBack(), 52);
    // 2: with the spare hurt, the first able back that is not placed.
    dlg->Line(52)[gl::kInjury] = kHurtInGame;
    dlg->Line(49)[gl::kWork] = 1;
    EXPECT_EQ(dlg->FindSubstituteBack(), 50);
    // 3: all three running backs and the fullbacks hurt: the first able tight end or receiver not placed.
    set(backs, gl::kInjury, kHurtInGame);
    dlg->Line(54)[gl::kWork] = 1;
    dlg->Line(55)[gl::kInjury] = 4;  // at the regular-season limit
    EXPECT_EQ(dlg->FindSubstituteBack(), 56);
    // 4: no able receiver either: the first back not placed, hurt or not.
    set(receivers, gl::kWork, 1);
    EXPECT_EQ(dlg->FindSubstituteBack(), 50);
    // 5: every back placed: the third fullback's line.
    set(backs, gl::kWork, 1);
    EXPECT_EQ(dlg->FindSubstituteBack(), dlg->DepthLine(kVisitor, dc::kFB + 2));
}

// Members without the second pass: a hurt lineman of the depth chart is taken before an able one
// further down; the punter search turns to an able kicker before its depth slot.
TEST(SubstituteSearch, MembersThatSkipPasses) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    const int firstLineman = league.LineOf(kHomeTeam, kPosC, 0);
    dlg->Line(firstLineman)[gl::kInjury] = kHurtInGame;
    EXPECT_EQ(dlg->FindSubstituteLineman(), firstLineman);

    const int punter = league.LineOf(kHomeTeam, kPosP);
    const int kicker = league.LineOf(kHomeTeam, kPosK);
    // The punter is in the depth chart, so only the kicker qualifies (pass 3).
    EXPECT_EQ(dlg->FindSubstitutePunter(), kicker);
    EXPECT_EQ(dlg->FindSubstituteKicker(), punter);
    // No fourth pass: a hurt kicker is not taken, the punter's slot is.
    dlg->Line(kicker)[gl::kInjury] = kHurtInGame;
    EXPECT_EQ(dlg->FindSubstitutePunter(), dlg->DepthLine(kHome, dc::kP));
    // A spare punter, hurt, is not taken either.
    dlg->Line(45)[gl::kPosition] = kPosP;
    dlg->Line(45)[gl::kInDepthChart] = 0;
    dlg->Line(45)[gl::kInjury] = kHurtInGame;
    dlg->NoteLinePositions();
    dlg->Line(punter)[gl::kWork] = 1;
    EXPECT_EQ(dlg->FindSubstitutePunter(), dlg->DepthLine(kHome, dc::kP));
}

}  // namespace
