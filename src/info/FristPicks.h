// CFristPicksDlg, the past first selections in the amateur draft: each draft's first pick, newest
// first.
#pragma once

#include <filesystem>

#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CFristPicksDlg : public tables::ListDialog {
public:
    enum { IDD = 233 };
    static constexpr int kListId = 1656;
    static constexpr int kPickImage = 6;

    CFristPicksDlg();

    // Filled by the launcher.
    const SeasonHistoryRecord* m_pSeasonHistory = nullptr;
    int m_seasonHistoryCount = 0;
    const CGameInfo* m_pGameInfo = nullptr;
    tables::TeamTexts m_teamLabels;  // city labels without marks
    std::filesystem::path m_firstNamesDll;
    std::filesystem::path m_lastNamesDll;
    std::filesystem::path m_collegeNamesDll;

protected:
    bool OnInitDialog() override;
};

// Position codes 1-15 as the lists abbreviate them ("QB" ... "S"); an empty text for any other code.
const char* PositionLabel(int position);
