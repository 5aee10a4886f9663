// CTradeDlg, "Trade Players and Draft Picks": the human GM puts up to two of his players or picks
// against up to two of another team's, looks at the players, and offers the trade to that team's
// computer GM, who judges it and, when it accepts, carries it out.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "league/LeagueContext.h"
#include "league/LeagueLogic.h"
#include "league/MainClass.h"
#include "platform/Dialog.h"
#include "platform/Graphics.h"
#include "platform/NameLibrary.h"
#include "shell/lviewex.h"

struct PlayerCardSource;
struct PendingTradeOffer;

// The question of an accepted trade (Yes carries it out).
inline constexpr std::string_view kTradeAcceptedQuestion =
    "The trade offer is accepted. Please select the YES button to finalize the deal.";

class CTradeDlg : public ui::Dialog, public LeagueMembers {
public:
    enum { IDD = 234 };
    // The human team's side, then the opponent's.
    static constexpr int kTeamNameId = 1667, kOwnNeedId = 1799, kOwnRosterId = 1658, kOwnInfoId = 1659,
                         kOwnScoutId = 1660, kOwnAddId = 1661, kOfferListId = 1668;
    static constexpr int kOpponentBoxId = 1662, kOpponentNeedId = 1798, kOpponentRosterId = 1665,
                         kOpponentInfoId = 1663, kOpponentScoutId = 1664, kOpponentAddId = 1666,
                         kRequestListId = 1669;
    static constexpr int kRecommendId = 1670, kOfferTradeId = 1671;
    static constexpr int kNameLimit = 24;  // a row's name: last, ", ", first, cut to this
    static constexpr int kRosterMode = 1, kTradeListMode = 2;

    CTradeDlg();

    // The opponent a launcher shows first when the human GM starts the trade himself.
    static int FirstOpponent(int humanTeam) { return humanTeam == 0 ? 1 : 0; }

    // ---- filled by the launcher (FillTradeDialog fills them all) ----
    int m_humanTeam = 0;
    int m_opponent = 1;
    int m_teamCount = 0;
    std::array<std::string, kMaxTeams> m_teamFullNames;  // city, a blank, nickname
    std::array<std::string, kMaxTeams> m_abbreviations;
    std::array<int, kMaxTeams> m_needPosition{};  // each team's weakest position 1..15
    // The team-names table the player card names teams from (city, nickname by team index).
    const std::string* m_cities = nullptr;
    const std::string* m_nicknames = nullptr;
    // and the league (LeagueMembers): players, game info, scouts and the name libraries, with the
    // honours it hands on to the player card.
    // 1 while the dialog shows a computer GM's e-mailed offer unchanged: Offer Trade then carries it
    // out without judging it again. Adding or removing an item clears it.
    int m_fromEMail = 0;
    // The offer in trade items (a player index, or the player count plus round x 100 + the pick's
    // first owner; -1 none): what the human gives and what he asks for.
    int m_offer1 = -1, m_offer2 = -1;
    int m_request1 = -1, m_request2 = -1;

    // ---- read back by the launcher ----
    int m_changed = 0;  // a dialog opened from here agreed a contract in free agency

    // ---- the dialog's own state ----
    int m_ownMode = kRosterMode;       // which of the human side's lists was clicked last
    int m_opponentMode = kRosterMode;  // the same for the opponent's side
    std::array<std::string, 16> m_positionCodes;
    std::array<std::string, 16> m_needPhrases;
    // By item: a player's row name (player index), then the seven round names.
    std::vector<std::string> m_nameTable;
    CLeagueLogic m_logic;
    CListViewEx m_ownList, m_opponentList, m_offerList, m_requestList;

    // The tradable players (contract years left) and owned picks of the human team, and of the
    // opponent (which also disables Offer Trade and sets the opponent's need caption).
    void FillOwnTradeList();
    void FillOpponentTradeList();
    // Appends an item to the human team's trade list, or to the opponent's.
    void AddOfferItem(int item);
    void AddRequestItem(int item);

    // The item's round (0 the first) and first owner when it is a pick; false for a player.
    bool DecodePick(int item, int& round, int& team) const;
    // The text of an item's row in a list of `listTeam`.
    std::string ItemText(int item, int listTeam) const;
    // "Biggest Need: a" and the phrase of the position ("an offensive guard").
    std::string NeedCaption(int position) const;
    // The sort comparison of two items by a roster-list column (<0, 0, >0).
    int CompareItems(int a, int b, int column) const;

    // ---- the human's offer, judged by the opponent's computer GM ----
    // Offer Trade: checks the offer, answers with a message or carries the trade out.
    void OnOfferTrade();
    // Asks the human GM to confirm, then moves the picks and players (-1 for none) and refills the
    // lists; a refusal only raises the opponent's trade frustration.
    void ExecuteTrade(int offerPlayer1, int offerPlayer2, int requestPlayer1, int requestPlayer2,
                      int offerPick1, int offerPick2, int requestPick1, int requestPick2);
    // A player's trade value as the opponent sees it, 0 or more.
    int PlayerTradeValue(int player);
    // The value of a pick code to the opponent judging the human's offer (-1 counts 0).
    int DraftPickValue(int pickCode) const;
    // Rookie salary units of the picks `team` would hold after giving and receiving these picks.
    int RookieCapUnits(int team, int given1, int given2, int received1, int received2) const;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnDestroy() override;

private:
    // ---- the steps of Offer Trade, in the order they run (TradeOffer.cpp) ----
    struct OfferSide;
    // Reads the human's list and the opponent's into the sides (and m_offer1 .. m_request2); false,
    // after its message, when a list is empty or holds an item that is not its team's to trade.
    bool ReadTradeLists(OfferSide& offer, OfferSide& request);
    // Reads one trade list; false when an item is not the team's to trade.
    bool ReadTradeList(const CListViewEx& list, int team, OfferSide& side) const;
    // The cap charges of the team's players under contract and its dead money, in $10,000.
    long long Payroll(int team) const;
    // False, after its message, when either payroll would break the salary cap once the players'
    // salaries change hands, or leave too little room for the rookies while the draft is ahead.
    bool FitsUnderTheCap(const OfferSide& offer, const OfferSide& request) const;
    // False, after its message, when the human asks for a star player.
    bool AsksForNoStar(const OfferSide& request) const;
    // The picks' value to the opponent, the human's minus its own; false, after its message, when the
    // picks add nothing to the trade.
    bool PicksAddValue(const OfferSide& offer, const OfferSide& request, int& pickBalance) const;
    // False, after its message, when the opponent keeps its best or first-string quarterback or
    // refuses an injured or inactive player offered to it.
    bool OpponentAcceptsThePlayers(const OfferSide& offer, const OfferSide& request) const;
    // The players' trade values and the roster strength weighed against the opponent's frustration:
    // the trade carried out, or how far the offer falls short.
    void WeighOffer(const OfferSide& offer, const OfferSide& request, int pickBalance, int frustration);
    // ExecuteTrade on the two sides.
    void CarryOut(const OfferSide& offer, const OfferSide& request);

    // One side of the dialog: its team, lists, buttons and texts.
    struct Side {
        CListViewEx CTradeDlg::*roster;
        CListViewEx CTradeDlg::*trade;
        int CTradeDlg::*mode;
        int infoId, scoutId, addId;
        const char* addText;
        const char* removeText;
    };
    static const Side kOwnSide;
    static const Side kOpponentSide;
    int TeamOf(const Side& side) const { return &side == &kOwnSide ? m_humanTeam : m_opponent; }

    void FillRosterList(const Side& side);
    void AddTradeItem(const Side& side, int item);
    bool TradeListHolds(const Side& side, int item) const;
    void SetSideButtons(const Side& side, bool info, bool add);
    void UpdateOfferButton();
    // The item selected in the side's last-clicked list, or -1.
    int SelectedItem(const Side& side) const;
    void OnClickRoster(const Side& side);
    void OnClickTrade(const Side& side);
    void OnAddOrRemove(const Side& side);
    void OnPlayerInformation(const Side& side);
    // Recommend Players: the scouts' recommendations among the other rosters; a roster change they
    // report refills the human team's side.
    void OnRecommendPlayers();
    // What the player card and the recommendations need of the open game.
    PlayerCardSource CardSource() const;
    void OnScoutingReport(const Side& side);
    void OnSelChangeOpponent();
    // The side's roster list refilled after a change to its players, its trade list emptied.
    void RefillSide(const Side& side);
    std::string TeamName(int team) const;
    bool ValidTeam(int team) const { return team >= 0 && team < std::min(m_teamCount, kMaxTeams); }

    sys::NameLibrary m_firstNames, m_lastNames;
    // The position icons of the four lists.
    ui::ImageList m_ownImages{12, 12}, m_opponentImages{12, 12}, m_offerImages{12, 12},
        m_requestImages{12, 12};
};

// Fills everything a launcher gives the trade dialog: the league and the team names from `source`,
// each team's abbreviation and weakest position (by team index), and either the opponent shown first
// or, with `offer`, a computer GM's e-mailed offer: its team as the opponent, the player it asks for
// in the human's list and the items it offers in its own.
void FillTradeDialog(CTradeDlg& dialog, const PlayerCardSource& source, const std::string* abbreviations,
                     const int* needPositions, int opponent, const PendingTradeOffer* offer = nullptr);
