// The command map: the table's shape, the enabling rules over stages, weeks, years and counts, and the
// view's dispatch, which runs a command only while it is enabled.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "shell/CommandMap.h"
#include "shell/GridletView.h"

namespace {

// The league's first season; tests use it both as the state's firstSeason and as the view's
// m_entryYear[0], so year-based rules count seasons from it.
constexpr int kFirstSeason = 1998;

// Looks the id up in the table and asks its rule; an id with no table entry fails the test and
// yields false instead of dereferencing null.
bool Allows(int id, const CommandState& s) {
    const CommandInfo* c = FindCommand(id);
    EXPECT_NE(c, nullptr) << id;
    return c && RuleAllows(*c, s);
}

// Collects every table command whose rule allows s, so a whole enabled set can be compared at
// once, independent of table order.
std::set<int> EnabledOf(const CommandState& s) {
    std::set<int> ids;
    for (const CommandInfo& c : CommandTable())
        if (RuleAllows(c, s)) ids.insert(c.id);
    return ids;
}

// A game open in its second season, in the regular season, with nothing saved or recorded yet.
CommandState GameState(int stage = kStageRegular, int week = 10, int year = kFirstSeason + 1) {
    CommandState s;
    // Marks a game as open; without this, the stage, week and count fields below are ignored by
    // the rules.
    s.gameActive = 1;
    s.stage = stage;
    s.week = week;
    s.year = year;
    s.firstSeason = kFirstSeason;
    // Betting is on by default so that Place Bets depends only on the week unless a case turns it
    // off.
    s.optBetting = 1;
    return s;
}

// ---- the table ----------------------------------------------------------------------------------------

TEST(CommandTableTest, MenusToolbarAndAcceleratorsComeFromOneTable) {
    std::set<int> ids;
    // insert().second is false for an id already seen, so a command listed twice fails here with
    // its id.
    for (const CommandInfo& c : CommandTable()) EXPECT_TRUE(ids.insert(c.id).second) << "twice: " << c.id;
    // Sixty distinct ids; with the duplicate check above this pins the table's size exactly.
    EXPECT_EQ(ids.size(), 60u);

    const std::vector<std::string_view> menus = {"&Game",   "&View",  "Re&cords",  "&Franchise", "&Roster",
                                                 "&Season", "&Draft", "&Progress", "&EMail",     "&Help"};
    EXPECT_EQ(MenuTitles(), menus);

    // Every toolbar button is a command of the table; ten buttons and five separators.
    int buttons = 0;
    // Separators are not commands, so only the other entries are looked up; 15 entries less 10
    // buttons leaves the 5 separators.
    for (int id : ToolbarButtons())
        if (id != kToolbarSeparator) {
            ++buttons;
            EXPECT_NE(FindCommand(id), nullptr) << id;
        }
    EXPECT_EQ(buttons, 10);
    EXPECT_EQ(ToolbarButtons().size(), 15u);

    // Keyed by text and id together, so two keys for one command (Ctrl+M and Ctrl+E) are allowed
    // while a repeated pair fails.
    std::set<std::pair<std::string, int>> accelerators;
    for (const Accelerator& a : AcceleratorTable())
        EXPECT_TRUE(accelerators.insert({std::string(a.keys), a.id}).second) << a.keys;
    const std::set<std::pair<std::string, int>> expected = {
        {"Ctrl+N", cmd::kNewGame},
        {"Ctrl+L", cmd::kLoadGame},
        {"Ctrl+S", cmd::kSaveGame},
        {"Ctrl+V", cmd::kFranchiseValue},
        {"Ctrl+B", cmd::kBalanceSheet},
        {"Ctrl+R", cmd::kTeamRoster},
        {"Ctrl+F", cmd::kFreeAgents},
        {"Ctrl+O", cmd::kScoutOverview},
        {"Ctrl+X", cmd::kTransactionLog},
        {"Ctrl+J", cmd::kInjuryLog},
        {"Ctrl+G", cmd::kSimulateGames},
        {"Ctrl+D", cmd::kStandings},
        {"Ctrl+I", cmd::kIndividualStatistics},
        {"Ctrl+T", cmd::kTeamStatistics},
        {"Ctrl+M", cmd::kReceiveMessage},
        {"Ctrl+E", cmd::kReceiveMessage},
        {"F1", cmd::kHelp},
        {"Shift+F1", cmd::kContextHelp},
    };
    EXPECT_EQ(accelerators, expected);
}

TEST(CommandTableTest, ItemsCarryTheirFirstAcceleratorAndTheirSeparators) {
    // The item text is the menu title, a tab, then the command's first accelerator;
    // kReceiveMessage has Ctrl+M and Ctrl+E but shows only Ctrl+M.
    EXPECT_EQ(MenuItemText(*FindCommand(cmd::kNewGame)), "&New Game...\tCtrl+N");
    EXPECT_EQ(MenuItemText(*FindCommand(cmd::kReceiveMessage)), "&Receive Message...\tCtrl+M");
    // A command with no accelerator gets no tab at all.
    EXPECT_EQ(MenuItemText(*FindCommand(cmd::kSaveGameAs)), "Save &As...");

    // Game: New Game, Load, Save, Save As, Delete | Options, Franchise Names | Exit.
    std::string layout;
    // Builds a string of raw ids, writing "| " before any item flagged separatorBefore, so both
    // the order and the separator positions are pinned.
    for (const CommandInfo* c : MenuCommands("&Game"))
        layout += (c->separatorBefore ? "| " : "") + std::to_string(c->id) + " ";
    EXPECT_EQ(layout, "57600 57601 57603 57604 32822 | 32771 32818 | 57665 ");
    // Help: Help Topics, Show Task List | About.
    layout.clear();
    for (const CommandInfo* c : MenuCommands("&Help"))
        layout += (c->separatorBefore ? "| " : "") + std::to_string(c->id) + " ";
    EXPECT_EQ(layout, "57667 32825 | 57664 ");

    const CommandInfo& roster = *FindCommand(cmd::kTeamRoster);
    // Compared verbatim, including the double space, so any edit to the prompt text breaks this
    // check.
    EXPECT_EQ(roster.prompt, "View and  modify your team's current roster of players");
    EXPECT_EQ(roster.tooltip, "Roster");
    // An empty prompt is valid; Delete Game carries none.
    EXPECT_TRUE(FindCommand(cmd::kDeleteGame)->prompt.empty());
    EXPECT_EQ(FindCommand(cmd::kExit)->owner, CommandOwner::Frame);
    EXPECT_EQ(FindCommand(cmd::kAbout)->owner, CommandOwner::App);
    EXPECT_TRUE(FindCommand(cmd::kViewToolbar)->checkable);
}

// ---- the rules ----------------------------------------------------------------------------------------

TEST(CommandRulesTest, WithoutAGameOnlyTheAlwaysCommandsAreEnabled) {
    const std::set<int> always = {
        cmd::kNewGame,       cmd::kGameOptions, cmd::kFranchiseNames, cmd::kExit,         cmd::kViewToolbar,
        cmd::kViewStatusBar, cmd::kGMRecords,   cmd::kHelpTopics,     cmd::kShowTaskList, cmd::kAbout};
    // A default state has no game open, so the leftover values set below must not enable anything.
    CommandState s;
    // Leftovers of a game do not count while none is open.
    s.stage = kStageDraftMayBegin;
    s.week = 20;
    s.seasonComplete = 1;
    s.boxScoreCount = s.gameLogCount = s.seasonHistoryCount = s.hallOfFameCount = 5;
    s.optBetting = 1;
    EXPECT_EQ(EnabledOf(s), always);

    // An existing catalogue enables Load and Delete even with no game open.
    s.catalogueExists = 1;
    std::set<int> withCatalogue = always;
    withCatalogue.insert({cmd::kLoadGame, cmd::kDeleteGame});
    EXPECT_EQ(EnabledOf(s), withCatalogue);

    // A waiting message needs no game.
    s.catalogueExists = 0;
    s.eMailWaiting = 1;
    std::set<int> withMail = always;
    withMail.insert(cmd::kReceiveMessage);
    EXPECT_EQ(EnabledOf(s), withMail);
}

// The commands that depend on the season stage, and which of them each stage opens (a second season,
// with one season-history row less than Turfwright Bowls needs and exactly two rows for Past First
// Selections).
TEST(CommandRulesTest, TheSeasonStageOpensOneStepAtATime) {
    // Every command whose rule involves the stage; the loop probes only these, so commands outside
    // this list are not covered here.
    const int staged[] = {cmd::kOfferTrade,          cmd::kOffensiveDepthChart, cmd::kDefensiveDepthChart,
                          cmd::kSimulateGames,       cmd::kStadiumProposal,     cmd::kDraftOrder,
                          cmd::kDraftPlayers,        cmd::kImportDraft,         cmd::kResumeDraft,
                          cmd::kBeginFreeAgency,     cmd::kBeginAmateurDraft,   cmd::kSetProtectionList,
                          cmd::kBeginExpansionDraft, cmd::kBeginTrainingCamp,   cmd::kBowlWinners,
                          cmd::kPastFirstSelections};
    using C = cmd::Id;
    const std::vector<std::set<int>> expected = {
        /* 0 */ {C::kOfferTrade, C::kOffensiveDepthChart, C::kDefensiveDepthChart, C::kSimulateGames,
                 C::kPastFirstSelections},
        /* 1 */
        {C::kOfferTrade, C::kOffensiveDepthChart, C::kDefensiveDepthChart, C::kSimulateGames,
         C::kPastFirstSelections},
        /* 2 */
        {C::kOffensiveDepthChart, C::kDefensiveDepthChart, C::kSimulateGames, C::kPastFirstSelections},
        /* 3 */ {C::kSimulateGames, C::kBowlWinners},
        /* 4 */ {C::kStadiumProposal, C::kDraftOrder, C::kBeginFreeAgency, C::kBowlWinners},
        /* 5 */ {C::kOfferTrade, C::kDraftOrder, C::kBeginAmateurDraft, C::kBowlWinners},
        /* 6 */ {C::kDraftOrder, C::kResumeDraft, C::kBowlWinners, C::kPastFirstSelections},
        /* 7 */ {C::kOfferTrade, C::kBeginTrainingCamp, C::kBowlWinners, C::kPastFirstSelections},
        /* 8 */
        {C::kStadiumProposal, C::kDraftOrder, C::kSetProtectionList, C::kBeginExpansionDraft,
         C::kBowlWinners},
        /* 9 */ {C::kDraftOrder, C::kDraftPlayers, C::kImportDraft, C::kBowlWinners},
        /* 10 */ {C::kBowlWinners},
        /* 11 */ {C::kBowlWinners},
    };
    // Stages 0 to 11, one expected set each; a stage beyond the vector is not tested.
    for (int stage = 0; stage < static_cast<int>(expected.size()); ++stage) {
        CommandState s = GameState(stage);
        // Two rows is exactly what Past First Selections needs, so it shows only where the stage
        // also allows it.
        s.seasonHistoryCount = 2;
        std::set<int> open;
        for (int id : staged) {
            CommandState probe = s;
            // Bowl Winners is probed with one row, one short of what it needs, so only the stage
            // can open it; the expected sets list it from stage 3 on.
            if (id == cmd::kBowlWinners) probe.seasonHistoryCount = 1;
            if (Allows(id, probe)) open.insert(id);
        }
        // Streams the stage so a failure names which step differs.
        EXPECT_EQ(open, expected[static_cast<std::size_t>(stage)]) << "stage " << stage;
    }
}

TEST(CommandRulesTest, WeeksYearsAndCounts) {
    struct Case {
        const char* what;
        int id;
        CommandState state;
        bool enabled;
    };
    // Takes the state by value, applies the change and returns the copy, so each case starts from
    // an untouched first or later state.
    auto with = [](CommandState s, auto change) {
        change(s);
        return s;
    };
    // Week 1 of the exhibition stage, in the first season and in the one after; the cases vary one
    // field from these.
    const CommandState first = GameState(kStageExhibition, 1, kFirstSeason);
    const CommandState later = GameState(kStageExhibition, 1, kFirstSeason + 1);
    // Thresholds pinned here: career records from week 7 of the first season; the hall of fame
    // five seasons after the first and only with inductees; power ratings from week 8; bets from
    // week 6 with betting on. The comma operator inside a lambda applies both assignments.
    const Case cases[] = {
        {"balance sheet, first season", cmd::kBalanceSheet, with(first, [](auto& s) { s.week = 27; }), false},
        {"balance sheet, next season", cmd::kBalanceSheet, later, true},
        {"GM performance, first season", cmd::kGMPerformance, with(first, [](auto& s) { s.stage = 4; }),
         false},
        {"GM performance, next season", cmd::kGMPerformance, later, true},
        {"career records, first season week 6", cmd::kCareerRecords, with(first, [](auto& s) { s.week = 6; }),
         false},
        {"career records, first season week 7", cmd::kCareerRecords, with(first, [](auto& s) { s.week = 7; }),
         true},
        {"career records, next season week 1", cmd::kCareerRecords, later, true},
        {"hall of fame, fourth season after", cmd::kHallOfFame,
         with(first, [](auto& s) { s.year += 4, s.hallOfFameCount = 3; }), false},
        {"hall of fame, fifth season after", cmd::kHallOfFame,
         with(first, [](auto& s) { s.year += 5, s.hallOfFameCount = 3; }), true},
        {"hall of fame, nobody inducted", cmd::kHallOfFame, with(first, [](auto& s) { s.year += 9; }), false},
        {"power ratings, week 7", cmd::kPowerRatings, with(later, [](auto& s) { s.week = 7; }), false},
        {"power ratings, week 8", cmd::kPowerRatings, with(later, [](auto& s) { s.week = 8; }), true},
        {"place bets, week 5", cmd::kPlaceBets, with(later, [](auto& s) { s.week = 5; }), false},
        {"place bets, week 6", cmd::kPlaceBets, with(later, [](auto& s) { s.week = 6; }), true},
        {"place bets, betting off", cmd::kPlaceBets,
         with(later, [](auto& s) { s.week = 12, s.optBetting = 0; }), false},
        {"bowls, first season complete", cmd::kBowlWinners, with(first, [](auto& s) { s.stage = 3; }), true},
        {"bowls, first season running", cmd::kBowlWinners, with(first, [](auto& s) { s.stage = 2; }), false},
        {"bowls, two history rows", cmd::kBowlWinners, with(later, [](auto& s) { s.seasonHistoryCount = 2; }),
         true},
        {"past picks, one row", cmd::kPastFirstSelections,
         with(later, [](auto& s) { s.seasonHistoryCount = 1; }), false},
        {"past picks, three rows at stage 4", cmd::kPastFirstSelections,
         with(later, [](auto& s) { s.seasonHistoryCount = 3, s.stage = 4; }), true},
        {"season awards, season running", cmd::kSeasonAwards, later, false},
        {"season awards, season complete", cmd::kSeasonAwards,
         with(later, [](auto& s) { s.seasonComplete = 1; }), true},
        {"end season, season complete", cmd::kEndSeason, with(later, [](auto& s) { s.seasonComplete = 1; }),
         true},
        {"franchise records, no totals", cmd::kFranchiseRecords, later, false},
        {"franchise records, totals", cmd::kFranchiseRecords,
         with(later, [](auto& s) { s.franchiseTotalsCount = 1; }), true},
        {"box scores, none", cmd::kBoxScores, later, false},
        {"box scores, one", cmd::kBoxScores, with(later, [](auto& s) { s.boxScoreCount = 1; }), true},
        {"game logs, one", cmd::kGameLogs, with(later, [](auto& s) { s.gameLogCount = 1; }), true},
        {"save, game open", cmd::kSaveGame, later, true},
        {"load, no catalogue with a game", cmd::kLoadGame, later, false},
    };
    // Each case's label is streamed so a failure names the rule that broke.
    for (const Case& c : cases) EXPECT_EQ(Allows(c.id, c.state), c.enabled) << c.what;
}

TEST(CommandRulesTest, StatusPanes) {
    // With no game the pane shows three spaces, keeping its width; with one it shows the year,
    // e.g. (1, 1998) gives "1998".
    EXPECT_EQ(YearPaneText(0, 1998), "   ");
    EXPECT_EQ(YearPaneText(1, 1998), "1998");
}

// ---- the view: handlers, enabling and dispatch ------------------------------------------------------------

int g_simulated = 0;
// Handlers bump these counters so a test can see whether dispatch reached them; SetUp resets both.
int g_shown = 0;
void CountSimulate(CGridletView&) {
    ++g_simulated;
}
void CountShow(CGridletView&) {
    ++g_shown;
}

// Each test gets a fresh view whose first season is set before any game is opened.
class ViewCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_simulated = g_shown = 0;
        view.m_entryYear[0] = kFirstSeason;
    }
    void OpenGame(int stage, int week, int year) {
        // A new league object replaces any earlier one; stage, week and year are written through
        // their gi indices before the game is marked active.
        view.m_pGameInfo = std::make_unique<CGameInfo>();
        (*view.m_pGameInfo)[gi::kStage] = stage;
        (*view.m_pGameInfo)[gi::kWeek] = week;
        (*view.m_pGameInfo)[gi::kYear] = year;
        view.m_gameActive = 1;
    }
    CGridletView view;
};

TEST_F(ViewCommandTest, TheStateComesFromTheOpenGame) {
    OpenGame(kStageFreeAgency, 27, 2003);
    view.m_boxScoreCount = 4;
    view.m_optBetting = 0;
    // Builds the rule state from the view: stage, week and year from the league object, counts and
    // options from the view's own fields.
    const CommandState s = CommandStateOf(view);
    EXPECT_EQ(s.gameActive, 1);
    EXPECT_EQ(s.stage, kStageFreeAgency);
    EXPECT_EQ(s.week, 27);
    EXPECT_EQ(s.year, 2003);
    EXPECT_EQ(s.firstSeason, kFirstSeason);
    EXPECT_EQ(s.boxScoreCount, 4);
    EXPECT_EQ(s.optBetting, 0);
    // The year pane reads the open game's year, here 2003.
    EXPECT_EQ(view.OnUpdateYearPane(), "2003");

    // Without a game the league object is not read, even when one is left.
    view.m_gameActive = 0;
    // With m_gameActive cleared, the stage reads 0 although the league object still holds the
    // free-agency stage.
    EXPECT_EQ(CommandStateOf(view).stage, 0);
    EXPECT_EQ(view.OnUpdateYearPane(), "   ");
}

TEST_F(ViewCommandTest, ACommandWithoutAHandlerStaysDisabled) {
    // Only Show Task List gets a handler, and only for this scope; every other command is left
    // without one.
    ScopedCommandHandlers handlers({{cmd::kShowTaskList, CountShow}});
    OpenGame(kStageRegular, 8, kFirstSeason);
    // Enabling needs both a handler and a holding rule; the rule holds in the regular season but
    // there is no handler.
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kSimulateGames));  // its rule holds, but no handler
    // False means the view did not take the command, leaving it to whoever else handles it.
    EXPECT_FALSE(view.OnCommand(cmd::kSimulateGames));         // not the view's (yet)
    EXPECT_TRUE(view.IsCommandEnabled(cmd::kShowTaskList));
    // True, and the handler ran once, as g_shown shows.
    EXPECT_TRUE(view.OnCommand(cmd::kShowTaskList));
    EXPECT_EQ(g_shown, 1);
    // The frame's and the application's commands are never the view's.
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kExit));
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kAbout));
}

TEST_F(ViewCommandTest, ADisabledCommandSentByItsShortcutDoesNothing) {
    ScopedCommandHandlers handlers({{cmd::kSimulateGames, CountSimulate}});
    // No game: Ctrl+G arrives anyway (a stale toolbar or menu), and is dropped.
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kSimulateGames));
    // The view takes the command (true) because it has a handler, but drops it while the rule
    // fails, so the counter stays 0.
    EXPECT_TRUE(view.OnCommand(cmd::kSimulateGames));
    EXPECT_EQ(g_simulated, 0);

    // With the season complete in the first season, the rule holds and the same call now reaches
    // the handler.
    OpenGame(kStageSeasonComplete, 27, kFirstSeason);
    EXPECT_TRUE(view.OnCommand(cmd::kSimulateGames));
    EXPECT_EQ(g_simulated, 1);

    // The off-season closes it again.
    (*view.m_pGameInfo)[gi::kStage] = kStageOffSeason;
    EXPECT_FALSE(view.IsCommandEnabled(cmd::kSimulateGames));
    // The return value is ignored; what matters is that the counter stays at 1 once the off-season
    // disables the command.
    view.OnCommand(cmd::kSimulateGames);
    EXPECT_EQ(g_simulated, 1);
}

}  // namespace
