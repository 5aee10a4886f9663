// CGridletView: the computer GMs' trades among themselves and their offers to the human GM, with the
// player and pick transfers that every trade uses.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "season/AmateurDraft.h"
#include "season/FreeAgency.h"
#include "shared/TradeRules.h"
#include "shell/GridletView.h"
#include "shell/GridletViewStartup.h"
#include "shell/NameLibraries.h"

namespace {

// Sentinel for no player, pick or position; the helpers below take it as an argument and return it
// when nothing qualifies.
constexpr int kNone = -1;

// Per-position tables indexed by the position code (entry 0 unused).
using PositionTable = std::array<int, kPositionCount + 1>;
// Players a team wants at a position before it looks elsewhere.
constexpr PositionTable kNeedCount = {0, 2, 2, 1, 2, 3, 1, 2, 2, 1, 1, 2, 2, 3, 2, 2};
// Players a team keeps at a position: the next one is what it can spare or what it asks for.
constexpr PositionTable kKeepCount = {0, 2, 2, 2, 2, 3, 2, 3, 3, 1, 1, 3, 3, 4, 3, 3};

constexpr int kMissingPlayerRating = 35;  // what a missing player counts for in the need
constexpr int kQbNeedBonus = 500;         // what a team short of a quarterback adds to a deal
// EvaluateTrade refuses a deal when what the team gives up, or the strength it loses net of picks,
// passes this margin.
constexpr int kTradeMargin = 25;

// Punters and kickers sit inside the QB..S code range but are never needed, spared or targeted.
bool Tradeable(int position) {
    return position >= kPosQB && position <= kPosS && position != kPosP && position != kPosK;
}

// A code outside QB..S reads as 0, and PlayerInPlace answers place 0 with kNone.
int Entry(const PositionTable& table, int position) {
    return position >= kPosQB && position <= kPosS ? table[static_cast<std::size_t>(position)] : 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Needs, surplus and targets.

int CGridletView::FindNeedPosition(int team) {
    // Picks the tradeable position with the lowest average scouted rating among the team's
    // contracted players; strict comparison keeps the lowest position code among equal averages.
    PointLeagueLogic(m_leagueLogic);
    PositionTable count{};
    PositionTable sum{};
    int bestQb = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int position = p[pl::kPosition];
        // Players with no contract year left, or outside QB..S, are not counted.
        if (p[pl::kTeam] != team + 1 || p[pl::kContractYears] <= 0 || position < kPosQB || position > kPosS)
            continue;
        const int rating = m_leagueLogic.ScoutedRating(team, i);
        ++count[static_cast<std::size_t>(position)];
        sum[static_cast<std::size_t>(position)] += rating;
        if (position == kPosQB) bestQb = std::max(bestQb, rating);
    }
    // A short position is padded with 35 per missing player: one RB rated 60 against a need of 2
    // averages (60 + 35) / 2 = 47. QB is skipped because its figure is replaced below.
    for (int position = kPosRB; position <= kPosS; ++position) {
        const auto k = static_cast<std::size_t>(position);
        if (count[k] < kNeedCount[k]) {
            sum[k] += kMissingPlayerRating * (kNeedCount[k] - count[k]);
            count[k] = kNeedCount[k];
        }
    }
    // Quarterback is judged by the best passer alone, less 10, whatever the depth: a best QB of 70
    // counts as 60.
    sum[kPosQB] = bestQb - 10;
    count[kPosQB] = 1;

    int need = kPosT;
    int lowest = 999;
    for (int position = kPosQB; position <= kPosS; ++position) {
        const auto k = static_cast<std::size_t>(position);
        if (!Tradeable(position) || count[k] <= 0) continue;
        const int average = sum[k] / count[k];
        if (average < lowest) {
            lowest = average;
            need = position;
        }
    }
    return need;
}

namespace {

// The team's players under contract at the position, most valuable to `valuer` first (the earlier
// index first among equals); the player in place `place` (1 the first), or none.
int PlayerInPlace(CLeagueLogic& logic, const PlayerRecord* players, int count, int team, int position,
                  int valuer, int place) {
    std::vector<std::pair<int, int>> ranked;  // value, index
    for (int i = 0; i < count; ++i) {
        const PlayerRecord& p = players[i];
        if (p[pl::kTeam] == team + 1 && p[pl::kContractYears] > 0 && p[pl::kPosition] == position)
            ranked.emplace_back(CountedPlayerValue(logic, valuer, i), i);
    }
    // Returns before sorting when place is below 1 or the team has fewer than `place` players at
    // the position.
    if (place < 1 || static_cast<int>(ranked.size()) < place) return kNone;
    // The stable sort keeps array order among equal values, which gives the earlier-index tie
    // rule.
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    return ranked[static_cast<std::size_t>(place - 1)].second;
}

}  // namespace

// Finds the tradeable position where the team holds at least its keep count with the highest
// positive average scouted rating, then returns the player ranked at place keep-count there by the
// team's own valuation; with a keep count of 3 and four players, the third most valuable is
// offered.
int CGridletView::FindSurplusPlayer(int team) {
    PointLeagueLogic(m_leagueLogic);
    PositionTable count{};
    PositionTable sum{};
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        const int position = p[pl::kPosition];
        if (p[pl::kTeam] != team + 1 || p[pl::kContractYears] <= 0 || position < kPosQB || position > kPosS)
            continue;
        ++count[static_cast<std::size_t>(position)];
        sum[static_cast<std::size_t>(position)] += m_leagueLogic.ScoutedRating(team, i);
    }
    int strongest = kNone;
    int best = 0;
    for (int position = kPosQB; position <= kPosS; ++position) {
        const auto k = static_cast<std::size_t>(position);
        // Requiring count >= keep count guarantees that PlayerInPlace finds the requested place.
        if (!Tradeable(position) || count[k] <= 0 || count[k] < kKeepCount[k]) continue;
        const int average = sum[k] / count[k];
        if (average > best) {
            best = average;
            strongest = position;
        }
    }
    // kNone when no position reaches its keep count with a positive average.
    if (strongest == kNone) return kNone;
    return PlayerInPlace(m_leagueLogic, m_pPlayers.get(), m_playerCount, team, strongest, team,
                         Entry(kKeepCount, strongest));
}

// Asks for the partner's player at place keep-count, ranked by the asking team's valuation; kNone
// when the partner holds fewer players than that at the position.
int CGridletView::FindTradeTarget(int team, int position, int otherTeam) {
    PointLeagueLogic(m_leagueLogic);
    return PlayerInPlace(m_leagueLogic, m_pPlayers.get(), m_playerCount, otherTeam, position, team,
                         Entry(kKeepCount, position));
}

// ---------------------------------------------------------------------------------------------------
// Values.

int CGridletView::PlayerTradeValue(int team, int player) {
    PointLeagueLogic(m_leagueLogic);
    return trade::PlayerTradeValue(m_leagueLogic, team, player);
}

// Picks are valued on the computer scale; codes are round * 100 + original team, as AttemptTrade
// builds them.
int CGridletView::DraftPickValue(int pickCode) const {
    return trade::DraftPickValue(*m_pGameInfo, m_teamCount, pickCode, trade::PickScale::kComputer);
}

int CGridletView::RookieCapUnits(int team, int given1, int given2, int received1, int received2) const {
    return trade::RookieCapUnits(*m_pGameInfo, m_teamCount, team, given1, given2, received1, received2);
}

// ---------------------------------------------------------------------------------------------------
// The trade test and the attempt.

int CGridletView::EvaluateTrade(int team, int playerGiven, int playerReceived, int pickGiven,
                                int pickReceived, int qbNeed) {
    // Returns 0 when the team accepts, 2 on a cap or star veto and 1 when the deal costs it too
    // much; callers in this file only test for 0. Items are seen from this team's side: given ones
    // leave, received ones arrive.
    PointLeagueLogic(m_leagueLogic);
    CLeagueLogic& logic = m_leagueLogic;
    const CGameInfo& info = *m_pGameInfo;
    // The limit is ten times the stored cap figure, e.g. 1200 for a stored 120.
    const int cap = 10 * info[gi::kSalaryCap];

    // Payroll starts from the team's dead money, stored in every second slot from kDeadMoney, then
    // adds each contracted player's cap charge.
    long long payroll = info[gi::kDeadMoney + 2 * team];
    int bestValueQb = kNone, bestValue = 0;
    int bestRatedQb = kNone, bestRating = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != team + 1 || p[pl::kContractYears] <= 0) continue;
        payroll += p[pl::kCapCharge];
        // The best QBs are tracked only when a player is given, the one case the QB check below
        // needs them.
        if (p[pl::kPosition] != kPosQB || playerGiven < 0) continue;
        if (const int v = CountedPlayerValue(logic, team, i); v > bestValue) {
            bestValue = v;
            bestValueQb = i;
        }
        if (const int r = logic.ScoutedRating(team, i); r > bestRating) {
            bestRating = r;
            bestRatedQb = i;
        }
    }
    if (playerGiven >= 0) {
        const PlayerRecord& g = m_pPlayers[playerGiven];
        // Trading a player away charges his remaining bonus at once: a bonus of 5 with 4 contract
        // years adds 15, while his salary leaves.
        if (g[pl::kContractYears] > 1)
            payroll += static_cast<long long>(g[pl::kBonus]) * (g[pl::kContractYears] - 1);
        payroll -= g[pl::kSalary];
    }
    if (playerReceived >= 0) payroll += m_pPlayers[playerReceived][pl::kSalary];
    if (payroll > cap) return 2;

    const int stage = info[gi::kStage];
    // Only during free agency or a running draft do the picks' rookie cap units count, each at the
    // minimum salary.
    if (stage == kStageFreeAgency || stage == kStageDraftUnderWay) {
        const int units = RookieCapUnits(team, pickGiven, kNone, pickReceived, kNone);
        if (payroll + static_cast<long long>(units) * info[gi::kMinSalary] > cap) return 2;
    }
    // A team never gives up the QB it values most or the one it rates highest.
    if (playerGiven >= 0 && (playerGiven == bestValueQb || playerGiven == bestRatedQb)) return 1;

    const int pickBalance = DraftPickValue(pickGiven) - DraftPickValue(pickReceived);
    // Any deal that touches a star player is refused, on either side.
    if ((playerGiven >= 0 && m_pPlayers[playerGiven][pl::kStar] == 1) ||
        (playerReceived >= 0 && m_pPlayers[playerReceived][pl::kStar] == 1))
        return 2;

    // Given value minus received value; a QB need inflates the incoming player by 500. Giving 40
    // for 30 leaves 10, within the margin; giving 40 for 70 leaves -30.
    int valueBalance = playerGiven >= 0 ? PlayerTradeValue(team, playerGiven) : 0;
    if (playerReceived >= 0)
        valueBalance -= PlayerTradeValue(team, playerReceived) + (qbNeed ? kQbNeedBonus : 0);
    if (pickBalance + valueBalance > kTradeMargin) return 1;

    // The roster strength change plus the same QB bonus, less the net pick value given, must not
    // fall below -25.
    const int strength = CountedStrengthChange(logic, team, playerReceived, kNone, playerGiven, kNone) +
                         (qbNeed ? kQbNeedBonus : 0);
    if (strength - pickBalance < -kTradeMargin) return 1;
    return 0;
}

// Returns 0 when a trade is made or an offer posted, 1 otherwise; the team asks for the partner's
// player at its need position (QB when qbNeed) and offers its surplus player, one pick, or both.
int CGridletView::AttemptTrade(int team, int partner, int qbNeed, int offerToHuman) {
    const int need = qbNeed ? static_cast<int>(kPosQB) : FindNeedPosition(team);
    const int target = FindTradeTarget(team, need, partner);
    const int surplus = FindSurplusPlayer(team);
    if (target == kNone || surplus == kNone) return 1;

    int offeredPlayer = kNone;
    int offeredPick = kNone;
    const int surplusValue = PlayerTradeValue(team, surplus);
    // The surplus alone is offered only when its value lies strictly between 0 and 50 and the team
    // accepts that swap.
    if (surplusValue > 0 && surplusValue < 50 &&
        EvaluateTrade(team, surplus, target, kNone, kNone, qbNeed) == 0)
        offeredPlayer = surplus;

    // The team's picks from the last of round 7 to the first of round 1: the last one it accepts,
    // the earliest, is what it offers.
    const CGameInfo& info = *m_pGameInfo;
    // Each acceptable pick overwrites the offer and also sets offeredPlayer to withPlayer, so a
    // pick found with kNone replaces a surplus-only offer.
    auto walkPicks = [&](int withPlayer) {
        for (int round = gi::kDraftRounds - 1; round >= 0; --round) {
            for (int s = m_teamCount - 1; s >= 0; --s) {
                // The owner table is indexed by round and the slot's original team t, and the code
                // packs both: round index 2 of team 5 is 205.
                const int t = info[gi::kDraftOrder + s];
                if (t < 0 || t >= kMaxTeams || info[gi::kPickOwner + gi::kPickColumns * round + t] != team)
                    continue;
                const int code = round * 100 + t;
                if (EvaluateTrade(team, withPlayer, target, code, kNone, qbNeed) != 0) continue;
                offeredPick = code;
                offeredPlayer = withPlayer;
            }
        }
    };
    walkPicks(kNone);
    // No acceptable offer of any kind ends the attempt.
    if (offeredPlayer == kNone && offeredPick == kNone) return 1;
    // A lone pick gives way to the surplus alone when the surplus is worth more and the swap is
    // still acceptable.
    if (offeredPick != kNone && surplusValue > DraftPickValue(offeredPick) &&
        EvaluateTrade(team, surplus, target, kNone, kNone, qbNeed) == 0) {
        offeredPlayer = surplus;
        offeredPick = kNone;
    }
    // Any pick acceptable together with the surplus then replaces the offer with that pair.
    walkPicks(surplus);

    if (offerToHuman) {
        const auto [first, last] = PlayerNamesForMail(target);
        const std::string from =
            m_cities[static_cast<std::size_t>(team)] + " " + m_nicknames[static_cast<std::size_t>(team)];
        const std::string body =
            "We are interested in trading for\r\n" + first + " " + last + ".\r\n\r\n" +
            "Please click the View Trade button to see the\r\noffer and respond to it.\r\n";
        PendingTradeOffer offer;
        offer.proposingTeam = team;
        offer.playerAsked = target;
        // Picks share item numbers with players by sitting past the player count: pick 205 with
        // 800 players becomes item 1005.
        const int pickItem = offeredPick == kNone ? kNone : m_playerCount + offeredPick;
        // A player, when offered, takes the first slot and the pick the second; a lone pick takes
        // the first slot.
        offer.offeredItem1 = offeredPlayer != kNone ? offeredPlayer : pickItem;
        offer.offeredItem2 = offeredPlayer != kNone ? pickItem : kNone;
        PostTradeOffer(from, "Trade Offer", body, offer);
        return 0;
    }

    // The partner judges the same deal from its side, giving the target and receiving the offer; a
    // refusal returns 1 with nothing moved.
    if (EvaluateTrade(partner, target, offeredPlayer, kNone, offeredPick, qbNeed) != 0) return 1;
    // Items move only after both sides have accepted.
    if (offeredPlayer != kNone) TransferPlayer(offeredPlayer, team, partner);
    if (offeredPick != kNone) TransferPick(offeredPick, team, partner);
    TransferPlayer(target, partner, team);
    return 0;
}

// ---------------------------------------------------------------------------------------------------
// The transfers.

void CGridletView::TransferPlayer(int player, int from, int to) {
    PointLeagueLogic(m_leagueLogic);
    trade::MovePlayer(m_leagueLogic, *m_pGameInfo, m_pPlayers.get(), player, from, to);
}

void CGridletView::TransferPick(int pickCode, int from, int to) {
    trade::MovePick(*m_pGameInfo, pickCode, from, to);
}

std::pair<std::string, std::string> CGridletView::PlayerNamesForMail(int player) {
    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    // The records hold indexes into the first and last name libraries; the strings are looked up
    // here to address the mail.
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});
    const PlayerRecord& p = m_pPlayers[player];
    return {firstNames.String(p[pl::kFirstName]), lastNames.String(p[pl::kLastName])};
}

// ---------------------------------------------------------------------------------------------------
// The rounds of trading.

void CGridletView::RunQuarterbackTrades() {
    // Each computer team with no quarterback its scouts rate above 40 tries up to one draw per
    // league team and stops at its first trade.
    PointLeagueLogic(m_leagueLogic);
    // Clamping keeps every index inside the kMaxTeams-sized tried array.
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    for (int t = 0; t < teams; ++t) {
        if (t == human) continue;
        bool needs = true;
        // This check counts quarterbacks whatever their contract years.
        for (int i = 0; i < m_playerCount && needs; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (p[pl::kTeam] == t + 1 && p[pl::kPosition] == kPosQB && m_leagueLogic.ScoutedRating(t, i) > 40)
                needs = false;
        }
        std::array<bool, kMaxTeams> tried{};
        for (int n = 0; n < teams && needs; ++n) {
            const int partner = m_leagueLogic.RandomInRangeWhere(
                0, teams - 1, [&](int u) { return !tried[static_cast<std::size_t>(u)]; });
            tried[static_cast<std::size_t>(partner)] = true;
            // Drawing the human team or the team itself still uses up a try.
            if (partner != human && partner != t && AttemptTrade(t, partner, 1, 0) == 0) needs = false;
        }
    }
}

void CGridletView::RunComputerTrades() {
    PointLeagueLogic(m_leagueLogic);
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    // One tried set serves the whole round, so each team is drawn as a partner at most once and
    // every computer team gets at most one attempt.
    std::array<bool, kMaxTeams> tried{};
    for (int t = 0; t < teams; ++t) {
        const int partner = m_leagueLogic.RandomInRangeWhere(
            0, teams - 1, [&](int u) { return !tried[static_cast<std::size_t>(u)]; });
        tried[static_cast<std::size_t>(partner)] = true;
        if (partner != human && partner != t && t != human) AttemptTrade(t, partner, 0, 0);
    }
}

void CGridletView::OfferTradeToHuman() {
    PointLeagueLogic(m_leagueLogic);
    if (m_teamCount <= 0) return;
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    // When the draw lands on the human team, no offer goes out this time.
    const int team = m_leagueLogic.RandomInRange(0, m_teamCount - 1);
    if (team != human) AttemptTrade(team, human, 0, 1);
}

void CGridletView::FixQuarterbackShortage() {
    PointLeagueLogic(m_leagueLogic);
    const int teams = std::clamp(m_teamCount, 0, kMaxTeams);
    const int human = (*m_pGameInfo)[gi::kHumanTeam];
    for (int t = 0; t < teams; ++t) {
        // The human team is handled only when its scouts manage the roster.
        if (t == human && m_optScoutsManage == 0) continue;
        std::vector<std::pair<int, int>> quarterbacks;  // index, value
        bool covered = false;
        for (int i = 0; i < m_playerCount; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            if (p[pl::kTeam] != t + 1 || p[pl::kContractYears] <= 0 || p[pl::kPosition] != kPosQB) continue;
            quarterbacks.emplace_back(i, CountedPlayerValue(m_leagueLogic, t, i));
            // One contracted QB rated above 45 by the team's scouts means nothing is done.
            if (m_leagueLogic.ScoutedRating(t, i) > 45) covered = true;
        }
        if (covered) continue;
        const int freeAgent = FindBestScoutedFreeAgent(kPosQB, t);
        if (freeAgent < 0) continue;
        PointLeagueLogic(m_leagueLogic);
        m_leagueLogic.SignFreeAgent(t, freeAgent, 1);
        // A release follows only when the team had three or more contracted quarterbacks before
        // signing; the signee is not in the list, so the lowest valued earlier one goes, the first
        // among equals.
        if (quarterbacks.size() <= 2) continue;
        int weakest = kNone;
        int lowest = 999;
        for (const auto& [i, value] : quarterbacks)
            if (value < lowest) {
                lowest = value;
                weakest = i;
            }
        if (weakest != kNone) ReleaseToFreeAgency(weakest, t);
    }
}
