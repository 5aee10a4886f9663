// The betting board: lines, the rows of a week, amounts typed and stepped, storing and moving bets,
// played weeks read-only, and Place Bets and the week board's Betting button on a played league.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "fixtures/PlayedLeague.h"
#include "info/Betting.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"

namespace {

using D = CBettingDlg;

TEST(BettingLine, FavouriteAndPoints) {
    const struct {
        int visitor, home;
        bool visitorFavourite;
        int points;
    } cases[] = {
        {80, 50, true, 2},   // 16 points past the home edge
        {60, 50, false, 0},  // "E" for the home team
        {64, 50, false, 0},  // exactly 14 points: still the home team
        {69, 50, true, 0},   // 1 to 5 points past it: the visitor at "E"
        {44, 50, false, 3},  // 20 / 5.7
        {0, 99, false, 19},  // the widest line
    };
    for (const auto& c : cases) {
        const D::Line line = D::GameLine(c.visitor, c.home);
        EXPECT_EQ(line.visitorFavourite, c.visitorFavourite) << c.visitor << " at " << c.home;
        EXPECT_EQ(line.points, c.points) << c.visitor << " at " << c.home;
    }
}

// Four teams; in week 6 team 1 visits team 0 and team 2 visits team 3; in week 7 team 0 visits team 2.
class BettingBoard : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterDialogTemplates();
        Game(1, 0, 6, 4);
        Game(2, 3, 6, 4);
        Game(0, 2, 7, 5);
        strength = {50, 44, 50, 50};  // team 1 at team 0: the home team by 3; team 2 at team 3 by 2
    }
    void Game(int visitor, int home, int week, int slot) {
        std::int32_t* v = schedule.Slot(visitor, slot);
        std::int32_t* h = schedule.Slot(home, slot);
        v[ss::kWeek] = h[ss::kWeek] = week;
        v[ss::kAway] = 1;
        v[ss::kOpponent] = home + 1;
        h[ss::kOpponent] = visitor + 1;
    }
    static void Play(std::int32_t* a, std::int32_t* b, int scoreA, int scoreB) {
        a[ss::kOwnScore] = b[ss::kOppScore] = scoreA;
        a[ss::kOppScore] = b[ss::kOwnScore] = scoreB;
        a[ss::kRating] = b[ss::kRating] = 150;
    }
    // Runs the board opened on `week` with a script.
    int Run(int week, std::function<void(D&)> script) {
        host.OnDialogOnce(D::IDD, [script](ui::Dialog& d) { script(static_cast<D&>(d)); });
        D board;
        board.m_week = week;
        board.m_pSchedule = &schedule;
        board.m_teamCount = 4;
        board.m_teamFullNames = {"Ashford Lions", "Brookvale Hawks", "Carrow Giants", "Dunmore Rams"};
        for (int t = 0; t < 4; ++t)
            board.m_strength[static_cast<std::size_t>(t)] = strength[static_cast<std::size_t>(t)];
        return board.DoModal();
    }
    int Bet(int team, int slot) { return schedule.Slot(team, slot)[ss::kBet]; }
    static void Step(D& d, int row, int times, bool up = true) {
        for (int k = 0; k < times; ++k) {
            auto& spin = d.Item<ui::Spin>(D::SpinId(row));
            up ? spin.UserUp() : spin.UserDown();
        }
    }

    CSchedule schedule;
    std::array<int, 4> strength{};
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

TEST_F(BettingBoard, OpensOnTheWeekWithLinesAndEmptyRowsHidden) {
    Run(6, [](D& d) {
        EXPECT_EQ(d.Caption(), "Betting Summary - Week 1");
        EXPECT_EQ(d.m_gameCount, 2);
        EXPECT_EQ(d.GetDlgItemText(D::VisitorId(0)), "Brookvale Hawks");
        EXPECT_EQ(d.GetDlgItemText(D::HomeId(0)), "at  Ashford Lions (-3)");
        EXPECT_EQ(d.GetDlgItemText(D::HomeId(1)), "at  Dunmore Rams (-2)");
        EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)), "$0");
        EXPECT_FALSE(d.Item(D::AmountId(0)).IsEnabled());  // no side picked yet
        EXPECT_FALSE(d.Item(D::VisitorId(2)).IsVisible());
        EXPECT_FALSE(d.Item(D::kPreviousWeekId).IsEnabled());
        EXPECT_TRUE(d.Item(ui::IdOk).IsEnabled());
        // The next week is upcoming: names only, no bets taken.
        d.Click(D::kNextWeekId);
        EXPECT_EQ(d.Caption(), "Betting Summary - Week 2");
        EXPECT_EQ(d.GetDlgItemText(D::VisitorId(0)), "Ashford Lions");
        EXPECT_FALSE(d.Item(D::AmountId(0)).IsVisible());
        EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());
        d.Click(ui::IdCancel);
    });
}

TEST_F(BettingBoard, BetCodesCarryTheLineForFavouriteAndUnderdog) {
    // Home favourite by 3: 4 units on the home team store 17 x 100 + 4, on the visitor 23 x 100 + 4.
    Run(6, [](D& d) {
        d.Click(D::HomeId(0));
        Step(d, 0, 4);
        d.Click(ui::IdOk);
    });
    EXPECT_EQ(Bet(0, 4), 1704);
    EXPECT_EQ(Bet(1, 4), 0);
    // Reopened, the bet comes back on its side; moving it clears the home slot.
    Run(6, [](D& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(D::HomeId(0)), 1);
        EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)), "$40,000");
        d.Click(D::VisitorId(0));
        EXPECT_EQ(d.IsDlgButtonChecked(D::HomeId(0)), 0);
        d.Click(ui::IdOk);
    });
    EXPECT_EQ(Bet(0, 4), 0);
    EXPECT_EQ(Bet(1, 4), 2304);
    // A line of 0 gives 20 on either side; an amount of 0 withdraws the bet.
    strength = {50, 44, 64, 50};  // team 2 at team 3: exactly the home edge
    Run(6, [](D& d) {
        d.Click(D::VisitorId(1));
        Step(d, 1, 4);
        Step(d, 0, 9, false);  // the spinner stops at 0
        d.Click(ui::IdOk);
    });
    EXPECT_EQ(Bet(2, 4), 2004);
    EXPECT_EQ(Bet(0, 4), 0);
    EXPECT_EQ(Bet(1, 4), 0);
}

TEST_F(BettingBoard, TypedAmounts) {
    const struct {
        const char* typed;
        const char* message;  // null: accepted
        int units;
    } cases[] = {
        {"10000", nullptr, 1},
        {"10,000", nullptr, 1},
        {"$10,000", nullptr, 1},
        {"$15,000", nullptr, 1},
        {"$100,000", nullptr, 10},
        {"", nullptr, 0},
        {"$0", nullptr, 0},
        {"$100,001", "Please select a valid amount to bet. Values of more than $100,000 are excessive.", 3},
        {"123456789012345",
         "Please select a valid amount to bet. Values of more than $100,000 are excessive.", 3},
        {"$9,999", "Please select a valid amount to bet. Values of less than $10,000 are too small.", 3},
        {"10 000", "Please select a valid amount to bet", 3},
        {"1.5", "Please select a valid amount to bet", 3},
        {"-10000", "Please select a valid amount to bet", 3},
        {"10000$", "Please select a valid amount to bet", 3},
    };
    for (const auto& c : cases) {
        if (c.message) host.OnMessage(c.message, ui::IdOk);
        Run(6, [&c](D& d) {
            d.Click(D::VisitorId(0));
            Step(d, 0, 3);
            d.Item<ui::Edit>(D::AmountId(0)).UserSetText(c.typed);
            if (c.message) {
                d.Click(ui::IdOk);  // refused: the board stays open, the box shows the pending amount
                EXPECT_FALSE(d.HasEnded()) << c.typed;
                EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)), "$30,000") << c.typed;
                d.Click(ui::IdCancel);
                return;
            }
            d.ValidateAmounts();
            EXPECT_EQ(d.m_amountsValid, 1) << c.typed;
            EXPECT_EQ(d.m_units[0], c.units) << c.typed;
            EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)),
                      c.units ? "$" + std::to_string(c.units) + "0,000" : "$0")
                << c.typed;
            d.Click(ui::IdCancel);
        });
    }
    Run(6, [](D& d) {
        d.Click(D::HomeId(0));
        Step(d, 0, 12);  // stops at ten units
        EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)), "$100,000");
        d.Click(ui::IdCancel);
    });
    EXPECT_EQ(Bet(0, 4), 0);  // Cancel stores nothing
}

TEST_F(BettingBoard, PlayedGamesAreReadOnlyWithTheirResults) {
    // Week 6: one game played with a won bet of 3 on the home team, the other still open.
    Play(schedule.Slot(0, 4), schedule.Slot(1, 4), 24, 20);
    schedule.Slot(0, 4)[ss::kBet] = 10003;
    Run(6, [](D& d) {
        EXPECT_EQ(d.GetDlgItemText(D::HomeId(0)), "at  Ashford Lions    24");
        EXPECT_EQ(d.GetDlgItemText(D::VisitorId(0)), "Brookvale Hawks    20");
        EXPECT_EQ(d.GetDlgItemText(D::LabelId(0)), "Win:");
        EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)), "$30,000");
        EXPECT_EQ(d.IsDlgButtonChecked(D::HomeId(0)), 1);
        // The unplayed game still shows its line but takes no bet now.
        EXPECT_EQ(d.GetDlgItemText(D::HomeId(1)), "at  Dunmore Rams (-2)");
        EXPECT_FALSE(d.Item(D::SpinId(1)).IsVisible());
        EXPECT_FALSE(d.Item(ui::IdOk).IsEnabled());
        d.Click(D::VisitorId(1));
        EXPECT_EQ(d.m_side[1], 0);
        // Away and back: the settled bet still shows.
        d.Click(D::kNextWeekId);
        d.Click(D::kPreviousWeekId);
        EXPECT_EQ(d.GetDlgItemText(D::LabelId(0)), "Win:");
        EXPECT_EQ(d.GetDlgItemText(D::AmountId(0)), "$30,000");
        d.Click(ui::IdCancel);
    });
}

TEST_F(BettingBoard, RowsComeOnlyFromTeamsOfTheLeagueFacingAnother) {
    Game(3, 3, 7, 6);                    // a slot naming its own team
    schedule.Slot(1, 5)[ss::kWeek] = 7;  // a slot naming no team
    schedule.Slot(1, 5)[ss::kOpponent] = 44;
    Run(7, [](D& d) {
        EXPECT_EQ(d.m_gameCount, 1);
        d.Click(ui::IdCancel);
    });
}

TEST(BettingCommands, PlaceBetsAndTheWeekBoardsButtonOpenTheCurrentWeek) {
    engine_fixture::PlayedLeague league(5);  // the regular season's first week is next
    CGridletView& view = league.view;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    ASSERT_TRUE(view.IsCommandEnabled(cmd::kPlaceBets));
    int visitor = -1, home = -1;
    host.OnDialogOnce(D::IDD, [&](ui::Dialog& dialog) {
        auto& d = static_cast<D&>(dialog);
        EXPECT_EQ(d.Caption(), "Betting Summary - Week 1");
        EXPECT_EQ(d.m_gameCount, view.m_teamCount / 2);
        visitor = d.m_games[0].visitor;
        home = d.m_games[0].home;
        for (int t = 0; t < view.m_teamCount; ++t)
            EXPECT_GE(d.m_strength[static_cast<std::size_t>(t)], 1) << t;
        d.Click(D::VisitorId(0));
        d.Item<ui::Spin>(D::SpinId(0)).UserUp();
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kPlaceBets);
    ASSERT_GE(visitor, 0);
    int bets = 0;
    for (int t = 0; t < view.m_teamCount; ++t)
        for (int s = 0; s < kSeasonSlots; ++s) {
            const std::int32_t* slot = view.m_pSchedule->Slot(t, s);
            if (slot[ss::kBet] == 0) continue;
            ++bets;
            EXPECT_EQ(t, visitor);
            EXPECT_EQ(slot[ss::kWeek], 6);
            EXPECT_EQ(slot[ss::kBet] % 100, 1);
        }
    EXPECT_EQ(bets, 1);
    // The week board's Betting button opens the same board on the same week.
    bool opened = false;
    host.OnDialogOnce(CSimulateDlg::IDD, [&](ui::Dialog& d) {
        d.Click(CSimulateDlg::kBettingId);
        d.Click(ui::IdOk);
    });
    host.OnDialogOnce(D::IDD, [&](ui::Dialog& dialog) {
        auto& d = static_cast<D&>(dialog);
        opened = true;
        EXPECT_EQ(d.m_games[0].visitor, visitor);
        EXPECT_EQ(d.m_side[0], 2);
        EXPECT_EQ(d.m_units[0], 1);
        d.Click(ui::IdCancel);
    });
    view.OnSeasonSimulateGames();
    EXPECT_TRUE(opened);
    (void)home;
}

}  // namespace
