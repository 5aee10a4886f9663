// The week board's face on the offscreen platform: a week simulated from its button shows every
// score and the teams' records, Next Week shows the coming games, and the scoreboard check box is
// kept by the view; the board keeps one size, with room for every text as the texts change.
#include <QAbstractButton>
#include <QLabel>
#include <QTimer>

#include "GuiSupport.h"
#include "fixtures/NewGameLeague.h"
#include "platform/qt/AppHost.h"

namespace {

using D = CSimulateDlg;

// The face of the week board once it shows, or null.
ui::qt::DialogFace* BoardFace() {
    auto* face = dynamic_cast<ui::qt::DialogFace*>(QApplication::activeModalWidget());
    return face && face->Logic().TemplateId() == D::IDD ? face : nullptr;
}

QString Text(ui::qt::DialogFace* face, int id) {
    auto* label = qobject_cast<QLabel*>(face->WidgetOf(id));
    return label ? label->text() : QString("<no label %1>").arg(id);
}

void Click(ui::qt::DialogFace* face, int id) {
    auto* button = qobject_cast<QAbstractButton*>(face->WidgetOf(id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    button->click();
}

TEST(WeekBoardFace, AWeekFromItsButtonThenTheNextWeekAndTheScoreboardBox) {
    ui::qt::AppHost host;
    ui::ScopedHost scoped(host);
    engine_fixture::NewGameLeague league;
    league.view.m_optScoutsManage = 1;
    league.view.m_watchGames = 0;
    const int games = league.view.m_teamCount / 2;

    bool worked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::qt::DialogFace* face = BoardFace();
        if (!face) return;
        poll.stop();
        const auto& rows = D::kRowControls;
        const QSize opened = face->size();
        auto expectAllShown = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            EXPECT_EQ(face->minimumSize(), face->maximumSize());
            EXPECT_GE(face->width(), opened.width());
            EXPECT_GE(face->height(), opened.height());
            gtest_gui::ExpectNothingCut(*face);
        };
        // Week 1 before: teams without records, no scores.
        EXPECT_TRUE(Text(face, rows[0].awayScore).trimmed().isEmpty());
        Click(face, D::kSimulateWeekId);
        // Every shown game has both scores, and every team its first result.
        for (int k = 0; k < std::min(games, D::kShownRows); ++k) {
            const auto& r = rows[static_cast<std::size_t>(k)];
            EXPECT_FALSE(Text(face, r.awayScore).trimmed().isEmpty()) << k;
            EXPECT_FALSE(Text(face, r.homeScore).trimmed().isEmpty()) << k;
            const QString away = Text(face, r.awayText);
            EXPECT_TRUE(away.endsWith("(1-0)") || away.endsWith("(0-1)") || away.endsWith("(0-0-1)"))
                << away.toStdString();
            EXPECT_FALSE(face->WidgetOf(r.select)->isVisible()) << k;
        }
        EXPECT_FALSE(face->WidgetOf(D::kSimulateWeekId)->isEnabled());
        expectAllShown();
        // The coming week: its games unplayed, the first one selected.
        Click(face, D::kNextWeekId);
        EXPECT_TRUE(Text(face, rows[0].awayScore).trimmed().isEmpty());
        auto* first = qobject_cast<QAbstractButton*>(face->WidgetOf(rows[0].select));
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        EXPECT_TRUE(first->isChecked());
        EXPECT_TRUE(face->WidgetOf(D::kSimulateWeekId)->isEnabled());
        expectAllShown();
        Click(face, D::kViewScoreboardId);
        Click(face, ui::IdOk);
        worked = true;
    });
    poll.start(10);
    league.view.OnSeasonSimulateGames();
    EXPECT_TRUE(worked);
    EXPECT_EQ((*league.view.m_pGameInfo)[gi::kWeek], 2);
    EXPECT_EQ(league.view.m_watchGames, 1);  // the box is kept for the next board
}

}  // namespace
