// League events: the suspension lottery and its mail, junk mail, the computer teams' stadium plans
// and the stadium votes with their tally.
#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "fixtures/ScratchFolder.h"
#include "platform/Crt.h"
#include "platform/NameLibrary.h"
#include "season/FreeAgencyFixture.h"
#include "season/LeagueEventsMail.h"
#include "support/SeasonFixture.h"

namespace {

using fa_fixture::SmallLeague;
using season_fixture::DrawScript;
using season_fixture::RawFor;

// The raw draw that makes RandomInRange(lo, hi) give `value`.
int Raw(int value, int lo, int hi) {
    // The draw is offset from the range's low end and the range's size is passed as hi - lo + 1:
    // Raw(3, 0, 9) asks RawFor for 3 out of 10, and Raw(150, 150, 250) asks for 0 out of 101.
    return RawFor(value - lo, hi - lo + 1);
}

// Scripted raw draws first, then the low end of every range.
class ScriptThenLow {
public:
    // The lambda captures this and reads raws_. raws_ is declared before source_, so the queue
    // exists before the source is installed and outlives it, since members are destroyed in
    // reverse order. Once the script runs out, every draw gets 0.
    explicit ScriptThenLow(std::initializer_list<int> raws)
        : raws_(raws), source_([this] {
              if (raws_.empty()) return 0;
              const int r = raws_.front();
              raws_.pop_front();
              return r;
          }) {}

private:
    std::deque<int> raws_;
    sys::ScopedRandSource source_;
};

// Three teams, with six first and six last names written to library files in the scratch folder.
// The suspension mail below expects First1 Last1 of City1 Nick1. The base is built before folder,
// but folder is ready before the body uses its path.
struct EventLeague : SmallLeague {
    EventLeague() : SmallLeague(3) {
        const std::filesystem::path first = folder.path() / "first", last = folder.path() / "last";
        std::vector<sys::NameLibrary::Entry> firsts, lasts;
        for (int i = 0; i < 6; ++i) {
            firsts.push_back({200 + i, "First" + std::to_string(i)});
            lasts.push_back({100 + i, "Last" + std::to_string(i)});
        }
        sys::WriteNameLibrary(first, firsts);
        sys::WriteNameLibrary(last, lasts);
        view.m_firstNamesDll = first;
        view.m_lastNamesDll = last;
        for (int t = 0; t < 3; ++t) {
            view.m_cities[static_cast<std::size_t>(t)] = "City" + std::to_string(t);
            view.m_nicknames[static_cast<std::size_t>(t)] = "Nick" + std::to_string(t);
        }
    }
    turf::test::ScratchFolder folder;
};

// Only a verdict of 1 from the 0..3 draw suspends the player. Each pass builds a fresh league, so
// one pass's status, mail or log cannot leak into the next.
TEST(SuspensionTest, OneTimeInFourTheDrawnPlayerIsSuspendedWithAMail) {
    for (int verdict : {1, 0, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "the 1-in-4 draw gives " << verdict);
        EventLeague league;
        league.view.m_optNoEMail = 1;  // suppression stops junk mail only
        league.Add(kTeamCodeFreeAgent, kPosQB, 500, 6, 0);
        const int player = league.Add(1, kPosRB, 500);
        league.Add(0, kPosRB, 500);
        // When the player is suspended, the lottery's first pick is entry 0, the free agent added
        // first, so the script supplies a second pick of entry 1. The trailing 0..5 draw is read
        // only on this path.
        std::initializer_list<int> suspended = {Raw(0, 0, 2), Raw(1, 0, 2), Raw(3, 0, 9), Raw(verdict, 0, 3),
                                                Raw(2, 0, 5)};
        // A spared run consumes just three draws: the pick, the 0..9 draw and the verdict.
        std::initializer_list<int> spared = {Raw(1, 0, 2), Raw(3, 0, 9), Raw(verdict, 0, 3)};
        DrawScript script(verdict == 1 ? suspended : spared);  // a free agent is drawn again
        league.view.RunSuspensionEvent();
        const PlayerRecord& p = league.Player(player);
        EXPECT_EQ(p[pl::kRosterStatus], verdict == 1 ? kRosterSuspended : kRosterActive);
        EXPECT_EQ(p[pl::kSuspendedBefore], verdict == 1 ? 1 : 0);
        EXPECT_EQ(league.view.m_eMailWaiting, verdict == 1 ? 1 : 0);
        // The mail and transaction checks apply only to the suspended run.
        if (verdict != 1) continue;
        EXPECT_EQ(league.view.m_eMail.from, "Turfwright");
        EXPECT_EQ(league.view.m_eMail.subject, "Police Beat");
        EXPECT_EQ(
            league.view.m_eMail.body,
            "Turfwright has suspended First1 Last1\r\nof the City1 Nick1 for off-field conduct*.\r\n\r\n"
            "The player tested positive for tobacco use, in violation of\r\nthe league's strict anti-smoking policy.\r\n\r\nThe suspension will last one full season.\r\n\r\n* - Players are not rated for off-field conduct. Suspensions\r\nare entirely random in Turfwright.\r\n");
        // Suspension leaves exactly one transaction, of the suspended type, charged to the
        // player's team 1.
        const auto log = league.Log();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0][tr::kType], kTransSuspended);
        EXPECT_EQ(log[0][tr::kTeam], 1);
    }
}

// A league whose only player is a free agent runs the event with no scripted draws and sends
// nothing.
TEST(SuspensionTest, NobodyOnATeamMeansNoSuspension) {
    EventLeague league;
    league.Add(kTeamCodeFreeAgent, kPosQB, 500, 6, 0);
    DrawScript script({});
    league.view.RunSuspensionEvent();
    EXPECT_EQ(league.view.m_eMailWaiting, 0);
}

TEST(SuspensionTest, PreviouslySuspendedPlayersHoldOneTicketEach) {
    EventLeague league;
    const int before = league.Add(2, kPosS, 500);
    league.Player(before)[pl::kSuspendedBefore] = 1;
    league.Add(0, kPosS, 500);
    // Lottery: [before, drawn x 10]; entry 0 is the previously suspended player.
    DrawScript script({Raw(1, 0, 1), Raw(0, 0, 10), Raw(1, 0, 3), Raw(5, 0, 5), Raw(7, 0, 50)});
    league.view.RunSuspensionEvent();
    EXPECT_EQ(league.Player(before)[pl::kRosterStatus], kRosterSuspended);
    // The verdict draw of 1 suspends, as in the first test. The last two draws, 5 and 7, are the
    // arguments from which the expected reason text is rebuilt.
    EXPECT_NE(league.view.m_eMail.body.find("The player " + std::string(SuspensionReason(5, 7))),
              std::string::npos);
}

// With 5 as the first argument, second values 0, 5 and 8 through 50 select different wordings.
// Every first value 0..5 paired with 0, 6, 7 or 8 must end with a blank line and mention the
// league's policy.
TEST(SuspensionReasonTest, TheSecondDrawPicksAJokeOrAssault) {
    EXPECT_NE(SuspensionReason(5, 0).find("anti-karaoke"), std::string_view::npos);
    EXPECT_NE(SuspensionReason(5, 5).find("anti-bad golf"), std::string_view::npos);
    for (int m : {8, 30, 50}) EXPECT_NE(SuspensionReason(5, m).find("for assault"), std::string_view::npos);
    for (int k = 0; k < 6; ++k)
        for (int m : {0, 6, 7, 8}) {
            const std::string_view r = SuspensionReason(k, m);
            EXPECT_TRUE(r.ends_with(".\r\n\r\n")) << k << " " << m;
            EXPECT_NE(r.find("the league's strict"), std::string_view::npos) << k << " " << m;
        }
}

// With the 0..10 draw at 5, an unsuppressed run makes a second 0..13 draw; mail 13 carries the
// stadium subject. A suppressed run scripts only the first draw. A first draw of 4 sends nothing
// even without suppression.
TEST(JunkMailTest, SuppressionStopsJunkMail) {
    for (int suppressed : {0, 1}) {
        SmallLeague league(2);
        league.view.m_optNoEMail = suppressed;
        std::initializer_list<int> raws = {Raw(5, 0, 10), Raw(13, 0, 13)};
        DrawScript script(suppressed ? std::initializer_list<int>{Raw(5, 0, 10)} : raws);
        league.view.SendJunkEMail();
        EXPECT_EQ(league.view.m_eMailWaiting, suppressed ? 0 : 1);
        if (!suppressed) {
            EXPECT_EQ(league.view.m_eMail.subject, "I can build your stadium");
        }
    }
    SmallLeague league(2);
    DrawScript script({Raw(4, 0, 10)});
    league.view.SendJunkEMail();
    EXPECT_EQ(league.view.m_eMailWaiting, 0);
}

// Each junk mail must fit in an 80-character sender and subject and a body under 4000. It must end
// in CRLF and have every newline preceded by a carriage return, which also rules out a newline at
// index 0.
TEST(JunkMailTest, EveryMailFitsItsSlot) {
    EXPECT_TRUE(JunkMailOf(0).body.starts_with("Hello, I'm Tolvane\r\n\r\n"));
    for (int j = 0; j < kJunkMailCount; ++j) {
        const JunkMail& m = JunkMailOf(j);
        EXPECT_LE(m.sender.size(), 80u);
        EXPECT_LE(m.subject.size(), 80u);
        EXPECT_LT(m.body.size(), 4000u);
        EXPECT_TRUE(m.body.ends_with("\r\n")) << j;
        for (std::size_t k = 0; k < m.body.size(); ++k)
            if (m.body[k] == '\n') {
                EXPECT_TRUE(k > 0 && m.body[k - 1] == '\r') << j;
            }
    }
}

// The cases are boundary pairs: at age 12 a draw of 17 builds and 18 does nothing. At age 40, 25
// does nothing and 26 renovates. At age 41, 29 builds, 30 through 35 do nothing and 36 renovates.
// A made plan is left in state 2.
TEST(StadiumPlanTest, AgeAndTheDrawDecideThePlan) {
    struct Case {
        int age, draw;
        int kind;  // 0 no plan, 1 renovation, 2 new stadium
    };
    const Case cases[] = {{11, 0, 0},  {12, 17, 2}, {12, 18, 0}, {40, 25, 0}, {40, 26, 1},
                          {41, 29, 2}, {41, 30, 0}, {41, 35, 0}, {41, 36, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "age " << c.age << ", draw " << c.draw);
        SmallLeague league(2);  // team 1 is the human's and plans nothing here
        StadiumRecord& s = league.view.m_pStadiums[0];
        s[sd::kYearOpened] = 2001 - c.age;
        s[sd::kType] = 2;
        s[sd::kCapacity] = 600;
        s[sd::kPublicSupport] = 60;
        s[sd::kCostFactor] = 10;
        // The human's team has a stadium opened in 1900, yet must still come out with no plan.
        league.view.m_pStadiums[1][sd::kYearOpened] = 1900;
        ScriptThenLow draws({Raw(c.draw, 0, 99)});
        league.view.PlanComputerStadiums();
        EXPECT_EQ(s[sd::kPlanKind], c.kind);
        EXPECT_EQ(s[sd::kPlanState], c.kind ? 2 : 0);
        EXPECT_EQ(league.view.m_pStadiums[1][sd::kPlanState], 0);
    }
}

TEST(StadiumPlanTest, CostPublicMoneyAndApprovalChance) {
    SmallLeague league(2);
    StadiumRecord& s = league.view.m_pStadiums[0];
    s[sd::kYearOpened] = 1960;
    s[sd::kType] = 3;
    s[sd::kCapacity] = 850;  // no more seats
    s[sd::kLuxuryBoxes] = 100;
    s[sd::kClubSeats] = 50;
    s[sd::kFanLoyalty] = 47;
    s[sd::kPublicSupport] = 61;
    s[sd::kCostFactor] = 7;
    // Renovation; 50 more boxes; public share 40; the chance drawn at its top.
    ScriptThenLow draws({Raw(50, 0, 99), Raw(150, 150, 250), Raw(40, 0, 40), 32767});
    league.view.PlanComputerStadiums();
    EXPECT_EQ(s[sd::kPlanKind], 1);
    EXPECT_EQ(s[sd::kPlanCompletionYear], 2004);
    EXPECT_EQ(s[sd::kPlanType], 3);
    EXPECT_EQ(s[sd::kPlanCapacity], 850);
    EXPECT_EQ(s[sd::kPlanLuxuryBoxes], 150);
    // ((0 + 0 + 3 x 50 + 0 + 450) x 7) x 0.6 / 100 = 25; public money 25 x 40 / 10.
    EXPECT_EQ(s[sd::kPlanMoney], 100);
    // 40 + 10 + 4 x 2 + 30 = 88, drawn from 78..98, capped at 90.
    EXPECT_EQ(s[sd::kPlanSupport], 90);

    // Clearing the plan state lets the same stadium plan again. With public support cut to 9, the
    // same renovation draw yields an approval chance of 0.
    s[sd::kPlanState] = 0;
    s[sd::kPublicSupport] = 9;
    ScriptThenLow again({Raw(50, 0, 99)});
    league.view.PlanComputerStadiums();
    EXPECT_EQ(s[sd::kPlanSupport], 0);
}

// In both cases the first tally line's count is the first tally draw times 100 plus the second:
// 5120 and 34 give 512,034, and 6000 and 0 give 600,000. That count belongs to the side that won,
// listed first.
TEST(StadiumVoteTest, TheHumansTallyInGroupsOfThreeDigits) {
    struct Case {
        int chance, draw;
        bool passed;
        std::initializer_list<int> tally;  // the draws after the vote's own
        const char* lines;
    };
    const Case cases[] = {
        {60,
         0,
         true,
         {Raw(5120, 5000, 9999), Raw(34, 0, 99), Raw(0, -1000, 1000)},
         "In Favor:   512,034  -  52.9%\r\nRejected:   455,710  -  47.1%\r\n"},
        {20,
         99,
         false,
         {Raw(6000, 5000, 9999), Raw(0, 0, 99), Raw(0, -1000, 1000)},
         "Rejected:   600,000  -  59.2%\r\nIn Favor:   414,000  -  40.8%\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "chance " << c.chance);
        SmallLeague league(2);
        league.Info()[gi::kDifficulty] = 1;
        StadiumRecord& s = league.view.m_pStadiums[1];  // the human's
        s[sd::kPlanState] = 2;
        s[sd::kPlanKind] = 2;
        s[sd::kPlanCompletionYear] = 2006;
        s[sd::kPlanSupport] = c.chance;
        s[sd::kPlanMoney] = 77;
        s[sd::kFanLoyalty] = 50;
        std::vector<int> raws = {Raw(c.draw, 0, 99)};
        raws.insert(raws.end(), c.tally.begin(), c.tally.end());
        std::size_t next = 0;
        // Draws are replayed in order and then fall back to 0. The check that next reaches the end
        // proves the vote consumed exactly the scripted draws, no more and no fewer.
        sys::ScopedRandSource source([&] { return next < raws.size() ? raws[next++] : 0; });
        league.view.HoldStadiumVotes();
        EXPECT_EQ(next, raws.size());
        // A passed vote moves the plan to state 1 and keeps its money. A failed one zeroes the
        // money and costs one point of fan loyalty, 50 to 49.
        EXPECT_EQ(s[sd::kPlanState], c.passed ? 1 : 0);
        EXPECT_EQ(s[sd::kPlanMoney], c.passed ? 77 : 0);
        EXPECT_EQ(s[sd::kFanLoyalty], c.passed ? 50 : 49);
        const std::string& body = league.view.m_eMail.body;
        EXPECT_TRUE(body.starts_with("Your proposal for new stadium construction was\r\n")) << body;
        EXPECT_NE(body.find(c.passed ? "scheduled to begin in 2006!\r\n" : "The issue failed.\r\n"),
                  std::string::npos);
        EXPECT_TRUE(body.ends_with(std::string("Here's the final vote tally:\r\n\r\n") + c.lines)) << body;
        EXPECT_EQ(league.view.m_eMail.subject, "Stadium Vote");
    }
}

// Team 0 is computer-run: with support 100 even the top draw of 99 passes, and no mail is queued.
TEST(StadiumVoteTest, AComputerTeamsVoteSendsNoMail) {
    SmallLeague league(2);
    league.view.m_pStadiums[0][sd::kPlanState] = 2;
    league.view.m_pStadiums[0][sd::kPlanSupport] = 100;  // certain
    DrawScript script({Raw(99, 0, 99)});
    league.view.HoldStadiumVotes();
    EXPECT_EQ(league.view.m_pStadiums[0][sd::kPlanState], 1);
    EXPECT_EQ(league.view.m_eMailWaiting, 0);
}

// The percentage arrives in tenths, so 529 prints as 52.9% and 500 as 50.0%. The group after the
// comma is zero-padded, so 500007 prints as 500,007.
TEST(VoteTallyTest, ThousandsKeepTheirLeadingZeros) {
    EXPECT_EQ(VoteTallyLine("In Favor:   ", 512034, 529), "In Favor:   512,034  -  52.9%\r\n");
    EXPECT_EQ(VoteTallyLine("Rejected:   ", 500007, 500), "Rejected:   500,007  -  50.0%\r\n");
}

}  // namespace
