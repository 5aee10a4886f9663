// The logical controls of a dialog: plain objects keyed by control id that hold everything a control
// shows (text, state, items, rows) and send the dialog its notifications.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Graphics.h"
#include "platform/Template.h"

namespace ui {

class Dialog;

// Notifications a control sends its dialog (a button's click arrives as the command of its id).
enum class Notify {
    Click,        // a click on a list view or list box
    DoubleClick,  // a double click on a list view or list box
    SelChange,    // the user chose another item of a combo box or list box
    Change,       // an edit's text changed
    SetFocus,     // the control received the keyboard focus
    KillFocus,    // the control lost the keyboard focus
    ColumnClick,  // a click on a list view's column heading
    DeltaPos,     // a spin arrow is about to move the position (args.delta; args.result != 0 refuses)
    Scroll,       // a slider or spin position was changed by the user
};
const char* NotifyName(Notify code);

struct NotifyArgs {
    int id = 0;
    Notify code = Notify::Click;
    int item = -1;    // the row or item concerned, -1 for none
    int column = -1;  // the column of a column click
    int pos = 0;      // spin: position before the step; slider: the new position
    int delta = 0;    // spin: the step (a handler may change it)
    int result = 0;   // spin: a handler sets non-zero to refuse the step
};

// What changed in a control, for the widget that shows it.
enum Change : unsigned {
    ChangeText = 1u << 0,
    ChangeEnabled = 1u << 1,
    ChangeVisible = 1u << 2,
    ChangeState = 1u << 3,  // check, selection, position
    ChangeItems = 1u << 4,  // items or rows as a whole
    ChangeColumns = 1u << 5,
    ChangeImage = 1u << 6,  // picture, image lists, owner drawing
    ChangeRange = 1u << 7,
    ChangeLook = 1u << 8,    // text colour, read-only, length limit, caret, tab stops
    ChangeScroll = 1u << 9,  // a row is to be made visible
};

// The widget side of a control (the Qt face). The control tells it what changed.
class ControlWidget {
public:
    virtual ~ControlWidget() = default;
    virtual void Changed(unsigned what) = 0;
    // List views report row events; by default they count as a change of all items.
    virtual void RowsInserted(int /*first*/, int /*count*/) { Changed(ChangeItems); }
    virtual void RowsRemoved(int /*first*/, int /*count*/) { Changed(ChangeItems); }
    virtual void RowChanged(int /*row*/) { Changed(ChangeItems); }
};

class Control {
public:
    Control(Dialog& owner, const Node& spec);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    int Id() const { return spec_.id; }
    ControlKind Kind() const { return spec_.control; }
    const Node& Spec() const { return spec_; }
    bool HasStyle(unsigned style) const { return (spec_.style & style) == style; }
    Dialog& Owner() const { return owner_; }

    // The window text: a button's or label's caption, an edit's contents, a drop list's choice.
    virtual const std::string& Text() const { return text_; }
    virtual void SetText(std::string_view text);
    bool IsEnabled() const { return enabled_; }
    void Enable(bool enable = true);
    bool IsVisible() const { return visible_; }
    void Show(bool show = true);
    // A colour for the control's text in place of the normal one.
    const std::optional<Color>& TextColor() const { return textColor_; }
    void SetTextColor(std::optional<Color> color);

    // Whether the kind of control takes the keyboard focus (buttons, edits, lists, sliders).
    bool IsTabStop() const;
    bool HasFocus() const;
    // Gives this control the focus as the program's SetFocus does: an edit keeps its selection
    // (Dialog::GotoDlgCtrl is the dialog's move, which selects an edit's text).
    void SetFocus();

    // The client area in pixels: the widget's once the dialog is shown, else the template's size
    // in dialog units converted with the dialog base units (less the border of framed controls).
    Rect GetClientRect() const;
    void SetWidgetSize(int width, int height);  // the face reports the real size

    void AttachWidget(ControlWidget* widget) { widget_ = widget; }
    ControlWidget* Widget() const { return widget_; }

    // Back to the template's state, for a dialog whose window is created again.
    virtual void Reset();

protected:
    void Changed(unsigned what) const;
    // Sends a notification; handlers may write into the arguments (a spin's delta and result).
    void Send(NotifyArgs& args) const;
    void Send(NotifyArgs&& args) const { Send(args); }
    NotifyArgs Args(Notify code) const;
    // A user action on this control: fails (UnexpectedInteraction) when the user could not do it.
    void RequireUsable(std::string_view action) const;

    std::string text_;

private:
    Dialog& owner_;
    Node spec_;
    bool enabled_ = true;
    bool visible_ = true;
    std::optional<Color> textColor_;
    std::optional<Size> widgetSize_;
    ControlWidget* widget_ = nullptr;
};

// Push buttons, check boxes and radio buttons. A click arrives at the dialog as the command of the
// button's id (Dialog::Click is the user's click).
class Button : public Control {
public:
    using Control::Control;
    static bool Accepts(ControlKind k) {
        return k == ControlKind::PushButton || k == ControlKind::CheckBox || k == ControlKind::RadioButton;
    }
    // 0 unchecked, 1 checked, 2 indeterminate.
    int GetCheck() const { return check_; }
    void SetCheck(int state);
    bool IsChecked() const { return check_ == 1; }
    bool IsDefault() const { return HasStyle(StyleDefault); }
    bool IsAuto() const { return HasStyle(StyleAuto); }
    void Reset() override;

private:
    int check_ = 0;
};

class GroupBox : public Control {
public:
    using Control::Control;
    static bool Accepts(ControlKind k) { return k == ControlKind::GroupBox; }
};

class Static : public Control {
public:
    using Control::Control;
    static bool Accepts(ControlKind k) { return k == ControlKind::Static; }
};

// A picture control: shows a registered bitmap or icon, or a picture built at run time.
class Picture : public Control {
public:
    Picture(Dialog& owner, const Node& spec);
    static bool Accepts(ControlKind k) { return k == ControlKind::Picture; }
    const ImageRef& Image() const { return image_; }
    void SetImage(ImageRef image);
    void SetIcon(int iconId) { SetImage(ImageRef::Resource(ImageKind::Icon, iconId)); }
    void SetBitmap(int bitmapId) { SetImage(ImageRef::Resource(ImageKind::Bitmap, bitmapId)); }
    void Reset() override;

private:
    ImageRef image_;
};

// An edit box. Lines of a multi-line edit are separated by "\r\n".
class Edit : public Control {
public:
    Edit(Dialog& owner, const Node& spec);
    static bool Accepts(ControlKind k) { return k == ControlKind::Edit; }

    // Replaces the text as the program does: not cut to the limit; sends Change unless the edit is
    // multi-line (as the classic edit control does). The caret goes to the start.
    void SetText(std::string_view text) override;
    // Whether the dialog selects the whole text when it moves the focus here (a single-line edit, as
    // desktop users expect; a multi-line edit keeps its caret).
    bool SelectsOnFocus() const { return !IsMultiline(); }
    // The most characters the user can enter; 0 for no limit.
    int GetLimitText() const { return limit_; }
    void SetLimitText(int chars);
    bool IsReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly = true);
    bool IsMultiline() const { return HasStyle(StyleMultiline); }
    // The selection as character offsets; end -1 means the end of the text. The caret is at the end
    // of the selection.
    void SetSel(int start, int end);
    std::pair<int, int> GetSel() const { return {selStart_, selEnd_}; }
    // Replaces the selection (cut to the length limit) and puts the caret after it; sends Change.
    void ReplaceSel(std::string_view text);
    void HideCaret();
    bool IsCaretHidden() const { return caretHidden_; }
    // The tab stops of a multi-line edit, in dialog units from the left of the text, in rising
    // order; none for the default stops. The face turns them into pixels with its own font.
    void SetTabStops(std::vector<int> dialogUnits);
    const std::vector<int>& TabStops() const { return tabStops_; }

    // The user leaves this text in the box: refused (UnexpectedInteraction) when the box cannot be
    // typed into or a number box gets other characters; cut at the length limit; sends Change. The
    // caret goes to the end of the text.
    void UserSetText(std::string_view text);
    // The same with the caret and selection where the user left them (the face reports both after
    // every key: typing in the middle keeps the caret in the middle).
    void UserSetText(std::string_view text, int selStart, int selEnd);
    // The user moved the caret or the selection (the face reports it); no notification. The edit
    // never puts the selection back into the widget for this: the widget has it already.
    void UserSetSel(int start, int end);
    void Reset() override;

private:
    void StoreSel(int start, int end);
    int limit_ = 0;
    bool readOnly_ = false;
    bool caretHidden_ = false;
    std::vector<int> tabStops_;
    int selStart_ = 0;
    int selEnd_ = 0;
};

// The items of a combo box or list box, with their data and the selection.
class ItemsControl : public Control {
public:
    using Control::Control;
    struct Item {
        std::string text;
        std::intptr_t data = 0;
    };

    // Adds at the end, or in sorted place for a sorted control; returns the index.
    int AddString(std::string_view text);
    // Inserts at index (-1: at the end), never sorting; returns the index or -1.
    int InsertString(int index, std::string_view text);
    // Returns the number of items left, or -1 for a bad index.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const { return static_cast<int>(items_.size()); }
    std::string GetItemText(int index) const;
    const std::vector<Item>& Items() const { return items_; }
    int GetCurSel() const { return sel_; }
    // Selects an item; -1 or a bad index clears the selection and returns -1.
    int SetCurSel(int index);
    bool SetItemData(int index, std::intptr_t data);
    std::intptr_t GetItemData(int index) const;
    // Case-insensitive searches that start after `startAfter` (-1: from the top) and wrap round.
    int FindStringExact(int startAfter, std::string_view text) const;
    int FindString(int startAfter, std::string_view prefix) const;
    // Selects the first item starting with the prefix; returns its index or -1.
    int SelectString(int startAfter, std::string_view prefix);

    // The user chooses an item: the selection moves and SelChange is sent.
    void UserSelect(int index);
    // The same, for the item with exactly this text.
    void UserSelectString(std::string_view text);
    void Reset() override;

protected:
    virtual void SelectionMoved() {}
    std::vector<Item> items_;
    int sel_ = -1;
};

// A combo box: a drop-down list, or with an edit field.
class ComboBox : public ItemsControl {
public:
    using ItemsControl::ItemsControl;
    static bool Accepts(ControlKind k) { return k == ControlKind::ComboBox; }
    bool IsDropList() const { return HasStyle(StyleDropList); }

protected:
    void SelectionMoved() override;
};

class ListBox : public ItemsControl {
public:
    using ItemsControl::ItemsControl;
    static bool Accepts(ControlKind k) { return k == ControlKind::ListBox; }
    // A click on an item, then the double-click notification.
    void UserDoubleClick(int index);
    // The second click of a double click, as the face reports it.
    void NotifyDoubleClick(int index);
};

enum class ColumnFormat { Left, Right, Center };

struct ListColumn {
    std::string heading;
    ColumnFormat format = ColumnFormat::Left;
    int width = 0;
};

// Row states of a list view; bits 12-15 hold a state-image number.
enum ItemState : unsigned {
    StateFocused = 0x0001,
    StateSelected = 0x0002,
    StateCut = 0x0004,
    StateDropHilited = 0x0008,
    StateImageMask = 0xF000,
};

// Flags of ListView::GetNextItem.
enum NextItem : unsigned { NextAll = 0, NextFocused = 0x1, NextSelected = 0x2 };

enum class ImageListKind { Small, State };

class ListView;

// One row to paint for an owner-drawn list view. Rectangles are in the list's client coordinates.
struct DrawItemInfo {
    const ListView* list = nullptr;
    int row = -1;
    unsigned state = 0;  // the row's ItemState bits
    bool listHasFocus = false;
    Rect bounds;          // the whole row, all columns
    Rect iconRect;        // where the row's small image goes
    Rect labelRect;       // the first column right of the image
    int clientWidth = 0;  // width of the list's client area
};

// A list view in report view with single selection: columns, rows of texts with item data, an
// image and a state, sorting by a comparison of item data, and an optional owner-drawing hook.
class ListView : public Control {
public:
    using Control::Control;
    static bool Accepts(ControlKind k) { return k == ControlKind::ListView; }

    // Columns. A width of -1 leaves the column 0 pixels wide.
    int InsertColumn(int index, std::string_view heading, ColumnFormat format = ColumnFormat::Left,
                     int width = -1);
    bool DeleteColumn(int index);
    int GetColumnCount() const { return static_cast<int>(columns_.size()); }
    const ListColumn& Column(int index) const { return columns_.at(static_cast<std::size_t>(index)); }
    bool SetColumnWidth(int index, int width);
    int GetColumnWidth(int index) const;

    // Rows. InsertItem puts a row at index (at the end when index is past it) and returns its index.
    int InsertItem(int index, std::string_view text, int image = 0);
    bool DeleteItem(int row);
    bool DeleteAllItems();
    int GetItemCount() const { return static_cast<int>(rows_.size()); }
    // Only a hint of how many rows will come.
    void SetItemCount(int count);
    bool SetItemText(int row, int column, std::string_view text);
    std::string GetItemText(int row, int column) const;
    // The same text without a copy, for painting; valid until the row's texts change.
    std::string_view GetItemTextView(int row, int column) const;
    bool SetItemData(int row, std::intptr_t data);
    std::intptr_t GetItemData(int row) const;
    bool SetItemImage(int row, int image);
    int GetItemImage(int row) const;
    // Sets the state bits under mask. Selecting or focusing a row takes that state from the others.
    bool SetItemState(int row, unsigned state, unsigned mask);
    unsigned GetItemState(int row, unsigned mask) const;
    // The next row after `start` (-1: from the top) with all the flags, or -1.
    int GetNextItem(int start, unsigned flags) const;
    int GetSelectedRow() const { return GetNextItem(-1, NextSelected); }
    // Selects and focuses one row; -1 clears the selection.
    void SelectRow(int row);
    // The row whose item data is `data`, or -1.
    int FindItemByData(std::intptr_t data) const;
    // Asks the face to scroll the row into view.
    bool EnsureVisible(int row);
    int ScrollRequest() const { return scrollTo_; }
    // Sorts the rows by a comparison of their item data (<0, 0, >0); rows that compare equal keep
    // their order.
    void SortItems(const std::function<int(std::intptr_t, std::intptr_t)>& compare);

    // Image lists are owned by the dialog, as the lists are set up in OnInitDialog.
    void SetImageList(const ImageList* list, ImageListKind kind);
    const ImageList* GetImageList(ImageListKind kind) const;

    // Owner drawing: the face calls the hook for every row it paints.
    using DrawItemHook = std::function<void(const DrawItemInfo&, Canvas&)>;
    void SetDrawItem(DrawItemHook hook);
    bool IsOwnerDraw() const { return static_cast<bool>(drawItem_); }
    // Paints one row through the hook (the face, or a test with a recording canvas).
    void DrawItem(const DrawItemInfo& info, Canvas& canvas) const;
    // What the hook gets for a row whose rectangle over all columns is rowBounds: the image and label
    // rectangles follow from the image lists and the first column's width.
    DrawItemInfo MakeDrawInfo(int row, const Rect& rowBounds) const;
    bool HasHeader() const { return !HasStyle(StyleNoHeader); }
    bool HeaderClickable() const { return HasHeader() && !HasStyle(StyleNoSortHeader); }

    // User actions: a click selects the row under the mouse (or clears the selection on the empty
    // area, row -1) and then sends Click; a double click adds DoubleClick; a heading click sends
    // ColumnClick; UserSelect moves the selection as the arrow keys do, without a notification.
    void UserClick(int row);
    void UserDoubleClick(int row);
    void UserClickColumn(int column);
    void UserSelect(int row);
    // The second click of a double click, as the face reports it.
    void NotifyDoubleClick(int row);
    void Reset() override;

private:
    struct Row {
        std::vector<std::string> texts;  // one per column ever set; missing ones are empty
        std::intptr_t data = 0;
        int image = 0;
        unsigned state = 0;
    };
    bool ValidRow(int row) const { return row >= 0 && row < static_cast<int>(rows_.size()); }
    void ClearStateElsewhere(int row, unsigned bits);

    std::vector<ListColumn> columns_;
    std::vector<Row> rows_;
    const ImageList* smallImages_ = nullptr;
    const ImageList* stateImages_ = nullptr;
    DrawItemHook drawItem_;
    int scrollTo_ = -1;
};

// An up-down control (arrows only). The classic default range is 100 down to 0, so the up arrow
// moves the position by -1.
class Spin : public Control {
public:
    using Control::Control;
    static bool Accepts(ControlKind k) { return k == ControlKind::Spin; }
    void SetRange(int lower, int upper);
    std::pair<int, int> GetRange() const { return {lower_, upper_}; }
    int GetPos() const { return pos_; }
    void SetPos(int pos);
    // One press of an arrow: DeltaPos goes to the dialog first; unless a handler refuses, the
    // position moves by the (possibly changed) delta within the range; then Scroll is sent.
    void UserUp();
    void UserDown();
    void Reset() override;

private:
    void Step(int direction);
    int Clamp(int pos) const;
    int lower_ = 100;
    int upper_ = 0;
    int pos_ = 0;
};

// A position within a range: the common part of sliders and progress bars.
class RangeControl : public Control {
public:
    using Control::Control;
    void SetRange(int min, int max);
    std::pair<int, int> GetRange() const { return {min_, max_}; }
    int GetPos() const { return pos_; }
    void SetPos(int pos);
    void Reset() override;

private:
    int min_ = 0;
    int max_ = 100;
    int pos_ = 0;
};

class Slider : public RangeControl {
public:
    using RangeControl::RangeControl;
    static bool Accepts(ControlKind k) { return k == ControlKind::Slider; }
    // The user drags the thumb to a position: it moves there (within the range) and Scroll is sent.
    void UserSetPos(int pos);
};

class Progress : public RangeControl {
public:
    using RangeControl::RangeControl;
    static bool Accepts(ControlKind k) { return k == ControlKind::Progress; }
};

}  // namespace ui
