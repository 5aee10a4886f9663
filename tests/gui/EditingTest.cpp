// Editing in the faces of edits with real keys and clicks: the caret stays where the user puts it,
// the dialog's focus selects a single-line edit's text so that typing replaces it, a click places
// the caret; and the Save File As dialog, whose suggested description the GM types over.
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "GuiSupport.h"
#include "platform/Template.h"
#include "res/DialogTemplates.h"
#include "shell/FileSave2.h"

namespace {

using gtest_gui::FaceOf;
using gtest_gui::Focused;
using gtest_gui::PressKey;
using gtest_gui::TypeText;

enum : int { kNotesId = 9010, kNameEdit = 1029, kNotesEdit = 1050, kOtherEdit = 1051 };

const bool kNotesTemplate = [] {
    using namespace ui::tpl;
    ui::RegisterTemplate(Template(kNotesId, "Notes")
                             .Body(Column({
                                 Edit(kNameEdit).AutoHScroll().Width(120),
                                 Edit(kNotesEdit).Multiline().Size(120, 40),
                                 Edit(kOtherEdit).AutoHScroll(),
                                 Buttons({DefButton(ui::IdOk, "OK"), Button(ui::IdCancel, "Cancel")}),
                             })));
    return true;
}();

// A dialog whose edits start with texts, that records the name's Change notifications.
class NotesDialog : public ui::Dialog {
public:
    NotesDialog() : ui::Dialog(kNotesId) {
        OnNotify(kNameEdit, ui::Notify::Change, [this](ui::NotifyArgs&) {
            changes.push_back(Item<ui::Edit>(kNameEdit).Text());
            // A handler that looks at the selection sees where the caret is now.
            carets.push_back(Item<ui::Edit>(kNameEdit).GetSel().second);
        });
    }
    ui::Edit& name = Item<ui::Edit>(kNameEdit);
    ui::Edit& notes = Item<ui::Edit>(kNotesEdit);
    std::vector<std::string> changes;
    std::vector<int> carets;

protected:
    bool OnInitDialog() override {
        name.SetText("Pat Doe");
        notes.SetText("Line one\r\nLine two");
        Item<ui::Edit>(kOtherEdit).SetText("Other");
        changes.clear();
        carets.clear();
        return true;
    }
};

using Sel = std::pair<int, int>;

TEST(Editing, TypingInTheMiddleKeepsTheCaretThere) {
    NotesDialog d;
    FaceOf shown(d);
    auto* line = shown.Widget<QLineEdit>(kNameEdit);
    ASSERT_NE(line, nullptr);
    ASSERT_EQ(Focused(), line);

    PressKey(line, Qt::Key_Home);
    EXPECT_EQ(d.name.GetSel(), (Sel{0, 0})) << "the caret moved by a key reaches the logic";
    TypeText(line, "XY");
    EXPECT_EQ(line->text(), "XYPat Doe");
    EXPECT_EQ(d.name.Text(), "XYPat Doe");
    EXPECT_EQ(line->cursorPosition(), 2);
    EXPECT_EQ(d.name.GetSel(), (Sel{2, 2}));

    // Before "Doe", then a middle initial.
    PressKey(line, Qt::Key_End);
    for (int i = 0; i < 3; ++i) PressKey(line, Qt::Key_Left);
    TypeText(line, "J. ");
    EXPECT_EQ(d.name.Text(), "XYPat J. Doe");
    EXPECT_EQ(line->cursorPosition(), 9);

    // Shift+Home selects back to the start; typing replaces the selection; Backspace and Delete.
    PressKey(line, Qt::Key_Home, Qt::ShiftModifier);
    EXPECT_EQ(d.name.GetSel(), (Sel{0, 9}));
    TypeText(line, "Jo ");
    EXPECT_EQ(d.name.Text(), "Jo Doe");
    PressKey(line, Qt::Key_Backspace);
    PressKey(line, Qt::Key_Delete);
    EXPECT_EQ(d.name.Text(), "Jooe");
    EXPECT_EQ(line->cursorPosition(), 2);
    EXPECT_EQ(d.changes,
              (std::vector<std::string>{"XPat Doe", "XYPat Doe", "XYPat JDoe", "XYPat J.Doe", "XYPat J. Doe",
                                        "JDoe", "JoDoe", "Jo Doe", "JoDoe", "Jooe"}));
    EXPECT_EQ(d.carets.front(), 1);
    EXPECT_EQ(d.carets.back(), 2);
}

TEST(Editing, MultiLineEditKeepsTheCaretToo) {
    NotesDialog d;
    FaceOf shown(d);
    auto* text = shown.Widget<QPlainTextEdit>(kNotesEdit);
    ASSERT_NE(text, nullptr);
    text->setFocus(Qt::MouseFocusReason);
    // To the start of the second line, then type there.
    PressKey(text, Qt::Key_Down);
    PressKey(text, Qt::Key_Home);
    EXPECT_EQ(d.notes.GetSel(), (Sel{10, 10})) << "a line break counts two characters in the logic";
    TypeText(text, "and ");
    EXPECT_EQ(d.notes.Text(), "Line one\r\nand Line two");
    EXPECT_EQ(text->textCursor().position(), 13);
    EXPECT_EQ(d.notes.GetSel(), (Sel{14, 14}));
    PressKey(text, Qt::Key_Return);
    TypeText(text, "x");
    EXPECT_EQ(d.notes.Text(), "Line one\r\nand \r\nxLine two");
    EXPECT_EQ(text->toPlainText(), "Line one\nand \nxLine two");

    // The program's ReplaceSel works at the caret the user left.
    d.notes.ReplaceSel("[!]");
    EXPECT_EQ(text->toPlainText(), "Line one\nand \nx[!]Line two");
    EXPECT_EQ(text->textCursor().position(), 18);
}

TEST(Editing, TheDialogsFocusSelectsTheTextAndAClickPlacesTheCaret) {
    NotesDialog d;
    FaceOf shown(d);
    auto* name = shown.Widget<QLineEdit>(kNameEdit);
    auto* notes = shown.Widget<QPlainTextEdit>(kNotesEdit);
    auto* other = shown.Widget<QLineEdit>(kOtherEdit);
    ASSERT_TRUE(name && notes && other);

    // The first focus: the whole name is selected, and the first key replaces it.
    EXPECT_EQ(d.FocusId(), kNameEdit);
    EXPECT_EQ(name->selectedText(), "Pat Doe");
    EXPECT_EQ(d.name.GetSel(), (Sel{0, 7}));

    // Tab: the multi-line edit keeps its caret, the next single-line edit gets its text selected.
    PressKey(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), notes);
    EXPECT_FALSE(notes->textCursor().hasSelection());
    PressKey(Focused(), Qt::Key_Tab);
    EXPECT_EQ(Focused(), other);
    EXPECT_EQ(d.FocusId(), kOtherEdit);
    EXPECT_EQ(other->selectedText(), "Other");
    TypeText(Focused(), "Zone");
    EXPECT_EQ(d.GetDlgItemText(kOtherEdit), "Zone");

    // Shift+Tab back: the same.
    PressKey(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    PressKey(Focused(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(Focused(), name);
    EXPECT_EQ(name->selectedText(), "Pat Doe");

    // A click into the other edit puts the caret where it lands (after "Zo"), selecting nothing.
    int x = 0;
    while (x < other->width() && other->cursorPositionAt(QPoint(x, other->height() / 2)) < 2) ++x;
    other->setFocus(Qt::MouseFocusReason);  // what the press does first on a real screen
    gtest_gui::MouseClick(other, QPoint(x + 1, other->height() / 2));
    EXPECT_EQ(Focused(), other);
    EXPECT_EQ(d.FocusId(), kOtherEdit);
    EXPECT_FALSE(other->hasSelectedText());
    EXPECT_EQ(other->cursorPosition(), 2);
    EXPECT_EQ(d.Item<ui::Edit>(kOtherEdit).GetSel(), (Sel{2, 2}));

    // The program's SetFocus leaves an edit's selection as the user left it; its GotoDlgCtrl selects.
    d.name.SetFocus();
    EXPECT_EQ(Focused(), name);
    EXPECT_FALSE(name->hasSelectedText());
    d.Item<ui::Edit>(kOtherEdit).SetFocus();
    EXPECT_EQ(other->cursorPosition(), 2);
    EXPECT_FALSE(other->hasSelectedText());
    d.GotoDlgCtrl(kNameEdit);
    d.GotoDlgCtrl(kOtherEdit);
    EXPECT_EQ(Focused(), other);
    EXPECT_EQ(other->selectedText(), "Zone");
}

TEST(SaveFileAs, TypingReplacesTheSuggestedDescription) {
    res::RegisterDialogTemplates();
    CFileSave2Dlg d;
    d.m_teamCity = "Cincinnati";
    FaceOf shown(d);
    auto* line = shown.Widget<QLineEdit>(CFileSave2Dlg::kDescriptionId);
    ASSERT_NE(line, nullptr);
    const QString suggestion = line->text();
    EXPECT_TRUE(suggestion.startsWith("Cincinnati on ")) << suggestion.toStdString();
    ASSERT_EQ(Focused(), line);
    EXPECT_EQ(line->selectedText(), suggestion);

    TypeText(Focused(), "First season");
    EXPECT_EQ(line->text(), "First season");
    EXPECT_EQ(d.m_descriptionEdit.Text(), "First season");
    ASSERT_TRUE(d.UpdateData(true));
    EXPECT_EQ(d.m_description, "First season");

    // Emptied, the box cannot be saved; typed into again, it can.
    PressKey(Focused(), Qt::Key_A, Qt::ControlModifier);
    PressKey(Focused(), Qt::Key_Delete);
    EXPECT_FALSE(shown.Widget<QPushButton>(ui::IdOk)->isEnabled());
    TypeText(Focused(), "2");
    EXPECT_TRUE(shown.Widget<QPushButton>(ui::IdOk)->isEnabled());
}

}  // namespace
