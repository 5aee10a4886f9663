// The honours worked as a user works them, on small hand-built records: season awards, bowl
// winners, past first selections and the hall of fame.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "fixtures/ScratchFolder.h"
#include "info/Awards.h"
#include "info/BowlWinner.h"
#include "info/FristPicks.h"
#include "info/HallOfFame.h"
#include "info/TableTestSupport.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"

namespace {

using tables_test::Column;

// Each test gets three name libraries in a scratch folder and a zeroed game info for the year
// 2000, with three teams and team 1 as the human team. folder_ precedes the paths that use it.
// host_ precedes scoped_, which takes it, so scoped_ is destroyed first.
class HonoursTest : public ::testing::Test {
protected:
    void SetUp() override {
        res::RegisterDialogTemplates();
        sys::WriteNameLibrary(firstNames_, {{1, "Pat"}, {2, "Lee"}, {3, "Kim"}});
        sys::WriteNameLibrary(lastNames_, {{1, "Zeller"}, {2, "Adams"}, {3, "Moss"}});
        sys::WriteNameLibrary(colleges_, {{7, "Ohio"}});
        info_ = std::make_unique<CGameInfo>();
        // Every field starts at zero, so only the three fields set below differ.
        info_->v.fill(0);
        (*info_)[gi::kYear] = 2000;
        (*info_)[gi::kHumanTeam] = 1;
        (*info_)[gi::kTeamCount] = 3;
    }

    template <class D>
    void Run(D& dialog, std::function<void(D&)> script) {
        tables_test::RunDialog(host_, dialog, std::move(script));
    }

    turf::test::ScratchFolder folder_;
    std::filesystem::path firstNames_ = folder_.path() / "first.tbl";
    std::filesystem::path lastNames_ = folder_.path() / "last.tbl";
    std::filesystem::path colleges_ = folder_.path() / "college.tbl";
    std::unique_ptr<CGameInfo> info_;
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

// Team codes are one above the team index: code 1 is team 0 (AUS) and code 2 is the human team 1
// (BOS).
PlayerRecord Player(int id, int first, int last, int teamCode) {
    PlayerRecord p{};
    p[pl::kId] = id;
    p[pl::kFirstName] = first;
    p[pl::kLastName] = last;
    p[pl::kTeam] = teamCode;
    return p;
}

TEST_F(HonoursTest, AwardsListTheAwardsFirstThenTheTeamsReadingOnlyTheHonoursThereAre) {
    auto players = std::make_unique<PlayerRecord[]>(4);
    players[0] = Player(11, 1, 1, 1);                   // Pat Zeller of team 0
    players[1] = Player(12, 2, 2, 2);                   // Lee Adams of the human team
    // Two records share id 13. The test expects the row to use the later record, index 3, whose
    // free-agent team shows as "---".
    players[2] = Player(13, 3, 3, 3);                   // an older record with the same id
    players[3] = Player(13, 3, 3, kTeamCodeFreeAgent);  // Kim Moss, now a free agent
    // Only four honours: the list reads no further.
    auto honors = std::make_unique<HonorRecord[]>(4);
    // Awards come before all-league teams in the list, so honors[1] becomes row 0 and honors[0]
    // row 1.
    honors[0] = {11, 2000, kAwardFirstTeam};
    honors[1] = {13, 2000, kAwardOffensivePlayer};
    // kAwardSecondTeam + 14 is the 2nd-team safety. Lee Adams plays for the human team, so his
    // label gets the "**" prefix.
    honors[2] = {12, 2000, kAwardSecondTeam + 14};
    honors[3] = {99, 2000, kAwardDefensivePlayer};  // nobody has this id: no row
    CAwardsDlg dialog;
    dialog.m_pGameInfo = info_.get();
    dialog.m_pPlayers = players.get();
    dialog.m_playerCount = 4;
    dialog.m_pHonors = honors.get();
    dialog.m_honorCount = 4;
    dialog.m_firstNamesDll = firstNames_;
    dialog.m_lastNamesDll = lastNames_;
    dialog.m_abbreviations = {"AUS", "BOS", "CHI"};
    Run<CAwardsDlg>(dialog, [](CAwardsDlg& d) {
        EXPECT_EQ(d.Caption(), "Player Awards for 2000");
        const auto& list = d.Item<ui::ListView>(CAwardsDlg::kListId);
        EXPECT_EQ(Column(list, 0),
                  (std::vector<std::string>{"Offensive Player of the Year", "All-League 1st Team Quarterback",
                                            "**All-League 2nd Team Safety"}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"Kim Moss", "Pat Zeller", "Lee Adams"}));
        EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"---", "AUS", "BOS"}));
        // Item data is the index of the player record, which is 3 for the free-agent Kim Moss.
        EXPECT_EQ(list.GetItemData(0), 3);
        EXPECT_EQ(list.GetItemImage(0), 11);
        EXPECT_EQ(list.GetItemImage(1), 13);
        EXPECT_EQ(list.GetItemImage(2), 14);
    });

    // After the rollover the newest season's honours are empty: no player matches.
    for (int h = 0; h < 4; ++h) honors[h] = {0, 0, 0};
    // No abbreviations are set, and with no rows none are needed.
    CAwardsDlg empty;
    empty.m_pGameInfo = info_.get();
    empty.m_pPlayers = players.get();
    empty.m_playerCount = 4;
    empty.m_pHonors = honors.get();
    empty.m_honorCount = 4;
    empty.m_firstNamesDll = firstNames_;
    empty.m_lastNamesDll = lastNames_;
    Run<CAwardsDlg>(
        empty, [](CAwardsDlg& d) { EXPECT_EQ(d.Item<ui::ListView>(CAwardsDlg::kListId).GetItemCount(), 0); });
}

TEST_F(HonoursTest, AMissingNameLibraryEndsTheProgram) {
    CAwardsDlg dialog;
    dialog.m_pGameInfo = info_.get();
    dialog.m_firstNamesDll = folder_.path() / "missing.tbl";
    dialog.m_lastNamesDll = lastNames_;
    // The message is answered with OK, and the dialog then throws ProgramExit instead of
    // returning.
    host_.OnMessage("Check to ensure there is adequate hard disk space available.", ui::IdOk);
    EXPECT_THROW(dialog.DoModal(), ui::ProgramExit);
}

// Losses are 6 only when wins is nonzero, so Season(year, 0, ...) describes a season with no
// games. First and last name share the pickLast index, where 0 means no first pick. College 7 is
// Ohio and position 1 shows as QB.
SeasonHistoryRecord Season(int year, int wins, int champion, int pickLast = 0, int pickTeam = 0) {
    SeasonHistoryRecord s{};
    s[sh::kYear] = year;
    s[sh::kWins] = wins;
    s[sh::kLosses] = wins ? 6 : 0;
    s[sh::kChampion] = champion;
    s[sh::kFirstPickLastName] = pickLast;
    s[sh::kFirstPickFirstName] = pickLast;
    s[sh::kFirstPickCollege] = 7;
    s[sh::kFirstPickTeam] = pickTeam;
    s[sh::kFirstPickPosition] = 1;
    return s;
}

TEST_F(HonoursTest, BowlWinnersListThePlayedSeasonsOldestFirstAndFirstPicksNewestFirst) {
    auto history = std::make_unique<SeasonHistoryRecord[]>(4);
    history[0] = Season(2000, 0, 0, 2, 2);   // the season under way; its draft is done
    history[1] = Season(1999, 10, 1, 0, 0);  // won by the human team; no first pick
    history[2] = Season(1998, 9, 45, 1, 0);  // a champion outside the league
    history[3] = Season(1997, 8, 2, 3, 50);  // a drafting team outside the league
    CBowlWinnerDlg bowls;
    bowls.m_pSeasonHistory = history.get();
    bowls.m_seasonHistoryCount = 4;
    bowls.m_pGameInfo = info_.get();
    bowls.m_firstSeason = 1997;
    bowls.m_teamFullNames = {"Austin Arrows", "Boston Bears", "Chicago Comets"};
    Run<CBowlWinnerDlg>(bowls, [](CBowlWinnerDlg& d) {
        const auto& list = d.Item<ui::ListView>(CBowlWinnerDlg::kListId);
        // 1999 gets "**" because the human team, index 1, won it. 2000 is absent because it has no
        // games, and 1998's champion, 45, is not a league team, so its name is blank.
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"1997", "1998", "**1999"}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"Chicago Comets", "", "Boston Bears"}));
        EXPECT_EQ(d.m_list.m_noSelectionHighlight, 1);
    });

    CFristPicksDlg picks;
    picks.m_pSeasonHistory = history.get();
    picks.m_seasonHistoryCount = 4;
    picks.m_pGameInfo = info_.get();
    picks.m_teamLabels = {"Austin", "Boston", "Chicago"};
    picks.m_firstNamesDll = firstNames_;
    picks.m_lastNamesDll = lastNames_;
    picks.m_collegeNamesDll = colleges_;
    Run<CFristPicksDlg>(picks, [](CFristPicksDlg& d) {
        const auto& list = d.Item<ui::ListView>(CFristPicksDlg::kListId);
        // First picks run newest first and skip 1999, whose pickLast is 0. Team 50 in 1997 leaves
        // the team blank, while the player's name is still shown.
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"2000", "1998", "1997"}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"Chicago", "Austin", ""}));
        EXPECT_EQ(Column(list, 2), (std::vector<std::string>{"Lee Adams", "Pat Zeller", "Kim Moss"}));
        EXPECT_EQ(list.GetItemText(0, 3), "QB");
        EXPECT_EQ(list.GetItemText(0, 4), "Ohio");
    });
}

TEST_F(HonoursTest, HallOfFameHidesLaterInducteesAndSortsByEachColumn) {
    auto hall = std::make_unique<HallOfFameEntry[]>(3);
    // By the expectations, the fields are first name, last name, position, year and percentage;
    // position 1 shows as QB and 15 as S.
    hall[0] = {1, 1, 1, 1995, 87};   // Pat Zeller, QB
    hall[1] = {2, 2, 15, 2000, 95};  // Lee Adams, S, inducted this year
    hall[2] = {3, 3, 4, 2001, 99};   // next year's inductee
    CHallOfFameDlg dialog;
    dialog.m_pGameInfo = info_.get();
    dialog.m_pHallOfFame = hall.get();
    dialog.m_hallOfFameCount = 3;
    dialog.m_firstNamesDll = firstNames_;
    dialog.m_lastNamesDll = lastNames_;
    Run<CHallOfFameDlg>(dialog, [](CHallOfFameDlg& d) {
        auto& list = d.Item<ui::ListView>(CHallOfFameDlg::kListId);
        // The 2001 entry comes after the game year 2000, so only two rows appear.
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Pat Zeller", "Lee Adams"}));
        EXPECT_EQ(Column(list, 1), (std::vector<std::string>{"QB", "S"}));
        EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"87%", "95%"}));
        // The row image follows the position, here 15 for the safety.
        EXPECT_EQ(list.GetItemImage(1), 15);
        // The first click on the percentage column puts 95% first, so that column sorts high to
        // low.
        list.UserClickColumn(3);
        EXPECT_EQ(Column(list, 3), (std::vector<std::string>{"95%", "87%"}));
        // Column 0 puts Lee Adams before Pat Zeller, and column 2 puts the 1995 inductee back in
        // first place.
        list.UserClickColumn(0);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Lee Adams", "Pat Zeller"}));
        list.UserClickColumn(2);
        EXPECT_EQ(Column(list, 0), (std::vector<std::string>{"Pat Zeller", "Lee Adams"}));
    });
}

}  // namespace
