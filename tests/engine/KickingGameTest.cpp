// The kicking game: kickoffs and onside kicks, returns, punts and field goals, with scripted draws.
#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Field.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// Raw values that make `draw` give `want`: the leading raws from one of the candidate lists, the
// last one swept over 0..32767; only scripts the draw takes in full count (no rejected loop rounds).
std::vector<int> SearchRaws(const std::function<int()>& draw, int want,
                            const std::vector<std::vector<int>>& leads) {
    // A coarse sweep with step 37 goes over every lead first; the full step-1 sweep runs only when
    // the coarse one finds nothing.
    for (int step : {37, 1}) {
        for (const std::vector<int>& lead : leads) {
            for (int raw = 0; raw <= sys::kRandMax; raw += step) {
                std::vector<int> raws = lead;
                raws.push_back(raw);
                // Draws past the script take kRandMax, so a script that runs out shows up as a
                // wrong Used count rather than a crash.
                ScriptedDraws s(raws, sys::kRandMax);
                const int got = draw();
                // Getting the wanted value is not enough: every scripted raw must be taken, so a
                // script that drove a draw loop into an extra round is rejected.
                if (got == want && s.Used() == static_cast<int>(raws.size())) return raws;
            }
        }
    }
    // The failure is reported and the test goes on with an empty script.
    ADD_FAILURE() << "no raws give " << want;
    return {};
}

std::vector<int> BellRaws(CLeagueLogic& ll, int mean, int band, int low, int high, int want) {
    // Every lead is a first 0-999 raw at a chosen value. For 998 and 999 a second raw is scripted
    // as a 0-99 draw at several values; otherwise the second raw is 0.
    std::vector<std::vector<int>> leads;
    for (int c : {600, 300, 499, 157, 841, 22, 976, 0, 998, 999}) {
        if (c < 998)
            leads.push_back({RawFor(0, 999, c), 0});
        else
            for (int d : {0, 4, 50, 97}) leads.push_back({RawFor(0, 999, c), RawFor(0, 99, d)});
    }
    return SearchRaws([&] { return ll.RandomBell(mean, band, low, high); }, want, leads);
}

std::vector<int> RightTailRaws(CLeagueLogic& ll, int mean, int band, int want) {
    std::vector<std::vector<int>> leads;
    // Tail leads are a single 0-999 raw, with values bunched near the top so that the far tail can
    // be reached.
    for (int c : {500, 700, 0, 900, 985, 990, 993, 996, 997, 998, 999}) leads.push_back({RawFor(0, 999, c)});
    return SearchRaws([&] { return ll.RandomRightTail(mean, band); }, want, leads);
}

// A script of raw values built in draw order.
struct Script {
    std::vector<int> raws;
    // Chaining: In adds the raw that makes a lo-hi draw give v; Add appends raws already found.
    Script& In(int lo, int hi, int v) {
        raws.push_back(RawFor(lo, hi, v));
        return *this;
    }
    Script& Add(const std::vector<int>& more) {
        raws.insert(raws.end(), more.begin(), more.end());
        return *this;
    }
};

// "ABC 12 Last": a player as the play-by-play names him.
std::string Named(const CScoreboardDlg& dlg, int side, int line) {
    // Side abbreviation, uniform number and last name, joined by single spaces, as the play text
    // prints them.
    return dlg.m_abbreviation[static_cast<std::size_t>(side)] + " " +
           std::to_string(dlg.Line(line)[gl::kUniform]) + " " +
           dlg.m_lastNames[static_cast<std::size_t>(line)];
}

std::string ReadBack(std::FILE* file) {
    // Buffered writes are flushed before the rewind so that the read sees everything the
    // scoreboard wrote.
    std::fflush(file);
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) text += static_cast<char>(c);
    return text;
}

bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::vector<DrawKind> Kinds(const DrawTrace& t) {
    std::vector<DrawKind> k;
    for (const DrawTraceEntry& e : t.Entries()) k.push_back(e.kind);
    return k;
}

// The line credited with another touchdown (a blocked kick or a fumble returned), or -1. The try that
// follows the touchdown may rebuild the units, so the scorer is found by his line.
int OtherTouchdownScorer(const CScoreboardDlg& dlg) {
    // The first line whose other-touchdown count is 1, scanned in line order.
    for (int i = 0; i < kGameLines; ++i)
        if (dlg.Line(i)[gl::kOtherTd] == 1) return i;
    return -1;
}

// Six points for the touchdown; the try after it may add one or two.
void ExpectTouchdownFor(const CScoreboardDlg& dlg, int side) {
    // 6 to 8 points for the scoring side; the other side must still have 0.
    EXPECT_GE(dlg.m_state.Score(side), 6);
    EXPECT_LE(dlg.m_state.Score(side), 8);
    EXPECT_EQ(dlg.m_state.Score(1 - side), 0);
    EXPECT_EQ(dlg.m_state.TeamStat(side, ts18::kTouchdowns), 1);
}

// The draws the punt's own unit builders take with every raw value 0.
int PuntUnitDraws(CScoreboardDlg& dlg) {
    // Every raw is 0 here. The count lets the punt tests prefix that many zeros, which relies on
    // the unit builders taking the same number of draws when RunPunt runs them again on zeros.
    ScriptedDraws s({}, 0);
    dlg.SetPuntUnit();
    dlg.SetPuntReturnUnit();
    return s.Used();
}

constexpr char kPrefix[] = "4-05-HOM45 (10:00)   ";  // the 21-character situation prefix

class KickingGame : public ::testing::Test {
protected:
    // Each test gets a fresh scoreboard on the fixture league.
    void SetUp() override { dlg = MakeScoreboard(league); }
    GameState& S() { return dlg->m_state; }
    CLeagueLogic& LL() { return dlg->m_leagueLogic; }
    // A kickoff at a clock and score: home kicks from its 30 (at 15:00 of period 1, the opening one).
    void KickoffAt(int period, int minutes, int seconds, int homeScore, int visitorScore) {
        S()[gs::kPeriod] = period;
        S()[gs::kMinutes] = minutes;
        S()[gs::kSeconds] = seconds;
        S().Score(kHome) = homeScore;
        S().Score(kVisitor) = visitorScore;
        S()[gs::kPossession] = kHome;
        // Spot 70 is the home 30: home attacks toward spot 0, so its own goal line is 100.
        S()[gs::kBallSpot] = 70;
        S()[gs::kKickoffPending] = 1;
    }
    // A fourth down of the home side at a spot, the situation prefix in the line buffer.
    void FourthDownAt(int spot) {
        S()[gs::kPeriod] = 1;
        S()[gs::kMinutes] = 10;
        S()[gs::kDown] = 4;
        S()[gs::kToGo] = 5;
        // Home drives toward 0, so spot 55 is HOM45 and spot 23 is the visitor's 23.
        S()[gs::kBallSpot] = spot;
        S()[gs::kPossession] = kHome;
        dlg->m_line = kPrefix;
    }
    int Kicker() const { return league.LineOf(kHomeTeam, kPosK); }
    int Punter() const { return league.LineOf(kHomeTeam, kPosP); }
    // Normal kickoff distance mean of the home kicker (rating 560: distance term 6).
    static constexpr int kNormalMean = 68;

    EngineLeague league;
    std::unique_ptr<CScoreboardDlg> dlg;
};

// ---------------------------------------------------------------------------------------------
// Chances and bands

TEST(KickingChances, FieldGoalChanceByDistanceAndRatings) {
    struct Case {
        int distance, accuracy, strength, chance;
    };
    const Case cases[] = {
        {40, 500, 490, 731},  // the defence's 23: 731, good below 738
        {45, 500, 380, 558},  // 631 + 0 - 73
        {20, 600, 500, 986},  // 981 + 110, cut to 986
        {72, 500, 380, 50},   // -73 raised to 50
        {30, 380, 500, 876},  // 931 - 55
        {57, 500, 600, 514},  // 441 + 146 - 73
    };
    // The cases show the chance kept between 50 and 986.
    for (const Case& c : cases)
        EXPECT_EQ(CScoreboardDlg::FieldGoalChance(c.distance, c.accuracy, c.strength), c.chance)
            << c.distance;
}

TEST(KickingChances, PuntAimShortensTheMeanInsideTheTen) {
    // Home punts toward 0. From the opponent's 45 with distance term 10 the expected spot is -1.
    EXPECT_EQ(CScoreboardDlg::PuntMeanDistance(45, kHome, 600, 600), 35);  // aim 10: lands at the 10
    // Only the distance-term rating changes, from 600 to 380, and the mean goes from 35 to 45.
    EXPECT_EQ(CScoreboardDlg::PuntMeanDistance(45, kHome, 600, 380), 45);  // aim 0: an eleventh of 11
    // The visitor at spot 55 stands at the home 45, the mirror image of the first case, and gets
    // the same 35.
    EXPECT_EQ(CScoreboardDlg::PuntMeanDistance(55, kVisitor, 600, 600), 35);
    // From spot 60 the unshortened mean of 46 lands at the 14, outside the ten, so no aim is
    // applied.
    EXPECT_EQ(CScoreboardDlg::PuntMeanDistance(60, kHome, 600, 600), 46);  // own 40: no aim needed
}

TEST(KickingChances, ReturnFoulBandsAtAverageWeights) {
    const std::pair<int, int> kickoff[] = {{200, 0},  {201, 52}, {252, 52}, {253, 53}, {263, 53},
                                           {264, 57}, {265, 59}, {266, 60}, {267, 61}, {268, 0},
                                           {301, 54}, {302, 54}, {303, 0}};
    // Each pair is a boundary: the foul code changes exactly between neighbouring draws, and 0
    // means no foul.
    for (auto [x, code] : kickoff) EXPECT_EQ(CScoreboardDlg::KickoffReturnFoul(x, 50, 50), code) << x;
    const std::pair<int, int> punt[] = {{200, 0},  {201, 44}, {266, 44}, {267, 45}, {270, 45}, {271, 46},
                                        {276, 46}, {277, 50}, {307, 50}, {308, 62}, {309, 62}, {310, 63},
                                        {311, 64}, {312, 0},  {399, 0},  {400, 47}, {413, 47}, {414, 49},
                                        {415, 49}, {416, 41}, {417, 41}, {418, 0}};
    // Punt-return codes come in two runs, 201-311 and 400-417, with no foul from 312 to 399.
    for (auto [x, code] : punt) EXPECT_EQ(CScoreboardDlg::PuntReturnFoul(x, 50, 50), code) << x;
}

TEST_F(KickingGame, OnsideRuleByScoreClockAndTimeouts) {
    struct Case {
        int period, minutes, seconds, margin, timeouts, rule;
    };
    const Case cases[] = {
        {4, 1, 30, -3, 0, 3}, {4, 1, 30, -3, 1, 4}, {4, 6, 59, -15, 3, 1},
        {4, 7, 0, -15, 3, 4}, {4, 3, 59, -8, 3, 2}, {4, 0, 40, -1, 3, 3},
        {4, 0, 40, 0, 3, 0},  {4, 0, 40, 7, 0, 0},  {3, 0, 40, -20, 0, 0},
    };
    for (const Case& c : cases) {
        // Home kicks, so margin is home's lead: 20 + margin against 20.
        KickoffAt(c.period, c.minutes, c.seconds, 20 + c.margin, 20);
        S().Timeouts(kHome) = c.timeouts;
        // The boundaries shown: 6:59 down 15 gives rule 1 and 7:00 gives rule 4; a lead, a tie, or
        // any period but the fourth gives 0.
        EXPECT_EQ(dlg->OnsideKickRule(), c.rule) << c.minutes << ":" << c.seconds << " margin " << c.margin;
    }
}

// ---------------------------------------------------------------------------------------------
// Kickoffs

TEST_F(KickingGame, DeepKickPastTheGoalLineIsATouchbackAndANormalOneIsReturned) {
    // 71 yards from the home 30 land one yard deep.
    {
        KickoffAt(1, 15, 0, 0, 0);
        // The deep kick's bell (mean 75, band 4) scripted to 71: 70 - 71 = -1, one yard deep.
        const std::vector<int> bell = BellRaws(LL(), 75, 4, 1, 1, 71);
        // In these scripts the second 0-999 draw at 0 makes an offsides foul and at 500 none; the
        // third 0-999 draw at 0 takes the deep kick (mean 75) and at 999 the normal one (mean 68).
        ScriptedDraws s(Script().In(0, 99, 0).In(0, 999, 500).In(0, 999, 0).Add(bell).raws,
                        sys::kRandMax / 2);
        dlg->RunKickoff();
        EXPECT_EQ(dlg->m_playText.Text(),
                  Named(*dlg, kHome, Kicker()) + " kicked off 71 yards from the HOM30. Touchback.\r\n");
        // After the touchback the receivers start at their own 20, which is spot 20.
        EXPECT_EQ(S()[gs::kBallSpot], 20);
        EXPECT_EQ(S()[gs::kPossession], kVisitor);
        EXPECT_EQ(S()[gs::kMinutes], 15);  // a touchback runs no clock
        EXPECT_EQ(S()[gs::kKickoffPending], 0);
        EXPECT_EQ(S()[gs::kPlayType], kPlayKickoff);
    }
    dlg = MakeScoreboard(league);
    KickoffAt(1, 10, 0, 7, 0);
    dlg->m_writeGameLog = 1;
    dlg->m_gameLogFile = std::tmpfile();
    ASSERT_NE(dlg->m_gameLogFile, nullptr);
    // A normal kick to the same -1 is not a touchback; the return that follows is scripted.
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 71);
    // A return of 25 from -1 ends at spot 24, the VIS24.
    const std::vector<int> ret = RightTailRaws(LL(), 21, 7, 25);
    // After the return tail: 500 on the 0-999 draw makes no foul, 3 on the 0-10 draw picks the
    // tackler in offence slot 3, and a last in-range draw follows.
    ScriptedDraws s(Script()
                        .In(0, 99, 0)
                        .In(0, 999, 500)
                        .In(0, 999, 999)
                        .Add(bell)
                        .In(0, 99, 0)
                        .Add(ret)
                        .In(0, 999, 500)
                        .In(0, 10, 3)
                        .In(19, 37, 20)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    // The returner is the receivers' defence slot 10.
    const int returner = S()[gs::kDefenseOnField + 10];
    const int tackler = S()[gs::kOffenseOnField + 3];
    EXPECT_EQ(dlg->m_playText.Text(),
              Named(*dlg, kHome, Kicker()) + " kicked off 71 yards from the HOM30.\r\n" +
                  Named(*dlg, kVisitor, returner) + " returned the ball 25 yards to the VIS24.\r\n" +
                  "Tackled by " + Named(*dlg, kHome, tackler) + ".\r\n");
    // The game log gets the score line, and the tackle on the return's own line.
    EXPECT_EQ(ReadBack(dlg->m_gameLogFile),
              "\r\nScore: Homeville 7, Visitown 0.\r\n" + Named(*dlg, kHome, Kicker()) +
                  " kicked off 71 yards from the HOM30.\r\n" + Named(*dlg, kVisitor, returner) +
                  " returned the ball 25 yards to the VIS24. Tackled by " + Named(*dlg, kHome, tackler) +
                  ".\r\n");
    EXPECT_EQ(S()[gs::kBallSpot], 24);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(dlg->Line(returner)[gl::kKickRet], 1);
    EXPECT_EQ(dlg->Line(returner)[gl::kKickRetYds], 25);
    EXPECT_EQ(dlg->Line(tackler)[gl::kTackles], 1);
}

// 70 - 82 = -12, twelve yards deep, but the text prints 79 yards, nine yards past the goal line;
// the result is still a touchback to the 20.
TEST_F(KickingGame, KickTwelveYardsDeepIsPrintedNineYardsDeep) {
    KickoffAt(1, 10, 0, 0, 0);
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 82);
    ScriptedDraws s(Script().In(0, 99, 0).In(0, 999, 500).In(0, 999, 999).Add(bell).raws, sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), " kicked off 79 yards from the HOM30. Touchback.\r\n"));
    EXPECT_EQ(S()[gs::kBallSpot], 20);
}

TEST_F(KickingGame, OffsidesReplaysTheWholeKickoffFiveYardsBack) {
    KickoffAt(2, 8, 0, 3, 0);
    const std::vector<int> bell = BellRaws(LL(), 75, 4, 1, 1, 77);
    DrawTrace trace;
    // The first 0-999 draw at 0 is the offsides foul. The whole kickoff is then drawn again, from
    // the 25 (spot 75): 75 - 77 = -2, a touchback.
    ScriptedDraws s(
        Script().In(0, 99, 0).In(0, 999, 0).In(0, 99, 0).In(0, 999, 500).In(0, 999, 0).Add(bell).raws,
        sys::kRandMax / 2);
    dlg->RunKickoff();
    // The replayed kick comes from the home 25 and the play text holds only the new kickoff.
    EXPECT_EQ(dlg->m_playText.Text(),
              Named(*dlg, kHome, Kicker()) + " kicked off 77 yards from the HOM25. Touchback.\r\n");
    EXPECT_EQ(S().TeamStat(kHome, ts18::kPenalties), 1);
    EXPECT_EQ(S().TeamStat(kHome, ts18::kPenaltyYds), 5);
    // Ranges lists only the in-range draws; the bell shows up only in Kinds, as the last entry.
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-99", "0-999", "0-99", "0-999", "0-999"}));
    EXPECT_EQ(Kinds(trace).back(), DrawKind::Bell);
}

TEST_F(KickingGame, ReturnFromTheEndZoneIsDrawnAgainUntilItReachesTheEleven) {
    KickoffAt(1, 10, 0, 0, 0);
    // 70 - 75 = -5. A return of 15 would stop at the 10, so it is drawn again; 16 reaches the 11.
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 75);  // lands 5 deep
    const std::vector<int> short1 = RightTailRaws(LL(), 21, 7, 15);
    const std::vector<int> enough = RightTailRaws(LL(), 21, 7, 16);
    DrawTrace trace;
    ScriptedDraws s(Script()
                        .In(0, 99, 0)
                        .In(0, 999, 500)
                        .In(0, 999, 999)
                        .Add(bell)
                        .In(0, 99, 0)
                        .Add(short1)
                        .Add(enough)
                        .In(0, 999, 500)
                        .In(0, 10, 3)
                        .In(19, 37, 20)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_EQ(S()[gs::kBallSpot], 11);
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), " returned the ball 16 yards to the VIS11.\r\n"));
    int tails = 0;
    // Two tail draws: the rejected return and the one kept.
    for (DrawKind k : Kinds(trace)) tails += k == DrawKind::RightTail;
    EXPECT_EQ(tails, 2);
}

TEST_F(KickingGame, HoldingOnAThirtyYardReturnMarchesBackFromAlongTheReturn) {
    KickoffAt(1, 10, 0, 0, 0);
    // 70 - 65 = 5, the visitor 5; the 30-yard return reaches 35.
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 65);  // lands at the visitor 5
    const std::vector<int> ret = RightTailRaws(LL(), 21, 7, 30);
    // 210 on the 0-999 draw is the holding foul. The 0-30 draw at 20 puts the foul 20 yards along
    // the return, at 5 + 20 = 25, and ten yards back from there gives 15.
    ScriptedDraws s(Script()
                        .In(0, 99, 0)
                        .In(0, 999, 500)
                        .In(0, 999, 999)
                        .Add(bell)
                        .In(0, 99, 0)
                        .Add(ret)
                        .In(0, 999, 210)
                        .In(0, 30, 20)
                        .In(19, 37, 20)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    const int returner = S()[gs::kDefenseOnField + 10];
    // Foul at the visitor 25, 10 yards back toward its own goal; the return does not count.
    EXPECT_EQ(S()[gs::kBallSpot], 15);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), " returned the ball 30 yards to the VIS35.\r\n"));
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), "Penalty: VIS - Holding on the Kick Return."));
    EXPECT_FALSE(Contains(dlg->m_playText.Text(), "Tackled by"));
    EXPECT_EQ(dlg->Line(returner)[gl::kKickRet], 0);
    EXPECT_EQ(S().TeamStat(kVisitor, ts18::kPenalties), 1);
}

TEST_F(KickingGame, KickerTacklesOnlyOnReturnsOfFortyYardsOrMore) {
    // The same 0-10 tackler draw at 0 names offence slot 1 on a 39-yard return and slot 0, the
    // kicker, on a 40-yard one.
    for (const auto& [yards, slot] : {std::pair{39, 1}, std::pair{40, 0}}) {
        dlg = MakeScoreboard(league);
        KickoffAt(1, 10, 0, 0, 0);
        const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 65);
        const std::vector<int> ret = RightTailRaws(LL(), 21, 7, yards);
        ScriptedDraws s(Script()
                            .In(0, 99, 0)
                            .In(0, 999, 500)
                            .In(0, 999, 999)
                            .Add(bell)
                            .In(0, 99, 0)
                            .Add(ret)
                            .In(0, 999, 500)
                            .In(0, 10, 0)
                            .In(19, 37, 20)
                            .raws,
                        sys::kRandMax / 2);
        dlg->RunKickoff();
        const int tackler = S()[gs::kOffenseOnField + slot];
        EXPECT_TRUE(Contains(dlg->m_playText.Text(), "Tackled by " + Named(*dlg, kHome, tackler) + ".\r\n"))
            << yards;
        EXPECT_EQ(dlg->Line(tackler)[gl::kTackles], 1) << yards;
    }
}

TEST_F(KickingGame, KickoffDrawOrderWithAFumbleRecoveredByTheKickingSide) {
    KickoffAt(1, 10, 0, 0, 0);
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 71);
    const std::vector<int> ret = RightTailRaws(LL(), 21, 7, 25);
    const std::vector<int> adv = RightTailRaws(LL(), 10, 5, 10);
    DrawTrace trace;
    // After the return: the 0-999 draw at 120 starts the fumble. The 1-10 draw at 4 names the
    // recoverer in offence slot 4 and the 0-10 draw at 2 names the tackler in defence slot 2.
    ScriptedDraws s(Script()
                        .In(0, 99, 0)
                        .In(0, 999, 500)
                        .In(0, 999, 999)
                        .Add(bell)
                        .In(0, 99, 0)
                        .Add(ret)
                        .In(0, 999, 120)
                        .In(0, 10, 3)
                        .In(0, 1000, 100)
                        .Add(adv)
                        .In(0, 1000, 800)
                        .In(1, 10, 4)
                        .In(0, 10, 2)
                        .In(6, 10, 7)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-99", "0-999", "0-999", "0-99", "0-999", "0-10",
                                                        "0-1000", "0-1000", "1-10", "0-10", "6-10"}));
    const std::vector<DrawKind> kinds = Kinds(trace);
    // 14 kinds: the 11 in-range draws of the ranges, one bell and two tails.
    ASSERT_EQ(kinds.size(), 14u);
    EXPECT_EQ(kinds[3], DrawKind::Bell);
    EXPECT_EQ(kinds[5], DrawKind::RightTail);
    EXPECT_EQ(kinds[9], DrawKind::RightTail);
    // The kicking side falls on it at the VIS24 and runs 10 yards toward the visitor goal.
    const int returner = S()[gs::kDefenseOnField + 10];
    const int recoverer = S()[gs::kOffenseOnField + 4];
    const int fumbleTackler = S()[gs::kDefenseOnField + 2];
    // The fumble comes at the VIS24; the kicking side runs toward the visitor goal, so 24 - 10 =
    // 14.
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), "Ball was fumbled and recovered by " +
                                                     Named(*dlg, kHome, recoverer) +
                                                     " for 10 yards to the VIS14.  Tackled by " +
                                                     Named(*dlg, kVisitor, fumbleTackler) + ".\r\n"));
    EXPECT_EQ(S()[gs::kBallSpot], 14);
    EXPECT_EQ(S()[gs::kPossession], kHome);
    EXPECT_EQ(dlg->Line(returner)[gl::kFumbles], 1);
    EXPECT_EQ(dlg->Line(recoverer)[gl::kFumRec], 1);
    EXPECT_EQ(dlg->Line(fumbleTackler)[gl::kTackles], 1);
    EXPECT_EQ(S().TeamStat(kVisitor, ts18::kFumbles), 1);
    EXPECT_EQ(S().TeamStat(kVisitor, ts18::kFumblesLost), 1);
}

TEST_F(KickingGame, FumbleFallenOnByTheReceiversLateInTheHalfIsNotAdvanced) {
    KickoffAt(2, 0, 50, 3, 0);
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 71);
    const std::vector<int> ret = RightTailRaws(LL(), 21, 7, 25);
    const std::vector<int> adv = RightTailRaws(LL(), 10, 5, 10);
    DrawTrace trace;
    // y = 0 would score; late in the half it counts as 100 and the advance is 0, with no tackler.
    ScriptedDraws s(Script()
                        .In(0, 99, 0)
                        .In(0, 999, 500)
                        .In(0, 999, 999)
                        .Add(bell)
                        .In(0, 99, 0)
                        .Add(ret)
                        .In(0, 999, 120)
                        .In(0, 10, 3)
                        .In(0, 1000, 900)
                        .Add(adv)
                        .In(0, 1000, 0)
                        .In(0, 10, 6)
                        .In(6, 10, 7)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-99", "0-999", "0-999", "0-99", "0-999", "0-10",
                                                        "0-1000", "0-1000", "0-10", "6-10"}));
    const int recoverer = S()[gs::kDefenseOnField + 6];
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), "Ball was fumbled and recovered by " +
                                                     Named(*dlg, kVisitor, recoverer) +
                                                     " for 0 yards to the VIS24.\r\n"));
    EXPECT_EQ(S()[gs::kBallSpot], 24);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(S().TeamStat(kVisitor, ts18::kFumbles), 1);
    // The receivers kept the ball, so the fumble counts but is not lost.
    EXPECT_EQ(S().TeamStat(kVisitor, ts18::kFumblesLost), 0);
}

// Seeded kicking plays from random situations keep the ball on the field, name eleven a side and
// keep the points by period equal to the score.
TEST_F(KickingGame, SeededKicksKeepTheGameConsistent) {
    for (unsigned seed = 1; seed <= 400; ++seed) {
        dlg = MakeScoreboard(league);
        sys::Srand(seed);
        CLeagueLogic& ll = LL();
        // The seed picks the play kind: 0 kickoff, 1 punt, 2 field goal.
        const int kind = static_cast<int>(seed % 3);
        S()[gs::kPeriod] = ll.RandomInRange(1, 4);
        S()[gs::kMinutes] = ll.RandomInRange(0, 14);
        S()[gs::kSeconds] = ll.RandomInRange(1, 59);
        const int side = ll.RandomInRange(0, 1);
        S()[gs::kPossession] = side;
        if (kind == 0) {
            // The kicking side kicks off from its own 30 or 20.
            S()[gs::kBallSpot] = field::SpotFromOwnGoal(side, ll.RandomInRange(0, 1) ? 30 : 20);
            S()[gs::kKickoffPending] = 1;
            dlg->RunKickoff();
        } else {
            S()[gs::kBallSpot] = ll.RandomInRange(1, 99);
            S()[gs::kDown] = 4;
            S()[gs::kToGo] = 5;
            dlg->m_line = kPrefix;
            if (kind == 1) {
                dlg->RunPunt();
            } else {
                dlg->SetKickingUnit();
                // The kicking unit is set by the call above; the defence is filled by hand, as the
                // FieldGoals fixture does.
                for (int k = 0; k < 11; ++k) S()[gs::kDefenseOnField + k] = FirstLine(1 - side) + 30 + k;
                dlg->RunFieldGoal();
            }
        }
        SCOPED_TRACE("seed " + std::to_string(seed) + " kind " + std::to_string(kind));
        EXPECT_GE(S()[gs::kBallSpot], 0);
        EXPECT_LE(S()[gs::kBallSpot], 100);
        EXPECT_GE(S()[gs::kToGo], 1);
        // Up to ten yards plus a 15-yard foul.
        EXPECT_LE(S()[gs::kToGo], 10 + 15);
        for (int s = 0; s < 2; ++s) {
            int points = 0;
            // Points over periods 1 to 8 must add up to the score.
            for (int p = 1; p <= 8; ++p) points += S().PeriodPoints(s, p);
            EXPECT_EQ(points, S().Score(s));
        }
        // The play text must stay within its size limit and must not be empty.
        EXPECT_LE(dlg->m_playText.Text().size(), PlayText::kMaxChars);
        EXPECT_FALSE(dlg->m_playText.Text().empty());
    }
}

TEST_F(KickingGame, KickoffEndingTheQuarterDoesNotGrantAnUntimedDown) {
    // The snap before was a run with a defensive foul; the kickoff is its own play type.
    KickoffAt(1, 0, 3, 0, 0);
    // The state of the snap before: a scrimmage run carrying an untimed-down flag that the kickoff
    // must clear.
    S()[gs::kPlayType] = kPlayScrimmage;
    S()[gs::kPassCall] = 0;
    S()[gs::kRunResult + 9] = 4;       // int 316: a foul code
    S()[gs::kRunResult + 12] = kHome;  // int 319: not the side in possession after the kick
    S()[gs::kUntimedDown] = 1;
    const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 65);
    const std::vector<int> ret = RightTailRaws(LL(), 21, 7, 25);
    ScriptedDraws s(Script()
                        .In(0, 99, 0)
                        .In(0, 999, 500)
                        .In(0, 999, 999)
                        .Add(bell)
                        .In(0, 99, 0)
                        .Add(ret)
                        .In(0, 999, 500)
                        .In(0, 10, 3)
                        .In(19, 37, 20)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_EQ(S()[gs::kPlayType], kPlayKickoff);
    EXPECT_EQ(S()[gs::kMinutes], 0);
    EXPECT_EQ(S()[gs::kSeconds], 0);
    // The kick runs the clock from 0:03 to 0:00, and the untimed down is cleared.
    EXPECT_EQ(S()[gs::kUntimedDown], 0);
}

// ---------------------------------------------------------------------------------------------
// Onside kicks

TEST_F(KickingGame, OnsideWithoutATimeoutNeedsNoDrawAndTheKickingSideMayRecover) {
    // Down 3 at 1:30 of the fourth with no timeout is rule 3, so no onside draw is taken.
    KickoffAt(4, 1, 30, 17, 20);
    S().Timeouts(kHome) = 0;
    const std::vector<int> tail = RightTailRaws(LL(), 12, 2, 12);
    DrawTrace trace;
    // The 12-yard tail is the onside kick; the 0-99 draw at 10 lets the kickers recover, and the
    // 1-10 draw at 3 names offence slot 3.
    ScriptedDraws s(
        Script().In(0, 99, 0).In(0, 999, 600).Add(tail).In(0, 99, 10).In(1, 10, 3).In(4, 8, 5).raws,
        sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-99", "0-999", "0-99", "1-10", "4-8"}));
    const int recoverer = S()[gs::kOffenseOnField + 3];
    EXPECT_EQ(dlg->m_playText.Text(), Named(*dlg, kHome, Kicker()) +
                                          " kicked off (onside) 12 yards from the HOM30. " +
                                          Named(*dlg, kHome, recoverer) + " recovered the kick.\r\n");
    // 70 - 12 = 58.
    EXPECT_EQ(S()[gs::kBallSpot], 58);
    EXPECT_EQ(S()[gs::kPossession], kHome);
}

TEST_F(KickingGame, WithATimeoutLeftTheOnsideKickNeedsTheTwentyPerCentDraw) {
    KickoffAt(4, 1, 30, 17, 20);
    // One timeout makes it rule 4; the 0-99 draw at 20 fails the twenty per cent check, so the
    // deep kick follows.
    S().Timeouts(kHome) = 1;
    const std::vector<int> bell = BellRaws(LL(), 75, 4, 1, 1, 75);
    DrawTrace trace;
    ScriptedDraws s(Script().In(0, 99, 0).In(0, 99, 20).In(0, 999, 500).In(0, 999, 0).Add(bell).raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-99", "0-99", "0-999", "0-999"}));
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), " kicked off 75 yards"));
}

TEST_F(KickingGame, SecondOutOfBoundsOnsideKickIsNotKickedAgain) {
    KickoffAt(4, 0, 30, 17, 20);
    const std::vector<int> tail1 = RightTailRaws(LL(), 12, 2, 10);
    const std::vector<int> tail2 = RightTailRaws(LL(), 12, 2, 12);
    DrawTrace trace;
    // The script sends both onside kicks out of bounds: the first, 10 yards, brings the foul and a
    // kick from the 25; the second, 12 yards, ends at 75 - 12 = 63.
    ScriptedDraws s(Script().In(0, 99, 0).In(0, 999, 0).Add(tail1).In(0, 999, 0).Add(tail2).In(4, 8, 5).raws,
                    sys::kRandMax / 2);
    dlg->RunKickoff();
    // No recovery draw after the second kick; the receiving side gets it where it went out.
    EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-99", "0-999", "0-999", "4-8"}));
    EXPECT_EQ(
        dlg->m_playText.Text(),
        "Penalty: HOM - Kickoff went Out of Bounds.\r\n" + Named(*dlg, kHome, Kicker()) +
            " kicked off (onside) 12 yards from the HOM25 and out of bounds. The ball changed possession.\r\n");
    EXPECT_EQ(S()[gs::kBallSpot], 63);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
}

// ---------------------------------------------------------------------------------------------
// Punts

class Punts : public KickingGame {
protected:
    // Home punter rating 560: distance term 8, mean 44 away from the goal line.
    std::vector<int> Units() { return std::vector<int>(static_cast<std::size_t>(PuntUnitDraws(*dlg)), 0); }
};

TEST_F(Punts, SixtyYardsFromTheOwnFortyFiveCountFiftyFiveAndATouchback) {
    FourthDownAt(55);
    const std::vector<int> units = Units();
    // 55 - 60 = -5, a flight into the end zone; the punter is credited with the 55 yards to the
    // goal line, and the ball comes out at the 20.
    const std::vector<int> bell = BellRaws(LL(), 44, 8, 2, 2, 60);
    ScriptedDraws s(Script().Add(units).In(0, 999, 500).In(0, 999, 500).Add(bell).In(5, 7, 6).raws,
                    sys::kRandMax / 2);
    dlg->RunPunt();
    EXPECT_EQ(dlg->m_playText.Text(),
              Named(*dlg, kHome, Punter()) + " punted 55 yards from the HOM45. Touchback.\r\n");
    const GamePlayerLine& p = dlg->Line(Punter());
    EXPECT_EQ(p[gl::kPunts], 1);
    EXPECT_EQ(p[gl::kPuntYds], 55);
    EXPECT_EQ(p[gl::kLongPunt], 55);
    EXPECT_EQ(p[gl::kPuntsIn20], 0);
    EXPECT_EQ(S()[gs::kBallSpot], 20);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(S()[gs::kDown], 1);
    EXPECT_EQ(S()[gs::kToGo], 10);
    // The separator int is also checked after a missed field goal.
    EXPECT_EQ(S()[gs::kSeparator], 2);
}

TEST_F(Punts, FairCatchAtTheThreeIsDowned) {
    FourthDownAt(55);
    const std::vector<int> units = Units();
    // 55 - 52 = 3, the VIS03; 100 on the 0-999 draw downs it there, so the punt counts inside the
    // 20.
    const std::vector<int> bell = BellRaws(LL(), 44, 8, 2, 2, 52);
    ScriptedDraws s(
        Script().Add(units).In(0, 999, 500).In(0, 999, 500).Add(bell).In(0, 999, 100).In(7, 11, 8).raws,
        sys::kRandMax / 2);
    dlg->RunPunt();
    EXPECT_EQ(dlg->m_playText.Text(), Named(*dlg, kHome, Punter()) + " punted 52 yards from the HOM45.\r\n" +
                                          "The ball was downed at the VIS03.\r\n");
    EXPECT_EQ(dlg->Line(Punter())[gl::kPuntsIn20], 1);
    EXPECT_EQ(S()[gs::kBallSpot], 3);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(S()[gs::kToGo], 10);
}

TEST_F(Punts, BlockFromTheOwnTenIsASafetyOrATouchback) {
    // Flight 15 from the home 10 lands in the home end zone.
    for (int v : {0, 1}) {
        dlg = MakeScoreboard(league);
        // Spot 90 is the home 10; the 0-999 draw at 0 blocks the kick, and a flight of 15 carries
        // it back past the home goal line at 100.
        FourthDownAt(90);
        const std::vector<int> units = Units();
        const std::vector<int> bell = BellRaws(LL(), 12, 4, 3, 3, 15);
        Script script;
        // The 0-3 draw v decides who gets the ball: at 0 the 0-1 draw at 1 names home offence slot
        // 1 for a safety; at 1 a visitor recovers for a touchdown.
        script.Add(units).In(0, 999, 500).In(0, 999, 0).Add(bell).In(0, 3, v).In(0, 9, 4);
        if (v == 0)
            script.In(0, 1, 1).In(5, 9, 6);
        else
            script.In(0, 9, 2).In(7, 10, 8);
        ScriptedDraws s(script.raws, sys::kRandMax / 2);
        dlg->RunPunt();
        const std::string& text = dlg->m_playText.Text();
        EXPECT_TRUE(Contains(
            text, "punted and it was blocked by " + Named(*dlg, kVisitor, S()[gs::kDefenseOnField + 4])));
        EXPECT_EQ(dlg->Line(Punter())[gl::kPunts], 0);
        if (v == 0) {
            EXPECT_TRUE(Contains(text, Named(*dlg, kHome, S()[gs::kOffenseOnField + 1]) +
                                           " recovered the ball in the end zone for a safety.\r\n"));
            EXPECT_EQ(S().Score(kVisitor), 2);
            EXPECT_EQ(S().PeriodPoints(kVisitor, 1), 2);
            EXPECT_EQ(S()[gs::kKickoffPending], 1);
            // After the safety the visitor has 2 points, and home kicks off from its own 20, spot
            // 80.
            EXPECT_EQ(S()[gs::kBallSpot], 80);
            EXPECT_EQ(S()[gs::kPossession], kHome);
        } else {
            const int recoverer = OtherTouchdownScorer(*dlg);
            ASSERT_GE(recoverer, FirstLine(kVisitor));
            EXPECT_TRUE(Contains(text, Named(*dlg, kVisitor, recoverer) +
                                           " recovered the ball in the end zone for a touchdown.\r\n"));
            ExpectTouchdownFor(*dlg, kVisitor);
            EXPECT_EQ(S()[gs::kPossession], kVisitor);
        }
    }
}

TEST_F(Punts, BlockRecoveredAtTheThirtyIsReturnedThirtyYardsForATouchdown) {
    // Spot 58 is the home 42; a 12-yard flight back ends at 70, the home 30.
    FourthDownAt(58);  // flight 12 puts the ball at the home 30
    const std::vector<int> units = Units();
    const std::vector<int> bell = BellRaws(LL(), 12, 4, 3, 3, 12);
    // The advance tail is scripted at 45, but the text says 30: the 30 yards from spot 70 to the
    // goal line at 100.
    const std::vector<int> adv = RightTailRaws(LL(), 0, 20, 45);
    DrawTrace trace;
    ScriptedDraws s(Script()
                        .Add(units)
                        .In(0, 999, 500)
                        .In(0, 999, 3)
                        .Add(bell)
                        .In(0, 3, 2)
                        .In(0, 9, 1)
                        .In(0, 9, 5)
                        .Add(adv)
                        .In(7, 10, 8)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunPunt();
    const int recoverer = OtherTouchdownScorer(*dlg);
    ASSERT_GE(recoverer, FirstLine(kVisitor));
    EXPECT_TRUE(
        Contains(dlg->m_playText.Text(),
                 Named(*dlg, kVisitor, recoverer) +
                     " recovered the ball at the HOM30 and returned the ball 30 yards for a touchdown!\r\n"));
    ExpectTouchdownFor(*dlg, kVisitor);
    // Fouls, block, flight, v, blocker, recoverer, advance, clock.
    std::vector<DrawKind> kinds = Kinds(trace);
    // The unit-builder draws are dropped.
    kinds.erase(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(units.size()));
    // Only the first eight kinds are kept, because the try after the touchdown draws on.
    kinds.resize(8);  // the try after the touchdown draws on
    EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::InRange, DrawKind::InRange, DrawKind::Bell,
                                            DrawKind::InRange, DrawKind::InRange, DrawKind::InRange,
                                            DrawKind::RightTail, DrawKind::InRange}));
}

TEST_F(Punts, ReturnNeverEndsInsideTheTwoAndDrawOrderOfAReturnedPunt) {
    FourthDownAt(55);
    const std::vector<int> units = Units();
    // The returner of the fixture's first punt-return slot rates 440 and the punter 560: r = 70.
    const int returner = dlg->DepthLine(kVisitor, dc::kPR);
    // With returner 440 and punter 560: 40 + clamp(160, 1, 200) / 2 - 50 = 70, so mean 3 + 70/40 =
    // 4 and band 6 + 70/100 = 6.
    const int r =
        std::clamp(dlg->PlayerOf(returner)[pl::kPuntReturns] - 400 +
                       std::clamp(dlg->PlayerOf(Punter())[pl::kPuntsReturned] - 400, 1, 200) / 2 - 50,
                   0, 200);
    const int mean = 3 + r / 40, band = 6 + r / 100;
    // 55 - 52 = 3, the visitor 3.
    const std::vector<int> bell = BellRaws(LL(), 44, 8, 2, 2, 52);  // to the visitor 3
    // -5 from the 3 would end at -2, inside the two, so it is drawn again; -1 ends at 2.
    const std::vector<int> back = RightTailRaws(LL(), mean, band, -5);
    const std::vector<int> ok = RightTailRaws(LL(), mean, band, -1);
    DrawTrace trace;
    ScriptedDraws s(Script()
                        .Add(units)
                        .In(0, 999, 500)
                        .In(0, 999, 500)
                        .Add(bell)
                        .In(0, 999, 600)
                        .Add(back)
                        .Add(ok)
                        .In(0, 999, 999)
                        .In(0, 10, 5)
                        .In(7, 11, 8)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunPunt();
    EXPECT_EQ(S()[gs::kDefenseOnField + 10], returner);
    EXPECT_EQ(S()[gs::kBallSpot], 2);
    EXPECT_TRUE(Contains(dlg->m_playText.Text(), " returned the ball -1 yards to the VIS02.\r\n"));
    EXPECT_EQ(dlg->Line(returner)[gl::kPuntRet], 1);
    EXPECT_EQ(dlg->Line(returner)[gl::kPuntRetYds], -1);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(S()[gs::kDown], 1);
    EXPECT_EQ(S()[gs::kToGo], 10);
    std::vector<DrawKind> kinds = Kinds(trace);
    kinds.erase(kinds.begin(), kinds.begin() + static_cast<std::ptrdiff_t>(units.size()));
    EXPECT_EQ(kinds, (std::vector<DrawKind>{DrawKind::InRange, DrawKind::InRange, DrawKind::Bell,
                                            DrawKind::InRange, DrawKind::RightTail, DrawKind::RightTail,
                                            DrawKind::InRange, DrawKind::InRange, DrawKind::InRange}));
}

TEST_F(Punts, ReturnToTheKickingSidesFiveIsFirstAndTenOnAKickoffAndFirstAndGoalOnAPunt) {
    {
        KickoffAt(1, 10, 0, 0, 0);
        // 70 - 59 = 11; a return of 84 reaches 95, the home 5, and the kickoff still gives first
        // and ten.
        const std::vector<int> bell = BellRaws(LL(), kNormalMean, 7, 2, 2, 59);  // to the visitor 11
        const std::vector<int> ret = RightTailRaws(LL(), 21, 7, 84);
        ScriptedDraws s(Script()
                            .In(0, 99, 0)
                            .In(0, 999, 500)
                            .In(0, 999, 999)
                            .Add(bell)
                            .In(0, 99, 0)
                            .Add(ret)
                            .In(0, 999, 500)
                            .In(0, 10, 3)
                            .In(19, 37, 20)
                            .raws,
                        sys::kRandMax / 2);
        dlg->RunKickoff();
        EXPECT_EQ(S()[gs::kBallSpot], 95);
        EXPECT_EQ(S()[gs::kPossession], kVisitor);
        EXPECT_EQ(S()[gs::kDown], 1);
        EXPECT_EQ(S()[gs::kToGo], 10);
    }
    dlg = MakeScoreboard(league);
    FourthDownAt(70);
    const std::vector<int> units = Units();
    // From spot 70, 70 - 28 = 42. The return of 53 reaches 95 as well; after the punt the to-go is
    // 5, the distance to the goal.
    const std::vector<int> bell = BellRaws(LL(), 44, 8, 2, 2, 28);  // to the visitor 42
    const std::vector<int> ret = RightTailRaws(LL(), 4, 6, 53);     // returner and punter terms: r = 70
    ScriptedDraws s(Script()
                        .Add(units)
                        .In(0, 999, 500)
                        .In(0, 999, 500)
                        .Add(bell)
                        .In(0, 999, 600)
                        .Add(ret)
                        .In(0, 999, 999)
                        .In(0, 10, 5)
                        .In(7, 11, 8)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunPunt();
    EXPECT_EQ(S()[gs::kBallSpot], 95);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(S()[gs::kDown], 1);
    EXPECT_EQ(S()[gs::kToGo], 5);
}

TEST_F(Punts, FoulBeforeTheKickIsTheWholeSnap) {
    FourthDownAt(55);
    const std::vector<int> units = Units();
    DrawTrace trace;
    // 14 on the first 0-999 draw is offsides: the snap ends there and the punt is never kicked.
    ScriptedDraws s(Script().Add(units).In(0, 999, 14).raws, sys::kRandMax / 2);  // 12-19: offsides
    dlg->RunPunt();
    EXPECT_EQ(trace.Entries().size(), units.size() + 1);
    // Five yards back from 55 to 50; the clock stays at 10:00 and no punt is credited.
    EXPECT_EQ(S()[gs::kBallSpot], 50);
    EXPECT_EQ(S()[gs::kPossession], kHome);
    EXPECT_EQ(S()[gs::kMinutes], 10);
    EXPECT_EQ(dlg->Line(Punter())[gl::kPunts], 0);
}

// ---------------------------------------------------------------------------------------------
// Field goals

class FieldGoals : public KickingGame {
protected:
    void SetUp() override { FreshGame(); }
    // A new scoreboard with the home kicking unit and a visitor defence on the field.
    void FreshGame() {
        dlg = MakeScoreboard(league);
        S()[gs::kOffenseOnField] = Kicker();
        for (int k = 0; k < 11; ++k) S()[gs::kDefenseOnField + k] = FirstLine(kVisitor) + 30 + k;
        for (int k = 1; k < 11; ++k) S()[gs::kOffenseOnField + k] = 10 + k;
    }
};

TEST_F(FieldGoals, FromTheTwentyThreeGoodBelowSevenThirtyEight) {
    for (const auto& [x, good] : {std::pair{737, true}, std::pair{738, false}}) {
        FreshGame();
        // The kicker's league player gets 490, so a 40-yard kick matches the 731 chance case.
        league.players[static_cast<std::size_t>(dlg->Line(Kicker())[gl::kPlayer])][pl::kFgDistance] = 490;
        // The attempt is 23 + 17 = 40 yards.
        FourthDownAt(23);
        DrawTrace trace;
        // The second 0-999 draw at 737 makes the kick good and at 738 misses it. A miss then takes
        // two more draws, and 2 on the 1-2 draw gives wide right.
        ScriptedDraws s(Script().In(0, 999, 500).In(0, 999, x).In(5, 8, 6).In(0, 99, 90).In(1, 2, 2).raws,
                        sys::kRandMax / 2);
        dlg->RunFieldGoal();
        const std::string line = Named(*dlg, kHome, Kicker()) + " attempted a 40 yard field goal ";
        const GamePlayerLine& k = dlg->Line(Kicker());
        EXPECT_EQ(k[gl::kFgAtt], 1);
        if (good) {
            EXPECT_EQ(dlg->m_playText.Text(), line + "and succeeded.\r\n");
            EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-999", "0-999", "5-8"}));
            EXPECT_EQ(S().Score(kHome), 3);
            EXPECT_EQ(k[gl::kFgMade], 1);
            EXPECT_EQ(k[gl::kLongFg], 40);
            EXPECT_EQ(S()[gs::kKickoffPending], 1);
            // After the score, home kicks off from its 30.
            EXPECT_EQ(S()[gs::kBallSpot], 70);
        } else {
            EXPECT_EQ(dlg->m_playText.Text(), line + "and missed wide to the right.\r\n");
            EXPECT_EQ(trace.Ranges(), (std::vector<std::string>{"0-999", "0-999", "5-8", "0-99", "1-2"}));
            EXPECT_EQ(S().Score(kHome), 0);
            // 23 + 7 = 30, the takeover point rule of the next test.
            EXPECT_EQ(S()[gs::kBallSpot], 30);
            EXPECT_EQ(S()[gs::kPossession], kVisitor);
        }
    }
}

TEST_F(FieldGoals, MissTakeoverSpotIsTheKickSpotButAtLeastTheTwentyAndOnTheField) {
    struct Case {
        int spot, takeover;
    };
    // The takeover is the spot plus 7, kept between 20 and 99: 35 gives 42, 5 gives 12 raised to
    // 20, and 95 gives 102 cut to 99.
    for (const Case& c : {Case{35, 42}, Case{5, 20}, Case{95, 99}}) {
        FreshGame();
        FourthDownAt(c.spot);
        ScriptedDraws s(Script().In(0, 999, 500).In(0, 999, 999).In(5, 8, 6).In(0, 99, 99).In(1, 2, 1).raws,
                        sys::kRandMax / 2);
        dlg->RunFieldGoal();
        EXPECT_EQ(S()[gs::kBallSpot], c.takeover) << c.spot;
        EXPECT_EQ(S()[gs::kPossession], kVisitor);
        EXPECT_EQ(S()[gs::kDown], 1);
        EXPECT_EQ(S()[gs::kToGo], 10);
        EXPECT_EQ(S()[gs::kSeparator], 2);
    }
}

TEST_F(FieldGoals, BlockBehindTheKickersGoalLineIsASafetyOrATouchdown) {
    for (int v : {0, 2}) {
        FreshGame();
        // 95 + 11 = 106, behind the home goal line. With v at 0 the 0-1 draw at 0 names offence
        // slot 0, the kicker, for a safety; with v at 2 the 0-9 draw at 3 names defence slot 3.
        FourthDownAt(95);  // flight 11 from the home 5
        const std::vector<int> bell = BellRaws(LL(), 11, 4, 3, 3, 11);
        Script script;
        script.In(0, 999, 500).In(0, 999, 2).Add(bell).In(0, 3, v).In(0, 10, 4);
        if (v == 0)
            script.In(0, 1, 0).In(5, 8, 6);
        else
            script.In(0, 9, 3).In(8, 11, 9);
        ScriptedDraws s(script.raws, sys::kRandMax / 2);
        dlg->RunFieldGoal();
        const std::string& text = dlg->m_playText.Text();
        EXPECT_EQ(dlg->Line(Kicker())[gl::kFgAtt], 1);
        if (v == 0) {
            EXPECT_TRUE(Contains(text, Named(*dlg, kHome, Kicker()) +
                                           " recovered the ball in the end zone for a safety.\r\n"));
            EXPECT_EQ(S().Score(kVisitor), 2);
            EXPECT_EQ(S()[gs::kKickoffPending], 1);
            EXPECT_EQ(S()[gs::kBallSpot], 80);
        } else {
            const int recoverer = OtherTouchdownScorer(*dlg);
            ASSERT_EQ(recoverer, FirstLine(kVisitor) + 33);
            EXPECT_TRUE(Contains(text, Named(*dlg, kVisitor, recoverer) +
                                           " recovered the ball in the end zone for a touchdown.\r\n"));
            ExpectTouchdownFor(*dlg, kVisitor);
            EXPECT_EQ(S()[gs::kPossession], kVisitor);
        }
    }
}

TEST_F(FieldGoals, BlockedKickAdvanceSaysYardsEvenForOne) {
    // 40 + 11 = 51, the HOM49; a 1-yard advance toward 100 ends at 52, and the text still says
    // "yards".
    FourthDownAt(40);  // flight 11 to the home 49 (spot 51)
    const std::vector<int> bell = BellRaws(LL(), 11, 4, 3, 3, 11);
    const std::vector<int> adv = RightTailRaws(LL(), 0, 20, 1);
    ScriptedDraws s(Script()
                        .In(0, 999, 500)
                        .In(0, 999, 2)
                        .Add(bell)
                        .In(0, 3, 1)
                        .In(0, 10, 4)
                        .In(0, 9, 3)
                        .Add(adv)
                        .In(8, 11, 9)
                        .raws,
                    sys::kRandMax / 2);
    dlg->RunFieldGoal();
    EXPECT_TRUE(Contains(dlg->m_playText.Text(),
                         " recovered the ball at the HOM49 and returned the ball 1 yards.\r\n"));
    EXPECT_EQ(S()[gs::kBallSpot], 52);
    EXPECT_EQ(S()[gs::kPossession], kVisitor);
    EXPECT_EQ(S()[gs::kToGo], 10);
}

}  // namespace
