// CFileNewDlg: collects the new game's settings; RunBeginNewGameDialog runs it for New Game.
#include "shell/FileNew.h"

#include <algorithm>
#include <cstdint>

CFileNewDlg::CFileNewDlg()
    : ui::Dialog(IDD),
      m_btnOK(Item<ui::Button>(ui::IdOk)),
      m_teamCombo(Item<ui::ComboBox>(kTeamId)),
      m_nameEdit(Item<ui::Edit>(kNameId)) {
    // Each edit of the name re-checks whether OK may be pressed.
    OnNotify(kNameId, ui::Notify::Change, [this](ui::NotifyArgs&) { OnNameChanged(); });
}

bool CFileNewDlg::OnInitDialog() {
    ui::Dialog::OnInitDialog();
    // m_chosenIndex stays -1 unless OK reads a selected team.
    m_accepted = 0;
    m_chosenIndex = -1;

    // Each item carries its label's index; the sorted combo box puts the items in its own order.
    const int count = std::clamp(m_teamLabelCount, 0, kMaxTeamLabels);
    for (int i = 0; i < count; ++i) {
        const std::string& label = m_teamLabels[static_cast<std::size_t>(i)];
        const int item = m_teamCombo.AddString(label.substr(0, kMaxLabelChars));
        m_teamCombo.SetItemData(item, i);
    }
    // Item 0 is the first label in the combo's sorted order, not necessarily label 0.
    m_teamCombo.SetCurSel(0);

    // OK starts enabled only if the name edit already holds text.
    OnNameChanged();
    GotoDlgCtrl(kNameId);
    return false;  // the focus is set
}

void CFileNewDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Radio(kDifficultyFirstId, m_difficulty);
    dx.Check(kExpansionId, m_allowExpansion);
    // The GM name is limited to kMaxNameChars characters.
    dx.Text(kNameId, m_gmName, kMaxNameChars);
}

void CFileNewDlg::OnNameChanged() {
    // Any non-empty name enables OK, even one made only of spaces.
    m_btnOK.Enable(!m_nameEdit.Text().empty());
}

void CFileNewDlg::OnOK() {
    m_accepted = 1;
    const int item = m_teamCombo.GetCurSel();
    if (item >= 0) {
        m_chosenTeam = m_teamCombo.GetItemText(item).substr(0, kMaxLabelChars);
        // The item data, not the combo position, gives the label's index. For labels "Zeta" and
        // "Alpha", Alpha is combo item 0 but carries index 1.
        m_chosenIndex = static_cast<int>(m_teamCombo.GetItemData(item));
    } else {
        m_chosenTeam.clear();
        m_chosenIndex = -1;
    }
    ui::Dialog::OnOK();
}

void CFileNewDlg::OnCancel() {
    m_accepted = 0;
    ui::Dialog::OnCancel();
}

// ---------------------------------------------------------------------------------------------------
// New Game's dialog.

std::optional<NewGameSettings> RunBeginNewGameDialog(const NewGameOffer& offer) {
    CFileNewDlg dialog;
    dialog.m_teamLabelCount =
        std::min(static_cast<int>(offer.teamLines.size()), static_cast<int>(CFileNewDlg::kMaxTeamLabels));
    for (int i = 0; i < dialog.m_teamLabelCount; ++i)
        dialog.m_teamLabels[static_cast<std::size_t>(i)] = offer.teamLines[static_cast<std::size_t>(i)];
    dialog.m_allowExpansion = offer.expansion;
    dialog.m_difficulty = offer.difficulty;
    dialog.DoModal();
    // Cancel or Escape gives no settings. An accepted dialog with no team selected returns index
    // -1.
    if (dialog.m_accepted != 1) return std::nullopt;
    return NewGameSettings{dialog.m_chosenIndex, dialog.m_difficulty, dialog.m_allowExpansion,
                           dialog.m_gmName};
}
