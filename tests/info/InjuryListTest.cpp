// The injury report: the return estimate, rows in team order with the human's in place, who is left
// out, injuries without a name, and the card a double-click opens.
#include <gtest/gtest.h>

#include <functional>

#include "info/BookFixtures.h"
#include "info/InjuryList.h"
#include "shell/RowIcons.h"

namespace {

using books_test::ColumnTexts;
using D = CInjuryListDlg;

// These cases use the season year 2031. With 2 weeks left, week 25 gives 0-2 Weeks but week 26
// already gives 2032. With 6 weeks, week 16 gives 2-3 Months, weeks 17 to 20 give Playoffs and
// week 21 onward gives 2032. At week 22, 24 to 38 weeks read Late 2032 and 39 weeks read Possibly
// 2033.
TEST(InjuryReturnTest, TheEstimateFollowsTheWeeksLeftAndTheWeekOfTheSeason) {
    const struct {
        int weeksLeft, week;
        const char* text;
    } cases[] = {
        {2, 25, "0-2 Weeks"},  {2, 26, "2032"},       {1, 27, "2032"},           {4, 22, "3-5 Weeks"},
        {4, 23, "2032"},       {5, 1, "3-5 Weeks"},   {6, 16, "2-3 Months"},     {6, 17, "Playoffs"},
        {6, 20, "Playoffs"},   {6, 21, "2032"},       {6, 22, "2032"},           {23, 22, "2032"},
        {24, 22, "Late 2032"}, {38, 22, "Late 2032"}, {39, 22, "Possibly 2033"}, {30, 1, "2032"},
        {25, 1, "Playoffs"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(D::ReturnEstimate(c.weeksLeft, c.week, 2031), c.text) << c.weeksLeft << "/" << c.week;
}

class InjuryListTest : public books_test::HostedTest, public ::testing::Test {
protected:
    // Adds a player with first name A and returns its index, which is the playerIndex a card
    // request later carries.
    int Injure(std::string last, int position, int teamCode, int weeks, int type) {
        const int i = league.AddPlayer(std::move(last), "A", position, teamCode);
        league.Player(i)[pl::kInjuryWeeks] = weeks;
        league.Player(i)[pl::kInjuryType] = type;
        return i;
    }
    void Open(std::function<void(D&)> check) {
        // The check runs while the dialog is open and then closes it with OK. It is registered
        // before the DoModal call below.
        host.OnDialogAs<D>(D::IDD, [check](D& d) {
            check(d);
            d.Click(ui::IdOk);
        });
        dialog.m_pGameInfo = league.info.get();
        dialog.m_pPlayers = league.players.data();
        dialog.m_playerCount = static_cast<int>(league.players.size());
        dialog.m_firstNamesDll = league.FirstNames();
        dialog.m_lastNamesDll = league.LastNames();
        dialog.m_abbreviations = league.abbreviations;
        dialog.m_teamFullNames = league.fullNames;
        dialog.DoModal();
    }

    books_test::SmallLeague league{3, 1, 2031, 12};
    D dialog;
};

TEST_F(InjuryListTest, RowsGoInTeamOrderWithTheHumansInPlaceAndOnlyLeagueTeamsListed) {
    // Players are added out of team order, and the list is expected in team-code order 1, 2, 3,
    // shown as T0, T1, T2.
    Injure("Third", kPosLB, 3, 2, 1);
    Injure("Human", kPosQB, 2, 8, 2);
    // Free agents, the draft pool and the healthy player with 0 weeks get no row.
    Injure("Free", kPosRB, kTeamCodeFreeAgent, 3, 1);
    Injure("Prospect", kPosRB, kTeamCodeDraftPool, 3, 1);
    Injure("First", kPosK, 1, 4, 3);
    Injure("Healthy", kPosK, 1, 0, 3);
    Injure("Unknown", kPosG, 3, 1, 51);  // a type without a name, after a named one
    std::vector<books::PlayerCardRequest> cards;
    // Records each card request instead of opening a card; the dialog gets back the value 1.
    dialog.m_runPlayerCard = [&](const books::PlayerCardRequest& card) {
        cards.push_back(card);
        return 1;
    };
    Open([](D& d) {
        const ui::ListView& list = d.m_list.List();
        EXPECT_EQ(d.Caption(), "Injury Report");
        EXPECT_EQ(ColumnTexts(list, 0),
                  (std::vector<std::string>{"A First", "**A Human", "A Third", "A Unknown"}));
        EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"T0", "T1", "T2", "T2"}));
        EXPECT_EQ(ColumnTexts(list, 2),
                  (std::vector<std::string>{"Broken Nose", "Broken Finger", "Sprained Knee", ""}));
        EXPECT_EQ(ColumnTexts(list, 3),
                  (std::vector<std::string>{"3-5 Weeks", "2-3 Months", "0-2 Weeks", "0-2 Weeks"}));
        EXPECT_EQ(list.GetItemImage(0), res::kInjuredIcons + kPosK);
        EXPECT_EQ(list.GetItemImage(1), res::kInjuredIcons + kPosQB);
        // Row 1 is the human team's QB, the second player added, so the card request carries
        // playerIndex 1 and the human team's full name.
        d.m_list->UserDoubleClick(1);
        EXPECT_EQ(list.GetItemCount(), 4);  // not rebuilt after the card
    });
    ASSERT_EQ(cards.size(), 1u);
    EXPECT_EQ(cards[0].playerIndex, 1);
    EXPECT_EQ(cards[0].playerTeamText, "City1 Team1");
    EXPECT_EQ(cards[0].teamText, "City1 Team1");
    EXPECT_EQ(cards[0].statPage, 0);
}

TEST_F(InjuryListTest, NobodyInjuredGivesAnEmptyListWhereADoubleClickDoesNothing) {
    league.AddPlayer("Fit", "A", kPosQB, 1);
    int cards = 0;
    dialog.m_runPlayerCard = [&](const books::PlayerCardRequest&) { return ++cards; };
    Open([](D& d) {
        EXPECT_EQ(d.m_list->GetItemCount(), 0);
        // A double-click on no row (-1) must not ask for a card.
        d.m_list->UserDoubleClick(-1);
    });
    EXPECT_EQ(cards, 0);
}

}  // namespace
