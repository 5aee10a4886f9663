// CGridletView: the view's command handlers by id, the enabling of its commands and their dispatch.
#include <utility>

#include "shell/CommandMap.h"
#include "shell/GridletView.h"

namespace {

// Calls a handler method of the view; whatever it returns (a saved flag, say) is dropped.
template <auto Method>
void Run(CGridletView& view) {
    (view.*Method)();
}

// One row of the dispatch table. The table ends with a {0, nullptr} sentinel, which HandlerFor
// skips because it accepts only rows with a non-null handler.
struct HandlerEntry {
    int id;
    CGridletView::CommandHandler handler;
};

// The view's command handlers. One line per command: {cmd::kId, Run<&CGridletView::Method>}.
// clang-format off
const HandlerEntry kHandlers[] = {
    // Game
    {cmd::kNewGame, Run<&CGridletView::NewGame>},
    {cmd::kLoadGame, Run<&CGridletView::LoadGame>},
    {cmd::kSaveGame, Run<&CGridletView::SaveGame>},
    {cmd::kSaveGameAs, Run<&CGridletView::SaveGameAs>},
    {cmd::kDeleteGame, Run<&CGridletView::DeleteGame>},
    {cmd::kGameOptions, Run<&CGridletView::OnGameOptions>},
    {cmd::kFranchiseNames, Run<&CGridletView::OnGameFranchiseNames>},
    {cmd::kSimulateGames, Run<&CGridletView::OnSeasonSimulateGames>},
    {cmd::kPlaceBets, Run<&CGridletView::OnSeasonPlaceBets>},
    // View: the frame's own
    // Records
    {cmd::kCareerRecords, Run<&CGridletView::OnRecordsCareerRecords>},
    {cmd::kSeasonRecords, Run<&CGridletView::OnRecordsSeasonRecords>},
    {cmd::kGameRecords, Run<&CGridletView::OnRecordsGameRecords>},
    {cmd::kFranchiseRecords, Run<&CGridletView::OnRecordsFranchiseRecords>},
    {cmd::kTeamPerformances, Run<&CGridletView::OnRecordsTeamPerformances>},
    {cmd::kSeasonAwards, Run<&CGridletView::OnRecordsSeasonAwards>},
    {cmd::kBowlWinners, Run<&CGridletView::OnRecordsBowlWinners>},
    {cmd::kHallOfFame, Run<&CGridletView::OnRecordsHallOfFame>},
    {cmd::kGMRecords, Run<&CGridletView::OnRecordsGMRecords>},
    // Franchise
    {cmd::kFranchiseValue, Run<&CGridletView::OnFranchiseValue>},
    {cmd::kBalanceSheet, Run<&CGridletView::OnFranchiseBalanceSheet>},
    {cmd::kTicketPrices, Run<&CGridletView::OnFranchiseTicketPrices>},
    {cmd::kStadiumProposal, Run<&CGridletView::OnFranchiseStadiumProposal>},
    {cmd::kGMPerformance, Run<&CGridletView::OnFranchiseGMPerformance>},
    // Roster
    {cmd::kInjuryLog, Run<&CGridletView::OnRosterInjuryLog>},
    {cmd::kTransactionLog, Run<&CGridletView::OnRosterTransactionLog>},
    {cmd::kOffensiveDepthChart, Run<&CGridletView::OnRosterOffensiveDepthChart>},
    {cmd::kDefensiveDepthChart, Run<&CGridletView::OnRosterDefensiveDepthChart>},
    {cmd::kGamePlan, Run<&CGridletView::OnRosterGamePlan>},
    {cmd::kTeamRoster, Run<&CGridletView::OnRosterTeamRoster>},
    {cmd::kOfferTrade, Run<&CGridletView::OnRosterOfferTrade>},
    {cmd::kFreeAgents, Run<&CGridletView::OnRosterFreeAgents>},
    {cmd::kScoutOverview, Run<&CGridletView::OnRosterScoutOverview>},
    {cmd::kScoutingStaff, Run<&CGridletView::OnRosterScoutingStaff>},
    {cmd::kCoachingStaff, Run<&CGridletView::OnRosterCoachingStaff>},
    // Season
    {cmd::kIndividualStatistics, Run<&CGridletView::OnSeasonIndividualStatistics>},
    {cmd::kSchedules, Run<&CGridletView::OnSeasonSchedules>},
    {cmd::kStandings, Run<&CGridletView::OnSeasonStandings>},
    {cmd::kExhibitionStandings, Run<&CGridletView::OnSeasonExhibitionStandings>},
    {cmd::kPowerRatings, Run<&CGridletView::OnSeasonPowerRatings>},
    {cmd::kTeamStatistics, Run<&CGridletView::OnSeasonTeamStatistics>},
    {cmd::kGameLogs, Run<&CGridletView::OnSeasonGameLogs>},
    {cmd::kBoxScores, Run<&CGridletView::OnSeasonBoxScores>},
    // Draft
    {cmd::kDraftOrder, Run<&CGridletView::OnDraftDraftOrder>},
    {cmd::kPastFirstSelections, Run<&CGridletView::OnDraftPastFirstSelections>},
    {cmd::kDraftPlayers, Run<&CGridletView::OnDraftDraftPlayers>},
    {cmd::kImportDraft, Run<&CGridletView::OnDraftImportDraft>},
    {cmd::kResumeDraft, Run<&CGridletView::OnDraftResumeDraft>},
    // Progress
    {cmd::kEndSeason, Run<&CGridletView::OnProgressEndSeason>},
    {cmd::kBeginFreeAgency, Run<&CGridletView::OnProgressBeginFreeAgency>},
    {cmd::kSetProtectionList, Run<&CGridletView::OnProgressSetProtectionList>},
    {cmd::kBeginExpansionDraft, Run<&CGridletView::OnProgressBeginExpansionDraft>},
    {cmd::kBeginAmateurDraft, Run<&CGridletView::OnProgressBeginAmateurDraft>},
    {cmd::kBeginTrainingCamp, Run<&CGridletView::OnProgressBeginTrainingCamp>},
    // EMail
    {cmd::kReceiveMessage, Run<&CGridletView::OnEMailReceiveMessage>},
    // Help
    {cmd::kShowTaskList, Run<&CGridletView::OnHelpShowTaskList>},
    {0, nullptr},  // end of the table
};
// clang-format on

// A test's handlers in place of the table, or null.
const std::vector<ScopedCommandHandlers::Entry>* g_testHandlers = nullptr;

}  // namespace

// Installs a test's handlers for this object's lifetime. It remembers the set installed before, so
// nested scopes stack and the innermost wins. The global points at this object's own handlers_, so
// the object must stay alive and in place while it is installed.
ScopedCommandHandlers::ScopedCommandHandlers(std::vector<Entry> handlers)
    : handlers_(std::move(handlers)), previous_(g_testHandlers) {
    g_testHandlers = &handlers_;
}

ScopedCommandHandlers::~ScopedCommandHandlers() {
    // Puts back the set that was active before. This is correct only when scopes end in the
    // reverse order of their construction, as automatic objects do.
    g_testHandlers = previous_;
}

CGridletView::CommandHandler CGridletView::HandlerFor(int id) {
    // While test handlers are installed, only they are searched. An id missing from them yields
    // null even if kHandlers lists it, so that command is disabled and unhandled.
    if (g_testHandlers) {
        // With duplicate ids, the first matching entry wins.
        for (const ScopedCommandHandlers::Entry& entry : *g_testHandlers)
            if (entry.id == id) return entry.handler;
        return nullptr;
    }
    // The sentinel's null handler fails the check, so asking for id 0 returns null rather than the
    // sentinel.
    for (const HandlerEntry& entry : kHandlers)
        if (entry.handler && entry.id == id) return entry.handler;
    return nullptr;
}

// Copies the view fields that the command-enabling rules read into one value that RuleAllows can
// judge.
CommandState CommandStateOf(const CGridletView& view) {
    CommandState s;
    s.gameActive = view.m_gameActive;
    s.catalogueExists = view.m_catalogueExists;
    // Stage, week and year are read only when a game is active and its info is loaded. Otherwise
    // they keep CommandState's defaults, so a rule never dereferences missing game info.
    if (view.m_gameActive && view.m_pGameInfo) {
        const CGameInfo& info = *view.m_pGameInfo;
        s.stage = info[gi::kStage];
        s.week = info[gi::kWeek];
        s.year = info[gi::kYear];
    }
    // firstSeason is the first entry year, read even when no game is active.
    s.firstSeason = view.m_entryYear[0];
    s.hallOfFameCount = view.m_hallOfFameCount;
    s.franchiseTotalsCount = view.m_franchiseTotalsCount;
    s.seasonHistoryCount = view.m_seasonHistoryCount;
    s.boxScoreCount = view.m_boxScoreCount;
    s.gameLogCount = view.m_gameLogCount;
    s.seasonComplete = view.m_seasonComplete;
    s.optBetting = view.m_optBetting;
    s.eMailWaiting = view.m_eMailWaiting;
    return s;
}

bool CGridletView::IsCommandEnabled(int id) const {
    const CommandInfo* command = FindCommand(id);
    // A command is enabled only when all four checks pass: it is known, it is owned by the view
    // (frame-owned ones are refused), it has a handler, and its rule allows it. Short-circuiting
    // means the state snapshot is built only after the cheaper checks pass.
    return command && command->owner == CommandOwner::View && HandlerFor(id) &&
           RuleAllows(*command, CommandStateOf(*this));
}

bool CGridletView::OnCommand(int id) {
    const CommandHandler handler = HandlerFor(id);
    // No handler means the id is not this view's, so false lets the caller offer it elsewhere.
    if (!handler) return false;
    // The state may have changed since the menu or the toolbar was last brought up to date.
    if (IsCommandEnabled(id)) handler(*this);
    // True for any id with a handler, whether or not it ran, so the caller treats it as handled
    // either way.
    return true;
}

std::string CGridletView::OnUpdateYearPane() const {
    // The year is read only with an active game and loaded info; otherwise 0 is passed. For
    // example, with no game, YearPaneText receives (false, 0).
    return YearPaneText(m_gameActive, m_gameActive && m_pGameInfo ? (*m_pGameInfo)[gi::kYear] : 0);
}

std::string CGridletView::OnUpdateEMailPane() const {
    return EMailPaneText();
}
