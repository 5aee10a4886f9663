// The special-teams units and the personnel dispatch: returners, kickers and punters, the punt
// return's front, and eleven different players a side in every front and unit, on the engine's
// test league and on every team of a New Game league.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/ScratchFolder.h"
#include "fixtures/ShippedLeagueFixture.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/GridletView.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;

// The unit at ints first..first + 10 holds eleven different players of the side.
void ExpectEleven(const CScoreboardDlg& dlg, int first, int side, const std::string& what) {
    // Each line must fall in the side's block, FirstLine(side) up to FirstLine(side) +
    // kLinesPerSide - 1. The set drops duplicates, so the size check below fails if any player
    // fills two of the eleven ints.
    std::set<int> lines;
    for (int k = 0; k < 11; ++k) {
        const int line = dlg.m_state[first + k];
        EXPECT_GE(line, FirstLine(side)) << what;
        EXPECT_LT(line, FirstLine(side) + kLinesPerSide) << what;
        lines.insert(line);
    }
    EXPECT_EQ(lines.size(), 11u) << what;
}
// The offence unit is checked against the side in possession and the defence against the other
// side, 1 - offense (0 gives 1, 1 gives 0).
void ExpectElevenEach(const CScoreboardDlg& dlg, int offense, const std::string& what) {
    ExpectEleven(dlg, gs::kOffenseOnField, offense, what + ": offence");
    ExpectEleven(dlg, gs::kDefenseOnField, 1 - offense, what + ": defence");
}

// Every front and unit the engine plays, for each side on offence.
void ExpectElevenInEveryFrontAndUnit(CScoreboardDlg& dlg, const std::string& what) {
    // Each check runs once with each side in possession. kPossession is written before any build
    // because the builds read it.
    for (int offense = 0; offense < 2; ++offense) {
        dlg.m_state[gs::kPossession] = offense;
        const std::string who = what + ", offence " + std::to_string(offense);
        // The base front the engine plays for the defending franchise, the nickel and the goal line.
        const int base = dlg.DepthLine(1 - offense, dc::kFront) != 0 ? kFront34 : kFront43;
        // A nonzero dc::kFront depth entry for the defending side selects kFront34, and zero
        // selects kFront43. The int{} wraps give the braced list a single element type for the
        // range-for.
        for (int front : {base, int{kFrontNickel}, int{kFrontGoalLine}}) {
            // The offence lineup is set again before each front, so each defence is checked
            // against a freshly built offence.
            dlg.SetOffenseLineup();
            switch (front) {
                case kFront43:
                    dlg.SetDefense43();
                    break;
                case kFront34:
                    dlg.SetDefense34();
                    break;
                case kFrontNickel:
                    dlg.SetDefenseNickel();
                    break;
                // The default branch handles kFrontGoalLine, the only value left in the list.
                default:
                    dlg.SetDefenseGoalLine();
                    break;
            }
            ExpectElevenEach(dlg, offense, who + ", front " + std::to_string(front));
        }
        // Punt and punt return are built back to back and checked as one pair, and so are kickoff
        // and kick return. The field goal check runs after SetKickingUnit alone, so its defence is
        // whatever the builds have left in the defence ints.
        dlg.SetPuntUnit();
        dlg.SetPuntReturnUnit();
        ExpectElevenEach(dlg, offense, who + ", punt");
        dlg.SetKickingUnit();
        ExpectElevenEach(dlg, offense, who + ", field goal");
        dlg.SetKickoffUnit();
        dlg.SetKickReturnUnit();
        ExpectElevenEach(dlg, offense, who + ", kickoff");
    }
}

// ---- returners --------------------------------------------------------------------------------------------

// The fixture's return slots: punt returners WR 4, CB 2, RB 2; kick returners CB 2, RB 2, WR 4.
struct ReturnerCase {
    // a is the value the scripted 0-99 draw yields. first and second are (position, rank) pairs
    // that LineOf resolves to visitor lines. The punt return cases leave second empty.
    const char* name;
    int week;
    int a;
    std::vector<std::pair<int, int>> hurt;  // visitor players
    std::pair<int, int> first, second;      // kick return: ints 226 and 225; punt return: 226
};

// The home team kicks, so the visitor receives. One 0-99 draw picks the pair. In the regular
// season, 89 gives the first two and 90 the second and third. In exhibition week 3, 95 gives the
// third and a substitute WR 0. With RB 2 hurt, 49 gives CB 2 and WR 4.
TEST(ReturnUnits, KickReturnersGoByOneDrawAgainstTheThreshold) {
    const ReturnerCase cases[] = {
        {"regular season, a 89: the first two", 10, 89, {}, {kPosCB, 2}, {kPosRB, 2}},
        {"regular season, a 90: the second and third", 10, 90, {}, {kPosRB, 2}, {kPosWR, 4}},
        {"exhibition, a 95: the third and a substitute", 3, 95, {}, {kPosWR, 4}, {kPosWR, 0}},
        {"exhibition, a 49, second hurt: the first and the third",
         3,
         49,
         {{kPosRB, 2}},
         {kPosCB, 2},
         {kPosWR, 4}},
        // The second string already returns in the first's place: he is not placed twice.
        {"regular season, a 10, first hurt: the second and the third",
         10,
         10,
         {{kPosCB, 2}},
         {kPosRB, 2},
         {kPosWR, 4}},
    };
    // Each case builds a new league and scoreboard, so injuries marked for one case never reach
    // the next.
    for (const ReturnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        auto dlg = MakeScoreboard(league, c.week);
        // Each listed visitor player is hurt by writing kHurtInGame into the kInjury field of his
        // line.
        for (const auto& [position, rank] : c.hurt)
            dlg->Line(league.LineOf(kVisitorTeam, position, rank))[gl::kInjury] = kHurtInGame;
        dlg->m_state[gs::kPossession] = kHome;  // the home team kicks off
        DrawTrace trace;
        // A single scripted draw over 0-99 returns c.a. The trace then confirms this was the only
        // draw the kick return build made.
        ScriptedDraws draws({{0, 99, c.a}});
        dlg->SetKickReturnUnit();
        EXPECT_EQ(trace.Ranges(), std::vector<std::string>{"0-99"});
        // Int 226 holds the first kick returner and int 225 the second, as the struct's comment
        // records.
        EXPECT_EQ(dlg->m_state[226], league.LineOf(kVisitorTeam, c.first.first, c.first.second));
        EXPECT_EQ(dlg->m_state[225], league.LineOf(kVisitorTeam, c.second.first, c.second.second));
        // The build must leave possession as it found it: the receiving side's unit is built
        // without taking the ball.
        EXPECT_EQ(dlg->m_state[gs::kPossession], kHome);
        ExpectEleven(*dlg, gs::kDefenseOnField, kVisitor, "kick return");
    }
}

// The eleven zero raws feed the visitor's 3-4 draws. The twelfth raw, RawFor(0, 99, a), then picks
// the returner: 89 gives WR 4 and 90 gives CB 2. Hurt returners are passed over in order, so with
// WR 4 and CB 2 hurt, 89 yields RB 2.
TEST(ReturnUnits, PuntReturnerTakesTheFreeSafetysPlaceAfterTheBaseFrontsDraws) {
    const ReturnerCase cases[] = {
        {"a 89: the first punt returner", 10, 89, {}, {kPosWR, 4}, {}},
        {"a 90: the second", 10, 90, {}, {kPosCB, 2}, {}},
        {"a 89, the first hurt: the second", 10, 89, {{kPosWR, 4}}, {kPosCB, 2}, {}},
        {"a 89, the first two hurt: the third", 10, 89, {{kPosWR, 4}, {kPosCB, 2}}, {kPosRB, 2}, {}},
    };
    for (const ReturnerCase& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        auto dlg = MakeScoreboard(league, c.week);
        for (const auto& [position, rank] : c.hurt)
            dlg->Line(league.LineOf(kVisitorTeam, position, rank))[gl::kInjury] = kHurtInGame;
        dlg->m_state[gs::kPossession] = kHome;  // the home team punts to the 3-4 visitor
        DrawTrace trace;
        // Eleven zeros, then the returner's raw value, in the order the build draws them.
        std::vector<int> raws(11, 0);
        raws.push_back(RawFor(0, 99, c.a));
        ScriptedDraws draws(raws);
        dlg->SetPuntReturnUnit();
        EXPECT_EQ(trace.Ranges().size(), 12u) << "the 3-4's eleven draws, then a";
        EXPECT_EQ(dlg->m_state[226], league.LineOf(kVisitorTeam, c.first.first, c.first.second));
        // Both the current front and the front recorded at build time must read 3-4, the visitor's
        // base front.
        EXPECT_EQ(dlg->m_state[gs::kFormation], kFront34);
        EXPECT_EQ(dlg->m_state[gs::kFormationAtBuild], kFront34);
        EXPECT_EQ(dlg->m_state[gs::kPossession], kHome);
        // The returner takes the free safety's int in the unit, yet the free safety's line must
        // still report IsPlaced.
        const int freeSafety = league.LineOf(kVisitorTeam, kPosS, 1);
        EXPECT_TRUE(dlg->IsPlaced(freeSafety)) << "the free safety keeps his mark";
        ExpectEleven(*dlg, gs::kDefenseOnField, kVisitor, "punt return");
    }
    // Against the 4-3 franchise the front is its 4-3.
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    // With the visitor punting, the home team returns, and its base front is the 4-3.
    dlg->m_state[gs::kPossession] = kVisitor;
    dlg->SetPuntReturnUnit();
    EXPECT_EQ(dlg->m_state[gs::kFormation], kFront43);
}

TEST(ReturnUnits, PuntReturnerWhoStartsOnDefenceLeavesHisPlaceToTheSearch) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPossession] = kHome;
    const int corner = league.LineOf(kVisitorTeam, kPosCB, 0);  // the starting left cornerback
    // The visitor's dc::kPR entry is pointed at a starting corner, so the chosen returner is
    // already in the 3-4.
    dlg->m_state.Depth(kVisitor, dc::kPR) = corner;
    DrawTrace trace;
    ScriptedDraws draws({}, 0);
    dlg->SetPuntReturnUnit();
    // The count stays at twelve: the 3-4's eleven draws and the returner's one, with none added
    // for the corner's vacated place.
    EXPECT_EQ(trace.Ranges().size(), 12u) << "no draw for the filled place";
    EXPECT_EQ(dlg->m_state[226], corner);
    // Int 223 is refilled by the defensive back search, which lands on CB rank 2.
    EXPECT_EQ(dlg->m_state[223], league.LineOf(kVisitorTeam, kPosCB, 2)) << "the back search fills his place";
    ExpectEleven(*dlg, gs::kDefenseOnField, kVisitor, "punt return");
}

// ---- kickers and punters
// ------------------------------------------------------------------------------------

TEST(KickingUnits, HurtPunterOrKickerIsReplacedByTheSearches) {
    // Selects which of the three kicking builds a case runs.
    enum Unit { kPunt, kFieldGoal, kKickoff };
    struct Case {
        const char* name;
        Unit unit;
        std::vector<int> hurt;  // positions of the home team's only punter and kicker
        bool sparePunter;       // a punter in no depth chart on the last line
        int expected;           // position of the player in int 205, or -1 for the spare
    };
    const Case cases[] = {
        {"punt, all able", kPunt, {}, false, kPosP},
        {"punt, punter hurt: the kicker", kPunt, {kPosP}, false, kPosK},
        {"punt, punter hurt: a spare punter first", kPunt, {kPosP}, true, -1},
        {"punt, both hurt: the punter anyway", kPunt, {kPosP, kPosK}, false, kPosP},
        {"field goal, kicker hurt: the punter", kFieldGoal, {kPosK}, false, kPosP},
        {"kickoff, kicker hurt: the punter", kKickoff, {kPosK}, false, kPosP},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        dlg->m_state[gs::kPossession] = kHome;
        // LineOf without a rank resolves the home team's only punter and only kicker, whose injury
        // fields are then marked hurt.
        for (int position : c.hurt) dlg->Line(league.LineOf(kHomeTeam, position))[gl::kInjury] = kHurtInGame;
        // The home side's last line is made a punter outside every depth chart. NoteLinePositions
        // then lets the searches see his changed position. When the punter is hurt, this spare is
        // chosen before the kicker.
        const int spare = kLinesPerSide - 1;  // a safety off the kicking unit's paths
        if (c.sparePunter) {
            dlg->Line(spare)[gl::kPosition] = kPosP;
            dlg->Line(spare)[gl::kInDepthChart] = 0;
            dlg->NoteLinePositions();
        }
        switch (c.unit) {
            case kPunt:
                dlg->SetPuntUnit();
                break;
            case kFieldGoal:
                dlg->SetKickingUnit();
                break;
            case kKickoff:
                dlg->SetKickoffUnit();
                break;
        }
        // An expected value of -1 maps to the spare's line. Otherwise the expected position
        // resolves to the home team's line.
        const int want = c.expected < 0 ? spare : league.LineOf(kHomeTeam, c.expected);
        // The kicking player must be in the first offence int and must also be marked placed.
        EXPECT_EQ(dlg->m_state[gs::kOffenseOnField], want);
        EXPECT_TRUE(dlg->IsPlaced(want));
    }
}

// The searches of a kickoff or kick-return unit share the marks read when its build began; once
// the unit stands, a search reads the lines again and sees a mark written after the build.
TEST(KickingUnits, SearchesAfterAUnitsBuildReadTheLinesAgain) {
    EngineLeague league;
    auto dlg = MakeScoreboard(league);
    dlg->m_state[gs::kPossession] = kHome;
    dlg->SetKickoffUnit();
    // The defensive back search, run after the kickoff unit stands, must reread the lines. Once
    // kWork is set on its answer, a second search returns a different back.
    const int back = dlg->FindSubstituteDefensiveBack();
    dlg->Line(back)[gl::kWork] = 1;
    EXPECT_NE(dlg->FindSubstituteDefensiveBack(), back);
    dlg->SetKickReturnUnit();  // the visitor's unit; its searches look at the visitor's lines
    dlg->m_state[gs::kPossession] = kVisitor;
    const int receiver = dlg->FindSubstituteReceiver();
    // The receiver is made both hurt and busy, so the next receiver search must pass him over.
    dlg->Line(receiver)[gl::kInjury] = kHurtInGame;
    dlg->Line(receiver)[gl::kWork] = 1;
    EXPECT_NE(dlg->FindSubstituteReceiver(), receiver);
}

// ---- dispatch --------------------------------------------------------------------------------------------

TEST(Personnel, DispatchesByPlayType) {
    // at205 and at226 are (position, rank) pairs, resolved for home and visitor respectively.
    // draws totals the RandomInRange calls that the offence and defence builds make together.
    struct Case {
        int playType;
        std::pair<int, int> at205;  // home player
        std::pair<int, int> at226;  // visitor player
        int front;                  // 0: a return unit, which writes no front
        int draws;                  // RandomInRange draws of both builds
    };
    const Case cases[] = {
        {kPlayScrimmage, {kPosQB, 0}, {kPosS, 1}, kFront34, 10 + 1 + 11},
        {kPlayPunt, {kPosP, 0}, {kPosWR, 4}, kFront34, 10 + 11 + 1},
        {kPlayFieldGoal, {kPosK, 0}, {kPosS, 1}, kFront34, 10 + 1 + 11},
        {kPlayKickoff, {kPosK, 0}, {kPosCB, 2}, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("play type " + std::to_string(c.playType));
        EngineLeague league;
        auto dlg = MakeScoreboard(league);
        dlg->m_state[gs::kPossession] = kHome;
        dlg->m_state[gs::kPlayType] = c.playType;
        // kFormation is cleared and kKeyLevel set to -1, so the test can see which play types
        // write them. A kickoff leaves both alone, while scrimmage plays and field goals set
        // kKeyLevel to 1.
        dlg->m_state[gs::kFormation] = 0;
        dlg->m_state[gs::kKeyLevel] = -1;
        DrawTrace trace;
        ScriptedDraws draws({}, 0);
        dlg->SetOffensePersonnel();
        dlg->SetDefensePersonnel();
        // Kickoff is the cheapest case, with one draw in all. Scrimmage plays and field goals each
        // take 22 draws, and punts also take 22, in the order 10 + 11 + 1.
        EXPECT_EQ(static_cast<int>(trace.Ranges().size()), c.draws);
        // The home player in int 205 is the QB on scrimmage plays, the P on punts, and the K on
        // field goals and kickoffs. The visitor's int 226 holds S rank 1 behind a 3-4 front, WR 4
        // on punts and CB 2 on kickoffs.
        EXPECT_EQ(dlg->m_state[205], league.LineOf(kHomeTeam, c.at205.first, c.at205.second));
        EXPECT_EQ(dlg->m_state[226], league.LineOf(kVisitorTeam, c.at226.first, c.at226.second));
        EXPECT_EQ(dlg->m_state[gs::kFormation], c.front);
        // The read and its variation run for scrimmage plays and field goals only.
        const bool read = c.playType == kPlayScrimmage || c.playType == kPlayFieldGoal;
        EXPECT_EQ(dlg->m_state[gs::kKeyLevel], read ? 1 : -1);
        ExpectElevenEach(*dlg, kHome, "dispatch");
    }
}

// ---- eleven different players
// -------------------------------------------------------------------------------

TEST(Units, ElevenDifferentPlayersInEveryFrontAndUnitOfTheTestLeague) {
    // Three weeks times twenty seeds gives sixty scoreboards. Srand is called after
    // MakeScoreboard, so each seed varies the draws the unit builds make.
    for (int week : {3, 10, 24}) {
        for (unsigned seed = 1; seed <= 20; ++seed) {
            EngineLeague league;
            auto dlg = MakeScoreboard(league, week);
            sys::Srand(seed);
            ExpectElevenInEveryFrontAndUnit(
                *dlg, "week " + std::to_string(week) + ", seed " + std::to_string(seed));
        }
    }
}

TEST(Units, ElevenDifferentPlayersInEveryFrontAndUnitOfEveryNewGameTeam) {
    turf::test::ScratchFolder folder;
    const auto install = folder.path() / "install";
    turf::fixture::WriteShippedFiles(install);
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    CGridletView view;
    turf::fixture::PrepareView(view, install, folder.path() / "universe");
    // The dialog callback returns fixed settings, so NewGame completes without any input.
    view.m_newGameDialog = [](const NewGameOffer&) {
        return std::optional(NewGameSettings{5, 1, 0, "Pat Doe"});
    };
    // The generator is seeded before NewGame, so the generated league is the same on every run.
    sys::Srand(7);
    view.NewGame();
    ASSERT_EQ(view.m_gameActive, 1);
    res::RegisterDialogTemplates();

    const int teams = (*view.m_pGameInfo)[gi::kTeamCount];
    ASSERT_GT(teams, 1);
    // Each team hosts the next one, wrapping at the end: with four teams, team 3 meets team 0.
    // Because teams > 1, home and visitor always differ.
    for (int home = 0; home < teams; ++home) {
        CScoreboardDlg dlg;
        GameSetup setup;
        setup.players = view.m_pPlayers.get();
        setup.playerCount = view.m_playerCount;
        setup.coaches = view.m_pCoaches.get();
        setup.coachCount = view.m_coachCount;
        setup.gameInfo = view.m_pGameInfo.get();
        setup.teamPrefs = view.m_pTeamPrefs.get();
        setup.teamStats = view.m_pTeamStats.get();
        setup.home = home;
        setup.visitor = (home + 1) % teams;
        FillScoreboard(dlg, setup);
        // Each line referenced by any depth chart int in [kDepthChart, kOnField) is flagged
        // kInDepthChart. Lines appearing in none keep their value from FillScoreboard.
        for (int i = 0; i < kGameLines; ++i)
            for (int n = gs::kDepthChart; n < gs::kOnField; ++n)
                if (dlg.m_state[n] == i) dlg.Line(i)[gl::kInDepthChart] = 1;
        dlg.m_state[gs::kFirstStringShare] = 85;
        dlg.m_state[gs::kSecondStringShare] = 35;
        dlg.m_state[gs::kInjuryLimit] = 4;
        ExpectElevenInEveryFrontAndUnit(
            dlg, "team " + std::to_string(home) + " against " + std::to_string(setup.visitor));
    }
}

}  // namespace
