// CBowlWinnerDlg, the Turfwright Bowl winners: the champion of every completed season.
#pragma once

#include "league/LeagueContext.h"
#include "shared/ListDialog.h"
#include "shared/TableTexts.h"

class CBowlWinnerDlg : public tables::ListDialog, public LeagueMembers {
public:
    enum { IDD = 190 };
    static constexpr int kListId = 1629;
    static constexpr int kChampionImage = 11;

    CBowlWinnerDlg();

    // Filled by the launcher: the league (TakeLeague: season history and game info), and:
    int m_firstSeason = 0;
    tables::TeamTexts m_teamFullNames;

protected:
    bool OnInitDialog() override;
};
