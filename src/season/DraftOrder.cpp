// The draft order dialog: one row per selection slot of the round, in slot order.
#include "season/DraftOrder.h"

#include <algorithm>

#include "shared/TableTexts.h"

CDraftOrderDlg::CDraftOrderDlg() : tables::ListDialog(IDD, kListId) {}

// The owner is read at kPickOwner + kPickColumns * (round - 1) + column, where the column comes
// from the draft order entry for the slot; round 2, column 5 reads kPickOwner + kPickColumns + 5.
// The human team's row starts with "**". An owner of 99 reads "Selection Taken", and any other
// owner outside 0..kMaxTeams-1 leaves the name blank.
std::string CDraftOrderDlg::RowText(int slot) const {
    const CGameInfo& info = *m_pGameInfo;
    const int round = std::clamp(m_round, 1, 7) - 1;
    const int column = info[gi::kDraftOrder + slot];
    // A slot whose team lies outside the pick table names nobody.
    const int owner = column >= 0 && column < gi::kPickColumns
                          ? info[gi::kPickOwner + gi::kPickColumns * round + column]
                          : -1;
    std::string text = owner == info[gi::kHumanTeam] ? "**" : "";
    text += "   ";
    text += std::to_string(slot + 1);
    text += ". ";
    if (owner == 99)
        text += "Selection Taken";
    else if (owner >= 0 && owner < kMaxTeams)
        text += m_teamLabels[static_cast<std::size_t>(owner)];
    return text;
}

bool CDraftOrderDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    tables::AttachRowIcons(m_imageList, m_list);
    m_list.m_noSelectionHighlight = 1;
    m_list->InsertColumn(0, "", ui::ColumnFormat::Left, ShareOfWidth(190, 190));
    // One row per team slot, with each row's item data holding its 0-based slot. The team count is
    // clamped to 0..kMaxTeams.
    const int teams = std::clamp((*m_pGameInfo)[gi::kTeamCount], 0, kMaxTeams);
    for (int slot = 0; slot < teams; ++slot) {
        const int at = m_list->InsertItem(m_list->GetItemCount(), RowText(slot), kRowImage);
        m_list->SetItemData(at, slot);
    }
    std::string caption = "Selection Order, Round ";
    caption += std::to_string(m_round);
    caption += ", ";
    caption += std::to_string((*m_pGameInfo)[gi::kYear]);
    caption += " Amateur Draft";
    SetCaption(caption);
    return true;
}
