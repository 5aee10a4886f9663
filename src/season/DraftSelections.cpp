// The selections of the amateur draft: computer choices, picks traded for veterans, rookie contracts
// and the rookie cap units.
#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "season/AmateurDraft.h"
#include "shared/TradeRules.h"

namespace {

// Players a team may already hold at a position and still draft one more, by position code.
constexpr std::array<int, 16> kPositionLimit = {0, 3, 4, 2, 3, 6, 2, 4, 4, 1, 1, 4, 4, 7, 4, 4};
// How much a position counts in the computer's choice, for list ratings of 60 or more and below.
constexpr std::array<int, 16> kWeightHigh = {0, 19, 18, 14, 14, 17, 15, 16, 19, 10, 10, 19, 17, 16, 17, 15};
// For example, position code 1 weighs 19 at a list rating of 60 or more and 14 below that.
constexpr std::array<int, 16> kWeightLow = {0, 14, 15, 13, 13, 15, 15, 15, 16, 9, 9, 16, 15, 14, 15, 13};
// A rookie's salary in the later years of his contract, as a share of the first year's.
constexpr std::array<double, 5> kRaise = {1.08, 1.17, 1.28, 1.41, 1.56};

// Converts an int index for the std::array and std::vector subscripts used here.
std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// Passes the team with -1 for every other argument.
int CAmateurDraftDlg::RookieCapUnits(int team) const {
    return trade::RookieCapUnits(*m_pGameInfo, TeamCount(), team, -1, -1, -1, -1);
}

// The best-scoring prospect for the team, or -1: with anyPosition false only those at a position the
// team may still fill, each score the list rating times the position's weight plus a draw of
// -spread..spread.
int CAmateurDraftDlg::ChooseProspect(int team, int spread, bool anyPosition) {
    // held counts the team's players for each position code 1..15. A player is solid when his
    // overall is above 50 or his experience is below 2, and solid kPosQB, kPosT and kPosDE players
    // are counted separately.
    std::array<int, 16> held{};
    int solidQb = 0, solidT = 0, solidDe = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != team + 1) continue;
        const int position = p[pl::kPosition];
        if (position < 1 || position > 15) continue;
        ++held[At(position)];
        const bool solid = p[pl::kOverall] > 50 || p[pl::kExperience] < 2;
        if (!solid) continue;
        solidQb += position == kPosQB;
        solidT += position == kPosT;
        solidDe += position == kPosDE;
    }
    int best = -1, bestScore = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != kTeamCodeDraftPool) continue;
        const int position = p[pl::kPosition];
        if (position < 1 || position > 15) continue;
        // Because the test is held <= limit, a team may reach limit + 1 players at a position.
        // kPosQB stays open while the team has no solid one, and kPosT and kPosDE stay open while
        // it has fewer than two.
        const bool eligible = anyPosition || held[At(position)] <= kPositionLimit[At(position)] ||
                              (position == kPosQB && solidQb == 0) || (position == kPosT && solidT < 2) ||
                              (position == kPosDE && solidDe < 2);
        if (!eligible) continue;
        // The rating comes from m_prospects at the same player index, or 0 when that list is
        // shorter. For example, a rating of 70 at weight 19 scores 1330 plus a draw of -2..2, so
        // the draw only separates near ties.
        const int rating = i < static_cast<int>(m_prospects.size()) ? m_prospects[At(i)].rating : 0;
        const int weight = rating >= 60 ? kWeightHigh[At(position)] : kWeightLow[At(position)];
        const int score = rating * weight + m_leagueLogic.RandomInRange(-spread, spread);
        // Only a score above 0 can be chosen, so -1 is returned when no eligible prospect scores
        // above 0.
        if (score > bestScore) {
            bestScore = score;
            best = i;
        }
    }
    return best;
}

// An owner outside 0..TeamCount()-1 passes the selection. Otherwise the prospect is first sought
// among positions the team may still fill, with spread 2, then at any position with spread 4. For
// a computer team that found a prospect, a draw of 1 from 0..6 tries a trade before the pick is
// recorded.
void CAmateurDraftDlg::MakeComputerPick() {
    PointLeagueLogic(m_leagueLogic);
    const int team = CurrentOwner();
    if (team < 0 || team >= TeamCount()) {
        // A selection nobody can make is passed over.
        RecordSelection(-1, -1);
        AfterSelection(-1);
        return;
    }
    int chosen = ChooseProspect(team, 2, false);
    if (chosen < 0) chosen = ChooseProspect(team, 4, true);
    if (m_leagueLogic.RandomInRange(0, 6) == 1 && team != m_humanTeam && chosen >= 0) {
        const int partner = TradePickForVeteran(team, chosen);
        // After a trade the pick table names the partner as the slot's owner, and nothing is
        // recorded here; m_pickInProgress is cleared.
        if (partner >= 0) {
            SetDlgItemText(kAnnouncementId, "Pick Traded to " + m_cityLabels[At(partner)]);
            m_pickInProgress = 0;
            return;
        }
    }
    RecordSelection(team, chosen);
    AfterSelection(chosen);
}

void CAmateurDraftDlg::RecordSelection(int team, int player) {
    CGameInfo& info = *m_pGameInfo;
    const int column = CurrentTeamColumn();
    // The slot's pick-table entry becomes kNoTeam whenever the column and round are in range, even
    // for a passed selection.
    if (column >= 0 && column < gi::kPickColumns && m_round >= 1 && m_round <= kRounds)
        info[gi::kPickOwner + gi::kPickColumns * (m_round - 1) + column] = kNoTeam;
    const std::string city = team >= 0 && team < kMaxTeams ? m_cityLabels[At(team)] : std::string();
    if (player < 0 || team < 0) {
        m_lastSelectionText = city + " - Selection Passed";
        return;
    }
    PlayerRecord& p = m_pPlayers[player];
    // The team is set before SignRookieContract, which reads it to charge the bonus to that team.
    p[pl::kTeam] = team + 1;
    PointLeagueLogic(m_leagueLogic);
    p[pl::kUniform] = m_leagueLogic.PickUniformNumber(p[pl::kPosition], team);
    SignRookieContract(m_round, m_pick, player);
    // First-round picks are stored as 100 plus the pick, so pick 5 becomes 105; later rounds store
    // only the round.
    p[pl::kDraftCode] = m_round == 1 ? 100 + m_pick : m_round;
    // Only the first overall pick is written, into row 0 of the season history.
    if (m_round == 1 && m_pick == 1 && m_pSeasonHistory && m_seasonHistoryCount > 0) {
        SeasonHistoryRecord& row = m_pSeasonHistory[0];
        row[sh::kYear] = info[gi::kYear];
        row[sh::kFirstPickLastName] = p[pl::kLastName];
        row[sh::kFirstPickFirstName] = p[pl::kFirstName];
        row[sh::kFirstPickCollege] = p[pl::kCollege];
        row[sh::kFirstPickTeam] = team;
        row[sh::kFirstPickPosition] = p[pl::kPosition];
    }
    const Prospect prospect =
        player < static_cast<int>(m_prospects.size()) ? m_prospects[At(player)] : Prospect{};
    const int position = p[pl::kPosition];
    m_lastSelectionText = city + " - " + prospect.name + ", " +
                          (position >= 0 && position < 16 ? m_positionAbbr[At(position)] : std::string()) +
                          ", " + prospect.college;
}

// All amounts are multiples of the minimum salary m. In round 1 the length draw of 0..99 is
// lowered by 10 for the first ten picks; then up to 29 gives 6 years, up to 64 gives 5, up to 86
// gives 4, and the rest get 3. With 28 teams, pick 1 gets u = int(27 * 0.5) + 9 = 22, which means
// a bonus of 21m..23m and a salary around 9m.
void CAmateurDraftDlg::SignRookieContract(int round, int pick, int player) {
    CGameInfo& info = *m_pGameInfo;
    CLeagueLogic& logic = m_leagueLogic;
    const int m = info[gi::kMinSalary];
    const int teams = TeamCount();
    // The contract's length: the first band (upper bound of the draw, years) that holds the draw.
    auto years = [](int d, std::initializer_list<std::pair<int, int>> bands, int last) {
        for (const auto& [upTo, y] : bands)
            if (d <= upTo) return y;
        return last;
    };
    int contractYears = 0, bonus = 0, salary = 0;
    switch (round) {
        case 1: {
            const int e = logic.RandomInRange(0, 99) - (pick <= 10 ? 10 : 0);
            contractYears = years(e, {{29, 6}, {64, 5}, {86, 4}}, 3);
            const int u = static_cast<int>((teams - pick) * 0.5) + 9;
            bonus = logic.RandomInRange((u - 1) * m, (u + 1) * m);
            const int k = pick <= 3 ? 9 : (pick <= 9 ? 7 : (pick <= 20 ? 5 : 4));
            salary = logic.RandomInRange(k * m - 1, k * m + 11);
            break;
        }
        case 2:
            contractYears = years(logic.RandomInRange(0, 9), {{2, 5}, {6, 4}}, 3);
            bonus = logic.RandomInRange(3 * m - pick, 4 * m - pick);
            salary = logic.RandomInRange(3 * m - 5, 3 * m + 5);
            break;
        case 3:
            contractYears = years(logic.RandomInRange(0, 9), {{1, 5}, {5, 4}}, 3);
            bonus = logic.RandomInRange(static_cast<int>(0.9 * m), static_cast<int>(1.5 * m));
            salary = logic.RandomInRange(2 * m + 5, 2 * m + 15);
            break;
        case 4:
            contractYears = years(logic.RandomInRange(0, 9), {{1, 5}, {3, 4}}, 3);
            bonus = logic.RandomInRange(m / 2, m);
            salary = logic.RandomInRange(2 * m - 5, 2 * m + 5);
            break;
        case 5:
            contractYears = years(logic.RandomInRange(0, 9), {{2, 4}, {6, 3}}, 2);
            bonus = logic.RandomInRange(m / 3, m / 2);
            salary = logic.RandomInRange(m + 6, m + 9);
            break;
        // Rounds 6 and later pay no bonus.
        case 6:
            contractYears = years(logic.RandomInRange(0, 9), {{1, 4}, {4, 3}}, 2);
            salary = logic.RandomInRange(m + 3, m + 6);
            break;
        default:
            contractYears = years(logic.RandomInRange(0, 9), {{6, 3}}, 2);
            salary = logic.RandomInRange(m, m + 3);
            break;
    }
    PlayerRecord& p = m_pPlayers[player];
    p[pl::kContractYears] = contractYears;
    // The bonus is spread evenly over the contract years. Every round yields at least 2 years, so
    // the divisor is never zero.
    p[pl::kBonus] = bonus / contractYears;
    p[pl::kSalary] = salary;
    for (int f = pl::kSalary + 1; f < pl::kSalary + pl::kSalaryYears; ++f) p[f] = 0;
    // Year 2 pays salary * 1.08 and year 6 pays salary * 1.56. Salary slots beyond the contract
    // stay 0.
    for (int year = 2; year <= contractYears; ++year)
        p[pl::kSalary + year - 1] = static_cast<int>(salary * kRaise[At(year - 2)]);
    p[pl::kCapCharge] = p[pl::kBonus] + p[pl::kSalary];
    const int team = p[pl::kTeam] - 1;
    // The whole bonus, not the yearly share, goes into the team's bonus finances.
    if (team >= 0 && team < kMaxTeams) info.Finance(kFinBonuses, team) += bonus;
}

// The partner is a random team other than the drafting team and the human's team; -1 is returned
// when no such team exists.
int CAmateurDraftDlg::TradePickForVeteran(int team, int prospect) {
    PointLeagueLogic(m_leagueLogic);
    CGameInfo& info = *m_pGameInfo;
    const int teams = TeamCount();
    int candidates = 0;
    for (int t = 0; t < teams; ++t) candidates += t != team && t != m_humanTeam;
    if (candidates == 0) return -1;
    const int partner =
        m_leagueLogic.RandomInRangeWhere(0, teams - 1, [&](int t) { return t != team && t != m_humanTeam; });

    // The veteran is the partner's non-kPosQB player under contract whose move gives the drafting
    // team the largest strength gain between 1 and 49.
    int veteran = -1, bestGain = 0;
    std::optional<RosterStrength> roster;  // valued at the first veteran weighed
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != partner + 1 || p[pl::kPosition] == kPosQB || p[pl::kContractYears] <= 0) continue;
        if (!roster) roster.emplace(m_leagueLogic, team);
        const int gain = roster->Change(i, -1, prospect, -1);
        if (gain > 0 && gain < 50 && gain > bestGain) {
            bestGain = gain;
            veteran = i;
        }
    }
    if (veteran < 0) return -1;
    // The partner must also gain at least 1 from the swap, or no trade is made.
    if (m_leagueLogic.RosterStrengthChange(partner, prospect, -1, veteran, -1) < 1) return -1;

    PlayerRecord& vet = m_pPlayers[veteran];
    const PlayerRecord& rookie = m_pPlayers[prospect];
    // A team's payroll is its dead-money word plus the cap charges of its players under contract.
    auto payroll = [this](int t) {
        long long sum = (*m_pGameInfo)[gi::kDeadMoney + 2 * t];
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (p[pl::kTeam] == t + 1 && p[pl::kContractYears] > 0) sum += p[pl::kCapCharge];
        }
        return sum;
    };
    auto laterBonus = [](const PlayerRecord& p) {
        return p[pl::kContractYears] > 1 ? static_cast<long long>(p[pl::kContractYears] - 1) * p[pl::kBonus]
                                         : 0LL;
    };
    // On each side, the payroll after the swap plus the other player's bonus years still owed must
    // stay within 10 times kSalaryCap plus that team's rookie cap units times the minimum salary.
    const long long cap = 10LL * info[gi::kSalaryCap];
    const long long m = info[gi::kMinSalary];
    const long long drafting = payroll(team) + vet[pl::kSalary] - rookie[pl::kSalary] + laterBonus(rookie);
    const long long trading = payroll(partner) - vet[pl::kSalary] + rookie[pl::kSalary] + laterBonus(vet);
    if (drafting > cap + RookieCapUnits(team) * m || trading > cap + RookieCapUnits(partner) * m) return -1;

    vet[pl::kUniform] = m_leagueLogic.PickUniformNumber(vet[pl::kPosition], team);
    vet[pl::kTeam] = team + 1;
    // The partner keeps the veteran's bonus as dead money: this year's share goes into the first
    // word and the remaining years' shares into the second. The veteran's cap charge with his new
    // team is then his salary alone.
    info[gi::kDeadMoney + 2 * partner] += vet[pl::kBonus];
    if (vet[pl::kContractYears] > 1)
        info[gi::kDeadMoney + 2 * partner + 1] += (vet[pl::kContractYears] - 1) * vet[pl::kBonus];
    vet[pl::kBonus] = 0;
    vet[pl::kCapCharge] = vet[pl::kSalary];
    info.LogTransaction(vet[pl::kLastName], vet[pl::kFirstName], kTransTraded, team, partner,
                        vet[pl::kPosition]);
    // The current selection passes to the partner in the pick table, and both moves are logged as
    // transactions.
    info[gi::kPickOwner + gi::kPickColumns * (m_round - 1) + CurrentTeamColumn()] = partner;
    info.LogTransaction(m_round, 0, kTransPickTraded, partner, team, 0);
    return partner;
}
