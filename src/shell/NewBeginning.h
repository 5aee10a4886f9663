// CNewBeginningDlg: the splash window shown while the program starts.
#pragma once

#include "platform/Dialog.h"

// Template 253: a captionless popup with "Loading Turfwright...", opened modeless (hidden at first)
// and destroyed when the start-up is done. No controls to bind, no handlers.
class CNewBeginningDlg : public ui::Dialog {
public:
    enum { IDD = 253 };
    CNewBeginningDlg() : ui::Dialog(IDD) {}
};
