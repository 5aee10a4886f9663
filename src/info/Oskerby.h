// COskerbyDlg, the referee's year-end evaluation: the four component scores and the year-end score
// chalked on a board; the GM continues into the next season or retires.
#pragma once

#include <string>

#include "platform/Dialog.h"

class COskerbyDlg : public ui::Dialog {
public:
    enum { IDD = 248 };
    static constexpr int kPictureId = 1794;
    static constexpr int kRetireId = 1793;

    COskerbyDlg();

    // Filled by the year-end review before the dialog runs.
    int m_year = 0;
    std::string m_teamFullName;  // at most 35 characters
    int m_franchiseScore = 0;
    int m_profitScore = 0;
    int m_rosterScore = 0;
    int m_performanceScore = 0;
    int m_evaluation = 0;
    // The result: 1 when the GM retires.
    int m_retire = 0;

protected:
    bool OnInitDialog() override;
};
