// The offensive depth chart, and the steps it shares with the defensive one.
#include "team/DepthOff.h"

#include <algorithm>
#include <string_view>

#include "platform/Crt.h"
#include "platform/Host.h"
#include "platform/NameLibrary.h"
#include "shared/ListTexts.h"
#include "shell/NameLibraries.h"
#include "team/DepthDef.h"
#include "team/PlayerScout.h"

namespace {

constexpr std::string_view kErrorCaption = "Depth Chart Error";
constexpr std::string_view kWarningCaption = "Depth Chart Warning";
// Starts with a space so that it follows a complete sentence in each warning.
constexpr std::string_view kCannotSimulate =
    " You will not be able to begin simulating games until all positions are filled.";

// The roster list's names: the last name at most 12 characters, both together at most 20.
constexpr std::size_t kLastNameChars = 12;
// The first name gets what the last name leaves. A 15-character last name is cut to 12, and the
// first name is then cut to 8.
constexpr std::size_t kNameChars = 20;

// The offense's groups of three slots, starter first, in screen order, with their words.
constexpr const char* kOffenseWords[] = {"Quarterback", "Running Back",  "Fullback",    "Tight End",
                                         "Split End",   "Wide Receiver", "Left Tackle", "Left Guard",
                                         "Center",      "Right Guard",   "Right Tackle"};
constexpr int kOffenseGroups = 11;
// The slot code of each offense group, in kOffenseWords's order. The split end and wide receiver
// share 5, the guards share 7 and the tackles share 8.
constexpr int kOffenseCodes[kOffenseGroups] = {1, 2, 3, 4, 5, 5, 8, 7, 6, 7, 8};
constexpr int kPunterCode = 9;
constexpr int kKickerCode = 10;
// This code goes to every slot past the eleven offense groups that is neither punter nor kicker,
// that is, the returners.
constexpr int kReturnerCode = 16;

void Warn(const std::string& text) {
    ui::MessageBox(text, kWarningCaption, ui::MbOk | ui::MbIconWarning);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// CDepthChartDlg

CDepthChartDlg::CDepthChartDlg(int templateId)
    : ui::Dialog(templateId), m_cursor(*this, kDepthDialogCursor) {}

void CDepthChartDlg::ShowScoutingReport(int entry) {
    // Negative entries, entries of kEmptyEntry and above, and blank entries (player id 0) open no
    // report.
    if (entry < 0 || entry >= kEmptyEntry || m_entryPlayerId[static_cast<std::size_t>(entry)] == 0) return;
    const auto e = static_cast<std::size_t>(entry);
    CPlayerScoutDlg report;
    report.TakeLeague(*this);
    report.m_playerIndex = m_entryPlayerIndex[e];
    report.m_playerName = m_longText[e];
    const int position = m_pPlayers[m_entryPlayerIndex[e]][pl::kPosition];
    // A position outside 0..15 gets an empty code instead of reading past m_positionCodes.
    report.m_positionCode =
        position >= 0 && position < 16 ? m_positionCodes[static_cast<std::size_t>(position)] : "";
    report.m_teamText = m_teamName;
    report.DoModal();
}

// Sets the slot's roster index and its short text. The entry must be a roster entry or
// kEmptyEntry; BuildRosterEntries sets kEmptyEntry's short text blank, so it must run first.
void CDepthChartDlg::ShowEntry(CDepthSlot& slot, int entry) {
    slot.m_rosterIndex = entry;
    slot.Box().SetText(m_shortText[static_cast<std::size_t>(entry)]);
}

// Lists the human team's active players, ordered by uniform number 0..99 and, for equal numbers,
// by their place in the player array. Players with other numbers are not listed, and at most
// kRosterEntries entries are made.
void CDepthChartDlg::BuildRosterEntries(int first, int last, int* slotTable) {
    sys::NameLibrary firstNames;
    sys::NameLibrary lastNames;
    names::LoadOrEnd({{firstNames, m_firstNamesDll}, {lastNames, m_lastNamesDll}});
    for (int c = 0; c < 16; ++c) m_positionCodes[static_cast<std::size_t>(c)] = texts::kPositionCodes[c];

    const std::int32_t* chart = Chart();
    std::size_t made = 0;
    for (int uniform = 0; uniform <= 99; ++uniform) {
        for (int i = 0; i < m_playerCount && made < kRosterEntries; ++i) {
            const PlayerRecord& p = m_pPlayers[i];
            // Team numbers in the player record are one more than m_humanTeam.
            if (p[pl::kTeam] != m_humanTeam + 1 || p[pl::kUniform] != uniform ||
                p[pl::kRosterStatus] != kRosterActive)
                continue;
            std::string lastName = lastNames.String(p[pl::kLastName]).substr(0, kLastNameChars);
            std::string firstName =
                firstNames.String(p[pl::kFirstName]).substr(0, kNameChars - lastName.size());
            // For example, an injured player wearing 12 gets the head "12 x-".
            const std::string head = sys::Itoa(uniform) + " " + (p[pl::kInjuryWeeks] > 0 ? "x-" : "");
            const int position = p[pl::kPosition];
            m_shortText[made] = head + lastName;
            m_longText[made] = head + firstName + " " + lastName + " " +
                               (position >= 1 && position <= 15 ? texts::kPositionCodes[position] : "");
            m_entryPlayerId[made] = p[pl::kId];
            m_entryPosition[made] = position;
            m_entryPlayerIndex[made] = i;
            for (int j = first; j <= last; ++j)
                if (chart[j] != 0 && chart[j] == p[pl::kId]) slotTable[j] = static_cast<int>(made);
            ++made;
        }
    }
    // Unused entries are blank with id 0, which ShowScoutingReport refuses.
    for (std::size_t i = made; i < kRosterEntries; ++i) {
        m_shortText[i] = kBlankEntryText;
        m_longText[i] = kBlankEntryText;
        m_entryPlayerId[i] = 0;
        m_entryPosition[i] = 0;
        m_entryPlayerIndex[i] = 0;
    }
    m_shortText[kEmptyEntry] = kBlankEntryText;
    m_entryPlayerId[kEmptyEntry] = 0;
}

void CDepthChartDlg::InitLabels(bool offense) {
    for (int i = 0; i < kRosterEntries; ++i) {
        CRosterLabel& label = m_labels[static_cast<std::size_t>(i)];
        label.Attach(Item(LabelId(i)));
        // The cast picks the dialog type from offense, so true must come only from CDepthOffDlg
        // and false only from CDepthDefDlg.
        if (offense)
            label.InitOffense(i, static_cast<CDepthOffDlg*>(this));
        else
            label.InitDefense(i, static_cast<CDepthDefDlg*>(this));
        // Each label shows the long text of the entry with the same index, which is blank past the
        // last player.
        SetDlgItemText(LabelId(i), m_longText[static_cast<std::size_t>(i)]);
    }
}

void CDepthChartDlg::Recommend(int keepFirst, int keepLast, int first, int last, int* slotTable) {
    PointLeagueLogic(m_logic);
    // The league logic rewrites the whole chart for the human team. The ints keepFirst..keepLast
    // are then put back from m_savedChart, so the unit not being edited stays as it was when the
    // dialog opened.
    m_logic.BuildDepthChart(m_humanTeam);
    std::int32_t* chart = Chart();
    for (int k = keepFirst; k <= keepLast; ++k) chart[k] = m_savedChart[static_cast<std::size_t>(k)];
    // Chart ints in first..last whose player id matches an entry point at that entry; an int with
    // no match keeps its current table value.
    for (int j = first; j <= last; ++j)
        for (int i = 0; i < kRosterEntries; ++i)
            if (chart[j] != 0 && m_entryPlayerId[static_cast<std::size_t>(i)] == chart[j]) slotTable[j] = i;
}

bool CDepthChartDlg::PassesErrorChecks(const std::vector<SlotGroup>& groups, int starters) const {
    auto filled = [](const CDepthSlot* s) { return s->m_rosterIndex != kEmptyEntry; };
    // The first pass compares the starters (each group's first slot) of the first starters groups
    // pairwise. For example, entry 4 as both quarterback and running back starter names the
    // Quarterback, the earlier group.
    for (int g = 0; g + 1 < starters; ++g) {
        const CDepthSlot* starter = groups[static_cast<std::size_t>(g)].members.front();
        // Empty starters are never counted as duplicates.
        if (!filled(starter)) continue;
        for (int later = g + 1; later < starters; ++later) {
            if (groups[static_cast<std::size_t>(later)].members.front()->m_rosterIndex !=
                starter->m_rosterIndex)
                continue;
            ui::MessageBox(
                "Your starting " + groups[static_cast<std::size_t>(g)].word +
                    " is also listed as starting elsewhere. Please move another player into that position.",
                kErrorCaption, ui::MbOk | ui::MbIconWarning);
            return false;
        }
    }
    // The second pass covers every group passed, returners included: no filled slot may repeat
    // within its group.
    for (const SlotGroup& group : groups) {
        for (std::size_t a = 0; a < group.members.size(); ++a) {
            for (std::size_t b = a + 1; b < group.members.size(); ++b) {
                // If slot a is filled and b holds the same index, b is filled too, so checking a
                // alone is enough.
                if (!filled(group.members[a]) ||
                    group.members[a]->m_rosterIndex != group.members[b]->m_rosterIndex)
                    continue;
                ui::MessageBox(
                    "You have the same " + group.word +
                        " at two positions in the depth chart. Please move another player into that position.",
                    kErrorCaption, ui::MbOk | ui::MbIconWarning);
                return false;
            }
        }
    }
    // True only if no message was shown; the first failure shows one error and stops.
    return true;
}

bool CDepthChartDlg::HasEmptySlot(const SlotGroup& group) {
    return std::any_of(group.members.begin(), group.members.end(),
                       [](const CDepthSlot* s) { return s->m_rosterIndex == kEmptyEntry; });
}

// ---------------------------------------------------------------------------------------------
// CDepthOffDlg

CDepthOffDlg::CDepthOffDlg() : CDepthChartDlg(IDD) {
    OnCommand(kRecommendId, [this] { OnScoutRecommendations(); });
}

int CDepthOffDlg::SlotCode(int j) {
    // Slots 0..32 come in threes. For example, j = 13 is in group 4, the split end, and gets code
    // 5.
    if (j < 3 * kOffenseGroups) return kOffenseCodes[j / 3];
    if (j == dc::kP) return kPunterCode;
    if (j == dc::kK) return kKickerCode;
    return kReturnerCode;
}

bool CDepthOffDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    m_accepted = 0;
    m_slotTable.fill(kEmptyEntry);
    // Offense slot j reads chart int j directly, so the table covers ints 0..kSlotCount-1.
    BuildRosterEntries(0, kSlotCount - 1, m_slotTable.data());
    for (int j = 0; j < kSlotCount; ++j) {
        CDepthSlot& slot = m_slots[static_cast<std::size_t>(j)];
        slot.Attach(Item(SlotId(j)));
        slot.InitOffense(m_slotTable[static_cast<std::size_t>(j)], SlotCode(j), this);
        ShowEntry(slot, m_slotTable[static_cast<std::size_t>(j)]);
    }
    InitLabels(true);
    // Saved for Cancel, which restores the offensive ints, and for Recommend, which restores the
    // front and the defense.
    std::copy_n(Chart(), kDepthChartInts, m_savedChart.begin());
    SetCaption("Depth Chart - " + m_teamName + " Offense");
    return true;
}

void CDepthOffDlg::OnScoutRecommendations() {
    // Keeps dc::kFront through the chart's end, the front and the defense, as they were when the
    // dialog opened.
    Recommend(dc::kFront, kDepthChartInts - 1, 0, kSlotCount - 1, m_slotTable.data());
    for (int j = 0; j < kSlotCount; ++j)
        ShowEntry(m_slots[static_cast<std::size_t>(j)], m_slotTable[static_cast<std::size_t>(j)]);
}

std::vector<CDepthChartDlg::SlotGroup> CDepthOffDlg::Groups(bool withReturners) const {
    std::vector<SlotGroup> groups;
    // Each group is three consecutive slots starting at first.
    auto group = [&](int first, std::string word) {
        SlotGroup g{{}, std::move(word)};
        for (int s = 0; s < 3; ++s) g.members.push_back(&m_slots[static_cast<std::size_t>(first + s)]);
        groups.push_back(std::move(g));
    };
    for (int k = 0; k < kOffenseGroups; ++k) group(3 * k, kOffenseWords[k]);
    // The returner groups start at dc::kPR and dc::kKR.
    if (withReturners) {
        group(dc::kPR, "Punt Returner");
        group(dc::kKR, "Kick Returner");
    }
    return groups;
}

void CDepthOffDlg::OnOK() {
    // Duplicate starters are checked only among the eleven offense groups, so a returner may also
    // start. Repeats within each returner group are still refused.
    if (!PassesErrorChecks(Groups(true), kOffenseGroups)) return;
    m_accepted = 1;

    // Built without returners, so the group check below names only offense groups; the returners
    // get their own messages.
    const std::vector<SlotGroup> groups = Groups(false);
    auto emptySlot = [this](int j) {
        return m_slots[static_cast<std::size_t>(j)].m_rosterIndex == kEmptyEntry;
    };
    auto emptyGroup = [&](int first) {
        return emptySlot(first) || emptySlot(first + 1) || emptySlot(first + 2);
    };
    // Only the first shortfall found is warned about, in this order: offense groups, punter,
    // kicker, punt returners, kick returners. The dialog ends with OK either way.
    const auto firstEmpty = std::find_if(groups.begin(), groups.end(), HasEmptySlot);
    if (firstEmpty != groups.end())
        Warn("Not all " + firstEmpty->word + " positions are filled." + std::string(kCannotSimulate));
    else if (emptySlot(dc::kP))
        Warn("The Punter position is not filled." + std::string(kCannotSimulate));
    else if (emptySlot(dc::kK))
        Warn("The Kicker position is not filled." + std::string(kCannotSimulate));
    else if (emptyGroup(dc::kPR))
        Warn("Not all Punt Return positions are filled." + std::string(kCannotSimulate));
    else if (emptyGroup(dc::kKR))
        Warn("Not all Kick Return positions are filled." + std::string(kCannotSimulate));
    EndDialog(ui::IdOk);
}

void CDepthOffDlg::OnCancel() {
    // Only the first dc::kOffenseSlots ints are put back from the copy taken in OnInitDialog.
    if (m_accepted != 1) std::copy_n(m_savedChart.begin(), dc::kOffenseSlots, Chart());
    ui::Dialog::OnCancel();
}
