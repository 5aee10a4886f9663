// The rollover's player pass: a season of age, healing and experience, retirements, the hall of
// fame, a contract year and cleared season statistics; retired players leave the array.
#include <algorithm>
#include <memory>
#include <vector>

#include "league/PlayerTables.h"
#include "season/YearEndTables.h"
#include "shell/GridletView.h"

namespace {

// Career points a retired player needs above this to enter the hall of fame, by position.
constexpr int kHallOfFameThreshold[16] = {0,    3799, 3299, 2299, 2299, 3299, 3599, 3899,
                                          4099, 3999, 5199, 2299, 2299, 3799, 2699, 3499};
constexpr int kRetiringMark = 300;  // added to a retiring player's team code until he is processed
constexpr int kRetiredCode = 299;   // a processed retiree, dropped at the end
constexpr int kHealedPerSeason = 15;
constexpr int kInductionDelay = 4;  // players enter the hall four years after they retire
constexpr int kLastSeasonStat = pl::kSeaStarts;
constexpr int kLastClubCode = 50;  // team codes above it are free agents

bool OnTeam(int teamCode) {
    return teamCode >= 1 && teamCode <= kMaxTeams;
}

// Heals, ages and decides whether the player retires this year.
bool Retires(CLeagueLogic& lg, PlayerRecord& p, int year) {
    const int games = p[pl::kSeaGames];
    if (games == 0 && p[pl::kTeam] > kLastClubCode && lg.RandomInRange(0, 9) != 3) return true;
    if (games == 0 && p[pl::kExperience] > 15) return true;
    if (p[pl::kInjuryWeeks] > 30) return true;

    p[pl::kInjuryWeeks] -= kHealedPerSeason;
    if (p[pl::kInjuryWeeks] < 1) {
        p[pl::kInjuryWeeks] = 0;
        p[pl::kInjuryType] = 0;
    }
    const int experience = ++p[pl::kExperience];

    // Career years count the seasons a late entrant spent past 25 as if he had played them.
    const int entryAge = year - p[pl::kBirthYear] - experience;
    const int y = entryAge <= 25 ? experience : experience + entryAge - 25;

    // A player who started in earlier seasons but not in this one is more likely to leave.
    const int position = p[pl::kPosition];
    int meanStarts = 0;
    int seasonStarts = 15;
    if (position != kPosP && position != kPosK) {
        meanStarts = experience > 2 ? p[pl::kAllTimeStarts] / (experience - 1) : 0;
        seasonStarts = p[pl::kSeaStarts];
    }
    if (p[pl::kRosterStatus] != kRosterActive) seasonStarts = 15;
    const bool benched = seasonStarts == 0;

    const int f = yearend::kCareerLength[playergen::PositionRow(position)];
    if (y >= 20) return true;
    if (y > f + 5) return lg.RandomInRange(0, 4) != 2;
    if (y == f + 5) return lg.RandomInRange(0, 2) != 1;
    if (y == f + 4 || y == f + 3) return lg.RandomInRange(0, 2) == 1;
    if (y < 8) return false;
    const int g = f - y;
    if (meanStarts > 10 && benched && lg.RandomInRange(0, 2) != 2) return true;
    if (g <= 0 && meanStarts > 7 && benched && lg.RandomInRange(0, 4) == 1) return true;
    if (g > 0 && meanStarts > 8 && benched && lg.RandomInRange(0, 2) == 1) return true;
    return g > 1 && lg.RandomInRange(0, 39) == 2;
}

// The vote of a retired player, or 0 when his career points do not pass his position's threshold.
int HallOfFameVote(const PlayerRecord& p) {
    const int threshold = kHallOfFameThreshold[playergen::PositionRow(p[pl::kPosition])];
    const long long points = p[pl::kCareerPoints];
    if (threshold == 0 || points <= threshold) return 0;
    const long long s = (points - threshold) * 100 / (threshold / 2);
    return static_cast<int>(std::min<long long>(s / 5 + 80, 100));
}

// One contract year passes: the salaries move forward, and an expired contract is cleared.
void AdvanceContract(PlayerRecord& p, int minSalary) {
    if (p[pl::kContractYears] <= 1) {
        std::fill(p.begin() + pl::kContractYears, p.begin() + pl::kSalary + pl::kSalaryYears, 0);
        p[pl::kCapCharge] = 0;
    } else {
        for (int i = pl::kSalary; i < pl::kSalary + pl::kSalaryYears - 1; ++i) {
            p[i] = p[i + 1];
            if (p[i] > 0 && p[i] < minSalary) p[i] = minSalary;
        }
        p[pl::kSalary + pl::kSalaryYears - 1] = 0;
        p[pl::kCapCharge] = p[pl::kBonus] + p[pl::kSalary];
        --p[pl::kContractYears];
    }
    if (p[pl::kContractYears] == 0 && OnTeam(p[pl::kTeam])) p[pl::kContractStatus] = kContractExpired;
}

}  // namespace

void CGridletView::RollOverPlayers() {
    CLeagueLogic& lg = m_leagueLogic;
    CGameInfo& info = *m_pGameInfo;
    const int year = info[gi::kYear];
    const int minSalary = info[gi::kMinSalary];

    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        if (Retires(lg, p, year)) p[pl::kTeam] += kRetiringMark;
    }

    // Each retiree this pass marked, with his vote, in player-array order.
    struct Induction {
        int player;
        int vote;
    };
    std::vector<Induction> inducted;
    int remaining = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] >= kRetiringMark) {
            if (OnTeam(p[pl::kTeam] - kRetiringMark))
                info.LogTransaction(p[pl::kLastName], p[pl::kFirstName], kTransRetired,
                                    p[pl::kTeam] - kRetiringMark - 1, 0, p[pl::kPosition]);
            p[pl::kTeam] = kRetiredCode;
            if (const int vote = HallOfFameVote(p); vote > 0) inducted.push_back({i, vote});
        } else {
            ++remaining;
        }
        AdvanceContract(p, minSalary);
        p[pl::kRosterStatus] = kRosterActive;
        std::fill(p.begin() + pl::kSeasonFirst, p.begin() + pl::kSeasonLast + 1, 0);
        std::fill(p.begin() + pl::kSeaTackles, p.begin() + kLastSeasonStat + 1, 0);
    }

    // The hall of fame grows by exactly the players inducted above.
    if (!inducted.empty()) {
        const int count = m_hallOfFameCount + static_cast<int>(inducted.size());
        auto hall = std::make_unique<HallOfFameEntry[]>(static_cast<std::size_t>(count));
        std::copy_n(m_pHallOfFame.get(), m_hallOfFameCount, hall.get());
        int row = m_hallOfFameCount;
        for (const Induction& in : inducted) {
            const PlayerRecord& p = m_pPlayers[in.player];
            hall[row++] = {p[pl::kLastName], p[pl::kFirstName], p[pl::kPosition], year + kInductionDelay,
                           in.vote};
        }
        m_pHallOfFame = std::move(hall);
        m_hallOfFameCount = count;
    }

    // Only now, after the vote, do the retired players leave the array.
    auto players = std::make_unique<PlayerRecord[]>(static_cast<std::size_t>(remaining));
    std::copy_if(m_pPlayers.get(), m_pPlayers.get() + m_playerCount, players.get(),
                 [](const PlayerRecord& p) { return p[pl::kTeam] < kRetiredCode; });
    m_pPlayers = std::move(players);
    m_playerCount = remaining;
    PointLeagueLogic(lg);
}
