// Free agency: the finance shift, re-signing, franchise players, the signing rounds and the two
// Progress commands.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <span>

#include "platform/Crt.h"
#include "platform/TestHost.h"
#include "season/FreeAgency.h"
#include "season/FreeAgencyFixture.h"
#include "support/SeasonFixture.h"

namespace {

using fa_fixture::kMinSalary;
using fa_fixture::SmallLeague;
using season_fixture::DrawScript;
using season_fixture::RawFor;

constexpr int kLowest = 0;       // a raw draw that gives RandomInRange its low end
constexpr int kHighest = 32767;  // and its high end

// Every draw the same raw value.
struct ConstantDraws {
    // Every draw while the object lives returns raw, so a result does not depend on how many draws
    // the code makes.
    explicit ConstantDraws(int raw) : source([raw] { return raw; }) {}
    sys::ScopedRandSource source;
};

// Each team's finance blocks for this season move to last season and are zeroed; for t = 2, block
// 0 holds 201 before and 201 as last season after. Dead money takes two slots a team: the second
// slot's 30 + t moves into the first, and the second is cleared. This season's profit moves to
// last season and becomes 0.
TEST(FinanceShiftTest, ThisSeasonBecomesLastSeasonAndStartsFromNothing) {
    SmallLeague league(3);
    CGameInfo& info = league.Info();
    for (int t = 0; t < 3; ++t) {
        for (int b = 0; b < gi::kFinanceBlocks; ++b) info.Finance(b, t) = 100 * t + b + 1;
        info[gi::kDeadMoney + 2 * t] = 7;
        info[gi::kDeadMoney + 2 * t + 1] = 30 + t;
        info[gi::kProfitThisSeason + t] = -50 - t;
    }
    info.Finance(kFinFranchiseValue, 3) = 999;  // a team beyond the league is left alone
    league.view.ShiftFinanceHistory();
    for (int t = 0; t < 3; ++t) {
        for (int b = 0; b < gi::kFinanceBlocks; ++b) {
            EXPECT_EQ(info.Finance(b, t), 0);
            EXPECT_EQ(info.Finance(b, t, true), 100 * t + b + 1);
        }
        EXPECT_EQ(info[gi::kDeadMoney + 2 * t], 30 + t);
        EXPECT_EQ(info[gi::kDeadMoney + 2 * t + 1], 0);
        EXPECT_EQ(info[gi::kProfitLastSeason + t], -50 - t);
        EXPECT_EQ(info[gi::kProfitThisSeason + t], 0);
    }
    EXPECT_EQ(info.Finance(kFinFranchiseValue, 3), 999);
}

// A team with one player whose contract ran out; what his discounted contract charges this season
// when the cap is no obstacle.
int LearnCharge(int stage, int raw, int overall, int position = kPosQB, int experience = 6, int starts = 96) {
    // The cap of 100000 never blocks, and the player's 0-year contract has expired; the cap charge
    // returned is what the same player and draws cost in the cases that call this.
    SmallLeague league(2);
    league.Info()[gi::kStage] = stage;
    league.Info()[gi::kSalaryCap] = 100000;
    const int p = league.Add(0, position, overall, experience, 0);
    league.Player(p)[pl::kAllTimeStarts] = starts;
    ConstantDraws draws(raw);
    league.view.ReSignExpiringContracts();
    EXPECT_EQ(league.Player(p)[pl::kContractStatus], kContractSigned);
    return league.Player(p)[pl::kCapCharge];
}

// The reserve is counted in minimum salaries: 60 to 92 in free agency, and 4 to 24 once the draft
// is complete, with low raw draws giving the low end. A player is kept only while the room left
// after the reserve and his charge is above 8 * kMinSalary = 128: 129 keeps him, 128 does not.
TEST(ReSignTest, TheReserveAndTheCushionDecideWhetherAPlayerIsKept) {
    struct Case {
        int stage, raw, reserve, leftOver;
        bool kept;
    };
    const Case cases[] = {
        {kStageFreeAgency, kLowest, 60, 8 * kMinSalary + 1, true},
        {kStageFreeAgency, kLowest, 60, 8 * kMinSalary, false},
        {kStageFreeAgency, kHighest, 92, 8 * kMinSalary + 1, true},
        {kStageFreeAgency, kHighest, 92, 8 * kMinSalary, false},
        {kStageDraftComplete, kLowest, 4, 8 * kMinSalary + 1, true},
        {kStageDraftComplete, kHighest, 24, 8 * kMinSalary, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "stage " << c.stage << ", reserve " << c.reserve << ", left over " << c.leftOver);
        const int charge = LearnCharge(c.stage, c.raw, 560);
        // A charge of 32 or more keeps the player out of the cheap case that follows, where the
        // 128 cushion does not apply.
        ASSERT_GE(charge, 2 * kMinSalary);  // no cheap player: the cushion applies

        SmallLeague league(2);
        league.Info()[gi::kStage] = c.stage;
        const int p = league.Add(0, kPosQB, 560, 6, 0);
        // Dead money makes the room after the reserve exactly charge + leftOver.
        league.Info()[gi::kDeadMoney] = 10000 - c.reserve * kMinSalary - charge - c.leftOver;
        ConstantDraws draws(c.raw);
        league.view.ReSignExpiringContracts();
        const PlayerRecord& q = league.Player(p);
        EXPECT_EQ(q[pl::kContractStatus], c.kept ? kContractSigned : kContractExpired);
        EXPECT_EQ(q[pl::kContractYears] > 0, c.kept);
        if (c.kept) {
            EXPECT_EQ(q[pl::kTeam], 1);
            EXPECT_EQ(league.Log().at(0)[tr::kType], kTransResigned);
            // A re-signing books a bonus in team 0's finances.
            EXPECT_GT(league.Info().Finance(kFinBonuses, 0), 0);
        }
    }
}

TEST(ReSignTest, ACheapPlayerIsKeptInsideTheCushionWhileHisChargeFits) {
    // A guard in his third season who has never started asks little.
    const int charge = LearnCharge(kStageFreeAgency, kLowest, 520, kPosG, 3, 0);
    ASSERT_LT(charge, 2 * kMinSalary);
    for (int leftOver : {1, 0}) {
        SmallLeague league(2);
        league.Info()[gi::kStage] = kStageFreeAgency;
        const int p = league.Add(0, kPosG, 520, 3, 0);
        league.Player(p)[pl::kAllTimeStarts] = 0;
        league.Info()[gi::kDeadMoney] = 10000 - 60 * kMinSalary - charge - leftOver;
        ConstantDraws draws(kLowest);
        league.view.ReSignExpiringContracts();
        EXPECT_EQ(league.Player(p)[pl::kContractStatus], leftOver > 0 ? kContractSigned : kContractExpired)
            << "left over " << leftOver;
    }
}

// The star is added after the plain quarterback yet logged first; the plain veteran comes before
// the receiver in his third season, whose deal is logged as a new contract rather than a
// re-signing.
TEST(ReSignTest, AStarQuarterbackIsOfferedFirstAndAYoungPlayerGetsANewContract) {
    SmallLeague league(2);
    league.Info()[gi::kStage] = kStageFreeAgency;
    league.Info()[gi::kSalaryCap] = 100000;
    const int plain = league.Add(0, kPosQB, 580, 6, 0);
    const int star = league.Add(0, kPosQB, 580, 6, 0);
    const int young = league.Add(0, kPosWR, 590, 3, 0);
    league.Player(star)[pl::kStar] = 1;
    ConstantDraws draws(kLowest);
    league.view.ReSignExpiringContracts();
    const auto log = league.Log();
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0][tr::kLastName], league.Player(star)[pl::kLastName]);
    EXPECT_EQ(log[1][tr::kLastName], league.Player(plain)[pl::kLastName]);
    EXPECT_EQ(log[2][tr::kLastName], league.Player(young)[pl::kLastName]);
    EXPECT_EQ(log[2][tr::kType], kTransNewContract);  // three years or less
}

// Only the defensive end in his fifth season can be named; the expired kicker and punter, the
// receiver in his fourth season and the receiver under contract are passed over. Each case scripts
// exactly the draws it needs, and Draws() must match that count.
TEST(FranchiseDesignationTest, OnlyAVeteranOtherThanAKickerCanBeNamed) {
    struct Case {
        const char* what;
        bool eligible;
        std::initializer_list<int> raws;  // the slot draws, then the 1-in-4 refusal
        bool humanTeam;
        bool named;
    };
    const Case cases[] = {
        {"only kickers, punters and young players", false, {}, false, false},
        {"a veteran, the slot drawn again until it holds him",
         true,
         {RawFor(3, 5), RawFor(0, 5), RawFor(0, 4)},
         false,
         true},
        {"a veteran, but the team names nobody this year", true, {RawFor(0, 5), RawFor(1, 4)}, false, false},
        {"the human's team while the GM runs it", true, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SmallLeague league(3);
        // With this option at 0, the human's team 2 is run by the GM, which the last case shows
        // names nobody and draws nothing.
        league.view.m_optScoutsManage = 0;
        const int team = c.humanTeam ? 2 : 0;
        league.Add(team, kPosK, 620, 9, 0);
        league.Add(team, kPosP, 610, 9, 0);
        league.Add(team, kPosWR, 600, 4, 0);
        league.Add(team, kPosWR, 640, 8, 3);  // under contract
        const int veteran = c.eligible ? league.Add(team, kPosDE, 500, 5, 0) : -1;
        DrawScript script(c.raws);
        league.view.DesignateFranchisePlayers(team);
        int franchise = 0;
        for (const PlayerRecord& p : std::span(league.view.m_pPlayers.get(), league.view.m_playerCount))
            franchise += p[pl::kContractStatus] == kContractFranchise;
        EXPECT_EQ(franchise, c.named ? 1 : 0);
        if (c.named) {
            EXPECT_EQ(league.Player(veteran)[pl::kContractStatus], kContractFranchise);
            EXPECT_EQ(league.Log().at(0)[tr::kType], kTransFranchiseDesignated);
        }
        EXPECT_EQ(script.Draws(), static_cast<int>(c.raws.size()));
    }
}

// Five of the six linebacker salaries (10 to 60) count, including the free agents at k = 3 and 6
// with 30 and 60, while the 900 cornerback does not: (60 + 50 + 40 + 30 + 20) / 5 = 40. Dead money
// of 9960 lets the 40 fit; 9961 turns the signing into a release as a plain free agent.
TEST(FranchiseContractTest, TheAverageOfTheFiveBestPaidOrAPlainFreeAgent) {
    for (bool fits : {true, false}) {
        SCOPED_TRACE(fits ? "fits under the cap" : "breaks the cap");
        SmallLeague league(3);
        for (int k = 1; k <= 6; ++k)
            league.Add(k % 3 == 0 ? kTeamCodeFreeAgent : k % 3, kPosLB, 500, 6, 1, 10 * k);
        league.Add(1, kPosCB, 500, 6, 1, 900);  // another position does not count
        const int player = league.Add(0, kPosLB, 560, 7, 0);
        league.Player(player)[pl::kContractStatus] = kContractFranchise;
        league.Info()[gi::kDeadMoney] = fits ? 10000 - 40 : 10000 - 39;
        league.view.SignFranchisePlayer(player);
        const PlayerRecord& p = league.Player(player);
        const auto log = league.Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0][tr::kTeam], 0);
        if (fits) {
            EXPECT_EQ(log[0][tr::kType], kTransFranchiseContract);
            EXPECT_EQ(p[pl::kTeam], 1);
            EXPECT_EQ(p[pl::kSalary], (60 + 50 + 40 + 30 + 20) / 5);
            EXPECT_EQ(p[pl::kCapCharge], 40);
            EXPECT_EQ(p[pl::kContractYears], 1);
            EXPECT_EQ(p[pl::kBonus], 0);
        } else {
            EXPECT_EQ(log[0][tr::kType], kTransFranchiseReleased);
            EXPECT_EQ(p[pl::kTeam], kTeamCodeFreeAgent);
            EXPECT_EQ(p[pl::kContractStatus], kContractSigned);  // a plain free agent
            EXPECT_EQ(p[pl::kContractYears], 0);
        }
    }
}

// The first four traced draws are the teams' reserves and the next four their attempt counts.
// Rounds of one give every team 0 to 1. Rounds of three give 0 to 3, except team 1, which entered
// in 2001 and draws from 9 to 12.
TEST(SigningRoundTest, EachTeamDrawsItsAttemptsFromTheRoundSize) {
    struct Case {
        int roundSize;
        bool newTeam;
        int lo, hi;
    };
    const Case cases[] = {{1, false, 0, 1}, {1, true, 0, 1}, {3, false, 0, 3}, {3, true, 9, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "round of " << c.roundSize << (c.newTeam ? ", new team" : ""));
        SmallLeague league(4);
        league.Info()[gi::kStage] = kStageDraftMayBegin;
        if (c.newTeam) league.view.m_entryYear[1] = 2001;
        std::vector<DrawTraceEntry> trace;
        // s_drawTrace is a static pointer to this local vector, so it is cleared before the vector
        // goes out of scope.
        CLeagueLogic::s_drawTrace = &trace;
        sys::Srand(7);
        league.view.RunFreeAgentSignings(c.roundSize);
        CLeagueLogic::s_drawTrace = nullptr;
        ASSERT_GE(trace.size(), 8u);
        // Four reserves, then four attempt counts in team order.
        for (int t = 0; t < 4; ++t) {
            const DrawTraceEntry& d = trace[static_cast<std::size_t>(4 + t)];
            const bool drawnAsNew = c.newTeam && t == 1;
            EXPECT_EQ(d.args[0], drawnAsNew ? c.lo : 0) << "team " << t;
            EXPECT_EQ(d.args[1], drawnAsNew ? c.hi : c.roundSize) << "team " << t;
        }
    }
}

TEST(SigningRoundTest, VeteransWhoseContractsRanOutMoveWithTheRightTransaction) {
    SmallLeague league(3);
    league.Info()[gi::kStage] = kStageDraftMayBegin;
    league.Info()[gi::kSalaryCap] = 100000;
    // Add gives last names of 100 + index, unique here, so the last name identifies the player in
    // the log.
    std::map<int, int> teamOf;  // last-name id -> team index before the rounds
    std::set<int> mustStay;
    // Each team gets six expired veterans at three positions, plus one expired linebacker in his
    // fourth season and one cornerback under contract; neither of these two may move.
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 6; ++k) {
            const int p = league.Add(t, kPosWR + (k % 3), 560 + 5 * k, 5 + k % 3, 0);
            teamOf[league.Player(p)[pl::kLastName]] = t;
        }
        mustStay.insert(league.Add(t, kPosLB, 640, 4, 0));  // too young to be signed away
        mustStay.insert(league.Add(t, kPosCB, 640, 8, 2));  // still under contract
    }
    const std::vector<PlayerRecord> before(league.players);
    sys::Srand(11);
    // Twenty rounds of three with a fixed seed produce both kinds of move.
    for (int round = 0; round < 20; ++round) league.view.RunFreeAgentSignings(3);

    for (int p : mustStay) {
        EXPECT_EQ(league.Player(p)[pl::kTeam], before[static_cast<std::size_t>(p)][pl::kTeam]);
        EXPECT_EQ(league.Player(p)[pl::kContractStatus],
                  before[static_cast<std::size_t>(p)][pl::kContractStatus]);
    }
    int own = 0, away = 0;
    for (const auto& e : league.Log()) {
        // Releases are not checked; every other entry must name one of the veterans in teamOf, or
        // at() throws.
        if (e[tr::kType] == kTransReleased) continue;
        const int previous = teamOf.at(e[tr::kLastName]);
        if (e[tr::kType] == kTransResigned) {
            ++own;
            EXPECT_EQ(e[tr::kTeam], previous);
        } else {
            ++away;
            EXPECT_EQ(e[tr::kType], kTransUnrestricted);
            EXPECT_NE(e[tr::kTeam], previous);
        }
        // Whether kept or lost, the entry's other team is the one the player left.
        EXPECT_EQ(e[tr::kOtherTeam], previous);
    }
    EXPECT_GT(own, 0);
    EXPECT_GT(away, 0);
}

// ---------------------------------------------------------------------------------------------------
// The two Progress commands through the host.

struct CommandLeague : SmallLeague {
    // Four teams of eight have contracts of k % 4 years, so the players at k = 0 and 4 start
    // expired; the name libraries point at paths that do not exist.
    CommandLeague() : SmallLeague(4) {
        Info()[gi::kStage] = kStageOffSeason;
        for (int t = 0; t < 4; ++t)
            for (int k = 0; k < 8; ++k) Add(t, kPosQB + k, 520 + 4 * k, 6, k % 4);
        view.m_firstNamesDll = "/nonexistent/first";  // an offer to the human would fail loudly
        view.m_lastNamesDll = "/nonexistent/last";
    }
};

// No must leave the game info, every player and the mail flag as they were. Yes, with every
// contract of the human's team 3 expired, opens free agency with no offer to the human, uses the
// scripted answer and leaves no wait cursor open.
TEST(FreeAgencyCommandTest, NoChangesNothingAndYesOpensFreeAgency) {
    CommandLeague league;
    league.view.m_eMailWaiting = 1;
    const CGameInfo infoBefore = league.Info();
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnMessage(std::string(kFreeAgencyQuestion), ui::IdNo);
    league.view.OnProgressBeginFreeAgency();
    EXPECT_EQ(league.Info().v, infoBefore.v);
    for (int i = 0; i < league.view.m_playerCount; ++i)
        EXPECT_EQ(league.Player(i), league.players[static_cast<std::size_t>(i)]) << "player " << i;
    EXPECT_EQ(league.view.m_eMailWaiting, 1);

    host.OnMessage(std::string(kFreeAgencyQuestion), ui::IdYes);
    sys::Srand(5);
    league.view.m_optScoutsManage = 0;
    league.view.m_humanTeam = 3;
    league.Info()[gi::kHumanTeam] = 3;
    // No offer can reach the human: his team has nothing a computer team asks for.
    for (int i = 0; i < league.view.m_playerCount; ++i)
        if (league.Player(i)[pl::kTeam] == 4) league.Player(i)[pl::kContractYears] = 0;
    league.view.OnProgressBeginFreeAgency();
    EXPECT_EQ(league.Info()[gi::kStage], kStageFreeAgency);
    EXPECT_TRUE(host.UnusedAnswers().empty());
    EXPECT_EQ(host.WaitCursorDepth(), 0);
}

// A franchise defensive end on team 0 signs a one-year deal before the round, so his transaction
// is logged first; the mail flag is set only when mail is not suppressed, with the subject Amateur
// Draft.
TEST(AmateurDraftCommandTest, FranchisePlayersSignBeforeTheRoundAndTheMailFollowsTheOption) {
    for (int noMail : {0, 1}) {
        SCOPED_TRACE(noMail ? "mail suppressed" : "mail allowed");
        CommandLeague league;
        league.Info()[gi::kStage] = kStageFreeAgency;
        league.Info()[gi::kSalaryCap] = 100000;
        league.view.m_optNoEMail = noMail;
        const int franchise = league.Add(0, kPosDE, 600, 7, 0);
        league.Player(franchise)[pl::kContractStatus] = kContractFranchise;
        // Ten expired safeties spread over the four teams give the round players to sign.
        for (int k = 0; k < 10; ++k) league.Add(k % 4, kPosS, 580, 6, 0);  // for the round to sign
        ui::TestHost host;
        ui::ScopedHost scoped(host);
        sys::Srand(3);
        league.view.OnProgressBeginAmateurDraft();
        EXPECT_EQ(league.Info()[gi::kStage], kStageDraftMayBegin);
        const auto log = league.Log();
        ASSERT_FALSE(log.empty());
        EXPECT_EQ(log[0][tr::kType], kTransFranchiseContract);
        EXPECT_EQ(league.Player(franchise)[pl::kContractYears], 1);
        EXPECT_EQ(league.view.m_eMailWaiting, noMail ? 0 : 1);
        if (!noMail) {
            EXPECT_EQ(league.view.m_eMail.subject, "Amateur Draft");
        }
    }
}

}  // namespace
