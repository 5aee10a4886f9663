// Dialogs as plain objects: controls built from the dialog's template, data exchange, a small
// message map (commands, notifications, timers), OK, Cancel, EndDialog, modal and modeless runs.
//
// A dialog class names its template id (registered in src/res), keeps references to the controls it
// works with, and fills its message map in the constructor:
//
//     class CFileNewDlg : public ui::Dialog {
//     public:
//         enum { IDD = 138 };
//         CFileNewDlg() : ui::Dialog(IDD) {
//             OnNotify(1029, ui::Notify::Change, [this](ui::NotifyArgs&) { OnNameChanged(); });
//             OnCommand(ui::IdOk, [this] { OnBeginGame(); });
//         }
//         ui::Button& m_btnOK = Item<ui::Button>(ui::IdOk);
//         ui::ComboBox& m_teamCombo = Item<ui::ComboBox>(1030);
//         std::string m_gmName;
//     protected:
//         bool OnInitDialog() override;                        // calls ui::Dialog::OnInitDialog()
//         void DoDataExchange(ui::DataExchange& dx) override { dx.Text(1029, m_gmName, 30); }
//     };
//
// A test answers the dialog's modal run with a script that works the controls as a user would:
//
//     ui::TestHost host;
//     ui::ScopedHost scoped(host);
//     host.OnDialog(138, [](ui::Dialog& d) {
//         d.Item<ui::Edit>(1029).UserSetText("Pat Doe");
//         d.Click(ui::IdOk);
//     });
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Controls.h"
#include "platform/Host.h"
#include "platform/Template.h"

namespace ui {

class Dialog;

// The window side of a dialog (the Qt face). The dialog tells it what changed.
class DialogWindow {
public:
    virtual ~DialogWindow() = default;
    virtual void CaptionChanged() {}
    virtual void FocusChanged() {}
    virtual void TimersChanged() {}
    virtual void WindowStateChanged() {}  // shown, hidden or moved
    // Bring the window above the others and give it the keyboard (as soon as it is on screen).
    virtual void Activate() {}
    // Paint what has changed now, without waiting for the event loop (a long run inside a handler
    // shows its progress).
    virtual void PaintNow() {}
    virtual void Ended() {}
};

// Moves values between a dialog's members and its controls (DoDataExchange). Loading puts the
// members into the controls; saving reads the controls back and checks them, and a failed check
// shows its message, gives the control the focus and stops the exchange (UpdateData returns false).
class DataExchange {
public:
    DataExchange(Dialog& dialog, bool saving) : dialog_(dialog), saving_(saving) {}
    bool Saving() const { return saving_; }
    Dialog& GetDialog() const { return dialog_; }

    // A text. With maxChars above 0, loading also limits what the user can type, and saving refuses
    // a longer text with "Please enter no more than %1 characters." (%1 the limit).
    void Text(int id, std::string& value, int maxChars = 0);
    // A whole number as decimal text; saving refuses anything else with "Please enter an integer.".
    void Text(int id, int& value);
    // A check box: 0 unchecked, 1 checked, 2 indeterminate.
    void Check(int id, int& value);
    // The radio group that starts at firstId: the index of the checked button, -1 for none.
    void Radio(int firstId, int& value);
    // Stops the exchange after a refused value: the control gets the focus (an edit's text is
    // selected).
    [[noreturn]] void Fail(int id);

    struct Failure {};

private:
    Dialog& dialog_;
    bool saving_;
};

struct TimerEntry {
    int id = 0;
    int intervalMs = 0;
    std::uint64_t serial = 0;  // changes whenever the timer is (re)started
};

// The shortest timer interval; shorter requests run at this pace, as classic window timers do.
inline constexpr int kMinTimerMs = 10;

class Dialog {
public:
    // Builds the logical controls from the registered template (std::logic_error if none).
    explicit Dialog(int templateId);
    virtual ~Dialog();
    Dialog(const Dialog&) = delete;
    Dialog& operator=(const Dialog&) = delete;

    int TemplateId() const { return template_->id; }
    const DialogTemplate& Template() const { return *template_; }

    // Runs the dialog modally through the host and returns what EndDialog gave.
    int DoModal();
    // Opens the dialog as a modeless window through the host (OnInitDialog runs now); true when a
    // window was created.
    bool CreateModeless();
    // Closes a modeless window (OnDestroy runs); nothing when no window is open.
    void DestroyWindow();
    void EndDialog(int result);
    bool HasEnded() const { return ended_; }
    int Result() const { return result_; }
    // The window exists and the dialog has not ended: the user can work in it.
    bool IsOpen() const { return running_ && !ended_; }
    bool IsRunning() const { return running_; }
    bool IsModal() const { return modal_; }

    // Controls. Item throws std::logic_error for an id the template lacks or a different kind.
    template <class C = Control>
    C& Item(int id) const;
    Control* FindItem(int id) const;
    bool HasItem(int id) const { return FindItem(id) != nullptr; }
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    // The radio buttons of the group that holds this one, in template order.
    std::vector<int> RadioGroup(int id) const;

    // The window.
    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string_view caption);
    bool IsWindowVisible() const { return visible_; }
    void ShowWindow(bool show = true);
    // Raises the window above the others and gives it the keyboard: a modeless window the user asked
    // to see, also when it is already open behind another window.
    void BringToFront();
    // The window's top-left corner on the screen, when the program placed it there.
    const std::optional<Point>& WindowPosition() const { return position_; }
    void SetWindowPosition(Point topLeft);
    // Puts the window over the lower right corner of its owner's client area (the main window's
    // view), where it leaves the owner's menu bar and toolbar in sight. The face moves it there when
    // it next shows, once the owner is on the screen. SetWindowPosition takes its place again.
    void MoveToOwnerCorner();
    bool AtOwnerCorner() const { return ownerCorner_; }
    // Changes with every placement the program asks for, so that a face moves the window once for
    // each and leaves it where the user puts it in between.
    std::uint64_t PlacementSerial() const { return placementSerial_; }
    // The client area in pixels: the face's once shown, else the template's size.
    Rect GetClientRect() const;
    void SetWindowSize(int width, int height);  // the face reports the real size
    // Repaints the window at once with the controls as they stand (nothing without a window).
    void UpdateWindow() {
        if (window_) window_->PaintNow();
    }

    // The classic shorthands.
    void SetDlgItemText(int id, std::string_view text) { Item(id).SetText(text); }
    std::string GetDlgItemText(int id) const { return Item(id).Text(); }
    void SetDlgItemInt(int id, int value);
    int GetDlgItemInt(int id, bool* ok = nullptr) const;
    void CheckDlgButton(int id, int state);
    int IsDlgButtonChecked(int id) const;
    // Checks checkId and unchecks the other radio buttons with ids first..last.
    void CheckRadioButton(int first, int last, int checkId);
    // The checked radio button among first..last, or 0.
    int GetCheckedRadioButton(int first, int last) const;
    void EnableItem(int id, bool enable = true) { Item(id).Enable(enable); }
    void ShowItem(int id, bool show = true) { Item(id).Show(show); }

    // Runs DoDataExchange: save true reads the controls into the members, false the other way.
    bool UpdateData(bool save = true);

    // The keyboard focus: the id of the control that has it, or kNoId.
    int FocusId() const { return focusId_; }
    // The dialog moves the focus (its first focus, the Tab key, the program's GotoDlgCtrl): KillFocus
    // to the old control, SetFocus to the new one. A single-line edit that gets it has its whole
    // text selected first, so that typing replaces it.
    void GotoDlgCtrl(int id);
    // The focus moves without touching an edit's selection: the program's SetFocus on a control, or
    // a mouse click (the caret goes where the user clicked).
    void FocusItem(int id);

    // Window timers. Setting an id that runs restarts it with the new interval.
    void SetTimer(int id, int ms);
    void KillTimer(int id);
    bool HasTimer(int id) const;
    const std::vector<TimerEntry>& Timers() const { return timers_; }
    // A tick from the host: OnTimer, unless the timer was stopped or the dialog has ended.
    void DeliverTimer(int id);
    // A tick by hand in a test: fails (UnexpectedInteraction) when the timer is not running.
    void FireTimer(int id);

    // What the user does. Each fails (UnexpectedInteraction) when the user could not do it: the
    // dialog is not open, the control is disabled or hidden.
    void Click(int id);  // a button: takes the focus, checks an automatic box, sends the command
    void PressEnter();   // the focused push button, else the default button, else OK
    void PressEscape();  // Cancel (even without a Cancel button)
    void CloseWindow();  // the close box: OnClose
    // Sends a command as the program does (a menu command, or a message to itself).
    void SendCommand(int id);
    // Where controls send their notifications.
    void SendNotify(NotifyArgs& args);

    // For hosts: the life of the dialog's window. BeginRun resets a dialog run before, runs
    // OnInitDialog and sets the first focus; it returns false when the dialog ended there. EndRun is
    // the window's destruction: OnDestroy runs and the timers stop.
    bool BeginRun(bool modal);
    void EndRun();
    void AttachWindow(DialogWindow* window);
    DialogWindow* Window() const { return window_; }
    // A modeless window's face, owned by the dialog until it is destroyed.
    void AdoptWindow(std::unique_ptr<DialogWindow> window);

protected:
    // The window is being created: the default loads the controls (UpdateData(false)) and returns
    // true, so the focus goes to the first control; return false after setting the focus yourself.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    // The default OK saves the controls and ends the dialog with IdOk when the exchange succeeded.
    virtual void OnOK();
    virtual void OnCancel();
    // The close box: the default cancels, unless the dialog's Cancel button is disabled.
    virtual void OnClose();
    virtual void OnTimer(int id);
    // The window is being destroyed.
    virtual void OnDestroy();

    // The message map.
    void OnCommand(int id, std::function<void()> handler);
    void OnCommandRange(int first, int last, std::function<void(int)> handler);
    void OnNotify(int id, Notify code, std::function<void(NotifyArgs&)> handler);

private:
    void RequireOpen(std::string_view action) const;
    void MoveFocus(int id, bool selectEditText);
    void FocusFirst();
    void BuildControls();
    std::unique_ptr<Control> MakeControl(const Node& node);

    std::shared_ptr<const DialogTemplate> template_;
    std::vector<std::unique_ptr<Control>> controls_;
    std::map<int, Control*> byId_;
    std::map<int, int> radioGroupOf_;  // radio id -> group index
    std::vector<std::vector<int>> radioGroups_;
    std::string caption_;
    bool running_ = false;
    bool ended_ = false;
    bool modal_ = false;
    bool visible_ = false;
    int result_ = 0;
    int runs_ = 0;
    int focusId_ = kNoId;
    std::optional<Point> position_;
    bool ownerCorner_ = false;
    std::uint64_t placementSerial_ = 0;
    std::optional<Size> windowSize_;
    std::vector<TimerEntry> timers_;
    std::uint64_t timerSerial_ = 0;
    std::map<int, std::function<void()>> commands_;
    struct CommandRange {
        int first;
        int last;
        std::function<void(int)> handler;
    };
    std::vector<CommandRange> commandRanges_;
    std::map<std::pair<int, Notify>, std::function<void(NotifyArgs&)>> notifies_;
    DialogWindow* window_ = nullptr;
    std::unique_ptr<DialogWindow> ownedWindow_;
};

template <class C>
C& Dialog::Item(int id) const {
    Control* c = FindItem(id);
    if (!c)
        throw std::logic_error("dialog " + std::to_string(TemplateId()) + " has no control " +
                               std::to_string(id));
    if constexpr (std::is_same_v<C, Control>) {
        return *c;
    } else {
        if (!C::Accepts(c->Kind()))
            throw std::logic_error("control " + std::to_string(id) + " of dialog " +
                                   std::to_string(TemplateId()) + " is a " + KindName(c->Kind()));
        return static_cast<C&>(*c);
    }
}

// One run of a dialog's window for a host: begins it on construction and ends it (OnDestroy, timers
// stopped) on destruction, also when a handler throws.
class WindowRun {
public:
    WindowRun(Dialog& dialog, bool modal);
    ~WindowRun();
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;
    // False when the dialog ended inside OnInitDialog: it needs no face.
    bool Open() const { return open_; }

private:
    Dialog& dialog_;
    bool open_ = false;
};

}  // namespace ui
