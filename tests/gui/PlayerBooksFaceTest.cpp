// The faces of the player books on the offscreen platform: every one opens from its command on a
// played season with its list filling the width, and pictures of the individual statistics, the
// career records and the injury report are saved for a look.
#include <QImage>
#include <filesystem>

#include "GuiSupport.h"
#include "fixtures/PlayedLeague.h"
#include "fixtures/StagedInstall.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "shell/CommandMap.h"

namespace {

using gtest_gui::Pump;

TEST(PlayerBooksFace, EveryBookOpensFromItsCommandWithItsRowsOnScreen) {
    engine_fixture::PlayedLeague league(10);
    CGridletView& view = league.view;
    // The staged libraries hold every name the league uses; the fixture's own hold only a few.
    const std::filesystem::path stage = turf::staged::StageDir();
    if (std::filesystem::exists(stage / "FNames.strings") &&
        std::filesystem::exists(stage / "LNames.strings")) {
        view.m_firstNamesDll = stage / "FNames.strings";
        view.m_lastNamesDll = stage / "LNames.strings";
    }
    for (int i = 0; i < view.m_playerCount; i += 97) {  // a few injuries for the report
        view.m_pPlayers[i][pl::kInjuryWeeks] = 1 + i % 30;
        view.m_pPlayers[i][pl::kInjuryType] = 1 + i % 50;
    }

    const struct {
        int command;
        int templateId;
        int listId;
        const char* picture;
    } books[] = {
        {cmd::kIndividualStatistics, 163, 1365, "individual-statistics.png"},
        {cmd::kFranchiseRecords, 181, 1540, nullptr},
        {cmd::kCareerRecords, 182, 1542, "career-records.png"},
        {cmd::kSeasonRecords, 183, 1543, nullptr},
        {cmd::kGameRecords, 184, 1544, nullptr},
        {cmd::kInjuryLog, 185, 1545, "injury-report.png"},
        {cmd::kTransactionLog, 186, 1613, nullptr},
    };
    ui::TestHost host;
    ui::ScopedHost scoped(host);
    for (const auto& book : books) {
        host.OnDialog(book.templateId, [&book](ui::Dialog& d) {
            ui::qt::DialogFace face(d, nullptr, false);
            face.show();
            Pump(20);
            EXPECT_TRUE(face.isVisible()) << book.templateId;
            QWidget* list = face.WidgetOf(book.listId);
            ASSERT_NE(list, nullptr) << book.templateId;
            EXPECT_TRUE(list->isVisible());
            EXPECT_GT(list->width(), face.width() / 2);
            if (book.picture) gtest_gui::SavePicture(face, QString::fromLatin1(book.picture));
            d.Click(ui::IdOk);
        });
        EXPECT_TRUE(view.IsCommandEnabled(book.command)) << book.command;
        view.OnCommand(book.command);
        EXPECT_EQ(host.DialogCount(book.templateId), 1) << book.templateId;
    }
}

}  // namespace
