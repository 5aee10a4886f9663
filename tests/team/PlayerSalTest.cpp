// Contract negotiation: the offer boxes and their arrows, the cap room and the rookie reserve, the
// agent's answers in their order, the demand and the grudge, and what a signing writes.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>

#include "shared/ListTexts.h"
#include "shared/TradeRules.h"
#include "team/CardFixture.h"
#include "team/PlayerSal.h"

namespace {

using namespace cardtest;
using S = CPlayerSalDlg;
using Offer = std::array<int, 8>;

// Answer texts reused across tests; Submit's result is compared against them.
constexpr const char* kRejected =
    "Your offer is rejected. It's not very close to what my client is looking for. You'll have to offer much closer to our asking price in order to negotiate a contract.";
constexpr const char* kBackLoaded =
    "A 'back-loaded' contract gives you too much incentive to release my client when the money gets better. We're seeking a more balanced deal.";
constexpr const char* kDrop =
    "While there's nothing wrong with getting more money up front, my client does not want to see a significant drop in salary from one year to the next. We're seeking a more balanced deal.";
constexpr const char* kAccepted =
    "We accept your offer. Please select the YES button to finalize our contact.";
constexpr const char* kGrudge = "Due to past injustices, my client is unwilling to sign with your team";

// Each test gets a fresh league with one free-agent wide receiver; the stage DraftComplete keeps
// the rookie reserve out of the cap room, and AllowAnyMessage answers every question Yes unless a
// test registers another answer.
class PlayerSalTest : public ::testing::Test {
protected:
    PlayerSalTest() {
        // A free agent in his prime who earned $4,000,000: he asks at least that much.
        player = l.Add(kTeamCodeFreeAgent, kPosWR);
        // Money is kept in units of $10,000, so 400 is the $4,000,000 named above.
        l.P(player)[pl::kCapCharge] = 400;
        l.G()[gi::kStage] = kStageDraftComplete;
        l.host.AllowAnyMessage();
    }

    // Runs the dialog on the player; the script works it. Returns m_signed.
    int Run(const std::function<void(S&)>& script, int who = -1) {
        // The dialog works on the league's own player array and game info, so whatever it writes
        // shows up in l afterwards.
        S dlg;
        dlg.m_pPlayers = l.players.data();
        dlg.m_playerCount = static_cast<int>(l.players.size());
        dlg.m_pGameInfo = l.info.get();
        // A negative who picks the fixture's player.
        dlg.m_playerIndex = who < 0 ? player : who;
        dlg.m_caption = "First1 Last1  WR";
        // The script runs while the dialog is open; OK closes it afterwards unless the script
        // already ended it.
        l.host.OnDialogOnce(S::IDD, [&](ui::Dialog& d) {
            script(static_cast<S&>(d));
            if (d.IsOpen()) d.Click(ui::IdOk);
        });
        dlg.DoModal();
        return dlg.m_signed;
    }
    static void Type(ui::Dialog& d, const Offer& units) {
        for (int r = 0; r < S::kRows; ++r)
            d.Item<ui::Edit>(S::kFirstOfferId + r)
                .UserSetText(texts::MoneyText(units[static_cast<std::size_t>(r)]));
    }
    // Submits an offer and returns the agent's answer (empty when there was none).
    std::string Submit(ui::Dialog& d, const Offer& units) {
        Type(d, units);
        // The message count before the click tells a new answer apart from an earlier one; no new
        // message yields the empty string.
        const auto before = l.host.Messages().size();
        d.Click(S::kSubmitId);
        return l.host.Messages().size() > before ? l.host.Messages().back().text : std::string();
    }
    // A one-season offer worth `value` a year, bonus-heavy or not.
    static Offer Worth(int value, bool bonusHeavy) {
        // Salary goes in the first season only; bonus-heavy offers pin it at 50 units, the
        // $500,000 league minimum, and move the rest to the bonus. The bonus is the value less
        // 0.82 of the salary, the weight the first season carries in ContractValue.
        const int salary = bonusHeavy ? 50 : value;
        return {value - static_cast<int>(0.82 * salary), salary, 0, 0, 0, 0, 0, 0};
    }

    CardLeague l;
    int player = 0;
};

// Dollars are read into units of $10,000 with the remainder dropped (5000 gives 0); commas
// anywhere and one leading $ are ignored, and an empty box reads 0. Amounts above $300,000,000 are
// excessive, and so is a ten-digit entry even when it spells a small amount, while a misplaced or
// doubled $, a letter, a space or a minus sign makes the box invalid.
TEST(OfferBoxTest, ReadsDollarsIntoUnits) {
    const struct {
        const char* text;
        OfferBox::Status status;
        int units;
    } cases[] = {
        {"1,000,000", OfferBox::kValid, 100},
        {"$1000000", OfferBox::kValid, 100},
        {"5000", OfferBox::kValid, 0},
        {"", OfferBox::kValid, 0},
        {"$", OfferBox::kValid, 0},
        {"$1,2,3,0000", OfferBox::kValid, 123},
        {"300,000,000", OfferBox::kValid, 30000},
        {"300,000,001", OfferBox::kExcessive, 0},
        {"0000000001", OfferBox::kExcessive, 0},
        {"999999999", OfferBox::kExcessive, 0},
        {"299,999,999", OfferBox::kValid, 29999},
        {"1$000", OfferBox::kInvalid, 0},
        {"$$1", OfferBox::kInvalid, 0},
        {"12a", OfferBox::kInvalid, 0},
        {" 100", OfferBox::kInvalid, 0},
        {"-100", OfferBox::kInvalid, 0},
    };
    for (const auto& c : cases) {
        // Units are checked only for valid boxes.
        const OfferBox box = ReadOfferBox(c.text);
        EXPECT_EQ(box.status, c.status) << c.text;
        if (c.status == OfferBox::kValid) {
            EXPECT_EQ(box.units, c.units) << c.text;
        }
    }
}

TEST(OfferBoxTest, ContractValueAndRookieUnits) {
    // An ask without a salaried season is worth its bonus over one year.
    EXPECT_EQ(ContractValue({100, 0, 0, 0, 0, 0, 0, 0, 0}, 0), 100);
    // The first season weighs 0.82 and the second 0.68: 0.82 x 200 = 164 and 0.68 x 200 = 136,
    // averaged over the two seasons to 150.
    EXPECT_EQ(ContractValue({0, 200, 200, 0, 0, 0, 0, 0, 0}, 2), (164 + 136) / 2);
    const struct {
        int round, slot, units;
    } picks[] = {{1, 1, 15},  {1, 3, 15},  {1, 4, 13}, {1, 5, 13}, {1, 6, 12}, {1, 9, 12},
                 {1, 10, 10}, {1, 14, 10}, {1, 15, 9}, {1, 19, 9}, {1, 20, 8}, {1, 25, 8},
                 {1, 26, 8},  {1, 27, 7},  {1, 42, 7}, {2, 15, 7}, {2, 16, 6}, {3, 1, 3},
                 {4, 30, 2},  {5, 2, 2},   {6, 1, 1},  {7, 40, 1}};
    // The round is passed zero-based and the slot one-based; units fall from 15 at the top of
    // round one to 1 by round six.
    for (const auto& c : picks)
        EXPECT_EQ(trade::RookieUnits(c.round - 1, c.slot), c.units) << c.round << "/" << c.slot;

    // Team 3 picks first, team 0 (the GM's) second; the GM owns team 3's first-round pick and his own
    // third-round pick; everything else belongs to others.
    CGameInfo g;
    g[gi::kTeamCount] = 4;
    for (int r = 0; r < gi::kDraftRounds; ++r)
        for (int t = 0; t < 4; ++t) g.PickOwner(r, t) = t == 0 ? 1 : t;
    const int order[] = {3, 0, 1, 2};
    for (int s = 0; s < 4; ++s) g.DraftOrder(0, s) = order[s];
    g.PickOwner(0, 3) = 0;
    g.PickOwner(2, 0) = 0;
    // Team 3's first-round pick sits in slot 1, worth 15, and the GM's own third-round pick adds
    // 3.
    EXPECT_EQ(RookieUnits(g, 0), 15 + 3);
}

TEST_F(PlayerSalTest, OpensWithTheAskTheCurrentContractAndTheCapRoom) {
    const int own = l.Add(kHuman + 1, kPosWR);  // $1,000,000 this season, two seasons left
    // The third season is empty, so the fourth one's 70 stays off the current column.
    l.P(own)[pl::kSalary + 3] = 70;             // a fourth season after an unpaid third is not shown
    Run(
        [&](S& d) {
            EXPECT_EQ(d.Caption(), "First1 Last1  WR");
            EXPECT_EQ(d.GetDlgItemText(S::kCurrentHeadingId), "Current Salary");
            EXPECT_EQ(d.GetDlgItemText(S::kFirstCurrentId), "$400,000");  // 2 x $200,000
            EXPECT_EQ(d.GetDlgItemText(S::kFirstCurrentId + 1), "$800,000");
            EXPECT_EQ(d.GetDlgItemText(S::kFirstCurrentId + 2), "$900,000");
            EXPECT_EQ(d.GetDlgItemText(S::kFirstCurrentId + 3), "");
            EXPECT_EQ(d.GetDlgItemText(S::kFirstCurrentId + 4), "");
            // Room: $100,000,000 less the GM's payroll of $1,000,000.
            EXPECT_EQ(d.GetDlgItemText(S::kCapRoomId), "$99,000,000");
            // The stage is DraftComplete, so no rookie reserve comes off the room.
            EXPECT_EQ(d.m_capRoomAfterRookies, d.m_capRoom);
            EXPECT_EQ(d.GetDlgItemText(S::kFirstRequestingId), texts::MoneyText(d.m_pOffer[0]));
            for (int r = 0; r < S::kRows; ++r)
                EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + r),
                          texts::MoneyText(d.m_pOffer[static_cast<std::size_t>(r)]));
            EXPECT_GE(d.m_askYears, 1);
            // Twelve characters just fit $300,000,000, the largest valid amount, in its money
            // form.
            EXPECT_EQ(d.Item<ui::Edit>(S::kFirstOfferId).GetLimitText(), 12);
        },
        own);
    Run([&](S& d) {
        EXPECT_EQ(d.GetDlgItemText(S::kCurrentHeadingId), "");  // a free agent has no current contract
        EXPECT_EQ(d.GetDlgItemText(S::kFirstCurrentId), "");
    });
}

TEST_F(PlayerSalTest, TheRookieReserveCountsOnlyWhileTheDraftIsAhead) {
    // Every pick of every round is the GM's: 122 units of the $500,000 minimum.
    const struct {
        int stage;
        bool reserved;
    } cases[] = {{kStageFreeAgency, true},     {kStageDraftMayBegin, true}, {kStageDraftUnderWay, true},
                 {kStageDraftComplete, false}, {kStageRegular, false},      {kStageExhibition, false}};
    for (const auto& c : cases) {
        l.G()[gi::kStage] = c.stage;
        Run([&](S& d) {
            // 10000 units are $100,000,000, the whole room with no payroll on the GM's team.
            EXPECT_EQ(d.m_capRoom, 10000) << c.stage;
            // 122 picks at 50 units make 6100 units, $61,000,000, held back only while the draft
            // is still ahead.
            EXPECT_EQ(d.m_capRoomAfterRookies, c.reserved ? 10000 - 122 * 50 : 10000) << c.stage;
        });
    }
    l.G()[gi::kStage] = kStageFreeAgency;
    Run([&](S& d) {
        // A first season of 5000 units costs $50,000,000 and leaves 5000 units, below the 6100
        // reserved, so the answer names both amounts.
        EXPECT_EQ(
            Submit(d, {0, 5000, 0, 0, 0, 0, 0, 0}),
            "You need to leave $61,000,000 in room under the salary cap for players you acquire in the amateur draft. This contract would cost $50,000,000 under the salary cap, leaving only $50,000,000 for your rookies.");
    });
    // More than the cap allows, with the hint once the room is below two minimum salaries.
    const struct {
        int cap;
        const char* text;
    } rooms[] = {
        {10,
         "This contract would cost $5,000,000 under the salary cap. You don't have enough cap room to make that offer."},
        {9,
         "This contract would cost $5,000,000 under the salary cap. You don't have enough cap room to make that offer. You might need to release some expensive veterans to make room for a full roster."}};
    // The two cap values straddle the point where the hint about releasing veterans is added; the
    // $5,000,000 offer is too much under either.
    for (const auto& c : rooms) {
        l.G()[gi::kStage] = kStageDraftComplete;
        l.G()[gi::kSalaryCap] = c.cap;
        Run([&](S& d) { EXPECT_EQ(Submit(d, {0, 500, 0, 0, 0, 0, 0, 0}), c.text); });
    }
}

TEST_F(PlayerSalTest, FaultyBoxesAreAnsweredAndRepaired) {
    Run([&](S& d) {
        const auto ask = d.m_pOffer;
        // A valid first box and a faulty second one: the faulty box is refilled with the ask while
        // the valid one keeps what was typed, and no offer counts as read.
        d.Item<ui::Edit>(S::kFirstOfferId).UserSetText("2,000,000");
        d.Item<ui::Edit>(S::kFirstOfferId + 1).UserSetText("12x");
        d.Click(S::kSubmitId);
        const auto& shown = l.host.Messages().back();
        EXPECT_EQ(shown.text, "Please select a valid value to offer this player");
        EXPECT_EQ(shown.caption, "Invalid Contract Offer");
        EXPECT_EQ(shown.style, ui::MbOk);
        // The box read before keeps its new amount; the faulty one shows its last good one.
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId), "$2,000,000");
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + 1), texts::MoneyText(ask[1]));
        EXPECT_EQ(d.m_offerRead, 0);

        // An excessive amount gets its own answer and resets every box to the ask, the earlier
        // valid one included.
        d.Item<ui::Edit>(S::kFirstOfferId + 2).UserSetText("1234567890");
        d.Click(S::kSubmitId);
        EXPECT_EQ(
            l.host.Messages().back().text,
            "Please select a valid amount to offer this player. Values of more than $300,000,000 are excessive.");
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId), texts::MoneyText(ask[0]));  // the dialog was reset
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + 2), texts::MoneyText(ask[2]));
    });
}

TEST_F(PlayerSalTest, ArrowsStepOneRowByTenThousandWithinTheLimits) {
    Run([&](S& d) {
        // Each arrow click moves its row by one unit, $10,000, and the spin control returns to
        // kSpinRest afterwards, so it never reaches a limit of its own.
        auto& bonusArrows = d.Item<ui::Spin>(S::kFirstSpinId);
        d.Item<ui::Edit>(S::kFirstOfferId).UserSetText("$1,500,000");
        bonusArrows.UserUp();
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId), "$1,510,000");
        EXPECT_EQ(bonusArrows.GetPos(), S::kSpinRest);
        bonusArrows.UserDown();
        bonusArrows.UserDown();
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId), "$1,490,000");
        EXPECT_EQ(bonusArrows.GetPos(), S::kSpinRest);

        auto& lastArrows = d.Item<ui::Spin>(S::kFirstSpinId + 7);
        // The row cannot go below $0 or above $300,000,000, and stepping one row leaves the others
        // as they were.
        lastArrows.UserDown();
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + 7), "$0");
        d.Item<ui::Edit>(S::kFirstOfferId + 7).UserSetText("300,000,000");
        lastArrows.UserUp();
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + 7), "$300,000,000");
        lastArrows.UserDown();
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + 7), "$299,990,000");
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId), "$1,490,000");  // the other rows stay
    });
}

// The answers come out in this order of checks: a first-season salary, no skipped years, no drop
// below 80 % of the year before (799 against 1000), the 50-unit minimum (49 fails), then a longest
// term that grows with the salary level: 60 units allow two years, 300 three, 800 four, and 1600
// or more five.
TEST_F(PlayerSalTest, OffersAreCheckedInOrder) {
    const struct {
        const char* what;
        Offer offer;
        const char* answer;
    } cases[] = {
        {"no first season",
         {500, 0, 100, 0, 0, 0, 0, 0},
         "You must offer my client a valid salary for the first season."},
        {"a skipped year",
         {0, 100, 100, 0, 100, 0, 0, 0},
         "You can not skip years when offering my client a salary."},
        {"a drop below 80 %", {0, 1000, 799, 0, 0, 0, 0, 0}, kDrop},
        {"below the minimum",
         {0, 60, 60, 49, 0, 0, 0, 0},
         "You must offer my client a salary of at least the league minimum of $500,000."},
        {"three years, cheap",
         {0, 60, 60, 60, 0, 0, 0, 0},
         "My client is reluctant to sign more than a two-year deal at this salary level."},
        {"four years",
         {0, 300, 300, 300, 300, 0, 0, 0},
         "My client is reluctant to sign more than a three-year deal at this salary level."},
        {"five years",
         {0, 800, 800, 800, 800, 800, 0, 0},
         "My client is reluctant to sign more than a four-year deal at this salary level."},
        {"six years",
         {0, 1600, 1600, 1600, 1600, 1600, 1600, 0},
         "My client is reluctant to sign more than a five-year deal at this salary level. The future may bring riches beyond imagination."},
        {"seven years",
         {0, 1700, 1700, 1700, 1700, 1700, 1700, 1700},
         "My client is reluctant to sign more than a five-year deal at this salary level. The future may bring riches beyond imagination."},
    };
    // Each case runs in its own dialog on the same fixture player, and every answer is a warning
    // with only an OK button.
    for (const auto& c : cases)
        Run([&](S& d) {
            EXPECT_EQ(Submit(d, c.offer), c.answer) << c.what;
            EXPECT_EQ(l.host.Messages().back().style, ui::MbOk | ui::MbIconWarning) << c.what;
        });
    // The minimum-salary answer resets the boxes to the ask.
    Run([&](S& d) {
        // After the minimum-salary answer the fourth box shows the ask again, not the 49 units
        // just typed.
        Submit(d, {0, 60, 60, 49, 0, 0, 0, 0});
        EXPECT_EQ(d.GetDlgItemText(S::kFirstOfferId + 3), texts::MoneyText(d.m_pOffer[3]));
        EXPECT_NE(d.GetDlgItemText(S::kFirstOfferId + 3), "$490,000");
    });
    // A grudge refuses whatever the offer.
    l.P(player)[pl::kGrudge] = 3;
    // The grudge answer comes before the first-season check, since an all-zero offer would
    // otherwise fail that check first.
    Run([&](S& d) { EXPECT_EQ(Submit(d, {0, 0, 0, 0, 0, 0, 0, 0}), kGrudge); });
}

TEST_F(PlayerSalTest, ARaiseOfHalfIsFineAndADropToEightyPercentToo) {
    // Both offers are far below the ask: the back-loaded one says so, the other is simply too low.
    l.P(player)[pl::kCapCharge] = 4000;
    // A cap charge of 4000 units puts the ask far above these offers, so only the answer text
    // tells them apart.
    Run([&](S& d) {
        // 300 is exactly 1.5 x 200, not back-loaded, while 301 is; 800 is exactly 80 % of 1000,
        // not a drop, while 799 is.
        EXPECT_EQ(Submit(d, {0, 200, 300, 0, 0, 0, 0, 0}), kRejected);
        l.P(player)[pl::kDemandPercent] = 100;
        EXPECT_EQ(Submit(d, {0, 200, 301, 0, 0, 0, 0, 0}), kBackLoaded);
        EXPECT_EQ(l.P(player)[pl::kDemandPercent], 100);  // a back-loaded offer changes nothing
        EXPECT_EQ(Submit(d, {0, 1000, 800, 0, 0, 0, 0, 0}), kRejected);
        EXPECT_EQ(Submit(d, {0, 1000, 799, 0, 0, 0, 0, 0}), kDrop);
    });
    // Back-loading lowers the value by the whole raise: an offer worth the ask before it falls short.
    l.P(player)[pl::kCapCharge] = 1000;
    l.P(player)[pl::kDemandPercent] = 100;
    Run([&](S& d) {
        const int ask = d.m_askValue;
        // Two seasons: s and 1.5 x s + 2 with a bonus that makes up the rest of twice the ask.
        const int s = 200;
        const int second = s * 3 / 2 + 2;
        // The bonus makes the weighted sum twice the ask over two seasons: 0.82 x 200 is 164 and
        // 0.68 x 302 truncates to 205. The second season's raise of 102 over 200 is more than
        // half.
        const int bonus = 2 * ask - static_cast<int>(0.82 * s) - static_cast<int>(0.68 * second);
        ASSERT_GT(bonus, second + s);
        EXPECT_EQ(Submit(d, {bonus, s, second, 0, 0, 0, 0, 0}), kBackLoaded);
    });
}

TEST_F(PlayerSalTest, AnswersFollowTheDemandAndTheDifficulty) {
    // Below 80 % the demand rises from 100 to 104; from 80 % to under 95 % it rises to 101; from
    // 95 % it stays at 100. Bonus-heavy offers get the wording that asks for salary instead of
    // bonus, and only a full-value offer is accepted.
    const struct {
        int percent;  // of the ask's value the offer is worth (the threshold exactly), less `under`
        int under;
        bool bonusHeavy;
        const char* answer;
        int demandAfter;
    } cases[] = {
        {80, 1, false, kRejected, 104},
        {80, 0, false,
         "Your offer is on the right track, but my client is looking for a much bigger bonus in order to sign.",
         101},
        {80, 0, true,
         "Your offer includes a nice signing bonus, but my client is looking for a much bigger salary in order to sign.",
         101},
        {90, 1, false,
         "Your offer is on the right track, but my client is looking for a much bigger bonus in order to sign.",
         101},
        {90, 0, false,
         "Your offer is close to what we seek, but my client is looking for a bigger bonus in order to sign.",
         101},
        {90, 0, true,
         "Your offer includes a nice signing bonus, but my client is looking for a bigger salary in order to sign.",
         101},
        {95, 0, false,
         "Your offer is very close to what we're looking for. My client would like a little more in the form of a higher signing bonus. You're welcome to continue negotiations.",
         100},
        {95, 0, true,
         "Your offer is very close to what we're looking for. My client would like a little more in the form of a higher salary. You're welcome to continue negotiations.",
         100},
        {100, 1, false,
         "Your offer is very close to what we're looking for. My client would like a little more in the form of a higher signing bonus. You're welcome to continue negotiations.",
         100},
        {100, 0, false, kAccepted, 100},
    };
    l.P(player)[pl::kCapCharge] = 1000;
    for (const auto& c : cases) {
        l.P(player)[pl::kDemandPercent] = 100;
        // c.answer is compared as a pointer, which holds because the table stores the kAccepted
        // constant itself; No to the acceptance keeps the player unsigned.
        if (c.answer == kAccepted) l.host.OnMessage(kAccepted, ui::IdNo);
        Run([&](S& d) {
            // The product goes through long long so a large ask cannot overflow before the
            // division.
            const int value =
                static_cast<int>(static_cast<long long>(d.m_askValue) * c.percent / 100) - c.under;
            EXPECT_EQ(Submit(d, Worth(value, c.bonusHeavy)), c.answer) << c.percent << " " << c.under;
        });
        // The demand is checked only after answers other than acceptance.
        if (c.answer != kAccepted) {
            EXPECT_EQ(l.P(player)[pl::kDemandPercent], c.demandAfter) << c.percent;
        }
    }
}

TEST_F(PlayerSalTest, DifficultyMovesTheValueAnOfferMustReach) {
    l.P(player)[pl::kCapCharge] = 1000;
    int ask[3] = {};
    std::array<int, 9> asked[3] = {};
    for (int difficulty : {0, 1, 2}) {
        l.G()[gi::kDifficulty] = difficulty;
        Run([&](S& d) {
            // m_askValue is the value an offer must reach; m_pOffer is the asking contract shown.
            ask[difficulty] = d.m_askValue;
            asked[difficulty] = d.m_pOffer;
        });
    }
    EXPECT_EQ(asked[0], asked[1]);  // the asking contract shown is the same
    EXPECT_EQ(asked[2], asked[1]);
    // Difficulty 0 takes 90 % of the normal value and difficulty 2 takes 105 %, truncated to int.
    EXPECT_EQ(ask[0], static_cast<int>(ask[1] * 0.9));
    EXPECT_EQ(ask[2], static_cast<int>(ask[1] * 1.05));

    // At difficulty 0 the two milder rejections leave the demand alone; the harshest still raises it.
    l.G()[gi::kDifficulty] = 0;
    Run([&](S& d) {
        const long long a = d.m_askValue;
        // 85 % and 92 % of the ask draw the two milder rejections.
        Submit(d, Worth(static_cast<int>(a * 85 / 100), false));
        EXPECT_EQ(l.P(player)[pl::kDemandPercent], 100);
        Submit(d, Worth(static_cast<int>(a * 92 / 100), false));
        EXPECT_EQ(l.P(player)[pl::kDemandPercent], 100);
        EXPECT_EQ(Submit(d, Worth(static_cast<int>(a * 50 / 100), false)), kRejected);
        EXPECT_EQ(l.P(player)[pl::kDemandPercent], 104);
        // The next offer lowers a demand above 100 to 100 before judging it.
        l.host.OnMessage(kAccepted, ui::IdNo);
        EXPECT_EQ(Submit(d, Worth(static_cast<int>(a), false)), kAccepted);
    });
}

TEST_F(PlayerSalTest, SayingNoBuildsAGrudgeThatEndsTheTalksInTheSameDialog) {
    // A grudge of 1 and a demand of 90 start the talks; two No answers are queued, one for each
    // acceptance below.
    l.P(player)[pl::kGrudge] = 1;
    l.P(player)[pl::kDemandPercent] = 90;
    l.host.OnMessage(kAccepted, ui::IdNo);
    l.host.OnMessage(kAccepted, ui::IdNo);
    const int signedIt = Run([&](S& d) {
        // At demand 90 an offer of 90 % of the ask is accepted; saying No raises the demand to 100
        // and adds one to the grudge.
        EXPECT_EQ(Submit(d, Worth(d.m_askValue * 90 / 100, false)), kAccepted);
        EXPECT_EQ(l.P(player)[pl::kDemandPercent], 100);
        EXPECT_EQ(l.P(player)[pl::kGrudge], 2);
        // The same offer is no longer enough: it must reach the full ask now.
        EXPECT_NE(Submit(d, Worth(d.m_askValue * 90 / 100, false)), kAccepted);
        EXPECT_EQ(Submit(d, Worth(d.m_askValue, false)), kAccepted);
        EXPECT_EQ(l.P(player)[pl::kGrudge], 3);
        // At grudge 3 even the full ask gets the grudge answer, and the dialog stays open for more
        // offers.
        EXPECT_EQ(Submit(d, Worth(d.m_askValue, false)), kGrudge);
        EXPECT_TRUE(d.IsOpen());
    });
    // No signing happened, so the player is still a free agent.
    EXPECT_EQ(signedIt, 0);
    EXPECT_EQ(l.P(player)[pl::kTeam], kTeamCodeFreeAgent);
}

TEST_F(PlayerSalTest, SigningWritesTheContractTheMoneyAndTheLog) {
    const struct {
        const char* what;
        int teamCode, contract, experience, type, otherTeam;
    } cases[] = {
        {"free agent", kTeamCodeFreeAgent, kContractSigned, 5, kTransSignedFreeAgent, kTeamCodeFreeAgent - 1},
        {"own veteran", kHuman + 1, kContractExpired, 5, kTransResigned, kHuman},
        {"own youngster", kHuman + 1, kContractExpired, 4, kTransNewContract, kHuman},
        {"another team's veteran", kOther + 1, kContractExpired, 6, kTransUnrestricted, kOther},
        {"own extension", kHuman + 1, kContractSigned, 5, kTransNewContract, 77},
    };
    for (const auto& c : cases) {
        CardLeague m;
        m.host.AllowAnyMessage();
        m.G()[gi::kStage] = kStageDraftComplete;
        // A team-mate wearing 81 makes that number taken on the GM's team, so a newcomer wearing
        // 81 must get another.
        const int mate = m.Add(kHuman + 1, kPosWR);
        m.P(mate)[pl::kUniform] = 81;
        const int i = m.Add(c.teamCode, kPosWR);
        m.P(i)[pl::kContractStatus] = c.contract;
        m.P(i)[pl::kExperience] = c.experience;
        m.P(i)[pl::kUniform] = 81;
        // Slot 0 is preset to 77 in the other-team field; the own-extension case expects it left
        // as it was.
        m.G().Transaction(0)[tr::kOtherTeam] = 77;
        S dlg;
        dlg.m_pPlayers = m.players.data();
        dlg.m_playerCount = static_cast<int>(m.players.size());
        dlg.m_pGameInfo = m.info.get();
        dlg.m_playerIndex = i;
        std::array<int, 9> offer{};
        m.host.OnDialogOnce(S::IDD, [&](ui::Dialog& d) {
            offer = static_cast<S&>(d).m_pOffer;
            // Submitting the unchanged ask is accepted, and AllowAnyMessage's Yes finalises the
            // contract.
            d.Click(S::kSubmitId);
        });
        dlg.DoModal();
        ASSERT_EQ(dlg.m_signed, 1) << c.what;
        const PlayerRecord& p = m.P(i);
        // Offer index 0 is the bonus and index 1 the first season; each later season with a salary
        // adds a year.
        int years = 1;
        for (int k = 2; k <= 7; ++k) years += offer[static_cast<std::size_t>(k)] > 0;
        for (int k = 0; k < 7; ++k)
            EXPECT_EQ(p[pl::kSalary + k], offer[static_cast<std::size_t>(k + 1)]) << c.what;
        EXPECT_EQ(p[pl::kContractYears], years) << c.what;
        // The bonus is spread evenly over the years with integer division, and the cap charge adds
        // the first season's salary.
        EXPECT_EQ(p[pl::kBonus], offer[0] / years) << c.what;
        EXPECT_EQ(p[pl::kCapCharge], p[pl::kBonus] + p[pl::kSalary]) << c.what;
        // An expired contract becomes Signed; any other status is kept.
        EXPECT_EQ(p[pl::kContractStatus], c.contract == kContractExpired ? kContractSigned : c.contract)
            << c.what;
        EXPECT_EQ(p[pl::kTeam], kHuman + 1) << c.what;
        if (c.teamCode != kHuman + 1) {
            EXPECT_NE(p[pl::kUniform], 81) << c.what;  // a newcomer gets a free number
        }
        // The whole bonus is booked at once to the GM's bonus finances.
        EXPECT_EQ(m.G().Finance(kFinBonuses, kHuman), offer[0]) << c.what;
        // The old contract's bonus still to be charged (two seasons of $200,000) becomes dead money.
        const bool oldBonus = c.teamCode != kTeamCodeFreeAgent;
        // Dead money takes two slots per team, at 2 x team and the one after it.
        EXPECT_EQ(m.G()[gi::kDeadMoney + 2 * kHuman], oldBonus ? 20 : 0) << c.what;
        EXPECT_EQ(m.G()[gi::kDeadMoney + 2 * kHuman + 1], oldBonus ? 20 : 0) << c.what;
        const std::int32_t* e = m.G().Transaction(0);
        EXPECT_EQ(e[tr::kType], c.type) << c.what;
        EXPECT_EQ(e[tr::kTeam], kHuman) << c.what;
        // The other-team field holds the player's former team code less one: the GM's team for his
        // own players, kOther for the other team's, and kTeamCodeFreeAgent - 1 for a free agent.
        EXPECT_EQ(e[tr::kOtherTeam], c.otherTeam) << c.what;
        EXPECT_EQ(e[tr::kLastName], p[pl::kLastName]) << c.what;
        EXPECT_EQ(e[tr::kPosition], kPosWR) << c.what;
    }
}

}  // namespace
