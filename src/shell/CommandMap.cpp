// The command map: the table of menu commands with their enabling rules, the toolbar and the accelerators.
#include "shell/CommandMap.h"

#include <algorithm>

#include "league/MainClass.h"

namespace {

using S = CommandState;
using cmd::Id;

// ---- the rules -----------------------------------------------------------------------------------
// Each is a pure function of the state; "game" means a game is open.

bool Game(const S& s) {
    // Almost every rule below starts with this test, directly or through StageIs, so with no game
    // open their commands are greyed out. CatalogueExists and MessageWaiting are the only rules
    // that skip it.
    return s.gameActive != 0;
}
// This rule does not require an open game, so Load and Delete stay enabled at start-up as long as
// the catalogue exists.
bool CatalogueExists(const S& s) {
    return s.catalogueExists != 0;
}
// The rule is false for the whole first season. For example, with firstSeason 2001 the commands
// are disabled in 2001 and enabled from 2002 on.
bool NotFirstSeason(const S& s) {
    return Game(s) && s.year != s.firstSeason;
}
bool HallOfFame(const S& s) {
    // Both conditions must hold: at least one inductee, and five seasons past the first. With
    // firstSeason 2001 the menu opens no earlier than year 2006, even if hallOfFameCount is
    // already nonzero.
    constexpr int kFirstInductionSeason = 5;  // seasons after the first
    return Game(s) && s.hallOfFameCount != 0 && s.year >= s.firstSeason + kFirstInductionSeason;
}
bool CareerRecords(const S& s) {
    // In the first season the rule waits for week 7. In every later season it allows any week,
    // including week 0.
    constexpr int kFirstCareerWeek = 7;
    return Game(s) && (s.year != s.firstSeason || s.week >= kFirstCareerWeek);
}
bool FranchiseRecords(const S& s) {
    return Game(s) && s.franchiseTotalsCount != 0;
}
bool SeasonComplete(const S& s) {
    return Game(s) && s.seasonComplete != 0;
}
bool BowlWinners(const S& s) {
    // Either at least two season-history rows, or any stage numbered at or above
    // kStageSeasonComplete. This relies on the stage constants being ordered so that the later
    // stages compare greater.
    return Game(s) && (s.seasonHistoryCount >= 2 || s.stage >= kStageSeasonComplete);
}
bool OffSeasonBeforeFreeAgency(const S& s) {
    // Only these two off-season stages allow the command; kStageFreeAgency and everything after it
    // disable the Stadium Proposal.
    return Game(s) && (s.stage == kStageOffSeason || s.stage == kStageOffSeasonExpansion);
}
bool TradingOpen(const S& s) {
    // This is a block list, not an allow list. Any stage not named here, including a value outside
    // the known constants, leaves trading open.
    constexpr int kClosed[] = {
        kStageAfterDeadline,      kStageSeasonComplete, kStageOffSeason,    kStageDraftUnderWay,
        kStageOffSeasonExpansion, kStageDraftMayBegin,  kStageLeagueClosed, kStageRetired};
    // The array is scanned with std::find. Trading is open only when the stage is absent from the
    // list.
    return Game(s) && std::find(std::begin(kClosed), std::end(kClosed), s.stage) == std::end(kClosed);
}
bool InSeason(const S& s) {  // depth charts: up to the season's end
    // The rule depends on every in-season stage being numbered at or below kStageAfterDeadline, so
    // the later stages fall outside it.
    return Game(s) && s.stage <= kStageAfterDeadline;
}
bool SeasonNotOver(const S& s) {  // Simulate Games: until the off-season begins
    // This is one stage wider than InSeason. kStageSeasonComplete still lets games be simulated,
    // but it already closes the depth charts.
    return Game(s) && s.stage <= kStageSeasonComplete;
}
bool BoxScores(const S& s) {
    return Game(s) && s.boxScoreCount != 0;
}
bool GameLogs(const S& s) {
    return Game(s) && s.gameLogCount != 0;
}
bool PowerRatings(const S& s) {
    constexpr int kFirstRatingsWeek = 8;  // the third regular-season week
    // The rule has no season or stage test, so it is enabled from week 8 in any season, as long as
    // the week counter has reached that value.
    return Game(s) && s.week >= kFirstRatingsWeek;
}
bool PlaceBets(const S& s) {
    constexpr int kFirstRegularWeek = 6;
    // Two conditions must hold: the regular season has started (week 6 or later), and the betting
    // option is on. Turning the option off hides betting even in mid-season.
    return Game(s) && s.week >= kFirstRegularWeek && s.optBetting != 0;
}
bool DraftOrder(const S& s) {
    // This uses a numeric lower bound with three exclusions. The rule is false before the
    // off-season and in the draft-complete, league-closed and retired stages, and true for every
    // other stage at or above kStageOffSeason.
    return Game(s) && s.stage >= kStageOffSeason && s.stage != kStageDraftComplete &&
           s.stage != kStageLeagueClosed && s.stage != kStageRetired;
}
// This is the shared helper for the single-stage rules below. It still applies the open-game test,
// so a stale stage value with no game open never enables anything.
bool StageIs(const S& s, int stage) {
    return Game(s) && s.stage == stage;
}
bool DraftMayBegin(const S& s) {
    return StageIs(s, kStageDraftMayBegin);
}
bool DraftUnderWay(const S& s) {
    return StageIs(s, kStageDraftUnderWay);
}
bool PastFirstSelections(const S& s) {
    // With fewer than two history rows there is no past pick to list. With more than two rows the
    // list is always shown during a game.
    if (!Game(s) || s.seasonHistoryCount < 2) return false;
    if (s.seasonHistoryCount > 2) return true;
    // With only last season's row the list is shown while the season runs and after the draft.
    constexpr int kShown[] = {kStageExhibition, kStageRegular, kStageAfterDeadline, kStageDraftUnderWay,
                              kStageDraftComplete};
    // With exactly two rows, the rule is true only in the five stages listed above.
    return std::find(std::begin(kShown), std::end(kShown), s.stage) != std::end(kShown);
}
bool OffSeason(const S& s) {
    return StageIs(s, kStageOffSeason);
}
bool FreeAgency(const S& s) {
    return StageIs(s, kStageFreeAgency);
}
bool ExpansionOffSeason(const S& s) {
    return StageIs(s, kStageOffSeasonExpansion);
}
bool DraftComplete(const S& s) {
    return StageIs(s, kStageDraftComplete);
}
bool MessageWaiting(const S& s) {
    // This rule does not check Game, so a waiting message enables Receive Message even when no
    // game is open.
    return s.eMailWaiting != 0;
}

// ---- the table -----------------------------------------------------------------------------------

constexpr CommandOwner kView = CommandOwner::View;
// The owner field tells which object handles the command. Exit, the toolbar and status-bar toggles
// and Help Topics go to the frame, About goes to the app, and everything else goes to the view.
constexpr CommandOwner kFrame = CommandOwner::Frame;
constexpr CommandOwner kApp = CommandOwner::App;
// Passed in the separator-before position of a table row, this draws a line above that item within
// its menu.
constexpr bool kSep = true;  // a separator line above this item

// These strings are the exact menu keys, & mnemonic included. MenuTitles and MenuCommands compare
// rows by these strings, so each row's menu must use one of them unchanged.
constexpr std::string_view kGame = "&Game";
constexpr std::string_view kViewMenu = "&View";
constexpr std::string_view kRecords = "Re&cords";
constexpr std::string_view kFranchise = "&Franchise";
constexpr std::string_view kRoster = "&Roster";
constexpr std::string_view kSeason = "&Season";
constexpr std::string_view kDraft = "&Draft";
constexpr std::string_view kProgress = "&Progress";
constexpr std::string_view kEMail = "&EMail";
constexpr std::string_view kHelpMenu = "&Help";

// clang-format off
const CommandInfo kCommands[] = {
    // id, menu, item, accelerators, prompt, tooltip, owner, rule, separator before, checkable
    {cmd::kNewGame, kGame, "&New Game...", {"Ctrl+N"}, "Begin a new game of Turfwright", "New", kView, nullptr},
    {cmd::kLoadGame, kGame, "&Load...", {"Ctrl+L"}, "Load a saved game", "Load", kView, CatalogueExists},
    {cmd::kSaveGame, kGame, "&Save", {"Ctrl+S"}, "Save the current game", "Save", kView, Game},
    {cmd::kSaveGameAs, kGame, "Save &As...", {}, "Save the current game under a new name", "Save As", kView, Game},
    {cmd::kDeleteGame, kGame, "&Delete...", {}, "", "", kView, CatalogueExists},
    {cmd::kGameOptions, kGame, "&Options...", {}, "Select options affecting game play", "Select Options", kView,
     nullptr, kSep},
    {cmd::kFranchiseNames, kGame, "&Franchise Names...", {}, "View or modify team name and nicknames",
     "Franchise Names", kView, nullptr},
    {cmd::kExit, kGame, "E&xit...", {}, "Quit the current universe; prompts to save current position", "Exit",
     kFrame, nullptr, kSep},

    {cmd::kViewToolbar, kViewMenu, "&Toolbar", {}, "Show or hide the toolbar", "Toggle ToolBar", kFrame, nullptr,
     false, true},
    {cmd::kViewStatusBar, kViewMenu, "&Status Bar", {}, "Show or hide the status bar", "Toggle StatusBar", kFrame,
     nullptr, false, true},

    {cmd::kGMRecords, kRecords, "&GM Records...", {}, "View the all-time top GM Performances", "GM Records", kView,
     nullptr},
    {cmd::kHallOfFame, kRecords, "&Hall of Fame...", {}, "View the Hall of Fame for this universe", "Hall of Fame",
     kView, HallOfFame, kSep},
    {cmd::kCareerRecords, kRecords, "&Career Records...", {}, "View the top career performances for this universe",
     "Career Records", kView, CareerRecords, kSep},
    {cmd::kSeasonRecords, kRecords, "&Season Records...", {},
     "View the top single-season performances for this universe", "Season Records", kView, Game},
    {cmd::kGameRecords, kRecords, "Ga&me Records...", {}, "View the top single-game performances for this universe",
     "Game Records", kView, Game},
    {cmd::kFranchiseRecords, kRecords, "&Franchise Records...", {},
     "View the top individual performances for your franchise in this universe", "Franchise Records", kView,
     FranchiseRecords},
    {cmd::kSeasonAwards, kRecords, "Season &Awards...", {}, "View the winners of this year's league awards",
     "Season Awards", kView, SeasonComplete, kSep},
    {cmd::kBowlWinners, kRecords, "Turfwright B&owls...", {},
     "View the winners of past Turfwright Bowls for this game", "Turfwright Bowls", kView, BowlWinners, kSep},
    {cmd::kTeamPerformances, kRecords, "&Team Performances...", {}, "View team victory and playoff performance list",
     "Team Performances", kView, Game},

    {cmd::kFranchiseValue, kFranchise, "Franchise &Value...", {"Ctrl+V"}, "View the value of each franchise",
     "Franchise Value", kView, Game},
    {cmd::kBalanceSheet, kFranchise, "&Balance Sheet...", {"Ctrl+B"},
     "View the latest balance sheet for your franchise", "Balance Sheet", kView, NotFirstSeason},
    {cmd::kTicketPrices, kFranchise, "&Ticket Prices...", {},
     "View and modify ticket prices for your team's stadium", "Ticket Prices", kView, Game},
    {cmd::kStadiumProposal, kFranchise, "Stadium &Proposal...", {},
     "Create a proposal for new stadium construction or renovation", "Stadium Proposal", kView,
     OffSeasonBeforeFreeAgency},
    {cmd::kGMPerformance, kFranchise, "&GM Performance...", {},
     "See your team's record and a review of your performance", "GM Performance", kView, NotFirstSeason, kSep},

    {cmd::kTeamRoster, kRoster, "Team &Roster...", {"Ctrl+R"}, "View and  modify your team's current roster of players",
     "Roster", kView, Game},
    {cmd::kOfferTrade, kRoster, "Offer &Trade...", {}, "Construct and send a trade offer to another GM",
     "Offer Trade", kView, TradingOpen},
    {cmd::kFreeAgents, kRoster, "&Free Agents...", {"Ctrl+F"}, "View the list of available free agents",
     "Free Agents", kView, Game},
    {cmd::kGamePlan, kRoster, "Game &Plan...", {}, "View or modify your team's game plan", "Game Plan", kView, Game,
     kSep},
    {cmd::kOffensiveDepthChart, kRoster, "&Offensive Depth Chart...", {},
     "View or modify your team's depth chart on offense", "Offensive Depth Chart", kView, InSeason},
    {cmd::kDefensiveDepthChart, kRoster, "&Defensive Depth Chart...", {},
     "View or modify your team's depth chart on defense", "Defensive Depth Chart", kView, InSeason},
    {cmd::kScoutOverview, kRoster, "Scout Overvie&w...", {"Ctrl+O"}, "View your scout's general overview of your roster",
     "Scout Overview", kView, Game},
    {cmd::kScoutingStaff, kRoster, "&Scouting Staff...", {}, "View information about your team's scouting staff",
     "Scouting", kView, Game, kSep},
    {cmd::kCoachingStaff, kRoster, "&Coaching Staff...", {}, "View information about your team's coaching staff",
     "Coaching", kView, Game},
    {cmd::kTransactionLog, kRoster, "Transaction &Log...", {"Ctrl+X"},
     "View a log of league transactions for this season", "Transactions", kView, Game, kSep},
    {cmd::kInjuryLog, kRoster, "&Injury Log...", {"Ctrl+J"}, "View a log of currently injured players", "Injuries",
     kView, Game},

    {cmd::kSimulateGames, kSeason, "Simulate &Games...", {"Ctrl+G"}, "Simulate games", "Simulate", kView,
     SeasonNotOver},
    {cmd::kBoxScores, kSeason, "Bo&x Scores...", {}, "View saved box scores from this universe", "Box Scores", kView,
     BoxScores, kSep},
    {cmd::kGameLogs, kSeason, "Ga&me Logs...", {}, "View saved game logs from this universe", "Game Logs", kView,
     GameLogs},
    {cmd::kSchedules, kSeason, "&Schedules...", {}, "View team schedules for this season", "Schedules", kView, Game,
     kSep},
    {cmd::kExhibitionStandings, kSeason, "&Exhibition Standings...", {}, "View this season's exhibition standings",
     "Exhibition Standings", kView, Game},
    {cmd::kStandings, kSeason, "Stan&dings...", {"Ctrl+D"}, "View this season's standings", "Standings", kView, Game},
    {cmd::kPowerRatings, kSeason, "Power &Ratings...", {}, "View each team's current power ratings", "Power Ratings",
     kView, PowerRatings},
    {cmd::kIndividualStatistics, kSeason, "&Individual Statistics...", {"Ctrl+I"},
     "View individual statistical leaders for this season", "League Leaders", kView, Game, kSep},
    {cmd::kTeamStatistics, kSeason, "&Team Statistics...", {"Ctrl+T"},
     "View team aggregate statistics from this season", "Team Stats", kView, Game},
    {cmd::kPlaceBets, kSeason, "Place &Bets...", {}, "Place bets on this week's games", "Place Bets", kView,
     PlaceBets, kSep},

    {cmd::kDraftOrder, kDraft, "Draft &Order...", {},
     "View the order for the first round of an upcoming amateur draft", "View Order", kView, DraftOrder},
    {cmd::kDraftPlayers, kDraft, "&Draft Players...", {}, "Begin the amateur draft", "Begin Draft", kView,
     DraftMayBegin, kSep},
    {cmd::kImportDraft, kDraft, "&Import Draft...", {}, "Import a draft file created from another game",
     "Import Draft", kView, DraftMayBegin},
    {cmd::kResumeDraft, kDraft, "&Resume Draft...", {}, "Resume a draft after an interruption", "Resume Draft",
     kView, DraftUnderWay},
    {cmd::kPastFirstSelections, kDraft, "Past &First Selections...", {},
     "View a list of past first selections in the amateur draft", "Past First Picks", kView, PastFirstSelections,
     kSep},

    {cmd::kBeginFreeAgency, kProgress, "Begin &Free Agency Period", {},
     "Begin the period when teams can sign free agents", "Begin Free Agency", kView, OffSeason},
    {cmd::kBeginAmateurDraft, kProgress, "Begin &Amateur Draft Period", {},
     "Begin the period surrounding the annual amateur draft", "Begin Amateur Draft", kView, FreeAgency},
    {cmd::kSetProtectionList, kProgress, "Set &Protection List...", {},
     "Set your team's protection list for an expansion draft", "Set Protection List", kView, ExpansionOffSeason},
    {cmd::kBeginExpansionDraft, kProgress, "Begin Expansion &Draft...", {}, "Begin the expansion draft",
     "Begin Expansion Draft", kView, ExpansionOffSeason},
    {cmd::kBeginTrainingCamp, kProgress, "Begin &Training Camp", {}, "Begin training camp and exhibition season",
     "Begin Training Camp", kView, DraftComplete},
    {cmd::kEndSeason, kProgress, "&End Season", {},
     "End the current season and receive your year-end evaluation", "End Season", kView, SeasonComplete, kSep},

    {cmd::kReceiveMessage, kEMail, "&Receive Message...", {"Ctrl+M", "Ctrl+E"}, "View an incoming EMail message",
     "View EMail", kView, MessageWaiting},

    {cmd::kHelpTopics, kHelpMenu, "&Help Topics", {}, "List Help topics", "Help Topics", kFrame, nullptr},
    {cmd::kShowTaskList, kHelpMenu, "&Show Task List", {}, "Show the task list for this stage of the game",
     "Show Task List", kView, nullptr},
    {cmd::kAbout, kHelpMenu, "&About Turfwright...", {},
     "Display program information, version number and copyright", "About", kApp, nullptr, kSep},
};
// clang-format on

constexpr int kToolbar[] = {
    cmd::kNewGame,        cmd::kLoadGame,
    cmd::kSaveGame,       kToolbarSeparator,
    cmd::kFranchiseValue, kToolbarSeparator,
    cmd::kTeamRoster,     kToolbarSeparator,
    cmd::kStandings,      cmd::kIndividualStatistics,
    cmd::kSimulateGames,  kToolbarSeparator,
    cmd::kReceiveMessage, kToolbarSeparator,
    cmd::kAbout,
};

}  // namespace

// The span views the static table, so it stays valid for the whole run. Entries come in table
// order, which is also menu order.
std::span<const CommandInfo> CommandTable() {
    return kCommands;
}

// This is a linear search that returns the first row with the id, or nullptr. cmd::kHelp and
// cmd::kContextHelp have accelerators but no table row, so looking them up gives nullptr.
const CommandInfo* FindCommand(int id) {
    for (const CommandInfo& c : kCommands)
        if (c.id == id) return &c;
    return nullptr;
}

// A title is added only when it differs from the previous row's menu, so each menu's rows must be
// contiguous. A menu whose rows were split apart would be listed twice. The current table gives
// ten titles, from &Game to &Help, in table order.
std::vector<std::string_view> MenuTitles() {
    std::vector<std::string_view> titles;
    for (const CommandInfo& c : kCommands)
        if (titles.empty() || titles.back() != c.menu) titles.push_back(c.menu);
    return titles;
}

// Unlike MenuTitles, this collects every row whose menu matches, in table order, whether or not
// the rows are contiguous. An unknown title gives an empty vector.
std::vector<const CommandInfo*> MenuCommands(std::string_view menu) {
    std::vector<const CommandInfo*> items;
    for (const CommandInfo& c : kCommands)
        if (c.menu == menu) items.push_back(&c);
    return items;
}

// The menu shows only the first accelerator, after a tab. For example, Receive Message reads
// "&Receive Message...\tCtrl+M", while Ctrl+E works only through AcceleratorTable.
std::string MenuItemText(const CommandInfo& command) {
    std::string text(command.item);
    if (!command.accelerators[0].empty()) {
        text += '\t';
        text += command.accelerators[0];
    }
    return text;
}

// A null rule means the command is always enabled. This covers New Game, Options, Franchise Names,
// Exit, the two view toggles, GM Records, Help Topics, Show Task List and About.
bool RuleAllows(const CommandInfo& command, const CommandState& state) {
    return command.rule == nullptr || command.rule(state);
}

// The values are command ids in button order, with kToolbarSeparator marking each gap. For
// example, New Game, Load and Save form the first group, then a gap.
std::span<const int> ToolbarButtons() {
    return kToolbar;
}

// One entry is made per non-empty accelerator string, so a command can get more than one: Receive
// Message gets both Ctrl+M and Ctrl+E.
std::vector<Accelerator> AcceleratorTable() {
    std::vector<Accelerator> table;
    for (const CommandInfo& c : kCommands)
        for (std::string_view keys : c.accelerators)
            if (!keys.empty()) table.push_back({keys, c.id});
    // The two help keys are appended after the table-driven entries. Their ids have no CommandInfo
    // row.
    table.push_back({"F1", cmd::kHelp});
    table.push_back({"Shift+F1", cmd::kContextHelp});
    return table;
}

// With no game open the pane shows three spaces. Otherwise it shows the year in decimal, for
// example 2003 becomes "2003".
std::string YearPaneText(int gameActive, int year) {
    return gameActive ? std::to_string(year) : std::string("   ");
}
