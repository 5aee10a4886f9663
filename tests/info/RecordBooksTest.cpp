// The three record books and the franchise records: empty books, holders and value forms, the
// single-game teams and the human team's red rows, and the franchise's tied holders.
#include <gtest/gtest.h>

#include <functional>

#include "info/BookFixtures.h"
#include "info/CareerRecs.h"
#include "info/GameRecs.h"
#include "info/SeasonRecs.h"
#include "info/TeamRecords.h"
#include "shell/lviewex.h"

namespace {

using books_test::ColumnTexts;
using Call = ui::RecordingCanvas::Call;

// Fixture shared by the career, single-season and single-game dialogs; FranchiseRecordsTest
// derives from it to reuse the league, the host and CategoryColor.
class RecordBooksTest : public books_test::HostedTest, public ::testing::Test {
protected:
    // Opens the dialog on the small league and lets the check look at it before Exit.
    template <class Dlg>
    void Open(Dlg& dialog, std::function<void(Dlg&)> check) {
        // The handler is registered before DoModal because DoModal runs it while the dialog is
        // open. Clicking OK after the check is what lets DoModal return, and since the check is
        // its own lambda, an ASSERT that fails inside it still reaches the click.
        host.OnDialogAs<Dlg>(Dlg::IDD, [check](Dlg& d) {
            check(d);
            d.Click(ui::IdOk);
        });
        // These are set before DoModal, which fills the list and runs the check, so every record
        // booked beforehand is visible to it.
        dialog.m_pGameInfo = league.info.get();
        dialog.m_firstNamesDll = league.FirstNames();
        dialog.m_lastNamesDll = league.LastNames();
        dialog.DoModal();
    }
    // Books a record: the career book has its year in int 4, the others in int 3.
    void Book(std::int32_t* entry, const char* last, const char* first, int value, int year, int yearField) {
        // AddName returns the last-name id first and the first-name id second; slots 0 and 1 of
        // the entry keep that order, and slot 2 holds the record value.
        const auto [lastId, firstId] = league.AddName(last, first);
        entry[0] = lastId;
        entry[1] = firstId;
        entry[2] = value;
        // The year slot is a parameter because the books place it differently; callers pass the rb
        // constant for their book.
        entry[yearField] = year;
    }
    // The colour the list paints a row's category in.
    static ui::Color CategoryColor(const CRecordBookDlg& d, int row) {
        // Draws one row at a 400-pixel width into a recording canvas and returns the colour of the
        // first text call. The tests take that first text as the row's category.
        const ui::ListView& list = d.m_list.List();
        ui::DrawItemInfo info = list.MakeDrawInfo(row, {0, 0, 400, 16});
        info.clientWidth = 400;
        ui::RecordingCanvas canvas;
        list.DrawItem(info, canvas);
        for (const Call& c : canvas.Calls())
            if (c.op == ui::RecordingCanvas::Op::Text) {
                // rfind from position 0 matches only a leading "**". A marked book row must show
                // its mark by colour, so its text may not carry the star prefix the statistics
                // list uses.
                EXPECT_EQ(c.text.rfind("**", 0), std::string::npos);
                return c.color;
            }
        // A row with no text fails the test here; the default colour returned only lets the caller
        // carry on.
        ADD_FAILURE() << "row " << row << " has no text";
        return {};
    }

    // The game-row cases below rely on this league: indices 0 to 2 have abbreviations T0 to T2,
    // index 4 lies outside it, and index 2 is the human team.
    books_test::SmallLeague league{4, 2};
};

// An empty book still lists every category: 14 career rows, 15 season rows and 9 game rows. Each
// row shows "No Qualifiers" as holder and dashes for the rest, while the value keeps its
// category's format, such as 0.0 for a tenths category.
TEST_F(RecordBooksTest, EmptyBooksShowNoQualifiersWithDashes) {
    CCareerRecsDlg career;
    Open<CCareerRecsDlg>(career, [](CCareerRecsDlg& d) {
        const ui::ListView& list = d.m_list.List();
        // The ASSERT ends this check before row 12 is indexed if the book is shorter; the handler
        // still clicks OK.
        ASSERT_EQ(list.GetItemCount(), 14);
        EXPECT_EQ(list.GetItemText(12, 0), "Sacks");
        EXPECT_EQ(list.GetItemImage(0), kPosC);
        EXPECT_EQ(ColumnTexts(list, 1), std::vector<std::string>(14, "No Qualifiers"));
        EXPECT_EQ(list.GetItemText(12, 2), "0.0");
        EXPECT_EQ(list.GetItemText(0, 2), "0");
        EXPECT_EQ(ColumnTexts(list, 3), std::vector<std::string>(14, "---"));
        int notes = 0;
        // Walks the dialog template rather than live controls and counts captions equal to the
        // note, so a duplicated note fails just as a missing one does.
        ui::ForEachControlNode(d.Template().root, [&notes](const ui::Node& node) {
            notes += node.caption ==
                     "Career Records only include games played since you began this game of Turfwright";
        });
        EXPECT_EQ(notes, 1);
    });
    CSeasonRecsDlg season;
    Open<CSeasonRecsDlg>(season, [](CSeasonRecsDlg& d) {
        EXPECT_EQ(d.Caption(), "Single-Season Records");
        EXPECT_EQ(ColumnTexts(d.m_list.List(), 1), std::vector<std::string>(15, "No Qualifiers"));
        EXPECT_EQ(d.m_list->GetItemText(3, 2), "0.0");
    });
    CGameRecsDlg game;
    Open<CGameRecsDlg>(game, [](CGameRecsDlg& d) {
        const ui::ListView& list = d.m_list.List();
        // The game book has six columns. The last three read "---" on all nine empty rows.
        ASSERT_EQ(list.GetColumnCount(), 6);
        for (int column : {3, 4, 5}) EXPECT_EQ(ColumnTexts(list, column), std::vector<std::string>(9, "---"));
        EXPECT_EQ(list.GetItemText(0, 0), "Pass Attempts");  // a record of 0 is never the human's
    });
}

// Traced formats: the tenths rows show 125 as 12.5 and 1123 as 112.3. Plain career and season
// values get thousands separators (40007 as 40,007, while 999 is unchanged). The game book's plain
// 1001 has no separator, and its tenths row 8 shows 45 as 4.5. Holders read first name, then last
// name.
TEST_F(RecordBooksTest, ValuesShowInTenthsWithSeparatorsOrPlainAndTheHoldersByFullName) {
    CGameInfo& g = *league.info;
    // Each Book call adds its own name pair. The index is the category row shown, so
    // CareerRecord(12) is the Sacks row seen in the empty-books test.
    Book(g.CareerRecord(12), "Sackman", "Al", 125, 2029, rb::kCarYear);
    Book(g.CareerRecord(2), "Arms", "Bo", 40007, 2030, rb::kCarYear);
    Book(g.CareerRecord(3), "Toss", "Cy", 999, 2031, rb::kCarYear);
    Book(g.SeasonRecord(3), "Rater", "Di", 1123, 2031, rb::kSeaYear);
    Book(g.SeasonRecord(1), "Yards", "Ed", 5123, 2031, rb::kSeaYear);
    Book(g.GameRecord(2), "Big", "Fi", 1001, 2031, rb::kGameYear);
    Book(g.GameRecord(8), "Rush", "Gu", 45, 2031, rb::kGameYear);
    CCareerRecsDlg career;
    Open<CCareerRecsDlg>(career, [](CCareerRecsDlg& d) {
        EXPECT_EQ(d.m_list->GetItemText(12, 1), "Al Sackman");
        EXPECT_EQ(d.m_list->GetItemText(12, 2), "12.5");
        EXPECT_EQ(d.m_list->GetItemText(12, 3), "2029");
        EXPECT_EQ(d.m_list->GetItemText(2, 2), "40,007");
        EXPECT_EQ(d.m_list->GetItemText(3, 2), "999");
    });
    CSeasonRecsDlg season;
    Open<CSeasonRecsDlg>(season, [](CSeasonRecsDlg& d) {
        EXPECT_EQ(d.m_list->GetItemText(3, 2), "112.3");
        EXPECT_EQ(d.m_list->GetItemText(1, 2), "5,123");
        EXPECT_EQ(d.m_list->GetItemText(1, 1), "Ed Yards");
    });
    CGameRecsDlg game;
    // The game book names teams, so it is given the abbreviations; the career and season dialogs
    // run without them.
    game.m_abbreviations = league.abbreviations;
    Open<CGameRecsDlg>(game, [](CGameRecsDlg& d) {
        EXPECT_EQ(d.m_list->GetItemText(2, 2), "1001");
        EXPECT_EQ(d.m_list->GetItemText(8, 2), "4.5");
    });
}

TEST_F(RecordBooksTest, SingleGameRowsNameBothTeamsAndOnlyTheHumansRecordsAreRed) {
    CGameInfo& g = *league.info;
    // Each case books one game row with team and opponent indices and states the texts and colour
    // expected. Indices -1, 4 and 99 all print "---".
    const struct {
        int row, team, opponent;
        const char* teamText;
        const char* opponentText;
        bool red;
    } cases[] = {
        {0, 2, 0, "T2", "T0", true},                                    // the human team's
        {1, 0, 2, "T0", "T2", false},   {2, 4, 1, "---", "T1", false},  // a team index outside the league
        {3, 1, -1, "T1", "---", false}, {4, 2, 99, "T2", "---", true},
    };
    for (const auto& c : cases) {
        std::int32_t* entry = g.GameRecord(c.row);
        // A value of 30 + row keeps every booked row above zero, so only the team index decides
        // whether it turns red.
        Book(entry, "Holder", "A", 30 + c.row, 2031, rb::kGameYear);
        entry[rb::kGameTeam] = c.team;
        entry[rb::kGameOpponent] = c.opponent;
    }
    // Only the team slot is set, so the value stays at zero: the human team's index alone does not
    // mark a row.
    g.GameRecord(5)[rb::kGameTeam] = 2;  // the human team's, but no record yet
    // Career and season records get holders as well. The test expects both books to paint them in
    // the normal colour, so red marking shows only in the game book.
    Book(g.CareerRecord(0), "Career", "A", 200, 2031, rb::kCarYear);
    Book(g.SeasonRecord(0), "Season", "A", 300, 2031, rb::kSeaYear);

    CGameRecsDlg game;
    game.m_abbreviations = league.abbreviations;
    Open<CGameRecsDlg>(game, [&](CGameRecsDlg& d) {
        // The game list turns its selection highlight off.
        EXPECT_EQ(d.m_list.m_noSelectionHighlight, 1);
        for (const auto& c : cases) {
            // Case 4 shows that red follows the team alone: opponent 99 prints dashes, yet the row
            // is still marked.
            EXPECT_EQ(d.m_list->GetItemText(c.row, 3), c.teamText) << c.row;
            EXPECT_EQ(d.m_list->GetItemText(c.row, 4), c.opponentText) << c.row;
            EXPECT_EQ(CategoryColor(d, c.row),
                      c.red ? CListViewEx::kMarkedTextColor : CListViewEx::kNormalTextColor)
                << c.row;
        }
        EXPECT_EQ(CategoryColor(d, 5), CListViewEx::kNormalTextColor);
    });
    CCareerRecsDlg career;
    Open<CCareerRecsDlg>(
        career, [](CCareerRecsDlg& d) { EXPECT_EQ(CategoryColor(d, 0), CListViewEx::kNormalTextColor); });
    CSeasonRecsDlg season;
    Open<CSeasonRecsDlg>(
        season, [](CSeasonRecsDlg& d) { EXPECT_EQ(CategoryColor(d, 0), CListViewEx::kNormalTextColor); });
}

// ---- franchise records -------------------------------------------------------------------------------

class FranchiseRecordsTest : public RecordBooksTest {
protected:
    // Appends a zeroed totals row carrying only the name ids and returns its index. Every category
    // starts at 0, which is why a category left unset ties all rows.
    int AddRow(const char* last, const char* first) {
        FranchisePlayerTotals row{};
        const auto [lastId, firstId] = league.AddName(last, first);
        row[ft::kLastName] = lastId;
        row[ft::kFirstName] = firstId;
        totals.push_back(row);
        return static_cast<int>(totals.size()) - 1;
    }
    // Builds a fresh dialog on each call and reads totals.data() and totals.size() at that moment,
    // so rows added between two calls are seen by the second.
    void Open(std::function<void(CTeamRecordsDlg&)> check) {
        host.OnDialogAs<CTeamRecordsDlg>(CTeamRecordsDlg::IDD, [check](CTeamRecordsDlg& d) {
            check(d);
            d.Click(ui::IdOk);
        });
        CTeamRecordsDlg dialog;
        // The team name feeds both the caption and the info text checked below.
        dialog.m_teamName = "Boston Bears";
        dialog.m_pFranchiseTotals = totals.data();
        dialog.m_franchiseTotalsCount = static_cast<int>(totals.size());
        dialog.m_firstNamesDll = league.FirstNames();
        dialog.m_lastNamesDll = league.LastNames();
        dialog.DoModal();
    }
    // Joins the holder and value columns so one string states a row's holders and record.
    static std::string Row(const CTeamRecordsDlg& d, int row) {
        return d.m_list->GetItemText(row, 1) + " | " + d.m_list->GetItemText(row, 2);
    }
    std::vector<FranchisePlayerTotals> totals;
};

TEST_F(FranchiseRecordsTest, TiesNameTwoHoldersCountThreeAndAHigherTotalStandsAlone) {
    const int a = AddRow("Ames", "Al");
    const int b = AddRow("Bell", "Bo");
    const int c = AddRow("Cole", "Cy");
    const int d = AddRow("Dunn", "Di");
    // Three rows tied at 9 touchdown catches show as a count, "3 Players". Two rows tied at 12
    // passing touchdowns are named, in row order, joined by ", ".
    for (int r : {a, b, c}) totals[static_cast<std::size_t>(r)][ft::kRecTd] = 9;  // three tied
    for (int r : {b, d}) totals[static_cast<std::size_t>(r)][ft::kPassTd] = 12;   // two tied
    totals[static_cast<std::size_t>(a)][ft::kRushTd] = 5;
    totals[static_cast<std::size_t>(c)][ft::kRushTd] = 5;
    // Ames and Cole tie at 5, but Dunn's 6 is higher, so Dunn alone holds the record.
    totals[static_cast<std::size_t>(d)][ft::kRushTd] = 6;  // a higher one after a tie
    // Sacks are kept in tenths, so 105 shows as 10.5; passing yards get a separator, 12007 as
    // 12,007.
    totals[static_cast<std::size_t>(c)][ft::kSacks] = 105;
    totals[static_cast<std::size_t>(b)][ft::kPassYds] = 12007;
    Open([](CTeamRecordsDlg& dlg) {
        EXPECT_EQ(dlg.Caption(), "Franchise Records - Boston Bears");
        EXPECT_EQ(
            dlg.GetDlgItemText(CTeamRecordsDlg::kInfoTextId),
            "Franchise records apply only to games played for the Boston Bears during your tenure as general manager.");
        EXPECT_EQ(dlg.m_list->GetItemText(9, 0), "Touchdown Catches");
        EXPECT_EQ(Row(dlg, 9), "3 Players | 9");
        EXPECT_EQ(Row(dlg, 3), "Bo Bell, Di Dunn | 12");
        EXPECT_EQ(Row(dlg, 6), "Di Dunn | 6");
        EXPECT_EQ(Row(dlg, 12), "Cy Cole | 10.5");
        EXPECT_EQ(Row(dlg, 2), "Bo Bell | 12,007");
        EXPECT_EQ(Row(dlg, 13), "4 Players | 0");  // nobody kicked a field goal
    });
}

// A lone row is the holder of all 14 categories even where its totals are 0, and its 52-letter
// names appear uncut.
TEST_F(FranchiseRecordsTest, ASingleRowHoldsEveryCategoryAndLongNamesAreWhole) {
    AddRow("Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz",
           "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz");
    Open([](CTeamRecordsDlg& dlg) {
        const std::string name =
            "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz";
        EXPECT_EQ(ColumnTexts(dlg.m_list.List(), 1), std::vector<std::string>(14, name));
    });
    // A second zeroed row ties the first in row 0, so both full names are joined and neither is
    // shortened.
    AddRow("Second", "Long");
    Open([](CTeamRecordsDlg& dlg) {
        const std::string both =
            "Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz Abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyz, Long Second";
        EXPECT_EQ(dlg.m_list->GetItemText(0, 1), both);
    });
}

}  // namespace
