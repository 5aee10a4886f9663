// CExitMainDlg: the "Exit Turfwright" dialog that closing the main window opens.
#pragma once

#include "platform/Dialog.h"

class CExitMainDlg : public ui::Dialog {
public:
    enum { IDD = 137 };
    enum ControlId { kSaveAndExitId = 1024, kExitWithoutSavingId = 1026, kReturnId = 1027 };
    // The choices, in the radio group's order.
    enum Choice { kSaveAndExit = 0, kExitWithoutSaving = 1, kReturn = 2 };

    CExitMainDlg() : ui::Dialog(IDD) {}

    // The checked radio button of the group 1024: 0 save and exit, 1 exit without saving, 2 return;
    // -1 for none.
    int m_choice = -1;

protected:
    void DoDataExchange(ui::DataExchange& dx) override { dx.Radio(kSaveAndExitId, m_choice); }
    // Cancel and the Escape key return to the game whatever was checked.
    void OnCancel() override {
        m_choice = kReturn;
        ui::Dialog::OnCancel();
    }
};
