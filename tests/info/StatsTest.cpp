// Individual Statistics: the opening view, the categories and who appears in them, the derived
// figures and the passer rating, names, teams outside the league, sorting, the one-team view and the
// player card's request.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "info/BookFixtures.h"
#include "info/Stats.h"

namespace {

using books_test::ColumnTexts;
using D = CStatsDlg;

// The league and the dialog are members, so a test can set m_runPlayerCard before Run and read
// m_changed after it.
class StatsTest : public books_test::HostedTest, public ::testing::Test {
protected:
    // A season of statistics: every player has season and career games unless a test says otherwise.
    int Add(std::string last, std::string first, int position, int teamCode, int games = 3) {
        // In the tests below, team code 1 shows as "T0" and code 2 is the human team's, so codes
        // run one above the team index.
        const int i = league.AddPlayer(std::move(last), std::move(first), position, teamCode);
        league.Player(i)[pl::kSeaGames] = games;
        league.Player(i)[pl::kCarGames] = games;
        return i;
    }
    // Writes only the season passing fields.
    void Passing(int i, int att, int cmp, int yds, int td, int ints) {
        PlayerRecord& p = league.Player(i);
        p[pl::kSeaPassAtt] = att;
        p[pl::kSeaPassComp] = cmp;
        p[pl::kSeaPassYds] = yds;
        p[pl::kSeaPassTd] = td;
        p[pl::kSeaIntsThrown] = ints;
    }
    // Runs the dialog as the launcher sets it up; the script works it and closes it.
    void Run(std::function<void(D&)> script) {
        host.OnDialogAs<D>(D::IDD, [script](D& d) {
            script(d);
            d.Click(ui::IdOk);
        });
        // Mirrors the launcher. m_humanTeam and m_selectedTeam both start at the human team, which
        // is the team the one-team view opens on.
        dialog.m_teamFullNames = league.fullNames;
        dialog.m_abbreviations = league.abbreviations;
        dialog.m_humanTeam = dialog.m_selectedTeam = (*league.info)[gi::kHumanTeam];
        dialog.m_teamCount = (*league.info)[gi::kTeamCount];
        // The players' data pointer and count are taken here, so every Add must come before Run.
        dialog.m_pPlayers = league.players.data();
        dialog.m_playerCount = static_cast<int>(league.players.size());
        dialog.m_pGameInfo = league.info.get();
        dialog.m_firstNamesDll = league.FirstNames();
        dialog.m_lastNamesDll = league.LastNames();
        dialog.DoModal();
    }
    static const ui::ListView& List(D& d) { return d.m_list.List(); }

    books_test::SmallLeague league;
    D dialog;
};

// The default view lists season passers with games, sorted by Rate in column 14, high to low. High
// (15 of 20, 3 touchdowns, no interceptions) leads; "**" marks the human team's player (code 2).
// Benched and Runner are absent.
TEST_F(StatsTest, OpensOnSeasonPassingOfAllPlayersSortedByRateWithTheComboOnTheHumanTeamDisabled) {
    Passing(Add("Low", "Al", kPosQB, 1), 20, 8, 100, 0, 3);
    Passing(Add("High", "Bo", kPosQB, 2), 20, 15, 300, 3, 0);
    Passing(Add("Mid", "Cy", kPosQB, 3), 20, 12, 200, 1, 1);
    Add("Benched", "Di", kPosQB, 1, 0);  // no season games: left out
    Add("Runner", "Ed", kPosRB, 1);      // not a passer
    Run([](D& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(D::kCareerId, D::kSeasonId), D::kSeasonId);
        EXPECT_EQ(d.GetCheckedRadioButton(D::kPassingId, D::kKickingId), D::kPassingId);
        EXPECT_EQ(d.GetCheckedRadioButton(D::kHighToLowId, D::kLowToHighId), D::kHighToLowId);
        EXPECT_EQ(d.GetCheckedRadioButton(D::kAllPlayersId, D::kOneTeamId), D::kAllPlayersId);
        EXPECT_EQ(d.m_teamCombo.GetItemText(d.m_teamCombo.GetCurSel()), "City1 Team1");
        EXPECT_FALSE(d.m_teamCombo.IsEnabled());
        const ui::ListView& list = List(d);
        ASSERT_EQ(list.GetColumnCount(), 15);
        EXPECT_EQ(list.Column(14).heading, "Rate");
        EXPECT_EQ(ColumnTexts(list, 0), (std::vector<std::string>{"**High, Bo", "Mid, Cy", "Low, Al"}));
        EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"T1", "T2", "T0"}));
        for (int r = 0; r < list.GetItemCount(); ++r) EXPECT_EQ(list.GetItemImage(r), kPosQB);
        // Rows expected per category in this view: 3 passers and 4 returners (Low, High, Mid,
        // Runner). Benched, with no season games, is in neither.
        EXPECT_EQ(d.m_expectedRows[1][kStatsPassing], 3);
        EXPECT_EQ(d.m_expectedRows[1][kStatsReturns], 4);
    });
}

TEST_F(StatsTest, DerivedFiguresAndThePasserRatingAtTheirEdges) {
    const int idle = Add("Idle", "Qb", kPosQB, 1);  // games but no attempts
    Passing(Add("Perfect", "Qb", kPosQB, 1), 10, 10, 1000, 10, 0);
    Passing(Add("Plain", "Qb", kPosQB, 1), 3, 1, 10, 0, 1);
    const int back = Add("Back", "Rb", kPosRB, 1);
    league.Player(back)[pl::kSeaRushes] = 10;
    league.Player(back)[pl::kSeaRushYds] = -15;
    league.Player(back)[pl::kSeaRec] = 4;
    league.Player(back)[pl::kSeaRecYds] = -2;
    Run([&](D& d) {
        const ui::ListView& list = List(d);
        // Finds each player's row by the index stored as row data, so cells are read regardless of
        // sort order.
        auto cell = [&](int player, int column) {
            return list.GetItemText(list.FindItemByData(player), column);
        };
        // With no attempts, percentage and yards per attempt read zero and the rating reads 39.5,
        // which is PasserRating's 395 tenths for all-zero input.
        EXPECT_EQ(cell(idle, 6), "0.0");
        EXPECT_EQ(cell(idle, 8), "0.00");
        EXPECT_EQ(cell(idle, 14), "39.5");
        // Index 1 is Perfect: 10 of 10 for 1000 yards gives 100.0 percent, 100.00 yards per
        // attempt and a rating of 158.3.
        EXPECT_EQ(cell(1, 6), "100.0");
        EXPECT_EQ(cell(1, 8), "100.00");
        EXPECT_EQ(cell(1, 14), "158.3");
        EXPECT_EQ(cell(2, 6), "33.3");  // 3,333 hundredths shown in tenths
        EXPECT_EQ(cell(2, 8), "3.33");
        // Switching to rushing rebuilds the list. Averages keep their sign: -15 yards on 10 rushes
        // gives -1.5, and -2 yards on 4 catches gives -0.5.
        d.Click(D::kRushingId);
        EXPECT_EQ(cell(back, 6), "-1.5");
        EXPECT_EQ(cell(back, 11), "-0.5");
    });
    // PasserRating returns tenths. 999 yards on one attempt reaches the same 1583 as Perfect, so
    // each part is capped; 5 attempts, no completions and 5 interceptions bottom out at 0.
    EXPECT_EQ(D::PasserRating(0, 0, 0, 0, 0), 395);
    EXPECT_EQ(D::PasserRating(1, 1, 999, 1, 0), 1583);
    EXPECT_EQ(D::PasserRating(5, 0, 0, 0, 5), 0);
}

TEST_F(StatsTest, EachCategoryShowsThePositionsItFitsAndOnlyPlayersWithGamesInTheView) {
    const int qb = Add("Qb", "A", kPosQB, 1);
    const int wr = Add("Wr", "A", kPosWR, 1);
    const int guard = Add("Guard", "A", kPosG, 1);
    const int kicker = Add("Kicker", "A", kPosK, 1);
    const int punter = Add("Punter", "A", kPosP, 1);
    const int end = Add("End", "A", kPosDE, 1);
    const int safety = Add("Safety", "A", kPosS, 1);
    const int veteran = Add("Veteran", "A", kPosLB, 1, 0);  // career games only
    league.Player(veteran)[pl::kCarGames] = 40;
    // Collects each row's stored player index, sorted, so the comparison ignores display order.
    auto shown = [](D& d) {
        std::vector<int> players;
        for (int r = 0; r < d.m_list->GetItemCount(); ++r)
            players.push_back(static_cast<int>(d.m_list->GetItemData(r)));
        std::sort(players.begin(), players.end());
        return players;
    };
    Run([&](D& d) {
        const struct {
            int radio;
            std::vector<int> season;
            std::vector<int> career;
        } cases[] = {
            {D::kPassingId, {qb}, {qb}},
            {D::kRushingId, {qb, wr}, {qb, wr}},
            {D::kReturnsId,
             {qb, wr, guard, kicker, punter, end, safety},
             {qb, wr, guard, kicker, punter, end, safety, veteran}},
            {D::kDefenseId, {end, safety}, {end, safety, veteran}},
            {D::kKickingId, {kicker, punter}, {kicker, punter}},
        };
        // Season is clicked before each category. The veteran, with career games only, appears
        // just in the career Returns and Defense views; the guard appears only in Returns.
        for (const auto& c : cases) {
            d.Click(D::kSeasonId);
            d.Click(c.radio);
            EXPECT_EQ(shown(d), c.season) << c.radio;
            d.Click(D::kCareerId);
            EXPECT_EQ(shown(d), c.career) << c.radio;
        }
        // After the loop the view is career kicking, whose column 11 is headed "Yd/P".
        EXPECT_EQ(d.m_list->Column(11).heading, "Yd/P");
    });
}

// Traced: 12 and 12 letters become 10 and 10; a 10-letter last name leaves the 26-letter first
// name whole; 26 and 2 letters become 18 and 2.
TEST_F(StatsTest, LongNamesAreCutOnlyWhenTheLastNameIsLongerThanTenLetters) {
    const int cut = Add("Abcdefghijkl", "Mnopqrstuvwx", kPosQB, 1);
    const int shortLast = Add("Abcdefghij", "Klmnopqrstuvwxyzabcdefghij", kPosQB, 1);
    const int longLast = Add("Abcdefghijklmnopqrstuvwxyz", "Bo", kPosQB, 1);
    Run([&](D& d) {
        auto name = [&](int player) { return d.m_list->GetItemText(d.m_list->FindItemByData(player), 0); };
        EXPECT_EQ(name(cut), "Abcdefghij, Mnopqrstuv");
        EXPECT_EQ(name(shortLast), "Abcdefghij, Klmnopqrstuvwxyzabcdefghij");
        EXPECT_EQ(name(longLast), "Abcdefghijklmnopqr, Bo");
    });
}

TEST_F(StatsTest, PlayersOutsideTheLeaguesTeamsShowDashesSortWithTheFreeAgentsAndOpenAsFreeAgents) {
    const int teamed = Add("Teamed", "A", kPosQB, 3);
    const int freeAgent = Add("Free", "A", kPosQB, kTeamCodeFreeAgent);
    const int prospect = Add("Prospect", "A", kPosQB, kTeamCodeDraftPool);
    const int stray = Add("Stray", "A", kPosQB, 31);
    const int other = Add("Other", "A", kPosQB, 1);
    std::vector<books::PlayerCardRequest> cards;
    dialog.m_runPlayerCard = [&](const books::PlayerCardRequest& card) {
        cards.push_back(card);
        return 0;
    };
    Run([&](D& d) {
        const ui::ListView& list = List(d);
        // Free-agent, draft-pool and out-of-range code 31 all print "---" as their team.
        for (int player : {freeAgent, prospect, stray})
            EXPECT_EQ(list.GetItemText(list.FindItemByData(player), 1), "---") << player;
        // Sorting by team puts league teams first (T0, T2) and the three outside players after;
        // low to high reverses the whole order.
        d.m_list->UserClickColumn(1);
        EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"T0", "T2", "---", "---", "---"}));
        d.Click(D::kLowToHighId);
        EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"---", "---", "---", "T2", "T0"}));
        // Each double-click sends one request, in order. Stray and Prospect both go out as "Free
        // Agent", Teamed carries its own team, and teamText and team carry the human team.
        for (int player : {teamed, stray, prospect}) d.m_list->UserDoubleClick(list.FindItemByData(player));
    });
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(cards[0].playerTeamText, "City2 Team2");
    EXPECT_EQ(cards[1].playerTeamText, "Free Agent");
    EXPECT_EQ(cards[2].playerTeamText, "Free Agent");
    EXPECT_EQ(cards[0].teamText, "City1 Team1");
    EXPECT_EQ(cards[0].team, 1);
    (void)other;
}

// Four passers complete k+1 of 10. Even k plays for code 3 and odd k for code 2, the human team.
TEST_F(StatsTest, ATeamChosenInTheOneTeamViewKeepsPlayerOrderUntilTheNextChoiceSortsAgain) {
    for (int k = 0; k < 4; ++k) {
        const int i = Add("P" + std::to_string(k), "A", kPosQB, k % 2 == 0 ? 3 : 2);
        Passing(i, 10, k + 1, 50, 0, 0);  // completion rates rise with k
    }
    Run([&](D& d) {
        // The one-team view opens on the human team: P3 and P1, by Rate, with star rows drawn
        // black.
        d.Click(D::kOneTeamId);
        EXPECT_TRUE(d.m_teamCombo.IsEnabled());
        EXPECT_EQ(d.m_list.m_starRowsBlack, 1);
        EXPECT_EQ(ColumnTexts(List(d), 0), (std::vector<std::string>{"**P3, A", "**P1, A"}));  // by Rate
        // Pct becomes the sort column, yet choosing a team lists its players in player order, P0
        // then P2, although Pct high to low would put P2 (30%) first.
        d.m_list->UserClickColumn(6);  // Pct becomes the sort column
        d.m_teamCombo.UserSelectString("City2 Team2");
        EXPECT_EQ(ColumnTexts(List(d), 0), (std::vector<std::string>{"P0, A", "P2, A"}));
        // Clicking an order radio sorts again: low to high keeps P0 (10%) before P2, and high to
        // low reverses them.
        d.Click(D::kLowToHighId);
        EXPECT_EQ(ColumnTexts(List(d), 0), (std::vector<std::string>{"P0, A", "P2, A"}));
        d.Click(D::kHighToLowId);
        EXPECT_EQ(ColumnTexts(List(d), 0), (std::vector<std::string>{"P2, A", "P0, A"}));
        // All players returns the rows sorted by Pct high to low, P3 at 40% down to P0 at 10%, and
        // star rows are no longer drawn black.
        d.Click(D::kAllPlayersId);
        EXPECT_FALSE(d.m_teamCombo.IsEnabled());
        EXPECT_EQ(d.m_list.m_starRowsBlack, 0);
        EXPECT_EQ(ColumnTexts(List(d), 0),
                  (std::vector<std::string>{"**P3, A", "P2, A", "**P1, A", "P0, A"}));
        // Clicking the name column sorts by name, P0 through P3.
        d.m_list->UserClickColumn(0);
        EXPECT_EQ(ColumnTexts(List(d), 0),
                  (std::vector<std::string>{"P0, A", "**P1, A", "P2, A", "**P3, A"}));
    });
}

TEST_F(StatsTest, TheCardOpensOnTheCareerPageOfThePlayersPositionAndItsChangeIsTheResult) {
    const struct {
        int position;
        int page;
    } cases[] = {{kPosQB, 0}, {kPosTE, 1}, {kPosC, 2}, {kPosLB, 3}, {kPosP, 4}};
    // Players are added in case order, so player index k has cases[k]'s position.
    for (const auto& c : cases) Add("P" + std::to_string(c.position), "A", c.position, 1);
    std::vector<books::PlayerCardRequest> cards;
    int answer = 0;
    dialog.m_runPlayerCard = [&](const books::PlayerCardRequest& card) {
        cards.push_back(card);
        return answer;
    };
    Run([&](D& d) {
        d.Click(D::kReturnsId);
        // Index -1 is the empty area below the rows.
        d.m_list->UserDoubleClick(-1);  // the empty area: nothing selected, no card
        // While the callback returns 0, m_changed stays 0.
        for (int i = 0; i < 5; ++i) d.m_list->UserDoubleClick(d.m_list->FindItemByData(i));
        EXPECT_EQ(d.m_changed, 0);
        answer = 1;
        // A nonzero answer sets m_changed, and the list still holds all five rows afterwards.
        d.m_list->UserDoubleClick(0);
        EXPECT_EQ(d.m_list->GetItemCount(), 5);
    });
    ASSERT_EQ(cards.size(), 6u);
    // Every request asks for statRange 0, and the page follows the position, from 0 for kPosQB to
    // 4 for kPosP.
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_EQ(cards[k].playerIndex, static_cast<int>(k));
        EXPECT_EQ(cards[k].statRange, 0);
        EXPECT_EQ(cards[k].statPage, cases[k].page);
    }
    EXPECT_EQ(dialog.m_changed, 1);
}

}  // namespace
