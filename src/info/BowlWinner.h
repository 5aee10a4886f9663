// CBowlWinnerDlg, the Turfwright Bowl winners: the champion of every completed season.
#pragma once

#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CBowlWinnerDlg : public tables::ListDialog {
public:
    enum { IDD = 190 };
    static constexpr int kListId = 1629;
    static constexpr int kChampionImage = 11;

    CBowlWinnerDlg();

    // Filled by the launcher.
    const SeasonHistoryRecord* m_pSeasonHistory = nullptr;
    int m_seasonHistoryCount = 0;
    const CGameInfo* m_pGameInfo = nullptr;
    int m_firstSeason = 0;
    tables::TeamTexts m_teamFullNames;

protected:
    bool OnInitDialog() override;
};
