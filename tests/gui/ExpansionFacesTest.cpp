// The expansion draft's two faces on the offscreen platform: the protection list with its rows and
// buttons, and the expansion draft watched at full speed on its own timer to the last selection.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTextEdit>
#include <QTimer>

#include "GuiSupport.h"
#include "platform/qt/AppHost.h"
#include "res/DialogTemplates.h"
#include "season/ExpansionFixture.h"
#include "season/ProtectDraft.h"

namespace {

using gtest_gui::PumpUntil;

// The face of the dialog with this template once it shows, or null.
ui::qt::DialogFace* FaceOfTemplate(int templateId) {
    // Worked only once it is the active window, as a user finds it.
    auto* face = dynamic_cast<ui::qt::DialogFace*>(QApplication::activeModalWidget());
    const bool ready =
        face && face->Logic().TemplateId() == templateId && QApplication::activeWindow() == face;
    return ready ? face : nullptr;
}

void Click(ui::qt::DialogFace* face, int id) {
    auto* button = qobject_cast<QAbstractButton*>(face->WidgetOf(id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    button->click();
}

TEST(ExpansionFaces, TheProtectionListRecommendsTenAndTheDraftRunsToItsEndAtFullSpeed) {
    res::RegisterDialogTemplates();
    ui::qt::AppHost host;
    ui::ScopedHost scoped(host);
    exp_fixture::ExpansionLeague league(18, 1);
    CGridletView& v = league.view;

    bool listShown = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::qt::DialogFace* face = FaceOfTemplate(CProtectDraftDlg::IDD);
        if (!face) return;
        poll.stop();
        auto& d = dynamic_cast<CProtectDraftDlg&>(face->Logic());
        EXPECT_EQ(d.m_list->GetItemCount(), 12);
        EXPECT_TRUE(face->WidgetOf(CProtectDraftDlg::kListId)->isVisible());
        EXPECT_FALSE(face->WidgetOf(CProtectDraftDlg::kExposeId)->isEnabled());
        Click(face, CProtectDraftDlg::kRecommendId);
        EXPECT_EQ(d.m_exposedCount, 10);
        Click(face, ui::IdOk);
        listShown = true;
    });
    poll.start(10);
    v.OnProgressSetProtectionList();
    EXPECT_TRUE(listShown);
    EXPECT_EQ(league.Count(0, kContractExposed), 10);

    // The draft itself, filled as Begin Expansion Draft fills it after the computer exposures.
    for (int t = 1; t < 18; ++t) v.m_leagueLogic.ExposeForExpansionDraft(t);
    CExpansionDraftDlg draft;
    for (int t = 0; t < 19; ++t) {
        const auto k = static_cast<std::size_t>(t);
        draft.m_abbreviations[k] = v.m_abbreviations[k];
        draft.m_entryYear[k] = v.m_entryYear[k];
        draft.m_cityLabels[k] = v.m_cities[k];
    }
    draft.m_pPlayers = v.m_pPlayers.get();
    draft.m_playerCount = v.m_playerCount;
    draft.m_pScouts = v.m_pScouts.get();
    draft.m_scoutCount = v.m_scoutCount;
    draft.m_pGameInfo = v.m_pGameInfo.get();
    draft.m_firstNamesDll = v.m_firstNamesDll;
    draft.m_lastNamesDll = v.m_lastNamesDll;
    bool watched = false;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::qt::DialogFace* face = FaceOfTemplate(CExpansionDraftDlg::IDD);
        if (!face) return;
        poll.stop();
        EXPECT_EQ(face->windowTitle().toStdString(), std::to_string(exp_fixture::kYear) + " Expansion Draft");
        auto* slider = qobject_cast<QSlider*>(face->WidgetOf(CExpansionDraftDlg::kSpeedId));
        ASSERT_NE(slider, nullptr);
        EXPECT_EQ(slider->value(), 5);
        slider->setValue(10);
        Click(face, CExpansionDraftDlg::kBeginId);
        EXPECT_FALSE(face->WidgetOf(ui::IdOk)->isEnabled());
        // The draft runs on its own clock; the window stays responsive and shows every pick.
        EXPECT_TRUE(PumpUntil([&] { return draft.m_draftState == CExpansionDraftDlg::kComplete; }, 20000));
        EXPECT_TRUE(face->WidgetOf(ui::IdOk)->isEnabled());
        QWidget* log = face->WidgetOf(CExpansionDraftDlg::kLogId);
        QString text;
        if (auto* plain = qobject_cast<QPlainTextEdit*>(log)) text = plain->toPlainText();
        if (auto* rich = qobject_cast<QTextEdit*>(log)) text = rich->toPlainText();
        EXPECT_TRUE(text.contains("35. City18 - ")) << text.toStdString();
        Click(face, ui::IdOk);
        watched = true;
    });
    poll.start(10);
    draft.DoModal();
    EXPECT_TRUE(watched);
    EXPECT_EQ(draft.m_draftState, CExpansionDraftDlg::kComplete);
    EXPECT_EQ(league.Count(0, kContractExposed), 0);
}

}  // namespace
