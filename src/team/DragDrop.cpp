// The depth charts' roster entries, depth slots and their drop targets.
#include "team/DragDrop.h"

#include <string>

#include "league/MainClass.h"
#include "platform/Controls.h"
#include "team/DepthDef.h"
#include "team/DepthOff.h"

namespace {

// The two effects every drag offers. A slot target answers copy and the roster list answers move,
// so each target's answer is one the source allows.
constexpr unsigned kDragEffects = ui::DropEffectCopy | ui::DropEffectMove;
// The largest roster index a label drags; labels hold 0..45, so every label drags.
constexpr int kLabelDragLimit = 99;

// Picks the dialog whose roster entry table a label or slot reads: the offense pointer when set,
// otherwise the defense one. InitOffense and InitDefense each set exactly one of the two.
CDepthChartDlg& TableOf(CDepthOffDlg* offense, CDepthDefDlg* defense) {
    if (offense) return *offense;
    return *defense;
}

// Offers the entry on the control's data source and runs the drag; the source changes nothing
// after the drop, so a dragged slot keeps its player and an entry stays listed.
void DragEntry(ui::Control* control, ui::DragData& source, int rosterIndex, bool startLoop) {
    // The payload is rebuilt before each drag and cleared after it, so a press never carries an
    // index left from an earlier drag.
    source = RosterIndexData(rosterIndex);
    if (startLoop && control) ui::DoDragDrop(*control, source, kDragEffects);
    source.Clear();
}

}  // namespace

// Entry 7, for example, travels as the text "7" under kRosterIndexFormat, which DraggedRosterIndex
// reads back.
ui::DragData RosterIndexData(int rosterIndex) {
    ui::DragData data;
    data.Set(std::string(kRosterIndexFormat), std::to_string(rosterIndex));
    return data;
}

int DraggedRosterIndex(const ui::DragData& data) {
    const std::string* bytes = data.Get(kRosterIndexFormat);
    // Only one or two characters get past this test. "45" is parsed, while "" or "123" gives -1 at
    // once, so n stays at most 99 and cannot overflow.
    if (!bytes || bytes->empty() || bytes->size() > 2) return -1;
    int n = 0;
    for (char c : *bytes) {
        if (c < '0' || c > '9') return -1;
        // Tracing "45": n becomes 4 and then 45, and it is returned because it is below 46. "46"
        // to "99" give -1, so the empty entry is never carried by a drag.
        n = 10 * n + (c - '0');
    }
    return n < kRosterEntries ? n : -1;
}

// The slot codes come from the dialogs' SlotCode. Code 16 takes a running back, wide receiver,
// cornerback or safety. Any code outside 1..16 accepts nothing.
bool SlotAccepts(int slotCode, int position) {
    switch (slotCode) {
        case 1:
            return position == kPosQB;
        case 2:
        case 3:
            return position == kPosRB || position == kPosFB;
        case 4:
            return position == kPosFB || position == kPosTE;
        case 5:
            return position == kPosWR;
        case 6:
        case 7:
        case 8:
            return position == kPosC || position == kPosG || position == kPosT;
        case 9:
            return position == kPosP;
        case 10:
            return position == kPosK;
        case 11:
        case 12:
            return position == kPosDE || position == kPosDT;
        case 13:
            return position == kPosLB;
        case 14:
        case 15:
            return position == kPosCB || position == kPosS;
        case 16:
            return position == kPosRB || position == kPosWR || position == kPosCB || position == kPosS;
        default:
            return false;
    }
}

// ---------------------------------------------------------------------------------------------
// CRosterDropTarget: a player dragged back onto the list shows the move cursor and changes nothing.

unsigned CRosterDropTarget::OnDragEnter(ui::Control&, const ui::DragData& data, unsigned) {
    // Any readable entry is answered with move, but OnDrop changes nothing, so the entry stays
    // listed and no slot is touched.
    return DraggedRosterIndex(data) >= 0 ? ui::DropEffectMove : ui::DropEffectNone;
}

unsigned CRosterDropTarget::OnDragOver(ui::Control& control, const ui::DragData& data, unsigned allowed) {
    return OnDragEnter(control, data, allowed);
}

bool CRosterDropTarget::OnDrop(ui::Control&, const ui::DragData&, unsigned) {
    // Reports the drop as handled without touching any entry or slot.
    return true;
}

void CRosterDropTarget::OnDragLeave(ui::Control& control) {
    ui::DropTarget::OnDragLeave(control);
}

// ---------------------------------------------------------------------------------------------
// CDepthSlotDropTarget

unsigned CDepthSlotDropTarget::OnDragEnter(ui::Control&, const ui::DragData& data, unsigned) {
    // Foreign or malformed data gives -1 and is refused here, before n is used as an index into
    // m_entryPosition.
    const int n = DraggedRosterIndex(data);
    if (n < 0) return ui::DropEffectNone;
    const int position = m_slot.Dialog().m_entryPosition[static_cast<std::size_t>(n)];
    // A quarterback entry over a slot coded 1 gives copy. The same entry over a slot coded 5 gives
    // none, and the drop is refused.
    return SlotAccepts(m_slot.m_slotCode, position) ? ui::DropEffectCopy : ui::DropEffectNone;
}

unsigned CDepthSlotDropTarget::OnDragOver(ui::Control& control, const ui::DragData& data, unsigned allowed) {
    return OnDragEnter(control, data, allowed);
}

bool CDepthSlotDropTarget::OnDrop(ui::Control&, const ui::DragData& data, unsigned) {
    // Delivered only where the drag-over test accepted the entry.
    const int n = DraggedRosterIndex(data);
    // The drop hands over the data again, so it is parsed again rather than relying on the
    // drag-over result.
    if (n < 0) return false;
    // ShowEntry writes the entry's index and short text into this slot. The slot the player was
    // dragged from keeps him, so a player can sit in two slots until OK's checks catch it.
    m_slot.Dialog().ShowEntry(m_slot, n);
    return true;
}

void CDepthSlotDropTarget::OnDragLeave(ui::Control& control) {
    ui::DropTarget::OnDragLeave(control);
}

// ---------------------------------------------------------------------------------------------
// CRosterLabel

void CRosterLabel::Init(int rosterIndex, CDepthOffDlg* offense, CDepthDefDlg* defense) {
    // The drop target is registered only if Attach has already given the label its control.
    if (ui::Control* control = AttachedControl()) m_dropTarget.Register(*control);
    m_rosterIndex = rosterIndex;
    m_pOffenseDlg = offense;
    m_pDefenseDlg = defense;
}

void CRosterLabel::InitOffense(int rosterIndex, CDepthOffDlg* dialog) {
    Init(rosterIndex, dialog, nullptr);
}

void CRosterLabel::InitDefense(int rosterIndex, CDepthDefDlg* dialog) {
    Init(rosterIndex, nullptr, dialog);
}

void CRosterLabel::OnLButtonDown() {
    // Labels hold 0..45, all below kLabelDragLimit, so every press on a label starts a drag.
    DragEntry(AttachedControl(), m_dataSource, m_rosterIndex, m_rosterIndex < kLabelDragLimit);
}

bool CRosterLabel::OnLButtonDblClk() {
    TableOf(m_pOffenseDlg, m_pDefenseDlg).ShowScoutingReport(m_rosterIndex);
    return false;
}

// ---------------------------------------------------------------------------------------------
// CDepthSlot

void CDepthSlot::Init(int rosterIndex, int slotCode, CDepthOffDlg* offense, CDepthDefDlg* defense) {
    if (ui::Control* control = AttachedControl()) m_dropTarget.Register(*control);
    m_rosterIndex = rosterIndex;
    m_slotCode = slotCode;
    m_pOffenseDlg = offense;
    m_pDefenseDlg = defense;
    // The caret is hidden so the read-only box shows no text cursor.
    Box().HideCaret();
}

void CDepthSlot::InitOffense(int rosterIndex, int slotCode, CDepthOffDlg* dialog) {
    Init(rosterIndex, slotCode, dialog, nullptr);
}

void CDepthSlot::InitDefense(int rosterIndex, int slotCode, CDepthDefDlg* dialog) {
    Init(rosterIndex, slotCode, nullptr, dialog);
}

CDepthChartDlg& CDepthSlot::Dialog() const {
    return TableOf(m_pOffenseDlg, m_pDefenseDlg);
}

ui::Edit& CDepthSlot::Box() const {
    return static_cast<ui::Edit&>(*AttachedControl());
}

void CDepthSlot::OnLButtonDown() {
    Box().HideCaret();
    // An empty slot holds 46, which is not below kEmptyEntry. Pressing it just clears the payload
    // and starts no drag.
    DragEntry(AttachedControl(), m_dataSource, m_rosterIndex, m_rosterIndex < kEmptyEntry);
}

bool CDepthSlot::OnLButtonDblClk() {
    Dialog().ShowScoutingReport(m_rosterIndex);
    return true;
}

bool CDepthSlot::OnRButtonDown() {
    // Right click sets the empty entry; when the chart is stored, EntryId turns it into player id
    // 0.
    m_rosterIndex = kEmptyEntry;
    Box().SetText(kBlankEntryText);
    return true;
}

bool CDepthSlot::OnChar(char) {
    return true;  // the slot cannot be typed into
}
