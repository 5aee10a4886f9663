// The command map: every command of the menu bar with its id, menu place, accelerators, status-bar
// prompt, tooltip and enabling rule; the toolbar's buttons; the accelerator table.
//
// One table drives the menu, the toolbar and the accelerators. A command is enabled when its rule
// holds for the state of the view and its handler exists (CGridletView::HandlerFor for the view's
// commands); the frame checks that again when a command arrives, so a shortcut or a toolbar button
// can never run a disabled command.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace cmd {

// Command ids (menu, toolbar and accelerator resource 128).
enum Id : int {
    // Game
    kNewGame = 57600,
    kLoadGame = 57601,
    kSaveGame = 57603,
    kSaveGameAs = 57604,
    kDeleteGame = 32822,
    kGameOptions = 32771,
    kFranchiseNames = 32818,
    kExit = 57665,
    // View
    kViewToolbar = 59392,
    kViewStatusBar = 59393,
    // Records
    kGMRecords = 32773,
    kHallOfFame = 32774,
    kCareerRecords = 32775,
    kSeasonRecords = 32776,
    kGameRecords = 32778,
    kFranchiseRecords = 32777,
    kSeasonAwards = 32824,
    kBowlWinners = 32779,
    kTeamPerformances = 32834,
    // Franchise
    kFranchiseValue = 32835,
    kBalanceSheet = 32792,
    kTicketPrices = 32793,
    kStadiumProposal = 32830,
    kGMPerformance = 32797,
    // Roster
    kTeamRoster = 32787,
    kOfferTrade = 32788,
    kFreeAgents = 32789,
    kGamePlan = 32799,
    kOffensiveDepthChart = 32800,
    kDefensiveDepthChart = 32819,
    kScoutOverview = 32838,
    kScoutingStaff = 32795,
    kCoachingStaff = 32796,
    kTransactionLog = 32790,
    kInjuryLog = 32791,
    // Season
    kSimulateGames = 32801,
    kBoxScores = 32802,
    kGameLogs = 32803,
    kSchedules = 32804,
    kExhibitionStandings = 32820,
    kStandings = 32806,
    kPowerRatings = 32807,
    kIndividualStatistics = 32808,
    kTeamStatistics = 32809,
    kPlaceBets = 32810,
    // Draft
    kDraftOrder = 32832,
    kDraftPlayers = 32812,
    kImportDraft = 32815,
    kResumeDraft = 32814,
    kPastFirstSelections = 32833,
    // Progress
    kBeginFreeAgency = 32826,
    kBeginAmateurDraft = 32827,
    kSetProtectionList = 32831,
    kBeginExpansionDraft = 32828,
    kBeginTrainingCamp = 32829,
    kEndSeason = 32798,
    // EMail
    kReceiveMessage = 32772,
    // Help
    kHelpTopics = 57667,
    kShowTaskList = 32825,
    kAbout = 57664,
    // Reached only by accelerators: F1 and Shift+F1.
    kHelp = 57670,
    kContextHelp = 57669,
};

// The status bar's own panes: the season year and the e-mail notice.
inline constexpr int kYearPane = 103;
inline constexpr int kEMailPane = 102;

}  // namespace cmd

// What the enabling rules read: the view's flags, counts and options and the open game's season
// stage, week and year (0 while no game is open).
struct CommandState {
    int gameActive = 0;
    int catalogueExists = 0;
    int stage = 0;        // CGameInfo int 1
    int week = 0;         // CGameInfo int 2
    int year = 0;         // CGameInfo int 0
    int firstSeason = 0;  // entry year of franchise 0 of the team-names table
    int hallOfFameCount = 0;
    int franchiseTotalsCount = 0;
    int seasonHistoryCount = 0;
    int boxScoreCount = 0;
    int gameLogCount = 0;
    int seasonComplete = 0;
    int optBetting = 0;
    int eMailWaiting = 0;
};

// A rule: true when the command may run in that state.
using CommandRule = bool (*)(const CommandState&);

// Who handles a command: the view (the game commands), the frame (Exit, the bar switches, help) or
// the application (About).
enum class CommandOwner { View, Frame, App };

struct CommandInfo {
    int id = 0;
    std::string_view menu;                         // the menu on the bar: "&Game"
    std::string_view item;                         // the item's text without its accelerator: "&New Game..."
    std::array<std::string_view, 2> accelerators;  // "Ctrl+N"; the first is shown in the menu
    std::string_view prompt;                       // status-bar prompt while highlighted; empty for none
    std::string_view tooltip;                      // the toolbar's tooltip; empty for none
    CommandOwner owner = CommandOwner::View;
    CommandRule rule = nullptr;    // null: always enabled
    bool separatorBefore = false;  // a separator line above the item in its menu
    bool checkable = false;        // checked while its bar is visible (the View switches)
};

// Every command of the menu bar in menu order.
std::span<const CommandInfo> CommandTable();
// The command with that id, or null (the help accelerators F1 and Shift+F1 are not in the menu).
const CommandInfo* FindCommand(int id);
// The menus of the bar, left to right.
std::vector<std::string_view> MenuTitles();
// The commands of one menu, in order.
std::vector<const CommandInfo*> MenuCommands(std::string_view menu);
// The item's text as the menu shows it: the item, a tab and the first accelerator ("&New Game...\tCtrl+N").
std::string MenuItemText(const CommandInfo& command);
// The command's rule alone (without asking whether a handler exists).
bool RuleAllows(const CommandInfo& command, const CommandState& state);

// The toolbar left to right; kToolbarSeparator marks a separator.
inline constexpr int kToolbarSeparator = 0;
std::span<const int> ToolbarButtons();

// Accelerators: every command's keys, then F1 (kHelp) and Shift+F1 (kContextHelp).
struct Accelerator {
    std::string_view keys;  // "Ctrl+N", "F1", "Shift+F1"
    int id = 0;
};
std::vector<Accelerator> AcceleratorTable();

// The state of a view, as the rules read it.
class CGridletView;
CommandState CommandStateOf(const CGridletView& view);

// Replaces the view's handler table while it lives, for tests of enabling and dispatch with
// handlers of their own. Handlers not listed are missing.
class ScopedCommandHandlers {
public:
    struct Entry {
        int id;
        void (*handler)(CGridletView&);
    };
    explicit ScopedCommandHandlers(std::vector<Entry> handlers);
    ~ScopedCommandHandlers();
    ScopedCommandHandlers(const ScopedCommandHandlers&) = delete;
    ScopedCommandHandlers& operator=(const ScopedCommandHandlers&) = delete;

private:
    std::vector<Entry> handlers_;
    const std::vector<Entry>* previous_;
};

// The status bar's texts: the year pane shows the season year while a game is open, else three
// blanks.
std::string YearPaneText(int gameActive, int year);
