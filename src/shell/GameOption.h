// CGameOptionDlg, the Game Options dialog: game logs, box scores, betting, auto-save, scouts manage.
#pragma once

#include "platform/Dialog.h"

class CGameOptionDlg : public ui::Dialog {
public:
    enum { IDD = 134 };
    static constexpr int kBettingId = 1008;
    static constexpr int kAutoSaveId = 1009;
    static constexpr int kGameLogsFirstId = 1010;   // 1010-1012
    static constexpr int kBoxScoresFirstId = 1013;  // 1013-1015
    static constexpr int kScoutsManageId = 1016;
    // A radio group's values: none, the human team's games, all games.
    static constexpr int kMaxChoice = 2;

    CGameOptionDlg();

    ui::Button& m_scoutsManageCheck;
    ui::Button& m_gameLogsRadio;
    ui::Button& m_boxScoresRadio;
    ui::Button& m_bettingCheck;
    ui::Button& m_autoSaveCheck;
    int m_autoSave = 0;
    int m_betting = 0;
    int m_boxScores = -1;
    int m_gameLogs = -1;
    int m_accepted = 0;  // 1 when the dialog ended through OK
    int m_scoutsManage = 0;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;
    void OnOK() override;
    void OnCancel() override;
};
