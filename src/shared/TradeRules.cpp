// The rules every trade shares: position weights, pick numbers, rookie salary units and the moves.
#include "shared/TradeRules.h"

#include <algorithm>
#include <array>

#include "shared/RosterWork.h"

namespace trade {

int PositionTradeWeight(int position) {
    // QB RB FB TE WR C G T P K DE DT LB CB S
    constexpr std::array<int, kPositionCount + 1> kWeight = {0, 7, 4, 2, 2, 4, 3, 3, 5, 1, 1, 5, 4, 3, 4, 2};
    // Slot 0 and codes outside quarterback to safety weigh 0.
    return position >= kPosQB && position <= kPosS ? kWeight[static_cast<std::size_t>(position)] : 0;
}

int PlayerTradeValue(const CLeagueLogic& logic, int team, int player) {
    // The value is floored at 0 before weighting, and each call adds one to the counted
    // player-value calls: a quarterback valued 450 gives (450 - 300) x 7 = 1050.
    const int value = std::max(0, CountedPlayerValue(logic, team, player) - 300);
    return value * PositionTradeWeight(logic.m_pPlayers[player][pl::kPosition]);
}

int PickNumber(const CGameInfo& info, int teamCount, int original) {
    // Clamping keeps the reads within the draft-order row.
    const int teams = std::clamp(teamCount, 0, kMaxTeams);
    for (int s = 0; s < teams; ++s)
        if (info[gi::kDraftOrder + s] == original) return s + 1;
    return teams;
}

int DraftPickValue(const CGameInfo& info, int teamCount, int pickCode, PickScale scale) {
    if (pickCode < 0) return 0;
    // Pick code 213 is round 3 and first owner 13; rounds outside 1 .. kDraftRounds are clamped.
    const int round = std::clamp(pickCode / 100 + 1, 1, gi::kDraftRounds);
    const int stage = info[gi::kStage];
    const bool human = scale == PickScale::kHumanOffer;
    if (stage != kStageFreeAgency && stage != kStageDraftUnderWay) {
        constexpr int kFlat[] = {375, 225, 180, 135, 105, 75, 45};
        // Outside free agency and the draft every pick of a round is worth the same, except that
        // the human's offers count 475 and 275 in rounds 1 and 2.
        if (round == 1 && human) return 475;
        if (round == 2 && human) return 275;
        return kFlat[round - 1];
    }
    const int n = PickNumber(info, teamCount, pickCode % 100);
    switch (round) {
        case 1:
            // Human round 1: pick 1 gives 602, pick 10 gives 503, pick 11 drops to 426. Computer:
            // 504, 423, then 357.
            if (human) return n <= 10 ? 613 - 11 * n : 503 - 7 * n;
            return n <= 10 ? 513 - 9 * n : 423 - 6 * n;
        case 2:
            // The casts truncate toward zero: computer pick 3 gives 270 - 7 = 263.
            return human ? 320 - 3 * n : 270 - static_cast<int>(2.5 * n);
        case 3:
            return 198 - static_cast<int>(1.24 * n);
        case 4:
            return 153 - static_cast<int>(0.83 * n);
        case 5:
            return 120 - static_cast<int>(0.83 * n);
        case 6:
            return 90 - static_cast<int>(0.83 * n);
        default:
            return 60 - static_cast<int>(0.83 * n);
    }
}

int RookieUnits(int round, int number) {
    switch (round) {
        case 0:
            if (number <= 3) return 15;
            if (number <= 5) return 13;
            if (number <= 9) return 12;
            if (number <= 14) return 10;
            if (number <= 19) return 9;
            if (number <= 26) return 8;
            return 7;
        case 1:
            return number <= 15 ? 7 : 6;
        case 2:
            return 3;
        case 3:
        case 4:
            return 2;
        default:
            return 1;
    }
}

int RookieCapUnits(const CGameInfo& info, int teamCount, int team, int given1, int given2, int received1,
                   int received2) {
    const int teams = std::clamp(teamCount, 0, kMaxTeams);
    int units = 0;
    // Every slot of every round is walked in draft order, so s + 1 is that pick's number within
    // its round; draft-order entries outside the team range are skipped.
    for (int round = 0; round < gi::kDraftRounds; ++round) {
        for (int s = 0; s < teams; ++s) {
            const int t = info[gi::kDraftOrder + s];
            if (t < 0 || t >= kMaxTeams) continue;
            const int code = round * 100 + t;
            const bool held = info[gi::kPickOwner + gi::kPickColumns * round + t] == team ||
                              code == received1 || code == received2;
            if (held && code != given1 && code != given2) units += RookieUnits(round, s + 1);
        }
    }
    return units;
}

void MovePlayer(CLeagueLogic& logic, CGameInfo& info, PlayerRecord* players, int player, int from, int to) {
    PlayerRecord& p = players[player];
    // The number is picked for the new team before the team code changes; the stored code is the
    // team index plus one.
    p[pl::kUniform] = logic.PickUniformNumber(p[pl::kPosition], to);
    p[pl::kTeam] = to + 1;
    // Each team has two dead-money slots: this season's, then later seasons', which take the bonus
    // once for every remaining contract year beyond this one.
    info[gi::kDeadMoney + 2 * from] += p[pl::kBonus];
    if (p[pl::kContractYears] > 1)
        info[gi::kDeadMoney + 2 * from + 1] += p[pl::kBonus] * (p[pl::kContractYears] - 1);
    p[pl::kBonus] = 0;
    // The share of this season's salary already played stays with the old team.
    const int week = info[gi::kWeek];
    // Weeks past 5 count as played, at most 17: a salary of 170 in week 10 leaves 50 with the old
    // team and 120 with the player. The product is taken in 64 bits.
    if (week > 5 && p[pl::kSalary] > 0) {
        const int played = std::min(week - 5, 17);
        const int paid = static_cast<int>(static_cast<long long>(p[pl::kSalary]) * played / 17);
        info[gi::kDeadMoney + 2 * from] += paid;
        p[pl::kSalary] -= paid;
    }
    p[pl::kCapCharge] = p[pl::kSalary];
    info.LogTransaction(p[pl::kLastName], p[pl::kFirstName], kTransTraded, to, from, p[pl::kPosition]);
}

void MovePick(CGameInfo& info, int pickCode, int from, int to) {
    const int round = pickCode / 100;
    // The owner row is indexed by the pick's first owner; the transaction records the round
    // counted from 1.
    info.PickOwner(round, pickCode % 100) = to;
    info.LogTransaction(round + 1, 0, kTransPickTraded, to, from, 0);
}

}  // namespace trade
