// CGridletView: free agency: the finance shift, re-signing, franchise players and signing rounds.
#include <algorithm>
#include <array>
#include <optional>
#include <vector>

#include "platform/Host.h"
#include "season/FreeAgency.h"
#include "shell/GridletView.h"

namespace {

constexpr int kContractWords = 9;  // the bonus, seven salaries and a spare word
using Contract = std::array<int, kContractWords>;

constexpr int kMostCandidates = 100;  // re-signing candidates a team looks at
// DesignateFranchisePlayers keeps at most this many of the team's best expired veterans.
constexpr int kFranchiseCandidates = 5;
constexpr int kStarBonus = 500;     // re-signing value of a star, and of a quarterback
constexpr int kWantedAbove = -100;  // a candidate is taken only above this value
constexpr int kOfferedAbove = -50;  // and offered a contract only above this one

// Asks the league logic to write the player's demand into a zeroed contract: word 0 the bonus,
// words 1 on the salaries.
Contract DemandOf(CLeagueLogic& logic, const PlayerRecord& p) {
    Contract d{};
    logic.ContractDemand(p[pl::kOverall], p[pl::kPosition], p[pl::kExperience], p[pl::kBirthYear],
                         p[pl::kDraftCode], p[pl::kAllTimeStarts], p[pl::kCapCharge], d.data());
    return d;
}

// The contract's years (salaries above 0) and the charge of its first season.
struct ContractTerms {
    int years = 0;
    int charge = 0;
};

// Years count the positive salaries in words 1 to pl::kSalaryYears; the charge spreads the bonus
// evenly over them and adds the first salary: bonus 300 with salaries 100, 120 and 140 gives 3
// years and 300 / 3 + 100 = 200.
ContractTerms TermsOf(const Contract& d) {
    ContractTerms c;
    for (int k = 1; k <= pl::kSalaryYears; ++k)
        if (d[static_cast<std::size_t>(k)] > 0) ++c.years;
    c.charge = c.years > 0 ? d[0] / c.years + d[1] : d[1];
    return c;
}

// Writes a contract into the player's record: salaries, years, bonus per year and the cap charge.
void SignContract(PlayerRecord& p, const Contract& d, const ContractTerms& c) {
    p[pl::kCapCharge] = c.charge;
    p[pl::kContractStatus] = kContractSigned;
    for (int k = 0; k < pl::kSalaryYears; ++k) p[pl::kSalary + k] = d[static_cast<std::size_t>(k + 1)];
    p[pl::kContractYears] = c.years;
    p[pl::kBonus] = c.years > 0 ? d[0] / c.years : 0;
}

void LogPlayer(CGameInfo& info, const PlayerRecord& p, int type, int team, int otherTeam) {
    info.LogTransaction(p[pl::kLastName], p[pl::kFirstName], type, team, otherTeam, p[pl::kPosition]);
}

}  // namespace

// This season's dead money plus the cap charge of every player coded team + 1 whose contract has
// not expired; dead money sits in pairs, this season at kDeadMoney + 2 * team and next season just
// after.
int CGridletView::FreeAgencyPayroll(int team) const {
    const CGameInfo& info = *m_pGameInfo;
    int payroll = info[gi::kDeadMoney + 2 * team];
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] == team + 1 && p[pl::kContractStatus] != kContractExpired)
            payroll += p[pl::kCapCharge];
    }
    return payroll;
}

void CGridletView::ReleaseToFreeAgency(int player, int team) {
    CGameInfo& info = *m_pGameInfo;
    PlayerRecord& p = m_pPlayers[player];
    LogPlayer(info, p, kTransReleased, team, 0);
    // Only a release by the human team raises the player's grudge.
    if (team == info[gi::kHumanTeam]) p[pl::kGrudge] += 3;
    p[pl::kTeam] = kTeamCodeFreeAgent;
    // One year of bonus is charged now and the other years to next season: bonus 50 over 4 years
    // puts 50 in this season's slot and 150 in the next.
    info[gi::kDeadMoney + 2 * team] += p[pl::kBonus];
    if (p[pl::kContractYears] > 1)
        info[gi::kDeadMoney + 2 * team + 1] += p[pl::kBonus] * (p[pl::kContractYears] - 1);
    p[pl::kContractYears] = 0;
    p[pl::kBonus] = 0;
    for (int k = 0; k < pl::kSalaryYears; ++k) p[pl::kSalary + k] = 0;
    p[pl::kContractStatus] = kContractSigned;
    p[pl::kRosterStatus] = kRosterActive;
    p[pl::kCapCharge] = 0;
    p[pl::kUniform] = 0;
}

// Each team's current finance blocks move into the previous-season copy and are zeroed, next
// season's dead money becomes this season's, and this season's profit becomes last season's; a
// second call in one season would wipe the season just moved.
void CGridletView::ShiftFinanceHistory() {
    CGameInfo& info = *m_pGameInfo;
    for (int t = 0; t < m_teamCount; ++t) {
        for (int block = 0; block < gi::kFinanceBlocks; ++block) {
            info.Finance(block, t, true) = info.Finance(block, t);
            info.Finance(block, t) = 0;
        }
        info[gi::kDeadMoney + 2 * t] = info[gi::kDeadMoney + 2 * t + 1];
        info[gi::kDeadMoney + 2 * t + 1] = 0;
        info[gi::kProfitLastSeason + t] = info[gi::kProfitThisSeason + t];
        info[gi::kProfitThisSeason + t] = 0;
    }
}

void CGridletView::ReSignExpiringContracts() {
    ui::WaitCursor wait;
    PointLeagueLogic(m_leagueLogic);
    CLeagueLogic& logic = m_leagueLogic;
    CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    const int minSalary = info[gi::kMinSalary];
    const int cap = 10 * info[gi::kSalaryCap];

    std::array<int, kMaxTeams> room{};
    for (int t = 0; t < teams; ++t) {
        // Each team keeps back room for a number of minimum salaries, more during the free agency
        // stage (60 to 92) than otherwise (4 to 24); the room never goes below 0.
        const int reserve =
            info[gi::kStage] == kStageFreeAgency ? logic.RandomInRange(60, 92) : logic.RandomInRange(4, 24);
        room[static_cast<std::size_t>(t)] = std::max(0, cap - FreeAgencyPayroll(t) - reserve * minSalary);
    }

    struct Candidate {
        int player;
        int value;
        bool taken;
    };
    for (int b = 0; b < teams; ++b) {
        // The human team's players are re-signed here only when m_optScoutsManage is set.
        if (b == info[gi::kHumanTeam] && m_optScoutsManage == 0) continue;
        std::vector<Candidate> candidates;
        std::optional<RosterStrength> roster;  // valued at the first candidate
        for (int i = 0; i < m_playerCount && static_cast<int>(candidates.size()) < kMostCandidates; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            // Candidates are the team's players with no contract years left, at most
            // kMostCandidates of them.
            if (p[pl::kTeam] != b + 1 || p[pl::kContractYears] != 0) continue;
            if (!roster) roster.emplace(logic, b);
            int value = CountedStrengthChange(*roster, i, -1, -1, -1);
            if (p[pl::kStar] == 1) value += kStarBonus;
            if (p[pl::kPosition] == kPosQB) value += kStarBonus;
            candidates.push_back({i, value, false});
        }
        int& teamRoom = room[static_cast<std::size_t>(b)];
        // Each round marks the best untaken candidate above kWantedAbove; once none is left the
        // loop ends, and candidates from -99 to -50 are passed over without an offer.
        for (std::size_t round = 0; round < candidates.size(); ++round) {
            Candidate* best = nullptr;
            for (Candidate& c : candidates)
                if (!c.taken && c.value > (best ? best->value : kWantedAbove)) best = &c;
            if (!best) break;
            best->taken = true;
            if (best->value <= kOfferedAbove) continue;

            PlayerRecord& p = m_pPlayers[best->player];
            Contract d = DemandOf(logic, p);
            // The team offers 80 to 95 percent of the demand, each positive salary held at the
            // league minimum at least.
            const int pct = logic.RandomInRange(80, 95);
            for (int k = 0; k <= pl::kSalaryYears; ++k) {
                int& word = d[static_cast<std::size_t>(k)];
                word = word * pct / 100;
                if (k >= 1 && word > 0 && word < minSalary) word = minSalary;
            }
            const ContractTerms terms = TermsOf(d);
            // The contract must fit the room and leave more than eight minimum salaries, unless it
            // charges under two: with a minimum of 30 and room 500, a charge of 260 fails (240
            // left) while a charge of 50 fits.
            const bool fits = terms.charge < teamRoom &&
                              (teamRoom - terms.charge > 8 * minSalary || terms.charge < 2 * minSalary);
            if (!fits) continue;
            SignContract(p, d, terms);
            teamRoom -= terms.charge;
            // The whole bonus goes to this season's bonus spending, though the cap charge spreads
            // it.
            info.Finance(kFinBonuses, b) += d[0];
            // Players with more than 3 years' experience are logged as re-signed, the others as
            // given a new contract.
            LogPlayer(info, p, p[pl::kExperience] > 3 ? kTransResigned : kTransNewContract, b, 0);
        }
    }
}

// Up to five distinct candidates are gathered by overall rating above 0, each the best not yet
// taken among the team's expired contracts with more than 4 years' experience and neither punter
// nor kicker.
void CGridletView::DesignateFranchisePlayers(int team) {
    CGameInfo& info = *m_pGameInfo;
    if (team == info[gi::kHumanTeam] && m_optScoutsManage == 0) return;
    PointLeagueLogic(m_leagueLogic);

    std::vector<int> candidates;
    for (int n = 0; n < kFranchiseCandidates; ++n) {
        int best = -1;
        int bestRating = 0;
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (p[pl::kContractStatus] != kContractExpired || p[pl::kTeam] != team + 1) continue;
            if (p[pl::kPosition] == kPosP || p[pl::kPosition] == kPosK || p[pl::kExperience] <= 4) continue;
            if (std::find(candidates.begin(), candidates.end(), i) != candidates.end()) continue;
            if (p[pl::kOverall] > bestRating) {
                best = i;
                bestRating = p[pl::kOverall];
            }
        }
        if (best >= 0) candidates.push_back(best);
    }
    if (candidates.empty()) return;

    // A slot is drawn among the candidates gathered; the skip draw comes after it, so both draws
    // are made even in a year without a franchise player.
    const int slot = m_leagueLogic.RandomInRangeWhere(
        0, kFranchiseCandidates - 1, [&](int s) { return s < static_cast<int>(candidates.size()); });
    if (m_leagueLogic.RandomInRange(0, 3) == 1) return;  // no franchise player this year
    PlayerRecord& p = m_pPlayers[candidates[static_cast<std::size_t>(slot)]];
    p[pl::kContractStatus] = kContractFranchise;
    LogPlayer(info, p, kTransFranchiseDesignated, team, 0);
}

void CGridletView::SignFranchisePlayer(int player) {
    CGameInfo& info = *m_pGameInfo;
    PlayerRecord& p = m_pPlayers[player];
    const int team = p[pl::kTeam] - 1;
    if (team < 0 || team >= m_teamCount) {
        // Nobody holds his rights any more: he is an ordinary free agent.
        p[pl::kContractStatus] = kContractSigned;
        return;
    }

    // The average of the five best salaries at his position, each player counted once.
    std::vector<int> salaries;
    // Every player at his position with a first-year salary above 0 counts, himself included:
    // salaries 900, 800, 700, 600, 500 and 400 give the top five's average 3500 / 5 = 700.
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& q = m_pPlayers[i];
        if (q[pl::kPosition] == p[pl::kPosition] && q[pl::kSalary] > 0) salaries.push_back(q[pl::kSalary]);
    }
    const std::size_t n = std::min<std::size_t>(5, salaries.size());
    std::partial_sort(salaries.begin(), salaries.begin() + static_cast<std::ptrdiff_t>(n), salaries.end(),
                      std::greater<int>());
    long long sum = 0;
    for (std::size_t k = 0; k < n; ++k) sum += salaries[k];
    const int average = n > 0 ? static_cast<int>(sum / static_cast<long long>(n)) : 0;

    // The tender is refused when it would take the payroll over the cap: with 10 * kSalaryCap at
    // 1000, payroll 400 and average 700, he is released.
    if (10 * info[gi::kSalaryCap] < FreeAgencyPayroll(team) + average) {
        // Released under the cap rule: a plain free agent, as training camp leaves unsigned players.
        p[pl::kTeam] = kTeamCodeFreeAgent;
        p[pl::kUniform] = 0;
        p[pl::kContractStatus] = kContractSigned;
        LogPlayer(info, p, kTransFranchiseReleased, team, 0);
        return;
    }
    // The tender is one year at the average with no bonus, so its charge equals the salary.
    p[pl::kSalary] = average;
    for (int k = 1; k < pl::kSalaryYears; ++k) p[pl::kSalary + k] = 0;
    p[pl::kCapCharge] = average;
    p[pl::kContractYears] = 1;
    p[pl::kBonus] = 0;
    LogPlayer(info, p, kTransFranchiseContract, team, 0);
}

// Each signing attempt goes to a random team with attempts left, so the teams' turns interleave
// rather than run team by team.
void CGridletView::RunFreeAgentSignings(int roundSize) {
    ui::WaitCursor wait;
    PointLeagueLogic(m_leagueLogic);
    CLeagueLogic& logic = m_leagueLogic;
    CGameInfo& info = *m_pGameInfo;
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    if (teams == 0) return;
    const int minSalary = info[gi::kMinSalary];
    const int cap = 10 * info[gi::kSalaryCap];
    const int stage = info[gi::kStage];
    const bool draftAhead = stage == kStageOffSeason || stage == kStageFreeAgency ||
                            stage == kStageDraftUnderWay || stage == kStageOffSeasonExpansion ||
                            stage == kStageDraftMayBegin;

    std::array<int, kMaxTeams> room{};
    for (int t = 0; t < teams; ++t) {
        int reserve = 0;
        // While a rookie draft is still ahead, room is kept for the team's rookies, RookieCapUnits
        // plus or minus 4 minimum salaries; otherwise 2 to 8.
        if (draftAhead) {
            const int units = RookieCapUnits(t, -1, -1, -1, -1);
            reserve = logic.RandomInRange(units - 4, units + 4);
        } else {
            reserve = logic.RandomInRange(2, 8);
        }
        room[static_cast<std::size_t>(t)] = std::max(0, cap - FreeAgencyPayroll(t) - reserve * minSalary);
    }

    std::array<int, kMaxTeams> attempts{};
    int total = 0;
    for (int t = 0; t < teams; ++t) {
        const bool newTeam = m_entryYear[static_cast<std::size_t>(t)] == info[gi::kYear];
        int& a = attempts[static_cast<std::size_t>(t)];
        // A team joining this season gets three to four times the round size when the round size
        // is above 1; every other team gets 0 to roundSize.
        a = newTeam && roundSize > 1 ? logic.RandomInRange(3 * roundSize, 4 * roundSize)
                                     : logic.RandomInRange(0, roundSize);
        total += a;
    }

    // total equals the sum of attempts, so a team with attempts left exists at every draw.
    for (int attempt = 0; attempt < total; ++attempt) {
        const int r = logic.RandomInRangeWhere(
            0, teams - 1, [&](int t) { return attempts[static_cast<std::size_t>(t)] != 0; });
        --attempts[static_cast<std::size_t>(r)];
        // The human team's attempt is used up even when it is skipped.
        if (r == info[gi::kHumanTeam] && m_optScoutsManage == 0) continue;

        // The target: the best of a fifth of the players whose contracts expired.
        int target = -1;
        int bestGain = 0;
        std::optional<RosterStrength> roster;  // valued at the first player weighed
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (p[pl::kContractStatus] != kContractExpired || p[pl::kExperience] <= 4) continue;
            // Each expired veteran is weighed only when the draw from 0 to 4 gives 2, and only a
            // positive gain makes a target.
            if (logic.RandomInRange(0, 4) != 2) continue;
            if (!roster) roster.emplace(logic, r);
            const int gain = CountedStrengthChange(*roster, i, -1, -1, -1);
            if (gain > bestGain) {
                target = i;
                bestGain = gain;
            }
        }
        if (target < 0) continue;
        PlayerRecord& p = m_pPlayers[target];
        const Contract d = DemandOf(logic, p);
        const ContractTerms terms = TermsOf(d);

        // The veteran the team would let go to make room: a poor player with a big bonus.
        int release = -1;
        // A release needs a scouted rating below 37 among the team's players with more than 5
        // years' experience, contract years left and a bonus above eight minimum salaries; the
        // lowest rated is chosen.
        int lowest = 37;
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& q = m_pPlayers[i];
            if (q[pl::kTeam] != r + 1 || q[pl::kExperience] <= 5 || q[pl::kContractYears] <= 0) continue;
            if (q[pl::kBonus] <= 8 * minSalary) continue;
            const int rating = logic.ScoutedRating(r, i);
            if (rating < lowest) {
                release = i;
                lowest = rating;
            }
        }
        // Only his first-year salary counts as freed, and only for this signing test; the team's
        // room is not raised by it.
        const int freed = release >= 0 ? m_pPlayers[release][pl::kSalary] : 0;

        int& teamRoom = room[static_cast<std::size_t>(r)];
        if (terms.charge < teamRoom + freed) {
            // His previous team index; when it is the signing team the move is logged as a
            // re-signing.
            const int previous = p[pl::kTeam] - 1;
            p[pl::kTeam] = r + 1;
            p[pl::kUniform] = logic.PickUniformNumber(p[pl::kPosition], r);
            SignContract(p, d, terms);
            teamRoom -= terms.charge;
            info.Finance(kFinBonuses, r) += d[0];
            LogPlayer(info, p, previous == r ? kTransResigned : kTransUnrestricted, r, previous);
        }
        // He is let go whether or not the target signed.
        if (release >= 0) ReleaseToFreeAgency(release, r);
    }
}
