// A game's attendance and gate: demand from records, stars, prices, market and loyalty; the bookings
// of tickets and suites; the loyalty wear of dear tickets; stadium records that hold no seats.
#include <gtest/gtest.h>

#include "res/DialogTemplates.h"
#include "season/Simulate.h"
#include "support/EngineFixture.h"

namespace {

using engine_fixture::DrawTrace;
using engine_fixture::ScriptedDraws;

constexpr int kHome = 0;
constexpr int kVisitor = 1;

// A week board over two teams and a handful of players, its stadium that of the worked example: opened
// 1990, 70,000 seats, 100 luxury boxes, 5,000 club seats, loyalty 60, competition 50, cost factor 20,
// family income 300, tickets $30/40/50/60, club seats 20, luxury boxes 100.
class Attendance : public ::testing::Test {
protected:
    Attendance() {
        dlg.m_pStadiums = stadiums;
        dlg.m_pGameInfo = &info;
        dlg.m_pSchedule = &schedule;
        dlg.m_pPlayers = players;
        dlg.m_playerCount = kPlayers;
        info[gi::kYear] = 1998;
        info[gi::kWeek] = 8;
        info[gi::kDifficulty] = 1;
        StadiumRecord& s = stadiums[kHome];
        s[sd::kYearOpened] = 1990;
        s[sd::kCapacity] = 700;
        s[sd::kLuxuryBoxes] = 100;
        s[sd::kClubSeats] = 50;
        s[sd::kFanLoyalty] = 60;
        s[sd::kCompetition] = 50;
        s[sd::kCostFactor] = 20;
        s[sd::kFamilyIncome] = 300;
        s[sd::kPriceUpperDeck] = 30;
        s[sd::kPriceEndZone] = 40;
        s[sd::kPriceMezzanine] = 50;
        s[sd::kPriceSidelines] = 60;
        s[sd::kPriceClubSeat] = 20;
        s[sd::kPriceLuxuryBox] = 100;
        for (auto& p : players) {
            p[pl::kTeam] = 5;
            p[pl::kStar] = 1;  // stars of another team count for nobody
        }
    }

    // Records `won` wins and `lost` losses in the team's regular slots, then `playoffWins` playoff wins.
    void Record(int team, int won, int lost, int playoffWins = 0) {
        int slot = 0;
        for (int i = 0; i < won + lost; ++i) {
            std::int32_t* s = schedule.Slot(team, slot++);
            s[ss::kOwnScore] = i < won ? 24 : 10;
            s[ss::kOppScore] = i < won ? 10 : 24;
            s[ss::kRating] = 100;
        }
        for (int r = 0; r < playoffWins; ++r) {
            std::int32_t* s = schedule.PlayoffSlot(team, r);
            s[ss::kOwnScore] = 31;
            s[ss::kOppScore] = 3;
            s[ss::kRating] = 100;
        }
        // A tie and a game not played yet (its scores left over) count for neither side.
        std::int32_t* tie = schedule.Slot(team, slot++);
        tie[ss::kOwnScore] = tie[ss::kOppScore] = 17;
        tie[ss::kRating] = 150;
        std::int32_t* unplayed = schedule.Slot(team, slot);
        unplayed[ss::kOwnScore] = 40;
        unplayed[ss::kOppScore] = 0;
    }

    // The example's pairing: the home team 1-1, the visitor 2-0, one active star on each side, and
    // stars that do not count (on injured reserve, of a third team).
    void ExamplePairing() {
        Record(kHome, 1, 1);
        Record(kVisitor, 2, 0);
        players[0][pl::kTeam] = kHome;
        players[1][pl::kTeam] = kVisitor;
        players[2][pl::kTeam] = kHome;
        players[2][pl::kRosterStatus] = kRosterInjuredReserve;
        players[3][pl::kTeam] = kVisitor;
        players[3][pl::kStar] = 0;
    }

    int Tickets(int team) { return info.Finance(kFinTickets, team); }
    int Suites(int team) { return info.Finance(kFinSuites, team); }

    const bool templates_ = (res::RegisterDialogTemplates(), true);  // before the dialog is built
    static constexpr int kPlayers = 6;
    CGameInfo info;
    CSchedule schedule;
    StadiumRecord stadiums[kMaxTeams] = {};
    PlayerRecord players[kPlayers] = {};
    CSimulateDlg dlg;
};

TEST_F(Attendance, TheWorkedExampleBooksTheGateAndSuitesWithoutADraw) {
    ExamplePairing();
    info.Finance(kFinTickets, kHome) = 1000;  // bookings add to what the season holds
    DrawTrace trace;
    EXPECT_EQ(dlg.ComputeGameAttendance(kHome, kVisitor), 530);
    EXPECT_EQ(Tickets(kHome), 1233);
    EXPECT_EQ(Tickets(kVisitor), 41);
    EXPECT_EQ(Suites(kHome), 96);
    EXPECT_EQ(Suites(kVisitor), 0);
    EXPECT_EQ(info.Finance(kFinTickets, kHome, true), 0);  // last season's column stays
    EXPECT_EQ(stadiums[kHome][sd::kFanLoyalty], 60);
    EXPECT_TRUE(trace.Entries().empty());
}

// Interest clamps to 0..120 before it is scaled: a winless home team late in the season is as dull
// as no interest at all (fill 574), a playoff pairing of unbeaten teams reaches the cap (fill 894);
// playoff wins count.
TEST_F(Attendance, InterestClampsAtBothEnds) {
    struct Case {
        int week, homeWon, homeLost, homePlayoff, visitorWon, visitorLost, visitorPlayoff;
        int result, homeTickets, visitorTickets;
    };
    const Case cases[] = {
        {20, 0, 10, 0, 0, 5, 0, 411, 178, 31},   // I0 = 50 - 15 - 50 < 0
        {25, 10, 0, 2, 10, 0, 2, 627, 278, 49},  // I0 = 80 + 36 + 72 > 120
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.week);
        schedule = CSchedule();
        info.Finance(kFinTickets, kHome) = info.Finance(kFinTickets, kVisitor) = 0;
        info[gi::kWeek] = c.week;
        Record(kHome, c.homeWon, c.homeLost, c.homePlayoff);
        Record(kVisitor, c.visitorWon, c.visitorLost, c.visitorPlayoff);
        EXPECT_EQ(dlg.ComputeGameAttendance(kHome, kVisitor), c.result);
        EXPECT_EQ(Tickets(kHome), c.homeTickets);
        EXPECT_EQ(Tickets(kVisitor), c.visitorTickets);
    }
}

// Above a price index of 150 this game's loyalty suffers; above 225 one draw of 0..4 may wear the
// stored loyalty down by one (never below 5), which does not change this game's crowd.
TEST_F(Attendance, DearTicketsWearLoyaltyThroughOneDraw) {
    ExamplePairing();
    struct Case {
        int costFactor, loyalty, draw;  // draw -1: none expected
        int result, loyaltyAfter;
    };
    const Case cases[] = {
        {8, 60, -1, 347, 60},  // price index 187: local loyalty 53, no draw
        {5, 60, 0, 297, 60},   // price index 300: local loyalty 30
        {5, 60, 1, 297, 59},
        {5, 5, 1, 0, 5},  // result not checked: the stored loyalty stays at its floor
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.costFactor << "/" << c.loyalty << "/" << c.draw);
        stadiums[kHome][sd::kCostFactor] = c.costFactor;
        stadiums[kHome][sd::kFanLoyalty] = c.loyalty;
        DrawTrace trace;
        int result = 0;
        if (c.draw < 0) {
            result = dlg.ComputeGameAttendance(kHome, kVisitor);
            EXPECT_TRUE(trace.Entries().empty());
        } else {
            ScriptedDraws draws({{0, 4, c.draw}});
            result = dlg.ComputeGameAttendance(kHome, kVisitor);
            EXPECT_EQ(draws.Used(), 1);
            EXPECT_EQ(trace.Ranges(), std::vector<std::string>{"0-4"});
        }
        if (c.result > 0) {
            EXPECT_EQ(result, c.result);
        }
        EXPECT_EQ(stadiums[kHome][sd::kFanLoyalty], c.loyaltyAfter);
    }
}

// VR boxes: from 2020 to 2039 they sell 300 per mille better and luxury boxes 100 worse; from 2040
// luxury boxes lose 300 and the VR bonus ends.
TEST_F(Attendance, BoxRatesFollowTheYears) {
    ExamplePairing();
    stadiums[kHome][sd::kVrBoxes] = 20;
    stadiums[kHome][sd::kPriceVrBox] = 150;
    struct Case {
        int year, suites, result;
    };
    const Case cases[] = {{2019, 83 + 24, 526}, {2020, 73 + 30, 526}, {2040, 42 + 21, 515}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year);
        info[gi::kYear] = c.year;
        info.Finance(kFinSuites, kHome) = 0;
        EXPECT_EQ(dlg.ComputeGameAttendance(kHome, kVisitor), c.result);
        EXPECT_EQ(Suites(kHome), c.suites);
    }
}

// $9,999 tickets in a full house pass 2^31 dollars in a section: the gate of 626,937 thousand
// dollars (a tenth of 225, 163, 94 and 144 hundreds of seats at $9,999, and $1,000,000 of club seats)
// must not wrap.
TEST_F(Attendance, ThePriciestTicketsDoNotWrapTheGate) {
    Record(kHome, 10, 0, 2);
    Record(kVisitor, 10, 0, 2);
    info[gi::kWeek] = 25;
    info[gi::kDifficulty] = 0;
    StadiumRecord& s = stadiums[kHome];
    for (int f : {sd::kPriceUpperDeck, sd::kPriceEndZone, sd::kPriceMezzanine, sd::kPriceSidelines})
        s[f] = 9999;
    s[sd::kCostFactor] = 5000;  // a market where such prices are ordinary
    s[sd::kFanLoyalty] = 100;
    EXPECT_EQ(dlg.ComputeGameAttendance(kHome, kVisitor), 700);  // fill 1000
    EXPECT_EQ(Tickets(kHome), 626937 * 85 / 1000);
    EXPECT_EQ(Tickets(kVisitor), 626937 * 15 / 1000);
}

// Stadium records that only a damaged file holds: no seats at all, boxes that take more room than
// the stadium has, no market cost. No crowd, nothing booked, no draw, loyalty as it was.
TEST_F(Attendance, AStadiumWithoutSeatsOrMarketCostHoldsNoGame) {
    ExamplePairing();
    struct Case {
        const char* what;
        int capacity, clubSeats, luxuryBoxes, costFactor;
    };
    const Case cases[] = {
        {"no seats", 0, 0, 0, 20},
        {"boxes beyond the capacity", 10, 0, 100, 20},
        {"cost factor 0", 700, 50, 100, 0},
        {"negative cost factor", 700, 50, 100, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StadiumRecord& s = stadiums[kHome];
        s[sd::kCapacity] = c.capacity;
        s[sd::kClubSeats] = c.clubSeats;
        s[sd::kLuxuryBoxes] = c.luxuryBoxes;
        s[sd::kCostFactor] = c.costFactor;
        s[sd::kPriceUpperDeck] = 9999;  // would ask for a draw if the routine went on
        DrawTrace trace;
        EXPECT_EQ(dlg.ComputeGameAttendance(kHome, kVisitor), 0);
        EXPECT_TRUE(trace.Entries().empty());
        EXPECT_EQ(Tickets(kHome), 0);
        EXPECT_EQ(Tickets(kVisitor), 0);
        EXPECT_EQ(Suites(kHome), 0);
        EXPECT_EQ(s[sd::kFanLoyalty], 60);
    }
}

}  // namespace
