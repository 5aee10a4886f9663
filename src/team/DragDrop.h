// The depth charts' drag and drop: roster entries and depth slots, the controls both depth-chart
// dialogs fill by dragging players with the mouse, and their drop targets.
#pragma once

#include <string_view>

#include "platform/DragDrop.h"

namespace ui {
class Edit;
}

class CDepthChartDlg;
class CDepthOffDlg;
class CDepthDefDlg;

// The roster entries a dialog lists (0..45) and the empty entry an empty slot holds.
inline constexpr int kRosterEntries = 46;
inline constexpr int kEmptyEntry = 46;
// What an empty slot or a blank entry shows: three blanks.
inline constexpr std::string_view kBlankEntryText = "   ";
// The cursors over entries and slots, and over the rest of both dialogs.
inline constexpr int kDepthControlCursor = 173;
inline constexpr int kDepthDialogCursor = 174;

// A drag carries the roster index of its entry as decimal digits under the program's own type.
inline constexpr std::string_view kRosterIndexFormat = "application/x-turfwright-roster-index";
ui::DragData RosterIndexData(int rosterIndex);
// The roster entry a drag carries: 0..45 from the program's own payload of digits only; -1 for
// anything else (no payload, text from another program, another number).
int DraggedRosterIndex(const ui::DragData& data);

// Whether a slot with this code (1..16) takes a player of this position (1..15).
bool SlotAccepts(int slotCode, int position);

class CRosterDropTarget : public ui::DropTarget {
public:
    unsigned OnDragEnter(ui::Control& control, const ui::DragData& data, unsigned allowedEffects) override;
    unsigned OnDragOver(ui::Control& control, const ui::DragData& data, unsigned allowedEffects) override;
    bool OnDrop(ui::Control& control, const ui::DragData& data, unsigned effect) override;
    void OnDragLeave(ui::Control& control) override;
};

class CDepthSlot;

class CDepthSlotDropTarget : public ui::DropTarget {
public:
    explicit CDepthSlotDropTarget(CDepthSlot& slot) : m_slot(slot) {}
    unsigned OnDragEnter(ui::Control& control, const ui::DragData& data, unsigned allowedEffects) override;
    unsigned OnDragOver(ui::Control& control, const ui::DragData& data, unsigned allowedEffects) override;
    bool OnDrop(ui::Control& control, const ui::DragData& data, unsigned effect) override;
    void OnDragLeave(ui::Control& control) override;

private:
    CDepthSlot& m_slot;
};

// One roster entry: a label of the dialog showing the entry's long text. Pressing on it drags the
// entry; a double click opens the player's scouting report.
class CRosterLabel : public ui::ControlInput {
public:
    // The dialogs attach the label to its template item (ControlInput::Attach) first.
    void InitOffense(int rosterIndex, CDepthOffDlg* dialog);
    void InitDefense(int rosterIndex, CDepthDefDlg* dialog);

    void OnLButtonDown() override;
    bool OnLButtonDblClk() override;
    int CursorId() const override { return kDepthControlCursor; }

    ui::DragData m_dataSource;
    int m_rosterIndex = 0;
    CDepthOffDlg* m_pOffenseDlg = nullptr;
    CDepthDefDlg* m_pDefenseDlg = nullptr;
    CRosterDropTarget m_dropTarget;

private:
    void Init(int rosterIndex, CDepthOffDlg* offense, CDepthDefDlg* defense);
};

// One depth slot: a read-only edit showing its entry's short text (three blanks when empty). It
// takes drops of players its code accepts; pressing on a filled slot drags its player (the slot
// keeps him), a right click empties it, a double click opens the scouting report, and typed keys
// change nothing.
class CDepthSlot : public ui::ControlInput {
public:
    CDepthSlot() : m_dropTarget(*this) {}
    void InitOffense(int rosterIndex, int slotCode, CDepthOffDlg* dialog);
    void InitDefense(int rosterIndex, int slotCode, CDepthDefDlg* dialog);

    void OnLButtonDown() override;
    bool OnLButtonDblClk() override;
    bool OnRButtonDown() override;
    bool OnChar(char c) override;
    int CursorId() const override { return kDepthControlCursor; }

    // The dialog whose roster entry table the slot reads.
    CDepthChartDlg& Dialog() const;
    ui::Edit& Box() const;

    ui::DragData m_dataSource;
    int m_rosterIndex = kEmptyEntry;
    int m_slotCode = 0;
    CDepthOffDlg* m_pOffenseDlg = nullptr;
    CDepthDefDlg* m_pDefenseDlg = nullptr;
    CDepthSlotDropTarget m_dropTarget;

private:
    void Init(int rosterIndex, int slotCode, CDepthOffDlg* offense, CDepthDefDlg* defense);
};
