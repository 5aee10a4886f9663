// The week board and the game-day driver's set-up of one scheduled game.
#include "season/Simulate.h"

#include "info/Betting.h"

CSimulateDlg::CSimulateDlg() : ui::Dialog(IDD) {}

// Both libraries are loaded even when the first one fails, since the second call is not
// short-circuited; the result is true only when both loads succeeded.
bool GameDayNames::Load(const std::filesystem::path& firstNames, const std::filesystem::path& lastNames) {
    const bool a = first.Load(firstNames);
    const bool b = last.Load(lastNames);
    return a && b;
}

// Builds a game set-up straight from the league arrays, without going through a dialog. The arrays
// are borrowed through their owning pointers, so the league must outlive the returned set-up. Side
// 0 of the team texts is the home team and side 1 the visitor.
GameSetup GameDaySetup(LeagueArrays& league, const TeamNameTable& names, int home, int visitor,
                       const GameDayNames& libraries) {
    GameSetup s;
    s.players = league.m_pPlayers.get();
    s.playerCount = league.m_playerCount;
    s.coaches = league.m_pCoaches.get();
    s.coachCount = league.m_coachCount;
    s.gameInfo = league.m_pGameInfo.get();
    s.teamPrefs = league.m_pTeamPrefs.get();
    s.teamStats = league.m_pTeamStats.get();
    s.franchiseTotals = league.m_pFranchiseTotals.get();
    s.franchiseTotalsCount = league.m_franchiseTotalsCount;
    s.home = home;
    s.visitor = visitor;
    const int teams[2] = {home, visitor};
    for (int side = 0; side < 2; ++side) {
        const int t = teams[side];
        GameTeamTexts& texts = s.teams[static_cast<std::size_t>(side)];
        texts.city = names.cities[t];
        texts.label = GameTeamLabel(t, names.teamCount, names.cities, names.nicknames, names.humanTeam);
        texts.nickname = names.nicknames[t];
        texts.abbreviation = names.abbreviations[t];
    }
    // A library that failed to load is passed as null rather than as an empty table.
    s.firstNames = libraries.first.IsLoaded() ? &libraries.first : nullptr;
    s.lastNames = libraries.last.IsLoaded() ? &libraries.last : nullptr;
    s.countDownInjuries = true;
    return s;
}

// ---- the week board -------------------------------------------------------------------------------

#include <algorithm>
#include <cmath>

#include "platform/Host.h"
#include "shell/NameLibraries.h"

namespace {

// Written into the score and team cells of board rows that hold no game, and into the score cells
// of unplayed games.
constexpr std::string_view kBlank = "   ";

}  // namespace

bool CSimulateDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // Each row's select button gets a handler that looks its row up by control id, so the handler
    // needs no row index of its own.
    for (const RowControls& k : kRowControls)
        OnCommand(k.select, [this, k] {
            for (int r = 0; r < kShownRows; ++r)
                if (kRowControls[static_cast<std::size_t>(r)].select == k.select) OnSelectRow(r);
        });
    OnCommand(kSimulateSelectedId, [this] { OnSimulateSelectedGame(); });
    OnCommand(kSimulateWeekId, [this] { SimulateWeek(); });
    OnCommand(kViewScoreboardId, [this] { OnViewScoreboard(); });
    OnCommand(kNextWeekId, [this] { OnNextWeek(); });
    OnCommand(kPreviousWeekId, [this] { OnPreviousWeek(); });
    OnCommand(kSimulateExhibitionId, [this] { OnSimulateExhibition(); });
    OnCommand(kSimulateUntilPlayoffsId, [this] { OnSimulateUntilPlayoffs(); });
    OnCommand(kSimulateYearId, [this] { OnSimulateYear(); });
    OnCommand(kBettingId, [this] { OnBetting(); });
    CheckDlgButton(kViewScoreboardId, m_watchGames ? 1 : 0);
    m_multiWeekRun = 0;
    m_seasonComplete = 0;
    m_lastGameMvp = 0;
    // With betting switched off, the button stays hidden for the whole life of the dialog.
    if (m_optBetting == 0) ShowItem(kBettingId, false);
    // After the final the game week becomes 27, which has no games, so the board stops at week 26.
    m_boardWeek = std::min((*m_pGameInfo)[gi::kWeek], 26);
    BuildWeekBoard();
    return true;
}

// Weeks 1-5 are exhibition and weeks 6-22 are regular season, numbered from 1: week 12 shows as
// "Regular Season - Week 7". Weeks 23-25 are the playoff rounds, and anything later is the bowl.
std::string CSimulateDlg::WeekTitle() const {
    std::string title = std::to_string((*m_pGameInfo)[gi::kYear]);
    const int w = m_boardWeek;
    if (w <= 5)
        title += " Exhibition Season - Week " + std::to_string(w);
    else if (w <= 22)
        title += " Regular Season - Week " + std::to_string(w - 5);
    else if (w == 23)
        title += " Playoffs - Wild Card Round";
    else if (w == 24)
        title += " Playoffs - Quarterfinal Round";
    else if (w == 25)
        title += " Playoffs - League Finals";
    else
        title += " Turfwright Bowl";
    return title;
}

// The records are formatted before the board is shown, because ShowWeekBoard reads the record
// labels by team.
void CSimulateDlg::BuildWeekBoard() {
    SetCaption(WeekTitle());
    // Clearing first keeps played flags and scores from the previously shown week out of rows that
    // the new week leaves unused.
    m_rows.fill(WeekBoardRow{});
    // A slot whose opponent already stands in a row of the week (a schedule that does not mirror)
    // would play that team twice in one week: it makes no row.
    m_rowCount = LayGamesOfWeek(*m_pSchedule, kMaxTeams, m_boardWeek, m_rows);
    // These bounds match the guards in OnNextWeek and OnPreviousWeek, so the buttons cannot move
    // the board outside weeks 1-26.
    EnableItem(kPreviousWeekId, m_boardWeek != 1);
    EnableItem(kNextWeekId, m_boardWeek != 26);
    FormatTeamRecords();
    ShowWeekBoard();
}

// Only slots with a rating above 0 count, because RecordResult gives every played slot a rating of
// at least 4 (see ResultRatings). Exhibition weeks show the exhibition record only, and later
// weeks show the regular season plus the playoffs. A team at 8-7-1 shows "(8-7-1)", while one at
// 9-7 shows "(9-7)", because the tie count appears only when it is nonzero.
void CSimulateDlg::FormatTeamRecords() {
    // The clamp keeps a bad team count from reading past the arrays or looping on a negative
    // count.
    const int teams = std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
    for (int t = 0; t < teams; ++t) {
        int wins = 0, losses = 0, ties = 0;
        auto count = [&](const std::int32_t* slot) {
            if (slot[ss::kRating] <= 0) return;
            if (slot[ss::kOwnScore] > slot[ss::kOppScore])
                ++wins;
            else if (slot[ss::kOwnScore] < slot[ss::kOppScore])
                ++losses;
            else
                ++ties;
        };
        if (m_boardWeek > 5) {
            for (int s = kExhibitionSlots; s < kSeasonSlots; ++s) count(m_pSchedule->Slot(t, s));
            for (int r = 0; r < kPlayoffSlots; ++r) count(m_pSchedule->PlayoffSlot(t, r));
        } else {
            for (int s = 0; s < kExhibitionSlots; ++s) count(m_pSchedule->Slot(t, s));
        }
        std::string label = m_teamLabels[static_cast<std::size_t>(t)];
        label += " (";
        label += std::to_string(wins);
        label += '-';
        label += std::to_string(losses);
        if (ties > 0) {
            label += '-';
            label += std::to_string(ties);
        }
        label += ')';
        m_recordLabels[static_cast<std::size_t>(t)] = std::move(label);
    }
}

// Played games show their scores with the select button hidden. Unplayed games get a visible
// button only on the current game week, so a game of another week can never be chosen. The first
// unplayed row is checked and becomes the selected row.
void CSimulateDlg::ShowWeekBoard() {
    const bool currentWeek = m_boardWeek == (*m_pGameInfo)[gi::kWeek];
    bool checked = false;
    for (int k = 0; k < kShownRows; ++k) {
        const RowControls& c = kRowControls[static_cast<std::size_t>(k)];
        if (k >= m_rowCount) {
            for (int id : {c.awayText, c.awayScore, c.homeText, c.homeScore}) SetDlgItemText(id, kBlank);
            CheckDlgButton(c.select, 0);
            ShowItem(c.select, false);
            continue;
        }
        const WeekBoardRow& row = m_rows[static_cast<std::size_t>(k)];
        SetDlgItemText(c.awayText, m_recordLabels[static_cast<std::size_t>(row.visitor)]);
        SetDlgItemText(c.homeText, m_recordLabels[static_cast<std::size_t>(row.home)]);
        if (row.played) {
            SetDlgItemText(c.awayScore, std::to_string(row.visitorScore));
            SetDlgItemText(c.homeScore, std::to_string(row.homeScore));
            CheckDlgButton(c.select, 0);
            ShowItem(c.select, false);
        } else {
            SetDlgItemText(c.awayScore, kBlank);
            SetDlgItemText(c.homeScore, kBlank);
            ShowItem(c.select, currentWeek);
            CheckDlgButton(c.select, currentWeek && !checked ? 1 : 0);
            if (currentWeek && !checked) {
                checked = true;
                m_selectedRow = k;
            }
        }
    }
    // A league above 36 teams has games beyond the eighteen shown: the week's buttons go by every
    // row of the current week, so those games can still be played.
    bool unplayed = checked || (currentWeek && m_rowCount == 0 && m_boardWeek <= 26);
    for (int k = kShownRows; k < m_rowCount && currentWeek; ++k)
        if (!m_rows[static_cast<std::size_t>(k)].played) unplayed = true;
    EnableItem(kSimulateWeekId, unplayed);
    EnableItem(kSimulateSelectedId, checked);
    EnableItem(kSimulateYearId, unplayed);
    // Each multi-week button is limited to the phase it finishes: until-playoffs only before week
    // 23, exhibition only in weeks 1-5, and betting only after the exhibition weeks.
    EnableItem(kSimulateUntilPlayoffsId, unplayed && m_boardWeek < 23);
    EnableItem(kSimulateExhibitionId, unplayed && m_boardWeek <= 5);
    EnableItem(kBettingId, unplayed && m_boardWeek > 5);
    // Repainted at once, so that a run of games shows each result as it comes.
    UpdateWindow();
}

void CSimulateDlg::OnSelectRow(int row) {
    m_selectedRow = row;
}

void CSimulateDlg::OnViewScoreboard() {
    m_watchGames = IsDlgButtonChecked(kViewScoreboardId) ? 1 : 0;
}

void CSimulateDlg::OnNextWeek() {
    if (m_boardWeek >= 26) return;
    ++m_boardWeek;
    BuildWeekBoard();
}

void CSimulateDlg::OnPreviousWeek() {
    if (m_boardWeek <= 1) return;
    --m_boardWeek;
    BuildWeekBoard();
}

// A fresh league logic object is pointed at the league for the strengths, leaving m_leagueLogic as
// it is. Full team names are cut to 35 characters.
void CSimulateDlg::OnBetting() {
    CLeagueLogic logic;
    PointLeagueLogic(logic);
    const int teams = std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
    CBettingDlg board;
    board.m_strength = ComputeBettingStrengths(logic, teams);
    board.m_week = (*m_pGameInfo)[gi::kWeek];
    board.TakeLeague(*this);
    board.m_teamCount = teams;
    for (int t = 0; t < teams; ++t) {
        const auto i = static_cast<std::size_t>(t);
        std::string name = m_cities[i];
        name += ' ';
        name += m_nicknames[i];
        board.m_teamFullNames[i] = name.substr(0, 35);
    }
    board.DoModal();
}

// The week moves on only when its games are complete. Entering week 23-26 pairs that round from
// the results of the round before, and weeks up to 10 also run the computer GMs' moves. The awards
// are chosen once when week 27 is reached; ChooseSeasonAwards sets m_seasonComplete, which blocks
// a second run.
void CSimulateDlg::AdvanceWeek(bool weekComplete) {
    CGameInfo& info = *m_pGameInfo;
    if (weekComplete) {
        ++info[gi::kWeek];
        const int week = info[gi::kWeek];
        if (week >= 23 && week <= 26) SetUpPlayoffRound();
        if (week <= 10) RunComputerGMMoves();
    }
    if (info[gi::kWeek] == 27 && m_seasonComplete == 0) ChooseSeasonAwards();
}

// Week mode 0 keeps the game window open when the game ends. A week with no rows never advances
// from here.
void CSimulateDlg::OnSimulateSelectedGame() {
    m_weekMode = 0;
    SimulateGame(m_selectedRow);
    bool complete = true;
    for (int k = 0; k < m_rowCount; ++k)
        if (!m_rows[static_cast<std::size_t>(k)].played) complete = false;
    AdvanceWeek(complete && m_rowCount > 0);
    m_stopRequested = 0;
}

// Rows are played in board order. Completeness is rechecked only after a stop, which is also how a
// roster refused by HumanRosterReady leaves the week open. Inside a multi-week run the stop flag
// is kept, so that SimulateWeeksUpTo can see it and end the run.
void CSimulateDlg::SimulateWeek() {
    m_weekMode = 1;
    for (int k = 0; k < m_rowCount; ++k) {
        if (!m_rows[static_cast<std::size_t>(k)].played) SimulateGame(k);
        if (m_stopRequested == 1) break;
    }
    bool complete = true;
    if (m_stopRequested == 1)
        for (int k = 0; k < m_rowCount; ++k)
            if (!m_rows[static_cast<std::size_t>(k)].played) complete = false;
    // Only the current week's games are played; a board week without games counts as complete.
    AdvanceWeek(complete && m_boardWeek == (*m_pGameInfo)[gi::kWeek]);
    if (m_multiWeekRun == 0) m_stopRequested = 0;
}

// From week 20, for example, OnSimulateUntilPlayoffs plays weeks 20, 21 and 22. The board stays on
// week 22 while the game week becomes 23. A stop ends the run and clears the flag.
void CSimulateDlg::SimulateWeeksUpTo(int lastWeek) {
    for (int i = m_boardWeek; i <= lastWeek; ++i) {
        m_multiWeekRun = 1;
        SimulateWeek();
        if (m_stopRequested == 1) {
            m_stopRequested = 0;
            break;
        }
        if (i < lastWeek) {
            ++m_boardWeek;
            BuildWeekBoard();
        }
    }
    m_multiWeekRun = 0;
}

void CSimulateDlg::OnSimulateExhibition() {
    SimulateWeeksUpTo(5);
}
void CSimulateDlg::OnSimulateUntilPlayoffs() {
    SimulateWeeksUpTo(22);
}
void CSimulateDlg::OnSimulateYear() {
    SimulateWeeksUpTo(26);
}

// A margin of 16 gives k = sqrt(16) * 15.5 = 62, so a home win rates {230, 75}. A visitor win by 7
// gives k = 41, so {92, 213}. The margin is capped at 70, which makes k at most 129, so every
// rating stays positive; FormatTeamRecords and the award code treat a positive rating as a played
// game.
std::array<int, 2> CSimulateDlg::ResultRatings(int homeScore, int visitorScore) {
    if (homeScore == visitorScore) return {150, 155};
    const int margin = std::min(std::abs(homeScore - visitorScore), 70);
    const int k = static_cast<int>(std::sqrt(static_cast<double>(margin)) * 15.5);
    if (homeScore > visitorScore) return {168 + k, 137 - k};
    return {133 - k, 172 + k};
}

// The bet code holds the units in its last two digits and the point spread plus 20 in the
// hundreds: 1710 is 10 units at -3 points. A push counts as a loss. A settled code becomes 10000
// or 20000 plus the units, which the range check then rejects, so no bet is settled twice.
void CSimulateDlg::SettleBet(std::int32_t* slot, CGenMgr& gm) {
    const int code = slot[ss::kBet];
    if (code <= 0 || code >= 10000) return;
    const int units = code % 100;
    const int points = code / 100 - 20;
    gm[gm::kBetsMade] += 1;
    if (slot[ss::kOwnScore] + points > slot[ss::kOppScore]) {
        gm[gm::kBetsWon] += 1;
        gm[gm::kNetWinnings] += units;
        slot[ss::kBet] = 10000 + units;
    } else {
        gm[gm::kNetWinnings] -= units;
        slot[ss::kBet] = 20000 + units;
    }
}

// The league logic is pointed at the arrays before any roster step uses it. After the result is
// booked, the records and the board are redrawn so the score shows at once.
void CSimulateDlg::SimulateGame(int rowIndex) {
    WeekBoardRow& row = m_rows[static_cast<std::size_t>(rowIndex)];
    const int week = (*m_pGameInfo)[gi::kWeek];
    const auto [home, visitor] = HomeAndVisitor(row, week);
    PointLeagueLogic(m_leagueLogic);
    // The GM's own roster is checked before anything of the game is booked, so a refused game books
    // no gate and its retry does not book it twice.
    if (!HumanRosterReady(home, visitor)) return;
    const int attendance = ComputeGameAttendance(home, visitor);
    PrepareRosters(home, visitor);
    LoadNamesOnce();
    const GameOutcome o = PlayGame(GameSetupFor(home, visitor, attendance));
    CountWin(o, home, visitor, week);
    AppendGameIndexes(o, home, visitor);
    RecordResult(row, o, week, attendance);
    PayWeekSalaries(row, week);
    FormatTeamRecords();
    ShowWeekBoard();
}

// If no slot of the week is found, the row's own home and visitor stand. If several slots match,
// the last one decides.
std::array<int, 2> CSimulateDlg::HomeAndVisitor(const WeekBoardRow& row, int week) const {
    // Home and visitor as the slot of the week of the board row's visitor says.
    int home = row.home, visitor = row.visitor;
    ForEachSlotOfWeek(*m_pSchedule, row.visitor, week, [&](const std::int32_t* slot) {
        home = slot[ss::kAway] == 0 ? row.visitor : row.home;
        visitor = slot[ss::kAway] == 0 ? row.home : row.visitor;
    });
    return {home, visitor};
}

// The human's roster is checked only when the scouts do not manage it. A check that raises the
// stop request refuses the game.
bool CSimulateDlg::HumanRosterReady(int home, int visitor) {
    if (m_optScoutsManage != 0) return true;
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    for (int team : {home, visitor})
        if (team == human) CheckHumanRoster(team);
    return m_stopRequested != 1;
}

// With option 1 the human's team is managed like a computer team. The computer GMs' moves run only
// before the first game of the week is played, that is, while no row of the week is marked played
// yet.
void CSimulateDlg::PrepareRosters(int home, int visitor) {
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    if (m_optScoutsManage == 1) {
        for (int team : {home, visitor}) {
            if (team != human) continue;
            ReplaceInjuredPlayers(team);
            m_leagueLogic.ManageRoster(team);
            m_leagueLogic.BuildDepthChart(team);
        }
    }
    bool firstOfWeek = true;
    for (int k = 0; k < m_rowCount; ++k)
        if (m_rows[static_cast<std::size_t>(k)].played) firstOfWeek = false;
    if (firstOfWeek) RunComputerGMMoves();
    for (int team : {home, visitor}) {
        if (team == human) continue;
        ReplaceInjuredPlayers(team);
        m_leagueLogic.ManageRoster(team);
        m_leagueLogic.BuildDepthChart(team);
    }
}

// The flag is set after the attempt whether or not the load succeeded, so later games do not try
// the load again.
void CSimulateDlg::LoadNamesOnce() {
    if (m_namesLoaded) return;
    if (!m_names.Load(m_firstNamesDll, m_lastNamesDll)) {
        names::EndForMissingLibrary();
    }
    m_namesLoaded = true;
}

GameSetup CSimulateDlg::GameSetupFor(int home, int visitor, int attendance) const {
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    GameSetup setup;
    setup.players = m_pPlayers;
    setup.playerCount = m_playerCount;
    setup.coaches = m_pCoaches;
    setup.coachCount = m_coachCount;
    setup.gameInfo = m_pGameInfo;
    setup.teamPrefs = m_pTeamPrefs;
    setup.teamStats = m_pTeamStats;
    setup.franchiseTotals = m_pFranchiseTotals;
    setup.franchiseTotalsCount = m_franchiseTotalsCount;
    setup.home = home;
    setup.visitor = visitor;
    const bool humanPlays = home == human || visitor == human;
    // For both logs and box scores, 0 writes none, 1 writes only games the human's team plays, and
    // 2 writes every game.
    setup.writeGameLog = m_optGameLogs == 2 || (m_optGameLogs == 1 && humanPlays) ? 1 : 0;
    setup.writeBoxScore = m_optBoxScores == 2 || (m_optBoxScores == 1 && humanPlays) ? 1 : 0;
    setup.watch = m_watchGames;
    setup.timerInterval = m_timerMs;
    // A week run closes the game window by itself, while a single game waits for the user.
    setup.closeWhenDone = m_weekMode;
    setup.attendance = attendance;
    setup.gameLogNumber = m_nextGameLogNumber;
    setup.boxScoreNumber = m_nextBoxScoreNumber;
    setup.folder = m_universeFolder;
    for (int side = 0; side < 2; ++side) {
        const auto t = static_cast<std::size_t>(side == 0 ? home : visitor);
        setup.teams[static_cast<std::size_t>(side)] = {m_cities[t], m_teamLabels[t], m_nicknames[t],
                                                       m_abbreviations[t]};
    }
    setup.firstNames = &m_names.first;
    setup.lastNames = &m_names.last;
    setup.countDownInjuries = true;
    return setup;
}

// A tie is credited to the visitor here, and that team becomes m_lastWinner, which
// ChooseSeasonAwards records as champion. All-time wins count only weeks 6-26 and never a tie.
void CSimulateDlg::CountWin(const GameOutcome& o, int home, int visitor, int week) {
    const int winner = o.homeScore > o.visitorScore ? home : visitor;
    m_lastWinner = winner;
    if (week == 26) m_pTeamStats[winner][ts::kChampionships] += 1;
    if (week >= 6 && week <= 26 && o.homeScore != o.visitorScore) m_pTeamStats[winner][ts::kAllTimeWins] += 1;
}

// The stop request, timer interval and MVP of this game are kept for the next game and for the
// awards. Each team's slot of the week is written from its own side: own and opponent scores, the
// rating for home or away, and the settlement of that slot's bet.
void CSimulateDlg::RecordResult(WeekBoardRow& row, const GameOutcome& o, int week, int attendance) {
    const std::array<int, 2> ratings = ResultRatings(o.homeScore, o.visitorScore);
    m_stopRequested = o.stopRequested;
    m_timerMs = o.timerInterval;
    m_lastGameMvp = o.mvp;
    row.played = 1;
    row.visitorScore = o.visitorScore;
    row.homeScore = o.homeScore;
    for (int team : {row.visitor, row.home}) {
        ForEachSlotOfWeek(*m_pSchedule, team, week, [&](std::int32_t* slot) {
            slot[ss::kAttendance] = attendance;
            const bool atHome = slot[ss::kAway] == 0;
            slot[ss::kOwnScore] = atHome ? o.homeScore : o.visitorScore;
            slot[ss::kOppScore] = atHome ? o.visitorScore : o.homeScore;
            slot[ss::kRating] = atHome ? ratings[0] : ratings[1];
            if (m_pGenMgr) SettleBet(slot, *m_pGenMgr);
        });
    }
}

// Salaries are paid in regular-season weeks only. Player team codes are 1-based, hence the +1. A
// payroll of 32,000,000 adds 2,000,000 to the team's finance field 3 for the game. The sum is kept
// in long long so that the whole payroll cannot overflow before it is divided.
void CSimulateDlg::PayWeekSalaries(const WeekBoardRow& row, int week) {
    if (week < 6 || week > 22) return;
    // Both teams' salaries in one pass over the players.
    const int teams[2] = {row.visitor, row.home};
    long long salaries[2] = {0, 0};
    for (int i = 0; i < m_playerCount; ++i) {
        const int code = m_pPlayers[i][pl::kTeam];
        for (int k = 0; k < 2; ++k)
            if (code == teams[k] + 1) salaries[k] += m_pPlayers[i][pl::kSalary];
    }
    for (int k = 0; k < 2; ++k)
        m_pGameInfo->Finance(3, teams[k]) += static_cast<std::int32_t>(salaries[k] / 16);
}

// An index entry is added only for a file the game reports as written; false marks the game log
// and true the box score.
void CSimulateDlg::AppendGameIndexes(const GameOutcome& outcome, int home, int visitor) {
    if (outcome.wroteGameLog == 1)
        AppendGameIndex(false, outcome.gameLogName, home, visitor, outcome.homeScore, outcome.visitorScore);
    if (outcome.wroteBoxScore == 1)
        AppendGameIndex(true, outcome.boxScoreName, home, visitor, outcome.homeScore, outcome.visitorScore);
}
