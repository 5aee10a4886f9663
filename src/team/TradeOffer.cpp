// CTradeDlg: the human GM's offer judged by the opponent's computer GM, and an accepted trade
// carried out.
#include <algorithm>
#include <array>
#include <string_view>

#include "platform/Host.h"
#include "shared/TradeRules.h"
#include "team/Trade.h"

namespace {

// Marks an empty slot in an OfferSide and a missing player or pick passed to ExecuteTrade;
// PlayerTradeValue and DraftPickValue count it as 0.
constexpr int kNone = -1;
// A stored frustration above this refuses the offer before any other check. Each refusal in
// ExecuteTrade's confirmation adds RandomInRange(30, 60), so a few refusals in a row reach it.
constexpr int kFrustrationLimit = 200;
// The opponent's most valuable quarterback is protected only when its PlayerValue is above this.
// The best-rated one is protected whatever its rating.
constexpr int kProtectedQuarterbackValue = 250;

constexpr std::string_view kTradingError = "Trading Error";
constexpr std::string_view kTradeRejected = "Trade Rejected";

// Every rejection shows a warning with a single OK button; callers return or stop right after it.
void Refuse(std::string_view text, std::string_view caption) {
    ui::MessageBox(text, caption, ui::MbOk | ui::MbIconWarning);
}

}  // namespace

// One side of the offer: at each of the two positions a player or a pick (the other -1).
struct CTradeDlg::OfferSide {
    // Each item fills slot k of either players or picks, never both, so at each index at most one
    // of the two is set. Pick slots hold round x 100 + first owner.
    std::array<int, 2> players{kNone, kNone};
    std::array<int, 2> picks{kNone, kNone};
    // The number of list items read, at most 2; items past the second in a list are not read.
    int count = 0;
    // These look only at slot 0, so an offer listed as pick then player does not count as leading
    // with a player in PicksAddValue.
    bool FirstIsPlayer() const { return players[0] != kNone; }
    bool FirstIsPick() const { return picks[0] != kNone; }
    bool BothPicks() const { return picks[0] != kNone && picks[1] != kNone; }
    // kNone never matches, so an empty slot cannot protect a player.
    bool Holds(int player) const { return player != kNone && (players[0] == player || players[1] == player); }
};

// The logic is pointed at the league before the range check. Any index outside 0..m_playerCount-1,
// kNone included, is worth 0, so WeighOffer can pass empty slots unchanged.
int CTradeDlg::PlayerTradeValue(int player) {
    PointLeagueLogic(m_logic);
    if (player < 0 || player >= m_playerCount) return 0;
    return trade::PlayerTradeValue(m_logic, m_opponent, player);
}

int CTradeDlg::DraftPickValue(int pickCode) const {
    return trade::DraftPickValue(*m_pGameInfo, m_teamCount, pickCode, trade::PickScale::kHumanOffer);
}

int CTradeDlg::RookieCapUnits(int team, int given1, int given2, int received1, int received2) const {
    return trade::RookieCapUnits(*m_pGameInfo, m_teamCount, team, given1, given2, received1, received2);
}

// The checks run in this order and each shows its own message and stops: ownership, the e-mailed
// offer, frustration, the cap, stars, picks, quarterbacks and damaged goods, then the weighing.
void CTradeDlg::OnOfferTrade() {
    PointLeagueLogic(m_logic);
    OfferSide offer, request;
    if (!ReadTradeLists(offer, request)) return;
    // The lists are still read first, so an unchanged e-mailed offer is checked for ownership
    // before it is carried out unjudged.
    if (m_fromEMail == 1) {
        CarryOut(offer, request);
        return;
    }
    // One frustration slot per team, indexed by the opponent.
    const int frustration = (*m_pGameInfo)[gi::kTradeFrustration + m_opponent];
    if (frustration > kFrustrationLimit) {
        Refuse(
            "This particular general manager is frustrated with your refusal to follow through trade offers you've made in the past. Please wait at least a season before contacting this team again.",
            kTradeRejected);
        return;
    }
    if (!FitsUnderTheCap(offer, request) || !AsksForNoStar(request)) return;
    int pickBalance = 0;
    if (!PicksAddValue(offer, request, pickBalance) || !OpponentAcceptsThePlayers(offer, request)) return;
    WeighOffer(offer, request, pickBalance, frustration);
}

// Ownership accumulates with &&: once an item fails, the result stays false, but the remaining
// items are still written into the side.
bool CTradeDlg::ReadTradeList(const CListViewEx& list, int team, OfferSide& side) const {
    CGameInfo& info = *m_pGameInfo;
    side.count = std::min(list->GetItemCount(), 2);
    bool owned = true;
    for (int k = 0; k < side.count; ++k) {
        const int item = static_cast<int>(list->GetItemData(k));
        int round = 0, first = 0;
        if (!DecodePick(item, round, first)) {
            side.players[static_cast<std::size_t>(k)] = item;
            // pl::kTeam stores team index + 1, so team 0 matches a stored 1. A player with 0
            // contract years left is not tradable. The item >= 0 test runs before the array is
            // indexed.
            owned = owned && item >= 0 && m_pPlayers[item][pl::kTeam] == team + 1 &&
                    m_pPlayers[item][pl::kContractYears] != 0;
        } else {
            // Example: the third round (round 2) first owned by team 7 gives 207.
            side.picks[static_cast<std::size_t>(k)] = round * 100 + first;
            // The pick must still belong to `team` now, whoever first owned it.
            owned = owned && round >= 0 && round < gi::kDraftRounds && first < m_teamCount &&
                    info.PickOwner(round, first) == team;
        }
    }
    return owned;
}

bool CTradeDlg::ReadTradeLists(OfferSide& offer, OfferSide& request) {
    // Both lists must hold something, so a gift of players for nothing is refused here.
    if (m_offerList->GetItemCount() == 0 || m_requestList->GetItemCount() == 0) {
        Refuse("Both teams must give up players and/or draft choices in a trade.", kTradingError);
        return false;
    }
    const bool offerOwned = ReadTradeList(m_offerList, m_humanTeam, offer);
    // The launcher-visible fields are written before the refusal, so they mirror the lists even
    // when the offer is rejected.
    m_offer1 = offer.players[0];
    m_offer2 = offer.players[1];
    if (!offerOwned) {
        Refuse("Please don't try to trick the league by trading players or draft picks you don't own.",
               kTradingError);
        return false;
    }
    const bool requestOwned = ReadTradeList(m_requestList, m_opponent, request);
    // Likewise written before the ownership refusal for the opponent's side.
    m_request1 = request.players[0];
    m_request2 = request.players[1];
    if (!requestOwned) {
        Refuse(
            "Please don't try to trick the league by trading for players or draft picks your opponent doesn't own.",
            kTradingError);
        return false;
    }
    return true;
}

void CTradeDlg::CarryOut(const OfferSide& offer, const OfferSide& request) {
    // Empty slots go through as kNone, which ExecuteTrade skips.
    ExecuteTrade(offer.players[0], offer.players[1], request.players[0], request.players[1], offer.picks[0],
                 offer.picks[1], request.picks[0], request.picks[1]);
}

long long CTradeDlg::Payroll(int team) const {
    // Dead money sits at two slots per team starting at kDeadMoney + 2 x team; only the first slot
    // is read.
    long long total = (*m_pGameInfo)[gi::kDeadMoney + 2 * team];
    for (int i = 0; i < m_playerCount; ++i)
        if (m_pPlayers[i][pl::kTeam] == team + 1 && m_pPlayers[i][pl::kContractStatus] != kContractExpired)
            total += m_pPlayers[i][pl::kCapCharge];
    return total;
}

bool CTradeDlg::FitsUnderTheCap(const OfferSide& offer, const OfferSide& request) const {
    // The salary cap: each payroll after the players' salaries change hands.
    const CGameInfo& info = *m_pGameInfo;
    // The stored cap times 10 is compared with the payroll; a stored 6000 gives 60000.
    const long long cap = 10LL * info[gi::kSalaryCap];
    // Salary the human team takes on: received minus given, using kSalary. Receiving 300 and
    // giving 200 gives +100 for the human and -100 for the opponent.
    long long humanChange = 0;
    for (int k = 0; k < 2; ++k) {
        if (const int p = request.players[static_cast<std::size_t>(k)]; p != kNone)
            humanChange += m_pPlayers[p][pl::kSalary];
        if (const int p = offer.players[static_cast<std::size_t>(k)]; p != kNone)
            humanChange -= m_pPlayers[p][pl::kSalary];
    }
    const long long opponentChange = -humanChange;
    const long long humanPayroll = Payroll(m_humanTeam) + humanChange;
    const long long opponentPayroll = Payroll(m_opponent) + opponentChange;
    // Only a team whose salary grows can be refused, so a team already over the cap may still shed
    // salary or trade evenly.
    if (humanPayroll > cap && humanChange > 0) {
        Refuse("You would exceed your salary cap if you made this trade.", kTradingError);
        return false;
    }
    if (opponentPayroll > cap && opponentChange > 0) {
        Refuse("Your oppponent would exceed the salary cap if you made this trade.", kTradingError);
        return false;
    }

    // The rookie reserve while the draft is ahead.
    const int stage = info[gi::kStage];
    // The rookie reserve counts only during free agency or while the draft is under way.
    if (stage != kStageFreeAgency && stage != kStageDraftUnderWay) return true;
    const long long minSalary = info[gi::kMinSalary];
    // The opponent's call swaps given and received picks. Each rookie unit reserves one minimum
    // salary on top of the payroll.
    const int humanUnits =
        RookieCapUnits(m_humanTeam, offer.picks[0], offer.picks[1], request.picks[0], request.picks[1]);
    const int opponentUnits =
        RookieCapUnits(m_opponent, request.picks[0], request.picks[1], offer.picks[0], offer.picks[1]);
    if (humanPayroll + humanUnits * minSalary > cap && humanChange > 0) {
        Refuse(
            "You need to leave salary cap room for the players you draft. Making this trade would force you to release players after the draft.",
            kTradingError);
        return false;
    }
    if (opponentPayroll + opponentUnits * minSalary > cap && opponentChange > 0) {
        Refuse("Your opponent needs to leave salary cap room to sign players in the amateur draft.",
               kTradingError);
        return false;
    }
    return true;
}

bool CTradeDlg::AsksForNoStar(const OfferSide& request) const {
    // A star is flagged by kStar == 1; either requested slot triggers the refusal.
    for (int p : request.players)
        if (p != kNone && m_pPlayers[p][pl::kStar] == 1) {
            Refuse("Your opponent is unwilling to trade away a star player. The fans would not be happy.",
                   kTradeRejected);
            return false;
        }
    return true;
}

bool CTradeDlg::PicksAddValue(const OfferSide& offer, const OfferSide& request, int& pickBalance) const {
    // Pick value the opponent gains minus what it gives. Offering two picks costs 100 and asking
    // for two gains 100. Example: offering picks worth 60 and 50 for a player gives 110 - 100 =
    // 10.
    pickBalance = DraftPickValue(offer.picks[0]) + DraftPickValue(offer.picks[1]) -
                  DraftPickValue(request.picks[0]) - DraftPickValue(request.picks[1]);
    if (offer.BothPicks()) pickBalance -= 100;
    if (request.BothPicks()) pickBalance += 100;
    // Two cases are refused. The first is pick for pick with a balance of exactly 0, such as 80
    // for 80. The second is an offer not led by a player whose balance is 0 or less.
    if ((pickBalance == 0 && offer.FirstIsPick() && request.FirstIsPick()) ||
        (pickBalance <= 0 && !offer.FirstIsPlayer())) {
        Refuse("Your opponent is unwilling to trade draft picks without adding value to the trade.",
               kTradingError);
        return false;
    }
    return true;
}

bool CTradeDlg::OpponentAcceptsThePlayers(const OfferSide& offer, const OfferSide& request) const {
    // The opponent's quarterbacks under contract: the most valuable and the best rated.
    const int opponent = m_opponent;
    // Only quarterbacks with contract years above 0 count. The first one found always takes both
    // slots, so a team with one quarterback protects him as first string.
    int valuedQb = kNone, valuedQbValue = 0, ratedQb = kNone, ratedQbRating = 0;
    for (int i = 0; i < m_playerCount; ++i) {
        const PlayerRecord& p = m_pPlayers[i];
        if (p[pl::kTeam] != opponent + 1 || p[pl::kContractYears] <= 0 || p[pl::kPosition] != kPosQB)
            continue;
        if (const int v = m_logic.PlayerValue(opponent, i, 0); valuedQb == kNone || v > valuedQbValue) {
            valuedQb = i;
            valuedQbValue = v;
        }
        if (const int r = m_logic.ScoutedRating(opponent, i); ratedQb == kNone || r > ratedQbRating) {
            ratedQb = i;
            ratedQbRating = r;
        }
    }
    // This uses m_logic as pointed in OnOfferTrade.
    if (valuedQb != kNone && valuedQbValue > kProtectedQuarterbackValue && request.Holds(valuedQb)) {
        Refuse("Your opponent is unwilling to trade away its best quarterback.", kTradeRejected);
        return false;
    }
    for (int p : offer.players)
        if (p != kNone && (m_pPlayers[p][pl::kInjuryWeeks] > 3 || m_pPlayers[p][pl::kRosterStatus] > 2)) {
            Refuse("Your opponent is unwilling to trade for damaged goods.", kTradeRejected);
            return false;
        }
    // The best-rated quarterback is protected regardless of value, so asking for a sole
    // quarterback always ends here.
    if (ratedQb != kNone && request.Holds(ratedQb)) {
        Refuse("Your opponent is unwilling to trade away its first-string quarterback.", kTradeRejected);
        return false;
    }
    return true;
}

void CTradeDlg::WeighOffer(const OfferSide& offer, const OfferSide& request, int pickBalance,
                           int frustration) {
    // Trade value from the opponent's view: what the human gives minus what he asks for. Empty
    // slots add 0.
    const int value = PlayerTradeValue(offer.players[0]) + PlayerTradeValue(offer.players[1]) -
                      PlayerTradeValue(request.players[0]) - PlayerTradeValue(request.players[1]);
    // Example with frustration 40: a value of 30 fails, and 30 + 100 > 40 gives "a little more". A
    // value of -80 gives 20, then 120 > 40, which gives "another quality player".
    if (value + pickBalance > frustration) {
        // Once the raw value passes, the change in roster strength must pass the same bar. Falling
        // short by less than 50 asks for a slight upgrade.
        const int strength = m_logic.RosterStrengthChange(m_opponent, offer.players[0], offer.players[1],
                                                          request.players[0], request.players[1]);
        if (strength + pickBalance > frustration)
            CarryOut(offer, request);
        else if (strength + pickBalance + 50 > frustration)
            Refuse(
                "You're very close to making a deal. Your opponent needs a slight upgrade in the position you're offering.",
                kTradeRejected);
        else
            Refuse(
                "The quality of your offer is very good, but your opponent needs more strength in the position you're offering.",
                kTradeRejected);
    } else if (value + pickBalance + 100 > frustration) {
        Refuse("You're very close to making a deal. Your opponent wants just a little more in return",
               kTradeRejected);
    } else if (value + pickBalance + 200 > frustration) {
        Refuse("You're close to making a deal. Your opponent wants another quality player in return",
               kTradeRejected);
    } else {
        Refuse(
            "This trade does not bring enough talent in return, according to your opponent's scouting staff.",
            kTradeRejected);
    }
}

void CTradeDlg::ExecuteTrade(int offerPlayer1, int offerPlayer2, int requestPlayer1, int requestPlayer2,
                             int offerPick1, int offerPick2, int requestPick1, int requestPick2) {
    CGameInfo& info = *m_pGameInfo;
    // Any answer other than Yes counts as a refusal by the human and only raises the opponent's
    // frustration.
    if (ui::MessageBox(kTradeAcceptedQuestion, "Trade Accepted", ui::MbYesNo | ui::MbIconWarning) !=
        ui::IdYes) {
        info[gi::kTradeFrustration + m_opponent] += m_logic.RandomInRange(30, 60);
        return;
    }
    // The logic is pointed again before players move, since MovePlayer works through m_logic.
    PointLeagueLogic(m_logic);
    // Picks first, then players.
    for (int pick : {offerPick1, offerPick2})
        if (pick != kNone) trade::MovePick(info, pick, m_humanTeam, m_opponent);
    for (int pick : {requestPick1, requestPick2})
        if (pick != kNone) trade::MovePick(info, pick, m_opponent, m_humanTeam);
    for (int player : {offerPlayer1, offerPlayer2})
        if (player != kNone) trade::MovePlayer(m_logic, info, m_pPlayers, player, m_humanTeam, m_opponent);
    for (int player : {requestPlayer1, requestPlayer2})
        if (player != kNone) trade::MovePlayer(m_logic, info, m_pPlayers, player, m_opponent, m_humanTeam);

    // Both rosters are refilled, both trade lists emptied and both sides returned to roster mode.
    // Offer Trade stays disabled until items are added again.
    FillOwnTradeList();
    FillOpponentTradeList();
    m_offerList->DeleteAllItems();
    m_requestList->DeleteAllItems();
    m_ownMode = kRosterMode;
    m_opponentMode = kRosterMode;
    EnableItem(kOfferTradeId, false);
}
