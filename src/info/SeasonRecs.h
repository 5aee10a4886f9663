// CSeasonRecsDlg, "Single-Season Records": the best figures of one regular season.
#pragma once

#include "info/RecordBook.h"

class CSeasonRecsDlg : public CRecordBookDlg {
public:
    enum { IDD = 183 };
    static constexpr int kListId = 1543;

    CSeasonRecsDlg();
};
