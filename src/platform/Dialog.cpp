// Dialogs: controls from the template, the message map, data exchange, timers and the run protocol.
#include "platform/Dialog.h"

#include <algorithm>
#include <climits>

#include "platform/Crt.h"

namespace ui {
namespace {

// The template id followed by the caption in double quotes, for error messages.
std::string Quote(const Dialog& d) {
    return std::to_string(d.TemplateId()) + " \"" + d.Caption() + "\"";
}

// The classic reading of a whole number: blanks, an optional sign, digits, then only blanks.
bool ParseInt(std::string_view text, int& out) {
    // Unlike sys::Atoi, only spaces and tabs count as blanks, blanks may also trail, and any other
    // character after the digits, or no digit at all, is refused.
    std::size_t i = 0;
    auto blank = [&](std::size_t k) { return text[k] == ' ' || text[k] == '\t'; };
    while (i < text.size() && blank(i)) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    std::size_t digits = i;
    long long v = 0;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
        // Past INT_MAX + 1, digits are still consumed but no longer added, so the clamp below
        // turns "-3000000000" into INT_MIN instead of overflowing.
        if (v <= static_cast<long long>(INT_MAX) + 1) v = v * 10 + (text[i] - '0');
        ++i;
    }
    // An empty text or a lone sign fails here, and out keeps its old value.
    if (i == digits) return false;
    while (i < text.size() && blank(i)) ++i;
    if (i != text.size()) return false;
    if (negative) v = -v;
    out = static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DataExchange

void DataExchange::Text(int id, std::string& value, int maxChars) {
    Control& c = dialog_.Item(id);
    if (!saving_) {
        c.SetText(value);
        if (maxChars > 0) {
            // The length limit is only applied when the control is an Edit; other kinds just
            // receive the text.
            if (auto* edit = dynamic_cast<Edit*>(&c)) edit->SetLimitText(maxChars);
        }
        return;
    }
    // The member already holds the control's text when the length check below refuses it.
    value = c.Text();
    if (maxChars > 0 && static_cast<int>(value.size()) > maxChars) {
        MessageBox("Please enter no more than " + std::to_string(maxChars) + " characters.",
                   ApplicationTitle(), MbOk | MbIconWarning);
        Fail(id);
    }
}

void DataExchange::Text(int id, int& value) {
    Control& c = dialog_.Item(id);
    if (!saving_) {
        c.SetText(sys::Itoa(value));
        return;
    }
    // On a refused text, ParseInt leaves value as it was before the exchange.
    if (!ParseInt(c.Text(), value)) {
        MessageBox("Please enter an integer.", ApplicationTitle(), MbOk | MbIconWarning);
        Fail(id);
    }
}

void DataExchange::Check(int id, int& value) {
    Button& b = dialog_.Item<Button>(id);
    if (!saving_) {
        // The out-of-range value is reset in the member itself, not only in the control.
        if (value < 0 || value > 2) value = 0;  // as the class library treats a bad value
        b.SetCheck(value);
    } else {
        value = b.GetCheck();
    }
}

void DataExchange::Radio(int firstId, int& value) {
    std::vector<int> group = dialog_.RadioGroup(firstId);
    // An id that belongs to no group, or to a group as a later button, throws: the exchange must
    // be given the group's first button.
    if (group.empty() || group.front() != firstId)
        throw std::logic_error("dialog " + std::to_string(dialog_.TemplateId()) +
                               ": radio group exchange must start at " +
                               "the first button of its group, not at " + std::to_string(firstId));
    if (!saving_) {
        // A value of -1, or one beyond the group's size, leaves every button unchecked.
        for (std::size_t i = 0; i < group.size(); ++i)
            dialog_.Item<Button>(group[i]).SetCheck(static_cast<int>(i) == value ? 1 : 0);
    } else {
        value = -1;
        // If several buttons are checked, the last one in template order wins.
        for (std::size_t i = 0; i < group.size(); ++i)
            if (dialog_.Item<Button>(group[i]).IsChecked()) value = static_cast<int>(i);
    }
}

void DataExchange::Fail(int id) {
    // Focus and selection are only set for an existing control; Failure is thrown either way, and
    // UpdateData catches it.
    if (dialog_.HasItem(id)) {
        dialog_.GotoDlgCtrl(id);
        if (auto* edit = dynamic_cast<Edit*>(dialog_.FindItem(id))) edit->SetSel(0, -1);
    }
    throw Failure{};
}

// ---------------------------------------------------------------------------------------------
// Construction

Dialog::Dialog(int templateId) : template_(FindTemplate(templateId)) {
    if (!template_)
        throw std::logic_error("no dialog template " + std::to_string(templateId) +
                               " is registered (the game's templates: res::RegisterDialogTemplates)");
    caption_ = template_->caption;
    BuildControls();
}

// Clearing window_ and detaching the widgets keeps the controls, which are destroyed after this
// body, from reaching the face.
Dialog::~Dialog() {
    // A modeless face goes first, while the controls it shows still exist.
    ownedWindow_.reset();
    window_ = nullptr;
    for (auto& c : controls_) c->AttachWidget(nullptr);
}

std::unique_ptr<Control> Dialog::MakeControl(const Node& node) {
    switch (node.control) {
        case ControlKind::PushButton:
        case ControlKind::CheckBox:
        case ControlKind::RadioButton:
            return std::make_unique<Button>(*this, node);
        case ControlKind::GroupBox:
            return std::make_unique<GroupBox>(*this, node);
        case ControlKind::Static:
            return std::make_unique<Static>(*this, node);
        case ControlKind::Picture:
            return std::make_unique<Picture>(*this, node);
        case ControlKind::Edit:
            return std::make_unique<Edit>(*this, node);
        case ControlKind::ComboBox:
            return std::make_unique<ComboBox>(*this, node);
        case ControlKind::ListBox:
            return std::make_unique<ListBox>(*this, node);
        case ControlKind::ListView:
            return std::make_unique<ListView>(*this, node);
        case ControlKind::Spin:
            return std::make_unique<Spin>(*this, node);
        case ControlKind::Slider:
            return std::make_unique<Slider>(*this, node);
        case ControlKind::Progress:
            return std::make_unique<Progress>(*this, node);
    }
    // Any kind the switch does not name is built as a Static.
    return std::make_unique<Static>(*this, node);
}

void Dialog::BuildControls() {
    // A radio group runs from a control marked as a group start to the next control so marked, over
    // the radio buttons in between, whatever other controls and group boxes stand among them (a
    // board's buttons may be one group across its rows of texts). Radio buttons before the first
    // mark make one group.
    int currentGroup = -1;
    // A generic lambda cannot name itself, so it receives itself as self in order to recurse.
    auto visit = [&](auto& self, const Node& node) -> void {
        bool radio = node.kind == NodeKind::Control && node.control == ControlKind::RadioButton;
        if (node.kind == NodeKind::Control || node.kind == NodeKind::Group) {
            // A group mark on any control or group box closes the current group. For radio A
            // (marked), a static, radio B, a check box (marked) and radio C, the groups are {A, B}
            // and {C}.
            if (node.style & StyleGroup) currentGroup = -1;
            if (radio && currentGroup < 0) {
                radioGroups_.emplace_back();
                currentGroup = static_cast<int>(radioGroups_.size()) - 1;
            }
            if (node.IsAddressable()) {
                std::unique_ptr<Control> c = MakeControl(node);
                // Ids are looked up through byId_, so a duplicate id makes the later control the
                // one found; both stay in controls_.
                byId_[node.id] = c.get();
                controls_.push_back(std::move(c));
                if (radio) {
                    radioGroups_[static_cast<std::size_t>(currentGroup)].push_back(node.id);
                    radioGroupOf_[node.id] = currentGroup;
                }
            }
        }
        // A node is handled before its children, in template order, so controls_ keeps the
        // template's order, which focus and Enter handling search.
        for (const Node& child : node.children) self(self, child);
    };
    visit(visit, template_->root);
}

Control* Dialog::FindItem(int id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

std::vector<int> Dialog::RadioGroup(int id) const {
    auto it = radioGroupOf_.find(id);
    if (it == radioGroupOf_.end()) return {};
    // The result is a copy; an id outside every radio group gives an empty list.
    return radioGroups_[static_cast<std::size_t>(it->second)];
}

// ---------------------------------------------------------------------------------------------
// Runs

int Dialog::DoModal() {
    return GetHost().RunModal(*this);
}

bool Dialog::CreateModeless() {
    return GetHost().CreateModeless(*this);
}

void Dialog::DestroyWindow() {
    // EndRun runs before the face is deleted, so OnDestroy still sees the window.
    if (!running_) return;
    EndRun();
    ownedWindow_.reset();
}

void Dialog::EndDialog(int result) {
    result_ = result;
    ended_ = true;
    // The run itself goes on (running_ stays set); only the host, WindowRun or DestroyWindow ends
    // it.
    if (!modal_) visible_ = false;  // a modeless window that ends is only hidden
    if (window_) window_->Ended();
}

bool Dialog::BeginRun(bool modal) {
    // BeginRun is not reentrant: a dialog has at most one window at a time.
    if (running_) throw std::logic_error("dialog " + Quote(*this) + " is already open");
    if (runs_ > 0) {
        // A window created again starts from its template, as the classic dialog does.
        for (auto& c : controls_) c->Reset();
        caption_ = template_->caption;
        position_.reset();
        ownerCorner_ = false;
        windowSize_.reset();
    }
    ++runs_;
    running_ = true;
    ended_ = false;
    modal_ = modal;
    result_ = 0;
    focusId_ = kNoId;
    // A modeless window starts hidden unless its template carries DialogVisible.
    visible_ = modal || (template_->style & DialogVisible) != 0;
    try {
        bool defaultFocus = OnInitDialog();
        // The first focus is set only when OnInitDialog asked for it and did not already end the
        // dialog.
        if (!ended_ && defaultFocus) FocusFirst();
    } catch (...) {
        // EndRun runs before rethrowing, so OnDestroy and the timer stop happen even after a
        // failed initialisation.
        EndRun();  // the window goes away with the failure
        throw;
    }
    return !ended_;
}

void Dialog::EndRun() {
    // EndRun does nothing on repeated calls, so DestroyWindow, WindowRun's destructor and the
    // failure path may all reach it.
    if (!running_) return;
    OnDestroy();
    // Timers are cleared only after OnDestroy, so that handler still sees the ones running.
    timers_.clear();
    if (window_) window_->TimersChanged();
    running_ = false;
    visible_ = false;
    focusId_ = kNoId;
}

void Dialog::AttachWindow(DialogWindow* window) {
    // A window that goes away on its own (a modeless face deleted with its parent window) detaches
    // itself on the way out; the dialog then no longer owns it and must not delete it again.
    if (!window && ownedWindow_ && ownedWindow_.get() == window_) (void)ownedWindow_.release();
    window_ = window;
}

void Dialog::AdoptWindow(std::unique_ptr<DialogWindow> window) {
    ownedWindow_ = std::move(window);
    window_ = ownedWindow_.get();
}

WindowRun::WindowRun(Dialog& dialog, bool modal) : dialog_(dialog) {
    // Even when the dialog ended during initialisation, the destructor still calls EndRun.
    open_ = dialog_.BeginRun(modal);
}

WindowRun::~WindowRun() {
    dialog_.EndRun();
}

// ---------------------------------------------------------------------------------------------
// Virtual defaults and the message map

bool Dialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void Dialog::DoDataExchange(DataExchange&) {}

void Dialog::OnOK() {
    // A refused exchange leaves the dialog open, with Fail having moved the focus to the bad
    // control.
    if (!UpdateData(true)) return;
    EndDialog(IdOk);
}

void Dialog::OnCancel() {
    EndDialog(IdCancel);
}

void Dialog::OnClose() {
    // The close box is ignored only when a Cancel button exists and is disabled; otherwise it goes
    // through SendCommand, so an OnCommand handler for IdCancel takes precedence over OnCancel.
    if (Control* cancel = FindItem(IdCancel); cancel && !cancel->IsEnabled()) return;
    SendCommand(IdCancel);
}

void Dialog::OnTimer(int) {}
void Dialog::OnDestroy() {}

void Dialog::OnCommand(int id, std::function<void()> handler) {
    // Registering an id again replaces its handler.
    commands_[id] = std::move(handler);
}

void Dialog::OnCommandRange(int first, int last, std::function<void(int)> handler) {
    // Ranges are searched in registration order after the exact commands, and the first range that
    // holds the id wins.
    commandRanges_.push_back({first, last, std::move(handler)});
}

void Dialog::OnNotify(int id, Notify code, std::function<void(NotifyArgs&)> handler) {
    notifies_[{id, code}] = std::move(handler);
}

void Dialog::SendCommand(int id) {
    if (auto it = commands_.find(id); it != commands_.end()) {
        // The copy keeps the function alive while a running handler replaces its own map entry,
        // which would otherwise destroy it mid-call.
        auto handler = it->second;  // a handler may replace its own entry
        handler();
        return;
    }
    for (const CommandRange& r : commandRanges_)
        if (id >= r.first && id <= r.last) {
            auto handler = r.handler;
            handler(id);
            return;
        }
    // Without a handler, only OK and Cancel fall back to their virtuals; other ids are ignored.
    if (id == IdOk)
        OnOK();
    else if (id == IdCancel)
        OnCancel();
}

void Dialog::SendNotify(NotifyArgs& args) {
    auto it = notifies_.find({args.id, args.code});
    // A notification without a handler for its id and code pair is dropped.
    if (it == notifies_.end()) return;
    auto handler = it->second;
    handler(args);
}

bool Dialog::UpdateData(bool save) {
    DataExchange dx(*this, save);
    try {
        DoDataExchange(dx);
    } catch (const DataExchange::Failure&) {
        // Only a refused value is turned into false; any other exception propagates to the caller.
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------------------------
// Window state and shorthands

void Dialog::SetCaption(std::string_view caption) {
    caption_.assign(caption);
    if (window_) window_->CaptionChanged();
}

void Dialog::ShowWindow(bool show) {
    visible_ = show;
    if (window_) window_->WindowStateChanged();
}

void Dialog::BringToFront() {
    // A hidden window, or a dialog without a face, is not activated.
    if (window_ && visible_) window_->Activate();
}

void Dialog::SetWindowPosition(Point topLeft) {
    position_ = topLeft;
    ownerCorner_ = false;
    // The serial changes even for the same position, so the face moves the window once per
    // request.
    ++placementSerial_;
    if (window_) window_->WindowStateChanged();
}

void Dialog::MoveToOwnerCorner() {
    position_.reset();
    ownerCorner_ = true;
    ++placementSerial_;
    if (window_) window_->WindowStateChanged();
}

Rect Dialog::GetClientRect() const {
    // The size the face reports takes precedence; otherwise the template's dialog units are
    // converted to pixels.
    if (windowSize_) return Rect{0, 0, windowSize_->cx, windowSize_->cy};
    return Rect{0, 0, DialogUnitsToPixelsX(template_->width), DialogUnitsToPixelsY(template_->height)};
}

void Dialog::SetWindowSize(int width, int height) {
    windowSize_ = Size{width, height};
}

void Dialog::SetDlgItemInt(int id, int value) {
    Item(id).SetText(sys::Itoa(value));
}

int Dialog::GetDlgItemInt(int id, bool* ok) const {
    int value = 0;
    // GetDlgItemInt reads text with the same rules as the exchange and gives 0 for a refused text.
    bool parsed = ParseInt(Item(id).Text(), value);
    if (ok) *ok = parsed;
    return parsed ? value : 0;
}

void Dialog::CheckDlgButton(int id, int state) {
    Item<Button>(id).SetCheck(state);
}
int Dialog::IsDlgButtonChecked(int id) const {
    return Item<Button>(id).GetCheck();
}

void Dialog::CheckRadioButton(int first, int last, int checkId) {
    // Every control in the id range that Button accepts is set, not only radio buttons, whereas
    // GetCheckedRadioButton below tests for the RadioButton kind.
    for (auto& c : controls_)
        if (c->Id() >= first && c->Id() <= last && Button::Accepts(c->Kind()))
            static_cast<Button&>(*c).SetCheck(c->Id() == checkId ? 1 : 0);
}

int Dialog::GetCheckedRadioButton(int first, int last) const {
    for (const auto& c : controls_)
        if (c->Id() >= first && c->Id() <= last && c->Kind() == ControlKind::RadioButton &&
            static_cast<const Button&>(*c).IsChecked())
            return c->Id();
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Focus

void Dialog::GotoDlgCtrl(int id) {
    MoveFocus(id, true);
}

void Dialog::FocusItem(int id) {
    MoveFocus(id, false);
}

void Dialog::MoveFocus(int id, bool selectEditText) {
    // Moving the focus to where it already is sends no notifications.
    if (id == focusId_) return;
    Control* target = id != kNoId ? FindItem(id) : nullptr;
    // kNoId clears the focus; any other id the dialog lacks throws.
    if (id != kNoId && !target)
        throw std::logic_error("dialog " + Quote(*this) + " has no control " + std::to_string(id) +
                               " to focus");
    // Selected before the focus arrives, so that a SetFocus handler may place the caret itself.
    if (auto* edit = dynamic_cast<Edit*>(target); edit && selectEditText && edit->SelectsOnFocus())
        edit->SetSel(0, -1);
    int old = focusId_;
    focusId_ = id;
    if (old != kNoId) {
        NotifyArgs a;
        a.id = old;
        a.code = Notify::KillFocus;
        SendNotify(a);
    }
    if (window_) window_->FocusChanged();
    // SetFocus is sent only if the focus is still on id, so a KillFocus handler that moves the
    // focus elsewhere suppresses it.
    if (id != kNoId && focusId_ == id) {
        NotifyArgs a;
        a.id = id;
        a.code = Notify::SetFocus;
        SendNotify(a);
    }
}

void Dialog::FocusFirst() {
    for (const auto& c : controls_) {
        // The focus goes to the first tab stop in template order that is both enabled and visible.
        if (!c->IsTabStop() || !c->IsEnabled() || !c->IsVisible()) continue;
        int target = c->Id();
        if (c->Kind() == ControlKind::RadioButton) {
            // The focus enters a radio group at its checked button.
            for (int member : RadioGroup(target))
                if (Item<Button>(member).IsChecked() && Item(member).IsEnabled()) target = member;
        }
        GotoDlgCtrl(target);
        return;
    }
}

// ---------------------------------------------------------------------------------------------
// Timers

void Dialog::SetTimer(int id, int ms) {
    // The interval is raised to kMinTimerMs (SetTimer(1, 0) runs every 10 ms), and each call gets
    // a new serial so the face restarts the timer.
    TimerEntry entry{id, std::max(ms, kMinTimerMs), ++timerSerial_};
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const TimerEntry& t) { return t.id == id; });
    // A running id is replaced in place, keeping its position in the list.
    if (it != timers_.end())
        *it = entry;
    else
        timers_.push_back(entry);
    if (window_) window_->TimersChanged();
}

void Dialog::KillTimer(int id) {
    auto it = std::find_if(timers_.begin(), timers_.end(), [id](const TimerEntry& t) { return t.id == id; });
    // Killing a timer that is not running does nothing.
    if (it == timers_.end()) return;
    timers_.erase(it);
    if (window_) window_->TimersChanged();
}

bool Dialog::HasTimer(int id) const {
    return std::any_of(timers_.begin(), timers_.end(), [id](const TimerEntry& t) { return t.id == id; });
}

void Dialog::DeliverTimer(int id) {
    // Ticks arriving after a timer stopped or the dialog ended are dropped silently, whereas
    // FireTimer throws.
    if (!IsOpen() || !HasTimer(id)) return;
    OnTimer(id);
}

void Dialog::FireTimer(int id) {
    RequireOpen("a timer tick");
    if (!HasTimer(id))
        throw UnexpectedInteraction("a timer tick: timer " + std::to_string(id) + " of dialog " +
                                    Quote(*this) + " is not running");
    OnTimer(id);
}

// ---------------------------------------------------------------------------------------------
// User actions

void Dialog::RequireOpen(std::string_view action) const {
    if (!IsOpen())
        throw UnexpectedInteraction(std::string(action) + ": dialog " + Quote(*this) + " is not open");
}

void Dialog::Click(int id) {
    RequireOpen("a click");
    Control* c = FindItem(id);
    if (!c)
        throw UnexpectedInteraction("a click: dialog " + Quote(*this) + " has no control " +
                                    std::to_string(id));
    if (!Button::Accepts(c->Kind()))
        throw UnexpectedInteraction("a click: control " + std::to_string(id) + " of dialog " + Quote(*this) +
                                    " is a " + KindName(c->Kind()) + ", not a button");
    if (!c->IsEnabled() || !c->IsVisible())
        throw UnexpectedInteraction("a click: button " + std::to_string(id) + " of dialog " + Quote(*this) +
                                    " is " + (c->IsEnabled() ? "hidden" : "disabled"));
    auto& button = static_cast<Button&>(*c);
    // Focus moves first, as for a real click, so KillFocus and SetFocus handlers run before the
    // button's command.
    GotoDlgCtrl(id);
    if (!IsOpen()) return;  // a focus handler may have ended the dialog
    // Only automatic buttons change themselves: a check box flips between checked and unchecked,
    // and a radio button checks itself and unchecks the rest of its group.
    if (button.IsAuto()) {
        if (button.Kind() == ControlKind::CheckBox) {
            button.SetCheck(button.IsChecked() ? 0 : 1);
        } else if (button.Kind() == ControlKind::RadioButton) {
            for (int member : RadioGroup(id)) Item<Button>(member).SetCheck(member == id ? 1 : 0);
        }
    }
    SendCommand(id);
}

void Dialog::PressEnter() {
    RequireOpen("the Enter key");
    int id = IdOk;
    Control* focused = FindItem(focusId_);
    // The focused push button wins; otherwise the first push button with StyleDefault in template
    // order; otherwise IdOk.
    if (focused && focused->Kind() == ControlKind::PushButton) {
        id = focusId_;
    } else {
        for (const auto& c : controls_)
            if (c->Kind() == ControlKind::PushButton && c->HasStyle(StyleDefault)) {
                id = c->Id();
                break;
            }
    }
    // A disabled or hidden target makes Enter do nothing, unlike Click, which throws. With no such
    // control at all, the command is still sent, so the default OnOK runs.
    if (Control* target = FindItem(id); target && (!target->IsEnabled() || !target->IsVisible())) return;
    SendCommand(id);
}

void Dialog::PressEscape() {
    RequireOpen("the Escape key");
    // Going through SendCommand lets Escape cancel even without a Cancel button, while still
    // honouring an IdCancel handler.
    SendCommand(IdCancel);
}

void Dialog::CloseWindow() {
    RequireOpen("the close box");
    OnClose();
}

}  // namespace ui
