// The faces of the two depth charts and the game plan on the offscreen platform: they open with
// every slot, entry and setting in sight, their slot widgets take drag events carrying the
// program's own payload (offscreen runs no drag loop of its own), and pictures of the offensive
// chart after Scout Recommendations and of the game plan are saved.
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <memory>

#include "GuiSupport.h"
#include "fixtures/NewGameLeague.h"
#include "platform/TestHost.h"
#include "res/DialogTemplates.h"
#include "team/DepthDef.h"
#include "team/DepthOff.h"
#include "team/TPrefDlg.h"

namespace {

using gtest_gui::FaceOf;
using gtest_gui::Pump;

// Each test gets its own TestHost, made current by scoped_ for the test's life, while every test
// in the suite shares one league.
class DepthChartFace : public ::testing::Test {
protected:
    // The league is built once for the whole suite, so a test that lets a dialog change the team
    // prefs copies them first and restores them at its end.
    static void SetUpTestSuite() { league_ = std::make_unique<engine_fixture::NewGameLeague>(); }
    static void TearDownTestSuite() { league_.reset(); }

    // Fill points the dialog at the human team's players, prefs and scouts through raw get()
    // pointers, so the league's view keeps ownership and must outlive the dialog; league_ lives
    // until TearDownTestSuite.
    static void Fill(CDepthChartDlg& d) {
        CGridletView& v = league_->view;
        d.m_humanTeam = v.m_humanTeam;
        d.m_teamName = v.m_cities[v.m_humanTeam] + " " + v.m_nicknames[v.m_humanTeam];
        d.m_pPlayers = v.m_pPlayers.get();
        d.m_playerCount = v.m_playerCount;
        d.m_pTeamPrefs = v.m_pTeamPrefs.get();
        d.m_pScouts = v.m_pScouts.get();
        d.m_scoutCount = v.m_scoutCount;
        d.m_firstNamesDll = v.m_firstNamesDll;
        d.m_lastNamesDll = v.m_lastNamesDll;
    }
    // The first roster entry of a position.
    static int EntryOf(const CDepthChartDlg& d, int position) {
        // The scan returns the lowest matching index, or -1 when no entry has the position;
        // callers ASSERT_GE 0 before using it.
        for (int i = 0; i < kRosterEntries; ++i)
            if (d.m_entryPosition[i] == position) return i;
        return -1;
    }
    // Every widget of the ids lies inside the window and is wide enough for its text.
    static void ExpectInSight(const ui::qt::DialogFace& face, const std::vector<int>& ids) {
        for (int id : ids) {
            QWidget* w = face.WidgetOf(id);
            ASSERT_NE(w, nullptr) << id;
            EXPECT_TRUE(w->isVisible()) << id;
            // mapTo walks the parent chain, so r is the widget's rectangle in the face's
            // coordinates even for nested widgets; any edge outside the window fails contains.
            const QRect r(w->mapTo(&face, QPoint(0, 0)), w->size());
            EXPECT_TRUE(face.rect().contains(r)) << id;
            QString text;
            // Only line edits and labels supply text; any other widget measures an empty string,
            // whose advance of 0 always fits.
            if (auto* line = qobject_cast<QLineEdit*>(w)) text = line->text();
            if (auto* label = qobject_cast<QLabel*>(w)) text = label->text();
            // The text is measured in the widget's own font against its full width, with no
            // allowance for frame or margins.
            EXPECT_LE(w->fontMetrics().horizontalAdvance(text), w->width())
                << id << " " << text.toStdString();
        }
    }

    static std::unique_ptr<engine_fixture::NewGameLeague> league_;
    // host_ is declared before scoped_, so it is constructed first and destroyed last, and scoped_
    // never refers to a dead host.
    ui::TestHost host_;
    ui::ScopedHost scoped_{host_};
};

std::unique_ptr<engine_fixture::NewGameLeague> DepthChartFace::league_;

TEST_F(DepthChartFace, OffenseAfterRecommendationsIsInSightAndItsPictureIsSaved) {
    const CTeamPrefs saved = *league_->view.m_pTeamPrefs;
    CDepthOffDlg d;
    Fill(d);
    FaceOf f(d);
    // Pump runs the queued events so the slots show the recommended chart before they are checked.
    d.Click(CDepthOffDlg::kRecommendId);
    Pump();
    std::vector<int> ids;
    for (int j = 0; j < CDepthOffDlg::kSlotCount; ++j) ids.push_back(CDepthOffDlg::SlotId(j));
    for (int i = 0; i < kRosterEntries; ++i) ids.push_back(CDepthChartDlg::LabelId(i));
    ExpectInSight(f.face, ids);
    EXPECT_EQ(f.face.windowTitle().toStdString(), d.Caption());
    // Three spaces is the empty-slot text, as the right click in the next test shows, so the QB
    // slot must have been filled.
    EXPECT_NE(f.Widget<QLineEdit>(CDepthOffDlg::SlotId(dc::kQB))->text(), QStringLiteral("   "));
    // 483 dialog units are converted to pixels with the face's own units, so the check holds at
    // any font size.
    EXPECT_GE(f.face.width(), ui::DialogUnitsToPixelsX(483, f.face.Units()));
    // The cursors: ours over the slots and over the dialog.
    EXPECT_EQ(f.face.WidgetOf(CDepthOffDlg::SlotId(0))->cursor().shape(), Qt::BitmapCursor);
    EXPECT_EQ(f.face.cursor().shape(), Qt::BitmapCursor);
    gtest_gui::SavePicture(f.face, QStringLiteral("depth-chart-offense.png"));
    d.PressEscape();
    *league_->view.m_pTeamPrefs = saved;
}

TEST_F(DepthChartFace, SlotWidgetsTakeDragEventsCarryingTheProgramsPayload) {
    CDepthOffDlg d;
    Fill(d);
    FaceOf f(d);
    // The target is the slot two places after the QB slot.
    QWidget* slot = f.face.WidgetOf(CDepthOffDlg::SlotId(dc::kQB + 2));
    const int qb = EntryOf(d, kPosQB);
    const int kicker = EntryOf(d, kPosK);
    ASSERT_GE(qb, 0);
    ASSERT_GE(kicker, 0);
    // Each payload is owned by a unique_ptr in its case, so it outlives the three events that
    // borrow it.
    auto mime = [](const char* format, const QByteArray& bytes) {
        auto data = std::make_unique<QMimeData>();
        data->setData(QString::fromLatin1(format), bytes);
        return data;
    };
    const QPoint at(4, 4);
    const Qt::DropActions both = Qt::CopyAction | Qt::MoveAction;
    struct Case {
        std::unique_ptr<QMimeData> data;
        bool accepted;
    };
    // Rejected payloads: a kicker under the program's format, a QB index as plain text, and a
    // negative index. Only a QB index under the program's format is accepted.
    Case cases[] = {
        {mime("application/x-turfwright-roster-index", QByteArray::number(kicker)), false},
        {mime("text/plain", QByteArray::number(qb)), false},
        {mime("application/x-turfwright-roster-index", "-5"), false},
        {mime("application/x-turfwright-roster-index", QByteArray::number(qb)), true},
    };
    for (Case& c : cases) {
        // Enter, move and drop are sent in the order a real drag loop would send them, because the
        // offscreen platform runs none. Acceptance is read from the move event.
        QDragEnterEvent enter(at, both, c.data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &enter);
        QDragMoveEvent move(at, both, c.data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &move);
        EXPECT_EQ(move.isAccepted(), c.accepted);
        if (c.accepted) {
            // Both Copy and Move are offered, and an accepted move must choose Copy.
            EXPECT_EQ(move.dropAction(), Qt::CopyAction);
        }
        QDropEvent drop(QPointF(at), both, c.data.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(slot, &drop);
        EXPECT_EQ(drop.isAccepted(), c.accepted);
    }
    // After all four cases, the slot holds the QB entry from the one accepted drop.
    EXPECT_EQ(d.m_slots[dc::kQB + 2].m_rosterIndex, qb);
    EXPECT_EQ(qobject_cast<QLineEdit*>(slot)->text().toStdString(), d.m_shortText[qb]);

    // Typed keys change nothing; a right click empties the slot; a click on an entry drags nothing.
    gtest_gui::TypeText(slot, QStringLiteral("12"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(slot)->text().toStdString(), d.m_shortText[qb]);
    // The right press is sent with its global position mapped from the same local point.
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(at), slot->mapToGlobal(QPointF(at)), Qt::RightButton,
                      Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(slot, &right);
    EXPECT_EQ(qobject_cast<QLineEdit*>(slot)->text(), QStringLiteral("   "));
    EXPECT_EQ(d.m_slots[dc::kQB + 2].m_rosterIndex, kEmptyEntry);
    // A plain click on the QB's roster label must leave the dialog open and start no drag.
    gtest_gui::MouseClick(f.face.WidgetOf(CDepthChartDlg::LabelId(qb)), at);
    EXPECT_TRUE(d.IsOpen());
    d.PressEscape();
}

TEST_F(DepthChartFace, DefenseOpensAndFollowsTheFront) {
    const CTeamPrefs saved = *league_->view.m_pTeamPrefs;
    CDepthDefDlg d;
    Fill(d);
    FaceOf f(d);
    std::vector<int> ids;
    // Each defensive group has three slots, and all of them must be in sight.
    for (int g = 0; g < CDepthDefDlg::kGroups; ++g)
        for (int s = 0; s < 3; ++s) ids.push_back(CDepthDefDlg::SlotId(g, s));
    ExpectInSight(f.face, ids);
    // Clicking the 3-4 button sets m_front to 1 once the events are pumped.
    gtest_gui::MouseClick(f.face.WidgetOf(CDepthDefDlg::k34Id), QPoint(4, 4));
    Pump();
    EXPECT_EQ(d.m_front, 1);
    EXPECT_EQ(qobject_cast<QLineEdit*>(f.face.WidgetOf(1248))->text(), QStringLiteral("   "));
    d.PressEscape();
    *league_->view.m_pTeamPrefs = saved;
}

TEST_F(DepthChartFace, GamePlanOpensInSightAndItsPictureIsSaved) {
    CTPrefDlg d;
    d.m_teamName = "Austin Arrows";
    for (int k = 0; k < CTPrefDlg::kSettings; ++k)
        d.m_planText[k] = std::to_string(k < 17 ? 50 : k < 22 ? 20 : 14);
    FaceOf f(d);
    std::vector<int> ids;
    for (int k = 0; k < CTPrefDlg::kSettings; ++k) ids.push_back(CTPrefDlg::EditId(k));
    ExpectInSight(f.face, ids);
    // Each setting has a spin widget beside its edit.
    for (int k = 0; k < CTPrefDlg::kSettings; ++k) EXPECT_NE(f.face.WidgetOf(CTPrefDlg::SpinId(k)), nullptr);
    // The caption is "Team Preferences - " followed by m_teamName.
    EXPECT_EQ(f.face.windowTitle(), QStringLiteral("Team Preferences - Austin Arrows"));
    gtest_gui::SavePicture(f.face, QStringLiteral("game-plan.png"));
    d.PressEscape();
}

}  // namespace
