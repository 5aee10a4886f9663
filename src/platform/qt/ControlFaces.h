// The Qt faces of the logical controls: a widget per control, bound both ways.
#pragma once

#include <QAbstractTableModel>
#include <QLineEdit>
#include <QObject>
#include <QPixmap>
#include <QTreeView>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/Controls.h"
#include "platform/Template.h"

namespace ui::qt {

class DialogFace;

// Binds one widget to one logical control. Changes of the control update the widget; what the user
// does in the widget goes to the control (which notifies the dialog).
class ControlFace : public QObject, public ControlWidget {
public:
    ControlFace(DialogFace& face, Control& control, QWidget* widget);
    ~ControlFace() override;

    QWidget* Widget() const { return widget_; }
    Control& Logic() const { return control_; }
    void Changed(unsigned what) override;
    // Shows the control's whole state.
    void SyncAll();

protected:
    // The kind's own part of a change (text, state, items ...).
    virtual void Update(unsigned what) = 0;
    // The widget whose size is the control's client area.
    virtual QWidget* ClientWidget() const { return widget_; }
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Runs logic for a user event unless the widget is being updated from the logic.
    void FromUser(const std::function<void()>& action);

    DialogFace& face_;
    Control& control_;
    QWidget* widget_;
    bool syncing_ = false;
};

// A single-line edit whose template width, when it has one, is the width it asks for: a plain line
// edit asks for room for some seventeen characters whatever it holds, which made rows of short
// boxes (three-letter abbreviations) far wider than their dialogs.
class LineEditWidget : public QLineEdit {
public:
    using QLineEdit::QLineEdit;
    void SetPreferredWidth(int pixels) {
        preferredWidth_ = pixels;
        updateGeometry();
    }
    QSize sizeHint() const override;

private:
    int preferredWidth_ = 0;
};

// Creates the widget of a template control (with parent), bound to `control` when there is one.
// Returns the widget; the binding, if any, goes into `faces`.
QWidget* BuildControlWidget(DialogFace& face, const Node& spec, Control* control, QWidget* parent,
                            std::vector<std::unique_ptr<ControlFace>>& faces);
// Binds a group box widget made by the layout builder.
std::unique_ptr<ControlFace> BindGroupBox(DialogFace& face, Control& control, QWidget* box);

// The rows of a logical list view as a Qt model.
class ListViewModel : public QAbstractTableModel {
public:
    explicit ListViewModel(ListView& list, QObject* parent);
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void ResetAll();
    void Inserted(int first, int count);
    void Removed(int first, int count);
    void RowChanged(int row);

private:
    QPixmap Icon(int index) const;
    ListView& list_;
    int rows_ = 0;
    int columns_ = 0;
    mutable const ImageList* iconSource_ = nullptr;
    mutable int iconGeneration_ = -1;
    mutable std::vector<QPixmap> icons_;
};

// A report view whose mouse clicks follow the classic list control (a click on the empty area
// clears the selection) and whose rows the dialog may paint itself.
class ListViewWidget : public QTreeView {
public:
    ListViewWidget(DialogFace& face, ListView& list, QWidget* parent);
    // The focus is coming in: a change of the current row now is the view's, not the user's.
    bool TakingFocus() const { return takingFocus_; }

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int RowAt(const QPoint& pos) const;
    DialogFace& face_;
    ListView& list_;
    bool takingFocus_ = false;
};

}  // namespace ui::qt
