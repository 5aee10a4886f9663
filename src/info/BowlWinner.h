// CBowlWinnerDlg, the Turfwright Bowl winners: the champion of every completed season.
#pragma once

#include "info/TableTexts.h"
#include "league/LeagueLogic.h"
#include "platform/Dialog.h"
#include "shell/lviewex.h"

class CBowlWinnerDlg : public ui::Dialog {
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

    CListViewEx m_list;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::DataExchange& dx) override;

private:
    ui::ImageList m_imageList{12, 12};
    CLeagueLogic m_logic;
};
