// The draft room's face on the offscreen platform: the clock runs at full speed from Begin and the
// picks log grows, the GM picks a row and selects him when his team is on the clock, pauses the
// resumed clock and looks at the draft order.
#include <QAbstractButton>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSlider>
#include <QTimer>

#include "GuiSupport.h"
#include "platform/qt/AppHost.h"
#include "season/AmateurDraft.h"
#include "season/DraftOrder.h"
#include "support/DraftRoomLeague.h"

namespace {

using D = CAmateurDraftDlg;
using gtest_gui::PumpUntil;

// Yields the modal face only when its dialog logic uses the given template, so a poll can wait for
// one particular dialog and ignore any other modal window.
ui::qt::DialogFace* ActiveFace(int templateId) {
    auto* face = dynamic_cast<ui::qt::DialogFace*>(QApplication::activeModalWidget());
    return face && face->Logic().TemplateId() == templateId ? face : nullptr;
}

// The asserts end this helper early, before the click, when the control is not a button or is
// disabled.
void Click(ui::qt::DialogFace* face, int id) {
    auto* button = qobject_cast<QAbstractButton*>(face->WidgetOf(id));
    ASSERT_NE(button, nullptr) << id;
    ASSERT_TRUE(button->isEnabled()) << id;
    button->click();
}

// Counts newline characters in the picks log, which the test reads as the number of picks; -1
// means the log widget is not a plain text edit.
int LogLines(ui::qt::DialogFace* face) {
    auto* log = qobject_cast<QPlainTextEdit*>(face->WidgetOf(D::kPicksLogId));
    return log ? static_cast<int>(log->toPlainText().count('\n')) : -1;
}

TEST(AmateurDraftFace, TheGmWatchesTheClockAndMakesHisSelection) {
    ui::qt::AppHost host;
    ui::ScopedHost scoped(host);
    turf::test::DraftRoomLeague league(7 * 30);
    // The human's team picks fifth: four computer selections come first.
    const int human = league.Human();
    // Puts the human's team in slot 4 of round 0 and writes 4 into the human's old slot.
    league.Info().DraftOrder(0, 4) = human;
    league.Info().DraftOrder(0, human) = 4;

    bool worked = false;
    int chosen = -1;
    QTimer poll;
    // The timer fires inside the room's modal loop; once the room is the active modal, the poll
    // stops itself so the script below runs only once.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::qt::DialogFace* face = ActiveFace(D::IDD);
        if (!face) return;
        poll.stop();
        auto& room = static_cast<D&>(face->Logic());
        auto* announcement = qobject_cast<QLineEdit*>(face->WidgetOf(D::kAnnouncementId));
        ASSERT_NE(announcement, nullptr);
        EXPECT_EQ(announcement->palette().color(QPalette::Text), QColor(95, 0, 0));
        EXPECT_GT(room.m_list->GetItemCount(), 0);

        auto* slider = qobject_cast<QSlider*>(face->WidgetOf(D::kSpeedId));
        ASSERT_NE(slider, nullptr);
        slider->setValue(10);
        Click(face, D::kBeginId);
        // The clock stops itself when the human is on the clock, after the four computer picks.
        ASSERT_TRUE(PumpUntil([&] { return room.m_humanOnClock == 1 && !room.HasTimer(D::kTimerId); }));
        EXPECT_EQ(LogLines(face), 4);
        EXPECT_EQ(announcement->text().toStdString(),
                  room.m_cityLabels[static_cast<std::size_t>(human)] + " is on the clock");

        // The row's item data is the player's index, which is checked against the league after the
        // room closes.
        room.m_list->UserClick(2);
        chosen = static_cast<int>(room.m_list->GetItemData(2));
        Click(face, D::kSelectPlayerId);
        EXPECT_EQ(LogLines(face), 5);
        gtest_gui::SavePicture(*face, QStringLiteral("amateur-draft.png"));
        EXPECT_TRUE(face->WidgetOf(ui::IdOk)->isEnabled());

        Click(face, D::kBeginId);
        // Eight lines are the four earlier picks, the human's pick and three more.
        ASSERT_TRUE(PumpUntil([&] { return LogLines(face) >= 8; }));
        Click(face, D::kPauseId);
        EXPECT_FALSE(room.HasTimer(D::kTimerId));

        bool orderShown = false;
        // Scheduled before the click, because the draft order dialog runs its own modal loop and
        // only a timer firing inside that loop can close it.
        QTimer::singleShot(20, [&] {
            ui::qt::DialogFace* order = ActiveFace(CDraftOrderDlg::IDD);
            ASSERT_NE(order, nullptr);
            orderShown = true;
            // The window is activated before the GM reaches its button.
            PumpUntil([order] { return QApplication::activeWindow() == order; }, 2000);
            gtest_gui::Pump(20);
            EXPECT_GT(static_cast<CDraftOrderDlg&>(order->Logic()).m_list->GetItemCount(), 0);
            Click(order, ui::IdOk);
        });
        Click(face, D::kDraftOrderId);
        EXPECT_TRUE(orderShown);
        Click(face, ui::IdOk);
        worked = true;
    });
    poll.start(10);
    D room;
    league.Fill(room);
    room.DoModal();
    EXPECT_TRUE(worked);
    ASSERT_GE(chosen, league.firstProspect);
    // The team field holds the team index plus one.
    EXPECT_EQ(league.View().m_pPlayers[chosen][pl::kTeam], human + 1);
    EXPECT_GE(league.Drafted(), 8);
}

}  // namespace
