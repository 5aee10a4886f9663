// The computer GMs' trades: needs, surplus and targets, rookie units, the pick walk, the offer to
// the human, the transfers and the quarterback shortage.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "season/FreeAgencyFixture.h"
#include "support/SeasonFixture.h"

namespace {

using fa_fixture::SmallLeague;
using season_fixture::DrawScript;
using season_fixture::RawFor;

// The overall rating that a perfect scout rates at `scouted` (0..100).
int Overall(int scouted) {
    return 375 + (5 * scouted + 1) / 2;
}

// Players under contract at every position of the team, as many as it needs there, rated `scouted`.
void FillNeeds(SmallLeague& league, int team, int scouted) {
    constexpr int kNeed[16] = {0, 2, 2, 1, 2, 3, 1, 2, 2, 1, 1, 2, 2, 3, 2, 2};
    for (int position = kPosQB; position <= kPosS; ++position)
        for (int k = 0; k < kNeed[position]; ++k) league.Add(team, position, Overall(scouted));
}

// Team 0: a quarterback seen at 100, one tight end at 0, three guards at `guards`, three of every
// other position at 60.
std::function<void(SmallLeague&)> TightEndAndGuards(int guards) {
    return [guards](SmallLeague& l) {
        l.Add(0, kPosQB, Overall(100));
        l.Add(0, kPosTE, Overall(0));
        for (int position = kPosRB; position <= kPosS; ++position)
            if (position != kPosTE)
                for (int k = 0; k < 3; ++k) l.Add(0, position, Overall(position == kPosG ? guards : 60));
    };
}

TEST(NeedPositionTest, TheWeakestPositionAsTheScoutSeesIt) {
    struct Case {
        const char* what;
        std::function<void(SmallLeague&)> roster;
        int need;
    };
    const Case cases[] = {
        {"no quarterback: -10",
         [](SmallLeague& l) {
             FillNeeds(l, 0, 20);
             for (int i = 0; i < l.view.m_playerCount; ++i)
                 if (l.Player(i)[pl::kPosition] == kPosQB) l.Player(i)[pl::kContractYears] = 0;
         },
         kPosQB},
        {"one tight end at 0, the second counted at 35, ties to the lower code", TightEndAndGuards(17),
         kPosTE},
        {"the guards below the tight ends", TightEndAndGuards(16), kPosG},
        {"never the punter or the kicker",
         [](SmallLeague& l) {
             FillNeeds(l, 0, 50);
             for (int i = 0; i < l.view.m_playerCount; ++i) {
                 const int position = l.Player(i)[pl::kPosition];
                 if (position == kPosP || position == kPosK) l.Player(i)[pl::kOverall] = Overall(0);
                 if (position == kPosQB) l.Player(i)[pl::kOverall] = Overall(100);
             }
         },
         kPosRB},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallLeague league(2);
        c.roster(league);
        league.Add(1, kPosC, Overall(0));  // another team's player does not count
        EXPECT_EQ(league.view.FindNeedPosition(0), c.need);
    }
}

TEST(SurplusAndTargetTest, ThePlayerJustPastTheKeepCount) {
    SmallLeague league(2);
    // Team 0's quarterbacks are its strongest position and it holds exactly the two it keeps.
    const int qbBest = league.Add(0, kPosQB, Overall(95));
    const int qbSecond = league.Add(0, kPosQB, Overall(90));
    for (int k = 0; k < 3; ++k) league.Add(0, kPosWR, Overall(60 + k));
    league.Add(0, kPosK, Overall(100));  // never the surplus position
    EXPECT_EQ(league.view.FindSurplusPlayer(0), qbSecond);
    (void)qbBest;

    // Team 1 holds three receivers, the keep count: the least valuable is the target; with two, none.
    const int wrs[] = {league.Add(1, kPosWR, Overall(70)), league.Add(1, kPosWR, Overall(40)),
                       league.Add(1, kPosWR, Overall(80))};
    EXPECT_EQ(league.view.FindTradeTarget(0, kPosWR, 1), wrs[1]);
    league.Player(wrs[0])[pl::kContractYears] = 0;
    EXPECT_EQ(league.view.FindTradeTarget(0, kPosWR, 1), -1);
    EXPECT_EQ(league.view.FindSurplusPlayer(1), -1);  // two receivers under contract: none to spare
}

TEST(RookieUnitsTest, UnitsFollowThePickNumberAndTheTradedPicks) {
    struct Case {
        int slot;  // the team's place in the draft order
        int units;
    };
    // Round 1 by pick number, then 7 or 6 in round 2, and 3 + 2 + 2 + 1 + 1.
    const Case cases[] = {{0, 15 + 7 + 9}, {2, 15 + 7 + 9}, {3, 13 + 7 + 9}, {14, 9 + 7 + 9}, {15, 9 + 6 + 9},
                          {19, 8 + 6 + 9}, {25, 8 + 6 + 9}, {26, 7 + 6 + 9}, {29, 7 + 6 + 9}};
    SmallLeague league(30);
    for (const Case& c : cases)
        EXPECT_EQ(league.view.RookieCapUnits(c.slot, -1, -1, -1, -1), c.units) << "pick " << c.slot + 1;
    // Giving the first-round pick away and receiving team 0's.
    EXPECT_EQ(league.view.RookieCapUnits(26, 26, -1, 0, -1), 15 + 6 + 9);
    // A used pick belongs to nobody.
    league.Info().PickOwner(6, 26) = kNoTeam;
    EXPECT_EQ(league.view.RookieCapUnits(26, -1, -1, -1, -1), 7 + 6 + 8);
}

// A league whose team 0 wants a quarterback of the human's team 3 and can pay with any of its picks.
struct OfferLeague : SmallLeague {
    OfferLeague() : SmallLeague(4) {
        for (int k = 0; k < 3; ++k) Player(Add(0, kPosDE, Overall(90)))[pl::kStar] = 1;  // its surplus
        Add(0, kPosQB, Overall(30));
        wanted = Add(3, kPosQB, Overall(70));
        Add(3, kPosQB, Overall(90));
        Info().PickOwner(0, 2) = 0;  // team 0 holds the third pick of round 1 besides its own
        const std::filesystem::path first = folder.path() / "first", last = folder.path() / "last";
        sys::WriteNameLibrary(first, {{Player(wanted)[pl::kFirstName], "Sam"}});
        sys::WriteNameLibrary(last, {{Player(wanted)[pl::kLastName], "Quill"}});
        view.m_firstNamesDll = first;
        view.m_lastNamesDll = last;
        view.m_cities[0] = "Harbor City";
        view.m_nicknames[0] = "Gulls";
    }
    turf::test::ScratchFolder folder;
    int wanted = -1;
};

TEST(TradeOfferTest, TheEarliestPickAloneIsOfferedAndTheOfferTakesSlotOne) {
    OfferLeague league;
    CGridletView& v = league.view;
    v.PostEvent("Tolvane", "Make Money Fast", "1\r\n");
    v.PostEvent("Cynthia", "Please Call Me", "2\r\n");
    ASSERT_EQ(v.m_eMail2Waiting, 1);

    EXPECT_EQ(v.AttemptTrade(0, 3, 1, 1), 0);
    EXPECT_EQ(v.m_pendingTrade.pending, 1);
    EXPECT_EQ(v.m_pendingTrade.proposingTeam, 0);
    EXPECT_EQ(v.m_pendingTrade.playerAsked, league.wanted);
    EXPECT_EQ(v.m_pendingTrade.offeredItem1, v.m_playerCount + 0);  // round 1, the first slot
    EXPECT_EQ(v.m_pendingTrade.offeredItem2, -1);
    EXPECT_EQ(v.m_eMail.from, "Harbor City Gulls");
    EXPECT_EQ(v.m_eMail.subject, "Trade Offer");
    EXPECT_EQ(
        v.m_eMail.body,
        "We are interested in trading for\r\nSam Quill.\r\n\r\nPlease click the View Trade button to see the\r\noffer and respond to it.\r\n");
    EXPECT_EQ(v.m_eMail.hasAction, 1);
    EXPECT_EQ(v.m_eMail2Waiting, 0);
    // Nothing changed hands: the human answers later.
    EXPECT_EQ(league.Player(league.wanted)[pl::kTeam], 4);
    EXPECT_EQ(league.Info().PickOwner(0, 0), 0);
    EXPECT_TRUE(league.Log().empty());
}

TEST(TradeOfferTest, DrawingTheHumansOwnTeamMakesNoOffer) {
    OfferLeague league;
    DrawScript script({RawFor(3, 4)});
    league.view.OfferTradeToHuman();
    EXPECT_EQ(script.Draws(), 1);
    EXPECT_EQ(league.view.m_eMailWaiting, 0);
}

TEST(TransferTest, APlayerTakesHisSalaryAndLeavesBonusAndPlayedWeeksBehind) {
    struct Case {
        int week;
        int paid;  // of a salary of 170
    };
    const Case cases[] = {{1, 0}, {5, 0}, {9, 40}, {22, 170}, {26, 170}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "week " << c.week);
        SmallLeague league(3);
        league.Info()[gi::kWeek] = c.week;
        const int p = league.Add(0, kPosLB, 520, 6, 3, 170);
        league.Player(p)[pl::kBonus] = 10;
        league.view.TransferPlayer(p, 0, 2);
        const PlayerRecord& q = league.Player(p);
        EXPECT_EQ(q[pl::kTeam], 3);
        EXPECT_EQ(q[pl::kSalary], 170 - c.paid);
        EXPECT_EQ(q[pl::kCapCharge], 170 - c.paid);
        EXPECT_EQ(q[pl::kBonus], 0);
        EXPECT_EQ(league.Info()[gi::kDeadMoney + 0], 10 + c.paid);
        EXPECT_EQ(league.Info()[gi::kDeadMoney + 1], 20);
        const auto log = league.Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0][tr::kType], kTransTraded);
        EXPECT_EQ(log[0][tr::kTeam], 2);
        EXPECT_EQ(log[0][tr::kOtherTeam], 0);
    }
}

TEST(TransferTest, APickChangesOwnerAndIsLoggedByItsRound) {
    SmallLeague league(3);
    league.view.TransferPick(4 * 100 + 1, 1, 2);
    EXPECT_EQ(league.Info().PickOwner(4, 1), 2);
    const auto log = league.Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0][tr::kType], kTransPickTraded);
    EXPECT_EQ(log[0][tr::kLastName], 5);
    EXPECT_EQ(log[0][tr::kTeam], 2);
    EXPECT_EQ(log[0][tr::kOtherTeam], 1);
}

TEST(ComputerTradeTest, AnAcceptedTradeMovesTheSurplusTheEarliestPickAndTheTarget) {
    SmallLeague league(3);
    league.view.m_optScoutsManage = 0;
    // Team 0 has no quarterback and three defensive ends; team 1 keeps two of its three quarterbacks.
    const int spare = league.Add(0, kPosDE, Overall(40));
    league.Add(0, kPosDE, Overall(45));
    league.Add(0, kPosDE, Overall(50));
    league.Add(1, kPosQB, Overall(95));
    const int target = league.Add(1, kPosQB, Overall(60));
    league.Add(1, kPosQB, Overall(55));
    ASSERT_EQ(league.view.AttemptTrade(0, 1, 1, 0), 0);
    EXPECT_EQ(league.Player(target)[pl::kTeam], 1);
    EXPECT_EQ(league.Player(spare)[pl::kTeam], 2);
    EXPECT_EQ(league.Info().PickOwner(0, 0), 1);  // round 1, team 0's own first slot
    for (int r = 1; r < gi::kDraftRounds; ++r) EXPECT_EQ(league.Info().PickOwner(r, 0), 0);
    const auto log = league.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0][tr::kType], kTransTraded);
    EXPECT_EQ(log[1][tr::kType], kTransPickTraded);
    EXPECT_EQ(log[2][tr::kType], kTransTraded);
    EXPECT_EQ(log[2][tr::kTeam], 0);
    EXPECT_EQ(log[2][tr::kOtherTeam], 1);
}

TEST(QuarterbackShortageTest, ASignedQuarterbackReplacesTheWeakestOfThree) {
    for (int listed : {2, 3}) {
        SCOPED_TRACE(testing::Message() << listed << " quarterbacks");
        SmallLeague league(3);
        league.view.m_optScoutsManage = 0;
        for (int t = 1; t < 3; ++t) league.Add(t, kPosQB, Overall(80));
        std::vector<int> qbs;
        for (int k = 0; k < listed; ++k) qbs.push_back(league.Add(0, kPosQB, Overall(40 - 5 * k)));
        const int freeAgent = league.Add(kTeamCodeFreeAgent, kPosQB, Overall(70), 6, 0);
        sys::Srand(9);
        league.view.FixQuarterbackShortage();
        EXPECT_EQ(league.Player(freeAgent)[pl::kTeam], 1);
        for (int k = 0; k < listed; ++k) {
            const bool released = listed == 3 && k == 2;
            EXPECT_EQ(league.Player(qbs[static_cast<std::size_t>(k)])[pl::kTeam],
                      released ? kTeamCodeFreeAgent : 1)
                << "quarterback " << k;
        }
    }
}

TEST(QuarterbackShortageTest, NoFreeQuarterbackSignsNobodyAndPlayerZeroIsReal) {
    SmallLeague league(2);
    league.view.m_optScoutsManage = 0;
    const int freeAgent = league.Add(kTeamCodeFreeAgent, kPosQB, Overall(70), 6, 0);
    ASSERT_EQ(freeAgent, 0);
    league.view.FixQuarterbackShortage();
    EXPECT_EQ(league.Player(0)[pl::kTeam], 1);
    league.view.FixQuarterbackShortage();  // nobody left to sign
    EXPECT_EQ(league.Log().size(), 1u);
}

}  // namespace
