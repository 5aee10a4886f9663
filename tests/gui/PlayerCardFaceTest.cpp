// The faces of the player card, the scouting report and the contract talks on the offscreen
// platform: every text shown whole, the star and the banners drawn, and a picture of each saved.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <string>

#include "GuiSupport.h"
#include "team/CardFixture.h"
#include "team/PlayerSal.h"
#include "team/PlayerScout.h"
#include "team/PlayerView.h"

namespace {

using namespace cardtest;
using gtest_gui::Drawn;
using gtest_gui::ExpectNothingCut;
using gtest_gui::FaceOf;
using gtest_gui::Pump;
using gtest_gui::SavePicture;

// Opens the dialog's face, checks that it looks finished and saves its picture.
void CheckFace(ui::Dialog& dialog, const QString& name, const std::function<void(FaceOf&)>& more = {}) {
    FaceOf shown(dialog);
    Pump();
    ExpectNothingCut(shown.face);
    // An empty more skips the extra checks; when given, they run after Pump and before the picture
    // is saved, so the saved picture shows the face they checked.
    if (more) more(shown);
    SavePicture(shown.face, name + ".png");
}

class PlayerCardFaceTest : public ::testing::Test {
protected:
    // The star is a quarterback added for team kHuman + 1, so the card, filled from kHuman's side
    // below, shows a player of another team.
    PlayerCardFaceTest() {
        star = l.Add(kHuman + 1, kPosQB);
        PlayerRecord& p = l.P(star);
        // Star flag, uniform, a two-week injury and career passing totals are set by hand so that
        // every text of the card has a value to show.
        p[pl::kStar] = 1;
        p[pl::kUniform] = 12;
        p[pl::kInjuryType] = 3;
        p[pl::kInjuryWeeks] = 2;
        p[pl::kCarGames] = 80;
        p[pl::kCarStarts] = 76;
        p[pl::kCarPassAtt] = 2410;
        p[pl::kCarPassComp] = 1498;
        p[pl::kCarPassYds] = 17825;
        p[pl::kCarPassTd] = 121;
        p[pl::kCarIntsThrown] = 64;
        p[pl::kExperience] = 2;
        // Three honors, all for the star's id: two in 2002 and one in 2001.
        l.honors = {{p[pl::kId], 2002, 30}, {p[pl::kId], 2002, 0}, {p[pl::kId], 2001, 34}};
    }
    CardLeague l;
    int star = 0;
};

TEST_F(PlayerCardFaceTest, TheCardShowsItsStarAndEveryText) {
    CPlayerViewDlg card;
    FillPlayerCard(card, l.Source(), star, kHuman);
    CheckFace(card, "player-card", [](FaceOf& shown) {
        QWidget* starPicture = shown.face.WidgetOf(CPlayerViewDlg::kStarId);
        ASSERT_NE(starPicture, nullptr);
        EXPECT_TRUE(starPicture->isVisible());
        // The star picture needs more than 100 drawn pixels, a lower bar than the 1000 the banners
        // and bars need below.
        EXPECT_GT(Drawn(starPicture), 100);
    });
}

TEST_F(PlayerCardFaceTest, TheScoutingReportShowsItsBannerAndBars) {
    CPlayerScoutDlg report;
    // The report reads the league's own player table through this pointer, with star as the row
    // index.
    report.m_pPlayers = l.players.data();
    report.m_playerIndex = star;
    report.m_playerName = "First1 Last1";
    report.m_positionCode = "QB";
    report.m_teamText = "City0 Nicks0";
    CheckFace(report, "scouting-report", [](FaceOf& shown) {
        EXPECT_GT(Drawn(shown.face.WidgetOf(CPlayerScoutDlg::kBannerId)), 1000);
        EXPECT_GT(Drawn(shown.face.WidgetOf(CPlayerScoutDlg::kListId)), 1000);
    });
}

TEST_F(PlayerCardFaceTest, TheNegotiationShowsItsBannerAndBoxes) {
    // The stage is set before the dialog is built, and talks reads it through m_pGameInfo, which
    // points at the league's own game info.
    l.G()[gi::kStage] = kStageDraftComplete;
    CPlayerSalDlg talks;
    talks.m_pPlayers = l.players.data();
    // The count comes from the vector's size, cast to the int field.
    talks.m_playerCount = static_cast<int>(l.players.size());
    talks.m_pGameInfo = l.info.get();
    talks.m_playerIndex = star;
    talks.m_caption = "First1 Last1  QB";
    CheckFace(talks, "contract-negotiation",
              [](FaceOf& shown) { EXPECT_GT(Drawn(shown.face.WidgetOf(CPlayerSalDlg::kBannerId)), 1000); });
}

}  // namespace
