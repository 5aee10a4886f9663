// The trade dialog on a league made by New Game: what its lists hold, adding and removing items, the
// e-mailed offer's mark, the computer GM's judgement of the human's offers, and a trade carried out.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shared/TradeRules.h"
#include "shell/CommandMap.h"
#include "support/SharedLeagueTest.h"
#include "team/PlayerView.h"
#include "team/Recommend.h"
#include "team/Trade.h"

namespace {

using T = CTradeDlg;

// Builds on the shared New Game league. The static helpers read its player and pick tables so each
// test can work out the item ids it expects in the dialog's lists, and Open drives one modal
// session of the dialog.
class TradeTest : public turf::test::SharedLeagueTest {
protected:
    // Runs once for the suite, after the shared league exists. It writes a name table of ids 1 to
    // 300, each named "College" plus its id, into the league folder and points the view at it.
    static void SetUpTestSuite() {
        SharedLeagueTest::SetUpTestSuite();
        CGridletView& v = View();
        v.m_collegeNamesDll = League().folder.path() / "colleges.tbl";
        std::vector<sys::NameLibrary::Entry> entries;
        for (int id = 1; id <= 300; ++id) entries.push_back({id, "College" + std::to_string(id)});
        sys::WriteNameLibrary(v.m_collegeNamesDll, entries);
    }

    // The number of player records; item ids below it are players, ids from it upward are draft
    // picks.
    static int Count() { return View().m_playerCount; }
    static int Opponent() { return T::FirstOpponent(Human()); }
    // A pick's item id: Count() + round * 100 + team, with round zero-based. With Count() 1500,
    // the third round (2) of team 4 gives 1704. Every pick id is at least Count(), and round and
    // team stay apart only while the team is below 100.
    static int Pick(int round, int team) { return Count() + round * 100 + team; }
    // Teams are stored one-based in kTeam, hence team + 1. Only players with contract years count,
    // as in the dialog's lists. The result is in record order, which the first test compares with
    // the list's order.
    static std::vector<int> PlayersOf(int team, const std::function<bool(const PlayerRecord&)>& also = {}) {
        std::vector<int> out;
        for (int i = 0; i < Count(); ++i)
            if (P(i)[pl::kTeam] == team + 1 && P(i)[pl::kContractYears] > 0 && (!also || also(P(i))))
                out.push_back(i);
        return out;
    }
    // Reads each row's item data from top to bottom: the player index or pick id in display order.
    static std::vector<int> Items(const CListViewEx& list) {
        std::vector<int> items;
        for (int r = 0; r < list->GetItemCount(); ++r)
            items.push_back(static_cast<int>(list->GetItemData(r)));
        return items;
    }

    // Opens the trade dialog as the launchers fill it (on an e-mailed offer when given), runs the
    // script in it and closes it.
    void Open(const std::function<void(T&)>& script, const PendingTradeOffer* offer = nullptr,
              const std::array<int, kMaxTeams>* needs = nullptr, ui::TestHost* host = nullptr) {
        // The handler must be registered before DoModal, because DoModal blocks until the dialog
        // closes.
        CGridletView& v = View();
        // Without given needs, every team's biggest need defaults to kPosT.
        std::array<int, kMaxTeams> fallback{};
        fallback.fill(kPosT);
        T dialog;
        FillTradeDialog(dialog, PlayerCardSource::Of(v.League(), v.m_cities.data(), v.m_nicknames.data()),
                        v.m_abbreviations.data(), (needs ? *needs : fallback).data(), Opponent(), offer);
        (host ? *host : host_).OnDialogOnce(T::IDD, [&](ui::Dialog& d) {
            script(dynamic_cast<T&>(d));
            // If the script left the dialog open, OK closes it so DoModal returns.
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        dialog.DoModal();
    }
    // Selects the row of `item` in a list as the GM clicks it.
    static void ClickItem(CListViewEx& list, int item) {
        // A missing item fails the assertion, prints the item and returns from this helper only;
        // the calling script goes on.
        const int row = list->FindItemByData(item);
        ASSERT_GE(row, 0) << item;
        list->UserClick(row);
    }
    // The same two steps a GM takes: select the row in the own list, then press its Add button.
    // AddRequest mirrors this on the opponent's side.
    static void AddOffer(T& d, int item) {
        ClickItem(d.m_ownList, item);
        d.Click(T::kOwnAddId);
    }
    static void AddRequest(T& d, int item) {
        ClickItem(d.m_opponentList, item);
        d.Click(T::kOpponentAddId);
    }
};

TEST_F(TradeTest, ListsHoldTheTradablePlayersAndEveryOwnedPick) {
    const int h = Human(), o = Opponent();
    const std::vector<int> own = PlayersOf(h);
    ASSERT_GE(own.size(), 3u);
    // With no contract years own[0] leaves both lists, so the expected own list starts at own[1].
    P(own[0])[pl::kContractYears] = 0;  // out of contract: in no list
    // The human holds another team's third-round pick; the opponent holds the human's first.
    const int third = (h + 3) % G()[gi::kTeamCount];
    G().PickOwner(2, third) = h;
    // The human's first-round pick goes to the opponent, so it shows only in the opponent's list,
    // tagged with the human's abbreviation.
    G().PickOwner(0, h) = o;
    // Every team needs a quarterback except the human, who needs a guard, so the two need labels
    // differ.
    std::array<int, kMaxTeams> needs{};
    needs.fill(kPosQB);
    needs[static_cast<std::size_t>(h)] = kPosG;

    Open(
        [&](T& d) {
            EXPECT_EQ(d.Caption(), "Trade Players and Draft Picks");
            EXPECT_EQ(d.GetDlgItemText(T::kTeamNameId), View().m_cities[h] + " " + View().m_nicknames[h]);
            EXPECT_EQ(d.GetDlgItemText(T::kOwnNeedId), "Biggest Need: an offensive guard");
            EXPECT_EQ(d.GetDlgItemText(T::kOpponentNeedId), "Biggest Need: a quarterback");
            // Expected order: players in record order, then picks by round and, within a round, by
            // first owner.
            const std::vector<int> items = Items(d.m_ownList);
            std::vector<int> expected(own.begin() + 1, own.end());
            for (int r = 0; r < gi::kDraftRounds; ++r)
                for (int t = 0; t < G()[gi::kTeamCount]; ++t)
                    if (G().PickOwner(r, t) == h) expected.push_back(Pick(r, t));
            EXPECT_EQ(items, expected);
            // Row texts: a player's name with position and experience, a pick's round and first owner.
            const int row = d.m_ownList->FindItemByData(own[1]);
            // Column 2 holds the player's experience, and the row image index is his position
            // code.
            EXPECT_EQ(d.m_ownList->GetItemText(row, 2), std::to_string(P(own[1])[pl::kExperience]));
            EXPECT_EQ(d.m_ownList->GetItemImage(row), P(own[1])[pl::kPosition]);
            const int picked = d.m_ownList->FindItemByData(Pick(2, third));
            // A pick held from another team names its first owner; the human's own Pick(1, h) has
            // no suffix. A pick also shows "--" in column 1 and image 0.
            EXPECT_EQ(d.m_ownList->GetItemText(picked, 0),
                      "Third Round Draft Pick (" + View().m_abbreviations[third] + ")");
            EXPECT_EQ(d.m_ownList->GetItemText(picked, 1), "--");
            EXPECT_EQ(d.m_ownList->GetItemImage(picked), 0);
            EXPECT_EQ(d.m_ownList->GetItemText(d.m_ownList->FindItemByData(Pick(1, h)), 0),
                      "Second Round Draft Pick");
            EXPECT_EQ(d.m_opponentList->GetItemText(d.m_opponentList->FindItemByData(Pick(0, h)), 0),
                      "First Round Draft Pick (" + View().m_abbreviations[h] + ")");
            // The opponent box lists every team but the human's.
            EXPECT_EQ(d.Item<ui::ComboBox>(T::kOpponentBoxId).GetCount(), G()[gi::kTeamCount] - 1);

            // Sorting by name puts players first; no card or report for a pick.
            d.m_ownList->UserClickColumn(0);
            const std::vector<int> sorted = Items(d.m_ownList);
            const auto firstPick =
                std::find_if(sorted.begin(), sorted.end(), [](int i) { return i >= Count(); });
            EXPECT_TRUE(std::all_of(firstPick, sorted.end(), [](int i) { return i >= Count(); }));
            EXPECT_TRUE(std::is_sorted(firstPick, sorted.end()));
            // A selected pick disables the card and scout buttons but can still be added.
            ClickItem(d.m_ownList, Pick(1, h));
            EXPECT_FALSE(d.Item(T::kOwnInfoId).IsEnabled());
            EXPECT_FALSE(d.Item(T::kOwnScoutId).IsEnabled());
            EXPECT_TRUE(d.Item(T::kOwnAddId).IsEnabled());
            // Double-clicking a pick opens no player card; the dialog count after Open checks
            // this.
            d.m_ownList->UserDoubleClick(d.m_ownList->FindItemByData(Pick(1, h)));
        },
        nullptr, &needs);
    EXPECT_EQ(host_.DialogCount(CPlayerViewDlg::IDD), 0);

    // During free agency and the draft a pick shows its number in the first round's order.
    G()[gi::kStage] = kStageFreeAgency;
    for (int s = 0; s < G()[gi::kTeamCount]; ++s) G().DraftOrder(0, s) = G()[gi::kTeamCount] - 1 - s;
    Open([&](T& d) {
        EXPECT_EQ(d.m_ownList->GetItemText(d.m_ownList->FindItemByData(Pick(2, third)), 0),
                  "Third Round Draft Pick (" + std::to_string(G()[gi::kTeamCount] - third) + ")");
    });
}

TEST_F(TradeTest, AddingAndRemovingItems) {
    const int h = Human();
    const std::vector<int> own = PlayersOf(h);
    const std::vector<int> theirs = PlayersOf(Opponent());
    Open([&](T& d) {
        // Offer Trade stays disabled until both trade lists hold something.
        EXPECT_FALSE(d.Item(T::kOfferTradeId).IsEnabled());
        AddOffer(d, own[0]);
        // Right after adding, Add is disabled, and it stays so while the added item is selected
        // again.
        EXPECT_FALSE(d.Item(T::kOwnAddId).IsEnabled());
        // The same item again: Add stays disabled.
        ClickItem(d.m_ownList, own[0]);
        EXPECT_TRUE(d.Item(T::kOwnInfoId).IsEnabled());
        EXPECT_FALSE(d.Item(T::kOwnAddId).IsEnabled());
        // The human's own fourth-round pick (round index 3) fills the second slot of the offer
        // list, in the order added.
        AddOffer(d, Pick(3, h));
        EXPECT_EQ(Items(d.m_offerList), (std::vector<int>{own[0], Pick(3, h)}));
        EXPECT_EQ(d.m_offerList->GetItemText(1, 1), "--");
        // Two items: nothing more can be added.
        ClickItem(d.m_ownList, own[1]);
        EXPECT_FALSE(d.Item(T::kOwnAddId).IsEnabled());
        EXPECT_FALSE(d.Item(T::kOfferTradeId).IsEnabled());

        AddRequest(d, theirs[0]);
        // One item on each side is enough to enable Offer Trade.
        EXPECT_TRUE(d.Item(T::kOfferTradeId).IsEnabled());
        EXPECT_EQ(d.GetDlgItemText(T::kOpponentAddId), "Add to &Trade");

        // A click in a trade list turns the button into Remove.
        ClickItem(d.m_offerList, own[0]);
        EXPECT_EQ(d.GetDlgItemText(T::kOwnAddId), "Re&move");
        EXPECT_TRUE(d.Item(T::kOwnAddId).IsEnabled());
        d.Click(T::kOwnAddId);
        EXPECT_EQ(Items(d.m_offerList), std::vector<int>{Pick(3, h)});
        EXPECT_FALSE(d.Item(T::kOwnAddId).IsEnabled());
        EXPECT_FALSE(d.Item(T::kOwnInfoId).IsEnabled());
        ClickItem(d.m_ownList, own[1]);
        // A click back in the own list restores the Add caption.
        EXPECT_EQ(d.GetDlgItemText(T::kOwnAddId), "&Add to Trade");

        // Another opponent: its list is refilled and its trade list emptied; the human's stays.
        const int next = (Opponent() + 1) % G()[gi::kTeamCount] == h ? (Opponent() + 2) : Opponent() + 1;
        // Choosing the team by its full name in the combo box switches m_opponent.
        d.Item<ui::ComboBox>(T::kOpponentBoxId)
            .UserSelectString(View().m_cities[next] + " " + View().m_nicknames[next]);
        EXPECT_EQ(d.m_opponent, next);
        EXPECT_EQ(d.m_requestList->GetItemCount(), 0);
        EXPECT_EQ(Items(d.m_offerList), std::vector<int>{Pick(3, h)});
        // The refilled list begins with the new team's first player in record order.
        EXPECT_EQ(Items(d.m_opponentList).front(), PlayersOf(next).front());
        // The request list is empty again, so Offer Trade is off even though the offer list kept
        // its pick.
        EXPECT_FALSE(d.Item(T::kOfferTradeId).IsEnabled());
    });
}

TEST_F(TradeTest, AnEMailedOfferOpensReadyAndAnyChangeClearsItsMark) {
    const std::vector<int> own = PlayersOf(Human());
    const std::vector<int> theirs = PlayersOf(Opponent());
    // An offer from the opponent asking for own[0] in exchange for one of its players and its
    // second-round pick.
    PendingTradeOffer offer;
    offer.pending = 1;
    offer.proposingTeam = Opponent();
    offer.playerAsked = own[0];
    offer.offeredItem1 = theirs[0];
    offer.offeredItem2 = Pick(1, Opponent());
    Open(
        [&](T& d) {
            // The offer fills both trade lists, marks the dialog as e-mailed and enables Offer
            // Trade at once.
            EXPECT_EQ(d.m_fromEMail, 1);
            EXPECT_EQ(Items(d.m_offerList), std::vector<int>{own[0]});
            EXPECT_EQ(Items(d.m_requestList), (std::vector<int>{theirs[0], Pick(1, Opponent())}));
            EXPECT_TRUE(d.Item(T::kOfferTradeId).IsEnabled());
            // Adding anything clears the e-mailed mark.
            AddOffer(d, own[1]);
            EXPECT_EQ(d.m_fromEMail, 0);
        },
        &offer);
    Open(
        [&](T& d) {
            // Removing from the request side clears the mark too. Offer Trade stays on, since
            // own[0] and the pick still make both sides non-empty.
            ClickItem(d.m_requestList, theirs[0]);
            d.Click(T::kOpponentAddId);
            EXPECT_EQ(d.m_fromEMail, 0);
            EXPECT_TRUE(d.Item(T::kOfferTradeId).IsEnabled());
        },
        &offer);
}

// What the opponent's GM answers: the message, or the accepted trade's question (answered No).
constexpr const char* kAccepted = kTradeAcceptedQuestion.data();

TEST_F(TradeTest, TheComputerGMJudgesTheOffer) {
    const int h = Human(), o = Opponent();
    // The view's logic object judges the offers; PlayerTradeValue and PlayerValue are read from it
    // and from the view.
    CLeagueLogic logic;
    View().PointLeagueLogic(logic);
    auto value = [&](int player) { return View().PlayerTradeValue(o, player); };
    // Leaves out quarterbacks, stars and injured players, so the base deal trips none of the
    // refusals the cases test.
    auto notQb = [](const PlayerRecord& p) {
        return p[pl::kPosition] != kPosQB && p[pl::kStar] == 0 && p[pl::kInjuryWeeks] == 0;
    };
    // A deal the opponent takes at frustration 0: the human's most valuable player for one of the
    // opponent's that is worth less and whose loss the gain outweighs.
    std::vector<int> own = PlayersOf(h, notQb);
    std::sort(own.begin(), own.end(), [&](int a, int b) { return value(a) > value(b); });
    int give = -1, take = -1;
    for (int x : own) {
        for (int y : PlayersOf(o, notQb))
            if (value(y) < value(x) && logic.RosterStrengthChange(o, x, -1, y, -1) > 0) {
                give = x;
                take = y;
                break;
            }
        if (take >= 0) break;
    }
    // Every case rests on this pair; without one the whole test stops here.
    ASSERT_GE(take, 0);
    // The most valuable own player other than give. It is used both as an out-of-contract item and
    // as a player the opponent doesn't own.
    const int expired = own.front() == give ? own[1] : own.front();
    const int qb = PlayersOf(o, [](const PlayerRecord& p) { return p[pl::kPosition] == kPosQB; }).front();
    // The team's current dead money (slot 2 * team) plus the cap charges of every non-expired
    // player on it, summed in long long.
    auto payroll = [&](int team) {
        long long total = G()[gi::kDeadMoney + 2 * team];
        for (int i = 0; i < Count(); ++i)
            if (P(i)[pl::kTeam] == team + 1 && P(i)[pl::kContractStatus] != kContractExpired)
                total += P(i)[pl::kCapCharge];
        return total;
    };
    // The payroll level the cap cases set a team's dead money against, so that payroll(team) lands
    // exactly on it or a set amount off it.
    const int cap = 10 * G()[gi::kSalaryCap];
    // Makes `qb` the opponent's only real quarterback, valued at `target`.
    auto quarterbackValued = [&](int target) {
        for (int i : PlayersOf(o, [](const PlayerRecord& p) { return p[pl::kPosition] == kPosQB; })) {
            P(i)[pl::kOverall] = 100;
            P(i)[pl::kExperience] = 10;
            P(i)[pl::kDraftCode] = 0;
        }
        P(qb)[pl::kStar] = 0;
        P(qb)[pl::kSalary] = P(give)[pl::kSalary];
        for (int overall = 300; overall <= 700; ++overall) {
            P(qb)[pl::kOverall] = overall;
            if (logic.PlayerValue(o, qb, 0) == target) return;
        }
        FAIL() << "no rating gives the value " << target;
    };

    // A null message means only that the answer must not start with avoid. fromEMail marks the
    // offer as e-mailed and unchanged.
    struct Case {
        const char* name;
        std::vector<int> offer, request;
        std::function<void()> setup;
        const char* message;  // the answer's start; null: any answer but `avoid`
        const char* caption;
        bool fromEMail = false;
        const char* avoid = nullptr;
    };
    const char* kNotOwned =
        "Please don't try to trick the league by trading players or draft picks you don't own.";
    const std::vector<Case> cases = {
        {"accepted at frustration 0", {give}, {take}, [] {}, kAccepted, "Trade Accepted"},
        {"one side empty, before the ownership checks",
         {expired},
         {},
         [&] {
             P(expired)[pl::kContractYears] = 0;
         },
         "Both teams must give up players and/or draft choices in a trade.",
         "Trading Error"},
        {"a player without contract years",
         {give, expired},
         {take},
         [&] {
             P(expired)[pl::kContractYears] = 0;
         },
         kNotOwned,
         "Trading Error"},
        {"a pick traded away",
         {Pick(2, h)},
         {take},
         [&] { G().PickOwner(2, h) = o; },
         kNotOwned,
         "Trading Error"},
        {"a player the opponent doesn't own",
         {give},
         {expired},
         [] {},
         "Please don't try to trick the league by trading for players or draft picks your opponent doesn't own.",
         "Trading Error"},
        {"frustration 200 still talks",
         {give},
         {take},
         [&] {
             G()[gi::kTradeFrustration + o] = 200;
         },
         nullptr,
         nullptr,
         false,
         "This particular general manager is frustrated"},
        {"frustration 201",
         {give},
         {take},
         [&] {
             G()[gi::kTradeFrustration + o] = 201;
         },
         "This particular general manager is frustrated",
         "Trade Rejected"},
        {"an e-mailed offer unchanged skips the judgement",
         {give},
         {take},
         [&] {
             G()[gi::kTradeFrustration + o] = 201;
         },
         kAccepted,
         "Trade Accepted",
         true},
        {"human over the cap, trade raises his payroll",
         {give},
         {take},
         [&] {
             P(take)[pl::kSalary] = P(give)[pl::kSalary] + 10;
             // Dead money grows until the human's payroll equals the cap. take costs 10 more than
             // give, so the trade would push it over.
             G()[gi::kDeadMoney + 2 * h] += static_cast<int>(cap - payroll(h));
         },
         "You would exceed your salary cap if you made this trade.",
         "Trading Error"},
        {"human over the cap, trade lowers his payroll",
         {give},
         {take},
         [&] {
             P(take)[pl::kSalary] = P(give)[pl::kSalary] - 10;
             // Payroll sits 500 over the cap, but the trade lowers it by 10, which is allowed.
             G()[gi::kDeadMoney + 2 * h] += static_cast<int>(cap - payroll(h) + 500);
         },
         kAccepted,
         "Trade Accepted"},
        {"opponent over the cap",
         {give},
         {take},
         [&] {
             P(take)[pl::kSalary] = P(give)[pl::kSalary] - 10;
             // The opponent sits at the cap and take is 10 cheaper than give, so the opponent's
             // payroll would rise by 10.
             G()[gi::kDeadMoney + 2 * o] += static_cast<int>(cap - payroll(o));
         },
         "Your oppponent would exceed the salary cap if you made this trade.",
         "Trading Error"},
        {"rookie reserve during free agency",
         {give},
         {take},
         [&] {
             // In free agency, with a first-round order set, the human ends the trade exactly at
             // the cap and is refused for leaving no room for draftees. The same numbers before
             // free agency pass.
             G()[gi::kStage] = kStageFreeAgency;
             for (int s = 0; s < G()[gi::kTeamCount]; ++s) G().DraftOrder(0, s) = s;
             P(take)[pl::kSalary] = P(give)[pl::kSalary] + 10;
             G()[gi::kDeadMoney + 2 * h] += static_cast<int>(cap - payroll(h) - 10);
         },
         "You need to leave salary cap room for the players you draft.",
         "Trading Error"},
        {"no rookie reserve before free agency",
         {give},
         {take},
         [&] {
             P(take)[pl::kSalary] = P(give)[pl::kSalary] + 10;
             G()[gi::kDeadMoney + 2 * h] += static_cast<int>(cap - payroll(h) - 10);
         },
         kAccepted,
         "Trade Accepted"},
        {"a star asked for",
         {give},
         {take},
         [&] {
             P(take)[pl::kStar] = 1;
         },
         "Your opponent is unwilling to trade away a star player.",
         "Trade Rejected"},
        {"a pick for an equal pick",
         {Pick(2, h)},
         {Pick(2, o)},
         [] {},
         "Your opponent is unwilling to trade draft picks without adding value to the trade.",
         "Trading Error"},
        {"a higher pick for a lower one", {Pick(1, h)}, {Pick(2, o)}, [] {}, kAccepted, "Trade Accepted"},
        {"two picks count 100 less",
         {Pick(2, h), Pick(3, h)},
         {Pick(1, o)},
         [] {},
         "Your opponent is unwilling to trade draft picks without adding value to the trade.",
         "Trading Error"},
        {"two picks worth more than 100 over",
         {Pick(1, h), Pick(2, h)},
         {Pick(1, o)},
         [] {},
         kAccepted,
         "Trade Accepted"},
        {"quarterback valued 251",
         {give},
         {qb},
         [&] { quarterbackValued(251); },
         "Your opponent is unwilling to trade away its best quarterback.",
         "Trade Rejected"},
        {"quarterback valued 250 is the first string",
         {give},
         {qb},
         [&] { quarterbackValued(250); },
         "Your opponent is unwilling to trade away its first-string quarterback.",
         "Trade Rejected"},
        {"injured 3 weeks",
         {give},
         {take},
         [&] {
             P(give)[pl::kInjuryWeeks] = 3;
         },
         nullptr,
         nullptr,
         false,
         "Your opponent is unwilling to trade for damaged goods."},
        {"injured 4 weeks",
         {give},
         {take},
         [&] {
             P(give)[pl::kInjuryWeeks] = 4;
         },
         "Your opponent is unwilling to trade for damaged goods.",
         "Trade Rejected"},
        {"suspended",
         {give},
         {take},
         [&] {
             P(give)[pl::kRosterStatus] = kRosterSuspended;
         },
         "Your opponent is unwilling to trade for damaged goods.",
         "Trade Rejected"},
    };
    // Each case starts from Restore(), applies its setup, then snapshots the players to show that
    // nothing moved.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restore();
        c.setup();
        const std::vector<PlayerRecord> before(View().m_pPlayers.get(), View().m_pPlayers.get() + Count());
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        // Every message is allowed, and the accepted question is answered No, so no case carries
        // out a trade.
        host.AllowAnyMessage();
        host.OnMessage(kAccepted, ui::IdNo);
        Open(
            [&](T& t) {
                // AddOfferItem and AddRequestItem bypass the Add buttons, so unowned or
                // out-of-contract items can be put in. Offer Trade is enabled by hand because an
                // empty side would leave it disabled.
                for (int item : c.offer) t.AddOfferItem(item);
                for (int item : c.request) t.AddRequestItem(item);
                t.m_fromEMail = c.fromEMail ? 1 : 0;
                t.EnableItem(T::kOfferTradeId, true);
                t.Click(T::kOfferTradeId);
                // Whatever the answer, the dialog stays open after Offer Trade.
                EXPECT_TRUE(t.IsOpen());
            },
            nullptr, nullptr, &host);
        ASSERT_EQ(host.Messages().size(), 1u);
        const auto& shown = host.Messages()[0];
        if (c.message) {
            // rfind with position 0 tests whether the text starts with the message.
            EXPECT_EQ(shown.text.rfind(c.message, 0), 0u) << shown.text;
            EXPECT_EQ(shown.caption, c.caption);
        } else {
            EXPECT_NE(shown.text.rfind(c.avoid, 0), 0u) << shown.text;
        }
        // Every answer here, acceptance question included, carries the warning icon.
        EXPECT_EQ(shown.style & ui::kMbIconMask, static_cast<unsigned>(ui::MbIconWarning));
        // No refusal, and no answered No, moves anybody.
        EXPECT_TRUE(std::equal(before.begin(), before.end(), View().m_pPlayers.get()));
    }
}

TEST_F(TradeTest, AnAcceptedTradeMovesPlayersAndPicks) {
    const int h = Human(), o = Opponent();
    const std::vector<int> own = PlayersOf(h);
    const std::vector<int> theirs = PlayersOf(o);
    // give: a 20 bonus, 3 contract years and a 170 salary in week 8. The test expects 30 of that
    // salary to stay with the old team.
    const int give = own[0], take = theirs[0];
    P(give)[pl::kBonus] = 20;
    P(give)[pl::kContractYears] = 3;
    P(give)[pl::kSalary] = 170;
    G()[gi::kWeek] = 8;  // three weeks of the salary played
    const int deadNow = G()[gi::kDeadMoney + 2 * h], deadLater = G()[gi::kDeadMoney + 2 * h + 1];
    int logged = 0;
    while (logged < gi::kTransactionCount && G().Transaction(logged)[tr::kType] != kTransFree) ++logged;

    // Answering No first: the frustration rises by 30 to 60 and nothing moves.
    {
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        host.OnMessage(kAccepted, ui::IdNo);
        Open(
            [&](T& t) {
                AddOffer(t, give);
                AddRequest(t, take);
                // The e-mail mark skips the judgement, so the question always appears. Answering
                // No still raises frustration to between 30 and 60.
                t.m_fromEMail = 1;
                t.Click(T::kOfferTradeId);
            },
            nullptr, nullptr, &host);
        EXPECT_GE(G()[gi::kTradeFrustration + o], 30);
        EXPECT_LE(G()[gi::kTradeFrustration + o], 60);
        EXPECT_EQ(P(give)[pl::kTeam], h + 1);
    }

    // From now on the shared host answers Yes to the accepted question.
    host_.OnMessage(kAccepted, ui::IdYes);
    PendingTradeOffer offer;
    offer.proposingTeam = o;
    offer.playerAsked = give;
    offer.offeredItem1 = take;
    offer.offeredItem2 = Pick(2, o);
    Open(
        [&](T& d) {
            // The e-mailed offer already fills both lists. After the trade the dialog stays open
            // with empty trade lists, Offer Trade disabled, and each item moved to its new owner's
            // list.
            d.Click(T::kOfferTradeId);
            EXPECT_TRUE(d.IsOpen());
            EXPECT_EQ(d.m_offerList->GetItemCount(), 0);
            EXPECT_EQ(d.m_requestList->GetItemCount(), 0);
            EXPECT_FALSE(d.Item(T::kOfferTradeId).IsEnabled());
            EXPECT_GE(d.m_ownList->FindItemByData(take), 0);
            EXPECT_GE(d.m_ownList->FindItemByData(Pick(2, o)), 0);
            EXPECT_GE(d.m_opponentList->FindItemByData(give), 0);
        },
        &offer);
    EXPECT_EQ(P(give)[pl::kTeam], o + 1);
    EXPECT_EQ(P(take)[pl::kTeam], h + 1);
    EXPECT_EQ(G().PickOwner(2, o), h);
    // The bonus and the three played weeks of his salary stay with the old team.
    EXPECT_EQ(P(give)[pl::kBonus], 0);
    // The salary drops by 30 to 140, which becomes his cap charge. The human's current dead money
    // gains the 20 bonus plus 30, and next year's dead money gains 40.
    EXPECT_EQ(P(give)[pl::kSalary], 170 - 30);
    EXPECT_EQ(P(give)[pl::kCapCharge], 140);
    EXPECT_EQ(G()[gi::kDeadMoney + 2 * h], deadNow + 20 + 30);
    EXPECT_EQ(G()[gi::kDeadMoney + 2 * h + 1], deadLater + 40);
    // The pick first, then the players.
    EXPECT_EQ(G().Transaction(logged)[tr::kType], kTransPickTraded);
    EXPECT_EQ(G().Transaction(logged)[tr::kLastName], 3);
    EXPECT_EQ(G().Transaction(logged + 1)[tr::kType], kTransTraded);
    EXPECT_EQ(G().Transaction(logged + 1)[tr::kTeam], o);
    EXPECT_EQ(G().Transaction(logged + 2)[tr::kType], kTransTraded);
    EXPECT_EQ(G().Transaction(logged + 2)[tr::kTeam], h);
    // Each wears a number nobody of his new team wears.
    for (const auto& [player, team] : {std::pair{give, o}, std::pair{take, h}}) {
        for (int i : PlayersOf(team)) {
            if (i == player) continue;
            EXPECT_NE(P(i)[pl::kUniform], P(player)[pl::kUniform]) << player << " " << i;
        }
    }
}

TEST_F(TradeTest, OfferTradeRunsFromTheMenuAndOpensTheCardAndTheRecommendations) {
    ASSERT_TRUE(View().IsCommandEnabled(cmd::kOfferTrade));
    // Every player card opened is closed with OK. The counts at the end check that exactly one
    // opened.
    host_.OnDialog(CPlayerViewDlg::IDD, [](ui::Dialog& d) { d.Click(ui::IdOk); });
    // The recommendations search the other rosters.
    host_.OnDialogOnce(CRecommendDlg::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.Item<ui::Button>(CRecommendDlg::kExistingRostersId).GetCheck(), 1);
        d.Click(ui::IdOk);
    });
    host_.OnDialogOnce(T::IDD, [&](ui::Dialog& d) {
        T& t = dynamic_cast<T&>(d);
        EXPECT_EQ(t.m_opponent, Opponent());
        EXPECT_EQ(t.m_needPosition[static_cast<std::size_t>(Human())], View().FindNeedPosition(Human()));
        // Double-clicking no row of the empty request list opens nothing. Double-clicking an
        // opponent's player opens his card.
        t.m_requestList->UserDoubleClick(-1);
        ClickItem(t.m_opponentList, PlayersOf(Opponent())[0]);
        t.m_opponentList->UserDoubleClick(t.m_opponentList->GetSelectedRow());
        t.Click(T::kRecommendId);
        t.Click(ui::IdOk);
    });
    View().OnCommand(cmd::kOfferTrade);
    EXPECT_EQ(host_.DialogCount(T::IDD), 1);
    EXPECT_EQ(host_.DialogCount(CPlayerViewDlg::IDD), 1);
    EXPECT_EQ(host_.DialogCount(CRecommendDlg::IDD), 1);
}

}  // namespace
