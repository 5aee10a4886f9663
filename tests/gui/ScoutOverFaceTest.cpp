// The scout overview's face on the offscreen platform: it opens from its command with the list
// filling the width and its four columns shown, and a picture with the swatches is saved for a look.
#include <QDir>
#include <QImage>
#include <filesystem>

#include "GuiSupport.h"
#include "fixtures/NewGameLeague.h"
#include "fixtures/StagedInstall.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"
#include "team/ScoutOver.h"

namespace {

using gtest_gui::Pump;

TEST(ScoutOverFace, OpensFromItsCommandWithItsColumnsOnScreen) {
    engine_fixture::NewGameLeague league;
    CGridletView& view = league.view;
    const std::filesystem::path stage = turf::staged::StageDir();
    if (std::filesystem::exists(stage / "FNames.strings") &&
        std::filesystem::exists(stage / "LNames.strings")) {
        view.m_firstNamesDll = stage / "FNames.strings";
        view.m_lastNamesDll = stage / "LNames.strings";
    }
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    host.OnDialogAs<CScoutOverDlg>(CScoutOverDlg::IDD, [](CScoutOverDlg& d) {
        ui::qt::DialogFace face(d, nullptr, false);
        face.show();
        Pump(20);
        QWidget* list = face.WidgetOf(CScoutOverDlg::kListId);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(list->isVisible());
        EXPECT_GT(list->width(), face.width() / 2);
        ASSERT_EQ(d.m_list->GetColumnCount(), 4);
        for (int c = 0; c < 4; ++c) EXPECT_GT(d.m_list->GetColumnWidth(c), 0) << c;
        EXPECT_GT(d.m_list->GetItemCount(), 40);
        gtest_gui::SavePicture(face, QStringLiteral("scout-overview.png"));
        d.Click(ui::IdOk);
    });
    view.OnCommand(cmd::kScoutOverview);
    EXPECT_EQ(host.DialogCount(CScoutOverDlg::IDD), 1);
}

}  // namespace
