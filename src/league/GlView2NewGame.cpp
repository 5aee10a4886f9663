// CGridletView: Game > New Game, the building of a new league from the shipped files, and its league tables.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "league/ShippedReaders.h"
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
void Check(sys::ReadStatus status, std::string_view missingText, std::string_view corruptedText) {
    if (status == sys::ReadStatus::Missing) FailShippedFile(missingText);
    if (status == sys::ReadStatus::Corrupted) FailShippedFile(corruptedText);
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

// ---- the steps of building a new league, in the order BuildNewLeague takes them ---------------------
// Each step's draws come in the order the league's generation has always made them, so a seed gives
// the same league.

struct LeagueSizes {
    int scouts = 0;
    int coaches = 0;
    int freeAgents = 0;
    int shippedPlayers = 0;
    int AllPlayers() const { return shippedPlayers + freeAgents; }
};

// The view takes the new game: its flags, the background, the GM's name and the human team.
void TakeNewGame(CGridletView& v, const NewGameSettings& settings) {
    const int offeredTeams = FirstSeasonTeams(v, FirstSeasonYear(v));
    v.m_hasSaveEntry = 0;
    v.m_gameActive = 1;
    v.m_showGameBackground = 1;
    RunHook(v.m_invalidateViewHook);
    RunHook(v.m_buildBackgroundHook);
    v.m_gmName = settings.gmName.substr(0, kMaxGMNameLength);
    v.m_gmNameLength = static_cast<int>(v.m_gmName.size());
    // The dialog always names an offered line. Anything else keeps the previous human team, as long
    // as that team plays in the new league: a human team outside it would make the game unplayable
    // and its saves unreadable.
    if (settings.teamIndex >= 0 && settings.teamIndex < offeredTeams)
        v.m_humanTeam = settings.teamIndex;
    else if (v.m_humanTeam < 0 || v.m_humanTeam >= offeredTeams)
        v.m_humanTeam = 0;
}

// The league's arrays, all zero (the records with constructors as they leave them), but for the
// players: the shipped players' decoding and the free agents' generation write every int of every
// record, so that array is not cleared first. The free agents are counted once the league tables
// are set up.
void AllocateNewLeague(CGridletView& v, const LeagueSizes& sizes) {
    v.m_pPlayers =
        std::make_unique_for_overwrite<PlayerRecord[]>(static_cast<std::size_t>(sizes.AllPlayers()));
    v.m_playerCount = sizes.shippedPlayers;
    v.m_pGameInfo = std::make_unique<CGameInfo>();
    v.m_pScouts = std::make_unique<ScoutRecord[]>(static_cast<std::size_t>(sizes.scouts));
    v.m_scoutCount = sizes.scouts;
    v.m_pCoaches = std::make_unique<CoachRecord[]>(static_cast<std::size_t>(sizes.coaches));
    v.m_coachCount = sizes.coaches;
    v.m_pTeamPrefs = std::make_unique<CTeamPrefs>();
    v.m_pStadiums = std::make_unique<StadiumRecord[]>(kMaxTeams);
    v.m_pSchedule = std::make_unique<CSchedule>();
    v.m_pHonors = std::make_unique<HonorRecord[]>(kHonorsPerSeason);
    v.m_honorCount = kHonorsPerSeason;
    v.m_pGenMgr = std::make_unique<CGenMgr>();
    v.m_pSeasonHistory = std::make_unique<SeasonHistoryRecord[]>(1);
    v.m_seasonHistoryCount = 1;
    v.m_pTeamStats = std::make_unique<TeamStatRecord[]>(kMaxTeams);
}

// The shipped players, decoded straight into the league's array: the first season counts in their
// experience, and their careers so far survive only as all-time games and starts and as career
// points. Gives the largest id.
int TakeShippedPlayers(CGridletView& v, const std::vector<std::uint8_t>& playersFile, int count) {
    // ints 0-90, split totals joined; 91-159 are 0. The file was checked whole when it was read.
    const std::span<PlayerRecord> shippedPlayers{v.m_pPlayers.get(), static_cast<std::size_t>(count)};
    Check(shipped::DecodePlayersInto(playersFile, shippedPlayers), kShippedFileMissingText,
          kPlayersCorruptedText);
    Check(shipped::CheckNewLeaguePlayers(shippedPlayers, FirstSeasonTeams(v, FirstSeasonYear(v))),
          kShippedFileMissingText, kPlayersCorruptedText);
    int largestId = 0;
    for (int r = 0; r < count; ++r) {
        PlayerRecord& p = v.m_pPlayers[r];
        largestId = std::max(largestId, p[pl::kId]);
        p[pl::kExperience] += 1;
        p[pl::kAllTimeGames] = p[pl::kCarGames];
        p[pl::kAllTimeStarts] = p[pl::kCarStarts];
        p[pl::kCareerPoints] = v.CareerPerformanceScore(r);
        std::fill(p.begin() + pl::kCareerFirst, p.begin() + shipped::kShippedPlayerWords, 0);
    }
    return largestId;
}

// The league object of the first season, and the view's copies of its team count and human team.
void SetUpFirstSeason(CGridletView& v, const NewGameSettings& settings, int largestId) {
    CGameInfo& info = *v.m_pGameInfo;
    // After the last id the next is the first again.
    info[gi::kNextPlayerId] = largestId < kMaxPlayerId ? largestId + 1 : 1;
    info[gi::kYear] = FirstSeasonYear(v);
    info[gi::kMinSalary] = kMinimumSalary;
    info[gi::kSalaryCap] = kSalaryCap;
    info[gi::kStage] = kStageExhibition;
    info[gi::kWeek] = kFirstWeek;
    info[gi::kTvSeasonsLeft] = v.m_leagueLogic.RandomInRange(kMinTvContract, kMaxTvContract);
    info[gi::kReviewBonus] = 0;
    info[gi::kExpansion] = settings.expansion != 0 ? 1 : 0;
    info[gi::kDifficulty] = settings.difficulty;
    info[gi::kHumanTeam] = v.m_humanTeam;
    v.m_seasonComplete = 0;
    v.ClearMessageSlots();
    v.m_teamCount = FirstSeasonTeams(v, info[gi::kYear]);
    info[gi::kTeamCount] = v.m_teamCount;
}

// The generated free agents, then every player's attributes, potential, contract and star flag.
void GeneratePlayers(CGridletView& v, const LeagueSizes& sizes) {
    const int all = sizes.AllPlayers();
    v.CreateFreeAgents(sizes.shippedPlayers, sizes.freeAgents);
    v.RandomizeAttributes(0, all);
    v.NormalizeGeneratedAttributes(0, all);
    v.AssignInitialPotential(0, all);
    v.AssignInitialContracts(0, all);
    v.MarkStarPlayers(0, all);
}

// Game plans of the 42 team slots; the depth charts stay empty until they are built.
void ReadShippedGamePlans(CGridletView& v) {
    std::vector<int> words;
    Check(shipped::ReadGamePlans(v.m_prefsFilePath, words), kShippedFileMissingText,
          kPrefsCorruptedOnReadText);
    for (int t = 0; t < kMaxTeams; ++t) {
        std::copy_n(words.begin() + t * kGamePlanInts, kGamePlanInts, v.m_pTeamPrefs->GamePlan(t));
        std::fill_n(v.m_pTeamPrefs->DepthChart(t), kDepthChartInts, 0);
    }
}

// The first season's schedule: slots 0-19 of the league's teams; every other int is 0.
void ReadShippedSchedule(CGridletView& v) {
    Check(shipped::ReadFirstSeason(v.m_scheduleFilePath, v.m_teamCount, *v.m_pSchedule),
          kShippedFileMissingText, kScheduleCorruptedText);
}

// Staff: every team hires one scout and one coach; the human's scout judges every player. The
// honors and the season history start empty.
void HireFirstStaff(CGridletView& v, const LeagueSizes& sizes) {
    v.GenerateScouts(0, sizes.scouts);
    v.GenerateCoaches(0, sizes.coaches);
    for (int t = 0; t < v.m_teamCount; ++t) {
        v.AssignRandomScout(t);
        v.AssignRandomCoach(t);
    }
    v.AssignScoutAccuracy(0, sizes.AllPlayers());
    std::fill_n(v.m_pHonors.get(), v.m_honorCount, HonorRecord{});
    std::fill_n(v.m_pSeasonHistory.get(), v.m_seasonHistoryCount, SeasonHistoryRecord{});
}

// The computer teams' rosters, in random order, then their depth charts in team order. The human's
// team is left to the GM unless the scouts manage it.
void SetUpComputerRosters(CGridletView& v) {
    CLeagueLogic& lg = v.m_leagueLogic;
    v.PointLeagueLogic(lg);
    const bool computerRuns = v.m_optScoutsManage != 0;
    auto managed = [&](int t) { return t != v.m_humanTeam || computerRuns; };
    std::vector<bool> visited(static_cast<std::size_t>(v.m_teamCount), false);
    for (int k = 0; k < v.m_teamCount; ++k) {
        const int t = lg.RandomInRangeWhere(0, v.m_teamCount - 1,
                                            [&](int u) { return !visited[static_cast<std::size_t>(u)]; });
        visited[static_cast<std::size_t>(t)] = true;
        if (managed(t)) lg.ManageRoster(t);
    }
    for (int t = 0; t < v.m_teamCount; ++t)
        if (managed(t)) lg.BuildDepthChart(t);
}

// Stadiums (their magic was checked before the dialog) and empty team statistics.
void ReadShippedStadiums(CGridletView& v) {
    std::vector<int> words;
    Check(shipped::ReadStadiums(v.m_stadiumFilePath, false, words), kShippedFileMissingText,
          kStadiumCorruptedText);
    for (int t = 0; t < kMaxTeams; ++t)
        std::copy_n(words.begin() + t * kStadiumInts, kStadiumInts, v.m_pStadiums[t].begin());
    std::fill_n(v.m_pTeamStats.get(), kMaxTeams, TeamStatRecord{});
}

// The human GM's record: no bets yet, and the GM's name.
void SetUpGMRecord(CGridletView& v) {
    CGenMgr& gm = *v.m_pGenMgr;
    gm[gm::kBetsMade] = 0;
    gm[gm::kBetsWon] = 0;
    gm[gm::kNetWinnings] = 0;
    gm[gm::kNameLength] = v.m_gmNameLength;
    gm.name.fill('\0');
    std::copy(v.m_gmName.begin(), v.m_gmName.end(), gm.name.begin());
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
    TakeNewGame(*this, settings);

    // The sizes are drawn before anything is read.
    CLeagueLogic& lg = m_leagueLogic;
    LeagueSizes sizes;
    sizes.scouts = lg.RandomInRange(kMinScouts, kMaxScouts);
    sizes.coaches = lg.RandomInRange(kMinCoaches, kMaxCoaches);
    sizes.freeAgents = lg.RandomInRange(kMinFreeAgents, kMaxFreeAgents);
    std::vector<std::uint8_t> playersFile;
    Check(shipped::ReadPlayersFile(m_playersFilePath, playersFile, sizes.shippedPlayers),
          kShippedFileMissingText, kPlayersCorruptedText);

    AllocateNewLeague(*this, sizes);
    const int largestId = TakeShippedPlayers(*this, playersFile, sizes.shippedPlayers);
    SetUpFirstSeason(*this, settings, largestId);
    GeneratePlayers(*this, sizes);
    ReadShippedGamePlans(*this);
    ReadShippedSchedule(*this);
    SetUpLeagueTables();
    m_playerCount += sizes.freeAgents;
    m_gameLogCount = 0;
    m_boxScoreCount = 0;
    HireFirstStaff(*this, sizes);
    SetUpComputerRosters(*this);
    ReadShippedStadiums(*this);
    SetUpGMRecord(*this);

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
