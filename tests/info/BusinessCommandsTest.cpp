// The business commands run from the command map through the test host: on a New Game league, and
// on a league whose season was played, at the stage and year each needs; what each stores.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "BusinessLeague.h"
#include "info/Balance.h"
#include "info/BusinessTexts.h"
#include "info/Franchise.h"
#include "info/GMPerformance.h"
#include "info/GMRecords.h"
#include "info/GameBox.h"
#include "info/GameLog.h"
#include "info/GameLogText.h"
#include "info/Proposal.h"
#include "info/Tickets.h"
#include "league/SaveFormat.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"

namespace {

using info_test::BusinessLeague;

// Reads the file in binary mode, so "\r\n" pairs survive and the bytes can be compared exactly
// with the text the dialog shows.
std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The league is a function-local static, built on first use and shared by every test of this
// fixture. Each test gets a fresh host, and a test that changes the league must put it back.
class NewGameCommands : public ::testing::Test {
protected:
    static engine_fixture::NewGameLeague& League() {
        static engine_fixture::NewGameLeague league;
        return league;
    }
    CGridletView& view = League().view;
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

TEST_F(NewGameCommands, FranchiseValueListsEveryTeamByValue) {
    host.OnDialogAs<CFranchiseDlg>(CFranchiseDlg::IDD, [&](CFranchiseDlg& d) {
        auto& list = d.Item<ui::ListView>(CFranchiseDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), view.m_teamCount);
        int human = 0;
        for (int r = 0; r < list.GetItemCount(); ++r)
            human += list.GetItemText(r, 0).rfind("**", 0) == 0 ? 1 : 0;
        EXPECT_EQ(human, 1);
        d.Click(ui::IdOk);
    });
    EXPECT_TRUE(view.OnCommand(cmd::kFranchiseValue));
    EXPECT_EQ(host.DialogCount(CFranchiseDlg::IDD), 1);
}

TEST_F(NewGameCommands, TicketPricesAreShownButNotEditedInTheExhibitionSeason) {
    // In the exhibition season the price boxes are disabled. The dialog still sets m_pricesChanged
    // to 1 on OK, yet the stadium record must come out unchanged.
    const StadiumRecord before = view.m_pStadiums[view.m_humanTeam];
    host.OnDialogAs<CTicketsDlg>(CTicketsDlg::IDD, [&](CTicketsDlg& d) {
        auto& combo = d.Item<ui::ComboBox>(CTicketsDlg::kTeamComboId);
        EXPECT_EQ(combo.GetCount(), view.m_teamCount);
        EXPECT_EQ(combo.GetItemText(combo.GetCurSel()),
                  view.m_cities[static_cast<std::size_t>(view.m_humanTeam)] + " " +
                      view.m_nicknames[static_cast<std::size_t>(view.m_humanTeam)]);
        EXPECT_FALSE(d.Item(CTicketsDlg::kPriceBoxIds[0]).IsEnabled());
        d.Click(ui::IdOk);
        EXPECT_EQ(d.m_pricesChanged, 1);
    });
    EXPECT_TRUE(view.OnCommand(cmd::kTicketPrices));
    EXPECT_EQ(view.m_pStadiums[view.m_humanTeam], before);
}

TEST_F(NewGameCommands, GMRecordsRankEveryTableAndEraseRewritesTheFile) {
    const auto saved = view.m_gmRecords;
    // Ratings 7, 7 and 3 on entries 1 to 3 give the three season rows in the order GM 1, GM 2, GM
    // 3, and entries rated 0 are not listed. The team field is the index i, which is why GM 1's
    // row shows m_cities[1].
    const int ratings[5] = {0, 7, 7, 3, 0};
    for (int i = 0; i < 5; ++i)
        view.m_gmRecords[static_cast<std::size_t>(i)] = {
            "GM " + std::to_string(i), ratings[i], 2000 + i, 0, i, "date"};
    view.m_gmRecords[6] = {"Career", 66, 2030, 1, 99, "later"};
    const std::string question =
        "Erasing the general manager records is a permanent action. Are you sure you want to erase these records?";
    // Two answers are queued for the same question, No and then Yes. The first Erase click is
    // refused, so the dialog stays open, and the second erases.
    host.OnMessage(question, ui::IdNo);
    host.OnMessage(question, ui::IdYes);
    host.OnDialogAs<CGMRecordsDlg>(CGMRecordsDlg::IDD, [&](CGMRecordsDlg& d) {
        auto& seasons = d.Item<ui::ListView>(CGMRecordsDlg::kSeasonListId);
        ASSERT_EQ(seasons.GetItemCount(), 3);
        EXPECT_EQ(seasons.GetItemText(0, 0), "GM 1");
        EXPECT_EQ(seasons.GetItemText(1, 0), "GM 2");
        EXPECT_EQ(seasons.GetItemText(2, 0), "GM 3");
        EXPECT_EQ(seasons.GetItemText(0, 1), view.m_cities[1]);
        auto& careers = d.Item<ui::ListView>(CGMRecordsDlg::kCareerListId);
        ASSERT_EQ(careers.GetItemCount(), 1);
        EXPECT_EQ(careers.GetItemText(0, 1), "");  // beyond the team-names table
        d.Click(CGMRecordsDlg::kEraseId);
        EXPECT_TRUE(d.IsOpen());
        d.Click(CGMRecordsDlg::kEraseId);
    });
    // Removing the file first means the existence check afterwards proves that the erase wrote the
    // file anew.
    std::filesystem::remove(view.m_gmRecordsPath);
    EXPECT_TRUE(view.OnCommand(cmd::kGMRecords));
    for (const GMRecordEntry& e : view.m_gmRecords) {
        EXPECT_EQ(e.rating, 0);
        EXPECT_EQ(e.name, "");
    }
    EXPECT_TRUE(std::filesystem::exists(view.m_gmRecordsPath));
    // Reading the file back must succeed and keep the erased career entry, which shows that the
    // file holds the cleared records. The shared league's records are then restored for the other
    // tests.
    EXPECT_EQ(view.ReadGMRecordsFile(), sys::ReadStatus::Ok);
    EXPECT_EQ(view.m_gmRecords[6].rating, 0);
    view.m_gmRecords = saved;
}

// Runs with a default view and no league loaded, so the templates are registered here. The command
// must still be enabled, the one rated entry is listed, and its team column (team 0) is empty.
TEST(GMRecordsWithoutAGame, OpensWithNoGameOpen) {
    res::RegisterDialogTemplates();
    CGridletView view;
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    view.m_gmRecords[2] = {"Solo", 50, 2001, 2, 0, "date"};
    host.OnDialog(CGMRecordsDlg::IDD, [](ui::Dialog& d) {
        EXPECT_EQ(d.Item<ui::ListView>(CGMRecordsDlg::kSeasonListId).GetItemCount(), 1);
        EXPECT_EQ(d.Item<ui::ListView>(CGMRecordsDlg::kSeasonListId).GetItemText(0, 1), "");
        d.Click(ui::IdOk);
    });
    EXPECT_TRUE(view.IsCommandEnabled(cmd::kGMRecords));
    view.OnCommand(cmd::kGMRecords);
    EXPECT_EQ(host.DialogCount(CGMRecordsDlg::IDD), 1);
}

class PlayedSeasonCommands : public ::testing::Test {
protected:
    // Every test shares the league built once by BusinessLeague::Get(). The human team index is
    // copied when the fixture is constructed.
    BusinessLeague& league = BusinessLeague::Get();
    CGridletView& view = league.view;
    CGameInfo& info = *view.m_pGameInfo;
    int human = view.m_humanTeam;
    ui::TestHost host;
    ui::ScopedHost scoped{host};
};

// The league has been moved to the next year, so the right heading shows the played year and the
// left heading is visible for last season's figures. Controls 1760 and 1750 must show the human
// team's profit for this season and its tickets figure, formatted by AmountText.
TEST_F(PlayedSeasonCommands, BalanceSheetShowsBothSeasonsOfTheOwnTeam) {
    host.OnDialogAs<CBalanceDlg>(CBalanceDlg::IDD, [&](CBalanceDlg& d) {
        EXPECT_EQ(d.m_shownTeam, human);
        EXPECT_EQ(d.GetDlgItemText(CBalanceDlg::kRightHeadingId), std::to_string(league.playedYear));
        EXPECT_TRUE(d.Item(CBalanceDlg::kLeftHeadingId).IsVisible());
        EXPECT_EQ(d.GetDlgItemText(1760), texts::AmountText(info[gi::kProfitThisSeason + human]));
        EXPECT_EQ(d.GetDlgItemText(1750), texts::AmountText(info.Finance(kFinTickets, human)));
        EXPECT_NE(d.GetDlgItemText(1750), "$0");  // the gate of real games
        d.Click(ui::IdOk);
    });
    ASSERT_TRUE(view.IsCommandEnabled(cmd::kBalanceSheet));
    view.OnCommand(cmd::kBalanceSheet);
    EXPECT_EQ(host.DialogCount(CBalanceDlg::IDD), 1);
}

// The dialog edits a copy of the stadium record. Setting fan loyalty in that copy and raising the
// end-zone price by one step must change only the end-zone price after OK. The Cancel pass then
// leaves even its price change unstored, and the record is restored at the end.
TEST_F(PlayedSeasonCommands, TicketPricesStoreOnlyTheEightPrices) {
    StadiumRecord& own = view.m_pStadiums[human];
    const StadiumRecord before = own;
    host.OnDialogAs<CTicketsDlg>(CTicketsDlg::IDD, [&](CTicketsDlg& d) {
        EXPECT_NE(d.GetDlgItemText(CTicketsDlg::kThisSeasonId), "0");
        d.m_humanStadium[sd::kFanLoyalty] = 1;  // the copy's other ints never go back
        d.Item<ui::Spin>(CTicketsDlg::kSpinIds[CTicketsDlg::kEndZone]).UserUp();
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kTicketPrices);
    StadiumRecord expected = before;
    expected[sd::kPriceEndZone] += 1;
    EXPECT_EQ(own, expected);
    host.OnDialog(CTicketsDlg::IDD, [](ui::Dialog& d) {
        d.Item<ui::Spin>(CTicketsDlg::kSpinIds[CTicketsDlg::kUpperDeck]).UserUp();
        d.Click(ui::IdCancel);
    });
    view.OnCommand(cmd::kTicketPrices);
    EXPECT_EQ(own, expected);
    own = before;
}

// With no plan, the dialog opens on Renovation. One luxury-box step and OK give plan state 2 and
// kind 1, the current box count plus one, completion three years after the current year, no money,
// and support between 0 and 90.
TEST_F(PlayedSeasonCommands, StadiumProposalSubmitsReopensAndIsRefusedOnceApproved) {
    StadiumRecord& own = view.m_pStadiums[human];
    const StadiumRecord before = own;
    own[sd::kPlanState] = 0;
    host.OnDialogOnce(CProposalDlg::IDD, [&](ui::Dialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(CProposalDlg::kRenovationId, CProposalDlg::kNewConstructionId),
                  CProposalDlg::kRenovationId);
        d.Item<ui::Spin>(CProposalDlg::kLuxurySpinId).UserUp();
        d.Click(ui::IdOk);
    });
    ASSERT_TRUE(view.IsCommandEnabled(cmd::kStadiumProposal));
    view.OnCommand(cmd::kStadiumProposal);
    EXPECT_EQ(own[sd::kPlanState], 2);
    EXPECT_EQ(own[sd::kPlanKind], 1);
    EXPECT_EQ(own[sd::kPlanLuxuryBoxes], before[sd::kLuxuryBoxes] + 1);
    EXPECT_EQ(own[sd::kPlanCompletionYear], info[gi::kYear] + 3);
    EXPECT_EQ(own[sd::kPlanMoney], 0);
    EXPECT_GE(own[sd::kPlanSupport], 0);
    EXPECT_LE(own[sd::kPlanSupport], 90);

    own[sd::kPlanKind] = 2;  // a submitted new stadium opens on New Construction
    host.OnDialogOnce(CProposalDlg::IDD, [&](ui::Dialog& d) {
        EXPECT_EQ(d.GetCheckedRadioButton(CProposalDlg::kRenovationId, CProposalDlg::kNewConstructionId),
                  CProposalDlg::kNewConstructionId);
        d.Click(ui::IdCancel);
    });
    view.OnCommand(cmd::kStadiumProposal);
    // Cancel leaves the submitted kind as it was.
    EXPECT_EQ(own[sd::kPlanKind], 2);

    // With plan state 1 the command shows the refusal with its own caption and does not open the
    // dialog. The count stays at the two earlier openings.
    own[sd::kPlanState] = 1;
    const std::string refusal =
        "You already have stadium construction or renovation in place. You need to wait to make another proposal.";
    host.OnMessage(refusal, ui::IdOk);
    view.OnCommand(cmd::kStadiumProposal);
    EXPECT_EQ(host.MessageCount(refusal), 1);
    EXPECT_EQ(host.Messages().back().caption, "Stadium Plan in Place");
    EXPECT_EQ(host.DialogCount(CProposalDlg::IDD), 2);
    own = before;
}

// Reads what BusinessLeague stored. There is one history row for the played year with evaluation
// 64, and net winnings of 12 are shown as $120,000. Chris Keeper heads the season table, and the
// career row carries Lee Longrun's year, playedYear - 1.
TEST_F(PlayedSeasonCommands, FranchiseValueGMPerformanceAndRecords) {
    host.OnDialog(CFranchiseDlg::IDD, [&](ui::Dialog& d) {
        EXPECT_EQ(d.Item<ui::ListView>(CFranchiseDlg::kListId).GetItemCount(), view.m_teamCount);
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kFranchiseValue);
    host.OnDialog(CGMPerformanceDlg::IDD, [&](ui::Dialog& d) {
        auto& list = d.Item<ui::ListView>(CGMPerformanceDlg::kListId);
        ASSERT_EQ(list.GetItemCount(), 1);
        EXPECT_EQ(list.GetItemText(0, 0), std::to_string(league.playedYear));
        EXPECT_EQ(list.GetItemText(0, 1), "64");
        EXPECT_EQ(d.GetDlgItemText(CGMPerformanceDlg::kMoneyId), "Money Won: $120,000");
        d.Click(ui::IdOk);
    });
    ASSERT_TRUE(view.IsCommandEnabled(cmd::kGMPerformance));
    view.OnCommand(cmd::kGMPerformance);
    host.OnDialog(CGMRecordsDlg::IDD, [&](ui::Dialog& d) {
        EXPECT_EQ(d.Item<ui::ListView>(CGMRecordsDlg::kSeasonListId).GetItemText(0, 0), "Chris Keeper");
        EXPECT_EQ(d.Item<ui::ListView>(CGMRecordsDlg::kCareerListId).GetItemText(0, 3),
                  std::to_string(league.playedYear - 1));
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kGMRecords);
    // Each of the three dialogs opened exactly once.
    EXPECT_EQ(host.DialogCount(CFranchiseDlg::IDD) + host.DialogCount(CGMPerformanceDlg::IDD) +
                  host.DialogCount(CGMRecordsDlg::IDD),
              3);
}

// Game logs and box scores share one path. The list holds the view's count with the newest file
// (data count - 1) on top. Double-clicking row 0 opens the text dialog inside the list dialog, and
// its text must equal the bytes of the universe-folder file named by column 1 plus the extension,
// and must contain CRLF. The text-dialog count therefore reaches 1 and then 2.
TEST_F(PlayedSeasonCommands, GameLogsAndBoxScoresOfTheHumansGames) {
    const struct {
        int command;
        int templateId;
        int listId;
        int count;
        const char* extension;
    } kinds[] = {{cmd::kGameLogs, CGameLogDlg::IDD, CGameLogDlg::kListId, view.m_gameLogCount, ".glg"},
                 {cmd::kBoxScores, CGameBoxDlg::IDD, CGameBoxDlg::kListId, view.m_boxScoreCount, ".gbx"}};
    int opened = 0;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.extension);
        std::string number;
        host.OnDialog(k.templateId, [&](ui::Dialog& d) {
            auto& list = d.Item<ui::ListView>(k.listId);
            ASSERT_EQ(list.GetItemCount(), k.count);
            EXPECT_EQ(list.GetItemData(0), k.count - 1);  // the newest first
            number = list.GetItemText(0, 1);
            list.UserDoubleClick(0);
            d.Click(ui::IdOk);
        });
        host.OnDialog(CGameLogTextDlg::IDD, [&](ui::Dialog& t) {
            const std::string shown = t.Item<ui::Edit>(CGameLogTextDlg::kTextId).Text();
            EXPECT_EQ(shown, FileBytes(view.m_universeFolder / (number + k.extension)));
            EXPECT_NE(shown.find("\r\n"), std::string::npos);
            t.Click(ui::IdOk);
        });
        ASSERT_TRUE(view.IsCommandEnabled(k.command));
        view.OnCommand(k.command);
        EXPECT_EQ(host.DialogCount(CGameLogTextDlg::IDD), ++opened);
    }
}

}  // namespace
