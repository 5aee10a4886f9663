// CGridletView: Progress > End Season and the year-end rollover that turns a completed season into
// the next year's off-season.
#include <algorithm>
#include <array>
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

// One year-end rollover on the view: the state its steps share and the steps themselves, each named
// for what it does. CGridletView::RollOverSeason runs them in the game's order.
class SeasonRollOver {
public:
    explicit SeasonRollOver(CGridletView& view)
        : v(view), info(*view.m_pGameInfo), logic(view.m_leagueLogic) {}

    // 1. The final standings of the regular season.
    void ComputeFinalStandings() {
        v.PointLeagueLogic(logic);
        logic.m_regularSeason = 1;
        for (int t = 0; t < kMaxTeams; ++t) {
            logic.m_conference[t] = v.m_conference[static_cast<std::size_t>(t)];
            logic.m_division[t] = v.m_division[static_cast<std::size_t>(t)];
        }
        logic.ComputeStandings();
        std::copy(std::begin(logic.m_standings), std::end(logic.m_standings), std::begin(v.m_standings));
        // 2.
        info[gi::kStage] = kStageOffSeason;
    }

    // 3. The finalists take codes above every rank: they draft last and score as finalists.
    void MarkFinalists() {
        oldCount = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
        const int champion =
            v.m_pSeasonHistory && v.m_seasonHistoryCount > 0 ? v.m_pSeasonHistory[0][sh::kChampion] : -1;
        if (champion < 0 || champion >= oldCount) return;
        const int runnerUp = v.m_pSchedule->PlayoffSlot(champion, kLastPlayoffRound)[ss::kOpponent] - 1;
        if (runnerUp >= 0 && runnerUp < oldCount && runnerUp != champion)
            v.m_standings[runnerUp][sr::kLeagueRank] = rollover::kRankRunnerUp;
        v.m_standings[champion][sr::kLeagueRank] = rollover::kRankChampion;
    }

    // 4. The teams whose first season is next year join now.
    void JoinNewTeams() {
        year = info[gi::kYear];
        for (int t = 0; t < kMaxTeams; ++t) {
            if (v.m_entryYear[static_cast<std::size_t>(t)] != year + 1 || info[gi::kExpansion] != 1) continue;
            if (info[gi::kTeamCount] >= kMaxTeams || joined >= rollover::kMaxJoiningTeams) break;
            const int n = ++info[gi::kTeamCount];
            v.m_teamCount = n;
            StandingsRow& row = v.m_standings[n - 1];
            row[sr::kLeagueRank] = -(joined + 1);
            row[sr::kDivisionId] = (v.m_conference[static_cast<std::size_t>(t)] - 1) * 3 +
                                   (v.m_division[static_cast<std::size_t>(t)] - 1);
            row[sr::kDivisionRank] = (n - 1) / kTeamsPerPlace + 1;
            ++joined;
            info[gi::kStage] = kStageOffSeasonExpansion;
            for (int r = 0; r < gi::kDraftRounds; ++r) info.PickOwner(r, n - 1) = n - 1;
        }
        teams = info[gi::kTeamCount];
    }

    // Next season's schedule is laid out now, while nothing has been changed that a damaged
    // template would leave half done; it replaces this season's at its step below.
    void PrepareNextSchedule() {
        nextSchedule = std::make_unique<CSchedule>();
        v.PrepareNextSchedule(*nextSchedule);
    }

    // 5. The draft order: the joining teams (the last to join first), the others from the worst
    // rank to the best, then the runner-up and the champion.
    void LayDraftOrder() {
        int slot = 0;
        auto appendToOrder = [&](int rank) {
            for (int t = 0; t < teams && slot < gi::kPickColumns; ++t) {
                if (v.m_standings[t][sr::kLeagueRank] != rank) continue;
                for (int r = 0; r < gi::kDraftRounds; ++r) info.DraftOrder(r, slot) = t;
                ++slot;
            }
        };
        for (int code = -rollover::kMaxJoiningTeams; code <= 0; ++code) appendToOrder(code);
        for (int rank = oldCount; rank >= 1; --rank) appendToOrder(rank);
        appendToOrder(rollover::kRankRunnerUp);
        appendToOrder(rollover::kRankChampion);
    }

    // 7. The review's bonus: in the first season for a stadium behind the league's best and for
    // disappointed fans; later it wears off a point a season.
    void SetReviewBonus() {
        human = info[gi::kHumanTeam];
        const StadiumRecord& own = v.m_pStadiums[human];
        if (year == v.m_entryYear[0]) {
            int largest = 0;
            for (int t = 0; t < teams; ++t) largest = std::max(largest, v.m_pStadiums[t][sd::kCostFactor]);
            int bonus = largest - own[sd::kCostFactor];
            if (own[sd::kPlanState] == 1) bonus -= 14;
            bonus = std::max(bonus, 0);
            info[gi::kReviewBonus] = bonus + (100 - own[sd::kFanLoyalty]) / 5;
        } else if (info[gi::kReviewBonus] > 0) {
            --info[gi::kReviewBonus];
        }
    }

    // 8. The season's finances. Every slot remembers its average attendance for the stadium pass;
    // a team that played no home game (a team joining now) keeps the figure it had.
    void BookSeasonFinances() {
        for (int t = 0; t < kMaxTeams; ++t)
            lastAttendance[static_cast<std::size_t>(t)] = v.m_pStadiums[t][sd::kLastAttendance];
        for (int t = 0; t < teams; ++t) {
            const std::int64_t spectators = RecordHomeAttendance(t);
            if (t < teams - joined) BookTeamFinances(t, spectators);
        }
    }

    // 9. A GM who retires in the review ends the game here.
    void EndForRetiredGM() {
        v.UpdateGMSeasonRecords();
        v.UpdateGMCareerRecords();
        info[gi::kStage] = kStageRetired;
        v.m_eMailWaiting = 0;
    }

    // 10, 11. The new year; a cap already past the strike line closes the league after this rollover.
    void OpenNewYear() {
        v.UpdateGMSeasonRecords();
        newYear = ++info[gi::kYear];
        info[gi::kWeek] = 1;
        if (info[gi::kSalaryCap] > rollover::kClosingCap) {
            closingLevel = 2;
            v.UpdateGMCareerRecords();
        }
    }

    // 12. Television money, the salary cap and the minimum salary.
    void RaiseCapAndMinimum() {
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
    }

    // 13.
    void RollOverStadiums() {
        v.RollOverStadiums(lastAttendance);
        v.PointLeagueLogic(logic);
    }

    // 14, 15. The transaction log holds one league year; trade frustration eases.
    void ClearTransactionsAndEaseFrustration() {
        std::fill_n(info.Transaction(0), gi::kTransactionCount * gi::kTransactionInts, 0);
        for (int t = 0; t < teams; ++t) {
            std::int32_t& frustration = info[gi::kTradeFrustration + t];
            frustration = std::max(frustration - Draw(logic, 20, 80), 0);
        }
    }

    // 16.
    void RollOverStaff() {
        staffFlags = v.RollOverStaff();
        v.PointLeagueLogic(logic);
    }

    // 17-20. The season's team statistics and every depth chart are cleared; the new season's honors
    // and history rows go in front of the old ones; next season's schedule replaces this one's.
    void StartNewSeasonTables() {
        for (int t = 0; t < kMaxTeams; ++t) {
            std::fill_n(v.m_pTeamStats[t].begin(), kTeamStatsOfSeason, 0);
            std::fill_n(v.m_pTeamPrefs->DepthChart(t), kDepthChartInts, 0);
        }
        GrowInFront(v.m_pHonors, v.m_honorCount, kHonorsPerSeason);
        GrowInFront(v.m_pSeasonHistory, v.m_seasonHistoryCount, 1);
        *v.m_pSchedule = *nextSchedule;
    }

    // 21, 22.
    void RollOverPlayers() {
        v.RollOverPlayers();
        v.PointLeagueLogic(logic);
        v.MarkNewStarPlayers(0, v.m_playerCount);
    }

    // 23. The computer teams (and the human's when the scouts manage it) that played may name a
    // franchise player.
    void DesignateFranchisePlayers() {
        for (int t = 0; t < teams; ++t) {
            if (v.m_entryYear[static_cast<std::size_t>(t)] == newYear) continue;
            if (t == human && v.m_optScoutsManage != 1) continue;
            v.DesignateFranchisePlayers(t);
        }
        v.PointLeagueLogic(logic);
    }

    // 24, 25. The message that opens the new season.
    void PostNewSeasonMessage() {
        rollover::NewSeasonNews news;
        news.closingLevel = closingLevel;
        news.newYear = newYear;
        news.stage = info[gi::kStage];
        for (int t = teams - 1; t >= teams - joined; --t)
            news.joiningTeams.push_back(v.m_cities[static_cast<std::size_t>(t)] + " " +
                                        v.m_nicknames[static_cast<std::size_t>(t)]);
        news.tvContractYears = contractLength;
        news.capRise = capRise;
        news.newCap = info[gi::kSalaryCap];
        news.minRise = minRise;
        news.newMin = info[gi::kMinSalary];
        news.headCoachShouldRetire = staffFlags.headCoach;
        news.leadScoutShouldRetire = staffFlags.leadScout;
        v.PostAnnouncement(kMessageSender, rollover::NewSeasonSubject(closingLevel),
                           rollover::NewSeasonBody(news));
        if (closingLevel == 2) info[gi::kStage] = kStageLeagueClosed;
    }

private:
    // Stores team t's average home attendance of the season (when it played at home) and returns
    // the spectators of all its home games.
    std::int64_t RecordHomeAttendance(int t) {
        std::int64_t sum = 0;
        int homeGames = 0;
        auto count = [&](const std::int32_t* s) {
            if (s[ss::kRating] <= 0 || s[ss::kAway] != 0) return;
            sum += s[ss::kAttendance];
            ++homeGames;
        };
        for (int s = 0; s < kSeasonSlots; ++s) count(v.m_pSchedule->Slot(t, s));
        for (int r = 0; r < kPlayoffSlots; ++r) count(v.m_pSchedule->PlayoffSlot(t, r));
        if (homeGames > 0) v.m_pStadiums[t][sd::kLastAttendance] = static_cast<int>(sum / homeGames);
        return sum;
    }

    // Team t's revenues and costs of the season and its profit.
    void BookTeamFinances(int t, std::int64_t sum) {
        const StadiumRecord& stadium = v.m_pStadiums[t];
        const std::int64_t f = stadium[sd::kCostFactor];
        const std::int64_t k = stadium[sd::kFamilyIncome] / 50 + 50;
        const std::int64_t opened = stadium[sd::kYearOpened];
        const std::int64_t loyalty = stadium[sd::kFanLoyalty];
        auto fin = [this, t](int block) -> std::int32_t& { return info.Finance(block, t); };
        fin(kFinParking) = static_cast<int>(sum * f / 900);
        fin(kFinConcessions) = static_cast<int>(sum * k * f / 30000);
        fin(kFinAdvertising) = static_cast<int>((opened - year + 200) * f * loyalty / 300);
        fin(kFinTelevision) = info[gi::kSalaryCap] * 4;
        if (stadium[sd::kPlanState] == 1)
            fin(kFinStadiumPayment) = stadium[sd::kPlanKind] == 1
                                          ? static_cast<int>(stadium[sd::kPlanMoney] * 3.33)
                                          : stadium[sd::kPlanMoney] * 2;
        fin(kFinMaintenance) = static_cast<int>((year - opened + 100) * f / 8);
        for (int i = 0; i < v.m_scoutCount; ++i)
            if (v.m_pScouts[i][staff::kTeam] == t) fin(kFinScouting) = v.m_pScouts[i][staff::kSalary];
        const CoachRecord* coach = nullptr;
        for (int i = 0; i < v.m_coachCount; ++i)
            if (v.m_pCoaches[i][staff::kTeam] == t) coach = &v.m_pCoaches[i];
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

    CGridletView& v;
    CGameInfo& info;
    CLeagueLogic& logic;
    int oldCount = 0;  // the teams of the season that ends
    int teams = 0;     // with the teams that join
    int joined = 0;
    int year = 0;
    int newYear = 0;
    int human = 0;
    std::unique_ptr<CSchedule> nextSchedule;
    std::array<int, kMaxTeams> lastAttendance{};
    int closingLevel = 0;  // 1 the last season, 2 the league closes now
    int contractLength = 0, capRise = 0, minRise = 0;
    CGridletView::StaffRetireFlags staffFlags{};
};

}  // namespace

void CGridletView::OnProgressEndSeason() {
    if (ui::MessageBox(kEndSeasonText, kEndSeasonCaption, ui::MbYesNo | ui::MbIconWarning) != ui::IdYes)
        return;
    m_seasonComplete = 0;
    RollOverSeason();
}

void CGridletView::RollOverSeason() {
    SeasonRollOver step(*this);
    step.ComputeFinalStandings();
    step.MarkFinalists();
    step.JoinNewTeams();
    step.PrepareNextSchedule();
    step.LayDraftOrder();
    ComputeFranchiseValues();  // 6.
    step.SetReviewBonus();
    step.BookSeasonFinances();
    if (ReviewGeneralManager() == 1) {  // 9. The GM's review.
        step.EndForRetiredGM();
        return;
    }
    step.OpenNewYear();
    step.RaiseCapAndMinimum();
    step.RollOverStadiums();
    step.ClearTransactionsAndEaseFrustration();
    step.RollOverStaff();
    step.StartNewSeasonTables();
    step.RollOverPlayers();
    step.DesignateFranchisePlayers();
    step.PostNewSeasonMessage();
    // 26, 27.
    if (m_optAutoSave == 1) SaveGame();
    if (m_taskListHidden == 0) ShowTaskList();
}
