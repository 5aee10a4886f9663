// The logical controls.
#include "platform/Controls.h"

#include <algorithm>
#include <utility>

#include "platform/Crt.h"
#include "platform/Dialog.h"
#include "platform/Host.h"

namespace ui {
namespace {

// Pixels of the sunken border around edits and lists.
constexpr int kBorder = 2;

// These kinds draw the sunken border that GetClientRect takes off their pixel size.
bool IsFramed(ControlKind kind) {
    return kind == ControlKind::Edit || kind == ControlKind::ListBox || kind == ControlKind::ListView;
}

// The compare ignores case. A text shorter than the prefix never matches, and an empty prefix
// matches every text.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && sys::CompareNoCase(text.substr(0, prefix.size()), prefix) == 0;
}

}  // namespace

const char* NotifyName(Notify code) {
    switch (code) {
        case Notify::Click:
            return "Click";
        case Notify::DoubleClick:
            return "DoubleClick";
        case Notify::SelChange:
            return "SelChange";
        case Notify::Change:
            return "Change";
        case Notify::SetFocus:
            return "SetFocus";
        case Notify::KillFocus:
            return "KillFocus";
        case Notify::ColumnClick:
            return "ColumnClick";
        case Notify::DeltaPos:
            return "DeltaPos";
        case Notify::Scroll:
            return "Scroll";
    }
    // Reached only by a value outside the listed enumerators.
    return "Notify";
}

// ---------------------------------------------------------------------------------------------
// Control

Control::Control(Dialog& owner, const Node& spec) : owner_(owner), spec_(spec) {
    // The stored copy of the spec keeps no children. The qualified call runs Control's own Reset,
    // and each derived constructor then sets its own fields.
    spec_.children.clear();  // a group box's children are controls of their own
    Control::Reset();
}

Control::~Control() = default;

// Brings the control back to its template: caption text, enabled and visible from the styles, and
// no colour or widget size of its own.
void Control::Reset() {
    text_ = spec_.caption;
    enabled_ = !HasStyle(StyleDisabled);
    visible_ = !HasStyle(StyleHidden);
    textColor_.reset();
    widgetSize_.reset();
}

void Control::SetText(std::string_view text) {
    text_.assign(text);
    Changed(ChangeText);
}

void Control::Enable(bool enable) {
    // An unchanged state sends nothing to the widget.
    if (enabled_ == enable) return;
    enabled_ = enable;
    Changed(ChangeEnabled);
}

void Control::Show(bool show) {
    if (visible_ == show) return;
    visible_ = show;
    Changed(ChangeVisible);
}

void Control::SetTextColor(std::optional<Color> color) {
    textColor_ = color;
    Changed(ChangeLook);
}

bool Control::IsTabStop() const {
    switch (Kind()) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
        case ControlKind::Edit:
        case ControlKind::ComboBox:
        case ControlKind::ListBox:
        case ControlKind::ListView:
        case ControlKind::Slider:
            return true;
        default:
            return false;
    }
}

// A control without an id never reports focus, even when the dialog's focus id is kNoId too.
bool Control::HasFocus() const {
    return Id() != kNoId && owner_.FocusId() == Id();
}
void Control::SetFocus() {
    owner_.FocusItem(Id());
}

Rect Control::GetClientRect() const {
    // Once the widget has reported its size, that size wins over the template computation.
    if (widgetSize_) return Rect{0, 0, widgetSize_->cx, widgetSize_->cy};
    int w = spec_.width;
    int h = spec_.height;
    const bool spans = Kind() == ControlKind::ListView || Kind() == ControlKind::ListBox ||
                       (Kind() == ControlKind::Edit && HasStyle(StyleMultiline));
    // For example, a dialog template 200 units wide gives such a control a width of 186 units.
    if (w == 0 && spans) {
        // Lists and multi-line edits without a size of their own span the dialog between its margins.
        w = std::max(owner_.Template().width - 14, 0);
    }
    int pw = DialogUnitsToPixelsX(w);
    int ph = DialogUnitsToPixelsY(h);
    // The border is taken off on each side and the result clamped at 0. For example, 100 x 50
    // pixels becomes 96 x 46.
    if (IsFramed(Kind())) {
        pw = std::max(pw - 2 * kBorder, 0);
        ph = std::max(ph - 2 * kBorder, 0);
    }
    return Rect{0, 0, pw, ph};
}

void Control::SetWidgetSize(int width, int height) {
    widgetSize_ = Size{width, height};
}

void Control::Changed(unsigned what) const {
    if (widget_) widget_->Changed(what);
}

NotifyArgs Control::Args(Notify code) const {
    NotifyArgs a;
    a.id = Id();
    a.code = code;
    return a;
}

void Control::Send(NotifyArgs& args) const {
    owner_.SendNotify(args);
}

// The checks run in order: open dialog, then enabled, then visible. Each failure throws, so a
// simulated user action on an unusable control stops the run.
void Control::RequireUsable(std::string_view action) const {
    std::string where = std::string(KindName(Kind())) + " " + std::to_string(Id()) + " of dialog " +
                        std::to_string(owner_.TemplateId());
    if (!owner_.IsOpen())
        throw UnexpectedInteraction(std::string(action) + ": dialog " + std::to_string(owner_.TemplateId()) +
                                    " is not open");
    if (!enabled_) throw UnexpectedInteraction(std::string(action) + ": " + where + " is disabled");
    if (!visible_) throw UnexpectedInteraction(std::string(action) + ": " + where + " is hidden");
}

// ---------------------------------------------------------------------------------------------
// Button, Picture

void Button::SetCheck(int state) {
    // A check state equal to the current one is not re-sent to the widget.
    if (check_ == state) return;
    check_ = state;
    Changed(ChangeState);
}

void Button::Reset() {
    Control::Reset();
    check_ = 0;
}

Picture::Picture(Dialog& owner, const Node& spec) : Control(owner, spec) {
    image_ = spec.image;
}

void Picture::SetImage(ImageRef image) {
    image_ = std::move(image);
    Changed(ChangeImage);
}

void Picture::Reset() {
    Control::Reset();
    image_ = Spec().image;
}

// ---------------------------------------------------------------------------------------------
// Edit

Edit::Edit(Dialog& owner, const Node& spec) : Control(owner, spec) {
    readOnly_ = HasStyle(StyleReadOnly);
}

// A limit of 0 means no limit. The selection returns to the start, and read-only comes back from
// the style.
void Edit::Reset() {
    Control::Reset();
    limit_ = 0;
    readOnly_ = HasStyle(StyleReadOnly);
    caretHidden_ = false;
    tabStops_.clear();
    selStart_ = selEnd_ = 0;
}

void Edit::SetText(std::string_view text) {
    text_.assign(text);
    selStart_ = selEnd_ = 0;
    Changed(ChangeText | ChangeState);
    // Only a single-line edit reports a programmatic change to its dialog.
    if (!IsMultiline()) Send(Args(Notify::Change));
}

void Edit::SetLimitText(int chars) {
    limit_ = std::max(chars, 0);
    Changed(ChangeLook);
}

void Edit::SetReadOnly(bool readOnly) {
    readOnly_ = readOnly;
    Changed(ChangeLook);
}

// A negative end, or one past the text, means the end of the text. A reversed pair is swapped.
// With 5 characters, (7, -1) gives 5..5 and (4, 1) gives 1..4.
void Edit::StoreSel(int start, int end) {
    int n = static_cast<int>(text_.size());
    if (end < 0 || end > n) end = n;
    start = std::clamp(start, 0, n);
    if (start > end) std::swap(start, end);
    selStart_ = start;
    selEnd_ = end;
}

void Edit::SetSel(int start, int end) {
    StoreSel(start, end);
    Changed(ChangeState);
}

// Stores the selection without calling Changed, so the widget is not told of it.
void Edit::UserSetSel(int start, int end) {
    StoreSel(start, end);
}

void Edit::ReplaceSel(std::string_view text) {
    int n = static_cast<int>(text_.size());
    int start = std::clamp(selStart_, 0, n);
    int end = std::clamp(selEnd_, start, n);
    std::string insert(text);
    if (limit_ > 0) {
        // Room is the limit less the text that stays. With limit 10, 8 characters and selection
        // 2..4, 6 remain and room is 4, so "abcdef" is cut to "abcd".
        int room = limit_ - (n - (end - start));
        insert.resize(static_cast<std::size_t>(std::clamp(room, 0, static_cast<int>(insert.size()))));
    }
    std::string next = text_.substr(0, static_cast<std::size_t>(start)) + insert +
                       text_.substr(static_cast<std::size_t>(end));
    text_ = std::move(next);
    // The caret ends up just after the inserted text.
    selStart_ = selEnd_ = start + static_cast<int>(insert.size());
    Changed(ChangeText | ChangeState);
    Send(Args(Notify::Change));
}

void Edit::HideCaret() {
    caretHidden_ = true;
    Changed(ChangeLook);
}

void Edit::SetTabStops(std::vector<int> dialogUnits) {
    tabStops_ = std::move(dialogUnits);
    Changed(ChangeLook);
}

// The caret goes to the end of the typed text. StoreSel clamps it if the limit shortened that
// text.
void Edit::UserSetText(std::string_view text) {
    UserSetText(text, static_cast<int>(text.size()), static_cast<int>(text.size()));
}

void Edit::UserSetText(std::string_view text, int selStart, int selEnd) {
    RequireUsable("typing");
    if (readOnly_)
        throw UnexpectedInteraction("typing: edit " + std::to_string(Id()) + " of dialog " +
                                    std::to_string(Owner().TemplateId()) + " is read-only");
    // An empty text passes the digit check.
    if (HasStyle(StyleNumber) &&
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        throw UnexpectedInteraction("typing: edit " + std::to_string(Id()) + " accepts digits only");
    std::string typed(text);
    // Text beyond the limit is dropped without an error.
    if (limit_ > 0 && static_cast<int>(typed.size()) > limit_) typed.resize(static_cast<std::size_t>(limit_));
    // The selection is in place before the dialog hears of the change, for a handler that reads it.
    text_ = std::move(typed);
    StoreSel(selStart, selEnd);
    Changed(ChangeText);
    Send(Args(Notify::Change));
}

// ---------------------------------------------------------------------------------------------
// Combo boxes and list boxes

int ItemsControl::AddString(std::string_view text) {
    std::size_t at = items_.size();
    if (HasStyle(StyleSorted)) {
        // upper_bound places a new item after items that compare equal ignoring case. So with
        // "apple" and "Banana" already there, "banana" lands after "Banana".
        auto it = std::upper_bound(
            items_.begin(), items_.end(), text,
            [](std::string_view t, const Item& item) { return sys::CompareNoCase(t, item.text) < 0; });
        at = static_cast<std::size_t>(it - items_.begin());
    }
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(at), Item{std::string(text), 0});
    int index = static_cast<int>(at);
    // An item inserted at or before the selection pushes the selection down. A selection of -1
    // stays -1.
    if (sel_ >= index) ++sel_;
    Changed(ChangeItems | ChangeState);
    return index;
}

int ItemsControl::InsertString(int index, std::string_view text) {
    // A negative index appends. An index past the end inserts nothing and returns -1.
    if (index < 0) index = GetCount();
    if (index > GetCount()) return -1;
    items_.insert(items_.begin() + index, Item{std::string(text), 0});
    if (sel_ >= index) ++sel_;
    Changed(ChangeItems | ChangeState);
    return index;
}

int ItemsControl::DeleteString(int index) {
    if (index < 0 || index >= GetCount()) return -1;
    items_.erase(items_.begin() + index);
    // Losing the selected item clears the selection and runs SelectionMoved. On a combo box, that
    // empties its text. The return value is the count that remains.
    if (sel_ == index) {
        sel_ = -1;
        SelectionMoved();
    } else if (sel_ > index) {
        --sel_;
    }
    Changed(ChangeItems | ChangeState);
    return GetCount();
}

void ItemsControl::ResetContent() {
    items_.clear();
    sel_ = -1;
    SelectionMoved();
    Changed(ChangeItems | ChangeState);
}

std::string ItemsControl::GetItemText(int index) const {
    if (index < 0 || index >= GetCount()) return {};
    return items_[static_cast<std::size_t>(index)].text;
}

int ItemsControl::SetCurSel(int index) {
    // An index out of range, or a list with StyleNoSelection, clears the selection. The return
    // value is the index actually set.
    if (index < 0 || index >= GetCount() || HasStyle(StyleNoSelection)) index = -1;
    sel_ = index;
    SelectionMoved();
    Changed(ChangeState);
    return index;
}

bool ItemsControl::SetItemData(int index, std::intptr_t data) {
    if (index < 0 || index >= GetCount()) return false;
    items_[static_cast<std::size_t>(index)].data = data;
    return true;
}

std::intptr_t ItemsControl::GetItemData(int index) const {
    // An item whose data is -1 cannot be told apart from a bad index here.
    if (index < 0 || index >= GetCount()) return -1;
    return items_[static_cast<std::size_t>(index)].data;
}

int ItemsControl::FindStringExact(int startAfter, std::string_view text) const {
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        // The search wraps and starts after startAfter, where a negative value starts at 0. With 5
        // items and startAfter 3, it tries 4, 0, 1, 2, 3. An empty list never enters the loop.
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (sys::CompareNoCase(items_[static_cast<std::size_t>(i)].text, text) == 0) return i;
    }
    return -1;
}

// Same wrapping search as FindStringExact, but matching a prefix.
int ItemsControl::FindString(int startAfter, std::string_view prefix) const {
    int n = GetCount();
    for (int k = 1; k <= n; ++k) {
        int i = ((startAfter < 0 ? -1 : startAfter) + k) % n;
        if (StartsWithNoCase(items_[static_cast<std::size_t>(i)].text, prefix)) return i;
    }
    return -1;
}

int ItemsControl::SelectString(int startAfter, std::string_view prefix) {
    // Selects through SetCurSel, which sends no SelChange.
    int i = FindString(startAfter, prefix);
    if (i >= 0) SetCurSel(i);
    return i;
}

void ItemsControl::UserSelect(int index) {
    RequireUsable("choosing an item");
    if (HasStyle(StyleNoSelection))
        throw UnexpectedInteraction("choosing an item: list " + std::to_string(Id()) + " has no selection");
    if (index < 0 || index >= GetCount())
        throw UnexpectedInteraction("choosing an item: control " + std::to_string(Id()) + " has no item " +
                                    std::to_string(index));
    // The selection is set before SelChange is sent, so the handler reads the new item.
    SetCurSel(index);
    Send(Args(Notify::SelChange));
}

void ItemsControl::UserSelectString(std::string_view text) {
    int i = -1;
    // This match is exact and case-sensitive, unlike FindStringExact.
    for (int k = 0; k < GetCount(); ++k)
        if (items_[static_cast<std::size_t>(k)].text == text) {
            i = k;
            break;
        }
    if (i < 0)
        throw UnexpectedInteraction("choosing an item: control " + std::to_string(Id()) + " has no item \"" +
                                    std::string(text) + "\"");
    UserSelect(i);
}

// Clears the items and the selection without SelectionMoved, and the text comes back from the
// caption.
void ItemsControl::Reset() {
    Control::Reset();
    items_.clear();
    sel_ = -1;
}

void ComboBox::SelectionMoved() {
    // The text of a drop list is its chosen item; an edit field shows the chosen item too.
    text_ = sel_ >= 0 ? items_[static_cast<std::size_t>(sel_)].text : std::string();
    Changed(ChangeText);
}

void ListBox::UserDoubleClick(int index) {
    // The row is selected with its SelChange first, then DoubleClick follows.
    UserSelect(index);
    NotifyDoubleClick(index);
}

void ListBox::NotifyDoubleClick(int index) {
    NotifyArgs a = Args(Notify::DoubleClick);
    a.item = index;
    Send(a);
}

// ---------------------------------------------------------------------------------------------
// ListView

int ListView::InsertColumn(int index, std::string_view heading, ColumnFormat format, int width) {
    // An index out of range appends. A negative width becomes 0.
    if (index < 0 || index > GetColumnCount()) index = GetColumnCount();
    columns_.insert(columns_.begin() + index, ListColumn{std::string(heading), format, std::max(width, 0)});
    // Column 0 holds the item label, so inserting at 0 shifts no row texts. A row whose texts end
    // at or before the index is left as it is.
    for (Row& r : rows_)
        if (static_cast<int>(r.texts.size()) > index && index > 0)
            r.texts.insert(r.texts.begin() + index, std::string());
    Changed(ChangeColumns);
    return index;
}

bool ListView::DeleteColumn(int index) {
    if (index < 0 || index >= GetColumnCount()) return false;
    columns_.erase(columns_.begin() + index);
    for (Row& r : rows_)
        if (index < static_cast<int>(r.texts.size())) r.texts.erase(r.texts.begin() + index);
    Changed(ChangeColumns);
    return true;
}

bool ListView::SetColumnWidth(int index, int width) {
    if (index < 0 || index >= GetColumnCount()) return false;
    columns_[static_cast<std::size_t>(index)].width = std::max(width, 0);
    Changed(ChangeColumns);
    return true;
}

int ListView::GetColumnWidth(int index) const {
    if (index < 0 || index >= GetColumnCount()) return 0;
    return columns_[static_cast<std::size_t>(index)].width;
}

int ListView::InsertItem(int index, std::string_view text, int image) {
    if (index < 0 || index > GetItemCount()) index = GetItemCount();
    Row r;
    r.texts.emplace_back(text);
    r.image = image;
    rows_.insert(rows_.begin() + index, std::move(r));
    if (scrollTo_ >= index) ++scrollTo_;
    // The widget is told of one inserted row rather than being sent Changed.
    if (ControlWidget* w = Widget()) w->RowsInserted(index, 1);
    return index;
}

bool ListView::DeleteItem(int row) {
    if (!ValidRow(row)) return false;
    rows_.erase(rows_.begin() + row);
    // A deleted scroll target is dropped. A target below it moves up one.
    if (scrollTo_ == row)
        scrollTo_ = -1;
    else if (scrollTo_ > row)
        --scrollTo_;
    if (ControlWidget* w = Widget()) w->RowsRemoved(row, 1);
    return true;
}

bool ListView::DeleteAllItems() {
    rows_.clear();
    scrollTo_ = -1;
    Changed(ChangeItems);
    return true;
}

void ListView::SetItemCount(int count) {
    // Only reserves room: no rows are added.
    if (count > 0) rows_.reserve(static_cast<std::size_t>(count));
}

bool ListView::SetItemText(int row, int column, std::string_view text) {
    if (!ValidRow(row) || column < 0) return false;
    auto& texts = rows_[static_cast<std::size_t>(row)].texts;
    // Missing columns are filled with empty texts. A row with one text, set at column 3, ends up
    // with four texts.
    if (static_cast<int>(texts.size()) <= column) texts.resize(static_cast<std::size_t>(column) + 1);
    texts[static_cast<std::size_t>(column)].assign(text);
    if (ControlWidget* w = Widget()) w->RowChanged(row);
    return true;
}

std::string ListView::GetItemText(int row, int column) const {
    if (!ValidRow(row) || column < 0) return {};
    const auto& texts = rows_[static_cast<std::size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? texts[static_cast<std::size_t>(column)] : std::string();
}

// The view points into the row's storage and lasts until that row's texts change or the rows are
// moved.
std::string_view ListView::GetItemTextView(int row, int column) const {
    if (!ValidRow(row) || column < 0) return {};
    const auto& texts = rows_[static_cast<std::size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? std::string_view(texts[static_cast<std::size_t>(column)])
                                                   : std::string_view();
}

bool ListView::SetItemData(int row, std::intptr_t data) {
    if (!ValidRow(row)) return false;
    rows_[static_cast<std::size_t>(row)].data = data;
    return true;
}

std::intptr_t ListView::GetItemData(int row) const {
    // An invalid row gives 0 here, where ItemsControl::GetItemData gives -1.
    return ValidRow(row) ? rows_[static_cast<std::size_t>(row)].data : 0;
}

bool ListView::SetItemImage(int row, int image) {
    if (!ValidRow(row)) return false;
    rows_[static_cast<std::size_t>(row)].image = image;
    if (ControlWidget* w = Widget()) w->RowChanged(row);
    return true;
}

int ListView::GetItemImage(int row) const {
    return ValidRow(row) ? rows_[static_cast<std::size_t>(row)].image : -1;
}

void ListView::ClearStateElsewhere(int row, unsigned bits) {
    for (int i = 0; i < GetItemCount(); ++i)
        if (i != row) rows_[static_cast<std::size_t>(i)].state &= ~bits;
}

bool ListView::SetItemState(int row, unsigned state, unsigned mask) {
    // Row -1 applies the change to every row. Afterwards the first row holding selection or focus
    // keeps it and every other row loses it. Setting selected on all of 3 rows leaves only row 0
    // selected.
    if (row == -1) {  // every row, as the classic control allows
        for (int i = 0; i < GetItemCount(); ++i) {
            unsigned& s = rows_[static_cast<std::size_t>(i)].state;
            s = (s & ~mask) | (state & mask);
        }
        if (state & mask & (StateSelected | StateFocused)) {
            // One row at most keeps selection and focus: the first.
            for (unsigned bit : {unsigned{StateSelected}, unsigned{StateFocused}})
                if (state & mask & bit)
                    ClearStateElsewhere(GetNextItem(-1, bit == StateSelected ? NextSelected : NextFocused),
                                        bit);
        }
        Changed(ChangeState);
        return true;
    }
    if (!ValidRow(row)) return false;
    unsigned& s = rows_[static_cast<std::size_t>(row)].state;
    s = (s & ~mask) | (state & mask);
    // Selecting or focusing one row takes that state from every other row.
    if (state & mask & StateSelected) ClearStateElsewhere(row, StateSelected);
    if (state & mask & StateFocused) ClearStateElsewhere(row, StateFocused);
    Changed(ChangeState);
    return true;
}

unsigned ListView::GetItemState(int row, unsigned mask) const {
    return ValidRow(row) ? rows_[static_cast<std::size_t>(row)].state & mask : 0;
}

int ListView::GetNextItem(int start, unsigned flags) const {
    // With neither flag, want is 0, so the first row after start matches. A start of -1 begins the
    // search at row 0.
    unsigned want =
        ((flags & NextSelected) ? StateSelected : 0u) | ((flags & NextFocused) ? StateFocused : 0u);
    for (int i = std::max(start + 1, 0); i < GetItemCount(); ++i)
        if ((rows_[static_cast<std::size_t>(i)].state & want) == want) return i;
    return -1;
}

void ListView::SelectRow(int row) {
    // An invalid row clears only the selection, and focus stays where it was. A valid row takes
    // both selection and focus from every other row.
    if (row < 0 || !ValidRow(row)) {
        for (Row& r : rows_) r.state &= ~unsigned{StateSelected};
    } else {
        ClearStateElsewhere(row, StateSelected | StateFocused);
        rows_[static_cast<std::size_t>(row)].state |= StateSelected | StateFocused;
    }
    Changed(ChangeState);
}

int ListView::FindItemByData(std::intptr_t data) const {
    for (int i = 0; i < GetItemCount(); ++i)
        if (rows_[static_cast<std::size_t>(i)].data == data) return i;
    return -1;
}

bool ListView::EnsureVisible(int row) {
    if (!ValidRow(row)) return false;
    scrollTo_ = row;
    Changed(ChangeScroll);
    return true;
}

void ListView::SortItems(const std::function<int(std::intptr_t, std::intptr_t)>& compare) {
    // The sort is stable, so rows whose data compare equal keep their order. The scroll target is
    // dropped, since rows have moved.
    std::stable_sort(rows_.begin(), rows_.end(),
                     [&](const Row& a, const Row& b) { return compare(a.data, b.data) < 0; });
    scrollTo_ = -1;
    Changed(ChangeItems);
}

void ListView::SetImageList(const ImageList* list, ImageListKind kind) {
    (kind == ImageListKind::Small ? smallImages_ : stateImages_) = list;
    Changed(ChangeImage);
}

const ImageList* ListView::GetImageList(ImageListKind kind) const {
    return kind == ImageListKind::Small ? smallImages_ : stateImages_;
}

void ListView::SetDrawItem(DrawItemHook hook) {
    drawItem_ = std::move(hook);
    Changed(ChangeImage);
}

void ListView::DrawItem(const DrawItemInfo& info, Canvas& canvas) const {
    if (drawItem_) drawItem_(info, canvas);
}

DrawItemInfo ListView::MakeDrawInfo(int row, const Rect& rowBounds) const {
    DrawItemInfo info;
    info.list = this;
    info.row = row;
    info.state = GetItemState(row, ~0u);
    info.listHasFocus = HasFocus();
    info.bounds = rowBounds;
    int left = rowBounds.left;
    int stateWidth = stateImages_ ? stateImages_->ImageWidth() : 0;
    int iconWidth = smallImages_ ? smallImages_->ImageWidth() : 0;
    // The state image comes first, then the icon. The label runs to the first column's right edge,
    // but never left of the icon. With left 0, no state images, 16-pixel icons and a first column
    // 100 wide, the icon is 0..16 and the label 16..100.
    info.iconRect = Rect{left + stateWidth, rowBounds.top, left + stateWidth + iconWidth, rowBounds.bottom};
    int firstWidth = columns_.empty() ? 0 : columns_[0].width;
    info.labelRect = Rect{info.iconRect.right, rowBounds.top,
                          std::max(left + firstWidth, info.iconRect.right), rowBounds.bottom};
    info.clientWidth = GetClientRect().Width();
    return info;
}

void ListView::UserClick(int row) {
    RequireUsable("clicking a list");
    // A negative row passes this check. SelectRow then clears the selection, and Click reports
    // that row.
    if (row >= GetItemCount())
        throw UnexpectedInteraction("clicking a list: list " + std::to_string(Id()) + " has no row " +
                                    std::to_string(row));
    // Focus is taken before the row is selected and the click is sent.
    if (!HasFocus()) SetFocus();
    SelectRow(row);
    NotifyArgs a = Args(Notify::Click);
    a.item = row;
    Send(a);
}

void ListView::UserDoubleClick(int row) {
    UserClick(row);
    NotifyDoubleClick(row);
}

void ListView::NotifyDoubleClick(int row) {
    NotifyArgs a = Args(Notify::DoubleClick);
    a.item = row;
    Send(a);
}

void ListView::UserClickColumn(int column) {
    RequireUsable("clicking a column heading");
    if (!HeaderClickable())
        throw UnexpectedInteraction("clicking a column heading: the headings of list " +
                                    std::to_string(Id()) + " do not respond to clicks");
    if (column < 0 || column >= GetColumnCount())
        throw UnexpectedInteraction("clicking a column heading: list " + std::to_string(Id()) +
                                    " has no column " + std::to_string(column));
    NotifyArgs a = Args(Notify::ColumnClick);
    a.column = column;
    Send(a);
}

void ListView::UserSelect(int row) {
    RequireUsable("selecting a row");
    if (!ValidRow(row))
        throw UnexpectedInteraction("selecting a row: list " + std::to_string(Id()) + " has no row " +
                                    std::to_string(row));
    SelectRow(row);
}

void ListView::Reset() {
    Control::Reset();
    columns_.clear();
    rows_.clear();
    smallImages_ = stateImages_ = nullptr;
    drawItem_ = nullptr;
    scrollTo_ = -1;
}

// ---------------------------------------------------------------------------------------------
// Spin, Slider, Progress

int Spin::Clamp(int pos) const {
    // Clamps within the range whichever bound is larger.
    return std::clamp(pos, std::min(lower_, upper_), std::max(lower_, upper_));
}

void Spin::SetRange(int lower, int upper) {
    lower_ = lower;
    upper_ = upper;
    Changed(ChangeRange);
}

void Spin::SetPos(int pos) {
    pos_ = Clamp(pos);
    Changed(ChangeState);
}

void Spin::Step(int direction) {
    RequireUsable("pressing a spin arrow");
    NotifyArgs a = Args(Notify::DeltaPos);
    a.pos = pos_;
    // A reversed range flips the step. With the reset range, lower 100 and upper 0, UserUp gives
    // delta -1.
    a.delta = direction * (upper_ < lower_ ? -1 : 1);
    Send(a);
    // A handler that sets a nonzero result cancels the step. Scroll is still sent with the
    // position as it stands.
    if (a.result == 0) {
        // The step applies to the position as it is now: a handler may have moved it.
        pos_ = Clamp(pos_ + a.delta);
        Changed(ChangeState);
    }
    NotifyArgs s = Args(Notify::Scroll);
    s.pos = pos_;
    Send(s);
}

void Spin::UserUp() {
    Step(1);
}
void Spin::UserDown() {
    Step(-1);
}

void Spin::Reset() {
    Control::Reset();
    // The reset range runs from 100 down to 0.
    lower_ = 100;
    upper_ = 0;
    pos_ = 0;
}

void RangeControl::SetRange(int min, int max) {
    min_ = min;
    // A max below min is raised to min, so SetRange(10, 5) gives 10..10. The position is then
    // clamped into the new range.
    max_ = std::max(min, max);
    pos_ = std::clamp(pos_, min_, max_);
    Changed(ChangeRange | ChangeState);
}

void RangeControl::SetPos(int pos) {
    pos_ = std::clamp(pos, min_, max_);
    Changed(ChangeState);
}

void RangeControl::Reset() {
    Control::Reset();
    min_ = 0;
    max_ = 100;
    pos_ = 0;
}

void Slider::UserSetPos(int pos) {
    RequireUsable("moving a slider");
    SetPos(pos);
    NotifyArgs a = Args(Notify::Scroll);
    // The notification carries the position after SetPos clamped it into the range.
    a.pos = GetPos();
    Send(a);
}

}  // namespace ui
