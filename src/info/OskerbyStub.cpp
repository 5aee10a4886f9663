// Placeholder until the evaluation's board is built: opens and continues.
#include "info/Oskerby.h"

COskerbyDlg::COskerbyDlg() : ui::Dialog(IDD) {}

bool COskerbyDlg::OnInitDialog() {
    m_retire = 0;
    return ui::Dialog::OnInitDialog();
}
