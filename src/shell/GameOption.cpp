// CGameOptionDlg: edits the five options the GM can set.
#include "shell/GameOption.h"

#include <algorithm>

CGameOptionDlg::CGameOptionDlg()
    : ui::Dialog(IDD),
      m_scoutsManageCheck(Item<ui::Button>(kScoutsManageId)),
      m_gameLogsRadio(Item<ui::Button>(kGameLogsFirstId)),
      m_boxScoresRadio(Item<ui::Button>(kBoxScoresFirstId)),
      m_bettingCheck(Item<ui::Button>(kBettingId)),
      m_autoSaveCheck(Item<ui::Button>(kAutoSaveId)) {}

bool CGameOptionDlg::OnInitDialog() {
    // A value outside a control's range would check no radio button (and OK would hand back -1):
    // each value starts within its range, so every group always yields 0..2 and every box 0 or 1.
    m_gameLogs = std::clamp(m_gameLogs, 0, kMaxChoice);
    m_boxScores = std::clamp(m_boxScores, 0, kMaxChoice);
    m_autoSave = std::clamp(m_autoSave, 0, 1);
    m_betting = std::clamp(m_betting, 0, 1);
    m_scoutsManage = std::clamp(m_scoutsManage, 0, 1);
    const bool result = ui::Dialog::OnInitDialog();
    m_accepted = 0;
    return result;
}

void CGameOptionDlg::DoDataExchange(ui::DataExchange& dx) {
    dx.Check(kAutoSaveId, m_autoSave);
    dx.Check(kBettingId, m_betting);
    dx.Radio(kBoxScoresFirstId, m_boxScores);
    dx.Radio(kGameLogsFirstId, m_gameLogs);
    dx.Check(kScoutsManageId, m_scoutsManage);
}

void CGameOptionDlg::OnOK() {
    m_accepted = 1;
    ui::Dialog::OnOK();
}

void CGameOptionDlg::OnCancel() {
    m_accepted = 0;
    ui::Dialog::OnCancel();
}
