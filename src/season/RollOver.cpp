// CGridletView: Progress > End Season and the year-end rollover that turns a completed season into
// the next year's off-season.
#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/Host.h"
#include "season/RollOver.h"
#include "shell/GridletView.h"

namespace {

constexpr std::string_view kEndSeasonText =
    "Ending the season will erase this season's statistics and schedule. Do you wish to continue?";
constexpr std::string_view kEndSeasonCaption = "End Season";
constexpr std::string_view kMessageSender = "Turfwright";

constexpr int kTeamStatsOfSeason = ts::kAllTimeWins;  // ints 0..26; the all-time ints stay
constexpr int kTeamsPerPlace = 6;                     // a joining team's place: index / 6 + 1
constexpr int kLastPlayoffRound = 3;                  // the championship's playoff slot

int Draw(CLeagueLogic& logic, int lo, int hi) {
    return logic.RandomInRange(lo, hi);
}

// Grows a history array in front: `rows` zero rows, then the old ones in their order.
template <class Row>
void GrowInFront(std::unique_ptr<Row[]>& block, int& count, int rows) {
    auto grown = std::make_unique<Row[]>(static_cast<std::size_t>(count + rows));
    for (int i = 0; i < rows; ++i) grown[i].fill(0);
    for (int i = 0; i < count; ++i) grown[rows + i] = block[i];
    block = std::move(grown);
    count += rows;
}

}  // namespace

void CGridletView::OnProgressEndSeason() {
    if (ui::MessageBox(kEndSeasonText, kEndSeasonCaption, ui::MbYesNo | ui::MbIconWarning) != ui::IdYes)
        return;
    m_seasonComplete = 0;
    RollOverSeason();
}

void CGridletView::RollOverSeason() {
    CGameInfo& info = *m_pGameInfo;
    CLeagueLogic& logic = m_leagueLogic;
    PointLeagueLogic(logic);

    // 1. The final standings of the regular season.
    logic.m_regularSeason = 1;
    for (int t = 0; t < kMaxTeams; ++t) {
        logic.m_conference[t] = m_conference[static_cast<std::size_t>(t)];
        logic.m_division[t] = m_division[static_cast<std::size_t>(t)];
    }
    logic.ComputeStandings();
    std::copy(std::begin(logic.m_standings), std::end(logic.m_standings), std::begin(m_standings));

    // 2.
    info[gi::kStage] = kStageOffSeason;

    // 3. The finalists take codes above every rank: they draft last and score as finalists.
    const int oldCount = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    const int champion =
        m_pSeasonHistory && m_seasonHistoryCount > 0 ? m_pSeasonHistory[0][sh::kChampion] : -1;
    if (champion >= 0 && champion < oldCount) {
        const int runnerUp = m_pSchedule->PlayoffSlot(champion, kLastPlayoffRound)[ss::kOpponent] - 1;
        if (runnerUp >= 0 && runnerUp < oldCount && runnerUp != champion)
            m_standings[runnerUp][sr::kLeagueRank] = rollover::kRankRunnerUp;
        m_standings[champion][sr::kLeagueRank] = rollover::kRankChampion;
    }

    // 4. The teams whose first season is next year join now.
    const int year = info[gi::kYear];
    int joined = 0;
    for (int t = 0; t < kMaxTeams; ++t) {
        if (m_entryYear[static_cast<std::size_t>(t)] != year + 1 || info[gi::kExpansion] != 1) continue;
        if (info[gi::kTeamCount] >= kMaxTeams || joined >= rollover::kMaxJoiningTeams) break;
        const int n = ++info[gi::kTeamCount];
        m_teamCount = n;
        StandingsRow& row = m_standings[n - 1];
        row[sr::kLeagueRank] = -(joined + 1);
        row[sr::kDivisionId] = (m_conference[static_cast<std::size_t>(t)] - 1) * 3 +
                               (m_division[static_cast<std::size_t>(t)] - 1);
        row[sr::kDivisionRank] = (n - 1) / kTeamsPerPlace + 1;
        ++joined;
        info[gi::kStage] = kStageOffSeasonExpansion;
        for (int r = 0; r < gi::kDraftRounds; ++r) info.PickOwner(r, n - 1) = n - 1;
    }
    const int teams = info[gi::kTeamCount];

    // Next season's schedule is laid out now, while nothing has been changed that a damaged
    // template would leave half done; it replaces this season's at its step below.
    auto nextSchedule = std::make_unique<CSchedule>();
    PrepareNextSchedule(*nextSchedule);

    // 5. The draft order: the joining teams (the last to join first), the others from the worst
    // rank to the best, then the runner-up and the champion.
    int slot = 0;
    auto appendToOrder = [&](int rank) {
        for (int t = 0; t < teams && slot < gi::kPickColumns; ++t) {
            if (m_standings[t][sr::kLeagueRank] != rank) continue;
            for (int r = 0; r < gi::kDraftRounds; ++r) info.DraftOrder(r, slot) = t;
            ++slot;
        }
    };
    for (int code = -rollover::kMaxJoiningTeams; code <= 0; ++code) appendToOrder(code);
    for (int rank = oldCount; rank >= 1; --rank) appendToOrder(rank);
    appendToOrder(rollover::kRankRunnerUp);
    appendToOrder(rollover::kRankChampion);

    // 6.
    ComputeFranchiseValues();

    // 7. The review's bonus: in the first season for a stadium behind the league's best and for
    // disappointed fans; later it wears off a point a season.
    const int human = info[gi::kHumanTeam];
    const StadiumRecord& own = m_pStadiums[human];
    if (year == m_entryYear[0]) {
        int largest = 0;
        for (int t = 0; t < teams; ++t) largest = std::max(largest, m_pStadiums[t][sd::kCostFactor]);
        int bonus = largest - own[sd::kCostFactor];
        if (own[sd::kPlanState] == 1) bonus -= 14;
        bonus = std::max(bonus, 0);
        info[gi::kReviewBonus] = bonus + (100 - own[sd::kFanLoyalty]) / 5;
    } else if (info[gi::kReviewBonus] > 0) {
        --info[gi::kReviewBonus];
    }

    // 8. The season's finances. Every slot remembers its average attendance for the stadium pass;
    // a team that played no home game (a team joining now) keeps the figure it had.
    std::array<int, kMaxTeams> lastAttendance{};
    for (int t = 0; t < kMaxTeams; ++t)
        lastAttendance[static_cast<std::size_t>(t)] = m_pStadiums[t][sd::kLastAttendance];
    for (int t = 0; t < teams; ++t) {
        StadiumRecord& stadium = m_pStadiums[t];
        std::int64_t sum = 0;
        int homeGames = 0;
        auto count = [&](const std::int32_t* s) {
            if (s[ss::kRating] <= 0 || s[ss::kAway] != 0) return;
            sum += s[ss::kAttendance];
            ++homeGames;
        };
        for (int s = 0; s < kSeasonSlots; ++s) count(m_pSchedule->Slot(t, s));
        for (int r = 0; r < kPlayoffSlots; ++r) count(m_pSchedule->PlayoffSlot(t, r));
        if (homeGames > 0) stadium[sd::kLastAttendance] = static_cast<int>(sum / homeGames);
        if (t >= teams - joined) continue;

        const std::int64_t f = stadium[sd::kCostFactor];
        const std::int64_t k = stadium[sd::kFamilyIncome] / 50 + 50;
        const std::int64_t opened = stadium[sd::kYearOpened];
        const std::int64_t loyalty = stadium[sd::kFanLoyalty];
        auto fin = [&info, t](int block) -> std::int32_t& { return info.Finance(block, t); };
        fin(kFinParking) = static_cast<int>(sum * f / 900);
        fin(kFinConcessions) = static_cast<int>(sum * k * f / 30000);
        fin(kFinAdvertising) = static_cast<int>((opened - year + 200) * f * loyalty / 300);
        fin(kFinTelevision) = info[gi::kSalaryCap] * 4;
        if (stadium[sd::kPlanState] == 1)
            fin(kFinStadiumPayment) = stadium[sd::kPlanKind] == 1
                                          ? static_cast<int>(stadium[sd::kPlanMoney] * 3.33)
                                          : stadium[sd::kPlanMoney] * 2;
        fin(kFinMaintenance) = static_cast<int>((year - opened + 100) * f / 8);
        for (int i = 0; i < m_scoutCount; ++i)
            if (m_pScouts[i][staff::kTeam] == t) fin(kFinScouting) = m_pScouts[i][staff::kSalary];
        const CoachRecord* coach = nullptr;
        for (int i = 0; i < m_coachCount; ++i)
            if (m_pCoaches[i][staff::kTeam] == t) coach = &m_pCoaches[i];
        if (coach) {
            fin(kFinCoaching) = (*coach)[staff::kSalary];
            std::int64_t skills = 0;
            for (int i = staff::kSkillFirst; i <= staff::kSkillYoung; ++i) skills += (*coach)[i];
            fin(kFinTraining) = static_cast<int>(skills * f / 20);
        }
        info[gi::kProfitThisSeason + t] = fin(kFinTelevision) + fin(kFinTickets) + fin(kFinSuites) +
                                          fin(kFinConcessions) + fin(kFinParking) + fin(kFinAdvertising) -
                                          fin(kFinContracts) - fin(kFinBonuses) - fin(kFinTraining) -
                                          fin(kFinScouting) - fin(kFinCoaching) - fin(kFinMaintenance) -
                                          fin(kFinStadiumPayment);
    }

    // 9. The GM's review; a GM who retires ends the game here.
    if (ReviewGeneralManager() == 1) {
        UpdateGMSeasonRecords();
        UpdateGMCareerRecords();
        info[gi::kStage] = kStageRetired;
        m_eMailWaiting = 0;
        return;
    }

    // 10.
    UpdateGMSeasonRecords();
    const int newYear = ++info[gi::kYear];
    info[gi::kWeek] = 1;

    // 11. A cap already past the strike line closes the league after this rollover.
    int closingLevel = 0;
    if (info[gi::kSalaryCap] > rollover::kClosingCap) {
        closingLevel = 2;
        UpdateGMCareerRecords();
    }

    // 12. Television money, the salary cap and the minimum salary.
    int contractLength = 0, capRise, minRise;
    if (info[gi::kTvSeasonsLeft] == 0) {
        contractLength = info[gi::kTvSeasonsLeft] = Draw(logic, 4, 7);
        capRise = Draw(logic, 36, 100);
        minRise = Draw(logic, 3, 6);
    } else {
        capRise = Draw(logic, 4, 35);
        minRise = Draw(logic, 0, 2);
    }
    info[gi::kSalaryCap] += capRise;
    info[gi::kMinSalary] += minRise;
    --info[gi::kTvSeasonsLeft];
    if (info[gi::kSalaryCap] > rollover::kClosingCap && closingLevel == 0) closingLevel = 1;

    // 13.
    RollOverStadiums(lastAttendance);
    PointLeagueLogic(logic);

    // 14. The transaction log holds one league year.
    std::fill_n(info.Transaction(0), gi::kTransactionCount * gi::kTransactionInts, 0);

    // 15.
    for (int t = 0; t < teams; ++t) {
        std::int32_t& frustration = info[gi::kTradeFrustration + t];
        frustration = std::max(frustration - Draw(logic, 20, 80), 0);
    }

    // 16.
    const StaffRetireFlags staffFlags = RollOverStaff();
    PointLeagueLogic(logic);

    // 17. The season's team statistics and every depth chart are cleared.
    for (int t = 0; t < kMaxTeams; ++t) {
        std::fill_n(m_pTeamStats[t].begin(), kTeamStatsOfSeason, 0);
        std::fill_n(m_pTeamPrefs->DepthChart(t), kDepthChartInts, 0);
    }

    // 18, 19. The new season's honors and history rows, in front of the old ones.
    GrowInFront(m_pHonors, m_honorCount, kHonorsPerSeason);
    GrowInFront(m_pSeasonHistory, m_seasonHistoryCount, 1);

    // 20.
    *m_pSchedule = *nextSchedule;

    // 21, 22.
    RollOverPlayers();
    PointLeagueLogic(logic);
    MarkNewStarPlayers(0, m_playerCount);

    // 23. The computer teams (and the human's when the scouts manage it) that played may name a
    // franchise player.
    for (int t = 0; t < teams; ++t) {
        if (m_entryYear[static_cast<std::size_t>(t)] == newYear) continue;
        if (t == human && m_optScoutsManage != 1) continue;
        DesignateFranchisePlayers(t);
    }
    PointLeagueLogic(logic);

    // 24, 25. The message that opens the new season.
    rollover::NewSeasonNews news;
    news.closingLevel = closingLevel;
    news.newYear = newYear;
    news.stage = info[gi::kStage];
    for (int t = teams - 1; t >= teams - joined; --t)
        news.joiningTeams.push_back(m_cities[static_cast<std::size_t>(t)] + " " +
                                    m_nicknames[static_cast<std::size_t>(t)]);
    news.tvContractYears = contractLength;
    news.capRise = capRise;
    news.newCap = info[gi::kSalaryCap];
    news.minRise = minRise;
    news.newMin = info[gi::kMinSalary];
    news.headCoachShouldRetire = staffFlags.headCoach;
    news.leadScoutShouldRetire = staffFlags.leadScout;
    PostAnnouncement(kMessageSender, rollover::NewSeasonSubject(closingLevel), rollover::NewSeasonBody(news));
    if (closingLevel == 2) info[gi::kStage] = kStageLeagueClosed;

    // 26, 27.
    if (m_optAutoSave == 1) SaveGame();
    if (m_taskListHidden == 0) ShowTaskList();
}
