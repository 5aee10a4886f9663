// The faces of the league tables and honours on the offscreen platform, opened from the command map
// on a played season: every one shows its rows; pictures of the standings, the power ratings and the
// team statistics are saved for a look.
#include <QCoreApplication>
#include <QImage>
#include <QTreeView>
#include <functional>
#include <string>

#include "GuiSupport.h"
#include "fixtures/PlayedLeague.h"
#include "info/Awards.h"
#include "info/BowlWinner.h"
#include "info/FristPicks.h"
#include "info/HallOfFame.h"
#include "info/PowerRank.h"
#include "info/Schedule.h"
#include "info/Standings.h"
#include "info/TeamStat.h"
#include "info/TeamVic.h"
#include "platform/NameLibrary.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"

namespace {

using gtest_gui::Pump;

class LeagueTableFaces : public ::testing::Test {
protected:
    static void SetUpTestSuite() { league_ = std::make_unique<engine_fixture::PlayedLeague>(); }
    static void TearDownTestSuite() { league_.reset(); }

    // Runs the command; its dialog gets a face, shown at its own size and given the focus, whose
    // list `listId` holds rows (none of them selected, when so asked); the picture goes to the
    // pictures folder when a name is given.
    void OpenFace(int command, int templateId, int listId, const std::string& picture = {},
                  bool opensWithoutSelection = false) {
        SCOPED_TRACE(templateId);
        CGridletView& view = league_->view;
        ASSERT_TRUE(view.IsCommandEnabled(command));
        host_.OnDialogOnce(templateId, [&](ui::Dialog& d) {
            ui::qt::DialogFace face(d, nullptr, false);
            face.show();
            face.activateWindow();
            face.ApplyFocus();
            gtest_gui::PumpUntil([&] { return QApplication::activeWindow() == &face; }, 2000);
            EXPECT_TRUE(face.isVisible());
            EXPECT_EQ(face.windowTitle().toStdString(), d.Caption());
            auto* list = qobject_cast<QTreeView*>(face.WidgetOf(listId));
            ASSERT_NE(list, nullptr);
            EXPECT_GT(list->model()->rowCount(), 0);
            if (opensWithoutSelection) {
                // The list that has the focus shows no row selected until the user picks one.
                EXPECT_EQ(d.Item<ui::ListView>(listId).GetSelectedRow(), -1);
                EXPECT_TRUE(list->selectionModel()->selectedRows().isEmpty());
            }
            EXPECT_GE(face.width(), ui::DialogUnitsToPixelsX(d.Template().width, face.Units()) - 1);
            if (!picture.empty()) {
                gtest_gui::SavePicture(face, QString::fromStdString(picture + ".png"));
            }
            d.Click(ui::IdOk);
        });
        view.OnCommand(command);
        EXPECT_EQ(host_.DialogCount(templateId), 1);
    }

    static inline std::unique_ptr<engine_fixture::PlayedLeague> league_;
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

TEST_F(LeagueTableFaces, TheTablesOpenWithTheirRows) {
    OpenFace(cmd::kStandings, CStandingsDlg::IDD, CStandingsDlg::kFirstListId, "standings", true);
    OpenFace(cmd::kPowerRatings, CPowerRankDlg::IDD, CPowerRankDlg::kAmericanListId, "power-ratings");
    OpenFace(cmd::kTeamStatistics, CTeamStatDlg::IDD, CTeamStatDlg::kListId, "team-statistics");
    OpenFace(cmd::kTeamPerformances, CTeamVicDlg::IDD, CTeamVicDlg::kListId);
}

TEST_F(LeagueTableFaces, TheScheduleShowsOneGroupOverItsRows) {
    CGridletView& view = league_->view;
    host_.OnDialogOnce(CScheduleDlg::IDD, [&](ui::Dialog& d) {
        ui::qt::DialogFace face(d, nullptr, false);
        face.show();
        Pump();
        EXPECT_TRUE(face.WidgetOf(CScheduleDlg::kRegularBoxId)->isVisible());
        EXPECT_FALSE(face.WidgetOf(CScheduleDlg::kPlayoffBoxId)->isVisible());
        // The heading holds no controls: its caption shows, with no empty frame under it that
        // would read as a blank field.
        QWidget* heading = face.WidgetOf(CScheduleDlg::kRegularBoxId);
        const QImage picture = heading->grab().toImage();
        const int captionBottom = heading->fontMetrics().height() + 2;
        ASSERT_LT(captionBottom, picture.height());
        int marked = 0;
        for (int y = captionBottom; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                marked += picture.pixel(x, y) != picture.pixel(0, captionBottom);
        EXPECT_EQ(marked, 0);
        gtest_gui::SavePicture(face, QStringLiteral("schedule.png"));
        d.Click(CScheduleDlg::kPlayoffsId);
        Pump();
        EXPECT_TRUE(face.WidgetOf(CScheduleDlg::kPlayoffBoxId)->isVisible());
        EXPECT_FALSE(face.WidgetOf(CScheduleDlg::kRegularBoxId)->isVisible());
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kSchedules);
    EXPECT_EQ(host_.DialogCount(CScheduleDlg::IDD), 1);
}

TEST_F(LeagueTableFaces, TheHonoursOpenWithTheirRows) {
    CGridletView& view = league_->view;
    OpenFace(cmd::kSeasonAwards, CAwardsDlg::IDD, CAwardsDlg::kListId, "awards", true);
    OpenFace(cmd::kBowlWinners, CBowlWinnerDlg::IDD, CBowlWinnerDlg::kListId);

    // Past first selections and the hall of fame need seasons the fixture has not played.
    auto history = std::make_unique<SeasonHistoryRecord[]>(3);
    for (int r = 0; r < 3; ++r) {
        history[r] = view.m_pSeasonHistory[0];
        history[r][sh::kYear] -= r;
        history[r][sh::kFirstPickLastName] = history[r][sh::kFirstPickFirstName] = r + 1;
        history[r][sh::kFirstPickPosition] = r + 1;
    }
    std::swap(view.m_pSeasonHistory, history);
    view.m_seasonHistoryCount = 3;
    OpenFace(cmd::kPastFirstSelections, CFristPicksDlg::IDD, CFristPicksDlg::kListId);

    (*view.m_pGameInfo)[gi::kYear] = view.m_entryYear[0] + 5;
    view.m_pHallOfFame = std::make_unique<HallOfFameEntry[]>(1);
    view.m_pHallOfFame[0] = {1, 1, 1, view.m_entryYear[0] + 5, 87};
    view.m_hallOfFameCount = 1;
    OpenFace(cmd::kHallOfFame, CHallOfFameDlg::IDD, CHallOfFameDlg::kListId);
}

}  // namespace
