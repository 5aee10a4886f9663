// The roster dialog's face on the offscreen platform: it opens from Team Roster and Free Agents with
// its list filling the width, and a picture of the roster with its row icons is saved for a look.
#include <QDir>
#include <QImage>
#include <filesystem>

#include "GuiSupport.h"
#include "platform/TestHost.h"
#include "shell/CommandMap.h"
#include "support/StagedNamesLeague.h"
#include "team/Roster.h"

namespace {

using gtest_gui::Pump;

TEST(RosterFace, OpensFromBothCommandsWithItsRowsOnScreen) {
    turf::test::StagedNamesLeague league;
    CGridletView& view = league.view;
    ASSERT_TRUE(std::filesystem::exists(view.m_collegeNamesDll));

    ui::TestHost host;
    ui::ScopedHost scoped(host);
    for (const auto& [command, picture] :
         {std::pair{cmd::kTeamRoster, "team-roster.png"}, std::pair{cmd::kFreeAgents, "free-agents.png"}}) {
        host.OnDialogOnce(CRosterDlg::IDD, [picture = picture](ui::Dialog& d) {
            ui::qt::DialogFace face(d, nullptr, false);
            face.show();
            Pump(20);
            EXPECT_TRUE(face.isVisible());
            QWidget* list = face.WidgetOf(CRosterDlg::kListId);
            ASSERT_NE(list, nullptr);
            EXPECT_TRUE(list->isVisible());
            EXPECT_GT(list->width(), face.width() / 2);
            EXPECT_GT(dynamic_cast<CRosterDlg&>(d).m_list->GetItemCount(), 0);
            gtest_gui::SavePicture(face, QString::fromLatin1(picture));
            d.Click(ui::IdOk);
        });
        view.OnCommand(command);
    }
    EXPECT_EQ(host.DialogCount(CRosterDlg::IDD), 2);
}

}  // namespace
