// Drag and drop inside the program, and a control's own handling of the mouse, typed keys and the
// cursor (the program's "subclassed" controls).
//
// A control that starts drags attaches a ControlInput and, in its left-button handler, offers its
// data with DoDragDrop; the host runs the drag (on the desktop it starts only once the mouse moves
// with the button held, so a click is no drag). A control that takes drops registers a DropTarget,
// which answers drag enter, over, drop and leave with the effect it allows. Both are attached to the
// logical controls in OnInitDialog, before the dialog's face is built.
//
// A test works them as the user would: ui::UserLButtonDown(control) is a click, and a drag is
// scripted through the test host: host.Drag(source, {&over1, &over2}) presses on the source, moves
// over each control in turn and releases over the last.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Graphics.h"

namespace ui {

class Control;
class Dialog;

// What a drop would do. A source allows a set of effects; a target answers one of them or none.
enum DropEffect : unsigned { DropEffectNone = 0, DropEffectCopy = 1u << 0, DropEffectMove = 1u << 1 };

// The data a drag carries: bytes by format (a MIME type). Text from other programs arrives as
// "text/plain"; the program's own data goes under private types ("application/x-turfwright-...").
class DragData {
public:
    void Set(std::string format, std::string bytes) { formats_[std::move(format)] = std::move(bytes); }
    // The bytes of a format, or null when the drag does not carry it.
    const std::string* Get(std::string_view format) const;
    const std::map<std::string, std::string, std::less<>>& Formats() const { return formats_; }
    bool Empty() const { return formats_.empty(); }
    void Clear() { formats_.clear(); }

private:
    std::map<std::string, std::string, std::less<>> formats_;
};

inline constexpr std::string_view kPlainTextFormat = "text/plain";

// Runs a drag from `source` with the data and the allowed effects, through the current host; returns
// the effect of the drop, or none when the button was released without a drop (or before the
// mouse moved: a click).
unsigned DoDragDrop(Control& source, const DragData& data, unsigned allowedEffects);

// For hosts without a mouse: a drag that moves over the controls of `path` in turn (enter and over
// at each new control, leave at the one before) and is released over the last: a drop where the
// last answer was not none, else a leave. Returns the drop's effect; `answers` gets the effect
// answered at each step (none over a control without a target).
unsigned RunDragPath(const DragData& data, unsigned allowedEffects, const std::vector<Control*>& path,
                     std::vector<unsigned>* answers = nullptr);

// A drop target registered for one control. The answers of enter and over are cut to the effects
// the source allows; a drop is delivered only where the last answer was not none.
class DropTarget {
public:
    DropTarget() = default;
    virtual ~DropTarget();
    DropTarget(const DropTarget&) = delete;
    DropTarget& operator=(const DropTarget&) = delete;

    // Takes the control's drops from now on (in place of any other target); Revoke ends it.
    void Register(Control& control);
    void Revoke();
    Control* RegisteredControl() const { return control_; }

    virtual unsigned OnDragEnter(Control& control, const DragData& data, unsigned allowedEffects);
    virtual unsigned OnDragOver(Control& control, const DragData& data, unsigned allowedEffects);
    // True when the drop was taken.
    virtual bool OnDrop(Control& control, const DragData& data, unsigned effect);
    virtual void OnDragLeave(Control& control);

private:
    Control* control_ = nullptr;
};

// The drop target registered for a control, or null.
DropTarget* FindDropTarget(const Control& control);

// The program's own handling of a control's mouse buttons and typed keys, and the cursor over it.
// Each handler returns true when it did all there is to do, false to let the control's default
// processing run as well (for a button-down, the default runs first: the control takes the focus).
class ControlInput {
public:
    ControlInput() = default;
    virtual ~ControlInput();
    ControlInput(const ControlInput&) = delete;
    ControlInput& operator=(const ControlInput&) = delete;

    void Attach(Control& control);
    void Detach();
    Control* AttachedControl() const { return control_; }

    virtual void OnLButtonDown() {}
    virtual bool OnLButtonDblClk() { return false; }
    virtual bool OnRButtonDown() { return false; }
    virtual bool OnChar(char /*c*/) { return false; }
    // The cursor resource shown over the control; 0 for the control's usual cursor.
    virtual int CursorId() const { return 0; }

private:
    Control* control_ = nullptr;
};

// The input handler attached to a control, or null.
ControlInput* FindControlInput(const Control& control);

// What the user does. Each fails (UnexpectedInteraction) when the user could not do it: the dialog
// is not open, the control is disabled or hidden.
// A press of the left button that is released in place (a click): the control takes the focus when
// it can, then its handler runs. A drag starts only when the test host has one scripted.
void UserLButtonDown(Control& control);
// A double click on a control with a handler (lists and list boxes have their own UserDoubleClick).
void UserLButtonDblClk(Control& control);
void UserRButtonDown(Control& control);
// A key typed into the control: the handler, else an edit that can be typed into takes it.
void UserChar(Control& control, char c);

// Cursors by resource id: a picture with its hot spot.
struct CursorPicture {
    Bitmap picture;
    Point hotSpot;
};
void RegisterCursor(int id, CursorPicture cursor);
const CursorPicture* FindCursor(int id);

// The cursor shown over a dialog's own area (not over its controls), for the life of this object.
class DialogCursor {
public:
    DialogCursor(const Dialog& dialog, int cursorId);
    ~DialogCursor();
    DialogCursor(const DialogCursor&) = delete;
    DialogCursor& operator=(const DialogCursor&) = delete;

private:
    const Dialog& dialog_;
};
// The cursor id set for a dialog, or 0.
int FindDialogCursor(const Dialog& dialog);

}  // namespace ui
