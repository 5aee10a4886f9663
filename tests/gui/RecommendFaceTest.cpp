// The scouting recommendations' face on the offscreen platform: opened from the roster dialog's
// Recommend Players, its search controls are on screen and a search fills the list across the
// width; a picture of the result is saved for a look.
#include <QComboBox>
#include <QDir>
#include <QImage>

#include "GuiSupport.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "support/StagedNamesLeague.h"
#include "team/Recommend.h"
#include "team/Roster.h"

namespace {

using gtest_gui::Pump;

TEST(RecommendFace, OpensFromTheRosterAndShowsASearch) {
    turf::test::StagedNamesLeague league;
    CGridletView& view = league.view;

    ui::TestHost host;
    ui::ScopedHost scoped(host);
    using D = CRecommendDlg;
    host.OnDialogOnce(D::IDD, [](ui::Dialog& dialog) {
        auto& d = dynamic_cast<D&>(dialog);
        ui::qt::DialogFace face(d, nullptr, false);
        face.show();
        Pump(20);
        EXPECT_TRUE(face.isVisible());
        for (int id : {D::kPositionId, D::kExperienceId, D::kMaximumId, D::kExistingRostersId,
                       D::kFreeAgentsId, D::kSearchId, D::kPlayerInfoId, D::kScoutingReportId}) {
            QWidget* w = face.WidgetOf(id);
            ASSERT_NE(w, nullptr) << id;
            EXPECT_TRUE(w->isVisible()) << id;
        }
        auto* position = qobject_cast<QComboBox*>(face.WidgetOf(D::kPositionId));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->count(), 16);
        EXPECT_EQ(position->currentText(), QString("Any"));

        d.Item<ui::ComboBox>(D::kMaximumId).UserSelect(3);
        d.Click(D::kSearchId);
        Pump(20);
        EXPECT_EQ(d.m_list->GetItemCount(), 20);
        QWidget* list = face.WidgetOf(D::kListId);
        ASSERT_NE(list, nullptr);
        EXPECT_GT(list->width(), face.width() / 2);
        for (int c = 0; c < 3; ++c) EXPECT_GT(d.m_list->GetColumnWidth(c), 0) << c;
        gtest_gui::SavePicture(face, QStringLiteral("recommendations.png"));
        d.Click(ui::IdOk);
    });
    host.OnDialogOnce(CRosterDlg::IDD, [](ui::Dialog& roster) {
        roster.Click(CRosterDlg::kRecommendId);
        roster.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kTeamRoster);
    EXPECT_EQ(host.DialogCount(D::IDD), 1);
}

}  // namespace
