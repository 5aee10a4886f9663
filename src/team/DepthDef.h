// The defensive depth chart (CDepthDefDlg): the front (4-3 or 3-4) and the defensive slots.
#pragma once

#include <array>
#include <string>

#include "team/DepthOff.h"

// The eleven positions of the front shown, three slots each: 33 slots on screen. Nine of them (the
// controls of the tackles and the middle linebacker in the 4-3, of the nose tackle and the inside
// linebackers in the 3-4) serve different chart ints in the two fronts.
class CDepthDefDlg : public CDepthChartDlg {
public:
    enum {
        IDD = 159,
        kRecommendId = 1631,
        k43Id = 1236,
        k34Id = 1237,
        kFirstGroupBoxId = 1225,  // 1225..1235, one per group
        kGroups = 11,
        kSlotCount = 3 * kGroups,
    };
    // The control of string s (0..2) of group g (0..10, screen order: left end, right end, the
    // groups of 1245, 1248, 1251, 1254 and 1257, the cornerbacks, the safeties).
    static int SlotId(int group, int string) {
        return group == 0 ? 1221 + string : 1242 + 3 * (group - 1) + string;
    }
    // The chart int of group g's first string in front f (0 the 4-3, 1 the 3-4).
    static int ChartInt(int group, int front);
    static int SlotCode(int group, int front);
    // The word that names group g in front f in OK's messages, and the caption of its group box.
    static std::string Word(int group, int front);
    static std::string GroupCaption(int group, int front);

    CDepthDefDlg();

    int m_front = 0;        // the front shown: 0 the 4-3, 1 the 3-4
    int m_frontRadio = -1;  // the radio pair's value
    std::array<int, kDepthChartInts> m_slotTable{};
    std::array<CDepthSlot, kSlotCount> m_slots;

    CDepthSlot& Slot(int group, int string) { return m_slots[static_cast<std::size_t>(3 * group + string)]; }
    const CDepthSlot& Slot(int group, int string) const {
        return m_slots[static_cast<std::size_t>(3 * group + string)];
    }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void OnFront(int front);
    // Captions, the slot codes of 1248..1250 and the front-dependent slots for the front shown:
    // emptied, or filled from m_slotTable.
    void SetFront(bool fill);
    void OnScoutRecommendations();
};
