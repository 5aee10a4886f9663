// The transaction report: every type's text and icon, traded picks, entries that name nothing the
// league knows, the human team's rows, sorting back into log order and a full log.
#include <gtest/gtest.h>

#include <functional>

#include "info/BookFixtures.h"
#include "info/Transactions.h"

namespace {

using books_test::ColumnTexts;
using D = CTransactionsDlg;

class TransactionsTest : public books_test::HostedTest, public ::testing::Test {
protected:
    // Adds the name "last, Al" to the league and logs one entry under it, so each row's first
    // column reads "<last>, Al". The assertion stops the test when the log refuses an entry.
    void Log(const char* last, int type, int team, int otherTeam, int position) {
        const auto [lastId, firstId] = league.AddName(last, "Al");
        ASSERT_TRUE(league.info->LogTransaction(lastId, firstId, type, team, otherTeam, position));
    }
    // The handler has to be registered before DoModal, because DoModal returns only once the
    // dialog closes. The handler runs the checks on the open dialog and then presses OK, which is
    // what lets DoModal return.
    void Open(std::function<void(D&)> check) {
        host.OnDialogAs<D>(D::IDD, [check](D& d) {
            check(d);
            d.Click(ui::IdOk);
        });
        D dialog;
        // The dialog reads the league's info, both name lists and the team abbreviations. All of
        // them are set before DoModal so the list fills from this league.
        dialog.m_pGameInfo = league.info.get();
        dialog.m_firstNamesDll = league.FirstNames();
        dialog.m_lastNamesDll = league.LastNames();
        dialog.m_abbreviations = league.abbreviations;
        dialog.DoModal();
    }

    books_test::SmallLeague league{3, 1};
};

TEST_F(TransactionsTest, EveryTypeHasItsTextAndIconAndUnknownFieldsShowNothing) {
    const struct {
        int type;
        const char* text;
        int icon;
    } types[] = {
        {1, "signed as a free agent", 14},
        {2, "resigned as an unrestricted free agent", 14},
        {3, "released", 1},
        {4, "received in trade from T2", 11},
        {5, "received in trade from T2", 11},
        {6, "retired", 9},
        {7, "designated as a franchise player", 13},
        {8, "signed to a new contract", 14},
        {9, "placed on injured reserve", 46},
        {10, "suspended for off-field conduct", 67},
        {11, "hired as head coach", 4},
        {12, "hired as lead scout", 4},
        {13, "signed to franchise player contract", 13},
        {14, "franchise player released under cap rule", 13},
        {15, "signed as an unrestricted free agent from T2", 14},
    };
    // Each type is logged in table order, so row r holds type r + 1, its name is "Name<r+1>, Al"
    // and every row trades with team 2, which is why the trade texts read "T2".
    for (const auto& t : types) Log(("Name" + std::to_string(t.type)).c_str(), t.type, 0, 2, kPosWR);
    // Transaction(4) is the fifth entry, type 5. Its last-name field is overwritten with 2, and
    // row 4 then reads "2nd round choice" in place of a name.
    league.info->Transaction(4)[tr::kLastName] = 2;  // the traded pick's round
    // Row 15 must still show its name while its team, position and text columns stay blank and its
    // icon is 0.
    Log("Stray", 16, 7, 9, 16);                      // a type, team and position the league lacks
    // With other team 31 the text ends at "from " with no abbreviation, and position 0 shows "--".
    Log("Lost", 4, 0, 31, 0);                        // a trade from a team outside the league
    Open([&](D& d) {
        const ui::ListView& list = d.m_list.List();
        // 17 rows are the 15 typed entries plus the stray and the lost trade.
        ASSERT_EQ(list.GetItemCount(), 17);
        for (int r = 0; r < 15; ++r) {
            EXPECT_EQ(list.GetItemText(r, 3), types[r].text) << r;
            EXPECT_EQ(list.GetItemImage(r), types[r].icon) << r;
        }
        EXPECT_EQ(list.GetItemText(0, 0), "Name1, Al");
        EXPECT_EQ(list.GetItemText(4, 0), "2nd round choice");
        EXPECT_EQ(list.GetItemText(0, 2), "WR");
        EXPECT_EQ(list.GetItemText(15, 0), "Stray, Al");
        for (int column : {1, 2, 3}) EXPECT_EQ(list.GetItemText(15, column), "") << column;
        EXPECT_EQ(list.GetItemImage(15), 0);
        EXPECT_EQ(list.GetItemText(16, 3), "received in trade from ");
        EXPECT_EQ(list.GetItemText(16, 2), "--");
        EXPECT_EQ(d.m_list.m_noSelectionHighlight, 1);
    });
}

TEST_F(TransactionsTest, PicksReadAsRoundChoicesWithoutAPosition) {
    const struct {
        int round;
        const char* text;
    } rounds[] = {{1, "1st round choice"},
                  {2, "2nd round choice"},
                  {3, "3rd round choice"},
                  {4, "4th round choice"},
                  {7, "7th round choice"}};
    // The round is passed where a last-name id goes, with first name 0. Team 1 is the human's,
    // hence the "**" prefix, and other team 0 gives "T0".
    for (const auto& r : rounds)
        ASSERT_TRUE(league.info->LogTransaction(r.round, 0, kTransPickTraded, 1, 0, 0));
    Open([&](D& d) {
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(d.m_list->GetItemText(k, 0), std::string("**") + rounds[k].text);
            EXPECT_EQ(d.m_list->GetItemText(k, 2), "--");
            EXPECT_EQ(d.m_list->GetItemText(k, 3), "received in trade from T0");
        }
    });
}

// Name sorting ignores the "**" mark and letter case, so "abbot" comes first. The position column
// sorts to "--", QB, K, S, which is not alphabetical (K would precede QB), so the order does not
// come from the shown text.
TEST_F(TransactionsTest, SortsAscendingByEachColumnIgnoringTheHumanMarkAndTransactionRestoresLogOrder) {
    Log("Cole", kTransReleased, 2, 0, kPosQB);
    Log("abbot", kTransSignedFreeAgent, 1, 0, kPosS);  // the human's
    Log("Baker", kTransHeadCoach, 0, 0, 0);
    Log("Dunn", kTransRetired, 1, 0, kPosK);  // the human's
    Open([](D& d) {
        const ui::ListView& list = d.m_list.List();
        const std::vector<std::string> logOrder{"Cole, Al", "**abbot, Al", "Baker, Al", "**Dunn, Al"};
        EXPECT_EQ(ColumnTexts(list, 0), logOrder);
        d.m_list->UserClickColumn(0);
        EXPECT_EQ(ColumnTexts(list, 0),
                  (std::vector<std::string>{"**abbot, Al", "Baker, Al", "Cole, Al", "**Dunn, Al"}));
        d.m_list->UserClickColumn(0);  // a second click changes nothing
        EXPECT_EQ(ColumnTexts(list, 0),
                  (std::vector<std::string>{"**abbot, Al", "Baker, Al", "Cole, Al", "**Dunn, Al"}));
        d.m_list->UserClickColumn(2);
        EXPECT_EQ(ColumnTexts(list, 2), (std::vector<std::string>{"--", "QB", "K", "S"}));
        d.m_list->UserClickColumn(1);
        EXPECT_EQ(ColumnTexts(list, 1), (std::vector<std::string>{"T0", "T1", "T1", "T2"}));
        d.m_list->UserClickColumn(3);
        // Clicking the transaction column puts the rows back in the order they were logged.
        EXPECT_EQ(ColumnTexts(list, 0), logOrder);
    });
}

TEST_F(TransactionsTest, AFullLogGivesTwoThousandRowsAndLaterEntriesAreNeverWritten) {
    const auto [lastId, firstId] = league.AddName("Many", "Al");
    for (int e = 0; e < gi::kTransactionCount; ++e)
        ASSERT_TRUE(league.info->LogTransaction(lastId, firstId, 1 + e % 15, e % 3, e % 3, e % 16));
    // One entry past kTransactionCount is refused, and LogTransaction returns false.
    EXPECT_FALSE(league.info->LogTransaction(lastId, firstId, kTransReleased, 0, 0, 1));
    Open([](D& d) {
        EXPECT_EQ(d.m_list->GetItemCount(), gi::kTransactionCount);
        EXPECT_EQ(d.m_list->GetItemText(1999, 3), "received in trade from T1");  // the last entry, type 5
    });
}

}  // namespace
