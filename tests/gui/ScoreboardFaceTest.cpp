// The scoreboard's face on the offscreen platform: the board at the dialog's minimum size with
// nothing clipped, and a picture of a board in the middle of a game with its lamps lit where the
// state says.
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <memory>

#include "GuiSupport.h"
#include "res/DialogTemplates.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine_fixture;
using D = CScoreboardDlg;
using gtest_gui::Pump;

// A watched game's board in the second quarter, opened and set up as the start-up leaves it, then
// refreshed with a hand-set state.
class MidGameBoard : public ::testing::Test {
protected:
    void SetUp() override {
        dlg = MakeScoreboard(league);
        dlg->m_watch = 1;
        dlg->m_state[gs::kTimerInterval] = 3000;
        dlg->SetTeamTexts(kHome, "North Carolina East", "NORTH CAROLINA EAST", "Bruisers", "NCE");
        dlg->SetTeamTexts(kVisitor, "San Francisco", "San Francisco", "Lumberjacks", "SF");
        dlg->BindDisplayHandlers();
        run = std::make_unique<ui::WindowRun>(*dlg, true);
        dlg->SetTimer(D::kTimerId, 3000);
        dlg->SetUpBoard();
        GameState& st = dlg->m_state;
        st[gs::kPeriod] = 2;
        st[gs::kMinutes] = 7;
        st[gs::kSeconds] = 42;
        st.Score(kHome) = 17;
        st.Score(kVisitor) = 24;
        st.Timeouts(kHome) = 2;
        st.Timeouts(kVisitor) = 3;
        st[gs::kDown] = 3;
        st[gs::kToGo] = 4;
        st[gs::kBallSpot] = 62;
        st[gs::kPossession] = kVisitor;
        st.TeamStat(kVisitor, ts18::kFirstDowns) = 11;
        st.TeamStat(kHome, ts18::kFirstDowns) = 8;
        st.TeamStat(kVisitor, ts18::kRushYds) = 87;
        st.TeamStat(kHome, ts18::kRushYds) = -6;
        st.TeamStat(kVisitor, ts18::kPassYds) = 143;
        st.TeamStat(kHome, ts18::kPassYds) = 121;
        st.TeamStat(kHome, ts18::kSackYds) = 9;
        dlg->m_playText.Set("SF 12 Doe pass complete to SF 81 Roe for 14 yards. Tackled by NCE 24 Poe.\r\n");
        dlg->RefreshScoreboard();
        face = std::make_unique<ui::qt::DialogFace>(*dlg, nullptr, false);
        face->show();
        Pump();
    }
    void TearDown() override {
        face.reset();
        run.reset();
    }
    // The window's picture of one control, lit where any pixel is not black.
    bool Lit(int id) const {
        const QImage image = face->WidgetOf(id)->grab().toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & 0xFFFFFF) != 0) return true;
        return false;
    }

    EngineLeague league;
    std::unique_ptr<CScoreboardDlg> dlg;
    std::unique_ptr<ui::WindowRun> run;
    std::unique_ptr<ui::qt::DialogFace> face;
};

TEST_F(MidGameBoard, OpensAtItsMinimumSizeWithNothingClipped) {
    const ui::DialogTemplate& t = dlg->Template();
    EXPECT_EQ(face->width(), ui::DialogUnitsToPixelsX(t.width, face->Units()));
    EXPECT_EQ(face->height(), ui::DialogUnitsToPixelsY(t.height, face->Units()));
    const QRect inside = face->rect();
    int pictures = 0;
    QSize iconSize;
    for (const auto& control : dlg->Controls()) {
        SCOPED_TRACE("control " + std::to_string(control->Id()));
        QWidget* w = face->WidgetOf(control->Id());
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        EXPECT_TRUE(inside.contains(QRect(w->mapTo(face.get(), QPoint(0, 0)), w->size())));
        EXPECT_GE(w->width(), w->minimumSizeHint().width());
        EXPECT_GE(w->height(), w->minimumSizeHint().height());
        if (control->Kind() == ui::ControlKind::Picture) {
            ++pictures;
            EXPECT_EQ(w->width(), w->height());
            if (iconSize.isEmpty()) iconSize = w->size();
            EXPECT_EQ(w->size(), iconSize);
        }
    }
    EXPECT_EQ(pictures, 41);
    EXPECT_GE(iconSize.width(), 20);
    // Every caption, the board's and the buttons' row's, shows its whole text.
    for (QLabel* label : face->findChildren<QLabel*>()) {
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_GE(label->width(), label->sizeHint().width());
        EXPECT_GE(label->height(), label->fontMetrics().height());
    }
}

TEST_F(MidGameBoard, APictureOfTheBoardShowsLampsWhereTheStateSays) {
    const QImage picture = face->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    gtest_gui::SavePicture(*face, QStringLiteral("scoreboard-midgame.png"));

    // Blank places stay dark, every other place is lit: the visitor leads 24-17 with the ball on
    // the home 38, third and 4, 7:42 left in the second quarter.
    const D::BoardFace shown = D::ComputeBoardFace(dlg->m_state, {});
    int lit = 0;
    for (int id = D::kFirstPlaceId; id <= D::kLastStatIcon; ++id) {
        if (shown.Icon(id) == 0) continue;
        SCOPED_TRACE("place " + std::to_string(id));
        EXPECT_EQ(Lit(id), shown.Icon(id) != D::kBlankIcon);
        lit += Lit(id) ? 1 : 0;
    }
    EXPECT_EQ(lit, 32);
    EXPECT_TRUE(Lit(D::kVisitorPossessionIcon));
    EXPECT_FALSE(Lit(D::kHomePossessionIcon));
    EXPECT_TRUE(Lit(D::kBallOnIcons[3]));
    EXPECT_FALSE(Lit(D::kBallOnIcons[0]));
    // The board is black between its lamps and its captions are light.
    const QImage board = face->WidgetOf(D::kPeriodIcon)->parentWidget()->grab().toImage();
    EXPECT_EQ(board.pixel(1, board.height() - 2) & 0xFFFFFF, 0u);
    EXPECT_GT(face->WidgetOf(D::kVisitorCityId)->palette().color(QPalette::WindowText).lightness(), 200);
}

}  // namespace
