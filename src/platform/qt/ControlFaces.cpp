// The Qt faces of the logical controls.
#include "platform/qt/ControlFaces.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>

#include "platform/Dialog.h"
#include "platform/qt/DialogFace.h"
#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtSupport.h"

namespace ui::qt {
namespace {

// Every change bit is set. SyncAll uses it so that a new face pushes every aspect of its control
// to the widget.
constexpr unsigned kEverything = ~0u;

// A picture control: the image at its natural size from the top-left corner, or stretched.
class PictureWidget : public QWidget {
public:
    // The image reference is resolved again on each size query and each paint, so the widget shows
    // whatever bitmap it leads to at that moment.
    PictureWidget(ImageRef image, bool stretch, QWidget* parent)
        : QWidget(parent), image_(std::move(image)), stretch_(stretch) {}
    void SetImage(ImageRef image) {
        image_ = std::move(image);
        // The size hint follows the image, so the layout is told to ask again before the repaint.
        updateGeometry();
        update();
    }
    QSize sizeHint() const override {
        const Bitmap* b = image_.Resolve();
        // An image that resolves to nothing still asks for 16 by 16 pixels.
        return b ? QSize(b->width, b->height) : QSize(16, 16);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        const Bitmap* b = image_.Resolve();
        if (!b || b->IsEmpty()) return;
        QPainter p(this);
        QImage img = ToImage(*b);
        // A stretched image is scaled smoothly into the whole widget. Otherwise it is drawn at its
        // own size and clipped at the widget's edges.
        if (stretch_) {
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(rect(), img);
        } else {
            p.drawImage(QPoint(0, 0), img);
        }
    }

private:
    ImageRef image_;
    bool stretch_;
};

// The two arrows of an up-down control.
class SpinArrows : public QWidget {
public:
    explicit SpinArrows(QWidget* parent) : QWidget(parent) {
        auto* box = new QVBoxLayout(this);
        box->setContentsMargins(0, 0, 0, 0);
        box->setSpacing(0);
        up = new QToolButton(this);
        down = new QToolButton(this);
        for (QToolButton* b : {up, down}) {
            // Auto-repeat sends repeated clicks while an arrow is held, and NoFocus keeps a click
            // on the arrows from taking the keyboard focus. At 16 by 11 each, the fixed-size pair
            // is 16 by 22 pixels.
            b->setAutoRepeat(true);
            b->setFocusPolicy(Qt::NoFocus);
            b->setFixedSize(16, 11);
            box->addWidget(b);
        }
        up->setArrowType(Qt::UpArrow);
        down->setArrowType(Qt::DownArrow);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QToolButton* up;
    QToolButton* down;
};

// A guard that marks a face as updating its widget from the logic.
class Syncing {
public:
    // The guard restores the earlier value rather than clearing it. A guard nested inside another
    // therefore leaves the flag set until the outer one ends.
    explicit Syncing(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
    ~Syncing() { flag_ = old_; }

private:
    bool& flag_;
    bool old_;
};

// The control's own colour, else the one its parent gives (a label on a black board is light). Only
// an enabled control takes it: a disabled one keeps the style's disabled colour, so that it looks
// disabled whatever colour its text has.
void SetTextColor(QWidget* w, const std::optional<Color>& color, QPalette::ColorRole role) {
    QColor wanted;
    if (color)
        wanted = ToQt(*color);
    else if (QWidget* parent = w->parentWidget())
        wanted = parent->palette().color(QPalette::Active, role);
    else
        wanted = w->style()->standardPalette().color(QPalette::Active, role);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Active, role, wanted);
    pal.setColor(QPalette::Inactive, role, wanted);
    w->setPalette(pal);
}

Qt::Alignment HorizontalAlignment(const Control& c) {
    // Center is checked first, so a control with both styles is centred.
    if (c.HasStyle(StyleCenter)) return Qt::AlignHCenter;
    if (c.HasStyle(StyleRight)) return Qt::AlignRight;
    return Qt::AlignLeft;
}

// ---------------------------------------------------------------------------------------------

class ButtonFace : public ControlFace {
public:
    ButtonFace(DialogFace& face, Control& control, QAbstractButton* button)
        : ControlFace(face, control, button), button_(button) {
        connect(button_, &QAbstractButton::clicked, this, [this] {
            // The click goes to the dialog by control id. The button's own state is then set from
            // the logic straight away.
            FromUser([this] { control_.Owner().Click(control_.Id()); });
            Update(ChangeState);  // the widget may have toggled where the logic did not
        });
    }

protected:
    void Update(unsigned what) override {
        auto& b = static_cast<Button&>(control_);
        if (what & ChangeText) button_->setText(ToQt(b.Text()));
        if (what & ChangeState) {
            if (auto* check = qobject_cast<QCheckBox*>(button_)) {
                // A check value of 2 shows as partially checked, and the box is tristate only
                // while it has that value.
                check->setTristate(b.GetCheck() == 2);
                check->setCheckState(b.GetCheck() == 2 ? Qt::PartiallyChecked
                                                       : (b.IsChecked() ? Qt::Checked : Qt::Unchecked));
            } else if (button_->isCheckable()) {
                button_->setChecked(b.IsChecked());
            }
        }
        if (what & ChangeLook) SetTextColor(button_, control_.TextColor(), QPalette::ButtonText);
    }

private:
    QAbstractButton* button_;
};

class StaticFace : public ControlFace {
public:
    StaticFace(DialogFace& face, Control& control, QWidget* widget) : ControlFace(face, control, widget) {}

protected:
    void Update(unsigned what) override {
        // A black-rectangle static is a QFrame, not a label, so it has no text or colour to
        // update.
        auto* label = qobject_cast<QLabel*>(widget_);
        if (!label) return;
        if (what & ChangeText)
            label->setText(WithoutMnemonics(control_.Text()).replace(QStringLiteral("\r\n"), "\n"));
        if (what & ChangeLook) SetTextColor(label, control_.TextColor(), QPalette::WindowText);
    }
};

class GroupBoxFace : public ControlFace {
public:
    GroupBoxFace(DialogFace& face, Control& control, QGroupBox* box)
        : ControlFace(face, control, box), box_(box) {}

protected:
    void Update(unsigned what) override {
        if (what & ChangeText) box_->setTitle(ToQt(control_.Text()));
    }

private:
    QGroupBox* box_;
};

class PictureFace : public ControlFace {
public:
    PictureFace(DialogFace& face, Control& control, PictureWidget* picture)
        : ControlFace(face, control, picture), picture_(picture) {}

protected:
    void Update(unsigned what) override {
        if (what & ChangeImage) picture_->SetImage(static_cast<Picture&>(control_).Image());
    }

private:
    PictureWidget* picture_;
};

// A single-line edit. The widget owns the caret while the user types: the face reports the text
// and the selection to the logic after every key and never puts them back for that. Only what the
// program does (a new text, SetSel, ReplaceSel, the dialog's focus) moves the widget's caret.
class LineEditFace : public ControlFace {
public:
    LineEditFace(DialogFace& face, Control& control, QLineEdit* line)
        : ControlFace(face, control, line), line_(line) {
        // A number edit takes only digits; the empty text also matches.
        if (control.HasStyle(StyleNumber))
            line_->setValidator(
                new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), line_));
        line_->setAlignment(HorizontalAlignment(control) | Qt::AlignVCenter);
        // textEdited fires only for the user's edits, not for setText, so the program's own
        // changes are not reported back as typing.
        connect(line_, &QLineEdit::textEdited, this, [this](const QString& text) {
            const auto sel = WidgetSel();
            FromUser([&] { Logic().UserSetText(FromQt(text), sel.first, sel.second); });
            Update(ChangeText);  // shows what the logic kept
        });
        // Both signals also fire when Update moves the caret. FromUser drops them while the
        // syncing flag is set.
        connect(line_, &QLineEdit::cursorPositionChanged, this, [this] { ReportSel(); });
        connect(line_, &QLineEdit::selectionChanged, this, [this] { ReportSel(); });
    }

protected:
    Edit& Logic() const { return static_cast<Edit&>(control_); }
    // The widget's selection, or its caret as an empty selection (Latin-1: a character is a byte).
    std::pair<int, int> WidgetSel() const {
        if (line_->hasSelectedText()) return {line_->selectionStart(), line_->selectionEnd()};
        return {line_->cursorPosition(), line_->cursorPosition()};
    }
    void ReportSel() {
        const auto sel = WidgetSel();
        FromUser([&] { Logic().UserSetSel(sel.first, sel.second); });
    }
    void Update(unsigned what) override {
        Edit& e = Logic();
        if (what & (ChangeText | ChangeLook)) {
            // The limit caps typing; a longer text the program set stays whole, as in the classic edit.
            // Setting the length again would put the widget's text back and its caret at the end.
            int limit = e.GetLimitText() > 0 ? e.GetLimitText() : 32767;
            int length = std::max(limit, static_cast<int>(e.Text().size()));
            if (line_->maxLength() != length) line_->setMaxLength(length);
        }
        bool replaced = false;
        // The text is compared first, so an unchanged text leaves the caret and the selection
        // alone.
        if ((what & ChangeText) && line_->text() != ToQt(e.Text())) {
            line_->setText(ToQt(e.Text()));
            replaced = true;
        }
        // The selection is put back after a new text too, since setText moves the caret to the
        // end. setSelection(start, length) leaves the caret at end, which matches the logic's
        // selection.
        if ((what & ChangeState) || replaced) {
            auto [start, end] = e.GetSel();
            if (start == end)
                line_->setCursorPosition(end);
            else
                line_->setSelection(start, end - start);
        }
        if (what & ChangeLook) {
            line_->setReadOnly(e.IsReadOnly());
            SetTextColor(line_, e.TextColor(), QPalette::Text);
        }
    }

private:
    QLineEdit* line_;
};

// A multi-line edit: bound as the single-line one, with "\r\n" in the logic for each line break.
class TextEditFace : public ControlFace {
public:
    TextEditFace(DialogFace& face, Control& control, QPlainTextEdit* text)
        : ControlFace(face, control, text), text_(text) {
        // With the auto horizontal scroll style there is no wrapping; otherwise lines wrap at the
        // widget's width.
        text_->setLineWrapMode(control.HasStyle(StyleAutoHScroll) ? QPlainTextEdit::NoWrap
                                                                  : QPlainTextEdit::WidgetWidth);
        text_->setVerticalScrollBarPolicy(control.HasStyle(StyleVScroll) ? Qt::ScrollBarAlwaysOn
                                                                         : Qt::ScrollBarAsNeeded);
        text_->setTabChangesFocus(true);  // Tab goes to the next control, as in any dialog
        // textChanged also fires for setPlainText, and during Changed the syncing flag makes
        // FromUser drop that echo. The whole text is sent with its line breaks written as the
        // logic writes them.
        connect(text_, &QPlainTextEdit::textChanged, this, [this] {
            QString plain = text_->toPlainText();
            const auto sel = WidgetSel(plain);
            FromUser([&] { Logic().UserSetText(LinesFromQt(plain), sel.first, sel.second); });
        });
        connect(text_, &QPlainTextEdit::cursorPositionChanged, this, [this] { ReportSel(); });
        connect(text_, &QPlainTextEdit::selectionChanged, this, [this] { ReportSel(); });
    }

protected:
    Edit& Logic() const { return static_cast<Edit&>(control_); }
    // The viewport is the area whose size is reported and which receives the resize filter.
    QWidget* ClientWidget() const override { return text_->viewport(); }
    // Offsets into the logic's text, where a line break is two characters.
    static int LogicOffset(const QString& plain, int pos) {
        // Gives the logic length of the text before pos. For "ab\ncd" and pos 4, the prefix
        // "ab\nc" is "ab\r\nc" in the logic, so the offset is 5.
        return static_cast<int>(LinesFromQt(plain.left(pos)).size());
    }
    std::pair<int, int> WidgetSel(const QString& plain) const {
        QTextCursor cursor = text_->textCursor();
        return {LogicOffset(plain, cursor.selectionStart()), LogicOffset(plain, cursor.selectionEnd())};
    }
    void ReportSel() {
        const auto sel = WidgetSel(text_->toPlainText());
        FromUser([&] { Logic().UserSetSel(sel.first, sel.second); });
    }
    void Update(unsigned what) override {
        Edit& e = Logic();
        QString wanted = LinesToQt(e.Text());
        bool replaced = false;
        if ((what & ChangeText) && text_->toPlainText() != wanted) {
            text_->setPlainText(wanted);
            replaced = true;
        }
        if ((what & ChangeState) || replaced) {
            // The selection where the logic has it, the caret at its end.
            auto widgetPos = [&](int offset) {
                // The reverse of LogicOffset: for the logic text "ab\r\ncd" and offset 5, the
                // prefix "ab\r\nc" becomes "ab\nc", which is position 4. A negative offset counts
                // as 0, and the result is capped at the widget text's length.
                std::string before = e.Text().substr(0, static_cast<std::size_t>(std::max(offset, 0)));
                return std::min(static_cast<int>(LinesToQt(before).size()), static_cast<int>(wanted.size()));
            };
            auto [start, end] = e.GetSel();
            QTextCursor cursor = text_->textCursor();
            cursor.setPosition(widgetPos(start));
            cursor.setPosition(widgetPos(end), QTextCursor::KeepAnchor);
            text_->setTextCursor(cursor);
            text_->ensureCursorVisible();
        }
        if (what & ChangeLook) {
            text_->setReadOnly(e.IsReadOnly());
            if (e.IsCaretHidden()) text_->setCursorWidth(0);
            SetTextColor(text_, e.TextColor(), QPalette::Text);
            ApplyTabStops(e.TabStops());
        }
    }
    // The stops in dialog units become pixels of the box's own font (a dialog unit across is a
    // quarter of its average character width); no stops leave Qt's default ones.
    void ApplyTabStops(const std::vector<int>& dialogUnits) {
        QList<qreal> stops;
        if (!dialogUnits.empty()) {  // the font is measured only for a box that has stops
            // With an average character width of 8 pixels, a stop at 16 dialog units lies at 16 ×
            // 8 / 4 = 32 pixels.
            const BaseUnits units = DialogFace::MeasureBaseUnits(text_->font());
            for (int du : dialogUnits) stops.append(DialogUnitsToPixelsX(du, units));
        }
        QTextOption option = text_->document()->defaultTextOption();
        // An unchanged tab array is not set again, so repeated look updates leave the document's
        // option untouched.
        if (option.tabArray() == stops) return;
        option.setTabArray(stops);
        text_->document()->setDefaultTextOption(option);
    }

private:
    QPlainTextEdit* text_;
};

class ComboFace : public ControlFace {
public:
    ComboFace(DialogFace& face, Control& control, QComboBox* combo)
        : ControlFace(face, control, combo), combo_(combo) {
        // activated fires only for the user's choice. The logic may select something else, so its
        // selection is shown right after.
        connect(combo_, qOverload<int>(&QComboBox::activated), this, [this](int index) {
            FromUser([&] { static_cast<ComboBox&>(control_).UserSelect(index); });
            Update(ChangeState);
        });
        if (combo_->isEditable()) {
            // In an editable combo, the typed text goes to the logic as the control's text.
            connect(combo_->lineEdit(), &QLineEdit::textEdited, this,
                    [this](const QString& text) { FromUser([&] { control_.SetText(FromQt(text)); }); });
        }
    }

protected:
    void Update(unsigned what) override {
        auto& c = static_cast<ComboBox&>(control_);
        if (what & ChangeItems) {
            // A change of items rebuilds the list from the logic. The current index is then set
            // again, and a -1 from GetCurSel leaves no item current.
            combo_->clear();
            for (const auto& item : c.Items()) combo_->addItem(ToQt(item.text));
        }
        if (what & (ChangeItems | ChangeState)) combo_->setCurrentIndex(c.GetCurSel());
        // The text is compared first, so text the user has just typed is not written back over the
        // edit once the logic has stored it.
        if ((what & ChangeText) && combo_->isEditable() && combo_->currentText() != ToQt(c.Text()))
            combo_->setEditText(ToQt(c.Text()));
    }

private:
    QComboBox* combo_;
};

class ListBoxFace : public ControlFace {
public:
    ListBoxFace(DialogFace& face, Control& control, QListWidget* list)
        : ControlFace(face, control, list), list_(list) {
        // A no-selection list lets nothing be selected; any other list allows at most one selected
        // row.
        list_->setSelectionMode(control.HasStyle(StyleNoSelection) ? QAbstractItemView::NoSelection
                                                                   : QAbstractItemView::SingleSelection);
        connect(list_, &QListWidget::itemSelectionChanged, this, [this] {
            // The signal also fires when Update sets the row. Only a row other than the logic's
            // selection is sent as the user's choice, and a -1 from a cleared selection is not.
            int row = list_->currentRow();
            auto& logic = static_cast<ListBox&>(control_);
            if (row >= 0 && row != logic.GetCurSel()) FromUser([&] { logic.UserSelect(row); });
        });
        connect(list_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
            int row = list_->row(item);
            FromUser([&] { static_cast<ListBox&>(control_).NotifyDoubleClick(row); });
        });
    }

protected:
    QWidget* ClientWidget() const override { return list_->viewport(); }
    void Update(unsigned what) override {
        auto& l = static_cast<ListBox&>(control_);
        if (what & ChangeItems) {
            list_->clear();
            for (const auto& item : l.Items()) list_->addItem(ToQt(item.text));
        }
        if (what & (ChangeItems | ChangeState)) {
            if (l.GetCurSel() >= 0)
                list_->setCurrentRow(l.GetCurSel());
            else
                list_->clearSelection();
        }
    }

private:
    QListWidget* list_;
};

class ListViewFace : public ControlFace {
public:
    ListViewFace(DialogFace& face, Control& control, ListViewWidget* view, ListViewModel* model)
        : ControlFace(face, control, view), view_(view), model_(model) {
        // The model is a child of the view and is destroyed with it. Columns can't be moved and
        // the last one isn't stretched, so the widths shown are those the logic holds.
        view_->setModel(model_);
        QHeaderView* header = view_->header();
        header->setStretchLastSection(false);
        header->setSectionsMovable(false);
        connect(header, &QHeaderView::sectionClicked, this, [this](int column) {
            // Header clicks reach the logic only while it marks the header as clickable.
            if (Logic().HeaderClickable()) FromUser([&] { Logic().UserClickColumn(column); });
        });
        connect(header, &QHeaderView::sectionResized, this, [this](int column, int, int size) {
            // This signal also fires when Update resizes sections. That happens inside Changed, so
            // the syncing flag drops it and only the user's drags set the logic's widths.
            FromUser([&] { Logic().SetColumnWidth(column, size); });
        });
        connect(view_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
                [this](const QModelIndex& current) {
                    // Row changes the widget makes while taking the focus are its own, not the
                    // user's, and are not reported.
                    if (view_->TakingFocus()) return;
                    int row = current.isValid() ? current.row() : -1;
                    if (row >= 0 && row != Logic().GetSelectedRow())
                        FromUser([&] { Logic().UserSelect(row); });
                });
    }

    void RowsInserted(int first, int count) override {
        // The guard drops the selection signals that the model's row changes raise. The logic's
        // selection is then shown again over the shifted rows.
        Syncing s(syncing_);
        model_->Inserted(first, count);
        SyncSelection();
    }
    void RowsRemoved(int first, int count) override {
        Syncing s(syncing_);
        model_->Removed(first, count);
        SyncSelection();
    }
    void RowChanged(int row) override {
        Syncing s(syncing_);
        model_->RowChanged(row);
    }

protected:
    ListView& Logic() const { return static_cast<ListView&>(control_); }
    QWidget* ClientWidget() const override { return view_->viewport(); }

    void Update(unsigned what) override {
        ListView& list = Logic();
        if (what & ChangeColumns) {
            // The model is reset only when the column count or a heading differs from the logic's;
            // the widths are applied either way.
            bool sameShape = model_->columnCount() == list.GetColumnCount();
            for (int c = 0; sameShape && c < list.GetColumnCount(); ++c)
                sameShape = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() ==
                            ToQt(list.Column(c).heading);
            if (!sameShape) model_->ResetAll();
            for (int c = 0; c < list.GetColumnCount(); ++c)
                view_->header()->resizeSection(c, list.GetColumnWidth(c));
            view_->header()->setVisible(list.HasHeader());
            view_->header()->setSectionsClickable(list.HeaderClickable());
        }
        // Items and images reset the whole model: the counts are read again and the icon cache is
        // dropped.
        if (what & (ChangeItems | ChangeImage)) model_->ResetAll();
        // The widths are applied again after such a reset as well.
        if (what & (ChangeItems | ChangeImage | ChangeColumns)) {
            for (int c = 0; c < list.GetColumnCount(); ++c)
                view_->header()->resizeSection(c, list.GetColumnWidth(c));
        }
        if (what & (ChangeItems | ChangeState | ChangeColumns)) SyncSelection();
        // A negative scroll request means there is nothing to scroll to.
        if ((what & ChangeScroll) && list.ScrollRequest() >= 0)
            view_->scrollTo(model_->index(list.ScrollRequest(), 0));
        if (what & ChangeImage) view_->viewport()->update();
    }

private:
    // The focused row becomes Qt's current index without being selected (NoUpdate). Only the
    // selected row is then selected, across the whole row. Rows outside the model are ignored, and
    // when there is no valid selected row the selection is cleared.
    void SyncSelection() {
        ListView& list = Logic();
        QItemSelectionModel* sm = view_->selectionModel();
        int focus = list.GetNextItem(-1, NextFocused);
        int selected = list.GetSelectedRow();
        if (focus >= 0 && focus < model_->rowCount())
            sm->setCurrentIndex(model_->index(focus, 0), QItemSelectionModel::NoUpdate);
        if (selected >= 0 && selected < model_->rowCount())
            sm->select(model_->index(selected, 0),
                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        else
            sm->clearSelection();
        view_->viewport()->update();
    }

    ListViewWidget* view_;
    ListViewModel* model_;
};

class SpinFace : public ControlFace {
public:
    // The arrows hold no state, so Update has nothing to show. Each click is sent to the logic as
    // a step up or a step down.
    SpinFace(DialogFace& face, Control& control, SpinArrows* arrows) : ControlFace(face, control, arrows) {
        connect(arrows->up, &QToolButton::clicked, this,
                [this] { FromUser([this] { static_cast<Spin&>(control_).UserUp(); }); });
        connect(arrows->down, &QToolButton::clicked, this,
                [this] { FromUser([this] { static_cast<Spin&>(control_).UserDown(); }); });
    }

protected:
    void Update(unsigned) override {}
};

class SliderFace : public ControlFace {
public:
    SliderFace(DialogFace& face, Control& control, QSlider* slider)
        : ControlFace(face, control, slider), slider_(slider) {
        // Ticks go above for the top style and below otherwise, with a tick and a page step of one
        // unit each.
        slider_->setTickPosition(control.HasStyle(StyleTicksTop) ? QSlider::TicksAbove : QSlider::TicksBelow);
        slider_->setTickInterval(1);
        slider_->setPageStep(1);
        // valueChanged also fires for setValue in Update. The syncing flag set during Changed
        // keeps that from reaching the logic as a user move.
        connect(slider_, &QSlider::valueChanged, this,
                [this](int value) { FromUser([&] { static_cast<Slider&>(control_).UserSetPos(value); }); });
    }

protected:
    void Update(unsigned what) override {
        auto& s = static_cast<Slider&>(control_);
        if (what & (ChangeRange | ChangeState)) {
            // The range is set first, so the position is kept within the new range rather than the
            // old one.
            slider_->setRange(s.GetRange().first, s.GetRange().second);
            slider_->setValue(s.GetPos());
        }
    }

private:
    QSlider* slider_;
};

class ProgressFace : public ControlFace {
public:
    ProgressFace(DialogFace& face, Control& control, QProgressBar* bar)
        : ControlFace(face, control, bar), bar_(bar) {
        bar_->setTextVisible(false);
    }

protected:
    void Update(unsigned what) override {
        auto& p = static_cast<Progress&>(control_);
        if (what & (ChangeRange | ChangeState)) {
            bar_->setRange(p.GetRange().first, p.GetRange().second);
            bar_->setValue(p.GetPos());
        }
    }

private:
    QProgressBar* bar_;
};

QLabel* MakeLabel(const Node& spec, QWidget* parent) {
    // Mnemonic marks are stripped and CRLF line breaks become newlines. The text is aligned left
    // or right and centred vertically, unless the centre style centres it both ways.
    auto* label = new QLabel(WithoutMnemonics(spec.caption).replace(QStringLiteral("\r\n"), "\n"), parent);
    if (spec.style & StyleCenter)
        label->setAlignment(Qt::AlignCenter);
    else if (spec.style & StyleRight)
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    else
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Only a multi-line static wraps its text; the sunken style adds a sunken panel frame.
    label->setWordWrap(spec.style & StyleMultiline);
    if (spec.style & StyleSunken) label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// ControlFace

ControlFace::ControlFace(DialogFace& face, Control& control, QWidget* widget)
    : face_(face), control_(control), widget_(widget) {
    // The control is given this face. The filter sees focus events on both the widget and any
    // focus proxy it has.
    control_.AttachWidget(this);
    widget_->installEventFilter(this);
    if (QWidget* proxy = widget_->focusProxy()) proxy->installEventFilter(this);
    QSizePolicy policy = widget_->sizePolicy();
    policy.setRetainSizeWhenHidden(true);  // a hidden control keeps its place, as in the classic dialog
    widget_->setSizePolicy(policy);
}

ControlFace::~ControlFace() {
    // The face detaches only if the control still points at it, so a face attached after this one
    // is not cut off.
    if (control_.Widget() == this) control_.AttachWidget(nullptr);
}

void ControlFace::SyncAll() {
    // Called once the derived face is fully built (in BuildControlWidget and BindGroupBox), since
    // only then does the call reach the derived Update. The client area, such as a list's
    // viewport, gets the filter too, so its resizes are reported.
    Changed(kEverything);
    if (ClientWidget() != widget_) ClientWidget()->installEventFilter(this);
}

void ControlFace::Changed(unsigned what) {
    // While the widget is being set, FromUser drops the signals it emits in response. Enabled and
    // visible are handled here for every face; everything else falls to Update.
    Syncing s(syncing_);
    if (what & ChangeEnabled) widget_->setEnabled(control_.IsEnabled());
    if (what & ChangeVisible) widget_->setVisible(control_.IsVisible());
    Update(what);
}

void ControlFace::FromUser(const std::function<void()>& action) {
    // A face can still get events (a list taking the focus and choosing its current row) after its
    // dialog has ended: the user can no longer act on that dialog.
    if (syncing_ || !control_.Owner().IsOpen()) return;
    face_.Guard(action);
}

bool ControlFace::eventFilter(QObject* watched, QEvent* event) {
    // A focus change the dialog face itself is making is not reported, nor is focus arriving at
    // the control the dialog already holds as focused. This keeps a program move from coming back
    // as a user move.
    if (event->type() == QEvent::FocusIn && !face_.SyncingFocus()) {
        Dialog& d = control_.Owner();
        if (d.IsOpen() && d.FocusId() != control_.Id()) {
            // The Tab key and a mnemonic are the dialog's moves (an edit's text gets selected); a
            // click leaves the caret where the user clicked.
            Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            bool byDialog = reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
                            reason == Qt::ShortcutFocusReason;
            face_.Guard([&] {
                if (byDialog)
                    d.GotoDlgCtrl(control_.Id());
                else
                    d.FocusItem(control_.Id());
            });
        }
    } else if (event->type() == QEvent::Resize && watched == ClientWidget()) {
        // The control is told the size of its client area, not of the whole widget.
        control_.SetWidgetSize(ClientWidget()->width(), ClientWidget()->height());
    }
    // Returns false, so every event still reaches the widget.
    return false;
}

// ---------------------------------------------------------------------------------------------
// ListViewModel

ListViewModel::ListViewModel(ListView& list, QObject* parent) : QAbstractTableModel(parent), list_(list) {
    // The counts are cached because Qt needs rowCount to change only between the begin and end
    // calls. They are updated in Inserted, Removed and ResetAll rather than read live from the
    // list.
    rows_ = list_.GetItemCount();
    columns_ = list_.GetColumnCount();
}

int ListViewModel::rowCount(const QModelIndex& parent) const {
    // A flat table: no item has children.
    return parent.isValid() ? 0 : rows_;
}
int ListViewModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QPixmap ListViewModel::Icon(int index) const {
    const ImageList* images = list_.GetImageList(ImageListKind::Small);
    if (!images) return {};
    // Pixmaps are built for the whole image list at once and rebuilt when the list or its
    // generation changes. An index outside the list gives a null pixmap, which data treats as no
    // icon.
    if (images != iconSource_ || images->Generation() != iconGeneration_) {
        icons_.clear();
        for (int i = 0; i < images->Count(); ++i) icons_.push_back(ToPixmap(images->Image(i)));
        iconSource_ = images;
        iconGeneration_ = images->Generation();
    }
    if (index < 0 || index >= static_cast<int>(icons_.size())) return {};
    return icons_[static_cast<std::size_t>(index)];
}

QVariant ListViewModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    int row = index.row();
    int column = index.column();
    switch (role) {
        case Qt::DisplayRole:
            return ToQt(list_.GetItemText(row, column));
        case Qt::TextAlignmentRole: {
            // A column beyond the logic's column count has no alignment.
            if (column >= list_.GetColumnCount()) return {};
            ColumnFormat f = list_.Column(column).format;
            Qt::Alignment a = f == ColumnFormat::Right    ? Qt::AlignRight
                              : f == ColumnFormat::Center ? Qt::AlignHCenter
                                                          : Qt::AlignLeft;
            return QVariant::fromValue(a | Qt::AlignVCenter);
        }
        case Qt::DecorationRole:
            if (column == 0 && list_.GetImageList(ImageListKind::Small)) {
                QPixmap icon = Icon(list_.GetItemImage(row));
                if (!icon.isNull()) return icon;
            }
            return {};
        case Qt::SizeHintRole:
            if (column == 0 && list_.GetImageList(ImageListKind::Small))
                return QSize(-1, list_.GetImageList(ImageListKind::Small)->ImageHeight() + 2);
            return {};
        default:
            return {};
    }
}

QVariant ListViewModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= list_.GetColumnCount()) return {};
    if (role == Qt::DisplayRole) return ToQt(list_.Column(section).heading);
    if (role == Qt::TextAlignmentRole) {
        ColumnFormat f = list_.Column(section).format;
        return QVariant::fromValue((f == ColumnFormat::Right    ? Qt::AlignRight
                                    : f == ColumnFormat::Center ? Qt::AlignHCenter
                                                                : Qt::AlignLeft) |
                                   Qt::AlignVCenter);
    }
    return {};
}

void ListViewModel::ResetAll() {
    beginResetModel();
    rows_ = list_.GetItemCount();
    columns_ = list_.GetColumnCount();
    // A null source forces Icon to rebuild its cache on its next use.
    iconSource_ = nullptr;
    endResetModel();
}

void ListViewModel::Inserted(int first, int count) {
    // count must be at least 1. For example, first 3 with count 2 announces rows 3 and 4.
    beginInsertRows({}, first, first + count - 1);
    rows_ += count;
    endInsertRows();
}

void ListViewModel::Removed(int first, int count) {
    beginRemoveRows({}, first, first + count - 1);
    rows_ -= count;
    endRemoveRows();
}

void ListViewModel::RowChanged(int row) {
    // A row out of range, or a model with no columns, raises nothing. Otherwise every column of
    // the row is announced as changed.
    if (row < 0 || row >= rows_ || columns_ == 0) return;
    emit dataChanged(index(row, 0), index(row, columns_ - 1));
}

// ---------------------------------------------------------------------------------------------
// ListViewWidget

ListViewWidget::ListViewWidget(DialogFace& face, ListView& list, QWidget* parent)
    : QTreeView(parent), face_(face), list_(list) {
    // A tree view set up as a flat list: no expansion marks, uniform row heights, whole-row single
    // selection, no in-place editing and 12 by 12 icons.
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(12, 12));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

int ListViewWidget::RowAt(const QPoint& pos) const {
    QModelIndex index = indexAt(pos);
    return index.isValid() ? index.row() : -1;
}

void ListViewWidget::drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    // Without owner draw, Qt draws the row. With it, the logic draws the row through a canvas over
    // the painter.
    if (!list_.IsOwnerDraw()) {
        QTreeView::drawRow(painter, option, index);
        return;
    }
    int left = header()->sectionViewportPosition(0);
    // The bounds run from column 0's left edge across the header's whole length. Qt's bottom is
    // inclusive, hence the +1: a row from y 40 to 57 gives bounds with top 40 and bottom 58, 18
    // pixels high.
    Rect bounds{left, option.rect.top(), left + header()->length(), option.rect.bottom() + 1};
    DrawItemInfo info = list_.MakeDrawInfo(index.row(), bounds);
    info.listHasFocus = hasFocus();
    info.clientWidth = viewport()->width();
    // The painter is saved and restored, so the logic's drawing leaves no painter state behind for
    // the next row.
    painter->save();
    QtCanvas canvas(*painter);
    face_.Guard([&] { list_.DrawItem(info, canvas); });
    painter->restore();
}

void ListViewWidget::focusInEvent(QFocusEvent* event) {
    // A list without a current row makes its first row current when the focus comes in. The list
    // only shows what the logic holds: no row is selected or focused until the user picks one.
    takingFocus_ = true;
    QTreeView::focusInEvent(event);
    const int focused = list_.GetNextItem(-1, NextFocused);
    const QModelIndex current = currentIndex();
    if (focused < 0 && current.isValid())
        selectionModel()->clearCurrentIndex();
    else if (focused >= 0 && focused < model()->rowCount() && current.row() != focused)
        selectionModel()->setCurrentIndex(model()->index(focused, 0), QItemSelectionModel::NoUpdate);
    takingFocus_ = false;
}

void ListViewWidget::mousePressEvent(QMouseEvent* event) {
    // The press is accepted and Qt's own handler is not called, so the view neither selects nor
    // moves its current row. The focus is taken here, and the logic hears the click with the row
    // under the mouse, which is -1 below the last row.
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    setFocus(Qt::MouseFocusReason);
    int row = RowAt(event->position().toPoint());
    face_.Guard([&] { list_.UserClick(row); });
}

void ListViewWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() != Qt::LeftButton) return;
    int row = RowAt(event->position().toPoint());
    face_.Guard([&] { list_.NotifyDoubleClick(row); });
}

void ListViewWidget::mouseMoveEvent(QMouseEvent* event) {
    // Moves and releases are swallowed, so Qt's drag selection never starts.
    event->accept();
}
void ListViewWidget::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
}

// ---------------------------------------------------------------------------------------------
// LineEditWidget

QSize LineEditWidget::sizeHint() const {
    QSize hint = QLineEdit::sizeHint();
    // A preferred width replaces Qt's hint but never goes below the minimum size hint.
    if (preferredWidth_ > 0) hint.setWidth(std::max(preferredWidth_, minimumSizeHint().width()));
    return hint;
}

// ---------------------------------------------------------------------------------------------
// Building

namespace {

// A control's widget and, for a control the dialog holds, the face that binds the two.
struct ControlWidget {
    QWidget* widget = nullptr;
    // Null for a control the dialog does not hold; the widget is then shown without a face.
    std::unique_ptr<ControlFace> bound;
};

// The widget with a face of type F when the dialog holds the control.
template <class F, class W>
ControlWidget Bind(DialogFace& face, Control* control, W* widget) {
    ControlWidget built;
    built.widget = widget;
    if (control) built.bound = std::make_unique<F>(face, *control, widget);
    return built;
}

// Push buttons, check boxes, radio buttons and group boxes.
ControlWidget MakeButton(DialogFace& face, const Node& spec, Control* control, QWidget* parent) {
    switch (spec.control) {
        case ControlKind::PushButton: {
            auto* b = new QPushButton(ToQt(spec.caption), parent);
            // Auto-default is off, so only a button with the default style becomes the default
            // one.
            b->setAutoDefault(false);
            b->setDefault(spec.style & StyleDefault);
            return Bind<ButtonFace>(face, control, b);
        }
        case ControlKind::CheckBox:
            return Bind<ButtonFace>(face, control, new QCheckBox(ToQt(spec.caption), parent));
        case ControlKind::RadioButton: {
            auto* b = new QRadioButton(ToQt(spec.caption), parent);
            b->setAutoExclusive(false);  // the logic decides which buttons of a group are checked
            return Bind<ButtonFace>(face, control, b);
        }
        default:
            // The group box, and any other kind routed to this function.
            return Bind<GroupBoxFace>(face, control, new QGroupBox(ToQt(spec.caption), parent));
    }
}

// A static text, or a black frame.
ControlWidget MakeStatic(DialogFace& face, const Node& spec, Control* control, QWidget* parent) {
    QWidget* widget = nullptr;
    if (spec.style & StyleBlackRect) {
        // A black rectangle is a frame filled with black through its window colour. It still gets
        // a StaticFace, whose Update skips it.
        auto* frame = new QFrame(parent);
        frame->setAutoFillBackground(true);
        QPalette pal = frame->palette();
        pal.setColor(QPalette::Window, Qt::black);
        frame->setPalette(pal);
        widget = frame;
    } else {
        widget = MakeLabel(spec, parent);
    }
    return Bind<StaticFace>(face, control, widget);
}

// A multi-line text or a one-line edit.
ControlWidget MakeEdit(DialogFace& face, const Node& spec, Control* control, QWidget* parent) {
    if (spec.style & StyleMultiline) {
        auto* text = new QPlainTextEdit(parent);
        text->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
        return Bind<TextEditFace>(face, control, text);
    }
    return Bind<LineEditFace>(face, control, new LineEditWidget(parent));
}

// Combo boxes, list boxes and list views.
ControlWidget MakeList(DialogFace& face, const Node& spec, Control* control, QWidget* parent) {
    switch (spec.control) {
        case ControlKind::ComboBox: {
            auto* combo = new QComboBox(parent);
            // A drop list is not editable and other combos are. NoInsert keeps Enter from adding
            // the typed text as an item.
            combo->setEditable(!(spec.style & StyleDropList));
            combo->setInsertPolicy(QComboBox::NoInsert);
            return Bind<ComboFace>(face, control, combo);
        }
        case ControlKind::ListBox: {
            auto* list = new QListWidget(parent);
            list->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            return Bind<ListBoxFace>(face, control, list);
        }
        default: {
            ControlWidget built;
            if (control) {
                auto& logic = static_cast<ListView&>(*control);
                auto* view = new ListViewWidget(face, logic, parent);
                auto* model = new ListViewModel(logic, view);
                built.widget = view;
                built.bound = std::make_unique<ListViewFace>(face, *control, view, model);
            } else {
                // Without a control, the list view is a plain tree view with no model.
                built.widget = new QTreeView(parent);
            }
            return built;
        }
    }
}

// The widget of a control of the template, with its face when the dialog holds the control.
ControlWidget MakeControl(DialogFace& face, const Node& spec, Control* control, QWidget* parent) {
    switch (spec.control) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::GroupBox:
            return MakeButton(face, spec, control, parent);
        case ControlKind::Static:
            return MakeStatic(face, spec, control, parent);
        case ControlKind::Picture:
            return Bind<PictureFace>(face, control,
                                     new PictureWidget(spec.image, spec.style & StyleStretch, parent));
        case ControlKind::Edit:
            return MakeEdit(face, spec, control, parent);
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::ListView:
            return MakeList(face, spec, control, parent);
        case ControlKind::Spin:
            return Bind<SpinFace>(face, control, new SpinArrows(parent));
        case ControlKind::Slider:
            return Bind<SliderFace>(face, control, new QSlider(Qt::Horizontal, parent));
        case ControlKind::Progress:
            return Bind<ProgressFace>(face, control, new QProgressBar(parent));
    }
    return {};
}

}  // namespace

QWidget* BuildControlWidget(DialogFace& face, const Node& spec, Control* control, QWidget* parent,
                            std::vector<std::unique_ptr<ControlFace>>& faces) {
    ControlWidget built = MakeControl(face, spec, control, parent);
    QWidget* widget = built.widget;
    // The template's disabled style is applied first. For a bound control, SyncAll then sets
    // enabled and visible from the logic, and that wins. The hidden style is applied directly only
    // to unbound widgets.
    if (spec.style & StyleDisabled) widget->setEnabled(false);
    if (built.bound) {
        built.bound->SyncAll();
        // The faces list takes ownership of the face; the widget belongs to its Qt parent.
        faces.push_back(std::move(built.bound));
    } else if (spec.style & StyleHidden) {
        widget->setVisible(false);
    }
    return widget;
}

std::unique_ptr<ControlFace> BindGroupBox(DialogFace& face, Control& control, QWidget* box) {
    // box must be a QGroupBox, since the cast does not check.
    auto bound = std::make_unique<GroupBoxFace>(face, control, static_cast<QGroupBox*>(box));
    // The face is synced at once, as BuildControlWidget does for the faces it makes.
    bound->SyncAll();
    return bound;
}

}  // namespace ui::qt
