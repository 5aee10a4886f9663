// CGridletView: Game > New Game, the building of a new league from the shipped files, and its league tables.
#include <algorithm>
#include <string_view>
#include <vector>

#include "league/ShippedFiles.h"
#include "platform/Host.h"
#include "shell/Catalogue.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"

namespace {

// ---- messages ---------------------------------------------------------------------------------------

constexpr std::string_view kPlayersMissingText = "The data file containing player records is missing";
constexpr std::string_view kPlayersCorruptedText = "The Player database has been corrupted";
// The check before the dialog and the reading after it name the damaged game plans differently.
constexpr std::string_view kPrefsCorruptedText = "The Team Preferences database has been corrupted";
constexpr std::string_view kPrefsCorruptedOnReadText = "The team preferences database has been corrupted";
constexpr std::string_view kStadiumCorruptedText = "The Stadium database has been corrupted";
constexpr std::string_view kScheduleCorruptedText = "The schedule database has been corrupted";
constexpr std::string_view kShippedFileMissingText = "A data file shipped with the game is missing";

constexpr std::string_view kEndGameText =
    "Starting a new game will end your current game. Are you sure you want a new beginning?";
constexpr std::string_view kEndGameCaption = "Start New Game";

// ---- the new league's settings -----------------------------------------------------------------------

constexpr int kPresetDifficulty = 1;  // "5th &Avenue"
constexpr int kPresetExpansion = 1;
constexpr std::size_t kMaxGMNameLength = 30;

constexpr int kSalaryCap = 515;  // $100,000
constexpr int kMinimumSalary = 16;
constexpr int kFirstWeek = 1;
constexpr int kMinScouts = 41, kMaxScouts = 51;
constexpr int kMinCoaches = 40, kMaxCoaches = 50;
constexpr int kMinFreeAgents = 230, kMaxFreeAgents = 280;
constexpr int kMinTvContract = 4, kMaxTvContract = 7;

constexpr int kPickUnowned = 99;  // a pick column beyond the league's teams

// ---- helpers ------------------------------------------------------------------------------------------

// A shipped file failed: its message, captioned "Please Reinstall Game", then the program ends.
[[noreturn]] void FailShippedFile(std::string_view text) {
    ui::MessageBox(text, kReinstallCaption, ui::MbOk | ui::MbIconError);
    ui::EndProgram(1);
}

// Shows the message that fits the reader's failure; nothing when the file was read.
void Check(shipped::ReadStatus status, std::string_view missingText, std::string_view corruptedText) {
    if (status == shipped::ReadStatus::Missing) FailShippedFile(missingText);
    if (status == shipped::ReadStatus::Corrupted) FailShippedFile(corruptedText);
}

void RunHook(const std::function<void()>& hook) {
    if (hook) hook();
}

void SetShippedFilePaths(CGridletView& view) {
    view.m_playersFilePath = view.m_installFolder / shipped::kPlayersFileName;
    view.m_prefsFilePath = view.m_installFolder / shipped::kPrefsFileName;
    view.m_stadiumFilePath = view.m_installFolder / shipped::kStadiumFileName;
    view.m_scheduleFilePath = view.m_installFolder / shipped::kScheduleFileName;
}

// The franchises of the first season: among the first 42 entries of the team-names table, those
// whose entry year is `year`. The table lists them first, so they are entries 0 .. count - 1.
int FirstSeasonTeams(const CGridletView& view, int year) {
    const int entries = std::clamp(view.m_teamNameCount, 0, kMaxTeams);
    int count = 0;
    for (int i = 0; i < entries; ++i)
        if (view.m_entryYear[static_cast<std::size_t>(i)] == year) ++count;
    return count;
}

int FirstSeasonYear(const CGridletView& view) {
    return view.m_entryYear[0];
}

NewGameOffer MakeOffer(const CGridletView& view, int teams) {
    NewGameOffer offer;
    for (int i = 0; i < teams; ++i)
        offer.teamLines.push_back(view.m_cities[static_cast<std::size_t>(i)] + " " +
                                  view.m_nicknames[static_cast<std::size_t>(i)]);
    offer.difficulty = kPresetDifficulty;
    offer.expansion = kPresetExpansion;
    return offer;
}

}  // namespace

// =====================================================================================================
// The command.

void CGridletView::NewGame() {
    SetShippedFilePaths(*this);

    // The shipped files are checked before anything is asked.
    int shippedPlayers = 0;
    Check(shipped::ReadPlayersHeader(m_playersFilePath, shippedPlayers), kPlayersMissingText,
          kPlayersCorruptedText);
    std::vector<int> words;
    Check(shipped::ReadGamePlans(m_prefsFilePath, words), kShippedFileMissingText, kPrefsCorruptedText);
    Check(shipped::ReadStadiums(m_stadiumFilePath, true, words), kShippedFileMissingText,
          kStadiumCorruptedText);

    const int teams = FirstSeasonTeams(*this, FirstSeasonYear(*this));
    if (teams == 0) return;  // no franchise to offer: the team-names table was never read
    const std::optional<NewGameSettings> settings =
        m_newGameDialog ? m_newGameDialog(MakeOffer(*this, teams)) : std::nullopt;
    if (!settings) return;

    if (m_gameActive == 1) {
        if (ui::MessageBox(kEndGameText, kEndGameCaption, ui::MbYesNo | ui::MbIconWarning) != ui::IdYes)
            return;
        FreeLeagueArrays();
    }
    BuildNewLeague(*settings);
}

// =====================================================================================================
// The new league.

void CGridletView::BuildNewLeague(const NewGameSettings& settings) {
    SetShippedFilePaths(*this);
    FreeLeagueArrays();
    CLeagueLogic& lg = m_leagueLogic;
    const int offeredTeams = FirstSeasonTeams(*this, FirstSeasonYear(*this));

    // The view takes the new game.
    m_hasSaveEntry = 0;
    m_gameActive = 1;
    m_showGameBackground = 1;
    RunHook(m_invalidateViewHook);
    RunHook(m_buildBackgroundHook);
    m_gmName = settings.gmName.substr(0, kMaxGMNameLength);
    m_gmNameLength = static_cast<int>(m_gmName.size());
    // The dialog always names an offered line. Anything else keeps the previous human team, as long
    // as that team plays in the new league: a human team outside it would make the game unplayable
    // and its saves unreadable.
    if (settings.teamIndex >= 0 && settings.teamIndex < offeredTeams)
        m_humanTeam = settings.teamIndex;
    else if (m_humanTeam < 0 || m_humanTeam >= offeredTeams)
        m_humanTeam = 0;

    // Sizes, then the league's arrays, all zero (the records with constructors as they leave them).
    const int scoutCount = lg.RandomInRange(kMinScouts, kMaxScouts);
    const int coachCount = lg.RandomInRange(kMinCoaches, kMaxCoaches);
    const int freeAgents = lg.RandomInRange(kMinFreeAgents, kMaxFreeAgents);
    std::vector<PlayerRecord> fileRecords;
    Check(shipped::ReadPlayers(m_playersFilePath, fileRecords), kShippedFileMissingText,
          kPlayersCorruptedText);
    const int shippedCount = static_cast<int>(fileRecords.size());
    const int allPlayers = shippedCount + freeAgents;

    m_pPlayers = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(allPlayers));
    m_playerCount = shippedCount;  // the free agents are counted once the league tables are set up
    m_pGameInfo = std::make_unique<CGameInfo>();
    m_pScouts = std::make_unique<ScoutRecord[]>(static_cast<std::size_t>(scoutCount));
    m_scoutCount = scoutCount;
    m_pCoaches = std::make_unique<CoachRecord[]>(static_cast<std::size_t>(coachCount));
    m_coachCount = coachCount;
    m_pTeamPrefs = std::make_unique<CTeamPrefs>();
    m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
    m_pSchedule = std::make_unique<CSchedule>();
    m_pHonors = std::make_unique<HonorRecord[]>(kHonorsPerSeason);
    m_honorCount = kHonorsPerSeason;
    m_pGenMgr = std::make_unique<CGenMgr>();
    m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(1);
    m_seasonHistoryCount = 1;
    m_pFranchiseTotals.reset();
    m_franchiseTotalsCount = 0;
    m_pHallOfFame.reset();
    m_hallOfFameCount = 0;
    m_pTeamStats = std::make_unique<TeamStatRecord[]>(kMaxTeams);

    // The shipped players: the first season counts in their experience, and their careers so far
    // survive only as all-time games and starts and as career points.
    int largestId = 0;
    for (int r = 0; r < shippedCount; ++r) {
        PlayerRecord& p = m_pPlayers[r];
        p = fileRecords[static_cast<std::size_t>(r)];  // ints 0-90, split totals joined; 91-159 are 0
        largestId = std::max(largestId, p[pl::kId]);
        p[pl::kExperience] += 1;
        p[pl::kAllTimeGames] = p[pl::kCarGames];
        p[pl::kAllTimeStarts] = p[pl::kCarStarts];
        p[pl::kCareerPoints] = CareerPerformanceScore(r);
        std::fill(p.begin() + pl::kCareerFirst, p.begin() + shipped::kShippedPlayerWords, 0);
    }

    CGameInfo& info = *m_pGameInfo;
    info[gi::kNextPlayerId] = largestId + 1;
    info[gi::kYear] = FirstSeasonYear(*this);
    info[gi::kMinSalary] = kMinimumSalary;
    info[gi::kSalaryCap] = kSalaryCap;
    info[gi::kStage] = kStageExhibition;
    info[gi::kWeek] = kFirstWeek;
    info[gi::kTvSeasonsLeft] = lg.RandomInRange(kMinTvContract, kMaxTvContract);
    info[gi::kReviewBonus] = 0;
    info[gi::kExpansion] = settings.expansion != 0 ? 1 : 0;
    info[gi::kDifficulty] = settings.difficulty;
    info[gi::kHumanTeam] = m_humanTeam;
    m_seasonComplete = 0;
    ClearMessageSlots();
    m_teamCount = FirstSeasonTeams(*this, info[gi::kYear]);
    info[gi::kTeamCount] = m_teamCount;

    // The generated free agents, then every player's attributes, potential, contract and star flag.
    CreateFreeAgents(shippedCount, freeAgents);
    RandomizeAttributes(0, allPlayers);
    NormalizeGeneratedAttributes(0, allPlayers);
    AssignInitialPotential(0, allPlayers);
    AssignInitialContracts(0, allPlayers);
    MarkStarPlayers(0, allPlayers);

    // Game plans of the 42 team slots; the depth charts stay empty until they are built.
    std::vector<int> words;
    Check(shipped::ReadGamePlans(m_prefsFilePath, words), kShippedFileMissingText, kPrefsCorruptedOnReadText);
    for (int t = 0; t < kMaxTeams; ++t) {
        std::copy_n(words.begin() + t * kGamePlanInts, kGamePlanInts, m_pTeamPrefs->GamePlan(t));
        std::fill_n(m_pTeamPrefs->DepthChart(t), kDepthChartInts, 0);
    }

    // The first season's schedule: slots 0-19 of the league's teams; every other int is 0.
    Check(shipped::ReadFirstSeasonSchedule(m_scheduleFilePath, m_teamCount, words), kShippedFileMissingText,
          kScheduleCorruptedText);
    m_pSchedule->v.fill(0);
    for (int t = 0; t < m_teamCount; ++t)
        for (int s = 0; s < kSeasonSlots; ++s)
            std::copy_n(words.begin() + (t * kSeasonSlots + s) * shipped::kSlotWords, shipped::kSlotWords,
                        m_pSchedule->Slot(t, s));

    SetUpLeagueTables();
    m_playerCount += freeAgents;
    m_gameLogCount = 0;
    m_boxScoreCount = 0;

    // Staff: every team hires one scout and one coach; the human's scout judges every player.
    GenerateScouts(0, scoutCount);
    GenerateCoaches(0, coachCount);
    for (int t = 0; t < m_teamCount; ++t) {
        AssignRandomScout(t);
        AssignRandomCoach(t);
    }
    AssignScoutAccuracy(0, allPlayers);

    std::fill_n(m_pHonors.get(), m_honorCount, HonorRecord{});
    std::fill_n(m_pSeasonHistory.get(), m_seasonHistoryCount, SeasonHistoryRecord{});

    // The computer teams' rosters, in random order, then their depth charts in team order. The
    // human's team is left to the GM unless the scouts manage it.
    lg.m_playerCount = m_playerCount;
    lg.m_scoutCount = m_scoutCount;
    lg.m_pTeamPrefs = m_pTeamPrefs.get();
    lg.m_pPlayers = m_pPlayers.get();
    lg.m_pScouts = m_pScouts.get();
    lg.m_pGameInfo = m_pGameInfo.get();
    // Not read here; pointed at the new blocks so that no pointer into the discarded game remains.
    lg.m_pSchedule = m_pSchedule.get();
    lg.m_pTeamStats = m_pTeamStats.get();
    const bool computerRuns = m_optScoutsManage != 0;
    auto managed = [&](int t) { return t != m_humanTeam || computerRuns; };
    std::vector<bool> visited(static_cast<std::size_t>(m_teamCount), false);
    for (int k = 0; k < m_teamCount; ++k) {
        int t;
        do {
            t = lg.RandomInRange(0, m_teamCount - 1);
        } while (visited[static_cast<std::size_t>(t)]);
        visited[static_cast<std::size_t>(t)] = true;
        if (managed(t)) lg.ManageRoster(t);
    }
    for (int t = 0; t < m_teamCount; ++t)
        if (managed(t)) lg.BuildDepthChart(t);

    // Stadiums. Their magic was checked before the dialog.
    Check(shipped::ReadStadiums(m_stadiumFilePath, false, words), kShippedFileMissingText,
          kStadiumCorruptedText);
    for (int t = 0; t < kMaxTeams; ++t)
        std::copy_n(words.begin() + t * kStadiumInts, kStadiumInts, m_pStadiums[t].begin());

    std::fill_n(m_pTeamStats.get(), kMaxTeams, TeamStatRecord{});
    CGenMgr& gm = *m_pGenMgr;
    gm[gm::kBetsMade] = 0;
    gm[gm::kBetsWon] = 0;
    gm[gm::kNetWinnings] = 0;
    gm[gm::kNameLength] = m_gmNameLength;
    gm.name.fill('\0');
    std::copy(m_gmName.begin(), m_gmName.end(), gm.name.begin());

    // The save number: the counter, or the next number from it that no save uses yet (a lost
    // gridlet.ggr starts the counter again at 1). Nothing is written until the first Save.
    const int saveNumber = FindFreeSaveNumber(m_universeFolder, m_saveCounter, kSaveNumberLimit);
    m_savePath = m_universeFolder / SaveNumberName(saveNumber);
    m_nextSavePath = m_savePath;
    m_saveCounter = saveNumber + 1;
    WriteGMRecordsFile();

    if (m_taskListHidden == 0) RunHook(m_showTaskListHook);
}

// =====================================================================================================
// The league tables of a new game.

void CGridletView::SetUpLeagueTables() {
    CGameInfo& info = *m_pGameInfo;
    for (int t = 0; t < kMaxTeams; ++t) info[gi::kTradeFrustration + t] = 0;

    // Every team owns its own picks; the columns beyond the league's teams belong to nobody.
    for (int r = 0; r < gi::kDraftRounds; ++r) {
        for (int p = 0; p < gi::kPickColumns; ++p) {
            info.PickOwner(r, p) = p < info[gi::kTeamCount] ? p : kPickUnowned;
            info.DraftOrder(r, p) = 0;
        }
    }

    std::fill_n(info.Transaction(0), gi::kTransactionCount * gi::kTransactionInts, 0);
    std::fill_n(info.CareerRecord(0), gi::kCareerRecordCount * gi::kCareerRecordInts, 0);
    std::fill_n(info.SeasonRecord(0), gi::kSeasonRecordCount * gi::kSeasonRecordInts, 0);
    std::fill_n(info.GameRecord(0), gi::kGameRecordCount * gi::kGameRecordInts, 0);

    // About half of the players under contract charge their bonus in the first season.
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int teamCode = p[pl::kTeam];
        if (teamCode < 1 || teamCode > kMaxTeams) continue;
        if (m_leagueLogic.RandomInRange(0, 1) == 0) info.Finance(kFinBonuses, teamCode - 1) += p[pl::kBonus];
    }
}

void CGridletView::ClearMessageSlots() {
    m_eMailWaiting = 0;
    m_eMail = EMailMessage{};
    m_eMail2Waiting = 0;
    m_eMail2 = SecondEMailMessage{};
    m_pendingTrade = PendingTradeOffer{};
}
