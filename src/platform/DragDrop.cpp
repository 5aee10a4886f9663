// Drag and drop inside the program, a control's own input handling and the cursors.
#include "platform/DragDrop.h"

#include <algorithm>
#include <map>
#include <string>

#include "platform/Controls.h"
#include "platform/Dialog.h"
#include "platform/Host.h"

namespace ui {
namespace {

// The registrations, by control. Controls and their handlers live in the same dialog object; each
// handler removes itself when it is destroyed.
std::map<const Control*, DropTarget*>& Targets() {
    // The registries are function-local statics, so each map is built on first use and a
    // registration made while another file's statics are being built still finds it.
    static std::map<const Control*, DropTarget*> targets;
    return targets;
}
std::map<const Control*, ControlInput*>& Inputs() {
    static std::map<const Control*, ControlInput*> inputs;
    return inputs;
}
// Registering a cursor id a second time replaces the picture stored for it.
std::map<int, CursorPicture>& Cursors() {
    static std::map<int, CursorPicture> cursors;
    return cursors;
}
std::map<const Dialog*, int>& DialogCursors() {
    static std::map<const Dialog*, int> cursors;
    return cursors;
}

// The checks run in this order (open, then enabled, then visible), and the first one that fails
// throws; nothing is done to the control after a throw.
void RequireUsable(const Control& control, std::string_view action) {
    std::string where = std::string(KindName(control.Kind())) + " " + std::to_string(control.Id()) +
                        " of dialog " + std::to_string(control.Owner().TemplateId());
    if (!control.Owner().IsOpen()) throw UnexpectedInteraction(std::string(action) + ": dialog is not open");
    if (!control.IsEnabled())
        throw UnexpectedInteraction(std::string(action) + ": " + where + " is disabled");
    if (!control.IsVisible()) throw UnexpectedInteraction(std::string(action) + ": " + where + " is hidden");
}

}  // namespace

// The pointer points into the map itself, so it stays valid until Clear or destruction. The map's
// std::less<> comparator lets a string_view be looked up without building a string.
const std::string* DragData::Get(std::string_view format) const {
    auto it = formats_.find(format);
    return it == formats_.end() ? nullptr : &it->second;
}

unsigned DoDragDrop(Control& source, const DragData& data, unsigned allowedEffects) {
    return GetHost().DoDragDrop(source, data, allowedEffects);
}

unsigned RunDragPath(const DragData& data, unsigned allowedEffects, const std::vector<Control*>& path,
                     std::vector<unsigned>* answers) {
    // Example: for path {A, A, B} where both have targets, A gets enter and over, then over again,
    // then A gets leave and B gets enter and over. That gives five answers, and the drop goes to B
    // if B's over answer is not none. A null entry counts as a new control: the one before is left
    // and none is answered.
    Control* current = nullptr;
    unsigned effect = DropEffectNone;
    for (Control* over : path) {
        DropTarget* target = over ? FindDropTarget(*over) : nullptr;
        if (over != current) {
            if (current)
                if (DropTarget* left = FindDropTarget(*current)) left->OnDragLeave(*current);
            current = over;
            effect =
                target ? target->OnDragEnter(*over, data, allowedEffects) & allowedEffects : DropEffectNone;
            if (answers) answers->push_back(effect);
        }
        // Over follows enter at the same step, so the drop depends on the over answer, not on
        // enter's.
        effect = target ? target->OnDragOver(*over, data, allowedEffects) & allowedEffects : DropEffectNone;
        if (answers) answers->push_back(effect);
    }
    // An empty path, or one ending on a null entry, leaves nothing to drop onto.
    if (!current) return DropEffectNone;
    DropTarget* target = FindDropTarget(*current);
    if (!target) return DropEffectNone;
    if (effect == DropEffectNone) {
        target->OnDragLeave(*current);
        return DropEffectNone;
    }
    // OnDrop gets the cut effect; a refused drop reports none.
    return target->OnDrop(*current, data, effect) ? effect : DropEffectNone;
}

// ---------------------------------------------------------------------------------------------
// DropTarget

DropTarget::~DropTarget() {
    Revoke();
}

void DropTarget::Register(Control& control) {
    // Revoking first releases the entry of a control this target took before, so one target never
    // holds two controls.
    Revoke();
    control_ = &control;
    // This replaces any other target of the control. That target keeps its control_, and its later
    // Revoke leaves this entry alone because of the ownership check.
    Targets()[&control] = this;
}

void DropTarget::Revoke() {
    if (!control_) return;
    auto it = Targets().find(control_);
    if (it != Targets().end() && it->second == this) Targets().erase(it);
    control_ = nullptr;
}

// The defaults refuse everything, so a registered target that overrides nothing blocks drops on
// its control.
unsigned DropTarget::OnDragEnter(Control&, const DragData&, unsigned) {
    return DropEffectNone;
}
unsigned DropTarget::OnDragOver(Control&, const DragData&, unsigned) {
    return DropEffectNone;
}
bool DropTarget::OnDrop(Control&, const DragData&, unsigned) {
    return false;
}
void DropTarget::OnDragLeave(Control&) {}

DropTarget* FindDropTarget(const Control& control) {
    auto it = Targets().find(&control);
    return it == Targets().end() ? nullptr : it->second;
}

// ---------------------------------------------------------------------------------------------
// ControlInput

ControlInput::~ControlInput() {
    Detach();
}

void ControlInput::Attach(Control& control) {
    Detach();
    control_ = &control;
    // Attach follows the same rules as Register: one handler per control, and the latest one wins.
    Inputs()[&control] = this;
}

void ControlInput::Detach() {
    if (!control_) return;
    auto it = Inputs().find(control_);
    if (it != Inputs().end() && it->second == this) Inputs().erase(it);
    control_ = nullptr;
}

ControlInput* FindControlInput(const Control& control) {
    auto it = Inputs().find(&control);
    return it == Inputs().end() ? nullptr : it->second;
}

void UserLButtonDown(Control& control) {
    RequireUsable(control, "pressing the mouse button");
    // Focus moves before the handler runs, so the handler already sees the control focused.
    // Controls that are not tab stops never take the focus here.
    if (control.IsTabStop()) control.Owner().FocusItem(control.Id());
    if (ControlInput* input = FindControlInput(control)) input->OnLButtonDown();
}

void UserLButtonDblClk(Control& control) {
    RequireUsable(control, "double-clicking");
    if (ControlInput* input = FindControlInput(control)) input->OnLButtonDblClk();
}

void UserRButtonDown(Control& control) {
    RequireUsable(control, "pressing the right mouse button");
    if (ControlInput* input = FindControlInput(control)) input->OnRButtonDown();
}

void UserChar(Control& control, char c) {
    RequireUsable(control, "typing");
    ControlInput* input = FindControlInput(control);
    // A handler returning true takes the key; otherwise only a writable edit types it.
    if (input && input->OnChar(c)) return;
    if (control.Kind() != ControlKind::Edit) return;
    auto& edit = static_cast<Edit&>(control);
    if (edit.IsReadOnly()) return;
    auto [start, end] = edit.GetSel();
    std::string text = edit.Text();
    // Example: text "abc" with selection (1, -1) gives end 3, the "bc" is replaced by c, and the
    // caret lands at 2.
    if (end < 0 || end > static_cast<int>(text.size())) end = static_cast<int>(text.size());
    start = std::min(start, end);
    text.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), 1, c);
    // Caret and selection collapse just after the inserted character.
    edit.UserSetText(text, start + 1, start + 1);
}

// ---------------------------------------------------------------------------------------------
// Cursors

void RegisterCursor(int id, CursorPicture cursor) {
    Cursors()[id] = std::move(cursor);
}

const CursorPicture* FindCursor(int id) {
    auto it = Cursors().find(id);
    return it == Cursors().end() ? nullptr : &it->second;
}

DialogCursor::DialogCursor(const Dialog& dialog, int cursorId) : dialog_(dialog) {
    DialogCursors()[&dialog] = cursorId;
}

DialogCursor::~DialogCursor() {
    // Destruction erases the entry, so FindDialogCursor falls back to 0.
    DialogCursors().erase(&dialog_);
}

int FindDialogCursor(const Dialog& dialog) {
    auto it = DialogCursors().find(&dialog);
    // 0 means the usual cursor, as with ControlInput::CursorId.
    return it == DialogCursors().end() ? 0 : it->second;
}

}  // namespace ui
