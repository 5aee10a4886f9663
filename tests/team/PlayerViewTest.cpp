// The player card: its texts, statistics pages and honours, the button rules, and the actions of
// release, designation, injured reserve and inactive roster on the records.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/ListTexts.h"
#include "team/CardFixture.h"
#include "team/PlayerView.h"

namespace {

using namespace cardtest;
using D = CPlayerViewDlg;

// A draft code from 101 to 112 shows round 1 with the pick in brackets, 150 shows "1(S)", 3 shows
// only the round, and 0 shows "FA".
TEST(PlayerCardTextsTest, DraftHealthHeightAndExperience) {
    const struct {
        int code;
        const char* text;
    } drafts[] = {{150, "1(S)"}, {112, "1(12)"}, {101, "1(1)"}, {3, "3"}, {0, "FA"}};
    for (const auto& c : drafts) EXPECT_EQ(card::DraftText(c.code), c.text) << c.code;

    // Health text is chosen by bands of weeks: 0, 1, 2–3, 4–5, 6–11, 12–19, and 20 or more.
    const struct {
        int weeks;
        const char* text;
    } health[] = {{0, "Good"},
                  {1, "Probable"},
                  {2, "Questionable"},
                  {3, "Questionable"},
                  {4, "Doubtful"},
                  {5, "Doubtful"},
                  {6, "Out"},
                  {11, "Out"},
                  {12, "Out (Long Term)"},
                  {19, "Out (Long Term)"},
                  {20, "Out (Very Long Term)"}};
    for (const auto& c : health) EXPECT_EQ(card::HealthText(c.weeks), c.text) << c.weeks;

    // Height is stored as feet × 100 + inches, so 511 reads "5-11".
    EXPECT_EQ(card::HeightText(603), "6-3");
    EXPECT_EQ(card::HeightText(511), "5-11");
    // In the first season, a drafted player shows "R" and an undrafted one shows "1".
    EXPECT_EQ(card::ExperienceText(1, 112), "R");  // a drafted rookie
    EXPECT_EQ(card::ExperienceText(1, 0), "1");    // an undrafted one
    EXPECT_EQ(card::ExperienceText(7, 3), "7");
}

// The value is in units of 10^-places. The minus sign is kept even when the whole part is 0, as in
// -5 with 1 place giving "-0.5".
TEST(PlayerCardTextsTest, DecimalsKeepTheirSign) {
    const struct {
        int value, places;
        const char* text;
    } cases[] = {{5, 1, "0.5"},  {45, 1, "4.5"},   {-5, 1, "-0.5"},   {-45, 1, "-4.5"}, {0, 1, "0.0"},
                 {5, 2, "0.05"}, {745, 2, "7.45"}, {-45, 2, "-0.45"}, {-5, 2, "-0.05"}, {1200, 2, "12.00"}};
    for (const auto& c : cases) EXPECT_EQ(card::DecimalText(c.value, c.places), c.text) << c.value;
}

// The rating is in tenths and is the truncated sum of four parts divided by 6.
TEST(PlayerCardTextsTest, PasserRatingClampsEachPart) {
    // No attempts: parts 0, 0, 2375, 0.
    EXPECT_EQ(card::PasserRating(0, 0, 0, 0, 0), 395);
    // A perfect day holds every part at 2375: 158.3.
    EXPECT_EQ(card::PasserRating(10, 10, 400, 0, 4), 1583);
    // 20 of 30, 240 yards, 2 TD, 1 INT: (1833 + 1250 + 1542 + 1332) / 6 = 992 (the classic 99.3 less
    // the truncations).
    EXPECT_EQ(card::PasserRating(30, 20, 240, 1, 2), (1833 + 1250 + 1542 + 1332) / 6);
    // Everything bad: the first two parts and the third are held at 0.
    EXPECT_EQ(card::PasserRating(10, 1, 10, 5, 0), 0);
}

// BuildStatGrid takes the record, a page from 1 to 5 and a career flag. A ratio with a zero count
// shows as zero at its usual precision rather than dividing by zero.
TEST(PlayerCardTextsTest, StatisticsPagesDivideSafelyAndReadTheRightFields) {
    PlayerRecord p{};
    // Career: a passer with no attempts, a runner with 5 rushes for 23 yards, 3.5 sacks.
    p[pl::kCarGames] = 16;
    p[pl::kCarRushes] = 5;
    p[pl::kCarRushYds] = 23;
    p[pl::kCarSacks] = 35;
    p[pl::kSeaGames] = 4;
    p[pl::kSeaPassAtt] = 8;
    p[pl::kSeaPassComp] = 5;
    p[pl::kSeaPassYds] = 61;
    p[pl::kCarPuntYds] = -7;  // ten punts that lost seven yards in all
    p[pl::kCarPunts] = 10;

    const card::StatGrid passing = card::BuildStatGrid(p, 1, true);
    EXPECT_EQ(passing.labels[0], "GP");
    EXPECT_EQ(passing.values[0], "16");
    EXPECT_EQ(passing.values[4], "0.0");   // Pct
    EXPECT_EQ(passing.values[6], "0.00");  // Yds/Att
    // The passer rating with no attempts is 395, which shows here as 39.5.
    EXPECT_EQ(passing.values[13], "39.5");
    // An unused slot has blank label and value texts of different widths.
    EXPECT_EQ(passing.labels[12], "  ");
    EXPECT_EQ(passing.values[12], "   ");

    const card::StatGrid season = card::BuildStatGrid(p, 1, false);
    EXPECT_EQ(season.values[0], "4");
    EXPECT_EQ(season.values[4], "62.5");  // 5 x 1000 / 8
    EXPECT_EQ(season.values[6], "7.62");  // 61 x 100 / 8

    // Page 2 divides 23 yards by 5 rushes, and its catch average shows 0.0 when there are no
    // catches.
    EXPECT_EQ(card::BuildStatGrid(p, 2, true).values[4], "4.6");   // 23 x 10 / 5
    EXPECT_EQ(card::BuildStatGrid(p, 2, true).values[11], "0.0");  // no catches
    // On page 4, the 35 sacks stored in tenths show as 3.5.
    EXPECT_EQ(card::BuildStatGrid(p, 4, true).values[4], "3.5");
    const card::StatGrid kicking = card::BuildStatGrid(p, 5, true);
    EXPECT_EQ(kicking.labels[1], "  ");
    EXPECT_EQ(kicking.labels[13], "In 20");
    // A negative punt total over 10 punts keeps its sign: -7 × 10 / 10 gives -0.7.
    EXPECT_EQ(kicking.values[11], "-0.7");
}

// Each test gets a fresh league, so players added in one test are not seen by the others.
class PlayerCardTest : public ::testing::Test {
protected:
    CardLeague league;
};

TEST_F(PlayerCardTest, OpensWithThePlayersDataPageAndHonours) {
    const int qb = league.Add(kHuman + 1, kPosQB);
    league.P(qb)[pl::kUniform] = 12;
    league.P(qb)[pl::kDraftCode] = 112;
    league.P(qb)[pl::kInjuryType] = 1;
    league.P(qb)[pl::kInjuryWeeks] = 3;
    league.P(qb)[pl::kCarPassAtt] = 100;
    league.P(qb)[pl::kCarPassComp] = 60;
    // Honours of the newest season first; the 1996 one belongs to a player who had his id before him.
    league.honors = {{league.P(qb)[pl::kId], 2002, 30},
                     {99, 2002, 0},
                     {league.P(qb)[pl::kId], 1999, 15},
                     {league.P(qb)[pl::kId], 1996, 0}};
    league.Open(qb, kHuman, [](D& d) {
        EXPECT_EQ(d.Caption(), "12  First1 Last1  QB");
        EXPECT_EQ(d.GetDlgItemText(D::kHeightId), "6-3");
        EXPECT_EQ(d.GetDlgItemText(D::kWeightId), "230");
        EXPECT_EQ(d.GetDlgItemText(D::kBornId), "1975");
        EXPECT_EQ(d.GetDlgItemText(D::kDraftId), "1(12)");
        EXPECT_EQ(d.GetDlgItemText(D::kCollegeId), "College7");
        EXPECT_EQ(d.GetDlgItemText(D::kTeamId), "City0 Nicks0");
        EXPECT_EQ(d.GetDlgItemText(D::kInjuryId), "Sprained Knee");
        EXPECT_EQ(d.GetDlgItemText(D::kHealthId), "Questionable");
        EXPECT_EQ(d.GetDlgItemText(D::kCapSalaryId), "$1,000,000");
        EXPECT_EQ(d.GetDlgItemText(D::kContractEndId), "2005");
        // The star stays hidden because kStar was never set for this player.
        EXPECT_FALSE(d.Item(D::kStarId).IsVisible());
        auto& honors = d.Item<ui::ListBox>(D::kHonorsId);
        ASSERT_EQ(honors.GetCount(), 2);
        EXPECT_EQ(honors.GetItemText(0), "2002 - Offensive Player of the Year");
        EXPECT_EQ(honors.GetItemText(1), "1999 - All-League 2nd Team Quarterback");
        // Career passing first; Season keeps the page.
        EXPECT_EQ(d.IsDlgButtonChecked(D::kCareerId), 1);
        EXPECT_EQ(d.IsDlgButtonChecked(D::kFirstPageId), 1);
        EXPECT_EQ(d.GetDlgItemText(D::kFirstLabelId + 2), "Att");
        EXPECT_EQ(d.GetDlgItemText(D::kFirstValueId + 2), "100");
        d.Click(D::kSeasonId);
        EXPECT_EQ(d.GetDlgItemText(D::kFirstLabelId + 2), "Att");
        EXPECT_EQ(d.GetDlgItemText(D::kFirstValueId + 2), "0");
        d.Click(D::kFirstPageId + 3);
        EXPECT_EQ(d.GetDlgItemText(D::kFirstLabelId + 2), "Tckls");
    });
}

// m_statPage is counted from 0 and m_page from 1, so each is checked against the same page number
// in its own base.
TEST_F(PlayerCardTest, ShowsTheStarOnlyForAStarAndOpensOnThePageOfHisPosition) {
    const struct {
        int position, page;
    } pages[] = {{kPosQB, 1}, {kPosWR, 2}, {kPosG, 3}, {kPosLB, 4}, {kPosK, 5}};
    for (const auto& c : pages) {
        const int i = league.Add(kHuman + 1, c.position);
        league.P(i)[pl::kStar] = c.position == kPosWR ? 1 : 0;
        CPlayerViewDlg card;
        FillPlayerCard(card, league.Source(), i, kHuman);
        EXPECT_EQ(card.m_statPage, c.page - 1);
        league.Open(i, kHuman, [&](D& d) {
            EXPECT_EQ(d.m_page, c.page);
            EXPECT_EQ(d.IsDlgButtonChecked(D::kFirstPageId + c.page - 1), 1);
            EXPECT_EQ(d.Item(D::kStarId).IsVisible(), c.position == kPosWR);
        });
    }
}

TEST_F(PlayerCardTest, AMissingNameLibraryEndsTheProgram) {
    const int i = league.Add(kHuman + 1, kPosQB);
    CPlayerViewDlg card;
    FillPlayerCard(card, league.Source(), i, kHuman);
    // The college names file does not exist, so opening the card shows the disk-space message and
    // then throws ProgramExit.
    card.m_collegeNamesDll = league.folder.path() / "missing.tbl";
    league.host.OnMessage("Check to ensure there is adequate hard disk space available.", ui::IdOk);
    EXPECT_THROW(card.DoModal(), ui::ProgramExit);
}

// Release in week 14 of bonus 50, salary 170, three seasons left: c = 50 + 170 x 9 / 17, n = 100, v = 80.
TEST_F(PlayerCardTest, ReleaseChargesThePaidSalaryAndTheBonusesLeft) {
    // Weeks 3 and 5 charge only the bonus and save the whole salary. Week 14 charges 140 and saves
    // 80. Weeks 22 and 27 charge the full 220 and save nothing.
    const struct {
        int week, charged, saved;
    } cases[] = {{14, 140, 80}, {3, 50, 170}, {5, 50, 170}, {22, 220, 0}, {27, 220, 0}};
    for (const auto& c : cases) {
        CardLeague l;
        const int i = l.Add(kHuman + 1, kPosWR);
        l.P(i)[pl::kBonus] = 50;
        l.P(i)[pl::kSalary] = 170;
        l.P(i)[pl::kContractYears] = 3;
        l.P(i)[pl::kGrudge] = 1;
        l.P(i)[pl::kRosterStatus] = kRosterInactive;
        l.G()[gi::kWeek] = c.week;
        const std::string question =
            "If you release this player, you will save " + texts::MoneyText(c.saved) +
            " in salary and cap costs this season. His contract will count " + texts::MoneyText(c.charged) +
            " against this year's salary cap and $1,000,000 against next year's salary cap. Do you wish to release him?";
        // The host answers Yes only to this exact text, and the count below checks it was asked
        // once.
        l.host.OnMessage(question, ui::IdYes);
        const auto flags =
            l.Open(i, kOther, [](D& d) {  // opened from another team's list: the money is still ours
                d.Click(D::kReleaseId);
                EXPECT_EQ(d.GetDlgItemText(D::kTeamId), "Free Agent");
                EXPECT_EQ(EnabledButtons(d), "OS");
                EXPECT_EQ(d.Item(D::kNegotiateId).Text(), "&Offer Contract");
            });
        EXPECT_EQ(l.host.MessageCount(question), 1) << c.week;
        EXPECT_EQ(flags.refresh, 1);
        // Each team has two dead-money slots: this year's charge and next year's. Both go to
        // kHuman, and kOther's slots stay 0.
        EXPECT_EQ(l.G()[gi::kDeadMoney + 2 * kHuman], c.charged);
        EXPECT_EQ(l.G()[gi::kDeadMoney + 2 * kHuman + 1], 100);
        EXPECT_EQ(l.G()[gi::kDeadMoney + 2 * kOther], 0);
        const PlayerRecord& p = l.P(i);
        EXPECT_EQ(p[pl::kTeam], kTeamCodeFreeAgent);
        EXPECT_EQ(p[pl::kUniform], 0);
        EXPECT_EQ(p[pl::kCapCharge], 0);
        // Every field from kContractYears through 142 is cleared, along with team, uniform and cap
        // charge.
        for (int k = pl::kContractYears; k <= 142; ++k) EXPECT_EQ(p[k], 0) << k;
        EXPECT_EQ(p[pl::kRosterStatus], kRosterActive);
        // A grudge of 1 becomes 4 on release.
        EXPECT_EQ(p[pl::kGrudge], 4);
        // The first transaction record holds the release and the team that made it.
        const std::int32_t* e = l.G().Transaction(0);
        EXPECT_EQ(e[tr::kType], kTransReleased);
        EXPECT_EQ(e[tr::kTeam], kHuman);
    }
}

// A host that answers every question No.
struct NoHost : ui::TestHost {
    NoHost() { AllowAnyMessage(); }
    // The base call still records the message, so Messages() can count it, before No is returned.
    int MessageBox(std::string_view text, std::string_view caption, unsigned style) override {
        ui::TestHost::MessageBox(text, caption, style);
        return ui::IdNo;
    }
};

// Each of the three buttons asks exactly one question. Answering No must leave the players and the
// game info equal to the copies taken before the loop.
TEST_F(PlayerCardTest, NoLeavesEveryRecordAsItWas) {
    const int i = league.Add(kHuman + 1, kPosWR);
    league.P(i)[pl::kInjuryWeeks] = 2;  // so that injured reserve may be asked
    // Setting the off-season stage gives each of the three buttons a question to ask.
    league.G()[gi::kStage] = kStageOffSeason;
    const auto players = league.players;
    const std::vector<std::int32_t> info(league.G().v.begin(), league.G().v.end());
    for (int button : {D::kDesignationButtonId, D::kInjuredReserveId, D::kInactiveId}) {
        // A new host is made for each button and installed only for that loop pass, so messages
        // and handlers do not carry over.
        NoHost host;
        ui::ScopedHost scoped(host);
        CPlayerViewDlg card;
        FillPlayerCard(card, league.Source(), i, kHuman);
        host.OnDialog(D::IDD, [&](ui::Dialog& d) {
            d.Click(button);
            d.Click(ui::IdOk);
        });
        card.DoModal();
        EXPECT_EQ(host.Messages().size(), 1u) << button;
        EXPECT_EQ(card.m_refresh, 0) << button;
        EXPECT_TRUE(league.players == players) << button;
        EXPECT_TRUE(std::equal(info.begin(), info.end(), league.G().v.begin())) << button;
    }
    // Release is refused for an injured player; healthy, No keeps him.
    league.P(i)[pl::kInjuryWeeks] = 0;
    NoHost host;
    ui::ScopedHost scoped(host);
    CPlayerViewDlg card;
    FillPlayerCard(card, league.Source(), i, kHuman);
    host.OnDialog(D::IDD, [&](ui::Dialog& d) {
        d.Click(D::kReleaseId);
        d.Click(ui::IdOk);
    });
    card.DoModal();
    EXPECT_EQ(league.P(i)[pl::kTeam], kHuman + 1);
    EXPECT_EQ(card.m_refresh, 0);
}

}  // namespace
