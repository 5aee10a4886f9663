// The e-mail viewer's face on the offscreen platform: the banner drawn, the header texts and the body
// shown, and the buttons by kind of message.
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextEdit>

#include "GuiSupport.h"
#include "res/DialogTemplates.h"
#include "shell/EMailBox.h"

namespace {

using D = CEMailBoxDlg;
using gtest_gui::Drawn;
using gtest_gui::FaceOf;
using gtest_gui::Pump;

TEST(EMailBoxFaceTest, ShowsTheBannerTextsAndTheButtonsOfTheMessage) {
    res::RegisterDialogTemplates();
    struct Case {
        int hasAction;
        int secondWaiting;
    };
    for (const Case c : {Case{1, 1}, Case{0, 0}}) {
        SCOPED_TRACE(c.hasAction);
        D viewer;
        viewer.m_to = "Pat Doe";
        viewer.m_from = "City2 Nick2";
        viewer.m_subject = "Trade Offer";
        viewer.m_body = "We are interested in trading for\r\nA B.\r\n";
        viewer.m_hasAction = c.hasAction;
        viewer.m_actionCaption = "View Trade";
        viewer.m_secondWaiting = c.secondWaiting;
        FaceOf shown(viewer);
        Pump();
        EXPECT_GT(Drawn(shown.face.WidgetOf(D::kBannerId), gtest_gui::Background::BottomRight), 1000);
        auto* from = shown.Widget<QLabel>(D::kFromId);
        ASSERT_NE(from, nullptr);
        EXPECT_EQ(from->text().toStdString(), "City2 Nick2");
        QWidget* body = shown.face.WidgetOf(D::kBodyId);
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->isVisible());
        auto* action = shown.Widget<QPushButton>(D::kActionId);
        auto* next = shown.Widget<QPushButton>(D::kNextId);
        ASSERT_NE(action, nullptr);
        ASSERT_NE(next, nullptr);
        EXPECT_EQ(action->isVisible(), c.hasAction == 1);
        EXPECT_EQ(next->isVisible(), c.secondWaiting == 1);
        if (c.hasAction == 1) {
            EXPECT_EQ(action->text().toStdString(), "View Trade");
        }
    }
}

// A letter longer than the window opens at its first line with the scroll bar's thumb at the top, and
// the thumb follows the text when the reader scrolls.
TEST(EMailBoxFaceTest, ALongLetterOpensAtItsFirstLineWithTheThumbAtTheTop) {
    res::RegisterDialogTemplates();
    D viewer;
    viewer.m_to = "Pat Doe";
    viewer.m_from = "City2 Nick2";
    viewer.m_subject = "League News";
    for (int line = 1; line <= 40; ++line)
        viewer.m_body += "Line " + std::to_string(line) + " of a long letter from the league office.\r\n";
    FaceOf shown(viewer);
    Pump();
    auto* body = shown.Widget<QPlainTextEdit>(D::kBodyId);
    ASSERT_NE(body, nullptr);
    QScrollBar* bar = body->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_EQ(body->cursorForPosition(QPoint(2, 2)).blockNumber(), 0);
    bar->setValue(5);
    Pump();
    EXPECT_EQ(bar->value(), 5);
    EXPECT_EQ(body->cursorForPosition(QPoint(2, 2)).blockNumber(), 5);
}

}  // namespace
