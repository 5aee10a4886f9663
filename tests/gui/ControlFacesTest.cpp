// Each control kind's face, bound both ways: what the program changes shows in the widget, and what
// the user does in the widget reaches the logical control and its notifications.
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTextCursor>
#include <QToolButton>
#include <QTreeView>

#include "GuiSupport.h"

namespace {

using gtest_gui::ShownDialog;

// The command handler is registered before the dialog is shown. The expected list holds 1037 only
// once, from the user's click, so the program's CheckDlgButton call sends no command; only clicks
// do.
TEST(ControlFaces, ButtonsChecksAndRadios) {
    std::vector<int> commands;
    ShownDialog s(wtest::kFormId, [&](wtest::ProbeDialog& d) {
        // The range is inclusive. It covers the radios 1034 to 1036 and the check box 1037, so one
        // vector records every click in order.
        d.OnCommandRange(1034, 1037, [&](int id) { commands.push_back(id); });
    });
    auto& d = *s.dialog;
    auto* check = s.Widget<QCheckBox>(1037);
    auto* easy = s.Widget<QRadioButton>(1034);
    auto* hard = s.Widget<QRadioButton>(1036);
    ASSERT_TRUE(check && easy && hard);

    d.CheckDlgButton(1037, 1);
    EXPECT_TRUE(check->isChecked());
    check->click();  // the user unticks it
    EXPECT_EQ(d.IsDlgButtonChecked(1037), 0);
    EXPECT_FALSE(check->isChecked());

    // Clicking easy and then hard sends 1034 and then 1036. The logical control keeps one radio of
    // the group checked, and the widget for easy is unchecked to match.
    easy->click();
    hard->click();
    EXPECT_EQ(d.GetCheckedRadioButton(1034, 1036), 1036);
    EXPECT_FALSE(easy->isChecked());  // the logic unchecked it, and the face followed
    EXPECT_EQ(commands, (std::vector<int>{1037, 1034, 1036}));

    // Disabling and renaming OK leaves it the default button. Label 1039 starts hidden, and
    // ShowItem shows its widget.
    d.EnableItem(ui::IdOk, false);
    d.SetDlgItemText(ui::IdOk, "&Go");
    auto* ok = s.Widget<QPushButton>(ui::IdOk);
    EXPECT_FALSE(ok->isEnabled());
    EXPECT_EQ(ok->text(), "&Go");
    EXPECT_TRUE(ok->isDefault());
    EXPECT_FALSE(s.Widget<QLabel>(1039)->isVisible());
    d.ShowItem(1039);
    EXPECT_TRUE(s.Widget<QLabel>(1039)->isVisible());
}

// A disabled control's text is drawn in the style's disabled colour, whatever text colour it has
// when enabled (the parent's, or one of its own).
TEST(ControlFaces, DisabledControlsLookDisabled) {
    // Each case gives the template, the control id, the palette role that colours its text, and
    // whether the test gives the control a text colour of its own.
    struct Case {
        int templateId;
        int id;
        QPalette::ColorRole role;
        bool ownColor;
    };
    // The cases cover the OK and Cancel buttons, label 1039, the single-line edit 1029 and the
    // gauge template's 1547 and 1645. Inherited and own colours are both represented.
    const Case cases[] = {
        {wtest::kFormId, ui::IdOk, QPalette::ButtonText, false},
        {wtest::kFormId, ui::IdCancel, QPalette::ButtonText, true},
        {wtest::kFormId, 1039, QPalette::WindowText, false},
        {wtest::kFormId, 1029, QPalette::Text, true},
        {wtest::kGaugeId, 1547, QPalette::Text, true},
        {wtest::kGaugeId, 1645, QPalette::Text, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ShownDialog s(c.templateId);
        ui::Control& control = s.dialog->Item(c.id);
        // The own colour is set before the palette is read, so `enabled` holds it. The check below
        // confirms it reached the widget.
        if (c.ownColor) control.SetTextColor(ui::Rgb(0, 0, 160));
        QWidget* w = s.face->WidgetOf(c.id);
        ASSERT_NE(w, nullptr);
        // The disabled colour comes from the application's palette for this widget, which is the
        // style's own colour. A control's own text colour must not replace it.
        const QColor disabled = QApplication::palette(w).color(QPalette::Disabled, c.role);
        const QColor enabled = w->palette().color(QPalette::Active, c.role);
        if (c.ownColor) {
            EXPECT_EQ(enabled, QColor(0, 0, 160));
        }
        // If the style drew both states alike, the test could not tell them apart, so the case
        // stops here.
        ASSERT_NE(enabled, disabled) << "the style draws disabled text in its own colour";
        control.Enable(false);
        EXPECT_FALSE(w->isEnabled());
        EXPECT_EQ(w->palette().color(QPalette::Disabled, c.role), disabled);
        // Re-enabling must bring back the same active colour, whether inherited or the control's
        // own.
        control.Enable(true);
        EXPECT_EQ(w->palette().color(QPalette::Active, c.role), enabled);
    }
}

// The limit is four characters. Starting from "Pa", typing "tsy" gives "Pat" and then "Pats". The
// "y" is refused and sends no change, so exactly two notifications arrive.
TEST(ControlFaces, EditsBothWays) {
    std::vector<std::string> changes;
    ShownDialog s(wtest::kFormId, [&](wtest::ProbeDialog& d) {
        d.OnNotify(1029, ui::Notify::Change,
                   [&](ui::NotifyArgs&) { changes.push_back(d.GetDlgItemText(1029)); });
    });
    auto& edit = s.dialog->Item<ui::Edit>(1029);
    auto* line = s.Widget<QLineEdit>(1029);
    ASSERT_NE(line, nullptr);
    edit.SetLimitText(4);
    edit.SetText("Pa");
    EXPECT_EQ(line->text(), "Pa");
    // Clearing here means only the typing's notifications are compared, whatever SetText sent.
    changes.clear();
    // The caret moves to the end without selecting, so the typed characters append rather than
    // replace.
    line->end(false);
    gtest_gui::TypeText(line, "tsy");  // the fifth character does not fit
    EXPECT_EQ(edit.Text(), "Pats");
    EXPECT_EQ(line->text(), "Pats");
    EXPECT_EQ(changes, (std::vector<std::string>{"Pat", "Pats"}));
    edit.SetText("Longer than four");  // the program may exceed the limit; the widget shows it whole
    EXPECT_EQ(line->text(), "Longer than four");
    edit.SetReadOnly();
    EXPECT_TRUE(line->isReadOnly());
}

TEST(ControlFaces, MultiLineEditFollowsTheLog) {
    ShownDialog s(wtest::kGaugeId);
    auto& log = s.dialog->Item<ui::Edit>(1547);
    auto* text = s.Widget<QPlainTextEdit>(1547);
    ASSERT_NE(text, nullptr);
    // Each ReplaceSel appends at the caret. The widget holds the text with "\r\n" turned into
    // "\n".
    log.ReplaceSel("1. Abel, Jon\r\n");
    log.ReplaceSel("2. Birch, Al\r\n");
    EXPECT_EQ(text->toPlainText(), "1. Abel, Jon\n2. Birch, Al\n");
    EXPECT_TRUE(text->isReadOnly());
    log.HideCaret();
    EXPECT_EQ(text->cursorWidth(), 0);

    // The program's tab stops are dialog units of the box's own font; none again gives Qt's stops.
    log.SetText("a\tb\tc");
    // This gives the pixel x of the caret before a character. In "a\tb\tc", position 2 is where
    // "b" starts and position 4 is where "c" starts.
    auto x = [&](int position) {
        QTextCursor cursor(text->document());
        cursor.setPosition(position);
        return text->cursorRect(cursor).left();
    };
    const ui::BaseUnits units = ui::qt::DialogFace::MeasureBaseUnits(text->font());
    log.SetTabStops({30, 70});
    // The 30 and 70 are dialog units. They are converted with base units measured from the box's
    // own font, not the dialog's font.
    EXPECT_EQ(x(2) - x(0), ui::DialogUnitsToPixelsX(30, units));
    EXPECT_EQ(x(4) - x(0), ui::DialogUnitsToPixelsX(70, units));
    log.SetTabStops({});
    EXPECT_EQ(x(2) - x(0), static_cast<int>(text->tabStopDistance()));
}

// The combo sorts its items. "Denver", "Austin", "Chicago" are stored as Austin, Chicago, Denver,
// so index 0 is Austin and the Down key reaches Chicago at index 1.
TEST(ControlFaces, ComboBoxesBothWays) {
    int selChanges = 0;
    ShownDialog s(wtest::kFormId, [&](wtest::ProbeDialog& d) {
        d.OnNotify(1030, ui::Notify::SelChange, [&](ui::NotifyArgs&) { ++selChanges; });
    });
    auto& teams = s.dialog->Item<ui::ComboBox>(1030);
    auto* combo = s.Widget<QComboBox>(1030);
    ASSERT_NE(combo, nullptr);
    for (const char* t : {"Denver", "Austin", "Chicago"}) teams.AddString(t);
    teams.SetCurSel(0);
    ASSERT_EQ(combo->count(), 3);
    EXPECT_EQ(combo->itemText(0), "Austin");
    EXPECT_EQ(combo->currentIndex(), 0);
    gtest_gui::PressKey(combo, Qt::Key_Down);  // the user moves to the next team
    EXPECT_EQ(teams.GetCurSel(), 1);
    EXPECT_EQ(teams.Text(), "Chicago");
    // SetCurSel sent nothing, so the single notification is the user's key.
    EXPECT_EQ(selChanges, 1);
}

// The list sorts as well, so "b" then "a" show as "a", "b". The handler adds item + 1, so a
// notification for row 0 still changes the count.
TEST(ControlFaces, ListBoxesBothWays) {
    int doubleClicks = 0;
    ShownDialog s(wtest::kListId, [&](wtest::ProbeDialog& d) {
        d.OnNotify(1114, ui::Notify::DoubleClick, [&](ui::NotifyArgs& a) { doubleClicks += a.item + 1; });
    });
    auto& logic = s.dialog->Item<ui::ListBox>(1114);
    auto* list = s.Widget<QListWidget>(1114);
    ASSERT_NE(list, nullptr);
    logic.AddString("b");
    logic.AddString("a");
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->item(0)->text(), "a");
    QPoint second = list->visualItemRect(list->item(1)).center();
    gtest_gui::MouseClick(list->viewport(), second, true);
    EXPECT_EQ(logic.GetCurSel(), 1);
    EXPECT_EQ(doubleClicks, 2);
    // List 1113 comes from the template with its selection turned off in the widget.
    EXPECT_EQ(s.Widget<QListWidget>(1113)->selectionMode(), QAbstractItemView::NoSelection);
}

// Every test starts from a dialog whose list view 1040 already has two columns, 130 and 40 wide,
// and three rows. Each event is recorded as the notification's name plus its row, or its column
// for ColumnClick.
class ListViewFace : public ::testing::Test {
protected:
    void SetUp() override {
        shown = std::make_unique<ShownDialog>(wtest::kListId, [this](wtest::ProbeDialog& d) {
            for (ui::Notify n : {ui::Notify::Click, ui::Notify::DoubleClick, ui::Notify::ColumnClick})
                d.OnNotify(1040, n, [this](ui::NotifyArgs& a) {
                    events.push_back(std::string(ui::NotifyName(a.code)) + " " +
                                     std::to_string(a.code == ui::Notify::ColumnClick ? a.column : a.item));
                });
            // The init hook fills the list during the dialog's initialization, so the columns and
            // rows are in the model before any test reads it.
            d.init = [](wtest::ProbeDialog& self) {
                auto& list = self.Item<ui::ListView>(1040);
                list.InsertColumn(0, "Name", ui::ColumnFormat::Left, 130);
                list.InsertColumn(1, "#", ui::ColumnFormat::Right, 40);
                for (int i = 0; i < 3; ++i) {
                    list.InsertItem(i, "Player " + std::to_string(i));
                    list.SetItemText(i, 1, std::to_string(10 + i));
                }
                return true;
            };
        });
        list = &shown->dialog->Item<ui::ListView>(1040);
        view = shown->Widget<QTreeView>(1040);
        ASSERT_NE(view, nullptr);
    }
    // This is the centre of the row's first cell in viewport coordinates, the point the click
    // helpers expect.
    QPoint RowCenter(int row) const { return view->visualRect(view->model()->index(row, 0)).center(); }

    std::unique_ptr<ShownDialog> shown;
    ui::ListView* list = nullptr;
    QTreeView* view = nullptr;
    std::vector<std::string> events;
};

TEST_F(ListViewFace, ProgramChangesShow) {
    QAbstractItemModel* model = view->model();
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->headerData(1, Qt::Horizontal).toString(), "#");
    EXPECT_EQ(view->header()->sectionSize(0), 130);
    EXPECT_EQ(model->index(2, 1).data().toString(), "12");
    EXPECT_EQ(model->index(0, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>() & Qt::AlignRight,
              Qt::AlignRight);
    // Inserting at row 1 makes four rows. Row 3 is then the former "Player 2", and deleting it
    // leaves three.
    list->InsertItem(1, "Inserted");
    list->SetItemText(0, 0, "Renamed");
    list->DeleteItem(3);
    EXPECT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->index(1, 0).data().toString(), "Inserted");
    EXPECT_EQ(model->index(0, 0).data().toString(), "Renamed");
    list->SelectRow(2);
    EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), 2);
    list->SortItems([](std::intptr_t, std::intptr_t) { return 0; });
    list->SetColumnWidth(1, 55);
    EXPECT_EQ(view->header()->sectionSize(1), 55);
    list->DeleteAllItems();
    EXPECT_EQ(model->rowCount(), 0);
}

// Clicking row 1 gives "Click 1". The double click on row 2 gives "Click 2" and then "DoubleClick
// 2". A click below the rows clears the selection and reports row -1, and the header click reports
// column 1.
TEST_F(ListViewFace, UserClicksReachTheList) {
    gtest_gui::MouseClick(view->viewport(), RowCenter(1));
    EXPECT_EQ(list->GetSelectedRow(), 1);
    EXPECT_EQ(shown->dialog->FocusId(), 1040);
    gtest_gui::MouseClick(view->viewport(), RowCenter(2), true);
    gtest_gui::MouseClick(view->viewport(), QPoint(5, view->viewport()->height() - 3));  // below the rows
    EXPECT_EQ(list->GetSelectedRow(), -1);
    QHeaderView* header = view->header();
    gtest_gui::MouseClick(header->viewport(),
                          QPoint(header->sectionViewportPosition(1) + 5, header->height() / 2));
    EXPECT_EQ(events,
              (std::vector<std::string>{"Click 1", "Click 2", "DoubleClick 2", "Click -1", "ColumnClick 1"}));
    gtest_gui::PressKey(view, Qt::Key_Up);  // keys move the selection from the focused row, without a click
    EXPECT_EQ(list->GetSelectedRow(), 1);
    // The count is still five, so moving by key sent no Click.
    EXPECT_EQ(events.size(), 5u);
}

// The focus coming into a list selects nothing: a row looks selected only when the list holds it
// as selected, and the user's first key picks the first row.
TEST_F(ListViewFace, TheFocusAloneSelectsNoRow) {
    // The window is activated and the pump waits for it, so the list really receives focus as it
    // would from the user.
    shown->face->activateWindow();
    ASSERT_TRUE(
        gtest_gui::PumpUntil([&] { return QApplication::activeWindow() == shown->face.get(); }, 2000));
    ASSERT_EQ(shown->dialog->FocusId(), 1040);
    ASSERT_TRUE(view->hasFocus());
    EXPECT_EQ(list->GetSelectedRow(), -1);
    EXPECT_TRUE(view->selectionModel()->selectedRows().isEmpty());
    EXPECT_FALSE(view->currentIndex().isValid());
    gtest_gui::PressKey(view, Qt::Key_Down);
    EXPECT_EQ(list->GetSelectedRow(), 0);
    EXPECT_EQ(view->selectionModel()->selectedRows().value(0).row(), 0);
}

// The hook paints row 1 red and the others pale yellow. Each row's bounds span both columns: 130 +
// 40 = 170.
TEST_F(ListViewFace, OwnerDrawnRowsArePaintedByTheHook) {
    std::vector<int> painted;
    list->SetDrawItem([&](const ui::DrawItemInfo& info, ui::Canvas& canvas) {
        painted.push_back(info.row);
        canvas.FillRect(info.bounds, info.row == 1 ? ui::Rgb(255, 0, 0) : ui::Rgb(255, 255, 223));
        EXPECT_EQ(info.bounds.Width(), 170);
        EXPECT_GT(info.clientWidth, 0);
    });
    // Grabbing the viewport makes it paint, which calls the hook for the visible rows.
    QImage picture = view->viewport()->grab().toImage();
    EXPECT_FALSE(painted.empty());
    // RowCenter is in logical pixels. The grabbed image is in device pixels, so the point is
    // scaled by the device pixel ratio.
    QPoint inRow1 = RowCenter(1) * view->viewport()->devicePixelRatioF();
    EXPECT_EQ(picture.pixelColor(inRow1), QColor(255, 0, 0));
    EXPECT_EQ(list->GetClientRect().Width(), view->viewport()->width());  // the real client area now
}

TEST(ControlFaces, SpinSliderProgressPicture) {
    std::vector<int> deltas;
    int scrolls = 0;
    ShownDialog s(wtest::kGaugeId, [&](wtest::ProbeDialog& d) {
        d.OnNotify(1253, ui::Notify::DeltaPos, [&](ui::NotifyArgs& a) { deltas.push_back(a.delta); });
        d.OnNotify(1557, ui::Notify::Scroll, [&](ui::NotifyArgs&) { ++scrolls; });
    });
    auto& d = *s.dialog;
    // The spin control's widget holds two tool buttons. The first steps up and reports a delta of
    // -1, and the second steps down and reports +1.
    auto buttons = s.face->WidgetOf(1253)->findChildren<QToolButton*>();
    ASSERT_EQ(buttons.size(), 2);
    buttons[0]->click();  // up
    buttons[1]->click();  // down
    EXPECT_EQ(deltas, (std::vector<int>{-1, 1}));

    auto& slider = d.Item<ui::Slider>(1557);
    auto* qslider = s.Widget<QSlider>(1557);
    slider.SetRange(0, 10);
    slider.SetPos(4);
    EXPECT_EQ(qslider->value(), 4);
    EXPECT_EQ(scrolls, 0);  // the program's moves send nothing
    // A value set on the widget counts as the user's move and sends one Scroll notification.
    // SetPos above sent none.
    qslider->setValue(7);   // the user drags the thumb
    EXPECT_EQ(slider.GetPos(), 7);
    EXPECT_EQ(scrolls, 1);
    EXPECT_EQ(qslider->tickPosition(), QSlider::TicksAbove);

    auto& progress = d.Item<ui::Progress>(1600);
    progress.SetRange(0, 20);
    progress.SetPos(5);
    EXPECT_EQ(s.Widget<QProgressBar>(1600)->value(), 5);

    // An 8 x 8 red bitmap is shown in the picture control. Pixel (2, 2) of the grab must be red.
    ui::Bitmap red(8, 8, ui::Rgb(255, 0, 0));
    d.Item<ui::Picture>(1727).SetImage(ui::ImageRef::Of(red));
    QImage shot = s.face->WidgetOf(1727)->grab().toImage();
    EXPECT_EQ(shot.pixelColor(2, 2), QColor(255, 0, 0));
}

TEST(ControlFaces, FocusAndCaptionFollowTheLogic) {
    std::vector<std::string> focus;
    ShownDialog s(wtest::kFormId, [&](wtest::ProbeDialog& d) {
        d.OnNotify(1029, ui::Notify::KillFocus, [&](ui::NotifyArgs&) { focus.push_back("left name"); });
    });
    auto& d = *s.dialog;
    s.face->activateWindow();
    gtest_gui::Pump(10);
    // Moving the focus from the name edit 1029 to 1038 sends one KillFocus for 1029.
    d.GotoDlgCtrl(1038);
    EXPECT_EQ(focus, std::vector<std::string>{"left name"});
    QWidget* combo = s.face->WidgetOf(1038);
    // The focus may sit on the widget itself or on its focus proxy, so any of these counts as
    // focused.
    EXPECT_TRUE(combo->hasFocus() || combo->focusProxy() == QApplication::focusWidget() ||
                s.face->focusWidget() == combo || s.face->focusWidget() == combo->focusProxy());
    // Focus the user gives a widget reaches the logic, so FocusId follows it.
    s.Widget<QLineEdit>(1029)->setFocus(Qt::MouseFocusReason);  // the user clicks into the name
    gtest_gui::Pump(10);
    EXPECT_EQ(d.FocusId(), 1029);
    d.SetCaption("2031 Amateur Draft, Round 2");
    EXPECT_EQ(s.face->windowTitle(), "2031 Amateur Draft, Round 2");
}

TEST(ControlFaces, TimersRunOnQtTimers) {
    ShownDialog s(wtest::kPlainId);
    auto& d = *s.dialog;
    // Timer 1100 fires every 10 and records a tick each time. After KillTimer, further pumping
    // must add no ticks.
    d.SetTimer(1100, 10);
    EXPECT_TRUE(gtest_gui::PumpUntil([&] { return d.ticks.size() >= 3; }));
    d.KillTimer(1100);
    std::size_t seen = d.ticks.size();
    gtest_gui::Pump(50);
    EXPECT_EQ(d.ticks.size(), seen);
}

}  // namespace
