// CCareerRecsDlg, "Career Records": the best career totals since this game began.
#pragma once

#include "info/RecordBook.h"

class CCareerRecsDlg : public CRecordBookDlg {
public:
    enum { IDD = 182 };
    static constexpr int kListId = 1542;
    // The note under the list.
    static constexpr const char* kNote =
        "Career Records only include games played since you began this game of Turfwright";

    CCareerRecsDlg();
};
