// CGridletView: the GM's year-end review (roster, performance, profit and franchise scores, the
// referee's evaluation), the franchise values of every team and the GM records it may set.
#include <algorithm>
#include <cstdint>
#include <ctime>
#include <limits>

#include "info/Oskerby.h"
#include "platform/Clock.h"
#include "platform/Crt.h"
#include "season/RollOver.h"
#include "shell/GridletView.h"

namespace {

// Starters counted by the roster score, by position code (QB .. S).
constexpr int kStarterQuota[kPositionCount + 1] = {0, 1, 1, 1, 1, 2, 1, 2, 2, 0, 0, 2, 2, 3, 2, 2};
constexpr int kMaxStrengthEntries = 100;
constexpr int kYouthExperience = 16;
constexpr int kStarBonus = 1000;
constexpr int kYouthBase = 300, kYouthMax = 900;
constexpr int kStrengthBase = 875, kStrengthMax = 250;

constexpr int kSeasonRecordRows = 5;  // rows 0-4 of the GM records; rows 5-9 are careers
constexpr int kCareerSeasons = 20;    // seasons a GM needs for a career record
constexpr int kRecordStart = 200;     // above every rating: the weakest row is searched from here
constexpr std::size_t kMaxRecordName = 39;
constexpr std::size_t kMaxRecordDate = 29;
constexpr std::size_t kMaxTeamFullName = 35;

int Clamp(std::int64_t v, int lo, int hi) {
    return static_cast<int>(std::clamp<std::int64_t>(v, lo, hi));
}

bool PlanApproved(const StadiumRecord& s, int kind) {
    return s[sd::kPlanState] == 1 && s[sd::kPlanKind] == kind;
}

// The score of `x` on the scale of every team's value: 50 at the league's average, 0 at its lowest
// and 100 at its highest (the highest taken as at least 0).
int ScaleScore(const std::int64_t* values, int teams, int team) {
    if (teams <= 0) return 0;
    std::int64_t lo = values[0], hi = 0, sum = 0;
    for (int t = 0; t < teams; ++t) {
        lo = std::min(lo, values[t]);
        hi = std::max(hi, values[t]);
        sum += values[t];
    }
    const std::int64_t average = sum / teams;
    const std::int64_t c = average - lo;
    const std::int64_t x = values[team] - lo;
    std::int64_t score;
    if (x < c)
        score = c <= 0 ? 0 : x * 50 / c;
    else
        score = hi - lo - c <= 0 ? 50 : 50 + (x - c) * 50 / (hi - lo - c);
    return Clamp(score, 0, 100);
}

// The date of a GM record: "Sun Dec 13, 1998".
std::string RecordDate() {
    const std::string now = sys::CTime(sys::CalendarNow());
    std::string date = now.substr(0, 10) + ", ";
    if (now.size() >= 24) date += now.substr(20, 4);
    return date.substr(0, kMaxRecordDate);
}

}  // namespace

int CGridletView::TeamRosterScore(int team) const {
    struct Entry {
        int rating, position;
        bool chosen;
    };
    std::int64_t youth = 0;
    int young = 0;
    Entry entries[kMaxStrengthEntries];
    int entryCount = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != team + 1) continue;
        if (p[pl::kExperience] < kYouthExperience) {
            youth += static_cast<std::int64_t>(kYouthExperience - p[pl::kExperience]) * p[pl::kPotential];
            if (p[pl::kStar] != 0) youth += kStarBonus;
            ++young;
        }
        if (p[pl::kContractStatus] != kContractExpired && entryCount < kMaxStrengthEntries)
            entries[entryCount++] = {p[pl::kOverall], p[pl::kPosition], false};
    }
    if (young > 0) youth = Clamp(youth / young - kYouthBase, 0, kYouthMax);

    std::int64_t sum = 0;
    int chosen = 0;
    for (int position = kPosQB; position <= kPosS; ++position) {
        for (int n = 0; n < kStarterQuota[position]; ++n) {
            Entry* best = nullptr;
            for (int e = 0; e < entryCount; ++e) {
                Entry& entry = entries[e];
                if (entry.chosen || entry.position != position || entry.rating <= 0) continue;
                if (!best || entry.rating > best->rating) best = &entry;
            }
            if (!best) continue;
            best->chosen = true;
            sum += static_cast<std::int64_t>(best->rating) * (position == kPosQB ? 6 : 2);
            ++chosen;
        }
    }
    int strength = 0;
    if (chosen > 0) strength = Clamp(sum / chosen - kStrengthBase, 0, kStrengthMax);
    return static_cast<int>(youth) / 9 + static_cast<int>(strength / 2.5);
}

void CGridletView::ComputeTeamScores() {
    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    const int year = info[gi::kYear];
    const int stage = info[gi::kStage];
    // A team joining this season has no players yet: it counts for the scale only once it has
    // had its drafts, and in the first season, when every team is new.
    const bool everyTeam = year == m_entryYear[0] ||
                           (stage >= kStageExhibition && stage <= kStageSeasonComplete) ||
                           stage == kStageDraftComplete;
    int raw[kMaxTeams] = {};
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    for (int t = 0; t < teams; ++t) {
        raw[t] = TeamRosterScore(t);
        if (!everyTeam && m_entryYear[static_cast<std::size_t>(t)] == year) continue;
        lo = std::min(lo, raw[t]);
        hi = std::max(hi, raw[t]);
    }
    if (lo > hi) lo = hi = 0;
    const int range = std::max(hi - lo, 1);
    for (int t = 0; t < teams; ++t) m_teamScores[t] = Clamp(std::max(raw[t] - lo, 1) * 100 / range, 0, 100);
}

int CGridletView::PerformanceScore(int team) const {
    const int rank = m_standings[team][sr::kLeagueRank];
    if (rank == rollover::kRankChampion) return 100;
    if (rank == rollover::kRankRunnerUp) return 95;
    const int teams = (*m_pGameInfo)[gi::kTeamCount];
    const int share = (teams - rank) * 100 / std::max(teams - 1, 1);
    return std::clamp(static_cast<int>(share * 0.9), 0, 90);
}

int CGridletView::ProfitScore(int team) const {
    const CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    std::int64_t values[kMaxTeams] = {};
    for (int t = 0; t < teams; ++t) values[t] = info[gi::kProfitThisSeason + t];
    return ScaleScore(values, teams, team);
}

int CGridletView::FranchiseScore(int team) const {
    CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    std::int64_t values[kMaxTeams] = {};
    for (int t = 0; t < teams; ++t) values[t] = info.Finance(kFinFranchiseValue, t);
    return ScaleScore(values, teams, team);
}

void CGridletView::ComputeFranchiseValues() {
    CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(info[gi::kTeamCount], 0, kMaxTeams);
    // The range of stadiums, an approved plan counting as what it will be.
    int smin = std::numeric_limits<int>::max(), smax = std::numeric_limits<int>::min();
    for (int t = 0; t < teams; ++t) {
        const StadiumRecord& s = m_pStadiums[t];
        const int value = s[sd::kCostFactor] + (PlanApproved(s, 1) ? 6 : 0) + (PlanApproved(s, 2) ? 14 : 0);
        smin = std::min(smin, value);
        smax = std::max(smax, value);
    }
    ComputeTeamScores();
    for (int t = 0; t < teams; ++t) {
        const StadiumRecord& s = m_pStadiums[t];
        int income = std::clamp((s[sd::kFamilyIncome] - 350) / 10 + 100 - s[sd::kCompetition], 0, 110);
        income = static_cast<int>(income / 1.1);
        const int loyalty = std::clamp(static_cast<int>((s[sd::kFanLoyalty] - 30) * 1.42), 0, 99);
        int stadium = 50;
        if (smax - smin > 0) {
            const int own =
                s[sd::kCostFactor] - smin + (PlanApproved(s, 1) ? 9 : 0) + (PlanApproved(s, 2) ? 16 : 0);
            stadium = std::clamp(own * 100 / (smax - smin), 0, 99);
        }
        const int d = m_teamScores[t] + loyalty + income + 2 * stadium;
        const std::int64_t v = d < 250 ? d + 250 : 2 * d;
        info.Finance(kFinFranchiseValue, t) =
            Clamp(v * info[gi::kSalaryCap] / 10, std::numeric_limits<std::int32_t>::min(),
                  std::numeric_limits<std::int32_t>::max());
    }
}

int CGridletView::ReviewGeneralManager() {
    CGameInfo& info = *m_pGameInfo;
    const int h = info[gi::kHumanTeam];
    ComputeTeamScores();
    const int roster = m_teamScores[h];
    int profit = ProfitScore(h);
    const int performance = PerformanceScore(h);
    int franchise = FranchiseScore(h);

    const int bonus = static_cast<int>(info[gi::kReviewBonus] * 2.5);
    profit += bonus * (100 - profit) / 100;
    franchise += bonus * (100 - franchise) / 100;

    SeasonHistoryRecord& season = m_pSeasonHistory[0];
    season[sh::kScoreFranchise] = franchise;
    season[sh::kScoreProfit] = profit;
    season[sh::kScorePerformance] = performance;
    season[sh::kScoreRoster] = roster;

    int rating = (5 * franchise + 4 * profit + 3 * performance + 2 * roster) / 14;
    if (info[gi::kDifficulty] == 0) rating -= 10;
    if (info[gi::kDifficulty] == 2) rating += 10;
    rating = std::clamp(rating, 5, 100);
    season[sh::kEvaluation] = rating;

    COskerbyDlg referee;
    referee.m_year = info[gi::kYear];
    const auto team = static_cast<std::size_t>(h);
    referee.m_teamFullName = (m_cities[team] + " " + m_nicknames[team]).substr(0, kMaxTeamFullName);
    referee.m_franchiseScore = franchise;
    referee.m_profitScore = profit;
    referee.m_rosterScore = roster;
    referee.m_performanceScore = performance;
    referee.m_evaluation = rating;
    referee.DoModal();
    return referee.m_retire;
}

// True when one of rows first .. first + count - 1 already holds this GM's season or career as the
// rollover would enter it: his name, this rating, the year, the difficulty and the team, compared as
// gridlet.ggr keeps them (words of 16 bits). End Season run again from the save of a completed season,
// after a run that was cut once it had rewritten gridlet.ggr, then finds its own row rather than
// entering the season a second time.
static bool HoldsGMRecord(const std::array<GMRecordEntry, kGMRecordRows>& records, int first, int count,
                          const GMRecordEntry& entry) {
    auto word = [](int value) { return static_cast<std::int16_t>(value); };
    for (int r = first; r < first + count; ++r) {
        const GMRecordEntry& row = records[static_cast<std::size_t>(r)];
        if (row.name == entry.name && word(row.rating) == word(entry.rating) &&
            word(row.year) == word(entry.year) && word(row.level) == word(entry.level) &&
            word(row.team) == word(entry.team))
            return true;
    }
    return false;
}

// The key of the row the rollover would enter for the human GM with this rating (no date).
static GMRecordEntry GMRecordOf(const CGridletView& v, int rating) {
    const CGameInfo& info = *v.m_pGameInfo;
    return {v.m_gmName.substr(0, kMaxRecordName),
            rating,
            info[gi::kYear],
            info[gi::kDifficulty],
            info[gi::kHumanTeam],
            {}};
}

void CGridletView::ReplaceGMRecord(int row, int rating) {
    GMRecordEntry& entry = m_gmRecords[static_cast<std::size_t>(row)];
    entry = GMRecordOf(*this, rating);
    entry.date = RecordDate();
    WriteGMRecordsFile();
}

// The weakest of rows first .. first + count - 1 (the first of equals), or -1 when every row holds
// the highest rating there is.
static int WeakestGMRecord(const std::array<GMRecordEntry, kGMRecordRows>& records, int first, int count) {
    int weakest = -1;
    int lowest = kRecordStart;
    for (int r = first; r < first + count; ++r) {
        if (records[static_cast<std::size_t>(r)].rating < lowest) {
            lowest = records[static_cast<std::size_t>(r)].rating;
            weakest = r;
        }
    }
    return weakest;
}

void CGridletView::UpdateGMSeasonRecords() {
    if (!m_pSeasonHistory || m_seasonHistoryCount < 1) return;
    const int rating = m_pSeasonHistory[0][sh::kEvaluation];
    if (HoldsGMRecord(m_gmRecords, 0, kSeasonRecordRows, GMRecordOf(*this, rating))) return;
    const int row = WeakestGMRecord(m_gmRecords, 0, kSeasonRecordRows);
    if (row >= 0 && m_gmRecords[static_cast<std::size_t>(row)].rating < rating) ReplaceGMRecord(row, rating);
}

void CGridletView::UpdateGMCareerRecords() {
    if (!m_pSeasonHistory || m_seasonHistoryCount < kCareerSeasons) return;
    std::int64_t sum = 0;
    for (int r = 0; r < m_seasonHistoryCount; ++r) sum += m_pSeasonHistory[r][sh::kEvaluation];
    const int career = static_cast<int>(sum / m_seasonHistoryCount);
    if (HoldsGMRecord(m_gmRecords, kSeasonRecordRows, kGMRecordRows - kSeasonRecordRows,
                      GMRecordOf(*this, career)))
        return;
    const int row = WeakestGMRecord(m_gmRecords, kSeasonRecordRows, kGMRecordRows - kSeasonRecordRows);
    if (row >= 0 && m_gmRecords[static_cast<std::size_t>(row)].rating < career) ReplaceGMRecord(row, career);
}
