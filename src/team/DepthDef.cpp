// The defensive depth chart.
#include "team/DepthDef.h"

#include <algorithm>

#include "platform/Host.h"

namespace {

// Per group: the chart int of its first string in the 4-3 and in the 3-4.
constexpr int kChartInts[CDepthDefDlg::kGroups][2] = {
    {dc::kLDE, dc::kLDE}, {dc::kRDE, dc::kRDE},  {dc::kLDT, dc::kNT},  {dc::kRDT, dc::kLILB},
    {dc::kLLB, dc::kLLB}, {dc::kMLB, dc::kRILB}, {dc::kRLB, dc::kRLB}, {dc::kLCB, dc::kLCB},
    {dc::kRCB, dc::kRCB}, {dc::kSS, dc::kSS},    {dc::kFS, dc::kFS},
};
// The slot code each of a group's three slots gets in the 4-3 and in the 3-4. Only group 3 (right
// tackle, left inside linebacker) has a different code in the two fronts.
constexpr int kSlotCodes[CDepthDefDlg::kGroups][2] = {
    {11, 11}, {11, 11}, {12, 12}, {12, 13}, {13, 13}, {13, 13},
    {13, 13}, {14, 14}, {14, 14}, {15, 15}, {15, 15},
};
// Named in OK's warning about a group with an empty slot, e.g. "Not all Nose Tackle positions are
// filled".
constexpr const char* kWords[CDepthDefDlg::kGroups][2] = {
    {"Left End", "Left End"},
    {"Right End", "Right End"},
    {"Left Tackle", "Nose Tackle"},
    {"Right Tackle", "Left Inside Linebacker"},
    {"Left Linebacker", "Left Outside Linebacker"},
    {"Middle Linebacker", "Right Inside Linebacker"},
    {"Right Linebacker", "Right Outside Linebacker"},
    {"Left Cornerback", "Left Cornerback"},
    {"Right Cornerback", "Right Cornerback"},
    {"Strong Safety", "Strong Safety"},
    {"Free Safety", "Free Safety"},
};
// Group box captions. They are the same as the words, except that the 3-4's linebackers are
// shortened to LB.
constexpr const char* kCaptions[CDepthDefDlg::kGroups][2] = {
    {"Left End", "Left End"},
    {"Right End", "Right End"},
    {"Left Tackle", "Nose Tackle"},
    {"Right Tackle", "Left Inside LB"},
    {"Left Linebacker", "Left Outside LB"},
    {"Middle Linebacker", "Right Inside LB"},
    {"Right Linebacker", "Right Outside LB"},
    {"Left Cornerback", "Left Cornerback"},
    {"Right Cornerback", "Right Cornerback"},
    {"Strong Safety", "Strong Safety"},
    {"Free Safety", "Free Safety"},
};
// The groups whose controls serve other chart ints in the other front.
constexpr int kFrontGroups[] = {2, 3, 5};

}  // namespace

// Any nonzero front picks the 3-4 column, so a front value other than 0 or 1 still reads within
// the tables.
int CDepthDefDlg::ChartInt(int group, int front) {
    return kChartInts[group][front != 0];
}
int CDepthDefDlg::SlotCode(int group, int front) {
    return kSlotCodes[group][front != 0];
}
std::string CDepthDefDlg::Word(int group, int front) {
    return kWords[group][front != 0];
}
std::string CDepthDefDlg::GroupCaption(int group, int front) {
    return kCaptions[group][front != 0];
}

// The two front radios switch the front shown, and the recommend button loads the league logic's
// chart.
CDepthDefDlg::CDepthDefDlg() : CDepthChartDlg(IDD) {
    OnCommand(k43Id, [this] { OnFront(0); });
    OnCommand(k34Id, [this] { OnFront(1); });
    OnCommand(kRecommendId, [this] { OnScoutRecommendations(); });
}

void CDepthDefDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(k43Id, m_frontRadio);
}

bool CDepthDefDlg::OnInitDialog() {
    // The chart's int 41 reads as the 4-3 when 0, as the 3-4 otherwise.
    m_front = m_front != 0 ? 1 : 0;
    m_frontRadio = m_front;
    ui::Dialog::OnInitDialog();
    // Set to 1 only once OK passes its error checks; until then Cancel puts the saved chart back.
    m_accepted = 0;
    // Chart ints whose player is not among the roster entries keep kEmptyEntry and show as empty
    // slots.
    m_slotTable.fill(kEmptyEntry);
    // Only the defensive chart ints, dc::kDefenseFirst through the last, are matched to roster
    // entries.
    BuildRosterEntries(dc::kDefenseFirst, kDepthChartInts - 1, m_slotTable.data());
    for (int g = 0; g < kGroups; ++g) {
        for (int s = 0; s < 3; ++s) {
            CDepthSlot& slot = Slot(g, s);
            // String s of group g reads chart int ChartInt(g, front) + s. For example, group 2 in
            // the 3-4 reads dc::kNT, dc::kNT + 1 and dc::kNT + 2.
            const int entry = m_slotTable[static_cast<std::size_t>(ChartInt(g, m_front) + s)];
            slot.Attach(Item(SlotId(g, s)));
            slot.InitDefense(entry, SlotCode(g, m_front), this);
            ShowEntry(slot, entry);
        }
    }
    // In the 4-3 the group boxes keep the captions they already have.
    if (m_front == 1)
        for (int g = 0; g < kGroups; ++g) SetDlgItemText(kFirstGroupBoxId + g, GroupCaption(g, 1));
    InitLabels(false);
    // Taken after the slots are shown. Recommend restores the offense from it, and Cancel restores
    // the front and the defense.
    std::copy_n(Chart(), kDepthChartInts, m_savedChart.begin());
    SetCaption("Depth Chart - " + m_teamName + " Defense");
    return true;
}

void CDepthDefDlg::SetFront(bool fill) {
    for (int g = 0; g < kGroups; ++g) SetDlgItemText(kFirstGroupBoxId + g, GroupCaption(g, m_front));
    // Only groups 2, 3 and 5 change chart ints with the front. Captions change for all groups,
    // since groups 4 and 6 are renamed too.
    for (int g : kFrontGroups) {
        for (int s = 0; s < 3; ++s) {
            CDepthSlot& slot = Slot(g, s);
            slot.m_slotCode = SlotCode(g, m_front);
            ShowEntry(slot,
                      fill ? m_slotTable[static_cast<std::size_t>(ChartInt(g, m_front) + s)] : kEmptyEntry);
        }
    }
}

// Switching the front empties the nine front-dependent slots instead of filling them from the
// table.
void CDepthDefDlg::OnFront(int front) {
    m_front = front;
    SetFront(false);
}

void CDepthDefDlg::OnScoutRecommendations() {
    Recommend(0, dc::kOffenseSlots - 1, dc::kDefenseFirst, kDepthChartInts - 1, m_slotTable.data());
    // The front comes from what the league logic put in the chart's front int.
    m_front = Chart()[dc::kFront] != 0 ? 1 : 0;
    SetFront(true);
    CheckRadioButton(k43Id, k34Id, m_front == 0 ? k43Id : k34Id);
    // All 33 slots are shown again, since the recommendation can change any defensive int, not
    // only the front-dependent ones.
    for (int g = 0; g < kGroups; ++g)
        for (int s = 0; s < 3; ++s)
            ShowEntry(Slot(g, s), m_slotTable[static_cast<std::size_t>(ChartInt(g, m_front) + s)]);
}

void CDepthDefDlg::OnOK() {
    std::vector<SlotGroup> groups;
    for (int g = 0; g < kGroups; ++g)
        groups.push_back({{&Slot(g, 0), &Slot(g, 1), &Slot(g, 2)}, Word(g, m_front)});
    // All eleven groups count as starters, so one player starting in two groups is refused and the
    // dialog stays open.
    if (!PassesErrorChecks(groups, kGroups)) return;
    m_accepted = 1;
    // Only the first group with an empty slot is named, and the dialog closes with OK regardless.
    const auto firstEmpty = std::find_if(groups.begin(), groups.end(), HasEmptySlot);
    if (firstEmpty != groups.end())
        ui::MessageBox(
            "Not all " + firstEmpty->word +
                " positions are filled. You will not be able to begin simulating games until all positions are filled.",
            "Depth Chart Warning", ui::MbOk | ui::MbIconWarning);
    EndDialog(ui::IdOk);
}

void CDepthDefDlg::OnCancel() {
    // Restores from dc::kFront to the chart's end, which is the front and the defense; the
    // offensive ints are left as they are.
    if (m_accepted != 1)
        std::copy(m_savedChart.begin() + dc::kFront, m_savedChart.end(), Chart() + dc::kFront);
    ui::Dialog::OnCancel();
}
